// Plays the story, the menus, all stages and the ending in a real window, with the real mixer, as
// fast as they can be drawn; then the menus and stages again, to see whether memory grows.
// A frame's time covers the taps before it, the clock, painting and presenting. Frames in which
// nothing changed are not counted.

#include "harness/game.h"
#include "platform/device.h"
#include "platform/device_loudspeaker.h"
#include "platform/window.h"

#include <sys/resource.h>

#include <algorithm>
#include <iostream>

namespace tavi {
namespace {

using namespace std::chrono_literals;
using Milliseconds = std::chrono::duration<double, std::milli>;
using Solutions = std::vector<std::vector<std::string>>;

void playWorld(Game& game, int world, const std::vector<std::string>& solutions) {
    game.tapWorld(world);
    int stage = 0;
    for (const std::string& arrows : solutions) {
        game.wait(100ms);
        game.tapStage(++stage);
        if (stage == 1) {
            game.attempt("");
            game.wait(4s);
            game.tapOn("stage/reStart.png");
        }
        game.attempt(arrows);
        game.wait(stage == stagesPerWorld ? 5s : 3s);
        game.tapOn("stage/next.png");
    }
    game.wait(100ms);
}

/// From the main menu back to it.
void playEverything(Game& game, const Solutions& solutions) {
    game.wait(3s);
    game.tapRules();
    for (const char* button : {"rules/menuNext.png", "rules/menuNext.png", "rules/menuRules.png"}) {
        game.wait(2500ms);
        game.tapOn(button);
    }
    game.tapCredits();
    game.wait(100ms);
    game.tapOn("menu/boutonBack.png");
    game.wait(2s);
    game.tapPlay();
    game.wait(100ms);
    for (int world = 1; const auto& ofWorld : solutions)
        playWorld(game, world++, ofWorld);
    game.tapOn("stage/goToMenu.png");
}

double peakMebibytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

void measure() {
    Solutions solutions(worldCount);
    for (int world = 1; auto& ofWorld : solutions) {
        for (int stage = 1; stage <= stagesPerWorld; ++stage)
            ofWorld.push_back(solution(world, stage));
        ++world;
    }
    const Device device;
    Window window;
    DeviceLoudspeaker loudspeaker;
    Game game(window.size());
    game.sounds.aloud = &loudspeaker;
    window.show(game.display.scene());

    std::vector<Milliseconds> times;
    auto begun = std::chrono::steady_clock::now();
    game.turnClock = [&] {
        game.clock.advance();
        while (window.nextInput()) {
        }
        const bool drawn = window.show(game.display.scene());
        const auto now = std::chrono::steady_clock::now();
        if (drawn)
            times.emplace_back(now - begun);
        begun = now;
    };
    game.wait(36s);
    playEverything(game, solutions);
    game.shell->goToEnd();
    game.wait(40s);
    const double firstPeak = peakMebibytes();
    std::ranges::sort(times);
    std::cout << times[times.size() * 99 / 100].count() << ' ' << times.back().count() << ' ';

    times.clear();
    playEverything(game, solutions);
    std::cout << firstPeak << ' ' << peakMebibytes() << '\n';
}

} // namespace
} // namespace tavi

int main() {
    tavi::measure();
}
