// Rooms, members and the matchmaking queue on the wire, with the match settings a room plays
// by; the client also sends those settings when it creates or changes a room.
#pragma once

#include <cstdint>
#include <expected>
#include <optional>
#include <string>
#include <vector>

#include "core/src/campaign/campaign_run.hpp"
#include "core/src/state/kinds.hpp"
#include "core/src/state/match_setup.hpp"
#include "protocol/src/state/match_setup.hpp"
#include "protocol/src/wire/reader.hpp"
#include "protocol/src/wire/writer.hpp"

namespace dunavrel_protocol {

enum class RoomStatus : uint8_t { Lobby = 0, Playing = 1 };
inline constexpr uint32_t WIRE_ROOM_STATUSES = 2;

enum class Race : uint8_t { Humano = 0, Goblin, Anao, Esqueleto };
inline constexpr uint32_t WIRE_RACES = 4;

struct RoomSettings {
    dunavrel_core::Mode mode = dunavrel_core::Mode::Classic;
    dunavrel_core::Rules rules{};
    bool bots = false;
    dunavrel_core::MapChoice map{};
    std::optional<dunavrel_core::CampaignRun> campaign;
    friend bool operator==(const RoomSettings&, const RoomSettings&) = default;
};

struct RankBadge {
    int32_t points = 0;
    std::optional<uint32_t> position;  // absent when unranked
    friend bool operator==(const RankBadge&, const RankBadge&) = default;
};

struct ClanEmblem {
    uint8_t icon = 0;
    uint8_t color = 0;
    friend bool operator==(const ClanEmblem&, const ClanEmblem&) = default;
};

// The worn cosmetics by catalogue key; the first four emotes are the quick ones.
struct Looks {
    std::optional<std::string> skin;
    std::optional<std::string> dynamite;
    std::optional<std::string> celebration;
    std::optional<std::string> frame;
    std::optional<std::string> tombstone;
    std::vector<std::string> emotes;
    Race race = Race::Humano;
    friend bool operator==(const Looks&, const Looks&) = default;
};

struct MemberView {
    std::string name;
    bool ready = false;
    bool connected = false;
    std::optional<uint8_t> slot;
    std::optional<RankBadge> rank;
    std::optional<uint8_t> team;
    Looks looks{};
    std::optional<ClanEmblem> clan;
    friend bool operator==(const MemberView&, const MemberView&) = default;
};

struct RoomView {
    std::string code;
    bool ranked = false;
    RoomSettings settings{};
    RoomStatus status = RoomStatus::Lobby;
    std::vector<MemberView> members;
    uint8_t host = 0;  // index in `members`, not checked here
    uint8_t you = 0;
    bool searching = false;
    friend bool operator==(const RoomView&, const RoomView&) = default;
};

struct QueueStatus {
    std::vector<dunavrel_core::Mode> modes;
    uint32_t waited_secs = 0;
    uint32_t in_queue = 0;
    friend bool operator==(const QueueStatus&, const QueueStatus&) = default;
};

// Readers on the message's cursor; after a failure the value is of no use.
[[nodiscard]] Looks read_looks(WireReader& r);

[[nodiscard]] std::expected<Looks, DecodeError> decode_looks(WireReader& r);
[[nodiscard]] std::expected<RankBadge, DecodeError> decode_rank_badge(WireReader& r);
[[nodiscard]] std::expected<ClanEmblem, DecodeError> decode_clan_emblem(WireReader& r);
[[nodiscard]] std::expected<MemberView, DecodeError> decode_member_view(WireReader& r);
[[nodiscard]] std::expected<RoomSettings, DecodeError> decode_room_settings(WireReader& r);
[[nodiscard]] std::expected<RoomView, DecodeError> decode_room_view(WireReader& r);
// The presence tag, then the status (the `Queue` message).
[[nodiscard]] std::expected<std::optional<QueueStatus>, DecodeError> decode_queue_status(
    WireReader& r);

// What the client sends: the settings of `CreateRoom` and `UpdateRoom`.
void encode_room_settings(WireWriter& w, const RoomSettings& settings);

}  // namespace dunavrel_protocol
