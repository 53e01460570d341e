// The settings module in a headless app: loading with overrides when the plugin builds, and
// the saver in Last.
#include "client/src/base/settings/settings.hpp"

#include <gtest/gtest.h>

#include "client/src/base/settings/json.hpp"
#include "client/tests/support/temp_dir.hpp"
#include "engine/src/app/plugins.hpp"

using namespace dunavrel_client;
using namespace dunavrel_client::settings;
using dunavrel_client::testing::TempDir;
using dunavrel_engine::App;
using dunavrel_engine::SystemCtx;

namespace {

// Asks the test's Update system to change the record this frame.
struct Poke {
    int volume = -1;  // -1: leave it
    const char* name = nullptr;
};

// Clears the poke after use, so each request acts in one frame only. Settings is fetched for
// writing only when there is something to change, which keeps an idle frame from looking like a
// change.
void poke_settings(SystemCtx& ctx) {
    Poke& poke = *ctx.resource_mut<Poke>();
    if (poke.volume >= 0) ctx.resource_mut<Settings>()->music_volume = uint8_t(poke.volume);
    if (poke.name) ctx.resource_mut<Settings>()->player_name = poke.name;
    poke = Poke{};
}

void settings_test_plugin(App& app) {
    // Inserted before any frame runs, because poke_settings dereferences the resource without a
    // check.
    app.insert_resource(Poke{});
    app.add_systems(dunavrel_engine::Update, dunavrel_engine::system<&poke_settings>());
}

class SettingsPluginTest : public ::testing::Test {
  protected:
    // XDG_CONFIG_HOME points straight at dir, so there is no .config level in this path.
    std::filesystem::path file() const { return dir.path() / "dunavrel" / "settings.json"; }
    void put(std::string_view text) const {
        ASSERT_TRUE(common::files::ensure_directories(file().parent_path()));
        ASSERT_TRUE(common::files::write_file_atomic(file(), text, common::files::Access::Default));
    }
    std::string on_disk() const { return common::files::read_file(file()).value_or("<missing>"); }

    // Call it after put and after the edits to vars: the settings are loaded while the plugins are
    // added, and SharedEnv has to be in place by then.
    void build() {
        app.insert_resource(
            common::env::SharedEnv{dunavrel_core::env::Environment::from_table(vars)});
        app.add_plugins<&dunavrel_engine::headless_plugins, &plugin, &settings_test_plugin>();
    }
    // Runs one whole update. Without an argument the default Poke replaces the old one and the
    // record is left alone.
    void frame(Poke poke = {}) {
        app.world().insert_resource(poke);
        app.update();
    }
    const Settings& settings() { return app.world().resource<Settings>(); }

    // Declared before vars, whose initialiser reads its path.
    TempDir dir;
    std::map<std::string, std::string> vars{{"XDG_CONFIG_HOME", dir.path().string()}};
    App app;
};

TEST_F(SettingsPluginTest, LoadsRepairsAndOverridesWhileBuilding) {
    const std::string text = R"({"player_name": "Guardado", "video_defaults": 0, "shake": 9})";
    put(text);
    vars["KOVARN_NAME"] = "Teste";
    build();
    EXPECT_EQ(settings().player_name, "Teste");
    EXPECT_EQ(settings().shake, 3);
    const auto& overrides = app.world().resource<EnvOverrides>();
    ASSERT_TRUE(overrides.name.has_value());
    // The replaced name is kept as a resource, where the saver can find it for as long as the app
    // runs.
    EXPECT_EQ(overrides.name->stored, "Guardado");

    // The repairs reach the file only with the first save after a later change.
    frame();
    // The second frame is the first that could save, but nothing has changed since, so the
    // repaired shake of 3 stays in memory.
    frame();
    EXPECT_EQ(on_disk(), text);
}

TEST_F(SettingsPluginTest, SavesAtTheEndOfAFrameThatChangedTheRecord) {
    put(R"({"player_name": "Guardado"})");
    vars["KOVARN_NAME"] = "Teste";
    build();
    frame(Poke{.volume = 2});  // the first frame never saves
    EXPECT_EQ(on_disk(), R"({"player_name": "Guardado"})");

    // The record holds the name "Teste" and volume 3 here; the file gets the volume and the stored
    // name.
    frame(Poke{.volume = 3});
    auto saved = read_settings_json(
        on_disk(), default_settings(dunavrel_core::env::Environment::from_table({})));
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->music_volume, 3);
    EXPECT_EQ(saved->player_name, "Guardado");  // never the override

    // With the file gone, any write at all in the next frame would show.
    std::filesystem::remove(file());
    frame();  // nothing changed: nothing written
    EXPECT_FALSE(std::filesystem::exists(file()));

    // Differs from the override "Teste", so it is saved as the player's own choice.
    frame(Poke{.name = "Novo"});
    saved = read_settings_json(on_disk(),
                               default_settings(dunavrel_core::env::Environment::from_table({})));
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->player_name, "Novo");
}

TEST_F(SettingsPluginTest, NoSaveMarkerAndResetSwitchKeepTheFileUntouched) {
    vars["KOVARN_SETTINGS_RESET"] = "";
    build();
    // Uses up the first frame, so that the reset switch is what stops the next one from saving.
    frame();
    frame(Poke{.volume = 1});
    EXPECT_FALSE(std::filesystem::exists(file()));

    // This app has no reset switch, so only the NoSave marker can hold the file back.
    App other;
    other.insert_resource(common::env::SharedEnv{
        dunavrel_core::env::Environment::from_table({{"XDG_CONFIG_HOME", dir.path().string()}})});
    other.add_plugins<&dunavrel_engine::headless_plugins, &plugin, &settings_test_plugin>();
    other.insert_resource(common::NoSave{});
    other.update();
    other.world().insert_resource(Poke{.volume = 1});
    other.update();
    // The marker also stops a direct save, not just the one at the end of a frame.
    save_settings(other.world());
    EXPECT_FALSE(std::filesystem::exists(file()));

    other.world().remove_resource<common::NoSave>();
    // The same call now writes at once, with no further frame or change needed.
    save_settings(other.world());
    EXPECT_TRUE(std::filesystem::exists(file()));
}

}  // namespace
