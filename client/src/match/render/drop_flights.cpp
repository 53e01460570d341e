// Drop flights: scattered items and gold, and banked gold, fly in a short arc to their cells.
#include <cmath>
#include <numbers>
#include <variant>

#include "client/src/match/render/draw.hpp"
#include "client/src/match/render/markers.hpp"
#include "core/src/state/grid_queries.hpp"
#include "engine/src/app/state.hpp"
#include "engine/src/app/time.hpp"
#include "engine/src/transform/transform.hpp"

namespace dunavrel_client::render {

namespace engine = dunavrel_engine;
namespace core = dunavrel_core;
using engine::transform::Transform;

namespace {

constexpr float DROP_SECONDS = 0.3f;
constexpr float BANK_SECONDS = 0.25f;
// In front of the arena's tiles, whose depths start at 0 and stay a little above 10.
constexpr float FLIGHT_Z = 25.0f;
// Added to the straight path at half time, and 0 at both ends.
constexpr float ARC_HEIGHT = 14.0f;
// The gold-rush bank.
constexpr std::array<int32_t, 2> GOLD_RUSH_BANK{7, 6};

// Cell (7, 6) gives (120, -104); rows grow downwards while y grows upwards, hence the minus.
std::array<float, 2> cell_centre(int32_t c, int32_t r) {
    return {static_cast<float>(16 * c + 8), -static_cast<float>(16 * r + 8)};
}

// Gold rush has a fixed bank cell. Other modes use the cart's cell if the layout has one, and
// without either there is no bank to fly to.
std::optional<std::array<int32_t, 2>> bank_cell(const core::GameState& game) {
    if (std::holds_alternative<core::GoldRushState>(game.mode_state)) return GOLD_RUSH_BANK;
    if (const auto cart = core::layout_cart_cells(game)) return std::array{cart->x, cart->y};
    return std::nullopt;
}

}  // namespace

// Blends start and target linearly and adds a half sine for the arc. From (8, -8) to cell (2, 0),
// half time gives (24, 6). An empty result means the flight has landed. The duration must be above
// zero, as it divides the elapsed time.
std::optional<std::array<float, 3>> flight_point(const DropFlight& f, float now) {
    const float u = (now - f.start) / f.duration;
    if (u >= 1.0f) return std::nullopt;
    const auto [cx, cy] = cell_centre(f.to[0], f.to[1]);
    const float x = (1.0f - u) * f.from[0] + u * cx;
    const float y =
        (1.0f - u) * f.from[1] + u * cy + ARC_HEIGHT * std::sin(u * std::numbers::pi_v<float>);
    return std::array{round4(x), round4(y), FLIGHT_Z};
}

// Turns each drop or banking event of the frame into one flying sprite. A frame without events
// spawns nothing.
void spawn_drop_flights(engine::SystemCtx& ctx) {
    engine::World& world = ctx.world();
    const session::Match* match = inputs::running_match(world);
    const auto* game_assets = world.get_resource<assets::GameAssets>();
    const auto* clock = world.get_resource<engine::RealTime>();
    if (match == nullptr || game_assets == nullptr || clock == nullptr) return;
    const auto events = inputs::frame_events(world);
    if (events.empty()) return;
    const core::GameState& game = match->game;
    const float now = engine::secs_f32(clock->elapsed);
    engine::Commands commands = ctx.commands();
    // Fills in the start place and time itself, so the empty and zero values the callers put in
    // those two fields are never used.
    const auto fly = [&](uint64_t picture, std::array<float, 2> from, DropFlight f) {
        f.from = from;
        f.start = now;
        commands.spawn(assets::atlas_sprite(*game_assets, picture),
                       Transform::from_xyz(from[0], from[1], FLIGHT_Z), f,
                       engine::DespawnOnExit<common::AppState>{common::AppState::InMatch});
    };
    for (const core::GameEvent& e : events) {
        switch (e.kind) {
            case core::EventKind::ItemDropped:
                // Gold and banked both stay 0, which is how sync_arena_tiles recognises an item
                // flight.
                fly(item_picture(static_cast<uint8_t>(e.item())), cell_centre(e.from_x, e.from_y),
                    DropFlight{{}, {e.x, e.y}, 0, DROP_SECONDS, 0, 0});
                break;
            case core::EventKind::GoldDropped:
                // The flight carries its amount so that the amounts heading for one pile can be
                // added up against it.
                fly(gold_picture(e.amount()), cell_centre(e.from_x, e.from_y),
                    DropFlight{{}, {e.x, e.y}, 0, DROP_SECONDS, e.amount(), 0});
                break;
            case core::EventKind::GoldBanked: {
                const auto bank = bank_cell(game);
                // The player number indexes the list below, so an event with a number out of range
                // is dropped.
                if (!bank || e.player() >= game.players.size()) break;
                const core::PlayerState& p = game.players[e.player()];
                // Player positions count 256 to a cell, so dividing by 16 gives world units: 1920
                // becomes 120, the middle of column 7.
                fly(assets::GOLD_PILES[0],
                    {static_cast<float>(p.x) / 16.0f, -static_cast<float>(p.y) / 16.0f},
                    DropFlight{{}, *bank, 0, BANK_SECONDS, 1, 1});
                break;
            }
            default:
                break;
        }
    }
}

// Moves each flight along flight_point and despawns it once that returns nothing, which also ends
// the hiding of the picture at its target.
void animate_drop_flights(engine::SystemCtx& ctx) {
    engine::World& world = ctx.world();
    const auto* clock = world.get_resource<engine::RealTime>();
    if (clock == nullptr) return;
    const float now = engine::secs_f32(clock->elapsed);
    engine::Commands commands = ctx.commands();
    world.query<const DropFlight, Transform>().each(
        [&](engine::Entity e, const DropFlight& f, engine::Mut<Transform> t) {
            // A landed flight keeps its last drawn place for the frame it goes.
            const auto at = flight_point(f, now);
            if (!at) {
                commands.entity(e).despawn();
                return;
            }
            t->translation = {(*at)[0], (*at)[1], (*at)[2]};
        });
}

}  // namespace dunavrel_client::render
