// What the game server sends: the 20 variants of `ServerMsg` with the enumerations only they
// carry, and the decoder of one frame.
#pragma once

#include <array>
#include <cstdint>
#include <expected>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "core/src/campaign/campaign_run.hpp"
#include "core/src/state/events.hpp"
#include "core/src/state/game_types.hpp"
#include "core/src/state/kinds.hpp"
#include "core/src/state/map_records.hpp"
#include "core/src/state/mode_state.hpp"
#include "core/src/state/variant_kinds.hpp"
#include "protocol/src/rooms/room_records.hpp"
#include "protocol/src/state/cells.hpp"
#include "protocol/src/state/ranked_report.hpp"
#include "protocol/src/wire/decode_error.hpp"

namespace dunavrel_protocol {

enum class ServerErrorKind : uint8_t {
    VersionMismatch = 0,
    BadName,
    BadMessage,
    RoomNotFound,
    RoomFull,
    MatchInProgress,
    TooManyRooms,
    AlreadyInRoom,
    NotInRoom,
    NotHost,
    NotReady,
    PauseNotAllowed,
    ResumeExpired,
    NeedAccount,
    BadToken,
    TicketInvalid,
    QueueCooldown,
    Banned,
    NickTaken,
    Unavailable,
    NotFriends,
    FriendOffline,
    CampaignOff,
    BadCampaign,
    BadMap,
    MapNotFound,
    MapNotAllowed,
};
inline constexpr uint32_t WIRE_SERVER_ERRORS = 27;

// Only three kinds carry a value; the others leave theirs at 0.
struct ServerError {
    ServerErrorKind kind = ServerErrorKind::VersionMismatch;
    uint16_t server = 0;  // VersionMismatch: the server's protocol version
    uint32_t secs = 0;    // QueueCooldown
    uint64_t until = 0;   // Banned
    friend bool operator==(const ServerError&, const ServerError&) = default;
};

enum class SocialNoteKind : uint8_t { Request = 0, Accepted, Gift, Coins };
inline constexpr uint32_t WIRE_SOCIAL_NOTES = 4;

struct SocialNote {
    SocialNoteKind kind = SocialNoteKind::Request;
    std::string nick;    // Request, Accepted, Gift
    std::string skin;    // Gift
    uint32_t coins = 0;  // Coins
    friend bool operator==(const SocialNote&, const SocialNote&) = default;
};

// Six codes without fields; their use is the screens'.
inline constexpr uint32_t WIRE_CLOSE_CODES = 6;
struct CloseCode {
    uint8_t code = 0;  // 0-5
    friend bool operator==(const CloseCode&, const CloseCode&) = default;
};
// Reasons 1, 4 and 5 let the link reconnect as after a plain loss; 0, 2 and 3 end the session.
[[nodiscard]] constexpr bool close_code_retries(CloseCode c) {
    return c.code == 1 || c.code == 4 || c.code == 5;
}

// 0 nothing; 1 a text; 2 a two-valued choice.
inline constexpr uint32_t WIRE_STAGE_RESULTS = 3;
struct StageResult {
    uint8_t kind = 0;
    std::string text;    // kind 1
    uint8_t choice = 0;  // kind 2: 0 or 1
    friend bool operator==(const StageResult&, const StageResult&) = default;
};

// The five stage forms, by position: 0 nothing; 1 text, bytes, byte, result; 2 a two-valued
// choice; 3 text; 4 text, flag.
inline constexpr uint32_t WIRE_CAMPAIGN_STAGES = 5;
struct CampaignStage {
    uint8_t kind = 0;
    std::string text;            // kinds 1, 3, 4
    std::vector<uint8_t> bytes;  // kind 1
    uint8_t byte = 0;            // kind 1
    StageResult result{};        // kind 1
    uint8_t choice = 0;          // kind 2: 0 or 1
    bool flag = false;           // kind 4
    friend bool operator==(const CampaignStage&, const CampaignStage&) = default;
};

// The variants, one record each; `ServerMsg::Welcome` and the like name them.
namespace server_msgs {

struct Welcome {
    uint64_t id = 0;
    std::array<uint8_t, 16> key{};  // the resume key; never written to a text or log
    bool resumed = false;
    std::optional<std::pair<int64_t, std::string>> account;
    friend bool operator==(const Welcome&, const Welcome&) = default;
};
struct Room {
    RoomView room{};
    friend bool operator==(const Room&, const Room&) = default;
};
struct RoomLeft {
    friend bool operator==(const RoomLeft&, const RoomLeft&) = default;
};
struct Error {
    ServerError error{};
    friend bool operator==(const Error&, const Error&) = default;
};
struct MatchStart {
    uint8_t player = 0;
    std::optional<std::string> detail;
    friend bool operator==(const MatchStart&, const MatchStart&) = default;
};
struct FullState {
    uint32_t tick = 0;
    uint32_t extra = 0;
    std::vector<dunavrel_core::GameEvent> events;
    std::vector<uint8_t> state;  // an encoded match state, decoded by the online sync
    friend bool operator==(const FullState&, const FullState&) = default;
};
struct Update {
    uint32_t tick = 0;
    uint32_t extra = 0;
    std::vector<dunavrel_core::GameEvent> events;
    dunavrel_core::MatchPhase phase{};
    uint32_t round_clock = 0;
    std::optional<uint8_t> pause;
    uint16_t collapse_next = 0;
    uint32_t alive_mask = 0;  // bit i: player i is alive
    std::vector<CellChange> cells;
    std::vector<CellRecordChange> cell_records;
    std::vector<dunavrel_core::PlayerState> players;
    std::vector<dunavrel_core::Dynamite> entities;
    std::optional<dunavrel_core::RadarSnapshot> royale_drop;
    friend bool operator==(const Update&, const Update&) = default;
};
struct Pong {
    uint64_t ms = 0;  // the keep-alive's clock, echoed
    friend bool operator==(const Pong&, const Pong&) = default;
};
struct Closing {
    CloseCode reason{};
    friend bool operator==(const Closing&, const Closing&) = default;
};
struct Queue {
    std::optional<QueueStatus> status;  // absent: not queued
    friend bool operator==(const Queue&, const Queue&) = default;
};
struct MatchFound {
    dunavrel_core::Mode mode = dunavrel_core::Mode::Classic;
    std::optional<std::string> server;  // another address to claim the seat on
    std::string ticket;
    friend bool operator==(const MatchFound&, const MatchFound&) = default;
};
struct RankedResult {
    dunavrel_core::Mode mode = dunavrel_core::Mode::Classic;
    int32_t value1 = 0;
    int32_t value2 = 0;
    uint8_t value3 = 0;
    uint8_t value4 = 0;
    std::optional<uint8_t> flag_kind;  // 0 or 1
    std::optional<uint32_t> amount;
    bool flag = false;
    uint8_t value5 = 0;
    uint32_t value6 = 0;
    uint32_t value7 = 0;
    std::optional<RankedReport> report;
    friend bool operator==(const RankedResult&, const RankedResult&) = default;
};
struct ServerNote {
    std::string text;
    friend bool operator==(const ServerNote&, const ServerNote&) = default;
};
struct Invite {
    std::string code;
    std::string from;
    dunavrel_core::Mode mode = dunavrel_core::Mode::Classic;
    friend bool operator==(const Invite&, const Invite&) = default;
};
struct Social {
    SocialNote note{};
    friend bool operator==(const Social&, const Social&) = default;
};
struct Delta {
    uint32_t tick = 0;
    uint32_t extra = 0;
    std::vector<dunavrel_core::GameEvent> events;
    uint32_t base_tick = 0;
    uint32_t hash = 0;  // FNV-1a 32 of the patched bytes
    std::vector<uint8_t> patch;
    friend bool operator==(const Delta&, const Delta&) = default;
};
struct CampaignState {
    dunavrel_core::CampaignRun run{};
    std::string node;
    CampaignStage stage{};
    uint32_t counter = 0;
    uint8_t byte = 0;
    bool flag = false;
    uint64_t catalog_hash = 0;  // the server's campaign data fingerprint
    friend bool operator==(const CampaignState&, const CampaignState&) = default;
};
struct StatusNote {
    std::string text;
    bool first = false;
    bool second = false;
    bool third = false;
    friend bool operator==(const StatusNote&, const StatusNote&) = default;
};
struct MapData {
    dunavrel_core::MapId key{};
    std::string body;  // custom map text
    std::optional<std::string> code;
    std::string name;
    std::optional<std::string> author;
    friend bool operator==(const MapData&, const MapData&) = default;
};
struct Emote {
    uint8_t player = 0;
    std::string emote;
    friend bool operator==(const Emote&, const Emote&) = default;
};

}  // namespace server_msgs

struct ServerMsg {
    using Welcome = server_msgs::Welcome;
    using Room = server_msgs::Room;
    using RoomLeft = server_msgs::RoomLeft;
    using Error = server_msgs::Error;
    using MatchStart = server_msgs::MatchStart;
    using FullState = server_msgs::FullState;
    using Update = server_msgs::Update;
    using Pong = server_msgs::Pong;
    using Closing = server_msgs::Closing;
    using Queue = server_msgs::Queue;
    using MatchFound = server_msgs::MatchFound;
    using RankedResult = server_msgs::RankedResult;
    using ServerNote = server_msgs::ServerNote;
    using Invite = server_msgs::Invite;
    using Social = server_msgs::Social;
    using Delta = server_msgs::Delta;
    using CampaignState = server_msgs::CampaignState;
    using StatusNote = server_msgs::StatusNote;
    using MapData = server_msgs::MapData;
    using Emote = server_msgs::Emote;

