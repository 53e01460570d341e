// The menu stage's plugin: the cheer resource, the stage spawned on entering the menu and the
// Update chain of the stage's three systems.
#include "client/src/base/common/common.hpp"
#include "client/src/shell/menu_scene/menu_scene.hpp"
#include "engine/src/app/condition.hpp"
#include "engine/src/app/state.hpp"

namespace dunavrel_client::menu_scene {

void plugin(dunavrel_engine::App& app) {
    namespace engine = dunavrel_engine;
    using engine::system;
    app.insert_resource(HeroCheer{0.0f});
    app.add_systems(engine::on_enter(common::AppState::Menu), system<&spawn_menu_scene>());
    app.add_systems(engine::Update,
                    engine::chain(system<&animate_menu_backdrop>(), system<&dress_menu_hero>(),
                                  system<&spawn_menu_particles>())
                        .run_if(engine::in_state(common::AppState::Menu)));
}

}  // namespace dunavrel_client::menu_scene
