// A game server's rooms as far as two players need them, for tests that drive client apps
// against the loopback stand-in: a welcome for each Hello, one room made by the first
// CreateRoom, members who join it by its code, the host's settings (which clear the others'
// ready flags), the ready flags and the host's start once every guest is ready, which seats
// everyone and sends the match's first full state. It keeps the kinds of the room messages it
// heard, in order, and can drop every link as a lost connection.
#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "protocol/src/rooms/room_records.hpp"
#include "tools/online_stand_in/game.hpp"

namespace dunavrel_client::testing {

class RoomHall : public dunavrel_stand_in::LiveGame {
  public:
    static constexpr const char* CODE = "KQZW";

    void opened(size_t connection, std::shared_ptr<dunavrel_stand_in::LiveLink> link) override;
    void heard(size_t connection, const dunavrel_protocol::ClientMsg& msg) override;
    void ended(size_t) override {}

    std::vector<uint8_t> heard();
    dunavrel_protocol::RoomSettings settings();
    bool started();
    // Shuts every connection without a Close frame, as a lost link.
    void drop_all();

  private:
    void send(size_t connection, const std::vector<uint8_t>& bytes);
    void add_member(size_t connection);
    void broadcast_room();
    void start(size_t connection);

    std::mutex lock_;
    std::map<size_t, std::shared_ptr<dunavrel_stand_in::LiveLink>> links_;
    std::map<size_t, std::string> names_;
    std::vector<size_t> members_;  // connections, the host first
    dunavrel_protocol::RoomView room_;
    bool started_ = false;
    std::vector<uint8_t> heard_;
};

}  // namespace dunavrel_client::testing
