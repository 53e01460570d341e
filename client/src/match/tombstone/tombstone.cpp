// The tombstone pool, the rule of which stone shows where, and the plugin.
#include "client/src/match/tombstone/tombstone.hpp"

#include <algorithm>

#include "client/src/match/tombstone/inputs.hpp"
#include "client/src/match/tombstone/stones.hpp"
#include "core/src/state/units.hpp"
#include "engine/src/app/state.hpp"
#include "engine/src/transform/transform.hpp"

namespace dunavrel_client::tombstone {

namespace engine = dunavrel_engine;
namespace core = dunavrel_core;
using engine::Mut;
using engine::system;
using engine::transform::Transform;
using engine::transform::Visibility;

namespace {

// Compared with the raw fixed-point `x`, before any cell is computed: a dead player at exactly
// this x has no cell to stand a stone on, so `stone_for` returns none.
constexpr int32_t OFF_BOARD_X = -1'000'000;
constexpr float STONE_Z = 1.6f;

}  // namespace

uint64_t tombstone_picture(uint16_t catalogue_index) {
    // Tested first, so `cosmetic_variant` is asked about catalogue rows alone. For those the
    // picture index stays within 0..3: variant 2 picks stone 2, variant 7 picks stone 3.
    if (catalogue_index >= inputs::COSMETIC_ROWS) return assets::TOMBSTONES[0];
    return assets::TOMBSTONES[std::min<uint16_t>(inputs::cosmetic_variant(catalogue_index), 3)];
}

std::optional<StoneLook> stone_for(const core::GameState& game,
                                   std::span<const std::optional<uint16_t>> worn, size_t slot) {
    // The slot is checked here because the pool has 32 stones whatever the number of players; the
    // surplus ones get none and stay hidden.
    if (core::on_campaign_level(game) || slot >= game.players.size()) return std::nullopt;
    const core::PlayerState& p = game.players[slot];
    if (p.alive || p.death_cause.kind == core::DeathCauseKind::Quit || p.x == OFF_BOARD_X)
        return std::nullopt;
    // `worn` may be shorter than the player list, and is empty when no looks are recorded; a
    // missing entry counts as wearing nothing.
    if (slot >= worn.size() || !worn[slot]) return std::nullopt;
    StoneLook look;
    look.sprite = tombstone_picture(*worn[slot]);
    // Cells are 16 units wide and rows count downwards while world y points up. Column 3, row 2
    // gives x = 56, the middle of the cell, and y = -48, its lower edge.
    const int32_t col = core::cell_of(p.x), row = core::cell_of(p.y);
    look.x = static_cast<float>(16 * col + 8);
    look.y = -16.0f * static_cast<float>(row + 1);
    look.alpha = game.mode == core::Mode::Paint ? 0.5f : 1.0f;
    return look;
}

void spawn_tombstones(engine::SystemCtx& ctx) {
    const assets::GameAssets* found = inputs::game_assets(ctx.world());
    Sprite stone = assets::atlas_sprite(assets::game_or_empty(found), assets::TOMBSTONES[0]);
    // Matches the point `stone_for` returns, so a picture of any height stands on the lower edge
    // of the cell.
    stone.anchor = engine::render::anchor::BOTTOM_CENTER;
    engine::Commands commands = ctx.commands();
    for (size_t player = 0; player < TOMBSTONE_SLOTS; ++player)
        commands.spawn(stone, Transform::from_xyz(0.0f, 0.0f, STONE_Z), Visibility::Hidden,
                       TombstoneSprite{player},
                       engine::DespawnOnExit<common::AppState>{common::AppState::InMatch});
}

// Derives each stone from the match state alone and remembers nothing between runs, so a revived
// player or a match rebuilt in place needs no reset here.
void sync_tombstones(engine::SystemCtx& ctx) {
    engine::World& world = ctx.world();
    const session::Match* match = inputs::running_match(world);
    if (match == nullptr) return;
    const auto worn = inputs::worn_tombstones(world);
    const assets::GameAssets* game_assets = inputs::game_assets(world);
    world.query<const TombstoneSprite, Sprite, Transform, Visibility>().each(
        [&](const TombstoneSprite& stone, Mut<Sprite> sprite, Mut<Transform> t, Mut<Visibility> v) {
            const auto look = stone_for(match->game, worn, stone.player);
            // A hidden stone keeps its old picture and place; both are brought up to date before
            // it is shown again.
            if (!look) {
                v.set_if_neq(Visibility::Hidden);
                return;
            }
            if (game_assets != nullptr)
                sprites::set_sprite_frame(*game_assets, sprite, look->sprite);
            const engine::render::Vec3 at{look->x, look->y, STONE_Z};
            // Position and colour are compared through `get()` and written on a difference, so a
            // resting stone is not written each frame.
            if (!(t.get().translation == at)) t->translation = at;
            const engine::render::LinearColor colour{1.0f, 1.0f, 1.0f, look->alpha};
            if (!(sprite.get().color == colour)) sprite->color = colour;
            v.set_if_neq(Visibility::Inherited);
        });
}

void plugin(engine::App& app) {
    app.add_systems(engine::on_enter(common::AppState::InMatch), system<&spawn_tombstones>());
    app.add_systems(engine::Update,
                    system<&sync_tombstones>()
                        .in_set<render::RenderSet>()
                        .after<&render::feed_dynamic_lights>()
                        .run_if(engine::all_of(engine::in_state(common::AppState::InMatch),
                                               engine::resource_exists<session::Match>())));
}

}  // namespace dunavrel_client::tombstone
