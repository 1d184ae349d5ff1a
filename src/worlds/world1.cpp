// One monkey (M), among trees (T) and barriers.

#include "worlds/world_table.h"

namespace tavi {
namespace {

// The cells of the 4 by 4 grid start near x 34, 100, 168 and 235 and near y 16, 82, 150 and 218.
// The maps above the stages are only comments, so a change of coordinates needs the same change in
// the map.
constexpr ObstacleKind tree{Role::block, 54, 62};
// At 70 wide it is broader than the 66 to 68 units between columns, so it is set about 6 units
// further left, at 229 for the column at 235, and neighbours overlap slightly.
constexpr ObstacleKind bigTree{Role::block, 70, 70};
// A wall takes up no cell but lies on the edge between two. This one closes the way up and down,
// at y 75, 143 or 211, just above the rows at 82, 150 and 218.
constexpr ObstacleKind barrierH{Role::wall, 51, 8};
// Closes the way left and right, at x near 88, 156 or 226. A tree at 34 ends at 88 and the next
// column starts at 100, so the 10 units fit between.
constexpr ObstacleKind barrierV{Role::wall, 10, 51};

//  T T M T
//  T . . T
//  T T . T
//  T T @ T
StageRow L1s1() {
    // The way is three cells straight up the third column; the open cell to its left is a dead
    // end. The playback order holds the same 11 names as the obstacles, with a11arbrePt3e moved to
    // the end, so a renamed or added tree has to be changed in both lists.
    return {
        .heroine{168, 226},
        .animals{{168, 18}},
        .obstacles{
            tree("b11arbrePt", 34, 16),
            tree("b11arbrePt2", 100, 16),
            tree("a11arbrePt2d", 34, 82),
            tree("a11arbrePt2c", 34, 150),
            tree("a11arbrePt2b", 34, 218),
            tree("a11arbrePt2a", 100, 150),
            bigTree("a11arbrePt3e", 229, 218),
            bigTree("a11arbrePt3d", 94, 218),
            bigTree("a11arbrePt3c", 229, 16),
            bigTree("a11arbrePt3b", 229, 82),
            bigTree("a11arbrePt3a", 229, 150),
        },
        .playbackOrder{"b11arbrePt", "b11arbrePt2", "a11arbrePt2d", "a11arbrePt2c", "a11arbrePt2b",
                       "a11arbrePt2a", "a11arbrePt3d", "a11arbrePt3c", "a11arbrePt3b",
                       "a11arbrePt3a", "a11arbrePt3e"},
        .introClip = "assets/anim/anim0-1",
    };
}

//  T T T T
//  . . . T
//  . T M T
//  @ T T T
StageRow L1s2() {
    // One way of five cells: two up, two right, one down on to the monkey.
    return {
        .heroine{35, 225},
        .animals{{168, 155}},
        .obstacles{
            tree("b11arbrePt", 100, 218),
            tree("b11arbrePt2", 235, 218),
            tree("a11arbrePt2d", 168, 218),
            tree("a11arbrePt2c", 100, 150),
            tree("a11arbrePt2b", 235, 150),
            tree("a11arbrePt2a", 168, 16),
            bigTree("a11arbrePt3d", 27, 16),
            bigTree("a11arbrePt3c", 94, 16),
            bigTree("a11arbrePt3b", 229, 16),
            bigTree("a11arbrePt3a", 229, 82),
        },
    };
}

//  T T M .
//  T T T .
//  @ T T .
//  . . . .
StageRow L1s3() {
    // The trees shut the direct way, so it runs round the edge in eight cells: one down, three
    // right, three up, one left.
    return {
        .heroine{38, 155},
        .animals{{168, 16}},
        .obstacles{
            tree("b11arbrePt", 38, 16),
            tree("b11arbrePt2", 38, 82),
            tree("a11arbrePt2d", 100, 16),
            tree("a11arbrePt2c", 100, 82),
            tree("a11arbrePt2b", 168, 82),
            tree("a11arbrePt2a", 168, 150),
            bigTree("a11arbrePt3a", 92, 147),
        },
    };
}

//  T . . .
//  . M T .
//  . T @ T
//  . . . .
StageRow L1s4() {
    // Only the cell below her is open. From there the way goes two left, two up and one right, six
    // cells in all; turning right instead ends in the corner under the big tree.
    return {
        .heroine{168, 155},
        .animals{{100, 88}},
        .obstacles{
            tree("b11arbrePt", 38, 16),
            tree("b11arbrePt2", 168, 82),
            tree("a11arbrePt2a", 100, 150),
            bigTree("a11arbrePt3a", 228, 147),
        },
    };
}

//  . M T T
//  . T . @
//  . . . .
//  . T T .
StageRow L1s5() {
    // Seven cells at the shortest, and two ways of that length: she may go left then down, or down
    // then left, and both meet in the third row before the first column leads up.
    return {
        .heroine{235, 86},
        .animals{{100, 16}},
        .obstacles{
            tree("b11arbrePt", 168, 16),
            tree("b11arbrePt2", 235, 16),
            tree("a11arbrePt2b", 100, 82),
            tree("a11arbrePt2a", 100, 218),
            bigTree("a11arbrePt3a", 160, 218),
        },
    };
}

//  T T T M
//  T T . .
//  T . . T
//  @ . T T
StageRow L1s6() {
    // A staircase of six cells, right and up in turn, with no other way through.
    return {
        .heroine{35, 225},
        .animals{{235, 16}},
        .obstacles{
            tree("b11arbrePt", 34, 16),
            tree("a11arbrePt2d", 100, 16),
            tree("a11arbrePt2c", 168, 16),
            tree("a11arbrePt2b", 34, 82),
            tree("a11arbrePt2a", 100, 82),
            bigTree("a11arbrePt3d", 27, 150),
            bigTree("a11arbrePt3c", 229, 150),
            bigTree("a11arbrePt3b", 229, 218),
            bigTree("a11arbrePt3a", 162, 218),
        },
    };
}

//  T   M   .   T
//     ---
//  T   .   .   T
//         ---
//  T   .   .   T
//     ---
//  T   @   .   T
StageRow L1s7() {
    // The three barriers force a zigzag between the two middle columns, seven cells long: right,
    // up, left, up, right, up, left. Without barriereH2 she could start straight up and save two
    // cells. The shell looks bundles up with at(), which throws on a name that makeBundles does
    // not supply.
    return {
        .heroine{100, 225},
        .animals{{100, 16}},
        .obstacles{
            tree("a11arbrePt2d", 35, 16),
            tree("a11arbrePt2c", 35, 82),
            tree("a11arbrePt2b", 35, 150),
            tree("a11arbrePt2a", 35, 218),
            bigTree("a11arbrePt3d", 229, 16),
            bigTree("a11arbrePt3c", 229, 82),
            bigTree("a11arbrePt3b", 229, 150),
            bigTree("a11arbrePt3a", 229, 218),
            barrierH("barriereH1", 100, 75),
            barrierH("barriereH2", 100, 211),
            barrierH("barriereH3", 168, 143),
        },
        .bundleName = "assets1s7",
    };
}

//  .   .   . | .
//     ---
//  .   . | .   .
//
//  . | @ | .   M
//
//  .   . | .   .
StageRow L1s8() {
    // Barriers 2, 3 and 4 part the left half from the right in every row but the first, and
    // barriereH1 shuts the second column below that row. So she has to go up, left and up before
    // she can cross, and needs eight cells.
    return {
        .heroine{103, 154},
        .animals{{235, 150}},
        .obstacles{
            barrierH("barriereH1", 100, 75),
            barrierV("barriereV1", 227, 19),
            barrierV("barriereV2", 156, 85),
            barrierV("barriereV3", 156, 153),
            barrierV("barriereV4", 156, 221),
            barrierV("barriereV5", 88, 153),
        },
        .bundleName = "assets1s8",
    };
}

//  .   . | .   @
//     --- ---
//  M   . | .   .
//
//  . | . | . | .
//
//  . | .   . | .
StageRow L1s9() {
    // Here the halves join only in the bottom row, as barriers 1, 2 and 3 close the three rows
    // above. The way is eight cells: down, left, two down, left, two up, left. The cell beside her
    // start is a dead end because of barriereH2.
    return {
        .heroine{235, 19},
        .animals{{35, 82}},
        .obstacles{
            barrierH("barriereH1", 100, 75),
            barrierH("barriereH2", 168, 75),
            barrierV("barriereV1", 156, 19),
            barrierV("barriereV2", 156, 85),
            barrierV("barriereV3", 156, 153),
            barrierV("barriereV4", 87, 150),
            barrierV("barriereV5", 87, 218),
            barrierV("barriereV6", 225, 150),
            barrierV("barriereV7", 225, 218),
        },
    };
}

} // namespace

WorldTable world1() {
    // Only stages 7 and 8 name a bundle of their own. The rows are listed in stage order, so a new
    // one has to go in at its place.
    return {
        .worldNumber = 1,
        .gridSize = 4,
        .memoriseTicks = 5,
        .goalRule = GoalRule::lastOnly,
        .lastStepLossDelay = std::chrono::seconds{1},
        .labelWidth = 100,
        .animals{{"cat", "barriereSinge"}},
        .hintTexts{
            .en = "Remember the path\nto the monkey",
            .de = "Behalten Sie den Weg\nbis zur Affe zurück",
            .nl = "Vergeet niet de manier\nom de aap",
            .fr = "Retenez le chemin\njusqu'au singe",
        },
        .bundleName = "assets1s1",
        .winClip = "assets/1/monkeyWin",
        .loseClip = "assets/1/MonkeyLoose",
        .transitionClip = "assets/anim/anim1-2",
        .stages{L1s1(), L1s2(), L1s3(), L1s4(), L1s5(), L1s6(), L1s7(), L1s8(), L1s9()},
    };
}

} // namespace tavi
