// The community maps cache: the file's exact writer and lenient reader, the list's operations,
// and loading and saving mapas.json in a headless app.
#include "client/src/link/maps_cache/maps_cache.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "client/src/base/common/common.hpp"
#include "client/src/match/session/session.hpp"
#include "client/tests/support/temp_dir.hpp"
#include "core/src/state/map_id_text.hpp"
#include "engine/src/app/plugins.hpp"

using namespace dunavrel_client;
using namespace dunavrel_client::maps_cache;
using dunavrel_client::testing::TempDir;
using dunavrel_engine::App;
using dunavrel_engine::SystemCtx;

namespace {

// A minimal entry told apart by its code. Entries made without a key all share the default one, so
// a test that looks a map up by key passes its own.
Entry entry(std::string code, std::string key = "00112233445566778899aabbccddeeff") {
    Entry e(std::move(key), 0);
    e.code = std::move(code);
    return e;
}

// The text of a file with n entries, coded C0 up to C(n-1) in that order.
std::string many_entries(std::size_t n) {
    std::vector<Entry> list;
    for (std::size_t i = 0; i < n; ++i) list.push_back(entry("C" + std::to_string(i)));
    return write_maps_cache(list);
}

TEST(MapsCacheFile, WriterIsExactAndReadsBack) {
    EXPECT_EQ(write_maps_cache({}), R"({"entries":[]})");
    Entry e("00112233445566778899aabbccddeeff", 1700000000);
    e.code = "QX7K2M";
    e.name = "Poço \"fundo\"";
    e.author = "ana";
    e.kind = "desafio";
    e.body = "linha1\nlinha2\t\\";
    e.mine = true;
    e.ask = {true, 3, 255};
    // The keys come in a fixed order. The quote, newline, tab and backslash are escaped, while the
    // ó stays as its own UTF-8 bytes.
    const std::string golden =
        R"({"entries":[{"code":"QX7K2M","key":"00112233445566778899aabbccddeeff",)"
        R"("name":"Poço \"fundo\"","author":"ana","kind":"desafio",)"
        R"("body":"linha1\nlinha2\t\\","played":1700000000,"mine":true,)"
        R"("ask":{"voted":true,"dismissed":3,"since":255}}]})";
    // The round trip is checked both ways: the text reads back to an equal entry, and that entry
    // writes the same text again.
    const std::vector<Entry> one{e};
    EXPECT_EQ(write_maps_cache(one), golden);
    const auto back = read_maps_cache(golden);
    ASSERT_TRUE(back) << back.error();
    EXPECT_EQ(*back, one);
    EXPECT_EQ(write_maps_cache(*back), golden);
}

