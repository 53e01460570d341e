// One frame of the menus' animations: 500 pulsing pictures, 500 frame animations and 500
// twinkling sparkles, as the three systems run them every frame (goal: at most 0.15 ms); and one
// frame of the options page's Video preview, its 21 pieces driven (goal: at most 20 us).
#include <benchmark/benchmark.h>

#include "client/src/base/assets/assets.hpp"
#include "client/src/base/menu_ui/menu_ui.hpp"
#include "client/src/base/wide_kit/wide_kit.hpp"
#include "client/src/shell/options_screen/options_screen.hpp"
#include "engine/src/app/plugins.hpp"
#include "engine/src/app/time.hpp"
#include "engine/src/ui/components.hpp"

namespace {

using namespace dunavrel_engine;
namespace assets = dunavrel_client::assets;
namespace menu_ui = dunavrel_client::menu_ui;
namespace wide_kit = dunavrel_client::wide_kit;
namespace options_screen = dunavrel_client::options_screen;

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

// The preview as the options page builds it, 200 wide with every effect on, animated on the
// real-time clock a frame at a time from just before the blast to past its end, where it writes
// the most.
void BM_OptionsPreviewFrame(benchmark::State& st) {
    App app;
    app.add_plugins<&headless_plugins>();
    World& w = app.world();
    assets::GameAssets game;
    for (uint32_t p = 0; p < assets::PAGE_COUNT; ++p)
        game.pages.push_back({{p, 1}, {p, 1}, 0.25f, 1.0f});
    w.insert_resource(game);
    dunavrel_client::settings::Settings settings;
    settings.flashes = true;
    settings.effects = dunavrel_client::settings::EffectsLevel::High;
    settings.shake = 10;
    const dunavrel_client::ui_kit::Kit kit{false, &w.resource<assets::GameAssets>()};
    {
        auto commands = w.commands();
        commands.spawn(ui::Node{}).with_children([&](ChildCommands& card) {
            options_screen::spawn_options_preview(card, kit, settings, 200.0f);
        });
    }
    w.flush();
    const SystemId animate = w.register_system<&options_screen::animate_options_preview>();
    int64_t frame = 0;
    for (auto _ : st) {
        // Through the loop, the blast window's frames weighed as often as the fuse's.
        w.resource_mut<RealTime>()->elapsed =
            Duration{1'500'000'000 + (frame++ % 48) * FIXED_TIMESTEP.count()};
        (void)w.run_system(animate);
    }
    size_t pieces = 0;
    w.query<const options_screen::Piece>().each([&](const options_screen::Piece&) { ++pieces; });
    st.counters["pieces"] = static_cast<double>(pieces);
}
BENCHMARK(BM_OptionsPreviewFrame)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

}  // namespace
