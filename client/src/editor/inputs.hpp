// What the editor reads of the other modules: the settings' language, the frame clock, the
// shared environment, the no-save marker, the campaign's enemy table and the logs.
#pragma once

#include <memory>
#include <string_view>

#include "client/src/assets/assets.hpp"
#include "client/src/camera/camera.hpp"
#include "client/src/campaign_menu/campaign_menu.hpp"
#include "client/src/common/common.hpp"
#include "client/src/community/community.hpp"
#include "client/src/input/input.hpp"
#include "client/src/map_thumb/map_thumb.hpp"
#include "client/src/match_screen/match_screen.hpp"
#include "client/src/menu/menu.hpp"
#include "client/src/net/net.hpp"
#include "client/src/rate/rate.hpp"
#include "client/src/session/session.hpp"
#include "client/src/settings/settings.hpp"
#include "client/src/sprites/sprites.hpp"
#include "client/src/text_input/text_input.hpp"
#include "client/src/texts/texts.hpp"
#include "client/src/touch/touch.hpp"
#include "client/src/ui_kit/ui_kit.hpp"
#include "core/src/campaign/catalog_tables.hpp"
#include "core/src/campaign/level_build.hpp"
#include "core/src/campaign/program_campaign.hpp"
#include "engine/src/app/app.hpp"
#include "engine/src/app/state.hpp"
#include "engine/src/app/time.hpp"
#include "engine/src/ecs/log.hpp"
#include "engine/src/ecs/world.hpp"
#include "engine/src/ui/components.hpp"
#include "engine/src/window/window.hpp"

