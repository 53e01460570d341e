// What the editor reads of the other modules: the settings' language, the frame clock, the
// shared environment, the no-save marker, the campaign's enemy table and the logs.
#pragma once

#include <memory>
#include <string_view>

#include "client/src/base/assets/assets.hpp"
#include "client/src/base/common/common.hpp"
#include "client/src/base/editor_icons/editor_icons.hpp"
#include "client/src/base/map_thumb/map_thumb.hpp"
#include "client/src/base/settings/settings.hpp"
#include "client/src/base/sprites/sprites.hpp"
#include "client/src/base/texts/texts.hpp"
#include "client/src/base/ui_kit/ui_kit.hpp"
#include "client/src/campaign/campaign_menu/campaign_menu.hpp"
#include "client/src/link/api/api.hpp"
#include "client/src/link/net/net.hpp"
#include "client/src/maps/community/community.hpp"
#include "client/src/maps/editor/canvas/canvas.hpp"
#include "client/src/maps/editor/drafts.hpp"
#include "client/src/maps/editor/editor.hpp"
#include "client/src/maps/rate/rate.hpp"
#include "client/src/match/audio/audio.hpp"
#include "client/src/match/camera/camera.hpp"
#include "client/src/match/input/input.hpp"
#include "client/src/match/session/session.hpp"
#include "client/src/match/touch/touch.hpp"
#include "client/src/screens/match_screen/match_screen.hpp"
#include "client/src/shell/menu/menu.hpp"
#include "client/src/shell/text_input/text_input.hpp"
#include "core/src/campaign/catalog_tables.hpp"
#include "core/src/campaign/level_build.hpp"
#include "core/src/campaign/program_campaign.hpp"
#include "engine/src/app/app.hpp"
#include "engine/src/app/state.hpp"
#include "engine/src/app/time.hpp"
#include "engine/src/ecs/log.hpp"
#include "engine/src/ecs/world.hpp"
#include "engine/src/input/clipboard.hpp"
#include "engine/src/input/mouse.hpp"
#include "engine/src/input/touch.hpp"
#include "engine/src/ui/components.hpp"
#include "engine/src/window/window.hpp"
#include "protocol/src/catalogue/cosmetics_table.hpp"

