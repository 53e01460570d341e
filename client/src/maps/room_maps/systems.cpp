// The room's custom map over time: the room made for a picked map, the map sent once the player
// hosts, the map dropped when no room came of it, the maps the server announces named and
// remembered, and the automatic draft.
#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "client/src/maps/room_maps/inputs.hpp"
#include "client/src/maps/room_maps/picking.hpp"
#include "client/src/maps/room_maps/room_maps.hpp"
#include "core/src/maps/custom/read.hpp"
#include "core/src/state/map_id_text.hpp"

namespace dunavrel_client::room_maps {

namespace {

namespace core = dunavrel_core;
using dunavrel_engine::SystemCtx;
using dunavrel_engine::World;
using dunavrel_protocol::ClientMsg;

// The player hosts the room and may change it: `host` and `you` name the same member and the
// room is in its lobby.
bool hosts_open_room(const World& world) {
    const auto& room = net::room(inputs::net_of(world));
    return room && room->host == room->you && room->you < room->members.size() &&
           room->status == dunavrel_protocol::RoomStatus::Lobby;
}

bool same_ignoring_ascii_case(std::string_view a, std::string_view b) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
    return a.size() == b.size() &&
           std::ranges::equal(a, b, [&](char x, char y) { return lower(x) == lower(y); });
}

std::string kind_text(std::string_view body) {
    const auto doc = core::read_custom_map(body);
    const auto kind = doc ? static_cast<size_t>(doc->kind) : 0;
    return std::string(community::KIND_KEYS[std::min(kind, community::KIND_KEYS.size() - 1)]);
}

void cache_room_map(World& world, const dunavrel_protocol::ServerMsg::MapData& map) {
    std::string name = map.name;
    if (!map.code) {
        const auto drafts = inputs::drafts(world);
        if (const auto own = detail::draft_with_identity(drafts, map.key)) name = drafts[*own].name;
    }
    inputs::set_map_name(world, map.key, name);
    if (map.code) {
        const std::string author = map.author.value_or(std::string());
        const auto nickname = inputs::own_nickname(world);
        maps_cache::Entry entry;
        entry.code = *map.code;
        entry.key = core::custom_map_id_hex(map.key);
        entry.name = name;
        entry.author = author;
        entry.kind = kind_text(map.body);
        entry.body = map.body;
        entry.played = 0;
        entry.mine = nickname && same_ignoring_ascii_case(*nickname, author);
        inputs::remember_map(world, std::move(entry));
    }
    inputs::online_ui_mut(world).set_if_neq(&online_ui::OnlineUi::room_map_pick,
                                            online_ui::RoomMapPick{});
}

}  // namespace

bool room_needed_for_map(SystemCtx& ctx) {
    const World& world = ctx.world();
    return inputs::online_ui(world).create_room_for_map &&
           inputs::in_state(world, common::AppState::Menu);
}

bool pending_map_sendable(SystemCtx& ctx) {
    const World& world = ctx.world();
    const online_ui::OnlineUi& online = inputs::online_ui(world);
    return online.pending_room_map && !online.create_room_for_map && hosts_open_room(world);
}

bool room_map_pending(SystemCtx& ctx) {
    return inputs::online_ui(ctx.world()).pending_room_map.has_value();
}

void create_room_for_pending_map(SystemCtx& ctx) {
    World& world = ctx.world();
    inputs::online_ui_mut(world)->create_room_for_map = false;
    inputs::create_room(world);
}

void send_pending_room_map(SystemCtx& ctx) {
    World& world = ctx.world();
    std::optional<std::string> map;
    std::swap(map, inputs::online_ui_mut(world)->pending_room_map);
    if (!map) return;
    inputs::set_last_error(world, std::nullopt);
    inputs::send(world, ClientMsg{ClientMsg::RoomMap{std::move(*map)}});
}

// The pending map goes when no room came of the request: the request answered with an error,
// the player in no room and not typing a name or a room code.
void drop_failed_room_map(SystemCtx& ctx) {
    World& world = ctx.world();
    const online_ui::OnlineUi& online = inputs::online_ui(world);
    const net::Net& net = inputs::net_of(world);
    if (!online.pending_room_map || online.create_room_for_map || online.awaiting_room ||
        net::room(net).has_value() || inputs::menu_state(world).text_edit.has_value() ||
        !net.last_error.has_value())
        return;
    inputs::online_ui_mut(world)->pending_room_map.reset();
}

void cache_room_maps(SystemCtx& ctx) {
    std::vector<dunavrel_protocol::ServerMsg::MapData> maps;
    for (const net::NetEvent& event : ctx.read<net::NetEvent>())
        if (const auto* room_map = std::get_if<net::NetEvent::RoomMap>(&event.value))
            maps.push_back(room_map->map);
    for (const auto& map : maps) cache_room_map(ctx.world(), map);
}

// Walks the picker's entries from where it stands, without applying the ones it passes, to the
// first draft of the wanted name; that draft is remembered and sent, once.
void apply_room_draft_env(SystemCtx& ctx) {
    World& world = ctx.world();
    const std::string wanted = world.resource<AutoDraft>().name;
    if (!hosts_open_room(world) || net::room(inputs::net_of(world))->members.size() < 2) return;
    world.remove_resource<AutoDraft>();
    const auto& room = *net::room(inputs::net_of(world));
    const auto drafts = inputs::drafts(world);
    if (room.settings.mode != core::Mode::Campaign) {
        const online_ui::RoomMapPick& pick = inputs::online_ui(world).room_map_pick;
        const auto* picked = std::get_if<online_ui::RoomMapDraft>(&pick);
        const std::vector<RoomMapEntry> entries =
            room_map_entries(room.settings.mode, drafts.size());
        size_t at = detail::current_entry(entries, pick, room.settings, drafts);
        for (int pass = 0; pass < AUTO_DRAFT_STEPS; ++pass) {
            const auto* draft = std::get_if<DraftEntry>(&entries[at]);
            const bool named = pass == 0 ? picked != nullptr && picked->name == wanted
                                         : draft != nullptr && drafts[draft->index].name == wanted;
            if (draft != nullptr && named) {
                const dunavrel_protocol::RoomSettings settings = room.settings;
                if (pass > 0) detail::apply_entry(world, entries[at], settings);
                detail::send_draft(world, draft->index);
                return;
            }
            at = (at + 1) % entries.size();
        }
    }
    inputs::room_maps_log()->warn("KOVARN_ROOM_DRAFT: não achei o rascunho {}", wanted);
}

}  // namespace dunavrel_client::room_maps
