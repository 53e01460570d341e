// The play-with-friends screen's friends panel: signed in, the invitations and friends in open
// rooms, further online friends, the summary and "All friends"; signed out, what an account
// brings, the sign-in button and the name strip.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "client/src/screens/social_screen/inputs.hpp"
#include "client/src/screens/social_screen/parts.hpp"
#include "client/src/screens/social_screen/social_screen.hpp"
#include "client/src/screens/social_screen/words.hpp"

namespace dunavrel_client::social_screen {
namespace {

namespace engine = dunavrel_engine;
namespace ui = dunavrel_engine::ui;
using K = menu::MenuRowKind;
using namespace parts;

// The defaults are the compact sizes. panel_sizes fills the struct by position, so a new or moved
// field has to be matched in its braced list there.
struct PanelSizes {
    float row = 21, footer = 16, button = 18, strip_label = 7;
};
// `roomy` is the touch layout flag at each call. social_panel_plan and the spawning functions must
// pass the same value, or the row count would be worked out for heights other than those drawn.
PanelSizes panel_sizes(bool roomy) {
    if (!roomy) return {};
    return {28, 22, 24, 7.5f};
}

std::string offline_text(Lang lang, uint32_t offline) {
    return words::say_number(lang, words::Word::OfflineCount, offline);
}

// Draws a friend who is online but has no menu row. Nothing here is a button or gets an observer,
// and the nodes ignore picking, so the row takes neither focus nor a press.
void spawn_info_row(ChildCommands& parent, const ScreenInputs& in, const api::Friend& person,
                    float width, float height) {
    ui::Node n = ui_kit::fixed_node(width, height);
    n.padding = {ui::Val::px(3), ui::Val::px(4), ui::Val::px(0), ui::Val::px(1)};
    n.column_gap = ui::Val::px(4);
    n.align_items = ui::AlignItems::Center;
    const LinearColor tint = presence_colour(presence_byte(person.presence));
    parent.spawn(n, ui::Pickable::ignore()).with_children([&](ChildCommands& r) {
        spawn_friend_badge(r, kit_of(in), static_cast<uint64_t>(person.id), tint, false);
        ui::Node column;
        column.flex_direction = ui::FlexDirection::Column;
        column.row_gap = ui::Val::px(1);
        // With the default minimum a flex item won't shrink below its text. Zero lets the column
        // narrow to the room beside the badge, and the clip cuts off what still sticks out.
        column.min_width = ui::Val::px(0);
        column.overflow = ui::Overflow::clip();
        r.spawn(column, ui::Pickable::ignore()).with_children([&](ChildCommands& t) {
            spawn_line(t, in, ui_kit::ellipsize(person.nick, 16, false), pale(), 7.0f);
            spawn_line(t, in,
                       ui_kit::ellipsize(inputs::lobby_detail_text(in.language, person.presence),
                                         30, false),
                       tint, 5.5f);
        });
    });
}

// `index` is the button's place in in.rows. It is compared with in.focus and handed to the
// observers, so it must be the row's own index and not a position within the panel.
void spawn_all_friends(ChildCommands& parent, const ScreenInputs& in, uint64_t index,
                       float height) {
    // The touch layout never shows focus, even when in.focus names this row.
    const bool focused = !in.touch_layout && in.focus == index;
    const std::string label = words::say(in.language, words::Word::AllFriends);
    // The width below is estimated from this size, while spawn_line puts its own 6.5 through the
    // same rule. Change both numbers together, or the label and its button drift apart.
    const float s = text_size(in, 6.5f);
    // Estimates the text width from the character count instead of measuring it. With 11
    // characters at size 6.5: 11 * 6.5 * 0.55 + 22 = 61.3, so the button is 61 wide.
    const float width =
        std::floor(static_cast<float>(ui_kit::char_count(label)) * s * 0.55f + 22.0f);
    ui::Node n = ui_kit::fixed_node(width, height);
    n.padding = {ui::Val::px(5), ui::Val::px(5), ui::Val::px(0), ui::Val::px(2)};
    n.column_gap = ui::Val::px(4);
    n.align_items = ui::AlignItems::Center;
    n.justify_content = ui::JustifyContent::Center;
    ui::UiTransform look;
    if (focused) look.scale = {1.03f, 1.03f};
    auto button = parent.spawn(n, look, ui::Button{ui::ActivateOn::Press});
    observe_row(button, menu::row_of(K::Friends), index);
    button.with_children([&](ChildCommands& b) {
        spawn_frame(b, in, focused ? inputs::SECONDARY_FRAME_FOCUS : inputs::SECONDARY_FRAME,
                    white(), 4.0f);
        spawn_line(b, in, label, focused ? white() : pale(), 6.5f);
        ui::ImageNode arrow = inputs::atlas_image(in.assets, inputs::ARROW);
        arrow.color = focused ? white() : gold();
        ui::UiTransform turn;
        turn.rotation = std::numbers::pi_v<float> / 2.0f;
        b.spawn(ui_kit::fixed_node(5.0f, 5.0f), std::move(arrow), turn, ui::Pickable::ignore());
    });
}

// Tells whether the panel's frame is lit. Signed out, only the sign-in row counts: the name strip
// is spawned beside the panel, so focus on it leaves the frame unlit.
bool panel_focused(const ScreenInputs& in) {
    // The bounds check has to come before in.rows is indexed, as the focus may lie past the end,
    // for example when there are no rows.
    if (in.touch_layout || in.focus >= in.rows.size()) return false;
    const MenuRow& row = in.rows[in.focus];
    if (!in.view.signed_in) return row.kind == K::SignIn;
    return row.kind == K::SignIn || row.kind == K::Friends || row.kind == K::FriendEntry;
}

// Stacks the title, the menu's friend rows, the plan's info rows and the footer. `e` is the inner
// width worked out by build_social_panel; the full rect serves only for the height the plan needs.
void spawn_signed_in(ChildCommands& c, const ScreenInputs& in, const Rect& rect, float e) {
    const PanelSizes sz = panel_sizes(in.touch_layout);
    const std::optional<api::FriendsView> none;
    const auto* friends = inputs::friends(in);
    // When there is no friends object the empty optional takes its place, and the plan then
    // answers with the loading text. The plan keeps pointers to friends, so `view` must stay valid
    // until the info rows are spawned.
    const std::optional<api::FriendsView>& view = friends != nullptr ? *friends : none;
    const PanelPlan plan =
        social_panel_plan(in.language, in.rows, view, rect.height(), in.touch_layout);
    // Until the friends have loaded online_count is unset, and the empty string leaves the title
    // without a counter.
    spawn_block_title(c, in, e, words::say(in.language, words::Word::FriendsNow),
                      plan.online_count.value_or(std::string()));
    std::size_t shown = 0;
    // Walks all the rows so that `i` stays the index in in.rows, which focus and presses refer to;
    // counting friend entries alone would give the wrong number.
    for (std::size_t i = 0; i < in.rows.size(); ++i) {
        if (in.rows[i].kind != K::FriendEntry) continue;
        spawn_social_row(c, in, i, in.rows[i], 1, e, sz.row);
        ++shown;
    }
    for (const api::Friend* person : plan.info_rows) spawn_info_row(c, in, *person, e, sz.row);
    // The plan fills empty_text in every case, so the choice to show it is made here: only when
    // neither a menu row nor an info row was drawn.
    if (shown == 0 && plan.info_rows.empty()) {
        ui::Node grow;
        grow.flex_grow = 1.0f;
        grow.align_items = ui::AlignItems::Center;
        grow.justify_content = ui::JustifyContent::Center;
        c.spawn(grow, ui::Pickable::ignore()).with_children([&](ChildCommands& g) {
            spawn_wrapped(g, in, plan.empty_text, steel(), 6.5f, e - 8.0f);
        });
    }
    // Takes up the free height, which pushes the footer to the bottom when there are few rows.
    spawn_spacer(c);
    ui::Node footer = ui_kit::fixed_node(e, sz.footer);
    footer.column_gap = ui::Val::px(4);
    footer.align_items = ui::AlignItems::Center;
    c.spawn(footer, ui::Pickable::ignore()).with_children([&](ChildCommands& f) {
        if (plan.summary) spawn_line(f, in, *plan.summary, steel(), 5.5f);
        spawn_spacer(f);
        // The button exists only if the menu has a Friends row. Without one the footer keeps just
        // its summary.
        if (const auto index = row_index(in, menu::row_of(K::Friends)))
            spawn_all_friends(f, in, *index, sz.footer);
    });
}

// The spacers before the pictures and after the text centre both between the title and the button.
void spawn_signed_out(ChildCommands& c, const ScreenInputs& in, float e) {
    const PanelSizes sz = panel_sizes(in.touch_layout);
    spawn_block_title(c, in, e,
                      std::string(texts::online_text(in.language, texts::OnlineText::Friends)), {});
    spawn_spacer(c);
    ui::Node samples;
    samples.column_gap = ui::Val::px(4);
    const LinearColor slot_colours[3] = {LinearColor::srgb(0.24f, 0.47f, 0.86f),
                                         LinearColor::srgb(0.27f, 0.67f, 0.31f),
                                         LinearColor::srgb(0.66f, 0.33f, 0.78f)};
    c.spawn(samples, ui::Pickable::ignore()).with_children([&](ChildCommands& s) {
        // Slots run from 1 to 3 because the slot number also picks the avatar sprite; the colour
        // array starts at 0, hence slot - 1.
        for (uint64_t slot = 1; slot <= 3; ++slot) {
            ui::Node box;
            box.padding = ui::UiRect::all(ui::Val::px(1));
            box.flex_shrink = 0.0f;
            s.spawn(box, ui::Pickable::ignore()).with_children([&](ChildCommands& b) {
                spawn_frame(b, in, inputs::RING, slot_colours[slot - 1], 3.0f);
                spawn_picture(b, in, ui_kit::avatar_sprite(static_cast<uint8_t>(slot)), 16.0f,
                              16.0f, white());
            });
        }
    });
    spawn_wrapped(c, in, words::say(in.language, words::Word::AccountAbout), steel(), 6.5f,
                  e - 8.0f);
    spawn_spacer(c);
    const auto index = row_index(in, menu::row_of(K::SignIn));
    // Without a sign-in row in the menu the panel ends with the text, since a button would have no
    // row index to report.
    if (!index) return;
    const bool focused = !in.touch_layout && in.focus == *index;
    ui::Node n = ui_kit::fixed_node(e, sz.button);
    n.padding = {ui::Val::px(5), ui::Val::px(5), ui::Val::px(0), ui::Val::px(2)};
    n.align_items = ui::AlignItems::Center;
    n.justify_content = ui::JustifyContent::Center;
    ui::UiTransform look;
    if (focused) look.scale = {1.03f, 1.03f};
    auto button = c.spawn(n, look, ui::Button{ui::ActivateOn::Press});
    observe_row(button, menu::row_of(K::SignIn), *index);
    button.with_children([&](ChildCommands& b) {
        spawn_frame(b, in, focused ? inputs::PRIMARY_FRAME_FOCUS : inputs::PRIMARY_FRAME, white(),
                    4.0f);
        spawn_line(b, in,
                   std::string(texts::menu_text(in.language, texts::MenuText::SignInOrSignUp)),
                   white(), 7.5f);
    });
}

void spawn_name_strip(ChildCommands& parent, const ScreenInputs& in, const Rect& rect,
                      uint64_t index) {
    const PanelSizes sz = panel_sizes(in.touch_layout);
    const bool focused = !in.touch_layout && in.focus == index;
    ui::Node n = placed(rect);
    n.padding = {ui::Val::px(5), ui::Val::px(5), ui::Val::px(0), ui::Val::px(2)};
    n.column_gap = ui::Val::px(4);
    n.align_items = ui::AlignItems::Center;
    ui::UiTransform look;
    if (focused) look.scale = {1.03f, 1.03f};
    auto strip = parent.spawn(n, look, ui::Button{ui::ActivateOn::Press});
    observe_row(strip, menu::row_of(K::NameField), index);
    // row_texts may be shorter than the rows, so a missing entry becomes empty texts instead of a
    // read past the end.
    const menu::RowTexts texts =
        index < in.row_texts.size() ? in.row_texts[index] : menu::RowTexts{};
    // A missing value is shown as a dash. Taking dashes out leaves an empty string, so the field
    // gets the dash as its placeholder and not as text of the name.
    std::string value = without_dashes(texts.value.value_or(std::string()));
    strip.with_children([&](ChildCommands& s) {
        spawn_frame(s, in, focused ? inputs::SECONDARY_FRAME_FOCUS : inputs::SECONDARY_FRAME,
                    white(), 4.0f);
        spawn_line(s, in, texts.label, focused ? white() : pale(), sz.strip_label);
        spawn_spacer(s);
        ui_kit::ListRowSpec spec;
        spec.width = std::floor(rect.width() / 2.0f);
        spec.height = rect.height() - 4.0f;
        spec.text = std::move(value);
        spec.placeholder = std::string(DASH);
        spec.font_size = sz.strip_label;
        // The field counts as being edited for as long as there is an edited text for the player
        // name.
        spec.editing = inputs::edited_text(in, menu::TextFieldKind::PlayerName).has_value();
        ui_kit::spawn_list_row(s, kit_of(in), spec);
    });
}

}  // namespace

// Works out what the panel shows without spawning anything. The menu rows come first, and online
// friends not among them fill the room left. info_rows holds pointers, so the friends passed in
// must outlive the plan.
PanelPlan social_panel_plan(Lang lang, std::span<const MenuRow> rows,
                            const std::optional<api::FriendsView>& friends, float panel_height,
                            bool roomy) {
    const PanelSizes sz = panel_sizes(roomy);
    PanelPlan plan;
    // Compact and 150 high: (150 - 16 - 22) / (21 + 2) = 4.87, so 4 rows fit. Roomy at the same
    // height: (150 - 22 - 22) / (28 + 2) = 3.53, so 3.
    const float m = std::floor((panel_height - sz.footer - 22.0f) / (sz.row + 2.0f));
    // A very low panel gives a negative count, and converting that to an unsigned type is
    // undefined, so it becomes 0 first.
    plan.fit = m < 0.0f ? 0 : static_cast<uint32_t>(m);
    std::size_t n = 0;
    std::vector<uint64_t> joinable;
    for (const MenuRow& row : rows) {
        const auto item = inputs::social_item(row);
        if (!item) continue;
        // Invitations and joinable friends both use up a place, but only the joinable ones give an
        // id to skip below.
        ++n;
        if (item->kind == ItemKind::Joinable) joinable.push_back(item->id);
    }
    // Not loaded is different from an empty list: online_count and summary stay unset, so the
    // panel shows neither a counter nor a summary.
    if (!friends) {
        plan.empty_text = std::string(texts::online_text(lang, texts::OnlineText::Loading));
        return plan;
    }
    plan.empty_text = words::say(lang, words::Word::NobodyOnline);
    std::vector<const api::Friend*> online;
    for (const api::Friend* f : inputs::sort_friends(friends->friends))
        if (presence_byte(f->presence) != 0) online.push_back(f);
    plan.online = static_cast<uint32_t>(online.size());
    plan.offline = static_cast<uint32_t>(friends->friends.size()) - plan.online;
    plan.online_count = words::say_number(lang, words::Word::OnlineCount, plan.online);
    // The test also protects the unsigned subtraction, which would wrap to a huge room if the menu
    // rows already filled the panel.
    if (plan.fit > n) {
        const std::size_t room = plan.fit - n;
        for (const api::Friend* f : online) {
            if (plan.info_rows.size() >= room) break;
            const auto id = static_cast<uint64_t>(f->id);
            // This friend already has a row of their own, so listing them again would show them
            // twice.
            if (std::find(joinable.begin(), joinable.end(), id) != joinable.end()) continue;
            plan.info_rows.push_back(f);
        }
    }
    // Online friends already on display. With 7 online, room for 4 rows, one invitation and one
    // joinable friend, 2 info rows are added; 1 + 2 = 3 are told and 4 hidden. Invitations don't
    // count here, as their rows carry no friend id.
    const auto told = static_cast<int64_t>(joinable.size() + plan.info_rows.size());
    // The rows and the friends list are separate inputs, so more may be told than are online; the
    // signed arithmetic and the floor of 0 keep that from wrapping.
    const int64_t hidden = std::max<int64_t>(static_cast<int64_t>(plan.online) - told, 0);
    plan.summary = offline_text(lang, plan.offline);
    // The hidden count goes in front of the offline count. No separator is added here, so any
    // spacing has to come from the wording.
    if (hidden > 0)
        plan.summary->insert(
            0, words::say_number(lang, words::Word::MoreOnline, static_cast<uint64_t>(hidden)));
    return plan;
}

// Picks the entries that become menu rows, whatever the panel's height; the plugin registers it
// with the menu. Up to two invitations come first, then friends in lobbies with a free place.
std::vector<MenuRow> social_panel_rows(const online_ui::OnlineUi& online) {
    std::vector<MenuRow> rows;
    constexpr std::size_t CARDS = 2, MOST = 6;
    for (std::size_t i = 0; i < std::min<std::size_t>(online.social.invites.size(), 2); ++i)
        rows.push_back(
            friends_menu::social_row({ItemKind::Invite, 0, online.social.invites[i].serial, 0}));
    // Invitations are listed even before the friends have loaded.
    if (!online.social.friends) return rows;
    for (const api::Friend* f : inputs::sort_friends(online.social.friends->friends)) {
        // Leaves at most 6 - 2 = 4 rows, invitations included: two invitations leave room for two
        // friends, none leaves room for four.
        if (CARDS + rows.size() >= MOST) break;
        const auto* lobby = std::get_if<api::Presence::Lobby>(&f->presence.state);
        // Skips friends who aren't in a lobby and lobbies that are full, such as 4 members of 4.
        if (lobby == nullptr || lobby->members >= lobby->capacity) continue;
        rows.push_back(
            friends_menu::social_row({ItemKind::Joinable, 0, 0, static_cast<uint64_t>(f->id)}));
    }
    return rows;
}

namespace parts {

// The name strip is a child of `parent`, not of the panel. It needs all three: a signed-out
// player, a place in the layout and a NameField row.
void build_social_panel(ChildCommands& parent, const ScreenInputs& in, const SocialLayout& layout) {
    if (!in.view.signed_in && layout.name_strip)
        if (const auto index = row_index(in, menu::row_of(K::NameField)))
            spawn_name_strip(parent, in, *layout.name_strip, *index);
    const Rect& rect = layout.friends_panel;
    // The inner width that the title, rows, footer and sign-in button share.
    const float e = rect.width() - 10.0f;
    auto panel = ui_kit::spawn_frame_panel(
        parent, ui_kit::PanelRect{rect.left, rect.top, rect.right, rect.bottom}, panel_focused(in),
        true);
    panel.with_children([&](ChildCommands& c) {
        if (in.view.signed_in)
            spawn_signed_in(c, in, rect, e);
        else
            spawn_signed_out(c, in, e);
    });
}

}  // namespace parts

}  // namespace dunavrel_client::social_screen
