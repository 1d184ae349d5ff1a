// Two penguins (1, 2), among icebergs (I) and ice walls.

#include "worlds/world_table.h"

namespace tavi {
namespace {

// Builds the table for world 3 from nine stage helpers, which world3 lists in playing order beside
// the shared settings. Icebergs fill whole cells of a 4 by 4 grid, and ice walls lie on the seams
// between cells. Columns begin at 27, 94, 163 and 230 and rows at 14, 82, 150 and 218, so moving
// an obstacle means changing both its numbers and the drawing.
constexpr ObstacleKind iceberg{Role::block, 65, 65};
// Thin enough to stay clear of the row below: at y 145 it ends at 151, while figures there stand
// at 156.
constexpr ObstacleKind iceH{Role::wall, 65, 6};
// Wider than iceH is high: at x 156 it ends at 168, which is exactly where a figure in column 3
// begins.
constexpr ObstacleKind iceV{Role::wall, 12, 65};

//  . . . .
//  . I I 1
//  . 2 I .
//  @ . . .
StageRow L3s1() {
    // Of this world's stages, this one alone sets labelWidth; the others leave it at the StageRow
    // default.
    return {
        .heroine{33, 224},
        .animals{{235, 88}, {99, 156}},
        .obstacles{
            iceberg("iceberg1", 94, 82),
            iceberg("iceberg2", 163, 82),
            iceberg("iceberg3", 163, 150),
        },
        .labelWidth = 100,
    };
}

//  .   I   .   @
//
//  .   I   1   .
//
//  .   .   .   I
//         ---
//  I   .   .   2
StageRow L3s2() {
    // Penguin 2 has an iceberg above it and the cell to its left has a wall above, so the way in
    // runs along the bottom row from column 2.
    return {
        .heroine{235, 23},
        .animals{{168, 88}, {235, 224}},
        .obstacles{
            iceberg("iceberg1", 94, 14),
            iceberg("iceberg2", 94, 82),
            iceberg("iceberg3", 230, 150),
            iceberg("iceberg4", 27, 218),
            iceH("glaceH", 163, 213),
        },
    };
}

//  .   2   .   .
//
//  .   I   .   .
//         ---
//  .   I   .   1
//
//  .   @   .   .
StageRow L3s3() {
    // Two icebergs close the straight way up to penguin 2, so the route has to leave column 2 and
    // come back to it in the top row.
    return {
        .heroine{99, 225},
        .animals{{235, 156}, {99, 20}},
        .obstacles{
            iceberg("iceberg1", 94, 82),
            iceberg("iceberg2", 94, 150),
            iceH("glaceH", 163, 145),
        },
    };
}

//  .   .   . | 1
//
//  .   . | .   .
//     ---
//  2   .   .   .
//
//  .   @   .   I
StageRow L3s4() {
    // The wall at x 223 ends at 235 and touches penguin 1, whose cell is open from below only.
    return {
        .heroine{102, 225},
        .animals{{235, 20}, {32, 156}},
        .obstacles{
            iceberg("iceberg1", 230, 218),
            iceH("glaceH", 94, 145),
            iceV("glaceV", 223, 14),
            iceV("glaceV2", 156, 82),
        },
    };
}

//  .   .   .   .
//  .   . | 1   .
//  2 | .   .   I
//  .   .   @   .
StageRow L3s5() {
    // Each penguin has a wall on one side: penguin 1 on its left, penguin 2 on its right.
    return {
        .heroine{169, 225},
        .animals{{168, 88}, {32, 156}},
        .obstacles{
            iceberg("iceberg1", 230, 150),
            iceV("glaceV", 87, 150),
            iceV("glaceV2", 156, 82),
        },
    };
}

//  .   . | .   .
//  1   .   .   I
//  .   . | .   2
//  I   @   .   I
StageRow L3s6() {
    // Penguin 2 sits between two icebergs, so its cell opens to the left only; the cell there has
    // a wall on its own left and is entered from above or below.
    return {
        .heroine{102, 225},
        .animals{{32, 88}, {235, 156}},
        .obstacles{
            iceberg("iceberg1", 230, 82),
            iceberg("iceberg2", 27, 218),
            iceberg("iceberg3", 230, 218),
            iceV("glaceV", 156, 150),
            iceV("glaceV2", 156, 14),
        },
    };
}

//  . 2 . .
//  1 . I .
//  . . . .
//  . I . @
StageRow L3s7() {
    // With no walls here, the two icebergs are all that shapes the route.
    return {
        .heroine{237, 225},
        .animals{{32, 88}, {99, 20}},
        .obstacles{
            iceberg("iceberg1", 163, 82),
            iceberg("iceberg2", 94, 218),
        },
    };
}

//  .   .   .   I
//
//  . | @   .   .
//
//  . | 1   . | .
//     --- ---
//  .   .   2   .
StageRow L3s8() {
    // The start at 102 is 3 units clear of the wall, which ends at 87 + 12 = 99. Penguin 2 is
    // closed from above and is reached from either side.
    return {
        .heroine{102, 88},
        .animals{{99, 156}, {168, 224}},
        .obstacles{
            iceberg("iceberg1", 230, 14),
            iceV("glaceV", 87, 82),
            iceV("glaceV2", 87, 150),
            iceV("glaceV3", 223, 150),
            iceH("glaceH2", 94, 213),
            iceH("glaceH", 163, 213),
        },
    };
}

//  I   .   .   I
//
//  @   .   .   I
// --- ---
//  1   .   .   2
//
//  .   I   I   .
StageRow L3s9() {
    // Penguin 1 is directly below the start, behind a wall. The way round goes right twice, down,
    // and left twice.
    return {
        .heroine{32, 88},
        .animals{{32, 156}, {235, 156}},
        .obstacles{
            iceberg("iceberg1", 27, 14),
            iceberg("iceberg2", 94, 218),
            iceberg("iceberg3", 163, 218),
            iceberg("iceberg4", 230, 14),
            iceberg("iceberg5", 230, 82),
            iceH("glaceH2", 27, 147),
            iceH("glaceH", 94, 147),
        },
    };
}

} // namespace

// Both animal entries are needed, as each stage gives two positions. The texts hold letters
// outside ASCII, so the file must keep its encoding.
WorldTable world3() {
    // The place of a helper in stages, not its name, sets where the stage comes.
    return {
        .worldNumber = 3,
        .gridSize = 4,
        .memoriseTicks = 3,
        .goalRule = GoalRule::twoContacts,
        .animals{{"sheep1", "barrierePingouin"}, {"sheep2", "barrierePingouin2"}},
        .hintTexts{
            .en = "Remember the path\nto auks",
            .de = "Behalten Sie den Weg\nbis zu den Pinguinen zurück",
            .nl = "Vergeet niet de weg\nnaar de pinguïns",
            .fr = "Retenez le chemin\njusqu'aux pingouins",
        },
        .bundleName = "assets3s1",
        .winClip = "assets/3/pingouinWin",
        .loseClip = "assets/3/pingouinLoose",
        .transitionClip = "assets/anim/anim3-4",
        .stages{L3s1(), L3s2(), L3s3(), L3s4(), L3s5(), L3s6(), L3s7(), L3s8(), L3s9()},
    };
}

} // namespace tavi
