// The kit's option widgets, shared by the options, controls and account screens and the shop:
// the option card, the colour tile with its miner on a pedestal, the key cap (the kit's one),
// the text field box, the pedestal badge and the page column. What they show is passed in; every
// node but the card ignores the pointer. Exported by ui_kit.hpp.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <variant>

#include "engine/src/ecs/commands.hpp"
#include "engine/src/render/math.hpp"
#include "engine/src/ui/style.hpp"

namespace dunavrel_client::ui_kit {

struct Kit;
using dunavrel_engine::ChildCommands;
using dunavrel_engine::render::LinearColor;

// A node placed absolutely at (`left`, `top`) of its parent's padding box, `width` x `height`.
[[nodiscard]] dunavrel_engine::ui::Node placed_node(float left, float top, float width,
                                                    float height);

// ---- Option card.

// The card's colours: its background, and its border lit or faint.
LinearColor option_card_background();
LinearColor option_card_border(bool highlighted);

// A dark card with a 1 px border, gold while `highlighted`: the caller's layout (the full width
// of the parent when none) with padding 4, border 1 and row gap 3 in place of its own. The card
// keeps the UI's default picking; returns it for the caller's content.
dunavrel_engine::EntityCommands spawn_option_card(ChildCommands& parent,
                                                  std::optional<dunavrel_engine::ui::Node> layout,
                                                  bool highlighted);

// ---- Colour tile and pedestal badge.

// Where a colour tile puts its glow and figure, in pixels from the tile's top-left.
struct TileParts {
    float glow_left = 0.0f, glow_width = 0.0f, glow_height = 0.0f;
    float figure_left = 0.0f, figure_top = 0.0f, figure_width = 0.0f, figure_height = 0.0f;
    friend bool operator==(const TileParts&, const TileParts&) = default;
};
[[nodiscard]] TileParts colour_tile_parts(float width, float height, float scale);
// The tile's background: the dark base mixed 12 % towards the accent.
[[nodiscard]] LinearColor colour_tile_background(const LinearColor& accent);

// A `width` x `height` box tinted by `accent` holding a glow, a pedestal and a miner figure
// that walks through the 8 sprites from `first_sprite` at 6.5 a second, `scale` times 16 x 24.
// Returns the tile.
dunavrel_engine::EntityCommands spawn_colour_tile(ChildCommands& parent, const Kit& kit,
                                                  uint64_t first_sprite, const LinearColor& accent,
                                                  float width, float height, float scale);

// One picture of a pedestal badge, in pixels from the top-left of the node it stands in.
struct BadgeLayer {
    uint64_t sprite = 0;
    bool tinted = false;  // by the badge's colour; else untinted
    float left = 0.0f, top = 0.0f, width = 0.0f, height = 0.0f;
    friend bool operator==(const BadgeLayer&, const BadgeLayer&) = default;
};
// The three layers (back plate, stone, rim) of a badge in a node `width` wide whose figure's
// feet stand on `baseline`, for a figure `base` wide, at size `size`.
[[nodiscard]] std::array<BadgeLayer, 3> badge_layers(float width, float baseline, float base,
                                                     float size);
// Spawns the three layers, absolutely placed and centred across the parent.
void spawn_badge_icon(ChildCommands& parent, const Kit& kit, const LinearColor& colour, float width,
                      float baseline, float base, float size);

// ---- Key cap.

// What a key cap shows: a key or button name, or the arrow turned by `degrees` (0 up, 90
// right, 180 down, 270 left).
struct KeyCapLabel {
    struct Text {
        std::string name;
        friend bool operator==(const Text&, const Text&) = default;
    };
    struct Arrow {
        float degrees = 0.0f;
        friend bool operator==(const Arrow&, const Arrow&) = default;
    };
    std::variant<Text, Arrow> form;

    static KeyCapLabel text(std::string name);
    static KeyCapLabel arrow(float degrees);
    friend bool operator==(const KeyCapLabel&, const KeyCapLabel&) = default;
};

// A cap's width floor and side padding; by default h + 2 and 4.
struct KeyCapLook {
    float min_width = 0.0f;
    float side_padding = 4.0f;
};
// The footer's and the back button's caps: 11 high, at least 12 wide, padding 3, text size 6.
inline constexpr float FOOTER_KEY_CAP_HEIGHT = 11.0f;
inline constexpr float FOOTER_KEY_CAP_TEXT = 6.0f;
inline constexpr KeyCapLook FOOTER_KEY_CAP{12.0f, 3.0f};

// The arrow's side on a cap `height` high: height - 5 within 5 ..9.
[[nodiscard]] float key_cap_arrow_side(float height);

// A key cap `height` high, its frame gold while `lit`: the name at `text_size` (after the
// large-text rule) or the arrow. It never shrinks below its content.
void spawn_key_cap(ChildCommands& parent, const Kit& kit, KeyCapLabel label, bool lit, float height,
                   float text_size, std::optional<KeyCapLook> look = std::nullopt);

// ---- Text field box.

// A framed box `height` high and at least 60 wide showing `text` at its right end: gold text in
// a white frame at rest; while `editing` white text and the blinking caret "_" in a gold frame.
// Returns the box.
dunavrel_engine::EntityCommands spawn_text_field_box(ChildCommands& parent, const Kit& kit,
                                                     std::string text, bool editing, float height);

// ---- Page column.

// The panel an options page fills, and where its one-column form stands.
struct PageArea {
    float left = 0.0f, width = 0.0f, top = 0.0f, bottom = 0.0f;
};

// The column an options page builds its sections in: the caller's layout as a column with row
// gap 4; in the one-column form instead an area over the whole panel that scrolls vertically
// (by touch drags too) and starts at `scroll_y`. Returns the column.
dunavrel_engine::EntityCommands spawn_page_column(ChildCommands& parent, const PageArea& panel,
                                                  bool one_column, float scroll_y,
                                                  const dunavrel_engine::ui::Node& layout);

}  // namespace dunavrel_client::ui_kit
