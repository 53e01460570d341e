// The words and colours of the hub's map cards and pages: kinds, modes, ratings, short counts,
// dates, the facts of a map page and the colours of arena styles and map kinds.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

#include "client/src/maps/editor/editor.hpp"
#include "client/src/maps/editor/hub/layout.hpp"
#include "client/src/maps/editor/inputs.hpp"
#include "engine/src/text/case_mapping.hpp"
#include "fmt/format.h"

namespace dunavrel_client::editor::hub {
namespace {

using dunavrel_engine::render::LinearColor;
using texts::Language;
using texts::MapsText;

std::string_view maps(Language lang, MapsText key) {
    return texts::maps_text(lang, key);
}

char decimal_separator(Language lang) {
    return lang == Language::En ? '.' : ',';
}

// The width of a glyph of the hub's font, as a share of the text size, wide enough for the
// widest lines of ordinary words.
constexpr float GLYPH_WIDTH = 0.5f;

// Clamps vote counts, star sums and wins before they are cast to unsigned, where a negative value
// would wrap to a huge one.
uint32_t non_negative(int32_t value) {
    return value < 0 ? 0u : static_cast<uint32_t>(value);
}

std::string_view difficulty_name(Language lang, int32_t level) {
    if (level < 2) return maps(lang, MapsText::RateEasy);
    if (level == 2) return maps(lang, MapsText::RateMedium);
    if (level == 3) return maps(lang, MapsText::RateHard);
    return maps(lang, MapsText::RateVeryHard);
}

}  // namespace

// The match is exact and case-sensitive. `map_fact_rows` and `kind_colour` test these numbers as
// literals, so a renumbered kind must change there too.
uint8_t kind_of_tipo(std::string_view tipo) {
    if (tipo == "arena") return 0;
    if (tipo == "desafio") return 1;
    if (tipo == "br") return 2;
    return KIND_UNKNOWN;
}

uint8_t mode_from_name(std::string_view name) {
    // A name's position here is the number returned, and `hub_mode_name` uses it as the index into
    // KEYS, so both lists must keep the same order.
    constexpr std::array<std::string_view, 6> NAMES = {"classic", "deathmatch", "gold",
                                                       "paint",   "br",         "campaign"};
    for (size_t i = 0; i < NAMES.size(); ++i)
        if (NAMES[i] == name) return static_cast<uint8_t>(i);
    return 255;
}

std::string_view hub_mode_name(Language lang, uint8_t mode) {
    using texts::ResultsText;
    constexpr std::array<ResultsText, 6> KEYS = {
        ResultsText::ModeClassic, ResultsText::ModeDeathmatch,   ResultsText::ModeGoldRush,
        ResultsText::ModePaint,   ResultsText::ModeBattleRoyale, ResultsText::ModeCampaign};
    if (mode >= KEYS.size()) return {};
    return texts::results_text(lang, KEYS[mode]);
}

bool is_rated(int32_t votes) {
    return votes >= 3;
}

std::string rating_text(Language lang, int32_t votes, int32_t star_sum) {
    if (!is_rated(votes)) return std::string(maps(lang, MapsText::HubNew));
    const uint64_t n = non_negative(votes);
    // Integer arithmetic throughout: 3 votes with 13 stars give (1 + 130) / 3 = 43, shown as 4.3
    // in English. The early return keeps n at three or more, so the division never meets zero.
    const uint64_t tenths = (n / 2 + 10 * uint64_t{non_negative(star_sum)}) / n;
    return fmt::format("{}{}{}", tenths / 10, decimal_separator(lang), tenths % 10);
}

std::array<bool, 5> rating_stars(int32_t votes, int32_t star_sum) {
    std::array<bool, 5> lit{};
    if (!is_rated(votes)) return lit;
    // Star k, counted from 0, lights when the average exceeds k + 0.25. With 4 votes, 17 stars
    // leave 4.0 here and light four; 18 stars leave 4.25 and light all five.
    const double average =
        static_cast<double>(non_negative(star_sum)) / std::max(non_negative(votes), 1u) - 0.25;
    for (size_t k = 0; k < lit.size(); ++k) lit[k] = average > static_cast<double>(k);
    return lit;
}

std::string format_count_short(Language lang, int32_t count) {
    if (count < 1000) return fmt::format("{}", count);
    // Hundreds, rounded: 1949 gives 19 and reads 1.9k, 1950 gives 20 and reads 2k. Widening first
    // keeps the added 50 from overflowing near the 32-bit limit.
    const int64_t b = (int64_t{count} + 50) / 100;
    const int64_t c = b / 10;
    const std::string_view suffix = lang == Language::En ? "k" : " mil";
    // From 9950 the hundreds reach 100 and the tenth is dropped, not rounded again: 12960 gives b
    // = 130 and 13k, 12900 gives 129 and 12k.
    if (count >= 9950 || b % 10 == 0) return fmt::format("{}{}", c, suffix);
    return fmt::format("{}{}{}{}", c, decimal_separator(lang), b % 10, suffix);
}

std::string hub_date_text(int64_t secs) {
    // Days since 1970 to the proleptic Gregorian civil date.
    int64_t days = secs >= 0 ? secs / 86400 : -((-secs + 86399) / 86400);
    // The division above rounds towards the past, so second -1 falls on 1969-12-31. This shift
    // makes day 0 the first of March of year 0; with years starting in March, the leap day comes
    // last and leaves the month arithmetic alone.
    days += 719468;
    // An era is 400 years, or 146097 days. Negative days are lowered first so that the quotient
    // rounds down and doe stays within 0 to 146096.
    const int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const int64_t doe = days - era * 146097;
    // Takes the leap days out so that dividing by 365 gives the year of the era, 0 to 399. For
    // 1970-01-01, doe is 135080 and yoe 369.
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    // Months count from March as 0, and 153 is the length of five months running 31, 30, 31, 30,
    // 31. Day 306 of the year gives mp 10 and day 1: the first of January.
    const int64_t mp = (5 * doy + 2) / 153;
    const int64_t day = doy - (153 * mp + 2) / 5 + 1;
    const int64_t month = mp < 10 ? mp + 3 : mp - 9;
    // January and February close the March-based year, so they take the next calendar year: 369 +
    // 1600 + 1 = 1970.
    const int64_t year = yoe + era * 400 + (month <= 2 ? 1 : 0);
    return fmt::format("{:04}-{:02}-{:02}", year, month, day);
}

std::string description_line(std::string_view text, float width, float size) {
    std::string flat(text);
    std::ranges::replace_if(flat, [](char c) { return c == '\n' || c == '\r' || c == '\t'; }, ' ');
    // An estimate in characters: width 100 at size 6 gives floor(100 / 3) = 33. Sizes below 1
    // count as 1, which rules out dividing by zero.
    const float room = std::floor(width / (GLYPH_WIDTH * std::max(size, 1.0f)));
    std::string line = inputs::ellipsize(flat, static_cast<unsigned>(std::max(room, 1.0f)), false);
    if (line == flat) return line;
    // A cut just after a blank puts the ellipsis right after the word.
    constexpr std::string_view ELLIPSIS = "…";
    // Relies on a changed line ending in this same ellipsis. All its UTF-8 bytes come off, so that
    // the blanks before it can be trimmed, and it is put back below.
    line.resize(line.size() - ELLIPSIS.size());
    while (!line.empty() && line.back() == ' ') line.pop_back();
    return line + std::string(ELLIPSIS);
}

void push_info_row(std::vector<InfoRow>& rows, Language lang, MapsText label, std::string value) {
    if (value.empty()) return;
    rows.push_back({dunavrel_engine::text::to_upper(maps(lang, label)), std::move(value)});
}

std::vector<InfoRow> map_fact_rows(Language lang, const api::LevelCard& card) {
    std::vector<InfoRow> rows;
    if (card.dificuldade) {
        std::string value(difficulty_name(lang, *card.dificuldade));
        if (card.dificuldade_do_criador)
            value += fmt::format(" {}", maps(lang, MapsText::ByTheCreator));
        push_info_row(rows, lang, MapsText::FactDifficulty, std::move(value));
    }
    std::string modes;
    for (const std::string& key : card.modos) {
        const std::string_view name = hub_mode_name(lang, mode_from_name(key));
        // An unrecognised mode is left out; if none is recognised, the text stays empty and
        // `push_info_row` drops the row.
        if (name.empty()) continue;
        if (!modes.empty()) modes += ", ";
        modes += name;
    }
    push_info_row(rows, lang, MapsText::FactModes, std::move(modes));
    const uint8_t kind = kind_of_tipo(card.tipo);
    if (kind == 1)
        push_info_row(rows, lang, MapsText::FilterPeople, fmt::format("{}", card.vagas));
    else if (kind == 2)
        push_info_row(rows, lang, MapsText::FilterSlots, fmt::format("{}", card.vagas));
    push_info_row(rows, lang, MapsText::Matches, fmt::format("{}", card.partidas));
    if (kind == 1) {
        if (card.jogadores > 0) {
            // Whole percent, cut rather than rounded: 2 wins among 3 players give 66%. The check
            // above avoids dividing by zero, and the 64-bit product cannot overflow.
            const int64_t rate =
                int64_t{non_negative(card.vitorias)} * 100 / int64_t{card.jogadores};
            push_info_row(rows, lang, MapsText::FactWinRate, fmt::format("{}%", rate));
        }
        push_info_row(rows, lang, MapsText::FactBeatenByCreator,
                      std::string(maps(lang, MapsText::SoloOnNormal)));
    }
    if (card.publicado > 0)
        push_info_row(rows, lang, MapsText::PublishedOn, hub_date_text(card.publicado));
    if (card.atualizado > card.publicado)
        push_info_row(rows, lang, MapsText::UpdatedOn, hub_date_text(card.atualizado));
    return rows;
}

uint32_t action_columns(float width) {
    return width >= 250.0f ? 3u : 2u;
}

LinearColor arena_style_colour(uint8_t style) {
    struct Rgb {
        uint8_t r, g, b;
    };
    constexpr std::array<Rgb, 9> STYLES = {{{154, 143, 166},
                                            {151, 139, 195},
                                            {143, 148, 168},
                                            {155, 145, 149},
                                            {153, 145, 155},
                                            {137, 147, 190},
                                            {172, 126, 205},
                                            {125, 156, 173},
                                            {160, 132, 190}}};
    if (style >= STYLES.size()) return LinearColor::srgb_u8(150, 144, 170);
    const Rgb c = STYLES[style];
    return LinearColor::srgb_u8(c.r, c.g, c.b);
}

LinearColor kind_colour(uint8_t kind) {
    switch (kind) {
        case 0:
            return LinearColor::srgb(0.98f, 0.60f, 0.32f);
        case 1:
            return LinearColor::srgb(0.52f, 0.86f, 0.46f);
        case 2:
            return LinearColor::srgb(0.32f, 0.80f, 0.86f);
        default:
            return LinearColor::srgb_u8(168, 182, 210);
    }
}

float fitted_picture_scale(float box_width, float box_height, uint32_t width, uint32_t height) {
    if (width == 0 || height == 0) return 0.0f;
    // The tighter side decides: a 32 x 32 picture in a 100 x 60 box fits at 1.875 and is drawn at
    // 1, while a 64 x 64 one shrinks to 0.9375. A box with no room gives 0.
    const float s =
        std::min(box_width / static_cast<float>(width), box_height / static_cast<float>(height));
    return s >= 1.0f ? std::floor(s) : std::max(s, 0.0f);
}

}  // namespace dunavrel_client::editor::hub
