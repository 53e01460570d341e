// Framed panels, status banners, centre messages and twinkles.
#include <algorithm>
#include <cmath>

#include "client/src/base/ui_kit/inputs.hpp"
#include "client/src/base/ui_kit/text_style.hpp"
#include "client/src/base/ui_kit/ui_kit.hpp"
#include "core/src/state/utf8.hpp"

namespace dunavrel_client::ui_kit {
namespace {

namespace ui = dunavrel_engine::ui;
namespace text = dunavrel_engine::text;
using detail::make_text;
using dunavrel_engine::render::linear_to_srgb;

// Builds framed panels, notices and small gold crosses as UI entities under a parent the caller
// supplies. The status banner and the centre message share message_node for their place and
// message_text for their words, and both set text at 8 on touch and 6.5 elsewhere. notice_height
// works out how tall such a notice will be without spawning it, from constants that repeat the
// spawners' padding and least heights, so a change to either spawner's layout has to be made in
// those constants too.
constexpr uint8_t BANNER_ICON = 24;

// Banners and messages stand with their bottom edge 11 pixels below the rectangle's line.
ui::Node message_node(const MessageRect& rect) {
    // The node hangs by its bottom edge, so a message that wraps to more lines grows upward while
    // its lower edge stays put. A height of 360 and a y of 300 give a bottom inset of 49.
    ui::Node n;
    n.position_type = ui::PositionType::Absolute;
    n.left = ui::Val::px(rect.x);
    n.width = ui::Val::px(rect.width);
    n.bottom = ui::Val::px(rect.height - rect.y - 11.0f);
    n.justify_content = ui::JustifyContent::Center;
    n.align_items = ui::AlignItems::Center;
    return n;
}

ui::Text message_text(std::string content, const LinearColor& colour, float size) {
    return make_text(std::move(content), colour, size, text_shadow(), text::LineBreak::WordBoundary,
                     text::Justify::Center);
}

}  // namespace

LinearColor with_alpha(LinearColor colour, float alpha) {
    colour.a = alpha;
    return colour;
}

// The channels are mixed as sRGB values and LinearColor::srgb takes the result back to linear,
// while alpha is mixed as it stands. A t of 0 gives `a` and 1 gives `b`; t is not clamped, so a
// value outside that range runs past them.
LinearColor mix_srgb(const LinearColor& a, const LinearColor& b, float t) {
    const auto channel = [t](float x, float y) {
        const float sx = linear_to_srgb(x), sy = linear_to_srgb(y);
        return sx + (sy - sx) * t;
    };
    return LinearColor::srgb(channel(a.r, b.r), channel(a.g, b.g), channel(a.b, b.b),
                             a.a + (b.a - a.a) * t);
}

// Counts Unicode scalar values and not bytes, so a two-byte letter weighs as one in the width
// estimates below.
std::size_t char_count(std::string_view text) {
    return dunavrel_core::utf8_scalar_count(text);
}

ui::Node screen_overlay_node() {
    ui::Node root;
    root.width = ui::Val::percent(100.0f);
    root.height = ui::Val::percent(100.0f);
    root.position_type = ui::PositionType::Absolute;
    root.justify_content = ui::JustifyContent::Center;
    root.align_items = ui::AlignItems::Center;
    return root;
}

LinearColor held_match_dim() {
    return LinearColor::srgb(0.04f, 0.02f, 0.07f, 0.55f);
}

dunavrel_engine::EntityCommands spawn_frame_panel(ChildCommands& parent,
                                                  std::optional<PanelRect> rect, bool highlighted,
                                                  bool column) {
    ui::Node n;
    // With a rect the panel leaves the flow and takes its size from the corners: min_x 10 and
    // max_x 110 make it 100 wide. Without one it fills the parent's width, gets its height from
    // its content and does not shrink when siblings crowd it.
    if (rect) {
        n.position_type = ui::PositionType::Absolute;
        n.left = ui::Val::px(rect->min_x);
        n.top = ui::Val::px(rect->min_y);
        n.width = ui::Val::px(rect->max_x - rect->min_x);
        n.height = ui::Val::px(rect->max_y - rect->min_y);
        n.flex_shrink = 1.0f;
    } else {
        n.width = ui::Val::percent(100.0f);
        n.flex_shrink = 0.0f;
    }
    n.padding = ui::UiRect::all(ui::Val::px(4.0f));
    n.border = ui::UiRect::all(ui::Val::px(1.0f));
    n.row_gap = ui::Val::px(3.0f);
    n.column_gap = ui::Val::px(6.0f);
    if (column) {
        n.flex_direction = ui::FlexDirection::Column;
        n.align_items = ui::AlignItems::Center;
    } else {
        n.flex_direction = ui::FlexDirection::Row;
        n.align_items = ui::AlignItems::Stretch;
    }
    // The border is 1 pixel wide in both states and only its colour changes, so switching the
    // highlight does not move the content.
    const LinearColor border =
        highlighted ? kit_gold(0.85f) : LinearColor::srgb(1.0f, 1.0f, 1.0f, 0.07f);
    return parent.spawn(
        n, ui::BackgroundColor{LinearColor::srgb(22.0f / 255.0f, 30.0f / 255.0f, 48.0f / 255.0f)},
        ui::BorderColor::all(border));
}

void spawn_status_banner(ChildCommands& parent, const Kit& kit, const editor::icons::Icons& icons,
                         const MessageRect& rect, std::string content, const LinearColor& colour) {
    ui::Node n = message_node(rect);
    n.min_height = ui::Val::px(12.0f);
    n.padding = {ui::Val::px(6), ui::Val::px(6), ui::Val::px(1), ui::Val::px(2)};
    // Only the left side is given a border width, so the colour set for all sides below shows as a
    // stripe on the left.
    n.border.left = ui::Val::px(2.0f);
    n.column_gap = ui::Val::px(4.0f);
    LinearColor background = mix_srgb(LinearColor::srgb(0.05f, 0.03f, 0.08f, 0.94f), colour, 0.22f);
    // The mix blends alpha as well: an opaque colour would lift 0.94 to 0.9532. Setting it again
    // gives banners of every colour the same opacity.
    background.a = 0.94f;
    ui::Node icon;
    icon.width = ui::Val::px(7.0f);
    icon.height = ui::Val::px(7.0f);
    icon.flex_shrink = 0.0f;
    ui::ImageNode image = ui::ImageNode::from(inputs::icon_handle(&icons, BANNER_ICON));
    image.color = colour;
    parent
        .spawn(n, ui::BackgroundColor{background}, ui::BorderColor::all(colour),
               ui::Pickable::ignore())
        .with_children([&](ChildCommands& inside) {
            inside.spawn(icon, std::move(image), ui::Pickable::ignore());
            inside.spawn(
                ui::Node{},
                message_text(std::move(content), mix_srgb(colour, LinearColor::white(), 0.25f),
                             kit.touch ? 8.0f : 6.5f),
                ui::Pickable::ignore());
        });
}

// Estimates the text at 0.55 em a letter against the width less 4 pixels of padding on each side.
// At size 6.5 a letter counts as 3.575, so a width of 200 leaves 192 and fits 53 letters; at the
// touch size of 8 it fits 43. Both notice_height and spawn_center_message ask this, so they agree
// on when a message gets its plate.
bool center_message_fits(const Kit& kit, std::string_view content, float width) {
    const float size = kit.touch ? 8.0f : 6.5f;
    return static_cast<float>(char_count(content)) * size * 0.55f <= width - 8.0f;
}

namespace {

// The game's text font in em: its line height, and a letter wide enough that no line of it
// holds more letters than this allows (its sentences run to a third of an em a letter).
constexpr float NOTICE_LINE_EM = 1.2f;
constexpr float NOTICE_LETTER_EM = 0.4f;
// A status banner's padding, border, icon and gap beside its text, its padding above and below,
// and its least height (as `spawn_status_banner` lays it).
constexpr float BANNER_SIDES = 6.0f + 6.0f + 2.0f + 7.0f + 4.0f, BANNER_ENDS = 1.0f + 2.0f;
constexpr float BANNER_LEAST = 12.0f;
// A centre message's padding on its plate and its least height (as `spawn_center_message`).
constexpr float PLATE_SIDES = 4.0f + 4.0f, PLATE_ENDS = 2.0f + 2.0f, PLATE_LEAST = 10.0f;

// The lines `text` takes wrapped at spaces in `width`, each letter `letter` wide (a word wider
// than the line takes a line of its own).
size_t notice_lines(std::string_view text, float width, float letter) {
    // At least one letter fits by decree, which also covers a width that the padding has pushed
    // below zero: casting a negative float to size_t would be undefined.
    const auto fit = static_cast<size_t>(std::max(std::floor(width / letter), 1.0f));
    size_t lines = 1, used = 0;
    size_t at = 0;
    // Fills lines greedily, word by word. With room for 6 letters, "aaa bb cccc" puts "aaa bb" on
    // the first line (3 + 1 + 2 = 6) and "cccc" on a second, giving 2. An empty text skips the
    // loop and still counts as one line.
    while (at < text.size()) {
        const size_t end = std::min(text.find(' ', at), text.size());
        const size_t word = char_count(text.substr(at, end - at));
        // The 1 is the space before the word. A word that opens a line never wraps, however long,
        // so no empty line is counted ahead of it.
        if (used > 0 && used + 1 + word > fit) {
            ++lines;
            used = word;
        } else {
            used += (used > 0 ? 1 : 0) + word;
        }
        at = end + 1;
    }
    return lines;
}

}  // namespace

// Give this the same text and width as the spawner will get. For a banner on a non-touch kit, one
// line comes to 7.8 + 3 = 10.8 and is raised to the least height of 12, while two lines come to
// 18.6.
float notice_height(const Kit& kit, std::string_view text, float width, bool banner) {
    const float size = kit.touch ? 8.0f : 6.5f;
    if (!banner && center_message_fits(kit, text, width))
        return std::max(size * NOTICE_LINE_EM, PLATE_LEAST);
    const float sides = banner ? BANNER_SIDES : PLATE_SIDES;
    // This uses 0.4 em a letter, narrower than the 0.55 of the fit test, so a message can fail
    // that test and still count as one line. With 60 letters in a width of 200 at size 6.5, the
    // plated message is 7.8 + 4 = 11.8 high.
    const size_t lines = notice_lines(text, width - sides, size * NOTICE_LETTER_EM);
    const float height = static_cast<float>(lines) * size * NOTICE_LINE_EM;
    return banner ? std::max(height + BANNER_ENDS, BANNER_LEAST)
                  : std::max(height + PLATE_ENDS, PLATE_LEAST);
}

void spawn_center_message(ChildCommands& parent, const Kit& kit, const MessageRect& rect,
                          std::string content, const LinearColor& colour) {
    // Measured before the text is moved into the child below. A message that fits floats on a
    // transparent background with no vertical padding; a longer one wraps on a dark plate with 2
    // pixels above and below.
    const bool fits = center_message_fits(kit, content, rect.width);
    ui::Node n = message_node(rect);
    n.min_height = ui::Val::px(10.0f);
    const float pad = fits ? 0.0f : 2.0f;
    n.padding = {ui::Val::px(4), ui::Val::px(4), ui::Val::px(pad), ui::Val::px(pad)};
    const ui::BackgroundColor background{fits ? LinearColor{0.0f, 0.0f, 0.0f, 0.0f}
                                              : LinearColor::srgb(0.04f, 0.03f, 0.07f, 0.92f)};
    parent.spawn(n, background, ui::Pickable::ignore()).with_children([&](ChildCommands& inside) {
        inside.spawn(ui::Node{}, message_text(std::move(content), colour, kit.touch ? 8.0f : 6.5f),
                     ui::Pickable::ignore());
    });
}

// Each position is the top left corner of a 3 by 3 cross made of two bars that overlap at its
// centre, (x + 1, y + 1).
void spawn_twinkles(ChildCommands& parent, std::span<const std::pair<float, float>> positions) {
    const auto bar = [](float left, float top, float width, float height) {
        ui::Node n;
        n.position_type = ui::PositionType::Absolute;
        n.left = ui::Val::px(left);
        n.top = ui::Val::px(top);
        n.width = ui::Val::px(width);
        n.height = ui::Val::px(height);
        return n;
    };
    for (size_t i = 0; i < positions.size(); ++i) {
        const auto [x, y] = positions[i];
        // Both bars of a cross get the same phase, so they change together, while neighbours
        // differ: 0, 2.1, 4.2 and so on.
        const float phase = static_cast<float>(i) * 2.1f;
        parent.spawn(bar(x + 1.0f, y, 1.0f, 3.0f), ui::BackgroundColor{kit_gold()},
                     inputs::twinkle(phase), ui::Pickable::ignore());
        parent.spawn(bar(x, y + 1.0f, 3.0f, 1.0f), ui::BackgroundColor{kit_gold()},
                     inputs::twinkle(phase), ui::Pickable::ignore());
    }
}

}  // namespace dunavrel_client::ui_kit
