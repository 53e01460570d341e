// The one-shot effects of a campaign frame's match events: dust puffs on the floor, bursts of
// chips and sparks, short animations (a cloud dissolving, a nest bursting, a split flash, water
// splashes, a boss's cue) and kicks of the camera's shake.
#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

#include "client/src/match/render_campaign/boss_looks.hpp"
#include "core/src/state/game_map.hpp"
#include "engine/src/ecs/log.hpp"

namespace dunavrel_client::render_campaign {

namespace engine = dunavrel_engine;
namespace core = dunavrel_core;
using core::EventKind;
using draw::Point;
using launch::Colour;

namespace {

// Picture numbers. CLOUD_FADE, NEST_BURST, SPLIT_FLASH and SPLASH are the first of 6, 4, 3 and 3
// consecutive pictures played as animations; the others are the base pictures of bursts.
constexpr uint64_t CHIP = 2649, DUST = 2652, SPARK = 2657, TERMITE_CRUMBS = 3085, SOUL_WISP = 3271,
                   ECHO_WISP = 3607, FREED_CHIP = 2769, CLOUD_FADE = 3424, NEST_BURST = 3702,
                   SPLIT_FLASH = 2853, SPLASH = 3544;

// Takes sRGB components and always gives an opaque colour; the fading over a bit's life is applied
// later by its update.
Colour tint(float r, float g, float b) {
    return Colour::srgb(r, g, b, 1.0f);
}

// The arguments of one burst: how many bits, their top speed in world units a second, and the base
// picture. Without a colour, the bits keep the default one of their spec.
struct Burst {
    uint32_t n;
    float speed;
    uint64_t base;
    std::optional<Colour> colour;
};

struct DeathRow {
    std::string_view id;
    Burst burst;
};

// What an enemy's death throws, by its kind's id; the first row for any other.
const std::array<DeathRow, 22>& death_rows() {
    // Built on the first call and shared from then on. The row with the empty id must stay first,
    // because enemy_died starts its search after it and falls back to it.
    static const std::array<DeathRow, 22> rows = {{
        {"", {7, 46, CHIP, std::nullopt}},
        {"eco", {7, 40, ECHO_WISP, tint(0.8f, 0.95f, 1.0f)}},
        {"cao", {7, 50, CHIP, tint(1.0f, 0.85f, 0.4f)}},
        {"olho", {7, 50, CHIP, tint(0.65f, 0.85f, 1.0f)}},
        {"roda", {9, 60, SPARK, tint(1.0f, 0.75f, 0.4f)}},
        {"alma", {7, 34, SOUL_WISP, tint(0.75f, 0.9f, 1.0f)}},
        {"cabo", {8, 52, SPARK, tint(0.85f, 0.95f, 1.0f)}},
        {"sapo", {7, 38, DUST, tint(0.7f, 0.9f, 1.0f)}},
        {"lasca", {7, 50, CHIP, tint(0.65f, 0.85f, 1.0f)}},
        {"lesma", {7, 38, DUST, tint(0.85f, 0.8f, 0.75f)}},
        {"cupim", {7, 40, TERMITE_CRUMBS, std::nullopt}},
        {"freio", {8, 52, SPARK, tint(0.85f, 0.95f, 1.0f)}},
        {"falso", {7, 50, CHIP, tint(1.0f, 0.85f, 0.4f)}},
        {"nuvem", {4, 24, DUST, std::nullopt}},
        {"ninho", {9, 54, CHIP, tint(0.9f, 0.7f, 1.0f)}},
        {"aranha", {7, 38, DUST, tint(0.85f, 0.8f, 0.75f)}},
        {"enguia", {7, 38, DUST, tint(0.7f, 0.9f, 1.0f)}},
        {"sapador", {7, 38, DUST, tint(0.85f, 0.8f, 0.75f)}},
        {"vagalume", {8, 52, SPARK, tint(1.0f, 0.9f, 0.45f)}},
        {"lasquinha", {7, 50, CHIP, tint(0.65f, 0.85f, 1.0f)}},
        {"clandestino", {7, 50, CHIP, tint(1.0f, 0.85f, 0.4f)}},
        {"salamandrinha", {9, 56, SPARK, tint(1.0f, 0.6f, 0.3f)}},
    }};
    return rows;
}

// The middle of the cell's bottom edge, where puffs and standing animations go: cell (3, 2) gives
// (56, -48). Rows grow downwards while world y grows upwards, hence the minus sign.
Point foot(const core::GameEvent& e) {
    return {static_cast<float>(16 * e.x + 8), -static_cast<float>(16 * (e.y + 1))};
}
// The cell's centre, `k` world units higher.
Point centre(const core::GameEvent& e, float k = 0.0f) {
    // Cell (3, 2) gives (56, -40), and with a `k` of 12 it gives (56, -28).
    return {static_cast<float>(16 * e.x + 8), -static_cast<float>(16 * e.y + 8) + k};
}

// Lives for one run of the system and borrows everything it refers to. `trauma` is null when there
// is no camera shake to kick, and `shaken` tells the caller afterwards whether any event asked for
// one.
struct Effects {
    const launch::Spawner& spawn;
    const core::GameState& game;
    const core::LevelState* level;
    std::span<const core::file::EnemyDef> table;
    bool bursts = false;
    float* trauma = nullptr;
    bool shaken = false;

