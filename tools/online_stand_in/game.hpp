// The stand-in's game part: the rooms it holds and the frames of their matches, as steps of a
// connection's script. Every frame is written by the protocol's test encoders: room views,
// match starts, full states and deltas of a match the core steps, member drops, returns and
// leaves, moves to another room, rank updates and co-op campaign states.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/src/game.hpp"
#include "protocol/src/messages/client_msg.hpp"
#include "protocol/src/messages/server_msg.hpp"
#include "tools/online_stand_in/stand_in.hpp"

namespace dunavrel_stand_in {

// Waits for the client's first message of kind M.
template <class M>
[[nodiscard]] Step wait_for() {
    const dunavrel_protocol::ClientMsg probe{M{}};
    return Step(Step::Kind::WaitFor, {}, static_cast<uint16_t>(probe.value.index()));
}

// A room of the stand-in: its code, settings and members as the server lists them.
class GameRoom {
  public:
    explicit GameRoom(std::string code, dunavrel_core::Mode mode = dunavrel_core::Mode::Classic);

    // A member in the seat (none: a member without one), connected and ready.
    GameRoom& seat(std::string name, std::optional<uint8_t> slot);
    GameRoom& ranked(bool on);
    GameRoom& custom_map(const dunavrel_core::MapId& map);
    GameRoom& playing(bool on);
    GameRoom& drop(const std::string& name);
    GameRoom& back(const std::string& name);
    GameRoom& leave(const std::string& name);
    // The member the view is sent to.
    GameRoom& you(const std::string& name);

    [[nodiscard]] const dunavrel_protocol::RoomView& view() const { return view_; }
    // The room's view as one message.
    [[nodiscard]] Step step() const;

  private:
    dunavrel_protocol::MemberView* find(const std::string& name);
    dunavrel_protocol::RoomView view_;
};

[[nodiscard]] Step match_started(uint8_t seat);
[[nodiscard]] Step room_left();
[[nodiscard]] Step full_state(const dunavrel_core::GameState& game, uint32_t tick);
// A delta from `base` (the state last sent whole or by delta at `base_tick`) to `next`.
[[nodiscard]] Step delta_state(const dunavrel_core::GameState& base, uint32_t base_tick,
                               const dunavrel_core::GameState& next, uint32_t tick);
[[nodiscard]] Step move_to_room(const std::string& code);
[[nodiscard]] Step rank_update(const dunavrel_protocol::ServerMsg::RankedResult& record);
[[nodiscard]] Step campaign_state(const dunavrel_protocol::ServerMsg::CampaignState& state);

// A match the stand-in steps with the core, every player's input held at 0: one full state,
// then `deltas` deltas of `ticks_apart` steps each, each against the one before.
[[nodiscard]] std::vector<Step> full_then_deltas(dunavrel_core::GameState game, uint32_t first_tick,
                                                 int deltas, int ticks_apart);

}  // namespace dunavrel_stand_in
