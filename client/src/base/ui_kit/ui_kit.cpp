// The UI kit's text builders.
#include "client/src/base/ui_kit/ui_kit.hpp"

#include <algorithm>

#include "client/src/base/ui_kit/inputs.hpp"
#include "client/src/base/ui_kit/text_style.hpp"
#include "core/src/state/utf8.hpp"
#include "engine/src/ui/picking.hpp"

namespace dunavrel_client::ui_kit {
namespace ui = dunavrel_engine::ui;
namespace text = dunavrel_engine::text;

// Makes the kit's texts, from bare text values to spawned labels, clipped boxes and corner tags.
// Most builders scale the requested size for touch with scaled_text_size and pass it to make_text,
// which uses the size as given and sets the default font; a caller wanting another font replaces
// it afterwards. The text box functions all go through spawn_clipped_text. kit_of supplies the Kit
// the builders take, and ellipsize shortens strings before they are laid out.
ui::Text detail::make_text(std::string content, const LinearColor& color, float size,
                           std::optional<ui::TextShadow> shadow, text::LineBreak linebreak,
                           text::Justify justify) {
    ui::Text t;
    t.text = std::move(content);
    t.font = text::DEFAULT_FONT;
    t.size = size;
    t.color = color;
    t.shadow = shadow;
    t.linebreak = linebreak;
    t.justify = justify;
    return t;
}

namespace {

using detail::make_text;

// Without `lines` the text stays on one line and is cut at the box's edge. With it the text wraps
// at words inside `width` and is cut below that many lines.
void spawn_clipped_text(ChildCommands& parent, const Kit& kit, std::string content,
                        const LinearColor& color, float size, float width,
                        std::optional<float> lines) {
    const float s = scaled_text_size(kit, size);
    ui::Node box;
    box.width = ui::Val::px(width);
    box.flex_shrink = 0.0f;
    box.overflow = ui::Overflow::clip();
    // A line is allowed 1.3 times the scaled size. Two lines at size 6 come to 15.6 pixels, or
    // 19.5 on touch, where 6 becomes 7.5.
    if (lines) box.max_height = ui::Val::px(*lines * (s * 1.3f));
    ui::Node node;
    // The limit on the inner node is what makes the text wrap; the one-line form leaves it off so
    // the text can run on under the clip.
    if (lines) node.max_width = ui::Val::px(width);
    ui::Text t = make_text(std::move(content), color, s, text_shadow(),
                           lines ? text::LineBreak::WordBoundary : text::LineBreak::NoWrap,
                           text::Justify::Left);
    parent.spawn(box, ui::Pickable::ignore()).with_children([&](ChildCommands& inner) {
        inner.spawn(node, std::move(t), ui::Pickable::ignore());
    });
}

}  // namespace

// Unlike make_text this takes the font from the caller and leaves the justification at its
// default. The size is used as given, so scale it first, as spawn_list_row does.
ui::Text line_text(std::string content, const LinearColor& colour, float size,
                   text::FontHandle font) {
    ui::Text t;
    t.text = std::move(content);
    t.font = font;
    t.size = size;
    t.color = colour;
    t.shadow = text_shadow();
    t.linebreak = text::LineBreak::NoWrap;
    return t;
}

Kit kit_of(const dunavrel_engine::World& world) {
    const auto* layout = world.get_resource<TouchLayout>();
    // A world without a TouchLayout resource counts as not touch.
    return Kit{layout != nullptr && layout->on, inputs::game_assets(world)};
}

float scaled_text_size(float size, bool touch) {
    if (!touch) return size;
    // On touch, small text grows by 1.5 but to no less than 7, and larger text is at least 12: 5
    // becomes 7, 6 becomes 7.5, 10.5 and 11 both become 12, and 14 stays. The two rules meet at
    // 12, so a larger size never comes out smaller than a lesser one.
    if (size <= 10.5f) return std::max(size + 1.5f, 7.0f);
    return std::max(size, 12.0f);
}

// The arguments stand in the other order from the overload above, with the kit first.
float scaled_text_size(const Kit& kit, float size) {
    return scaled_text_size(size, kit.touch);
}

ui::TextShadow text_shadow() {
    return {LinearColor::srgb(0.05f, 0.04f, 0.10f, 0.92f), {0.0f, 1.1f}};
}

ui::TextShadow display_shadow() {
    return {LinearColor::srgb(0.04f, 0.03f, 0.09f, 0.95f), {0.0f, 1.4f}};
}

// This form has no shadow and keeps a pixel free below. It also lacks the Pickable::ignore that
// spawn_text_2 adds, so the two differ under the pointer as well as in looks.
void spawn_text(ChildCommands& parent, const Kit& kit, std::string_view content,
                const LinearColor& color, float max_width) {
    ui::Node node;
    node.max_width = ui::Val::px(max_width);
    node.margin.bottom = ui::Val::px(1);
    parent.spawn(node,
                 make_text(std::string(content), color, scaled_text_size(kit, 6.0f), std::nullopt,
                           text::LineBreak::WordBoundary, text::Justify::Center));
}

void spawn_text_2(ChildCommands& parent, const Kit& kit, std::string_view content,
                  const LinearColor& color, float max_width) {
    ui::Node node;
    node.max_width = ui::Val::px(max_width);
    parent.spawn(node,
                 make_text(std::string(content), color, scaled_text_size(kit, 6.0f), text_shadow(),
                           text::LineBreak::WordBoundary, text::Justify::Center),
                 ui::Pickable::ignore());
}

void spawn_tag_text(ChildCommands& parent, const Kit& kit, std::string content,
                    const LinearColor& color, bool right_side) {
    // The tag is placed absolutely in the parent's upper corner and takes no room from its
    // siblings. Only the inset of the chosen side is set, so a longer text grows away from that
    // side.
    ui::Node tag;
    tag.position_type = ui::PositionType::Absolute;
    tag.top = ui::Val::px(1);
    (right_side ? tag.right : tag.left) = ui::Val::px(1);
    tag.padding = {ui::Val::px(2), ui::Val::px(2), ui::Val::px(0), ui::Val::px(1)};
    ui::Text t = make_text(std::move(content), color, scaled_text_size(kit, 5.5f), text_shadow(),
                           text::LineBreak::WordBoundary, text::Justify::Left);
    parent
        .spawn(tag, ui::BackgroundColor{LinearColor::srgb(0.04f, 0.03f, 0.07f, 0.80f)},
               ui::Pickable::ignore())
        .with_children([&](ChildCommands& inner) {
            inner.spawn(ui::Node{}, std::move(t), ui::Pickable::ignore());
        });
}

void spawn_text_box(ChildCommands& parent, const Kit& kit, std::string content,
                    const LinearColor& color, float size, float width) {
    spawn_clipped_text(parent, kit, std::move(content), color, size, width, std::nullopt);
}

void spawn_text_box_2(ChildCommands& parent, const Kit& kit, std::string content,
                      const LinearColor& color, float size, float width, float lines) {
    spawn_clipped_text(parent, kit, std::move(content), color, size, width, lines);
}

// Differs from spawn_text_box_2 only in taking a view, which it copies into a string.
void spawn_text_box_3(ChildCommands& parent, const Kit& kit, std::string_view content,
                      const LinearColor& color, float size, float width, float lines) {
    spawn_clipped_text(parent, kit, std::string(content), color, size, width, lines);
}

void spawn_text_node(ChildCommands& parent, const Kit& kit, std::string_view content,
                     const LinearColor& color, float size) {
    parent.spawn(ui::Node{},
                 make_text(std::string(content), color, scaled_text_size(kit, size), text_shadow(),
                           text::LineBreak::WordBoundary, text::Justify::Left),
                 ui::Pickable::ignore());
}

// Returns the text for the caller to spawn, with the display font and its deeper shadow.
TextBundle text_bundle(const Kit& kit, std::string_view content, const LinearColor& color,
                       float size) {
    TextBundle b;
    b.text = make_text(std::string(content), color, scaled_text_size(kit, size), display_shadow(),
                       text::LineBreak::WordBoundary, text::Justify::Left);
    b.text.font = inputs::display_font(kit.assets);
    return b;
}

// No key list at all marks a plain part; styled_text_part stores a list even when it is empty, so
// the two can be told apart.
HintPart text_part(std::string_view content) {
    return {std::string(content), std::nullopt};
}

HintPart styled_text_part(std::string_view content, std::vector<KeyGlyph> keys) {
    return {std::string(content), std::move(keys)};
}

// Shortens to `max_chars` with the ellipsis included, keeping the start, or the end when
// `from_end` is set: "abcdef" at 4 gives "abc…" or "…def". Text that fits comes back unchanged,
// the empty one too.
std::string ellipsize(std::string_view content, unsigned max_chars, bool from_end) {
    const size_t count = dunavrel_core::utf8_scalar_count(content);
    // However small the room, a cut text keeps at least the ellipsis that says it was cut.
    max_chars = std::max(max_chars, 1u);
    if (count <= max_chars) return std::string(content);
    // One place goes to the ellipsis, so a limit of 1 keeps no letters. The cuts below turn letter
    // counts into byte offsets first, so a multi-byte letter is not split.
    const size_t keep = max_chars - 1;
    if (!from_end)
        return std::string(content.substr(0, dunavrel_core::utf8_prefix_bytes(content, keep))) +
               "…";
    return "…" +
           std::string(content.substr(dunavrel_core::utf8_prefix_bytes(content, count - keep)));
}

}  // namespace dunavrel_client::ui_kit
