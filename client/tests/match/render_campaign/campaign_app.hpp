// A headless app with the campaign renderer on a campaign match whose enemies and miners the
// test places: frames of no time (so that the test's own `Track` holds), the drawing fraction,
// the effects level and the real clock set by the test. The bodies are in campaign_app.cpp.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <string_view>
#include <variant>
#include <vector>

#include "client/src/base/assets/assets.hpp"
#include "client/src/base/common/common.hpp"
#include "client/src/base/settings/settings.hpp"
#include "client/src/base/sprites/sprites.hpp"
#include "client/src/match/render_campaign/render_campaign.hpp"
#include "client/src/match/session/session.hpp"
#include "core/src/campaign/catalog.hpp"
#include "core/src/campaign/program_campaign.hpp"
#include "core/src/state/new_game.hpp"
#include "engine/src/app/plugins.hpp"
#include "engine/src/app/state.hpp"
#include "engine/src/transform/transform.hpp"

namespace dunavrel_client::render_campaign::test_support {

namespace engine = dunavrel_engine;
namespace core = dunavrel_core;
using engine::transform::Transform;
using engine::transform::Visibility;

struct CampaignApp : ::testing::Test {
    CampaignApp();
    engine::World& world() { return app.world(); }

    // A match of the mode, entered; for the campaign its level emptied of enemies and miners.
    void start(core::Mode mode);
    void leave();
    core::GameState& game();
    core::LevelState& level();
    Track& track();

    // A frame in which no time passes: no fixed step, so `Track` stays as the test left it.
    void frame();
    // A frame with the real clock at `seconds`.
    void frame_at(float seconds);
    void set_alpha(float a);
    void set_effects(settings::EffectsLevel e);

    static uint8_t kind_of(std::string_view id);
    // An enemy of kind `id` at the centre of cell (c, r), facing down, whole.
    core::Enemy& add_enemy(std::string_view id, int32_t c, int32_t r, uint8_t state = 0);
    core::Miner& add_miner(int32_t c, int32_t r, uint8_t state, uint16_t age);

    // The pool entity of a marker at a slot (and star number).
    template <class Marker>
    engine::Entity slot(size_t k, size_t star = 0) {
        engine::Entity found{};
        world().query<const Marker>().each([&](engine::Entity e, const Marker& m) {
            if constexpr (requires { m.star; }) {
                if (m.slot == k && m.star == star) found = e;
            } else if (m.slot == k) {
                found = e;
            }
        });
        return found;
    }
    template <class Marker>
    size_t count() {
        size_t n = 0;
        world().query<const Marker>().each([&](const Marker&) { ++n; });
        return n;
    }
    template <class Marker>
    size_t shown_count() {
        size_t n = 0;
        world().query<const Visibility>().template with<Marker>().each(
            [&](const Visibility& v) { n += v != Visibility::Hidden; });
        return n;
    }
    bool shown(engine::Entity e);
    const Transform& transform(engine::Entity e);
    const sprites::Sprite& sprite(engine::Entity e);
    // Whether the sprite shows picture `index` of the atlas table.
    bool shows(engine::Entity e, uint64_t index);

    engine::App app;
};

}  // namespace dunavrel_client::render_campaign::test_support
