// The miners: each body sprite and its shadow (sync_player_sprites), and the four layers of a
// miner who wears no skin, back, tinted outfit, face and hat (sync_player_outfits).
#include <algorithm>
#include <cmath>
#include <vector>

#include "client/src/match/render/draw.hpp"
#include "client/src/match/render/inputs.hpp"
#include "client/src/match/render/player_colours.hpp"
#include "client/src/match/render/poses.hpp"
#include "client/src/match/render/render.hpp"
#include "engine/src/transform/transform.hpp"
#include "protocol/src/catalogue/cosmetics.hpp"

namespace dunavrel_client::render {

namespace engine = dunavrel_engine;
namespace er = dunavrel_engine::render;
namespace core = dunavrel_core;
using engine::Mut;
using engine::transform::Transform;
using engine::transform::Visibility;

namespace {

// Edits a copy and hands it over in one comparison, so a miner whose pose did not change causes no
// write. `depth` is added to the pose's own z and orders the layers of one miner.
void pose_transform(Mut<Transform>& t, const BodyPose& p, float depth) {
    Transform want = t.get();
    want.translation = {p.x, p.y, p.z + depth};
    want.scale = {p.scale_x, p.scale_y, 1.0f};
    want.rotation = p.angle;
    t.set_if_neq(want);
}

// What every miner system reads, gathered once a frame.
struct Miners {
    // The struct holds references into the world's resources, so it must not be kept beyond the
    // system run that gathered it.
    const core::GameState& game;
    const assets::GameAssets& assets;
    const session::Interp& interp;
    const PlayerMoods& moods;
    const looks::Outfits& outfits;
    const looks::Races& races;
    uint8_t effects;
    float now;

