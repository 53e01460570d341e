// What the phone-pad screens read and run of other modules: the settings' language, the UI
// canvas, the kit, the menu navigation, the QR encoder and the pad host's operations.
#pragma once

#include <cstdint>
#include <vector>

#include "client/src/base/assets/assets.hpp"
#include "client/src/base/common/common.hpp"
#include "client/src/base/qr/qr.hpp"
#include "client/src/base/settings/settings.hpp"
#include "client/src/base/texts/texts.hpp"
#include "client/src/base/ui_kit/ui_kit.hpp"
#include "client/src/link/remote_pad/remote_pad.hpp"
#include "client/src/match/input/input.hpp"
#include "client/src/online/pad_host/pad_host.hpp"
#include "engine/src/ecs/world.hpp"
#include "engine/src/ui/components.hpp"

namespace dunavrel_client::remote_pad_ui::inputs {

// The settings' language byte: 0 Portuguese, 1 English, 2 Spanish.
inline uint8_t language(const dunavrel_engine::World& world) {
    return static_cast<uint8_t>(settings::language(world));
}
inline texts::Language lang_of(uint8_t language) {
    return static_cast<texts::Language>(language);
}
inline std::string_view text(uint8_t language, texts::PadText key) {
    return texts::pad_text(lang_of(language), key);
}

// The UI canvas in whole logical pixels.
inline std::array<uint32_t, 2> canvas(const dunavrel_engine::World& world) {
    const auto* surface = world.get_resource<dunavrel_engine::ui::UiSurface>();
    if (surface == nullptr) return {1280, 720};
    return {static_cast<uint32_t>(surface->size.width),
            static_cast<uint32_t>(surface->size.height)};
}

using assets::display_font;

inline std::vector<input::NavAction> menu_nav(const dunavrel_engine::World& world) {
    return input::read_menu_nav(world);
}

inline void start_local_controller(dunavrel_engine::World& world) {
    pad_host::start_local_controller(world);
}

// The frame pictures: the card's, a button's and its focused one, the close and the device rows'.
inline constexpr uint64_t CARD_FRAME = assets::UI_FRAMES[0];      // 136
inline constexpr uint64_t BUTTON_FRAME = assets::UI_FRAMES[2];    // 138
inline constexpr uint64_t FOCUS_FRAME = assets::UI_FRAMES[3];     // 139
inline constexpr uint64_t CLOSE_FRAME = assets::UI_FRAMES_3[5];   // 10608
inline constexpr uint64_t DEVICE_FRAME = assets::UI_FRAMES_3[9];  // 10612

}  // namespace dunavrel_client::remote_pad_ui::inputs