namespace dunavrel_client::editor::inputs {

inline std::shared_ptr<spdlog::logger> drafts_log() {
    return dunavrel_engine::logger("dunavrel_client::editor::drafts");
}

inline texts::Language language(const dunavrel_engine::World& world) {
    return settings::language(world);
}

inline float frame_secs(const dunavrel_engine::World& world) {
    const auto* t = world.get_resource<dunavrel_engine::FrameTime>();
    return t != nullptr ? dunavrel_engine::secs_f32(t->elapsed) : 0.0f;
}

inline bool saving_off(const dunavrel_engine::World& world) {
    return world.contains_resource<common::NoSave>();
}

dunavrel_core::env::Environment environment(const dunavrel_engine::World& world);

// The campaign's enemy table; none when the catalogue could not read it.
const dunavrel_core::EnemyTable* enemy_table();

// ---- The canvas.

dunavrel_client::input::InputMode input_mode(const dunavrel_engine::World& world);

// The layout's inputs: the camera rig's canvas and its top-left world point, the primary
// window's logical size, the UI scale and the input; none while one of them is missing.
std::optional<FrameInputs> frame_inputs(const dunavrel_engine::World& world);

// One frame of the canvas's input, in canvas units: window points less the UI margin, over the
// UI scale. The wheel's messages are taken whatever happens after.
CanvasInput canvas_input(dunavrel_engine::World& world, dunavrel_engine::SystemCtx& ctx);

// Runs the canvas's actions after the input system, in order.
void queue_canvas_actions(dunavrel_engine::SystemCtx& ctx, std::vector<CanvasAction> list);

// The operations through which the menus and the automated runs open the editor, and those
// through which the text input reads and gives the open document its name and description.
struct Entries {
    void (*enter)(dunavrel_engine::World&) = nullptr;
    void (*enter_from_campaign)(dunavrel_engine::World&) = nullptr;
    void (*start_options)(dunavrel_engine::World&, bool document_mode) = nullptr;
};
void install_entries(dunavrel_engine::App& app, const Entries& entries);

void request_state(dunavrel_engine::World& world, common::AppState state);

// ---- The community maps of the hub.

SharedMap shared_map_of(const api::LevelDetail& detail);
// The community map opened in the hub, once its details are in.
std::optional<SharedMap> opened_community_map(const dunavrel_engine::World& world);
void set_map_notice(dunavrel_engine::World& world, std::string_view text);
// Closes the opened map and the filter panel, and refreshes the tab the hub opens on.
void reset_community_hub(dunavrel_engine::World& world);
void merge_problems(std::vector<dunavrel_core::MapIssue>& list,
                    std::span<const dunavrel_core::MapIssue> added, uint64_t& errors,
                    uint64_t& warnings);
using community::DraftText;
using community::EditorDialog;
using community::EditorSide;
using community::OpenDocument;
using community::ViewedMap;

dunavrel_core::CampaignHandle campaign();

inline std::string_view text(texts::Language lang, texts::EditorText key) {
    return texts::editor_text(lang, key);
}

// ---- The hub's maps.

const dunavrel_core::CustomMap* hub_known_map(const dunavrel_engine::World& world,
                                              const dunavrel_core::MapId& id);
// Reads, compiles and registers a map text as the maps from the server are, within their one
// count; none when it does not build or the count is full.
const dunavrel_core::CustomMap* register_hub_map_text(dunavrel_engine::World& world,
                                                      std::string_view text);

// ---- The hub's nodes.

// The check mark of a selected chip.
inline constexpr uint64_t CHECK_SPRITE = 140;
// The key caps of the hints bar and the arrow they hold.
inline constexpr uint64_t KEY_CAP_SPRITE = 146;
using HubDragScroll = touch::DragScroll;
using assets::atlas_icon_node;
using assets::atlas_image;
using editor::icons::icon_handle;
using ui_kit::char_count;
using ui_kit::ellipsize;
using ui_kit::mix_srgb;
using ui_kit::with_alpha;
dunavrel_engine::ui::Text hub_line_text(std::string text,
                                        const dunavrel_engine::render::LinearColor& colour,
                                        float size);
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
void queue_hub_press(dunavrel_engine::EntityCommands& node, const EditorAction& action);
void hub_twinkles(dunavrel_engine::ChildCommands& parent,
                  std::span<const std::pair<float, float>> positions);
void hub_center_message(dunavrel_engine::ChildCommands& parent, bool touch,
                        const assets::GameAssets* game, const ui_kit::MessageRect& rect,
                        std::string text, const dunavrel_engine::render::LinearColor& colour);
// The official name of built-in arena 0-8.
std::string_view official_map_name(texts::Language lang, uint8_t arena);
std::string_view rating_tag_text(texts::Language lang, std::string_view key);
// The key of map tag number `index` of the catalogue (0-13), and the numbers a map kind offers
// (every one for an empty kind).
inline std::string_view map_tag_key(uint8_t index) {
    return dunavrel_protocol::MAP_TAGS[std::min<size_t>(index,
                                                        dunavrel_protocol::MAP_TAGS.size() - 1)]
        .id;
}
std::vector<uint8_t> map_tags_of_kind(std::string_view kind);
// The accent of mode 0-3 (classic, deathmatch, gold rush, paint).
dunavrel_engine::render::LinearColor mode_colour(uint8_t mode);
// A label chip of the UI kit; the caller attaches its action.
dunavrel_engine::EntityCommands hub_label_chip(dunavrel_engine::ChildCommands& parent, bool touch,
                                               const assets::GameAssets* game,
                                               const ui_kit::LabelChip& chip);
// The rating dialog's column, its buttons queuing the rating's answers.
void hub_rating_dialog(dunavrel_engine::ChildCommands& parent, bool touch,
                       const assets::GameAssets* game, const icons::Icons* icons,
                       texts::Language lang, bool pointer, float width,
                       const rate::RateQuestion& question);
// The features of a registered map, as the match setup lists them, and their names.
std::vector<match_screen::FeatureEntry> feature_icons_of(const dunavrel_core::CustomMap& map);
std::string feature_name(texts::Language lang, uint32_t code);
dunavrel_engine::render::Handle<dunavrel_engine::render::Image> custom_thumb_image(
    const map_thumb::MapThumbs& thumbs, const dunavrel_core::MapId& id,
    const dunavrel_core::CustomMapSet& known);

// ---- What the actions reach.

std::optional<std::string> read_switch(const dunavrel_engine::World& world, std::string_view name);
std::optional<uint64_t> unsigned_switch(const dunavrel_engine::World& world, std::string_view name);
bool system_clipboard_put(std::string_view text);
bool put_on_clipboard(dunavrel_engine::World& world, std::string_view text);
void play_sound(dunavrel_engine::World& world, uint8_t sound);
void send_rating(dunavrel_engine::World& world, uint8_t op, uint8_t value);
bool community_map_open(const dunavrel_engine::World& world);
void close_community_map(dunavrel_engine::World& world);
// Drops the opened community map without asking anything of the server.
void drop_community_map(dunavrel_engine::World& world);
void refresh_community_tab(dunavrel_engine::World& world);
void open_published_map(dunavrel_engine::World& world, uint64_t position);
bool has_community(const dunavrel_engine::World& world);
void open_community_filters(dunavrel_engine::World& world);
void reset_scroll_drag(dunavrel_engine::World& world);

}  // namespace dunavrel_client::editor::inputs
