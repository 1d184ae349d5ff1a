// Plays through the real screens without a window, and saves a picture of each and a contact sheet
// of every chapter.

#include "contact_sheet.h"
#include "harness/game.h"

#include <cstdio>
#include <iostream>
#include <utility>

namespace tavi {
namespace {

using namespace std::chrono_literals;

struct Options {
    std::filesystem::path folder;
    Size screen{640, 960};
    std::string lang = "en";
};

/// One chapter of the tour, on a game of its own.
class Chapter : public Game {
public:
    Chapter(const Options& options, std::string name)
        : Game(options.screen, options.lang), folder_(options.folder), name_(std::move(name)) {}

    // Saves the frame at full size under the chapter's name, then adds it to the sheet, so the
    // sheet follows the order of the shots.
    void shoot(const std::string& subject) {
        const Bitmap& frame = paint();
        frame.savePng(folder_ / (name_ + "-" + subject + ".png"));
        sheet_.add(frame);
    }

    /// At each of these milliseconds from now.
    void shootAt(std::initializer_list<int> times) {
        int passed = 0;
        for (const int time : times) {
            // The times count from the call, so each wait is only the difference from the time
            // before: 0, 2500, 4900 waits 0, 2500 and 2400. The list must therefore be in
            // ascending order.
            wait(std::chrono::milliseconds(time - std::exchange(passed, time)));
            // Pads to five digits so that file names sort by time: 2500 becomes 102500, then
            // "02500ms". This holds for times below 100000.
            shoot(std::to_string(100000 + time).substr(1) + "ms");
        }
    }

    // Call this after the last shot. A chapter without any shot makes it throw, because an empty
    // sheet has no cell size.
    void finish() const { sheet_.save(folder_ / ("sheet-" + name_ + ".png"), 6); }

private:
    std::filesystem::path folder_;
    std::string name_;
    ContactSheet sheet_;
};

void story(Chapter& game) {
    game.wait(2000ms);
    game.shootAt({0,     2500,  4900,  5000,  6500,  7900,  8000,  9500,
                  12600, 12700, 14000, 15300, 15400, 15750, 16550, 16700,
                  17300, 19500, 19600, 20600, 23500, 23700, 25400, 33900});
}

void ending(Chapter& game) {
    game.skipStory();
    game.shell->goToEnd();
    game.shootAt({0, 1500, 2900, 3100, 4500, 5900, 6000, 7500, 9850, 10600, 10800, 14500, 18500,
                  21000, 23500, 28000, 30700, 39900});
}

void menus(Chapter& game) {
    game.shoot("splash");
    game.skipStory();
    game.wait(2000ms);
    game.shoot("main");
    game.tapRules();
    for (const std::string page : {"1", "2", "3"}) {
        game.wait(2050ms);
        game.shoot("rules" + page);
        // The last page is left through a different button from the two before it.
        game.tapOn(page == "3" ? "rules/menuRules.png" : "rules/menuNext.png");
    }
    game.tapCredits();
    game.shoot("credits");
    game.tapOn("menu/boutonBack.png");
    game.wait(100ms);
    game.tapPlay();
    game.shoot("worlds-locked");
    game.tapOn("menu/boutonBack.png");
    game.unlockAll();
    game.wait(100ms);
    game.tapPlay();
    game.shoot("worlds-open");
}

/// Stops on the way to show the pad, the drive and both results.
void firstStage(Chapter& game, int world) {
    game.attempt("");
    game.wait(700ms);
    game.shoot("lost");
    game.tapOn("stage/reStart.png");
    // The arrows are tapped only once the restarted stage has reached command entry.
    game.waitFor(StagePhase::CommandEntry);
    game.tapArrows(solution(world, 1));
    game.shoot("pad");
    game.tapStart();
    game.wait(1100ms);
    game.shoot("playback");
    game.waitForResult();
    game.wait(5000ms);
    game.shoot("won");
}

void world(Chapter& game, int number) {
    // Without a WHERE clause this sets access on every row of the table, and it runs before the
    // first tap towards a stage.
    game.sql("UPDATE niveaux SET access = 1");
    game.skipStory();
    game.tapPlay();
    game.tapWorld(number);
    for (int stage = 1; stage <= stagesPerWorld; ++stage) {
        // Taken before stage 5 is tapped, so the picture shows the selection after four stages
        // have been played.
        if (stage == 5)
            game.shoot("select");
        game.tapStage(stage);
        // The intro is pictured only if the stage opens in that phase; otherwise the run goes
        // straight on to waiting for the board.
        if (game.phase() == StagePhase::Intro) {
            game.wait(1900ms);
            game.shoot("intro");
        }
        game.waitFor(StagePhase::Memorise);
        game.shoot("board" + std::to_string(stage));
        if (stage == 1)
            firstStage(game, number);
        else
            game.attempt(solution(number, stage));
        if (stage == stagesPerWorld) {
            game.wait(6000ms);
            game.shoot("transition");
        }
        // Tapped after the last stage too, which is why the closing picture of the last world
        // comes after the loop.
        game.tapOn("stage/next.png");
    }
    if (number == worldCount)
        game.shoot("closing");
}

void tour(const Options& options, const std::string& only) {
    std::map<std::string, std::function<void(Chapter&)>> chapters{
        {"story", story}, {"menus", menus}, {"ending", ending}};
    // The lambda copies the number, since it is called long after the loop variable has gone.
    for (int number = 1; number <= worldCount; ++number)
        chapters["world" + std::to_string(number)] = [=](Chapter& game) { world(game, number); };
    // Checked before the folder is created, so a mistyped chapter leaves nothing behind.
    if (!only.empty() && !chapters.contains(only))
        throw std::runtime_error("there is no chapter " + only);

    create_directories(options.folder);
    // The map is sorted by name, so a full tour runs ending, menus, story and then the worlds.
    // Each chapter is destroyed before the next is built, so what one unlocks in its game object
    // is not handed on.
    for (const auto& [name, play] : chapters)
        if (only.empty() || name == only) {
            Chapter chapter(options, name);
            play(chapter);
            chapter.finish();
        }
}

} // namespace
} // namespace tavi

int main(int argc, char** argv) {
    try {
        tavi::Options options;
        // These names refer to the fields of options.screen, so sscanf writes straight into them.
        // "800x600" fills both, while "800" fills only one and ends in the usage message; without
        // the argument the defaults stay.
        auto& [width, height] = options.screen;
        if (argc < 2 || (argc > 2 && std::sscanf(argv[2], "%lfx%lf", &width, &height) != 2))
            throw std::runtime_error("usage: tour FOLDER [WIDTHxHEIGHT [LANGUAGE [CHAPTER]]]\n"
                                     "chapters: story, menus, world1 to world6, ending");
        options.folder = argv[1];
        if (argc > 3)
            options.lang = argv[3];
        tavi::tour(options, argc > 4 ? argv[4] : "");
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
