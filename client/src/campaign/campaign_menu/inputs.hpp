// What the campaign menu reads and writes of other modules, in one place: the campaign session
// and its saves, the settings (language, server address), the assets and the UI kit, the input
// kind, the menu navigation, the keyboard's Delete key and the touch layout, the phone pads, the
// sounds and voices, the UI size, the clock, the application state, the menu's campaign seam,
// and the seams of `campaign_menu.hpp` for the modules above (the story flow, the map
// thumbnails, the game-server link, the online co-op, the editor).
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "client/src/base/assets/assets.hpp"
#include "client/src/base/common/common.hpp"
#include "client/src/base/settings/settings.hpp"
#include "client/src/base/texts/texts.hpp"
#include "client/src/base/ui_kit/ui_kit.hpp"
#include "client/src/campaign/campaign/campaign.hpp"
#include "client/src/campaign/campaign_menu/campaign_menu.hpp"
#include "client/src/link/remote_pad/remote_pad.hpp"
#include "client/src/match/audio/audio.hpp"
#include "client/src/match/camera/camera.hpp"
#include "client/src/match/input/input.hpp"
#include "client/src/match/render_chefes/render_chefes.hpp"
#include "client/src/shell/menu/menu.hpp"
#include "core/src/campaign/catalog.hpp"
#include "core/src/campaign/catalog_levels.hpp"
#include "core/src/campaign/program_campaign.hpp"
#include "core/src/state/env.hpp"
#include "engine/src/app/state.hpp"
#include "engine/src/app/time.hpp"
#include "engine/src/ecs/log.hpp"
#include "engine/src/ecs/world.hpp"
#include "engine/src/input/button_input.hpp"
#include "engine/src/input/keyboard.hpp"
#include "engine/src/ui/components.hpp"

