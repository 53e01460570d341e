// Loading, upgrading, overriding and saving settings.json, on temporary folders only.
#include "client/src/base/settings/lifecycle.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

#include "client/src/base/settings/json.hpp"
#include "client/tests/support/log_capture.hpp"
#include "client/tests/support/nowhere.hpp"
#include "client/tests/support/temp_dir.hpp"

using namespace dunavrel_client;
using namespace dunavrel_client::settings;
using dunavrel_client::testing::LogCapture;
using dunavrel_client::testing::TempDir;

namespace {

// Each LogCapture below is opened on this name, so a check that the log is empty covers only what
// is captured under it.
constexpr const char* LOGGER = "dunavrel_client::settings";

// A configuration base folder under the test's temporary folder, reached through HOME.
struct Home {
    // Must stay declared before vars: members are initialised in declaration order, and the HOME
    // entry is taken from dir.path().
    TempDir dir;
    // LANG matches the one in defaults(), which lets tests compare a loaded record with defaults()
    // as a whole.
    std::map<std::string, std::string> vars{{"HOME", dir.path().string()}, {"LANG", "pt_BR"}};

    // Built afresh from vars on each call, so a test can add a switch or an override between two
    // loads and the next env() carries it.
    [[nodiscard]] dunavrel_core::env::Environment env() const {
        return dunavrel_core::env::Environment::from_table(vars);
    }
    // The location that follows from HOME alone. A test that sets XDG_CONFIG_HOME has to build its
    // path itself.
    [[nodiscard]] std::filesystem::path file(std::string_view folder) const {
        return dir.path() / ".config" / folder / "settings.json";
    }
    // Returns void because ASSERT_TRUE needs it. A failed assertion leaves only this helper, and
    // the calling test goes on.
    void put(std::string_view folder, std::string_view text) const {
        ASSERT_TRUE(common::files::ensure_directories(file(folder).parent_path()));
        ASSERT_TRUE(
            common::files::write_file_atomic(file(folder), text, common::files::Access::Default));
    }
    // An unreadable or absent file gives "<missing>", which keeps it distinct from a file that
    // exists but is empty.
    [[nodiscard]] std::string read(std::string_view folder) const {
        return common::files::read_file(file(folder)).value_or("<missing>");
    }
};

Settings defaults() {
    return default_settings(dunavrel_core::env::Environment::from_table({{"LANG", "pt_BR"}}));
}

// Masks off the file type bits, so a regular file with st_mode 0100600 gives 0600. If stat fails,
// the zeroed struct gives 0, and a comparison with 0600 fails as well.
unsigned saved_mode_of(const std::filesystem::path& p) {
    struct stat st{};
    EXPECT_EQ(::stat(p.c_str(), &st), 0) << p;
    return st.st_mode & 0777;
}

}  // namespace

// Shake, flashes and effects all start away from the values expected afterwards, so an upgrade
// that did nothing would fail here. The marker moves from 0 to 1, which keeps a later load from
// resetting the player's own choices again.
TEST(SettingsUpgrade, ResetsDisplayWhenVideoDefaultsIsZero) {
    Settings s = defaults();
    s.video_defaults = 0;
    s.shake = 10;
    s.flashes = true;
    s.effects = EffectsLevel::High;
    upgrade_settings(s);
    EXPECT_EQ(s.shake, 3);
    EXPECT_FALSE(s.flashes);
    EXPECT_EQ(s.effects, EffectsLevel::Low);
    EXPECT_EQ(s.video_defaults, 1);
}

