// The UI kit: the touch-layout flag, what the builders read of the world, the text size rule,
// the two text styles and shadows, the builders that spawn texts and text boxes, and
// character-based shortening; and (widgets.hpp) the buttons, top bar, chip and panels, and
// (option_widgets.hpp) the option widgets.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/src/ecs/world.hpp"
#include "engine/src/render/math.hpp"
#include "engine/src/text/font.hpp"
#include "engine/src/ui/components.hpp"
#include "engine/src/ui/style.hpp"

namespace dunavrel_client::assets {
struct GameAssets;
}

namespace dunavrel_client::ui_kit {

using dunavrel_engine::ChildCommands;
using dunavrel_engine::render::LinearColor;

// A resource: whether touch is the active input device. Written by the input module; off while
// absent. Builders read it when they run, so a built screen keeps its sizes until it is rebuilt.
struct TouchLayout {
    bool on = false;
};

// What the builders read of the world, gathered once by the screen that builds.
struct Kit {
    bool touch = false;
    // The game assets (display font, atlas pages); none before they are built, when texts take
    // the default font. Must outlive the builder calls.
    const assets::GameAssets* assets = nullptr;
};

// The kit of the world as it stands: `TouchLayout` and the `GameAssets` resource.
[[nodiscard]] Kit kit_of(const dunavrel_engine::World& world);

// The size to use with the kit's flag: unchanged without touch; with touch, a size up to 10.5
// becomes the larger of size + 1.5 and 7, a larger one at least 12.
float scaled_text_size(const Kit& kit, float size);
// The rule for an explicit flag value.
float scaled_text_size(float size, bool touch);

// A node of `width` x `height` UI pixels; the fixed one keeps its size in a crowded row or
// column (it never shrinks), the sized one may shrink as flex items do.
[[nodiscard]] inline dunavrel_engine::ui::Node sized_node(float width, float height) {
    dunavrel_engine::ui::Node node;
    node.width = dunavrel_engine::ui::Val::px(width);
    node.height = dunavrel_engine::ui::Val::px(height);
    return node;
}
[[nodiscard]] inline dunavrel_engine::ui::Node fixed_node(float width, float height) {
    dunavrel_engine::ui::Node node = sized_node(width, height);
    node.flex_shrink = 0.0f;
    return node;
}

// The colour with its alpha replaced.
[[nodiscard]] LinearColor with_alpha(LinearColor colour, float alpha);
// `a` moved `t` of the way to `b`, component by component in sRGB (alpha straight).
[[nodiscard]] LinearColor mix_srgb(const LinearColor& a, const LinearColor& b, float t);
// The characters of a UTF-8 text (its bytes that do not continue a character).
[[nodiscard]] std::size_t char_count(std::string_view text);

// The standard shadow (1.1 pixels down) and the display shadow (1.4 pixels down).
dunavrel_engine::ui::TextShadow text_shadow();
dunavrel_engine::ui::TextShadow display_shadow();
// A one-line text with the standard shadow, in the default font unless another is given.
dunavrel_engine::ui::Text line_text(
    std::string content, const LinearColor& colour, float size,
    dunavrel_engine::text::FontHandle font = dunavrel_engine::text::DEFAULT_FONT);

// A text for the caller to spawn (a node and its text), with layout and picking left to it.
struct TextBundle {
    dunavrel_engine::ui::Node node;
    dunavrel_engine::ui::Text text;
};

// A key of a tutorial hint: a key label drawn as a key cap, or a control glyph number.
using KeyGlyph = std::variant<std::string, uint32_t>;

// One segment of a tutorial hint line.
struct HintPart {
    std::string text;
    std::optional<std::vector<KeyGlyph>> keys;
    friend bool operator==(const HintPart&, const HintPart&) = default;
};

// Default font, size 6 (7.5 touch), no shadow, wrapped and centred, at most `max_width` wide,
// bottom margin 1; keeps the UI's default picking.
void spawn_text(ChildCommands& parent, const Kit& kit, std::string_view text,
                const LinearColor& color, float max_width);
// As `spawn_text` with the standard shadow, no margin, and ignoring the pointer.
void spawn_text_2(ChildCommands& parent, const Kit& kit, std::string_view text,
                  const LinearColor& color, float max_width);
// A small tag in the parent's top-left (or top-right) corner holding the text (size 5.5, 7.0
// touch); neither the tag nor its text takes the pointer.
void spawn_tag_text(ChildCommands& parent, const Kit& kit, std::string text,
                    const LinearColor& color, bool right_side);
// A one-line text clipped to a box `width` wide that never shrinks.
void spawn_text_box(ChildCommands& parent, const Kit& kit, std::string text,
                    const LinearColor& color, float size, float width);
// A wrapped text clipped to `lines` lines (line height 1.3 times the size) in a box `width` wide.
void spawn_text_box_2(ChildCommands& parent, const Kit& kit, std::string text,
                      const LinearColor& color, float size, float width, float lines);
// `spawn_text_box_2` with a copy of a borrowed text.
void spawn_text_box_3(ChildCommands& parent, const Kit& kit, std::string_view text,
                      const LinearColor& color, float size, float width, float lines);
// A wrapped, left-justified text with the standard shadow and no layout of its own, ignoring the
// pointer.
void spawn_text_node(ChildCommands& parent, const Kit& kit, std::string_view text,
                     const LinearColor& color, float size);

// A display-font text with the display shadow, sized by the rule.
TextBundle text_bundle(const Kit& kit, std::string_view text, const LinearColor& color, float size);
HintPart text_part(std::string_view text);
HintPart styled_text_part(std::string_view text, std::vector<KeyGlyph> keys);

// The text cut to at most `max_chars` characters (never inside one), the cut marked by "…":
// its first characters then the ellipsis, or with `from_end` the ellipsis then its last ones.
// A limit below 1 counts as 1: a text that does not fit is never dropped whole.
std::string ellipsize(std::string_view text, unsigned max_chars, bool from_end);

}  // namespace dunavrel_client::ui_kit

#include "client/src/base/ui_kit/option_widgets.hpp"  // IWYU pragma: export
#include "client/src/base/ui_kit/palette.hpp"         // IWYU pragma: export
#include "client/src/base/ui_kit/widgets.hpp"         // IWYU pragma: export
