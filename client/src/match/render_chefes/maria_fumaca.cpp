// Maria-Fumaça: the steam locomotive and its cars on the rails, the couplings between them, the
// smoke from the chimney, the stick riding a car, the route's corners lit before and during a
// run, the steam from its sides, the boiler glowing open, six frames of its wreck; its headlamp.
#include "client/src/match/render_chefes/looks.hpp"
#include "core/src/campaign/chefes/maria_fumaca/train.hpp"
#include "core/src/state/game_map.hpp"

namespace dunavrel_client::render_chefes::looks {

namespace maria_fumaca_look {
namespace {

// The direction tables run up, down, left, right. Left and right share pictures, and the draw code
// mirrors column 2. Each entry is the first of a run: four wheel steps for the locomotive, two for
// the open boiler and two for a car.
constexpr std::array<uint64_t, 4> LOCOMOTIVE = {4245, 4241, 4249, 4249};
constexpr std::array<uint64_t, 4> BOILER = {4287, 4285, 4289, 4289};
constexpr std::array<uint64_t, 4> CAR = {4255, 4253, 4257, 4257};
constexpr std::array<uint64_t, 4> LOADED_CAR = {4261, 4259, 4263, 4263};
constexpr uint64_t ACROSS_COUPLING = 4265, ALONG_COUPLING = 4266, SMOKE = 4267, CORNER = 4277;
constexpr uint64_t WRECK = 4291, CARRIED = 51, SIDE_STEAM = 2460;
// Slot 0 is the locomotive and 1 to 4 the cars, which leaves 5 to 8 for couplings, 9 and 10 for
// smoke, 11 for the stick, 12 to 15 for corners and 16 to 21 for steam. A train of more than five
// elements would run into the couplings.
constexpr size_t COUPLINGS = 5, SMOKE_SLOT = 9, CARRIED_SLOT = 11, CORNERS = 12, STEAM = 16;
// The chimney above the locomotive's drawn point, by its direction.
constexpr std::array<Point, 4> CHIMNEY = {Point{0, 40}, Point{0, 33}, Point{-14, 42},
                                          Point{14, 42}};
// The headlamp's light ahead of the locomotive, by its direction.
constexpr std::array<Point, 4> AHEAD = {Point{0, 22}, Point{0, -22}, Point{-22, 0}, Point{22, 0}};

// A direction of None marks an element that is not on the rails; its position should not be drawn.
bool present(const core::TrainElement& e) {
    return e.dir != core::Direction::None;
}
size_t column(const core::TrainElement& e) {
    // The remainder keeps the index inside the four-entry tables for any value, but it is
    // meaningful only for an element that is present.
    return static_cast<size_t>(e.dir) % 4;
}
bool upright(const core::TrainElement& e) {
    return !core::runs_along_x(e.dir);
}
// How far above its point a picture of the element stands: `along` for an upright element.
float lift(const core::TrainElement& e, float along) {
    return upright(e) ? along : -6.0f;
}

// The stick riding the train, when the record holds one.
std::optional<core::BoardedBomb> carried(const core::BossState& boss) {
    // The stick is stored as one extra piece after the train's own, so only a record of exactly
    // that length has one.
    if (boss.pieces.size() != core::TRAIN_ELEMENTS + 1) return std::nullopt;
    return core::BoardedBomb::of(boss.pieces[core::TRAIN_ELEMENTS]);
}

// A corner's picture row: 0 on a rail running straight across, 1 anywhere else.
uint64_t corner_row(const core::GameState& game, core::CellXY c) {
    const auto f = core::map_cell_at(game, c.x, c.y);
    // Both of bits 2 and 3 must be set: 0b1100 gives row 0, while 0b0101, a cell that is not track
    // or a cell that is not found gives row 1.
    return f && f->tag == core::FeatureTag::Track && (f->a & 0b1100) == 0b1100 ? 0 : 1;
}

// Has no fields: the train is rebuilt from the boss record for each draw and each light. draw_boss
// places the locomotive first, since the shake, smoke and couplings all start from it, then passes
// its own point function to the couplings so they follow the same blend as the cars.
class MariaFumaca final : public BossVisual {
  public:
    void draw_boss(const BossDrawCtx& ctx, BossSlots& slots) const override {
        const core::BossState& boss = ctx.boss;
        const core::TrainPlacement train = core::train_car_positions(boss);
        const core::TrainElement& loco = train[0];
        // Everything else hangs on the locomotive, so without it nothing is drawn. draw_couplings
        // relies on this check, as it starts from element 0 without testing it.
        if (!present(loco)) return;
        const uint32_t now = tick(ctx);
        // Every element is moved by the boss centre's blend, so the train slides as one.
        const Point o{ctx.pos[0] - static_cast<float>(boss.x) / 16.0f,
                      ctx.pos[1] + static_cast<float>(boss.y) / 16.0f};
        const auto point = [&](const core::TrainElement& e) {
            const Point w = world_of(e.x, e.y);
            return Point{w[0] + o[0], w[1] + o[1]};
        };
        const Point lp = point(loco);
        const float loco_y = lp[1] + lift(loco, -24.0f);
        if (tag(ctx) == Tag::Morte) {
            const int32_t u = dying_ticks(ctx);
            const float j = u < 42 && even(now) ? 1.0f : 0.0f;
            // The wreck replaces the whole train: returning here drops the cars, couplings, smoke
            // and corners.
            put(slots, 0, WRECK + dying_step(u), {lp[0] + j, loco_y}, WHITE,
                z_of(loco_y) + 0.0008f);
            return;
        }
        const bool running = tag(ctx) == Tag::Corre;
        const uint64_t w =
            running ? static_cast<uint64_t>((std::abs(boss.x) + std::abs(boss.y)) / 64) % 4 : 0;
        const size_t d = column(loco);
        {
            const float j = boss.stage != 0 && boss.stage_ticks <= 59 && even(now) ? 1.0f : 0.0f;
            // The open boiler takes the place of the running pictures and flickers between two
            // every 10 ticks.
            const uint64_t frame =
                tag(ctx) == Tag::Caldeira ? BOILER[d] + (now / 10) % 2 : LOCOMOTIVE[d] + w;
            put(slots, 0, frame, {lp[0] + j, loco_y}, body_colour(ctx), z_of(loco_y) + 0.001f,
                d == 2);
        }
        const std::optional<core::BoardedBomb> bomb = carried(boss);
        for (size_t i = 1; i < core::TRAIN_ELEMENTS; ++i) {
            const core::TrainElement& car = train[i];
            // A missing car is skipped but the others keep their own slots, so a car's slot does
            // not change when another is lost.
            if (!present(car)) continue;
            const Point at = point(car);
            const float y = at[1] + lift(car, -16.0f);
            // After the first stage all cars look loaded; before that only the one carrying the
            // stick does.
            const bool loaded = boss.stage != 0 || (bomb && bomb->target == i);
            const size_t c = column(car);
            // Adding i puts neighbouring cars on opposite pictures; halving w changes them every 8
            // pixels of travel.
            const uint64_t frame = (loaded ? LOADED_CAR[c] : CAR[c]) + (w / 2 + i) % 2;
            put(slots, i, frame, {at[0], y}, WHITE,
                z_of(y) + 0.0002f * static_cast<float>(core::TRAIN_ELEMENTS - i), c == 2);
        }
        draw_couplings(ctx, slots, train, point, running);
        const Point chimney = CHIMNEY[d];
        // The smoke changes every 4 ticks in a run and every 9 otherwise. Two puffs share one
        // spot, two pictures apart in the cycle of five, so they do not show the same one.
        const uint32_t puff = running ? now / 4 : now / 9;
        const Point smoke{lp[0] + chimney[0], loco_y + chimney[1]};
        put(slots, SMOKE_SLOT, SMOKE + puff % 5, smoke, WHITE, z_of(loco_y) + 0.001f);
        put(slots, SMOKE_SLOT + 1, SMOKE + (puff + 2) % 5, smoke, WHITE, z_of(loco_y) + 0.001f);
        // The target's range is tested before it is used as an index. Target 0 is allowed and puts
        // the stick on the locomotive itself.
        if (bomb && bomb->target < core::TRAIN_ELEMENTS && present(train[bomb->target])) {
            const core::TrainElement& e = train[bomb->target];
            const Point at = point(e);
            // In the last 40 ticks the stick is tinted for 3 ticks out of every 6.
            const bool blinking = bomb->countdown < 40 && (now / 3) % 2 == 0;
            put(slots, CARRIED_SLOT, CARRIED + (now / 6) % 3,
                {at[0], at[1] + (upright(e) ? -4.0f : 14.0f)},
                blinking ? srgb(1.6f, 0.8f, 0.6f) : WHITE, z_of(at[1]) + 0.0012f);
        }
        draw_corners(ctx, slots);
        // Phase ticks count down, so the steam shows in the last 30 ticks of the phase, on at most
        // six cells. Adding k to the picture step keeps neighbouring puffs from moving in unison.
        if (tag(ctx) == Tag::Vapor && ticks(ctx) <= 30) {
            const std::vector<core::CellXY> cells = core::train_side_cells(ctx.game, boss);
            for (size_t k = 0; k < cells.size() && k < 6; ++k) {
                const Point at = cell_point(cells[k].x, cells[k].y);
                put(slots, STEAM + k, SIDE_STEAM + (now / 5 + k) % 3, at, WHITE,
                    z_of(at[1]) + 0.0006f);
            }
        }
    }

