// The screen system's frame: the slide-in, what the screen shows and its signature, the
// comparison with the screen on display, and on a difference the screen built anew; the plugin.
#include <algorithm>
#include <utility>

#include "client/src/shell/menu_screen/inputs.hpp"
#include "client/src/shell/menu_screen/menu_screen.hpp"
#include "client/src/shell/menu_screen/steps.hpp"
#include "client/src/shell/menu_screen/system.hpp"
#include "client/src/shell/menu_screen/titles.hpp"
#include "engine/src/app/state.hpp"

namespace dunavrel_client::menu_screen {
namespace {

namespace engine = dunavrel_engine;
namespace ui = dunavrel_engine::ui;
using menu::ScreenKind;

constexpr uint64_t PLAYER_CONTROLS = menu::screen_number(ScreenKind::PlayerControlsScreen);

// The argument tells screens apart only on the player controls page. Elsewhere a changed argument
// neither restarts the slide-in nor forces a rebuild unless the rows, the focus or the signature
// differ too.
bool same_screen(const menu::MenuScreen& a, const menu::MenuScreen& b) {
    return a.kind == b.kind && (a.kind != PLAYER_CONTROLS || a.arg == b.arg);
}

void slide_panels(engine::World& world, const ScreenSystemState& state, float now) {
    // No transition is recorded until the first screen has been built.
    if (!state.transition) return;
    const SlideIn s = slide_in_at(now - state.transition_start);
    // The whole transform is replaced, so anything else set on the `UiTransform` of a `MenuPanel`
    // is put back to its default.
    ui::UiTransform want;
    want.translation = {0.0f, s.offset_y};
    want.scale = {s.scale, s.scale};
    world.query<const menu::MenuPanel, ui::UiTransform>().each(
        [&](const menu::MenuPanel&, engine::Mut<ui::UiTransform> transform) {
            // Once the slide-in has ended the wanted transform stays the same, and the comparison
            // keeps the panels from being marked as changed on every frame.
            transform.set_if_neq(want);
        });
}

FocusEntry entry_of(const MenuRow& row) {
    // Rows of other kinds still get an empty entry, which keeps the entries index for index with
    // the rows, so one focus number fits both.
    if (row.kind != menu::MenuRowKind::ShopOption) return FocusEntry{};
    // Only the low byte of `value` is kept: 0x0103 becomes 3.
    return FocusEntry{static_cast<uint8_t>(row.value & 0xff), row.sub, row.value2};
}

}  // namespace

// Gathers the facts of the current frame, turns them into a signature and returns early if the
// screen on display has the same one. Otherwise it records the new signature, removes the old
// `MenuRoot` entities, fills `ScreenInputs`, settles the scroll and then builds the panel. A fact
// the panel draws but the comparison does not see goes stale on display until something else
// changes.
void rebuild_menu_screen(engine::World& world) {
    const float now = inputs::real_secs(world);
    // Both resources are added when absent, because the code below reads them unconditionally.
    if (!world.contains_resource<ScreenSystemState>()) world.insert_resource(ScreenSystemState{});
    if (!world.contains_resource<ScrollDrag>()) world.insert_resource(ScrollDrag{});
    // Has to run before the early return below, since the slide-in must move on in frames that
    // rebuild nothing.
    slide_panels(world, world.resource<ScreenSystemState>(), now);

    // These references are held to the end, and `in.menu` and `in.settings` point at the same
    // records. The writes made directly in this function go to other resources.
    const auto& state = menu::read_required<menu::MenuState>(world, "menu::MenuState");
    const auto& s = menu::read_required<settings::Settings>(world, "settings::Settings");
    const auto& net = menu::read_required<menu::Net>(world, "net::Net");
    const auto& online = menu::read_required<online_ui::OnlineUi>(world, "online_menu::OnlineUi");
    const auto* local_setup = world.get_resource<session::MatchSetup>();
    const session::MatchSetup fallback_setup;
    const uint64_t kind = state.screen.kind;
    const Lang lang = s.lang;
    const uint8_t device = inputs::input_device(world);
    const bool touch = device == DEVICE_TOUCH;
    const Viewport viewport = inputs::viewport(world);
    const uint8_t pads = inputs::pad_count(world);

    MenuViewContext view;
    view.text_edit = &state.text_edit;
    view.net = &net;
    view.online = &online;
    view.settings = &s;
    view.now = now;
    // True when the rules page was opened from the lobby, read from the last history entry; the
    // check for an empty history must come before `back()`.
    view.rules_over_lobby =
        kind == menu::screen_number(ScreenKind::RulesScreen) && !state.history.empty() &&
        state.history.back().screen.kind == menu::screen_number(ScreenKind::RoomLobbyScreen);
    view.signed_in = s.account_token.has_value();

    // The room's own choices replace the local setup only in the lobby and on the rules page above
    // it. On other screens the local setup shows even while the player is in a room.
    const bool room_options =
        net.rules.room &&
        (kind == menu::screen_number(ScreenKind::RoomLobbyScreen) || view.rules_over_lobby);
    // A copy, so laying the room's choices over it leaves the player's `MatchSetup` resource
    // alone.
    session::MatchSetup options = local_setup != nullptr ? *local_setup : fallback_setup;
    if (room_options) options = inputs::room_choice_set(options, *net.rules.room);

    // Filled by position, so the order here must follow the members of `RowContext`. It lives on
    // this function's stack and `in.row_ctx` points at it: it may be used while the panel is
    // built, not kept for later.
    const menu::RowContext row_ctx{net,
                                   online,
                                   s,
                                   state.text_edit,
                                   now,
                                   view.rules_over_lobby,
                                   view.signed_in,
                                   touch,
                                   inputs::home_offers_campaign(world),
                                   &inputs::known_maps(world),
                                   kind,
                                   world.get_resource<menu::Neighbours>(),
                                   &inputs::map_names(world)};
    std::vector<MenuRow> rows =
        menu::menu_screen_rows(kind, state.screen.arg, options.mode, row_ctx, pads > 0);
    // From here on this corrected focus is used, also in the stored signature; `state.focus`
    // itself is not written back.
    const uint64_t focus = menu::normalise_focus(rows, state.focus);
    std::vector<menu::RowTexts> row_texts;
    std::vector<std::string> labels;
    row_texts.reserve(rows.size());
    labels.reserve(rows.size());
    // Texts and labels are added in row order, so one index serves `rows`, `row_texts` and
    // `labels`.
    for (const MenuRow& row : rows) {
        row_texts.push_back(menu::menu_row_texts(row, s, options, state.capture, row_ctx));
        labels.push_back(row_label(row_texts.back()));
    }

    const Chip chip = screen_chip(chip_facts(lang, s, net, online, inputs::account_offline(world)));

    const bool text_open = state.text_edit.has_value();
    const bool dialog =
        kind == menu::screen_number(ScreenKind::ShopScreen) && inputs::shop_dialog_open(world);
    SignatureFacts facts;
    facts.footer = footer_text(lang, kind, text_open, state.capture);
    facts.device = device;
    facts.viewport = viewport;
    facts.chip = chip;
    facts.mode = options.mode;
    facts.pad_count = pads;
    facts.kind = kind;
    facts.race = s.looks.race;
    facts.skin = s.looks.skin;
    facts.crates = menu::crate_count(online);
    facts.rules = session::rules_for_mode(options, options.mode);
    facts.effects = s.effects;
    facts.music = inputs::music_track(world);
    facts.status_line = inputs::online_status_text(world, lang, kind, view.rules_over_lobby);
    facts.home_status = inputs::home_status_line(world, lang);
    facts.friend_requests = inputs::friend_requests(world);
    // Null outside the lobby and its rules page, so changes in the room do not rebuild other
    // screens through this field.
    facts.room = room_options ? &*net.rules.room : nullptr;
    // Only the number of members is taken, so somebody joining or leaving counts, but not a change
    // to a member's details.
    if (kind == menu::screen_number(ScreenKind::FriendsScreen) && net.rules.room)
        facts.friends_room =
            std::tuple{net.rules.room->code, net.rules.room->status, net.rules.room->ranked,
                       uint64_t{net.rules.room->members.size()}};
    facts.online = &online;
    facts.api = shown_api_records(kind, online);
    if (kind == menu::screen_number(ScreenKind::RankedQueueScreen) && net::queue(net))
        facts.queue = &*net::queue(net);
    SecondsFacts seconds;
    seconds.ranked_room = net.rules.room && net.rules.room->ranked;
    seconds.match_found_at = inputs::match_found_at(world);
    seconds.queue_joined_at = inputs::queue_joined_at(world);
    seconds.server_waited = inputs::queue_waited_secs(world);
    seconds.now = now;
    facts.seconds = seconds_value(kind, seconds);
    facts.copy_feedback = menu::shown_toast(online, now);
    facts.text_edit = &state.text_edit;
    facts.signed_in = view.signed_in;
    // The shop publishes its dialog after the frame's rows changed: its opening rebuilds the
    // screen once more, over the listing.
    facts.shop_dialog = dialog;
    facts.clan_loaded = inputs::clan_loaded(world);
    std::string signature = screen_signature(facts);

    {
        // The first frame has no stored signature and always builds. The block ends the borrowed
        // reference before the signature it refers to is overwritten.
        const auto& shown = menu::read_required<menu::MenuView>(world, "menu::MenuView").signature;
        if (shown && same_screen({shown->kind, shown->arg}, state.screen) &&
            shown->number == focus && shown->texts == labels && shown->text == signature)
            return;
    }

    // What the screen shows has changed: it is built anew.
    menu::write_required<menu::MenuView>(world, "menu::MenuView")->signature =
        menu::ScreenSignature{kind, state.screen.arg, labels, focus, std::move(signature)};
    menu::write_required<menu::HoverGate>(world, "menu::HoverGate")->open = 0;
    {
        auto local = world.resource_mut<ScreenSystemState>();
        // Only a move to another screen restarts the slide-in and resets the scroll. A rebuild of
        // the same screen, after a focus move for instance, keeps its scroll offset and lets a
        // running slide-in go on from where it was.
        if (!local.get().transition || !same_screen(*local.get().transition, state.screen)) {
            local->transition = state.screen;
            local->transition_start = now;
            auto scroll = world.resource_mut<ScrollDrag>();
            // Worked on as a copy and written back only if different, so that an unchanged scroll
            // is not marked as changed.
            ScrollDrag reset = scroll.get();
            touch::reset_drag(reset);
            scroll.set_if_neq(reset);
        }
    }
    // The roots are collected first and despawned afterwards, because despawning inside the query
    // would alter the storage it is walking.
    std::vector<engine::Entity> old;
    world.query<const menu::MenuRoot>().each(
        [&](engine::Entity e, const menu::MenuRoot&) { old.push_back(e); });
    for (const engine::Entity e : old) world.despawn(e);

    ScreenInputs in;
    in.is_home = kind == menu::screen_number(ScreenKind::HomeScreen);
    in.language = lang;
    in.view = view;
    in.viewport = viewport;
    in.assets = world.get_resource<assets::GameAssets>();
    in.chip = chip;
    // `rows` is empty after this move; later steps must read `in.rows`.
    in.rows = std::move(rows);
    in.focus = focus;
    in.pad_count = pads;
    in.screen = state.screen;
    in.menu = &state;
    in.match_options = options;
    in.settings = &s;
    in.input_device = device;
    in.icons = world.get_resource<editor::icons::Icons>();
    in.maps = world.get_resource<menu::MapCache>();
    in.known_maps = &inputs::known_maps(world);
    in.map_names = &inputs::map_names(world);
    in.pictures = inputs::arena_pictures(world);
    in.music = facts.music;
    in.focus_entries.reserve(in.rows.size());
    for (const MenuRow& row : in.rows) in.focus_entries.push_back(entry_of(row));
    // The listing starts out as the menu's own rows; the shop branch below may replace it.
    in.shop_entries = in.focus_entries;
    in.shop_focus = focus;
    if (kind == menu::screen_number(ScreenKind::ShopScreen)) {
        // While a dialog's rows stand in the menu, or before the menu lists the shop's rows,
        // the screen reads the shop's listing itself.
        if (dialog || in.shop_entries.empty())
            if (auto listing = inputs::shop_listing(world)) {
                in.shop_entries = std::move(*listing);
                // While a dialog is open the menu's focus counts the dialog's rows, so the place
                // in the listing comes from the focus saved by the shop.
                if (dialog) in.shop_focus = online.shop.saved_focus;
            }
    }
    in.touch_layout = touch;
    in.touch_layout_copy = touch;
    // A range test: it relies on the online screens being numbered without a gap from
    // `RankedScreen` to `LeaderboardScreen`.
    in.online_kind = kind >= menu::screen_number(ScreenKind::RankedScreen) &&
                     kind <= menu::screen_number(ScreenKind::LeaderboardScreen);
    in.clan_loaded = inputs::clan_loaded(world);
    in.account_kind = kind == menu::screen_number(ScreenKind::SignInScreen) ||
                      kind == menu::screen_number(ScreenKind::ProfileScreen) ||
                      kind == menu::screen_number(ScreenKind::AccountScreen);
    in.account = account_fields(viewport, touch, world.get_resource<online_ui::OnlineUi>());
    if (in.account_kind)
        if (auto line = inputs::link_status(world, lang, kind, false))
            in.account.status = {std::move(line->text), static_cast<uint8_t>(line->style)};
    // Every kind numbered from `OptionsScreen` upwards counts, so a screen added at the end of the
    // enum falls in here as well.
    in.options_kind = kind >= menu::screen_number(ScreenKind::OptionsScreen);
    in.text_input_open = text_open;
    in.capture = state.capture;
    in.board_geometry = board_geometry(viewport, touch);
    in.link_status = inputs::status_line(world, lang, kind, view.rules_over_lobby);
    in.online_geometry = online_geometry(viewport, touch);
    in.options_geometry = options_geometry(viewport, touch);
    // Other rows are skipped, so an index into `actions` counts the online options only and is not
    // a row index.
    for (const MenuRow& row : in.rows)
        if (row.kind == menu::MenuRowKind::OnlineOption)
            in.actions.push_back(FocusEntry{static_cast<uint8_t>(row.value), 0, row.value2});
    in.map_thumbs = inputs::map_thumbs(world);
    // A viewport 720 high leaves 672 for the list, or 688 with the touch layout.
    in.list_height = static_cast<float>(viewport.height) - 28.0f - (touch ? 4.0f : 20.0f);
    const bool host = net.rules.room && net.rules.room->host == net.rules.room->you;
    // In the rules page over the lobby only the host may edit; for everyone else the list is laid
    // out as read-only.
    in.list_layout =
        menu_list_layout(state.screen, in.rows, viewport, touch, view.rules_over_lobby && !host);
    // `menu_list_layout` is not given the capture or the typing state, so both are added to its
    // result.
    in.list_layout.capture = state.capture;
    in.list_layout.text_field_open = text_open;
    in.labels = std::move(labels);
    in.row_texts = std::move(row_texts);
    in.row_ctx = &row_ctx;
    in.prompt = screen_prompt(lang, text_open, state.capture);
    in.hints = key_hints(kind, device, dialog);
    in.home_status = facts.home_status;
    in.friend_requests = facts.friend_requests;
    {
        auto local = world.resource_mut<ScreenSystemState>();
        if (kind == menu::screen_number(ScreenKind::ShopScreen)) {
            // Until the shop has installed its computation the record stays empty.
            if (const auto compute = common::seam_value<ShopGeometryOf>(world).compute)
                in.shop_geometry = compute(touch, static_cast<float>(viewport.width),
                                           static_cast<float>(viewport.height));
            // A new shop layout, after a resize for example, makes the old offset doubtful, so a
            // scroll request is raised. This has to come before the scroll step below, which works
            // on the same `ScrollDrag`.
            if (local.get().shop_geometry != in.shop_geometry) {
                local->shop_geometry = in.shop_geometry;
                world.resource_mut<ScrollDrag>()->request = true;
            }
        }
    }
    {
        auto scroll = world.resource_mut<ScrollDrag>();
        ScrollDrag next = scroll.get();
        // Needs the rows, focus and geometries above to be filled in. `in.scroll` is set only
        // afterwards, so the panel is built with the offset of this frame and not the one before.
        scroll_step(next, in, world.get_resource<ScreenBuilders>());
        scroll.set_if_neq(next);
        in.scroll = next;
    }
    if (kind == menu::screen_number(ScreenKind::ShopScreen)) {
        ShopFocusFacts shop_facts;
        shop_facts.tab = online.shop.tab;
        shop_facts.filter_index = inputs::shop_filter_index(world);
        if (view.signed_in)
            shop_facts.worn_id = inputs::shop_worn_id(world, shop_facts.filter_index);
        const auto& kept = world.resource<ScreenSystemState>().shop_memory;
        in.shop_memory = remembered_shop_focus(in.shop_entries, in.shop_focus, kept, shop_facts);
        // An empty result leaves the kept memory alone, so a frame that yields nothing does not
        // wipe it. Writing only on a difference avoids marking the state as changed.
        if (in.shop_memory && in.shop_memory != kept)
            world.resource_mut<ScreenSystemState>()->shop_memory = in.shop_memory;
    }

    engine::Commands commands = world.commands();
    ui::Node full;
    full.width = ui::Val::percent(100.0f);
    full.height = ui::Val::percent(100.0f);
    // `MenuRoot` is how the next rebuild finds this tree to remove it; `DespawnOnExit` takes it
    // away when the app leaves the menu state.
    auto root = commands.spawn(full, menu::MenuRoot{},
                               engine::DespawnOnExit<common::AppState>{common::AppState::Menu});
    const ScreenBuilders* builders = world.get_resource<ScreenBuilders>();
    // The default builders are made only when the resource is missing; otherwise this is an unused
    // empty record.
    const ScreenBuilders fallback =
        builders == nullptr ? default_screen_builders() : ScreenBuilders{};
    root.with_children([&](ChildCommands& parent) {
        build_screen_panel(parent, in, builders != nullptr ? *builders : fallback);
    });
    // The spawns above are queued commands. Without the flush the query in `slide_panels` would
    // not find the new panels, and they would show one frame at their resting place.
    world.flush();
    // The new panels stand where the slide-in has got to from their first frame on.
    slide_panels(world, world.resource<ScreenSystemState>(), now);
}

// Builders, scroll state and neighbours that already exist are kept, whichever plugin put them
// there, while `ScreenSystemState` is always set afresh.
void plugin(engine::App& app) {
    engine::World& world = app.world();
    if (!world.contains_resource<ScreenBuilders>()) app.insert_resource(default_screen_builders());
    if (!world.contains_resource<ScrollDrag>()) app.insert_resource(ScrollDrag{});
    app.insert_resource(ScreenSystemState{});
    common::declare_seam<FriendRequests>(app, "menu_screen");
    common::declare_seam<QueueJoinedAt>(app, "menu_screen");
    common::declare_seam<AccountOffline>(app, "menu_screen");
    common::declare_seam<ClanLoaded>(app, "menu_screen");
    common::declare_seam<ShopDialogOpen>(app, "menu_screen");
    common::declare_seam<ShopFacts>(app, "menu_screen");
    common::declare_seam<ShopGeometryOf>(app, "menu_screen");
    if (!world.contains_resource<menu::Neighbours>()) app.insert_resource(menu::Neighbours{});
    // The rebuild is handed over as a function pointer and not scheduled here; whoever calls it
    // through `Neighbours` decides when it runs. The resource must exist by now, hence the
    // insertion before.
    world.resource_mut<menu::Neighbours>()->rebuild_menu_screen = &rebuild_menu_screen;
}

}  // namespace dunavrel_client::menu_screen
