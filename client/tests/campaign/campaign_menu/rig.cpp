/*
 * Builds the app the campaign menu tests run in and drives it one frame at a time. The constructor
 * settles the environment first, then adds the engine's plugins and the resources, then the game's
 * plugins, and runs one frame in the menu state before it enters the campaign on request. State
 * changes and key events are only queued, and take effect in the update that follows them. Sounds
 * are read back from the message store by position: take sound_count() before an action and pass
 * it to sounds_since() after it.
 */
#include "client/tests/campaign/campaign_menu/rig.hpp"

namespace dunavrel_client::campaign_menu::testing {

Rig::Rig(std::map<std::string, std::string> env, bool enter) {
    // try_emplace keeps a value the test passed itself, so these three are defaults only.
    env.try_emplace("XDG_CONFIG_HOME", dir_.path().string());
    env.try_emplace("HOME", dir_.path().string());
    env.try_emplace("KOVARN_SETTINGS_RESET", "1");
    const auto e = dunavrel_client::testing::app_env(std::move(env));
    app.add_plugins<&engine::headless_plugins, &engine::input::input_plugin,
                    &engine::text::text_plugin, &engine::ui::ui_plugin>();
    app.world().insert_resource(engine::ui::UiSurface{{480.0f, 270.0f}, 1.0f});
    app.world().insert_resource(test_support::standin_assets());
    app.init_state(common::AppState::Menu);
    app.insert_resource(common::env::SharedEnv{e});
    app.insert_resource(common::env::tutorial_switches(e));
    app.insert_resource(results::Neighbours{});
    app.add_plugins<&settings::plugin, &input::plugin, &session::plugin, &campaign::plugin,
                    &campaign_menu::plugin>();
    app.update();
    if (enter) enter_campaign();
}

campaign::Campaign& Rig::campaign() {
    return *world().resource_mut<campaign::Campaign>();
}
const MenuView& Rig::view() {
    return world().resource<MenuView>();
}
engine::Mut<MenuView> Rig::view_mut() {
    return world().resource_mut<MenuView>();
}
common::AppState Rig::state() {
    return world().resource<engine::State<common::AppState>>().value;
}
std::optional<common::AppState> Rig::requested() {
    return world().resource<engine::NextState<common::AppState>>().pending;
}

void Rig::enter_campaign() {
    world().resource_mut<engine::NextState<common::AppState>>()->set(common::AppState::CampaignMap);
    app.update();
}
void Rig::new_run(uint8_t slot, core::Difficulty d) {
    campaign().saves.slots[slot] = core::new_campaign_run(*core::program_campaign(), d, false, 1);
}

std::vector<uint8_t> Rig::press(std::initializer_list<engine::input::KeyCode> keys) {
    const uint64_t from = sound_count();
    for (const auto k : keys) send_key(k, true);
    app.update();
    // Read before the release frame, so the result holds only what the press caused.
    const auto sounds = sounds_since(from);
    for (const auto k : keys) send_key(k, false);
    app.update();
    return sounds;
}
uint64_t Rig::sound_count() {
    // Without a store no sound has been sent yet, which counts as position 0.
    const auto* store = world().message_store<audio::PlaySfx>();
    return store != nullptr ? store->count() : 0;
}
std::vector<uint8_t> Rig::sounds_since(uint64_t from) {
    std::vector<uint8_t> out;
    const auto* store = world().message_store<audio::PlaySfx>();
    // Starts at the oldest message still held if `from` lies before it: with from 3 and oldest 5,
    // reading begins at 5.
    for (uint64_t i = std::max(from, store->oldest()); i < store->count(); ++i)
        out.push_back(static_cast<uint8_t>(store->at(i).sound));
    return out;
}
std::size_t Rig::roots() {
    std::size_t n = 0;
    for (auto [entity, root] : world().query<const Root>()) {
        (void)entity;
        (void)root;
        ++n;
    }
    return n;
}

void Rig::send_key(engine::input::KeyCode key, bool down) {
    engine::input::KeyboardInput event;
    event.key_code = key;
    event.state = down ? engine::input::ButtonState::Pressed : engine::input::ButtonState::Released;
    world().send(event);
}

}  // namespace dunavrel_client::campaign_menu::testing
