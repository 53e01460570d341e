// The configuration folders and the legacy fallback, on temporary folders only.
#include "client/src/base/common/paths.hpp"

#include <gtest/gtest.h>

#include "client/src/base/common/files.hpp"
#include "client/tests/support/temp_dir.hpp"

using namespace dunavrel_client;
using namespace dunavrel_client::common::paths;
using dunavrel_client::testing::TempDir;

namespace {

// Parent folders are made first because the temporary folder starts out empty. ASSERT_TRUE in a
// void helper returns from the helper alone, so a failed write is reported here while the calling
// test goes on.
void put(const std::filesystem::path& path, std::string_view text) {
    ASSERT_TRUE(common::files::ensure_directories(path.parent_path()));
    ASSERT_TRUE(common::files::write_file_atomic(path, text, common::files::Access::Default));
}

}  // namespace

TEST(ConfigBaseDir, XdgThenHome) {
    struct Case {
        const char* name;
        std::map<std::string, std::string> vars;
        // An empty path and std::nullopt are different answers: an XDG_CONFIG_HOME set to ""
        // yields the empty path even with HOME present, and std::nullopt is left for the case
        // where neither variable exists.
        std::optional<std::filesystem::path> want;
    };
    const Case cases[] = {
        {"xdg_wins", {{"XDG_CONFIG_HOME", "/tmp/c"}, {"HOME", "/home/ana"}}, "/tmp/c"},
        {"home", {{"HOME", "/home/ana"}}, "/home/ana/.config"},
        {"xdg_empty_used_as_is", {{"XDG_CONFIG_HOME", ""}, {"HOME", "/home/ana"}}, ""},
        {"xdg_relative_used_as_is", {{"XDG_CONFIG_HOME", "cfg"}}, "cfg"},
        {"non_utf8_home_is_a_path", {{"HOME", "/home/\xFF"}}, "/home/\xFF/.config"},
        {"neither", {}, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(config_base_dir(dunavrel_core::env::Environment::from_table(c.vars)), c.want)
            << c.name;
    }
}

TEST(DataFilePath, ClientFolderUnderTheBase) {
    const auto env = dunavrel_core::env::Environment::from_table(
        {{"XDG_CONFIG_HOME", "/tmp/c"}, {"HOME", "/h"}});
    EXPECT_EQ(data_file_path(env, "settings.json"),
              std::filesystem::path("/tmp/c/dunavrel/settings.json"));
    // With no base folder there is nothing to join to, so the answer is std::nullopt and not a
    // relative "dunavrel/settings.json".
    EXPECT_EQ(data_file_path(dunavrel_core::env::Environment::from_table({}), "settings.json"),
              std::nullopt);
}

TEST(DataFilePathLegacy, ClientFolderFirstThenLegacy) {
    TempDir dir;
    // HOME alone is in the table, so the base falls to the .config folder inside the temporary
    // one.
    const auto env = dunavrel_core::env::Environment::from_table({{"HOME", dir.path().string()}});
    const auto base = dir.path() / ".config";

    // Nothing has been written yet: this lookup reports only a file it could read, unlike
    // data_file_path, which names a path without needing the file.
    EXPECT_EQ(data_file_path_legacy(env, "editor.json"), std::nullopt);

    put(base / "kovarn" / "editor.json", "legacy");
    auto found = data_file_path_legacy(env, "editor.json");
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(found->path, base / "kovarn" / "editor.json");
    EXPECT_EQ(found->text, "legacy");

    // A client-folder copy that is not UTF-8 is passed over for the legacy one.
    put(base / "dunavrel" / "editor.json", "bad \xFF");
    EXPECT_EQ(data_file_path_legacy(env, "editor.json")->text, "legacy");

    // Replaces the unreadable copy. Both folders now hold a good file, so this shows precedence
    // and not mere fallback.
    put(base / "dunavrel" / "editor.json", "current");
    found = data_file_path_legacy(env, "editor.json");
    EXPECT_EQ(found->path, base / "dunavrel" / "editor.json");
    EXPECT_EQ(found->text, "current");

    // The oldest folder holds only settings.json; other files never come from there.
    put(base / "vesko" / "mapas.json", "oldest");
    EXPECT_EQ(data_file_path_legacy(env, "mapas.json"), std::nullopt);
}
