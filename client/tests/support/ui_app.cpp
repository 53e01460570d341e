#include "client/tests/support/ui_app.hpp"

#include "engine/src/app/plugins.hpp"
#include "engine/src/render/render_plugin.hpp"
#include "engine/src/text/text_plugin.hpp"
#include "engine/src/ui/picking.hpp"
#include "engine/src/ui/ui_plugin.hpp"

namespace dunavrel_client::test_support {

assets::GameAssets standin_assets() {
    assets::GameAssets game;
    for (uint32_t p = 0; p < assets::PAGE_COUNT; ++p)
        game.pages.push_back(
            {{p, 1}, {p, 1}, 0.25f * assets::ATLAS_SHEETS[p].scale, assets::ATLAS_SHEETS[p].scale});
    return game;
}

UiApp::UiApp(dunavrel_engine::ui::Size surface, bool drawn) {
    namespace engine = dunavrel_engine;
    app.add_plugins<&engine::headless_plugins>();
    if (drawn) app.add_plugins<&engine::render::render_plugin>();
    app.add_plugins<&engine::text::text_plugin, &engine::ui::ui_plugin>();
    app.world().insert_resource(engine::ui::UiSurface{surface, 1.0f});
    app.world().insert_resource(standin_assets());
}

bool UiApp::shows(dunavrel_engine::Entity e, uint64_t index) {
    const auto* image = world().get<dunavrel_engine::ui::ImageNode>(e);
    // A node without an image counts as not showing the sprite.
    return image != nullptr &&
           !assets::atlas_image_stale(world().resource<assets::GameAssets>(), *image, index);
}

void UiApp::click(dunavrel_engine::Entity e) {
    // The node must have been laid out already. Its middle is copied before the updates: x 10 and
    // width 40 give 30.
    const auto& c = get<dunavrel_engine::ui::ComputedNode>(e);
    const dunavrel_engine::render::Vec2 at{c.position.x + c.size.width / 2,
                                           c.position.y + c.size.height / 2};
    // Press and release each get an update of their own, since a second insert before updating
    // would replace the press unseen.
    for (const bool pressed : {true, false}) {
        world().insert_resource(dunavrel_engine::ui::UiPointer{at, pressed});
        app.update();
    }
}

}  // namespace dunavrel_client::test_support
