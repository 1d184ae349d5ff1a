// Hours of a player who taps anywhere, waits, leaves the application, and now and then remembers.

#include "harness/matchers.h"
#include "screens/menu_principal.h"

#include <algorithm>
#include <random>
#include <set>
#include <typeindex>

namespace tavi {
namespace {

class Monkey : public testing::TestWithParam<unsigned>, public Game {
protected:
    Monkey() : Game({351, 553}) {}

    int below(std::size_t limit) { return static_cast<int>(random_() % limit); }

    void act() {
        wait(100ms); // No finger is faster.
        const int dice = below(1000);
        if (dice < 150)
            tap({1.0 * below(320), 1.0 * below(504)});
        else if (dice < 200)
            below(8) == 0 ? tapRules() : tapPlay();
        else if (dice < 650)
            tapSomethingOnView();
        else if (dice < 900)
            frames(Frames{below(20)});
        else if (dice < 930)
            frames(Frames{below(400)});
        else if (dice < 980)
            enterSolution();
        else if (dice < 990)
            shell->handleDeactivate();
        else if (dice < 993)
            paint();
        else if (dice < 994 && below(4) == 0)
            restart();
        else if (on<MenuPrincipal>())
            shell->goToEnd();
    }

    /// Plays that nothing has stopped, among those that would never end by themselves.
    long endlessPlays() const {
        return std::ranges::count_if(sounds.plays, [](const auto& play) {
            return play.options.loops == 999 && !play.stopped;
        });
    }

private:
    void tapSomethingOnView() {
        // Not the many parts of a clip, or they would draw most taps.
        auto all = seen();
        std::erase_if(all, [](const Seen& each) { return each.what.starts_with("parts/"); });
        tap(all[static_cast<std::size_t>(below(all.size()))].box.centre());
    }

    void enterSolution() {
        for (const Seen& each : seen())
            if (each.what.starts_with("Stage ")) {
                tapOn("stage/reset.png");
                tapArrows(solution(each.what[6] - '0', each.what[8] - '0'));
                tapStart();
            }
    }

    std::mt19937 random_{GetParam()};
};

TEST_P(Monkey, BreaksNothing) {
    // A head start, so that chance can reach the closing screen.
    sql("UPDATE niveaux SET access = 1 WHERE id_niv = 6;"
        "UPDATE level SET access = 1 WHERE id_lev = 6.09");
    std::set<std::type_index> screens;
    std::set<StagePhase> phases;
    std::string progress;
    for (int turn = 0; clock.now() < 2h; ++turn) {
        const Screen& screen = shell->screens().current();
        screens.insert(typeid(screen));
        if (on<LevelStage>())
            phases.insert(phase());
        act();
        ASSERT_LE(shell->screens().liveCount(), 12);
        ASSERT_LE(clock.jobCount(), 120);
        if (turn % 100 == 0) {
            ASSERT_LE(endlessPlays(), 1);
            const std::string now = sql("SELECT access FROM level; SELECT access FROM niveaux");
            ASSERT_TRUE(
                std::equal(progress.begin(), progress.end(), now.begin(), std::less_equal()));
            progress = now;
        }
    }
    EXPECT_EQ(screens.size(), 10);
    EXPECT_EQ(phases.size(), 6);
}

INSTANTIATE_TEST_SUITE_P(Seeds, Monkey, testing::Values(1, 2, 3));

} // namespace
} // namespace tavi
