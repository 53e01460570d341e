// The twinkle of the kit's sparkles, with manual time.
#include <gtest/gtest.h>

#include <chrono>
#include <numbers>

#include "client/src/base/common/common.hpp"
#include "client/src/base/wide_kit/wide_kit.hpp"
#include "engine/src/app/plugins.hpp"
#include "engine/src/app/state.hpp"
#include "engine/src/app/time.hpp"
#include "engine/src/ui/components.hpp"

namespace dunavrel_client::wide_kit {
namespace {

namespace ui = dunavrel_engine::ui;
using common::AppState;
using dunavrel_engine::Entity;
using std::chrono::nanoseconds;

constexpr float PI = std::numbers::pi_v<float>;

struct ChangedBackgrounds {
    // Holds the count of the latest frame and not a running total, because count_changed
    // overwrites it each time it runs.
    size_t count = 0;
};

void count_changed(dunavrel_engine::SystemCtx& ctx) {
    size_t n = 0;
    // The filter reports components written since this system last ran, even when the value
    // written was equal to the old one. That is what exposes a needless write.
    for (auto item : ctx.query<const ui::BackgroundColor>().changed<ui::BackgroundColor>()) {
        (void)item;
        ++n;
    }
    ctx.resource_mut<ChangedBackgrounds>()->count = n;
}

TEST(WideKitTwinkle, AlphaFollowsPhaseAndClock) {
    struct Row {
        const char* name;
        float phase, t, alpha;
    };
    // Alpha runs from 0.15 to 1. At phase 0 it is 0.15 + 0.85 * 0.25 = 0.3625, which fits a half
    // wave that is squared. The clock advances the wave by 2.4 radians a second, so PI / 4.8
    // seconds equal a phase of PI / 2, and 2 * PI / 2.4 seconds make one cycle.
    const Row rows[] = {
        {"phase 0 at the start", 0.0f, 0.0f, 0.3625f},
        {"brightest", PI / 2, 0.0f, 1.0f},
        {"dimmest", -PI / 2, 0.0f, 0.15f},
        {"the clock moves it as the phase does", 0.0f, PI / 4.8f, 1.0f},
        {"one whole cycle later", 2.1f, 2 * PI / 2.4f, twinkle_alpha(2.1f, 0.0f)},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_NEAR(twinkle_alpha(r.phase, r.t), r.alpha, 1e-5f);
    }
}

TEST(WideKitTwinkle, TheSystemWritesGoldOnlyOnChangeAndOnlyInMenus) {
    dunavrel_engine::App app;
    app.add_plugins<&dunavrel_engine::headless_plugins>();
    app.init_state(AppState::Menu);
    app.add_plugins<&plugin>();
    app.world().insert_resource(ChangedBackgrounds{});
    // The counter runs in Last, after the twinkle system has had its turn in the same frame.
    app.add_systems(dunavrel_engine::Last, dunavrel_engine::system<&count_changed>());
    auto& world = app.world();
    const Entity first = world.spawn(ui::BackgroundColor{}, Twinkle{0.0f}).id();
    const Entity second = world.spawn(ui::BackgroundColor{}, Twinkle{2.1f}).id();
    const Entity plain = world.spawn(ui::BackgroundColor{}).id();
    // A step of zero length runs the systems while the clock stays at 0, so the colours can be
    // compared with the values for t = 0.
    dunavrel_engine::update_by(app, nanoseconds{0});
    EXPECT_EQ(world.get<ui::BackgroundColor>(first)->color, twinkle_colour(0.3625f));
    EXPECT_FLOAT_EQ(twinkle_colour(0.5f).r, 1.0f);
    EXPECT_NEAR(world.get<ui::BackgroundColor>(second)->color.a, twinkle_alpha(2.1f, 0.0f), 1e-6f);
    EXPECT_EQ(world.get<ui::BackgroundColor>(plain)->color, ui::BackgroundColor{}.color);
    // With the clock unmoved the colours come out the same, so no background may be marked as
    // changed.
    dunavrel_engine::update_by(app, nanoseconds{0});
    EXPECT_EQ(world.resource<ChangedBackgrounds>().count, 0u);
    dunavrel_engine::update_by(app, nanoseconds{300'000'000});
    // Two and not three: the background without a Twinkle is left alone.
    EXPECT_EQ(world.resource<ChangedBackgrounds>().count, 2u);

    // A copy, because a reference would follow later writes and the comparison below would prove
    // nothing.
    const ui::BackgroundColor held = *world.get<ui::BackgroundColor>(first);
    for (const AppState away : {AppState::InMatch, AppState::CampaignMap}) {
        // The new state is taken up within the next update, before the twinkle would be drawn
        // anew, so the colour must already hold in that frame.
        world.resource_mut<dunavrel_engine::NextState<AppState>>()->set(away);
        dunavrel_engine::update_by(app, nanoseconds{300'000'000});
        EXPECT_EQ(*world.get<ui::BackgroundColor>(first), held);
    }
    // The editor counts among the places where the kit twinkles. The clock ran on while away, so
    // the alpha jumps to the value for the present time instead of resuming where it stopped.
    world.resource_mut<dunavrel_engine::NextState<AppState>>()->set(AppState::Editor);
    dunavrel_engine::update_by(app, nanoseconds{300'000'000});
    const float t = dunavrel_engine::secs_f32(world.resource<dunavrel_engine::FrameTime>().elapsed);
    EXPECT_NEAR(world.get<ui::BackgroundColor>(first)->color.a, twinkle_alpha(0.0f, t), 1e-6f);
}

}  // namespace
}  // namespace dunavrel_client::wide_kit
