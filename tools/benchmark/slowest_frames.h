#pragma once

#include "harness/game.h"

#include <chrono>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace tavi {

using Milliseconds = std::chrono::duration<double, std::milli>;

/// Where a play of the game is, in words: a slow frame should point at what was on the screen.
class Whereabouts {
public:
    explicit Whereabouts(const Game& game) : game_(game) {}

    /// Called once a frame, to see when a new screen comes.
    void follow();
    /// "pass 2, stage 4.2 playback, 1.25 s in"
    std::string describe() const;

    /// Set by the play: the menus cannot tell which world or stage they lead to.
    int pass = 1, world = 0, stage = 0;

private:
    std::string screen() const;

    const Game& game_;
    const Screen* shown_ = nullptr;
    Frames since_{0};
};

/// The few slowest frames, each with where it was.
class SlowestFrames {
public:
    explicit SlowestFrames(std::size_t count) : count_(count) {}

    /// `where` is asked only for a frame among the slowest so far.
    void add(Milliseconds time, const std::function<std::string()>& where);
    /// Slowest first, a line each.
    void print(std::ostream& out) const;

private:
    std::size_t count_;
    std::vector<std::pair<Milliseconds, std::string>> frames_; ///< Slowest first.
};

} // namespace tavi
