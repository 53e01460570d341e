// The battle-royale HUD's texts, colours, lines, rows and placements as functions of the match.
#include "client/src/match/br_hud/logic.hpp"
#include "client/src/base/common/common.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <variant>

#include <fmt/format.h>

#include "core/src/modes/br_zone.hpp"
#include "core/src/rules/results.hpp"
#include "core/src/state/units.hpp"

namespace dunavrel_client::br_hud {
namespace {

namespace core = dunavrel_core;
using core::DeathCauseKind;
using core::EventKind;
using core::GameState;
using core::ItemKind;
using core::PlayerState;
using texts::BaseText;
using texts::FeedText;
using texts::MenuText;

constexpr float TOP_BAR = 24.0f;
// Used in two ways: a cell is 16 view pixels wide, and hud_point divides a player's position by
// the same 16 to get view pixels.
constexpr float CELL = 16.0f;
constexpr float EDGE_X = 15.0f;      // the arrows' edge: 15 in from the sides,
constexpr float EDGE_TOP = 33.0f;    // 9 under the top bar,
constexpr float EDGE_BOTTOM = 2.0f;  // 2 over the view's bottom

std::string_view base(Language lang, BaseText key) {
    return texts::base_text(lang, key);
}

// Rounds up, so a countdown reaches 0 only when no ticks are left.
uint32_t round_secs(uint32_t ticks) {
    return core::ceil_seconds(ticks);
}

// Null when mode_state holds another mode's state. is_royale rests on this and not on game.mode.
const core::BattleRoyaleState* royale_of(const GameState& game) {
    return std::get_if<core::BattleRoyaleState>(&game.mode_state);
}

bool valid(const GameState& game, uint64_t p) {
    return p < game.players.size();
}

std::string alive_text(const GameState& game, Language lang) {
    int alive = 0;
    for (const PlayerState& p : game.players) alive += p.alive ? 1 : 0;
    const std::size_t count = game.players.size();
    if (!teams_in_play(game))
        return fmt::format("{} {}/{}", base(lang, BaseText::Alive), alive, count);
    // teams_in_play has made sure that the size is at least 2, so the division is sound. The
    // number of teams is rounded up to count a part-filled one: 7 players in teams of 2 give (7 +
    // 1) / 2 = 4.
    const std::size_t size = game.rules.team_size;
    return fmt::format("{} {}/{}  ·  {} {}", texts::menu_text(lang, MenuText::TeamsTag),
                       core::count_alive_teams(game), (count + size - 1) / size,
                       base(lang, BaseText::Alive), alive);
}

// Takes the first phase that ends after the current tick, so the phases must be in time order.
// With shrink_start 1000 and end 1500, tick 300 shows 700 ticks left in steady green, tick 400 has
// 600 left and blinks, ticks 1000 to 1499 read as closing, and tick 1500 moves on to the next
// phase. The countdown follows game.tick, the blinking game.steps.
void zone_text(const GameState& game, std::span<const core::ZonePhase> phases, Language lang,
               StatusTexts& out) {
    const uint32_t t = game.tick;
    const auto phase = std::ranges::find_if(phases, [t](const auto& p) { return p.end > t; });
    if (phase != phases.end() && t < phase->shrink_start) {
        const uint32_t left = phase->shrink_start - t;
        out.zone = fmt::format("{} {}", base(lang, BaseText::GasIn), time_text(left));
        out.zone_colour = left > 600 ? gas_green() : blink_colour(game.steps);
    } else if (phase != phases.end()) {
        out.zone = std::string(base(lang, BaseText::GasClosing));
        out.zone_colour = blink_colour(game.steps);
    } else {
        // Summed in 64 bits so that a late end cannot wrap. On this branch every phase has ended,
        // so what is left is at most 3000 ticks and fits the cast back to 32 bits. Without phases
        // the final countdown runs from tick 0 to 3000.
        const uint64_t final_at = (phases.empty() ? 0u : uint64_t{phases.back().end}) + 3000u;
        if (t < final_at) {
            out.zone = fmt::format("{} {}", base(lang, BaseText::FinalZone),
                                   time_text(static_cast<uint32_t>(final_at - t)));
            out.zone_colour = gas_green();
        } else {
            out.zone = std::string(base(lang, BaseText::Danger));
            out.zone_colour = blink_colour(game.steps);
        }
    }
}

void radar_text(const GameState& game, const core::BattleRoyaleState& br, Language lang,
                StatusTexts& out) {
    const uint32_t t = game.tick;
    const std::string_view word = base(lang, BaseText::Radar);
    // With no phases, or once the last has ended, the radar counts as live and its bar stands
    // full.
    if (br.zone_phases.empty() || t >= br.zone_phases.back().end) {
        out.radar = fmt::format("{} {}", word, base(lang, BaseText::Live));
        out.radar_fill = 1.0f;
        return;
    }
    const auto pending = core::next_phase_event_tick(game, t);
    if (!pending) {
        out.radar = std::string(word);
        out.radar_fill = 0.0f;
        return;
    }
    // The bar fills from the later of two ticks, the last radar's and the start of the current
    // phase, up to the pending event. Radar at 900, phase start at 1000, event at 1600 and tick
    // 1300 give 300 / 600, half full. The loop keeps the last phase already begun, which relies on
    // ascending starts.
    uint32_t base_tick = br.radar ? br.radar->tick : 0;
    uint32_t started = 0;
    for (const core::ZonePhase& p : br.zone_phases)
        if (p.start <= t) started = p.start;
    base_tick = std::max(base_tick, started);
    out.radar = fmt::format("{} {}", word, time_text(*pending - t));
    // Both differences are tested first because unsigned subtraction would wrap to a huge number;
    // the fallback span of 1 avoids dividing by zero.
    const uint32_t done = t >= base_tick ? t - base_tick : 0;
    const uint32_t span = *pending > base_tick ? *pending - base_tick : 1;
    out.radar_fill = static_cast<float>(done) / static_cast<float>(span);
}

LinearColor gold() {
    return LinearColor::srgb(1.0f, 214.0f / 255.0f, 80.0f / 255.0f);
}

// The template is chosen by language at run time, hence fmt::runtime. fmt ignores surplus
// arguments, so a template with one name works with `b` left empty, but one asking for more than
// two values would throw.
std::string line(Language lang, FeedText key, bool own, const std::string& a,
                 const std::string& b = {}) {
    return fmt::format(fmt::runtime(texts::feed_text(lang, key, own)), a, b);
}

// Returns nothing for causes not listed, and the feed then adds no row. Keys that already speak to
// the local player, such as BlewUpYou, are passed with `own` false.
std::optional<FeedLine> died_line(const core::GameEvent& e, const LocalFacts& local, Language lang,
                                  const NameOf& name) {
    const uint64_t victim = e.player();
    const core::DeathCause cause = e.cause();
    const bool mine = local.local_slot(victim);
    const bool blast =
        cause.kind == DeathCauseKind::Flame || cause.kind == DeathCauseKind::Collapse;
    std::string text;
    switch (cause.kind) {
        case DeathCauseKind::Flame:
        case DeathCauseKind::Collapse:
            // The owner is compared with the victim first, so a local player caught in their own
            // blast reads as BlewThemself and not as blown up by themself.
            if (cause.owner == victim)
                text = line(lang, FeedText::BlewThemself, mine, name(victim));
            else if (mine)
                text = line(lang, FeedText::BlewUpYou, false, name(cause.owner));
            else
                text = line(lang, FeedText::BlewUp, false, name(cause.owner), name(victim));
            break;
        case DeathCauseKind::Wall:
        case DeathCauseKind::Trolley:
        case DeathCauseKind::Enemy:
        case DeathCauseKind::BossMove:
            text = line(lang, FeedText::Crushed, mine, name(victim));
            break;
        case DeathCauseKind::Gas:
            text = line(lang, FeedText::ChokedOnGas, mine, name(victim));
            break;
        case DeathCauseKind::Quit:
            text = line(lang, FeedText::Quit, mine, name(victim));
            break;
        default:
            return std::nullopt;
    }
    // The cause's owner counts only for blasts. A local player's row is gold as victim of any
    // listed cause, or as owner of a Flame or Collapse.
    const bool lit = mine || (blast && local.local_slot(cause.owner));
    return FeedLine{std::move(text), lit ? gold() : LinearColor::white()};
}

// The attacker's slot is read only once has_value() has ruled out the gas case. Next comes a
// player downed by their own dynamite, before the wording addressed to the local player, so that
// case keeps its own text even when it is `mine`.
FeedLine downed_line(const core::GameEvent& e, const LocalFacts& local, Language lang,
                     const NameOf& name) {
    const uint64_t downed = e.player();
    const core::OptSlot by = e.downed_by();
    const bool mine = local.own(downed);
    std::string text;
    if (!by.has_value())
        text = line(lang, FeedText::DownedInGas, mine, name(downed));
    else if (by.slot == downed)
        text = line(lang, FeedText::DownedOwnDynamite, mine, name(downed));
    else if (mine)
        text = line(lang, FeedText::DownedYou, false, name(by.slot));
    else
        text = line(lang, FeedText::Downed, false, name(by.slot), name(downed));
    const bool lit = mine || (by.has_value() && local.own(by.slot));
    return FeedLine{std::move(text), lit ? gold() : LinearColor::white()};
}

// Always yields a line. It is green where the other lines are gold or white, and the brighter
// green marks a rescue with a local player on either side.
FeedLine rescued_line(const core::GameEvent& e, const LocalFacts& local, Language lang,
                      const NameOf& name) {
    const uint64_t rescued = e.player();
    const uint64_t rescuer = e.by();
    const bool mine = local.own(rescued);
    std::string text = mine ? line(lang, FeedText::RescuedYou, false, name(rescuer))
                            : line(lang, FeedText::Rescued, false, name(rescuer), name(rescued));
    const bool lit = mine || local.own(rescuer);
    return FeedLine{std::move(text), lit ? LinearColor::srgb(0.6f, 1.0f, 0.6f)
                                         : LinearColor::srgb(0.75f, 0.95f, 0.75f)};
}

// The square of the player's cell overlaps the view (all four tests strict).
bool cell_in_view(const PlayerState& p, const ViewRect& v) {
    const float cx = static_cast<float>(core::cell_of(p.x)) * CELL;
    const float cy = static_cast<float>(core::cell_of(p.y)) * CELL;
    // Because the tests are strict, a cell that only touches the edge is out. With v.x0 at 160,
    // cell 9 spans 144 to 160 and fails, while cell 10 passes if it lies left of the far edge.
    return cx + CELL > v.x0 && cy + CELL > v.y0 && v.x0 + static_cast<float>(v.cols) * CELL > cx &&
           v.y0 + static_cast<float>(v.rows) * CELL > cy;
}

}  // namespace

bool is_royale(const GameState& game) {
    return royale_of(game) != nullptr;
}

bool teams_in_play(const GameState& game) {
    // Clearing the lowest bit lets mode values 4 and 5 through. The team size of 2 or more is also
    // what alive_text relies on for its division.
    return (static_cast<uint8_t>(game.mode) & ~1u) == 4u && game.rules.team_size >= 2;
}

LinearColor team_colour(uint64_t team) {
    // The mask keeps the index inside the eight colours, so higher numbers wrap: team 9 takes
    // colour 1.
    const auto& c = inputs::PLAYER_COLOURS[team & 7u];
    return LinearColor::srgb(c[0], c[1], c[2]);
}

LinearColor gas_green() {
    return LinearColor::srgb(196.0f / 255.0f, 226.0f / 255.0f, 92.0f / 255.0f);
}
LinearColor alarm_red() {
    return LinearColor::srgb(1.0f, 0.42f, 0.32f);
}
LinearColor caption_grey() {
    return LinearColor::srgb(200.0f / 255.0f, 190.0f / 255.0f, 210.0f / 255.0f);
}
LinearColor pale_gold() {
    return LinearColor::srgb(0.98f, 0.90f, 0.63f);
}
LinearColor blink_colour(uint32_t steps) {
    // Each colour holds for 15 steps: red for steps 0 to 14, green for 15 to 29, then red again.
    return (steps / 15u) % 2u == 1u ? gas_green() : alarm_red();
}

std::string time_text(uint32_t ticks) {
    return common::clock_text(round_secs(ticks));
}

// Outside battle royale only the alive text is filled in; the zone and radar fields keep their
// defaults.
StatusTexts status_texts(const GameState& game, Language lang) {
    StatusTexts out;
    out.alive = alive_text(game, lang);
    const core::BattleRoyaleState* br = royale_of(game);
    if (br == nullptr) return out;
    zone_text(game, br->zone_phases, lang, out);
    radar_text(game, *br, lang, out);
    return out;
}

LocalFacts local_facts(const session::Match& match) {
    LocalFacts f;
    f.local_humans = match.local_players.size();
    // Offline there is no seat to copy, so `seat` keeps its default.
    if (match.online) f.seat = match.online->seat;
    return f;
}

std::string downed_text(const PlayerState& p, Language lang) {
    return fmt::format("{} {}", texts::menu_text(lang, MenuText::Down), round_secs(p.bleed_ticks));
}

// In other modes the slot itself picks the colour, capped at 3, so slot 6 gets colour 3. In
// BattleRoyale a team game uses the player's team and a solo game the slot. The range check comes
// before the lookup, so an unknown slot falls back to its own number.
LinearColor watched_colour(const GameState& game, uint64_t v) {
    if (game.mode != core::Mode::BattleRoyale) return team_colour(std::min<uint64_t>(v, 3));
    const bool teams = valid(game, v) && game.rules.team_size >= 2;
    return team_colour(teams ? game.players[v].team : v);
}

std::optional<FeedLine> feed_line(const core::GameEvent& e, const LocalFacts& local, Language lang,
                                  const NameOf& name) {
    switch (e.kind) {
        case EventKind::PlayerDied:
            return died_line(e, local, lang, name);
        case EventKind::PlayerDowned:
            return downed_line(e, local, lang, name);
        case EventKind::PlayerRescued:
            return rescued_line(e, local, lang, name);
        default:
            return std::nullopt;
    }
}

// The order of the pushes is the order of the icons in the row. Pierce, remote and powder share
// one place: a player with both pierce and remote shows Pierce alone.
std::vector<ItemKind> held_items(const PlayerState& p) {
    std::vector<ItemKind> out;
    if (p.kick != 0) out.push_back(ItemKind::Kick);
    if (p.glove != 0) out.push_back(ItemKind::Glove);
    if (p.pierce != 0)
        out.push_back(ItemKind::Pierce);
    else if (p.remote != 0)
        out.push_back(ItemKind::Remote);
    else if (p.powder != 0)
        out.push_back(ItemKind::BlackPowder);
    if (p.pickaxe != 0) out.push_back(ItemKind::Pickaxe);
    if (p.boots != 0) out.push_back(ItemKind::Boots);
    if (p.helmet != 0) out.push_back(ItemKind::Helmet);
    if (p.canary != 0) out.push_back(ItemKind::Canary);
    return out;
}

// Holds just what the items row displays, so comparing two keys tells whether it must be rebuilt.
// Each shown item sets the bit of its enum value, kind 10 giving 1024, which needs the values to
// stay below 32. An item hidden behind Pierce sets no bit and so causes no rebuild.
RowKey row_key(uint64_t player, const PlayerState& p) {
    RowKey k{player, p.bombs, p.curse == core::CurseKind::ShortFire ? uint8_t{1} : p.fire, p.speed,
             0};
    for (const ItemKind item : held_items(p)) k.items |= 1u << static_cast<uint32_t>(item);
    return k;
}

// Width and colour both follow the share of breath left, blending from red when empty to light
// blue when full. Half breath gives 50 percent and the colour (0.725, 0.55, 0.6).
BreathBar breath_bar(uint16_t breath) {
    const float f = static_cast<float>(breath) / static_cast<float>(BREATH_FULL);
    const auto mix = [f](float a, float b) { return (1.0f - f) * a + f * b; };
    return {f * 100.0f, LinearColor::srgb(mix(1.0f, 0.45f), mix(0.25f, 0.85f), mix(0.2f, 1.0f))};
}

std::string_view breath_caption(Language lang) {
    return base(lang, BaseText::Breath);
}

// Turns a board position into HUD pixels: scale, take off the view's corner, then move down past
// the top bar. With x 4000 and view.x0 100 the result is 250 - 100 = 150.
std::array<float, 2> hud_point(const PlayerState& p, const ViewRect& view) {
    return {static_cast<float>(p.x) / CELL - view.x0,
            static_cast<float>(p.y) / CELL - view.y0 + TOP_BAR};
}

// Gives an arrow for each living teammate outside the edge frame, placed where the line from the
// view's centre to the teammate crosses that frame. In a view of 20 by 13 cells the centre is
// (160, 128), the right edge 305 and the bottom edge 210. A teammate at (460, 328) has sx = 145 /
// 300 and sy = 82 / 200; the smaller, 0.41, puts the arrow at (283, 210).
std::vector<ArrowTarget> arrow_targets(const GameState& game, uint64_t viewed,
                                       const ViewRect& view) {
    std::vector<ArrowTarget> out;
    if (!valid(game, viewed)) return out;
    const float wp = static_cast<float>(view.cols) * CELL;
    const float hp = static_cast<float>(view.rows) * CELL;
    const float cx = wp / 2.0f;
    const float cy = hp / 2.0f + TOP_BAR;
    const float right = wp - EDGE_X;
    const float bottom = hp + EDGE_BOTTOM;
    const PlayerState& me = game.players[viewed];
    constexpr float INF = std::numeric_limits<float>::infinity();
    for (std::size_t i = 0; i < game.players.size(); ++i) {
        const PlayerState& p = game.players[i];
        if (!p.alive || i == viewed || p.team != me.team) continue;
        const auto [x, y] = hud_point(p, view);
        if (x >= EDGE_X && x <= right && y >= EDGE_TOP && y <= bottom) continue;
        const float dx = x - cx;
        const float dy = y - cy;
        // The sign of the offset picks which edge can be met. An offset of zero never reaches one,
        // so it counts as infinity and leaves the choice to the other axis.
        const float sx = dx > 0.0f ? (right - cx) / dx : dx < 0.0f ? (EDGE_X - cx) / dx : INF;
        const float sy = dy > 0.0f ? (bottom - cy) / dy : dy < 0.0f ? (EDGE_TOP - cy) / dy : INF;
        const float t = std::isnan(sy) ? sx : std::min(sx, sy);
        // Counted in cells along the longer axis, not as a straight line: 3 across and 5 down is
        // 5.
        const int32_t distance = std::max(std::abs(core::cell_of(p.x) - core::cell_of(me.x)),
                                          std::abs(core::cell_of(p.y) - core::cell_of(me.y)));
        out.push_back(
            {cx + dx * t, cy + dy * t, std::atan2(dy, dx), distance, team_colour(p.team)});
    }
    // A stable sort keeps teammates at equal distance in slot order, so their arrows do not trade
    // places from frame to frame.
    std::ranges::stable_sort(out, {}, &ArrowTarget::distance);
    return out;
}

// Hands out one teammate per call and picks up again at walk.next, until nothing is left. The walk
// holds only a pointer to the game, which must outlive it.
std::optional<TagEntry> next_visible_teammate(TeammateWalk& walk) {
    const GameState& game = *walk.game;
    if (!valid(game, walk.viewed)) return std::nullopt;
    const PlayerState& me = game.players[walk.viewed];
    while (walk.next < game.players.size()) {
        // Advanced before the tests, so a player passed over is not looked at again and the loop
        // always ends.
        const std::size_t i = walk.next++;
        const PlayerState& p = game.players[i];
        if (i == walk.viewed || !p.alive || p.x == inputs::OFF_BOARD_X || p.team != me.team ||
            !cell_in_view(p, walk.view))
            continue;
        const auto [x, y] = hud_point(p, walk.view);
        // y grows downwards, so the lift raises the tag above the player, by 12 pixels more for a
        // downed one.
        const float lift = p.downed() ? 48.0f : 36.0f;
        return TagEntry{i, x, y - lift - walk.bob};
    }
    return std::nullopt;
}

std::vector<TagEntry> tag_entries(const GameState& game, uint64_t viewed, const ViewRect& view) {
    // All tags share one bob, 0 for 20 steps and then 1 for 20, so they move together and keep
    // their spacing.
    TeammateWalk walk{&game, view, viewed, (game.steps / 20u) % 2u == 1u ? 1.0f : 0.0f, 0};
    std::vector<TagEntry> out;
    while (auto entry = next_visible_teammate(walk)) {
        // Raises the new tag by 8 until it is clear of all placed ones. After each move the search
        // starts over, as the new height may hit a tag already passed. With tags at y 100 and 92
        // and the same x, a new one at 97 goes to 89 because of the first, then to 81 because of
        // the second.
        for (std::size_t k = 0; k < out.size();) {
            if (std::abs(out[k].x - entry->x) < 28.0f && std::abs(out[k].y - entry->y) < 8.0f) {
                entry->y -= 8.0f;
                k = 0;
            } else {
                ++k;
            }
        }
        out.push_back(*entry);
    }
    // Tags above y 29 would reach into the top bar. They are dropped only after the stacking, so
    // they still took up room while the others were placed.
    std::erase_if(out, [](const TagEntry& e) { return e.y - 5.0f < TOP_BAR; });
    return out;
}

// Unlike the arrows and tags, this list includes the viewed player and the dead, in slot order; an
// invalid slot gives an empty list.
std::vector<uint64_t> team_members(const GameState& game, uint64_t viewed) {
    std::vector<uint64_t> out;
    if (!valid(game, viewed)) return out;
    const uint8_t team = game.players[viewed].team;
    for (std::size_t i = 0; i < game.players.size(); ++i)
        if (game.players[i].team == team) out.push_back(i);
    return out;
}

// `member` is not range-checked, so it must be a valid slot, as those from team_members are. Death
// is tested before the downed state and turns the whole row grey.
RowLook row_look(const GameState& game, uint64_t member, uint64_t viewed, Language lang) {
    const PlayerState& p = game.players[member];
    if (!p.alive) {
        const LinearColor grey = LinearColor::srgb(120.0f / 255, 112.0f / 255, 130.0f / 255);
        return {grey, grey, std::string(texts::menu_text(lang, MenuText::Out)), grey};
    }
    // Only a standing viewed player gets the pale gold name; once downed, theirs is white like the
    // others.
    if (!p.downed())
        return {team_colour(p.team), member == viewed ? pale_gold() : LinearColor::white(), "",
                alarm_red()};
    // Swaps between two reds every 15 steps, starting with alarm red, where blink_colour would
    // alternate with green.
    const LinearColor state =
        (game.steps / 15u) % 2u == 0u ? alarm_red() : LinearColor::srgb(1.0f, 0.70f, 0.55f);
    return {team_colour(p.team), LinearColor::white(), downed_text(p, lang), state};
}

}  // namespace dunavrel_client::br_hud
