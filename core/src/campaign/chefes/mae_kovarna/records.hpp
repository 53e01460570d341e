// What the mother of the mine keeps in its boss record: the pieces it puts on the floor, the
// phases of its fight with their recovery, and the cues it tells the client about.
#pragma once

#include <cstdint>
#include <optional>

#include "core/src/state/boss_state.hpp"
#include "core/src/state/events.hpp"
#include "core/src/state/game.hpp"
#include "core/src/state/saturating.hpp"
#include "core/src/state/units.hpp"

namespace dunavrel_core {

// The behaviour index the cues carry.
inline constexpr BossKind KOVARNA_BRAIN = BossKind::MaeKovarna;

enum class KovarnaPieceKind : uint8_t {
    Hand = 1,           // col, row: top-left cell of a resting 2 x 2 hand; timer: ticks it stays
    ArmTip = 2,         // col, row: fixed-point tip; timer: the sweep direction in its low bits
    TrackedCharge = 3,  // col: a dynamite id
    Fixture = 4,        // col, row: a fixture cell still to be placed
};

// One entry of the record's pieces, read with its own names (a = col, b = row, c = timer,
// d = kind).
struct KovarnaPiece {
    int32_t col = 0;
    int32_t row = 0;
    uint8_t timer = 0;
    KovarnaPieceKind kind = KovarnaPieceKind::Hand;
    friend bool operator==(const KovarnaPiece&, const KovarnaPiece&) = default;
};

[[nodiscard]] constexpr KovarnaPiece kovarna_piece(const BossPiece& p) {
    return {p.a, p.b, p.c, static_cast<KovarnaPieceKind>(p.d)};
}
[[nodiscard]] constexpr BossPiece boss_piece_of(const KovarnaPiece& p) {
    return {p.col, p.row, p.timer, static_cast<uint8_t>(p.kind)};
}
[[nodiscard]] constexpr bool piece_is(const BossPiece& p, KovarnaPieceKind kind) {
    return p.d == static_cast<uint8_t>(kind);
}

// The fight's phases under their own names.
namespace kovarna_phase {
inline constexpr BossPhaseTag Rain = BossPhaseTag::Chuva;
inline constexpr BossPhaseTag Pause = BossPhaseTag::Pausa;
inline constexpr BossPhaseTag Dying = BossPhaseTag::Morte;
inline constexpr BossPhaseTag Shards = BossPhaseTag::Cristais;
inline constexpr BossPhaseTag Bite = BossPhaseTag::Mordida;
inline constexpr BossPhaseTag Grab = BossPhaseTag::Agarra;
inline constexpr BossPhaseTag Swell = BossPhaseTag::Onda;
inline constexpr BossPhaseTag Shift = BossPhaseTag::Modulo;
inline constexpr BossPhaseTag Molt = BossPhaseTag::Transforma;
inline constexpr BossPhaseTag Crack = BossPhaseTag::Fenda;
inline constexpr BossPhaseTag Core = BossPhaseTag::Nucleo;
inline constexpr BossPhaseTag Kegs = BossPhaseTag::Barris;
inline constexpr BossPhaseTag Carts = BossPhaseTag::Carrinhos;
inline constexpr BossPhaseTag Jet = BossPhaseTag::Jatos;
inline constexpr BossPhaseTag Tentacle = BossPhaseTag::Tentaculos;
inline constexpr BossPhaseTag Shots = BossPhaseTag::Tiros;
inline constexpr BossPhaseTag Arm = BossPhaseTag::Braco;
}  // namespace kovarna_phase

// An attack phase runs its warning, then this many ticks of damage, then its recovery.
inline constexpr uint16_t KOVARNA_DAMAGE_TICKS = 14;
// A move that cannot be placed fairly waits this long before it is tried again.
inline constexpr uint16_t KOVARNA_RETRY_TICKS = 30;

// The recovery of an attack phase: 6 for a phase that is none of the nine.
[[nodiscard]] constexpr uint16_t kovarna_recovery(BossPhaseTag tag) {
    using namespace kovarna_phase;
    if (tag == Shards || tag == Bite) return 30;
    if (tag == Tentacle) return 36;
    if (tag == Rain || tag == Grab || tag == Swell || tag == Jet) return 12;
    return 6;
}

// Whether the phase is one of the nine that share the attack timeline.
[[nodiscard]] constexpr bool kovarna_attack_phase(BossPhaseTag tag) {
    using namespace kovarna_phase;
    return tag == Rain || tag == Shards || tag == Bite || tag == Grab || tag == Swell ||
           tag == Kegs || tag == Jet || tag == Tentacle || tag == Shots;
}

// The length of an attack phase warned for `aviso` ticks, so that its impact falls `aviso`
// ticks after its start.
[[nodiscard]] constexpr uint16_t kovarna_attack_ticks(BossPhaseTag tag, uint16_t aviso) {
    return saturating_cast<uint16_t>(static_cast<uint32_t>(aviso) + kovarna_recovery(tag) +
                                     KOVARNA_DAMAGE_TICKS);
}

enum class KovarnaCue : uint8_t {
    Intro = 0,
    SwapBegins = 1,
    ModuleInstalled = 2,
    CoreWarned = 3,
    CoreOpens = 4,
    CoreCloses = 5,
    Damaged = 6,
    FormChanges = 7,
    Defeated = 8,
    KegsLand = 9,
    ShardsBurst = 10,
    Bites = 11,
    HandsSlam = 12,
    JetsBlow = 13,
    WaveBreaks = 14,
    TentaclesRise = 15,
    ShotsFly = 16,
    ArmSweeps = 17,
    HandLifts = 18,
};
// An impact's cue on the move's other cells is its first cell's plus this.
inline constexpr uint8_t KOVARNA_OTHER_CELLS_CUE = 32;

// The cue of an attack phase's impact; none for the ceiling's rain.
[[nodiscard]] constexpr std::optional<KovarnaCue> kovarna_impact_cue(BossPhaseTag tag) {
    using namespace kovarna_phase;
    switch (tag) {
        case Shards:
            return KovarnaCue::ShardsBurst;
        case Bite:
            return KovarnaCue::Bites;
        case Grab:
            return KovarnaCue::HandsSlam;
        case Swell:
            return KovarnaCue::WaveBreaks;
        case Kegs:
            return KovarnaCue::KegsLand;
        case Jet:
            return KovarnaCue::JetsBlow;
        case Tentacle:
            return KovarnaCue::TentaclesRise;
        case Shots:
            return KovarnaCue::ShotsFly;
        default:
            return std::nullopt;
    }
}

// The cell in front of the core's middle, where most cues are placed.
[[nodiscard]] inline CellXY kovarna_cue_cell(const BossState& boss) {
    return {cell_of(boss.x), cell_of(boss.y) + boss.height / 2 + 1};
}

inline void push_kovarna_cue(GameState& game, uint8_t cue, CellXY at) {
    game.events.push_back(GameEvent::boss_cue(KOVARNA_BRAIN, cue, at.x, at.y));
}
inline void push_kovarna_cue(GameState& game, KovarnaCue cue, CellXY at) {
    push_kovarna_cue(game, static_cast<uint8_t>(cue), at);
}

}  // namespace dunavrel_core
