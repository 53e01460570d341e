// A boss behaviour that tests script: it records what the framework asks of it and answers what
// the test sets, and a campaign level with that boss in its intro, ready to be stepped.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/src/campaign/boss/table.hpp"
#include "core/tests/support/fake_boss.hpp"
#include "core/tests/support/level_tapes.hpp"

namespace dunavrel_core::testing {

class StubBoss final : public BossBehaviour {
  public:
    // What the test sets.
    BossPhase first_phase{BossPhaseTag::Pausa, 1000};
    bool kills_by_touch = false;
    bool hit = true;  // hit_test's answer
    bool hurt_by_unowned = true;
    std::optional<CellXY> located;  // blast_hit_cell's answer
    bool keeps_props = false;       // records_blasts
    std::optional<CellXY> blocked;  // the one cell blocks_cell answers true for
    // What the framework asked.
    mutable std::vector<uint16_t> intro_ticks;
    mutable std::vector<uint32_t> fight_began_at;  // the game tick of each begin_fight
    mutable std::vector<std::vector<CellXY>> collapses;
    mutable int damaged = 0;
    mutable int defeated = 0;

    BossPhase begin_fight(GameState& game, BossState&, const BossDef&, uint8_t) const override {
        fight_began_at.push_back(game.tick);
        return first_phase;
    }
    void tick_boss(GameState&, BossState&, const BossDef&, uint8_t) const override {}
    void intro_tick(GameState&, BossState& boss, const BossDef&, uint16_t left) const override {
        intro_ticks.push_back(left);
        // The framework keeps the intro going whatever the boss does to its phase.
        boss.phase = BossPhase{BossPhaseTag::Pausa, 5};
    }
    bool weak_spot_at(const BossState&, const BossDef&, int32_t, int32_t) const override {
        return hit;
    }
    bool hit_test(const BossState&, const BossDef&, int32_t, int32_t, HitKind) const override {
        return hit;
    }
    bool hurt_by_source(BlastSource source) const override {
        return hurt_by_unowned || source != ENEMY_OWNER;
    }
    std::optional<CellXY> blast_hit_cell(const BossState&,
                                         std::span<const CellXY> cells) const override {
        collapses.emplace_back(cells.begin(), cells.end());
        return located;
    }
    bool records_blasts() const override { return keeps_props; }
    bool blocks_cell(const BossState&, int32_t col, int32_t row) const override {
        return blocked == CellXY{col, row};
    }
    void on_damaged(GameState&, BossState&, const BossDef&, uint8_t) const override { ++damaged; }
    void on_defeated(GameState&, BossState&) const override { ++defeated; }
    bool contact_kills(const BossState&) const override { return kills_by_touch; }
    std::optional<WarningCells> warning_cells(const GameState&, const BossState&) const override {
        return std::nullopt;
    }
    void add_danger_cells(const GameState&, const BossState&,
                          std::vector<DangerWindow>&) const override {}
};

// The hunting test level made a boss fight of the stub: no enemies, a 3 x 3 body on (7, 5), its
// intro about to begin, the stub in the table for the Drill's kind while the scene lives.
class StubBossScene {
  public:
    explicit StubBossScene(uint8_t players = 1, uint8_t health = 4)
        : scene("cacada.toml", players),
          installed(scene.source.bosses, BossKind::Perfuratriz, &stub) {
        BossDef def;
        def.kind = BossKind::Perfuratriz;
        def.start = {7, 5};
        def.body = {3, 3};
        def.life = health;
        scene.def().boss = def;
        scene.def().objective = ObjChefe{};
        scene.level().enemies.clear();
        BossState boss;
        boss.x = cell_centre(7);
        boss.y = cell_centre(5);
        boss.width = 3;
        boss.height = 3;
        boss.health = health;
        boss.max_health = health;
        scene.level().boss = boss;
    }
    [[nodiscard]] BossState& boss() { return *scene.level().boss; }

    StubBoss stub;
    LevelScene scene;

  private:
    InstalledBoss installed;
};

}  // namespace dunavrel_core::testing
