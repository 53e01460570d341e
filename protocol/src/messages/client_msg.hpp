// What the client sends: the 28 variants of `ClientMsg` and their encoder, one frame each.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "core/src/state/kinds.hpp"
#include "core/src/state/variant_kinds.hpp"
#include "protocol/src/rooms/room_records.hpp"

namespace dunavrel_protocol {

// The protocol version every `Hello` carries.
inline constexpr uint16_t PROTOCOL_VERSION = 24;

// The variants, one record each; `ClientMsg::Hello` and the like name them.
namespace client_msgs {

struct Hello {
    uint16_t version = PROTOCOL_VERSION;
    std::string name;
    std::optional<std::array<uint8_t, 16>> resume;  // the last Welcome's key
    std::optional<std::string> token;               // the account token; absent for a guest
    friend bool operator==(const Hello&, const Hello&) = default;
};
// Carries the same record as UpdateRoom; the variant index alone tells the two apart on the wire.
struct CreateRoom {
    RoomSettings settings{};
    friend bool operator==(const CreateRoom&, const CreateRoom&) = default;
};
struct JoinRoom {
    std::string code;
    friend bool operator==(const JoinRoom&, const JoinRoom&) = default;
};
// The modes go out in list order. Nothing here sorts them, drops duplicates or refuses an empty
// list.
struct JoinQueue {
    std::vector<dunavrel_core::Mode> modes;
    friend bool operator==(const JoinQueue&, const JoinQueue&) = default;
};
// Kinds without fields are still separate structs, since the variant is built and looked up by
// type: two aliases of one empty struct could not be told apart.
struct StopSearch {
    friend bool operator==(const StopSearch&, const StopSearch&) = default;
};
struct StartSearch {
    friend bool operator==(const StartSearch&, const StartSearch&) = default;
};
struct ResultsContinue {
    friend bool operator==(const ResultsContinue&, const ResultsContinue&) = default;
};
// The ticket is the text a MatchFound brought, whose `server` may name another address to claim
// the seat on.
struct Claim {
    std::string ticket;
    friend bool operator==(const Claim&, const Claim&) = default;
};
struct LeaveRoom {
    friend bool operator==(const LeaveRoom&, const LeaveRoom&) = default;
};
// Carries the wanted state itself and not a toggle, so the message can be read without knowing the
// one before it.
struct SetReady {
    bool ready = false;
    friend bool operator==(const SetReady&, const SetReady&) = default;
};
struct UpdateRoom {
    RoomSettings settings{};
    friend bool operator==(const UpdateRoom&, const UpdateRoom&) = default;
};
struct SubmitText {
    std::string text;
    friend bool operator==(const SubmitText&, const SubmitText&) = default;
};
// The choice goes out as a raw byte; the encoder checks no range.
struct SetSlotChoice {
    uint8_t choice = 0;
    friend bool operator==(const SetSlotChoice&, const SetSlotChoice&) = default;
};
struct Spectate {
    uint8_t player = 0;
    friend bool operator==(const Spectate&, const Spectate&) = default;
};
struct StartMatch {
    friend bool operator==(const StartMatch&, const StartMatch&) = default;
};
// Out of session send_to_server drops an Input and does not queue it, so no Input stays in the
// link's waiting list for the next Welcome.
struct Input {
    uint32_t seq = 0;  // 1 for a match's first input, then one more per message
    uint8_t input = 0;
    friend bool operator==(const Input&, const Input&) = default;
};
struct Pause {
    friend bool operator==(const Pause&, const Pause&) = default;
};
// Not the session resume: that one is the key in Hello::resume, sent when the connection opens.
struct Resume {
    friend bool operator==(const Resume&, const Resume&) = default;
};
// The server's Pong echoes this value, which lets the link take a round trip from its own clock
// alone. keep_alive_ms makes it: 2.5 seconds gives 2500, while a negative time or NaN gives 0.
struct KeepAlive {
    uint64_t ms = 0;  // the link's clock in milliseconds
    friend bool operator==(const KeepAlive&, const KeepAlive&) = default;
};
// `friend` is a C++ keyword, hence the longer member name. The id is signed 64-bit, like the
// account id in a Welcome.
struct InviteFriend {
    int64_t friend_id = 0;  // the wire's `friend`
    friend bool operator==(const InviteFriend&, const InviteFriend&) = default;
};
// The same single text as CampaignSelect, told apart by index alone: 20 here, 21 there.
struct CampaignGoDown {
    std::string choice;
    friend bool operator==(const CampaignGoDown&, const CampaignGoDown&) = default;
};
struct CampaignSelect {
    std::string choice;
    friend bool operator==(const CampaignSelect&, const CampaignSelect&) = default;
};
struct CampaignRequest {
    uint8_t value = 0;
    friend bool operator==(const CampaignRequest&, const CampaignRequest&) = default;
};
// The counter is written before the code, and as a varint, so the code has no fixed offset in the
// frame.
struct CampaignStep {
    uint32_t counter = 0;
    uint8_t code = 0;
    friend bool operator==(const CampaignStep&, const CampaignStep&) = default;
};
struct RequestFullState {
    friend bool operator==(const RequestFullState&, const RequestFullState&) = default;
};
// RoomMap and RoomMapPick have the same shape, and a body put in the wrong one still encodes. The
// type chosen is the only thing that says which is meant.
struct RoomMap {
    std::string body;
    friend bool operator==(const RoomMap&, const RoomMap&) = default;
};
struct RoomMapPick {
    std::string body;
    friend bool operator==(const RoomMapPick&, const RoomMapPick&) = default;
};
// Names no player; the server's Emote has the same text with a player index in front.
struct Emote {
    std::string emote;
    friend bool operator==(const Emote&, const Emote&) = default;
};

}  // namespace client_msgs

// Wraps the variant so that a single kind converts to a message by itself: send_to_server(link,
// ClientMsg::SetReady{true}) needs no cast. A new kind needs its record, an alias, a place in the
// variant, a higher WIRE_CLIENT_MSGS and an overload in the encoder's Fields. Put it at the end:
// anywhere else it shifts the wire index of the kinds behind it.
struct ClientMsg {
    using Hello = client_msgs::Hello;
    using CreateRoom = client_msgs::CreateRoom;
    using JoinRoom = client_msgs::JoinRoom;
    using JoinQueue = client_msgs::JoinQueue;
    using StopSearch = client_msgs::StopSearch;
    using StartSearch = client_msgs::StartSearch;
    using ResultsContinue = client_msgs::ResultsContinue;
    using Claim = client_msgs::Claim;
    using LeaveRoom = client_msgs::LeaveRoom;
    using SetReady = client_msgs::SetReady;
    using UpdateRoom = client_msgs::UpdateRoom;
    using SubmitText = client_msgs::SubmitText;
    using SetSlotChoice = client_msgs::SetSlotChoice;
    using Spectate = client_msgs::Spectate;
    using StartMatch = client_msgs::StartMatch;
    using Input = client_msgs::Input;
    using Pause = client_msgs::Pause;
    using Resume = client_msgs::Resume;
    using KeepAlive = client_msgs::KeepAlive;
    using InviteFriend = client_msgs::InviteFriend;
    using CampaignGoDown = client_msgs::CampaignGoDown;
    using CampaignSelect = client_msgs::CampaignSelect;
    using CampaignRequest = client_msgs::CampaignRequest;
    using CampaignStep = client_msgs::CampaignStep;
    using RequestFullState = client_msgs::RequestFullState;
    using RoomMap = client_msgs::RoomMap;
    using RoomMapPick = client_msgs::RoomMapPick;
    using Emote = client_msgs::Emote;

