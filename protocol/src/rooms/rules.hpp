// The rules over rooms that client and server share: whether a squad may search and a room may
// start, which slot each member takes, how settings are made valid before they are sent, and
// how campaign progress from the server reaches the three local saves.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "core/src/campaign/campaign_run.hpp"
#include "protocol/src/rooms/room_records.hpp"

namespace dunavrel_protocol {

inline constexpr size_t CAMPAIGN_SAVE_SLOTS = 3;
using CampaignSaves = std::array<std::optional<dunavrel_core::CampaignRun>, CAMPAIGN_SAVE_SLOTS>;

// What the rules read of the client's campaign state.
struct CampaignSlotChoice {
    std::optional<uint8_t> current;  // the save slot in play
    bool online = false;             // the campaign plays in an online room
};

// A non-ranked battle-royale lobby of team size 4 with at most 4 members, none a guest, and
// every member but the local one ready. An out-of-range `host` or `you` gives false.
[[nodiscard]] bool room_all_ready(const RoomView& room);

// Not campaign, ranked or searching, in the lobby, everyone but the local member ready, and at
// least two players (with bots: the slots in battle royale, 4 in the other modes). An
// out-of-range `host` or `you` gives false.
[[nodiscard]] bool room_can_start(const RoomView& room);

// One slot per member: team choices first, in member order, then the first team with room;
// a member no team can take keeps its own position.
[[nodiscard]] std::vector<uint8_t> team_slot_order(std::span<const std::optional<uint8_t>> teams,
                                                   uint8_t team_size, uint8_t places);

// Team slots in battle royale with teams above 1, else 0, 1, ... in member order.
[[nodiscard]] std::vector<uint8_t> room_slot_order(const RoomSettings& settings,
                                                   std::span<const std::optional<uint8_t>> teams,
                                                   uint8_t member_count);

// Settings the server accepts: campaign rules fixed, team sizes 1, 2 or 4, slots a multiple of
// the team size up to 32, no zero times, battle royale with sudden death and bots on Galeria,
// custom maps registered and playable in the mode.
[[nodiscard]] RoomSettings sanitize_room_settings(RoomSettings settings);

// Takes the received run into the current slot; true when the slot changed (save the file).
bool adopt_campaign_run(const CampaignSlotChoice& state, const dunavrel_core::CampaignRun& received,
                        CampaignSaves& saves);

// Sets the medals of one node in the current slot of an online campaign, starting a one-player
// run there when it is empty; true when the node had none before or any of them changed.
bool merge_campaign_run(const CampaignSlotChoice& state, std::string_view node,
                        const dunavrel_core::Medals& medals, dunavrel_core::Difficulty difficulty,
                        bool friendly_fire, CampaignSaves& saves);

}  // namespace dunavrel_protocol