    // The variant's position is the wire index.
    std::variant<Welcome, Room, RoomLeft, Error, MatchStart, FullState, Update, Pong, Closing,
                 Queue, MatchFound, RankedResult, ServerNote, Invite, Social, Delta, CampaignState,
                 StatusNote, MapData, Emote>
        value;

    // Built from one kind in place; copied, moved, destroyed and compared in server_msg.cpp, so
    // that the variant's machinery over every kind is compiled there, not in every includer.
    template <class K>
        requires dunavrel_core::IS_ALTERNATIVE<K, decltype(ServerMsg::value)>
    ServerMsg(K kind) : value(std::in_place_type<K>, std::move(kind)) {}
    ServerMsg() noexcept;
    ServerMsg(const ServerMsg&);
    ServerMsg(ServerMsg&&) noexcept;
    ServerMsg& operator=(const ServerMsg&);
    ServerMsg& operator=(ServerMsg&&) noexcept;
    ~ServerMsg();
    friend bool operator==(const ServerMsg&, const ServerMsg&);
};
inline constexpr uint32_t WIRE_SERVER_MSGS = 20;
static_assert(std::variant_size_v<decltype(ServerMsg::value)> == WIRE_SERVER_MSGS);

// One frame: the variant index, then its fields. Bytes after the message are ignored.
[[nodiscard]] std::expected<ServerMsg, DecodeError> decode_server_msg(
    std::span<const uint8_t> frame);

}  // namespace dunavrel_protocol
