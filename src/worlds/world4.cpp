// One pig (P), among meteorites (M) and stone walls, which go by the keys of world 3's ice.

#include "worlds/world_table.h"

namespace tavi {
namespace {

// Builds the table for world 4, whose nine stages have a single animal on a 5 by 5 grid. Cells are
// smaller than on the 4 by 4 grid: columns begin at 27, 82, 136, 190 and 244, rows at about 14,
// 69, 123, 177 and 231. Some stages also carry lists of keys that set a playback order or leave
// obstacles out of a hit list. Such a list repeats the obstacle's key as text, so a key has to be
// changed in both places.
constexpr ObstacleKind meteorite{Role::block, 52, 52};
// Lies on the seam between rows: at y 118 it ends at 123, where the next row begins, 5 units short
// of figures at 128.
constexpr ObstacleKind stonesH{Role::wall, 52, 5};
// At x 184 it ends at 194, 2 units short of a figure at 196 in column 4.
constexpr ObstacleKind stonesV{Role::wall, 10, 52};

//  .   .   .   @   .
//         ---
//  .   .   .   M   .
// --- ---
//  .   .   .   .   M
// --- ---
//  .   .   M   .   .
//             ---
//  .   P   .   .   .
StageRow L4s1() {
    // The two hit lists are not the same: glaceH3 is in the step list but not in the last list.
    // They can't be merged into one without changing what applies to that wall.
    return {
        .heroine{195, 20},
        .animals{{88, 236}},
        .obstacles{
            meteorite("iceberg1", 190, 69),
            meteorite("iceberg2", 244, 123),
            meteorite("iceberg3", 136, 177),
            stonesH("glaceH6", 190, 229),
            stonesH("glaceH5", 82, 170),
            stonesH("glaceH4", 27, 170),
            stonesH("glaceH3", 27, 118),
            stonesH("glaceH2", 136, 64),
            stonesH("glaceH", 82, 118),
        },
        .notInStepHitList{"glaceH3", "glaceH4", "glaceH5", "glaceH6"},
        .notInLastHitList{"glaceH4", "glaceH5", "glaceH6"},
    };
}

//  . . . M .
//  . M . @ M
//  . . M . .
//  M . . M .
//  P . M . .
StageRow L4s2() {
    // There is one way through, ten steps long: left, up, left twice, down twice, right, down
    // twice, left. Going down from the start ends in the lower right corner, cut off by the
    // meteorite at 136, 230.
    return {
        .heroine{195, 74},
        .animals{{32, 236}},
        .obstacles{
            meteorite("iceberg1", 190, 14),
            meteorite("iceberg2", 244, 69),
            meteorite("iceberg3", 82, 69),
            meteorite("iceberg4", 136, 123),
            meteorite("iceberg5", 190, 177),
            meteorite("iceberg6", 136, 230),
            meteorite("iceberg7", 27, 177),
        },
    };
}

//  .   . | .   .   .
//  .   .   M   M   .
//  @   M   P   .   .
//  .   .   M   M   .
//  M   .   .   .   .
//
// The wall touches Tavi on the cell to its left, and a touch is not a hit.
StageRow L4s3() {
    // The wall covers x 126 to 136 and cuts the top row, the last gap in the upper way round. The
    // open way goes below: down, right, down, right three times, up twice, and left twice to the
    // pig, which is open on its right side only.
    return {
        .heroine{32, 128},
        .animals{{142, 128}},
        .obstacles{
            meteorite("iceberg1", 136, 69),
            meteorite("iceberg2", 190, 69),
            meteorite("iceberg3", 82, 123),
            meteorite("iceberg4", 136, 177),
            meteorite("iceberg5", 27, 231),
            meteorite("iceberg6", 190, 177),
            stonesV("glaceV", 126, 14),
        },
    };
}

//  . . . . .
//  . M . M .
//  P M . . .
//  M . M M .
//  . . @ . .
StageRow L4s4() {
    // The pig has meteorites on its right and below, so it is reached from above through the top
    // left corner. Going left from the start leads into a pocket with no way up.
    return {
        .heroine{141, 236},
        .animals{{32, 128}},
        .obstacles{
            meteorite("iceberg1", 82, 69),
            meteorite("iceberg2", 82, 123),
            meteorite("iceberg3", 27, 177),
            meteorite("iceberg4", 136, 177),
            meteorite("iceberg5", 190, 69),
            meteorite("iceberg6", 190, 177),
        },
    };
}

//  .   .   .   M   .
//
//  .   M   .   .   .
//     --- --- ---
//  .   .   @ | P   .
//
//  .   .   M   .   .
//
//  .   M   .   .   .
StageRow L4s5() {
    // The pig is in the next cell, but a wall on the right, a wall above and a meteorite below
    // leave left as the one first step. The playback list holds the same eight keys as the
    // obstacles, with glaceV moved ahead of the horizontal walls.
    return {
        .heroine{142, 128},
        .animals{{196, 128}},
        .obstacles{
            meteorite("iceberg1", 82, 69),
            meteorite("iceberg2", 190, 14),
            meteorite("iceberg3", 136, 177),
            meteorite("iceberg4", 82, 231),
            stonesH("glaceH", 82, 118),
            stonesH("glaceH2", 136, 118),
            stonesH("glaceH3", 190, 118),
            stonesV("glaceV", 184, 123),
        },
        .playbackOrder{"iceberg1", "iceberg2", "iceberg3", "iceberg4", "glaceV", "glaceH",
                       "glaceH2", "glaceH3"},
    };
}

//  .   .   M   .   .
//
//  .   .   .   .   M
//         ---
//  M   .   P | .   .
//     --- --- ---
//  .   .   .   .   .
//
//  .   @   .   .   .
StageRow L4s6() {
    // A meteorite and three walls close columns 1 to 4 between rows 3 and 4, so the way up is in
    // column 5. From there it goes over the top of the pig's cell and enters from the left, eleven
    // steps in all. As in L4s5, playback takes glaceV before the horizontal walls.
    return {
        .heroine{88, 236},
        .animals{{142, 128}},
        .obstacles{
            meteorite("iceberg1", 27, 123),
            meteorite("iceberg2", 136, 14),
            meteorite("iceberg3", 244, 69),
            stonesH("glaceH", 136, 118),
            stonesH("glaceH2", 136, 172),
            stonesH("glaceH3", 82, 172),
            stonesH("glaceH4", 190, 172),
            stonesV("glaceV", 184, 123),
        },
        .playbackOrder{"iceberg1", "iceberg2", "iceberg3", "glaceV", "glaceH", "glaceH2", "glaceH3",
                       "glaceH4"},
    };
}

//  .   .   .   . | P
//     ---
//  .   .   . | . | .
//
//  .   .   . | . | .
//         ---
//  .   .   . | . | .
//     ---
//  .   .   @ | .   .
StageRow L4s7() {
    // Column 5 is walled off in rows 1 to 4 and columns 3 and 4 join in the top row only. The
    // route therefore climbs to row 1, comes down column 4, and climbs again in column 5. Playback
    // takes all eight vertical walls first, then the three horizontal ones.
    return {
        .heroine{141, 236},
        .animals{{250, 19}},
        .obstacles{
            stonesH("glaceH", 136, 172),
            stonesH("glaceH2", 82, 64),
            stonesH("glaceH3", 82, 226),
            stonesV("glaceV", 238, 69),
            stonesV("glaceV2", 238, 123),
            stonesV("glaceV3", 238, 177),
            stonesV("glaceV4", 184, 69),
            stonesV("glaceV5", 184, 123),
            stonesV("glaceV6", 184, 177),
            stonesV("glaceV7", 238, 14),
            stonesV("glaceV8", 184, 231),
        },
        .playbackOrder{"glaceV", "glaceV2", "glaceV3", "glaceV4", "glaceV5", "glaceV6", "glaceV7",
                       "glaceV8", "glaceH", "glaceH2", "glaceH3"},
        .notInStepHitList{"glaceH3"},
        .notInLastHitList{"glaceH3"},
    };
}

//  .   M   .   .   P
//  .   M   .   .   .
//  .   .   M   M   .
//  @ | .   .   . | .
//  .   .   M   .   .
StageRow L4s8() {
    // Column 4 is blocked above by a meteorite and on the right by a wall in row 4, so the way to
    // column 5 dips through the bottom row.
    return {
        .heroine{32, 182},
        .animals{{250, 20}},
        .obstacles{
            meteorite("iceberg1", 82, 14),
            meteorite("iceberg2", 82, 69),
            meteorite("iceberg3", 136, 123),
            meteorite("iceberg4", 190, 123),
            meteorite("iceberg5", 136, 231),
            stonesV("glaceV", 236, 177),
            stonesV("glaceV2", 75, 177),
        },
    };
}

//  .   . | .   M   .
//  . | . | .   . | P
//  @ | . | . | .   .
//  . | .   .   M   .
//  . | .   .   .   M
StageRow L4s9() {
    // The walls are all vertical, and three of them, glaceV7 to glaceV9, are left out by both
    // lists. The start's own wall, glaceV5, ends at 85 and is not among them.
    return {
        .heroine{32, 128},
        .animals{{250, 75}},
        .obstacles{
            meteorite("iceberg1", 190, 14),
            meteorite("iceberg2", 190, 177),
            meteorite("iceberg3", 244, 231),
            stonesV("glaceV", 237, 69),
            stonesV("glaceV2", 183, 123),
            stonesV("glaceV3", 128, 69),
            stonesV("glaceV4", 128, 123),
            stonesV("glaceV5", 75, 123),
            stonesV("glaceV6", 75, 177),
            stonesV("glaceV7", 75, 69),
            stonesV("glaceV8", 128, 14),
            stonesV("glaceV9", 75, 231),
        },
        .notInStepHitList{"glaceV7", "glaceV8", "glaceV9"},
        .notInLastHitList{"glaceV7", "glaceV8", "glaceV9"},
    };
}

} // namespace

// One animal entry goes with the one position in each stage; another animal would need both an
// entry here and a position in all nine.
WorldTable world4() {
    // gridSize must fit the spacing used in the stages: 5 goes with columns about 54 units apart,
    // where the 4 by 4 worlds use about 68.
    return {
        .worldNumber = 4,
        .gridSize = 5,
        .memoriseTicks = 5,
        .goalRule = GoalRule::lastWithContacts,
        .animals{{"sheep1", "barrierePingouin"}},
        .hintTexts{
            .en = "Remember the path\nto the pig",
            .de = "Behalten Sie den Weg\nbis zum Schwein zurück",
            .nl = "Vergeet niet de weg\nnaar het varken",
            .fr = "Retenez le chemin\njusqu'au cochon",
        },
        .bundleName = "assets4s1",
        .winClip = "assets/4/cochonWin",
        .loseClip = "assets/4/cochonLoose",
        .transitionClip = "assets/anim/anim4-5",
        .stages{L4s1(), L4s2(), L4s3(), L4s4(), L4s5(), L4s6(), L4s7(), L4s8(), L4s9()},
    };
}

} // namespace tavi
