// The routing of SDL's and ALSA's own lines: at debug, whether sound plays or not.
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

TEST(NativeLogRouter, EveryLineGoesToDebugWithoutItsLineEnd) {
    std::vector<Said> said;
    NativeLogRouter router([&](Level level, std::string_view source, std::string_view text) {
        said.push_back({level, std::string(source), std::string(text)});
    });
    router.line("ALSA", "cannot find card '0'\n");
    router.line("SDL", "\r\n");  // nothing to say
    router.line("SDL", "late line");
    const std::vector<Said> want = {{Level::debug, "ALSA", "cannot find card '0'"},
                                    {Level::debug, "SDL", "late line"}};
    EXPECT_EQ(said, want);
}

}  // namespace
}  // namespace dunavrel_engine::audio