TEST(MapsCacheFile, ReaderTable) {
    struct Case {
        // The count and the check are looked at only when ok is true; a refused text needs just a
        // non-empty error.
        const char* name;
        std::string text;
        bool ok;
        std::size_t count = 0;
        std::function<void(const std::vector<Entry>&)> check = nullptr;
    };
    // The numeric limits are tried from both sides. A played time of 18446744073709551615 is the
    // largest 64-bit value and reads, one more is refused; dismissed stops at 255, so 256 refuses
    // the whole text rather than wrapping to 0.
    const Case cases[] = {
        {"empty object", "{}", true, 0},
        {"white space around", " \n{ \"entries\" : [ ] }\n\t", true, 0},
        {"missing ask and played", R"({"entries":[{"code":"A","kind":"nave"}]})", true, 1,
         [](const auto& e) {
             EXPECT_EQ(e[0].ask, Ask{});
             EXPECT_EQ(e[0].played, 0u);
             EXPECT_EQ(e[0].kind, "nave");
         }},
        {"keys in any order, unknown skipped",
         R"({"x":1,"entries":[{"ask":{"since":2,"y":[]},"played":18446744073709551615,"code":"B"}]})",
         true, 1,
         [](const auto& e) {
             EXPECT_EQ(e[0].ask.since, 2);
             EXPECT_EQ(e[0].played, UINT64_MAX);
         }},
        {"array form with trailing defaults", R"([[["C","k","n","a","br","b",7,true,[true,4]]]])",
         true, 1,
         [](const auto& e) {
             EXPECT_EQ(e[0].code, "C");
             EXPECT_EQ(e[0].kind, "br");
             EXPECT_EQ(e[0].played, 7u);
             EXPECT_TRUE(e[0].mine);
             EXPECT_EQ(e[0].ask, (Ask{true, 4, 0}));
         }},
        {"dismissed 256", R"({"entries":[{"ask":{"dismissed":256}}]})", false},
        {"a key twice", R"({"entries":[{"code":"A","code":"B"}]})", false},
        {"text after the object", R"({"entries":[]}x)", false},
        {"negative played", R"({"entries":[{"played":-1}]})", false},
        {"fractional played", R"({"entries":[{"played":1.5}]})", false},
        {"played past 64 bits", R"({"entries":[{"played":18446744073709551616}]})", false},
        {"wrong type", R"({"entries":[{"mine":"yes"}]})", false},
        {"entries not a list", R"({"entries":{}})", false},
        {"too many values", R"([[["a","b","c","d","e","f",0,false,[],9]]])", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto read = read_maps_cache(c.text);
        ASSERT_EQ(read.has_value(), c.ok) << (read ? "" : read.error());
        if (!c.ok) {
            EXPECT_FALSE(read.error().empty());
            continue;
        }
        ASSERT_EQ(read->size(), c.count);
        if (c.check) c.check(*read);
    }
}

TEST(MapsCacheList, RememberMergesByExactCode) {
    MapCache cache;
    Entry old = entry("QX7K2M");
    old.played = 500;
    old.mine = true;
    old.ask = {true, 3, 2};
    ASSERT_TRUE(remember_cached_map(cache, entry("other")));
    ASSERT_TRUE(remember_cached_map(cache, old));
    // After these three the list runs qx7k2m, QX7K2M, other, newest first, so the merge below has
    // to lift its entry from the middle.
    ASSERT_TRUE(remember_cached_map(cache, entry("qx7k2m")));  // another map: case counts
    // Cleared so that the flag checked below can only come from the merge.
    cache.dirty = false;

    // This entry carries a played time of 0, mine false and different votes. The merge takes its
    // name but keeps the stored 500, the true mine and the stored ask, and moves the one entry to
    // the front instead of adding a fourth.
    Entry again = entry("QX7K2M");
    again.name = "novo";
    again.ask = {false, 9, 9};
    ASSERT_TRUE(remember_cached_map(cache, again));
    EXPECT_TRUE(cache.dirty);
    ASSERT_EQ(cache.entries.size(), 3u);
    const Entry& front = cache.entries.front();
    EXPECT_EQ(front.name, "novo");
    EXPECT_EQ(front.ask, (Ask{true, 3, 2}));
    EXPECT_TRUE(front.mine);
    EXPECT_EQ(front.played, 500u);
    EXPECT_EQ(cache.entries[1].code, "qx7k2m");
    EXPECT_EQ(cache.entries[2].code, "other");
}

TEST(MapsCacheList, HoldsAHundredAndRefusesHugeBodies) {
    MapCache cache;
    // Codes 0 to 100 make 101 entries, one over the limit. Each new one goes to the front, so the
    // entry that drops off the back is 0.
    for (int i = 0; i < 101; ++i) ASSERT_TRUE(remember_cached_map(cache, entry(std::to_string(i))));
    ASSERT_EQ(cache.entries.size(), MAX_ENTRIES);
    EXPECT_EQ(cache.entries.front().code, "100");
    EXPECT_EQ(cache.entries.back().code, "1");  // the first remembered went

    cache.dirty = false;
    Entry huge = entry("huge");
    // One byte over the cap is enough for a refusal, which must leave both the list and the dirty
    // flag as they were.
    huge.body.assign(BODY_CAP_BYTES + 1, 'x');
    EXPECT_FALSE(remember_cached_map(cache, huge));
    EXPECT_FALSE(cache.dirty);
    EXPECT_EQ(cache.entries.front().code, "100");
}

TEST(MapsCacheList, MarkPlayedMovesTheCachedMapFirst) {
    // A played map is found by its key, the hex text of its id, and not by its code. When no entry
    // has that key, nothing is added and nothing becomes dirty.
    const dunavrel_core::MapId id{};
    const std::string key = dunavrel_core::custom_map_id_hex(id);
    MapCache cache;
    (void)remember_cached_map(cache, entry("A", "ffffffffffffffffffffffffffffffff"));
    cache.dirty = false;
    mark_cached_map_played(cache, id, 42);
    EXPECT_FALSE(cache.dirty);
    ASSERT_EQ(cache.entries.size(), 1u);

    Entry mine = entry("B", key);
    mine.played = 9000;
    // Pushed straight into the list, past the remember function, so that it starts at the back and
    // the dirty flag is still false before the mark.
    cache.entries.push_back(mine);
    mark_cached_map_played(cache, id, 42);
    EXPECT_TRUE(cache.dirty);
    EXPECT_EQ(cache.entries.front().key, key);
    EXPECT_EQ(cache.entries.front().played, 42u);  // even below the stored time
}

// Asks the test's Update system to change the cache this frame.
struct Change {
    // Empty when there is nothing to do in the frame.
    std::function<void(MapCache&)> apply;
};

void apply_change(SystemCtx& ctx) {
    auto& change = *ctx.resource_mut<Change>();
    if (!change.apply) return;
    change.apply(*ctx.resource_mut<MapCache>());
    // Cleared after it has run, so a change is made once and later frames leave the cache alone.
    change.apply = nullptr;
}

void cache_test_plugin(App& app) {
    app.insert_resource(Change{});
    app.add_systems(dunavrel_engine::Update, dunavrel_engine::system<&apply_change>());
}

// The cache is loaded while build() adds the plugins, so a test puts its files and any extra
// resource in place before calling it. The member order matters too: vars reads the path of dir,
// and app, declared last, is destroyed while the folder still exists.
class MapsCachePluginTest : public ::testing::Test {
  protected:
    std::filesystem::path file(std::string_view folder = "dunavrel") const {
        return dir.path() / folder / "mapas.json";
    }
    static void put(const std::filesystem::path& path, std::string_view text) {
        ASSERT_TRUE(common::files::ensure_directories(path.parent_path()));
        ASSERT_TRUE(common::files::write_file_atomic(path, text, common::files::Access::Default));
    }
    // A file that cannot be read gives a marker text, so a comparison fails with a readable
    // message.
    static std::string on_disk(const std::filesystem::path& path) {
        return common::files::read_file(path).value_or("<missing>");
    }
    void build() {
        // The environment goes in before the plugins because it decides the folder the cache is
        // loaded from.
        app.insert_resource(
            common::env::SharedEnv{dunavrel_core::env::Environment::from_table(vars)});
        app.add_plugins<&dunavrel_engine::headless_plugins, &maps_cache::plugin,
                        &cache_test_plugin>();
    }
    // Runs one update with an optional change. The save happens in that same update, so a test may
    // look at the disk as soon as this returns.
    void frame(std::function<void(MapCache&)> apply = nullptr) {
        app.world().resource_mut<Change>()->apply = std::move(apply);
        app.update();
    }
    const MapCache& cache() { return app.world().resource<MapCache>(); }
    static void remember_one(MapCache& c) { (void)remember_cached_map(c, entry("NEW")); }

    TempDir dir;
    std::map<std::string, std::string> vars{{"XDG_CONFIG_HOME", dir.path().string()}};
    App app;
};

TEST_F(MapsCachePluginTest, LoadsTheFirstHundredAndRewritesOnlyOnAChange) {
    // With 150 entries on disk only 100 are loaded, yet the cut alone does not count as a change:
    // the file keeps all 150 until something is remembered.
    const std::string text = many_entries(150);
    put(file(), text);
    build();
    EXPECT_EQ(cache().entries.size(), MAX_ENTRIES);
    EXPECT_FALSE(cache().dirty);
    frame();
    frame([](MapCache& c) { c.entries.front().name = "read only"; });  // not dirty: not saved
    EXPECT_EQ(on_disk(file()), text);
    frame(remember_one);
    const auto saved = read_maps_cache(on_disk(file()));
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->size(), MAX_ENTRIES);
    EXPECT_EQ(saved->front().code, "NEW");
    EXPECT_FALSE(cache().dirty);
}

