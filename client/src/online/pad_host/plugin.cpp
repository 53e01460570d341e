// The pad systems over the world, and the plugin that registers them and fills the menus' seams.
#include "client/src/online/pad_host/inputs.hpp"
#include "client/src/online/pad_host/pad_host.hpp"

namespace dunavrel_client::pad_host {
namespace {

namespace engine = dunavrel_engine;
using namespace remote_pad;

// The world side of the pads: each system copies what it needs out of the resources into a plain
// key set, frame, scene or view, calls a step function that knows nothing of the world, and writes
// the outcome back. The host session and the pad role run in PreUpdate, the state document and the
// events in PostUpdate, and these last two both read the match through match_view. RemotePads and
// LocalController carry the state from frame to frame. The systems fetch both without a null
// check, so plugin has to insert them before any system runs.
StartLink real_start() {
    return [](const std::string& url) { return start_pad_relay(url); };
}

// On failure the reason goes into `error` and the record keeps the link it had. On success the new
// link is moved into the record in place of any held there, and `error` is left as the caller
// passed it.
bool start_relay_seam(engine::World& world, const std::string& url, std::string& error) {
    auto link = start_pad_relay(url);
    if (!link) {
        error = link.error();
        return false;
    }
    world.resource_mut<RemotePads>()->link = std::move(*link);
    return true;
}

PadKeys read_keys(engine::SystemCtx& ctx) {
    engine::World& world = ctx.world();
    PadKeys keys;
    for (const auto& key : ctx.read<engine::input::KeyboardInput>()) keys.typed.push_back(key);
    if (const auto* held =
            world.get_resource<engine::input::ButtonInput<engine::input::KeyCode>>()) {
        for (const auto key : held->get_pressed()) keys.pressed.insert(key);
        for (const auto key : held->get_just_pressed()) keys.just_pressed.insert(key);
    }
    for (const auto* pad : input::connected_gamepads(world)) {
        PadKeys::Pad p;
        for (const auto b : pad->buttons.get_pressed()) p.pressed.insert(b);
        for (const auto b : pad->buttons.get_just_pressed()) p.just_pressed.insert(b);
        p.stick_x = pad->left_stick.x;
        p.stick_y = pad->left_stick.y;
        keys.pads.push_back(std::move(p));
    }
    // Without settings the key bindings stay empty, so no key is bound, while the pad buttons keep
    // the defaults of PadKeys (South, East, Start). The indices fix the order of the stored
    // bindings: a reordering in the settings has to be followed here.
    if (const auto* s = world.get_resource<settings::Settings>()) {
        const auto& first = s->players[0];
        keys.up = first.keys[0];
        keys.down = first.keys[1];
        keys.left = first.keys[2];
        keys.right = first.keys[3];
        keys.bomb = first.keys[4];
        keys.detonate = first.keys[5];
        keys.pause = first.keys[6];
        keys.pad_bomb = first.pad[0];
        keys.pad_detonate = first.pad[1];
        keys.pad_pause = first.pad[2];
        if (first.gamepad) keys.assigned_pad = *first.gamepad;
    }
    return keys;
}

// Players keep the order of the game's list, so an index into `players` is the player number that
// slot_player returns and that the events carry.
MatchView match_view(const engine::World& world, const session::Match& match) {
    MatchView view;
    const auto& game = match.game;
    for (const auto& p : game.players)
        view.players.push_back(
            PlayerView{p.alive, p.holding.tag == 1, p.remote > 0, false, p.team});
    view.local_players = match.local_players.size();
    if (match.online) view.online_seat = match.online->seat;
    view.battle_royale = game.mode == dunavrel_core::Mode::BattleRoyale;
    view.team_size = game.rules.team_size;
    view.paused = game.paused;
    view.over = game.phase.tag == dunavrel_core::MatchPhaseTag::MatchOver;
    // At most one list is added, so only slot 0 has emotes of its own: the seat's look online, the
    // settings' looks otherwise. A seat beyond the known looks adds an empty list instead of
    // reading past the end.
    if (match.online) {
        const auto seat = match.online->seat;
        view.emotes.push_back(seat < match.online->looks.size() ? match.online->looks[seat].emotes
                                                                : std::vector<std::string>{});
    } else if (const auto* s = world.get_resource<settings::Settings>()) {
        view.emotes.push_back(s->looks.emotes);
    }
    // Positions count 256 to a cell and the shift drops the fraction: 640, which is 2.5 cells,
    // becomes 2. Whole cells are needed because bomb_owner_at compares for equality.
    for (const auto& d : game.dynamite)
        view.bombs.push_back(MatchView::Bomb{d.x >> 8, d.y >> 8, d.owner});
    return view;
}

}  // namespace

void run_pad_relay(engine::SystemCtx& ctx) {
    engine::World& world = ctx.world();
    // With the pads off nothing happens: neither the setup nor the record is touched.
    if (pad_relay_idle(world.resource<RemotePads>())) return;
    if (!world.contains_resource<LanAddress>()) world.insert_resource(LanAddress{});
    // The public address is fixed for the run: read once, at the first frame that needs it.
    auto& public_url = ctx.local<std::optional<std::optional<std::string>>>();
    // The outer optional tells whether the read has happened, the inner one whether there was an
    // address. An absent address is thus remembered too and not looked up again each frame.
    if (!public_url) public_url.emplace(inputs::public_url(world));
    HostFrame frame;
    frame.now = inputs::real_secs(world);
    frame.in_online_room = inputs::in_online_room(world);
    frame.public_url = *public_url;
    frame.start = real_start();
    auto setup = world.get_resource_mut<session::MatchSetup>();
    std::optional<session::MatchSetup> setup_copy;
    // The step works on a copy, so that it can change the setup freely while the resource is
    // written only on a real difference. With no setup resource the frame gets a null pointer.
    if (setup) setup_copy.emplace(setup.get());
    // The frame only borrows: this points at the local copy and `lan` into the world, so the frame
    // must not be kept beyond this call.
    frame.setup = setup_copy ? &*setup_copy : nullptr;
    frame.lan = &world.resource_mut<LanAddress>().bypass();
    {
        auto pads = world.resource_mut<RemotePads>();
        pad_relay_step(*pads, frame);
    }
    // Compared before written, so a frame that leaves the setup alone does not mark it as changed.
    if (setup && setup.get() != *setup_copy) *setup = *setup_copy;
}

void run_local_controller(engine::SystemCtx& ctx) {
    engine::World& world = ctx.world();
    const LocalController& held = world.resource<LocalController>();
    // Either a link or a status other than off keeps the session stepping, so a link still held
    // after the status went off is not left unattended.
    if (held.link || !std::holds_alternative<ControllerOff>(held.status)) {
        const PadKeys keys = read_keys(ctx);
        const double now = inputs::real_secs(world);
        auto controller = world.resource_mut<LocalController>();
        pad_session_step(*controller, keys, now, real_start());
    } else {
        // Off, the keys are only skipped past: once started, the controller reads none typed
        // before.
        (void)ctx.read<engine::input::KeyboardInput>();
    }
    // Read after the step, which may have changed the status, so the flags below match the state
    // this frame ends with.
    const bool on =
        !std::holds_alternative<ControllerOff>(world.resource<LocalController>().status);
    if (world.resource<options_screen::UsedAsController>().on != on)
        world.resource_mut<options_screen::UsedAsController>()->on = on;
    if (world.resource<input::LocalControllerActive>().on != on)
        world.resource_mut<input::LocalControllerActive>()->on = on;
    // The pairing dialog or this device's pad screens take the pause menu's navigation.
    const bool hold = on || world.resource<RemotePads>().modal_open;
    if (const auto* held = world.get_resource<pause::PadScreensHoldNav>(); held == nullptr)
        world.insert_resource(pause::PadScreensHoldNav{hold});
    else if (held->on != hold)
        world.resource_mut<pause::PadScreensHoldNav>()->on = hold;
}

void publish_pad_state(engine::SystemCtx& ctx) {
    engine::World& world = ctx.world();
    // Nothing to send without a hosted session: the match's view is not built for nobody.
    const auto& pads = world.resource<RemotePads>();
    if (!std::holds_alternative<StatusHosted>(pads.status) || !pads.link) return;
    const auto* match = world.get_resource<session::Match>();
    std::optional<MatchView> view;
    if (match != nullptr) view = match_view(world, *match);
    PadScene scene;
    scene.in_match_state = inputs::in_match_state(world);
    // The scene points into the local view, which must live until publish_state returns. Null,
    // when there is no match, makes pad_state report the menu.
    scene.match = view ? &*view : nullptr;
    scene.modal_open = pads.modal_open;
    scene.controller_on =
        !std::holds_alternative<ControllerOff>(world.resource<LocalController>().status);
    scene.tutorial_open = inputs::tutorial_page_open(world);
    scene.pause_menu_open = inputs::pause_menu_open(world);
    publish_state(*world.resource_mut<RemotePads>(), scene);
}

void forward_pad_events(engine::SystemCtx& ctx) {
    engine::World& world = ctx.world();
    const auto* match = world.get_resource<session::Match>();
    const auto* events = world.get_resource<session::FrameEvents>();
    if (match == nullptr || events == nullptr || events->events.empty()) return;
    if (!world.resource<RemotePads>().link) return;
    // Built only once there are events and a link, since it copies every player and bomb.
    const MatchView view = match_view(world, *match);
    forward_events(*world.resource_mut<RemotePads>(), view, events->events,
                   inputs::real_secs(world));
}

void start_local_controller(engine::World& world) {
    // Order matters here. This device stops hosting first, then the controller leaves the host it
    // may be joined to, and only then are the address and status set, so that nothing done in
    // leaving can overwrite them. The code-entry status is what makes run_local_controller start
    // reading keys on its next run.
    const std::string address = world.resource<settings::Settings>().server_url;
    stop_accepting_pads(*world.resource_mut<RemotePads>());
    auto controller = world.resource_mut<LocalController>();
    leave_pad_host(*controller);
    controller->server_address = address;
    controller->status = ControllerEnterCode{};
    controller->changed = true;
}

void plugin(engine::App& app) {
    app.init_resource<RemotePads>();
    app.init_resource<LocalController>();
    app.init_resource<LanAddress>();
    app.insert_resource(options_screen::UsedAsController{});
    app.insert_resource(input::LocalControllerActive{});
    app.insert_resource(pause::PadScreensHoldNav{});
    app.insert_resource(menu::StartLocalController{&start_local_controller});
    // Neighbours also holds seams besides this one, so an existing record is kept and only this
    // entry is filled; inserting a new one over it would drop what is already set.
    if (!app.world().contains_resource<menu::Neighbours>()) app.insert_resource(menu::Neighbours{});
    app.world().resource_mut<menu::Neighbours>()->start_pad_relay = &start_relay_seam;
    // After the input systems, so that the keys and pads read are this frame's; before navigation
    // and latching, so that LocalControllerActive and PadScreensHoldNav are up to date when those
    // run.
    app.add_systems(engine::PreUpdate, engine::group(engine::system<&run_pad_relay>(),
                                                     engine::system<&run_local_controller>())
                                           .after<engine::input::InputSystems>()
                                           .before<&input::update_menu_nav>()
                                           .before<&input::latch_presses>());
    app.add_systems(engine::PostUpdate, engine::group(engine::system<&publish_pad_state>(),
                                                      engine::system<&forward_pad_events>()));
}

}  // namespace dunavrel_client::pad_host
