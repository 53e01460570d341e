// The keys whose names read differently in each language, by their names' keys in the texts.
#pragma once

#include <array>

#include "client/src/base/settings/inputs.hpp"
#include "engine/src/input/key_code.hpp"

namespace dunavrel_client::settings {

struct LocalizedKey {
    dunavrel_engine::input::KeyCode key;
    texts::KeyNameText name;
};

// These names take precedence over the key table's labels.
inline constexpr auto LOCALIZED_KEYS = std::to_array<LocalizedKey>({
    {dunavrel_engine::input::KeyCode::AltLeft, texts::KeyNameText::AltLeft},
    {dunavrel_engine::input::KeyCode::AltRight, texts::KeyNameText::AltRight},
    {dunavrel_engine::input::KeyCode::ControlLeft, texts::KeyNameText::ControlLeft},
    {dunavrel_engine::input::KeyCode::ControlRight, texts::KeyNameText::ControlRight},
    {dunavrel_engine::input::KeyCode::ShiftLeft, texts::KeyNameText::ShiftLeft},
    {dunavrel_engine::input::KeyCode::ShiftRight, texts::KeyNameText::ShiftRight},
    {dunavrel_engine::input::KeyCode::Space, texts::KeyNameText::Space},
    {dunavrel_engine::input::KeyCode::ArrowDown, texts::KeyNameText::ArrowDown},
    {dunavrel_engine::input::KeyCode::ArrowLeft, texts::KeyNameText::ArrowLeft},
    {dunavrel_engine::input::KeyCode::ArrowRight, texts::KeyNameText::ArrowRight},
    {dunavrel_engine::input::KeyCode::ArrowUp, texts::KeyNameText::ArrowUp},
});

}  // namespace dunavrel_client::settings