namespace dunavrel_client::editor::inputs {

inline std::shared_ptr<spdlog::logger> drafts_log() {
    return dunavrel_engine::logger("dunavrel_client::editor::drafts");
}

inline texts::Language language(const dunavrel_engine::World& world) {
    const auto* s = world.get_resource<settings::Settings>();
    return s != nullptr ? s->lang : texts::Language::Pt;
}

inline float frame_secs(const dunavrel_engine::World& world) {
    const auto* t = world.get_resource<dunavrel_engine::FrameTime>();
    return t != nullptr ? dunavrel_engine::secs_f32(t->elapsed) : 0.0f;
}

inline bool saving_off(const dunavrel_engine::World& world) {
    return world.contains_resource<common::NoSave>();
}

inline dunavrel_core::env::Environment environment(const dunavrel_engine::World& world) {
    const auto* shared = world.get_resource<common::env::SharedEnv>();
    return shared != nullptr ? shared->env : dunavrel_core::env::Environment::process();
}

// The campaign's enemy table; none when the catalogue could not read it.
inline const dunavrel_core::EnemyTable* enemy_table() {
    const auto& enemies = dunavrel_core::campaign_catalog().enemies;
    return enemies ? &*enemies : nullptr;
}

// ---- The canvas.

inline dunavrel_client::input::InputMode input_mode(const dunavrel_engine::World& world) {
    const auto* mode = world.get_resource<dunavrel_client::input::InputMode>();
    return mode != nullptr ? *mode : dunavrel_client::input::InputMode::KeyboardMouse;
}

// The layout's inputs: the camera rig's canvas and its top-left world point, the primary
// window's logical size, the UI scale and the input; none while one of them is missing.
inline std::optional<FrameInputs> frame_inputs(const dunavrel_engine::World& world) {
    const auto* targets = world.get_resource<camera::RenderTargets>();
    const auto* window = world.get_resource<dunavrel_engine::window::Window>();
    const auto* scale = world.get_resource<dunavrel_engine::ui::UiScale>();
    const auto* mode = world.get_resource<dunavrel_client::input::InputMode>();
    if (targets == nullptr || window == nullptr || scale == nullptr || mode == nullptr)
        return std::nullopt;
    const float sf = window->scale_factor > 0.0f ? window->scale_factor : 1.0f;
    FrameInputs in;
    in.screen = {static_cast<float>(targets->canvas[0]), static_cast<float>(targets->canvas[1])};
    in.top_left = targets->light_origin;
    in.window = {static_cast<float>(window->physical_width) / sf,
                 static_cast<float>(window->physical_height) / sf};
    in.ui_scale = scale->factor;
    in.touch = *mode == dunavrel_client::input::InputMode::Touch;
    return in;
}

// The operations through which the menus open the editor.
inline void install_entries(dunavrel_engine::App& app, void (*enter)(dunavrel_engine::World&),
                            void (*enter_from_campaign)(dunavrel_engine::World&)) {
    if (auto neighbours = app.world().get_resource_mut<menu::Neighbours>())
        neighbours->enter_editor = enter;
    app.insert_resource(campaign_menu::EnterEditor{enter_from_campaign});
}

inline void request_state(dunavrel_engine::World& world, common::AppState state) {
    if (auto next = world.get_resource_mut<dunavrel_engine::NextState<common::AppState>>())
        next->set(state);
}

// ---- The community maps of the hub.

inline SharedMap shared_map_of(const api::LevelDetail& detail) {
    return {detail.card.codigo, detail.card.nome, detail.descricao, detail.card.corpo};
}
// The community map opened in the hub, once its details are in.
inline std::optional<SharedMap> opened_community_map(const dunavrel_engine::World& world) {
    const auto* state = world.get_resource<community::CommunityState>();
    if (state == nullptr || !state->opened || !state->opened->detail ||
        !state->opened->status.is(community::PageState::Loaded))
        return std::nullopt;
    return shared_map_of(*state->opened->detail);
}
inline void set_map_notice(dunavrel_engine::World& world, std::string_view text) {
    if (world.contains_resource<community::CommunityState>())
        community::set_map_notice(world, std::string(text));
}
// Closes the opened map and the filter panel, and refreshes the tab the hub opens on.
inline void reset_community_hub(dunavrel_engine::World& world) {
    auto state = world.get_resource_mut<community::CommunityState>();
    if (!state) return;
    if (state.get().opened || state.get().filters_open) {
        state->opened.reset();
        state->filters_open = false;
    }
    community::refresh_community_tab(world);
}
inline void merge_problems(std::vector<dunavrel_core::MapIssue>& list,
                           std::span<const dunavrel_core::MapIssue> added, uint64_t& errors,
                           uint64_t& warnings) {
    const community::MergedProblems merged = community::merge_problems(list, added);
    errors += merged.errors;
    warnings += merged.warnings;
}
using community::DraftText;
using community::EditorSide;
using community::OpenDocument;
using community::ViewedMap;

inline dunavrel_core::CampaignHandle campaign() {
    return dunavrel_core::program_campaign();
}

inline std::string_view text(texts::Language lang, texts::EditorText key) {
    return texts::editor_text(lang, key);
}

// ---- The hub's maps.

inline const dunavrel_core::CustomMap* hub_known_map(const dunavrel_engine::World& world,
                                                     const dunavrel_core::MapId& id) {
    return session::known_maps(world).find(id);
}
// Reads, compiles and registers a map text as the maps from the server are, within their one
// count; none when it does not build or the count is full.
inline const dunavrel_core::CustomMap* register_hub_map_text(dunavrel_engine::World& world,
                                                             std::string_view text) {
    auto map = net::build_server_map(text);
    if (!map) return nullptr;
    return net::register_server_map(world, std::move(*map));
}

// ---- The hub's nodes.

// The check mark of a selected chip.
inline constexpr uint64_t CHECK_SPRITE = 140;
// The key caps of the hints bar and the arrow they hold.
inline constexpr uint64_t KEY_CAP_SPRITE = 146;
using HubDragScroll = touch::DragScroll;
using ui_kit::mix_srgb;
using ui_kit::with_alpha;
inline assets::AtlasIconNode hub_frame(const assets::GameAssets* game, uint64_t sprite,
                                       const dunavrel_engine::render::LinearColor& tint,
                                       float border) {
    return assets::atlas_icon_node(assets::game_or_empty(game), sprite, tint, border);
}
inline dunavrel_engine::ui::ImageNode hub_picture(const assets::GameAssets* game, uint64_t sprite) {
    return assets::atlas_image(assets::game_or_empty(game), sprite);
}
inline dunavrel_engine::ui::Text hub_line_text(std::string text,
                                               const dunavrel_engine::render::LinearColor& colour,
                                               float size) {
    return ui_kit::line_text(std::move(text), colour, size);
}
// A size before the large-text rule, as the layout draws it.
inline float hub_size(bool large, float size) {
    return ui_kit::scaled_text_size(size, large);
}
inline std::string_view maps(texts::Language lang, texts::MapsText key) {
    return texts::maps_text(lang, key);
}
inline std::string_view setup(texts::Language lang, texts::SetupText key) {
    return texts::setup_text(lang, key);
}
// A node that queues the editor action when activated.
inline void queue_hub_press(dunavrel_engine::EntityCommands& node, const EditorAction& action) {
    ui_kit::queue_press(node, [action](dunavrel_engine::World& world) {
        run_editor_action_command(world, action);
    });
}
inline void hub_twinkles(dunavrel_engine::ChildCommands& parent,
                         std::span<const std::pair<float, float>> positions) {
    ui_kit::spawn_twinkles(parent, positions);
}
inline void hub_center_message(dunavrel_engine::ChildCommands& parent, bool touch,
                               const assets::GameAssets* game, const ui_kit::MessageRect& rect,
                               std::string text,
                               const dunavrel_engine::render::LinearColor& colour) {
    ui_kit::spawn_center_message(parent, ui_kit::Kit{touch, game}, rect, std::move(text), colour);
}
// The official name of built-in arena 0-8.
inline std::string_view official_map_name(texts::Language lang, uint8_t arena) {
    dunavrel_core::MapChoice choice;
    choice.builtin = static_cast<dunavrel_core::ArenaIndex>(arena);
    return texts::map_display_name(lang, choice, {});
}
inline std::string_view rating_tag_text(texts::Language lang, std::string_view key) {
    return rate::rating_tag_label(lang, key);
}
// The features of a registered map, as the match setup lists them, and their names.
inline std::vector<match_screen::FeatureEntry> feature_icons_of(
    const dunavrel_core::CustomMap& map) {
    dunavrel_core::CustomMapSet one;
    one.add(map);
    dunavrel_core::MapChoice choice;
    choice.tag = dunavrel_core::MapChoiceTag::Custom;
    choice.custom = map.id;
    return match_screen::map_feature_icons(choice, one);
}
inline std::string feature_name(texts::Language lang, uint32_t code) {
    return match_screen::legend_label(lang, code);
}
inline dunavrel_engine::render::Handle<dunavrel_engine::render::Image> custom_thumb_image(
    const map_thumb::MapThumbs& thumbs, const dunavrel_core::MapId& id,
    const dunavrel_core::CustomMapSet& known) {
    dunavrel_core::MapChoice choice;
    choice.tag = dunavrel_core::MapChoiceTag::Custom;
    choice.custom = id;
    return map_thumb::map_thumb_image(thumbs, choice, known);
}

}  // namespace dunavrel_client::editor::inputs
