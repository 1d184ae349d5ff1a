// Plays the story, the menus, all stages and the ending in a real window, with the real mixer, as
// fast as they can be drawn; then the menus and stages five times more, to see whether memory
// grows. A frame's time covers the taps before it, the clock, painting and presenting, but not the
// taps' waits for the progress file's thread: a player's game draws on meanwhile. Frames in which
// nothing changed are not counted.
//
// Prints the 99th-percentile frame of the first pass, the slowest frame of all passes, the floor,
// and the peak memory after the first, second and sixth pass. The floor is what the window alone
// costs: the median, over many frames, of showing a full-screen frame in which nothing was
// repainted, so that the whole unchanged canvas is uploaded and presented through the same window
// and renderer as the game's frames.
//
// The five slowest frames of all passes go to the standard error, each with the screen it showed,
// and after them how long the taps waited for the progress file in all.

#include "platform/device.h"
#include "platform/sound/device_loudspeaker.h"
#include "platform/window.h"
#include "slowest_frames.h"

#include <SDL.h>
#include <sys/resource.h>

#include <algorithm>
#include <iostream>

namespace tavi {
namespace {

using namespace std::chrono_literals;
using Solutions = std::vector<std::vector<std::string>>;

constexpr int passes = 6;

void playWorld(Game& game, Whereabouts& where, int world,
               const std::vector<std::string>& solutions) {
    where.world = world;
    game.tapWorld(world);
    int stage = 0;
    for (const std::string& arrows : solutions) {
        game.wait(100ms);
        where.stage = ++stage;
        game.tapStage(stage);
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
void playEverything(Game& game, Whereabouts& where, const Solutions& solutions) {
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
        playWorld(game, where, world++, ofWorld);
    game.tapOn("stage/goToMenu.png");
}

double peakMebibytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

Milliseconds median(std::vector<Milliseconds> times) {
    std::ranges::nth_element(times, times.begin() + times.size() / 2);
    return times[times.size() / 2];
}

/// A window that was uncovered shows its whole canvas again, though nothing on it changed.
Milliseconds floorTime(Window& window, const Scene& scene) {
    std::vector<Milliseconds> times;
    for (int frame = 0; frame < 301; ++frame) {
        SDL_Event exposed{};
        exposed.type = SDL_WINDOWEVENT;
        exposed.window.event = SDL_WINDOWEVENT_EXPOSED;
        SDL_PushEvent(&exposed);
        while (window.nextInput()) {
        }
        const auto begun = std::chrono::steady_clock::now();
        window.show(scene);
        times.emplace_back(std::chrono::steady_clock::now() - begun);
    }
    return median(std::move(times));
}

Solutions allSolutions() {
    Solutions solutions(worldCount);
    for (int world = 1; auto& ofWorld : solutions) {
        for (int stage = 1; stage <= stagesPerWorld; ++stage)
            ofWorld.push_back(solution(world, stage));
        ++world;
    }
    return solutions;
}

void measure() {
    const Solutions solutions = allSolutions();
    const Device device;
    Window window;
    DeviceLoudspeaker loudspeaker;
    Game game(window.size());
    game.sounds.aloud = &loudspeaker;
    window.show(game.display.scene());

    std::vector<Milliseconds> times;
    Whereabouts where(game);
    SlowestFrames slowestFrames(5);
    auto begun = std::chrono::steady_clock::now();
    auto waitedBefore = game.waited;
    game.turnClock = [&] {
        game.clock.advance();
        where.follow();
        while (window.nextInput()) {
        }
        const bool drawn = window.show(game.display.scene());
        const Milliseconds time =
            std::chrono::steady_clock::now() - begun - (game.waited - waitedBefore);
        if (drawn) {
            times.push_back(time);
            slowestFrames.add(time, [&] { return where.describe(); });
        }
        // Keeping the books is no part of the next frame.
        begun = std::chrono::steady_clock::now();
        waitedBefore = game.waited;
    };
    game.wait(36s);
    playEverything(game, where, solutions);
    game.shell->goToEnd();
    game.wait(40s);
    std::vector<double> peaks{peakMebibytes()};
    std::vector<Milliseconds> firstPass = std::move(times);
    std::ranges::sort(firstPass);
    Milliseconds slowest = firstPass.back();

    for (int pass = 2; pass <= passes; ++pass) {
        times.clear();
        where.pass = pass;
        playEverything(game, where, solutions);
        slowest = std::max(slowest, std::ranges::max(times));
        peaks.push_back(peakMebibytes());
    }
    const Milliseconds floor = floorTime(window, game.display.scene());
    std::cout << firstPass[firstPass.size() * 99 / 100].count() << ' ' << slowest.count() << ' '
              << floor.count() << ' ' << peaks[0] << ' ' << peaks[1] << ' ' << peaks.back() << '\n';
    std::cerr << "The slowest frames at " << window.size().width << " x " << window.size().height
              << ":\n";
    slowestFrames.print(std::cerr);
    std::cerr << "The taps waited " << std::chrono::duration<double>(game.waited).count()
              << " s for the progress file, which no frame counts.\n";
}

} // namespace
} // namespace tavi

int main() {
    tavi::measure();
}
