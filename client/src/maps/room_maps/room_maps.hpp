// The maps of an online room: the host's picker on the room's map row (the mode's built-in
// arenas, a random arena, the community maps and the player's own drafts), the community map
// sent to the room or kept until a room exists, and the systems that create the room for a
// picked map, send it once the player hosts, drop it when no room came of it, and name and
// remember every custom map the server announces for the room. `KOVARN_ROOM_DRAFT` sends one
// of the player's drafts, by name, once the hosted room has a second member.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/src/state/kinds.hpp"
#include "core/src/state/match_setup.hpp"
#include "engine/src/app/app.hpp"
#include "engine/src/ecs/system.hpp"
#include "engine/src/ecs/world.hpp"

namespace dunavrel_client::room_maps {

inline constexpr std::string_view LOG_TARGET = "dunavrel_client::room_maps";
inline constexpr std::string_view ROOM_DRAFT_SWITCH = "KOVARN_ROOM_DRAFT";
// The picker steps the automatic draft takes at most before it gives up.
inline constexpr int AUTO_DRAFT_STEPS = 80;

// One entry of the picker, rebuilt on every call: a built-in or random arena, the community
// maps, or the player's draft at that place of the drafts list.
struct ChoiceEntry {
    dunavrel_core::MapChoice choice;
    friend bool operator==(const ChoiceEntry&, const ChoiceEntry&) = default;
};
struct CommunityEntry {
    friend bool operator==(const CommunityEntry&, const CommunityEntry&) = default;
};
struct DraftEntry {
    uint64_t index = 0;
    friend bool operator==(const DraftEntry&, const DraftEntry&) = default;
};
using RoomMapEntry = std::variant<ChoiceEntry, CommunityEntry, DraftEntry>;

// A resource while `KOVARN_ROOM_DRAFT` waits: the name of the draft to send (as set, untrimmed).
struct AutoDraft {
    std::string name;
};

// The built-in choices of a play mode: none in battle royale, else each arena the mode offers in
// index order and then a random arena.
[[nodiscard]] std::vector<dunavrel_core::MapChoice> map_choices_for_mode(dunavrel_core::Mode mode);
// The picker's entries for a room of that mode with that many drafts: in battle royale arena 0
// and the community maps; otherwise the mode's choices, the community maps and every draft.
[[nodiscard]] std::vector<RoomMapEntry> room_map_entries(dunavrel_core::Mode mode,
                                                         std::size_t drafts);

// The room map row: the host of an unlocked room that is no campaign steps through the entries
// (a built-in choice is sent as the room's settings, a draft or the community maps only
// remembered); with `confirm` the remembered community entry opens the community maps and a
// remembered draft is sent as the room's map.
void apply_room_map_choice(dunavrel_engine::World& world, int8_t step, bool confirm);
// A custom map's text sent as the room's map, when the player hosts a room; then back to the
// menu in any case.
void send_room_custom_map(dunavrel_engine::World& world, const std::string& map);
// A custom map's text kept for the room: a room is created for it when the player is in none,
// and it is sent once the player hosts one. Then back to the menu.
void pick_room_custom_map(dunavrel_engine::World& world, const std::string& map);
// Leaves the editor (its document saved as a draft) for the menu: the social screen when the
// player is in no room.
void return_to_room_menu(dunavrel_engine::World& world);

// Update, each under its own condition (see the plugin).
void create_room_for_pending_map(dunavrel_engine::SystemCtx& ctx);
void send_pending_room_map(dunavrel_engine::SystemCtx& ctx);
void drop_failed_room_map(dunavrel_engine::SystemCtx& ctx);
void cache_room_maps(dunavrel_engine::SystemCtx& ctx);
void apply_room_draft_env(dunavrel_engine::SystemCtx& ctx);

[[nodiscard]] bool room_needed_for_map(dunavrel_engine::SystemCtx& ctx);
[[nodiscard]] bool pending_map_sendable(dunavrel_engine::SystemCtx& ctx);
[[nodiscard]] bool room_map_pending(dunavrel_engine::SystemCtx& ctx);

// `AutoDraft` and its system when `KOVARN_ROOM_DRAFT` is set; the four systems; the menu's room
// map row, the community's room-map commands and the automatic join's custom map.
void plugin(dunavrel_engine::App& app);

}  // namespace dunavrel_client::room_maps
