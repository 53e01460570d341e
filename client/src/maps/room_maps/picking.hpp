// The picker's steps that the automatic draft shares with the room map row.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "client/src/maps/room_maps/inputs.hpp"
#include "client/src/maps/room_maps/room_maps.hpp"
#include "protocol/src/rooms/room_records.hpp"

namespace dunavrel_client::room_maps::detail {

// The first draft whose canonical text has that identity; drafts that do not read are passed
// over.
[[nodiscard]] std::optional<uint64_t> draft_with_identity(std::span<const editor::Draft> drafts,
                                                          const dunavrel_core::MapId& id);
// Where the picker stands: the remembered entry, else the entry of the room's map (a custom map
// by the draft of its identity, else the community maps); entry 0 when nothing matches.
[[nodiscard]] std::size_t current_entry(const std::vector<RoomMapEntry>& entries,
                                        const online_ui::RoomMapPick& pick,
                                        const dunavrel_protocol::RoomSettings& room,
                                        std::span<const editor::Draft> drafts);
// Makes the entry the picker's: the community maps or a draft are only remembered; a built-in
// choice is kept in the match setup and sent as the room's settings.
void apply_entry(dunavrel_engine::World& world, const RoomMapEntry& entry,
                 dunavrel_protocol::RoomSettings room);
// A draft's canonical text goes to the room, unless it does not read or is a battle-royale map,
// which the link reports as the server would.
void send_draft(dunavrel_engine::World& world, uint64_t index);

}  // namespace dunavrel_client::room_maps::detail
