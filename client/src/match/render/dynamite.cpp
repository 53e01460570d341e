// sync_bomb_sprites: one sprite with a shadow child per stick of dynamite (and lit barrel) of
// the match, found through `BombSprites`; its fuse frames, worn look, wet tint, end-of-fuse
// flash and pulse.
#include <algorithm>
#include <cmath>
#include <variant>

#include "client/src/match/render/dynamite.hpp"
#include "client/src/match/render/inputs.hpp"
#include "client/src/match/render/poses.hpp"
#include "client/src/match/render/render.hpp"
#include "core/src/state/grid_queries.hpp"
#include "engine/src/app/state.hpp"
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

// DRY leaves the picture's colours as they are; FLASH has channels above 1 and brightens it, red
// the most.
const er::LinearColor DRY = er::LinearColor::white();
const er::LinearColor FLASH{1.55f, 1.15f, 0.95f, 1.0f};
er::LinearColor wet_tint() {
    return er::LinearColor::srgb(0.70f, 0.78f, 0.92f);
}

}  // namespace

// Looks for cage state in the map itself first and then in the module map; without either nothing
// rides.
bool cage_ride_shows(const core::GameState& game, int32_t id) {
    const auto* cages = std::get_if<core::CagesState>(&game.map);
    if (cages == nullptr && game.module_map)
        cages = std::get_if<core::CagesState>(&*game.module_map);
    if (cages == nullptr) return false;
    // All three must hold: the lift is loaded with dynamite, it is this stick, and its ride
    // counter is not 0.
    for (const core::CageLift& lift : cages->lifts)
        if (lift.state == core::CageLoad::Dynamite && lift.dynamite == id && lift.ride_a != 0)
            return true;
    return false;
}

bool dynamite_shown(const core::GameState& game, const core::Dynamite& d) {
    // For a caged stick the ride alone decides, so the holder test below is never reached.
    if (d.kind == core::DynamiteKind::InCage) return cage_ride_shows(game, d.id);
    if (d.kind == core::DynamiteKind::Held) {
        // A holder riding a cage that hides him hides what he holds.
        const auto holder = static_cast<size_t>(d.variant);
        // For a held stick, variant is the holder's index. A negative or too large value skips the
        // test and the stick shows.
        if (d.variant >= 0 && holder < game.players.size()) {
            const core::PlayerState& p = game.players[holder];
            // Only a living holder can hide the stick; a dead one leaves it visible.
            return !(p.alive && !motion_shown(p));
        }
    }
    return true;
}

// The first matching kind wins: barrel, remote, pierce, powder, then the worn look, so a cosmetic
// never covers a special stick.
uint32_t dynamite_picture(const core::Dynamite& d, uint32_t tick, bool wet,
                          std::optional<looks::CosmeticRow> look) {
    // Swaps between entries 1 and 2 every 3 ticks, whatever the fuse or the wetness.
    if (d.barrel != 0) return assets::BARRELS[1 + (tick / 3) % 2];
    // Ticks per frame: the animation doubles its speed once the fuse falls below 50.
    const uint32_t fast = d.fuse >= 50 ? 6 : 3;
    uint32_t first = 0, per = fast;
    // A remote stick keeps a steady 15 ticks a frame, independent of its fuse.
    if (d.remote != 0) {
        first = assets::DYNAMITE_FRAMES[3];
        per = 15;
    } else if (d.pierce != 0) {
        first = assets::DYNAMITE_FRAMES[6];
    } else if (d.powder != 0) {
        first = assets::POWDER_DYNAMITE[0];
    } else if (look) {
        // An unknown cosmetic row falls back to look 0, and a slot past the table is held at the
        // last full group of three, so the index below stays in range.
        const uint32_t n = *look >= dunavrel_protocol::COSMETIC_COUNT
                               ? 0
                               : std::min<uint32_t>(dunavrel_protocol::kind_slot(*look),
                                                    assets::DYNAMITE_LOOKS.count / 3 - 1);
        first = assets::DYNAMITE_LOOKS[3 * n];
    } else {
        first = assets::DYNAMITE_FRAMES[0];
    }
    // Adds 0 to 2 to the first index, so a kind's three frames must sit side by side in the atlas.
    // At tick 20 with 6 ticks a frame, a dry stick shows frame 0 (20 / 6 = 3) and a wet one frame
    // 1 (20 / 18 = 1).
    return first + (tick / (per * (wet ? 3 : 1))) % 3;
}

// Chooses a colour and a pulse from the last 30 ticks of the fuse. Remote sticks, barrels and
// minimal effects keep the base colour and a pulse of 1.
DynamiteTint dynamite_tint(const core::Dynamite& d, uint32_t tick, bool wet, uint8_t effects) {
    const er::LinearColor base = wet ? wet_tint() : DRY;
    DynamiteTint out{base, 1.0f};
    const uint16_t f = d.fuse;
    bool pulse = false;
    if (effects == 0 || d.remote != 0 || d.barrel != 0) {
        // Plain.
    } else if (effects == 1) {
        // Low effects pulse in the last 25 ticks but never flash.
        pulse = f < 25;
    } else if (f >= 25 && f <= 29) {
        // Fuse 25 to 29 flashes in blocks of 8 ticks; a wet stick keeps its wet tint throughout.
        if ((tick & 8) == 0) out.color = wet ? wet_tint() : FLASH;
    } else if (f < 25) {
        pulse = true;
        // Below 25 the blocks that were calm now flicker every 3 ticks: tick 9 is DRY (9 / 3 = 3,
        // odd), tick 12 is FLASH. A wet stick pulses without flashing.
        if (!wet) out.color = (tick & 8) == 0 ? FLASH : ((tick / 3) % 2 == 1 ? DRY : FLASH);
    }
    // The swing grows as the fuse runs out: none at 24, up to 1.14 at 12 and up to 1.28 at 0. It
    // is never below 1, because pulse is set only for fuses under 25.
    if (pulse)
        out.pulse = 1.0f + 0.28f * (1.0f - static_cast<float>(f) / 24.0f) *
                               (0.5f + 0.5f * std::sin(0.9f * static_cast<float>(tick)));
    return out;
}

