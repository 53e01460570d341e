// The settings plugin and its saver system.
#include "client/src/base/settings/settings.hpp"

namespace dunavrel_client::settings {

using common::env::SharedEnv;
using dunavrel_engine::App;
using dunavrel_engine::SystemCtx;
using dunavrel_engine::World;

namespace {

// Does not look at NoSave itself; both callers check it first. The world must hold Settings and
// SharedEnv.
void save_from(World& world) {
    const auto* overrides = world.get_resource<EnvOverrides>();
    // The overrides go along so that values taken from the environment are not written as the
    // player's own choice. A world without that resource saves with an empty set.
    save_settings(world.resource<Settings>(), overrides ? *overrides : EnvOverrides{},
                  world.resource<SharedEnv>().env);
}

}  // namespace

void plugin(App& app) {
    World& world = app.world();
    // An environment that is already in the world is kept, so whoever builds the application can
    // choose other folders and switches by inserting one before this plugin.
    if (!world.contains_resource<SharedEnv>()) world.insert_resource(SharedEnv{});
    // A copy, so the steps below do not hold a reference into the world while resources are
    // inserted.
    const dunavrel_core::env::Environment env = world.resource<SharedEnv>().env;
    remove_stale_temporaries(env);
    Settings loaded = load_settings(env);
    // Changes the loaded record in place and gives back what saving needs later. It has to run
    // before the record is moved into the world on the next line.
    EnvOverrides overrides = apply_env_overrides(loaded, env);
    app.insert_resource(std::move(loaded));
    app.insert_resource(std::move(overrides));
    app.add_systems(dunavrel_engine::Last, dunavrel_engine::system<&save_settings_when_changed>());
}

void save_settings_when_changed(SystemCtx& ctx) {
    World& world = ctx.world();
    const dunavrel_engine::ComponentTicks* ticks = world.resource_ticks<Settings>();
    // Compares the tick of the last change with this system's previous run. A world without
    // Settings has no ticks and counts as unchanged.
    const bool changed = ticks != nullptr && ticks->changed > ctx.last_run();
    // Asked in every run, even without a change or under NoSave, because SaverState is kept
    // between runs and has to see each of them. An early return above this call would let it miss
    // some.
    if (!ctx.local<SaverState>().should_save(changed, world.contains_resource<common::NoSave>()))
        return;
    save_from(world);
}

// Does not ask whether the record changed: it writes on each call unless NoSave exists.
void save_settings(World& world) {
    if (world.contains_resource<common::NoSave>()) return;
    save_from(world);
}

}  // namespace dunavrel_client::settings