    [[nodiscard]] bool exists(size_t i) const { return i < game.players.size(); }
    // The skin sheet worn, none for the race's own miner.
    [[nodiscard]] std::optional<uint32_t> skin(size_t i) const {
        return looks::drawn_look(&outfits, &races, i).skin;
    }
    [[nodiscard]] uint32_t race(size_t i) const {
        return looks::drawn_look(&outfits, &races, i).race;
    }
    // Indexes the player list directly, so exists(i) has to hold first.
    [[nodiscard]] BodyPose pose(size_t i) const {
        return player_body_pose(game, effects, interp, moods, i, now, game.players[i]);
    }
    // The mood table has PLAYER_SLOTS entries; a player past them gets mood 0.
    [[nodiscard]] uint8_t mood(size_t i) const { return i < PLAYER_SLOTS ? moods.mood[i] : 0; }
};

// All the resources are needed together: if one is missing the result is empty, and both systems
// return and leave the sprites as they last were.
std::optional<Miners> gather(engine::World& world) {
    const session::Match* match = inputs::running_match(world);
    const auto* game_assets = world.get_resource<assets::GameAssets>();
    const session::Interp* interp = inputs::interp(world);
    const auto* moods = world.get_resource<PlayerMoods>();
    const looks::Outfits* outfits = inputs::outfits(world);
    const looks::Races* races = inputs::races(world);
    if (match == nullptr || game_assets == nullptr || interp == nullptr || moods == nullptr ||
        outfits == nullptr || races == nullptr)
        return std::nullopt;
    return Miners{match->game,
                  *game_assets,
                  *interp,
                  *moods,
                  *outfits,
                  *races,
                  inputs::effects(world),
                  inputs::real_seconds(world)};
}

// The first frame of the sheet a miner's body is drawn from: its skin's, or its race's bare body.
uint32_t sheet_base(const Miners& m, size_t i) {
    // Picks the first entry of the worn sheet, so sheet 2 starts at 2 * SKIN_FRAMES. The caller
    // adds the body frame to the atlas index returned here, which needs the frames of a body or
    // skin to follow each other in the atlas.
    if (const auto sheet = m.skin(i)) return assets::SKINS[assets::SKIN_FRAMES * *sheet];
    return assets::RACE_BODIES[m.race(i)][0];
}

bool facing_up(const core::PlayerState& p) {
    return p.facing == core::Direction::Up;
}
bool sideways(const core::PlayerState& p) {
    return p.facing == core::Direction::Left || p.facing == core::Direction::Right;
}
// The back and hat pictures' offset: 0 facing down (and while dead), 1 up, 2 sideways.
uint32_t facing_offset(const core::PlayerState& p) {
    if (!p.alive) return 0;
    return facing_up(p) ? 1 : sideways(p) ? 2 : 0;
}

}  // namespace

// Bodies are placed first and shadows second, because the shadow's size uses the walking bob that
// the body pass leaves in `bob`.
void sync_player_sprites(engine::SystemCtx& ctx) {
    engine::World& world = ctx.world();
    const std::optional<Miners> found = gather(world);
    if (!found) return;
    const Miners& m = *found;
    // Starts at zero, so a slot whose body was not handled leaves its shadow at full size.
    std::array<float, PLAYER_SLOTS> bob{};

    world.query<const PlayerSprite, Sprite, Transform, Visibility>().without<PlayerShadow>().each(
        [&](const PlayerSprite& marker, Mut<Sprite> sprite, Mut<Transform> t, Mut<Visibility> v) {
            const size_t i = marker.player;
            if (!m.exists(i)) return show(v, false);
            const core::PlayerState& p = m.game.players[i];
            const uint32_t frame = player_body_frame(m.game, m.moods, i, p);
            // A skin and a bare race body share the same frame numbering, which is why one frame
            // number serves both.
            sprites::set_sprite_frame(m.assets, sprite, sheet_base(m, i) + frame);
            // Left reuses the sideways picture mirrored. A dead miner is not mirrored, whichever
            // way it last faced.
            sprite.set_if_neq(&Sprite::flip_x, p.alive && p.facing == core::Direction::Left);
            const BodyPose pose = m.pose(i);
            if (i < PLAYER_SLOTS) bob[i] = pose.bob;
            sprite.set_if_neq(&Sprite::color, pose.color);
            show(v, pose.visible);
            // The body has depth 0, the reference for the layers drawn behind and in front of it.
            pose_transform(t, pose, 0.0f);
        });

    world.query<const PlayerShadow, Transform, Visibility>().without<PlayerSprite>().each(
        [&](const PlayerShadow& marker, Mut<Transform> t, Mut<Visibility> v) {
            const size_t i = marker.player;
            if (!m.exists(i)) return show(v, false);
            const core::PlayerState& p = m.game.players[i];
            // A dead miner loses the shadow at once, while the body itself can stay visible for up
            // to 60 ticks.
            if (!p.alive || p.x == OFF_BOARD || !motion_shown(p)) return show(v, false);
            const DrawPosition at = player_draw_position(m.interp, i, p);
            // The lift shrinks the shadow but is not added to its y, so the shadow stays on the
            // ground below a hopping miner.
            const float h = hop_lift(p, at.lag);
            Transform want = t.get();
            // During a hop the shadow moves up from depth 2.5 to 20.6, so it falls on top of what
            // the miner flies over, still below the miner at 23.5.
            want.translation = {at.x, at.y + 1.0f, h > 0.0f ? 20.6f : 2.5f};
            const float q = i < PLAYER_SLOTS ? bob[i] * 0.09f : 0.0f;
            // A lift of 24 gives 1 - 24 / 140 = 0.83; from a lift of about 39 the floor of 0.72
            // holds. The bob takes off at most 5 percent.
            const float k = std::max((1.0f - q) * (1.0f - h / 140.0f), 0.72f);
            // Changes of 0.002 or less are dropped, so the copy can stay equal to the old
            // transform and cause no write.
            if (std::abs(want.scale.x - k) > 0.002f) want.scale = {k, k, 1.0f};
            t.set_if_neq(want);
            show(v, true);
        });
}

// Draws the layers over the bare race body that sync_player_sprites places. Both systems take the
// same pose from player_body_pose, so the layers squash, tilt and hop together with the body.
void sync_player_outfits(engine::SystemCtx& ctx) {
    engine::World& world = ctx.world();
    const std::optional<Miners> found = gather(world);
    if (!found) return;
    const Miners& m = *found;

    // The pose of each miner who wears no skin, worked out once for the four layers.
    auto& poses = ctx.local<std::vector<BodyPose>>();
    // The vector is local to the system and keeps its storage between frames; assign resets each
    // entry. A miner with a skin keeps the default pose, which is not read because the layers hide
    // that miner first.
    poses.assign(m.game.players.size(), BodyPose{});
    for (size_t i = 0; i < poses.size(); ++i)
        if (!m.skin(i)) poses[i] = m.pose(i);

    // One pass per layer; `picture` gives the layer's sprite index, or none to hide it.
    const auto layer = [&]<class Marker>(auto&& picture, auto&& colour, auto&& depth) {
        world.query<const Marker, Sprite, Transform, Visibility>().each(
            [&](const Marker& marker, Mut<Sprite> sprite, Mut<Transform> t, Mut<Visibility> v) {
                const size_t i = marker.player;
                // A skin is a complete picture, so all four layers are hidden under it. The
                // existence test comes first, as the lines below index the players and poses.
                if (!m.exists(i) || m.skin(i)) return show(v, false);
                const core::PlayerState& p = m.game.players[i];
                const BodyPose& pose = poses[i];
                const std::optional<uint32_t> index = picture(i, p, pose);
                // A layer without a picture is hidden and left otherwise untouched until it is
                // shown again.
                show(v, index.has_value());
                if (!index) return;
                sprites::set_sprite_frame(m.assets, sprite, *index);
                sprite.set_if_neq(&Sprite::flip_x, p.alive && p.facing == core::Direction::Left);
                sprite.set_if_neq(&Sprite::color, colour(i, pose));
                pose_transform(t, pose, depth(p));
            });
    };
    const auto own_colour = [](size_t, const BodyPose& pose) { return pose.color; };
    // Dead miners lose their hat and back piece after 30 ticks, their face after 18.
    const auto lasts = [](const core::PlayerState& p, const BodyPose& pose, uint16_t ticks) {
        // The limit is exclusive: with 30, a miner dead for 29 ticks still has the piece and at 30
        // it is gone.
        return pose.visible && (p.alive || p.dead_ticks < ticks);
    };

    layer.template operator()<RaceBack>(
        [&](size_t i, const core::PlayerState& p, const BodyPose& pose) -> std::optional<uint32_t> {
            if (!lasts(p, pose, 30)) return std::nullopt;
            // Seen from behind, the back piece is drawn at 0.00025, over the outfit at 0.0001 and
            // below the hat at 0.0003. In the other directions it goes to -0.0001, behind the
            // body.
            return assets::RACE_BACKS[m.race(i)][facing_offset(p)];
        },
        own_colour,
        [](const core::PlayerState& p) { return p.alive && facing_up(p) ? 0.00025f : -0.0001f; });

    layer.template operator()<RaceOutfit>(
        [&](size_t i, const core::PlayerState& p, const BodyPose& pose) -> std::optional<uint32_t> {
            if (!pose.visible) return std::nullopt;
            // Uses the same frame as the body, so the clothes fit the limbs, and lasts as long as
            // the body is visible.
            return assets::RACE_OUTFITS[m.race(i)][player_body_frame(m.game, m.moods, i, p)];
        },
        [&](size_t i, const BodyPose& pose) {
            const auto& c = PLAYER_COLOURS[player_colour_row(m.game, i)];
            const er::LinearColor row = er::LinearColor::srgb(c[0], c[1], c[2]);
            // The player's colour is multiplied by the pose's tint, so flashes and blinking show
            // on the clothes too: a channel of 0.5 under the white flash of 1.6 becomes 0.8.
            return er::LinearColor{row.r * pose.color.r, row.g * pose.color.g, row.b * pose.color.b,
                                   row.a * pose.color.a};
        },
        [](const core::PlayerState&) { return 0.0001f; });

    layer.template operator()<RaceFace>(
        [&](size_t i, const core::PlayerState& p, const BodyPose& pose) -> std::optional<uint32_t> {
            // Seen from behind, a living miner shows no face.
            if (!lasts(p, pose, 18) || (p.alive && facing_up(p))) return std::nullopt;
            const uint32_t side = p.alive && sideways(p) ? 1 : 0;
            // Each mood has a pair of pictures, front then side: mood 3 seen sideways is entry 7.
            // Moods above 5 use the last pair, entries 10 and 11.
            return assets::RACE_FACES[m.race(i)][2 * std::min<uint32_t>(m.mood(i), 5) + side];
        },
        own_colour, [](const core::PlayerState&) { return 0.0002f; });

    layer.template operator()<RaceHat>(
        [&](size_t i, const core::PlayerState& p, const BodyPose& pose) -> std::optional<uint32_t> {
            if (!lasts(p, pose, 30)) return std::nullopt;
            // Mood 5 has a hat picture of its own, entry 3, used in all directions.
            const uint32_t offset = m.mood(i) == 5 ? 3 : facing_offset(p);
            return assets::RACE_HATS[m.race(i)][offset];
        },
        own_colour, [](const core::PlayerState&) { return 0.0003f; });
}

}  // namespace dunavrel_client::render
