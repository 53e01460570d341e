// The sprites that follow the miners: the ring under a skinned miner, the round winner's
// celebration, the gold-rush bag on a miner's back and the roller icon over its head.
#include <cmath>
#include <variant>

#include "client/src/match/render/draw.hpp"
#include "client/src/match/render/inputs.hpp"
#include "client/src/match/render/miner_marks.hpp"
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

// Places four kinds of sprite on the miners each time the sync functions run, reading the match
// and writing only sprites. Each sync function returns early, leaving its sprites as they were, if
// something it needs is missing. Otherwise it hides a sprite whose miner does not qualify and
// gives the rest a picture, colour or blink from the small rule functions. Positions come from
// player_draw_position, so the marks move with the drawn miner, and all go through move_to, which
// writes a transform only when it changes.
void move_to(Mut<Transform>& t, float x, float y, float z) {
    // Starting from a copy keeps the rotation and scale, so only the translation can differ in the
    // comparison.
    Transform want = t.get();
    want.translation = {x, y, z};
    t.set_if_neq(want);
}

// Standing on the board: placed, not in a hop, not hidden by a cage.
bool grounded(const core::PlayerState& p) {
    // The ring and the celebration need this full test. The bag and the roller icon check only
    // motion_shown, because they follow a hop upwards through hop_lift.
    return p.x != OFF_BOARD && motion_kind(p) != 1 && motion_shown(p);
}

// The bag on the back, by facing (0 up, 1 down, 2 left, 3 right): offset x, y, depth, mirrored.
struct BagPlace {
    // z is added to the bag's depth in sync_bag_sprites, where a larger value lies further in
    // front.
    float x, y, z;
    bool mirrored;
};
// Indexed by the facing value, so the order of the rows must match it. Only a miner facing up
// shows its back, so only that row brings the bag forward; the side rows shift it 5 units away
// from the facing.
constexpr std::array<BagPlace, 4> BAG_PLACES = {{
    {0.0f, 6.0f, 0.001f, false},
    {0.0f, 9.0f, -0.001f, false},
    {5.0f, 6.0f, -0.001f, false},
    {-5.0f, 6.0f, -0.001f, true},
}};

}  // namespace

// The pictures lie in runs of six, one run a style. Style 1 at 1.3 seconds gives floor(10.4) = 10,
// step 10 mod 6 = 4, so picture 6 + 4 = 10.
uint32_t celebration_frame(looks::CosmeticRow row, float seconds) {
    const uint32_t ordinal =
        row >= dunavrel_protocol::COSMETIC_COUNT ? 0 : dunavrel_protocol::kind_slot(row);
    const uint32_t styles = assets::CELEBRATIONS.count / 6;
    const float ticks = std::floor(8.0f * seconds);
    // The remainder is taken while still a float, so a long-running clock does not overflow the
    // integer. Zero or negative time gives step 0.
    const uint32_t step = ticks > 0.0f ? static_cast<uint32_t>(std::fmod(ticks, 6.0f)) : 0;
    // A style with no pictures of its own falls back to the last one that has them.
    return assets::CELEBRATIONS[6 * std::min(ordinal, styles - 1) + step];
}

er::LinearColor ring_colour(const core::GameState& game, size_t player) {
    const auto& c = PLAYER_COLOURS[player_colour_row(game, player)];
    return er::LinearColor::srgb(c[0], c[1], c[2], 0.85f);
}

// No gold would give the small bag too, but sync_bag_sprites hides an empty bag before asking.
uint32_t bag_picture(uint8_t gold) {
    return assets::BAGS[gold >= 10 ? 2 : gold >= 5 ? 1 : 0];
}

er::LinearColor bag_colour(uint8_t gold, uint32_t tick) {
    // Bit 3 of the tick changes every 8 ticks: a full bag is gold in ticks 0-7, white in 8-15,
    // gold again from 16.
    if (gold < 10 || (tick & 8) != 0) return er::LinearColor::white();
    return er::LinearColor::srgb(1.4f, 1.25f, 0.8f);
}

bool roller_icon_shown(uint16_t roller_ticks, uint32_t tick) {
    if (roller_ticks == 0) return false;
    // Below 120 the blink follows the match tick, not the time left, so icons running out together
    // blink together: ticks 0-5 are off, 6-11 on.
    return roller_ticks >= 120 || (tick / 6) % 2 == 1;
}

void sync_player_rings(engine::SystemCtx& ctx) {
    engine::World& world = ctx.world();
    const session::Match* match = inputs::running_match(world);
    const session::Interp* interp = inputs::interp(world);
    const looks::Outfits* outfits = inputs::outfits(world);
    if (match == nullptr || interp == nullptr || outfits == nullptr) return;
    const core::GameState& game = match->game;
    world.query<const PlayerRing, Sprite, Transform, Visibility>().each(
        [&](const PlayerRing& ring, Mut<Sprite> sprite, Mut<Transform> t, Mut<Visibility> v) {
            const size_t i = ring.player;
            // Only a skinned miner needs one: the others wear their colour on the outfit.
            const bool skinned = i < outfits->by_player.size() && outfits->by_player[i];
            // The outfit list and the player list are checked separately, as a ring's number may
            // lie past the end of either.
            if (!skinned || i >= game.players.size()) return show(v, false);
            const core::PlayerState& p = game.players[i];
            if (!p.standing() || !grounded(p)) return show(v, false);
            const DrawPosition at = player_draw_position(*interp, i, p);
            // The depth is the same on all rows and below the 10 and more used for the
            // celebration, so the ring stays on the floor behind it.
            move_to(t, at.x, at.y + 1.0f, 2.55f);
            sprite.set_if_neq(&Sprite::color, ring_colour(game, i));
            show(v, true);
        });
}

