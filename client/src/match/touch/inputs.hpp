// What the touch module reads of other modules, in one place: the input mode and the touch
// pad, the running match and its player, the screens that hide the controls (pause menu,
// tutorial), the view and the canvas, the settings, the local setup, the phone pads, the
// quality marker, the atlas, and the emote catalogue.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "client/src/base/assets/assets.hpp"
#include "client/src/base/common/common.hpp"
#include "client/src/base/settings/settings.hpp"
#include "client/src/base/ui_kit/ui_kit.hpp"
#include "client/src/link/remote_pad/remote_pad.hpp"
#include "client/src/match/camera/camera.hpp"
#include "client/src/match/emote/emote.hpp"
#include "client/src/match/input/input.hpp"
#include "client/src/match/pause/pause.hpp"
#include "client/src/match/session/session.hpp"
#include "client/src/match/tutorial/tutorial.hpp"
#include "engine/src/app/state.hpp"
#include "engine/src/ecs/world.hpp"
#include "protocol/src/catalogue/cosmetics.hpp"

namespace dunavrel_client::touch::inputs {

inline bool touch_mode(const dunavrel_engine::World& world) {
    const auto* mode = world.get_resource<input::InputMode>();
    return mode != nullptr && *mode == input::InputMode::Touch;
}

inline bool in_match_state(const dunavrel_engine::World& world) {
    const auto* state = world.get_resource<dunavrel_engine::State<common::AppState>>();
    return state != nullptr && state->value == common::AppState::InMatch;
}

inline const session::Match* match(const dunavrel_engine::World& world) {
    return world.get_resource<session::Match>();
}

inline bool pause_menu_open(const dunavrel_engine::World& world) {
    const auto* pause = world.get_resource<pause::PauseState>();
    return pause != nullptr && pause->open;
}

inline bool tutorial_page_open(const dunavrel_engine::World& world) {
    return !tutorial::tutorial_closed(world.get_resource<tutorial::Tutorial>());
}

// The view's cells and whether the canvas fits them exactly; the standard arena without a view.
struct ViewCells {
    uint32_t cols = 15;
    uint32_t rows = 13;
    bool fit_exact = false;
};
inline ViewCells view(const dunavrel_engine::World& world) {
    const auto* v = world.get_resource<camera::View>();
    if (v == nullptr) return {};
    return {v->cols, v->rows, v->fit_exact};
}

// The rig's canvas in UI units; none before the rig exists.
inline std::optional<std::array<uint32_t, 2>> canvas(const dunavrel_engine::World& world) {
    const auto* targets = world.get_resource<camera::RenderTargets>();
    if (targets == nullptr) return std::nullopt;
    return targets->canvas;
}

inline uint8_t render_scale(const dunavrel_engine::World& world) {
    const auto* scale = world.get_resource<camera::WorldRenderScale>();
    return scale != nullptr ? scale->level : 0;
}
inline void raise_render_scale(dunavrel_engine::World& world) {
    if (auto scale = world.get_resource_mut<camera::WorldRenderScale>()) ++scale->level;
}

inline bool quality_fixed(const dunavrel_engine::World& world) {
    return world.contains_resource<common::FixedQuality>();
}

// A phone holds one of the four pad slots.
inline bool phone_pads_present(const dunavrel_engine::World& world) {
    const auto* pads = world.get_resource<remote_pad::RemotePads>();
    if (pads == nullptr) return false;
    for (const remote_pad::PadSlot& slot : pads->slots)
        if (slot.connected) return true;
    return false;
}

inline void set_large_text(dunavrel_engine::World& world, bool on) {
    if (auto layout = world.get_resource_mut<ui_kit::TouchLayout>())
        layout.set_if_neq(&ui_kit::TouchLayout::on, on);
}

// The touch player's equipped emotes: the settings' looks in a local match, the room's looks of
// the local seat online (the empty list, the free emotes, for a seat the room does not cover).
inline std::vector<std::string> equipped_emotes(const dunavrel_engine::World& world,
                                                const session::Match& match) {
    if (match.online) {
        const session::OnlineSeat& online = *match.online;
        if (online.seat >= online.looks.size()) return {};
        return online.looks[online.seat].emotes;
    }
    const auto* s = world.get_resource<settings::Settings>();
    return s != nullptr ? s->looks.emotes : std::vector<std::string>{};
}

// The wheel icon of an emote id, the first icon for an id the catalogue does not know.
inline uint64_t emote_icon(const std::string& id) {
    const auto found = emote::find_emote(id);
    const uint16_t n = found ? std::min<uint16_t>(found->number, emote::EMOTE_KINDS - 1) : 0;
    return assets::BALLOON[0] + n;
}

}  // namespace dunavrel_client::touch::inputs
