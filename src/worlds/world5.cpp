// Two dogs (1, 2), among holes (O) and hedges.

#include "worlds/world_table.h"

namespace tavi {
namespace {

// Builds the table for world 5: nine stages on a 5 by 5 grid with two dogs each, passed to world5
// and returned with the shared settings. Holes fill cells and hedges lie on the seams between
// them. Columns begin at 27, 82, 136, 190 and 244, rows at 14, 69, 123, 177 and 231, and figures
// stand 5 or 6 units further in. In the drawings 1 and 2 follow the order of the animal positions.
constexpr ObstacleKind hole{Role::block, 52, 52};
// At y 224 it ends at 234, 3 units above figures that stand at 237 in the bottom row.
constexpr ObstacleKind hedgeH{Role::wall, 52, 10};
// At x 237 it ends at 247, 2 units short of a dog at 249 in column 5.
constexpr ObstacleKind hedgeV{Role::wall, 10, 52};

//  . | .   .   . | .
//         ---
//  .   . | 1   . | .
//     ---
//  .   .   O   O   .
// ---
//  .   . | .   @   .
//
//  2   .   .   .   .
StageRow L5s1() {
    // Dog 1 is open on its right side only: a hedge lies above it, another on its left, and a hole
    // below. The hedge herbeV5, between columns 4 and 5 in the top row, is named in both hit lists
    // by its key.
    return {
        .heroine{195, 183},
        .animals{{141, 75}, {32, 237}},
        .obstacles{
            hole("trou1", 136, 123),
            hole("trou2", 190, 123),
            hedgeV("herbeV", 75, 14),
            hedgeV("herbeV2", 129, 69),
            hedgeV("herbeV3", 237, 69),
            hedgeV("herbeV4", 129, 177),
            hedgeV("herbeV5", 237, 14),
            hedgeH("herbeH", 136, 63),
            hedgeH("herbeH2", 27, 170),
            hedgeH("herbeH3", 82, 114),
        },
        .notInStepHitList{"herbeV5"},
        .notInLastHitList{"herbeV5"},
    };
}

//  . | @   .   .   .
//
//  .   O   O   O   .
//
//  .   .   .   .   .
//                 ---
//  .   .   .   .   1
//         --- --- ---
//  O   .   .   .   2
StageRow L5s2() {
    // The hedges force a long way: right three times, down twice, left, down and right to dog 1,
    // eight steps. Dog 2 is just below, but the gap to the bottom row is in column 2, so it takes
    // seven more.
    return {
        .heroine{88, 20},
        .animals{{249, 183}, {249, 237}},
        .obstacles{
            hole("trou1", 82, 69),
            hole("trou2", 136, 69),
            hole("trou3", 190, 69),
            hole("trou4", 27, 231),
            hedgeV("herbeV", 75, 14),
            hedgeH("herbeH", 190, 223),
            hedgeH("herbeH2", 136, 223),
            hedgeH("herbeH3", 244, 170),
            hedgeH("herbeH4", 244, 223),
        },
    };
}

//  .   .   .   . | .
//
//  .   .   O   1 | @
//
//  .   .   O   . | .
//     ---     ---
//  .   2   .   .   .
//
//  .   .   .   .   .
StageRow L5s3() {
    // Hedges close column 5 on its left in rows 1 to 3, so the route starts downwards and passes
    // dog 2 after five steps. Dog 1, next to the start, is entered from the top row eight steps
    // later. The keys skip trou2, so numbers in keys can't be used as a count.
    return {
        .heroine{250, 75},
        .animals{{195, 75}, {88, 183}},
        .obstacles{
            hole("trou1", 136, 69),
            hole("trou3", 136, 123),
            hedgeV("herbeV", 237, 14),
            hedgeV("herbeV2", 237, 69),
            hedgeV("herbeV3", 237, 123),
            hedgeH("herbeH", 190, 170),
            hedgeH("herbeH2", 82, 170),
        },
    };
}

//  .   .   .   . | 2
//     --- ---
//  .   .   . | .   .
// --- ---
//  1   .   .   O   .
//     --- ---
//  .   .   . | .   .
//
//  .   O   @ | .   .
StageRow L5s4() {
    // The route winds through each seam at one end: four steps up the left side to dog 1, then
    // right, up, back left, and along the top row to dog 2, twelve steps more.
    return {
        .heroine{141, 237},
        .animals{{32, 128}, {250, 20}},
        .obstacles{
            hole("trou1", 82, 231),
            hole("trou3", 190, 123),
            hedgeV("herbeV", 237, 14),
            hedgeV("herbeV2", 183, 177),
            hedgeV("herbeV3", 183, 231),
            hedgeV("herbeV4", 183, 69),
            hedgeH("herbeH", 82, 170),
            hedgeH("herbeH2", 136, 170),
            hedgeH("herbeH3", 27, 116),
            hedgeH("herbeH4", 82, 116),
            hedgeH("herbeH5", 82, 62),
            hedgeH("herbeH6", 136, 62),
        },
    };
}

//  1 | .   .   .   .
//
//  .   O   .   .   .
//
//  .   .   @   O   .
//
//  .   . | .   .   .
//                 ---
//  . | .   . | .   2
StageRow L5s5() {
    // Both dogs sit in corners with one way in: dog 1 from below, dog 2 from the left. Dog 1 is
    // four steps away, and going on to dog 2 means coming back through the start.
    return {
        .heroine{141, 128},
        .animals{{32, 20}, {249, 237}},
        .obstacles{
            hole("trou1", 82, 69),
            hole("trou3", 190, 123),
            hedgeV("herbeV", 75, 14),
            hedgeV("herbeV2", 75, 231),
            hedgeV("herbeV3", 129, 177),
            hedgeV("herbeV4", 183, 231),
            hedgeH("herbeH", 244, 224),
        },
    };
}

//  .   .   .   .   .
//
//  .   O   .   .   .
//
//  2 | O   .   .   .
// ---     ---
//  1   .   .   .   .
// ---
//  @   .   .   .   .
StageRow L5s6() {
    // The start and both dogs share column 1 with hedges between them. Dog 1 is reached by
    // stepping right, up and left; dog 2 only from above, after a long way round the holes.
    return {
        .heroine{32, 237},
        .animals{{32, 183}, {32, 129}},
        .obstacles{
            hole("trou1", 82, 69),
            hole("trou3", 82, 123),
            hedgeV("herbeV", 75, 123),
            hedgeH("herbeH", 27, 170),
            hedgeH("herbeH2", 136, 170),
            hedgeH("herbeH3", 27, 224),
        },
    };
}

//  .   .   .   @   .
//             ---
//  .   O   O   .   .
//             --- ---
//  .   .   .   .   .
//
//  .   . | .   O   .
//
//  1   . | .   . | 2
StageRow L5s7() {
    // Going right from the start leads into a pocket closed by hedges and a hole. The open way is
    // left three times and down column 1 to dog 1, seven steps, then back up to row 3 to cross
    // over to dog 2.
    return {
        .heroine{195, 20},
        .animals{{32, 237}, {249, 237}},
        .obstacles{
            hole("trou1", 82, 69),
            hole("trou2", 136, 69),
            hole("trou3", 190, 177),
            hedgeV("herbeV", 129, 177),
            hedgeV("herbeV2", 129, 231),
            hedgeV("herbeV3", 238, 231),
            hedgeH("herbeH", 190, 62),
            hedgeH("herbeH2", 190, 116),
            hedgeH("herbeH3", 244, 116),
        },
    };
}

//  .   .   .   .   .
//             ---
//  @ | .   O   .   .
//
//  .   . | 1   .   .
//             --- ---
//  .   O | .   .   .
//         ---
//  O   2   .   .   .
StageRow L5s8() {
    // Dog 2 has holes on its left and above, and the cell to its right has a hedge above. It is
    // therefore reached along the bottom row from column 4, five steps after dog 1.
    return {
        .heroine{32, 75},
        .animals{{141, 128}, {88, 236}},
        .obstacles{
            hole("trou1", 136, 69),
            hole("trou2", 82, 177),
            hole("trou3", 27, 231),
            hedgeV("herbeV", 75, 69),
            hedgeV("herbeV2", 129, 123),
            hedgeV("herbeV3", 129, 177),
            hedgeH("herbeH", 136, 224),
            hedgeH("herbeH2", 190, 62),
            hedgeH("herbeH3", 190, 170),
            hedgeH("herbeH4", 244, 170),
        },
    };
}

//  .   2   .   .   .
//         ---
//  O   O   .   .   .
//
//  .   .   .   O   .
//     --- ---
//  .   .   .   .   .
//             ---
//  1   .   . | @   .
StageRow L5s9() {
    // Hedges on the left and above leave right as the one first step. Dog 1 comes after seven
    // steps; the way on to dog 2 goes up to row 3, round the hole at 190, 123 and back along the
    // top row.
    return {
        .heroine{195, 237},
        .animals{{32, 237}, {88, 20}},
        .obstacles{
            hole("trou1", 27, 69),
            hole("trou2", 82, 69),
            hole("trou3", 190, 123),
            hedgeV("herbeV", 183, 231),
            hedgeH("herbeH", 190, 224),
            hedgeH("herbeH2", 82, 170),
            hedgeH("herbeH3", 136, 170),
            hedgeH("herbeH4", 136, 62),
        },
    };
}

} // namespace

// The goal rule differs from the one in worlds 2 and 3, though there are two animals there too, so
// the number of animals does not settle the rule.
WorldTable world5() {
    // The line break inside each hint is part of the text; a new language text needs its own.
    return {
        .worldNumber = 5,
        .gridSize = 5,
        .memoriseTicks = 5,
        .goalRule = GoalRule::twoContactsCry,
        .animals{{"sheep1", "barrierePingouin"}, {"sheep2", "barrierePingouin2"}},
        .hintTexts{
            .en = "Remember the path\nto dogs",
            .de = "Behalten Sie den Weg\nbis zu den Hunden zurück",
            .nl = "Vergeet niet de weg\nnaar de honden",
            .fr = "Retenez le chemin\njusqu'aux chiens",
        },
        .bundleName = "assets5s1",
        .winClip = "assets/5/dogWin",
        .loseClip = "assets/5/dogLoose",
        .transitionClip = "assets/anim/anim5-6",
        .stages{L5s1(), L5s2(), L5s3(), L5s4(), L5s5(), L5s6(), L5s7(), L5s8(), L5s9()},
    };
}

} // namespace tavi