// Removes the sprites of sticks that are gone, then spawns or updates one for each stick left.
// BombSprites links a stick's id to its entity between runs, so it must change together with the
// spawns and despawns.
void sync_bomb_sprites(engine::SystemCtx& ctx) {
    engine::World& world = ctx.world();
    const session::Match* match = inputs::running_match(world);
    const auto* game_assets = world.get_resource<assets::GameAssets>();
    const session::Interp* interp = inputs::interp(world);
    if (match == nullptr || game_assets == nullptr || interp == nullptr ||
        !world.contains_resource<BombSprites>())
        return;
    const core::GameState& game = match->game;
    const uint32_t tick = game.tick;
    const uint8_t effects = inputs::effects(world);
    const looks::Worn* worn = inputs::worn(world);
    const looks::WornKind* looks_worn =
        worn != nullptr ? looks::worn_kind(*worn, dunavrel_protocol::DYNAMITE) : nullptr;
    auto& map = world.resource_mut<BombSprites>().bypass().sprites;
    engine::Commands commands = ctx.commands();

    // Sticks that left the list take their sprite, and its shadow, with them.
    for (auto it = map.begin(); it != map.end();) {
        // Undoes the cast made when the key was stored, so the ids compare equal again.
        const auto id = static_cast<int32_t>(it->first);
        const bool kept = std::any_of(game.dynamite.begin(), game.dynamite.end(),
                                      [&](const core::Dynamite& d) { return d.id == id; });
        if (kept) {
            ++it;
            continue;
        }
        commands.entity(it->second).despawn();
        // erase returns the next entry, so the iterator is not advanced a second time.
        it = map.erase(it);
    }

    for (const core::Dynamite& d : game.dynamite) {
        const DynamitePose pose = dynamite_pose(tick, *interp, d);
        const auto key = static_cast<uint32_t>(d.id);
        const auto found = map.find(key);
        // A new stick gets a sprite at its pose with the first regular frame and nothing more; its
        // real picture, tint, scale and visibility are set from the next run on.
        if (found == map.end()) {
            Sprite stick = assets::atlas_sprite(*game_assets, assets::DYNAMITE_FRAMES[0]);
            stick.anchor = er::anchor::BOTTOM_CENTER;
            Sprite shadow = assets::atlas_sprite(*game_assets, assets::BLOB_SHADOWS[1]);
            shadow.anchor = er::anchor::BOTTOM_CENTER;
            const engine::Entity e =
                commands
                    .spawn(stick, Transform::from_xyz(pose.x, pose.y, pose.z),
                           Visibility::Inherited,
                           engine::DespawnOnExit<common::AppState>{common::AppState::InMatch})
                    .id();
            // As a child it follows the stick's place, scale and visibility. It sits 1 unit up and
            // a hair behind, so the stick covers it.
            commands.spawn(shadow, Transform::from_xyz(0.0f, 1.0f, -0.001f), Visibility::Inherited,
                           BombShadow{}, engine::ChildOf{e});
            // Without this entry the next run would spawn a second sprite for the same stick.
            map.emplace(key, e);
            continue;
        }
        Mut<Sprite> sprite = world.get_mut<Sprite>(found->second);
        Mut<Transform> t = world.get_mut<Transform>(found->second);
        Mut<Visibility> v = world.get_mut<Visibility>(found->second);
        // Skips an entity that lacks one of the three parts.
        if (!sprite || !t || !v) continue;
        v.set_if_neq(dynamite_shown(game, d) ? Visibility::Inherited : Visibility::Hidden);
        const bool wet = core::soaked_list_contains(game, d.id);
        std::optional<looks::CosmeticRow> look;
        // An owner outside the list has no worn look, and the stick gets the regular frames.
        if (looks_worn != nullptr && d.owner < looks_worn->by_player.size())
            look = looks_worn->by_player[d.owner];
        sprites::set_sprite_frame(*game_assets, sprite, dynamite_picture(d, tick, wet, look));
        const DynamiteTint tint = dynamite_tint(d, tick, wet, effects);
        sprite.set_if_neq(&Sprite::color, tint.color);
        // Starts from the current transform so the rotation is kept, and the whole is written only
        // if place or scale differs.
        Transform want = t.get();
        want.translation = {pose.x, pose.y, pose.z};
        // The sprite is anchored at its bottom centre, so the pulse makes the stick swell upwards
        // and sideways while its foot stays put.
        want.scale = {pose.scale_x * tint.pulse, pose.scale_y * tint.pulse, 1.0f};
        t.set_if_neq(want);
    }
}

}  // namespace dunavrel_client::render
