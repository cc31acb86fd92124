#pragma once

#include <numbers>

namespace engine {

constexpr float PI = std::numbers::pi_v<float>;

constexpr float toRadians(float degrees) {
    return degrees * PI / 180;
}

struct Point {
    float x = 0, y = 0;

    bool operator==(const Point&) const = default;
    constexpr Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    constexpr Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    constexpr Point operator*(float factor) const { return {x * factor, y * factor}; }
    float length() const;
};

struct Size {
    float width = 0, height = 0;

    bool operator==(const Size&) const = default;
    constexpr Point center() const { return {width / 2, height / 2}; }
};

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    static constexpr Rect of(Size size) { return {0, 0, size.width, size.height}; }
    static Rect around(Point a, Point b);

    bool operator==(const Rect&) const = default;
    constexpr float right() const { return x + width; }
    constexpr float bottom() const { return y + height; }
    constexpr Point origin() const { return {x, y}; }
    constexpr Size size() const { return {width, height}; }
    constexpr Point center() const { return origin() + size().center(); }
    constexpr bool isEmpty() const { return width <= 0 || height <= 0; }
    constexpr bool contains(Point p) const { return p.x >= x && p.x < right() && p.y >= y && p.y < bottom(); }
    constexpr bool intersects(const Rect& other) const {
        return x < other.right() && other.x < right() && y < other.bottom() && other.y < bottom();
    }
    Rect intersection(const Rect& other) const;
    Rect united(const Rect& other) const;
};

/// An affine transform: x' = a x + c y + tx, y' = b x + d y + ty.
struct Matrix {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    constexpr Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    /// The box around the transformed rectangle.
    Rect boundsOf(const Rect& rect) const;
    /// `inner` first, then this.
    Matrix operator*(const Matrix& inner) const;
    /// A transform that collapses the plane has no inverse: the result then sends every point far away.
    Matrix inverted() const;
};

} // namespace engine