    // Kicks from several events in a frame add up but stop at 1: a boss hit (0.35) together with a
    // boss death (0.8) gives 1, not 1.15.
    void shake(float k) {
        shaken = true;
        if (trauma != nullptr) *trauma = std::min(*trauma + k, 1.0f);
    }
    void puff(Point at) const {
        launch::spawn_poof(spawn.commands, spawn.game_assets, spawn.now, at);
    }
    void burst(const Burst& b, Point at) const {
        // The effects setting silences only the bursts here; puffs, animations and shakes still
        // happen when it is 0.
        if (bursts) spawn.burst(b.n, b.speed, b.base, at, b.colour);
    }
    // The kind's id of an enemy event; empty (the "any other" rows) when it is not known.
    [[nodiscard]] std::string_view enemy_id(uint8_t kind) const {
        // The kind comes from the event, so it is checked against the table before it is used as
        // an index.
        return kind < table.size() ? std::string_view(table[kind].id) : std::string_view{};
    }
    [[nodiscard]] const core::BossState* boss() const {
        // Null without a level or once the level holds no boss, so callers test it before reading
        // a position.
        return level != nullptr && level->boss ? &*level->boss : nullptr;
    }

    void enemy_died(const core::GameEvent& e) {
        const std::string_view id = enemy_id(e.enemy_kind());
        const auto& rows = death_rows();
        // An unknown id reaches the end and takes the first row: 7 chips at speed 46.
        const auto row = std::find_if(rows.begin() + 1, rows.end(),
                                      [&](const DeathRow& r) { return r.id == id; });
        puff(foot(e));
        burst(row != rows.end() ? row->burst : rows.front().burst, centre(e));
        const Point f = foot(e);
        // These two add an animation to the common puff and burst. Both drift up at 4 units a
        // second, and the cloud starts 8 units above the foot.
        if (id == "nuvem") {
            spawn.animation(CLOUD_FADE, 6, 0.55f, {f[0], f[1] + 8.0f}, 21.98f, true, 0.0f, 4.0f);
        } else if (id == "ninho") {
            shake(0.25f);
            spawn.animation(NEST_BURST, 4, 0.7f, f, 21.98f, true, 0.0f, 4.0f);
        }
    }

    // Sends a splash out from each water cell among the eight around the event's cell, so a
    // landing far from water shows none.
    void frog_splash(const core::GameEvent& e) const {
        for (int32_t dy = -1; dy <= 1; ++dy)
            for (int32_t dx = -1; dx <= 1; ++dx) {
                if (dx == 0 && dy == 0) continue;
                const int32_t c = e.x + dx, r = e.y + dy;
                // Neighbours of an edge cell can lie off the map, so they are dropped before the
                // map is asked about them.
                if (c < 0 || r < 0 || c >= game.width || r >= game.height) continue;
                const std::optional<core::LayoutFeature> f = core::map_cell_at(game, c, r);
                if (!f || f->tag != core::FeatureTag::Water) continue;
                // Each splash drifts away from the middle. The row offset is negated because y
                // grows upwards: the neighbour right and above (1, -1) moves at (6, 6).
                spawn.animation(SPLASH, 3, 0.55f,
                                {static_cast<float>(16 * c + 8), -static_cast<float>(16 * (r + 1))},
                                2.6f, true, 6.0f * static_cast<float>(dx),
                                -6.0f * static_cast<float>(dy));
            }
    }