    // One coupling between every two elements in a row, a gap closed by the cars either side.
    template <class PointOf>
    static void draw_couplings(const BossDrawCtx& ctx, BossSlots& slots,
                               const core::TrainPlacement& train, const PointOf& point,
                               bool running) {
        // `ahead` is the last element found present, not simply the previous index. If car 2 is
        // missing, car 3 is coupled to car 1, with the coupling midway between them.
        const core::TrainElement* ahead = &train[0];
        size_t k = 0;
        for (size_t i = 1; i < core::TRAIN_ELEMENTS; ++i) {
            const core::TrainElement& car = train[i];
            if (!present(car)) continue;
            const bool along =
                std::abs(int64_t{car.y} - ahead->y) > std::abs(int64_t{car.x} - ahead->x);
            const Point a = point(*ahead), b = point(car);
            // During a run each coupling shifts by a pixel every 3 ticks, out of step with the
            // next one.
            const float bounce = running ? static_cast<float>((tick(ctx) / 3 + k) % 2) : 0.0f;
            const float y = (a[1] + b[1]) / 2.0f + (along ? -8.0f : 3.0f) + bounce;
            put(slots, COUPLINGS + k, along ? ALONG_COUPLING : ACROSS_COUPLING,
                {(a[0] + b[0]) / 2.0f, y}, WHITE, z_of(y) + 0.0009f);
            // k counts couplings drawn, not cars, so their slots stay packed when a car is
            // missing.
            ++k;
            ahead = &car;
        }
    }

