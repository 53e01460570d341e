// The Bagre: a blind catfish that swims in the gallery's lake, hears blasts, leaps onto the bank
// over them and lies stranded there, the only time it can be hurt. Everything it remembers lives
// in its boss record: the six counters and three pieces named below.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "core/src/campaign/boss/behaviour.hpp"

namespace dunavrel_core {

// The behaviour the boss table holds for the Bagre's kind.
[[nodiscard]] const BossBehaviour& bagre_behaviour();

// The record's pieces: the last heard blast (a, b its cell, c 1 while not handled, d the owner
// byte), the landing zone's top-left cell (c 1 once set; a wave's target cell too) and the body
// centre where the last jump or dive began.
inline constexpr size_t BAGRE_NOISE = 0;
inline constexpr size_t BAGRE_LANDING = 1;
inline constexpr size_t BAGRE_ORIGIN = 2;
inline constexpr size_t BAGRE_PIECES = 3;
// A record with any other number of pieces (one from the network, say) keeps still and
// answers nothing.
[[nodiscard]] inline bool bagre_record_whole(const BossState& b) {
    return b.pieces.size() == BAGRE_PIECES;
}

// What the counters hold.
template <BossRecord B>
[[nodiscard]] auto& bagre_deaf(B& b) {
    return b.aux_a;  // ticks during which blasts go unheard
}
template <BossRecord B>
[[nodiscard]] auto& bagre_silence(B& b) {
    return b.aux_b;  // ticks swum without purpose since the last noise
}
template <BossRecord B>
[[nodiscard]] auto& bagre_intent(B& b) {
    return b.aux_c;  // what to do on arrival: 0 nothing, 1 jump, 2 wave, 3 only swim there
}
template <BossRecord B>
[[nodiscard]] auto& bagre_jumps_left(B& b) {
    return b.aux_d;
}
template <BossRecord B>
[[nodiscard]] auto& bagre_idle(B& b) {
    return b.aux_e;  // ticks before roaming to a drawn water cell
}
template <BossRecord B>
[[nodiscard]] auto& bagre_failed_jumps(B& b) {
    return b.aux_f;
}
inline constexpr uint16_t INTENT_NONE = 0;
inline constexpr uint16_t INTENT_JUMP = 1;
inline constexpr uint16_t INTENT_WAVE = 2;
inline constexpr uint16_t INTENT_SWIM = 3;

// The codes of the Bagre's BossCue events, for the sounds and effects of the client.
inline constexpr uint8_t CUE_HEARD = 0;
inline constexpr uint8_t CUE_JUMP_WARNED = 1;
inline constexpr uint8_t CUE_TAKE_OFF = 2;
inline constexpr uint8_t CUE_LANDING = 3;
inline constexpr uint8_t CUE_DIVE = 4;
inline constexpr uint8_t CUE_WAVE_ROLLS = 5;
inline constexpr uint8_t CUE_FLOOD_WARNED = 6;
inline constexpr uint8_t CUE_FLOODED = 7;
inline constexpr uint8_t CUE_HURT = 8;
inline constexpr uint8_t CUE_NEW_STAGE = 9;
inline constexpr uint8_t CUE_DEFEATED = 10;
inline constexpr uint8_t CUE_INTRO = 11;
inline constexpr uint8_t CUE_WAVE_WARNED = 12;
inline constexpr uint16_t BAGRE_INTRO_CUE_TICKS = 100;

// Phase lengths and numbers the moves do not carry.
inline constexpr uint16_t BAGRE_LISTEN_TICKS = 30;
inline constexpr uint16_t BAGRE_DIVE_TICKS = 32;
inline constexpr uint16_t BAGRE_ROLL_TICKS = 24;  // the wave rolls this long after its warning
inline constexpr uint16_t BAGRE_SERIES_DEAF = 632;
inline constexpr int32_t BAGRE_ROAM_SPEED = 5;
inline constexpr int32_t BAGRE_CELL_TICKS = 24;  // a player's walk over one dry cell

// The stage's leap, its numbers made safe to use (speed at least 1, a series at least 1 long).
struct BagreJump {
    int32_t velocidade = 1;
    uint16_t aviso = 0;
    uint16_t voo = 26;
    uint16_t encalhe = 300;
    uint16_t surdez = 150;
    uint8_t seguidos = 1;
};
struct BagreWave {
    uint16_t aviso = 0;
    uint16_t silencio = 0;
    uint8_t largura = 1;
};

// The stage the Bagre's moves are looked up in: its stage, kept inside the file's list.
[[nodiscard]] size_t bagre_stage_index(const BossState& boss, const BossDef& def);
// The first move of each kind in the stage's cycle; none when the cycle holds none.
[[nodiscard]] std::optional<BagreJump> bagre_stage_jump(const BossDef& def, size_t stage);
[[nodiscard]] std::optional<BagreWave> bagre_stage_wave(const BossDef& def, size_t stage);
[[nodiscard]] std::optional<uint16_t> bagre_stage_flood(const BossDef& def, size_t stage);

// How long the Bagre stays deaf after diving: the leap's deafness scaled by the difficulty
// (Easy a quarter longer, Hard 15 % shorter), plus the dive itself.
[[nodiscard]] uint16_t bagre_deaf_ticks(uint16_t surdez, uint8_t difficulty);

// The direction from one cell to another: vertical when the rows differ more, else horizontal.
[[nodiscard]] Direction bagre_direction(CellXY from, CellXY to);

// The body's centre cell.
[[nodiscard]] CellXY bagre_centre_cell(const BossState& boss);

// One axis of a leap or a dive at progress p = 1 - (ticks - 1) / total, in single precision.
[[nodiscard]] int32_t bagre_glide(int32_t start, int32_t target, uint16_t ticks, uint16_t total);

// The fight.
void bagre_init(BossState& boss);
[[nodiscard]] BossPhase bagre_begin_fight(GameState& game, BossState& boss, const BossDef& def,
                                          uint8_t difficulty);
void bagre_tick(GameState& game, BossState& boss, const BossDef& def, uint8_t difficulty);
void bagre_intro_tick(GameState& game, BossState& boss, uint16_t ticks_left);
void bagre_on_explosion(BossState& boss, int32_t col, int32_t row, BlastSource owner);
void bagre_on_damaged(GameState& game, BossState& boss, const BossDef& def, uint8_t difficulty);
void bagre_on_defeated(GameState& game, BossState& boss);

// The answers to the bots, the blasts and the screen.
[[nodiscard]] bool bagre_weak_spot_at(const BossState& boss, int32_t col, int32_t row);
[[nodiscard]] std::optional<WarningCells> bagre_warning_cells(const GameState& game,
                                                              const BossState& boss);
void bagre_add_danger_cells(const GameState& game, const BossState& boss,
                            std::vector<DangerWindow>& out);
[[nodiscard]] BotAdvice bagre_bot_hint(const GameState& game, const BossState& boss,
                                       const BossDef& def, uint8_t player);

// The bank cell a bot wakes the Bagre from: it moves on with each hit and each stage.
[[nodiscard]] std::optional<CellXY> bagre_bait_cell(const GameState& game, uint16_t hits,
                                                    size_t stage);
// The nearest cell beside (col, row) outside any landing zone around it; the bot's own when none.
[[nodiscard]] CellXY bagre_safe_cell(const GameState& game, const BossState& boss, CellXY near,
                                     CellXY bot);
// Where a bot lays dynamite against the stranded body, with whether that cell is water.
struct AttackCell {
    CellXY cell;
    bool water = false;
};
[[nodiscard]] std::optional<AttackCell> bagre_attack_cell(const GameState& game,
                                                          const BossState& boss, CellXY bot);
// Where a bot keeps clear of its own sticks beside the stranded body; its own cell when none.
[[nodiscard]] CellXY bagre_retreat_cell(const GameState& game, const BossState& boss, CellXY bot,
                                        const std::vector<CellXY>& sticks);

}  // namespace dunavrel_core
