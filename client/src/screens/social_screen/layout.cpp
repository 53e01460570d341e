// The play-with-friends screen's layout and its two room cards: creating a room, and joining one
// by its four-letter code typed into four boxes; then the friends panel and the status line.
#include <algorithm>
#include <cmath>
#include <string>

#include "client/src/screens/social_screen/inputs.hpp"
#include "client/src/screens/social_screen/parts.hpp"
#include "client/src/screens/social_screen/social_screen.hpp"
#include "client/src/screens/social_screen/words.hpp"
#include "core/src/state/utf8.hpp"

namespace dunavrel_client::social_screen {
namespace {

namespace engine = dunavrel_engine;
namespace ui = dunavrel_engine::ui;
using K = menu::MenuRowKind;
using namespace parts;

// Sizes that differ between the two layouts; the defaults are the keyboard layout's. card_sizes
// fills the touch values by position, so changing the order of the fields changes what those
// numbers mean.
struct CardSizes {
    float badge = 12, subtitle = 16, button = 18, box_w = 28, box_h = 36, letter = 20;
};
CardSizes card_sizes(bool roomy) {
    if (!roomy) return {};
    return {14, 20, 24, 26, 34, 16};
}

// The card's root, frame, glow, badge row and picture box; `content` fills the picture box.
template <class Content>
void spawn_card(ChildCommands& parent, const ScreenInputs& in, const RoomCard& card, uint64_t index,
                bool focused, uint8_t style, std::string_view button, uint8_t glyph,
                Content content) {
    // The card is one button for its menu row. Its children in the flow are the badge row, the
    // picture box, the subtitle and the wide button, and card_picture_height relies on this set
    // and on the paddings and gaps given here.
    const bool roomy = in.touch_layout;
    const CardSizes sz = card_sizes(roomy);
    const float inner = card.rect.width() - 8.0f;
    ui::Node n = placed(card.rect);
    n.flex_direction = ui::FlexDirection::Column;
    n.align_items = ui::AlignItems::Center;
    n.padding = ui::UiRect::all(ui::Val::px(4));
    n.row_gap = ui::Val::px(3);
    ui::UiTransform lift;
    // The focused card is raised 2 px through its transform; the rect it is placed by stays as the
    // layout gave it.
    if (focused) lift.translation = {0.0f, -2.0f};
    auto root = parent.spawn(n, lift, ui::Button{ui::ActivateOn::Press});
    observe_row(root, card.row, index);
    inputs::observe_hover_glow(root);
    root.with_children([&](ChildCommands& c) {
        auto f = spawn_frame(c, in, focused ? inputs::CARD_FRAME_FOCUS : inputs::CARD_FRAME,
                             white(), 8.0f);
        if (focused) f.insert(inputs::Pulse{});
        spawn_glow(c);
        ui::Node badge_row = ui_kit::fixed_node(inner, sz.badge);
        badge_row.align_items = ui::AlignItems::Center;
        badge_row.justify_content = ui::JustifyContent::Center;
        badge_row.column_gap = ui::Val::px(3);
        c.spawn(badge_row, ui::Pickable::ignore()).with_children([&](ChildCommands& b) {
            spawn_picture(b, in, card.badge, 12.0f, 12.0f, gold());
            spawn_line(b, in, card.title, focused ? white() : pale(), 8.0f);
        });
        // The picture takes what the other parts leave, so the card's contents add up to its
        // height. The same g goes to content, which needs it to size its drawing.
        const float g = card_picture_height(card.rect.height(), roomy);
        ui::Node box = ui_kit::fixed_node(inner, g);
        box.align_items = ui::AlignItems::Center;
        box.justify_content = ui::JustifyContent::Center;
        box.border = ui::UiRect::all(ui::Val::px(1));
        c.spawn(box,
                ui::BorderColor{focused ? with_alpha(gold(), 0.95f) : with_alpha(steel(), 0.5f)},
                ui::BackgroundColor{picture_box_colour()}, ui::Pickable::ignore())
            .with_children([&](ChildCommands& p) { content(p, inner, g); });
        ui::Node sub = ui_kit::fixed_node(inner, sz.subtitle);
        sub.align_items = ui::AlignItems::Center;
        sub.justify_content = ui::JustifyContent::Center;
        c.spawn(sub, ui::Pickable::ignore()).with_children([&](ChildCommands& s) {
            spawn_wrapped(s, in, card.subtitle, steel(), 6.0f, inner);
        });
        spawn_wide_button(c, in, style, focused, button, glyph, sz.button);
    });
}

// Puts a tinted room picture at the top of the box and three avatars along its bottom. Both are
// positioned absolutely, so neither moves the other.
void spawn_create_picture(ChildCommands& p, const ScreenInputs& in, float inner, float g) {
    // The picture is at most 110 wide and at least 16. For an inner width of 158 it is 110, and
    // its left edge is floor((158 - 2 - 110) / 2) = 23; the 2 taken off is the box's border on
    // both sides.
    const float w = std::round(std::min(std::max(inner - 4.0f, 16.0f), 110.0f));
    ui::Node art = ui_kit::fixed_node(w, std::round(std::max(g + 2.0f, 8.0f)));
    art.position_type = ui::PositionType::Absolute;
    art.top = ui::Val::px(0);
    art.left = ui::Val::px(std::floor((inner - 2.0f - w) / 2.0f));
    ui::ImageNode image = inputs::atlas_image(in.assets, inputs::ROOM_PICTURE);
    image.color = gold();
    p.spawn(art, std::move(image), ui::Pickable::ignore());
    ui::Node strip;
    strip.position_type = ui::PositionType::Absolute;
    strip.bottom = ui::Val::px(2);
    strip.align_items = ui::AlignItems::End;
    // Three cells of 32 with gaps of 2 need 100 px. When the box has less than 120 inside, the gap
    // turns negative and the cells overlap, which brings them down to 84.
    strip.column_gap = ui::Val::px(inner - 2.0f < 120.0f ? -6.0f : 2.0f);
    const uint8_t own =
        own_avatar_code(in.settings != nullptr ? in.settings->looks.skin : std::nullopt);
    const LinearColor side = LinearColor::srgb(0.7f, 0.7f, 0.74f);
    // The player's own avatar stands in the middle in a brighter tint, between two fixed ones. The
    // strip is spawned after the picture, and its cells follow the order of this array.
    const struct {
        uint8_t code;
        LinearColor tint;
    } slots[3] = {{1, side}, {own, LinearColor::srgb(1.0f, 1.0f, 1.04f)}, {2, side}};
    p.spawn(strip, ui::Pickable::ignore()).with_children([&](ChildCommands& s) {
        for (const auto& slot : slots) {
            ui::Node cell = ui_kit::fixed_node(32.0f, 50.0f);
            cell.align_items = ui::AlignItems::End;
            cell.justify_content = ui::JustifyContent::Center;
            s.spawn(cell, ui::Pickable::ignore()).with_children([&](ChildCommands& a) {
                ui_kit::spawn_player_avatar(a, kit_of(in), slot.code, slot.tint, 50.0f);
            });
        }
    });
}

// Draws the boxes exactly as code_boxes decided them. Four boxes and three gaps of 4 take 124 px
// in the keyboard layout and 116 in the touch one.
void spawn_code_picture(ChildCommands& p, const ScreenInputs& in, const CodeBoxes& boxes) {
    const CardSizes sz = card_sizes(in.touch_layout);
    const float letter = in.touch_layout ? std::max(sz.letter, 12.0f) : sz.letter;
    ui::Node row;
    row.column_gap = ui::Val::px(4);
    row.align_items = ui::AlignItems::Center;
    row.justify_content = ui::JustifyContent::Center;
    p.spawn(row, ui::Pickable::ignore()).with_children([&](ChildCommands& r) {
        for (const CodeBoxes::Box& b : boxes.boxes) {
            ui::Node cell = ui_kit::fixed_node(sz.box_w, sz.box_h);
            cell.align_items = ui::AlignItems::Center;
            cell.justify_content = ui::JustifyContent::Center;
            cell.padding.bottom = ui::Val::px(2);
            r.spawn(cell, ui::Pickable::ignore()).with_children([&](ChildCommands& c) {
                spawn_frame(c, in, inputs::FIELD_FRAME, b.gold ? gold() : white(), 3.0f);
                // A letter takes precedence over the caret, and a box with neither shows just its
                // frame. The Cursor marker goes only on the underscore, so the typed letters are
                // left out of whatever it drives.
                if (!b.letter.empty()) {
                    spawn_fixed_line(c, b.letter, gold(), letter);
                } else if (b.caret) {
                    spawn_fixed_line(c, "_", white(), letter).insert(inputs::Cursor{});
                }
            });
        }
    });
}

}  // namespace

// Accepts two opposite corners in whichever order. Layout sums can cross in a small viewport, and
// sorting the corners keeps the width and height from going negative.
Rect normalised_rect(float x0, float y0, float x1, float y1) {
    return Rect{std::min(x0, x1), std::min(y0, y1), std::max(x0, x1), std::max(y0, y1)};
}

// Places the cards, the name strip and the friends panel. Narrow puts the panel below the cards;
// wide puts it to their right and centres the whole group vertically. The name strip is set only
// when not signed in, and the space for it is taken from the cards or from the panel.
SocialLayout social_layout(float width, float height, bool roomy, bool signed_in) {
    SocialLayout out;
    const ContentColumn column = content_column(width);
    out.narrow = column.narrow;
    const float c = column.width;
    const float x = column.left;
    out.left = x;
    out.width = c;
    const float top_inset = roomy ? 4.0f : 21.0f;
    const float strip = roomy ? 22.0f : 15.0f;
    // The lower limit as a y coordinate, not a height: 360 gives 328 in the keyboard layout and
    // 345 in the touch one, the same bottom edge social_panel_geometry uses.
    const float v = height - top_inset - 11.0f;
    if (out.narrow) {
        const float a = roomy ? 150.0f : 130.0f;
        const float h = std::floor((c - 4.0f) / 2.0f);
        out.create_card = normalised_rect(x, 31.0f, x + h, 31.0f + a);
        // Measured from the right edge, so a pixel lost to rounding ends up in the gap between the
        // cards. A column of 401 gives two cards of 198 with 5 between them.
        out.join_card = normalised_rect(x + c - h, 31.0f, x + c, 31.0f + a);
        // The cards end at 31 + a, and 4 more is the gap below them.
        float p = a + 35.0f;
        if (!signed_in) {
            out.name_strip = normalised_rect(x, a + 35.0f, x + c, a + 35.0f + strip);
            p = a + 35.0f + strip + 4.0f;
        }
        // The panel reaches down to v but is no more than 240 high. With a height of 360 in the
        // keyboard layout, signed in, p is 165 and the panel ends at 328.
        out.friends_panel = normalised_rect(x, p, x + c, p + std::min(v - p, 240.0f));
        return out;
    }
    const float v2 = v - 31.0f;
    // The group is at most 210 high and centred in the space below 31. For a height of 360 in the
    // keyboard layout, v2 is 297, l is 210 and y is floor(43.5) + 31 = 74.
    const float l = std::floor(std::min(v2, 210.0f));
    const float y = std::floor((v2 - l) / 2.0f) + 31.0f;
    // The friends panel takes 36% of the width, at least 164 (180 for touch) and at most 214. For
    // a width of 600 that is 216 cut to 214, which leaves q = 382 and two cards of 189.
    const float d = std::min(std::max(roomy ? 180.0f : 164.0f, std::round(0.36f * c)), 214.0f);
    const float q = c - d - 4.0f;
    // The cards give up the strip and its gap, so that the strip ends level with the friends
    // panel: in the keyboard layout 210 becomes 191, and 191 + 4 + 15 is 210 again.
    const float k = signed_in ? l : l - (strip + 4.0f);
    const float w = std::floor((q - 4.0f) / 2.0f);
    out.create_card = normalised_rect(x, y, x + w, y + k);
    out.join_card = normalised_rect(x + q - w, y, x + q, y + k);
    if (!signed_in) out.name_strip = normalised_rect(x, y + k + 4.0f, x + q, y + k + 4.0f + strip);
    out.friends_panel = normalised_rect(x + q + 4.0f, y, x + c, y + l);
    return out;
}

// The row chosen here is the one spawn_card observes, so it must be the same row whose index
// build_social_screen looks up; otherwise the card would show one row and press another.
RoomCard room_card(RoomCardKind kind, Lang lang, const Rect& rect) {
    RoomCard card;
    card.kind = kind;
    card.rect = rect;
    if (kind == RoomCardKind::Create) {
        card.row = menu::row_of(K::CreateRoom);
        card.title = inputs::create_room_title(lang);
        card.subtitle = words::say(lang, words::Word::CreateRoomAbout);
        card.badge = inputs::CREATE_BADGE;
    } else {
        card.row = menu::row_of(K::RoomCodeField);
        card.title = std::string(texts::base_text(lang, texts::BaseText::JoinWithCode));
        card.subtitle = words::say(lang, words::Word::JoinWithCodeAbout);
        card.badge = inputs::JOIN_BADGE;
    }
    return card;
}

float card_picture_height(float card_height, bool roomy) {
    const CardSizes sz = card_sizes(roomy);
    // The 8 is the card's padding above and below, the 9 its three gaps of 3 between four
    // children. A keyboard card of 130 leaves 130 - 8 - 12 - 16 - 18 - 9 = 67. A very low card
    // still gets a picture of 30, and its contents then exceed the card.
    return std::floor(
        std::max(card_height - 8.0f - sz.badge - sz.subtitle - sz.button - 9.0f, 30.0f));
}

// Takes the text from the first source that has one: the open field, the view's buffer, the stored
// code, then a dash. Only the open field counts as editing, even when it is still empty; the caret
// then stands in the first box.
CodeBoxes code_boxes(Lang lang, const std::optional<std::string>& typing,
                     const std::optional<std::string>& view_buffer, std::string_view stored) {
    CodeBoxes out;
    if (typing) {
        out.text = *typing;
        out.editing = true;
    } else if (view_buffer) {
        out.text = ui_kit::ellipsize(*view_buffer, 26, true);
    } else if (!stored.empty()) {
        out.text = ui_kit::ellipsize(stored, 26, false);
    } else {
        out.text = std::string(DASH);
    }
    out.text = without_dashes(std::move(out.text));
    // The text is counted in UTF-8 pieces, not bytes, so a letter of several bytes fills one box
    // and is not cut in two.
    const std::vector<std::string_view> chars = dunavrel_core::utf8_pieces(out.text);
    const std::size_t n = chars.size();
    for (std::size_t i = 0; i < 4; ++i) {
        CodeBoxes::Box box;
        // While editing, the filled boxes and the one to be typed next are gold. With two letters
        // typed, boxes 0 and 1 hold them, box 2 has the caret and box 3 stays white. With four
        // typed, n is past the last box and no caret is left.
        box.gold = out.editing && i <= n;
        if (i < n)
            box.letter = std::string(chars[i]);
        else
            box.caret = out.editing && i == n;
        out.boxes.push_back(std::move(box));
    }
    if (!out.editing) {
        out.button_label = words::say(lang, words::Word::TypeCode);
        out.button_style = 0;
    } else {
        out.button_label = words::say(lang, words::Word::JoinRoom);
        // Only exactly four letters give style 1. Fewer give style 2, and so would more, although
        // the boxes show just the first four.
        out.button_style = n == 4 ? 1 : 2;
    }
    return out;
}

// A skin with no slot among the characters gives avatar code 0.
uint8_t own_avatar_code(const std::optional<std::string>& skin) {
    const auto slot = inputs::slot_of_kind(skin, inputs::SKIN_KIND);
    if (!slot) return 0;
    return ui_kit::skin_avatar_code(*slot);
}

// Each card is drawn only if the menu has its row, and the row's index ties the card to focus and
// presses. The touch layout draws no card as focused.
void build_social_screen(ChildCommands& root, const ScreenInputs& in) {
    const bool roomy = in.touch_layout;
    const bool nav = !roomy;
    const SocialLayout layout =
        social_layout(static_cast<float>(in.viewport.width), static_cast<float>(in.viewport.height),
                      roomy, in.view.signed_in);
    ui::Node full;
    full.position_type = ui::PositionType::Absolute;
    full.width = ui::Val::percent(100.0f);
    full.height = ui::Val::percent(100.0f);
    root.spawn(full, ui::Pickable::ignore()).with_children([&](ChildCommands& screen) {
        if (const auto index = row_index(in, menu::row_of(K::CreateRoom))) {
            const RoomCard card = room_card(RoomCardKind::Create, in.language, layout.create_card);
            spawn_card(screen, in, card, *index, nav && in.focus == *index, 1, card.title,
                       inputs::ICON_SEND, [&](ChildCommands& p, float inner, float g) {
                           spawn_create_picture(p, in, inner, g);
                       });
        }
        if (const auto index = row_index(in, menu::row_of(K::RoomCodeField))) {
            const RoomCard card = room_card(RoomCardKind::Join, in.language, layout.join_card);
            // Computed before the card is spawned, because the button's label and style and the
            // four boxes come from the same state and must agree.
            const CodeBoxes boxes =
                code_boxes(in.language, inputs::edited_text(in, menu::TextFieldKind::RoomCode),
                           std::nullopt, inputs::stored_room_code(in));
            spawn_card(screen, in, card, *index, nav && in.focus == *index, boxes.button_style,
                       boxes.button_label, 255,
                       [&](ChildCommands& p, float, float) { spawn_code_picture(p, in, boxes); });
        }
        build_social_panel(screen, in, layout);
        std::optional<std::string> help;
        // The focus can point past the rows, for instance when there are none, so it is checked
        // before use. An empty hint is passed on as no help at all, not as an empty text.
        if (in.focus < in.rows.size()) {
            std::string hint = inputs::row_hint(in.rows[in.focus], in.language);
            if (!hint.empty()) help = std::move(hint);
        }
        spawn_status_line(screen, in, std::move(help), layout.left, layout.width);
    });
}

}  // namespace dunavrel_client::social_screen
