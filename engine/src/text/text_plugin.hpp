// The text plugin: the font store with the built-in fonts, and the face and atlas library.
#pragma once

#include "engine/src/app/app.hpp"
#include "engine/src/text/font.hpp"

namespace dunavrel_engine::text {

// The built-in fonts as the text plugin added them.
struct BuiltinFonts {
    FontHandle text = DEFAULT_FONT;  // Barlow Bold
    FontHandle display;              // Russo One
};

// Inserts `Assets<Font>` (the default font first, so that it gets `DEFAULT_FONT`), the
// `BuiltinFonts` and a `FontLibrary`. Needs no window.
void text_plugin(App& app);

}  // namespace dunavrel_engine::text
