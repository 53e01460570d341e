// What the campaign map reads and writes of other modules, in one place: the campaign menu's
// page, selection, node command and node-panel seam, the active run, the crew and the
// catalogue's campaign map and levels, the campaign texts, the settings' language and effects,
// the large-text flag, the atlas pictures and sprite frames, the image store, the camera's
// canvas, view and lighting, the real clock, the pointer and the window, and the names of the
// pictures it shows.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "client/src/base/assets/assets.hpp"
#include "client/src/base/common/common.hpp"
#include "client/src/base/settings/settings.hpp"
#include "client/src/base/sprites/sprites.hpp"
#include "client/src/base/texts/texts.hpp"
#include "client/src/base/ui_kit/ui_kit.hpp"
#include "client/src/campaign/campaign/campaign.hpp"
#include "client/src/campaign/campaign_map/campaign_map.hpp"
#include "client/src/campaign/campaign_menu/campaign_menu.hpp"
#include "client/src/match/camera/camera.hpp"
#include "client/src/match/looks/looks.hpp"
#include "core/src/campaign/catalog.hpp"
#include "core/src/campaign/catalog_levels.hpp"
#include "core/src/campaign/program_campaign.hpp"
#include "engine/src/app/app.hpp"
#include "engine/src/app/time.hpp"
#include "engine/src/ecs/log.hpp"
#include "engine/src/ecs/world.hpp"
#include "engine/src/input/button_input.hpp"
#include "engine/src/input/mouse.hpp"
#include "engine/src/input/touch.hpp"
#include "engine/src/text/case_mapping.hpp"
#include "engine/src/window/window.hpp"
#include "generated/atlas/sprite_ids.hpp"