    void boss_cue(const core::GameEvent& e);
    void one(const core::GameEvent& e);
};

// A boss cue: the boss's look of the code, its flash where the cue's cell is and its sparks
// about the cell's centre, and its shake. An index past the eleven bosses is logged once.
void Effects::boss_cue(const core::GameEvent& e) {
    const uint8_t index = e.byte2;
    // The index must be checked before the look is fetched, as spawn_boss_cue expects 0 to 10. A
    // cue outside that range has no effect on the screen or the camera.
    if (index > 10) {
        // Static, so the warning comes once per run of the program and not once per frame or
        // match.
        static bool logged = false;
        if (!logged) {
            logged = true;
            engine::logger("dunavrel_client::render_campaign")
                ->warn("BossCue com o chefe {} fora da tabela; ignorado", index);
        }
        return;
    }
    // The call spawns the flash and sparks and hands back the strength of the kick. `bursts` is
    // passed on because these sparks do not go through the burst method above, which tests it.
    shake(spawn_boss_cue(spawn, index, e.cue(), foot(e), centre(e), bursts));
}

// Maps one event to its effects. Kinds with no case fall to the default and show nothing, so a new
// kind stays silent until it is given a case.
void Effects::one(const core::GameEvent& e) {
    switch (e.kind) {
        case EventKind::EnemyHurt:
            puff(foot(e));
            // A hurt "roda" throws 7 orange sparks; any other kind, known or not, throws 5 green
            // chips.
            burst(enemy_id(e.enemy_kind()) == "roda" ? Burst{7, 50, SPARK, tint(1.0f, 0.75f, 0.4f)}
                                                     : Burst{5, 40, CHIP, tint(0.4f, 0.95f, 0.75f)},
                  centre(e));
            break;
        case EventKind::EnemyDied:
            enemy_died(e);
            break;
        case EventKind::EnemyBump:
            shake(0.1f);
            puff(foot(e));
            break;
        case EventKind::DoorPowered:
            shake(0.08f);
            burst({5, 34, SPARK, std::nullopt}, centre(e, 12.0f));
            break;
        case EventKind::EnemySpawned:
            puff(foot(e));
            burst({6, 36, DUST, std::nullopt}, centre(e));
            break;
        case EventKind::SwitchHit:
            // Only switching on throws sparks; switching off shows nothing.
            if (e.on()) burst({6, 42, SPARK, std::nullopt}, centre(e, 10.0f));
            break;
        case EventKind::DoorOpened:
        case EventKind::MinerStunned:
        case EventKind::CloudHisses:
            puff(foot(e));
            break;
        case EventKind::PlayerRevived: {
            const uint8_t slot = e.player();
            // The slot comes from the event and is checked before it indexes the players.
            if (slot >= game.players.size()) break;
            // Uses the player's present position, not the event's cell, so the effect appears
            // where the player is drawn from. The puff goes 4 units lower, the same drop
            // draw::base_point uses for feet.
            const Point p = draw::world_point(FixedXY{game.players[slot].x, game.players[slot].y});
            puff({p[0], p[1] - 4.0f});
            burst({9, 54, DUST, tint(0.95f, 0.93f, 0.88f)}, p);
            break;
        }
        case EventKind::BossStage:
            // Stage 0 gives no kick.
            if (e.stage() != 0) shake(0.3f);
            break;
        case EventKind::BossBump:
            shake(0.5f);
            // The boss can stand between cells, so its own position is used instead of the event's
            // cell. Without a boss the kick above still counts, but nothing is spawned.
            if (const core::BossState* b = boss()) {
                const Point at = draw::world_point(FixedXY{b->x, b->y});
                puff(at);
                burst({8, 60, DUST, std::nullopt}, at);
            }
            break;
        case EventKind::BossHit:
            shake(0.35f);
            puff(foot(e));
            burst({8, 70, SPARK, std::nullopt}, centre(e));
            break;
        case EventKind::BossRock:
            shake(0.12f);
            puff(foot(e));
            break;
        case EventKind::BossDied:
            // The strongest fixed kick of the switch: from rest it takes the shake to 0.8 of its
            // limit.
            shake(0.8f);
            // The sparks need the boss's position, so they appear only while the level still holds
            // the boss.
            if (const core::BossState* b = boss())
                burst({16, 90, SPARK, std::nullopt}, draw::world_point(FixedXY{b->x, b->y}));
            break;
        case EventKind::MinerFreed:
            shake(0.05f);
            puff(foot(e));
            burst({6, 40, FREED_CHIP, std::nullopt}, centre(e, 6.0f));
            break;
        case EventKind::MinerDelivered:
            puff(foot(e));
            burst({7, 48, SPARK, tint(0.55f, 1.0f, 0.7f)}, centre(e, 8.0f));
            break;
        case EventKind::TargetDestroyed:
            shake(0.2f);
            puff(foot(e));
            burst({9, 56, CHIP, tint(1.0f, 0.8f, 0.55f)}, centre(e, 6.0f));
            break;
        case EventKind::WaveArrived:
            shake(0.15f);
            break;
        case EventKind::ElevatorArriving:
            shake(0.25f);
            break;
        case EventKind::EnemyIgnited:
            burst({6, 38, SPARK, tint(1.0f, 0.85f, 0.4f)}, centre(e, 11.0f));
            break;
        case EventKind::EnemyPlanted:
            puff(foot(e));
            burst({5, 30, DUST, std::nullopt}, centre(e));
            break;
        case EventKind::EnemySplit:
            // Centred on the cell instead of standing on its foot, and at 21.97, just behind the
            // chips that the burst places at 21.98.
            spawn.animation(SPLIT_FLASH, 3, 0.4f, centre(e), 21.97f, false);
            burst({5, 44, CHIP, tint(0.65f, 0.85f, 1.0f)}, centre(e));
            break;
        case EventKind::RayAiming:
            // A faint kick for the aiming, so that the shot itself, at 0.18, stands out.
            shake(0.04f);
            break;
        case EventKind::RayFired:
            shake(0.18f);
            burst({6, 56, SPARK, tint(0.7f, 0.9f, 1.0f)}, centre(e, 8.0f));
            break;
        case EventKind::TermiteAte:
            puff(foot(e));
            burst({7, 36, TERMITE_CRUMBS, std::nullopt}, centre(e));
            break;
        case EventKind::SpiderLanded:
            shake(0.1f);
            puff(foot(e));
            burst({6, 40, DUST, std::nullopt}, centre(e));
            break;
        case EventKind::StowawayJumped:
        case EventKind::MimicWoke:
            shake(0.06f);
            puff(foot(e));
            burst({5, 34, DUST, std::nullopt}, centre(e));
            break;
        case EventKind::GhostVanished:
        case EventKind::GhostAppeared:
            burst({5, 26, SOUL_WISP, tint(0.75f, 0.9f, 1.0f)}, centre(e, 4.0f));
            break;
        case EventKind::WhipCracked:
            shake(0.12f);
            burst({5, 48, SPARK, tint(0.85f, 0.95f, 1.0f)}, centre(e, 8.0f));
            break;
        case EventKind::EnemyHeated:
        case EventKind::EnemyImmune:
            // Heated and immune enemies give the same orange sparks, with no puff and no kick.
            burst({5, 36, SPARK, tint(1.0f, 0.65f, 0.3f)}, centre(e, 6.0f));
            break;
        case EventKind::EelSurfaced:
        case EventKind::EelBit:
            puff(foot(e));
            burst({5, 32, DUST, tint(0.7f, 0.9f, 1.0f)}, centre(e, 4.0f));
            break;
        case EventKind::FrogSplash:
            shake(0.08f);
            puff(foot(e));
            // Comes on top of the puff at the landing cell, which frog_splash itself leaves out.
            frog_splash(e);
            break;
        case EventKind::BossCue:
            boss_cue(e);
            break;
        default:
            break;
    }
}

}  // namespace

// Goes through the frame's events in order and turns each into sprites and camera kicks. Without a
// running match, an event list or any event, it returns before touching the camera.
void spawn_campaign_event_effects(engine::SystemCtx& ctx) {
    engine::World& world = ctx.world();
    const session::Match* match = inputs::running_match(world);
    const auto* frame = world.get_resource<session::FrameEvents>();
    if (match == nullptr || frame == nullptr || frame->events.empty()) return;
    engine::Commands commands = ctx.commands();
    const launch::Spawner spawn{commands, inputs::game_assets(world), inputs::real_seconds(world)};
    // Bypassing gives a pointer to the shake without marking it changed, so frames whose events do
    // not kick the camera leave it unmarked.
    camera::ScreenShake* shake = world.contains_resource<camera::ScreenShake>()
                                     ? &world.resource_mut<camera::ScreenShake>().bypass()
                                     : nullptr;
    Effects fx{spawn,
               match->game,
               inputs::level(world),
               inputs::enemy_table(),
               inputs::effects(world) != 0,
               shake != nullptr ? &shake->trauma : nullptr};
    for (const core::GameEvent& e : frame->events) fx.one(e);
    // Marked once after the loop, however many events added to the shake, because the writes
    // through the pointer left no mark.
    if (fx.shaken && shake != nullptr) world.resource_mut<camera::ScreenShake>().mark_changed();
}

}  // namespace dunavrel_client::render_campaign
