// The editor's icon images, apart from the editor itself so that the UI kit's status banner and
// the menus can show an icon without depending on the editor. The shapes are signed-distance
// formulas drawn once at start into 48 x 48 white images whose alpha holds the coverage; each
// screen tints them with its own colour.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/src/ecs/world.hpp"
#include "engine/src/render/assets.hpp"
#include "engine/src/render/image.hpp"
#include "engine/src/ui/components.hpp"

namespace dunavrel_client::editor::icons {

// A resource: the editor's icon images by icon number. Filled at start; a reader falls back to
// the default image for a number it does not hold.
struct Icons {
    std::map<uint8_t, dunavrel_engine::render::Handle<dunavrel_engine::render::Image>> images;
};

// The image of icon `key` (white, the caller sizes and tints it), when the icons hold it; none
// without the icons.
[[nodiscard]] std::optional<dunavrel_engine::ui::ImageNode> find_icon(const Icons* icons,
                                                                      uint8_t key);
// The image handle of icon `key`; the default (empty) image when the icons hold none.
[[nodiscard]] dunavrel_engine::render::Handle<dunavrel_engine::render::Image> icon_handle(
    const Icons* icons, uint8_t key);
// The icons, or an empty table before they are drawn: one shared empty table, never a copy.
[[nodiscard]] const Icons& icons_or_empty(const Icons* icons);

inline constexpr uint8_t ICON_COUNT = 45;
inline constexpr uint32_t ICON_SIDE = 48;
inline constexpr size_t ICON_BYTES = size_t{ICON_SIDE} * ICON_SIDE * 4;
// The edge ramp: 1.1 pixels of the icon square (a pixel is 2/48 wide).
inline constexpr float EDGE_RAMP = 0.045833334f;

// What each icon stands for, by number (for the contact sheet and the logs).
extern const std::array<std::string_view, ICON_COUNT> ICON_USES;

// The signed distance from (x, y) of the square [-1, 1] x [-1, 1] (y grows downwards) to the
// shape of icon `kind`, negative inside; 1 for a kind past the last.
[[nodiscard]] float draw_editor_icons(uint8_t kind, float x, float y);
// The distance to the five-pointed star of those radii, its top point straight up and its
// centre 0.06 below the square's.
[[nodiscard]] float star_distance(float x, float y, float outer, float inner);

// The alpha of a pixel whose centre lies at distance `d` from a shape's edge.
[[nodiscard]] uint8_t icon_alpha(float d);
// The 9,216 bytes of one icon: (255, 255, 255, a) where covered, (0, 0, 0, 0) elsewhere.
[[nodiscard]] std::vector<uint8_t> rasterise_icon(uint8_t kind);
// The image of one icon, sampled linearly and clamped at the edges.
[[nodiscard]] dunavrel_engine::render::Image icon_image(uint8_t kind);
// Starts drawing the 45 icons' pixels on a worker thread, so that the program's start can go on
// opening its window meanwhile; the first `build_editor_icons` after it takes them from there.
void begin_drawing_icons();
// Puts the 45 icons into the world's image assets (the program stops without them) and gives
// their handles: their pixels from `begin_drawing_icons` when it ran, else drawn here.
[[nodiscard]] Icons build_editor_icons(dunavrel_engine::World& world);

}  // namespace dunavrel_client::editor::icons