TEST_F(MapsCachePluginTest, AnInvalidFileIsKeptAsBadAndReplacedOnTheNextSave) {
    const std::string broken = R"({"entries":[{"ask":{"dismissed":256}}]})";
    put(file(), broken);
    build();
    EXPECT_TRUE(cache().entries.empty());
    EXPECT_EQ(on_disk(file()), broken);
    // The bad text is copied to mapas.json.bad, not moved, so both files hold it until the next
    // save replaces the first.
    EXPECT_EQ(on_disk(std::filesystem::path(file()) += ".bad"), broken);
    frame(remember_one);
    EXPECT_EQ(read_maps_cache(on_disk(file())).value().size(), 1u);
}

TEST_F(MapsCachePluginTest, ReadsTheLegacyFolderAndWritesTheDataFolder) {
    const std::string legacy = many_entries(2);
    put(file("kovarn"), legacy);
    build();
    EXPECT_EQ(cache().entries.size(), 2u);
    frame(remember_one);
    // The legacy file is only read. The save writes its two entries and the new one, three in all,
    // to the data folder.
    EXPECT_EQ(on_disk(file("kovarn")), legacy);
    EXPECT_EQ(read_maps_cache(on_disk(file())).value().size(), 3u);
}

TEST_F(MapsCachePluginTest, NoSaveLeavesTheFileAlone) {
    // Put in before the build. The cache still changes in memory; only the writing is held back.
    app.world().insert_resource(common::NoSave{});
    build();
    frame(remember_one);
    EXPECT_EQ(cache().entries.size(), 1u);
    EXPECT_FALSE(std::filesystem::exists(file()));
}

