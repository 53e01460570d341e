// A pair of floats for positions and motions of pointers and sticks.
#pragma once

namespace dunavrel_engine::input {

struct Vec2 {
    float x = 0.0f;
    float y = 0.0f;

    bool operator==(const Vec2&) const = default;
    Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
};

}  // namespace dunavrel_engine::input