namespace dunavrel_client::campaign_map::inputs {

namespace core = dunavrel_core;

inline constexpr uint64_t NODE_MARKERS = assets::MAP_NODE_MARKERS[0];  // closed, open, cleared,
                                                                       // branch, boss, -, start
inline constexpr uint64_t START_MARKER = assets::MAP_NODE_MARKERS[6];
inline constexpr uint64_t OTHER_BOSS_MARKER = assets::MAP_NODE_MARKERS[4];
inline constexpr uint64_t BOSS_MARKERS = assets::MAP_BOSS_MARKERS[0];  // two frames a boss
inline constexpr uint64_t REQUIREMENT_ICONS = assets::MAP_REQUIREMENT_ICONS[0];  // by region:
                                                                                 // beaten, due
inline constexpr uint64_t SIGNS = assets::MAP_SIGNS[0];                          // unlit, lit
inline constexpr uint64_t JUNCTIONS = assets::MAP_JUNCTIONS[0];
inline constexpr uint64_t CURSOR = assets::MAP_CURSOR[0];
inline constexpr uint64_t FAR_BAT = assets::CREATURES_0[50];
inline constexpr uint64_t MINER = assets::MINER_BODY[0];
inline constexpr uint64_t MINER_SHADOW = assets::BLOB_SHADOWS[1];
inline constexpr uint64_t LOCK = assets::CAMPAIGN_UI_ICONS[13];
inline constexpr std::array<uint64_t, 3> MEDALS = {assets::MEDAL_ICONS[0], assets::MEDAL_ICONS[1],
                                                   assets::MEDAL_ICONS[2]};

// The map page is the run page; its selection is the node the menu shows.
struct MenuFacts {
    bool map_page = false;
    std::string selected;
};
inline MenuFacts menu(const dunavrel_engine::World& world) {
    const auto* view = world.get_resource<campaign_menu::MenuView>();
    if (view == nullptr) return {};
    return {view->page.tag == campaign_menu::PageTag::Run, view->node};
}
// The menu's selection alone, without a copy.
inline std::string_view selected(const dunavrel_engine::World& world) {
    const auto* view = world.get_resource<campaign_menu::MenuView>();
    return view != nullptr ? std::string_view(view->node) : std::string_view();
}

// The real clock: this frame's seconds and the seconds since start.
struct Clock {
    float dt = 0.0f;
    float t = 0.0f;
};
inline Clock real_clock(const dunavrel_engine::World& world) {
    const auto* time = world.get_resource<dunavrel_engine::RealTime>();
    if (time == nullptr) return {};
    return {time->delta_secs(), dunavrel_engine::secs_f32(time->elapsed)};
}

// The crew on the map: the campaign's players and bots, and the race of each of them as the
// level would dress them.
inline std::pair<uint32_t, uint32_t> crew_count(const dunavrel_engine::World& world) {
    const auto* c = world.get_resource<campaign::Campaign>();
    return c != nullptr ? std::pair<uint32_t, uint32_t>{c->people, c->bots}
                        : std::pair<uint32_t, uint32_t>{1, 0};
}
inline std::vector<uint8_t> crew_races(const dunavrel_engine::World& world, std::size_t n) {
    const auto* crew = world.get_resource<looks::CampaignCrew>();
    if (crew == nullptr || !crew->crew) return looks::races_from_crew(n, nullptr, {}, 0);
    return looks::races_from_crew(n, nullptr, crew->crew->races, crew->crew->chosen);
}
// A race's miner pictures as the arena draws them: the first of its body sheet, its overalls,
// its back pieces, faces and hats (both sheets in the frame order of the body's).
struct RaceSheets {
    uint64_t body = 0, outfit = 0, backs = 0, faces = 0, hats = 0;
};
inline RaceSheets race_sheets(uint8_t race) {
    const std::size_t r = race < assets::RACE_BODIES.size() ? race : 0;
    return {assets::RACE_BODIES[r][0], assets::RACE_OUTFITS[r][0], assets::RACE_BACKS[r][0],
            assets::RACE_FACES[r][0], assets::RACE_HATS[r][0]};
}
// The overalls' colour of a crew slot, the arena's player colours.
inline std::array<float, 3> slot_colour(uint8_t slot) {
    return common::PLAYER_COLOURS[slot % 4];
}
inline uint8_t effects(const dunavrel_engine::World& world) {
    const auto* s = world.get_resource<settings::Settings>();
    return static_cast<uint8_t>(s != nullptr ? s->effects : settings::EffectsLevel::Low);
}

inline std::optional<core::CampaignRun> active_run(const dunavrel_engine::World& world) {
    const auto* c = world.get_resource<campaign::Campaign>();
    return c != nullptr ? campaign::active_campaign_run(*c) : std::nullopt;
}
inline bool gold_ending_earned(const dunavrel_engine::World& world) {
    const auto* c = world.get_resource<campaign::Campaign>();
    return c != nullptr && campaign::campaign_gold_ending_earned(*c);
}

// The catalogue's campaign map, or none when it failed to load.
inline const core::MineMap* campaign_map() {
    const auto map = core::campaign_map_or_error(core::campaign_catalog());
    return map ? *map : nullptr;
}
// The name of a level in a language, or none when the level does not build.
inline std::optional<std::string> level_name(std::string_view id, uint8_t lang, bool gold) {
    const auto level = core::campaign_level(core::campaign_catalog(), id);
    if (!level) return std::nullopt;
    if ((*level)->id == "falso-coracao" && !gold)
        return std::string(texts::golden_heart_name(static_cast<texts::Language>(lang)));
    const core::Names& n = (*level)->nome;
    return lang == 0 ? n.pt : lang == 1 ? n.en : n.es;
}
inline std::string upper(std::string_view text) {
    return dunavrel_engine::text::to_upper(text);
}

inline std::shared_ptr<spdlog::logger> log() {
    return dunavrel_engine::logger("dunavrel_client::campaign_map");
}

inline std::string_view text(uint8_t lang, uint8_t index) {
    return campaign::campaign_text(lang, index);
}

inline std::string_view golden_heart_name(uint8_t lang) {
    return texts::golden_heart_name(static_cast<texts::Language>(lang));
}

inline uint8_t language(const dunavrel_engine::World& world) {
    return static_cast<uint8_t>(settings::language(world));
}
inline bool large_text(const dunavrel_engine::World& world) {
    return common::seam_value<ui_kit::TouchLayout>(world).on;
}
inline const assets::GameAssets* game_assets(const dunavrel_engine::World& world) {
    return world.get_resource<assets::GameAssets>();
}
inline dunavrel_engine::ui::TextShadow text_shadow() {
    return ui_kit::text_shadow();
}

// The visible world: the canvas's size and its top-left corner (y up).
struct WorldView {
    std::array<uint32_t, 2> size{480, 270};
    std::array<float, 2> corner{};
};
inline WorldView world_view(const dunavrel_engine::World& world) {
    const auto* t = world.get_resource<camera::RenderTargets>();
    return t != nullptr ? WorldView{t->canvas, t->light_origin} : WorldView{};
}
// The view's tiles and its top-left corner, written only when it differs.
inline std::array<uint32_t, 2> view_tiles(const dunavrel_engine::World& world) {
    const auto* view = world.get_resource<camera::View>();
    return view != nullptr
               ? std::array<uint32_t, 2>{view->cols, view->rows}
               : std::array<uint32_t, 2>{dunavrel_core::ARENA_WIDTH, dunavrel_core::ARENA_HEIGHT};
}
inline void set_view_corner(dunavrel_engine::World& world, std::array<float, 2> corner) {
    if (auto view = world.get_resource_mut<camera::View>())
        view.set_if_neq(&camera::View::scroll, corner);
}
using camera::Light;
using camera::Lighting;
// The world view's scroll back at its origin.
inline void reset_view(dunavrel_engine::World& world) {
    if (auto view = world.get_resource_mut<camera::View>()) {
        view->scroll = {0.0f, 0.0f};
        view->scroll_smooth = {0.0f, 0.0f};
    }
}

// A plate's press: the campaign menu's node command (select, or go down when selected).
inline void queue_pick(dunavrel_engine::Commands commands, std::string node) {
    campaign_menu::queue_action(commands, [node = std::move(node)](dunavrel_engine::World& w) {
        campaign_menu::pick_campaign_node(w, node);
    });
}

// The image store the thumbnails go to; none in a windowless app without the renderer.
inline dunavrel_engine::Mut<dunavrel_engine::render::Assets<dunavrel_engine::render::Image>>
image_store(dunavrel_engine::World& world) {
    return world
        .get_resource_mut<dunavrel_engine::render::Assets<dunavrel_engine::render::Image>>();
}

// Fills the campaign menu's node panel with `build`.
inline void install_node_panel(dunavrel_engine::App& app,
                               void (*build)(dunavrel_engine::World&,
                                             dunavrel_engine::ChildCommands&,
                                             const campaign_menu::NodePanelRequest&)) {
    app.insert_resource(campaign_menu::MapThumbnails{build});
}

}  // namespace dunavrel_client::campaign_map::inputs
