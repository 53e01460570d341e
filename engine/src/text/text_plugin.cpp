// The text plugin.
#include "engine/src/text/text_plugin.hpp"

#include "engine/src/ecs/check.hpp"
#include "engine/src/text/embedded_fonts.hpp"
#include "engine/src/text/font_library.hpp"

namespace dunavrel_engine::text {

// Fills the font store with the built-in fonts, then publishes their handles and an empty
// `FontLibrary`; the store has to exist before it is borrowed.
void text_plugin(App& app) {
    app.init_resource<render::Assets<Font>>();
    auto fonts = app.world().resource_mut<render::Assets<Font>>();
    BuiltinFonts builtin;
    // A store that already holds fonts gets no second default: `builtin.text` keeps its initial
    // `DEFAULT_FONT`.
    if (fonts.get().size() == 0) {
        builtin.text = fonts->add(Font::from_bytes(barlow_bold_ttf()));
        DUNAVREL_ENGINE_CHECK(builtin.text == DEFAULT_FONT, "the default font is not the first");
    }
    builtin.display = fonts->add(Font::from_bytes(russo_one_ttf()));
    app.insert_resource(builtin);
    app.insert_resource(FontLibrary{});
}

}  // namespace dunavrel_engine::text
