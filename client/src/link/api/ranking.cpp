// The fields of the standing records, in declaration order.
#include "client/src/link/api/ranking.hpp"

namespace dunavrel_client::api {

namespace {

// Maps the JSON of seasons, ratings, leaderboards and profiles onto their records, and picks a
// player's best rating. Each table pairs members with field names and is joined to its record by
// the macros at the end. best_rating works on ratings already read and takes no part in the
// parsing.
constexpr FieldSpec SEASON_INFO[] = {
    field<&SeasonInfo::id>("id"),
    field<&SeasonInfo::name>("name"),
    field<&SeasonInfo::starts_at>("starts_at"),
    field<&SeasonInfo::ends_at>("ends_at", Need::ObjectOnly),
};

// The position is marked ObjectOnly, not Defaulted as clan is in BOARD_ROW. The two marks are
// separate modes of the reader, so do not swap them as if they were equal.
constexpr FieldSpec MODE_RATING[] = {
    field<&ModeRating::mode>("mode"),
    field<&ModeRating::points>("points"),
    field<&ModeRating::position>("position", Need::ObjectOnly),
    field<&ModeRating::peak_points>("peak_points"),
    field<&ModeRating::floor>("floor"),
    field<&ModeRating::shield>("shield"),
    field<&ModeRating::games>("games"),
    field<&ModeRating::wins>("wins"),
};

constexpr FieldSpec STATS[] = {
    field<&Stats::games>("games"),
    field<&Stats::wins>("wins"),
    field<&Stats::kills>("kills"),
    field<&Stats::deaths>("deaths"),
};

constexpr FieldSpec PAST_BOARD[] = {
    field<&PastBoard::board>("board"),
    field<&PastBoard::position>("position"),
    field<&PastBoard::points>("points"),
    field<&PastBoard::peak_points>("peak_points"),
};

constexpr FieldSpec PAST_SEASON[] = {
    field<&PastSeason::season>("season"),
    field<&PastSeason::boards>("boards"),
};

constexpr FieldSpec BOARD_ROW[] = {
    field<&BoardRow::position>("position"),
    field<&BoardRow::nick>("nick"),
    field<&BoardRow::points>("points"),
    field<&BoardRow::clan>("clan", Need::Defaulted),
};

// The me field is marked ObjectOnly, apart from the rows of the page, which are a field of their
// own.
constexpr FieldSpec LEADERBOARD_PAGE[] = {
    field<&LeaderboardPage::board>("board"), field<&LeaderboardPage::season>("season"),
    field<&LeaderboardPage::page>("page"),   field<&LeaderboardPage::pages>("pages"),
    field<&LeaderboardPage::rows>("rows"),   field<&LeaderboardPage::me>("me", Need::ObjectOnly),
};

// Both markings occur here: total_position is ObjectOnly, while clan and race are Defaulted.
constexpr FieldSpec PROFILE[] = {
    field<&Profile::nick>("nick"),
    field<&Profile::season>("season"),
    field<&Profile::modes>("modes"),
    field<&Profile::total>("total"),
    field<&Profile::total_position>("total_position", Need::ObjectOnly),
    field<&Profile::past>("past"),
    field<&Profile::stats>("stats"),
    field<&Profile::clan>("clan", Need::Defaulted),
    field<&Profile::race>("race", Need::Defaulted),
};

}  // namespace

// Returns a pointer into the caller's ratings, not a copy, so it must not outlive them. It is null
// when the span is empty or no mode has been played.
const ModeRating* best_rating(std::span<const ModeRating> ratings) {
    const ModeRating* best = nullptr;
    for (const ModeRating& r : ratings)
        if (r.games != 0 && (best == nullptr || r.points >= best->points)) best = &r;
    return best;
}

// These lines must stay after the tables they name, and a new record needs both a table and a line
// here.
DUNAVREL_API_RECORD(SeasonInfo, SEASON_INFO)
DUNAVREL_API_RECORD(ModeRating, MODE_RATING)
DUNAVREL_API_RECORD(Stats, STATS)
DUNAVREL_API_RECORD(PastBoard, PAST_BOARD)
DUNAVREL_API_RECORD(PastSeason, PAST_SEASON)
DUNAVREL_API_RECORD(BoardRow, BOARD_ROW)
DUNAVREL_API_RECORD(LeaderboardPage, LEADERBOARD_PAGE)
DUNAVREL_API_RECORD(Profile, PROFILE)

}  // namespace dunavrel_client::api
