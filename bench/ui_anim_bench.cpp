// One frame of the menus' animations: 500 pulsing pictures, 500 frame animations and 500
// twinkling sparkles, as the three systems run them every frame (goal: at most 0.15 ms).
#include <benchmark/benchmark.h>

#include "client/src/assets/assets.hpp"
#include "client/src/menu_ui/menu_ui.hpp"
#include "client/src/wide_kit/wide_kit.hpp"
#include "engine/src/app/plugins.hpp"
#include "engine/src/app/time.hpp"
#include "engine/src/ui/components.hpp"

namespace {

using namespace dunavrel_engine;
namespace assets = dunavrel_client::assets;
namespace menu_ui = dunavrel_client::menu_ui;
namespace wide_kit = dunavrel_client::wide_kit;

constexpr int EACH = 500;

struct Animations {
    App app;
    SystemId pulse, anim, twinkle;

    Animations() {
        app.add_plugins<&headless_plugins>();
        World& w = app.world();
        // Every page with handles of its own, as the loaded game has them.
        assets::GameAssets game;
        for (uint32_t p = 0; p < assets::PAGE_COUNT; ++p)
            game.pages.push_back({{p, 1}, {p, 1}, 0.25f, 1.0f});
        for (int i = 0; i < EACH; ++i) {
            w.spawn(ui::Node{}, assets::atlas_image(game, assets::UI_ICONS[i % 20]),
                    menu_ui::Pulse{});
            // Frame animations of several speeds and lengths, out of step.
            w.spawn(ui::Node{}, assets::atlas_image(game, assets::DYNAMITE_FRAMES[0]),
                    menu_ui::UiAnim{assets::DYNAMITE_FRAMES.first, assets::DYNAMITE_FRAMES.count,
                                    6.0f + static_cast<float>(i % 7)});
            w.spawn(ui::Node{}, ui::BackgroundColor{}, wide_kit::Twinkle{(i % 13) * 2.1f});
        }
        w.insert_resource(std::move(game));
        pulse = w.register_system<&menu_ui::pulse_ui>();
        anim = w.register_system<&menu_ui::animate_ui_images>();
        twinkle = w.register_system<&wide_kit::twinkle_ui>();
    }
};

void BM_MenuAnimationsFrame(benchmark::State& st) {
    Animations a;
    World& w = a.app.world();
    for (auto _ : st) {
        w.resource_mut<FrameTime>()->elapsed += FIXED_TIMESTEP;
        (void)w.run_system(a.pulse);
        (void)w.run_system(a.anim);
        (void)w.run_system(a.twinkle);
    }
}
BENCHMARK(BM_MenuAnimationsFrame)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

}  // namespace
