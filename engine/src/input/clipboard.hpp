// The system clipboard and opening a link in the user's browser.
#pragma once

#include <expected>
#include <string>
#include <string_view>

namespace dunavrel_engine::input {

struct ClipboardError {
    std::string reason;
};

// The clipboard's text; an empty clipboard gives an empty text. Needs the window to exist.
[[nodiscard]] std::expected<std::string, ClipboardError> get_clipboard_text();

// Puts `text` on the clipboard. Needs the window to exist.
[[nodiscard]] std::expected<void, ClipboardError> set_clipboard_text(std::string_view text);

struct OpenUrlError {
    std::string url;
    std::string reason;
};

// Asks the desktop to open `url` in the browser, through "xdg-open" with the address as its
// one argument (no shell is involved). Returns once the opener has started; it is reaped in
// the background.
[[nodiscard]] std::expected<void, OpenUrlError> open_url(std::string_view url);

// As `open_url`, with another opener program looked up in PATH.
[[nodiscard]] std::expected<void, OpenUrlError> open_url_with(std::string_view program,
                                                              std::string_view url);

}  // namespace dunavrel_engine::input
