// A seeded classic match filmed for 120 frames while a drive script plays the first miner: its
// events.txt is the committed golden, so any change to what the match does or how the film logs
// it shows here.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "client/src/automation/autoshot/autoshot.hpp"
#include "client/tests/support/match_driver.hpp"
#include "client/tests/support/temp_dir.hpp"
#include "engine/src/render/screenshot.hpp"

namespace dunavrel_client::autoshot {
namespace {

// Reads bytes as they are, with no newline translation, so the comparison is exact. A file that
// can't be opened gives an empty string, not an error.
std::string read_text(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(AutoshotFilm, ASeededClassicFilmUnderADriveScriptLogsTheGoldenEvents) {
    // Declared before the driver, so it is destroyed after it and outlives the app that is given a
    // path inside it.
    const testing::TempDir dir;
    const std::filesystem::path film = dir.path() / "film";
    testing::MatchDriver driver({.env =
                                     {
                                         {"KOVARN_SEED", "20261220"},
                                         {"KOVARN_AUTOSHOT", film.string()},
                                         {"KOVARN_AUTOSHOT_FILM", "120"},
                                         {"KOVARN_AUTOSHOT_HUMANS", "1"},
                                         {"KOVARN_AUTOSHOT_TICK", "300"},
                                         {"KOVARN_AUTOSHOT_LINGER", "0"},
                                         {"KOVARN_DRIVE",
                                          "w:470,h:KeyD,w:12,u:KeyD,k:Space,h:KeyS,w:20,u:KeyS,"
                                          "h:KeyA,w:30,u:KeyA,k:Space,w:40,h:KeyW,w:25,u:KeyW"},
                                     },
                                 .setup = std::nullopt});
    // The loop below fetches this resource every frame and answers its requests itself, so it has
    // to exist before the first frame.
    driver.app.init_resource<dunavrel_engine::render::Screenshots>();
    driver.app.add_plugins<&plugin>();
    std::size_t images = 0;
    // The cap of 2000 frames keeps a film that never requests exit from hanging the test; the
    // assertion after the loop then reports it.
    for (int frame = 0; frame < 2000 && !driver.app.exit_requested(); ++frame) {
        driver.frame();
        // Served as the renderer would: every image saved.
        auto shots = driver.world().resource_mut<dunavrel_engine::render::Screenshots>();
        // Drops the previous frame's answers, so saved holds only the requests answered in this
        // pass.
        shots->saved.clear();
        for (const auto& request : shots->pending) shots->saved.push_back({request.path, true, {}});
        images += shots->pending.size();
        // Emptied once counted and answered; a request left here would be counted again next frame
        // and inflate the total.
        shots->pending.clear();
    }
    // Fatal, because the next line dereferences the exit request.
    ASSERT_TRUE(driver.app.exit_requested());
    EXPECT_TRUE(driver.app.exit_requested()->is_success());
    // Equals KOVARN_AUTOSHOT_FILM above, so change the two together.
    EXPECT_EQ(images, 120u);
    const std::string got = read_text(film / "events.txt");
    // Needed because a missing log and a missing golden both read as empty and would compare
    // equal.
    EXPECT_FALSE(got.empty());
    const std::string path = std::string(DUNAVREL_CLIENT_GOLDEN_DIR) + "/film_classic_events.txt";
    // Being set is enough, even to 0. The temporary stream closes at the end of this statement, so
    // the read below sees the new golden in full.
    if (std::getenv("DUNAVREL_UPDATE_GOLDEN") != nullptr) std::ofstream(path) << got;
    EXPECT_EQ(got, read_text(path))
        << "rerun with DUNAVREL_UPDATE_GOLDEN=1 after a deliberate change";
}

}  // namespace
}  // namespace dunavrel_client::autoshot
