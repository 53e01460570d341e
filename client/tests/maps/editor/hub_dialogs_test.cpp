// The hub's dialogs as built and as their buttons act: the Challenge card's place, choices and
// tabs, the delete confirmation on My maps only, the opened map's report, unpublish and rating
// dialogs with the key hints they change, and the confirmations pressed twice or cancelled.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/src/maps/editor/actions.hpp"
#include "client/src/maps/editor/editor.hpp"
#include "client/src/maps/editor/hub/hub.hpp"
#include "client/tests/maps/community/rig.hpp"
#include "client/tests/maps/editor/hub_rig.hpp"

namespace dunavrel_client::editor::hub {
namespace {

namespace engine = dunavrel_engine;
namespace ui = dunavrel_engine::ui;
using CC = community::CommunityCommand;
using dunavrel_engine::render::LinearColor;
using testing::community;
using testing::Hub;

// The colour of the first text that reads `text`.
std::optional<LinearColor> text_colour(Hub& hub, const std::string& text) {
    // Stays empty when no text matches. Comparing the result equal to a colour therefore also
    // proves that the text is drawn; comparing it unequal does not.
    std::optional<LinearColor> out;
    hub.world.query<const ui::Text>().each([&](engine::Entity, const ui::Text& t) {
        if (!out && t.text == text) out = t.color;
    });
    return out;
}

// The card is a dialog of the editor, so it is opened through `modal` and not through the
// community's state. The card's first field is left empty.
void show_card(Hub& hub, uint8_t players, uint8_t difficulty) {
    hub.editor.modal = dialog::ChallengePlay{{}, players, difficulty};
}

// With `loaded` false the code is known but the record is not, as while a page is still waiting
// for it. `confirm` selects the question standing over the page.
community::OpenedMap opened(bool loaded, uint8_t confirm) {
    community::OpenedMap o;
    o.code = "ABC234";
    o.confirm = confirm;
    if (loaded) {
        api::LevelDetail d;
        d.card = testing::card_of("Mina funda");
        o.detail = d;
        o.status.state = community::PageState::Loaded;
    }
    return o;
}

// Every edge keeps a margin of 3. In landscape the card is 0.46 of the window's width, 220.8 of
// 480, but no more than 230, so at 900 it starts at 900 - 3 - 230 = 667. In portrait it starts at
// 0.34 of the height unless that is above 58: for 150 high, 51 becomes 58. At 20 high the bottom,
// 17, lies above the top, 31, and the two are exchanged so that the rectangle is not inverted.
TEST(HubChallengeCard, StandsAtTheSideOrAsABottomSheet) {
    struct Case {
        const char* name;
        float w, h;
        bool portrait;
        Rect rect;
    };
    const Case cases[] = {
        {"landscape", 480.0f, 270.0f, false, {480.0f - 3.0f - 220.8f, 31.0f, 477.0f, 267.0f}},
        {"a wide window keeps 230", 900.0f, 400.0f, false, {667.0f, 31.0f, 897.0f, 397.0f}},
        {"portrait", 270.0f, 480.0f, true, {3.0f, 0.34f * 480.0f, 267.0f, 477.0f}},
        {"a short portrait starts under the bar",
         100.0f,
         150.0f,
         true,
         {3.0f, 58.0f, 97.0f, 147.0f}},
        {"too short: top and bottom swap", 480.0f, 20.0f, false, {256.2f, 17.0f, 477.0f, 31.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Hub hub(c.w, c.h);
        // The orientation is set separately from the window's size, and the card's place follows
        // this flag.
        hub.ctx.portrait = c.portrait;
        const Rect r = challenge_card_rect(hub.ctx);
        EXPECT_FLOAT_EQ(r.left, c.rect.left);
        EXPECT_FLOAT_EQ(r.top, c.rect.top);
        EXPECT_FLOAT_EQ(r.right, c.rect.right);
        EXPECT_FLOAT_EQ(r.bottom, c.rect.bottom);
    }
}

TEST(HubChallengeCard, ShowsItsChoicesOnEveryTabAndOverTheMapPage) {
    // Places 0 to 2 are the hub's tabs; 3 stands for an opened map page, which is not a tab and is
    // set up through the community's state.
    for (const int place : {0, 1, 2, 3}) {
        SCOPED_TRACE(place);
        Hub hub;
        show_card(hub, 4, 2);
        if (place < 3)
            hub.editor.hub_tab = static_cast<uint8_t>(place);
        else
            hub.state.opened = opened(true, community::CONFIRM_NONE);
        // Builds the interface from the state as it is now, so everything above must be set first.
        hub.browser();
        EXPECT_TRUE(hub.has_text("Play the Challenge"));
        EXPECT_TRUE(hub.has_text("Default lives, no Kit and no coins."));
        // People 4 and hard stay chosen, and only they.
        EXPECT_EQ(text_colour(hub, "4"), LinearColor::white());
        EXPECT_EQ(text_colour(hub, "Hard"), LinearColor::white());
        EXPECT_NE(text_colour(hub, "1"), LinearColor::white());
        EXPECT_NE(text_colour(hub, "Normal"), LinearColor::white());
        // The choice travels in the action's third argument and the second stays 0. Difficulties
        // count from 0 for Easy, so the 2 chosen above is Hard.
        EXPECT_EQ(hub.action_of("3"), community(CC::SetChallengePlayers, 0, 3));
        EXPECT_EQ(hub.action_of("Easy"), community(CC::SetChallengeDifficulty, 0, 0));
        EXPECT_TRUE(hub.has_action(EditorAction::of(ActionCode::CloseDialog)));
        EXPECT_TRUE(hub.has_action(community(CC::PlayChallenge)));
    }
    // The same hub without the dialog, to show that the title comes from the card and not from the
    // page under it.
    Hub none;
    none.browser();
    EXPECT_FALSE(none.has_text("Play the Challenge"));
}

// A pending delete is not enough by itself: the question appears only on tab 1 with no map opened
// over it. In the other cases `confirm_delete` is still set, yet nothing may be drawn.
TEST(HubDialogs, TheDeleteConfirmationBelongsToMyMaps) {
    struct Case {
        const char* name;
        uint8_t tab;
        uint64_t pending;
        bool opened;
        bool drawn;
        const char* shown_name;
    };
    const Case cases[] = {
        {"My maps", 1, 4, false, true, "Minha mina"},
        {"a draft that is gone has no name", 1, 9, false, true, ""},
        {"Explore", 0, 4, false, false, ""},
        {"Create", 2, 4, false, false, ""},
        {"over an opened map", 1, 4, true, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Hub hub;
        Draft draft;
        // The list holds draft 4 alone. A pending id of 9 finds no draft, so the dialog appears
        // without a name and its button still carries 9.
        draft.id = 4;
        draft.name = "Minha mina";
        hub.drafts.list = {draft};
        hub.editor.hub_tab = c.tab;
        hub.editor.confirm_delete = c.pending;
        if (c.opened) hub.state.opened = opened(true, community::CONFIRM_NONE);
        hub.browser();
        EXPECT_EQ(hub.has_text("Delete the draft?"), c.drawn);
        if (!c.drawn) continue;
        EXPECT_TRUE(hub.has_action(EditorAction::with_id(ActionCode::DeleteDraft, c.pending)));
        EXPECT_EQ(hub.action_of("Cancel"), EditorAction::of(ActionCode::CancelDeleteDraft));
        // Counts within the dialog's own scope, so the same name elsewhere on the page cannot
        // stand in for the one that the question must show.
        const auto in_dialog = hub.scope_texts();
        EXPECT_EQ(std::ranges::count(in_dialog, std::string("Minha mina")),
                  std::string_view(c.shown_name).empty() ? 0 : 1);
        // The key hints follow the dialog: the one for switching tabs gives way to the one for
        // confirming.
        EXPECT_FALSE(hub.has_text("switch tab"));
        EXPECT_TRUE(hub.has_text("confirm"));
    }
}

// Four hubs are built side by side: one for each question and one with the bare page, against
// which the others' extra texts and missing hints are judged.
TEST(HubDialogs, TheOpenedMapsReportUnpublishAndRating) {
    Hub report;
    report.state.opened = opened(true, community::CONFIRM_REPORT);
    report.browser();
    EXPECT_TRUE(report.has_text("Why report?"));
    const char* reasons[] = {"Offensive", "Broken", "Copy", "Spam"};
    // A reason is sent as its index in this order, Offensive 0 to Spam 3, so the buttons must keep
    // the order that the command expects.
    for (uint64_t i = 0; i < 4; ++i)
        EXPECT_EQ(report.action_of(reasons[i]), community(CC::Report, i)) << reasons[i];
    EXPECT_EQ(report.action_of("Cancel"), community(CC::CancelConfirm));
    EXPECT_FALSE(report.has_text("switch tab"));

    // The name waits for the record; the question does not.
    Hub unpublish;
    unpublish.state.opened = opened(false, community::CONFIRM_UNPUBLISH);
    unpublish.browser();
    EXPECT_TRUE(unpublish.has_text(
        "Really unpublish? The map leaves the list and the link stops working."));
    EXPECT_FALSE(unpublish.has_text("Mina funda"));
    EXPECT_TRUE(unpublish.has_action(community(CC::Unpublish)));
    EXPECT_EQ(unpublish.action_of("Cancel"), community(CC::CancelConfirm));

    Hub rating;
    rating.state.opened = opened(true, community::CONFIRM_NONE);
    rate::RateQuestion question;
    question.code = "ABC234";
    question.name = "Mina funda";
    question.kind = "arena";
    // The rating question has its own field and appears while `confirm` is `CONFIRM_NONE`. It also
    // carries its own copy of the name.
    rating.state.rate_prompt = question;
    rating.browser();
    EXPECT_TRUE(rating.has_text("What did you think of \"Mina funda\"?"));
    EXPECT_TRUE(rating.has_text("Close"));
    EXPECT_FALSE(rating.has_text("switch tab"));

    Hub page;
    page.state.opened = opened(true, community::CONFIRM_NONE);
    page.browser();
    EXPECT_FALSE(page.has_text("Why report?"));
    EXPECT_TRUE(page.has_text("switch tab"));
    // The report dialog names the map once more than the page does.
    const auto named = [](Hub& hub) { return std::ranges::count(hub.texts(), "Mina funda"); };
    // The comparison is relative, so the page may show the name any number of times without
    // breaking the test.
    EXPECT_EQ(named(report), named(page) + 1);
}

// The community's world, and the hub built from its state; the dialogs' buttons run against it.
struct PressRig : community::testing::CommunityRig {
    // The signed-in world gets the `Editor` and `Drafts` resources before any action runs, and
    // starts with a loaded map opened and no question over it.
    PressRig() {
        sign_in();
        world().insert_resource(Editor{});
        world().insert_resource(Drafts{});
        edit().opened = opened(true, community::CONFIRM_NONE);
    }
    // The action of the button labelled `label` as the hub draws the community's state now.
    EditorAction button(const std::string& label) {
        // Draws a fresh hub from a copy of the current state, so the action is the one offered at
        // this moment. A label that is not drawn fails the test and yields a default action.
        Hub hub;
        hub.state = state();
        hub.browser();
        const auto action = hub.action_of(label);
        EXPECT_TRUE(action.has_value()) << label;
        return action.value_or(EditorAction{});
    }
    // Repeats the same action without drawing again between the presses, like a double click on a
    // button that has not yet gone away.
    void press(const EditorAction& action, int times = 1) {
        for (int i = 0; i < times; ++i) run_editor_action_command(world(), action);
    }
};

// Answering the report closes its question, so the second press no longer finds one to answer.
// Each rig starts from its own world so that the calls of one case cannot count in another.
TEST(HubDialogs, AConfirmationPressedTwiceSendsOnceAndCancelSendsNothing) {
    PressRig reported;
    reported.press(community(CC::AskReport));
    // The report must be asked first: the button is looked up in the state of that moment, and
    // without the question there would be no "Copy" to find.
    reported.press(reported.button("Copy"), 2);
    ASSERT_EQ(reported.calls->size(), 1u);
    // Copy is reason 2, which the request body spells with the server's word.
    EXPECT_EQ(reported.calls->back().body, "{\"motivo\":\"copia\"}");
    EXPECT_EQ(reported.state().opened->confirm, community::CONFIRM_NONE);

    PressRig unpublished;
    // The same command both asks and confirms. The first press only opens the question, and a
    // press while the question stands sends the request.
    const EditorAction ask = community(CC::Unpublish);
    unpublished.press(ask);
    unpublished.press(unpublished.button("Unpublish"), 2);
    EXPECT_EQ(unpublished.calls->size(), 1u);

    PressRig cancelled;
    cancelled.press(ask);
    cancelled.press(cancelled.button("Cancel"));
    EXPECT_TRUE(cancelled.calls->empty());
    EXPECT_EQ(cancelled.state().opened->confirm, community::CONFIRM_NONE);
    // Back on the page, no dialog.
    EXPECT_EQ(cancelled.button("Report"), community(CC::AskReport));

    // A reason outside the four sends nothing.
    PressRig odd;
    odd.press(community(CC::AskReport));
    // 4 is the first index past Spam, and 200 is far outside. The question is open when they
    // arrive, so it is the index that is refused and not a missing question.
    odd.press(community(CC::Report, 4));
    odd.press(community(CC::Report, 200));
    EXPECT_TRUE(odd.calls->empty());
}

// The community's commands change the editor's `modal` directly, without a second copy of the
// choices that could disagree with it. They must therefore check which dialog is open before they
// touch it.
TEST(HubDialogs, TheCommunitysDialogIsTheEditorsOwn) {
    community::testing::CommunityRig rig;
    engine::World& w = rig.world();
    w.insert_resource(Editor{});
    w.insert_resource(Drafts{});
    fill_community_side(w);
    // Reads the resource anew on each call, so every check sees the dialog as the last command
    // left it.
    const auto modal = [&]() -> const EditorModal& { return w.resource<Editor>().modal; };

    // A dialog of the editor's own is none of the community's: its commands leave it.
    w.resource_mut<Editor>()->modal = dialog::ActionsMenu{};
    run_editor_action_command(w, community(CC::SetChallengePlayers, 0, 3));
    run_editor_action_command(w, community(CC::PlayChallenge));
    EXPECT_TRUE(std::holds_alternative<dialog::ActionsMenu>(modal()));

    // Starts at 1 and 1, so both choices must really change. Players become 4 and difficulty 2;
    // then 9 players is refused and the 4 stays instead of being clamped or cleared.
    w.resource_mut<Editor>()->modal = dialog::ChallengePlay{{}, 1, 1};
    run_editor_action_command(w, community(CC::SetChallengePlayers, 0, 4));
    run_editor_action_command(w, community(CC::SetChallengeDifficulty, 0, 2));
    run_editor_action_command(w, community(CC::SetChallengePlayers, 0, 9));
    ASSERT_TRUE(std::holds_alternative<dialog::ChallengePlay>(modal()));
    EXPECT_EQ(std::get<dialog::ChallengePlay>(modal()).players, 4);
    EXPECT_EQ(std::get<dialog::ChallengePlay>(modal()).difficulty, 2);
    Hub hub;
    // Draws the dialog that the commands left behind, linking the stored choices to the ones
    // highlighted on the card.
    hub.editor.modal = modal();
    hub.browser();
    EXPECT_EQ(text_colour(hub, "4"), LinearColor::white());
    EXPECT_EQ(text_colour(hub, "Hard"), LinearColor::white());

    // Playing also closes the card. The close action that follows finds no dialog and must leave
    // it that way.
    run_editor_action_command(w, community(CC::PlayChallenge));
    EXPECT_TRUE(std::holds_alternative<dialog::None>(modal()));
    run_editor_action_command(w, EditorAction::of(ActionCode::CloseDialog));
    EXPECT_TRUE(std::holds_alternative<dialog::None>(modal()));
}

}  // namespace
}  // namespace dunavrel_client::editor::hub