TEST(SettingsUpgrade, GivesTauntKeysOnlyWhereTheyAreFree) {
    Settings s = defaults();
    // Version 0 is what makes the upgrade hand out taunt keys; the last part of this test shows
    // that a current record is left alone.
    s.controls_version = 0;
    // Emptied first, so that a key found in the slot afterwards was put there by the upgrade.
    for (auto& p : s.players) p.keys[TAUNT_KEY_SLOT].reset();
    s.players[0].keys[4] = KeyCode::KeyQ;             // player 1's default taunt key is taken
    s.players[3].keys[1] = KeyCode::KeyY;             // so is player 3's, by player 4
    s.players[2].keys[TAUNT_KEY_SLOT] = KeyCode::F5;  // player 3 already has one
    upgrade_settings(s);
    // Player 1 stays without a taunt key, since KeyQ already sits in that player's slot 4 and no
    // substitute is looked for. Players 2 and 4 get their own defaults, which nobody holds, and
    // player 3 keeps F5.
    EXPECT_EQ(s.players[0].keys[TAUNT_KEY_SLOT], std::nullopt);
    EXPECT_EQ(s.players[1].keys[TAUNT_KEY_SLOT], KeyCode::ControlRight);
    EXPECT_EQ(s.players[2].keys[TAUNT_KEY_SLOT], KeyCode::F5);
    EXPECT_EQ(s.players[3].keys[TAUNT_KEY_SLOT], KeyCode::NumpadSubtract);
    EXPECT_EQ(s.controls_version, 1);

    // A taunt key handed to an earlier player in the same pass counts as bound.
    Settings t = defaults();
    t.controls_version = 0;
    // Clears the whole key table, not just the taunt slot, so the only binding left is the one
    // added below.
    for (auto& p : t.players) p.keys = {};
    t.players[0].keys[TAUNT_KEY_SLOT] = std::nullopt;
    // ControlRight is player 2's default taunt key, as the first part shows. Binding it to slot 0
    // leaves that player without one even though the clash is with their own key, while player 1
    // gets KeyQ because it is free.
    t.players[1].keys[0] = KeyCode::ControlRight;
    upgrade_settings(t);
    EXPECT_EQ(t.players[0].keys[TAUNT_KEY_SLOT], KeyCode::KeyQ);
    EXPECT_EQ(t.players[1].keys[TAUNT_KEY_SLOT], std::nullopt);

    // Files of this version keep their controls as they are.
    Settings current = defaults();
    // An empty slot in a current record is a choice the player may have made, so the upgrade must
    // not fill it.
    current.players[0].keys[TAUNT_KEY_SLOT].reset();
    upgrade_settings(current);
    EXPECT_EQ(current.players[0].keys[TAUNT_KEY_SLOT], std::nullopt);
}

// Unlike a taunt key, which stays empty when its default is taken, a clashing taunt button is
// replaced by another one.
TEST(SettingsUpgrade, MovesATauntButtonOffTheOtherActions) {
    using B = GamepadButton;
    struct Case {
        const char* name;
        std::array<B, PAD_SLOTS> pad;
        B taunt;
    };
    // The fourth button listed is the taunt. In north_taken it equals the third, and with South
    // and East used too, West is what remains. In east_taken the other actions hold East, West and
    // South, which leaves North. In first_free_choice the four face buttons are all free and South
    // wins, so South is tried before the others.
    const Case cases[] = {
        {"north_taken", {B::South, B::East, B::North, B::North}, B::West},
        {"east_taken", {B::East, B::West, B::South, B::East}, B::North},
        {"free_taunt_kept", {B::South, B::East, B::Start, B::North}, B::North},
        {"first_free_choice", {B::Start, B::Select, B::Start, B::Select}, B::South},
    };
    for (const Case& c : cases) {
        Settings s = defaults();
        // Without the old version number the pads would be kept as given, clashes included.
        s.controls_version = 0;
        s.players[2].pad = c.pad;
        upgrade_settings(s);
        EXPECT_EQ(s.players[2].pad[TAUNT_PAD_SLOT], c.taunt) << c.name;
    }
}

