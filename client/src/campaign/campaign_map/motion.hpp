// The arithmetic of the living map, apart from the world it runs in: cells and world points, the
// crew's walk and formation, the pointer's pan, the camera's goal, the plates, cursor and bats,
// the lighting by effects level and the frames of the animated pictures.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "client/src/campaign/campaign_map/campaign_map.hpp"

namespace dunavrel_client::campaign_map::motion {

// A map cell is 16 world pixels square.
inline constexpr float CELL = 16.0f;

// Halves away from zero, as every whole-pixel placement of the map rounds.
[[nodiscard]] float nearest(float v);
// A float to a frame counter: truncated, negative and not-a-number giving 0.
[[nodiscard]] uint64_t frame_count(float v);
// A world coordinate to a cell coordinate along one axis, held inside 32 bits; not a number
// gives 0.
[[nodiscard]] int32_t cell_index(float v);

// The centre of a cell and the cell holding a world point (y up).
[[nodiscard]] std::array<float, 2> cell_centre(GridPoint cell);
[[nodiscard]] GridPoint cell_at(std::array<float, 2> point);

// ---- The crew ----------------------------------------------------------------------------------

inline constexpr float LONGEST_WALK_FRAME = 0.05f;  // seconds
inline constexpr float SLOWEST_WALK = 110.0f;       // world pixels a second
inline constexpr float WALK_SECONDS = 1.4f;         // a long route lasts about this long

// Facings of `MapScene::miner_facing`.
inline constexpr uint8_t FACING_UP = 0, FACING_DOWN = 1, FACING_LEFT = 2, FACING_RIGHT = 3;

// The crew's size on the map: the campaign's players and bots, at least one, at most four.
[[nodiscard]] uint32_t crew_on_map(uint32_t people, uint32_t bots);
// The speed of a route of `cells` cells.
[[nodiscard]] float walk_speed(std::size_t cells);
// Walks the crew along `miner_path` with `budget` world pixels of travel; sets `miner_walking`
// and `miner_facing`.
void walk(MapScene& scene, float budget);
// The frame of a miner's sheet (0-47): walking by facing, else standing.
[[nodiscard]] uint64_t miner_frame(uint8_t slot, bool walking, uint8_t facing, float t);
// Where a miner heads relative to the walk position: in line behind the leader while walking,
// in a row 10 pixels apart while standing.
[[nodiscard]] std::array<float, 2> formation(uint8_t slot, uint32_t crew, bool walking,
                                             uint8_t facing);
// A miner's drawn place from the walk position and its offset, on quarter pixels.
[[nodiscard]] std::array<float, 2> miner_place(std::array<float, 2> walk_pos,
                                               std::array<float, 2> offset);

// ---- The pointer -------------------------------------------------------------------------------

inline constexpr float DRAG_THRESHOLD = 5.0f;  // logical pixels, strictly more
inline constexpr float WHEEL_STEP = 28.0f;     // world pixels a wheel line
inline constexpr float WHEEL_LINE_PIXELS = 16.0f;

// A touch pressed now: its id and its travel since the previous frame.
struct HeldTouch {
    uint64_t id = 0;
    std::array<float, 2> delta{};
};
// What the pointer did this frame.
struct PointerFrame {
    float wheel_lines = 0.0f;  // summed, pixel amounts already turned into lines
    std::vector<HeldTouch> touches;
    std::optional<uint64_t> new_touch;  // the first touch pressed during the frame
    bool left_just_pressed = false;
    bool left_pressed = false;
    std::array<float, 2> mouse_motion{};  // logical pixels
};
// Wheel lines of one wheel message: a pixel amount counts as that many lines of 16 pixels.
[[nodiscard]] float wheel_lines(float amount, bool pixels);
// Moves `pan` by the frame's drag and wheel; `scale` is world pixels per logical pixel. A new
// selection drops the pan first.
void track_pointer(MapScene& scene, std::string_view selected, const PointerFrame& input,
                   float scale);

// ---- The camera --------------------------------------------------------------------------------

// The usable height of a view `height` high: the HUD's strips taken off, at least 40.
[[nodiscard]] float usable_height(float height);
// The point the view centres on, kept inside `bounds` (left, bottom, right, top).
[[nodiscard]] std::array<float, 2> camera_goal(std::array<float, 4> bounds,
                                               std::array<float, 2> wanted,
                                               std::array<float, 2> view_size);
// The part of the way to the goal a frame of `dt` seconds eases.
[[nodiscard]] float easing(float dt);
// Moves `camera_focus` toward the selection (or the crew), correcting `pan` at the bounds, and
// gives the view's top-left corner for a view of `cols` x `rows` tiles.
[[nodiscard]] std::array<float, 2> follow_camera(MapScene& scene, std::string_view selected,
                                                 std::array<float, 2> view_size, float dt,
                                                 uint32_t cols, uint32_t rows);

// ---- Plates, cursor and bats -------------------------------------------------------------------

// The UI corner of a plate w x h over its anchor, its bottom 32 pixels below it.
[[nodiscard]] std::array<float, 2> plate_corner(std::array<float, 2> anchor,
                                                std::array<float, 2> view_corner, float w, float h);
[[nodiscard]] std::array<float, 2> label_corner(std::array<float, 2> anchor,
                                                std::array<float, 2> view_corner);
struct Placed {
    std::array<float, 3> at{};
    uint64_t frame = 0;
};
// The cursor over a node's cell at time t.
[[nodiscard]] Placed cursor_place(GridPoint cell, bool boss, float t);
// A bat of phase p at time t over a view `size` whose top-left corner is `corner`.
[[nodiscard]] Placed bat_place(float phase, float t, std::array<uint32_t, 2> size,
                               std::array<float, 2> corner);

// ---- Lights and animation ----------------------------------------------------------------------

struct MapLighting {
    std::array<float, 3> ambient{};
    float vignette = 0.0f;
    float haze = 0.0f;
    float light_factor = 0.0f;  // 0: no lights at all
};
// The map's lighting by effects level 0 Minimal, 1 Low, 2 High.
[[nodiscard]] MapLighting map_lighting(uint8_t effects);
// Whether a light at `p` is near enough the view (70 pixels of margin) to be kept.
[[nodiscard]] bool light_near_view(std::array<float, 2> p, std::array<uint32_t, 2> size,
                                   std::array<float, 2> corner);
// The atlas picture an animated sprite shows at time t; none when it has fewer than two frames.
[[nodiscard]] std::optional<uint64_t> anim_frame(const Anim& anim, float t);

}  // namespace dunavrel_client::campaign_map::motion
