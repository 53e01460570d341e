// A boss behaviour for tests: its danger cells, scores and reach are what the test sets, and a
// test's source plays it for a kind while an InstalledBoss lives.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "core/src/campaign/boss/table.hpp"
#include "core/tests/support/builders.hpp"

namespace dunavrel_core::testing {

class FakeBoss : public BossBehaviour {
  public:
    std::vector<DangerWindow> danger;
    int32_t attack_bonus = 0;
    int32_t cell_score = 0;
    int32_t reach_ticks = 0;  // threatens_cell: reached within this many ticks or more
    mutable int danger_calls = 0;

    BossPhase begin_fight(GameState&, BossState& boss, const BossDef&, uint8_t) const override {
        return boss.phase;
    }
    void tick_boss(GameState&, BossState&, const BossDef&, uint8_t) const override {}
    bool weak_spot_at(const BossState&, const BossDef&, int32_t, int32_t) const override {
        return false;
    }
    std::optional<WarningCells> warning_cells(const GameState&, const BossState&) const override {
        return std::nullopt;
    }
    void add_danger_cells(const GameState&, const BossState&,
                          std::vector<DangerWindow>& out) const override {
        ++danger_calls;
        out.insert(out.end(), danger.begin(), danger.end());
    }
    int32_t bot_attack_bonus(const GameState&, const BossState&, const BossDef&,
                             std::span<const CellXY>) const override {
        return attack_bonus;
    }
    int32_t bot_cell_score(const GameState&, const BossState&, const BossDef&, int32_t,
                           int32_t) const override {
        return cell_score;
    }
    int32_t threatens_cell(const GameState&, const BossState&, const BossDef&, int32_t, int32_t,
                           int32_t ticks) const override {
        return ticks >= reach_ticks ? 1 : 0;
    }
    // A body that covers nothing, so that blasts and rays are the scene's own.
    bool covers_cell(const BossState&, int32_t, int32_t) const override { return false; }
};

// Makes a test's source play `behaviour` (and `mover`) for a kind for its own lifetime.
class InstalledBoss {
  public:
    InstalledBoss(BossStandIns& on, BossKind kind, const BossBehaviour* behaviour,
                  TrainMover mover = nullptr)
        : on_(on), kind_(kind) {
        on_.set(kind, behaviour, mover);
    }
    ~InstalledBoss() { on_.set(kind_, nullptr, nullptr); }
    InstalledBoss(const InstalledBoss&) = delete;
    InstalledBoss& operator=(const InstalledBoss&) = delete;

  private:
    BossStandIns& on_;
    BossKind kind_;
};

}  // namespace dunavrel_core::testing
