// The living map's arithmetic: the walk and its formation, the pan of a drag or a wheel, the
// camera's goal and easing, where plates, cursor and bats stand, and the lighting.
#include <algorithm>
#include <cmath>
#include <limits>

#include "client/src/campaign/campaign_map/inputs.hpp"
#include "client/src/campaign/campaign_map/motion.hpp"
#include "core/src/state/units.hpp"

namespace dunavrel_client::campaign_map::motion {

float nearest(float v) {
    return std::round(v);
}

uint64_t frame_count(float v) {
    // Written as a negated comparison so that not-a-number, which fails every comparison, also
    // gives 0.
    if (!(v > 0.0f)) return 0;
    // The literal rounds to 2^64 as a float. Casting a value that large would be undefined, so it
    // is caught first.
    if (v >= 18446744073709551615.0f) return std::numeric_limits<uint64_t>::max();
    return static_cast<uint64_t>(v);
}

int32_t cell_index(float v) {
    // Floor rather than truncation keeps cells even across zero: -8 falls in cell -1, where
    // truncating would put it in cell 0. The limits are tested before the cast, which is undefined
    // out of range.
    const double c = std::floor(static_cast<double>(v) / CELL);
    if (std::isnan(c)) return 0;
    if (c <= std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    if (c >= std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(c);
}

std::array<float, 2> cell_centre(GridPoint cell) {
    // Cell rows count downward while world y points up, hence the minus: cell (2, 3) has its
    // centre at (40, -56).
    return {CELL * static_cast<float>(cell.x) + 8.0f, -(CELL * static_cast<float>(cell.y) + 8.0f)};
}

GridPoint cell_at(std::array<float, 2> point) {
    return {cell_index(point[0]), cell_index(-point[1])};
}

// ---- The crew ----------------------------------------------------------------------------------

uint32_t crew_on_map(uint32_t people, uint32_t bots) {
    // The lower bound also matters to `formation`, which subtracts one from the unsigned crew
    // size.
    return std::clamp(people + bots, 1u, 4u);
}

float walk_speed(std::size_t cells) {
    // The minimum speed holds up to 9 cells. A route of 20 cells is 320 pixels and goes at about
    // 229 pixels a second.
    return std::max(CELL * static_cast<float>(cells) / WALK_SECONDS, SLOWEST_WALK);
}

void walk(MapScene& scene, float budget) {
    // Stays false unless a step is really taken below, so a crew with no path or no budget stands,
    // keeping its last facing.
    scene.miner_walking = false;
    std::array<float, 2>& pos = scene.miner_pos;
    while (budget > 0.0f && !scene.miner_path.empty()) {
        const std::array<float, 2> c = cell_centre(scene.miner_path.front());
        const float dx = c[0] - pos[0], dy = c[1] - pos[1];
        const float dist = std::hypot(dx, dy);
        // A cell this near counts as reached and costs no budget. The test also keeps the
        // divisions by `dist` below away from zero.
        if (dist < 0.5f) {
            scene.miner_path.pop_front();
            continue;
        }
        scene.miner_walking = true;
        // The longer axis decides the facing, and an exact diagonal counts as vertical.
        if (std::abs(dx) > std::abs(dy))
            scene.miner_facing = dx > 0.0f ? FACING_RIGHT : FACING_LEFT;
        else
            scene.miner_facing = dy <= 0.0f ? FACING_DOWN : FACING_UP;
        // Never steps past the cell centre. Budget left over goes on to the next cell: with 20
        // pixels and centres 16 apart, 16 reach the first and 4 go toward the second.
        const float step = std::min(budget, dist);
        pos[0] += dx * step / dist;
        pos[1] += dy * step / dist;
        budget -= step;
    }
}

uint64_t miner_frame(uint8_t slot, bool walking, uint8_t facing, float t) {
    // The slot shifts the phase, so the miners do not all move in step. Standing uses frames 0-7.
    if (!walking) return frame_count(1.1f * static_cast<float>(slot) + 6.5f * t) % 8;
    // Walking up uses frames 24-31 and down 8-15; left and right share 40-47.
    const uint64_t base = facing == FACING_UP ? 24 : facing == FACING_DOWN ? 8 : 40;
    return frame_count(12.5f * t + static_cast<float>(slot)) % 8 + base;
}

std::array<float, 2> formation(uint8_t slot, uint32_t crew, bool walking, uint8_t facing) {
    const float k = static_cast<float>(slot);
    // The row is centred on the walk position: four miners stand at -15, -5, 5 and 15. `crew` must
    // be at least 1, or the unsigned subtraction wraps.
    if (!walking) return {(k - static_cast<float>(crew - 1) / 2.0f) * 10.0f, 0.0f};
    switch (facing) {
        case FACING_UP:
            return {0.0f, -7.0f * k};
        case FACING_DOWN:
            return {0.0f, 7.0f * k};
        case FACING_LEFT:
            return {7.0f * k, 0.0f};
        default:
            return {-7.0f * k, 0.0f};
    }
}

std::array<float, 2> miner_place(std::array<float, 2> walk_pos, std::array<float, 2> offset) {
    const auto quarter = [](float v) { return nearest(4.0f * v) / 4.0f; };
    // The sum is rounded, not its parts: 10.3 becomes 10.25. The 4 pixels taken off set the miner
    // below the walk position.
    return {quarter(walk_pos[0] + offset[0]), quarter(walk_pos[1] + offset[1] - 4.0f)};
}

// ---- The pointer -------------------------------------------------------------------------------

float wheel_lines(float amount, bool pixels) {
    return pixels ? amount / WHEEL_LINE_PIXELS : amount;
}

void track_pointer(MapScene& scene, std::string_view selected, const PointerFrame& input,
                   float scale) {
    // Only the pan is dropped here; a drag in progress goes on and pans from the new selection.
    if (scene.focus_key != selected) {
        scene.focus_key = std::string(selected);
        scene.pan = {0.0f, 0.0f};
    }
    const HeldTouch* held = nullptr;
    if (scene.drag_touch)
        for (const HeldTouch& t : input.touches)
            if (t.id == *scene.drag_touch) held = &t;
    if (held == nullptr && !input.touches.empty()) held = &input.touches.front();

    std::optional<std::array<float, 2>> drag;
    bool look_at_mouse = true;
    if (scene.drag_touch) {
        // While the followed touch is still down it alone drives the drag, and the mouse is not
        // looked at. Once it is gone the drag ends, even if another finger is still down.
        if (held != nullptr && held->id == *scene.drag_touch) {
            drag = held->delta;
            look_at_mouse = false;
        } else {
            scene.drag_touch.reset();
        }
    } else if (input.new_touch) {
        scene.drag_touch = *input.new_touch;
        scene.drag_distance = 0.0f;
        scene.dragging = false;
        // A zero drag rather than none: the gesture counts as begun, but its travel starts with
        // the next frame.
        drag = std::array<float, 2>{0.0f, 0.0f};
        look_at_mouse = false;
    }
    if (look_at_mouse) {
        if (input.left_just_pressed) {
            scene.mouse_held = true;
            scene.dragging = false;
            scene.drag_distance = 0.0f;
        }
        // Only a press seen here starts a mouse drag. On release `drag` stays empty, which clears
        // the drag state further down.
        if (scene.mouse_held) {
            if (input.left_pressed)
                drag = input.mouse_motion;
            else
                scene.mouse_held = false;
        }
    }

    const float wheel = -WHEEL_STEP * input.wheel_lines;
    std::array<float, 2> change{0.0f, wheel};
    if (drag) {
        // This sums the path travelled, not the distance from the start, so moving back and forth
        // also reaches the threshold. Travel before that is not made up: after two moves of 3
        // pixels, only the second pans.
        scene.drag_distance += std::hypot((*drag)[0], (*drag)[1]);
        if (scene.drag_distance > DRAG_THRESHOLD) scene.dragging = true;
        // The map follows the pointer, so the view moves the opposite way: dragging right lowers
        // x. The wheel amount is already in world pixels and takes no scale.
        if (scene.dragging) change = {-(*drag)[0] * scale, (*drag)[1] * scale + wheel};
    } else {
        scene.dragging = false;
        scene.drag_distance = 0.0f;
    }
    if (change[0] != 0.0f || change[1] != 0.0f) {
        scene.pan[0] += change[0];
        scene.pan[1] += change[1];
    }
}

// ---- The camera --------------------------------------------------------------------------------

float usable_height(float height) {
    // A view 270 high leaves 166; one 120 high would leave 16 and gets 40.
    return std::max(height - 28.0f - 76.0f, 40.0f);
}

std::array<float, 2> camera_goal(std::array<float, 4> bounds, std::array<float, 2> wanted,
                                 std::array<float, 2> view_size) {
    const auto [left, bottom, right, top] = bounds;
    const float w = view_size[0], u = usable_height(view_size[1]);
    // A view wider than the map centres on it. That case must come first, because `clamp` needs
    // its low bound not above the high one. With a map from 0 to 1000 and a view of 480, x stays
    // within 240 to 760.
    const float gx = w >= right - left ? (left + right) / 2.0f
                                       : std::clamp(wanted[0], left + w / 2.0f, right - w / 2.0f);
    const float gy = u >= top - bottom ? (bottom + top) / 2.0f
                                       : std::clamp(wanted[1], bottom + u / 2.0f, top - u / 2.0f);
    return {gx, gy};
}

float easing(float dt) {
    // The exponential covers the same share of the way in a given time at any frame rate. The cap
    // limits a long frame to about half the way.
    return 1.0f - std::exp(-7.0f * std::min(dt, 0.1f));
}

std::array<float, 2> follow_camera(MapScene& scene, std::string_view selected,
                                   std::array<float, 2> view_size, float dt, uint32_t cols,
                                   uint32_t rows) {
    std::array<float, 2> q = scene.miner_pos;
    // With the crew's own node selected the view follows the walking position, not the cell. A
    // selection without a cell falls back to the crew too.
    if (selected != scene.miner_node) {
        const auto at = std::ranges::find(scene.node_cells, selected, &NodeCell::node_id);
        if (at != scene.node_cells.end()) q = cell_centre(at->cell);
    }
    const std::array<float, 2> p{q[0] + scene.pan[0], q[1] + scene.pan[1]};
    const std::array<float, 2> g = camera_goal(scene.bounds, p, view_size);
    for (std::size_t i = 0; i < 2; ++i)
        if (std::abs(p[i] - g[i]) > 0.5f) scene.pan[i] = g[i] - q[i];

    // A drag moves the view the whole way at once, so the map does not lag behind the pointer.
    const float m = scene.dragging ? 1.0f : easing(dt);
    std::array<float, 2>& f = scene.camera_focus;
    f = {f[0] + (g[0] - f[0]) * m, f[1] + (g[1] - f[1]) * m};
    // Easing alone only ever gets closer to the goal, so the last quarter pixel is jumped.
    if (std::hypot(g[0] - f[0], g[1] - f[1]) < 0.25f) f = g;
    // The y given here counts downward, unlike the focus, and puts the focus 36 pixels above the
    // view's middle: 17 rows and a focus y of -200 give 100.
    return {nearest(f[0] - CELL * static_cast<float>(cols) / 2.0f),
            nearest(36.0f - 8.0f * static_cast<float>(rows) - f[1])};
}

// ---- Plates, cursor and bats -------------------------------------------------------------------

std::array<float, 2> plate_corner(std::array<float, 2> anchor, std::array<float, 2> view_corner,
                                  float w, float h) {
    // UI y grows downward, so the anchor is subtracted from the corner. With anchor (200, -150),
    // corner (100, -50) and a 64 x 48 plate the result is (68, 84).
    return {nearest(anchor[0] - view_corner[0] - w / 2.0f),
            nearest(view_corner[1] - anchor[1] - h + 32.0f)};
}

std::array<float, 2> label_corner(std::array<float, 2> anchor, std::array<float, 2> view_corner) {
    return {nearest(anchor[0] - view_corner[0] - 32.0f), nearest(view_corner[1] - anchor[1])};
}

Placed cursor_place(GridPoint cell, bool boss, float t) {
    const float lift = boss ? 36.0f : 26.0f;
    // Rounding the sine first leaves just three heights, -2, 0 and 2, so the cursor hops instead
    // of gliding.
    const float bob = 2.0f * nearest(std::sin(5.0f * t));
    return {{CELL * static_cast<float>(cell.x) + 8.0f,
             lift + bob - CELL * static_cast<float>(cell.y), 21.0f},
            inputs::CURSOR + frame_count(4.0f * t) % 2};
}

Placed bat_place(float phase, float t, std::array<uint32_t, 2> size, std::array<float, 2> corner) {
    const float w = static_cast<float>(size[0]), h = static_cast<float>(size[1]);
    const float a = 0.09f * t + phase;
    // The two unequal rates keep the bat from flying a plain ellipse. It sweeps the full width,
    // but only 5 to 95 percent of the height.
    return {{nearest(corner[0] + w * (0.5f + 0.5f * std::sin(1.3f * a))),
             nearest(corner[1] - h + h * (0.5f + 0.45f * std::cos(2.1f * a))), 20.5f},
            inputs::FAR_BAT + frame_count(phase + 16.0f * t) % 8};
}

// ---- Lights and animation ----------------------------------------------------------------------

MapLighting map_lighting(uint8_t effects) {
    struct Row {
        float k, vignette, haze, f;
    };
    constexpr std::array<Row, 3> ROWS = {
        {{1.0f, 0.0f, 0.0f, 0.0f}, {0.74f, 0.18f, 0.04f, 0.45f}, {0.68f, 0.28f, 0.08f, 0.8f}}};
    // Levels above 2 use the last row, so the index stays inside the table.
    const Row& r = ROWS[std::min<std::size_t>(effects, 2)];
    // The cap matters at level 0, where blue would be 1.08.
    return {{std::min(0.9f * r.k, 1.0f), std::min(0.88f * r.k, 1.0f), std::min(1.08f * r.k, 1.0f)},
            r.vignette,
            r.haze,
            r.f};
}

bool light_near_view(std::array<float, 2> p, std::array<uint32_t, 2> size,
                     std::array<float, 2> corner) {
    const float w = static_cast<float>(size[0]), h = static_cast<float>(size[1]);
    // The corner is the top one and y points up, so the view reaches down to `corner[1] - h`. For
    // a 480 x 270 view at (0, 0), y runs from -340 to 70.
    return p[0] >= corner[0] - 70.0f && p[0] <= corner[0] + w + 70.0f &&
           p[1] >= corner[1] - h - 70.0f && p[1] <= corner[1] + 70.0f;
}

std::optional<uint64_t> anim_frame(const Anim& anim, float t) {
    // This also keeps the remainder below from dividing by zero. Four frames at 8 a second show
    // `first + 1` at 0.7 seconds, since 5 % 4 is 1.
    if (anim.frames < 2) return std::nullopt;
    return anim.first + frame_count(anim.fps * t) % anim.frames;
}

}  // namespace dunavrel_client::campaign_map::motion
