// Read-only questions over a running campaign match that the step, the bots and the campaign
// drawing share: a copycat's trail and a wanderer's random step.
#include "core/src/campaign/level_queries.hpp"

#include <array>

#include "core/src/campaign/campaign_source.hpp"
#include "core/src/game.hpp"
#include "core/src/rng.hpp"

namespace dunavrel_core {
namespace {

// Trail marks lie this many ticks apart behind the copycat's own entry.
constexpr size_t TRAIL_SPACING_TICKS = 12;
constexpr size_t TRAIL_MARKS = 4;

}  // namespace

std::vector<FixedPos> copycat_replay_position(const GameState& game, const Enemy& enemy) {
    std::vector<FixedPos> trail;
    const CampaignSource& source = campaign_source();
    if (!source.loaded()) return trail;
    const std::span<const EnemyDef> table = source.enemies();
    if (enemy.kind >= table.size()) return trail;
    const EnemyDef& def = table[enemy.kind];
    const auto* level = std::get_if<LevelState>(&game.mode_state);
    if (def.cerebro != EnemyBrain::Copia || enemy.state != 0 || enemy.target < 0 ||
        enemy.target > 3 || !level || !on_campaign_level(game)) {
        return trail;
    }
    const std::vector<FixedPos>& history = level->position_rings[static_cast<size_t>(enemy.target)];
    const size_t n = history.size();
    const size_t delay = def.copy_delay;
    for (size_t mark = 1; mark <= TRAIL_MARKS; ++mark) {
        const size_t back = delay + mark * TRAIL_SPACING_TICKS;
        if (back >= n) break;
        trail.push_back(history[n - 1 - back]);
    }
    return trail;
}

Direction random_enemy_step(GameState& game, const Enemy& enemy, uint32_t keep_chance,
                            const EnemyEntryTest& can_enter) {
    const int32_t col = cell_of(enemy.x);
    const int32_t row = cell_of(enemy.y);
    const Direction ahead = enemy.dir;
    const auto open = [&](Direction d) {
        return d != Direction::None && can_enter(col + dir_dx(d), row + dir_dy(d));
    };
    const std::array<Direction, 2> sides = is_vertical(ahead)
                                               ? std::array{Direction::Left, Direction::Right}
                                               : std::array{Direction::Up, Direction::Down};
    std::array<Direction, 2> side{};
    size_t side_count = 0;
    for (const Direction d : sides) {
        if (open(d)) side[side_count++] = d;
    }
    const auto pick_side = [&] { return side[below(game.rng, side_count)]; };
    if (open(ahead)) {
        if (side_count == 0) return ahead;
        if (below(game.rng, 100) < keep_chance) return ahead;
        return pick_side();
    }
    if (side_count > 0) return pick_side();
    return open(opposite(ahead)) ? opposite(ahead) : Direction::None;
}

}  // namespace dunavrel_core
