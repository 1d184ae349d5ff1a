// Two elephants (1, 2), among balloons (B), podiums (P) and lines of flags.

#include "worlds/world_table.h"

namespace tavi {
namespace {

// Builds the table for world 6 on the 5 by 5 grid used by worlds 4 and 5, again with nine stage
// helpers and one function that collects them. Balloons and podiums fill whole cells, while lines
// of flags lie between cells and close the step from one to the next. Positions are corners in
// plain numbers, with columns at 27, 82, 136, 190 and 244 and rows at 14, 69, 123, 177 and 231. A
// shift of a few units on a flag line can change which steps it blocks, as L6s1 shows.
constexpr ObstacleKind balloon{Role::block, 52, 52};
// Has the same role and size as balloon, so the two block alike and differ by the key they are
// given.
constexpr ObstacleKind podium{Role::block, 52, 52};
// At y 224 it ends at 234 and leaves a figure at 237 in the bottom row clear by 3 units.
constexpr ObstacleKind flagsH{Role::wall, 52, 10};
// At x 129 it ends at 139, 2 units short of a figure at 141 in column 3.
constexpr ObstacleKind flagsV{Role::wall, 10, 52};

//  .   B   .   .   .
//             ---
//  .   1   . | .   .
//                 ---
//  .   .   B   .   .
//             ---
//  .   .   . | 2   .
//         ---
//  @   . | .   .   P
//
// The flags over the middle of the bottom row hang low, and close that cell from the right too.
StageRow L6s1() {
    // The low line is drapeauH4: from y 229 it reaches 239, past the 237 at which figures stand in
    // the bottom row, so it overlaps that cell and not just the seam. The same flags at y 224, as
    // in L6s3, would end at 234 and miss them.
    return {
        .heroine{32, 237},
        .animals{{88, 75}, {196, 183}},
        .obstacles{
            balloon("ballon", 82, 14),
            balloon("ballon2", 136, 123),
            podium("podium", 244, 231),
            flagsV("drapeauV", 129, 231),
            flagsV("drapeauV2", 183, 177),
            flagsV("drapeauV3", 183, 69),
            flagsH("drapeauH", 190, 63),
            flagsH("drapeauH2", 244, 117),
            flagsH("drapeauH3", 190, 170),
            flagsH("drapeauH4", 132, 229),
        },
        .notInStepHitList{"drapeauH4"},
        .notInLastHitList{"drapeauH4"},
    };
}

//  .   .   .   .   B
//         ---
//  .   B   . | .   .
//             ---
//  @ | 1   . | .   .
//
//  .   P   .   .   P
//
//  . | .   .   2   .
StageRow L6s2() {
    // Elephant 1 stands beside the start but behind flags, with a balloon above and a podium
    // below, so its cell is open from the right only. The flags drapeauV4 in the bottom row are
    // left out by both hit lists.
    return {
        .heroine{32, 128},
        .animals{{88, 128}, {196, 237}},
        .obstacles{
            balloon("ballon", 244, 14),
            balloon("ballon2", 82, 69),
            podium("podium", 82, 177),
            podium("podium2", 244, 177),
            flagsV("drapeauV", 75, 123),
            flagsV("drapeauV2", 183, 69),
            flagsV("drapeauV3", 183, 123),
            flagsV("drapeauV4", 75, 231),
            flagsH("drapeauH", 136, 62),
            flagsH("drapeauH2", 190, 116),
        },
        .notInStepHitList{"drapeauV4"},
        .notInLastHitList{"drapeauV4"},
    };
}

//  .   .   .   .   .
//
//  .   . | .   .   .
//         --- ---
//  B   1   . | @   .
//             ---
//  .   P   .   .   .
//         ---
//  2   .   .   .   .
StageRow L6s3() {
    // Flags on the left, above and below make right the one first step. Elephant 1 is reached
    // after six steps, through the cell on its right, and elephant 2 seven steps later along the
    // bottom row.
    return {
        .heroine{196, 128},
        .animals{{88, 128}, {32, 237}},
        .obstacles{
            balloon("ballon", 27, 123),
            podium("podium", 82, 177),
            flagsV("drapeauV", 129, 69),
            flagsV("drapeauV2", 183, 123),
            flagsH("drapeauH", 136, 116),
            flagsH("drapeauH2", 190, 170),
            flagsH("drapeauH3", 190, 116),
            flagsH("drapeauH4", 136, 224),
        },
    };
}

//  .   . | 2   .   .
//                 ---
//  . | .   .   B   .
//     --- ---
//  .   .   .   1   .
//     --- ---
//  B   .   . | .   P
//
//  @   . | .   .   .
StageRow L6s4() {
    // Two lines of flags above and two below close row 3 in columns 2 and 3. The way to elephant 1
    // weaves under them in seven steps: right, up, right, down, right, up, up. Both hit lists name
    // drapeauH5, the flags under the top right cell.
    return {
        .heroine{32, 237},
        .animals{{195, 128}, {142, 20}},
        .obstacles{
            balloon("ballon", 190, 69),
            balloon("ballon2", 27, 177),
            podium("podium", 244, 177),
            flagsV("drapeauV", 129, 14),
            flagsV("drapeauV2", 75, 69),
            flagsV("drapeauV3", 183, 177),
            flagsV("drapeauV4", 129, 231),
            flagsH("drapeauH", 82, 116),
            flagsH("drapeauH2", 136, 116),
            flagsH("drapeauH3", 82, 170),
            flagsH("drapeauH4", 136, 170),
            flagsH("drapeauH5", 243, 63),
        },
        .notInStepHitList{"drapeauH5"},
        .notInLastHitList{"drapeauH5"},
    };
}

//  .   .   .   .   .
//
//  . | .   .   B   .
//     ---
//  .   . | .   .   .
//         ---
//  P   .   . | .   .
// --- ---
//  1   2   .   B   @
StageRow L6s5() {
    // The way to elephant 1 leads through the cell of elephant 2, since flags close both from
    // above. The bottom row is cut by a balloon, so the route goes round by the top left corner:
    // fifteen steps to elephant 2 and one more to elephant 1.
    return {
        .heroine{248, 237},
        .animals{{32, 237}, {88, 237}},
        .obstacles{
            balloon("ballon", 190, 69),
            balloon("ballon2", 190, 231),
            podium("podium", 27, 177),
            flagsV("drapeauV", 75, 69),
            flagsV("drapeauV2", 127, 123),
            flagsV("drapeauV3", 183, 177),
            flagsH("drapeauH", 82, 116),
            flagsH("drapeauH2", 136, 170),
            flagsH("drapeauH3", 27, 225),
            flagsH("drapeauH4", 82, 225),
        },
    };
}

//  .   .   .   1 | .
//
//  @   B   .   P   .
//
//  .   .   . | .   .
//     --- ---
//  .   .   .   . | 2
//
//  .   .   B   .   .
StageRow L6s6() {
    // Elephant 1 has a podium below and flags on its right, so it is entered from the left, four
    // steps from the start, and left the same way. The passage down to row 4 for elephant 2 is in
    // column 1, as flags close columns 2 and 3 and the wall at x 183 stops the way right in row 3.
    return {
        .heroine{32, 76},
        .animals{{196, 20}, {250, 183}},
        .obstacles{
            balloon("ballon", 82, 69),
            balloon("ballon2", 136, 231),
            podium("podium", 190, 69),
            flagsV("drapeauV", 237, 14),
            flagsV("drapeauV2", 237, 177),
            flagsV("drapeauV3", 183, 123),
            flagsH("drapeauH", 82, 170),
            flagsH("drapeauH2", 136, 170),
        },
    };
}

//  2 | .   .   .   @
//                 ---
//  .   . | .   .   .
//             ---
//  .   B   . | 1   .
//             ---
//  .   . | .   .   .
//
//  .   .   P   .   .
StageRow L6s7() {
    // Elephant 1 is closed on its left, above and below, which leaves the cell on its right as the
    // way in. That takes five steps: left, down, right, down, left. Elephant 2 has flags on its
    // right and is entered from below, nine steps further on.
    return {
        .heroine{250, 20},
        .animals{{196, 129}, {32, 20}},
        .obstacles{
            balloon("ballon", 82, 123),
            podium("podium", 136, 231),
            flagsV("drapeauV", 75, 14),
            flagsV("drapeauV2", 129, 69),
            flagsV("drapeauV3", 183, 123),
            flagsV("drapeauV4", 129, 177),
            flagsH("drapeauH", 244, 63),
            flagsH("drapeauH2", 190, 116),
            flagsH("drapeauH3", 190, 170),
        },
    };
}

//  .   .   .   .   .
//         ---
//  B   .   .   1   B
//             ---
//  .   . | @ | .   .
//         ---
//  .   .   .   . | .
//         --- ---
//  .   P   2   .   .
StageRow L6s8() {
    // The start is closed on three sides, and up is the one way out; elephant 1 is then one step
    // to the right. Elephant 2 is two cells below the start, yet takes twelve more steps, through
    // row 4, column 5 and the bottom row.
    return {
        .heroine{141, 129},
        .animals{{196, 75}, {141, 237}},
        .obstacles{
            balloon("ballon", 27, 69),
            balloon("ballon2", 244, 69),
            podium("podium", 82, 231),
            flagsV("drapeauV", 130, 123),
            flagsV("drapeauV2", 184, 123),
            flagsV("drapeauV3", 238, 177),
            flagsH("drapeauH", 136, 62),
            flagsH("drapeauH2", 136, 170),
            flagsH("drapeauH3", 190, 116),
            flagsH("drapeauH4", 190, 224),
            flagsH("drapeauH5", 136, 224),
        },
    };
}

//  .   .   .   B   @
//
//  B   .   .   .   .
//                 ---
//  2 | .   P   .   .
//
//  . | .   . | .   .
//
//  .   . | .   . | 1
StageRow L6s9() {
    // The balloon on the left makes down the first step. Elephant 1 is reached in six steps;
    // elephant 2 is entered from below, and the flags in rows 3 to 5 stretch the way across to it
    // to ten.
    return {
        .heroine{250, 20},
        .animals{{250, 237}, {32, 129}},
        .obstacles{
            balloon("ballon", 27, 69),
            balloon("ballon2", 190, 14),
            podium("podium", 136, 123),
            flagsV("drapeauV", 238, 231),
            flagsV("drapeauV2", 184, 177),
            flagsV("drapeauV3", 130, 231),
            flagsV("drapeauV4", 75, 177),
            flagsV("drapeauV5", 75, 123),
            flagsH("drapeauH", 244, 117),
        },
    };
}

} // namespace

// The obstacles and clips are this world's own, but the animal entries repeat the strings used in
// worlds 3 and 5, so those strings are not unique to one world.
WorldTable world6() {
    // A tenth stage would need a helper above and an entry in stages; a helper that is not listed
    // there never reaches the table.
    return {
        .worldNumber = 6,
        .gridSize = 5,
        .memoriseTicks = 3,
        .goalRule = GoalRule::twoContactsCry,
        .animals{{"sheep1", "barrierePingouin"}, {"sheep2", "barrierePingouin2"}},
        .hintTexts{
            .en = "Remember the path\nto elephants",
            .de = "Behalten Sie den Weg\nbis zu den Elefanten zurück",
            .nl = "Vergeet niet de weg\nnaar de olifanten",
            .fr = "Retenez le chemin\njusqu'aux éléphants",
        },
        .bundleName = "assets6s1",
        .winClip = "assets/6/elephantWin",
        .loseClip = "assets/6/elephantLoose",
        .transitionClip = "assets/anim/anim6-7",
        .stages{L6s1(), L6s2(), L6s3(), L6s4(), L6s5(), L6s6(), L6s7(), L6s8(), L6s9()},
    };
}

} // namespace tavi
