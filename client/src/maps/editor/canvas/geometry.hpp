// The canvas geometry the scene, the marks, the overlay and the input share: map points in
// cells to canvas points and back, and canvas points to world points.
#pragma once

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>

#include "client/src/maps/editor/editor.hpp"
#include "engine/src/transform/transform.hpp"

namespace dunavrel_client::editor::canvas {

// floor results and the like as 32-bit integers: saturated, an undefined value 0.
inline int32_t saturate_i32(float v) {
    if (std::isnan(v)) return 0;
    if (v >= 2147483648.0f) return std::numeric_limits<int32_t>::max();
    if (v < -2147483648.0f) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(v);
}

struct SceneGeometry {
    ScreenRect canvas;
    std::array<float, 2> centre{0.0f, 0.0f};  // of the canvas
    std::array<float, 2> view{0.0f, 0.0f};    // the map point drawn at the centre
    float zoom = 16.0f;
    std::array<float, 2> origin{0.0f, 0.0f};  // world point of the screen's top-left corner

    [[nodiscard]] std::array<float, 2> canvas_min() const { return {canvas.min_x, canvas.min_y}; }
    [[nodiscard]] std::array<float, 2> canvas_max() const { return {canvas.max_x, canvas.max_y}; }
    // The map point under a canvas point.
    [[nodiscard]] std::array<float, 2> map_point(std::array<float, 2> p) const {
        return {(p[0] - centre[0]) / zoom + view[0], (p[1] - centre[1]) / zoom + view[1]};
    }
    // The canvas point of a map point.
    [[nodiscard]] std::array<float, 2> screen_point(std::array<float, 2> m) const {
        return {(m[0] - view[0]) * zoom + centre[0], (m[1] - view[1]) * zoom + centre[1]};
    }
    // Whole pixels, halves away from zero.
    [[nodiscard]] static std::array<float, 2> rounded(std::array<float, 2> p) {
        return {std::round(p[0]), std::round(p[1])};
    }
    [[nodiscard]] dunavrel_engine::transform::Vec3 world(float x, float y, float z) const {
        return {origin[0] + x, origin[1] - y, z};
    }
};

inline SceneGeometry geometry_of(const EditorDocument& doc, const ScreenRect& canvas,
                                 std::array<float, 2> origin) {
    return {canvas,
            {(canvas.min_x + canvas.max_x) * 0.5f, (canvas.min_y + canvas.max_y) * 0.5f},
            doc.view_centre,
            doc.zoom,
            origin};
}

}  // namespace dunavrel_client::editor::canvas
