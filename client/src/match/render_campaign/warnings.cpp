// The markers that tell what a campaign level is about to do: where an enemy lands, bites or
// scalds and the echo's trail, the rays and whips of tower enemies, the cells a boss has
// telegraphed, the cells of the next wave, and the exit hatches with the survive elevator.
#include <cmath>
#include <variant>
#include <vector>

#include "client/src/match/render_campaign/marks.hpp"
#include "core/src/campaign/boss/escape_check.hpp"
#include "core/src/campaign/chefes/falso_coracao/falso_coracao.hpp"
#include "core/src/campaign/level_helpers.hpp"
#include "core/src/campaign/level_queries.hpp"
#include "core/src/state/game_map.hpp"
#include "core/src/state/units.hpp"

namespace dunavrel_client::render_campaign {

namespace engine = dunavrel_engine;
namespace er = dunavrel_engine::render;
namespace core = dunavrel_core;
using core::BossPhaseTag;
using marks::MarkRecord;
using S = core::EnemyState;

namespace {

// Atlas indices that start the runs; the code below adds a frame, a countdown stage or a direction
// to them.
constexpr uint64_t ECHO = 3607, SOUL = 3271, LANDING = 3124, STEAM = 3430, EEL_BITE = 2694,
                   WAVE = 2780;

// The kinds on which a vanished enemy's mark lies without being lifted.
bool floor_kind(uint8_t kind) {
    return kind == core::CELL_FLOOR || kind == core::CELL_ITEM || kind == core::CELL_GOLD;
}

MarkRecord at_cell(uint64_t sprite, int32_t c, int32_t r, float z,
                   std::optional<er::LinearColor> colour = er::LinearColor::white()) {
    return {sprite, marks::cell_foot(c, r, z), colour};
}

// At most one branch applies to an enemy, chosen by its definition id together with its state. An
// id or state without a branch adds no mark.
void foe_marks_of(const core::GameState& game, const core::Enemy& e,
                  const core::file::EnemyDef& def, std::vector<MarkRecord>& out) {
    const std::string_view id = def.id;
    const uint32_t tick = game.tick;
    // The stage comes from the time left and the full warning time in the definition; the crouch
    // and jump warnings use it to pick their landing picture.
    const uint32_t countdown = marks::countdown_stage(e.timer, def.aviso);
    // Marks the cell the enemy is in, whereas target below marks its goal cell.
    const auto own = [&](uint64_t sprite, float z, float alpha = 1.0f) {
        out.push_back(at_cell(sprite, core::cell_of(e.x), core::cell_of(e.y), z,
                              er::LinearColor{1.0f, 1.0f, 1.0f, alpha}));
    };
    const auto target = [&](uint64_t sprite, float z) {
        out.push_back(at_cell(sprite, e.goal_col, e.goal_row, z));
    };
    if (id == "eco" && core::enemy_in(e.state, S::Roam)) {
        const std::vector<core::FixedPos> trail = core::copycat_replay_position(game, e);
        // At most four points are drawn, with opacity 0.7, 0.55, 0.4 and 0.25; a longer trail
        // would soon bring it below zero. Adding j to the frame number keeps neighbouring points
        // on different pictures.
        for (uint32_t j = 0; j < trail.size() && j < 4; ++j) {
            const draw::Point p = draw::world_point(FixedXY{trail[j].x, trail[j].y});
            out.push_back(
                {ECHO + (tick / 8 + j) % 3,
                 {draw::snap(p[0]), draw::snap(p[1] - 4.0f), 2.56f},
                 er::LinearColor{1.0f, 1.0f, 1.0f, 0.7f - 0.15f * static_cast<float>(j)}});
        }
    } else if (id == "alma" && core::enemy_in(e.state, S::Vanished)) {
        const int32_t c = core::cell_of(e.x), r = core::cell_of(e.y);
        // On any cell that is not floor, item or gold the mark is raised 9 units.
        const float lift = floor_kind(game.cell_at(c, r).kind()) ? 0.0f : 9.0f;
        // The serial shifts the loop so that enemies need not animate together: serial 4 at tick
        // 12 gives (4 + 2) % 3 = 0.
        MarkRecord m = at_cell(SOUL + (e.serial + tick / 6) % 3, c, r, 21.96f);
        m.at.y += lift;
        out.push_back(m);
    } else if (id == "sapo" && core::enemy_in(e.state, S::Crouch)) {
        target(LANDING + countdown, 2.57f);
    } else if (id == "sapo" && core::enemy_in(e.state, S::Leap)) {
        // In the air the picture stays on the third of the landing run and no longer follows the
        // countdown.
        target(LANDING + 2, 2.57f);
    } else if (id == "clandestino" && core::enemy_in(e.state, S::JumpWarn)) {
        target(LANDING + countdown, 2.57f);
    } else if (id == "nuvem" && core::enemy_in(e.state, S::ScaldWarn)) {
        // The share of the warning still left; the max avoids dividing by zero when a definition
        // has no warning time. Opacity grows from 0.35 to 0.7 as the timer runs down, with a
        // ripple of 0.1 either way, so halfway it is about 0.525.
        const float left =
            static_cast<float>(e.timer) / static_cast<float>(std::max<uint16_t>(def.aviso, 1));
        own(STEAM, 2.58f,
            (1.0f - left) * 0.35f + 0.35f + 0.1f * std::sin(0.3f * static_cast<float>(tick)));
    } else if (id == "nuvem" && core::enemy_in(e.state, S::Scald)) {
        own(STEAM + (tick / 5) % 3, 2.58f);
    } else if (id == "enguia" &&
               (core::enemy_in(e.state, S::Surfaced) || core::enemy_in(e.state, S::Biting))) {
        // Two pictures for each direction: direction value 2 at tick 6 adds 1 + 4, giving EEL_BITE
        // + 5.
        target(EEL_BITE + (tick / 6) % 2 + 2 * static_cast<uint64_t>(e.dir), 2.59f);
    }
}

// The order of the tests matters: a straight ray is settled first, then corners, then aiming, and
// only a firing ray gets a picture of its own for the last cell. The place n along the ray is
// added to the frame number, so neighbouring cells show different frames and the pattern seems to
// run along the ray.
uint64_t ray_picture(const core::RayPathCell& cell, uint32_t n, bool last, bool firing,
                     bool straight, uint32_t tick) {
    const bool vertical = core::is_vertical(cell.in);
    // A straight ray has the same two-frame loop at its end as elsewhere, changing every 3 ticks
    // while firing and every 6 while aiming.
    if (straight)
        return firing ? (vertical ? 3320 : 3318) + (n + tick / 3) % 2
                      : (vertical ? 3324 : 3322) + (n + tick / 6) % 2;
    // A corner holds still while aiming and flickers between two pictures while firing.
    if (cell.in != cell.out) return firing ? 2990 + (tick / 3) % 2 : 2991;
    if (!firing) return (vertical ? 2988 : 2986) + (n + tick / 6) % 2;
    if (last) return 2990 + (tick / 3) % 2;
    // Three frames for the body, changed every two ticks: cell 5 at tick 8 gives (5 + 4) % 3 = 0,
    // so 2980 when horizontal.
    return (vertical ? 2983 : 2980) + (n + tick / 2) % 3;
}

// The direction a boss's telegraphed cells point in, or none.
std::optional<core::Direction> warn_direction(const core::BossState& boss) {
    std::optional<core::Direction> d;
    switch (boss.phase.tag) {
        case BossPhaseTag::Sopro:
        case BossPhaseTag::Onda:
        case BossPhaseTag::Braco:
            d = boss.heading;
            break;
        case BossPhaseTag::Jatos:
            // Before tick 27 of this phase there is no direction, which lets warn_picture go on to
            // kovarna_picture and its steam for the same ticks.
            if (boss.phase.ticks >= 27) d = boss.heading;
            break;
        case BossPhaseTag::Aviso:
            d = boss.phase.dir;
            break;
        default:
            break;
    }
    // The pictures come in pairs for direction values 0 to 3, so a larger value would index past
    // them; it counts as no direction.
    if (d && static_cast<uint8_t>(*d) > 3) return std::nullopt;
    return d;
}

// The Mãe-Kovarna's own pictures of a cell in some phases; none for the rest.
std::optional<uint64_t> kovarna_picture(const core::BossState& boss, core::CellXY c,
                                        uint32_t tick) {
    const uint32_t col = static_cast<uint32_t>(c.x), row = static_cast<uint32_t>(c.y);
    switch (boss.phase.tag) {
        case BossPhaseTag::Tiros:
            // Column plus row makes the frames run diagonally: cell (2, 3) at tick 6 gives (5 + 2)
            // % 3 = 1, so 4538. From tick 21 on this phase has no picture here.
            if (boss.phase.ticks < 21) return 4537 + (col + row + tick / 3) % 3;
            break;
        case BossPhaseTag::Jatos:
            // Only the row enters the frame number, so all cells of a row show the same steam
            // frame.
            if (boss.phase.ticks < 27) return STEAM + (row + tick / 4) % 3;
            break;
        case BossPhaseTag::Modulo: {
            const uint32_t m = boss.aux_f;
            // Tested before the general range, which also contains 5 and would otherwise take
            // these two rows.
            if (m == 5 && (c.y == 7 || c.y == 8)) return 2446;
            // Two pictures for each value from 1 to 8: 3 gives 4547 or 4548. With 0 or anything
            // above 8 the function returns none, and warn_picture goes on to its later choices.
            if (m >= 1 && m <= 8) return 4541 + 2 * m + (col + row + tick / 12) % 2;
            break;
        }
        default:
            break;
    }
    return std::nullopt;
}

// The first match wins: a direction, then the pictures tied to the kind of boss, then the Enche
// phase, then a shock ring on the cell, and last the plain countdown picture. Moving a test
// changes what is shown wherever two of them apply.
uint64_t warn_picture(const core::GameState& game, const core::BossState& boss, core::CellXY c,
                      uint32_t stage) {
    const uint32_t tick = game.tick;
    if (const std::optional<core::Direction> d = warn_direction(boss)) {
        // The cell's place along the pointing axis shifts the frame, so the two pictures alternate
        // from cell to cell in that direction.
        const uint32_t k = static_cast<uint32_t>(core::is_vertical(*d) ? c.y : c.x);
        return 2694 + 2 * static_cast<uint64_t>(*d) + (tick / 6 + k) % 2;
    }
    if (boss.kind == core::BossKind::MaeKovarna)
        if (const std::optional<uint64_t> p = kovarna_picture(boss, c, tick)) return *p;
    if (boss.kind == core::BossKind::MariaFumaca) {
        const std::optional<core::LayoutFeature> f = core::map_cell_at(game, c.x, c.y);
        // Only cells with a track feature get this picture; the boss's other cells fall through to
        // the tests below.
        if (f && f->tag == core::FeatureTag::Track) return 4283 + (tick / 6) % 2;
    }
    if (boss.phase.tag == BossPhaseTag::Enche)
        return 4447 + (tick / 6 + static_cast<uint32_t>(c.y + c.x)) % 4;
    // Ring states 0 and 1 each have two pictures, split by the ring's ticks at 46 and at 4. Any
    // other state falls through to the countdown picture.
    const core::RingAtCell ring = core::shock_ring_at_cell(boss, c.x, c.y);
    if (ring.state == 0) return ring.ticks >= 46 ? 4559 : 4560;
    if (ring.state == 1) return ring.ticks < 4 ? 4561 : 4562;
    return 2690 + stage;
}

}  // namespace

// Goes row by row, so the exits come out in the same order for the same layout. The list is built
// afresh on each call.
std::vector<marks::Exit> marks::layout_exits(const core::GameState& game) {
    std::vector<Exit> out;
    const core::Layout& layout = core::game_map_def(game);
    for (int32_t r = 0; r < layout.height; ++r)
        for (int32_t c = 0; c < layout.width; ++c) {
            // Cells are stored row after row: with a width of 15, column 3 of row 2 is entry 33.
            const core::LayoutKind k = layout.cells[static_cast<size_t>(r * layout.width + c)].kind;
            if (k != core::LayoutKind::Exit && k != core::LayoutKind::AltExit) continue;
            const std::optional<core::LayoutFeature> f = core::map_cell_at(game, c, r);
            // The layout kind alone is not enough; the cell must also carry an exit feature in the
            // match, or it is skipped.
            if (!f || f->tag != core::FeatureTag::Exit) continue;
            // Whether an exit is the alternative one is read from the lowest bit of the feature
            // value, not from the layout kind, so 1 means alternative and 2 does not. The whole
            // value is passed on as well.
            out.push_back({{c, r}, (f->a & 1) != 0, f->a});
        }
    return out;
}

namespace {

// A pooled step whose list is built anew each frame from the campaign part; without one the
// pool is left as it is.
template <class Marker, class Build>
void draw_list(engine::SystemCtx& ctx, Build&& build) {
    engine::World& world = ctx.world();
    const core::LevelState* level = inputs::level(world);
    if (level == nullptr) return;
    std::vector<MarkRecord>& list = ctx.local<std::vector<MarkRecord>>();
    // The list comes from ctx.local, so it is emptied before each build; otherwise marks from an
    // earlier frame would be added to.
    list.clear();
    build(inputs::running_match(world)->game, *level, list);
    marks::fill_list<Marker>(world, inputs::game_assets(world), list);
}

}  // namespace

void update_foe_marks(engine::SystemCtx& ctx) {
    draw_list<FoeMark>(ctx, [](const core::GameState& game, const core::LevelState& level,
                               std::vector<MarkRecord>& list) {
        const std::span<const core::file::EnemyDef> table = inputs::enemy_table();
        // An enemy whose kind lies outside the table has no definition to read and gets no mark.
        for (const core::Enemy& e : level.enemies)
            if (e.kind < table.size()) foe_marks_of(game, e, table[e.kind], list);
    });
}

void update_ray_tiles(engine::SystemCtx& ctx) {
    draw_list<RayTile>(ctx, [](const core::GameState& game, const core::LevelState& level,
                               std::vector<MarkRecord>& list) {
        const std::span<const core::file::EnemyDef> table = inputs::enemy_table();
        for (const core::Enemy& e : level.enemies) {
            const bool firing = core::enemy_in(e.state, S::Fire);
            // Only aiming and firing enemies have a ray, and the kind is checked here because
            // table[e.kind] is read for each cell below.
            if ((!firing && !core::enemy_in(e.state, S::Aim)) || e.kind >= table.size()) continue;
            const std::vector<core::RayPathCell> path = core::enemy_ray_path(game, e);
            for (uint32_t n = 0; n < path.size(); ++n) {
                const core::RayPathCell& cell = path[n];
                const bool turns = cell.in != cell.out;
                // Cells where the ray turns are drawn at depth 21.97 and 4 units higher, while the
                // straight stretches stay near the floor marks at 2.58.
                MarkRecord m{ray_picture(cell, n, n + 1 == path.size(), firing, table[e.kind].reto,
                                         game.tick),
                             marks::cell_foot(cell.col, cell.row, turns ? 21.97f : 2.58f),
                             std::nullopt};
                if (turns) m.at.y += 4.0f;
                list.push_back(m);
            }
        }
    });
}

// Without a campaign part the warning tiles are all hidden.
void update_warn_tiles(engine::SystemCtx& ctx) {
    engine::World& world = ctx.world();
    const core::LevelState* level = inputs::level(world);
    std::vector<MarkRecord>& list = ctx.local<std::vector<MarkRecord>>();
    list.clear();
    // In these two phases the list stays empty but is still handed to fill_list, so the tiles of
    // an earlier phase do not linger.
    if (level != nullptr && level->boss && level->boss->phase.tag != BossPhaseTag::Agacha &&
        level->boss->phase.tag != BossPhaseTag::Salto) {
        const core::GameState& game = inputs::running_match(world)->game;
        if (const std::optional<core::WarningCells> w = core::boss_warning_cells(game)) {
            // One stage serves the whole warning, so cells with the countdown picture change
            // together.
            const uint32_t stage = marks::countdown_stage(w->ticks, w->total);
            for (const core::CellXY c : w->cells)
                list.push_back(at_cell(warn_picture(game, *level->boss, c, stage), c.x, c.y, 2.55f,
                                       std::nullopt));
        }
    }
    marks::fill_list<WarnTile>(world, inputs::game_assets(world), list);
}

void update_wave_marks(engine::SystemCtx& ctx) {
    draw_list<WaveMark>(ctx, [](const core::GameState&, const core::LevelState& level,
                                std::vector<MarkRecord>& list) {
        for (const core::PendingWave& wave : level.pending_waves) {
            // The stage is worked out for each wave, so two pending waves show their own
            // countdowns at the same time.
            const uint64_t picture = WAVE + marks::countdown_stage(wave.countdown, wave.total, 6);
            for (const core::WaveSpawn& s : wave.spawns)
                list.push_back(at_cell(picture, s.x, s.y, 2.55f, std::nullopt));
        }
    });
}

void update_exit_hatch(engine::SystemCtx& ctx) {
    draw_list<ExitHatch>(ctx, [](const core::GameState& game, const core::LevelState& level,
                                 std::vector<MarkRecord>& list) {
        const core::CampaignLevel* def = core::game_level_def(game);
        const bool survive =
            def != nullptr && std::holds_alternative<core::ObjSobreviver>(def->objective);
        // A loop of three pictures, ten ticks each: tick 25 gives 2.
        const uint64_t anim3 = game.tick / 10 % 3;
        for (const marks::Exit& x : marks::layout_exits(game)) {
            uint64_t picture = 0;
            if (x.alt) {
                // An unrevealed alternative exit adds no record at all, so nothing gives its place
                // away.
                if (level.alt_exit_revealed == 0) continue;
                // While closed, a revealed exit rests on the first picture of its open loop.
                picture = level.exit_open != 0 ? 2668 + anim3 : 2668;
            } else if (survive) {
                const uint16_t n = level.elevator.ticks;
                // In a survive level the main exit follows the elevator and ignores exit_open.
                // Once active it passes through six pictures of 50 ticks, so 0 gives 2787, 120
                // gives 2789 and 299 gives 2792; from 300 on it loops from 2793.
                picture = level.elevator.active != 1 ? 2786
                          : n < 300                  ? 2787 + n / 50
                                                     : 2793 + anim3;
            } else {
                picture = level.exit_open != 0 ? 2665 + anim3 : 2664;
            }
            // Depth 0.5 puts the hatches under the warning marks, which lie at about 2.5.
            list.push_back(at_cell(picture, x.cell.x, x.cell.y, 0.5f, std::nullopt));
        }
    });
}

}  // namespace dunavrel_client::render_campaign
