// The clan screen's card and member list.
#include <algorithm>
#include <cmath>
#include <string>

#include "client/src/online/clan_screen/clan_screen.hpp"
#include "client/src/online/clan_screen/inputs.hpp"
#include "engine/src/ecs/observer.hpp"

namespace dunavrel_client::clan_screen {

namespace {

namespace engine = dunavrel_engine;
namespace ui = dunavrel_engine::ui;
using inputs::ClanRow;
using inputs::ClanText;
using ui_kit::LinearColor;

// Reads the bytes from the top as red, green, blue and alpha. 0x141A2AE8 gives 20, 26, 42 and 232,
// each over 255, so the alpha is about 0.91.
LinearColor hex(uint32_t rgba) {
    return LinearColor::srgb(static_cast<float>((rgba >> 24) & 0xFFu) / 255.0f,
                             static_cast<float>((rgba >> 16) & 0xFFu) / 255.0f,
                             static_cast<float>((rgba >> 8) & 0xFFu) / 255.0f,
                             static_cast<float>(rgba & 0xFFu) / 255.0f);
}
const LinearColor PANEL = hex(0x141A2AE8);
const LinearColor GOLD = ui_kit::palette::gold();
const LinearColor PALE = ui_kit::palette::pale();
const LinearColor GREY = hex(0xA4AEC6FF);
const LinearColor GOAL_TRACK = hex(0x0E121EFF);
const LinearColor WIN_TRACK = hex(0x1C2234FF);
const LinearColor WIN_FILL = hex(0x5ED492FF);
const LinearColor FOCUS_RING = hex(0xFFF8D6F5);
const LinearColor TIER_REACHED = hex(0xE8A83824);
const LinearColor TIER_NOT = hex(0x0C101CB4);
const LinearColor MEMBER_FOCUSED = hex(0xE8A8383E);
const LinearColor MEMBER_NOT = hex(0x0C101CAF);
const LinearColor REQUEST_FOCUSED = hex(0x54B27258);
const LinearColor REQUEST_NOT = hex(0x22362EAF);

// Which shadow text_of gives a text: none, the display shadow for names and figures, or the plain
// text shadow for buttons.
enum class Shadow : uint8_t { None, Names, Buttons };

// What every part reads, gathered once a build.
struct Screen {
    // The first three fields are references to what the caller holds, so a Screen must not outlive
    // the build that made it. The field order matters, because build_clan_screen fills it by
    // position.
    const menu_screen::ScreenInputs& in;
    const online_ui::OnlineUi& online;
    const api::ClanView& clan;
    texts::Language lang;
    bool portrait = false;
    bool large = false;
    bool focus_shown = false;
    uint32_t crates = 0;
    // Starts at 1 and is only raised, so the win bars can divide by it even when no member has a
    // win.
    uint32_t top_wins = 1;
    // Stays empty when no account is signed in; no member is then marked as the player.
    std::optional<int64_t> player;

