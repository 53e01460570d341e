// The stand-in's rooms as the server lists them: members who drop, come back and leave, the
// room in play, and its view as one message.
#include <gtest/gtest.h>

#include "tools/online_stand_in/game.hpp"

namespace dunavrel_stand_in {
namespace {

namespace core = dunavrel_core;
using dunavrel_protocol::ServerMsg;

TEST(StandInRoom, MembersDropReturnAndLeave) {
    GameRoom room("SALA", core::Mode::BattleRoyale);
    room.seat("ana", 0).seat("bia", 1).seat("caio", std::nullopt).you("bia");
    EXPECT_EQ(room.view().you, 1);
    EXPECT_FALSE(room.drop("bia").view().members[1].connected);
    EXPECT_TRUE(room.back("bia").view().members[1].connected);
    room.leave("ana");
    ASSERT_EQ(room.view().members.size(), 2u);
    EXPECT_EQ(room.view().members[0].name, "bia");
    EXPECT_EQ(room.playing(true).view().status, dunavrel_protocol::RoomStatus::Playing);
    EXPECT_EQ(room.view().settings.mode, core::Mode::BattleRoyale);
    const auto frame = room.step();
    const auto decoded = dunavrel_protocol::decode_server_msg(frame.bytes);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(std::get<ServerMsg::Room>(decoded->value).room, room.view());
}

}  // namespace
}  // namespace dunavrel_stand_in
