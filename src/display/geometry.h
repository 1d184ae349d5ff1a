#pragma once

namespace tavi {

struct Point {
    double x = 0, y = 0;

    bool operator==(const Point&) const = default;
};

struct Size {
    double width = 0, height = 0;

    bool operator==(const Size&) const = default;
};

struct Rect {
    double x = 0, y = 0, width = 0, height = 0;

    double right() const { return x + width; }
    double bottom() const { return y + height; }
    Point centre() const { return {x + width / 2, y + height / 2}; }
    bool empty() const { return !(width > 0 && height > 0); }
    bool contains(Point point) const;

    bool operator==(const Rect&) const = default;
};

/// The smallest rectangle around both. An empty one counts for nothing.
Rect unite(const Rect& one, const Rect& other);
Rect intersect(const Rect& one, const Rect& other);

/// Takes (x, y) to (a x + c y + tx, b x + d y + ty).
struct Matrix {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static Matrix translation(Point offset) { return {1, 0, 0, 1, offset.x, offset.y}; }
    static Matrix scaling(Point factor) { return {factor.x, 0, 0, factor.y, 0, 0}; }
    /// Clockwise on the screen.
    static Matrix rotation(double degrees);

    /// `inner` first, then this.
    Matrix operator*(const Matrix& inner) const;
    Point operator*(Point point) const;
    /// The upright box around the transformed rectangle.
    Rect operator*(const Rect& rect) const;

    bool operator==(const Matrix&) const = default;
};

} // namespace tavi
