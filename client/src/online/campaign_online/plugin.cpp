// The co-op's plugin: the seams it fills (the online sync's reactions, the campaign menu's
// actions and link view, the story steps, the results' step), the Invite button's link notice,
// the link view kept for the menu, and the automation of automated online runs.
#include <algorithm>
#include <charconv>
#include <utility>

#include "client/src/online/campaign_online/campaign_online.hpp"
#include "client/src/online/campaign_online/inputs.hpp"
#include "engine/src/app/condition.hpp"
#include "engine/src/app/state.hpp"
#include "engine/src/app/system_config.hpp"

namespace dunavrel_client::campaign_online {

namespace {

namespace core = dunavrel_core;
namespace engine = dunavrel_engine;
using campaign_menu::CoopAction;
using engine::World;

void run_coop_action(World& world, CoopAction action, uint64_t value, std::string_view node) {
    // Actions that need neither `value` nor `node` ignore them.
    switch (action) {
        case CoopAction::HostOnlineCampaign:
            return host_online_campaign(world);
        case CoopAction::SendCampaignSelection:
            return send_campaign_selection(world, node);
        case CoopAction::ChooseCreditSlot:
            // Capped before narrowing: 256 becomes 2, where a bare cast would wrap to slot 0. The
            // result also meets the range check in choose_credit_slot.
            return choose_credit_slot(world, static_cast<uint8_t>(std::min<uint64_t>(value, 2)));
        case CoopAction::ApplyOnlineStoryEvent:
            return apply_online_story_event(world);
        case CoopAction::LeaveCoopRoom:
            return leave_coop_room(world);
        case CoopAction::CopyRoomLink:
            return copy_room_link(world);
        case CoopAction::SendCampaignPick:
            return send_campaign_pick(world, node);
        case CoopAction::SendBotCount:
            // Capped for the same reason, so 256 is sent as 255 and not as 0.
            return send_campaign_bots(world, static_cast<uint8_t>(std::min<uint64_t>(value, 255)));
    }
}

campaign_menu::LinkState link_state_of(const World& world) {
    campaign_menu::LinkState out;
    const auto& room = inputs::room(world);
    // Outside a room the default value is the answer, and shows_link tests for that same empty
    // form.
    if (!room) return out;
    out.in_room = true;
    out.host = is_room_host(world);
    campaign_menu::RoomView view;
    view.code = room->code;
    for (const auto& m : room->members) view.members.push_back({m.name, m.connected});
    view.host = room->host;
    view.you = room->you;
    out.room = std::move(view);
    return out;
}

// Whether `held` already shows the link as it stands, read in place so that a steady frame
// copies no names.
bool shows_link(const campaign_menu::LinkState& held, const World& world) {
    const auto& room = inputs::room(world);
    // With no room, a leftover of the last one in `held` counts as a difference, so leaving a room
    // is noticed too.
    if (!room) return !held.in_room && !held.host && !held.room;
    if (!held.in_room || held.host != is_room_host(world) || !held.room) return false;
    const campaign_menu::RoomView& view = *held.room;
    // The sizes are compared before the loop, which then indexes both member lists with one
    // counter.
    if (view.code != room->code || view.host != room->host || view.you != room->you ||
        view.members.size() != room->members.size())
        return false;
    for (size_t i = 0; i < view.members.size(); ++i) {
        // Members are compared by position, so a changed order counts as a change, as does a
        // member losing or regaining the connection.
        const auto& m = room->members[i];
        if (view.members[i].name != m.name || view.members[i].connected != m.connected)
            return false;
    }
    return true;
}

std::string_view trimmed(std::string_view s) {
    // Blanks inside the text stay, and a text of blanks gives an empty view. The result points
    // into the caller's text, which must outlive it.
    const auto blank = [](char ch) { return ch == ' ' || ch == '\t' || ch == '\n' || ch == '\r'; };
    while (!s.empty() && blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && blank(s.back())) s.remove_suffix(1);
    return s;
}

bool switch_set(const core::env::Environment& env, std::string_view name) {
    // Presence decides, not the value: a switch set to 0 is on as well.
    return core::env::read_env_var(env, name).has_value();
}

}  // namespace

uint8_t wanted_link_notice(const online_ui::OnlineUi* ui, double now) {
    if (ui == nullptr) return NO_NOTICE;
    return inputs::shown_toast(*ui, now).value_or(NO_NOTICE);
}

void mirror_link_notice(engine::SystemCtx& ctx) {
    World& world = ctx.world();
    // Without a campaign there is nowhere to put the notice.
    if (!world.contains_resource<campaign::Campaign>()) return;
    const uint8_t wanted =
        wanted_link_notice(inputs::online_ui_read(world), inputs::real_secs(world));
    // Compared first, because write access marks the campaign as changed and its screen would be
    // built again in frames where the notice stands still.
    if (inputs::session_read(world).link_notice != wanted)
        inputs::session(world).link_notice = wanted;
}

void keep_link_state(engine::SystemCtx& ctx) {
    World& world = ctx.world();
    const auto* held = world.get_resource<campaign_menu::LinkState>();
    // A missing record is built like a changed one. In a steady frame this returns before the
    // names are copied and before the campaign is touched.
    if (held != nullptr && shows_link(*held, world)) return;
    world.insert_resource(link_state_of(world));
    // The campaign menu shows the room: a changed room builds its screen again.
    if (world.contains_resource<campaign::Campaign>()) (void)inputs::session(world);
}

DriverSwitches read_driver_switches(const core::env::Environment& env) {
    DriverSwitches out;
    out.keep_credit = switch_set(env, "KOVARN_CAMPAIGN_KEEP_CREDIT");
    out.autoskip = switch_set(env, "KOVARN_CAMPAIGN_AUTOSKIP");
    // The string needs a name of its own here, since `rest` and the entries cut from it are views
    // into it; emplace_back then copies each kept entry.
    const std::string picks = core::env::read_env_var(env, "KOVARN_CAMPAIGN_AUTOPICK").value_or("");
    std::string_view rest = picks;
    while (true) {
        const size_t comma = rest.find(',');
        // With no comma left, the substring runs to the end, so the last entry is read before the
        // loop stops. Blank entries are dropped: "a1, ,b2" gives a1 and b2.
        const std::string_view entry = trimmed(rest.substr(0, comma));
        if (!entry.empty()) out.picks.emplace_back(entry);
        if (comma == std::string_view::npos) break;
        rest.remove_prefix(comma + 1);
    }
    if (const auto members = core::env::read_env_var(env, "KOVARN_AUTOJOIN_MEMBERS")) {
        const std::string_view text = trimmed(*members);
        size_t n = 0;
        const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
        // The whole trimmed text must be a number: " 3 " gives 3, while "3x" or an empty value
        // leaves the default member count.
        if (ec == std::errc{} && end == text.data() + text.size() && !text.empty()) out.members = n;
    }
    return out;
}

bool drive_step(World& world, DriverState& state, const DriverSwitches& env, double now) {
    // At most one step is taken per second. `last_at` moves just when a step is taken, so waiting
    // for members or for a new state uses up no time. The result tells whether this call acted.
    if (now - state.last_at < 1.0) return false;
    const campaign::Campaign& c = inputs::session_read(world);
    if (!c.online) return false;
    if (c.online->credit_choice_pending) {
        // With keep_credit the question stays open for someone to answer, and the driver takes no
        // further step until it is.
        if (env.keep_credit) return false;
        state.last_at = now;
        choose_credit_slot(world, 0);
        return true;
    }
    if (!c.online->state) return false;
    const ServerMsg::CampaignState& held = *c.online->state;
    switch (step_kind(held)) {
        case StepKind::Map: {
            // The picks are used in order, one for each map step taken; after the last one the map
            // is left alone.
            if (state.picks >= env.picks.size()) return false;
            const auto& room = inputs::room(world);
            const size_t members = room ? room->members.size() : 0;
            // The pick waits until this client is host and enough members are in the room. Without
            // a room the count is 0.
            if (!is_room_host(world) || members < env.members) return false;
            const std::string pick = env.picks[state.picks];
            state.last_at = now;
            // The index advances when the pick is sent, whatever the server makes of it, so the
            // next map step goes on to the following entry.
            ++state.picks;
            inputs::log()->info("autopick: {}", pick);
            send_campaign_pick(world, pick);
            return true;
        }
        case StepKind::Story:
        case StepKind::Credits:
            if (!env.autoskip) return false;
            state.last_at = now;
            send_campaign_online_msg(world, STEP_FINISH);
            return true;
        case StepKind::Result: {
            if (!env.autoskip) return false;
            // The answer follows the result's flag: STEP_RESULT when it is clear, one more when it
            // is set.
            const uint8_t code = STEP_RESULT + (held.stage.flag ? 1 : 0);
            state.last_at = now;
            send_campaign_online_msg(world, code);
            return true;
        }
        case StepKind::Level:
            return false;
    }
    return false;
}

void drive_online_campaign(engine::SystemCtx& ctx) {
    World& world = ctx.world();
    // DriverState is local to this system and lasts between frames, which is what keeps the pause
    // and the pick index. The switches are read anew on each run.
    drive_step(world, ctx.local<DriverState>(), read_driver_switches(inputs::environment(world)),
               inputs::real_secs(world));
}

void plugin(engine::App& app) {
    using engine::system;
    // The seams are plain function pointers placed in resources, so the online sync and the menus
    // can call the co-op through the world.
    online::CoopCampaign coop;
    coop.room_view = &coop_room_view;
    coop.room_left = &coop_room_left;
    coop.campaign_state = &coop_campaign_state;
    coop.level_medals = &coop_level_medals;
    coop.link_error = &coop_link_error;
    coop.server_error = &note_coop_hosting_error;
    coop.end_online_campaign = &end_online_campaign;
    app.insert_resource(coop);
    app.insert_resource(campaign_menu::CoopActions{&run_coop_action});
    // An empty record stands from the start, so the menu can read it before keep_link_state has
    // first run.
    app.insert_resource(campaign_menu::LinkState{});
    app.insert_resource(campaign_story::SendStoryStep{&send_campaign_online_msg});
    app.insert_resource(online_menu::HostOnlineCampaign{&host_online_campaign});
    // Filled just if the results' record already exists when this plugin is added, so the order of
    // the plugins matters here.
    if (auto neighbours = app.world().get_resource_mut<results::Neighbours>())
        neighbours->send_campaign_online_msg = &send_campaign_online_msg;

    // Placed after the network's systems so that the menu sees a room change in the frame in which
    // it arrives.
    app.add_systems(engine::PreUpdate, system<&keep_link_state>().after<net::NetSet>());
    app.add_systems(engine::Update, system<&mirror_link_notice>().run_if(
                                        engine::in_state(common::AppState::CampaignMap)));
    // Decided once, when the plugin is added; without the switch the driver is not registered and
    // costs nothing per frame.
    if (switch_set(inputs::environment(app.world()), "KOVARN_ONLINE_AUTOJOIN"))
        app.add_systems(engine::Update, system<&drive_online_campaign>());
}

}  // namespace dunavrel_client::campaign_online
