// The balloons over the miners and the wheel icons around them: where they stand, how they pop
// in and out, and which picture they show; the sprites and the plugin.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <variant>

#include "client/src/match/emote/emote.hpp"
#include "client/src/match/emote/inputs.hpp"
#include "core/src/match/step.hpp"
#include "core/src/modes/gold_rush_tick.hpp"
#include "core/src/state/game.hpp"
#include "core/src/state/mode_traits.hpp"
#include "engine/src/app/condition.hpp"
#include "engine/src/app/state.hpp"
#include "engine/src/app/system_config.hpp"
#include "engine/src/ecs/commands.hpp"
#include "engine/src/ecs/query.hpp"
#include "engine/src/transform/transform.hpp"

namespace dunavrel_client::emote {

namespace engine = dunavrel_engine;
namespace core = dunavrel_core;
namespace protocol = dunavrel_protocol;
using engine::Mut;
using engine::transform::Transform;
using engine::transform::Visibility;
using sprites::Sprite;

namespace {

// Compared for equality with the raw x of a player, before the division by 16, so it must stay in
// board units and not in world units.
constexpr int32_t OFF_BOARD_X = -1'000'000;
// The wheel icons lie a tenth above the balloons in z, so the two kinds of sprite never share a
// depth.
constexpr float BALLOON_Z = 25.5f;
constexpr float WHEEL_Z = 25.6f;
constexpr float BALLOON_RISE = 25.0f;
constexpr float POP_IN = 0.14f;
// POP_OUT_FROM and POP_OUT add up to BALLOON_LIFE (1.32 + 0.18 = 1.5). Change them together, or
// the scale jumps when the shrinking starts or the balloon vanishes before it reaches zero.
constexpr float POP_OUT_FROM = 1.32f;
constexpr float POP_OUT = 0.18f;
// Up, right, down, left.
constexpr std::array<std::array<float, 2>, QUICK_SLOTS> WHEEL_OFFSETS = {
    {{0.0f, 34.0f}, {17.0f, 12.0f}, {0.0f, -14.0f}, {-17.0f, 12.0f}}};

// Rounds to the nearest quarter unit: 10.3 becomes 41.2, then 41, then 10.25.
float snap4(float v) {
    return std::round(4.0f * v) / 4.0f;
}

void set_visible(Mut<Visibility>& v, bool shown) {
    v.set_if_neq(shown ? Visibility::Inherited : Visibility::Hidden);
}

}  // namespace

// The bound is tested before the row is read, so a row past the end of the catalogue gives none
// instead of an invalid access.
std::optional<uint16_t> emote_number(std::size_t row) {
    if (row >= protocol::COSMETIC_COUNT || protocol::COSMETICS[row].kind != protocol::EMOTE)
        return std::nullopt;
    return protocol::kind_slot(row);
}

std::optional<EmoteId> find_emote(std::string_view id) {
    const std::optional<std::size_t> row = protocol::cosmetic_index(id);
    if (!row) return std::nullopt;
    const std::optional<uint16_t> n = emote_number(*row);
    if (!n) return std::nullopt;
    // Both numbers are kept because they serve different ends: the row is stored in the balloon,
    // the number picks the sound and the wheel icon.
    return EmoteId{*row, *n};
}

uint8_t race_of_player(std::span<const uint8_t> races, std::size_t player) {
    return player < races.size() ? races[player] : static_cast<uint8_t>(player % 4);
}

// Blends the previous and the current board position by the frame's alpha, then adds the height of
// a hop. The balloons and the wheel icons both use it, so they stay together over a moving miner.
std::optional<std::array<float, 2>> emote_anchor_position(const core::GameState& game,
                                                          const session::Interp& interp,
                                                          std::size_t player) {
    if (player >= game.players.size()) return std::nullopt;
    const core::PlayerState& p = game.players[player];
    const auto kind = static_cast<uint8_t>(p.ground);
    if (!p.alive || p.x == OFF_BOARD_X || (kind == 0 && p.ride.ride_a == 0)) return std::nullopt;
    // Sixteen board units make one world unit, and y changes sign because the world's y points up.
    // This unblended position stands when the player has no previous one.
    float x = static_cast<float>(p.x) / 16.0f, y = -static_cast<float>(p.y) / 16.0f;
    float lag = 0.0f;
    if (player < interp.players.size()) {
        const auto& prev = interp.players[player];
        // The longer of the two axis distances, in 64 bits so that the difference of two far apart
        // 32-bit values cannot overflow.
        const int64_t d =
            std::max(std::llabs(int64_t{p.x} - prev[0]), std::llabs(int64_t{p.y} - prev[1]));
        // A move of 256 board units (16 world units) or more counts as a jump and is not blended.
        // That also covers a previous x of OFF_BOARD_X, which would otherwise drag the emotes in
        // from far outside the arena.
        if (d < 256) {
            const float f = interp.alpha;
            x = ((1.0f - f) * static_cast<float>(prev[0]) + f * static_cast<float>(p.x)) / 16.0f;
            y = -((1.0f - f) * static_cast<float>(prev[1]) + f * static_cast<float>(p.y)) / 16.0f;
            // The distance the drawn position still trails behind the real one: with alpha 0.25
            // and a move of 64 units it is 48. The hop below subtracts it so that height and
            // position agree.
            lag = (1.0f - f) * static_cast<float>(d);
        }
    }
    float h = 0.0f;
    if (kind == 1) {
        const int32_t cells = p.ride.fly_len;
        // Held at zero in case more cells are left than the flight is long.
        const int32_t done = std::max(cells - int32_t{p.ride.fly_left}, 0);
        // The share of the flight that is drawn as done. With 2 cells, 1 left, no progress and no
        // lag it is 256 / 512 = 0.5. The lag can push the value below zero at the start, hence the
        // clamp, and the divisor is at least 1 for a flight of no cells.
        const float progress = std::clamp((static_cast<float>(done * 256 + p.ride.progress) - lag) /
                                              static_cast<float>(std::max(cells * 256, 1)),
                                          0.0f, 1.0f);
        // Half a sine wave, highest in mid-flight: 2 cells peak at 9 * 2 + 6 = 24 units.
        h = std::round(std::sin(progress * std::numbers::pi_v<float>) *
                       static_cast<float>(9 * cells + 6));
    }
    // The height is already a whole number, so adding it after the snap keeps the point on the
    // quarter grid.
    return std::array<float, 2>{snap4(x), snap4(y - 4.0f) + h};
}

bool tense_moment(const core::GameState& game) {
    const bool timed = core::mode_traits(game.mode).timed;
    const core::MatchPhaseTag phase = game.phase.tag;
    const uint32_t limit = game.time_limit_ticks();
    if (timed && phase == core::MatchPhaseTag::Overtime) return true;
    if (timed && phase == core::MatchPhaseTag::Playing) {
        // The subtraction is unsigned, so a tick past the limit must give 0 here and not wrap to a
        // huge remainder.
        const uint32_t left = limit > game.tick ? limit - game.tick : 0;
        if (core::ceil_seconds(left) < 11) return true;
    }
    // Tested whether or not the mode is timed, unlike the two cases above.
    if (core::sudden_death_started(game)) return true;
    return phase == core::MatchPhaseTag::Playing &&
           std::holds_alternative<core::GoldRushState>(game.mode_state) &&
           game.tick >= core::rush_start_tick(limit);
}

std::optional<BalloonLook> balloon_look(std::size_t emote_row, float age) {
    // Written as a negated range so that an age that is not a number is refused as well.
    if (!(age >= 0.0f && age < BALLOON_LIFE)) return std::nullopt;
    float s = 1.0f;
    if (age < POP_IN) {
        // A back ease from 0.2 that overshoots 1 before it settles.
        const float t = std::clamp(age / POP_IN, 0.0f, 1.0f), u = t - 1.0f;
        // With u running from -1 to 0, e starts at 0 (scale 0.2), is about 1.17 halfway (scale
        // about 1.14) and ends at exactly 1, where the steady phase takes over.
        const float e = 1.0f + 3.3822119f * u * u * u + 2.3822119f * u * u;
        s = std::max(0.2f + 0.8f * e, 0.2f);
    } else if (age > POP_OUT_FROM) {
        // Shrinks in a straight line: at age 1.41 the scale is 0.09 / 0.18 = 0.5.
        s = std::clamp((BALLOON_LIFE - age) / POP_OUT, 0.0f, 1.0f);
    }
    // A row that is no emote shows the pictures of emote 0, and the upper bound keeps the index
    // within the emote pictures.
    const uint16_t n = std::min<uint16_t>(emote_number(emote_row).value_or(0), EMOTE_KINDS - 1);
    // Switches between 0 and 1 every fifth of a second: age 0.5 gives 0, age 0.7 gives 1.
    const auto flip = static_cast<uint64_t>(static_cast<int64_t>(age * 5.0f) % 2);
    // Each emote has two neighbouring pictures, so emote 3 with flip 1 is the seventh after the
    // first.
    return BalloonLook{s, assets::EMOTE_BALLOONS[0] + 2u * n + flip};
}

// Derives the look of each sprite afresh from the Balloons and Wheels resources. A finished
// balloon is not erased from its slot; its age alone hides it until a new emote or the reset
// replaces the entry.
void update_emote_balloons(engine::SystemCtx& ctx) {
    engine::World& world = ctx.world();
    const session::Match* match = inputs::match(world);
    if (match == nullptr) return;
    const core::GameState& game = match->game;
    const session::Interp none{};
    const session::Interp* found = inputs::interp(world);
    const session::Interp& interp = found != nullptr ? *found : none;
    const float now = inputs::real_secs(world);
    const Balloons* balloons = world.get_resource<Balloons>();
    const Wheels* wheels = world.get_resource<Wheels>();
    const assets::GameAssets* game_assets = inputs::game_assets(world);
    if (balloons == nullptr || wheels == nullptr) return;
    const float alpha = tense_moment(game) ? 0.5f : 1.0f;

    world.query<const BalloonSprite, Sprite, Transform, Visibility>().each(
        [&](const BalloonSprite& b, Mut<Sprite> sprite, Mut<Transform> t, Mut<Visibility> v) {
            const std::size_t p = b.player;
            const std::optional<Balloon> balloon =
                p < BALLOON_SLOTS ? balloons->players[p] : std::nullopt;
            // Balloon, look and anchor form a chain: an empty slot, an expired age or a player off
            // the arena each end in a hidden sprite.
            const auto look = balloon ? balloon_look(balloon->emote_row, now - balloon->started_at)
                                      : std::nullopt;
            const auto anchor = look ? emote_anchor_position(game, interp, p) : std::nullopt;
            if (!anchor) return set_visible(v, false);
            t->translation = {(*anchor)[0], (*anchor)[1] + BALLOON_RISE, BALLOON_Z};
            t->scale = {look->scale, look->scale, look->scale};
            if (game_assets != nullptr)
                sprites::set_sprite_frame(*game_assets, sprite, look->sprite);
            const engine::render::LinearColor colour{1.0f, 1.0f, 1.0f, alpha};
            // Assigned only on a difference, which arises when a tense moment begins or ends, not
            // on every frame.
            if (!(sprite.get().color == colour)) sprite->color = colour;
            set_visible(v, true);
        });

    const bool online = match->online.has_value();
    const std::vector<std::string> own = inputs::own_emotes(world);
    world.query<const WheelSprite, Sprite, Transform, Visibility>().each(
        [&](const WheelSprite& w, Mut<Sprite> sprite, Mut<Transform> t, Mut<Visibility> v) {
            // This is a local slot and not yet a match player. Online, only slot 0 has a wheel and
            // it maps to the own seat; locally, slot and player index are the same.
            const std::size_t s = w.player;
            if (s >= LOCAL_SLOTS || !wheels->slots[s].taunt_held) return set_visible(v, false);
            std::size_t p = s;
            if (online) {
                if (s != 0) return set_visible(v, false);
                p = match->online->seat;
            } else if (s >= match->local_players.size()) {
                return set_visible(v, false);
            }
            const auto anchor = emote_anchor_position(game, interp, p);
            if (!anchor) return set_visible(v, false);
            // In a local match only the first slot has a chosen list; the other slots hand an
            // empty one to quick_emotes.
            const std::vector<std::string> list = online
                                                      ? inputs::member_emotes(world, p)
                                                      : (s == 0 ? own : std::vector<std::string>{});
            const std::vector<std::string> quick = protocol::quick_emotes(list);
            // Guards both the quick list and WHEEL_OFFSETS, which are indexed with the same slot.
            if (w.slot >= quick.size() || w.slot >= QUICK_SLOTS) return set_visible(v, false);
            const auto& off = WHEEL_OFFSETS[w.slot];
            t->translation = {(*anchor)[0] + off[0], (*anchor)[1] + off[1], WHEEL_Z};
            const auto e = find_emote(quick[w.slot]);
            const uint64_t icon =
                assets::BALLOON[0] + (e ? std::min<uint16_t>(e->number, EMOTE_KINDS - 1) : 0u);
            if (game_assets != nullptr) sprites::set_sprite_frame(*game_assets, sprite, icon);
            set_visible(v, true);
        });
}

void spawn_emote_sprites(engine::SystemCtx& ctx) {
    const assets::GameAssets* found = inputs::game_assets(ctx.world());
    Sprite picture = assets::atlas_sprite(assets::game_or_empty(found), assets::BALLOON[0]);
    // The bottom centre is the fixed point of the scaling, so a balloon grows upwards from its
    // place above the miner.
    picture.anchor = engine::render::anchor::BOTTOM_CENTER;
    engine::Commands commands = ctx.commands();
    // Ties the sprites to the match state, so leaving it removes them and the next match can spawn
    // a new set without doubling.
    const auto in_match = engine::DespawnOnExit<common::AppState>{common::AppState::InMatch};
    for (std::size_t player = 0; player < BALLOON_SLOTS; ++player)
        commands.spawn(picture, Transform::from_xyz(0.0f, 0.0f, BALLOON_Z), Visibility::Hidden,
                       BalloonSprite{player}, in_match);
    for (std::size_t player = 0; player < LOCAL_SLOTS; ++player)
        for (std::size_t slot = 0; slot < QUICK_SLOTS; ++slot)
            commands.spawn(picture, Transform::from_xyz(0.0f, 0.0f, WHEEL_Z), Visibility::Hidden,
                           WheelSprite{player, slot}, in_match);
}

// Also clears the cooldown times, so a new match starts with every wheel ready.
void reset_emotes(engine::SystemCtx& ctx) {
    *ctx.resource_mut<Balloons>() = Balloons{};
    *ctx.resource_mut<Wheels>() = Wheels{};
}

void plugin(engine::App& app) {
    using engine::system;
    // Both resources exist from the start, because reset_emotes dereferences them without a check.
    app.insert_resource(Wheels{});
    app.insert_resource(Balloons{});
    common::declare_seam<FriendNames>(app, "emote");
    app.add_systems(engine::on_enter(common::AppState::InMatch), system<&spawn_emote_sprites>());
    app.add_systems(engine::on_exit(common::AppState::InMatch), system<&reset_emotes>());
    const auto running = [] {
        return engine::all_of(engine::in_state(common::AppState::InMatch),
                              engine::resource_exists<session::Match>());
    };
    app.add_systems(engine::Update, system<&read_emote_input>().run_if(running()));
    app.add_systems(engine::Update,
                    system<&receive_online_emotes>().after<&read_emote_input>().run_if(running()));
    // Running after both systems that fill the balloons lets a new emote appear in the same frame.
    app.add_systems(engine::Update, system<&update_emote_balloons>()
                                        .after<render::RenderSet>()
                                        .after<&read_emote_input>()
                                        .after<&receive_online_emotes>()
                                        .run_if(running()));
}

}  // namespace dunavrel_client::emote
