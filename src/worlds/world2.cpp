// Two sheep (1, 2), among wire mesh (W), bricks (B) and thin walls.

#include "worlds/world_table.h"

namespace tavi {
namespace {

// Builds the table for world 2: nine helpers each give one stage as a StageRow, and world2 gathers
// them with the settings the stages share. An obstacle kind fixes role and size, so a stage line
// adds just a key and the corner's x and y. Those numbers are typed by hand and must agree with
// the drawing above the stage: columns begin at 27, 94, 163 and 230, rows at 14, 82, 150 and 218.
// The routes named below are read off the drawings, cell by cell.
constexpr ObstacleKind mesh{Role::block, 65, 65};
// Holds the same values as mesh; what sets the two apart in a stage is the key given to the
// obstacle.
constexpr ObstacleKind bricks{Role::block, 65, 65};
// One block wide, for the seam between two rows. At y 146 it covers 146 to 156, so it just touches
// a figure placed at y 156 in the row below.
constexpr ObstacleKind wallH{Role::wall, 65, 10};
// Does the same between columns: at x 158 it ends at 168, where the sheep in column 3 stand.
constexpr ObstacleKind wallV{Role::wall, 10, 65};

//  W W W W
//  1 B B 2
//  . . . .
//  @ B B B
StageRow L2s1() {
    // Figures stand about 6 units inside their cell: the lower left cell begins at 27, 218, which
    // gives the start 33, 224.
    return {
        .heroine{33, 224},
        .animals{{33, 88}, {235, 88}},
        .obstacles{
            bricks("briques5", 230, 218),
            bricks("briques4", 163, 218),
            bricks("briques3", 94, 218),
            bricks("briques2", 163, 82),
            bricks("briques", 94, 82),
            mesh("grillage", 27, 14),
            mesh("grillage2", 94, 14),
            mesh("grillage3", 163, 14),
            mesh("grillage4", 230, 14),
        },
        .labelWidth = 100,
    };
}

//  W   W   W   @
//
//  W   B   1   .
//         ---
//  B   B   .   .
//
//  2   .   .   B
StageRow L2s2() {
    // The wall lies under column 3 between rows 2 and 3, so there is no way straight down from
    // sheep 1.
    return {
        .heroine{235, 23},
        .animals{{168, 88}, {32, 224}},
        .obstacles{
            wallH("crimH", 163, 146),
            bricks("briques4", 230, 218),
            bricks("briques3", 94, 150),
            bricks("briques2", 27, 150),
            bricks("briques", 94, 82),
            mesh("grillage", 27, 14),
            mesh("grillage2", 94, 14),
            mesh("grillage3", 163, 14),
            mesh("grillage4", 27, 82),
        },
    };
}

//  W   .   .   W
//  @   . | .   W
//  W   B   .   1
//  B   B   2   B
StageRow L2s3() {
    // The first animal position is the drawing's 1 and the second its 2: 235, 156 is column 4, row
    // 3.
    return {
        .heroine{38, 88},
        .animals{{235, 156}, {168, 224}},
        .obstacles{
            wallV("crimV", 158, 82),
            bricks("briques4", 230, 218),
            bricks("briques3", 94, 218),
            bricks("briques2", 27, 218),
            bricks("briques", 94, 150),
            mesh("grillage", 27, 14),
            mesh("grillage2", 230, 14),
            mesh("grillage3", 230, 82),
            mesh("grillage4", 27, 150),
        },
    };
}

//  .   W   B   W
//  2   1 | @   .
//  .   .   B   .
//  . | .   .   .
StageRow L2s4() {
    // Sheep 1 is next to the start but behind a wall. With bricks above and below, the first step
    // can only go right, and the way round takes seven steps.
    return {
        .heroine{168, 88},
        .animals{{99, 88}, {32, 88}},
        .obstacles{
            wallV("crimV", 156, 82),
            wallV("crimV2", 87, 218),
            bricks("briques2", 163, 150),
            bricks("briques", 163, 14),
            mesh("grillage", 94, 14),
            mesh("grillage2", 230, 14),
        },
    };
}

//  . | .   .   .
//  2 | .   .   .
//  . | @ | 1   .
//  .   .   .   .
StageRow L2s5() {
    // The walls at x 89 end at 99, so the start at 103 stands 4 units clear. They close column 1
    // in rows 1 to 3, which leaves the bottom row as the way to sheep 2.
    return {
        .heroine{103, 156},
        .animals{{168, 156}, {32, 88}},
        .obstacles{
            wallV("crimV", 89, 14),
            wallV("crimV2", 89, 82),
            wallV("crimV3", 89, 150),
            wallV("crimV4", 158, 150),
        },
    };
}

//  W   W   W   @
//     --- ---
//  .   .   .   .
//     --- ---
//  .   1   . | .
//         --- ---
//  .   .   2   .
StageRow L2s6() {
    // The way runs down, left three times, down and right to sheep 1, then down and right to sheep
    // 2. The cell in column 4, row 3 is a dead end.
    return {
        .heroine{237, 23},
        .animals{{99, 158}, {168, 224}},
        .obstacles{
            wallH("crimH", 230, 213),
            wallH("crimH2", 94, 77),
            wallH("crimH3", 163, 77),
            wallH("crimH4", 94, 145),
            wallH("crimH5", 163, 145),
            wallH("crimH6", 163, 213),
            wallV("crimV", 225, 150),
            mesh("grillage3", 163, 14),
            mesh("grillage2", 94, 14),
            mesh("grillage", 27, 14),
        },
    };
}

//  . . W W
//  2 . . .
//  . . B B
//  @ . . 1
StageRow L2s7() {
    // Two bricks roof the right end of the bottom row, so the way in to sheep 1 is also the way
    // out.
    return {
        .heroine{32, 224},
        .animals{{235, 224}, {32, 88}},
        .obstacles{
            bricks("briques2", 230, 150),
            bricks("briques", 163, 150),
            mesh("grillage", 163, 14),
            mesh("grillage2", 230, 14),
        },
    };
}

//  .   .   .   .
//  2   . | 1 | .
//  . | . | . | @
//  .   .   .   .
StageRow L2s8() {
    // The start at 238 is 3 units clear of the wall that ends at 235. Sheep 1 has walls on both
    // sides and can be reached from above or below only.
    return {
        .heroine{238, 156},
        .animals{{168, 88}, {32, 88}},
        .obstacles{
            wallV("crimV", 89, 150),
            wallV("crimV2", 158, 82),
            wallV("crimV3", 225, 82),
            wallV("crimV4", 158, 150),
            wallV("crimV5", 225, 150),
        },
    };
}

//  2   W   @   W
//
//  .   . | .   W
//
//  B   .   .   B
//     ---
//  B   .   1   B
//
// Tavi rides high in her cells here, so the lower wall closes the cell under it from the side too.
StageRow L2s9() {
    // The low wall covers y 213 to 223, one unit above the 224 used for bottom row starts
    // elsewhere. Starting at 20 instead of the 23 of L2s2 is what brings her into it.
    return {
        .heroine{170, 20},
        .animals{{168, 224}, {36, 20}},
        .obstacles{
            wallH("crimH", 94, 213),
            wallV("crimV7", 158, 82),
            mesh("grillage3", 230, 82),
            mesh("grillage2", 230, 14),
            mesh("grillage", 94, 14),
            bricks("briques4", 27, 218),
            bricks("briques3", 27, 150),
            bricks("briques2", 230, 218),
            bricks("briques", 230, 150),
        },
    };
}

} // namespace

// The two animal entries match the two positions in each stage. Changing gridSize moves nothing in
// the stages, as their positions are plain numbers.
WorldTable world2() {
    // Designated initialisers must keep the order in which the struct declares its members, or the
    // code does not compile. A member left out takes its default.
    return {
        .worldNumber = 2,
        .gridSize = 4,
        .memoriseTicks = 5,
        .goalRule = GoalRule::twoContacts,
        .animals{{"sheep1", "barriereMouton"}, {"sheep2", "barriereMouton2"}},
        .hintTexts{
            .en = "Remember the path\nto sheeps",
            .de = "Behalten Sie den Weg\nbis zu den Schafen zurück",
            .nl = "Vergeet niet de weg\nnaar de schapen",
            .fr = "Retenez le chemin\njusqu'aux moutons",
        },
        .bundleName = "assets2s3",
        .winClip = "assets/2/sheepWin",
        .loseClip = "assets/2/SheepLoose",
        .transitionClip = "assets/anim/anim2-3",
        .stages{L2s1(), L2s2(), L2s3(), L2s4(), L2s5(), L2s6(), L2s7(), L2s8(), L2s9()},
    };
}

} // namespace tavi
