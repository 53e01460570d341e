// The words of the hub's map cards and pages: ratings and their stars, short counts, dates, the
// kinds and modes, and the facts of a map page.
#include <gtest/gtest.h>

#include "client/src/maps/editor/editor.hpp"
#include "client/src/maps/editor/hub/layout.hpp"

namespace dunavrel_client::editor::hub {
namespace {

using texts::Language;

// `stars` is the sum over all votes, not an average: 3 votes with 13 stars average 4.33.
struct RatingCase {
    const char* name;
    int32_t votes;
    int32_t stars;
    Language lang;
    const char* text;
    std::array<bool, 5> card_stars;
};

class Rating : public ::testing::TestWithParam<RatingCase> {};

TEST_P(Rating, ShowsTheAverageFromThreeVotesAndLightsStarsAboveIt) {
    const RatingCase& c = GetParam();
    EXPECT_EQ(rating_text(c.lang, c.votes, c.stars), c.text);
    EXPECT_EQ(rating_stars(c.votes, c.stars), c.card_stars);
}

constexpr std::array<bool, 5> NONE{};
constexpr std::array<bool, 5> FOUR{true, true, true, true, false};
constexpr std::array<bool, 5> FIVE{true, true, true, true, true};

// Fewer than three votes read as new and light nothing, whatever the sum, and a negative count is
// treated the same way. From three on, halves round up: 9 / 4 = 2.25 reads "2.3". The decimal sign
// follows the language.
INSTANTIATE_TEST_SUITE_P(
    Table, Rating,
    ::testing::Values(
        RatingCase{"TwoVotesAreNew", 2, 10, Language::En, "New", NONE},
        RatingCase{"NewInPortuguese", 0, 0, Language::Pt, "Novo", NONE},
        RatingCase{"NegativeVotesAreNew", -5, 20, Language::Es, "Nuevo", NONE},
        RatingCase{"EnglishPoint", 3, 13, Language::En, "4.3", FIVE},
        RatingCase{"PortugueseComma", 3, 13, Language::Pt, "4,3", FIVE},
        RatingCase{"SpanishComma", 3, 13, Language::Es, "4,3", FIVE},
        RatingCase{"EvenFourLightsFour", 3, 12, Language::En, "4.0", FOUR},
        RatingCase{"FourAndAQuarterLightsFour", 4, 17, Language::En, "4.3", FOUR},
        RatingCase{"HalfRoundsUp", 4, 9, Language::En, "2.3", {true, true, false, false, false}}),
    [](const auto& info) { return std::string(info.param.name); });

struct CountCase {
    int32_t count;
    const char* pt;
    const char* en;
};

// 1949 is 1.949 thousand and gives 1.9, while 1999 rounds to 2.0 and loses its zero. 9950 rounds
// up to 10, and 123456 shows no tenth at all. Spanish is held to the Portuguese words below.
TEST(HubLabels, ShortCountsRoundToATenthAndDropAZeroTenth) {
    const CountCase cases[] = {{0, "0", "0"},           {999, "999", "999"},
                               {1000, "1 mil", "1k"},   {1949, "1,9 mil", "1.9k"},
                               {1999, "2 mil", "2k"},   {9949, "9,9 mil", "9.9k"},
                               {9950, "10 mil", "10k"}, {123456, "123 mil", "123k"}};
    for (const CountCase& c : cases) {
        SCOPED_TRACE(c.count);
        EXPECT_EQ(format_count_short(Language::Pt, c.count), c.pt);
        EXPECT_EQ(format_count_short(Language::Es, c.count), c.pt);
        EXPECT_EQ(format_count_short(Language::En, c.count), c.en);
    }
}

// Both sides of midnight are checked, as is the leap day of 2000. Second -1 belongs to the day
// before the epoch, so the division into days must round down and not towards zero.
TEST(HubLabels, DatesAreUtcCivilDays) {
    const std::pair<int64_t, const char*> cases[] = {
        {0, "1970-01-01"},         {86399, "1970-01-01"},      {86400, "1970-01-02"},
        {951782400, "2000-02-29"}, {1767225599, "2025-12-31"}, {-1, "1969-12-31"}};
    for (const auto& [secs, text] : cases) EXPECT_EQ(hub_date_text(secs), text) << secs;
}

// At size 6 a character counts as 3 wide. The first 19 characters of the long texts end in a
// space, which is dropped before the ellipsis. A line break becomes a space, and a width with no
// room for any character leaves the ellipsis alone.
TEST(HubLabels, ADescriptionIsOneLineAndALongOneEndsWithAnEllipsis) {
    const struct {
        const char* text;
        float width;
        const char* line;
    } cases[] = {
        {"Curta.", 60.0f, "Curta."},
        // 60 wide at size 6 holds 20 characters: 19 of them and the ellipsis.
        {"Gaiolas que fecham sozinhas e muito ouro", 60.0f, "Gaiolas que fecham…"},
        {"Água rasa por toda parte: a dinamite", 60.0f, "Água rasa por toda…"},
        {"Duas linhas\nviram uma", 90.0f, "Duas linhas viram uma"},
        {"Nada cabe", 1.0f, "…"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(description_line(c.text, c.width, 6.0f), c.line) << c.text;
}

// The words match exactly, case included, so "Arena" is as unknown as an empty word. Unknown modes
// become 255, the value that also stands for no style in the colours below.
TEST(HubLabels, KindsAndModesByTheirServerWords) {
    EXPECT_EQ(kind_of_tipo("arena"), 0);
    EXPECT_EQ(kind_of_tipo("desafio"), 1);
    EXPECT_EQ(kind_of_tipo("br"), 2);
    EXPECT_EQ(kind_of_tipo("Arena"), KIND_UNKNOWN);
    EXPECT_EQ(kind_of_tipo(""), KIND_UNKNOWN);
    const std::pair<const char*, uint8_t> modes[] = {
        {"classic", 0}, {"deathmatch", 1}, {"gold", 2},     {"paint", 3},
        {"br", 4},      {"campaign", 5},   {"unknown", 255}};
    for (const auto& [name, mode] : modes) EXPECT_EQ(mode_from_name(name), mode) << name;
    // Values outside the known range share the colour of the unknown one, so a kind or style that
    // this client does not know can still be drawn.
    EXPECT_EQ(kind_colour(KIND_UNKNOWN), kind_colour(7));
    EXPECT_NE(kind_colour(0), kind_colour(KIND_UNKNOWN));
    EXPECT_EQ(arena_style_colour(255), arena_style_colour(9));
    EXPECT_NE(arena_style_colour(0), arena_style_colour(255));
}

// The caller can push every fact without testing it first, since an empty value adds no row at
// all.
TEST(HubLabels, InfoRowsSkipEmptyValuesAndShowLabelsInCapitals) {
    std::vector<InfoRow> rows;
    push_info_row(rows, Language::Pt, texts::MapsText::Matches, "");
    EXPECT_TRUE(rows.empty());
    push_info_row(rows, Language::Pt, texts::MapsText::Matches, "12");
    push_info_row(rows, Language::Pt, texts::MapsText::PublishedOn, "2025-01-02");
    EXPECT_EQ(rows, (std::vector<InfoRow>{{"PARTIDAS", "12"}, {"PUBLICADO EM", "2025-01-02"}}));
}

// The base for the facts tests, chosen so that the optional rows stay away: no difficulty, no
// players to divide by, and an update time equal to the publication time.
api::LevelCard challenge_card() {
    api::LevelCard card;
    card.tipo = "desafio";
    card.modos = {"classic", "unknown"};
    card.vagas = 2;
    card.partidas = 40;
    card.jogadores = 0;
    card.vitorias = 0;
    card.publicado = 86400;
    card.atualizado = 86400;
    return card;
}

// Reduces rows to their labels, so a test can check which facts appear and in what order without
// fixing every value.
std::vector<std::string> labels_of(const std::vector<InfoRow>& rows) {
    std::vector<std::string> out;
    for (const InfoRow& r : rows) out.push_back(r.label);
    return out;
}

// With `jogadores` at 0 there is no rate to compute, so that row is left out instead of dividing
// by zero. The two slots appear as people because this is a challenge.
TEST(HubFacts, AChallengeWithoutPlayersKeepsTheCreatorRowAndNoWinRate) {
    const auto rows = map_fact_rows(Language::En, challenge_card());
    EXPECT_EQ(labels_of(rows), (std::vector<std::string>{"MODES", "PEOPLE", "MATCHES",
                                                         "BEATEN BY THE CREATOR", "PUBLISHED ON"}));
    // Unknown mode keys are left out.
    EXPECT_EQ(rows[0].value, "Classic");
    EXPECT_EQ(rows[3].value, "solo, on normal");
    EXPECT_EQ(rows[4].value, "1970-01-02");
}

TEST(HubFacts, WinRateDifficultyAndAnUpdateShowWhenTheyApply) {
    // Each change below switches on one more row, taking the five rows of the base card to eight.
    api::LevelCard card = challenge_card();
    card.jogadores = 3;
    card.vitorias = 2;
    card.dificuldade = 3;
    card.dificuldade_do_criador = true;
    // One day after publication: 86400 + 86400 = 172800 seconds, which is 1970-01-03. Equal times
    // would show no update row.
    card.atualizado = card.publicado + 86400;
    const auto rows = map_fact_rows(Language::En, card);
    ASSERT_EQ(rows.size(), 8u);
    EXPECT_EQ(rows[0], (InfoRow{"DIFFICULTY", "Hard (by the creator)"}));
    // 2 wins among 3 players is 66.67 percent, cut down to 66 and not rounded to 67.
    EXPECT_EQ(rows[4], (InfoRow{"WIN RATE", "66%"}));
    EXPECT_EQ(rows[7], (InfoRow{"UPDATED ON", "1970-01-03"}));
    // A battle royale map counts slots; an arena neither slots nor people.
    card.tipo = "br";
    EXPECT_EQ(labels_of(map_fact_rows(Language::En, card))[2], "SLOTS");
    // The card still holds players, wins and slots from above, yet an arena shows none of them.
    // Times of 0 count as not set and leave out both date rows.
    card.tipo = "arena";
    card.publicado = 0;
    card.atualizado = 0;
    card.dificuldade.reset();
    EXPECT_EQ(labels_of(map_fact_rows(Language::En, card)),
              (std::vector<std::string>{"MODES", "MATCHES"}));
}

// The limit is compared without rounding: 249.9 still gives two columns.
TEST(HubLabels, ActionGridHasThreeColumnsFrom250Wide) {
    EXPECT_EQ(action_columns(249.0f), 2u);
    EXPECT_EQ(action_columns(249.9f), 2u);
    EXPECT_EQ(action_columns(250.0f), 3u);
}

TEST(HubLabels, PicturesScaleWholeWhenTheyFitAtLeastOnce) {
    EXPECT_EQ(fitted_picture_scale(96.0f, 40.0f, 45, 39), 1.0f);
    EXPECT_EQ(fitted_picture_scale(140.0f, 122.0f, 45, 39), 3.0f);
    EXPECT_FLOAT_EQ(fitted_picture_scale(31.0f, 40.0f, 62, 62), 0.5f);
    EXPECT_EQ(fitted_picture_scale(31.0f, 40.0f, 0, 62), 0.0f);
}

}  // namespace
}  // namespace dunavrel_client::editor::hub