    // On a touch layout focus_shown is false, so no row or button takes the focused look whatever
    // in.focus holds.
    [[nodiscard]] bool focused(uint64_t row) const { return focus_shown && row == in.focus; }
    [[nodiscard]] ui_kit::Kit kit() const { return ui_kit::Kit{large, in.assets}; }
};

ui::Text text_of(const Screen& s, std::string content, const LinearColor& colour, float size,
                 Shadow shadow) {
    ui::Text t =
        ui_kit::line_text(std::move(content), colour, ui_kit::scaled_text_size(size, s.large));
    // The None case clears the shadow outright, so a text does not keep one that line_text may
    // have set.
    if (shadow == Shadow::None) t.shadow.reset();
    if (shadow == Shadow::Names) t.shadow = ui_kit::display_shadow();
    if (shadow == Shadow::Buttons) t.shadow = ui_kit::text_shadow();
    return t;
}
void spawn_text(ChildCommands& parent, const Screen& s, std::string content,
                const LinearColor& colour, float size, Shadow shadow,
                std::optional<ClanPart> part = std::nullopt) {
    // The text ignores the pointer, so that a press on it counts for the button or row it stands
    // in.
    auto e = parent.spawn(ui::Node{}, text_of(s, std::move(content), colour, size, shadow),
                          ui::Pickable::ignore());
    if (part) e.insert(*part);
}
void spawn_frame(ChildCommands& parent, const Screen& s, uint64_t sprite, float border) {
    assets::AtlasIconNode f =
        inputs::atlas_icon_node(s.in.assets, sprite, LinearColor::white(), border);
    parent.spawn(f.node, f.z_index, f.pickable, std::move(f.image));
}
// The star after a count or an owner's name, the atlas's star in the text's colour (the UI font
// has no star of its own).
void spawn_star(ChildCommands& parent, const Screen& s, const LinearColor& colour, float size,
                ClanPart part) {
    // The star's picture has a margin of its own: a little more than the text's size matches it.
    const float side = std::round(ui_kit::scaled_text_size(size, s.large) * 1.7f);
    ui::Node node;
    // The side is rounded to whole pixels: a scaled text size of 6 gives 6 x 1.7 = 10.2, so 10 px.
    node.width = ui::Val::px(side);
    node.height = ui::Val::px(side);
    // A crowded line must not squeeze the star out of its square.
    node.flex_shrink = 0.0f;
    ui::ImageNode star = inputs::atlas_image(s.in.assets, inputs::STAR);
    star.color = colour;
    parent.spawn(node, std::move(star), ui::Pickable::ignore(), part);
}
// A count followed by its star, on one line.
void spawn_starred(ChildCommands& parent, const Screen& s, std::string count,
                   const LinearColor& colour, float size, Shadow shadow, ClanPart part) {
    ui::Node line;
    line.align_items = ui::AlignItems::Center;
    line.flex_shrink = 0.0f;
    // The lambda captures by reference, here and in the other builders below, and so relies on
    // being run before with_children returns.
    parent.spawn(line, ui::Pickable::ignore()).with_children([&](ChildCommands& l) {
        spawn_text(l, s, std::move(count), colour, size, shadow, part);
        // The star repeats the count's row or tier number, so the two can be matched.
        spawn_star(l, s, colour, size, ClanPart{ClanRole::Star, part.row});
    });
}
ui::UiTransform scaled(float factor) {
    ui::UiTransform t;
    t.scale = {factor, factor};
    return t;
}
void spawn_focus_ring(ChildCommands& parent) {
    ui::Node ring;
    ring.position_type = ui::PositionType::Absolute;
    // Absolute with all four sides at 0, the ring covers its parent's box and takes no room among
    // the parent's other children.
    ring.left = ring.right = ring.top = ring.bottom = ui::Val::px(0.0f);
    ring.border = ui::UiRect::all(ui::Val::px(1.5f));
    // The z-index of 10 puts the ring over a button's label, which has 1. Ignoring the pointer
    // keeps the ring from catching presses meant for the row under it.
    parent.spawn(ring, ui::BorderColor::all(FOCUS_RING), ui::ZIndex{10}, ui::Pickable::ignore(),
                 ClanPart{ClanRole::FocusRing, 0});
}
// A bar `fraction` full (0-1), its track and fill in the colours.
void spawn_bar(ChildCommands& parent, float height, float fraction, const LinearColor& track,
               const LinearColor& fill, ClanPart fill_part) {
    ui::Node bar;
    bar.width = ui::Val::percent(100.0f);
    bar.height = ui::Val::px(height);
    bar.flex_shrink = 0.0f;
    bar.overflow = ui::Overflow::clip();
    parent.spawn(bar, ui::BackgroundColor{track}, ui::Pickable::ignore())
        .with_children([&](ChildCommands& inside) {
            if (fraction <= 0.0f) return;  // an empty bar is its track alone
            ui::Node f;
            f.height = ui::Val::percent(100.0f);
            // Clamped because a clan can win more than its goal: 200 wins of 180 is 1.11 and still
            // fills 100 percent.
            f.width = ui::Val::percent(std::clamp(fraction, 0.0f, 1.0f) * 100.0f);
            inside.spawn(f, ui::BackgroundColor{fill}, ui::Pickable::ignore(), fill_part);
        });
}
// The menu's two row observers: pointing focuses the row, a press performs it.
void observe_row(engine::EntityCommands& node, const menu::MenuRow& row, uint64_t index) {
    // The index must be the place of this same row in the menu's row list, since both are handed
    // on together to the pointer observers.
    node.insert(ui::Button{ui::ActivateOn::Press});
    menu::observe_row_pointer(node, row, index);
}

void spawn_header(ChildCommands& card, const Screen& s) {
    ui::Node row;
    row.column_gap = ui::Val::px(8.0f);
    row.align_items = ui::AlignItems::Center;
    card.spawn(row, ui::Pickable::ignore()).with_children([&](ChildCommands& r) {
        ui_kit::spawn_clan_emblem(r, s.kit(), s.clan.icon, s.clan.color, 34.0f);
        ui::Node col;
        col.flex_direction = ui::FlexDirection::Column;
        col.row_gap = ui::Val::px(1.0f);
        r.spawn(col, ui::Pickable::ignore()).with_children([&](ChildCommands& c) {
            // The name is cut first and put in capitals after, so the limit counts the characters
            // of the name as stored.
            spawn_text(c, s,
                       inputs::capitals(inputs::ellipsize(s.clan.name, inputs::SHOWN_NAME_CHARS)),
                       GOLD, 10.5f, Shadow::Names, ClanPart{ClanRole::ClanName, 0});
            const std::string count =
                std::to_string(s.clan.members.size()) + "/" +
                std::to_string(inputs::CLAN_MAX_MEMBERS) + " · " +
                inputs::clan_text(s.lang,
                                  s.clan.open ? ClanText::StateOpen : ClanText::StateClosed);
            spawn_text(c, s, count, GREY, 6.5f, Shadow::None, ClanPart{ClanRole::CountLine, 0});
        });
    });
}

void spawn_tier(ChildCommands& parent, const Screen& s, uint64_t tier) {
    const clan_menu::ClanTier& t = inputs::CLAN_TIERS[tier];
    // A tier the clan has no state for is drawn as neither reached nor received, the same rule as
    // in the row texts.
    const api::ClanTierView state =
        tier < s.clan.tiers.size() ? s.clan.tiers[tier] : api::ClanTierView{};
    ui::Node box;
    box.flex_direction = ui::FlexDirection::Column;
    box.padding = ui::UiRect::all(ui::Val::px(4.0f));
    box.row_gap = ui::Val::px(1.0f);
    box.align_items = ui::AlignItems::Center;
    box.justify_content = ui::JustifyContent::Center;
    // The box's colour and the count's colour follow reached, while the picture follows received,
    // so a tier reached but not yet received has a lit box with the first picture.
    parent
        .spawn(box, ui::BackgroundColor{state.reached ? TIER_REACHED : TIER_NOT},
               ui::Pickable::ignore(), ClanPart{ClanRole::TierBox, tier})
        .with_children([&](ChildCommands& b) {
            // The first two tiers share one crate and the third has the gold one. A received tier
            // shows the picture two places further in the atlas, so the gold crate goes from 10471
            // to 10473.
            const uint64_t sprite = (tier >= 2 ? inputs::TIER_GOLD_CRATE : inputs::TIER_CRATE) +
                                    (state.received ? 2 : 0);
            ui::Node pic;
            pic.width = ui::Val::px(20.0f);
            pic.height = ui::Val::px(20.0f);
            pic.flex_shrink = 0.0f;
            // For this role the part carries the sprite number and not the tier, which lets the
            // chosen picture be checked.
            b.spawn(pic, inputs::atlas_image(s.in.assets, sprite), ui::Pickable::ignore(),
                    ClanPart{ClanRole::TierPicture, sprite});
            spawn_starred(b, s, std::to_string(t.wins), state.reached ? GOLD : GREY, 6.0f,
                          Shadow::None, ClanPart{ClanRole::TierWins, tier});
            // Built from one character and then appended to, giving for example +200.
            std::string coins(1, '+');
            coins += std::to_string(t.coins);
            spawn_text(b, s, std::move(coins), PALE, 5.8f, Shadow::None);
        });
}

void spawn_weekly(ChildCommands& card, const Screen& s) {
    ui::Node block;
    block.flex_direction = ui::FlexDirection::Column;
    block.width = ui::Val::percent(100.0f);
    block.margin.top = ui::Val::px(2.0f);
    block.row_gap = ui::Val::px(4.0f);
    card.spawn(block, ui::Pickable::ignore()).with_children([&](ChildCommands& b) {
        // The wins are filled in first and the goal second, so a translated title has to take them
        // in that order.
        const std::string title =
            inputs::filled(inputs::filled(inputs::clan_text(s.lang, ClanText::WeeklyTitle),
                                          std::to_string(s.clan.wins)),
                           std::to_string(inputs::CLAN_WEEKLY_GOAL));
        spawn_text(b, s, title, PALE, 6.8f, Shadow::Buttons, ClanPart{ClanRole::GoalTitle, 0});
        // Both counts are made float before dividing; as whole numbers 90 / 180 would be 0 and not
        // 0.5. A result above 1 is left to spawn_bar to clamp.
        spawn_bar(b, 6.0f,
                  static_cast<float>(s.clan.wins) / static_cast<float>(inputs::CLAN_WEEKLY_GOAL),
                  GOAL_TRACK, GOLD, ClanPart{ClanRole::GoalFill, 0});
        ui::Node tiers;
        tiers.width = ui::Val::percent(100.0f);
        tiers.margin.top = ui::Val::px(2.0f);
        tiers.column_gap = ui::Val::px(4.0f);
        tiers.justify_content = ui::JustifyContent::SpaceBetween;
        b.spawn(tiers, ui::Pickable::ignore()).with_children([&](ChildCommands& row) {
            // One box for each entry of CLAN_TIERS, so the screen follows the table when its
            // length changes.
            for (uint64_t t = 0; t < inputs::CLAN_TIERS.size(); ++t) spawn_tier(row, s, t);
        });
    });
}

// A card button of menu row `index`: full width, its frame, its text and the focus looks.
void spawn_card_button(ChildCommands& parent, const Screen& s, uint64_t index, float height,
                       uint64_t sprite, float border, std::string label, float size, Shadow shadow,
                       ClanPart part) {
    // The index must lie inside s.in.rows, as it is used below without a check; both callers take
    // it from a walk over those rows.
    const bool focused = s.focused(index);
    ui::Node node;
    node.width = ui::Val::percent(100.0f);
    node.height = ui::Val::px(height);
    node.flex_shrink = 0.0f;
    node.justify_content = ui::JustifyContent::Center;
    node.align_items = ui::AlignItems::Center;
    // Focus enlarges the button by 3 percent through its transform, while the node keeps its width
    // and height.
    auto button = parent.spawn(node, scaled(focused ? 1.03f : 1.0f), part);
    observe_row(button, s.in.rows[index], index);
    button.with_children([&](ChildCommands& b) {
        spawn_frame(b, s, sprite, border);
        // The label's z-index of 1 is there to keep it in front of the button's frame.
        b.spawn(ui::Node{}, text_of(s, std::move(label), LinearColor::white(), size, shadow),
                ui::Pickable::ignore(), ui::ZIndex{1});
        if (focused) spawn_focus_ring(b);
    });
}

void spawn_card(ChildCommands& panel, const Screen& s) {
    ui::Node card;
    card.flex_direction = ui::FlexDirection::Column;
    // In portrait the card takes the full width above the list; otherwise it is a fixed column
    // beside it.
    card.width = s.portrait ? ui::Val::percent(100.0f) : ui::Val::px(198.0f);
    card.flex_shrink = 0.0f;
    card.padding = ui::UiRect::all(ui::Val::px(10.0f));
    card.row_gap = ui::Val::px(6.0f);
    card.align_items = ui::AlignItems::Center;
    panel
        .spawn(card, ui::BackgroundColor{PANEL}, ui::Pickable::ignore(),
               ClanPart{ClanRole::Card, 0})
        .with_children([&](ChildCommands& c) {
            spawn_frame(c, s, inputs::CARD_FRAME, 6.0f);
            spawn_header(c, s);
            spawn_weekly(c, s);
            const auto& rows = s.in.rows;
            // The button needs both a crate to open and a Crates row in the menu, because pressing
            // it performs that row. With either missing, no button is made.
            if (s.crates > 0) {
                const auto crate = std::ranges::find_if(rows, inputs::crate_row);
                if (crate != rows.end()) {
                    // The position in the row list is the menu row number, which the focus test
                    // and the pointer observers work with.
                    const auto index = static_cast<uint64_t>(crate - rows.begin());
                    spawn_card_button(c, s, index, 20.0f, inputs::CRATE_FRAME, 4.0f,
                                      inputs::filled(inputs::clan_text(s.lang, ClanText::OpenCrate),
                                                     std::to_string(s.crates)),
                                      7.2f, Shadow::Names, ClanPart{ClanRole::CrateButton, index});
                }
            }
            ui::Node column;
            column.flex_direction = ui::FlexDirection::Column;
            column.width = ui::Val::percent(100.0f);
            column.margin.top = ui::Val::px(4.0f);
            column.row_gap = ui::Val::px(4.0f);
            c.spawn(column, ui::Pickable::ignore()).with_children([&](ChildCommands& buttons) {
                // The buttons appear in the order of the menu rows, which keeps the order on
                // screen the same as that of the focus.
                for (uint64_t i = 0; i < rows.size(); ++i) {
                    const auto kind = inputs::clan_row(rows[i]);
                    // A row of another menu kind gives no clan kind, and an empty optional differs
                    // from both values, so it is skipped here too.
                    if (kind != ClanRow::Joining && kind != ClanRow::Leave) continue;
                    // Leave keeps its own frame when focused and relies on the ring and the scale;
                    // the joining button also changes its frame.
                    const uint64_t sprite = kind == ClanRow::Leave ? inputs::LEAVE_FRAME
                                            : s.focused(i)         ? inputs::BUTTON_FRAME_FOCUS
                                                                   : inputs::BUTTON_FRAME;
                    // The texts are a separate list that may be shorter than the rows; a button
                    // without a text is drawn with an empty label.
                    const std::string label = i < s.in.row_texts.size()
                                                  ? menu_screen::row_label(s.in.row_texts[i])
                                                  : std::string();
                    spawn_card_button(buttons, s, i, 18.0f, sprite, 4.0f, label, 7.0f,
                                      Shadow::Buttons, ClanPart{ClanRole::CardButton, i});
                }
            });
        });
}

// Makes the shared box of a request or member row, with its observers in place, and returns it so
// that the caller can add the children.
engine::EntityCommands spawn_list_row(ChildCommands& parent, const Screen& s, uint64_t index,
                                      float min_height, float pad_y, const LinearColor& back,
                                      ClanPart part) {
    ui::Node node;
    node.width = ui::Val::percent(100.0f);
    // A minimum and not a fixed height, so larger text can make the row taller instead of spilling
    // out.
    node.min_height = ui::Val::px(min_height);
    node.flex_shrink = 0.0f;
    node.padding = ui::UiRect::axes(ui::Val::px(6.0f), ui::Val::px(pad_y));
    node.align_items = ui::AlignItems::Center;
    auto row = parent.spawn(node, ui::BackgroundColor{back}, part);
    observe_row(row, s.in.rows[index], index);
    return row;
}

void spawn_request(ChildCommands& list, const Screen& s, uint64_t index,
                   const api::FriendRequest& request) {
    // Requests have green backs and members dark or gold ones, each with a focused shade, so the
    // two kinds stay apart in one list.
    const bool focused = s.focused(index);
    auto row = spawn_list_row(list, s, index, 22.0f, 2.0f, focused ? REQUEST_FOCUSED : REQUEST_NOT,
                              ClanPart{ClanRole::RequestRow, index});
    row.with_children([&](ChildCommands& r) {
        std::string asking = "+ ";
        asking += inputs::ellipsize(request.nick, inputs::SHOWN_NAME_CHARS);
        spawn_text(r, s, std::move(asking), PALE, 7.0f, Shadow::Buttons);
        ui::Node spacer;
        // The empty node takes the free width and so pushes the accept word to the right edge of
        // the row.
        spacer.flex_grow = 1.0f;
        r.spawn(spacer, ui::Pickable::ignore());
        // The word is no button of its own: it ignores the pointer, and a press anywhere on the
        // row performs the request's menu row.
        spawn_text(r, s, inputs::capitals(inputs::clan_text(s.lang, ClanText::Accept)), GOLD, 6.8f,
                   Shadow::Names);
        if (focused) spawn_focus_ring(r);
    });
}

// Two numbers are in play: index is the place in the menu's rows, for focus and presses, and
// member_index the place in clan.members. The caller has checked the second against the list.
void spawn_member(ChildCommands& list, const Screen& s, uint64_t index, uint64_t member_index) {
    const api::ClanMember& member = s.clan.members[member_index];
    const bool focused = s.focused(index);
    const bool owner = member.id == s.clan.owner;
    // Takes member_index, because arming stores the row's own index and not its place in the menu.
    const bool armed = clan_menu::row_armed(s.online, ClanRow::Member, member_index);
    auto row = spawn_list_row(list, s, index, 24.0f, 3.0f, focused ? MEMBER_FOCUSED : MEMBER_NOT,
                              ClanPart{ClanRole::MemberRow, index});
    row.with_children([&](ChildCommands& r) {
        ui::Node face;
        face.width = ui::Val::px(16.0f);
        face.height = ui::Val::px(16.0f);
        face.flex_shrink = 0.0f;
        face.margin.right = ui::Val::px(6.0f);
        // The face's part carries this sprite number in place of the menu row.
        const uint64_t sprite = member_face(member);
        r.spawn(face, inputs::atlas_image(s.in.assets, sprite), ui::Pickable::ignore(),
                ClanPart{ClanRole::MemberFace, sprite});
        ui::Node middle;
        middle.flex_direction = ui::FlexDirection::Column;
        // The middle column takes all width left between the face and the wins, which lines the
        // wins up at the right edge.
        middle.flex_grow = 1.0f;
        middle.row_gap = ui::Val::px(2.0f);
        middle.margin.right = ui::Val::px(6.0f);
        r.spawn(middle, ui::Pickable::ignore()).with_children([&](ChildCommands& m) {
            const LinearColor colour = owner ? GOLD : PALE;
            std::string nick = inputs::ellipsize(member.nick, inputs::SHOWN_NAME_CHARS);
            // The account is tested before its id is read; when signed out no row gets the own
            // mark.
            const bool me = s.player && member.id == *s.player;
            const ClanPart name_part{ClanRole::MemberName, index};
            // A plain name carries the MemberName part on its text. With a star or the own mark
            // the part moves to the line around them, so each member has exactly one such part.
            if (!owner && !me) {
                spawn_text(m, s, std::move(nick), colour, 7.0f, Shadow::Buttons, name_part);
            } else {
                ui::Node line;
                line.align_items = ui::AlignItems::Center;
                m.spawn(line, ui::Pickable::ignore(), name_part)
                    .with_children([&](ChildCommands& l) {
                        spawn_text(l, s, std::move(nick), colour, 7.0f, Shadow::Buttons);
                        if (owner) spawn_star(l, s, colour, 7.0f, ClanPart{ClanRole::Star, index});
                        if (me)
                            spawn_text(l, s, inputs::clan_text(s.lang, ClanText::You), colour, 7.0f,
                                       Shadow::Buttons);
                    });
            }
            // The bar is measured against the best member and not the weekly goal: 15 wins where
            // the best has 60 fills a quarter. The best member's bar is full, unless nobody has a
            // win, when 0 / 1 leaves only the track.
            spawn_bar(m, 3.0f, static_cast<float>(member.wins) / static_cast<float>(s.top_wins),
                      WIN_TRACK, WIN_FILL, ClanPart{ClanRole::WinFill, index});
        });
        // An armed row asks its question where the wins stand, so a second press is never blind.
        const ClanPart value{ClanRole::MemberValue, index};
        if (armed) {
            spawn_text(r, s, inputs::clan_text(s.lang, ClanText::RemoveQuestion), GOLD, 7.5f,
                       Shadow::Names, value);
        } else {
            spawn_text(r, s, std::to_string(member.wins), GOLD, 7.5f, Shadow::Names, value);
            // The star belongs to the number, so it is left out while the question is shown.
            spawn_star(r, s, GOLD, 7.5f, ClanPart{ClanRole::Star, index});
        }
        if (focused) spawn_focus_ring(r);
    });
}

void spawn_list(ChildCommands& panel, const Screen& s) {
    ui::Node list;
    list.flex_direction = ui::FlexDirection::Column;
    // With 8 px of padding above and below, these heights leave 144 px and 202 px for the rows.
    // Those are the views list_scroll_offset counts with, so the numbers have to change together.
    list.height = ui::Val::px(s.portrait ? 160.0f : 218.0f);
    list.max_width = ui::Val::px(252.0f);
    list.padding = ui::UiRect::all(ui::Val::px(8.0f));
    // The gap of 4 px and a member row's 24 px make the 28 px step of the scroll rule.
    list.row_gap = ui::Val::px(4.0f);
    list.flex_grow = 1.0f;
    list.overflow = ui::Overflow{ui::OverflowAxis::Visible, ui::OverflowAxis::Scroll};
    // The screen is built anew each time, so the offset kept by the menu is put back here; without
    // it the list would jump to its top on every rebuild.
    panel
        .spawn(list, ui::BackgroundColor{PANEL}, ui::ScrollPosition{s.in.scroll.offset, 0.0f},
               inputs::DragScroll{}, ClanPart{ClanRole::List, 0})
        .with_children([&](ChildCommands& l) {
            spawn_frame(l, s, inputs::LIST_FRAME, 6.0f);
            spawn_text(l, s,
                       inputs::filled(inputs::clan_text(s.lang, ClanText::Members),
                                      std::to_string(s.clan.members.size())),
                       GOLD, 8.5f, Shadow::Names, ClanPart{ClanRole::ListTitle, 0});
            const auto& rows = s.in.rows;
            for (uint64_t i = 0; i < rows.size(); ++i) {
                const auto kind = inputs::clan_row(rows[i]);
                // For these rows the second value is the index into the clan's requests or
                // members.
                const uint64_t at = rows[i].value2;
                // The rows and the clan's record can differ in length for a moment; a row pointing
                // past the end is left out instead of being read.
                if (kind == ClanRow::JoinRequest && at < s.clan.requests.size())
                    spawn_request(l, s, i, s.clan.requests[at]);
                else if (kind == ClanRow::Member && at < s.clan.members.size())
                    spawn_member(l, s, i, at);
            }
        });
}

}  // namespace

float list_scroll_offset(std::span<const menu::MenuRow> rows, uint64_t focus, bool short_view,
                         float offset) {
    const std::vector<uint64_t> list = clan_list_rows(rows);
    // The focus is a menu row number; its place within the list rows, not the number itself,
    // decides how far down the row stands.
    const auto at = std::ranges::find(list, focus);
    // Focus on a card button, for example, leaves the list where it was.
    if (at == list.end()) return offset;
    constexpr float MARGIN = 6.0f;
    constexpr float HEIGHT = 24.0f;
    // The row at place 4 has its top at 16 + 28 x 4 = 128 px.
    const float top = 16.0f + 28.0f * static_cast<float>(at - list.begin());
    const float view = short_view ? 144.0f : 202.0f;
    // The row's top and bottom as seen in the view, after scrolling by the present offset.
    const float r = top - offset;
    const float b = top + HEIGHT - offset;
    float d = 0.0f;
    // A row too near the top is moved to 6 px below it, and one too near the bottom to 6 px above
    // that. In the short view at offset 0, place 4 ends at 152, past 138, so the offset becomes
    // 14. Going back to place 0 then puts its top at 2, so the offset drops by 4 to 10. The size
    // test would favour the top for a row filling the view; here it compares 36 with 144 or 202.
    if (r < MARGIN || b - r + 2.0f * MARGIN >= view)
        d = r - MARGIN;
    else if (b > view - MARGIN)
        d = b - (view - MARGIN);
    // Keeps the result from being negative, also when the offset passed in was below 0 and the row
    // needed no move.
    return std::max(offset + d, 0.0f);
}

uint64_t member_face(const api::ClanMember& member) {
    // The slot is capped at the last portrait, so slot 80 shows face 67 instead of a picture
    // outside the portraits.
    if (const auto slot = inputs::slot_of_kind(member.skin, inputs::SKIN_KIND))
        return inputs::SKIN_FACES + std::min<uint32_t>(*slot, inputs::LAST_SKIN_FACE);
    // The race number is narrowed to a byte, and race_face takes its remainder by the number of
    // races, so any value gives a face.
    return inputs::race_face(static_cast<uint8_t>(member.race));
}

void build_clan_screen(ChildCommands& root, const menu_screen::ScreenInputs& in) {
    const online_ui::OnlineUi* online = in.view.online;
    const api::ClanView* clan = online != nullptr ? inputs::clan_view(*online) : nullptr;
    if (clan == nullptr) return;  // the dispatcher shows the list page then
    // The values go in by position and must follow the order of Screen's fields; those after the
    // language are placeholders, set just below.
    Screen s{in, *online, *clan, in.language, false, false, false, 0, 1, std::nullopt};
    // Portrait needs the touch layout as well, so a tall, narrow window on a desktop keeps the
    // card and list side by side.
    s.portrait = in.touch_layout && in.viewport.height > in.viewport.width;
    s.large = in.touch_layout;
    s.focus_shown = !in.touch_layout;
    s.crates = inputs::crate_count(*online);
    // Done before any row is drawn, as each win bar is a share of this maximum.
    for (const api::ClanMember& m : clan->members) s.top_wins = std::max(s.top_wins, m.wins);
    if (online->account) s.player = online->account->id;

    ui::Node panel;
    // The panel covers its whole parent, and the padding keeps the card and the list off the
    // edges.
    panel.position_type = ui::PositionType::Absolute;
    panel.left = panel.top = ui::Val::px(0.0f);
    panel.width = panel.height = ui::Val::percent(100.0f);
    panel.padding.left = panel.padding.right = ui::Val::px(12.0f);
    panel.padding.top = ui::Val::px(34.0f);
    panel.padding.bottom = ui::Val::px(10.0f);
    // Stacked, the two parts stretch over the width; side by side, they are centred and start at
    // the same top.
    if (s.portrait) {
        panel.flex_direction = ui::FlexDirection::Column;
        panel.row_gap = ui::Val::px(8.0f);
        panel.align_items = ui::AlignItems::Stretch;
    } else {
        panel.flex_direction = ui::FlexDirection::Row;
        panel.column_gap = ui::Val::px(10.0f);
        panel.justify_content = ui::JustifyContent::Center;
        panel.align_items = ui::AlignItems::Start;
    }
    root.spawn(panel, ui::Pickable::ignore(), ClanPart{ClanRole::Panel, 0})
        .with_children([&](ChildCommands& p) {
            // The card is made first, which puts it above the list in portrait and to its left
            // otherwise.
            spawn_card(p, s);
            spawn_list(p, s);
        });
}

void plugin(dunavrel_engine::App& app) {
    auto& world = app.world();
    // The defaults go in only when no builders exist yet, so builders set by other plugins are
    // kept, and resource_mut below finds a resource in either case.
    if (!world.contains_resource<menu_screen::ScreenBuilders>())
        app.insert_resource(menu_screen::default_screen_builders());
    auto builders = world.resource_mut<menu_screen::ScreenBuilders>();
    // Only the clan's two hooks are replaced; the other builders stay as they were.
    builders->clan = &build_clan_screen;
    builders->clan_scroll = [](const menu_screen::ScreenInputs& in, float offset) {
        // This must stay the same test as portrait in build_clan_screen: it picks the 144 px view
        // exactly when the list is built 160 px high. If they differed, the focused row could stop
        // outside the view.
        const bool short_view = in.touch_layout && in.viewport.width < in.viewport.height;
        return list_scroll_offset(in.rows, in.focus, short_view, offset);
    };
}

}  // namespace dunavrel_client::clan_screen
