// What the text fields read and write of other modules: the menu state and its stand-ins, the
// settings, the texts, the sounds, the clocks, the input mode, and the protocol's name checks.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "client/src/base/common/common.hpp"
#include "client/src/base/menu_ui/menu_ui.hpp"
#include "client/src/base/settings/settings.hpp"
#include "client/src/base/texts/texts.hpp"
#include "client/src/link/account/account.hpp"
#include "client/src/link/api/api.hpp"
#include "client/src/match/audio/audio.hpp"
#include "client/src/match/input/input.hpp"
#include "client/src/shell/menu/menu.hpp"
#include "core/src/state/utf8.hpp"
#include "engine/src/app/time.hpp"
#include "engine/src/ecs/world.hpp"
#include "protocol/src/names/names.hpp"

namespace dunavrel_client::text_input::inputs {

// The items of a sign-in page, in focus order: the sign-in screen's rows.
inline std::span<const account::AccountItem> sign_in_items(online_ui::LoginStep step) {
    return account::sign_in_items(step);
}

inline float frame_secs(const dunavrel_engine::World& world) {
    const auto* t = world.get_resource<dunavrel_engine::FrameTime>();
    return t != nullptr ? dunavrel_engine::secs_f32(t->elapsed) : 0.0f;
}

inline bool touch_active(const dunavrel_engine::World& world) {
    const auto* mode = world.get_resource<input::InputMode>();
    return mode != nullptr && *mode == input::InputMode::Touch;
}

inline void play_sfx(dunavrel_engine::World& world, audio::Sfx sound) {
    world.send(audio::PlaySfx{sound});
}

inline std::optional<std::string> sanitize_player_name(std::string_view text) {
    return common::sanitize_player_name(text);
}

// The protocol's checks of nicknames, e-mail addresses, e-mailed codes and clan names.
namespace name_checks {
using dunavrel_protocol::strip_code_separators;
using dunavrel_protocol::valid_clan_name;
using dunavrel_protocol::valid_email;
using dunavrel_protocol::valid_nickname;
}  // namespace name_checks

}  // namespace dunavrel_client::text_input::inputs