// These repairs do not depend on a version number: the records come from defaults() with just the
// three text fields replaced.
TEST(SettingsUpgrade, RepairsNameServerAndToken) {
    struct Case {
        const char* name;
        std::string player_name;
        std::string server_url;
        std::optional<std::string> token;
        std::string want_name;
        std::string want_server;
        std::optional<std::string> want_token;
    };
    const std::string server = "wss://outro.test/ws";
    // The longest token that is kept. One byte more and the token is dropped, not cut short.
    const std::string ok_token(128, 'a');
    // The name "  Zé  <da>  " loses its outer spaces and the angle brackets, and the inner run of
    // spaces shrinks to one, giving "Zé da". A blank server and the old local one both become the
    // default, but only the old local one also takes the token away. Tokens may hold letters,
    // digits, "-", "." and "_"; one with a space or a plus is removed whole, and an empty string
    // becomes no token.
    const Case cases[] = {
        {"name_cleaned", "  Zé  <da>  ", server, "t", "Zé da", server, "t"},
        {"name_cleans_to_nothing", "###", server, "t", "", server, "t"},
        {"blank_server_keeps_token", "", "   \t", "t", "", std::string(DEFAULT_SERVER_URL), "t"},
        {"old_local_server_drops_token", "", std::string(OLD_LOCAL_SERVER_URL), "t", "",
         std::string(DEFAULT_SERVER_URL), std::nullopt},
        {"token_128_bytes", "", server, ok_token, "", server, ok_token},
        {"token_129_bytes", "", server, std::string(129, 'a'), "", server, std::nullopt},
        {"token_with_space", "", server, "ab cd", "", server, std::nullopt},
        {"token_with_plus", "", server, "ab+cd", "", server, std::nullopt},
        {"token_empty", "", server, "", "", server, std::nullopt},
        {"token_marks", "", server, "A-z.0_9", "", server, "A-z.0_9"},
    };
    for (const Case& c : cases) {
        Settings s = defaults();
        s.player_name = c.player_name;
        s.server_url = c.server_url;
        s.account_token = c.token;
        upgrade_settings(s);
        EXPECT_EQ(s.player_name, c.want_name) << c.name;
        EXPECT_EQ(s.server_url, c.want_server) << c.name;
        EXPECT_EQ(s.account_token, c.want_token) << c.name;
    }
}

// Each case starts from the same stored server, name and token, applies one set of variables, then
// checks that the stored values can be recovered for saving.
TEST(EnvOverrides, ApplyCleanedValuesAndIgnoreRejectedOnes) {
    struct Case {
        const char* name;
        std::map<std::string, std::string> vars;
        std::string server;
        std::string player;
        std::optional<std::string> token;
    };
    const std::string stored_server = "wss://guardado.test/ws";
    const Case cases[] = {
        {"none", {}, stored_server, "Guardado", "guardado"},
        {"server_trimmed",
         {{"KOVARN_SERVER", "  ws://x:1/ws \n"}},
         "ws://x:1/ws",
         "Guardado",
         "guardado"},
        {"server_blank_ignored", {{"KOVARN_SERVER", "   "}}, stored_server, "Guardado", "guardado"},
        {"new_name_wins",
         {{"DUNAVREL_SERVER", "a"}, {"KOVARN_SERVER", "b"}},
         "a",
         "Guardado",
         "guardado"},
        {"name_cleaned",
         {{"KOVARN_NAME", "  Ana   Maria "}},
         stored_server,
         "Ana Maria",
         "guardado"},
        {"name_of_symbols_ignored",
         {{"KOVARN_NAME", "###"}},
         stored_server,
         "Guardado",
         "guardado"},
        {"token_trimmed",
         {{"KOVARN_ACCOUNT_TOKEN", " novo-1 "}},
         stored_server,
         "Guardado",
         "novo-1"},
        {"token_invalid_ignored",
         {{"KOVARN_ACCOUNT_TOKEN", "no vo"}},
         stored_server,
         "Guardado",
         "guardado"},
    };
    for (const Case& c : cases) {
        Settings s = defaults();
        s.server_url = stored_server;
        s.player_name = "Guardado";
        s.account_token = "guardado";
        // Changes s in place and returns what it replaced. The returned record has to be kept for
        // as long as s may be saved, or the override would end up in the file.
        const EnvOverrides o =
            apply_env_overrides(s, dunavrel_core::env::Environment::from_table(c.vars));
        EXPECT_EQ(s.server_url, c.server) << c.name;
        EXPECT_EQ(s.player_name, c.player) << c.name;
        EXPECT_EQ(s.account_token, c.token) << c.name;
        // What the overrides replaced comes back in the copy that is saved.
        const Settings saved = with_stored_values(s, o);
        // Holds for rejected overrides too: nothing was replaced, so the values pass through
        // unchanged.
        EXPECT_EQ(saved.server_url, stored_server) << c.name;
        EXPECT_EQ(saved.player_name, "Guardado") << c.name;
        EXPECT_EQ(saved.account_token, "guardado") << c.name;
    }
}

