/*
 * Plays the game as a player would, by taps and turned frames, and reads its progress over an
 * SQLite connection of its own. Each tap settles the screen before and after, because a selection
 * screen shows what another thread reads from the progress file. Two kinds of time are in use:
 * waiting for that thread goes by the real clock, while waiting for a stage goes by the rig's
 * clock, which moves as frames are turned.
 */
#include "harness/game.h"

#include "harness/eventually.h"
#include "harness/solver.h"
#include "screens/selection.h"
#include "worlds/worlds.h"

#include <sqlite3.h>

#include <stdexcept>

namespace tavi {
namespace {

using namespace std::chrono_literals;

constexpr std::string_view arrowLetters = "UDLR";

// Tiles count from 1, three to a row. Stage 5, with its first tile at 85, 95 and a pitch of 70 by
// 65, is in column 1 of row 1, so its centre is 155, 160.
Point tileCentre(int tile, Point first, Size pitch) {
    const int column = (tile - 1) % 3, row = (tile - 1) / 3;
    return {first.x + column * pitch.width, first.y + row * pitch.height};
}

} // namespace

Game::Game(Size screen, std::string lang) : Rig(screen), lang_(std::move(lang)) {
    restart();
}

void Game::restart() {
    if (shell)
        shell->handleQuit();
    sounds.stopAll();
    // emplace destroys the old shell before it builds the new one, so two never share the storage.
    shell.emplace(context, lang_);
    // A player takes longer than a disk to begin.
    waitForTheFile();
}

std::string Game::sql(const std::string& statements) const {
    sqlite3* handle = nullptr;
    sqlite3_open((storageFolder / "tavizupook.sqlite").c_str(), &handle);
    // Closes on every way out. The throw below copies SQLite's message before the connection goes.
    const std::unique_ptr<sqlite3, decltype(&sqlite3_close)> connection(handle, sqlite3_close);
    // As another program would, it waits for a commit of the game's that is under way.
    sqlite3_busy_timeout(handle, 5000);
    std::string cells;
    const auto collect = [](void* into, int count, char** values, char**) {
        auto& text = *static_cast<std::string*>(into);
        // Rows are run together as cells are: the rows (1, NULL) and (0, 5) give "1 NULL 0 5".
        for (const char* value : std::span(values, static_cast<std::size_t>(count)))
            text.append(text.empty() ? "" : " ").append(value ? value : "NULL");
        // Anything but 0 would make sqlite3_exec stop at this row with an error.
        return 0;
    };
    if (sqlite3_exec(handle, statements.c_str(), collect, &cells, nullptr) != SQLITE_OK)
        throw std::runtime_error(sqlite3_errmsg(handle));
    return cells;
}

std::string Game::sqlUntil(const std::string& query, const std::string& expected) const {
    std::string result;
    // A query that fails throws out of the wait at once; only a differing result is asked for
    // again.
    eventually([&] { return (result = sql(query)) == expected; });
    return result;
}

void Game::tap(Point point) {
    settle();
    // Named in full, since a plain tap would call this method again.
    Rig::tap(point);
    settle();
}

void Game::waitForTheFile() {
    const auto begun = std::chrono::steady_clock::now();
    const bool read = eventually([this] { return !shell->saved().reading(); });
    // Added before the check, so a wait that fails counts too.
    waited += std::chrono::steady_clock::now() - begun;
    if (!read)
        throw std::runtime_error("the progress file was never read");
}

void Game::settle() {
    if (!on<Selection>())
        return;
    waitForTheFile();
    // The screen gets one frame to take up what was read, so settling moves the game's clock as
    // well.
    frames(Frames{1});
}

void Game::tapWorld(int world) {
    tap(tileCentre(world, {69, 109}, {90, 105}));
}

void Game::tapStage(int stage) {
    tap(tileCentre(stage, {85, 95}, {70, 65}));
}

void Game::tapArrows(std::string_view letters) {
    // In the order of arrowLetters: "D" is at 1, which gives 160, 360. For a letter not among them
    // find gives npos, and at throws.
    constexpr std::array<Point, 4> arrows{{{161, 296}, {160, 360}, {120, 330}, {196, 331}}};
    for (const char letter : letters)
        tap(arrows.at(arrowLetters.find(letter)));
}

void Game::skipStory() {
    wait(2000ms);
    tap({160, 100});
    frames(Frames{1}); // The buttons take a frame to load.
}

void Game::openStage(int world, int stage) {
    unlockAll();
    skipStory();
    tapPlay();
    tapWorld(world);
    tapStage(stage);
}

void Game::attempt(std::string_view letters) {
    waitFor(StagePhase::CommandEntry);
    tapArrows(letters);
    tapStart();
    waitForResult();
}

void Game::waitFor(StagePhase wanted) {
    waitUntil([&] { return phase() == wanted; });
}

void Game::waitForResult() {
    waitUntil([&] { return phase() == StagePhase::Won || phase() == StagePhase::Lost; });
}

StagePhase Game::phase() const {
    // The cast to a reference throws std::bad_cast when the current screen is not a stage, and so
    // do the waits built on it.
    return dynamic_cast<const LevelStage&>(shell->screens().current()).phase();
}

void Game::waitUntil(const std::function<bool()>& done) {
    // The limit is 20 seconds of the game's time, however fast the frames are turned. What already
    // holds turns no frame.
    for (const Frames limit = clock.now() + 20s; !done(); frames(Frames{1}))
        if (clock.now() > limit)
            throw std::runtime_error("the stage is stuck");
}

std::string solution(int world, int stage) {
    std::string letters;
    // The command's value is the index, so arrowLetters must keep the order of Command. A stage
    // that cannot be won gives an empty string.
    for (const Command command : shortestWin(stageData(world, stage)))
        letters += arrowLetters[static_cast<std::size_t>(command)];
    return letters;
}

} // namespace tavi
