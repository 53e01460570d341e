// The community commands, the publish checks and body, the victory tape's state, the opened map's
// confirmations, reports and rating, the sign-in gate and the start switches.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "client/src/maps/community/browse.hpp"
#include "client/src/maps/community/community.hpp"
#include "client/src/maps/community/play.hpp"
#include "client/src/maps/community/publish.hpp"
#include "client/src/match/audio/audio.hpp"
#include "client/tests/maps/community/rig.hpp"
#include "core/src/campaign/program_campaign.hpp"
#include "core/src/campaign/tape.hpp"
#include "core/src/maps/custom/compile.hpp"
#include "core/src/maps/custom/id.hpp"
#include "core/src/maps/custom/level.hpp"
#include "core/src/maps/custom/new.hpp"
#include "core/src/maps/custom/write.hpp"
#include "core/src/state/game_types.hpp"
#include "core/src/state/map_id_text.hpp"

namespace dunavrel_client::community {
namespace {

namespace core = dunavrel_core;
using testing::CommunityRig;
using C = CommunityCommand;

// Drives the community screens through community_action and reads the outcome from the state, the
// open dialog, the editor's toasts and the recorded API calls. Requests are recorded, and a test
// feeds the reply itself, naming the request it answers by number. The editor is a set of
// callbacks in EditorSide; DocumentRig backs them with values a test can change between commands.
// The start-switch tests work by frames instead: they set the environment before the application
// is built, then run updates and watch which map opens or starts.
uint64_t change_sounds(const dunavrel_engine::World& world) {
    const auto* store = world.message_store<audio::PlaySfx>();
    uint64_t n = 0;
    // Ids start at oldest() and not at zero, so the loop reads just the messages the store still
    // holds.
    for (uint64_t id = store->oldest(); id < store->count(); ++id)
        if (static_cast<int>(store->at(id).sound) == 17) ++n;
    return n;
}

// A document the fake editor holds open; the rig's editor log says whether one is open.
struct DocumentRig : CommunityRig {
    DocumentRig() {
        fake_editor();
        auto side = world().resource_mut<EditorSide>();
        // The callbacks capture copies of the shared pointers and not the rig, so what a test puts
        // in later is seen by them. The pointers are declared further down but are already set,
        // since member initializers run before the constructor's body.
        side->open_document = [doc = document](const dunavrel_engine::World&) {
            return doc->has_value() ? std::optional<OpenDocument>(**doc) : std::nullopt;
        };
        side->save_editor_draft = [saved = saves](dunavrel_engine::World&) { ++*saved; };
        // Gives a copy of the first draft with this code, or an empty optional when none has it.
        side->find_published_draft = [drafts = drafts](const dunavrel_engine::World&,
                                                       const std::string& code) {
            for (const DraftText& d : *drafts)
                if (d.code == code) return std::optional<DraftText>(d);
            return std::optional<DraftText>();
        };
    }
    // Sets the document and the editor log's flag together; with one changed alone, the callback
    // and the log would disagree on whether a document is open.
    void open(OpenDocument doc) {
        *document = std::move(doc);
        editor->document = true;
    }
    // Holds an empty optional until open() is called, which is how the editor reports that no
    // document is open.
    std::shared_ptr<std::optional<OpenDocument>> document =
        std::make_shared<std::optional<OpenDocument>>();
    std::shared_ptr<int> saves = std::make_shared<int>(0);
    std::shared_ptr<std::vector<DraftText>> drafts = std::make_shared<std::vector<DraftText>>();
};

// The description is padded with spaces on purpose, so the body test can see it trimmed. No code
// is set, which makes the document an unpublished one.
OpenDocument arena_document(std::string name = "Galeria Funda") {
    OpenDocument d;
    d.name = std::move(name);
    d.description = "  Um poço  ";
    d.doc = core::new_custom_map_template(core::CustomMapKind::Arena, 15, 13);
    return d;
}

// A challenge whose exit stands beside the first start: waiting out the opening, then walking
// right, wins it.
core::CustomMapDoc exit_challenge() {
    core::CustomMapDoc doc = core::new_custom_map_template(core::CustomMapKind::Desafio, 15, 13);
    // Cells are stored row by row, so this is row 1, column 2: with a width of 15, index 17.
    doc.cells[static_cast<size_t>(1 * doc.width + 2)] = U'X';
    doc.desafio->atores.clear();
    return doc;
}
// Builds the tape from the document it is given: the map id comes from the document and the
// content key from that id. A later edit to the document therefore leaves the tape naming a
// different map. The id is dereferenced unchecked, so the document must be one that has an id.
std::string run_on(const core::CustomMapDoc& doc, std::vector<core::TapeRun> runs) {
    core::Tape tape;
    tape.mapa = core::custom_map_id(doc);
    tape.conteudo = core::challenge_level_key(*tape.mapa);
    tape.semente = 3;
    tape.botoes = std::move(runs);
    return core::tape_text(tape);
}
std::string winning_run(const core::CustomMapDoc& doc) {
    // Three stretches: 200 steps without input, 40 with right held in the first of the four slots,
    // and 10 without input, 250 in all.
    return run_on(doc, {{200, {}}, {40, {core::INPUT_RIGHT, 0, 0, 0}}, {10, {}}});
}

// Without a detail this is a map whose page has opened but whose data has not arrived. Tests that
// need just the code use it so.
OpenedMap opened_map(std::string code, std::optional<api::LevelDetail> detail = std::nullopt) {
    OpenedMap opened;
    opened.code = std::move(code);
    opened.detail = std::move(detail);
    return opened;
}

// ---- The commands.

TEST(CommunityCommands, EachCommandAsTheTableSaysIt) {
    // One row of the table: what is set up beforehand, the single command under test, and the
    // checks made on the same rig afterwards.
    struct Case {
        const char* name;
        std::function<void(CommunityRig&)> before;
        CommunityAction action;
        std::function<void(CommunityRig&)> check;
    };
    // The written return type matters: without it the lambda would return a copy of the filter and
    // not a reference to the one in the state.
    const auto filter = [](CommunityRig& r) -> const BrowseFilter& { return r.state().filter; };
    const Case cases[] = {
        {"a challenge clears mode, tricks, symmetry and slots and drops arena tags",
         [](CommunityRig& r) {
             // Fills the fields that belong to arenas, plus three tags, so that one change of kind
             // shows which of them survive.
             BrowseFilter& f = r.edit().filter;
             f.mode = "paint";
             f.tricks = {"paiol"};
             f.symmetric = true;
             f.slots = 4;
             f.tags = {"equilibrado", "labirinto", "quebra_cabeca"};
         },
         {.tag = C::SetKind, .n = 1},
         [&](CommunityRig& r) {
             EXPECT_EQ(filter(r).kind, "desafio");
             EXPECT_EQ(filter(r).mode, std::nullopt);
             EXPECT_TRUE(filter(r).tricks.empty());
             EXPECT_FALSE(filter(r).symmetric);
             EXPECT_EQ(filter(r).slots, std::nullopt);
             // Of the three tags, equilibrado applies to arenas alone and is dropped; the other
             // two are valid for a challenge and keep their order.
             EXPECT_EQ(filter(r).tags, (std::vector<std::string>{"labirinto", "quebra_cabeca"}));
         }},
        {"an arena keeps mode and tricks",
         [](CommunityRig& r) {
             r.edit().filter.mode = "gold";
             r.edit().filter.tricks = {"ramal"};
         },
         {.tag = C::SetKind, .n = 0},
         [&](CommunityRig& r) {
             EXPECT_EQ(filter(r).kind, "arena");
             EXPECT_EQ(filter(r).mode, "gold");
             EXPECT_EQ(filter(r).tricks, std::vector<std::string>{"ramal"});
         }},
        {"kind 7 is any kind and keeps the tags",
         [](CommunityRig& r) {
             r.edit().filter.kind = "br";
             r.edit().filter.tags = {"equilibrado", "bom_em_grupo"};
         },
         {.tag = C::SetKind, .n = 7},
         [&](CommunityRig& r) {
             // Number 7 is past the list of kinds and means no kind filter. With no kind to rule
             // them out, both tags stay.
             EXPECT_EQ(filter(r).kind, std::nullopt);
             EXPECT_EQ(filter(r).tags, (std::vector<std::string>{"equilibrado", "bom_em_grupo"}));
         }},
        {"the same slots switch the filter off",
         [](CommunityRig& r) { r.edit().filter.slots = 3; },
         {.tag = C::ChooseSlots, .v = 3},
         [&](CommunityRig& r) { EXPECT_EQ(filter(r).slots, std::nullopt); }},
        {"other slots switch to them",
         [](CommunityRig& r) { r.edit().filter.slots = 3; },
         {.tag = C::ChooseSlots, .v = 2},
         [&](CommunityRig& r) { EXPECT_EQ(filter(r).slots, 2); }},
        {"the same minimum stars switch the filter off",
         [](CommunityRig& r) { community_action(r.world(), {.tag = C::ChooseStars, .v = 4}); },
         {.tag = C::ChooseStars, .v = 4},
         [&](CommunityRig& r) { EXPECT_EQ(filter(r).stars, std::nullopt); }},
        {"clearing keeps the order, the period and the search",
         [](CommunityRig& r) {
             BrowseFilter& f = r.edit().filter;
             f.order = "mais_jogados";
             f.period = "mes";
             f.kind = "arena";
             f.unplayed = true;
             f.difficulty = {2};
             r.edit().search = "@ana";
         },
         {.tag = C::ClearFilters},
         [&](CommunityRig& r) {
             // Starts from the default filter and changes just the two fields that should survive.
             // Comparing whole filters then catches any other field that clearing leaves behind;
             // kind, unplayed and difficulty were set above for this.
             BrowseFilter expected = default_community_filter();
             expected.order = "mais_jogados";
             expected.period = "mes";
             EXPECT_EQ(filter(r), expected);
             EXPECT_EQ(r.state().search, "@ana");
         }},
        {"leaving the most played keeps the period",
         [](CommunityRig& r) {
             // Period is set while the most played order is active, then the order moves on. The
             // period must still be there afterwards, though the order no longer is.
             community_action(r.world(), {.tag = C::SetOrder, .n = 1});
             community_action(r.world(), {.tag = C::SetPeriod, .n = 1});
         },
         {.tag = C::SetOrder, .n = 3},
         [&](CommunityRig& r) {
             EXPECT_EQ(filter(r).order, "novos");
             EXPECT_EQ(filter(r).period, "mes");
         }},
        {"order and period past their lists take the last",
         [](CommunityRig& r) { community_action(r.world(), {.tag = C::SetOrder, .n = 99}); },
         {.tag = C::SetPeriod, .n = 9},
         [&](CommunityRig& r) {
             // Numbers past the end are clamped, not refused: 99 gives the last order and 9 the
             // last period.
             EXPECT_EQ(filter(r).order, "dos_amigos");
             EXPECT_EQ(filter(r).period, "sempre");
         }},
        {"a difficulty toggled twice is gone, another kept in order",
         [](CommunityRig& r) {
             // The setup toggles on 3 and then 1, and the command toggles 3 again, which takes it
             // out and leaves 1.
             community_action(r.world(), {.tag = C::ToggleDifficulty, .v = 3});
             community_action(r.world(), {.tag = C::ToggleDifficulty, .v = 1});
         },
         {.tag = C::ToggleDifficulty, .v = 3},
         [&](CommunityRig& r) { EXPECT_EQ(filter(r).difficulty, std::vector<int32_t>{1}); }},
        {"a tag past the catalogue is its last one",
         [](CommunityRig&) {},
         {.tag = C::ToggleTag, .n = 40},
         [&](CommunityRig& r) {
             EXPECT_EQ(filter(r).tags, std::vector<std::string>{"bom_em_grupo"});
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CommunityRig rig;
        c.before(rig);
        // Counted after the setup, because setups that run commands send requests of their own.
        // The command under test has to add to this number.
        const size_t calls = rig.calls->size();
        community_action(rig.world(), c.action);
        c.check(rig);
        ASSERT_GT(rig.calls->size(), calls);
        // The page number must end the address or be followed by an ampersand. A plain search for
        // the text would also accept page 10.
        EXPECT_TRUE(rig.targets().back().ends_with("pagina=1") ||
                    rig.targets().back().find("pagina=1&") != std::string::npos)
            << "page 1 asked again: " << rig.targets().back();
        EXPECT_EQ(rig.world().resource<settings::Settings>().maps_view, rig.state().filter)
            << "the filter is saved";
    }
}

TEST(CommunityCommands, EveryFilterCommandAsksPageOneAgainEvenWithoutAChange) {
    // Commands without a number use zero, and the 9s lie past their lists, so some rows leave a
    // fresh filter as it was. The request must go out all the same, once per command.
    const CommunityAction actions[] = {
        {.tag = C::SetOrder},        {.tag = C::SetPeriod},        {.tag = C::SetKind, .n = 9},
        {.tag = C::SetMode, .n = 9}, {.tag = C::ToggleDifficulty}, {.tag = C::ToggleTag},
        {.tag = C::ToggleTrick},     {.tag = C::ToggleSymmetric},  {.tag = C::ChooseSlots},
        {.tag = C::ChooseStars},     {.tag = C::ToggleUnplayed},   {.tag = C::ClearFilters},
    };
    for (const CommunityAction& a : actions) {
        SCOPED_TRACE(static_cast<int>(a.tag));
        CommunityRig rig;
        community_action(rig.world(), a);
        ASSERT_EQ(rig.calls->size(), 1u);
        EXPECT_TRUE(rig.state().page_status.is(PageState::Loading));
    }
}

TEST(CommunityCommands, APresetIsNotSavedButStillAsked) {
    CommunityRig rig;
    BrowseFilter preset = default_community_filter();
    preset.kind = "desafio";
    // Installing a preset marks the filter as borrowed: later changes still build on it and ask
    // for a page, but the player's saved view is not touched.
    install_filter_preset(rig.world(), preset);
    community_action(rig.world(), {.tag = C::SetOrder, .n = 3});
    EXPECT_EQ(rig.state().filter.order, "novos");
    // The saved view still equals a default filter, although the active one now has both a kind
    // and an order.
    EXPECT_EQ(rig.world().resource<settings::Settings>().maps_view, BrowseFilter{});
    EXPECT_EQ(rig.targets().back(), "/api/levels?ordem=novos&pagina=1&tipo=desafio");
}

TEST(CommunityCommands, SelectOrOpenOpensTheSelectedCardAndOnlySelectsAnother) {
    CommunityRig rig;
    request_community_page(rig.world());
    // The reply carries the number of the request just sent, which ties it to that page. The two
    // cards get positions 0 and 1.
    rig.page_reply(rig.last_number(), {testing::card("AAAAAA"), testing::card("BBBBBB")});
    const size_t calls = rig.calls->size();
    community_action(rig.world(), {.tag = C::SelectOrOpenCard, .n = 1});
    // The first press on a card that is not selected moves the selection there with one sound, and
    // neither opens it nor sends anything.
    EXPECT_EQ(rig.state().selected, 1u);
    EXPECT_FALSE(rig.state().opened.has_value());
    EXPECT_EQ(change_sounds(rig.world()), 1u);
    EXPECT_EQ(rig.calls->size(), calls);

    // The same command again finds position 1 already selected, so this time it opens the card.
    community_action(rig.world(), {.tag = C::SelectOrOpenCard, .n = 1});
    ASSERT_TRUE(rig.state().opened.has_value());
    EXPECT_EQ(rig.state().opened->code, "BBBBBB");
    EXPECT_EQ(change_sounds(rig.world()), 1u) << "opening plays no change sound";

    community_action(rig.world(), {.tag = C::OpenCard, .n = 2});  // past the list
    EXPECT_EQ(rig.state().opened->code, "BBBBBB");
}

TEST(CommunityCommands, DialogCommandsEditOnlyTheirOwnDialog) {
    CommunityRig rig;
    PublishDialog publish;
    // Three tags set is the full number allowed. Bit 5 would be a fourth and is refused, while bit
    // 1 is already set, so toggling it clears it and 0b101 remains.
    publish.tags = 0b111;
    rig.set_dialog(publish);
    community_action(rig.world(), {.tag = C::TogglePublishTag, .n = 5});
    EXPECT_EQ(std::get<PublishDialog>(rig.dialog()).tags, 0b111) << "a fourth is refused";
    community_action(rig.world(), {.tag = C::TogglePublishTag, .n = 1});
    EXPECT_EQ(std::get<PublishDialog>(rig.dialog()).tags, 0b101) << "a set one clears";
    // Choosing the difficulty that is already chosen takes it back: 3, then 3 again, ends at 0,
    // which means none chosen.
    community_action(rig.world(), {.tag = C::SetPublishDifficulty, .v = 3});
    community_action(rig.world(), {.tag = C::SetPublishDifficulty, .v = 3});
    EXPECT_EQ(std::get<PublishDialog>(rig.dialog()).difficulty, 0);
    // A command for the challenge card while the publish dialog is open must leave that dialog in
    // place and not swap it for a card.
    community_action(rig.world(), {.tag = C::SetChallengePlayers, .v = 9});  // not the card
    EXPECT_TRUE(std::holds_alternative<PublishDialog>(rig.dialog()));

    rig.set_dialog(ChallengePlayCard{});
    // The steps build on one another. Setting clamps players to 1 to 4 and difficulty to 0 to 2.
    // In a step, a moves the difficulty and b the players: from 4 players at 2, a of -5 stops at 0
    // and b of -2 gives 2 players; then a of 1 gives 1 and b of 9 stops at 4 players.
    const struct {
        CommunityAction action;
        uint8_t players, difficulty;
    } steps[] = {
        {{.tag = C::SetChallengePlayers, .v = 0}, 1, 1},
        {{.tag = C::SetChallengePlayers, .v = 9}, 4, 1},
        {{.tag = C::SetChallengeDifficulty, .v = 7}, 4, 2},
        {{.tag = C::StepChallengeCard, .a = -5, .b = -2}, 2, 0},
        {{.tag = C::StepChallengeCard, .a = 1, .b = 9}, 4, 1},
    };
    for (const auto& s : steps) {
        community_action(rig.world(), s.action);
        const auto& card = std::get<ChallengePlayCard>(rig.dialog());
        EXPECT_EQ(card.players, s.players);
        EXPECT_EQ(card.difficulty, s.difficulty);
    }
}

TEST(CommunityCommands, StepTestSetupWrapsTheModeAndClampsTheSeats) {
    DocumentRig rig;
    rig.open(arena_document());
    rig.set_dialog(TestRunSetup{});
    // The template arena has its four starts: the four local modes.
    community_action(rig.world(), {.tag = C::StepTestSetup, .a = -1, .b = 5});
    // With four modes, 0 - 1 wraps to 3, while the 5 added to the bots stops at 3.
    EXPECT_EQ(std::get<TestRunSetup>(rig.dialog()),
              (TestRunSetup{.mode_choice = 3, .bots = 3, .players = 1}));
    // The mode goes from 3 by 2 to 5, which wraps to 1; the bots drop by 9 and stop at 1, never at
    // zero.
    community_action(rig.world(), {.tag = C::StepTestSetup, .a = 2, .b = -9});
    EXPECT_EQ(std::get<TestRunSetup>(rig.dialog()),
              (TestRunSetup{.mode_choice = 1, .bots = 1, .players = 1}));

    OpenDocument challenge;
    challenge.doc = exit_challenge();
    rig.open(challenge);
    // On a challenge b steps the players, here 1 + 2 = 3. The mode and the bots keep the values
    // they had from the arena.
    community_action(rig.world(), {.tag = C::StepTestSetup, .a = 1, .b = 2});
    EXPECT_EQ(std::get<TestRunSetup>(rig.dialog()),
              (TestRunSetup{.mode_choice = 1, .bots = 1, .players = 3}));
}

TEST(CommunityCommands, StepTestSetupOnAMapNoModeAcceptsStepsOnlyTheBots) {
    DocumentRig rig;
    OpenDocument d = arena_document();
    // Without its fourth start no local mode takes the map.
    const auto four = std::ranges::find(d.doc.cells, U'4');
    // Checked before the write below, since find returns the end iterator when no such cell
    // exists.
    ASSERT_NE(four, d.doc.cells.end());
    *four = U'.';
    rig.open(d);
    rig.set_dialog(TestRunSetup{.mode_choice = 2, .bots = 1, .players = 1});
    // With no mode on offer there is nothing to wrap around, so the choice stays at 2 even though
    // a step of -1 was asked. The bots still go from 1 to 2.
    community_action(rig.world(), {.tag = C::StepTestSetup, .a = -1, .b = 1});
    EXPECT_EQ(std::get<TestRunSetup>(rig.dialog()),
              (TestRunSetup{.mode_choice = 2, .bots = 2, .players = 1}));
}

TEST(CommunityCommands, WithoutAnEditorTheEditorCommandsDoNothing) {
    CommunityRig rig;
    const CommunityAction actions[] = {
        {.tag = C::StepTestSetup, .a = 1}, {.tag = C::StartTestRun}, {.tag = C::OpenPublish},
        {.tag = C::UpdatePublished},       {.tag = C::EditInEditor}, {.tag = C::CopyToEditor},
    };
    // Signed in first, so the missing editor is what stops these commands; without an account some
    // of them would stop at the sign-in gate and prove nothing here.
    rig.sign_in();
    for (const CommunityAction& a : actions) community_action(rig.world(), a);
    EXPECT_TRUE(rig.calls->empty());
    EXPECT_TRUE(std::holds_alternative<std::monostate>(rig.dialog()));
}

// ---- Publishing.

TEST(Publish, TheNameIsCountedInCharactersOnceTrimmed) {
    const struct {
        std::string name;
        bool fits;
    } cases[] = {
        {"  ab  ", false},
        {"abc", true},
        {std::string(33, 'a'), false},
        {[] {
             // Thirty-two letters of two bytes each, 64 bytes in UTF-8. It fits because characters
             // are counted, while 33 plain letters do not.
             std::string s;
             for (int i = 0; i < 32; ++i) s += "é";
             return s;
         }(),
         true},
        {" \t ", false},
    };
    for (const auto& c : cases) EXPECT_EQ(publish_name_fits(c.name), c.fits) << c.name;
}

TEST(Publish, TheBodyAsTheServerReadsIt) {
    OpenDocument d = arena_document("  Galeria Funda ");
    d.base_code = "K7Q2MA";
    PublishDialog dialog;
    // labirinto, equilibrado (arena only), quebra_cabeca (challenge only) and a bit past the
    // catalogue.
    dialog.tags = (1u << 0) | (1u << 8) | (1u << 10) | (1u << 15);
    const std::string body = api::write_body(publish_body(d, dialog));
    const std::string text = core::write_custom_map(d.doc);
    // Escapes the map text by hand, without the JSON writer under test, so the expected string
    // stays independent of it. Line breaks and quotes are the two characters it handles.
    std::string corpo;
    for (char c : text) {
        if (c == '\n')
            corpo += "\\n";
        else if (c == '"')
            corpo += "\\\"";
        else
            corpo += c;
    }
    // Compares the whole text, key order included. Bits 0 and 8 become the two tags while 10 and
    // 15 drop out; difficulty 0 and the missing tape are sent as null, and the name and
    // description arrive trimmed.
    EXPECT_EQ(body, "{\"corpo\":\"" + corpo +
                        "\",\"nome\":\"Galeria Funda\",\"descricao\":\"Um poço\","
                        "\"dificuldade\":null,\"etiquetas\":[\"labirinto\",\"equilibrado\"],"
                        "\"fita\":null,\"baseado_em\":\"K7Q2MA\"}");
    dialog.difficulty = 3;
    EXPECT_EQ(publish_body(d, dialog).dificuldade, 3);
}

TEST(Publish, TheDialogOpensOnlyForAnUnpublishedDocumentOfOneSignedIn) {
    DocumentRig rig;
    // The account is checked first: no document is open here, and the command still leads to the
    // sign-in screen.
    community_action(rig.world(), {.tag = C::OpenPublish});
    EXPECT_EQ(rig.world().resource<menu::MenuState>().screen.kind,
              menu::screen_number(menu::ScreenKind::SignInScreen));
    EXPECT_EQ(rig.next_state(), common::AppState::Menu);

    rig.sign_in();
    OpenDocument viewed = arena_document();
    viewed.view_only = true;
    rig.open(viewed);
    community_action(rig.world(), {.tag = C::OpenPublish});
    EXPECT_TRUE(std::holds_alternative<std::monostate>(rig.dialog()));

    OpenDocument published = arena_document();
    // A code marks the document as already published, so the same command skips the dialog and
    // sends an update to that code.
    published.code = "ABC234";
    rig.open(published);
    community_action(rig.world(), {.tag = C::OpenPublish});
    EXPECT_TRUE(std::holds_alternative<std::monostate>(rig.dialog()));
    EXPECT_EQ(rig.targets().back(), "/api/levels/ABC234") << "an update instead";
    EXPECT_EQ(rig.calls->back().method, api::HttpMethod::Put);

    rig.open(arena_document());
    community_action(rig.world(), {.tag = C::OpenPublish});
    EXPECT_EQ(std::get<PublishDialog>(rig.dialog()), PublishDialog{});
}

TEST(Publish, PublishingSendsOnceTheChecksPassAndMarksTheDialogSending) {
    DocumentRig rig;
    rig.sign_in();
    OpenDocument bad = arena_document("ab");
    rig.open(bad);
    PublishDialog dialog;
    // An old message and a tag are placed in the dialog, so that sending can be seen to clear the
    // one and keep the other.
    dialog.message = "old";
    dialog.tags = 1;
    rig.set_dialog(dialog);
    // The name has two letters, one short of the minimum, so the name check alone holds the map
    // back.
    community_action(rig.world(), {.tag = C::Publish});
    EXPECT_TRUE(rig.calls->empty());

    OpenDocument problems = arena_document();
    // The name is valid this time, so the problem is the one thing that stops the sending.
    problems.problems.push_back(core::MapIssue::error(core::MapIssueKind::FitaInvalida, "x"));
    rig.open(problems);
    community_action(rig.world(), {.tag = C::Publish});
    EXPECT_TRUE(rig.calls->empty());

    // Advice alone does not keep the map back.
    OpenDocument advised = arena_document();
    advised.problems.push_back(core::MapIssue::error(core::MapIssueKind::LargadasPerto, "x"));
    advised.problems.back().warning = true;
    rig.open(advised);
    community_action(rig.world(), {.tag = C::Publish});
    ASSERT_EQ(rig.calls->size(), 1u);
    EXPECT_EQ(rig.targets().back(), "/api/levels");
    // The count covers all three attempts, so it also shows that the two refused ones did not save
    // a draft.
    EXPECT_EQ(*rig.saves, 1) << "saved as a draft first";
    EXPECT_EQ(rig.state().publish_request, rig.last_number());
    const auto& sending = std::get<PublishDialog>(rig.dialog());
    EXPECT_TRUE(sending.sending);
    EXPECT_EQ(sending.message, std::nullopt);
    EXPECT_EQ(sending.tags, 1);
    // The dialog is marked as sending, and that mark holds back a second press until an answer
    // comes.
    community_action(rig.world(), {.tag = C::Publish});
    EXPECT_EQ(rig.calls->size(), 1u) << "not twice while sending";
}

TEST(Publish, UpdatingShowsTheFirstFailedCheck) {
    DocumentRig rig;
    rig.sign_in();
    OpenDocument no_tape;
    no_tape.name = "Desafio Fundo";
    no_tape.doc = exit_challenge();
    no_tape.code = "ABC234";
    // The documents are built from one another so that faults pile up. The one named both has a
    // problem, a short name and a stale tape; short_name lacks a tape as well. The toasts thus fix
    // the order of the checks: problems, then the name, then a missing tape, then a stale one.
    OpenDocument stale = no_tape;
    stale.tape = winning_run(stale.doc);
    stale.doc.desafio->tempo = 110;  // edited after the win
    OpenDocument both = stale;
    both.name = "ab";
    both.problems.push_back(core::MapIssue::error(core::MapIssueKind::FitaInvalida, "x"));
    OpenDocument short_name = no_tape;
    short_name.name = " ab ";
    const struct {
        OpenDocument doc;
        const char* toast;
    } cases[] = {
        {both, "Fix the map's problems before publishing."},
        {short_name, "The name needs 3 to 32 letters (see Properties)."},
        {no_tape,
         "A Challenge can only be published with your winning tape, which comes with the "
         "Challenge test."},
        {stale, "The Challenge changed after your win: win again in Test."},
    };
    for (const auto& c : cases) {
        rig.open(c.doc);
        // Cleared for each row, so the comparison shows that exactly one toast came from this
        // command.
        rig.editor->toasts.clear();
        community_action(rig.world(), {.tag = C::UpdatePublished});
        EXPECT_EQ(rig.editor->toasts, std::vector<std::string>{c.toast});
    }
    // A document never published has nowhere to send its new version.
    OpenDocument unpublished = no_tape;
    unpublished.code.clear();
    // With a matching tape every check passes, so the missing code is all that stops this one, and
    // it stops without a toast. The call count below covers the rows above as well.
    unpublished.tape = winning_run(unpublished.doc);
    rig.open(unpublished);
    rig.editor->toasts.clear();
    community_action(rig.world(), {.tag = C::UpdatePublished});
    EXPECT_TRUE(rig.editor->toasts.empty());
    EXPECT_TRUE(rig.calls->empty());
}

// ---- The victory tape.

TEST(VictoryTape, TheStateOfARecordedRun) {
    const core::CustomMapDoc map = exit_challenge();
    core::CustomMapDoc edited = map;
    edited.desafio->tempo = 100;
    // No tape and a map that is not a challenge both count as none, even if text is stored. Any
    // other text that does not win on this very map is stale. The lost run names the right map, so
    // a matching id is not enough: the run has to win too.
    const struct {
        const char* name;
        core::CustomMapDoc doc;
        std::string tape;
        uint8_t state;
    } cases[] = {
        {"no tape", map, "", TAPE_NONE},
        {"an arena", core::new_custom_map_template(core::CustomMapKind::Arena, 15, 13),
         winning_run(map), TAPE_NONE},
        {"the winning run on this map", map, winning_run(map), TAPE_WON},
        {"the map edited after", edited, winning_run(map), TAPE_STALE},
        {"a lost run", map, run_on(map, {{300, {}}}), TAPE_STALE},
        {"not a tape", map, "versao 9\n", TAPE_STALE},
    };
    for (const auto& c : cases) {
        OpenDocument d;
        d.doc = c.doc;
        d.tape = c.tape;
        EXPECT_EQ(draft_publish_state(d), c.state) << c.name;
    }
}

TEST(VictoryTape, AChallengeWonOnThisMapIsPublishedWithItsTape) {
    DocumentRig rig;
    rig.sign_in();
    OpenDocument d;
    d.name = "Desafio Fundo";
    d.doc = exit_challenge();
    d.tape = winning_run(d.doc);
    rig.open(d);
    rig.set_dialog(PublishDialog{});
    community_action(rig.world(), {.tag = C::Publish});
    ASSERT_EQ(rig.calls->size(), 1u);
    // Just the start of the tape is looked for, enough to tell a real tape from the null an arena
    // sends.
    EXPECT_NE(rig.calls->back().body.find("\"fita\":\"versao"), std::string::npos);

    d.doc.desafio->tempo = 100;
    rig.open(d);
    // A fresh dialog is needed: the first sending left the old one marked as sending, and that
    // alone would have blocked this press.
    rig.set_dialog(PublishDialog{});
    community_action(rig.world(), {.tag = C::Publish});
    EXPECT_EQ(rig.calls->size(), 1u) << "edited after the win: nothing sent";
}

TEST(VictoryTape, ADraftsTapeCountsOnlyWhenItsTextIsThatChallenge) {
    DocumentRig rig;
    rig.sign_in();
    // The opened map has no stored draft yet, so the first attempt can merely tell the player
    // where to update from.
    rig.edit().opened = opened_map("ABC234");
    community_action(rig.world(), {.tag = C::UpdateFromDraft});
    EXPECT_EQ(rig.state().opened->notice,
              "Open the map with Edit and update from the editor menu.");

    const core::CustomMapDoc map = exit_challenge();
    core::CustomMapDoc edited = map;
    edited.desafio->tempo = 100;
    DraftText draft;
    draft.name = "Desafio";
    // The draft's text is of the edited map while its tape was won on the first one, so the two
    // disagree.
    draft.body = core::write_custom_map(edited);
    draft.code = "ABC234";
    draft.tape = winning_run(map);
    rig.drafts->push_back(draft);
    community_action(rig.world(), {.tag = C::UpdateFromDraft});
    EXPECT_EQ(rig.state().opened->notice,
              "The Challenge changed after your win: win again in Test.");
    EXPECT_TRUE(rig.calls->empty());

    // With the text put back to the map that was won, the same tape counts again. The map is read
    // from the draft's text, so writing and reading it must keep its id.
    rig.drafts->back().body = core::write_custom_map(map);
    community_action(rig.world(), {.tag = C::UpdateFromDraft});
    EXPECT_EQ(rig.state().opened->notice, "Sending...");
    ASSERT_EQ(rig.calls->size(), 1u);
    EXPECT_EQ(rig.targets().back(), "/api/levels/ABC234");
    EXPECT_EQ(rig.state().update_request, rig.last_number());
    const std::string& body = rig.calls->back().body;
    // An update from a draft has no dialog behind it, so tags go as null. The publish dialog sends
    // a list instead.
    EXPECT_NE(body.find("\"dificuldade\":null,\"etiquetas\":null"), std::string::npos) << body;
}

// ---- The opened map.

TEST(OpenedMap, UnpublishArmsOnceAndSendsTheSecondTime) {
    CommunityRig rig;
    rig.sign_in();
    rig.edit().opened = opened_map("ABC234");
    // The first press just arms the question and sends nothing; the second one sends and disarms
    // it.
    community_action(rig.world(), {.tag = C::Unpublish});
    EXPECT_EQ(rig.state().opened->confirm, CONFIRM_UNPUBLISH);
    EXPECT_TRUE(rig.calls->empty());
    community_action(rig.world(), {.tag = C::Unpublish});
    ASSERT_EQ(rig.calls->size(), 1u);
    EXPECT_EQ(rig.calls->back().method, api::HttpMethod::Delete);
    EXPECT_EQ(rig.targets().back(), "/api/levels/ABC234");
    EXPECT_EQ(rig.state().unpublish_request, rig.last_number());
    EXPECT_EQ(rig.state().opened->confirm, CONFIRM_NONE);
}

TEST(OpenedMap, ReportsAskForAnAccountAndAKnownReason) {
    CommunityRig rig;
    rig.fake_editor();
    rig.edit().opened = opened_map("ABC234");
    community_action(rig.world(), {.tag = C::AskReport});
    EXPECT_EQ(rig.state().opened->notice, "Sign in to do that.");
    // The refusal appears both on the opened map and as an editor toast, and the question is not
    // opened.
    EXPECT_EQ(rig.editor->toasts, std::vector<std::string>{"Sign in to do that."});
    EXPECT_EQ(rig.state().opened->confirm, CONFIRM_NONE);

    rig.sign_in();
    community_action(rig.world(), {.tag = C::AskReport});
    EXPECT_EQ(rig.state().opened->confirm, CONFIRM_REPORT);
    // Number 4 names no reason, so nothing is sent, and the question stays open for a valid
    // choice.
    community_action(rig.world(), {.tag = C::Report, .n = 4});
    EXPECT_TRUE(rig.calls->empty());
    EXPECT_EQ(rig.state().opened->confirm, CONFIRM_REPORT);
    community_action(rig.world(), {.tag = C::Report, .n = 2});
    ASSERT_EQ(rig.calls->size(), 1u);
    EXPECT_EQ(rig.targets().back(), "/api/levels/ABC234/report");
    EXPECT_EQ(rig.calls->back().body, "{\"motivo\":\"copia\"}");
    EXPECT_EQ(rig.state().report_request, rig.last_number());
    EXPECT_EQ(rig.state().opened->confirm, CONFIRM_NONE);
    // A reason pressed twice in one frame is sent once: the dialog is gone after the first.
    community_action(rig.world(), {.tag = C::Report, .n = 2});
    EXPECT_EQ(rig.calls->size(), 1u);
}

TEST(OpenedMap, PressesQueuedInOneFrameSendOneRequest) {
    struct Case {
        const char* name;
        std::vector<CommunityAction> presses;
        size_t sent;
        uint8_t confirm;
    };
    // For four presses the first arms, the second sends, and the other two are ignored while the
    // request is unanswered. If they were not, the third would arm again and the fourth would send
    // a second request.
    const Case cases[] = {
        {"unpublish confirmed on the frame it opened",
         {{.tag = C::Unpublish}, {.tag = C::Unpublish}},
         1,
         CONFIRM_NONE},
        {"unpublish pressed four times", std::vector<CommunityAction>(4, {.tag = C::Unpublish}), 1,
         CONFIRM_NONE},
        {"unpublish cancelled",
         {{.tag = C::Unpublish}, {.tag = C::CancelConfirm}},
         0,
         CONFIRM_NONE},
        {"a report confirmed on the frame it opened",
         {{.tag = C::AskReport}, {.tag = C::Report, .n = 3}, {.tag = C::Report, .n = 3}},
         1,
         CONFIRM_NONE},
        {"a report without its dialog", {{.tag = C::Report, .n = 0}}, 0, CONFIRM_NONE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CommunityRig rig;
        rig.sign_in();
        rig.edit().opened = opened_map("ABC234");
        for (const CommunityAction& press : c.presses) community_action(rig.world(), press);
        EXPECT_EQ(rig.calls->size(), c.sent);
        ASSERT_TRUE(rig.state().opened.has_value());
        EXPECT_EQ(rig.state().opened->confirm, c.confirm);
    }
    // Once the server refuses, the player may try again.
    CommunityRig rig;
    rig.sign_in();
    rig.edit().opened = opened_map("ABC234");
    community_action(rig.world(), {.tag = C::Unpublish});
    community_action(rig.world(), {.tag = C::Unpublish});
    // The failure answers the pending request by its number and so releases the command. The next
    // two presses arm and send again, making two calls in all.
    rig.fail(api::ApiRequest::DeleteLevel{"ABC234"}, testing::no_connection(), rig.last_number());
    community_action(rig.world(), {.tag = C::Unpublish});
    community_action(rig.world(), {.tag = C::Unpublish});
    EXPECT_EQ(rig.calls->size(), 2u);
}

TEST(OpenedMap, RatingIsForPlayersOfOthersMapsAndStartsFromTheEarlierVote) {
    api::LevelVote earlier;
    // Values outside the scale, to see them brought back: 9 stars become 5 and difficulty 7
    // becomes 4. Of the tags, the unknown one is skipped and the others set bits 5 and 13.
    earlier.estrelas = 9;
    earlier.dificuldade = 7;
    earlier.etiquetas = {"rapido", "nada", "bom_em_grupo"};
    // A null notice means the question should open. The three refusals come first, and they leave
    // the values after them unused.
    const struct {
        const char* name;
        bool signed_in, mine, played;
        std::optional<api::LevelVote> vote;
        const char* notice;
        uint8_t stars, difficulty;
        uint16_t tags;
    } cases[] = {
        {"signed out", false, false, true, {}, "Sign in to do that.", 0, 0, 0},
        {"own map", true, true, true, {}, "You can't vote on your own map.", 0, 0, 0},
        {"unplayed", true, false, false, {}, "Only people who played the map can vote.", 0, 0, 0},
        {"a first vote", true, false, true, {}, nullptr, 0, 0, 0},
        {"an earlier vote", true, false, true, earlier, nullptr, 5, 4, (1u << 5) | (1u << 13)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CommunityRig rig;
        if (c.signed_in) rig.sign_in();
        api::LevelDetail d = testing::detail("ABC234");
        d.sou_autor = c.mine;
        d.ja_joguei = c.played;
        d.seu_voto = c.vote;
        rig.edit().opened = opened_map("ABC234", d);
        community_action(rig.world(), {.tag = C::RateOpened});
        const auto& question = rig.world().resource<rate::Rate>().question;
        if (c.notice != nullptr) {
            EXPECT_EQ(rig.state().opened->notice, c.notice);
            EXPECT_FALSE(question.has_value());
            continue;
        }
        ASSERT_TRUE(question.has_value());
        EXPECT_EQ(question->code, "ABC234");
        EXPECT_EQ(question->kind, "arena");
        EXPECT_EQ(question->stars, c.stars);
        EXPECT_EQ(question->difficulty, c.difficulty);
        EXPECT_EQ(question->tags, c.tags);
        // The question is held in two places, and they must agree, since the view reads its own
        // copy.
        EXPECT_EQ(rig.state().rate_prompt, question) << "the view shows it";
    }
}

// ---- Start switches.

using Vars = std::map<std::string, std::string>;
struct SwitchRig : CommunityRig {
    // The environment has to be in the world while the application is being built, so it goes to
    // the base constructor as a setup function. That function's maker is static because no rig
    // exists yet at that point.
    explicit SwitchRig(Vars vars) : CommunityRig(with_env(std::move(vars))) {}
    static std::function<void(dunavrel_engine::App&)> with_env(
        std::map<std::string, std::string> vars) {
        return [vars = std::move(vars)](dunavrel_engine::App& app) {
            app.world().insert_resource(
                common::env::SharedEnv{core::env::Environment::from_table(vars)});
        };
    }
};

TEST(StartSwitches, TheMapSwitchOpensATrimmedCodeAndIgnoresOthers) {
    // The value is trimmed and put in upper case. Five characters are too few for a code, and an
    // empty value is ignored like an unset one.
    const struct {
        const char* value;
        std::optional<std::string> opened;
    } cases[] = {{" abc234 ", "ABC234"}, {"abc23", std::nullopt}, {"", std::nullopt}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        SwitchRig rig(Vars{{"KOVARN_MAP", c.value}});
        rig.world().resource_mut<dunavrel_engine::State<common::AppState>>()->value =
            common::AppState::Menu;
        rig.app.update();
        rig.app.update();
        const auto& opened = rig.state().opened;
        EXPECT_EQ(opened ? std::optional<std::string>(opened->code) : std::nullopt, c.opened);
        // Opening by code sends one request, for the map's detail. An ignored value must send
        // nothing.
        EXPECT_EQ(rig.calls->size(), c.opened ? 1u : 0u);
    }
}

// The switch rig with an editor that records the challenges it starts, entered by the menu's
// operation as the real one is: the editor's state comes in the next frame.
struct PlayRig : SwitchRig {
    explicit PlayRig(Vars vars) : SwitchRig(std::move(vars)) {
        fake_editor();
        // Records players first and difficulty second, and ignores the map, so the tests compare
        // just the card's two choices.
        world().resource_mut<EditorSide>()->start_map_match =
            [log = started](dunavrel_engine::World&, const core::MapId&, uint8_t players,
                            uint8_t difficulty) { log->emplace_back(players, difficulty); };
        world().resource_mut<menu::Neighbours>()->enter_editor = [](dunavrel_engine::World& w) {
            w.resource_mut<dunavrel_engine::NextState<common::AppState>>()->set(
                common::AppState::Editor);
        };
    }
    // Writes the state directly, without the transition that NextState would run in a later frame.
    void set_state(common::AppState state) {
        world().resource_mut<dunavrel_engine::State<common::AppState>>()->value = state;
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) app.update();
    }
    // A detail whose body is a readable challenge text. The card's kind has to be changed as well,
    // to agree with it.
    static api::LevelDetail challenge() {
        api::LevelDetail d = testing::detail("ABC234", testing::challenge_text());
        d.card.tipo = "desafio";
        return d;
    }
    std::shared_ptr<std::vector<std::pair<uint8_t, uint8_t>>> started =
        std::make_shared<std::vector<std::pair<uint8_t, uint8_t>>>();
};

TEST(StartSwitches, PlayingAChallengeStartsItsCardAtOnePersonOnNormal) {
    // The play switch is set to empty text: being present is enough to turn it on, unlike the map
    // switch, which needs a code.
    PlayRig rig(Vars{{"KOVARN_MAP", "ABC234"}, {"KOVARN_MAP_PLAY", ""}});
    rig.set_state(common::AppState::Menu);
    rig.app.update();
    ASSERT_TRUE(rig.state().opened.has_value());
    rig.frames(2);
    EXPECT_EQ(rig.world().resource<dunavrel_engine::State<common::AppState>>().value,
              common::AppState::Editor);
    EXPECT_TRUE(rig.started->empty()) << "waits for the detail";
    // Answers the request that opened the map, by its number. Until then the editor is entered but
    // nothing may start.
    rig.detail_reply(rig.state().opened->request, PlayRig::challenge());
    rig.frames(4);
    // One start with one player at difficulty 1, the card's untouched choices. Four frames were
    // run, so a single entry also shows that it does not start again.
    EXPECT_EQ(*rig.started, (std::vector<std::pair<uint8_t, uint8_t>>{{1, 1}}));
    EXPECT_EQ(rig.world().resource<MapSwitches>().play_step, 2);
}

TEST(StartSwitches, ThePlaySwitchActsOnlyInTheEditor) {
    PlayRig rig(Vars{{"KOVARN_MAP_PLAY", ""}});
    rig.set_state(common::AppState::Menu);
    // The card is placed by hand, so no map or reply is involved and the application state is all
    // that holds the switch back.
    rig.set_dialog(ChallengePlayCard{});
    rig.frames(3);
    EXPECT_TRUE(rig.started->empty()) << "a card over the menu is not the editor's";
    EXPECT_EQ(rig.world().resource<MapSwitches>().play_step, 0);
    // The same card is still open. Moving to the editor is the one change, and the start follows.
    rig.set_state(common::AppState::Editor);
    rig.frames(2);
    EXPECT_EQ(*rig.started, (std::vector<std::pair<uint8_t, uint8_t>>{{1, 1}}));
}

TEST(StartSwitches, AKeptDetailWaitsForItsFetchBeforePlaying) {
    PlayRig rig(Vars{{"KOVARN_MAP_PLAY", ""}});
    rig.set_state(common::AppState::Editor);
    // Stores the detail beforehand, so opening by code can show it at once while a new fetch is
    // still under way.
    remember_level_detail(rig.edit().details, "ABC234", PlayRig::challenge());
    ASSERT_TRUE(open_map_by_code(rig.world(), "ABC234"));
    ASSERT_TRUE(rig.state().opened->detail.has_value()) << "the kept detail shows at once";
    rig.frames(3);
    EXPECT_TRUE(rig.started->empty());
    EXPECT_EQ(rig.world().resource<MapSwitches>().play_step, 0) << "still waiting, not refused";
    // The answer to the fetch is what lets the play go on, even though its content equals the
    // detail already shown.
    rig.detail_reply(rig.state().opened->request, PlayRig::challenge());
    rig.frames(3);
    EXPECT_EQ(*rig.started, (std::vector<std::pair<uint8_t, uint8_t>>{{1, 1}}));
    EXPECT_EQ(rig.world().resource<MapSwitches>().play_step, 2);
}

TEST(StartSwitches, TheNamesOfTheCachedMapsKeepTheLaterOfOneKey) {
    // Thirty-two letters a make a valid key. The entry between the two uses of it has an
    // unreadable key and is skipped, and the later name replaces the earlier one.
    const std::string key(32, 'a');
    std::vector<menu::MapCacheEntry> entries(3);
    entries[0].key = key;
    entries[0].name = "Primeira";
    entries[1].key = "not a key";
    entries[1].name = "Nada";
    entries[2].key = key;
    entries[2].name = "Segunda";
    custom_meta::CustomMeta names;
    seed_map_names(names, entries);
    // Checked before begin() is dereferenced, which would be undefined on an empty map.
    ASSERT_EQ(names.names.size(), 1u);
    EXPECT_EQ(names.names.begin()->second, "Segunda");
}

}  // namespace
}  // namespace dunavrel_client::community
