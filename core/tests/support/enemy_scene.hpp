// Campaign games started from the enemy fixture levels of tests/data/enemies, built by level
// building against the fixture enemy table, with a way to step their enemies.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/src/campaign/campaign_source.hpp"
#include "core/src/state/game.hpp"
#include "core/tests/support/builders.hpp"

namespace dunavrel_core::testing {

// The text of a file of tests/data/enemies.
[[nodiscard]] std::string enemy_fixture_text(std::string_view file);

// The fixture catalogue: its enemy table and levels, with the level grids level building makes.
class FixtureCampaign final : public HeldCampaign {
  public:
    std::vector<Cell> level_grid(const CampaignLevel& level, uint8_t level_players) const override;
};

// A level of tests/data/enemies in play on Normal, past its countdown, no events. The fixture
// catalogue stays installed while the scene lives.
class EnemyScene {
  public:
    explicit EnemyScene(std::string_view level_file, uint8_t players = 1, uint64_t seed = 1);
    EnemyScene(const EnemyScene&) = delete;
    EnemyScene& operator=(const EnemyScene&) = delete;

    [[nodiscard]] uint8_t kind(std::string_view id) const;
    // The catalogue's definition, which a test may change before stepping.
    [[nodiscard]] EnemyDef& def(std::string_view id);
    [[nodiscard]] LevelState& level();
    [[nodiscard]] Enemy& enemy(size_t index = 0);
    // Spawns through the match's spawn rule (start state and timer of the brain).
    Enemy& spawn(std::string_view id, int32_t col, int32_t row, Direction dir = Direction::Up);
    void put_player(size_t slot, int32_t col, int32_t row);
    void set_cell(int32_t col, int32_t row, Cell cell);
    // Steps the enemies `ticks` times; gives the events of all those ticks, in order.
    std::vector<GameEvent> step(int ticks = 1);

    FixtureCampaign source;

  private:
    InstalledCampaign installed_{source};

  public:
    GameState game;
};

// The kinds of a list of events, for comparing with a test's expectation.
[[nodiscard]] std::vector<EventKind> kinds_of(const std::vector<GameEvent>& events);

}  // namespace dunavrel_core::testing
