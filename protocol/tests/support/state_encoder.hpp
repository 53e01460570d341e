// The test encoder of the match state, the mode states, the partial-update lists, the ranked
// report and the room records, typed out from the record lists as a game server writes them.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>

#include "core/src/state/game.hpp"
#include "protocol/src/rooms/room_records.hpp"
#include "protocol/src/state/cells.hpp"
#include "protocol/src/state/ranked_report.hpp"
#include "protocol/src/wire/writer.hpp"

namespace dunavrel_protocol::testing {

void encode_cell(WireWriter& w, dunavrel_core::Cell cell);
void encode_cell_record(WireWriter& w, const dunavrel_core::Flame& record);
void encode_cell_changes(WireWriter& w, std::span<const CellChange> changes);
void encode_cell_record_changes(WireWriter& w, std::span<const CellRecordChange> changes);
void encode_royale_drop(WireWriter& w, const std::optional<dunavrel_core::RadarSnapshot>& drop);
void encode_match_phase(WireWriter& w, const dunavrel_core::MatchPhase& phase);
void encode_trick_state(WireWriter& w, const dunavrel_core::TrickState& trick);
void encode_mode_state(WireWriter& w, const dunavrel_core::ModeState& state,
                       uint8_t layout_variant = 0);
// The whole state; the sudden-death cells are the core's own order for the grid. `starts`, when
// given, receives the byte offset at which each of the 26 values begins.
void encode_game_state(WireWriter& w, const dunavrel_core::GameState& game,
                       std::array<size_t, 26>* starts = nullptr);

void encode_ranked_report(WireWriter& w, const std::optional<RankedReport>& report);
void encode_looks(WireWriter& w, const Looks& looks);
void encode_member_view(WireWriter& w, const MemberView& member);
void encode_room_view(WireWriter& w, const RoomView& room);
void encode_queue_status(WireWriter& w, const std::optional<QueueStatus>& queue);
// The run as the server writes it, apart from the client's encoder.
void encode_run(WireWriter& w, const dunavrel_core::CampaignRun& run);

// The cell the way the wire gives it back: the parameter bytes of field-less kinds at 0.
[[nodiscard]] dunavrel_core::Cell wire_normalised(dunavrel_core::Cell cell);

}  // namespace dunavrel_protocol::testing
