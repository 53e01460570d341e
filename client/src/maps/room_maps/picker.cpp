// The room map picker, the community maps sent to a room or kept for one, and the way back to the
// room's menu.
#include <optional>
#include <string>
#include <utility>
#include <variant>

#include "client/src/maps/room_maps/inputs.hpp"
#include "client/src/maps/room_maps/picking.hpp"
#include "client/src/maps/room_maps/room_maps.hpp"
#include "core/src/maps/custom/id.hpp"
#include "core/src/maps/custom/read.hpp"
#include "core/src/maps/custom/write.hpp"
#include "core/src/state/new_game.hpp"

namespace dunavrel_client::room_maps {

namespace {

namespace core = dunavrel_core;
using dunavrel_engine::World;
using dunavrel_protocol::ClientMsg;
using dunavrel_protocol::RoomStatus;
using dunavrel_protocol::RoomView;
using online_ui::RoomMapCommunity;
using online_ui::RoomMapDraft;
using online_ui::RoomMapPick;

// A `host` or `you` past the members names nobody, so such a room has no host here.
bool hosts(const RoomView& room) {
    // Both conditions are needed: with 2 members, host 5 and you 5 are equal but 5 < 2 fails, so
    // the result is false.
    return room.host == room.you && room.you < room.members.size();
}

// Compares whole variant values, so a ChoiceEntry matches only on an equal choice and a DraftEntry
// only on the same index.
std::optional<size_t> find_entry(const std::vector<RoomMapEntry>& entries,
                                 const RoomMapEntry& wanted) {
    for (size_t i = 0; i < entries.size(); ++i)
        if (entries[i] == wanted) return i;
    return std::nullopt;
}

}  // namespace

namespace detail {

std::optional<uint64_t> draft_with_identity(std::span<const editor::Draft> drafts,
                                            const core::MapId& id) {
    // Each draft is parsed and its identity computed until one matches, so the cost grows with the
    // list. Two drafts with the same content share an identity, and the lower index wins.
    for (size_t i = 0; i < drafts.size(); ++i) {
        const auto doc = core::read_custom_map(drafts[i].body);
        if (!doc) continue;
        if (core::custom_map_id(*doc) == id) return i;
    }
    return std::nullopt;
}

size_t current_entry(const std::vector<RoomMapEntry>& entries, const RoomMapPick& pick,
                     const dunavrel_protocol::RoomSettings& room,
                     std::span<const editor::Draft> drafts) {
    // The remembered pick is tested before the room's own map, because a community or draft pick
    // is not sent when it is chosen and the room's settings do not show it yet.
    std::optional<size_t> found;
    if (std::holds_alternative<RoomMapCommunity>(pick)) {
        found = find_entry(entries, CommunityEntry{});
    } else if (const auto* draft = std::get_if<RoomMapDraft>(&pick)) {
        found = find_entry(entries, DraftEntry{draft->index});
    } else if (room.map.tag == core::MapChoiceTag::Custom) {
        const auto index = draft_with_identity(drafts, room.map.custom);
        // A custom map that none of the player's drafts produces is shown as the community entry.
        found =
            index ? find_entry(entries, DraftEntry{*index}) : find_entry(entries, CommunityEntry{});
    } else {
        // The room's choice goes through the same filter that apply_entry uses before sending, so
        // both sides are compared in the same form.
        found = find_entry(
            entries, ChoiceEntry{core::keep_map_choice_if_playable(room.map, room.mode, nullptr)});
    }
    // Also covers a remembered draft index that no longer has an entry, for example index 3 once
    // only 2 drafts remain.
    return found.value_or(0);
}

void send_draft(World& world, uint64_t index) {
    const auto drafts = inputs::drafts(world);
    // An index past the list is dropped silently, and the last error stays as it was.
    if (index >= drafts.size()) return;
    const auto doc = core::read_custom_map(drafts[index].body);
    using dunavrel_protocol::DisconnectKind;
    using dunavrel_protocol::ServerError;
    using dunavrel_protocol::ServerErrorKind;
    // Reports a refusal locally through the link's last error; nothing is sent to the server.
    const auto refuse = [&](ServerErrorKind kind) {
        inputs::set_last_error(world, dunavrel_protocol::DisconnectReason{
                                          DisconnectKind::Server, ServerError{kind}, {}});
    };
    if (!doc) return refuse(ServerErrorKind::BadMap);
    if (doc->kind == core::CustomMapKind::Br) return refuse(ServerErrorKind::MapNotAllowed);
    // Clears an earlier refusal before sending, so that it does not linger beside the new attempt.
    inputs::set_last_error(world, std::nullopt);
    inputs::send(world, ClientMsg{ClientMsg::RoomMapPick{core::write_custom_map(*doc)}});
}

void apply_entry(World& world, const RoomMapEntry& entry, dunavrel_protocol::RoomSettings room) {
    if (std::holds_alternative<CommunityEntry>(entry)) {
        inputs::online_ui_mut(world)->room_map_pick = RoomMapCommunity{};
        return;
    }
    if (const auto* draft = std::get_if<DraftEntry>(&entry)) {
        const auto drafts = inputs::drafts(world);
        // The name and the battle-royale flag are stored with the index, so the record holds them
        // without parsing the draft again. For an index past the list both keep their defaults.
        RoomMapDraft pick;
        pick.index = draft->index;
        if (draft->index < drafts.size()) {
            pick.name = drafts[draft->index].name;
            const auto doc = core::read_custom_map(drafts[draft->index].body);
            pick.battle_royale = doc && doc->kind == core::CustomMapKind::Br;
        }
        inputs::online_ui_mut(world)->room_map_pick = std::move(pick);
        return;
    }
    const core::MapChoice kept =
        core::keep_map_choice_if_playable(std::get<ChoiceEntry>(entry).choice, room.mode, nullptr);
    // Forgets a remembered draft or community pick; otherwise current_entry would go on preferring
    // it over the built-in choice sent below.
    inputs::online_ui_mut(world)->room_map_pick = RoomMapPick{};
    {
        auto setup = inputs::match_setup_mut(world);
        const auto held = setup.get().maps.find(room.mode);
        // Writes only when the mode has no stored choice or a different one, so applying the same
        // choice again leaves the setup alone.
        if (held == setup.get().maps.end() || held->second != kept) setup->maps[room.mode] = kept;
    }
    // Only the map changes; the caller's copy of the settings carries every other field through
    // unchanged.
    room.map = kept;
    inputs::send_room_settings(world, std::move(room));
}

}  // namespace detail

namespace {

void open_community_browser(World& world, core::Mode mode) {
    // Marks the visit as picking for the room. send_room_custom_map and pick_room_custom_map clear
    // the mark.
    inputs::online_ui_mut(world)->picking_room_map = true;
    inputs::enter_editor_explore(world);
    inputs::open_room_map_browser(world, mode);
}

}  // namespace

using detail::apply_entry;
using detail::current_entry;
using detail::send_draft;

std::vector<core::MapChoice> map_choices_for_mode(core::Mode mode) {
    std::vector<core::MapChoice> choices;
    if (mode == core::Mode::BattleRoyale) return choices;
    for (const core::ArenaIndex arena : core::builtin_maps_for_mode(mode)) {
        core::MapChoice& fixed = choices.emplace_back();
        fixed.builtin = arena;
    }
    choices.emplace_back().tag = core::MapChoiceTag::Random;
    return choices;
}

std::vector<RoomMapEntry> room_map_entries(core::Mode mode, std::size_t drafts) {
    std::vector<RoomMapEntry> entries;
    if (mode == core::Mode::BattleRoyale) {
        entries.emplace_back(ChoiceEntry{core::MapChoice{}});  // arena 0
        entries.emplace_back(CommunityEntry{});
        return entries;
    }
    for (const core::MapChoice& choice : map_choices_for_mode(mode))
        entries.emplace_back(ChoiceEntry{choice});
    entries.emplace_back(CommunityEntry{});
    // Drafts come last, so their positions follow from the earlier entries: with 3 arenas and 2
    // drafts, random is 3, community 4, and the drafts 5 and 6.
    for (size_t i = 0; i < drafts; ++i) entries.emplace_back(DraftEntry{i});
    return entries;
}

void apply_room_map_choice(World& world, int8_t step, bool confirm) {
    const auto& room = net::room(inputs::net_of(world));
    const RoomMapPick pick = inputs::online_ui(world).room_map_pick;
    if (!room || !hosts(*room) || room->status != RoomStatus::Lobby ||
        room->settings.mode == core::Mode::Campaign)
        return;
    // Copied because the steps below write to the link and the online menu's record, while the
    // copy must still hold the settings the choice was based on.
    const dunavrel_protocol::RoomSettings settings = room->settings;
    const auto drafts = inputs::drafts(world);
    const std::vector<RoomMapEntry> entries = room_map_entries(settings.mode, drafts.size());
    const size_t current = current_entry(entries, pick, settings, drafts);
    if (confirm) {
        if (std::holds_alternative<CommunityEntry>(entries[current]))
            return open_community_browser(world, settings.mode);
        const auto* draft = std::get_if<DraftEntry>(&entries[current]);
        // A draft is sent only when it was remembered. If the row shows it merely because the room
        // already plays that map, the pick is empty and confirm falls through to the step below.
        if (draft != nullptr && !std::holds_alternative<std::monostate>(pick))
            return send_draft(world, draft->index);
    }
    // Never zero, since every mode lists the community entry, so the remainder below is defined.
    const auto count = static_cast<int32_t>(entries.size());
    int32_t next = (static_cast<int32_t>(current) + step) % count;
    // The remainder keeps the sign of a backward step: with 7 entries, current 0 and step -1 give
    // -1, which becomes 6, the last entry.
    if (next < 0) next += count;
    apply_entry(world, entries[static_cast<size_t>(next)], settings);
}

void send_room_custom_map(World& world, const std::string& map) {
    const auto& room = net::room(inputs::net_of(world));
    if (room && hosts(*room)) {
        inputs::set_last_error(world, std::nullopt);
        inputs::send(world, ClientMsg{ClientMsg::RoomMap{map}});
    }
    // Runs whether or not the map was sent, so the picking mark does not outlive the visit.
    inputs::online_ui_mut(world)->picking_room_map = false;
    return_to_room_menu(world);
}

void pick_room_custom_map(World& world, const std::string& map) {
    const bool in_room = net::room(inputs::net_of(world)).has_value();
    {
        auto online = inputs::online_ui_mut(world);
        online->picking_room_map = false;
        // Replaces any map still waiting, so the latest pick wins.
        online->pending_room_map = map;
        // In a room the map waits for the player to host it; otherwise a room is made for it.
        online->create_room_for_map = !in_room;
    }
    return_to_room_menu(world);
}

void return_to_room_menu(World& world) {
    // Saves before the state change is requested, while the editor's document is still open.
    inputs::save_open_document(world);
    // Inside a room the menu's state is left as it is; only a player without one is placed on the
    // friends screen, with one history mark beneath it.
    if (!net::room(inputs::net_of(world))) {
        menu::MenuState state;
        state.history.push_back(menu::ScreenMark{});
        state.screen.kind = menu::screen_number(menu::ScreenKind::PlayWithFriendsScreen);
        inputs::set_menu_state(world, std::move(state));
    }
    inputs::request_state(world, common::AppState::Menu);
}

}  // namespace dunavrel_client::room_maps