// A field goes back to its stored value only while it still equals the override. Once the run has
// changed it, the new value is the one to save.
TEST(EnvOverrides, ChangesMadeDuringTheRunAreSaved) {
    Settings s = defaults();
    s.player_name = "Guardado";
    // Stored as absent on purpose: the overrides must tell "replaced no token" from "replaced
    // nothing".
    s.account_token = std::nullopt;
    const EnvOverrides o =
        apply_env_overrides(s, dunavrel_core::env::Environment::from_table(
                                   {{"KOVARN_NAME", "Teste"}, {"KOVARN_ACCOUNT_TOKEN", "tk"}}));

    // The record holds "Teste" from the override at this point. "Novo" differs from it, so it is
    // saved and "Guardado" is not brought back.
    Settings renamed = s;
    renamed.player_name = "Novo";
    EXPECT_EQ(with_stored_values(renamed, o).player_name, "Novo");

    Settings signed_out = s;
    signed_out.account_token.reset();
    EXPECT_EQ(with_stored_values(signed_out, o).account_token, std::nullopt);

    Settings signed_in_again = s;
    // Differs from the override "tk", so it counts as a new sign-in and is written.
    signed_in_again.account_token = "outro";
    EXPECT_EQ(with_stored_values(signed_in_again, o).account_token, "outro");

    // The override token was replacing no token at all.
    EXPECT_EQ(with_stored_values(s, o).account_token, std::nullopt);
}

TEST(SettingsSaver, NeverInTheFirstFrameAndOnlyAfterAChange) {
    // The first argument says whether the record changed, the second whether saving is switched
    // off. One object is used throughout because it remembers that the first frame has passed.
    SaverState saver;
    EXPECT_FALSE(saver.should_save(true, false));  // first frame, even after a repair
    EXPECT_FALSE(saver.should_save(false, false));
    EXPECT_TRUE(saver.should_save(true, false));
    EXPECT_FALSE(saver.should_save(true, true));  // NoSave
    EXPECT_TRUE(saver.should_save(true, false));
}

// The search order is dunavrel, kovarn, vesko, and the name loaded tells which file was used.
TEST(LoadSettings, CandidateFoldersInOrder) {
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, std::string>> files;  // folder, text
        std::string want_name;                                   // of the record loaded
    };
    // Two kinds of unusable file behave differently. Text that is not JSON in a legacy folder ends
    // the search, so the defaults apply and the name is empty although vesko has a good file. A
    // client file with the byte 0xFF, which valid UTF-8 never contains, counts as unreadable and
    // the search moves on to kovarn.
    const Case cases[] = {
        {"client_folder_first",
         {{"dunavrel", R"({"player_name": "Novo"})"}, {"kovarn", R"({"player_name": "Velho"})"}},
         "Novo"},
        {"legacy_when_client_missing",
         {{"kovarn", R"({"player_name": "Velho"})"}, {"vesko", R"({"player_name": "Antigo"})"}},
         "Velho"},
        {"oldest_alone", {{"vesko", R"({"player_name": "Antigo"})"}}, "Antigo"},
        {"invalid_legacy_stops_the_search",
         {{"kovarn", "{not json"}, {"vesko", R"({"player_name": "Antigo"})"}},
         ""},
        {"client_not_utf8_falls_back",
         {{"dunavrel", "{\"player_name\": \"\xFF\"}"}, {"kovarn", R"({"player_name": "Velho"})"}},
         "Velho"},
        {"nothing_there", {}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new folder for each case, so no file from an earlier case can answer the search.
        Home home;
        for (const auto& [folder, text] : c.files) home.put(folder, text);
        EXPECT_EQ(load_settings(home.env()).player_name, c.want_name);
        // Saves never replace a legacy file, so none is copied aside.
        for (const char* legacy : {"kovarn", "vesko"}) {
            EXPECT_FALSE(std::filesystem::exists(home.file(legacy).string() + ".bad")) << legacy;
        }
    }
}

TEST(LoadSettings, ResetSwitchIgnoresTheFile) {
    Home home;
    home.put("dunavrel", R"({"player_name": "Novo", "music_volume": 1})");
    // Set but empty still counts: the presence of the variable turns the reset on, not its value.
    home.vars["KOVARN_SETTINGS_RESET"] = "";
    EXPECT_EQ(load_settings(home.env()), defaults());
}

