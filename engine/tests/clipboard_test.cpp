// Failures of the clipboard and of opening links, without a window or a browser.
#include "engine/src/input/clipboard.hpp"

#include <gtest/gtest.h>

namespace dunavrel_engine::input {
namespace {

TEST(Clipboard, FailsWithoutAWindow) {
    const auto text = get_clipboard_text();
    ASSERT_FALSE(text.has_value());
    EXPECT_EQ(text.error().reason, "no window");
    EXPECT_FALSE(set_clipboard_text("x").has_value());
}

TEST(OpenUrl, RefusesAddressesTheOpenerWouldMisread) {
    for (const std::string_view url :
         {std::string_view{""}, std::string_view{"--help"}, std::string_view{"https://a\0b", 11}}) {
        const auto result = open_url_with("true", url);
        ASSERT_FALSE(result.has_value()) << url;
        EXPECT_EQ(result.error().url, url);
    }
}

TEST(OpenUrl, ReportsAMissingOpenerAndStartsAPresentOne) {
    const auto missing = open_url_with("dunavrel-no-such-opener", "https://example.org/");
    ASSERT_FALSE(missing.has_value());
    EXPECT_FALSE(missing.error().reason.empty());
    // "true" ignores its argument, so this starts a real process without a browser.
    EXPECT_TRUE(open_url_with("true", "https://example.org/; rm -rf /").has_value());
}

}  // namespace
}  // namespace dunavrel_engine::input
