// The net module's plugin and its receive system.
#include <exception>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>

#include "client/src/link/net/inputs.hpp"
#include "client/src/link/net/link.hpp"
#include "client/src/link/net/net.hpp"
#include "core/src/campaign/program_campaign.hpp"
#include "core/src/maps/custom/compile.hpp"
#include "core/src/maps/custom/known_maps.hpp"
#include "core/src/maps/custom/read.hpp"
#include "engine/src/app/time.hpp"

namespace dunavrel_client::net {

Net::Net() = default;
Net::Net(Net&& other) noexcept = default;
Net& Net::operator=(Net&& other) noexcept = default;
Net::~Net() = default;

namespace {

// A copy of the program's table of the maps the link made known.
std::shared_ptr<const dunavrel_core::CustomMapSet> known_maps_now() {
    // The copy keeps a table that was handed out fixed: whoever holds the old pointer goes on
    // reading the old maps while the program's own table grows.
    return std::make_shared<const dunavrel_core::CustomMapSet>(dunavrel_core::known_custom_maps());
}

}  // namespace

void publish_known_maps(dunavrel_engine::SystemCtx& ctx) {
    // The table only grows, so its size tells whether a map arrived since the last copy.
    const auto& known = ctx.resource<KnownMaps>();
    // With 3 maps in the copy and 3 in the program's table this returns before `resource_mut`; a
    // fourth registered map, or a null table, leads to a new copy.
    if (known.maps && known.maps->size() == dunavrel_core::known_custom_maps().size()) return;
    ctx.resource_mut<KnownMaps>()->maps = known_maps_now();
}

std::optional<dunavrel_core::CustomMapDoc> read_server_map(std::string_view text) {
    try {
        auto doc = dunavrel_core::read_custom_map(text);
        if (!doc) return std::nullopt;
        return std::move(*doc);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::optional<dunavrel_core::CustomMap> build_server_map(std::string_view text) {
    const auto doc = read_server_map(text);
    if (!doc) return std::nullopt;
    // The compile needs its own guard, since the one in `read_server_map` covers only the reading.
    try {
        auto built =
            dunavrel_core::build_custom_map(*doc, dunavrel_core::campaign_catalog().enemies);
        if (!built) return std::nullopt;
        return std::move(*built);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

const dunavrel_core::CustomMap* register_server_map(dunavrel_engine::World& world,
                                                    dunavrel_core::CustomMap map) {
    // The lookup goes by id alone: for a known id the caller's `map` is dropped, and neither `Net`
    // nor the limit is consulted.
    const dunavrel_core::CustomMap* held = dunavrel_core::find_custom_map(map.id);
    if (held == nullptr) {
        // The count lives in `Net`, so without that resource a new map is refused just as at the
        // limit.
        auto net = world.get_resource_mut<Net>();
        if (!net || net.get().server_maps.full()) return nullptr;
        ++net->server_maps.registered;
        held = &dunavrel_core::register_custom_map(std::move(map));
    }
    // The menus and the next match read the table at once, not from the next frame.
    const auto* known = world.get_resource<KnownMaps>();
    // This also runs for a map already known, so a lagging copy catches up here;
    // `publish_known_maps` then finds equal sizes and does nothing.
    if (known == nullptr || !known->maps ||
        known->maps->size() != dunavrel_core::known_custom_maps().size())
        world.insert_resource(KnownMaps{known_maps_now()});
    return held;
}

void receive_server_messages(dunavrel_engine::SystemCtx& ctx) {
    const Net& idle = ctx.resource<Net>();
    // An idle link is left unmarked, so the screens that follow its changes see none.
    if (!idle.link && idle.link_state != LINK_RESUMING) return;
    const auto* clock = ctx.get_resource<dunavrel_engine::RealTime>();
    const double now = clock != nullptr ? clock->elapsed_secs_f64() : 0.0;
    const auto* source = ctx.get_resource<dunavrel_engine::TimeSource>();
    // Without a time source the step counts as not fixed, and lock step stays off even when asked
    // for.
    const bool fixed_step =
        source != nullptr && source->kind == dunavrel_engine::TimeSource::Kind::Manual;
    std::vector<NetEvent> events;
    auto net = ctx.resource_mut<Net>();
    // Set anew before the pump on each frame that gets this far, so it follows the time source.
    net->lock_step.on = net->lock_step.asked && fixed_step;
    (void)pump_server_messages(*net, now, events);
    // The events go out in the pump's order, and before the stall check, so a stalled frame still
    // delivers what it produced.
    for (NetEvent& event : events) ctx.send(std::move(event));
    if (!net->lock_step.stalled) return;
    net_log()->error("o servidor não respondeu em {} s no passo fixo; o jogo termina",
                     net->lock_step.timeout_secs);
    ctx.send(dunavrel_engine::AppExit::error(1));
}

void plugin(dunavrel_engine::App& app) {
    app.init_resource<Net>();
    // `publish_known_maps` reads this resource without checking for it, so it is inserted before
    // that system is added.
    app.insert_resource(KnownMaps{known_maps_now()});
    app.add_message<NetEvent>();
    app.add_systems(dunavrel_engine::PreUpdate,
                    dunavrel_engine::system<&receive_server_messages>().in_set<NetSet>());
    // Running after the receive system lets a map registered by this frame's pump reach
    // `KnownMaps` in the same frame; what runs after `NetSet` sees both.
    app.add_systems(dunavrel_engine::PreUpdate, dunavrel_engine::system<&publish_known_maps>()
                                                    .after<&receive_server_messages>()
                                                    .in_set<NetSet>());
}

}  // namespace dunavrel_client::net