    // The variant's position is the wire index.
    std::variant<Hello, CreateRoom, JoinRoom, JoinQueue, StopSearch, StartSearch, ResultsContinue,
                 Claim, LeaveRoom, SetReady, UpdateRoom, SubmitText, SetSlotChoice, Spectate,
                 StartMatch, Input, Pause, Resume, KeepAlive, InviteFriend, CampaignGoDown,
                 CampaignSelect, CampaignRequest, CampaignStep, RequestFullState, RoomMap,
                 RoomMapPick, Emote>
        value;

    // Built from one kind in place; copied, moved, destroyed and compared in client_msg.cpp, so
    // that the variant's machinery over every kind is compiled there, not in every includer.
    template <class K>
        requires dunavrel_core::IS_ALTERNATIVE<K, decltype(ClientMsg::value)>
    ClientMsg(K kind) : value(std::in_place_type<K>, std::move(kind)) {}
    ClientMsg() noexcept;
    ClientMsg(const ClientMsg&);
    // noexcept matters to the link's waiting list: a std::vector that grows moves its elements
    // only when the move cannot throw, and otherwise copies them, texts and all.
    ClientMsg(ClientMsg&&) noexcept;
    ClientMsg& operator=(const ClientMsg&);
    ClientMsg& operator=(ClientMsg&&) noexcept;
    ~ClientMsg();
    // Two messages are equal when they hold the same kind with equal fields, so a Pause never
    // equals a Resume though both are empty.
    friend bool operator==(const ClientMsg&, const ClientMsg&);
};
// The assertion below catches a kind added or removed without this count, but not a reordering:
// swapping Pause and Resume keeps 28 and silently exchanges their wire indices.
inline constexpr uint32_t WIRE_CLIENT_MSGS = 28;
static_assert(std::variant_size_v<decltype(ClientMsg::value)> == WIRE_CLIENT_MSGS);

// The bytes of one frame: the variant index, then the fields. Cannot fail.
[[nodiscard]] std::vector<uint8_t> encode_client_message(const ClientMsg& msg);

}  // namespace dunavrel_protocol
