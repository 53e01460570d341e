// The dispatcher: picks the builder of the screen kind, gives every screen but home the top
// bar, and ends with the key-hint footer; and this module's own builders of the top bar, the
// plain list page and the footer.
#include <algorithm>
#include <cmath>

#include "client/src/shell/menu_screen/inputs.hpp"
#include "client/src/shell/menu_screen/menu_screen.hpp"
#include "client/src/shell/menu_screen/steps.hpp"
#include "client/src/shell/menu_screen/titles.hpp"
#include "engine/src/ui/picking.hpp"

namespace dunavrel_client::menu_screen {
namespace {

namespace ui = dunavrel_engine::ui;
using dunavrel_engine::render::LinearColor;

// The most rows that the prepared-label list spawns at once off touch. spawn_list_page keeps the
// focus near the middle of this window, with 6 rows before it where there is room.
constexpr uint64_t VISIBLE_ROWS = 12;

// Pairs the touch flag with the assets, so text sizes and shared widgets follow the same layout
// choice as the code here.
ui_kit::Kit kit_for(const ScreenInputs& in) {
    return ui_kit::Kit{in.touch_layout, in.assets};
}

LinearColor muted() {
    return LinearColor::srgb(0.658824f, 0.713726f, 0.823529f);
}
LinearColor light() {
    return LinearColor::srgb(0.92549f, 0.94902f, 0.988235f);
}
LinearColor gold() {
    return LinearColor::srgb(1.0f, 0.831373f, 0.298039f);
}

// Spreads the parts of one icon node over a single spawned entity. The image is moved out of the
// local f, so f must not be read after the spawn.
void spawn_frame(ChildCommands& parent, const ScreenInputs& in, uint64_t sprite,
                 const LinearColor& tint, float scale) {
    assets::AtlasIconNode f = inputs::atlas_icon_node(in.assets, sprite, tint, scale);
    parent.spawn(f.node, f.z_index, f.pickable, std::move(f.image));
}

// ---- The top bar.

void spawn_screen_top_bar(ChildCommands& root, const ScreenInputs& in, const TopBarSpec& spec) {
    ui_kit::TopBar bar;
    bar.icon = spec.badge;
    bar.heading = spec.title;
    bar.crumbs = spec.crumbs;
    bar.back_key = spec.back_key;
    // Points into the caller's inputs instead of copying, so `in` has to stay alive while the bar
    // is built. Null stands for a bar without the chip.
    bar.chip = spec.with_chip ? &in.chip : nullptr;
    ui_kit::spawn_top_bar(root, kit_for(in), bar, &queue_menu_back);
}

// ---- The plain list page: the menu's list panel, or, for inputs made without a world, the
// prepared labels in a frame.

void spawn_page_row(ChildCommands& list, const ScreenInputs& in, uint64_t index, float width,
                    float height, float size) {
    // On touch no row is drawn as focused, even though in.focus still holds an index. The flag
    // drives the scale, the frame sprite and both text colours below.
    const bool focused = index == in.focus && !in.touch_layout;
    const MenuRow row = in.rows[index];
    // Prepared texts win; an index past their end falls back to the plain label with no value. The
    // fallback reads in.labels unchecked, so labels must reach as far as rows wherever row_texts
    // is shorter.
    const menu::RowTexts texts = index < in.row_texts.size()
                                     ? in.row_texts[index]
                                     : menu::RowTexts{in.labels[index], std::nullopt};
    ui::Node node;
    node.width = ui::Val::px(width);
    node.height = ui::Val::px(height);
    node.flex_shrink = 0.0f;
    node.align_items = ui::AlignItems::Center;
    // A row with a value pushes label and value to opposite edges; a row with a label alone
    // centres it.
    node.justify_content =
        texts.value ? ui::JustifyContent::SpaceBetween : ui::JustifyContent::Center;
    node.padding = ui::UiRect::axes(ui::Val::px(7.0f), ui::Val::px(0.0f));
    ui::UiTransform look;
    if (focused) look.scale = {1.03f, 1.03f};
    auto button = list.spawn(node, look, ui::Button{ui::ActivateOn::Press});
    const float scaled = ui_kit::scaled_text_size(kit_for(in), size);
    const LinearColor label = focused ? LinearColor::white() : light();
    const LinearColor value = focused ? LinearColor::white() : gold();
    button.with_children([&](ChildCommands& inside) {
        // A row that can't be selected gets no frame and a gold label, which sets it apart from
        // the choices around it. The frame is spawned before the texts.
        const bool selectable = menu::row_selectable(row);
        if (selectable) {
            spawn_frame(inside, in, focused ? inputs::ROW_FRAME_FOCUS : inputs::ROW_FRAME,
                        LinearColor::white(), 4.0f);
        }
        inside.spawn(ui::Node{},
                     ui_kit::line_text(texts.label, selectable ? label : gold(), scaled),
                     ui::Pickable::ignore());
        if (texts.value)
            inside.spawn(ui::Node{}, ui_kit::line_text(*texts.value, value, scaled),
                         ui::Pickable::ignore());
    });
    // Hooks the pointer handling to the spawned button, passing the index in the full row list,
    // not the position inside the visible window.
    menu::observe_row_pointer(button, row, index);
}

// Stands in for rows cut off by the window. It ignores picking, so it takes no pointer input of
// its own.
void spawn_marker(ChildCommands& list, const ScreenInputs& in, float size) {
    list.spawn(ui::Node{},
               ui_kit::line_text("…", muted(), ui_kit::scaled_text_size(kit_for(in), size)),
               ui::Pickable::ignore());
}

// Both in.settings and in.row_ctx are dereferenced here without a check. spawn_list_page tests
// them first, and any new caller must do the same.
void spawn_menu_panel_page(ChildCommands& root, const ScreenInputs& in) {
    const MenuListLayout& l = in.list_layout;
    menu::MenuListStyle style;
    style.width = l.panel_width;
    // Row height and text size use the same formulas as the prepared-label list in
    // spawn_list_page; change them in both places to keep the two looks alike. On the desktop a
    // row font of 16 gives a row 18 high and text of 8.8.
    style.row_height = l.row_font + (in.touch_layout ? 6.0f : 2.0f);
    style.text_size = std::max(l.row_font * 0.55f, 6.5f);
    // The list goes inactive while a text field is open.
    style.active = !l.text_field_open;
    style.rules_read_only = l.read_only_rules;
    // Beside the larger texts a map picture at the start of its row would crowd the value.
    style.thumb_boxed = in.touch_layout;
    ui::Node page;
    page.width = ui::Val::percent(100.0f);
    page.height = ui::Val::percent(100.0f);
    page.justify_content = ui::JustifyContent::Center;
    page.align_items = ui::AlignItems::Center;
    page.padding.top = ui::Val::px(in.touch_layout ? 4.0f : 30.0f);
    page.padding.bottom = ui::Val::px(in.touch_layout ? 2.0f : 18.0f);
    root.spawn(page, ui::Pickable::ignore()).with_children([&](ChildCommands& inside) {
        const menu::MenuListInput input{in.rows,    in.focus,     in.screen,
                                        style,      *in.settings, in.match_options,
                                        in.capture, *in.row_ctx,  in.map_thumbs};
        menu::spawn_menu_list_panel(inside, false, kit_for(in), input);
    });
}

void spawn_list_page(ChildCommands& root, const ScreenInputs& in) {
    // The full menu panel needs both the row context and the settings. With either one null, the
    // page is built from the texts already in the inputs.
    if (in.row_ctx != nullptr && in.settings != nullptr) return spawn_menu_panel_page(root, in);
    const MenuListLayout& l = in.list_layout;
    ui::Node page;
    page.width = ui::Val::percent(100.0f);
    page.height = ui::Val::percent(100.0f);
    page.flex_direction = ui::FlexDirection::Column;
    page.justify_content = ui::JustifyContent::Center;
    page.align_items = ui::AlignItems::Center;
    page.padding.top = ui::Val::px(in.touch_layout ? 4.0f : 30.0f);
    page.padding.bottom = ui::Val::px(in.touch_layout ? 2.0f : 18.0f);
    root.spawn(page, ui::Pickable::ignore()).with_children([&](ChildCommands& inside) {
        ui::Node panel;
        panel.width = ui::Val::px(l.panel_width + 20.0f);
        // The lower bound of 40 keeps the panel from collapsing when the measured list height is
        // tiny or zero.
        panel.max_height = ui::Val::px(std::max(in.list_height, 40.0f));
        panel.flex_direction = ui::FlexDirection::Column;
        panel.align_items = ui::AlignItems::Center;
        panel.row_gap = ui::Val::px(l.padding);
        panel.padding =
            ui::UiRect{ui::Val::px(10), ui::Val::px(10), ui::Val::px(8), ui::Val::px(8)};
        // Whatever exceeds max_height is cut off at the panel's edge instead of running over the
        // footer.
        panel.overflow = ui::Overflow::clip();
        auto frame = inside.spawn(panel, menu::MenuPanel{}, ui::UiTransform{});
        frame.with_children([&](ChildCommands& list) {
            spawn_frame(list, in, assets::UI_FRAMES[1], LinearColor::white(), 6.0f);
            const uint64_t n = in.rows.size();
            // On touch the window equals the row count, so every row is spawned and first stays 0.
            // Elsewhere the list is cut to VISIBLE_ROWS.
            const uint64_t window = in.touch_layout ? n : VISIBLE_ROWS;
            uint64_t first = 0;
            // Centres the window on the focus and stops it at both ends. With 20 rows, focus 10
            // starts at 4, focus 3 at 0, and focus 19 at min(13, 8) = 8, which shows rows 8 to 19.
            // Testing the focus before subtracting keeps the unsigned value from wrapping.
            if (n > window)
                first = std::min<uint64_t>(in.focus > window / 2 ? in.focus - window / 2 : 0,
                                           n - window);
            const uint64_t end = std::min(n, first + window);
            const float height = l.row_font + (in.touch_layout ? 6.0f : 2.0f);
            // The floor of 6.5 takes over once the row font drops below about 11.8.
            const float size = std::max(l.row_font * 0.55f, 6.5f);
            if (first > 0) spawn_marker(list, in, 6.0f);
            for (uint64_t i = first; i < end; ++i)
                spawn_page_row(list, in, i, l.panel_width, height, size);
            if (end < n) spawn_marker(list, in, 6.0f);
        });
    });
}

// ---- The key-hint footer.

void spawn_footer(ChildCommands& root, const ScreenInputs& in) {
    const uint64_t home_kind = menu::screen_number(menu::ScreenKind::HomeScreen);
    // The live menu state decides when there is one; the is_home flag serves inputs made without a
    // menu.
    const bool home = in.menu != nullptr ? in.menu->screen.kind == home_kind : in.is_home;
    const ui_kit::Kit kit = kit_for(in);
    ui::Node place;
    place.position_type = ui::PositionType::Absolute;
    place.left = ui::Val::px(0.0f);
    place.right = ui::Val::px(0.0f);
    place.bottom = ui::Val::px(home ? 1.0f : 4.0f);
    place.justify_content = ui::JustifyContent::Center;
    ui::Node bar;
    bar.padding = home ? ui::UiRect::axes(ui::Val::px(6.0f), ui::Val::px(1.0f))
                       : ui::UiRect::axes(ui::Val::px(8.0f), ui::Val::px(3.0f));
    bar.column_gap = ui::Val::px(8.0f);
    bar.align_items = ui::AlignItems::Center;
    const ui::BackgroundColor background{
        LinearColor::srgb(0.054902f, 0.0745098f, 0.12549f, 0.854902f)};
    root.spawn(place, ui::Pickable::ignore()).with_children([&](ChildCommands& line) {
        line.spawn(bar, background, FooterBar{}).with_children([&](ChildCommands& inside) {
            // A prompt replaces the key hints entirely. The return leaves just this lambda, so the
            // bar around it is still built.
            if (in.prompt) {
                inside.spawn(ui::Node{},
                             ui_kit::line_text(*in.prompt, LinearColor::srgb(0.7f, 0.85f, 1.0f),
                                               ui_kit::scaled_text_size(kit, 7.0f)),
                             ui::Pickable::ignore());
                return;
            }
            for (const KeyHint& hint : in.hints) {
                ui::Node group;
                group.column_gap = ui::Val::px(2.0f);
                group.align_items = ui::AlignItems::Center;
                inside.spawn(group, ui::Pickable::ignore()).with_children([&](ChildCommands& keys) {
                    for (const KeyLabel& key : hint.keys) {
                        // A key with an arrow angle is drawn as an arrow and its cap text goes
                        // unused; otherwise the cap text is copied into a string for the label.
                        ui_kit::spawn_key_cap(keys, kit,
                                              key.arrow_degrees
                                                  ? ui_kit::KeyCapLabel::arrow(*key.arrow_degrees)
                                                  : ui_kit::KeyCapLabel::text(std::string(key.cap)),
                                              false, ui_kit::FOOTER_KEY_CAP_HEIGHT,
                                              ui_kit::FOOTER_KEY_CAP_TEXT, ui_kit::FOOTER_KEY_CAP);
                    }
                    keys.spawn(
                        ui::Node{},
                        ui_kit::line_text(std::string(texts::base_text(in.language, hint.word)),
                                          muted(), ui_kit::scaled_text_size(kit, 6.5f)),
                        ui::Pickable::ignore());
                });
            }
        });
    });
}

// Returns a reference into b, so b must outlive the result. The chosen builder may be unset, and
// the caller has to test it before calling.
const ScreenBuilder& builder_of(const ScreenBuilders& b, uint64_t kind, bool clan_loaded) {
    using enum menu::ScreenKind;
    switch (static_cast<menu::ScreenKind>(kind)) {
        case HomeScreen:
            return b.home;
        case NewMatchScreen:
            return b.new_match;
        case RulesScreen:
            return b.rules;
        case PlayWithFriendsScreen:
            return b.play_with_friends;
        case RoomLobbyScreen:
            return b.room_lobby;
        case SignInScreen:
            return b.sign_in;
        case RankedScreen:
            return b.ranked;
        case RankedQueueScreen:
            return b.ranked_queue;
        case LeaderboardScreen:
            return b.leaderboard;
        case ProfileScreen:
            return b.profile;
        case AccountScreen:
            return b.account;
        case FriendsScreen:
            return b.friends;
        case ShopScreen:
            return b.shop;
        case ClanScreen:
            // Until the clan is loaded its screen is drawn as a plain list. scroll_step makes the
            // same choice from clan_loaded, and the two must agree or the page would scroll by the
            // wrong layout.
            return clan_loaded ? b.clan : b.list_page;
        case TrophyRoadScreen:
            return b.trophy_road;
        case OptionsScreen:
            return b.display_options;
        case ControlsScreen:
            return b.controls;
        case PlayerControlsScreen:
            return b.player_controls;
        // Leaves the switch for the shared return at the end, which a number matching none of the
        // cases reaches too.
        case SoundTestScreen:
            break;
    }
    return b.sound_test;
}

}  // namespace

// Sets the three builders defined here and leaves the others as ScreenBuilders initialises them.
// Screens whose builder is unset then fall back to the list page in build_screen_panel.
ScreenBuilders default_screen_builders() {
    ScreenBuilders b;
    b.top_bar = &spawn_screen_top_bar;
    b.list_page = &spawn_list_page;
    b.footer = &spawn_footer;
    return b;
}

// Spawns under root in a fixed order: top bar, page body, footer. An unset top bar or footer is
// skipped, and a screen with neither its own builder nor a list page gets no body.
void build_screen_panel(ChildCommands& root, const ScreenInputs& in,
                        const ScreenBuilders& builders) {
    const uint64_t kind = in.screen.kind;
    const ScreenBuilder& own = builder_of(builders, kind, in.clan_loaded);
    // The home screen has a top bar of its own making.
    if (kind != menu::screen_number(menu::ScreenKind::HomeScreen) && builders.top_bar)
        builders.top_bar(root, in, screen_top_bar(in));
    if (own)
        own(root, in);
    else if (builders.list_page)
        builders.list_page(root, in);
    // The key hints are for keyboard or pad play, so touch layouts get no footer; footer_band
    // reserves just a small margin for them.
    if (!in.touch_layout && builders.footer) builders.footer(root, in);
}

}  // namespace dunavrel_client::menu_screen
