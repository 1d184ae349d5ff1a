/*
 * Notes each play in a list and gives its place there, counted from 1, as its id. What is played
 * or stopped is also passed to aloud, if set.
 */
#include "harness/recorder.h"

#include "platform/embedded.h"

#include <algorithm>
#include <stdexcept>

namespace tavi {

Loudspeaker::PlayId Recorder::play(const std::string& file, const PlayOptions& options) {
    if (embeddedFile(file).empty())
        throw std::logic_error("no sound " + file + " is embedded");
    plays.push_back({file, options, clock_.now()});
    // Both count their plays from 1.
    return aloud ? aloud->play(file, options) : plays.size();
}

void Recorder::stop(PlayId id) {
    // So aloud must be set before the first play: after two silent plays its first id would be 1
    // and mark the wrong entry.
    plays.at(id - 1).stopped = true;
    if (aloud)
        aloud->stop(id);
}

void Recorder::stopAll() {
    for (Play& each : plays)
        each.stopped = true;
    if (aloud)
        aloud->stopAll();
}

std::vector<std::string> Recorder::takeNew() {
    std::vector<std::string> files;
    // The mark outlasts the call, so each play is given once.
    for (; taken_ < plays.size(); ++taken_)
        files.push_back(plays[taken_].file);
    return files;
}

int Recorder::count(std::string_view file) const {
    return static_cast<int>(std::ranges::count(plays, file, &Play::file));
}

const Recorder::Play& Recorder::last(std::string_view file) const {
    // Searched from the back, for the newest play. The reference holds until the list next grows.
    const auto found = std::ranges::find(plays.rbegin(), plays.rend(), file, &Play::file);
    if (found == plays.rend())
        throw std::runtime_error(std::string(file) + " was never played");
    return *found;
}

} // namespace tavi
