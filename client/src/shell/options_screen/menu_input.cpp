// The menu's navigation frame: the focus repaired, the gate, the tab step and the navigation
// codes, each handed to the screen's rule or to the list rule (`screen_nav`).
#include <algorithm>
#include <cstdint>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "client/src/shell/options_screen/inputs.hpp"
#include "client/src/shell/options_screen/options_screen.hpp"
#include "engine/src/input/keyboard.hpp"

namespace dunavrel_client::options_screen {

namespace nav = screen_nav;

namespace {

namespace engine = dunavrel_engine;
using dunavrel_engine::input::GamepadButton;
using dunavrel_engine::input::KeyCode;
using K = menu::MenuRowKind;
using menu::screen_number;
using menu::ScreenKind;

// Moves the focus: the state marked, the screen rebuilt with the focused row brought into view,
// sound 17. Landing on the focused row changes nothing.
void move_focus(engine::World& world, uint64_t focus) {
    if (menu::menu_of(world).focus == focus) return;
    menu::set_focus(world, focus);
    // Emptying the signature is what asks for the rebuild. The focus repair and the trophy road's
    // placement do the same reset themselves, because they set the focus without coming through
    // here and so without the sound.
    menu::write_required<menu::MenuView>(world, "menu::MenuView")->signature.reset();
    // A world without the drag resource still moves the focus; it just gets no scroll request.
    if (auto scroll = world.get_resource_mut<touch::ScrollDrag>()) scroll->request = true;
    inputs::play_sfx(world, audio::MENU_MOVE);
}

// The item toggles' moves: the focus and sound 17, the screen left to notice the new focus.
void move_focus_quietly(engine::World& world, uint64_t focus) {
    // Unlike `move_focus`, this leaves the view's signature and the scroll request alone, so a
    // caller that needs the focused row scrolled into view must use the other one.
    if (menu::menu_of(world).focus == focus) return;
    menu::set_focus(world, focus);
    inputs::play_sfx(world, audio::MENU_MOVE);
}

// A move on the social and friends screens also clears the online menu's status line.
void move_focus_clearing_notice(engine::SystemCtx& ctx, uint64_t focus) {
    engine::World& world = ctx.world();
    // `move_focus` makes the same test but does not report the result, so it is repeated here.
    // Without it, a step that lands on the focused row would still queue the clearing of the
    // status line.
    if (menu::menu_of(world).focus == focus) return;
    move_focus(world, focus);
    menu::queue_menu_command(ctx.commands(), &clear_menu_notice);
}

// A move on the trophy road: the player has taken the focus from the first one placed.
void move_focus_on_road(engine::World& world, uint64_t focus) {
    // Landing on the same row must not count as a move: `trophy_moved` would then block the second
    // placement in `place_trophy_focus`.
    if (menu::menu_of(world).focus == focus) return;
    move_focus(world, focus);
    menu::write_required<MenuInputLocal>(world, "options_screen::MenuInputLocal")->trophy_moved =
        true;
}

// The trophy road's first focus, placed on entering and once more when the road's data arrives
// before the player moved; then the milestone that holds the focus is remembered.
void place_trophy_focus(engine::World& world, std::span<const MenuRow> rows) {
    const MenuInputLocal& local =
        menu::read_required<MenuInputLocal>(world, "options_screen::MenuInputLocal");
    const bool arrived = inputs::trophy_data_arrived(world);
    // Entering before the data is there places the focus and leaves `trophy_loaded` false; the
    // frame the data arrives places it again and sets it true. If the player moved in between, the
    // second placement is skipped. Data already present on entry sets both flags at once, so there
    // is one placement. `run_options_input` clears the three flags on other screens, which makes
    // the next entry start over.
    if (!local.trophy_placed || (!local.trophy_loaded && arrived && !local.trophy_moved)) {
        const uint64_t focus =
            nav::trophy_first_focus(rows, inputs::road_milestones(world), inputs::signed_in(world));
        {
            // The inner block ends this write handle before the world is written again below.
            auto l = menu::write_required<MenuInputLocal>(world, "options_screen::MenuInputLocal");
            l->trophy_placed = true;
            l->trophy_loaded = arrived;
        }
        // The focus is set directly, so a placement plays no sound. The signature is reset even
        // when the focus stays, since the placement may come with new road data to draw.
        if (menu::menu_of(world).focus != focus) menu::set_focus(world, focus);
        menu::write_required<menu::MenuView>(world, "menu::MenuView")->signature.reset();
    }
    // Read again, as the placement above may have changed it.
    const uint64_t focus = menu::menu_of(world).focus;
    // The bound comes first because the focus has not been repaired yet and may lie past the rows.
    // On a row that is no milestone the last remembered value stays, which is what `repair_target`
    // later looks for.
    if (focus < rows.size() && rows[focus].kind == K::Milestone &&
        local.trophy_milestone != rows[focus].value)
        menu::write_required<MenuInputLocal>(world, "options_screen::MenuInputLocal")
            ->trophy_milestone = rows[focus].value;
}

// Where the focus repair puts the focus: on the trophy road the remembered milestone's row.
std::optional<uint64_t> repair_target(const engine::World& world, std::span<const MenuRow> rows,
                                      uint64_t screen, uint64_t focus) {
    // A focus that `normalise_focus` accepts is left alone, even on the trophy road; the
    // remembered milestone matters just when a repair is due.
    const uint64_t repaired = menu::normalise_focus(rows, focus);
    if (repaired == focus) return std::nullopt;
    if (screen == screen_number(ScreenKind::TrophyRoadScreen)) {
        const uint64_t remembered =
            menu::read_required<MenuInputLocal>(world, "options_screen::MenuInputLocal")
                .trophy_milestone;
        // The milestone is matched by value because its row can shift as the list changes. With
        // focus 12 in a list of 6 rows and the remembered value now in row 4, the answer is 4,
        // whatever `normalise_focus` chose. If no row holds the value, its choice stands.
        for (uint64_t i = 0; i < rows.size(); ++i)
            if (rows[i].kind == K::Milestone && rows[i].value == remembered)
                return i == focus ? std::nullopt : std::optional<uint64_t>(i);
    }
    return repaired;
}

// What the screens walked by their entries read once a frame.
struct EntryScreen {
    // For the ranked and leaderboard screens `entries` and `rows` run in parallel: entry i is
    // drawn from row `rows[i]`. On the shop `rows` stays empty, so `entry_row` must not be used
    // there.
    std::vector<NavEntry> entries;
    std::vector<uint64_t> rows;  // the row of each entry (the shop's entries are its rows)
    nav::ShopGridShape shop;
};

// Gathers the entries for the three screens walked by them; any other screen gets an empty result,
// which its rule does not look at.
EntryScreen entry_screen(const engine::World& world, std::span<const MenuRow> rows,
                         uint64_t screen) {
    EntryScreen e;
    if (screen == screen_number(ScreenKind::ShopScreen)) {
        e.entries = nav::shop_entries(rows);
        e.shop = inputs::shop_panel_geometry(world, inputs::large_layout(world),
                                             inputs::view_width(world), inputs::view_height(world));
        // The shape comes from an operation another module may install, so a column count of 0 is
        // raised to 1 before the shop's rule walks the grid with it.
        e.shop.columns = std::max<uint32_t>(e.shop.columns, 1);
    } else if (screen == screen_number(ScreenKind::RankedScreen) ||
               screen == screen_number(ScreenKind::LeaderboardScreen)) {
        e.entries = nav::action_entries(rows);
        e.rows = nav::action_entry_rows(rows);
    }
    return e;
}

// An entry the rule moved to, as a row.
std::optional<uint64_t> entry_row(const EntryScreen& e, uint64_t entry) {
    // An entry index past the table gives no row, which the callers turn into `DoNothing`.
    if (entry >= e.rows.size()) return std::nullopt;
    return e.rows[entry];
}

// The rule of a screen walked as it is drawn; none for the screens of the list rule.
std::optional<nav::NavOutcome> drawn_screen_step(const engine::World& world,
                                                 std::span<const MenuRow> rows, uint64_t screen,
                                                 uint64_t focus, NavAction code,
                                                 const EntryScreen& e, uint64_t remembered) {
    const bool wide = inputs::view_width(world) >= menu::WIDE_VIEW_FROM;
    // Called just in the two friend cases below, so other screens do not ask for a row's actions.
    // On a row that is no friend entry the defaults of `FriendActions` go to the rule.
    const auto actions = [&] {
        nav::FriendActions a;
        if (focus < rows.size() && rows[focus].kind == K::FriendEntry) {
            a.count = inputs::friend_row_actions(world, rows[focus]);
            a.selected = inputs::selected_friend_action(world);
        }
        return a;
    };
    // An empty optional and `DoNothing` differ here. Empty means the screen has no rule of its own
    // and `run_options_input` goes on to the item and list rules; `DoNothing` uses the code up, so
    // no other rule sees it.
    switch (static_cast<ScreenKind>(screen)) {
        case ScreenKind::PlayWithFriendsScreen:
            return nav::social_focus_step(rows, focus, code, actions());
        case ScreenKind::FriendsScreen:
            return nav::friends_focus_step(rows, focus, code, actions());
        case ScreenKind::RoomLobbyScreen:
            return nav::lobby_focus_step(rows, focus, code);
        case ScreenKind::TrophyRoadScreen:
            return nav::trophy_focus_step(rows, focus, code, wide, remembered);
        // The shop's entries are its rows, so the focus goes in as an entry index and a move comes
        // out as a row, with no translation.
        case ScreenKind::ShopScreen: {
            const nav::ShopChecks checks = inputs::shop_checks(world);
            return nav::shop_focus_step(e.entries, focus, code, e.shop, checks);
        }
        case ScreenKind::RankedScreen:
        case ScreenKind::LeaderboardScreen: {
            // Confirming acts on the focused row itself, so it is answered before the entry lookup
            // and works on a row that is not among the entries.
            if (code == NavAction::Confirm) return nav::ActivateRow{};
            // The rules below count in entries while the focus counts in rows. With `rows` {2, 5,
            // 6} and focus 5, the place is 1; a rule answering entry 2 leads to row 6. A focus
            // outside the table ends the code here.
            const auto at = nav::place_in(e.rows, focus);
            if (!at) return nav::DoNothing{};
            if (screen == screen_number(ScreenKind::LeaderboardScreen)) {
                // The rule takes the narrow flag, the opposite of `wide`. Its moves are translated
                // back to rows; any other outcome already concerns the focused row and passes
                // unchanged.
                const nav::NavOutcome o = nav::leaderboard_focus_step(e.entries, *at, code, !wide);
                if (const auto* move = std::get_if<nav::MoveFocus>(&o)) {
                    const auto row = entry_row(e, move->focus);
                    return row ? nav::NavOutcome{nav::MoveFocus{*row}}
                               : nav::NavOutcome{nav::DoNothing{}};
                }
                return o;
            }
            // The ranked screen's rule is installed by another module. Until it is, directions do
            // nothing on this screen while confirming still works.
            const auto step = inputs::online_focus_step(world);
            if (step == nullptr) return nav::DoNothing{};
            const auto target = step(e.entries, *at, static_cast<uint8_t>(code), !wide);
            const auto row = target ? entry_row(e, *target) : std::nullopt;
            return row ? nav::NavOutcome{nav::MoveFocus{*row}} : nav::NavOutcome{nav::DoNothing{}};
        }
        default:
            return std::nullopt;
    }
}

// The step or activation of the focused row, copied as it is now.
void queue_row_outcome(engine::SystemCtx& ctx, std::span<const MenuRow> rows, uint64_t focus,
                       const nav::NavOutcome& outcome) {
    // Moves are handled by the caller; a `MoveFocus` or `DoNothing` reaching this function queues
    // nothing.
    if (focus >= rows.size()) return;
    // The command runs later, when the frame's row list may be gone, so it must capture this copy
    // and not the span or the index.
    const MenuRow row = rows[focus];
    if (const auto* step = std::get_if<nav::StepRow>(&outcome)) {
        menu::queue_menu_command(ctx.commands(), [row, s = step->step](engine::World& w) {
            menu::step_focused_row(w, row, s);
        });
    } else if (std::holds_alternative<nav::ActivateRow>(outcome)) {
        menu::queue_menu_command(ctx.commands(),
                                 [row](engine::World& w) { menu::confirm_focused_row(w, row); });
    }
}

// Whether a key of this frame typed a character other than a space (which confirms).
bool typed_a_character(engine::SystemCtx& ctx) {
    bool typed = false;
    // Without the message type registered there is nothing to read, and the frame counts as one
    // without typing.
    if (!ctx.world().has_message_type<engine::input::KeyboardInput>()) return false;
    for (const auto& key : ctx.read<engine::input::KeyboardInput>()) {
        if (key.state != engine::input::ButtonState::Pressed || !key.text) continue;
        // The text is tested byte by byte. Enter (0x0D), space (0x20) and delete (0x7F) do not
        // count. The cast matters for characters beyond ASCII: the UTF-8 bytes of é, 0xC3 and
        // 0xA9, would be negative in a signed `char` and fail the comparison.
        for (const char c : *key.text)
            if (static_cast<unsigned char>(c) > 0x20 && c != 0x7F) typed = true;
    }
    return typed;
}

// G, or a gamepad's West button, just pressed.
bool gift_key_pressed(const engine::World& world) {
    return inputs::key_just_pressed(world, KeyCode::KeyG) ||
           inputs::any_pad_just_pressed(world, GamepadButton::West);
}

// One hold is enough to stop the input. The focus repair and the trophy placement run before this
// test, so they go on while the menu is held.
bool input_gated(const engine::World& world) {
    return menu::menu_guarded(world) || inputs::crate_opening(world) ||
           inputs::pad_modal_open(world) || inputs::used_as_controller(world);
}

// The values are matched by position: Q, E, left, right. They are fresh presses, so a held key
// gives one step.
nav::TabPresses tab_presses(const engine::World& world) {
    return nav::TabPresses{inputs::key_just_pressed(world, KeyCode::KeyQ),
                           inputs::key_just_pressed(world, KeyCode::KeyE),
                           inputs::any_pad_just_pressed(world, GamepadButton::LeftTrigger),
                           inputs::any_pad_just_pressed(world, GamepadButton::RightTrigger)};
}

// The tab step's use by the current screen.
void use_tab_step(engine::SystemCtx& ctx, std::span<const MenuRow> rows, int step) {
    engine::World& world = ctx.world();
    const auto& state = menu::menu_of(world);
    // The step is narrowed once here for the commands that capture it; the focus searches below
    // take the full `int`.
    const auto s = static_cast<int8_t>(step);
    switch (static_cast<ScreenKind>(state.screen.kind)) {
        case ScreenKind::HomeScreen:
            menu::queue_menu_command(ctx.commands(),
                                     [s](engine::World& w) { menu::step_menu_hero(w, s); });
            break;
        case ScreenKind::NewMatchScreen:
            menu::queue_menu_command(ctx.commands(),
                                     [s](engine::World& w) { menu::step_setup_mode_tab(w, s); });
            break;
        // The row is made up here and not looked up, so the step applies wherever the focus is.
        case ScreenKind::LeaderboardScreen:
            menu::queue_menu_command(ctx.commands(), [s](engine::World& w) {
                menu::step_focused_row(w, menu::row_of(K::OnlineOption, 0, 13), s);
            });
            break;
        case ScreenKind::ShopScreen:
            // The step goes to the first row, whatever is focused, provided it is a shop option
            // whose low byte is 0: a value of 0x0300 passes, 0x0301 does not. Other lists leave
            // the tab keys without effect.
            if (!rows.empty() && rows[0].kind == K::ShopOption && (rows[0].value & 0xFF) == 0)
                menu::queue_menu_command(ctx.commands(), [s, row = rows[0]](engine::World& w) {
                    menu::step_focused_row(w, row, s);
                });
            break;
        // From here on the tab step moves the focus at once instead of queueing a change, through
        // the mover that fits the screen's side effects. No target leaves the focus where it is.
        case ScreenKind::OptionsScreen:
            if (const auto target = nav::section_focus(rows, state.focus, step))
                move_focus(world, *target);
            break;
        case ScreenKind::FriendsScreen:
            if (const auto target = nav::friends_tab_focus(rows, state.focus, step))
                move_focus_clearing_notice(ctx, *target);
            break;
        case ScreenKind::TrophyRoadScreen:
            if (const auto target = nav::trophy_tab_focus(rows, state.focus, step))
                move_focus_on_road(world, *target);
            break;
        default:
            break;
    }
}

}  // namespace

// The order matters: placement and repair first, so that later steps start from a valid row; then
// the gate; then typing, which can claim the frame; then the tab step; last the navigation codes.
// Focus moves take effect at once and are seen by the next step, while row changes wait in the
// command queue.
void run_options_input(engine::SystemCtx& ctx) {
    engine::World& world = ctx.world();
    const auto& state = menu::menu_of(world);
    const auto& local =
        menu::read_required<MenuInputLocal>(world, "options_screen::MenuInputLocal");
    const uint64_t screen = state.screen.kind;
    // One row list serves the whole frame. Rows changed by the queued commands show up in a later
    // call.
    const std::vector<MenuRow> rows = inputs::screen_rows(world);
    // The entry stays remembered while the focus is on another kind of row;
    // `controls_screens_step` gets it below.
    if (screen == screen_number(ScreenKind::ControlsScreen) && state.focus < rows.size() &&
        rows[state.focus].kind == K::PlayerControls)
        if (local.controls_player != rows[state.focus].value)
            menu::write_required<MenuInputLocal>(world, "options_screen::MenuInputLocal")
                ->controls_player = rows[state.focus].value;
    const bool road = screen == screen_number(ScreenKind::TrophyRoadScreen);
    if (road) {
        place_trophy_focus(world, rows);
    } else if (local.trophy_placed || local.trophy_loaded || local.trophy_moved) {
        // Written just when a flag is set, so other screens do not touch the resource each frame.
        // `trophy_milestone` is kept.
        auto l = menu::write_required<MenuInputLocal>(world, "options_screen::MenuInputLocal");
        l->trophy_placed = false;
        l->trophy_loaded = false;
        l->trophy_moved = false;
    }

    // The focus repair plays no sound.
    if (const auto repaired = repair_target(world, rows, screen, state.focus)) {
        menu::set_focus(world, *repaired);
        menu::write_required<menu::MenuView>(world, "menu::MenuView")->signature.reset();
    }

    // Read ahead of the gate, so the frame's keyboard messages are gone through on held frames
    // too.
    const bool typed = typed_a_character(ctx);
    if (input_gated(world)) return;

    // A focused field takes the keys at once: the character typed opens it and is its first.
    const uint64_t focused = menu::menu_of(world).focus;
    // Returning here keeps a typed letter from acting twice: a "q" on a focused field opens the
    // field and does not also step the tab. A space does not count as typed, so it goes on to the
    // navigation codes.
    if (typed && focused < rows.size() && menu::is_text_field(rows[focused])) {
        menu::queue_menu_command(ctx.commands(), [row = rows[focused]](engine::World& w) {
            menu::confirm_focused_row(w, row);
            menu::MenuState& edit = menu::menu_mut(w);
            // Confirming the row may leave no edit open, so the edit is checked before it is
            // armed.
            if (edit.text_edit) edit.text_edit->armed = true;
        });
        return;
    }

    const std::vector<uint8_t> phones = inputs::phone_codes(world);
    // A tab step can move the focus. What follows reads the focus again and so starts from the new
    // row.
    if (const int step = nav::tab_step(tab_presses(world), phones); step != 0)
        use_tab_step(ctx, rows, step);
    // The entries are read only on a frame with something pressed.
    const std::vector<NavAction> codes = input::read_menu_nav(world);
    const bool shop = screen == screen_number(ScreenKind::ShopScreen);
    // The gift key is not a navigation code, so the shop must get past this return on a frame
    // where it is the one thing pressed.
    if (codes.empty() && !(shop && gift_key_pressed(world))) return;
    const EntryScreen entries = entry_screen(world, rows, screen);
    // Uses the focus after the tab step but before this frame's codes.
    if (shop) queue_gift_key(ctx.commands(), world, entries.entries, menu::menu_of(world).focus);

    const bool home = screen == screen_number(ScreenKind::HomeScreen);
    // While no clan is shown, the clan screen falls back to the list rule.
    const bool clan = screen == screen_number(ScreenKind::ClanScreen) && inputs::clan_shown(world);
    const bool compact = inputs::large_layout(world) && inputs::view_taller_than_wide(world);
    const bool rules = screen == screen_number(ScreenKind::RulesScreen);
    const bool options = screen == screen_number(ScreenKind::OptionsScreen);
    const bool wide = inputs::view_width(world) >= menu::WIDE_VIEW_FROM;
    const uint64_t item_cols =
        nav::item_columns(inputs::view_width(world), inputs::large_layout(world));
    const uint64_t sound_cols = nav::sound_test_columns(inputs::view_width(world));
    // Codes are applied in order and the focus is read anew for each, so two downward codes in one
    // frame move twice.
    for (const NavAction code : codes) {
        // Handled before the check for empty rows, so an empty screen can still be left. The home
        // screen ignores it.
        if (code == NavAction::Back) {
            if (!home) menu::queue_menu_command(ctx.commands(), &menu::back_from_input);
            continue;
        }
        if (rows.empty()) continue;
        const uint64_t focus = menu::menu_of(world).focus;
        // A screen that has its own rule finishes the code here, whatever the outcome; the rules
        // below are for the rest.
        if (const auto drawn = drawn_screen_step(world, rows, screen, focus, code, entries,
                                                 local.trophy_milestone)) {
            if (const auto* move = std::get_if<nav::MoveFocus>(&*drawn)) {
                if (screen == screen_number(ScreenKind::PlayWithFriendsScreen) ||
                    screen == screen_number(ScreenKind::FriendsScreen))
                    move_focus_clearing_notice(ctx, move->focus);
                else if (road)
                    move_focus_on_road(world, move->focus);
                else
                    move_focus(world, move->focus);
                continue;
            }
            queue_row_outcome(ctx, rows, focus, *drawn);
            continue;
        }
        // An empty result means the rule has no opinion on this code, and the home, clan or list
        // rule decides. The last branch also runs for home, clan and the plain lists, so
        // `controls_screens_step` gets the screen number to tell them apart.
        const std::optional<nav::NavOutcome> item =
            rules     ? nav::item_toggle_step(rows, focus, code, item_cols)
            : options ? nav::options_column_step(rows, focus, code, wide)
            : screen == screen_number(ScreenKind::AccountScreen)
                ? nav::account_column_step(rows, focus, code, wide)
            : screen == screen_number(ScreenKind::SoundTestScreen)
                ? nav::sound_test_step(focus, code, sound_cols)
                : nav::controls_screens_step(screen, rows, focus, code, wide,
                                             local.controls_player);
        // Moves from the item toggle rule are quiet. Its other outcomes, and moves the list rule
        // makes on the same screen, go through the common handling below.
        if (item && rules) {
            if (const auto* move = std::get_if<nav::MoveFocus>(&*item)) {
                move_focus_quietly(world, move->focus);
                continue;
            }
        }
        const nav::NavOutcome outcome = item   ? *item
                                        : home ? nav::home_focus_step(rows, focus, code, compact)
                                        : clan ? nav::clan_focus_step(rows, focus, code, compact)
                                               : nav::list_focus_step(rows, focus, code);
        if (const auto* move = std::get_if<nav::MoveFocus>(&outcome)) {
            move_focus(world, move->focus);
            continue;
        }
        // The outcome is applied to the same focus the rule was given.
        queue_row_outcome(ctx, rows, focus, outcome);
    }
}

void queue_gift_key(engine::Commands commands, const engine::World& world,
                    std::span<const NavEntry> entries, uint64_t focus) {
    if (!gift_key_pressed(world)) return;
    // When G and the pad button are pressed in one frame, the press counts as the keyboard's and
    // skips the check for a waiting dialog.
    const bool key = inputs::key_just_pressed(world, KeyCode::KeyG);
    const auto cosmetic = nav::gift_target(entries, focus);
    if (!cosmetic) return;
    // The waiting dialog is looked for when the command runs, so one queued by an earlier command
    // of the same frame also counts. The cosmetic is captured by value, as the entries belong to
    // the caller's frame.
    menu::queue_menu_command(commands, [c = *cosmetic, from_pad = !key](engine::World& w) {
        if (from_pad && inputs::shop_dialog_pending(w)) return;
        inputs::open_gift_dialog(w, c);
    });
}

void clear_menu_notice(engine::World& world) {
    // Looks first and writes just when there is a notice, so the online resource stays untouched
    // otherwise. A missing resource is accepted.
    auto online = world.get_resource_mut<online_ui::OnlineUi>();
    if (online && online.get().notice.has_value()) online->notice.reset();
}

void plugin(engine::App& app) {
    // Resources already present are kept, so operations another module installed before this
    // plugin ran are not replaced by empty ones.
    if (!app.world().contains_resource<MenuInputLocal>()) app.insert_resource(MenuInputLocal{});
    if (!app.world().contains_resource<Neighbours>()) app.insert_resource(Neighbours{});
    common::declare_seam_operation<&Neighbours::friend_row_actions>(app, "options_screen");
    common::declare_seam_operation<&Neighbours::online_focus_step>(app, "options_screen");
    common::declare_seam_operation<&Neighbours::shop_panel_geometry>(app, "options_screen");
    common::declare_seam_operation<&Neighbours::open_gift_dialog>(app, "options_screen");
    common::declare_seam_operation<&Neighbours::shop_dialog_pending>(app, "options_screen");
    common::declare_seam_operation<&Neighbours::focus_item_kind_is_5>(app, "options_screen");
    common::declare_seam_operation<&Neighbours::focus_item_kind_is_5_alt>(app, "options_screen");
    common::declare_seam_operation<&Neighbours::focus_item_kind_in_9_12>(app, "options_screen");
    common::declare_seam<UsedAsController>(app, "options_screen");
    common::declare_seam<ClanShown>(app, "options_screen");
    if (!app.world().contains_resource<menu::Neighbours>()) app.insert_resource(menu::Neighbours{});
    // Sets this one operation and leaves the others in the resource as they are.
    app.world().resource_mut<menu::Neighbours>()->run_options_input = &run_options_input;
    // The defaults go in first because the block below replaces four builders and relies on the
    // rest being filled.
    if (!app.world().contains_resource<menu_screen::ScreenBuilders>())
        app.insert_resource(menu_screen::default_screen_builders());
    {
        auto builders = app.world().resource_mut<menu_screen::ScreenBuilders>();
        builders->display_options = &build_options_page;
        builders->controls = &build_controls_screen;
        builders->sound_test = &build_sound_test_screen;
        // The builder slot has no player parameter, so the player is taken from the screen's
        // argument.
        builders->player_controls = [](ChildCommands& root, const menu_screen::ScreenInputs& in) {
            build_player_controls_screen(root, in, in.screen.arg);
        };
    }
    app.add_systems(engine::Update, engine::system<&animate_options_preview>().run_if(
                                        engine::in_state(common::AppState::Menu)));
}

}  // namespace dunavrel_client::options_screen
