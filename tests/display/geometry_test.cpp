#include "display/geometry.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace tavi {
namespace {

// The painter lays a figure straight only when nothing of a turn is left in its matrix, so a turn
// and its opposite must cancel exactly, on every processor. Fused multiply-adds leave a trace.
TEST(Geometry, ATurnAndItsOppositeLeaveAStraightMatrix) {
    for (const double degrees : {3.0, 7.5, 12.0, 30.0, 45.0, 100.0}) {
        const Matrix both = Matrix::rotation(degrees) * Matrix::rotation(-degrees);
        EXPECT_EQ(both.b, 0) << degrees;
        EXPECT_EQ(both.c, 0) << degrees;
    }
}

} // namespace
} // namespace tavi
