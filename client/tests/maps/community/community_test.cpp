// The community maps: the browse filter's query, the pages, share codes and links, the replies,
// the error and problem texts, and playing a map of each kind.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "client/src/base/custom_meta/custom_meta.hpp"
#include "client/src/link/maps_cache/maps_cache.hpp"
#include "client/src/maps/community/browse.hpp"
#include "client/src/maps/community/community.hpp"
#include "client/src/maps/community/play.hpp"
#include "client/tests/maps/community/rig.hpp"
#include "client/tests/support/app_env.hpp"
#include "client/tests/support/program_app.hpp"
#include "core/src/maps/custom/id.hpp"
#include "core/src/maps/custom/read.hpp"
#include "core/src/state/map_id_text.hpp"

namespace dunavrel_client::community {
namespace {

namespace core = dunavrel_core;
using testing::CommunityRig;
using Lang = texts::Language;
using core::Mode;

// ---- The query.

TEST(LevelsQuery, EachFilterFieldAsTheServerReadsIt) {
    // The edit is a plain function pointer, so the lambdas in the table must capture nothing. It
    // changes a fresh default filter, which means a row states just what differs from the
    // defaults.
    struct Case {
        const char* name;
        void (*edit)(BrowseFilter&);
        const char* search;
        bool signed_in;
        const char* query;
    };
    // The queries are compared as whole strings, so the order of the parameters counts: they come
    // out sorted by name, as in etiquetas, modo, ordem. Values are percent-encoded: the comma
    // between 3 and 1 becomes %2C, and the ç of Poço, two bytes in UTF-8, becomes %C3%A7.
    const Case cases[] = {
        {"friends' order signed out falls back", [](BrowseFilter& f) { f.order = "dos_amigos"; },
         "", false, "?ordem=em_alta&pagina=1"},
        {"friends' order signed in", [](BrowseFilter& f) { f.order = "dos_amigos"; }, "", true,
         "?ordem=dos_amigos&pagina=1"},
        {"a month without the most played", [](BrowseFilter& f) { f.period = "mes"; }, "", false,
         "?ordem=em_alta&pagina=1"},
        {"a month of the most played",
         [](BrowseFilter& f) {
             // The period is sent along with the most played order. The row before sets the same
             // month under the default order and gets no periodo.
             f.order = "mais_jogados";
             f.period = "mes";
         },
         "", false, "?ordem=mais_jogados&pagina=1&periodo=mes"},
        {"difficulties in the order chosen", [](BrowseFilter& f) { f.difficulty = {3, 1}; }, "",
         false, "?dificuldade=3%2C1&ordem=em_alta&pagina=1"},
        {"a search of spaces only", [](BrowseFilter&) {}, "   ", false, "?ordem=em_alta&pagina=1"},
        {"a search trimmed", [](BrowseFilter&) {}, "  Poço ", false,
         "?ordem=em_alta&pagina=1&q=Po%C3%A7o"},
        {"not played yet needs an account", [](BrowseFilter& f) { f.unplayed = true; }, "", false,
         "?ordem=em_alta&pagina=1"},
        {"not played yet signed in", [](BrowseFilter& f) { f.unplayed = true; }, "", true,
         "?nao_joguei=true&ordem=em_alta&pagina=1"},
        {"kind, mode, tags, symmetric, slots, stars",
         [](BrowseFilter& f) {
             f.kind = "arena";
             f.mode = "paint";
             f.tags = {"rapido", "bonito"};
             f.symmetric = true;
             f.slots = 4;
             f.stars = 3;
         },
         "", false,
         "?estrelas=3&etiquetas=rapido%2Cbonito&modo=paint&ordem=em_alta&pagina=1&simetrico=true&"
         "tipo=arena&vagas=4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BrowseFilter f = default_community_filter();
        c.edit(f);
        EXPECT_EQ(api::build_level_query(build_levels_query(f, c.search, 1, c.signed_in)), c.query);
    }
}

TEST(BrowseFilter, WordsOutsideTheListsStartAsTheDefaults) {
    CommunityRig rig;
    // The settings must be changed before the first update, because that update copies them into
    // the filter. The fields are checked one by one: "top" and "year" fall back to em_alta and
    // semana, while "br" is a known kind and survives.
    rig.settings().maps_view.order = "top";
    rig.settings().maps_view.period = "year";
    rig.settings().maps_view.kind = "br";
    rig.app.update();  // the start-up copy
    EXPECT_EQ(rig.state().filter.order, "em_alta");
    EXPECT_EQ(rig.state().filter.period, "semana");
    EXPECT_EQ(rig.state().filter.kind, "br");
    EXPECT_EQ(rig.world().resource<settings::Settings>().maps_view.order, "top")
        << "the saved filter is not rewritten";
}

// ---- Pages.

TEST(Pages, OnlyTheNewestRequestsReplyCountsAndAppendingKeepsTheSelection) {
    CommunityRig rig;
    request_community_page(rig.world());
    // Each request gets its own number, and the reply is matched against the newest one. Keeping
    // both numbers lets the test answer them separately.
    const uint64_t older = rig.last_number();
    request_community_page(rig.world());
    const uint64_t newer = rig.last_number();
    // The late reply carries a card, yet the list stays empty and the status stays Loading,
    // because the newer request is still unanswered. Without the number check, an old filter's
    // results could replace those of the current one.
    rig.page_reply(older, {testing::card("AAAAAA")});
    EXPECT_TRUE(rig.state().page_status.is(PageState::Loading));
    EXPECT_TRUE(rig.state().cards.empty());

    // The last two arguments say that this is page 1 of 2, which is what allows a next page to be
    // requested below.
    rig.page_reply(newer, {testing::card("AAAAAA"), testing::card("BBBBBB")}, 1, 2);
    ASSERT_EQ(rig.state().cards.size(), 2u);
    select_page_map(rig.world(), 1);
    request_next_page(rig.world());
    // The append flag marks the pending reply as an addition to the list instead of a replacement.
    // It is cleared again once that reply has arrived.
    EXPECT_TRUE(rig.state().append);
    const uint64_t next = rig.last_number();
    request_next_page(rig.world());  // still loading: nothing more goes out
    EXPECT_EQ(rig.last_number(), next);
    EXPECT_EQ(rig.targets().back(), "/api/levels?ordem=em_alta&pagina=2");
    // Page 2 of 2 adds one card to the two already held, giving three, and leaves nothing more to
    // ask for.
    rig.page_reply(next, {testing::card("CCCCCC")}, 2, 2);
    EXPECT_EQ(rig.state().cards.size(), 3u);
    EXPECT_EQ(rig.state().selected, 1u) << "an appended page keeps the selection";
    EXPECT_FALSE(rig.state().append);
    request_next_page(rig.world());  // the last page is loaded
    EXPECT_EQ(rig.last_number(), next);

    request_community_page(rig.world());
    // A plain page request replaces the list: three cards become two, and the selection goes from
    // 1 back to 0 because the old index would point at an unrelated map.
    rig.page_reply(rig.last_number(), {testing::card("DDDDDD"), testing::card("EEEEEE")});
    EXPECT_EQ(rig.state().cards.size(), 2u);
    EXPECT_EQ(rig.state().selected, 0u) << "a new first page starts at the top";
}

TEST(Pages, SelectingPastTheEndTakesTheLast) {
    CommunityRig rig;
    // With an empty list the index must stay 0; working out size minus one on an unsigned zero
    // would wrap to a huge value. With five cards, 99 is brought down to 4.
    select_page_map(rig.world(), 99);
    EXPECT_EQ(rig.state().selected, 0u);
    rig.edit().cards.assign(5, testing::card("AAAAAA"));
    select_page_map(rig.world(), 99);
    EXPECT_EQ(rig.state().selected, 4u);
}

TEST(Pages, AFailedPageIsAskedAgainWhenTheTabRefreshes) {
    CommunityRig rig;
    refresh_community_tab(rig.world());
    ASSERT_EQ(rig.calls->size(), 1u);
    // The failure carries the number of the request just sent, so it counts as the answer to it
    // and moves the page from Loading to failed.
    rig.fail(api::ApiRequest::ListLevels{}, testing::no_connection(), rig.last_number());
    EXPECT_EQ(rig.state().page_status, PageStatus::failed("Cannot reach the server"));
    // The refresh looks at the page status: a failed page sends a second request, while the loaded
    // page further down sends none and the count stays at two.
    refresh_community_tab(rig.world());
    EXPECT_EQ(rig.calls->size(), 2u);
    rig.page_reply(rig.last_number(), {testing::card("AAAAAA")});
    refresh_community_tab(rig.world());  // a loaded page is kept
    EXPECT_EQ(rig.calls->size(), 2u);
}

TEST(Pages, APresetStandsInUntilTheSavedFilterIsRestored) {
    CommunityRig rig;
    // The saved order is set to one the preset does not use, so the check after the restore can
    // tell the saved filter from the defaults and from the preset.
    rig.settings().maps_view.order = "novos";
    BrowseFilter preset;
    preset.kind = "desafio";
    // The preset goes in through the function the menu holds for its neighbours, so this also
    // checks that the community side has filled in that entry.
    rig.world().resource<menu::Neighbours>().install_community_preset(rig.world(), preset);
    EXPECT_TRUE(rig.state().preset_active);
    EXPECT_EQ(rig.state().filter.kind, "desafio");
    common::run_seam<menu::ApplyCommunityFilter>(rig.world());
    EXPECT_FALSE(rig.state().preset_active);
    EXPECT_EQ(rig.state().filter.order, "novos");
    EXPECT_FALSE(rig.state().filter.kind.has_value());
    // Restoring the filter also marks the page as not loaded. The cards fetched for the preset do
    // not match the saved filter, and a loaded page would be kept by the next refresh.
    EXPECT_TRUE(rig.state().page_status.is(PageState::NotLoaded));
}

// ---- Share codes.

TEST(ShareCodes, OnlySixSymbolsOfTheAlphabetOpenAMap) {
    struct Case {
        const char* text;
        const char* opened;  // nullptr: refused, nothing sent
    };
    // Accepted text is trimmed and put in capitals first. ABCDEI and ABC10Z have the right length
    // but hold symbols outside the alphabet, ÁBCDEF is six letters but seven bytes, and the rest
    // are one short, one too long or empty.
    const Case cases[] = {
        {" abc234 ", "ABC234"}, {"abcdef", "ABCDEF"}, {"ABCDEI", nullptr},  {"ABC10Z", nullptr},
        {"ABCDE", nullptr},     {"ÁBCDEF", nullptr},  {"ABCDEFG", nullptr}, {"", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        CommunityRig rig;
        EXPECT_EQ(open_map_by_code(rig.world(), c.text), c.opened != nullptr);
        if (c.opened == nullptr) {
            // A refusal must leave no trace: no request goes out and no map is marked as open.
            EXPECT_TRUE(rig.calls->empty());
            EXPECT_FALSE(rig.state().opened.has_value());
            continue;
        }
        ASSERT_TRUE(rig.state().opened.has_value());
        EXPECT_EQ(rig.state().opened->code, c.opened);
        EXPECT_EQ(rig.targets(), std::vector<std::string>{std::string("/api/levels/") + c.opened});
        // The opened map remembers the number of its own request, which later ties the reply to
        // it.
        EXPECT_EQ(rig.state().opened->request, rig.last_number());
    }
}

TEST(ShareCodes, ACachedDetailShowsWhileTheFreshOneLoads) {
    CommunityRig rig;
    // Details are stored under the code in capitals. The test opens the map with small letters, so
    // the lookup has to use the normalised code to find this one.
    rig.edit().details["K7Q2MA"] = testing::detail("K7Q2MA");
    ASSERT_TRUE(open_map_by_code(rig.world(), "k7q2ma"));
    const OpenedMap& opened = *rig.state().opened;
    // Showing the stored detail does not count as loading it: the status stays Loading until the
    // fresh reply arrives, so the screen can show both the map and that it is being refreshed.
    EXPECT_TRUE(opened.status.is(PageState::Loading));
    ASSERT_TRUE(opened.detail.has_value());
    EXPECT_EQ(opened.detail->card.nome, "Mina K7Q2MA");
}

TEST(ShareCodes, TheLinkIsTheGamesAddressAndWithoutAClipboardTheNoticeIsTheBareLink) {
    CommunityRig rig;
    EXPECT_EQ(share_link("k7q2ma"), std::string(MAP_LINK_BASE) + "/m/K7Q2MA");
    // "../etc" has exactly six characters, so a check of the length alone would let it into a
    // link. Its symbols are what get it refused, and the result is an empty string.
    EXPECT_EQ(share_link("../etc"), "");
    // Copying with no map open must do nothing, since there is no opened map to take a code from
    // or to hang a notice on.
    copy_share_link(rig.world());  // nothing opened: nothing
    ASSERT_TRUE(open_map_by_code(rig.world(), "K7Q2MA"));
    copy_share_link(rig.world());  // headless: no clipboard
    EXPECT_EQ(rig.state().opened->notice, std::string(MAP_LINK_BASE) + "/m/K7Q2MA");
    close_community_map(rig.world());
    // A notice can arrive after the map was closed, for instance from a slow action. It is dropped
    // and must not bring an opened map back into being.
    set_map_notice(rig.world(), "dropped");
    EXPECT_FALSE(rig.state().opened.has_value());
}

TEST(ShareCodes, TheSearchFieldSearchesAndOpensACodeMarkedAsFromTheSearch) {
    CommunityRig rig;
    // The search text is trimmed but keeps its small letters, while the same text read as a code
    // is put in capitals. Two requests follow in this order: the search page, then the map.
    rig.world().resource<menu::Neighbours>().commit_community_search(rig.world(), "  k7q2ma ");
    EXPECT_EQ(rig.state().search, "k7q2ma");
    EXPECT_EQ(rig.targets(),
              (std::vector<std::string>{"/api/levels?ordem=em_alta&pagina=1&q=k7q2ma",
                                        "/api/levels/K7Q2MA"}));
    ASSERT_TRUE(rig.state().opened.has_value());
    // This mark matters when the code turns out not to exist: a map opened from the search then
    // closes without a word, because the text may just have been a word to search for.
    EXPECT_EQ(rig.state().opened->from_search, 1);
    rig.world().resource<menu::Neighbours>().commit_community_search(rig.world(), "gruta");
    // "gruta" has five letters and so cannot be a code. It adds one request to the two already
    // sent.
    EXPECT_EQ(rig.calls->size(), 3u) << "a plain text only searches";
}

// ---- Replies.

TEST(Replies, APrefetchedDetailNeverTouchesTheOpenedMap) {
    CommunityRig rig;
    ASSERT_TRUE(open_map_by_code(rig.world(), "K7Q2MA"));
    // The prefetch is a pair of code and request number. Its number, 77, is set apart from that of
    // the opened map's own request, although both ask for the same code.
    rig.edit().prefetch = std::pair{std::string("K7Q2MA"), uint64_t{77}};
    rig.detail_reply(77, testing::detail("K7Q2MA"));
    EXPECT_FALSE(rig.state().prefetch.has_value());
    EXPECT_TRUE(rig.state().details.contains("K7Q2MA"));
    // The reply is told apart by its number, not by its code. It fills the stored details and ends
    // the prefetch, while the opened map goes on waiting for its own reply.
    EXPECT_TRUE(rig.state().opened->status.is(PageState::Loading));
    EXPECT_FALSE(rig.state().opened->detail.has_value());
}

TEST(Replies, AnUnknownCodeClosesSilentlyFromTheSearchAndSaysSoFromALink) {
    for (const bool from_search : {true, false}) {
        SCOPED_TRACE(from_search);
        CommunityRig rig;
        ASSERT_TRUE(open_map_by_code(rig.world(), "ZZZZZZ"));
        // The mark is set by hand so that both runs are the same up to this point and differ in
        // nothing but where the map was opened from.
        rig.edit().opened->from_search = from_search ? 1 : 0;
        rig.fail(api::ApiRequest::GetLevel{"ZZZZZZ"}, testing::refused(api::ApiErrorCode::NotFound),
                 rig.last_number());
        if (from_search) {
            EXPECT_FALSE(rig.state().opened.has_value());
        } else {
            ASSERT_TRUE(rig.state().opened.has_value());
            EXPECT_EQ(rig.state().opened->status, PageStatus::failed("Map not found."));
        }
    }
}

TEST(Replies, WithoutTheServerACachedMapOpensFromTheCacheAndAnotherSaysSo) {
    for (const bool cached : {true, false}) {
        SCOPED_TRACE(cached);
        CommunityRig rig;
        if (cached) {
            // The entry is built from the map's key and the time it was last played; the other
            // fields are filled in afterwards.
            menu::MapCacheEntry e("00112233445566778899aabbccddeeff", 1700000000);
            // The code is stored in small letters although the map is opened as K7Q2MA, so the
            // cache lookup must ignore case.
            e.code = "k7q2ma";
            e.name = "Galeria Funda";
            e.author = "Ana";
            e.kind = "arena";
            e.body = testing::arena_text();
            e.mine = true;
            rig.cache().entries.push_back(e);
        }
        ASSERT_TRUE(open_map_by_code(rig.world(), "K7Q2MA"));
        // Losing the connection falls back to the cache, unlike a NotFound answer, which comes
        // from a server that was reached.
        rig.fail(api::ApiRequest::GetLevel{"K7Q2MA"}, testing::no_connection(), rig.last_number());
        const OpenedMap& opened = *rig.state().opened;
        if (cached) {
            EXPECT_TRUE(opened.status.is(PageState::Loaded));
            EXPECT_EQ(opened.from_cache, 1);
            ASSERT_TRUE(opened.detail.has_value());
            EXPECT_EQ(opened.detail->card.nome, "Galeria Funda");
            EXPECT_EQ(opened.detail->card.corpo, testing::arena_text());
            // The detail is rebuilt from the cached entry: having been played gives ja_joguei, the
            // entry's mine gives sou_autor, and the map's own text lets it be played without the
            // server.
            EXPECT_TRUE(opened.detail->ja_joguei);
            EXPECT_TRUE(opened.detail->sou_autor);
            EXPECT_EQ(opened.detail->estado, "public");
        } else {
            EXPECT_EQ(opened.status, PageStatus::failed("Cannot reach the server"));
        }
    }
}

TEST(Replies, AFreshDetailRefreshesACachedEntryAtTheFrontKeepingItsPlayAndAsk) {
    CommunityRig rig;
    menu::MapCacheEntry other("ffffffffffffffffffffffffffffffff", 5);
    other.code = "BBBBBB";
    menu::MapCacheEntry old("00112233445566778899aabbccddeeff", 1234);
    old.code = "K7Q2MA";
    old.name = "Velho";
    old.ask.voted = true;
    // The entry to be refreshed is placed second, so finding it at index 0 afterwards proves that
    // it was moved to the front.
    rig.cache().entries = {other, old};
    rig.cache().dirty = false;
    ASSERT_TRUE(open_map_by_code(rig.world(), "K7Q2MA"));
    api::LevelDetail d = testing::detail("K7Q2MA", testing::arena_text());
    // The detail carries the key of the cached entry, so the two are the same map with a new name.
    d.card.chave = old.key;
    d.card.nome = "Novo";
    rig.detail_reply(rig.last_number(), d);
    const menu::MapCache& cache = rig.world().resource<menu::MapCache>();
    ASSERT_EQ(cache.entries.size(), 2u);
    EXPECT_EQ(cache.entries[0].name, "Novo");
    // The play time and the vote mark belong to this player and are not in the server's detail.
    // They must be carried over from the old entry, or a refresh would lose them.
    EXPECT_EQ(cache.entries[0].played, 1234u);
    EXPECT_TRUE(cache.entries[0].ask.voted);
    EXPECT_TRUE(cache.dirty);
    EXPECT_TRUE(rig.state().opened->status.is(PageState::Loaded));

    // The same detail again changes nothing, so the cache is not marked.
    rig.cache().dirty = false;
    // The mark is cleared first so that this second, identical reply is the one thing that could
    // set it. Leaving it clear avoids writing the file again for nothing.
    ASSERT_TRUE(open_map_by_code(rig.world(), "K7Q2MA"));
    rig.detail_reply(rig.last_number(), d);
    EXPECT_FALSE(rig.world().resource<menu::MapCache>().dirty);

    // A map never cached gets no entry.
    ASSERT_TRUE(open_map_by_code(rig.world(), "CCCCCC"));
    // Looking at a map is not the same as playing it: a refresh updates entries that exist and
    // never adds one, so the count stays at two.
    rig.detail_reply(rig.last_number(), testing::detail("CCCCCC", testing::arena_text()));
    EXPECT_EQ(rig.world().resource<menu::MapCache>().entries.size(), 2u);

    // The map changed on the server (a new key under the same code): held once, as it is now,
    // and so written once to the file.
    ASSERT_TRUE(open_map_by_code(rig.world(), "K7Q2MA"));
    // With a new key the entry can no longer be found by key and has to be matched by its code.
    // Otherwise the map would be held twice, once under each key.
    d.card.chave = "0123456789abcdef0123456789abcdef";
    d.card.nome = "Mudado";
    rig.detail_reply(rig.last_number(), d);
    const menu::MapCache& changed = rig.world().resource<menu::MapCache>();
    ASSERT_EQ(changed.entries.size(), 2u);
    EXPECT_EQ(changed.entries[0].code, "K7Q2MA");
    EXPECT_EQ(changed.entries[0].name, "Mudado");
    EXPECT_EQ(changed.entries[0].played, 1234u);
    EXPECT_TRUE(changed.entries[0].ask.voted);
    EXPECT_EQ(changed.entries[1].code, "BBBBBB");
    const std::string file = maps_cache::write_maps_cache(changed.entries);
    // Equal first and last positions mean that the code does not occur twice in the text. The next
    // check makes sure that the earlier name went with the old key.
    EXPECT_EQ(file.find("K7Q2MA"), file.rfind("K7Q2MA"));
    EXPECT_EQ(file.find("Novo"), std::string::npos);
}

// The automated runs' page sheet: "report" shows the report reasons once the opened map's detail
// arrives, "rate" asks for the vote (signed out: the sign-in notice); anything else nothing.
TEST(Replies, ThePageSheetSwitchOpensItsSheetOverTheDetail) {
    // A null value means that the variable is not set at all. The "rate" row expects no sheet but
    // a notice, because nobody is signed in here.
    const struct {
        const char* value;
        uint8_t confirm;
        bool notice;
    } cases[] = {{"report", CONFIRM_REPORT, false},
                 {"rate", CONFIRM_NONE, true},
                 {"other", CONFIRM_NONE, false},
                 {nullptr, CONFIRM_NONE, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value != nullptr ? c.value : "none");
        CommunityRig rig;
        std::map<std::string, std::string> vars;
        if (c.value != nullptr) vars["KOVARN_PAGE_SHEET"] = c.value;
        // The variables are put in place before the map is opened, so they are there when the
        // detail arrives and the switch takes effect.
        rig.world().insert_resource(
            common::env::SharedEnv{dunavrel_client::testing::app_env(vars)});
        ASSERT_TRUE(open_map_by_code(rig.world(), "K7Q2MA"));
        rig.detail_reply(rig.last_number(), testing::detail("K7Q2MA", testing::arena_text()));
        ASSERT_TRUE(rig.state().opened);
        EXPECT_EQ(rig.state().opened->confirm, c.confirm);
        EXPECT_EQ(rig.state().opened->notice.has_value(), c.notice);
    }
}

// The names of the maps kept in mapas.json are the custom maps' names from the start of the next
// run, for every screen that names a map.
TEST(StartSwitches, ACachedMapIsNamedAfterARestart) {
    // A folder of its own: each program's private folder goes with it.
    struct Folder {
        // The process number in the name keeps test programs running at the same time apart. The
        // folder is removed through the overload with an error code, so the destructor does not
        // throw when removal fails. Being declared before both programs, it also outlives them.
        std::filesystem::path path = std::filesystem::path(::testing::TempDir()) /
                                     ("dunavrel-restart-" + std::to_string(::getpid()));
        Folder() { std::filesystem::create_directories(path); }
        ~Folder() {
            std::error_code ec;
            std::filesystem::remove_all(path, ec);
        }
    } home;
    // Both variables point at the same folder, so the two runs share their saved files and neither
    // touches the real user's.
    const std::map<std::string, std::string> vars = {{"XDG_CONFIG_HOME", home.path.string()},
                                                     {"HOME", home.path.string()}};
    const std::string key = "00112233445566778899aabbccddeeff";
    {
        // The first program lives in a block of its own and is destroyed before the second starts,
        // so the name can reach the second one through the saved file alone.
        dunavrel_client::testing::ProgramApp first(vars);
        first.frame();
        menu::MapCacheEntry entry(key, 1700000000);
        entry.code = "K7Q2MA";
        entry.name = "Galeria do Zé";
        entry.kind = "arena";
        {
            // The entry is pushed directly, so the dirty mark has to be set by hand for it to be
            // saved. The block gives the cache back before the next frames need it.
            auto cache = first.world().resource_mut<menu::MapCache>();
            cache->entries.push_back(entry);
            cache->dirty = true;
        }
        first.frames(2);
        // The mark going back to false is the sign that the file has been written; without this
        // check, a failed save would show up much later as a missing name.
        ASSERT_FALSE(first.world().resource<menu::MapCache>().dirty) << "saved";
    }
    dunavrel_client::testing::ProgramApp second(vars);
    second.frame();
    // The cache holds the key as text, while the names are looked up by the map id parsed from it.
    const auto id = dunavrel_core::parse_custom_map_id(key);
    ASSERT_TRUE(id);
    const auto& names = second.world().resource<custom_meta::CustomMeta>();
    EXPECT_EQ(custom_meta::custom_map_name(names, *id),
              std::optional<std::string_view>("Galeria do Zé"));
}

TEST(Replies, UnpublishingRemovesTheMapFromBothListsAndClearsItsCodes) {
    CommunityRig rig;
    // The fake editor records what the community side calls on it. It has to be in place before
    // the reply arrives, since the reply reaches into the editor.
    rig.fake_editor();
    rig.editor->document = true;
    rig.editor->code = "K7Q2MA";
    // The map to remove sits between two others, so the checks also show that the remaining cards
    // keep their order.
    rig.edit().cards = {testing::card("AAAAAA"), testing::card("K7Q2MA"), testing::card("BBBBBB")};
    api::MyLevel mine;
    mine.card = testing::card("K7Q2MA");
    rig.edit().my_maps = {mine};
    ASSERT_TRUE(open_map_by_code(rig.world(), "K7Q2MA"));
    // The reply must carry the number of the pending request. Reply 8 is from another request and
    // changes nothing, so the three cards stay; reply 9 matches and takes the map away.
    rig.edit().unpublish_request = 9;
    rig.reply(api::ApiRequest::DeleteLevel{"K7Q2MA"}, api::ApiResult{}, 8);  // an older one
    EXPECT_EQ(rig.state().cards.size(), 3u);
    rig.reply(api::ApiRequest::DeleteLevel{"K7Q2MA"}, api::ApiResult{}, 9);
    ASSERT_EQ(rig.state().cards.size(), 2u);
    EXPECT_EQ(rig.state().cards[0].codigo, "AAAAAA");
    EXPECT_EQ(rig.state().cards[1].codigo, "BBBBBB");
    EXPECT_TRUE(rig.state().my_maps.empty());
    EXPECT_FALSE(rig.state().opened.has_value());
    // The editor is told which code was withdrawn. Its open document carries that code, so it is
    // emptied and no longer points at a map that is gone.
    EXPECT_EQ(rig.editor->cleared, std::vector<std::string>{"K7Q2MA"});
    EXPECT_EQ(rig.editor->code, "");
}

TEST(Replies, AReportSaysSentAlreadyMadeOrTheServersReason) {
    struct Case {
        const char* name;
        std::optional<api::ApiFailure> failure;
        const char* notice;
    };
    // A row without a failure gets a successful reply. A report already made has wording of its
    // own, while another refusal shows the text for the server's problem code.
    const Case cases[] = {
        {"sent", std::nullopt, "Report sent. Thank you."},
        {"already", testing::problems({{"ja_denunciou", std::nullopt, false}}),
         "You already reported this map."},
        {"another problem", testing::problems({{"motivo_invalido", std::nullopt, false}}),
         "Invalid reason."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CommunityRig rig;
        ASSERT_TRUE(open_map_by_code(rig.world(), "K7Q2MA"));
        // The pending number must equal the one in the reply, 5, for the result to be accepted as
        // the answer to this report.
        rig.edit().report_request = 5;
        const api::ApiRequest report = api::ApiRequest::ReportLevel{"K7Q2MA", "feio"};
        if (c.failure)
            rig.fail(report, *c.failure, 5);
        else
            rig.reply(report, api::ApiResult{}, 5);
        EXPECT_EQ(rig.state().opened->notice, c.notice);
    }
}

TEST(Replies, APublicationRefusedWithProblemsPutsThemInTheDocument) {
    CommunityRig rig;
    rig.fake_editor();
    rig.editor->document = true;
    rig.edit().publish_request = 3;
    // The dialog starts in the sending state without a message, as it is while a publication waits
    // for its answer.
    rig.set_dialog(PublishDialog{true, std::nullopt});
    rig.fail(api::ApiRequest::PublishLevel{},
             testing::problems({{"borda_aberta", std::array<uint32_t, 2>{0, 2}, false}}), 3);
    ASSERT_EQ(rig.editor->problems.size(), 1u);
    EXPECT_EQ(rig.editor->problems[0].kind, core::MapIssueKind::BordaAberta);
    // A problem with a place can be shown in the map, so the publish dialog gives way to the list
    // of problems.
    EXPECT_TRUE(std::holds_alternative<ProblemList>(rig.dialog()));

    // Without problems to list, the dialog keeps the text.
    rig.set_dialog(PublishDialog{true, std::nullopt});
    rig.fail(api::ApiRequest::PublishLevel{}, testing::problems({}), 3);
    const auto* dialog = std::get_if<PublishDialog>(&rig.dialog());
    ASSERT_NE(dialog, nullptr);
    // Ending the sending state matters as much as the message: with it still set, the dialog would
    // look as if the publication were going on.
    EXPECT_FALSE(dialog->sending);
    EXPECT_EQ(dialog->message, "The server rejected the map.");

    // Success hands the new code to the editor's document, shows it in a toast and closes the
    // dialog, which leaves the empty alternative of the variant.
    rig.reply(api::ApiRequest::PublishLevel{},
              api::ApiResult{api::ApiResult::PublishedReply{{"N3W4ZZ", {}}}}, 3);
    EXPECT_EQ(rig.editor->code, "N3W4ZZ");
    EXPECT_EQ(rig.editor->toasts.back(), "Published! Code N3W4ZZ");
    EXPECT_TRUE(std::holds_alternative<std::monostate>(rig.dialog()));
}

// ---- Texts.

TEST(ErrorTexts, RefusalsProblemsAndCodesInTheirWords) {
    struct Case {
        const char* name;
        Lang lang;
        api::ApiFailure failure;
        const char* text;
    };
    // Cells are counted from 0 in the data and from 1 in the text, so {4, 7} reads (5, 8). A code
    // without a text of its own shows its own words with the underscore turned into a space, the
    // same in all three languages.
    const Case cases[] = {
        {"a copy with its place", Lang::En,
         testing::problems({{"copia", std::array<uint32_t, 2>{4, 7}, false}}),
         "A published map just like this one already exists. (5, 8)"},
        {"no problems", Lang::En, testing::problems({}), "The server rejected the map."},
        {"an unknown code in English", Lang::En, testing::problems({{"x_y", std::nullopt, false}}),
         "x y"},
        {"an unknown code in Portuguese", Lang::Pt,
         testing::problems({{"x_y", std::nullopt, false}}), "x y"},
        {"an unknown code in Spanish", Lang::Es, testing::problems({{"x_y", std::nullopt, false}}),
         "x y"},
        {"not found", Lang::En, testing::refused(api::ApiErrorCode::NotFound), "Map not found."},
        {"not found in Spanish", Lang::Es, testing::refused(api::ApiErrorCode::NotFound),
         "Mapa no encontrado."},
        {"no connection", Lang::En, testing::no_connection(), "Cannot reach the server"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(community_error_text(c.lang, c.failure), c.text);
    }
    EXPECT_EQ(publish_error_text(Lang::Pt, "nao_e_seu"), "Este mapa não é seu.");
    // An empty code gives an empty text, not a general message.
    EXPECT_EQ(publish_error_text(Lang::En, ""), "");
}

TEST(ProblemTexts, ServerProblemsBecomeEntriesOnceEach) {
    const auto at = [](uint32_t x, uint32_t y) { return std::array<uint32_t, 2>{x, y}; };
    // A code the game knows is kept even without a place, because its kind alone says what is
    // wrong.
    const auto slow = server_problem(Lang::En, {"teste_demorado", std::nullopt, false});
    ASSERT_TRUE(slow.has_value());
    EXPECT_EQ(slow->kind, core::MapIssueKind::TesteDemorado);
    EXPECT_FALSE(server_problem(Lang::En, {"mistério", std::nullopt, false}).has_value())
        << "a code of its own without a place is skipped";
    // With a place, an unknown code is kept as OwnCode. The raw code stays in own_code so that
    // entries can be compared, and the message is its readable form, "mina funda".
    const auto own = server_problem(Lang::En, {"mina_funda", at(1, 2), true});
    ASSERT_TRUE(own.has_value());
    EXPECT_EQ(own->kind, core::MapIssueKind::OwnCode);
    EXPECT_EQ(own->own_code, "mina_funda");
    EXPECT_EQ(own->message, "mina funda");
    EXPECT_EQ(own->cell, (core::CellXY{1, 2}));
    EXPECT_TRUE(own->warning);

    std::vector<core::MapIssue> list;
    const auto copy = *server_problem(Lang::En, {"copia", at(4, 7), false});
    // The copy is given twice but added once, so the first count is 1; the entry with its own code
    // makes the second 1. Merging the copy again adds nothing, since the list itself is also
    // searched.
    EXPECT_EQ(merge_problems(list, std::vector{copy, copy, *own}), (MergedProblems{1, 1}));
    EXPECT_EQ(merge_problems(list, std::vector{copy}), (MergedProblems{0, 0}));
    // This entry has the same cell and the same kind as the one in the list, so the comparison
    // must include own_code to tell them apart. The list then holds 1 + 1 + 1 = 3 entries.
    const auto other_own = *server_problem(Lang::En, {"mina_rasa", at(1, 2), true});
    EXPECT_EQ(merge_problems(list, std::vector{other_own}), (MergedProblems{0, 1}))
        << "codes of their own differ by their name";
    EXPECT_EQ(list.size(), 3u);
}

// ---- Playing.

TEST(Play, AnArenaMapGoesToTheMatchSetupInAModeItAllows) {
    // The mode already chosen is kept if the map allows it; otherwise the first allowed one is
    // taken. So Classic becomes Paint on a paint-only map, while Deathmatch stays even though it
    // is second of three.
    const std::vector<Mode> paint_only = {Mode::Paint};
    EXPECT_EQ(arena_play_mode(Mode::Classic, paint_only), Mode::Paint);
    EXPECT_EQ(arena_play_mode(Mode::Paint, paint_only), Mode::Paint);
    const std::vector<Mode> three = {Mode::Classic, Mode::Deathmatch, Mode::Paint};
    EXPECT_EQ(arena_play_mode(Mode::Deathmatch, three), Mode::Deathmatch);

    for (const bool touch : {false, true}) {
        SCOPED_TRACE(touch);
        CommunityRig rig;
        rig.world().resource_mut<ui_kit::TouchLayout>()->on = touch;
        // The setup starts in a mode no arena map allows and with community_chosen already set, so
        // the test can see both being changed by the play call.
        rig.world().resource_mut<session::MatchSetup>()->mode = Mode::BattleRoyale;
        rig.world().resource_mut<session::MatchSetup>()->community_chosen = true;
        const auto error = play_level_record(
            rig.world(), testing::detail("K7Q2MA", testing::arena_text()), false, false);
        ASSERT_FALSE(error.has_value()) << *error;
        const session::MatchSetup& setup = rig.world().resource<session::MatchSetup>();
        EXPECT_EQ(setup.mode, Mode::Classic) << "battle royale is no arena mode: the first one";
        EXPECT_FALSE(setup.community_chosen);
        ASSERT_TRUE(setup.maps.contains(Mode::Classic));
        EXPECT_EQ(setup.maps.at(Mode::Classic).tag, core::MapChoiceTag::Custom);
        const menu::MenuState& menu = rig.world().resource<menu::MenuState>();
        EXPECT_EQ(menu.screen.kind, 1u);
        // Going back from the match setup must lead to screen 0, whatever was open before, so the
        // history holds exactly that one entry.
        ASSERT_EQ(menu.history.size(), 1u);
        EXPECT_EQ(menu.history[0].screen.kind, 0u);
        // The focus is an index into the screen's controls, and it is one lower in the touch
        // layout.
        EXPECT_EQ(menu.focus, touch ? 4u : 5u);
        EXPECT_EQ(rig.next_state(), common::AppState::Menu);
        const menu::MapCache& cache = rig.world().resource<menu::MapCache>();
        ASSERT_EQ(cache.entries.size(), 1u);
        EXPECT_EQ(cache.entries[0].code, "K7Q2MA");
        EXPECT_EQ(cache.entries[0].body, testing::arena_text());
        // Playing a map puts it in the cache with its full text and a play time, so that it can be
        // opened later without the server.
        EXPECT_NE(cache.entries[0].played, 0u);
    }
}

TEST(Play, ABattleRoyaleMapStartsAtOnceAndAChallengeOpensItsCard) {
    {
        CommunityRig rig;
        api::LevelDetail br = testing::detail("BR7Z4X", testing::br_text());
        br.card.tipo = "br";
        ASSERT_FALSE(play_level_record(rig.world(), br, false, false).has_value());
        const session::MatchSetup& setup = rig.world().resource<session::MatchSetup>();
        EXPECT_EQ(setup.mode, Mode::BattleRoyale);
        EXPECT_EQ(setup.maps.at(Mode::BattleRoyale).tag, core::MapChoiceTag::Custom);
        // There is no setup screen in between: the next state is the match itself.
        EXPECT_EQ(rig.next_state(), common::AppState::InMatch);
    }
    {
        CommunityRig rig;
        api::LevelDetail challenge = testing::detail("D3SAF9", testing::challenge_text());
        challenge.card.tipo = "desafio";
        const auto error = play_level_record(rig.world(), challenge, false, false);
        ASSERT_FALSE(error.has_value()) << *error;
        // A challenge waits for the player to confirm, so the call opens a card with one player
        // and level 1 and leaves the state alone.
        const auto* card = std::get_if<ChallengePlayCard>(&rig.dialog());
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(card->players, 1);
        EXPECT_EQ(card->difficulty, 1);
        EXPECT_FALSE(rig.next_state().has_value());
        // The id is copied because starting the challenge replaces the dialog, which destroys the
        // card that the pointer refers to.
        const core::MapId map = card->map;
        std::vector<std::array<uint8_t, 2>> started;
        // The editor's start function is replaced by one that records its arguments, so the test
        // sees what would be started without starting a match. It refers to the locals of this
        // block and is called before they go.
        rig.world().resource_mut<EditorSide>()->start_map_match =
            [&](dunavrel_engine::World&, const core::MapId& id, uint8_t players, uint8_t level) {
                EXPECT_EQ(id, map);
                started.push_back({players, level});
            };
        start_challenge_play(rig.world());
        EXPECT_TRUE(std::holds_alternative<std::monostate>(rig.dialog()));
        EXPECT_EQ(started, (std::vector<std::array<uint8_t, 2>>{{1, 1}}))
            << "the editor starts the challenge with one player on normal";
    }
}

TEST(Play, RecordsThatCannotBePlayedSayWhyAndChangeNothing) {
    struct Case {
        const char* name;
        std::optional<std::string> body;
        const char* error;
    };
    // The bodies fail in different ways: absent, readable text that does not describe a map, and
    // 40000 characters. A missing text asks the player to try again, since loading the map once
    // more may help; the other two cannot be cured that way.
    const Case cases[] = {
        {"no map text", std::nullopt, "This map did not arrive in full. Try again."},
        {"not a map", std::string("versao = 1\n"), "This map can't be played here."},
        {"too long", std::string(40000, '#'), "This map can't be played here."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CommunityRig rig;
        EXPECT_EQ(play_level_record(rig.world(), testing::detail("K7Q2MA", c.body), false, false),
                  c.error);
        // The text is checked before anything is stored, so a refused map leaves neither a cache
        // entry nor a change of state.
        EXPECT_TRUE(rig.world().resource<menu::MapCache>().entries.empty());
        EXPECT_FALSE(rig.next_state().has_value());
    }
}

TEST(Play, TheAuthorInAnotherCaseIsThePlayersOwnMap) {
    CommunityRig rig;
    // The account name and the author differ in their capitals alone, so comparing them exactly
    // would treat the player's own map as someone else's.
    rig.sign_in("ana mineira");
    api::LevelDetail d = testing::detail("K7Q2MA", testing::arena_text());
    d.card.autor = "Ana Mineira";
    // The last argument ends up as the entry's vote mark, checked below.
    ASSERT_FALSE(play_level_record(rig.world(), d, false, true).has_value());
    const menu::MapCacheEntry& entry = rig.world().resource<menu::MapCache>().entries.at(0);
    EXPECT_TRUE(entry.mine);
    EXPECT_TRUE(entry.ask.voted);
    // The entry keeps the author as the server spells it, not as the player signed in.
    EXPECT_EQ(entry.author, "Ana Mineira");
}

TEST(Play, ACardWithoutItsMapOpensItToPlayWhenItArrives) {
    CommunityRig rig;
    // The card has no map text, so playing it first means opening the map and asking for its
    // detail.
    play_list_map(rig.world(), testing::card("K7Q2MA"));
    ASSERT_TRUE(rig.state().opened.has_value());
    // The wish to play is kept on the opened map until the detail arrives. The reply then plays it
    // at once, and as this is an arena map the next state is the menu with the match setup.
    EXPECT_EQ(rig.state().opened->autoplay, 1);
    rig.detail_reply(rig.last_number(), testing::detail("K7Q2MA", testing::arena_text()));
    EXPECT_EQ(rig.next_state(), common::AppState::Menu);
}

TEST(Play, AMapFitsTheEditorCanvas) {
    // The tighter side decides, and the result is rounded down: 508 / 63 is about 8.06 and 400 /
    // 63 about 6.35, so the cell is 6.
    EXPECT_EQ(fit_cell_size({508.0f, 400.0f}, 63, 63), 6);
    EXPECT_EQ(fit_cell_size({2000.0f, 2000.0f}, 3, 3), 64);
    EXPECT_EQ(fit_cell_size({10.0f, 10.0f}, 63, 63), 2);
}

TEST(Play, PastTheMapsFromTheServerAMapIsRefused) {
    CommunityRig rig;
    // The count starts one below the limit, so the first new map brings it to 256 and the next new
    // one is refused.
    rig.world().resource_mut<net::Net>()->server_maps.registered = 255;
    // A map of its own so it is not already known from another test.
    core::CustomMapDoc doc = core::new_custom_map_template(core::CustomMapKind::Arena, 15, 13);
    doc.caixotes = 37;
    const std::string text = core::write_custom_map(doc);
    const auto first = load_playable_map(rig.world(), Lang::En, text);
    ASSERT_TRUE(first.has_value()) << first.error();
    EXPECT_EQ(rig.world().resource<net::Net>().server_maps.registered, 256u);
    EXPECT_TRUE(load_playable_map(rig.world(), Lang::En, text).has_value())
        << "a map already known is played without counting";
    // One crate more gives a different text and so a different map, which needs a place of its
    // own, unlike the repeat just before.
    doc.caixotes = 38;
    EXPECT_EQ(load_playable_map(rig.world(), Lang::En, core::write_custom_map(doc)),
              std::unexpected(std::string("This map can't be played here.")));
    // A refused map does not raise the count, so maps already known can still be played
    // afterwards.
    EXPECT_EQ(rig.world().resource<net::Net>().server_maps.registered, 256u);
}

}  // namespace
}  // namespace dunavrel_client::community
