// The scenery's frame: the scene key, the trolley record before each step, the reset when a
// match is left, and the plugin with its chain of nine.
#include <algorithm>

#include "client/src/match/render_maps/inputs.hpp"
#include "client/src/match/render_maps/render_maps.hpp"
#include "core/src/maps/arena_tricks.hpp"
#include "engine/src/app/state.hpp"

namespace dunavrel_client::render_maps {

namespace engine = dunavrel_engine;
namespace core = dunavrel_core;
using engine::system;

// Decides when the scenery counts as unchanged and keeps the trolleys' previous positions for
// drawing. scene_key packs a game's map choice, arena, module and mode into a MapScene, and
// same_scene compares two such keys. In FixedPreUpdate record_trolley_positions copies where the
// trolleys stand into TrolleyTrack, which animate_trolleys reads later to blend between two fixed
// steps. plugin inserts both resources empty and orders the drawing systems; leaving a match puts
// both back to empty, so the next one starts without old positions.
MapScene scene_key(const core::GameState& game) {
    MapScene key;
    key.choice_tag = static_cast<uint8_t>(game.map_choice.tag);
    switch (game.map_choice.tag) {
        case core::MapChoiceTag::Fixed:
            key.choice_key[0] = static_cast<uint8_t>(game.map_choice.builtin);
            break;
        case core::MapChoiceTag::Custom:
            key.choice_key = game.map_choice.custom.bytes;
            break;
        case core::MapChoiceTag::Random:
            break;
    }
    key.arena = static_cast<uint8_t>(game.arena);
    key.module_trick = game.module_map ? static_cast<uint8_t>(game.module) : 255;
    key.mode = static_cast<uint8_t>(game.mode);
    return key;
}

// A tag of 255 equals nothing, not even another 255, so an unset key can't pass for a built scene.
// Tag 0 compares just the first key byte and tag 2 the whole key; for other tags the arena, module
// and mode decide.
bool same_scene(const MapScene& a, const MapScene& b) {
    if (a.choice_tag == 255 || a.choice_tag != b.choice_tag) return false;
    if (a.choice_tag == 0 && a.choice_key[0] != b.choice_key[0]) return false;
    if (a.choice_tag == 2 && a.choice_key != b.choice_key) return false;
    return a.arena == b.arena && a.module_trick == b.module_trick && a.mode == b.mode;
}

void record_trolley_positions(engine::SystemCtx& ctx) {
    engine::World& world = ctx.world();
    const session::Match* match = inputs::running_match(world);
    if (match == nullptr || !world.contains_resource<TrolleyTrack>()) return;
    auto& prev = world.resource_mut<TrolleyTrack>().bypass().prev;
    // Cleared even when the map has no trolleys, so that prev[i] belongs to trolley i of this
    // step; animate_trolleys passes a null previous point for an index past the end.
    prev.clear();
    if (const auto* trolleys = core::trick_slot<core::TrolleysState>(match->game))
        for (const core::Trolley& t : trolleys->trolleys) prev.push_back({t.x, t.y});
}

void reset_map_scene(engine::SystemCtx& ctx) {
    engine::World& world = ctx.world();
    world.insert_resource(MapScene{});
    world.insert_resource(TrolleyTrack{});
}

void plugin(engine::App& app) {
    engine::World& world = app.world();
    world.insert_resource(MapScene{});
    world.insert_resource(TrolleyTrack{});
    app.add_systems(engine::on_exit(common::AppState::InMatch), system<&reset_map_scene>());
    app.add_systems(engine::FixedPreUpdate, system<&record_trolley_positions>().run_if(
                                                engine::resource_exists<session::Match>()));
    // The chain keeps this order, with spawn_map_pieces ahead of the systems that update pieces.
    // Being in the state isn't enough to run it: the Match resource has to exist too.
    app.add_systems(engine::Update,
                    engine::chain(system<&spawn_map_pieces>(), system<&update_crystal_flames>(),
                                  system<&update_ceiling_shadows>(), system<&update_steam_jets>(),
                                  system<&update_paint_overlay>(), system<&update_splashes>(),
                                  system<&animate_trolleys>(), system<&update_cage_doors>(),
                                  system<&feed_map_lights>())
                        .in_set<render::RenderSet>()
                        .after<&camera::follow_camera_target>()
                        .after<&render::feed_dynamic_lights>()
                        .run_if(engine::all_of(engine::in_state(common::AppState::InMatch),
                                               engine::resource_exists<session::Match>())));
}

}  // namespace dunavrel_client::render_maps