TEST_F(MapsCachePluginTest, AFailedSaveStaysDirtyAndRetriesOnTheNextChange) {
    // A plain file under the folder's name keeps the folder from being made, so the save fails.
    put(dir.path() / "dunavrel", "a file where the folder goes");
    build();
    frame(remember_one);
    EXPECT_TRUE(cache().dirty);
    std::filesystem::remove(dir.path() / "dunavrel");
    // The flag is still set here, so being dirty is not enough for a retry; it takes a new change
    // to the cache. The next save then carries both entries, the one that failed and SECOND.
    frame();  // nothing changed: no new attempt
    EXPECT_FALSE(std::filesystem::exists(file()));
    frame([](MapCache& c) { (void)remember_cached_map(c, entry("SECOND")); });
    EXPECT_FALSE(cache().dirty);
    EXPECT_EQ(read_maps_cache(on_disk(file())).value().size(), 2u);
}

TEST_F(MapsCachePluginTest, TheSessionMarksACachedMapPlayedInTheWorld) {
    const dunavrel_core::MapId id{};
    Entry cached = entry("A", dunavrel_core::custom_map_id_hex(id));
    // The map to be marked starts second, so finding it first in the saved file shows that the
    // mark moved it and that the next update wrote the new order.
    put(file(), write_maps_cache(std::vector<Entry>{entry("B"), cached}));
    build();
    mark_played_in_world(app.world(), id, 77);
    app.update();
    const auto saved = read_maps_cache(on_disk(file()));
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->front().code, "A");
    EXPECT_EQ(saved->front().played, 77u);
}

}  // namespace
