// The online sync's steps, one per kind of server event, and the rules over plain records that
// they share with the tests: the room's notices and seats.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "client/src/online/online/inputs.hpp"
#include "client/src/online/online/online.hpp"

namespace dunavrel_client::online {

using dunavrel_protocol::ServerMsg;

// The first member in the list sitting at the seat; a member without a seat is never chosen.
[[nodiscard]] const dunavrel_protocol::MemberView* first_member_at(const RoomView& room,
                                                                   size_t seat);
// The notices a room view raises after `old`: only between two views of one room in play.
[[nodiscard]] std::vector<RoomNotice> room_notices(const std::optional<RoomView>& old,
                                                   const RoomView& now, float at);
// The seats' names, ranks and looks of the shown match refreshed from a room view in play.
void refresh_seats(session::OnlineSeat& seats, const RoomView& room);
// The rank of the first member sitting at each seat below n.
[[nodiscard]] std::vector<std::optional<dunavrel_protocol::RankBadge>> seat_ranks(
    const std::optional<RoomView>& room, size_t n);

void sync_room_update(dunavrel_engine::World& world, const RoomView& room);
void sync_room_left(dunavrel_engine::World& world);
void sync_match_started(dunavrel_engine::World& world, uint8_t seat);
void sync_full_state(dunavrel_engine::World& world, const ServerMsg::FullState& msg);
void sync_event_update(dunavrel_engine::World& world, const ServerMsg::Update& msg);
void sync_delta_state(dunavrel_engine::World& world, const ServerMsg::Delta& msg);
void sync_campaign_state(dunavrel_engine::World& world, const ServerMsg::CampaignState& msg);
void sync_campaign_node(dunavrel_engine::World& world, const ServerMsg::StatusNote& msg);
void sync_rank_update(dunavrel_engine::World& world);
void sync_move_to_room(dunavrel_engine::World& world, const std::string& code);
void sync_ended(dunavrel_engine::World& world, const dunavrel_protocol::DisconnectReason& reason);

}  // namespace dunavrel_client::online