TEST(LoadSettings, XdgConfigHomeWinsOverHome) {
    Home home;
    home.put("dunavrel", R"({"player_name": "Casa"})");
    home.vars["XDG_CONFIG_HOME"] = (home.dir.path() / "xdg").string();
    // The folder in XDG_CONFIG_HOME does not exist yet, and still the file under HOME is not used
    // as a fallback. The choice of base folder is made from the variables, not from what is on
    // disk.
    EXPECT_EQ(load_settings(home.env()).player_name, "");
    ASSERT_TRUE(common::files::ensure_directories(home.dir.path() / "xdg" / "dunavrel"));
    ASSERT_TRUE(common::files::write_file_atomic(
        home.dir.path() / "xdg" / "dunavrel" / "settings.json", R"({"player_name": "Xdg"})",
        common::files::Access::Default));
    EXPECT_EQ(load_settings(home.env()).player_name, "Xdg");
}

TEST(LoadSettings, UpgradesWhatItReadsButDoesNotWrite) {
    Home home;
    // The zero video_defaults triggers the display reset, taking shake from 10 to 3. The current
    // controls_version keeps the key upgrade out of this test.
    const std::string text = R"({"video_defaults": 0, "shake": 10, "controls_version": 1})";
    home.put("dunavrel", text);
    const Settings s = load_settings(home.env());
    EXPECT_EQ(s.shake, 3);
    EXPECT_EQ(s.video_defaults, 1);
    // Compared as text, so even a rewrite with equal values would be noticed.
    EXPECT_EQ(home.read("dunavrel"), text);
}

