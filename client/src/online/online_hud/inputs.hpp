// What the online HUD reads of other modules, in one place: whether the running match is online,
// the link's state and ping, the room's notices, the settings' language, the input mode, the
// rig's canvas and the view, the arena picture's place as the HUD lays it out, the large-text
// flag and the text shadow of the UI kit, the real-time clock and its texts.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "client/src/base/common/common.hpp"
#include "client/src/base/settings/settings.hpp"
#include "client/src/base/texts/texts.hpp"
#include "client/src/base/ui_kit/ui_kit.hpp"
#include "client/src/link/net/net.hpp"
#include "client/src/match/camera/camera.hpp"
#include "client/src/match/hud/hud.hpp"
#include "client/src/match/input/input.hpp"
#include "client/src/match/session/session.hpp"
#include "client/src/online/online/online.hpp"
#include "client/src/online/online_hud/online_hud.hpp"
#include "engine/src/app/time.hpp"
#include "engine/src/ecs/world.hpp"

namespace dunavrel_client::online_hud::inputs {

using online::NoticeKind;
using online::OnlineNotices;
using online::RoomNotice;
using texts::Language;
using texts::OnlineHudText;

// The running match mirrors an online match.
inline bool online_match(const dunavrel_engine::World& world) {
    return session::online_seat(world) != nullptr;
}

// The link's state byte (0 down, 2 connected, 3 reconnecting); 0 without the link's resource.
inline constexpr uint8_t LINK_RECONNECTING = net::LINK_RESUMING;
inline uint8_t link_state(const dunavrel_engine::World& world) {
    const auto* link = world.get_resource<net::Net>();
    return link != nullptr ? link->link_state : uint8_t{net::LINK_IDLE};
}
// The link's current ping in ms; none until one is measured.
inline std::optional<uint32_t> ping(const dunavrel_engine::World& world) {
    const auto* link = world.get_resource<net::Net>();
    return link != nullptr ? net::ping_ms(*link) : std::nullopt;
}

inline Language language(const dunavrel_engine::World& world) {
    return settings::language(world);
}

// On-screen touch controls are in use.
inline bool touch_mode(const dunavrel_engine::World& world) {
    const auto* mode = world.get_resource<input::InputMode>();
    return mode != nullptr && *mode == input::InputMode::Touch;
}

// The arena picture on the rig's canvas, as the match HUD lays it out under touch controls.
inline hud::ArenaEdges touch_arena(const dunavrel_engine::World& world) {
    hud::CanvasInputs in;
    if (const auto* targets = world.get_resource<camera::RenderTargets>()) {
        in.width = targets->canvas[0];
        in.height = targets->canvas[1];
    }
    if (const auto* view = world.get_resource<camera::View>()) {
        in.cols = view->cols;
        in.rows = view->rows;
        in.royale_view = view->fit_exact;
    }
    in.touch = true;
    return hud::arena_edges(in);
}

// The UI-wide large-text flag and the sizes it raises.
inline bool large_text(const dunavrel_engine::World& world) {
    return ui_kit::kit_of(world).touch;
}
inline float scaled_size(float size, bool large) {
    return ui_kit::scaled_text_size(size, large);
}
inline dunavrel_engine::ui::TextShadow text_shadow() {
    return ui_kit::text_shadow();
}

// The clock the notices are stamped with.
inline float real_secs(const dunavrel_engine::World& world) {
    const auto* t = world.get_resource<dunavrel_engine::RealTime>();
    return t != nullptr ? static_cast<float>(t->elapsed_secs_f64()) : 0.0f;
}

inline std::string_view text(Language lang, OnlineHudText key) {
    return texts::online_hud_text(lang, key);
}

}  // namespace dunavrel_client::online_hud::inputs
