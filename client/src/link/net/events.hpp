// What the pump publishes to the game, one message per event: the twenty kinds of `NetEvent`.
// Included through net.hpp.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>

#include "core/src/state/variant_kinds.hpp"
#include "protocol/src/link/link_state.hpp"
#include "protocol/src/messages/server_msg.hpp"
#include "protocol/src/rooms/room_records.hpp"

namespace dunavrel_client::net {

using dunavrel_protocol::DisconnectReason;

using dunavrel_protocol::QueueStatus;
using dunavrel_protocol::RoomView;
using dunavrel_protocol::ServerMsg;

// What the pump publishes to the game, one message per event, in the order it produced them
// within the frame. The variant's position is the event's kind (0-19).
struct NetEvent {
    // A fresh session: the server's welcome, not a resume.
    struct Welcome {
        friend bool operator==(const Welcome&, const Welcome&) = default;
    };
    // A resume attempt came back with the seat kept.
    struct Resumed {
        friend bool operator==(const Resumed&, const Resumed&) = default;
    };
    // The link dropped in a room with a session identity; resume attempts start.
    struct Reconnecting {
        friend bool operator==(const Reconnecting&, const Reconnecting&) = default;
    };
    struct RoomUpdate {
        RoomView room;
        friend bool operator==(const RoomUpdate&, const RoomUpdate&) = default;
    };
    struct RoomLeft {
        friend bool operator==(const RoomLeft&, const RoomLeft&) = default;
    };
    struct MatchStarted {
        uint8_t seat = 0;
        friend bool operator==(const MatchStarted&, const MatchStarted&) = default;
    };
    struct FullState {
        ServerMsg::FullState state;
        friend bool operator==(const FullState&, const FullState&) = default;
    };
    struct EventUpdate {
        ServerMsg::Update update;
        friend bool operator==(const EventUpdate&, const EventUpdate&) = default;
    };
    struct DeltaState {
        ServerMsg::Delta delta;
        friend bool operator==(const DeltaState&, const DeltaState&) = default;
    };
    struct CampaignState {
        ServerMsg::CampaignState state;
        friend bool operator==(const CampaignState&, const CampaignState&) = default;
    };
    struct CampaignNode {
        ServerMsg::StatusNote node;
        friend bool operator==(const CampaignNode&, const CampaignNode&) = default;
    };
    // The room's custom map, checked and registered (as kept in `Net::room_map`).
    struct RoomMap {
        ServerMsg::MapData map;
        friend bool operator==(const RoomMap&, const RoomMap&) = default;
    };
    struct Queue {
        std::optional<QueueStatus> status;  // none: not queued
        friend bool operator==(const Queue&, const Queue&) = default;
    };
    // The ranked queue found a match; its ticket went out or waits for the match server.
    struct Matched {
        friend bool operator==(const Matched&, const Matched&) = default;
    };
    // The record is in `rank_record(net)`.
    struct RankUpdate {
        friend bool operator==(const RankUpdate&, const RankUpdate&) = default;
    };
    struct MoveToRoom {
        std::string code;
        friend bool operator==(const MoveToRoom&, const MoveToRoom&) = default;
    };
    struct Invite {
        ServerMsg::Invite invite;
        friend bool operator==(const Invite&, const Invite&) = default;
    };
    struct Request {
        dunavrel_protocol::SocialNote note;
        friend bool operator==(const Request&, const Request&) = default;
    };
    struct Emote {
        std::string id;
        uint8_t player = 0;
        friend bool operator==(const Emote&, const Emote&) = default;
    };
    // The session ended or failed; `Net::last_error` holds the same reason.
    struct Ended {
        DisconnectReason reason{};
        friend bool operator==(const Ended&, const Ended&) = default;
    };
    using Value =
        std::variant<Welcome, Resumed, Reconnecting, RoomUpdate, RoomLeft, MatchStarted, FullState,
                     EventUpdate, DeltaState, CampaignState, CampaignNode, RoomMap, Queue, Matched,
                     RankUpdate, MoveToRoom, Invite, Request, Emote, Ended>;
    Value value;

    // Made once, in pump.cpp: a file that publishes, copies or compares events does not make
    // the variant's code of twenty kinds again.
    NetEvent();
    template <class E>
        requires(dunavrel_core::IS_ALTERNATIVE<E, Value>)
    NetEvent(E e);  // NOLINT: an event of a kind is a NetEvent
    NetEvent(const NetEvent& other);
    NetEvent(NetEvent&& other) noexcept;
    NetEvent& operator=(const NetEvent& other);
    NetEvent& operator=(NetEvent&& other) noexcept;
    ~NetEvent();

    [[nodiscard]] uint8_t kind() const { return static_cast<uint8_t>(value.index()); }
    friend bool operator==(const NetEvent&, const NetEvent&);
};
inline constexpr size_t NET_EVENT_KINDS = 20;
static_assert(std::variant_size_v<NetEvent::Value> == NET_EVENT_KINDS);

enum NetEventKind : uint8_t {
    EVENT_WELCOME = 0,
    EVENT_RESUMED = 1,
    EVENT_RECONNECTING = 2,
    EVENT_ROOM_UPDATE = 3,
    EVENT_ROOM_LEFT = 4,
    EVENT_MATCH_STARTED = 5,
    EVENT_FULL_STATE = 6,
    EVENT_EVENT_UPDATE = 7,
    EVENT_DELTA_STATE = 8,
    EVENT_CAMPAIGN_STATE = 9,
    EVENT_CAMPAIGN_NODE = 10,
    EVENT_ROOM_MAP = 11,
    EVENT_QUEUE = 12,
    EVENT_MATCHED = 13,
    EVENT_RANK_UPDATE = 14,
    EVENT_MOVE_TO_ROOM = 15,
    EVENT_INVITE = 16,
    EVENT_REQUEST = 17,
    EVENT_EMOTE = 18,
    EVENT_ENDED = 19,
};

}  // namespace dunavrel_client::net