// Broken files, one after another in the same folder: what survives of each, what the log names,
// and which copies are kept (the newest as .bad, older ones numbered, all private).
TEST(LoadSettings, BrokenFilesKeepWhatReadsAndTheirCopies) {
    struct Case {
        const char* name;
        std::string text;
        // Takes the loaded record and says whether the fields that could be read were kept and the
        // others fell back to the defaults.
        std::function<bool(const Settings&)> survives;
        std::vector<std::string> logged;  // in the log, in any order
        // The position matters: entry i is expected to hold the i-th newest broken file.
        std::vector<std::string> copies;  // suffixes that exist afterwards, with their contents
    };
    // Only lang is bad, so every other field must survive. The token is there to prove that the
    // log does not quote it.
    const std::string one_bad =
        R"({"lang": "pt", "player_name": "Zé", "account_token": "segredo-123", "music_volume": 4})";
    // Three fields fail separately and are each replaced alone. The players list is refused whole,
    // so its "KeyW" is not merged into the default keys, while shake after it is still read.
    const std::string wrong_type =
        R"({"music_volume": "alto", "sfx_volume": 300, "player_name": "Ana",)"
        R"( "players": [{"keys": ["KeyW"], "pad": []}], "shake": 1})";
    // The name is complete, but the text as a whole does not parse, so no field is taken from it
    // and the result equals the defaults.
    const std::string truncated = R"({"player_name": "Rui", "music_vol)";
    // The first copy of the key wins: "Eva" is kept, "Ivo" is reported as a duplicate, and reading
    // goes on to shake.
    const std::string duplicate = R"({"player_name": "Eva", "player_name": "Ivo", "shake": 7})";
    // Captured by reference in the checks below, so it has to outlive cases.
    const Settings d = defaults();
    const Case cases[] = {
        {"one bad field",
         one_bad,
         [&](const Settings& s) {
             return s.lang == d.lang && s.player_name == "Zé" && s.account_token == "segredo-123" &&
                    s.music_volume == 4 && s.players == d.players;
         },
         {"warning campo \"lang\" inválido em", "unknown variant `pt`", "; usando o padrão"},
         {".bad"}},
        {"wrong types",
         wrong_type,
         [&](const Settings& s) {
             return s.music_volume == d.music_volume && s.sfx_volume == d.sfx_volume &&
                    s.player_name == "Ana" && s.players == d.players && s.shake == 1;
         },
         {"campo \"music_volume\"", "invalid type: string", "campo \"sfx_volume\"",
          "campo \"players\""},
         {".bad", ".bad.1"}},
        {"truncated",
         truncated,
         [&](const Settings& s) { return s == d; },
         {"configurações inválidas em", "; usando padrões"},
         {".bad", ".bad.1", ".bad.2"}},
        {"a second copy of a key",
         duplicate,
         [](const Settings& s) { return s.player_name == "Eva" && s.shake == 7; },
         {"campo \"player_name\"", "duplicate field `player_name`"},
         {".bad", ".bad.1", ".bad.2", ".bad.3"}},
        {"a fifth broken file drops the oldest copy",
         one_bad,
         [](const Settings& s) { return s.player_name == "Zé"; },
         {"campo \"lang\""},
         {".bad", ".bad.1", ".bad.2", ".bad.3"}},
    };
    // The copies hold the files newest first.
    std::vector<std::string> written;
    // Shared by all the cases, whose order therefore matters: each load adds one more copy to
    // those left by the cases before it.
    Home home;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        home.put("dunavrel", c.text);
        // Newest first, the same order as the suffixes. After the fifth case written has five
        // entries and four copies exist: .bad is the fifth file and .bad.3 the second, while the
        // very first is gone.
        written.insert(written.begin(), c.text);
        // Opened anew for each case, so a message from an earlier broken file cannot satisfy this
        // one's checks.
        LogCapture log(LOGGER);
        const Settings s = load_settings(home.env());
        EXPECT_TRUE(c.survives(s));
        const std::string text = log.text();
        for (const std::string& part : c.logged) {
            EXPECT_NE(text.find(part), std::string::npos) << part << " in " << text;
        }
        EXPECT_EQ(text.find("segredo-123"), std::string::npos) << "no secret in the log";
        // Loading only copies the broken file. The original stays where it is, so a run that never
        // saves loses nothing.
        EXPECT_EQ(home.read("dunavrel"), c.text) << "replaced only by the next save";
        const std::string base = home.file("dunavrel").string();
        for (std::size_t i = 0; i < c.copies.size(); ++i) {
            const std::string copy = base + c.copies[i];
            EXPECT_EQ(common::files::read_file(copy).value_or("<missing>"), written[i]) << copy;
            // The source was written with default access, but it may hold a token, so the copy
            // must be readable by its owner alone.
            EXPECT_EQ(saved_mode_of(copy), 0600u) << copy;
        }
        // Checked after each case: the numbering stops at .bad.3.
        EXPECT_FALSE(std::filesystem::exists(base + ".bad.4"));
        if (c.copies.size() == 1) {
            EXPECT_NE(text.find(base + ".bad"), std::string::npos);
        }
    }
    // A file that reads whole keeps no copy and logs nothing.
    Home clean;
    // A separate folder, because the shared one already has a .bad file that would hide a wrongly
    // made copy.
    clean.put("dunavrel", R"({"player_name": "Bia"})");
    LogCapture log(LOGGER);
    EXPECT_EQ(load_settings(clean.env()).player_name, "Bia");
    EXPECT_FALSE(std::filesystem::exists(clean.file("dunavrel").string() + ".bad"));
    EXPECT_EQ(log.text(), "");
}

TEST(LoadSettings, NonUtf8ClientFileIsKeptAsideBeforeItIsReplaced) {
    Home home;
    const std::string bad = "{\"player_name\": \"\xFF\"}";
    home.put("dunavrel", bad);
    LogCapture log(LOGGER);
    // With no legacy file to fall back on, the result is the defaults. The copy is made all the
    // same, since the next save will replace the client file.
    EXPECT_EQ(load_settings(home.env()), defaults());
    EXPECT_EQ(common::files::read_file(home.file("dunavrel").string() + ".bad").value_or(""), bad);
    EXPECT_NE(log.text().find("UTF-8"), std::string::npos);
}

