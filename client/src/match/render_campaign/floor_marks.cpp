// The floor's own state under a campaign level: greased cells drying in three looks, the slide
// marks of greased players, the shadows of spiders about to drop, the revive marks of fallen
// crew and the rocks of a boss's rain falling onto their cells.
#include "client/src/match/render_campaign/marks.hpp"
#include "core/src/state/units.hpp"

namespace dunavrel_client::render_campaign {

namespace engine = dunavrel_engine;
namespace core = dunavrel_core;
using marks::MarkRecord;
using S = core::EnemyState;

namespace {

constexpr uint64_t GREASE = 3038, SLIDE = 3041, SPIDER_SHADOW = 3124, REVIVE = 2688;

// Thresholds are tested from the highest down, so 321 ticks and more show the first look, 320 to
// 161 the second, and 160 or fewer the third.
uint64_t grease_picture(uint16_t left) {
    if (left >= 321) return GREASE;
    if (left >= 161) return GREASE + 1;
    return GREASE + 2;
}

// Picks by urgency, and the order matters: a falling spider always shows the last shadow whatever
// its timer says, and only a timer of 24 or more reaches the countdown stages.
uint64_t spider_picture(const core::Enemy& e, uint32_t tick,
                        std::span<const core::file::EnemyDef> table) {
    if (core::enemy_in(e.state, S::Falling)) return SPIDER_SHADOW + 2;
    // Flickers between the second and third shadow every 4 ticks: tick 8 gives the second, tick 12
    // the third.
    if (e.timer < 24) return SPIDER_SHADOW + 1 + (tick / 4) % 2;
    // The kind indexes the table, so one beyond its end takes a warning length of 60 instead of
    // reading out of bounds.
    const uint32_t aviso = e.kind < table.size() ? table[e.kind].aviso : 60;
    return SPIDER_SHADOW + marks::countdown_stage(e.timer, aviso);
}

// The fall's height above the cells: none outside the drawn window of the rain.
std::optional<float> rain_height(const core::LevelState& level) {
    if (!level.boss || level.boss->phase.tag != core::BossPhaseTag::Chuva) return std::nullopt;
    const int32_t t = level.boss->phase.ticks;
    int32_t a = t;
    if (level.boss->kind == core::BossKind::MaeKovarna) {
        // For this boss the rocks show only while the phase count is 27 to 50, which maps to 1 to
        // 24; clamping at 0 puts lower counts outside the window. Other bosses use the count
        // directly, up to 24.
        a = std::max(t - 26, 0);
        if (a < 1 || a > 24) return std::nullopt;
    } else if (a > 24) {
        return std::nullopt;
    }
    // A higher count hangs the rock higher: 24 gives 92 units above the foot of the cell, 1 gives
    // 5.75.
    return 3.75f * static_cast<float>(a) + 2.0f;
}

}  // namespace

void update_grease_marks(engine::SystemCtx& ctx) {
    engine::World& world = ctx.world();
    const core::LevelState* level = inputs::level(world);
    if (level == nullptr) return;
    const core::GameState& game = inputs::running_match(world)->game;
    const assets::GameAssets& game_assets = inputs::game_assets(world);
    marks::fill<GreaseTile>(world, game_assets, [&](size_t k) -> std::optional<MarkRecord> {
        if (k >= level->slow_cells.size()) return std::nullopt;
        const core::SlowCell& g = level->slow_cells[k];
        return MarkRecord{grease_picture(g.ticks_left), marks::cell_foot(g.x, g.y, 2.52f), {}};
    });
    marks::fill<SlideMark>(world, game_assets, [&](size_t k) -> std::optional<MarkRecord> {
        // The order of these tests carries the bounds: k is limited to 3 before it indexes the
        // timers, and checked against the player count before the player is read. Slot k belongs
        // to player k, so a dead or ungreased player leaves only that slot empty.
        if (k > 3 || level->slow_timers[k] == 0 || k >= game.players.size() ||
            !game.players[k].alive)
            return std::nullopt;
        const draw::Point p = draw::world_point(FixedXY{game.players[k].x, game.players[k].y});
        const float x = draw::snap(p[0]), y = draw::snap(p[1] - 4.0f);
        // The depth comes from the snapped y, so it changes in step with the drawn position; the
        // two slide pictures swap every 6 ticks.
        return MarkRecord{SLIDE + (game.tick / 6) % 2, {x, y, 10.0f - y / 8192.0f - 0.0005f}, {}};
    });
}

void update_spider_marks(engine::SystemCtx& ctx) {
    engine::World& world = ctx.world();
    const core::LevelState* level = inputs::level(world);
    if (level == nullptr) return;
    const uint32_t tick = inputs::running_match(world)->game.tick;
    const std::span<const core::file::EnemyDef> table = inputs::enemy_table();
    // Slots match enemy indices, so an enemy in another state yields no record and the others keep
    // their slots. The position goes through cell_of, which places the shadow by cell rather than
    // at the spider's exact coordinates.
    marks::fill<SpiderMark>(
        world, inputs::game_assets(world), [&](size_t k) -> std::optional<MarkRecord> {
            if (k >= level->enemies.size()) return std::nullopt;
            const core::Enemy& e = level->enemies[k];
            if (!core::enemy_in(e.state, S::Shadow) && !core::enemy_in(e.state, S::Falling))
                return std::nullopt;
            return MarkRecord{spider_picture(e, tick, table),
                              marks::cell_foot(core::cell_of(e.x), core::cell_of(e.y), 2.57f),
                              {}};
        });
}

void update_campaign_marks(engine::SystemCtx& ctx) {
    engine::World& world = ctx.world();
    const core::LevelState* level = inputs::level(world);
    if (level == nullptr) return;
    const uint32_t tick = inputs::running_match(world)->game.tick;
    marks::fill<Mark>(
        world, inputs::game_assets(world), [&](size_t k) -> std::optional<MarkRecord> {
            // The bounds test must precede the look at the optional cell, which is dereferenced
            // only once it is known to be set.
            if (k >= level->revive_markers.size() || !level->revive_markers[k].cell)
                return std::nullopt;
            const core::CellXY c = *level->revive_markers[k].cell;
            return MarkRecord{REVIVE + (tick / 20) % 2, marks::cell_foot(c.x, c.y, 2.56f), {}};
        });
}

// Unlike the other updates here, this one still calls fill without a level: the height is then
// empty and every slot returns no record.
void update_campaign_rocks(engine::SystemCtx& ctx) {
    engine::World& world = ctx.world();
    const core::LevelState* level = inputs::level(world);
    const std::optional<float> h = level != nullptr ? rain_height(*level) : std::nullopt;
    marks::fill<Rock>(
        world, inputs::game_assets(world), [&](size_t k) -> std::optional<MarkRecord> {
            // A set height proves that both level and boss exist, since rain_height returns one
            // only for a boss in its rain phase; testing it first makes the dereferences after it
            // valid.
            if (!h || k >= level->boss->cells.size()) return std::nullopt;
            const core::CellXY c = level->boss->cells[k];
            const float foot = -static_cast<float>(16 * (c.y + 1));
            // Only y includes the fall height, while depth stays tied to the target cell's foot.
            // Cell (3,4) at height 92 gives x 56, foot -80, y 12 and a depth of about 10.02 all
            // the way down.
            return MarkRecord{
                std::nullopt,
                {static_cast<float>(16 * c.x + 8), foot + *h, 10.0f - foot / 8192.0f + 0.01f},
                {}};
        });
}

}  // namespace dunavrel_client::render_campaign
