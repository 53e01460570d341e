// The interface every boss implements: thirty operations in a fixed order, stateless.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "core/src/campaign/boss/def.hpp"
#include "core/src/campaign/boss/derived.hpp"
#include "core/src/state/boss_questions.hpp"
#include "core/src/state/boss_state.hpp"
#include "core/src/state/game_types.hpp"
#include "core/src/state/kinds.hpp"

namespace dunavrel_core {

struct GameState;
struct Layout;

struct WarningCells {
    std::vector<CellXY> cells;
    uint16_t ticks = 0;  // left
    uint16_t total = 0;  // the warning's full length
};

// A cell the bots must avoid between two tick offsets counted from now.
struct DangerWindow {
    int32_t col = 0;
    int32_t row = 0;
    int32_t first = 0;
    int32_t last = 0;
};

// What a boss advises a bot: go to the cell, drop dynamite now, step towards `dir`, or nothing.
inline constexpr uint8_t ADVICE_GO = 0;
inline constexpr uint8_t ADVICE_DROP = 1;
inline constexpr uint8_t ADVICE_STEP = 2;
inline constexpr uint8_t ADVICE_NONE = 255;
struct BotAdvice {
    uint8_t kind = ADVICE_NONE;
    Direction dir = Direction::Up;
    int32_t col = 0;
    int32_t row = 0;
};

struct SpawnCycle {
    uint32_t period = 0;  // ticks
    uint32_t offset = 0;
};

// The implementations keep no data of their own: every call gets the records it works on.
// Operations with a default give the neutral answer unless a boss supplies its own.
class BossBehaviour {
  public:
    virtual ~BossBehaviour() = default;

    virtual void init_boss(BossState& boss, const Layout& layout) const;  // 0
    virtual BossPhase begin_fight(GameState& game, BossState& boss, const BossDef& def,
                                  uint8_t difficulty) const = 0;  // 1
    virtual void tick_boss(GameState& game, BossState& boss, const BossDef& def,
                           uint8_t difficulty) const = 0;  // 2
    virtual void intro_tick(GameState& game, BossState& boss, const BossDef& def,
                            uint16_t ticks_left) const;  // 3
    virtual void on_explosion(BossState& boss, const BossDef& def, int32_t col, int32_t row,
                              BlastSource source) const;  // 4
    virtual bool weak_spot_at(const BossState& boss, const BossDef& def, int32_t col,
                              int32_t row) const = 0;  // 5
    virtual bool hit_test(const BossState& boss, const BossDef& def, int32_t col, int32_t row,
                          HitKind kind) const;  // 6
    virtual std::optional<CellXY> blast_hit_cell(const BossState& boss,
                                                 std::span<const CellXY> cells) const;      // 7
    virtual bool records_blasts() const;                                                    // 8
    virtual bool blocks_cell(const BossState& boss, int32_t col, int32_t row) const;        // 9
    virtual bool hurt_by_source(BlastSource source) const;                                  // 10
    virtual uint8_t damage_of(const BossState& boss, HitKind kind) const;                   // 11
    virtual void on_hit(GameState& game, BossState& boss, int32_t col, int32_t row) const;  // 12
    virtual void on_damaged(GameState& game, BossState& boss, const BossDef& def,
                            uint8_t difficulty) const;                 // 13
    virtual void on_defeated(GameState& game, BossState& boss) const;  // 14
    virtual bool special_blast_at(const GameState& game, const BossState& boss,
                                  const Dynamite& exploding) const;                   // 15
    virtual bool covers_cell(const BossState& boss, int32_t col, int32_t row) const;  // 16
    virtual bool intercepts_hit(GameState& game, BossState& boss, int32_t col,
                                int32_t row) const;           // 17
    virtual bool contact_kills(const BossState& boss) const;  // 18
    virtual std::optional<WarningCells> warning_cells(const GameState& game,
                                                      const BossState& boss) const = 0;  // 19
    virtual void add_danger_cells(const GameState& game, const BossState& boss,
                                  std::vector<DangerWindow>& out) const = 0;  // 20
    virtual void add_attack_cells(const GameState& game, const BossState& boss,
                                  std::vector<CellXY>& out) const;  // 21
    virtual int32_t bot_attack_bonus(const GameState& game, const BossState& boss,
                                     const BossDef& def,
                                     std::span<const CellXY> bomb_cells) const;  // 22
    virtual int32_t bot_cell_score(const GameState& game, const BossState& boss, const BossDef& def,
                                   int32_t col, int32_t row) const;  // 23
    virtual int32_t threatens_cell(const GameState& game, const BossState& boss, const BossDef& def,
                                   int32_t col, int32_t row,
                                   int32_t ticks) const;  // 24
    virtual void add_goal_cells(const GameState& game, const BossState& boss,
                                std::vector<CellXY>& out) const;  // 25
    virtual BotAdvice bot_hint(const GameState& game, const BossState& boss, const BossDef& def,
                               uint8_t player) const;  // 26
    virtual bool relaxes_floor_reach() const;          // 27
    virtual std::optional<SpawnCycle> boss_spawn_cycle(const BossState& boss,
                                                       const BossDef& def) const;  // 28
    virtual bool spare_flag() const;                                               // 29
};

// The cells the default body rectangle covers, as inclusive column and row ranges.
[[nodiscard]] BodyRange boss_body_range(const BossState& boss);
// Whether the body rectangle covers the cell: the default of covers_cell.
[[nodiscard]] bool boss_body_covers(const BossState& boss, int32_t col, int32_t row);
// The same, but nothing while the boss is hidden (vanished or burrowed): the covers_cell of the
// bosses that leave the arena for a while.
[[nodiscard]] bool boss_body_covers_unless_hidden(const BossState& boss, int32_t col, int32_t row);

}  // namespace dunavrel_core
