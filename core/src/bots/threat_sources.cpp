// The dynamite records of a threat map and the threats every bot shares.
#include "core/src/bots/threat_sources.hpp"

#include <algorithm>

#include "core/src/bots/dynamite_forecast.hpp"
#include "core/src/campaign/boss_table.hpp"
#include "core/src/dynamite.hpp"
#include "core/src/game.hpp"
#include "core/src/maps/arena_tricks.hpp"

namespace dunavrel_core {

namespace {

constexpr uint32_t OWN_REMOTE_GUESS = 120;   // the bot's or a team-mate's detonator
constexpr uint32_t RIVAL_REMOTE_GUESS = 12;  // anyone else may press at once
constexpr uint16_t LOST_REMOTE_AGE = 360;    // campaign: an old remote stick of the bot's own
constexpr uint32_t PROP_COLLAPSE_WINDOW = 4;

bool forecast_kind(DynamiteKind k, const BotProfile& profile) {
    switch (k) {
        case DynamiteKind::AtRest:
        case DynamiteKind::Sliding:
        case DynamiteKind::OnBelt:
        case DynamiteKind::OnTrolley:
            return true;
        case DynamiteKind::FlyUp:
        case DynamiteKind::FlyDown:
        case DynamiteKind::FlyLeft:
        case DynamiteKind::FlyRight:
            return profile.sees_flying != 0;
        default:
            return false;
    }
}

uint16_t flame_ticks_of(uint8_t powder) {
    return powder != 0 ? POWDER_FLAME_TICKS : FLAME_TICKS;
}

}  // namespace

bool ally_of(const GameState& game, size_t player, uint8_t slot) {
    const auto* level = std::get_if<LevelState>(&game.mode_state);
    if (!level || game.rules.team_size < 2 || level->friendly_fire != 0) return false;
    const PlayerState& me = game.players[player];
    if (slot == me.slot) return false;
    return std::ranges::any_of(
        game.players, [&](const PlayerState& p) { return p.slot == slot && p.team == me.team; });
}

std::vector<ThreatRecord> dynamite_threats(const GameState& game, size_t player,
                                           const BotProfile& profile) {
    const PlayerState& me = game.players[player];
    std::vector<ThreatRecord> out;
    for (size_t i = 0; i < game.dynamite.size(); ++i) {
        const Dynamite& d = game.dynamite[i];
        if (!forecast_kind(d.kind, profile)) continue;
        const bool own = d.owner == me.slot;
        if (!own && d.age < profile.reaction_ticks) continue;
        uint32_t m = d.fuse;
        if (d.remote != 0) {
            if (own) {
                m = on_campaign_level(game) && d.age >= LOST_REMOTE_AGE ? 0 : OWN_REMOTE_GUESS;
            } else {
                m = ally_of(game, player, d.owner) ? OWN_REMOTE_GUESS : RIVAL_REMOTE_GUESS;
            }
        }
        ThreatRecord r;
        r.at = train_danger_for_bot(game, i, m);
        const uint8_t power = own ? d.power : std::min(d.power, profile.assumed_power_cap);
        r.blast = blast_cells(game, r.at.x, r.at.y, power, d.pierce != 0);
        r.start = m;
        r.end = d.remote != 0 ? THREAT_NONE : m;
        r.flame_ticks = flame_ticks_of(d.powder);
        out.push_back(std::move(r));
    }
    return out;
}

ThreatRecord planned_threat(const GameState& game, size_t player, const PlannedDynamite& planned) {
    const PlayerState& me = game.players[player];
    const uint32_t fuse = me.curse == CurseKind::ShortFuse ? SHORT_FUSE_TICKS : FUSE_TICKS;
    ThreatRecord r;
    r.at = {planned.x, planned.y};
    r.blast = blast_cells(game, planned.x, planned.y, planned.power, planned.pierce);
    r.start = fuse;
    r.end = fuse;
    r.flame_ticks = flame_ticks_of(me.powder);
    return r;
}

std::vector<CellWindow> bot_independent_threats(const GameState& game) {
    std::vector<CellWindow> out;
    const auto* level = std::get_if<LevelState>(&game.mode_state);
    if (level && level->boss && level->boss->phase.tag != BossPhaseTag::Morte) {
        if (const BossBehaviour* b = boss_behaviour(level->boss->kind)) {
            std::vector<DangerWindow> cells;
            b->add_danger_cells(game, *level->boss, cells);
            for (const DangerWindow& w : cells) {
                out.push_back({{{w.col, w.row}},
                               {w.col, w.row},
                               static_cast<uint32_t>(std::max(w.first, 0)),
                               static_cast<uint32_t>(std::max(w.last, 0))});
            }
        }
    }
    for (const TrickNumber t : running_tricks(game)) {
        if (t == TrickNumber::Escorada) {
            if (const auto* props = trick_slot<PropsState>(game)) {
                for (const HitProp& p : props->hit) {
                    out.push_back({collapse_area(game, p.x, p.y),
                                   {p.x, p.y},
                                   p.fall_ticks,
                                   static_cast<uint32_t>(p.fall_ticks) + PROP_COLLAPSE_WINDOW});
                }
            }
        }
    }
    return out;
}

}  // namespace dunavrel_core
