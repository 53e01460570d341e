// The community maps against the stand-in's API on 127.0.0.1: a map opened by its code in any
// letter case, its arena played from the match setup, and after a won match on it the play
// reported and the rating question asked.
#include <gtest/gtest.h>

#include <string>

#include "client/src/base/ui_kit/ui_kit.hpp"
#include "client/src/maps/community/browse.hpp"
#include "client/src/maps/community/community.hpp"
#include "client/src/maps/community/play.hpp"
#include "client/src/maps/rate/rate.hpp"
#include "client/src/match/session/session.hpp"
#include "client/src/shell/menu/menu.hpp"
#include "client/tests/maps/community/rig.hpp"
#include "client/tests/online/online_menu/stand_in_rig.hpp"
#include "core/src/maps/custom/new.hpp"
#include "core/src/state/game.hpp"
#include "core/src/state/map_id_text.hpp"
#include "tools/online_stand_in/api/api_stand_in.hpp"

namespace dunavrel_client::community {
namespace {

namespace core = dunavrel_core;
using online_menu::testing::StandInOnline;

// The community module over a link to the stand-in, in English, signed in as its first account
// unless `signed_in` is false.
dunavrel_engine::World& community_over(StandInOnline& online, bool signed_in = true) {
    dunavrel_engine::World& w = online.rig.world();
    w.init_resource<menu::MapCache>();
    // The bare resource is enough here because the rate plugin is not added; the test that plays a
    // match adds the plugin instead.
    w.init_resource<rate::Rate>();
    online.rig.app.add_plugin(&plugin, "community");
    if (signed_in) online.rig.sign_in_as(online.api->token_of(0));
    online.rig.settings().lang = texts::Language::En;
    return w;
}

TEST(CommunityStandIn, AMapOpenedByCodeIsPlayedAndAskedToBeRatedAfterTheMatch) {
    StandInOnline online;
    dunavrel_engine::World& w = online.rig.world();
    w.init_resource<menu::MapCache>();
    w.init_resource<ui_kit::TouchLayout>();
    online.rig.app.add_plugin(&rate::plugin, "rate");
    online.rig.app.add_plugin(&plugin, "community");
    online.rig.sign_in_as(online.api->token_of(0));
    online.rig.settings().lang = texts::Language::En;

    // The spaces and lower case are deliberate: the detail must end up stored under K7Q2MA, as
    // checked below. The call only starts the request, so settle has to run before the state is
    // looked at.
    ASSERT_TRUE(open_map_by_code(w, " k7q2ma "));
    ASSERT_TRUE(online.settle());
    const auto& opened = w.resource<CommunityState>().opened;
    ASSERT_TRUE(opened.has_value());
    ASSERT_TRUE(opened->status.is(PageState::Loaded)) << opened->status.failure;
    ASSERT_TRUE(opened->detail.has_value());
    EXPECT_EQ(opened->detail->card.nome, "Galeria Funda");
    EXPECT_TRUE(w.resource<CommunityState>().details.contains("K7Q2MA"));

    play_opened_map(w);
    const session::MatchSetup& setup = w.resource<session::MatchSetup>();
    // The setup keeps its map choices by mode, and playing the opened map fills the one for the
    // current mode. Without this check a missing entry would make `at` throw.
    ASSERT_TRUE(setup.maps.contains(setup.mode));
    const core::MapChoice choice = setup.maps.at(setup.mode);
    EXPECT_EQ(choice.tag, core::MapChoiceTag::Custom);
    EXPECT_EQ(w.resource<menu::MenuState>().screen.kind, 1u);
    const menu::MapCache& cache = w.resource<menu::MapCache>();
    ASSERT_EQ(cache.entries.size(), 1u);
    EXPECT_EQ(cache.entries[0].code, "K7Q2MA");
    // The cache key is the hex text of the id inside the choice. This ties the id a match carries
    // to the share code the server knows.
    EXPECT_EQ(cache.entries[0].key, core::custom_map_id_hex(choice.custom));

    // A won match on it.
    session::Match match;
    // Mode and choice are taken from the setup, so the match is on the very map that was just
    // cached.
    match.game.mode = setup.mode;
    match.game.tick = 3000;
    match.game.map_choice = choice;
    // Slot 0 wins and is also the one local player, which makes this a win for the player at this
    // machine.
    match.game.phase = core::MatchPhase::match_over(core::OptSlot::some(0));
    match.local_players = {0};
    // after_local_map_match is handed only the world, so the finished match has to be in it first.
    w.insert_resource(std::move(match));
    rate::after_local_map_match(w);
    ASSERT_TRUE(online.settle());
    const auto calls = online.api->calls();
    // The report is looked for anywhere in the list, since opening the map goes through the same
    // API.
    EXPECT_TRUE(std::ranges::any_of(calls, [](const auto& c) {
        return c.method == "POST" && c.target == "/api/levels/K7Q2MA/play";
    }));
    const auto& q = w.resource<rate::Rate>().question;
    ASSERT_TRUE(q.has_value()) << "a first play of a map asks at once";
    EXPECT_EQ(q->code, "K7Q2MA");
    EXPECT_EQ(q->name, "Galeria Funda");
    EXPECT_EQ(q->context, rate::CONTEXT_AFTER_PLAY);
}

TEST(CommunityStandIn, AnUnknownCodeFromALinkIsNotFoundAndPagesComeTwoAtATime) {
    StandInOnline online;
    // Signed out, to show that opening a code and listing maps need no account.
    dunavrel_engine::World& w = community_over(online, false);
    // True means only that the code was accepted and a request started. That no such map exists is
    // learned from the reply.
    ASSERT_TRUE(open_map_by_code(w, "ZZZZ22"));
    // Asked before the first request is answered: the failure must stay with the opened map and
    // not keep the list from loading.
    request_community_page(w);
    ASSERT_TRUE(online.settle());
    const CommunityState& state = w.resource<CommunityState>();
    ASSERT_TRUE(state.opened.has_value());
    EXPECT_EQ(state.opened->status, PageStatus::failed("Map not found."));
    EXPECT_EQ(state.cards.size(), 2u);
    EXPECT_EQ(state.pages, 2u);
    // The next page is added to the cards already shown: 2 from page one and 1 from page two make
    // 3, so index 2 is the first card of page two.
    request_next_page(w);
    ASSERT_TRUE(online.settle());
    ASSERT_EQ(w.resource<CommunityState>().cards.size(), 3u);
    EXPECT_EQ(w.resource<CommunityState>().cards[2].tipo, "br");
}

TEST(CommunityStandIn, TheServerRefusesACopyAndASlowTestWithTheirProblemsAndASecondReport) {
    struct Case {
        const char* name;
        core::MapIssueKind kind;
        std::optional<core::CellXY> cell;
    };
    // The name is also sent as the level's name, and since the body is the same in both cases it
    // is what picks the refusal. One problem points at a cell and the other has none, so both
    // forms are carried through to the editor.
    const Case cases[] = {
        {"copia", core::MapIssueKind::Copia, core::CellXY{4, 7}},
        {"teste_demorado", core::MapIssueKind::TesteDemorado, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new server and world for each case, so that no problem or dialog carries over and the
        // count of one below holds.
        StandInOnline online;
        dunavrel_engine::World& w = community_over(online);
        const auto dialog = testing::keep_editor_dialog(w);
        auto problems = std::make_shared<std::vector<core::MapIssue>>();
        {
            auto side = w.resource_mut<EditorSide>();
            side->document_open = [](const dunavrel_engine::World&) { return true; };
            side->add_document_problems = [problems](dunavrel_engine::World&,
                                                     const std::vector<core::MapIssue>& added) {
                (void)merge_problems(*problems, added);
            };
        }
        api::LevelSubmission level;
        level.nome = c.name;
        level.corpo = "versao = 1";
        const uint64_t id = community_api_request(w, api::ApiRequest::PublishLevel{level});
        // The request was made directly and not through the Publish command, so its id is stored
        // by hand. This must happen before settle delivers the reply, which is matched by that id.
        community_state_mut(w)->publish_request = id;
        *dialog = PublishDialog{true, std::nullopt};
        ASSERT_TRUE(online.settle());
        ASSERT_EQ(problems->size(), 1u);
        EXPECT_EQ((*problems)[0].kind, c.kind);
        EXPECT_EQ((*problems)[0].cell, c.cell);
        // The refusal replaces the publish dialog set above with the list of problems.
        EXPECT_TRUE(std::holds_alternative<ProblemList>(*dialog));
    }

    StandInOnline online;
    dunavrel_engine::World& w = community_over(online);
    // The report's notice is shown on the opened map, so a map must be open before reporting.
    ASSERT_TRUE(open_map_by_code(w, "D3SAF9"));
    ASSERT_TRUE(online.settle());  // the detail's arrival clears the notice
    // The order matters: the same account sends the same report twice, so the first is accepted
    // and the second is answered as a repeat.
    for (const char* notice : {"Report sent. Thank you.", "You already reported this map."}) {
        community_state_mut(w)->report_request =
            community_api_request(w, api::ApiRequest::ReportLevel{"D3SAF9", "feio"});
        ASSERT_TRUE(online.settle());
        EXPECT_EQ(w.resource<CommunityState>().opened->notice, notice);
    }
}

TEST(CommunityStandIn, APublishedMapIsOpenedUpdatedAndUnpublishedInTwoPresses) {
    StandInOnline online;
    dunavrel_engine::World& w = community_over(online);
    const auto dialog = testing::keep_editor_dialog(w);
    // The editor's document and the draft it is saved as.
    struct Editor {
        // The draft's code is kept apart from the document's, so the test can tell saving and
        // clearing the draft from changing the open document.
        OpenDocument document;
        std::string draft_code;
        std::vector<std::string> toasts;
    };
    auto editor = std::make_shared<Editor>();
    editor->document.name = "Galeria Nova";
    editor->document.description = "Dois andares";
    editor->document.doc = core::new_custom_map_template(core::CustomMapKind::Arena, 15, 13);
    {
        // The inner block lets go of EditorSide before any command below runs on the world.
        auto side = w.resource_mut<EditorSide>();
        side->document_open = [](const dunavrel_engine::World&) { return true; };
        side->open_document = [editor](const dunavrel_engine::World&) {
            return std::optional<OpenDocument>(editor->document);
        };
        side->document_code = [editor](const dunavrel_engine::World&) {
            return editor->document.code;
        };
        side->set_document_code = [editor](dunavrel_engine::World&, const std::string& code) {
            editor->document.code = code;
        };
        // Copies whatever code the document has at that moment. If the draft were saved before the
        // new code was set, draft_code would stay empty and the check after publishing would fail.
        side->save_editor_draft = [editor](dunavrel_engine::World&) {
            editor->draft_code = editor->document.code;
        };
        // Clears only a draft that carries this code and leaves the document alone, so the
        // document's code can become empty only through set_document_code.
        side->clear_draft_codes = [editor](dunavrel_engine::World&, const std::string& code) {
            if (editor->draft_code == code) editor->draft_code.clear();
        };
        side->editor_toast = [editor](dunavrel_engine::World&, const std::string& text, float) {
            editor->toasts.push_back(text);
        };
    }
    // Looks the resource up anew at each use, so no reference to an older state is held across the
    // steps.
    const auto state = [&]() -> const CommunityState& { return w.resource<CommunityState>(); };

    // The document has no code yet, so this opens the dialog and sends nothing; the Publish
    // command after it makes the request.
    community_action(w, {.tag = CommunityCommand::OpenPublish});
    ASSERT_TRUE(std::holds_alternative<PublishDialog>(*dialog));
    community_action(w, {.tag = CommunityCommand::Publish});
    ASSERT_TRUE(online.settle());
    // Copied, because unpublishing later empties the document's code while the test still needs
    // it. The server picks the code, so only its form can be checked.
    const std::string code = editor->document.code;
    ASSERT_TRUE(is_share_code(code)) << code;
    EXPECT_EQ(editor->draft_code, code);
    EXPECT_EQ(editor->toasts.back(), "Published! Code " + code);

    ASSERT_TRUE(open_map_by_code(w, code));
    ASSERT_TRUE(online.settle());
    ASSERT_TRUE(state().opened && state().opened->detail);
    EXPECT_EQ(state().opened->detail->card.nome, "Galeria Nova");
    // True because the account that opens the map is the one that published it.
    EXPECT_TRUE(state().opened->detail->sou_autor);

    editor->document.name = "Galeria Renovada";
    community_action(w, {.tag = CommunityCommand::OpenPublish});  // published: an update
    // Checked before settle: this toast appears as the request leaves, and the reply then brings
    // the next one.
    EXPECT_EQ(editor->toasts.back(), "Sending...");
    ASSERT_TRUE(online.settle());
    EXPECT_EQ(editor->toasts.back(), "Map updated.");
    // Details are kept by code, so opening the map again also shows that the old name does not
    // survive an update.
    ASSERT_TRUE(open_map_by_code(w, code));
    ASSERT_TRUE(online.settle());
    EXPECT_EQ(state().opened->detail->card.nome, "Galeria Renovada");

    request_my_maps(w);
    ASSERT_TRUE(online.settle());
    // Still one map: the update kept the code and did not publish a second entry.
    ASSERT_EQ(state().my_maps.size(), 1u);
    EXPECT_EQ(state().my_maps[0].card.codigo, code);

    // The first press only sets the confirmation and leaves the map open; the second one
    // unpublishes it.
    community_action(w, {.tag = CommunityCommand::Unpublish});
    EXPECT_EQ(state().opened->confirm, CONFIRM_UNPUBLISH);
    community_action(w, {.tag = CommunityCommand::Unpublish});
    ASSERT_TRUE(online.settle());
    EXPECT_FALSE(state().opened.has_value());
    EXPECT_TRUE(editor->draft_code.empty()) << "the draft's code is cleared";
    EXPECT_TRUE(editor->document.code.empty());
    // Asked for again because my_maps still held the earlier answer, so the empty list has to come
    // from the server.
    request_my_maps(w);
    ASSERT_TRUE(online.settle());
    EXPECT_TRUE(state().my_maps.empty());
    // The code is still well formed, so opening it starts as before and fails only when the reply
    // arrives.
    ASSERT_TRUE(open_map_by_code(w, code));
    ASSERT_TRUE(online.settle());
    EXPECT_TRUE(state().opened->status.is(PageState::Failed));
}

}  // namespace
}  // namespace dunavrel_client::community
