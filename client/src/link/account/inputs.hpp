// What the account items read of other modules: the texts and the text cut.
#pragma once

#include <string>
#include <string_view>

#include "client/src/base/texts/texts.hpp"
#include "client/src/base/ui_kit/ui_kit.hpp"
#include "client/src/link/online_ui/online_ui.hpp"

namespace dunavrel_client::account::inputs {

// Gives the account items one place through which they reach the text tables and the text cut. The
// word functions copy each text into a std::string, so the caller owns it and can move it into a
// RowText whatever becomes of the source.
inline std::string ellipsize(std::string_view text, unsigned max_chars, bool from_end) {
    return ui_kit::ellipsize(text, max_chars, from_end);
}
inline std::string online_word(texts::Language lang, texts::OnlineText key) {
    return std::string(texts::online_text(lang, key));
}
inline std::string results_word(texts::Language lang, texts::ResultsText key) {
    return std::string(texts::results_text(lang, key));
}
inline std::string base_word(texts::Language lang, texts::BaseText key) {
    return std::string(texts::base_text(lang, key));
}
inline std::string menu_word(texts::Language lang, texts::MenuText key) {
    return std::string(texts::menu_text(lang, key));
}

}  // namespace dunavrel_client::account::inputs
