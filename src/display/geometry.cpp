/*
 * Does the arithmetic of placing boxes on the screen: joining and cutting rectangles, and
 * composing matrices and applying them.
 */
#include "display/geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tavi {

bool Rect::contains(Point point) const {
    // The right and bottom edges are outside, so boxes side by side do not both claim a point on
    // their common edge.
    return point.x >= x && point.x < right() && point.y >= y && point.y < bottom();
}

Rect unite(const Rect& one, const Rect& other) {
    if (one.empty() || other.empty())
        return one.empty() ? other : one;
    const double x = std::min(one.x, other.x), y = std::min(one.y, other.y);
    return {x, y, std::max(one.right(), other.right()) - x,
            std::max(one.bottom(), other.bottom()) - y};
}

Rect intersect(const Rect& one, const Rect& other) {
    const double x = std::max(one.x, other.x), y = std::max(one.y, other.y);
    const Rect shared{x, y, std::min(one.right(), other.right()) - x,
                      std::min(one.bottom(), other.bottom()) - y};
    // Rectangles that lie apart give a negative width or height here, which becomes the plain
    // empty one.
    return shared.empty() ? Rect{} : shared;
}

Matrix Matrix::rotation(double degrees) {
    const double radians = degrees * std::numbers::pi / 180;
    const double cosine = std::cos(radians), sine = std::sin(radians);
    return {cosine, sine, -sine, cosine, 0, 0};
}

Matrix Matrix::operator*(const Matrix& inner) const {
    // The product's offset is where this matrix takes the inner one's offset.
    const Point origin = *this * Point{inner.tx, inner.ty};
    return {a * inner.a + c * inner.b,
            b * inner.a + d * inner.b,
            a * inner.c + c * inner.d,
            b * inner.c + d * inner.d,
            origin.x,
            origin.y};
}

Point Matrix::operator*(Point point) const {
    return {a * point.x + c * point.y + tx, b * point.x + d * point.y + ty};
}

Rect Matrix::operator*(const Rect& rect) const {
    const Point centre = *this * rect.centre();
    // The centre maps to the centre, so only the extent is needed. A 100 by 50 box turned by 90
    // degrees has a = 0 and c = -1, which gives a width of 50.
    const double width = std::abs(a * rect.width) + std::abs(c * rect.height);
    const double height = std::abs(b * rect.width) + std::abs(d * rect.height);
    return {centre.x - width / 2, centre.y - height / 2, width, height};
}

} // namespace tavi
