// The records of a player's competitive standing: seasons, ratings per board, lifetime totals,
// past seasons, leaderboard rows and pages, and the public profile.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "client/src/link/api/enums.hpp"
#include "client/src/link/api/social.hpp"
#include "client/src/link/api/value_io.hpp"

namespace dunavrel_client::api {

// Board ids are "total" or a play-mode id ("classic", "gold", …); any text reads.

struct SeasonInfo {
    int32_t id = 0;
    std::string name;
    int64_t starts_at = 0;           // Unix seconds
    std::optional<int64_t> ends_at;  // none: the season has no end time
    friend bool operator==(const SeasonInfo&, const SeasonInfo&) = default;
};

struct ModeRating {
    std::string mode;  // board id
    int32_t points = 0;
    std::optional<uint32_t> position;
    int32_t peak_points = 0;
    int32_t floor = 0;   // below 1: no floor
    uint8_t shield = 0;  // further games that cannot drop the league
    uint32_t games = 0;
    uint32_t wins = 0;
    friend bool operator==(const ModeRating&, const ModeRating&) = default;
};

// The rating with the most points among those with games (the later one on a tie), or none.
[[nodiscard]] const ModeRating* best_rating(std::span<const ModeRating> ratings);

struct Stats {
    uint32_t games = 0;
    uint32_t wins = 0;
    uint32_t kills = 0;
    uint32_t deaths = 0;
    friend bool operator==(const Stats&, const Stats&) = default;
};

struct PastBoard {
    std::string board;
    uint32_t position = 0;
    int32_t points = 0;
    int32_t peak_points = 0;
    friend bool operator==(const PastBoard&, const PastBoard&) = default;
};

struct PastSeason {
    SeasonInfo season;
    std::vector<PastBoard> boards;
    friend bool operator==(const PastSeason&, const PastSeason&) = default;
};

struct BoardRow {
    uint32_t position = 0;
    std::string nick;
    int32_t points = 0;
    std::optional<ClanEmblem> clan;
    friend bool operator==(const BoardRow&, const BoardRow&) = default;
};

struct LeaderboardPage {
    std::string board;
    SeasonInfo season;
    uint32_t page = 0;  // from 1
    uint32_t pages = 0;
    std::vector<BoardRow> rows;
    std::optional<BoardRow> me;  // the signed-in player's own row
    friend bool operator==(const LeaderboardPage&, const LeaderboardPage&) = default;
};

struct Profile {
    std::string nick;
    SeasonInfo season;
    std::vector<ModeRating> modes;
    int32_t total = 0;
    std::optional<uint32_t> total_position;
    std::vector<PastSeason> past;
    Stats stats;
    std::optional<ClanEmblem> clan;
    Race race = Race::Humano;
    friend bool operator==(const Profile&, const Profile&) = default;
};

DUNAVREL_API_READER(SeasonInfo);
DUNAVREL_API_READER(ModeRating);
DUNAVREL_API_READER(Stats);
DUNAVREL_API_READER(PastBoard);
DUNAVREL_API_READER(PastSeason);
DUNAVREL_API_READER(BoardRow);
DUNAVREL_API_READER(LeaderboardPage);
DUNAVREL_API_READER(Profile);

}  // namespace dunavrel_client::api