TEST(LoadSettings, HugeFileIsRefusedFromItsSizeKeptAsideAndReported) {
    Home home;
    home.put("dunavrel", R"({"account_token": "segredo-123"})");
    // Sparse, so the test costs no 50 MB of disk; reading it would cost 50 MB of memory.
    std::filesystem::resize_file(home.file("dunavrel"), 50'000'000);
    home.put("kovarn", R"({"shake": 2})");
    LogCapture log(LOGGER);

    // The legacy file is read instead, as for a file that is not UTF-8.
    EXPECT_EQ(load_settings(home.env()).shake, 2);

    const auto copy = home.file("dunavrel").string() + ".bad";
    // The copy has the full size, not just the part below the limit.
    EXPECT_EQ(std::filesystem::file_size(copy), 50'000'000u);
    EXPECT_EQ(saved_mode_of(copy), 0600u);
    EXPECT_EQ(std::filesystem::file_size(home.file("dunavrel")), 50'000'000u);
    const std::string text = log.text();
    // The message gives the real size and the limit, which lets a user see why the file was
    // refused.
    EXPECT_NE(text.find("warning configurações ilegíveis em " + home.file("dunavrel").string() +
                        ": 50000000 bytes, over the limit of 1048576"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find(copy), std::string::npos);
    EXPECT_EQ(text.find("segredo-123"), std::string::npos);
}

TEST(SaveSettings, WritesTheStoredValuesPrivately) {
    Home home;
    home.put("dunavrel", R"({"player_name": "Guardado", "account_token": "guardado"})");
    home.vars["KOVARN_NAME"] = "Teste";
    home.vars["KOVARN_ACCOUNT_TOKEN"] = "override-token";
    home.vars["KOVARN_SERVER"] = std::string(dunavrel_client::testing::NOWHERE_SERVER);
    // Load comes before the overrides, so that o records the file's "Guardado" and "guardado" as
    // the values to write back.
    Settings s = load_settings(home.env());
    const EnvOverrides o = apply_env_overrides(s, home.env());
    // The one change that no override touches, so it must reach the file as it is.
    s.music_volume = 2;

    // Opened after the load, so the empty log checked at the end speaks for the save alone.
    LogCapture log(LOGGER);
    save_settings(s, o, home.env());

    const auto saved = read_settings_json(home.read("dunavrel"), defaults());
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->music_volume, 2);
    EXPECT_EQ(saved->player_name, "Guardado");
    EXPECT_EQ(saved->account_token, "guardado");
    // The file named no server, so what the override replaced was the default, and the default is
    // what gets written.
    EXPECT_EQ(saved->server_url, DEFAULT_SERVER_URL);
    EXPECT_EQ(home.read("dunavrel"), write_settings_json(with_stored_values(s, o)));
    // The file was created with default access; saving over it tightens the mode as well.
    EXPECT_EQ(saved_mode_of(home.file("dunavrel")), 0600u);
    EXPECT_EQ(log.text(), "");
}

TEST(SaveSettings, CreatesTheClientFolder) {
    Home home;
    // Not even .config exists yet in this Home. The empty overrides mean there is nothing to put
    // back, so the record is written as given.
    save_settings(defaults(), {}, home.env());
    EXPECT_EQ(home.read("dunavrel"), write_settings_json(defaults()));
}

TEST(SaveSettings, ResetSwitchTurnsSavingOff) {
    Home home;
    // Here the switch has the DUNAVREL_ prefix; the loading test uses the KOVARN_ one, and both
    // are honoured.
    home.vars["DUNAVREL_SETTINGS_RESET"] = "1";
    save_settings(defaults(), {}, home.env());
    EXPECT_FALSE(std::filesystem::exists(home.file("dunavrel")));
}

TEST(SaveSettings, NoBaseFolderWritesNothingSilently) {
    LogCapture log(LOGGER);
    // With neither HOME nor XDG_CONFIG_HOME there is nowhere to save. That counts as success, so
    // save_settings has no failure to warn about.
    EXPECT_TRUE(write_settings_file(defaults(), dunavrel_core::env::Environment::from_table({}))
                    .has_value());
    save_settings(defaults(), {}, dunavrel_core::env::Environment::from_table({}));
    EXPECT_EQ(log.text(), "");
}

