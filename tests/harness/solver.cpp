/*
 * Counts winning lists without walking each of them. Lists of one length that leave the same Rest
 * have the same future, so search merges them into a count and one example, and goes on length by
 * length. tryStep puts a single command to the engine's rules, and the public functions read the
 * counts or the first example from the result.
 */
#include "harness/solver.h"

#include "engine/rules.h"

#include <map>

namespace tavi {
namespace {

/// All that the rules remember between two steps.
struct Rest {
    Position heroine;
    bool sheeptouched = false;

    // The order lets a Rest be a key in the maps of search.
    auto operator<=>(const Rest&) const = default;
};

/// Lists of one length that end alike.
struct Lists {
    std::int64_t count = 0;
    std::vector<Command> example;

    void add(const Lists& shorter, Command command) {
        // The first list to arrive stays the example. Maps and commands are gone through in a
        // fixed order, so it is the same on every run.
        if (count == 0) {
            example = shorter.example;
            example.push_back(command);
        }
        count += shorter.count;
    }
};

/// What one command leads to.
struct Step {
    Command command;
    bool winsIfLast = false;
    std::optional<Rest> next = {}; ///< None if the walk cannot go on.
};

Step tryStep(const StageData& stage, Rest from, Command command) {
    const auto verdict = [&](int frame, bool lastStep) {
        const Position heroine = moved(stage, from.heroine, command, frame);
        return judge(stage, {heroine, frame, lastStep, from.sheeptouched});
    };
    // Any outcome before the last frame ends the walk there, with neither a win nor a next rest.
    for (int frame = 1; frame < totalFrameCount; ++frame)
        if (verdict(frame, false).outcome)
            return {command};

    // The last frame is judged twice, as the end of the list and as a step with more to come, so
    // one command may both win and lead on.
    Step step{command, verdict(totalFrameCount, true).outcome == Outcome::win};
    if (const Verdict onward = verdict(totalFrameCount, false); !onward.outcome)
        step.next = Rest{moved(stage, from.heroine, command, totalFrameCount),
                         from.sheeptouched || onward.contact};
    return step;
}

/// The winning lists, by length.
std::vector<Lists> search(const StageData& stage) {
    std::map<Rest, std::vector<Step>> known;
    const auto stepsFrom = [&](Rest rest) -> const std::vector<Step>& {
        auto& steps = known[rest];
        // A rest once tried has four steps, so empty means new. The reference stays good because a
        // std::map does not move its elements.
        if (steps.empty())
            for (Command command : {Command::haut, Command::bas, Command::gauche, Command::droite})
                steps.push_back(tryStep(stage, rest, command));
        return steps;
    };

    // The index is the length; the empty list at 0 counts as no win.
    std::vector<Lists> wins(1);
    // One empty list stands at the start. If two lists reach a rest and three more reach it by
    // another way, the next command is tried once and counts for five.
    std::map<Rest, Lists> walks{{Rest{startPosition(stage)}, Lists{1, {}}}};
    for (int length = 1; length <= stage.commandLimit; ++length) {
        Lists& won = wins.emplace_back();
        std::map<Rest, Lists> longer;
        for (const auto& [rest, lists] : walks) {
            for (const Step& step : stepsFrom(rest)) {
                if (step.winsIfLast)
                    won.add(lists, step.command);
                if (step.next)
                    longer[*step.next].add(lists, step.command);
            }
        }
        walks = std::move(longer);
    }
    return wins;
}

} // namespace

std::vector<Command> shortestWin(const StageData& stage) {
    // Lengths rise from 0, so the first with a win is the shortest.
    for (const Lists& lists : search(stage))
        if (lists.count > 0)
            return lists.example;
    return {};
}

std::vector<std::int64_t> winningListCounts(const StageData& stage) {
    std::vector<std::int64_t> counts;
    for (const Lists& lists : search(stage))
        counts.push_back(lists.count);
    return counts;
}

} // namespace tavi