namespace dunavrel_client::campaign_menu::inputs {

namespace core = dunavrel_core;

inline core::env::Environment environment(const dunavrel_engine::World& world) {
    const auto* shared = world.get_resource<common::env::SharedEnv>();
    return shared != nullptr ? shared->env : core::env::Environment::process();
}

// The campaign map of the catalogue, or none when the campaign data failed to load.
inline const core::MineMap* campaign_map() {
    const auto& catalog = core::campaign_catalog();
    return catalog.map ? &*catalog.map : nullptr;
}

// `KOVARN_STORY_ALL` set to anything but "0": the journal shows every story.
inline bool story_all(const dunavrel_engine::World& world) {
    const auto all = core::env::read_env_var(environment(world), "KOVARN_STORY_ALL");
    return all && *all != "0";
}

inline std::shared_ptr<spdlog::logger> log() {
    return dunavrel_engine::logger("dunavrel_client::campaign_menu");
}

inline uint8_t language(const dunavrel_engine::World& world) {
    return static_cast<uint8_t>(settings::language(world));
}
inline std::string_view text(uint8_t lang, uint8_t index) {
    return campaign::campaign_text(lang, index);
}
inline std::string_view text(uint8_t lang, texts::CampaignMenuText key) {
    return campaign::campaign_text(lang, static_cast<uint8_t>(key));
}
inline std::string_view product_name(uint8_t lang) {
    return texts::menu_text(static_cast<texts::Language>(lang), texts::MenuText::ProductName);
}
inline std::string server_address(const dunavrel_engine::World& world) {
    const auto* s = world.get_resource<settings::Settings>();
    return s != nullptr ? s->server_url : std::string{};
}

inline void add_sound_messages(dunavrel_engine::App& app) {
    app.add_message<audio::PlaySfx>();
    app.add_message<audio::PlayVoice>();
}
// The menu's sounds: a change, a confirmation, back or refused.
inline constexpr uint8_t SOUND_CHANGE = audio::MENU_MOVE;
inline constexpr uint8_t SOUND_CONFIRM = audio::MENU_CONFIRM;
inline constexpr uint8_t SOUND_BACK = audio::MENU_BACK;
inline void play_sfx(dunavrel_engine::World& world, uint8_t sound) {
    world.send(audio::PlaySfx{static_cast<audio::Sfx>(sound)});
}
inline void play_voice(dunavrel_engine::World& world, uint8_t race, uint8_t line) {
    world.send(audio::PlayVoice{race, static_cast<audio::VoiceLine>(line)});
}

inline void request_state(dunavrel_engine::World& world, common::AppState state) {
    if (auto next = world.get_resource_mut<dunavrel_engine::NextState<common::AppState>>())
        next->set(state);
}

inline float real_secs(const dunavrel_engine::World& world) {
    const auto* t = world.get_resource<dunavrel_engine::RealTime>();
    return t != nullptr ? dunavrel_engine::secs_f32(t->elapsed) : 0.0f;
}

// The UI size the screen is laid out in (the camera fit's canvas, else the UI surface).
inline std::array<uint32_t, 2> layout_size(const dunavrel_engine::World& world) {
    if (const auto* targets = world.get_resource<camera::RenderTargets>())
        return {targets->canvas[0], targets->canvas[1]};
    const auto* surface = world.get_resource<dunavrel_engine::ui::UiSurface>();
    if (surface == nullptr) return {480, 270};
    const auto whole = [](float v) { return static_cast<uint32_t>(std::max(v, 0.0f) + 0.5f); };
    return {whole(surface->size.width), whole(surface->size.height)};
}

// A boss's first portrait by its index, and the name of its level (the final boss's disguise
// until `reveal`); empty when the level does not build.
inline uint64_t boss_portrait(uint8_t boss) {
    return render_chefes::boss_visual(boss).portrait_sprite();
}
inline std::string boss_level_name(uint8_t lang, std::string_view boss, bool reveal) {
    const auto level = core::campaign_level(core::campaign_catalog(), boss);
    if (!level) return {};
    const std::string title = campaign::format_campaign_level_title(lang, **level, reveal);
    const std::size_t cut = title.find('\n');
    return cut == std::string::npos ? title : title.substr(cut + 1);
}

inline uint8_t input_kind(const dunavrel_engine::World& world) {
    const auto* mode = world.get_resource<input::InputMode>();
    return mode != nullptr ? static_cast<uint8_t>(*mode) : uint8_t{0};
}
inline bool touch_layout(const dunavrel_engine::World& world) {
    return common::seam_value<ui_kit::TouchLayout>(world).on;
}
inline ui_kit::Kit kit(const dunavrel_engine::World& world) {
    return ui_kit::kit_of(world);
}
inline const assets::GameAssets* game_assets(const dunavrel_engine::World& world) {
    return world.get_resource<assets::GameAssets>();
}

inline std::vector<uint8_t> menu_nav(const dunavrel_engine::World& world) {
    std::vector<uint8_t> out;
    for (const auto a : input::read_menu_nav(world)) out.push_back(static_cast<uint8_t>(a));
    return out;
}
inline bool delete_pressed(const dunavrel_engine::World& world) {
    namespace in = dunavrel_engine::input;
    const auto* keys = world.get_resource<in::ButtonInput<in::KeyCode>>();
    return keys != nullptr && keys->just_pressed(in::KeyCode::Delete);
}

// The connected phone pads (0 without the session), and whether the pairing window is open.
inline uint32_t pad_count(const dunavrel_engine::World& world) {
    const auto* pads = world.get_resource<remote_pad::RemotePads>();
    if (pads == nullptr) return 0;
    return static_cast<uint32_t>(std::count_if(pads->slots.begin(), pads->slots.end(),
                                               [](const auto& s) { return s.connected; }));
}
inline bool pairing_open(const dunavrel_engine::World& world) {
    const auto* pads = world.get_resource<remote_pad::RemotePads>();
    return pads != nullptr && pads->modal_open;
}
// This device serves as another game's pad (the pad module writes the fact).
inline bool serving_as_pad(const dunavrel_engine::World& world) {
    return common::seam_value<input::LocalControllerActive>(world).on;
}
inline void open_phone_pads(dunavrel_engine::World& world) {
    (void)menu::open_phone_pads(world, server_address(world));
}

// The home screen offers the campaign while this module is in.
inline void tell_menu_campaign_is_here(dunavrel_engine::App& app) {
    app.insert_resource(menu::CampaignModulePresent{true});
}

// ---- The seams other modules write ----------------------------------------------------------

inline bool advance_campaign_story(dunavrel_engine::World& world, const StoryRequest& request) {
    return common::run_seam<AdvanceStory>(world, request);
}
inline void show_story_page(dunavrel_engine::World& world, const CrewLine& line) {
    common::run_seam<ShowCrewLine>(world, line);
}
inline std::optional<CrewLine> post_boss_line(dunavrel_engine::World& world, std::string_view node,
                                              float secs) {
    return common::run_seam<PostBossLine>(world, node, secs);
}
inline void story_command(dunavrel_engine::World& world, StoryKey key) {
    common::run_seam<StoryCommand>(world, key);
}
// The campaign map's node panel under `parent`; nothing without the campaign map.
inline void node_panel(dunavrel_engine::World& world, dunavrel_engine::ChildCommands& parent,
                       const NodePanelRequest& request) {
    common::run_seam<MapThumbnails>(world, parent, request);
}
inline LinkState link_state(const dunavrel_engine::World& world) {
    return common::seam_value<LinkState>(world);
}
inline void coop_action(dunavrel_engine::World& world, CoopAction action, uint64_t value = 0,
                        std::string_view node = {}) {
    common::run_seam<CoopActions>(world, action, value, node);
}
inline bool editor_present(const dunavrel_engine::World& world) {
    const auto* e = world.get_resource<EnterEditor>();
    return e != nullptr && e->run != nullptr;
}
inline void enter_editor(dunavrel_engine::World& world) {
    common::run_seam<EnterEditor>(world);
}

}  // namespace dunavrel_client::campaign_menu::inputs
