// The routing of SDL's and ALSA's own lines: debug while sound plays; the lines of a start that
// left the game silent at info, once each.
#include "engine/src/audio/native_log.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace dunavrel_engine::audio {
namespace {

using Level = spdlog::level::level_enum;

struct Said {
    Level level;
    std::string source;
    std::string text;
    friend bool operator==(const Said&, const Said&) = default;
};

TEST(NativeLogRouter, DebugWhilePlayingInfoOnceWhenSilent) {
    struct Case {
        const char* name;
        bool plays;
        std::vector<Said> want;
    };
    const Case cases[] = {
        {"sound plays",
         true,
         {{Level::debug, "ALSA", "cannot find card '0'"},
          {Level::debug, "ALSA", "cannot find card '0'"},
          {Level::debug, "SDL", "late line"},
          {Level::debug, "SDL", "late line"}}},
        {"nothing plays",
         false,
         {{Level::debug, "ALSA", "cannot find card '0'"},
          {Level::debug, "ALSA", "cannot find card '0'"},
          {Level::info, "ALSA", "cannot find card '0'"},
          {Level::info, "SDL", "late line"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Said> said;
        NativeLogRouter router([&](Level level, std::string_view source, std::string_view text) {
            said.push_back({level, std::string(source), std::string(text)});
        });
        router.line("ALSA", "cannot find card '0'\n");
        router.line("ALSA", "cannot find card '0'");
        router.line("SDL", "\n");  // nothing to say
        router.started(c.plays);
        router.started(!c.plays);  // only the first answer counts
        router.line("SDL", "late line");
        router.line("SDL", "late line");
        EXPECT_EQ(said, c.want);
    }
}

}  // namespace
}  // namespace dunavrel_engine::audio
