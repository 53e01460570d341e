// The tests' own encoder of the wire records, written out field by field from the record
// lists of the protocol (it shares no table with the decoders or the core's event layouts), so
// a round trip checks the decoders against a second reading of the same lists.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "core/src/state/boss_state.hpp"
#include "core/src/state/events.hpp"
#include "core/src/state/game_types.hpp"
#include "protocol/src/wire/writer.hpp"

namespace dunavrel_protocol::testing {

void encode_event(WireWriter& w, const dunavrel_core::GameEvent& event);
// The count, then the events.
void encode_event_list(WireWriter& w, std::span<const dunavrel_core::GameEvent> events);

void encode_player(WireWriter& w, const dunavrel_core::PlayerState& player);
void encode_player_list(WireWriter& w, std::span<const dunavrel_core::PlayerState> players);

void encode_entity(WireWriter& w, const dunavrel_core::Dynamite& entity);
void encode_entity_records(WireWriter& w, std::span<const dunavrel_core::Dynamite> entities);

void encode_boss_phase(WireWriter& w, const dunavrel_core::BossPhase& phase);
// The presence tag, then the boss when there is one.
void encode_boss_state(WireWriter& w, const std::optional<dunavrel_core::BossState>& boss);

// One value alone, as bytes.
template <class T, class Encode>
std::vector<uint8_t> bytes_of(const T& value, Encode encode) {
    WireWriter w;
    encode(w, value);
    return w.take();
}

}  // namespace dunavrel_protocol::testing
