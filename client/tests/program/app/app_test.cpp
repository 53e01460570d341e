// The start-up switches: the window size text and the window they give.
#include "client/src/program/app/app.hpp"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

#include "client/tests/support/log_capture.hpp"

namespace dunavrel_client::app {
namespace {

using dunavrel_engine::window::PresentMode;

// The first lowercase x ends the width and all that follows is the height, so "1280x720x5" leaves
// "720x5" and "0x10x20" leaves "10x20", neither of them a number. One leading plus and leading
// zeros are accepted on a side; blanks, a minus sign and a second plus are not. A side must fit 32
// bits: 4294967295 passes and 4294967296 is refused.
TEST(ParseWindowSize, TakesTwoUnsignedDecimalsSplitAtTheFirstX) {
    const struct {
        std::string_view text;
        // One bad side refuses the whole text; no half-read or clamped size comes back.
        std::optional<WindowSize> expected;
    } cases[] = {
        {"1280x720", WindowSize{1280, 720}},
        {"+1280x+720", WindowSize{1280, 720}},
        {"0001280x0720", WindowSize{1280, 720}},
        {"1x1", WindowSize{1, 1}},
        // A zero side is no window size.
        {"0x0", std::nullopt},
        {"0x720", std::nullopt},
        {"1280x0", std::nullopt},
        {"+0x+0", std::nullopt},
        {"000x1", std::nullopt},
        {"4294967295x1", WindowSize{4294967295u, 1}},
        {"4294967296x1", std::nullopt},
        {"1x99999999999999999999", std::nullopt},
        {"1280X720", std::nullopt},
        {"1280 x 720", std::nullopt},
        {" 1280x720", std::nullopt},
        {"1280x720 ", std::nullopt},
        {"1280720", std::nullopt},
        {"x720", std::nullopt},
        {"1280x", std::nullopt},
        {"x", std::nullopt},
        {"", std::nullopt},
        {"-1x720", std::nullopt},
        {"++1x720", std::nullopt},
        {"+x720", std::nullopt},
        {"1280x720x5", std::nullopt},
        {"0x10x20", std::nullopt},
        {"１２x34", std::nullopt},  // full-width digits
    };
    for (const auto& c : cases) EXPECT_EQ(parse_window_size(c.text), c.expected) << c.text;
}

// The new name is looked up first, and a readable value there settles the matter: "abc" gives the
// default window although the old name holds 800x600. The byte \xff is not UTF-8, so that switch
// counts as unset and the old name's 800x600 is used.
TEST(WindowConfig, SwitchesChooseSizeResizingAndVsync) {
    const struct {
        const char* name;
        // An entry with an empty value differs from no entry: the film switch set to "" already
        // changes the present mode, and so does "0".
        std::map<std::string, std::string> vars;
        std::uint32_t width, height;
        // False goes with a size taken from a switch, true with the default 1440x810.
        bool resizable;
        PresentMode present;
    } cases[] = {
        {"no switches", {}, 1440, 810, true, PresentMode::Fifo},
        {"fixed size", {{"DUNAVREL_WINDOW", "1280x720"}}, 1280, 720, false, PresentMode::Fifo},
        {"old name", {{"KOVARN_WINDOW", "800x600"}}, 800, 600, false, PresentMode::Fifo},
        {"new name wins",
         {{"DUNAVREL_WINDOW", "1024x576"}, {"KOVARN_WINDOW", "800x600"}},
         1024,
         576,
         false,
         PresentMode::Fifo},
        {"malformed new name is not replaced",
         {{"DUNAVREL_WINDOW", "abc"}, {"KOVARN_WINDOW", "800x600"}},
         1440,
         810,
         true,
         PresentMode::Fifo},
        {"non-UTF-8 new name falls back",
         {{"DUNAVREL_WINDOW", "\xff"}, {"KOVARN_WINDOW", "800x600"}},
         800,
         600,
         false,
         PresentMode::Fifo},
        {"malformed", {{"DUNAVREL_WINDOW", "1280 x 720"}}, 1440, 810, true, PresentMode::Fifo},
        {"film, empty value",
         {{"KOVARN_AUTOSHOT_FILM", ""}},
         1440,
         810,
         true,
         PresentMode::AutoNoVsync},
        {"film, new name",
         {{"DUNAVREL_AUTOSHOT_FILM", "0"}},
         1440,
         810,
         true,
         PresentMode::AutoNoVsync},
    };
    for (const auto& c : cases) {
        const auto config = window_config(dunavrel_core::env::Environment::from_table(c.vars));
        EXPECT_EQ(config.title, "Dunavrel") << c.name;
        EXPECT_EQ(config.width, c.width) << c.name;
        EXPECT_EQ(config.height, c.height) << c.name;
        EXPECT_EQ(config.resizable, c.resizable) << c.name;
        EXPECT_EQ(config.present_mode, c.present) << c.name;
        // The minimum stays at 1 by 1 even for a fixed window, in line with the parser's refusal
        // of a zero side.
        EXPECT_EQ(config.min_width, 1u) << c.name;
        EXPECT_EQ(config.min_height, 1u) << c.name;
        EXPECT_FALSE(config.allow_offscreen) << c.name;
    }
}

// What a size switch gives: its window, or the default window and one warning that quotes the
// value and the switch it came from.
TEST(WindowConfig, AMalformedSizeIsLoggedBeforeTheDefaultIsUsed) {
    const struct {
        const char* name;
        // An empty text is a switch that is set, so it gets the warning, with "" as the quoted
        // value.
        const char* value;
        std::optional<WindowSize> size;  // none: the default window and a warning
    } cases[] = {
        {"DUNAVREL_WINDOW", "960x540", WindowSize{960, 540}},
        {"KOVARN_WINDOW", "+800x+600", WindowSize{800, 600}},
        {"DUNAVREL_WINDOW", "big", std::nullopt},
        {"DUNAVREL_WINDOW", "960x", std::nullopt},
        {"DUNAVREL_WINDOW", " 960x540", std::nullopt},
        {"DUNAVREL_WINDOW", "-5x100", std::nullopt},
        {"DUNAVREL_WINDOW", "960x540x3", std::nullopt},
        {"DUNAVREL_WINDOW", "0x0", std::nullopt},
        {"DUNAVREL_WINDOW", "960x0", std::nullopt},
        {"DUNAVREL_WINDOW", "", std::nullopt},
        {"KOVARN_WINDOW", "0x540", std::nullopt},
    };
    for (const auto& c : cases) {
        // The capture has to exist before window_config runs, since the warning is logged during
        // that call. A new one for each row keeps an earlier row's text out of the comparison.
        const testing::LogCapture log("dunavrel_client::app");
        const auto config =
            window_config(dunavrel_core::env::Environment::from_table({{c.name, c.value}}));
        // Labels failures and also supplies the switch name for the expected warning, cut at the
        // first equals sign.
        const std::string where = std::string(c.name) + "=" + c.value;
        if (c.size) {
            EXPECT_EQ(WindowSize(config.width, config.height), *c.size) << where;
            EXPECT_FALSE(config.resizable) << where;
            // An accepted size logs nothing, even when spelled with plus signs.
            EXPECT_EQ(log.text(), "") << where;
            continue;
        }
        // Nothing of a malformed value survives: "960x0" does not keep its width of 960.
        EXPECT_EQ(WindowSize(config.width, config.height), WindowSize(1440, 810)) << where;
        EXPECT_TRUE(config.resizable) << where;
        // The whole log is compared, final newline included, so a second warning would fail too.
        // The value is quoted as given, so " 960x540" keeps its leading blank.
        EXPECT_EQ(log.text(), "warning " + where.substr(0, where.find('=')) + "=\"" + c.value +
                                  "\" is not a window size (WxH, both sides at least 1, such as "
                                  "1280x720); using the resizable 1440x810 window\n")
            << where;
    }
}

}  // namespace
}  // namespace dunavrel_client::app
