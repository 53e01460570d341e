/*
 * Sets up a headless app and a match in it, and gives a test references into the live state to
 * edit. The constructor registers the plugins and resources and runs a first frame; `start` then
 * inserts a one-player match and enters it. From there a test changes the level, `Track`, settings
 * or clock in place, and the change shows only once `frame` or `frame_at` has run the systems. The
 * readers at the end look at the components those systems left on an entity.
 */
#include "client/tests/match/render_campaign/campaign_app.hpp"
#include "core/src/state/units.hpp"

namespace dunavrel_client::render_campaign::test_support {

CampaignApp::CampaignApp() {
    app.add_plugins<&engine::headless_plugins, &plugin>();
    app.init_state(common::AppState::Menu);
    engine::World& w = app.world();
    w.init_resource<engine::render::Assets<engine::render::Image>>();
    w.init_resource<engine::render::Assets<engine::render::AtlasLayout>>();
    assets::start_game_assets(w);
    w.insert_resource(session::Interp{});
    w.insert_resource(settings::Settings{});
    frame();
}

void CampaignApp::start(core::Mode mode) {
    core::MatchSetup setup;
    setup.mode = mode;
    setup.players = 1;
    world().insert_resource(session::Match{
        core::new_game(setup, 5, std::nullopt, nullptr, core::program_campaign()), {0}});
    // Another mode holds no LevelState, so its match stays as created. The boss goes too, so that
    // only what the test places is drawn.
    if (auto* l = std::get_if<core::LevelState>(&game().mode_state)) {
        l->enemies.clear();
        l->miners.clear();
        l->boss.reset();
    }
    world().resource_mut<engine::NextState<common::AppState>>()->set(common::AppState::InMatch);
    frame();
}

void CampaignApp::leave() {
    world().resource_mut<engine::NextState<common::AppState>>()->set(common::AppState::Menu);
    frame();
}

core::GameState& CampaignApp::game() {
    return world().resource_mut<session::Match>().bypass().game;
}
core::LevelState& CampaignApp::level() {
    // Throws std::bad_variant_access when the match is not in campaign mode.
    return std::get<core::LevelState>(game().mode_state);
}
Track& CampaignApp::track() {
    return world().resource_mut<Track>().bypass();
}

void CampaignApp::frame() {
    engine::update_by(app, std::chrono::nanoseconds{0});
}

void CampaignApp::frame_at(float seconds) {
    // The product is a double, so 10.25 becomes 10,250,000,000 ns without the rounding of a float.
    world().resource_mut<engine::RealTime>()->elapsed =
        std::chrono::nanoseconds{static_cast<int64_t>(seconds * 1e9)};
    frame();
}

void CampaignApp::set_alpha(float a) {
    world().resource_mut<session::Interp>()->alpha = a;
}

void CampaignApp::set_effects(settings::EffectsLevel e) {
    world().resource_mut<settings::Settings>()->effects = e;
}

uint8_t CampaignApp::kind_of(std::string_view id) {
    const auto& table = core::campaign_catalog().enemies;
    const auto k = core::enemy_index(*table, id);
    EXPECT_TRUE(k.has_value()) << id;
    // An unknown id fails the test but still yields kind 0, so the run goes on.
    return static_cast<uint8_t>(k.value_or(0));
}

core::Enemy& CampaignApp::add_enemy(std::string_view id, int32_t c, int32_t r, uint8_t state) {
    core::Enemy e;
    e.kind = kind_of(id);
    e.x = core::cell_centre(c);
    e.y = core::cell_centre(r);
    e.state = state;
    e.dir = core::Direction::Down;
    // Numbered from 1 by list size: the third enemy added gets 3, provided none was removed in
    // between.
    e.serial = static_cast<uint16_t>(level().enemies.size() + 1);
    e.health = (*core::campaign_catalog().enemies)[e.kind].vida;
    level().enemies.push_back(e);
    return level().enemies.back();
}

core::Miner& CampaignApp::add_miner(int32_t c, int32_t r, uint8_t state, uint16_t age) {
    core::Miner m;
    m.x = core::cell_centre(c);
    m.y = core::cell_centre(r);
    m.state = state;
    m.age = age;
    level().miners.push_back(m);
    return level().miners.back();
}

bool CampaignApp::shown(engine::Entity e) {
    return *world().get<Visibility>(e) != Visibility::Hidden;
}
const Transform& CampaignApp::transform(engine::Entity e) {
    return *world().get<Transform>(e);
}
const sprites::Sprite& CampaignApp::sprite(engine::Entity e) {
    return *world().get<sprites::Sprite>(e);
}

bool CampaignApp::shows(engine::Entity e, uint64_t index) {
    const sprites::Sprite want =
        assets::atlas_sprite(world().resource<assets::GameAssets>(), index);
    const sprites::Sprite& got = sprite(e);
    // A sprite without an atlas never matches, even when its image is the same.
    return got.atlas && want.atlas && got.atlas->index == want.atlas->index &&
           got.image == want.image;
}

}  // namespace dunavrel_client::render_campaign::test_support
