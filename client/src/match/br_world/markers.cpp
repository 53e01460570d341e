// The marks over the miners: spawned once per match, then shown, moved and recoloured each
// frame from the match: breath bars, ally marks, the "you" marker, bleed-out and rescue bars.
#include <numbers>
#include <vector>

#include "client/src/match/br_world/br_world.hpp"
#include "client/src/match/br_world/inputs.hpp"
#include "client/src/match/br_world/logic.hpp"
#include "client/src/match/br_world/texel.hpp"
#include "engine/src/app/state.hpp"
#include "engine/src/transform/transform.hpp"

namespace dunavrel_client::br_world {

namespace engine = dunavrel_engine;
namespace core = dunavrel_core;
using engine::Entity;
using engine::render::Vec2;
using engine::render::Vec3;
using engine::transform::Transform;
using engine::transform::Visibility;
using inputs::Sprite;

namespace {

// Shared by the backs of the breath, bleed-out and rescue bars. The back of the ally mark uses the
// same tint at alpha 0.9 and does not take it from here.
const LinearColor DARK = LinearColor::srgb(0.05f, 0.03f, 0.08f, 0.85f);

// Stretches the one white texel to w by h world pixels and tints it. White is the neutral base:
// the tint comes out exactly as given.
Sprite rectangle(engine::render::Handle<engine::render::Image> white, LinearColor colour, float w,
                 float h) {
    Sprite s;
    s.image = white;
    s.color = colour;
    s.custom_size = Vec2{w, h};
    return s;
}

// Queues one mark at the origin, hidden, so nothing shows there before an update system has placed
// it. The rotation is in radians. Leaving the match state removes the mark, so the next match can
// spawn its own set without doubling this one.
template <class Marker>
void spawn_one(engine::Commands& commands, Sprite sprite, float z, float rotation, Marker marker) {
    Transform t = Transform::from_xyz(0.0f, 0.0f, z);
    t.rotation = rotation;
    commands.spawn(std::move(sprite), t, Visibility::Hidden, marker,
                   engine::DespawnOnExit<common::AppState>{common::AppState::InMatch});
}

// Collects the entities and their slots into a list first, so the query is over before the caller
// starts changing components through the world.
template <class Marker>
std::vector<std::pair<Entity, uint64_t>> slots_of(engine::World& world) {
    std::vector<std::pair<Entity, uint64_t>> out;
    world.query<const Marker>().each(
        [&](Entity e, const Marker& m) { out.emplace_back(e, m.player); });
    return out;
}

// Leaves the position and the sprite as they were, so whatever shows the mark again must place it
// anew. An entity without a visibility is passed over.
void hide(engine::World& world, Entity e) {
    if (auto v = world.get_mut<Visibility>(e)) v.set_if_neq(Visibility::Hidden);
}

// Shows a mark at a point, writing the translation each frame and the visibility on a change.
void show_at(engine::World& world, Entity e, Vec3 at) {
    if (auto t = world.get_mut<Transform>(e)) t.set_if_neq(&Transform::translation, at);
    if (auto v = world.get_mut<Visibility>(e)) v.set_if_neq(Visibility::Inherited);
}

// Without a colour the sprite keeps the one it has; the rescue fill relies on this to stay green
// as spawned.
void set_fill(engine::World& world, Entity e, float width, float height,
              std::optional<LinearColor> colour) {
    if (auto s = world.get_mut<Sprite>(e)) {
        s.set_if_neq(&Sprite::custom_size, std::optional<Vec2>(Vec2{width, height}));
        if (colour) s.set_if_neq(&Sprite::color, *colour);
    }
}

}  // namespace

// Gives every marked slot its eight sprites up front, whether or not a player fills it; the update
// systems then just hide, show and move them. Frames are two pixels larger than their full fills
// both ways, 12 by 3 around 10 by 1 and 12 by 4 around 10 by 2, which leaves a border one pixel
// wide.
void spawn_br_world_markers(engine::SystemCtx& ctx) {
    const Sprite you = inputs::atlas_sprite(ctx.world(), inputs::YOU_PICTURE);
    const auto white = white_texel(ctx.world());
    const auto plain = [&](LinearColor colour, float w, float h) {
        return rectangle(white, colour, w, h);
    };
    engine::Commands commands = ctx.commands();
    // An eighth of a full turn, 45 degrees, which stands the ally mark's squares on a corner as
    // diamonds.
    constexpr float TURN = std::numbers::pi_v<float> / 4.0f;
    for (uint64_t i = 0; i < MARKED_SLOTS; ++i) {
        spawn_one(commands, plain(DARK, 12, 3), Z_BAR, 0.0f, BreathBack{i});
        spawn_one(commands, plain(LinearColor::srgb(0.45f, 0.85f, 1.0f), 10, 1), Z_FILL, 0.0f,
                  BreathFill{i});
        spawn_one(commands, plain(LinearColor::srgb(0.05f, 0.03f, 0.08f, 0.9f), 7, 7), Z_ALLY_BACK,
                  TURN, AllyBack{i});
        // White is a placeholder: update_ally_marks tints the mark with the team colour whenever
        // it shows. The 7 pixel square behind it leaves a dark rim of one pixel.
        spawn_one(commands, plain(LinearColor::white(), 5, 5), Z_ALLY_MARK, TURN, AllyMark{i});
        spawn_one(commands, plain(DARK, 12, 4), Z_BAR, 0.0f, BleedBack{i});
        spawn_one(commands, plain(LinearColor::srgb(1.0f, 0.55f, 0.3f), 10, 2), Z_FILL, 0.0f,
                  BleedFill{i});
        spawn_one(commands, plain(DARK, 12, 4), Z_BAR, 0.0f, RescueBack{i});
        spawn_one(commands, plain(LinearColor::srgb(0.5f, 0.95f, 0.5f), 10, 2), Z_FILL, 0.0f,
                  RescueFill{i});
    }
    spawn_one(commands, you, Z_BAR, 0.0f, YouMarker{});
}

// Handles frames and fills in two passes over the same test, so a slot's frame and fill show and
// hide in the same frame.
void update_breath_bars(engine::SystemCtx& ctx) {
    engine::World& world = ctx.world();
    const session::Match* match = inputs::match(world);
    if (match == nullptr) return;
    const core::GameState& game = match->game;
    const bool on = breath_bars_on(game);
    for (const auto& [e, slot] : slots_of<BreathBack>(world)) {
        if (!breath_shown(game, slot, on)) {
            hide(world, e);
            continue;
        }
        // The dereference needs breath_shown to be true just for slots where standing_player finds
        // someone. Loosening that test without a check here would read an empty optional.
        const WorldPoint at = *standing_player(game, slot);
        show_at(world, e, {at.x, at.y + BREATH_LIFT, Z_BAR});
    }
    for (const auto& [e, slot] : slots_of<BreathFill>(world)) {
        if (!breath_shown(game, slot, on)) {
            hide(world, e);
            continue;
        }
        const WorldPoint at = *standing_player(game, slot);
        const Fill fill = breath_fill(game.players[slot].breath);
        set_fill(world, e, fill.width, 1.0f, fill.colour);
        // The centre moves with the width so that the left end stays put. For a player at x 100, a
        // full width of 10 centres on 100, and a width of 4 centres on 97 and spans 95 to 99.
        show_at(world, e, {fill_x(at.x, fill.width), at.y + BREATH_LIFT, Z_FILL});
    }
}

void update_br_you_marker(engine::SystemCtx& ctx) {
    engine::World& world = ctx.world();
    const session::Match* match = inputs::match(world);
    if (match == nullptr) return;
    std::vector<Entity> found;
    world.query<const YouMarker>().each([&](Entity e, const YouMarker&) { found.push_back(e); });
    // Expects exactly one marker. With none there is nothing to move, and with several none is
    // touched.
    if (found.size() != 1) return;
    const core::GameState& game = match->game;
    const std::optional<uint64_t> local = local_player(*match);
    // The order matters: the slot is checked against the player list before it is used as an index
    // in the last test.
    if (!local || *local >= game.players.size() || royale_of(game) == nullptr ||
        !game.players[*local].alive) {
        hide(world, found[0]);
        return;
    }
    const core::PlayerState& p = game.players[*local];
    // The bob follows the match's step count and not real time, so the marker holds still while
    // the steps do.
    const float lift = mark_lift(p) + bob(game.steps);
    // Match positions are sixteenths of a pixel with y down, while the world has y up. A player at
    // x 1600, y 800 with a lift of 28 gets the marker at 100, -22.
    show_at(world, found[0],
            {static_cast<float>(p.x) / 16.0f, -static_cast<float>(p.y) / 16.0f + lift, Z_BAR});
}

void update_ally_marks(engine::SystemCtx& ctx) {
    engine::World& world = ctx.world();
    const session::Match* match = inputs::match(world);
    if (match == nullptr) return;
    const core::GameState& game = match->game;
    const uint64_t v = inputs::viewed_player(game, inputs::spectate(world));
    // Returns whether the mark shows, so that the coloured part is tinted just when it is visible.
    const auto place = [&](Entity e, uint64_t slot, float z) -> bool {
        if (!ally_shown(game, slot, v)) {
            hide(world, e);
            return false;
        }
        const WorldPoint at = *standing_player(game, slot);
        show_at(world, e, {at.x, at.y + mark_lift(game.players[slot]) + bob(game.steps), z});
        return true;
    };
    // Back and mark get the same point and differ in depth alone, 21.52 against 21.53, which keeps
    // the coloured diamond on top of its dark rim.
    for (const auto& [e, slot] : slots_of<AllyBack>(world)) place(e, slot, Z_ALLY_BACK);
    for (const auto& [e, slot] : slots_of<AllyMark>(world))
        if (place(e, slot, Z_ALLY_MARK))
            if (auto s = world.get_mut<Sprite>(e))
                s.set_if_neq(&Sprite::color, team_colour(game.players[slot].team));
}

// The frames differ just in their test and lift and share one helper. The fills need their own
// loops, since width and centre follow the tick counts. The lifts 29 and 34 keep the two bars
// apart: at 4 pixels high they span 27 to 31 and 32 to 36 above the player.
void update_bleed_rescue_bars(engine::SystemCtx& ctx) {
    engine::World& world = ctx.world();
    const session::Match* match = inputs::match(world);
    if (match == nullptr) return;
    const core::GameState& game = match->game;
    const auto backs = [&](const auto& list, auto shown, float lift) {
        for (const auto& [e, slot] : list) {
            if (!shown(game, slot)) {
                hide(world, e);
                continue;
            }
            const WorldPoint at = *standing_player(game, slot);
            show_at(world, e, {at.x, at.y + lift, Z_BAR});
        }
    };
    backs(slots_of<BleedBack>(world), bleed_shown, BLEED_LIFT);
    backs(slots_of<RescueBack>(world), rescue_shown, RESCUE_LIFT);
    for (const auto& [e, slot] : slots_of<BleedFill>(world)) {
        if (!bleed_shown(game, slot)) {
            hide(world, e);
            continue;
        }
        const WorldPoint at = *standing_player(game, slot);
        // The fill's colour also comes from the remaining ticks, so the orange given at spawn is
        // replaced as soon as the bar shows.
        const Fill fill = bleed_fill(game.players[slot].bleed_ticks);
        set_fill(world, e, fill.width, 2.0f, fill.colour);
        show_at(world, e, {fill_x(at.x, fill.width), at.y + BLEED_LIFT, Z_FILL});
    }
    for (const auto& [e, slot] : slots_of<RescueFill>(world)) {
        if (!rescue_shown(game, slot)) {
            hide(world, e);
            continue;
        }
        const WorldPoint at = *standing_player(game, slot);
        const float width = rescue_width(game.players[slot].rescue_ticks);
        set_fill(world, e, width, 2.0f, std::nullopt);
        show_at(world, e, {fill_x(at.x, width), at.y + RESCUE_LIFT, Z_FILL});
    }
}

}  // namespace dunavrel_client::br_world
