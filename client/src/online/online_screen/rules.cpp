// The online screens' rules without nodes: the geometry, the focus steps and the entries, the
// league rules and texts of a mode's rating, the side panels' and the queue's texts, what the
// screens read of the dispatcher's inputs, and the league progress line.
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "client/src/base/common/common.hpp"
#include "client/src/online/online_screen/inputs.hpp"
#include "client/src/online/online_screen/online_screen.hpp"
#include "client/src/online/online_screen/words.hpp"

namespace dunavrel_client::online_screen {
namespace {

using words::Word;

// The pattern is picked by language at run time, so fmt cannot check it when compiling. A pattern
// that asks for more arguments than are passed makes fmt throw, so a changed placeholder has to
// fit the callers in every language.
std::string filled(Lang lang, Word w, auto... args) {
    return fmt::format(fmt::runtime(words::word(lang, w)), args...);
}

constexpr uint32_t DAILY_XP_CAP = 1000;
using inputs::TOP_PASS_LEVEL;
using inputs::XP_PER_LEVEL;

}  // namespace

// ---- Geometry, focus and entries.

OnlinePanelGeometry online_panel_geometry(bool large_controls, float width, float height) {
    // Clamped before the cast, because converting a negative or too large float to an unsigned
    // integer is undefined. Fractions are dropped: 1279.9 becomes 1279.
    const auto whole = [](float v) { return static_cast<uint32_t>(std::clamp(v, 0.0f, 65535.0f)); };
    OnlinePanelGeometry g =
        menu_screen::online_geometry({whole(width), whole(height)}, large_controls);
    // online_screen_context puts the same floor on the geometry it is handed; keep the two alike.
    g.card_height = std::max(g.card_height, 0.0f);
    return g;
}

// Works in two stages: the switch or the column rules name a target entry, then the loop at the
// end looks for it in `items`. The steps therefore depend on kinds and mode numbers, not on the
// order of the rows. A focus past the end gives none.
std::optional<uint64_t> online_focus_step(std::span<const FocusItem> items, uint64_t focused,
                                          uint8_t direction, bool narrow) {
    if (focused >= items.size()) return std::nullopt;
    const uint8_t kind = items[focused].kind;
    const uint64_t value = items[focused].payload;
    // The target: a card by its mode, any other entry by its kind.
    std::optional<std::pair<uint8_t, uint64_t>> target;
    const auto card = [&](uint64_t v) { target = std::pair<uint8_t, uint64_t>{ITEM_CARD, v}; };
    // The 0 is only a filler: the search compares payloads for cards alone.
    const auto item = [&](uint8_t k) { target = std::pair<uint8_t, uint64_t>{k, 0}; };
    if (!narrow) {
        switch (kind) {
            case ITEM_CARD:
                // Down from card 0 goes to the switch and from the other cards to find. Find leads
                // back up to card 2 whichever card the focus came from, so down and up from card 1
                // ends on card 2.
                if (direction == STEP_DOWN) item(value == 0 ? ITEM_ANY : ITEM_FIND);
                if (direction == STEP_LEFT && value > 0) card(value - 1);
                if (direction == STEP_RIGHT) {
                    if (value + 1 < RANKED_MODES)
                        card(value + 1);
                    else
                        item(ITEM_SQUADS);
                }
                break;
            case ITEM_ANY:
                if (direction == STEP_UP) card(0);
                if (direction == STEP_RIGHT) item(ITEM_FIND);
                break;
            case ITEM_FIND:
                if (direction == STEP_UP) card(2);
                if (direction == STEP_LEFT) item(ITEM_ANY);
                if (direction == STEP_RIGHT) item(ITEM_SQUADS);
                break;
            // The squads card stands right of both the cards and find; left always returns to card
            // 3, and its other directions lead nowhere.
            case ITEM_SQUADS:
                if (direction == STEP_LEFT) card(3);
                break;
            default:
                break;
        }
    } else if ((kind == ITEM_CARD && value < RANKED_MODES) || kind == ITEM_SQUADS) {
        // The column from top to bottom: the four cards, the squads card, the switch, find.
        const uint64_t place = kind == ITEM_CARD ? value : RANKED_MODES;
        // Places 0-3 are the cards, 4 squads and 5 the switch. From card 3, down gives place 4,
        // squads; from squads, down gives 5 and up gives 3. The largest place asked for is 5, so
        // find needs no branch here: it is reached sideways from the switch.
        const auto at = [&](uint64_t p) {
            if (p < RANKED_MODES)
                card(p);
            else if (p == RANKED_MODES)
                item(ITEM_SQUADS);
            else if (p == RANKED_MODES + 1)
                item(ITEM_ANY);
        };
        if (direction == STEP_UP && place > 0) at(place - 1);
        if (direction == STEP_DOWN) at(place + 1);
    } else if (kind == ITEM_ANY) {
        // The switch and find share the bottom row, so up from either goes to squads, left and
        // right move between them, and down does nothing.
        if (direction == STEP_UP) item(ITEM_SQUADS);
        if (direction == STEP_RIGHT) item(ITEM_FIND);
    } else if (kind == ITEM_FIND) {
        if (direction == STEP_UP) item(ITEM_SQUADS);
        if (direction == STEP_LEFT) item(ITEM_ANY);
    }
    if (!target) return std::nullopt;
    // A target the screen lacks gives none; the search does not go on to the next nearest entry.
    for (uint64_t i = 0; i < items.size(); ++i)
        if (items[i].kind == target->first &&
            (target->first != ITEM_CARD || items[i].payload == target->second))
            return i;
    return std::nullopt;
}

// A row's value is the entry kind and its value2 the payload. Rows that are not entries are
// skipped, so an index into the result equals the row's index only if no such row comes before it.
// The reserve is a starting size, not a limit.
std::vector<FocusItem> collect_action_entries(std::span<const menu::MenuRow> rows) {
    std::vector<FocusItem> out;
    out.reserve(4);
    for (const menu::MenuRow& row : rows)
        if (inputs::is_entry_row(row))
            out.push_back(FocusItem{static_cast<uint8_t>(row.value), 0, row.value2});
    return out;
}

// `any` overrides the single choices without changing them. A mode past the end of the list counts
// as not chosen unless `any` is set.
bool card_selected(const online_ui::RankedChoice& choice, uint8_t mode) {
    return choice.any || (mode < choice.modes.size() && choice.modes[mode]);
}

// ---- The league rules.

LinearColor LeagueView::colour() const {
    // League 0 alone does not tell an unplayed mode from one played in the lowest league, so the
    // colour goes by `played` first.
    return played ? ui_kit::palette::league_colour(league) : ui_kit::palette::unranked_colour();
}

// Null leaves the defaults: league 0, division 1, no points, not played. League and division come
// from the raw rating; only the points shown are floored at 0, which also keeps the unsigned cast
// from wrapping.
LeagueView league_view(const api::ModeRating* rating) {
    LeagueView v;
    if (rating == nullptr) return v;
    const texts::LeagueRank rank = inputs::league_rank(rating->points);
    v.league = rank.league;
    v.division = rank.division;
    v.points = static_cast<uint32_t>(std::max(rating->points, 0));
    // The top league has no divisions, so there is no progress inside one; rank_line_texts shows
    // the total points there instead.
    v.in_division = rank.division == 0 ? 0 : rank.points;
    v.played = rating->games > 0;
    // The gate is the league in which the rating's floor lies. A floor below 1 means no gate, and
    // neither does a floor in league 0 or above league 3 give one.
    if (rating->floor >= 1) {
        const uint8_t gate = inputs::league_rank(rating->floor).league;
        if (gate >= 1 && gate <= 3) v.gate = gate;
    }
    v.shield = rating->shield;
    return v;
}

// `offline` matters only while there is no rating; a rating at hand is shown whatever the flag
// says.
RankLine rank_line_texts(Lang lang, const api::ModeRating* rating, bool offline) {
    if (rating == nullptr)
        return {std::string(inputs::online_text(lang, offline ? inputs::OnlineText::StatusOffline
                                                              : inputs::OnlineText::Loading)),
                {}};
    const LeagueView v = league_view(rating);
    RankLine line;
    line.first = v.top() ? fmt::format("{} {}", v.points,
                                       inputs::online_text(lang, inputs::OnlineText::Points))
                         : fmt::format("{}/100", v.in_division);
    if (rating->position) line.second = fmt::format("#{}", *rating->position);
    return line;
}

// Games are tested first, so 0 games reads as no games yet whatever the wins. The wording follows
// the number of wins, not of games, and 0 wins takes the plural pattern.
std::string win_line(Lang lang, uint32_t wins, uint32_t games) {
    if (games == 0) return std::string(inputs::online_text(lang, inputs::OnlineText::NoGamesYet));
    if (wins == 1) return filled(lang, Word::OneWinIn, games);
    return filled(lang, Word::WinsIn, wins, games);
}

// The first case that applies wins: shield, then gate, then distance. Shield and gate are tested
// before the top league, so a top-league rating that has either still gets a text.
std::optional<std::string> league_progress_text(Lang lang, const api::ModeRating& rating) {
    const LeagueView v = league_view(&rating);
    if (v.shield == 1) return std::string(words::word(lang, Word::ShieldOne));
    if (v.shield > 1) return filled(lang, Word::ShieldMany, v.shield);
    if (v.gate) return filled(lang, Word::Gate, inputs::league_name(lang, *v.gate, 0));
    if (v.top()) return std::nullopt;
    // Each league spans 300 points: league 1 with 547 points gives 300 * 2 - 547 = 53 to go, and
    // 599 gives 1, which has its own wording. The top league must have returned by now, as its
    // points can pass this bound and the unsigned subtraction would wrap.
    const uint32_t missing = 300u * (v.league + 1u) - v.points;
    const std::string next = inputs::league_name(lang, static_cast<uint8_t>(v.league + 1), 0);
    if (missing == 1) return filled(lang, Word::PointToOne, next);
    return filled(lang, Word::PointsTo, missing, next);
}

// Null means there is no account, not that the mode is unplayed. The result may point into the
// account, so use it during the build and do not keep it across a change of the account.
const api::ModeRating* mode_rating(const online_ui::OnlineUi* online, uint8_t mode) {
    if (online == nullptr || !online->account) return nullptr;
    // The account lists only the modes it has played; any other one has its first rating yet.
    static const api::ModeRating UNPLAYED{};
    // Any mode above MODE_CAMPAIGN is looked up as the campaign, matching the picture mode_sprite
    // picks.
    const api::ModeRating* rating =
        inputs::find_mode_rating(online->account->modes, std::min(mode, MODE_CAMPAIGN));
    return rating != nullptr ? rating : &UNPLAYED;
}

// Without online state this is false, so the screens say loading, not offline. A loaded account
// also makes it false, even with the offline flag set.
bool ratings_offline(const online_ui::OnlineUi* online) {
    return online != nullptr && !online->account && online->account_offline;
}

std::string mode_name(Lang lang, uint8_t mode) {
    return std::string(inputs::results_mode_name(lang, mode));
}

uint64_t mode_sprite(uint8_t mode) {
    // Modes 0-4 have consecutive icons in the atlas; every higher number gets the campaign's.
    return mode <= MODE_BATTLE_ROYALE ? inputs::MODE_ICONS + mode : inputs::CAMPAIGN_ICON;
}

// ---- The side panels.

PlayerSummary player_summary(Lang lang, const online_ui::OnlineUi* online) {
    PlayerSummary s;
    if (online == nullptr || !online->account) return s;
    const api::Account& account = *online->account;
    s.loaded = true;
    s.name = account.nick;
    s.points = std::to_string(account.total);
    if (account.total_position) s.position = filled(lang, Word::Overall, *account.total_position);
    return s;
}

// There are three outcomes: none hides the panel, a panel that is not ready has only its flag to
// show, and a ready one has all its texts. With neither a view nor a request under way there is
// nothing to wait for, so the panel is hidden.
std::optional<PassPanel> pass_panel(Lang lang, const online_ui::OnlineUi* online, bool shown) {
    if (!shown || online == nullptr) return std::nullopt;
    const online_ui::PassUi& pass = online->shop.pass;
    if (pass.unavailable) return std::nullopt;
    if (!pass.view && !pass.loading) return std::nullopt;
    PassPanel p;
    p.ready = pass.view.has_value() && !pass.failed;
    if (!p.ready) return p;
    const api::PassView& view = *pass.view;
    const bool top = view.level >= TOP_PASS_LEVEL;
    p.level = filled(lang, Word::Level, view.level);
    // The experience is a running total, and the remainder is the part inside the current level.
    // With 1000 a level, 11500 leaves 500 and a fill of 0.5. At the top level the remainder leads
    // nowhere, so the bar is full and the text says so.
    const uint32_t into = view.xp % XP_PER_LEVEL;
    p.fill = top ? 1.0f : static_cast<float>(into) / static_cast<float>(XP_PER_LEVEL);
    p.xp = top ? std::string(words::word(lang, Word::MaxLevel))
               : filled(lang, Word::Xp, into, XP_PER_LEVEL);
    // The text is clipped at the cap while `capped` tests the raw value: 1300 in a day shows as
    // 1000/1000 and is capped.
    p.today = filled(lang, Word::Today, std::min(view.day_xp, DAILY_XP_CAP), DAILY_XP_CAP);
    p.capped = view.day_xp >= DAILY_XP_CAP;
    return p;
}

// ---- The queue's texts.

std::string queue_timer(uint32_t seconds) {
    return common::clock_text(seconds);
}

// `started_at` and `now` must come from the same clock. With a start at 10.0 and now 75.5 the
// local wait is 65; a server wait of 70 raises it to 70, and one of 60 leaves 65. A start later
// than now counts as 0.
uint32_t queue_seconds(std::optional<float> started_at, float now,
                       std::optional<uint32_t> server_waited) {
    uint32_t seconds = 0;
    if (started_at) {
        const double waited = std::max(0.0, static_cast<double>(now) - *started_at);
        // Compared as double, which holds the largest uint32_t exactly where a float would round
        // it up; a longer wait stops at that value, since casting it would be undefined.
        seconds = waited >= static_cast<double>(std::numeric_limits<uint32_t>::max())
                      ? std::numeric_limits<uint32_t>::max()
                      : static_cast<uint32_t>(waited);
    }
    if (server_waited) seconds = std::max(seconds, *server_waited);
    return seconds;
}

std::string queue_count_text(Lang lang, uint32_t count) {
    if (count == 1) return std::string(words::word(lang, Word::OnePerson));
    return filled(lang, Word::People, count);
}

// ---- What the screens read.

std::optional<uint64_t> OnlineScreenContext::index_of(uint8_t kind,
                                                      std::optional<uint64_t> value) const {
    // The first match wins, and without a value any payload of that kind will do.
    for (uint64_t i = 0; i < items.size(); ++i)
        if (items[i].kind == kind && (!value || items[i].payload == *value)) return i;
    return std::nullopt;
}

bool OnlineScreenContext::focused_on(uint8_t kind, std::optional<uint64_t> value) const {
    // The size test comes before the indexing, so an empty screen or a stale focus is simply not
    // focused.
    return focus_shown && focus < items.size() && items[focus].kind == kind &&
           (!value || items[focus].payload == *value);
}

// Gathers what both builders read. Assets, icons and online state are held as plain pointers, so
// the context must not outlive the inputs it was made from.
OnlineScreenContext online_screen_context(const menu_screen::ScreenInputs& in) {
    OnlineScreenContext c;
    // If a row that is no entry were put first, entry 0 would be row 1 while the focus stayed a
    // row index, and the highlight would fall on the wrong entry.
    c.items = collect_action_entries(in.rows);
    // The focus as an index among the entries: the screens' rows are all entry rows.
    c.focus = in.focus;
    c.assets = in.assets;
    c.icons = in.icons;
    c.online = in.view.online;
    const auto& g = in.online_geometry;
    c.geometry = g;
    c.geometry.card_height = std::max(g.card_height, 0.0f);
    c.language = in.language;
    c.scroll = in.scroll.offset;
    c.now = in.view.now;
    // Touch hides only the highlight. The focus index stays set, and the progress line still reads
    // the focused entry through it.
    c.focus_shown = !in.touch_layout;
    c.pass_shown = in.view.signed_in;
    c.link_status = in.link_status;
    if (in.focus < in.rows.size()) c.hint = inputs::row_hint(in.rows[in.focus], in.language);
    c.queue = inputs::queue_status(in.view.net);
    c.found = inputs::found_match(in.view.net);
    return c;
}

// A link status hides everything else, on both screens, and brings its own style. The hint and
// progress forms leave the style at its default of 2, the centre message.
std::optional<ProgressLine> league_progress_line(const OnlineScreenContext& ctx,
                                                 uint64_t screen_kind) {
    if (ctx.link_status) return ProgressLine{ctx.link_status->first, ctx.link_status->second};
    if (screen_kind != menu::screen_number(menu::ScreenKind::RankedScreen)) return std::nullopt;
    if (ctx.focus >= ctx.items.size()) return std::nullopt;
    const FocusItem& item = ctx.items[ctx.focus];
    std::optional<std::string> progress;
    if (item.kind == ITEM_CARD) {
        // Limited to 3 before the narrowing cast; otherwise a payload of 256 would wrap to mode 0.
        const auto mode = static_cast<uint8_t>(std::min<uint64_t>(item.payload, 3));
        if (const api::ModeRating* rating = mode_rating(ctx.online, mode))
            progress = league_progress_text(ctx.language, *rating);
    }
    if (ctx.hint && progress) return ProgressLine{fmt::format("{} · {}", *ctx.hint, *progress)};
    if (ctx.hint) return ProgressLine{*ctx.hint};
    if (progress) return ProgressLine{*progress};
    return std::nullopt;
}

}  // namespace dunavrel_client::online_screen
