// What the match core reads of the campaign catalogue: its levels, enemies and level grids. A
// match carries the source it plays (`GameState::campaign`), handed in by whoever starts it.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "core/src/campaign/enemy_def.hpp"
#include "core/src/campaign/level.hpp"
#include "core/src/state/arena.hpp"

namespace dunavrel_core {

struct GameState;
struct MineMap;
class BossBehaviour;

// The one step that moves what a boss's train carries, run on a forecast's scratch copy after
// the arena tricks of each tick; nullptr for a boss without a train.
using TrainMover = void (*)(GameState& scratch);

// Never changed once built, so one source may be shared by any number of matches and threads.
class CampaignSource {
  public:
    virtual ~CampaignSource() = default;
    // False when the catalogue holds a load error instead of campaign data.
    [[nodiscard]] virtual bool loaded() const = 0;
    [[nodiscard]] virtual size_t level_count() const = 0;
    // The built level at an index; nullptr past the end or when the level fails to build.
    [[nodiscard]] virtual const CampaignLevel* level(uint16_t index) const = 0;
    // The enemy table, indexed by enemy kind.
    [[nodiscard]] virtual std::span<const EnemyDef> enemies() const = 0;
    // The level's grid for a number of level players (width * height cells, row-major).
    [[nodiscard]] virtual std::vector<Cell> level_grid(const CampaignLevel& level,
                                                       uint8_t level_players) const = 0;
    // The index of the first level with exactly `id`, built or not; none when no level has it.
    // By default the first built level of that id.
    [[nodiscard]] virtual std::optional<size_t> level_index(std::string_view id) const;
    // The campaign map; nullptr when the source has none or holds its load error.
    [[nodiscard]] virtual const MineMap* mine_map() const { return nullptr; }
    // The behaviour that plays a boss kind and the step that moves what its train carries: the
    // game's own (`built_in_boss_behaviour`) unless the source stands in for the kind, as a
    // test's source does to play a scripted boss.
    [[nodiscard]] virtual const BossBehaviour* boss_behaviour(BossKind kind) const;
    [[nodiscard]] virtual TrainMover boss_train_mover(BossKind kind) const;
};

using CampaignHandle = std::shared_ptr<const CampaignSource>;

// The source with no levels, no enemies and no map.
[[nodiscard]] const CampaignSource& no_campaign();
// The source the match plays; no_campaign() when it was given none.
[[nodiscard]] const CampaignSource& campaign_of(const GameState& game);

// A handle to a source the caller keeps alive for as long as the handle is used.
[[nodiscard]] CampaignHandle borrowed_campaign(const CampaignSource& source);

}  // namespace dunavrel_core