    // The corners of the route ahead, lighting up as the whistle blows and lit through the run.
    static void draw_corners(const BossDrawCtx& ctx, BossSlots& slots) {
        const bool whistle = tag(ctx) == Tag::Apito;
        if (!whistle && tag(ctx) != Tag::Corre) return;
        const uint64_t s =
            whistle ? static_cast<uint64_t>(std::min(3 * elapsed(ctx) / std::max(total(ctx), 1), 2))
                    : 2;
        const std::vector<core::CellXY> corners =
            core::rail_route_corners(ctx.game, centre_cell_of(ctx.boss), ctx.boss.cells);
        for (size_t k = 0; k < corners.size() && k < 4; ++k) {
            const Point at = cell_point(corners[k].x, corners[k].y);
            // The pictures form two rows of three: step 2 on row 1 is CORNER + 5.
            put(slots, CORNERS + k, CORNER + s + 3 * corner_row(ctx.game, corners[k]), at, WHITE,
                z_of(at[1]) + 0.0004f);
        }
    }

    [[nodiscard]] uint64_t portrait_sprite() const override { return 4297; }

    [[nodiscard]] std::optional<LightSpec> boss_light(const core::GameState&,
                                                      const core::BossState& boss) const override {
        // The element is copied because the placement it comes from is a temporary that ends with
        // this statement.
        const core::TrainElement loco = core::train_car_positions(boss)[0];
        if (!present(loco)) return std::nullopt;
        const Point at = world_of(loco.x, loco.y);
        const Tag t = boss.phase.tag;
        if (t == Tag::Apito || t == Tag::Corre) {
            // While whistling or running, the lamp's light falls 22 pixels ahead of the
            // locomotive; with the boiler open it sits on the locomotive instead. Other phases
            // give no light.
            const Point a = AHEAD[column(loco)];
            return LightSpec{at[0] + a[0], at[1] + a[1], 40.0f, 0.8f, 1.0f, 0.85f, 0.45f};
        }
        if (t == Tag::Caldeira) return LightSpec{at[0], at[1], 56.0f, 0.95f, 1.0f, 0.5f, 0.15f};
        return std::nullopt;
    }

    [[nodiscard]] BossCueLook cue_for(uint8_t code) const override {
        // The flash plays the same five smoke pictures that rise from the chimney.
        const CueFlash puff{SMOKE, 5, 0.6f, 26.0f};
        const SlotColour gold = srgb(1.0f, 0.82f, 0.3f);
        const std::optional<CueFlash> none, round = ROUND_FLASH, smoke = puff;
        // The position in the table is the cue code, so new cues belong at the end unless the
        // codes move with them.
        const std::array<BossCueLook, 14> table = {
            BossCueLook{smoke, std::nullopt, 0.1f, 128},
            BossCueLook{round, std::nullopt, 0.25f, 129},
            BossCueLook{round, std::nullopt, 0.2f, 129},
            BossCueLook{none, sparks(2657, srgb(1.0f, 0.8f, 0.4f), 60, 6), 0.15f, 129},
            BossCueLook{CueFlash{4272, 5, 0.6f, -6.0f}, sparks(2649, gold, 90, 12), 0.6f, 130},
            BossCueLook{none, sparks(2657, srgb(0.8f, 0.8f, 0.8f), 40, 4), 0.0f, SILENT},
            BossCueLook{none, std::nullopt, 0.0f, 46},
            BossCueLook{none, std::nullopt, 0.15f, 47},
            BossCueLook{smoke, std::nullopt, 0.2f, 112},
            BossCueLook{none, std::nullopt, 0.0f, 112},
            BossCueLook{smoke, sparks(2649, gold, 100, 10), 0.5f, 128},
            BossCueLook{smoke, std::nullopt, 0.3f, 128},
            BossCueLook{none, sparks(2649, gold, 100, 12), 0.5f, 70},
            BossCueLook{smoke, sparks(2649, gold, 90, 8), 0.45f, 66},
        };
        return cue_of(table, code);
    }
};

}  // namespace
}  // namespace maria_fumaca_look

const BossVisual& maria_fumaca() {
    // Built on first use and shared by all callers for the rest of the program.
    static const maria_fumaca_look::MariaFumaca look;
    return look;
}

}  // namespace dunavrel_client::render_chefes::looks
