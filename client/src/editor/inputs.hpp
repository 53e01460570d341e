// What the editor reads of the other modules: the settings' language, the frame clock, the
// shared environment, the no-save marker, the campaign's enemy table and the logs.
#pragma once

#include <memory>
#include <string_view>

#include "client/src/audio/audio.hpp"
#include "client/src/autoshot/autoshot.hpp"
#include "client/src/camera/camera.hpp"
#include "client/src/campaign_menu/campaign_menu.hpp"
#include "client/src/common/common.hpp"
#include "client/src/community/community.hpp"
#include "client/src/menu/menu.hpp"
#include "client/src/rate/rate.hpp"
#include "client/src/settings/settings.hpp"
#include "client/src/text_input/text_input.hpp"
#include "client/src/texts/texts.hpp"
#include "client/src/touch/touch.hpp"
#include "core/src/campaign/catalog_tables.hpp"
#include "core/src/campaign/program_campaign.hpp"
#include "engine/src/app/app.hpp"
#include "engine/src/app/state.hpp"
#include "engine/src/app/time.hpp"
#include "engine/src/ecs/log.hpp"
#include "engine/src/ecs/world.hpp"
#include "engine/src/input/clipboard.hpp"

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

// The operations through which the menus and the automated runs open the editor, and those
// through which the text input reads and gives the open document its name and description.
struct Entries {
    void (*enter)(dunavrel_engine::World&) = nullptr;
    void (*enter_from_campaign)(dunavrel_engine::World&) = nullptr;
    void (*start_options)(dunavrel_engine::World&, bool document_mode) = nullptr;
};
inline void install_entries(dunavrel_engine::App& app, const Entries& entries) {
    if (auto neighbours = app.world().get_resource_mut<menu::Neighbours>()) {
        neighbours->enter_editor = entries.enter;
        neighbours->commit_map_text = [](dunavrel_engine::World& world, menu::TextFieldKind kind,
                                         const std::string& value) {
            set_document_text(world, kind == menu::TextFieldKind::MapDescription, value);
        };
        neighbours->map_text = [](const dunavrel_engine::World& world, menu::TextFieldKind kind) {
            return document_text(world, kind == menu::TextFieldKind::MapDescription);
        };
    }
    app.insert_resource(campaign_menu::EnterEditor{entries.enter_from_campaign});
    app.insert_resource(autoshot::EditorStartOptions{entries.start_options});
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

// ---- What the actions reach.

// A switch that is an unsigned 64-bit decimal: an optional "+", then digits only, no overflow.
inline std::optional<uint64_t> parse_unsigned(std::string_view text) {
    if (text.starts_with('+')) text.remove_prefix(1);
    if (text.empty()) return std::nullopt;
    uint64_t value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        const auto digit = static_cast<uint64_t>(c - '0');
        if (value > (UINT64_MAX - digit) / 10) return std::nullopt;
        value = value * 10 + digit;
    }
    return value;
}
inline std::optional<std::string> read_switch(const dunavrel_engine::World& world,
                                              std::string_view name) {
    return dunavrel_core::env::read_env_var(environment(world), name);
}
inline std::optional<uint64_t> unsigned_switch(const dunavrel_engine::World& world,
                                               std::string_view name) {
    const auto value = read_switch(world, name);
    return value ? parse_unsigned(*value) : std::nullopt;
}
inline bool system_clipboard_put(std::string_view text) {
    return dunavrel_engine::input::set_clipboard_text(text).has_value();
}
inline bool put_on_clipboard(dunavrel_engine::World& world, std::string_view text) {
    const auto* clipboard = world.get_resource<EditorClipboard>();
    return clipboard != nullptr && clipboard->put != nullptr && clipboard->put(text);
}
inline void play_sound(dunavrel_engine::World& world, uint8_t sound) {
    world.send(audio::PlaySfx{static_cast<audio::Sfx>(sound)});
}
inline void send_rating(dunavrel_engine::World& world, uint8_t op, uint8_t value) {
    rate::send_map_rating(world, op, value);
}
inline bool community_map_open(const dunavrel_engine::World& world) {
    const auto* state = world.get_resource<community::CommunityState>();
    return state != nullptr && state->opened.has_value();
}
inline void close_community_map(dunavrel_engine::World& world) {
    community::close_community_map(world);
}
// Drops the opened community map without asking anything of the server.
inline void drop_community_map(dunavrel_engine::World& world) {
    auto state = world.get_resource_mut<community::CommunityState>();
    if (state && state.get().opened) state->opened.reset();
}
inline void refresh_community_tab(dunavrel_engine::World& world) {
    if (world.contains_resource<community::CommunityState>())
        community::refresh_community_tab(world);
}
inline void open_published_map(dunavrel_engine::World& world, uint64_t position) {
    community::CommunityAction action;
    action.tag = community::CommunityCommand::OpenMyMap;
    action.n = position;
    community::community_action(world, action);
}
inline bool has_community(const dunavrel_engine::World& world) {
    return world.contains_resource<community::CommunityState>();
}
inline void open_community_filters(dunavrel_engine::World& world) {
    auto state = world.get_resource_mut<community::CommunityState>();
    if (state && !state.get().filters_open) state->filters_open = true;
}
inline void reset_scroll_drag(dunavrel_engine::World& world) {
    if (auto drag = world.get_resource_mut<touch::ScrollDrag>()) {
        touch::ScrollDrag reset = drag.get();
        touch::reset_drag(reset);
        drag.set_if_neq(reset);
    }
}

}  // namespace dunavrel_client::editor::inputs