TEST(SaveSettings, FailureIsAWarningThatNeverShowsTheToken) {
    Home home;
    // A file where the client folder should be.
    ASSERT_TRUE(common::files::ensure_directories(home.dir.path() / ".config"));
    // A regular file with the folder's name makes creating the folder fail, whatever rights the
    // test runs with.
    ASSERT_TRUE(common::files::write_file_atomic(home.dir.path() / ".config" / "dunavrel", "x",
                                                 common::files::Access::Default));
    Settings s = defaults();
    // The record being saved carries the token, so a message that quoted the record would be
    // caught by the last check.
    s.account_token = "segredo-456";
    LogCapture log(LOGGER);
    save_settings(s, {}, home.env());
    const std::string text = log.text();
    EXPECT_NE(text.find("warning não foi possível salvar as configurações em " +
                        home.file("dunavrel").string() + ": "),
              std::string::npos)
        << text;
    EXPECT_EQ(text.find("segredo-456"), std::string::npos);
}

// A copy aside that cannot be made (a full disk; here every temporary name of the copy taken)
// leaves the broken file in place through the saves: the defaults run in memory, the log says
// the file is held, and the first save after a copy goes through replaces it.
TEST(SaveSettings, AFileWhoseCopyFailsIsNotSavedOverUntilACopyGoesThrough) {
    Home home;
    const std::string broken = R"({"player_name": "Rui", "music_vol)";
    home.put("dunavrel", broken);
    std::vector<std::filesystem::path> taken;
    for (int n = 0; n < 16; ++n) {
        // For process id 1234 this takes settings.json.bad.tmp-1234-0 to -15. Directories hold the
        // names, so a file cannot be created under them.
        taken.push_back(home.file("dunavrel").string() + ".bad.tmp-" + std::to_string(::getpid()) +
                        "-" + std::to_string(n));
        std::filesystem::create_directories(taken.back());
    }
    LogCapture log(LOGGER);
    EXPECT_EQ(load_settings(home.env()), defaults());
    EXPECT_NE(log.text().find("is not saved over until a copy succeeds"), std::string::npos)
        << log.text();
    Settings changed = defaults();
    changed.player_name = "Ana";
    // The save tries the copy again before touching the file. It fails again, so "Ana" is not
    // written and the broken text stays.
    save_settings(changed, {}, home.env());
    EXPECT_EQ(home.read("dunavrel"), broken);
    EXPECT_NE(log.text().find("not replaced, as its copy aside still fails"), std::string::npos)
        << log.text();
    // Empty directories can be removed this way, which frees the names for the next attempt.
    for (const auto& t : taken) std::filesystem::remove(t);
    // Now the copy succeeds first and the record is written second: .bad gets the broken text and
    // settings.json gets "Ana".
    save_settings(changed, {}, home.env());
    EXPECT_EQ(common::files::read_file(home.file("dunavrel").string() + ".bad").value_or(""),
              broken);
    EXPECT_EQ(load_settings(home.env()).player_name, "Ana");
}

// At start the client folder loses the temporaries that a crash mid-write left, and the log
// says how many; a running process's stay.
TEST(StaleTemporaries, AreRemovedFromTheClientFolderAtStart) {
    Home home;
    home.put("dunavrel", "{}");
    // Yields a process id that is known to have ended, to put in the names of the leftovers.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // Uses _exit so the child skips the exit handlers and the stream buffers it inherited from the
    // test program.
    if (child == 0) ::_exit(0);
    // Until it is waited for, an ended child remains as a zombie and its id still counts as
    // existing.
    ASSERT_EQ(::waitpid(child, nullptr, 0), child);
    const auto folder = home.file("dunavrel").parent_path();
    const std::string dead = std::to_string(child);
    // Two leftovers carry the ended child's id, under different base names. The third carries id
    // 1, a process that is running, so it must stay and the log must count 2.
    for (const std::string& name :
         std::vector<std::string>{"settings.json.tmp-" + dead + "-0",
                                  "campaign.json.tmp-" + dead + "-1", "editor.json.tmp-1-0"})
        ASSERT_TRUE(
            common::files::write_file_atomic(folder / name, "x", common::files::Access::Default));
    LogCapture log(LOGGER);
    remove_stale_temporaries(home.env());
    EXPECT_FALSE(std::filesystem::exists(folder / ("settings.json.tmp-" + dead + "-0")));
    EXPECT_FALSE(std::filesystem::exists(folder / ("campaign.json.tmp-" + dead + "-1")));
    EXPECT_TRUE(std::filesystem::exists(folder / "editor.json.tmp-1-0"));
    EXPECT_NE(log.text().find("removed 2 temporary file(s)"), std::string::npos) << log.text();
}