void sync_celebrations(engine::SystemCtx& ctx) {
    engine::World& world = ctx.world();
    const session::Match* match = inputs::running_match(world);
    const session::Interp* interp = inputs::interp(world);
    const looks::Worn* worn = inputs::worn(world);
    const auto* game_assets = world.get_resource<assets::GameAssets>();
    if (match == nullptr || interp == nullptr || worn == nullptr || game_assets == nullptr) return;
    const core::GameState& game = match->game;
    size_t count = 0;
    world.query<const Celebration>().each([&](const Celebration&) { ++count; });
    // Works with exactly one celebration sprite; with none or several it leaves them as they are.
    if (count != 1) return;
    // Real seconds drive the frames, not the match tick.
    const float now = inputs::real_seconds(world);
    world.query<const Celebration, Sprite, Transform, Visibility>().each(
        [&](const Celebration&, Mut<Sprite> sprite, Mut<Transform> t, Mut<Visibility> v) {
            const std::optional<size_t> winner = phase_winner(game);
            if (!winner || *winner >= game.players.size()) return show(v, false);
            const core::PlayerState& p = game.players[*winner];
            const auto style = looks::worn_by(*worn, dunavrel_protocol::CELEBRATION, *winner);
            if (!p.alive || !grounded(p) || !style) return show(v, false);
            sprites::set_sprite_frame(*game_assets, sprite, celebration_frame(*style, now));
            const DrawPosition at = player_draw_position(*interp, *winner, p);
            // y is negative down the board, so lower rows come out nearer: y -64 gives 10.0078
            // before the offset. The added 0.002 is slightly more than one row's 16 / 8192.
            move_to(t, at.x, at.y, 10.0f - at.y / 8192.0f + 0.002f);
            show(v, true);
        });
}

void sync_bag_sprites(engine::SystemCtx& ctx) {
    engine::World& world = ctx.world();
    const session::Match* match = inputs::running_match(world);
    const session::Interp* interp = inputs::interp(world);
    const auto* game_assets = world.get_resource<assets::GameAssets>();
    if (match == nullptr || interp == nullptr || game_assets == nullptr) return;
    const core::GameState& game = match->game;
    const auto* gold_rush = std::get_if<core::GoldRushState>(&game.mode_state);
    world.query<const BagSprite, Sprite, Transform, Visibility>().each(
        [&](const BagSprite& bag, Mut<Sprite> sprite, Mut<Transform> t, Mut<Visibility> v) {
            const size_t i = bag.player;
            // Another mode, or a player past the bag list, counts as no gold, so the one test
            // below hides the sprite in each case.
            const uint8_t gold =
                gold_rush != nullptr && i < gold_rush->bag.size() ? gold_rush->bag[i] : 0;
            if (i >= game.players.size() || gold == 0) return show(v, false);
            const core::PlayerState& p = game.players[i];
            if (!p.alive || !motion_shown(p)) return show(v, false);
            sprites::set_sprite_frame(*game_assets, sprite, bag_picture(gold));
            const BagPlace& place = BAG_PLACES[static_cast<size_t>(p.facing) % 4];
            sprite.set_if_neq(&Sprite::flip_x, place.mirrored);
            sprite.set_if_neq(&Sprite::color, bag_colour(gold, game.tick));
            const DrawPosition at = player_draw_position(*interp, i, p);
            const float y = at.y + hop_lift(p, at.lag);
            // The lifted y serves for the depth as well as the height. With the table's z, the bag
            // lies 0.0015 in front of the row's depth when facing up and 0.0005 behind it
            // otherwise.
            move_to(t, at.x + place.x, y + place.y, 10.0f - y / 8192.0f + 0.0005f + place.z);
            show(v, true);
        });
}

void sync_roller_icons(engine::SystemCtx& ctx) {
    engine::World& world = ctx.world();
    const session::Match* match = inputs::running_match(world);
    const session::Interp* interp = inputs::interp(world);
    if (match == nullptr || interp == nullptr) return;
    const core::GameState& game = match->game;
    world.query<const RollerIcon, Transform, Visibility>().each(
        [&](const RollerIcon& icon, Mut<Transform> t, Mut<Visibility> v) {
            const size_t i = icon.player;
            if (i >= game.players.size()) return show(v, false);
            const core::PlayerState& p = game.players[i];
            if (!p.alive || !motion_shown(p)) return show(v, false);
            // The position below is updated in the blink's off phase too, so the icon reappears
            // over its miner, not where it was last seen.
            show(v, roller_icon_shown(p.roller_ticks, game.tick));
            const DrawPosition at = player_draw_position(*interp, i, p);
            move_to(t, at.x, at.y + 25.0f + hop_lift(p, at.lag), 25.0f);
        });
}

}  // namespace dunavrel_client::render
