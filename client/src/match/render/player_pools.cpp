// The players' sprite pools of a match (player_pools.hpp).
#include "client/src/match/render/player_pools.hpp"

#include "engine/src/transform/transform.hpp"

namespace dunavrel_client::render {

namespace engine = dunavrel_engine;
namespace er = dunavrel_engine::render;
using engine::transform::Transform;
using engine::transform::Visibility;

namespace {

// Spawns one hidden sprite tagged with its layer type and player index. The tag is what a sync
// system queries for; place and picture are given here as starting values.
template <class Layer>
void player_layer(engine::Commands& commands, const assets::GameAssets& a, size_t player,
                  uint64_t index, er::Vec2 anchor, float z) {
    commands.spawn(anchored_sprite(a, index, anchor), Transform::from_xyz(0.0f, 0.0f, z),
                   Visibility::Hidden, Layer{player}, MATCH_SCOPED);
}

}  // namespace

// Fills the pools once for a match, before anything is known about who plays.
void spawn_player_sprites(engine::Commands& commands, const assets::GameAssets& a) {
    // Bottom anchoring keeps the feet in place when a pose squashes or stretches the sprite.
    const er::Vec2 bottom = er::anchor::BOTTOM_CENTER;
    const er::Vec2 centre = er::anchor::CENTER;
    // Runs over the slots and not the players present, so a slot without a player has its sprites
    // too and they stay hidden.
    for (size_t i = 0; i < PLAYER_SLOTS; ++i) {
        // The body and its four race layers start at the same depth; the sync systems later add
        // the small offsets that stack them.
        player_layer<PlayerSprite>(commands, a, i, assets::MINER_BODY[0], bottom, 10.0f);
        player_layer<RaceBack>(commands, a, i, assets::RACE_BACKS[0][0], bottom, 10.0f);
        player_layer<RaceOutfit>(commands, a, i, assets::RACE_OUTFITS[0][0], bottom, 10.0f);
        player_layer<RaceFace>(commands, a, i, assets::RACE_FACES[0][0], bottom, 10.0f);
        player_layer<RaceHat>(commands, a, i, assets::RACE_HATS[0][0], bottom, 10.0f);
        // Shadow and ring lie flat under the miner, so they are centred, with the ring just above
        // the shadow.
        player_layer<PlayerShadow>(commands, a, i, assets::BLOB_SHADOWS[0], centre, 2.5f);
        player_layer<PlayerRing>(commands, a, i, assets::RING[0], centre, 2.55f);
        player_layer<RollerIcon>(commands, a, i, assets::ROLLER_ICON[0], bottom, 25.0f);
        player_layer<RespawnMarker>(commands, a, i, assets::MARKER[0], bottom, 3.0f);
        player_layer<BagSprite>(commands, a, i, assets::BAGS[0], bottom, 10.0f);
        player_layer<CrackSprite>(commands, a, i, assets::CRACK[0], bottom, 10.0f);
    }
    commands.spawn(anchored_sprite(a, assets::CELEBRATIONS[0], bottom),
                   Transform::from_xyz(0, 0, 0), Visibility::Hidden, Celebration{}, MATCH_SCOPED);
    // The four dust sprites carry the numbers 0 to 3 to tell them apart.
    for (size_t n = 0; n < 4; ++n)
        commands.spawn(anchored_sprite(a, assets::COLLAPSE_DUST[0], bottom),
                       Transform::from_xyz(0, 0, 20.0f), Visibility::Hidden, DustSprite{n},
                       MATCH_SCOPED);
}

}  // namespace dunavrel_client::render
