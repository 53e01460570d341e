// Tests of the story flow: every story paged and skipped into what follows it, the frames the
// Samples choose, the cues and the endings' music, the typing press, the crew lines, a story
// that is gone, and the co-op's steps.
#include <gtest/gtest.h>

#include "client/tests/campaign/campaign_story/story_rig.hpp"
#include "core/src/campaign/node_queries.hpp"
#include "core/src/campaign/run_progress.hpp"
#include "core/src/campaign/stories.hpp"

namespace dunavrel_client::campaign_story {
namespace {

namespace core = dunavrel_core;
namespace engine = dunavrel_engine;
using campaign_menu::MenuPage;
using campaign_menu::PageTag;

using campaign_menu::FollowUp;
using campaign_menu::StoryFollowUp;
using campaign_menu::StoryRequest;
using testing::StoryRig;
using V = std::vector<uint8_t>;

// These are the cue numbers that rig.act returns for what its callback played. The tests compare
// against them directly, so a renumbered cue has to be changed here too.
constexpr uint8_t PAGE_SOUND = 131;
constexpr uint8_t ENDING_SOUND = 132;
constexpr uint8_t CONFIRM = 18;
// Heard in two situations below: a follow-up names a node that doesn't exist, or the open story's
// id can no longer be found.
constexpr uint8_t REFUSED = 19;

// What follows each story in the table, and the page it ends on.
struct Expected {
    FollowUp then;
    MenuPage page;
    // The complete list of cues for the press that ends the story, compared as a whole; empty
    // means that the press must be silent.
    V end_sounds;
};
// The follow-ups are made up here, not read from the story data, so that between them the stories
// reach every kind. The endings are matched first by id, then the stories told on entering a node,
// and the rest close back to the run page.
Expected expected_for(const core::Story& story) {
    const std::string_view id = story.id;
    if (id == "final-ouro") return {{StoryFollowUp::Credits, {}, 0}, MenuPage::credits(0), {}};
    if (id == "final-verdadeiro")
        return {{StoryFollowUp::Credits, {}, 1}, MenuPage::credits(1), {}};
    if (story.quando.starts_with("entrar:"))  // a node that is not there: the level does not start
        return {{StoryFollowUp::StartNode, "nowhere", 0}, MenuPage::of(PageTag::Run), {REFUSED}};
    // One story is given the Journal follow-up so that this way out is covered as well.
    if (id == "recruta-esqueleto")
        return {{StoryFollowUp::Journal, {}, 0}, MenuPage::of(PageTag::Journal), {}};
    return {{StoryFollowUp::Close, {}, 0}, MenuPage::of(PageTag::Run), {}};
}

// Each story is read to its end and then opened again and skipped, and both ways must lead to the
// same page and cues. The rig is shared, so every round has to finish with the music cleared
// before the next begins.
TEST(StoryFlow, EveryStoryPagedForwardBackAndSkippedIntoWhatFollows) {
    StoryRig rig;
    // Fixes the number of stories in the map data, so an added story makes someone look at what
    // expected_for says about it.
    ASSERT_EQ(StoryRig::map().historia.size(), 15u);
    for (const core::Story& story : StoryRig::map().historia) {
        SCOPED_TRACE(story.id);
        const Expected want = expected_for(story);
        const bool ending = want.then.kind == StoryFollowUp::Credits;
        // The last value asks for the story to be recorded as seen, which the check on story_seen
        // below relies on; the replay test passes false.
        const StoryRequest request{story.id, want.then, true};
        const V opened = rig.act([&](auto& w) { EXPECT_TRUE(advance_campaign_story(w, request)); });
        ASSERT_FALSE(opened.empty());
        // Only the last cue is compared, so others may come before it.
        EXPECT_EQ(opened.back(), ending ? ENDING_SOUND : PAGE_SOUND);
        // 255 stands for no music; ending 0 sets 16 and ending 1 sets 17.
        EXPECT_EQ(rig.music(), ending ? (want.then.ending == 0 ? 16 : 17) : 255);
        EXPECT_EQ(rig.view().page, MenuPage::of(PageTag::Story));
        EXPECT_TRUE(rig.campaign().saves.slots[0]->story_seen.contains(story.id));
        const std::size_t pages = rig.view().story->frames.size();
        ASSERT_GE(pages, 1u);
        // Going back from the first page does nothing: there is no cue, and the cursor doesn't
        // wrap or go below 0.
        EXPECT_EQ(rig.act([](auto& w) { next_story_page(w, -1); }), V{}) << "the first page stays";
        EXPECT_EQ(rig.view().story->cursor, 0u);
        for (std::size_t k = 1; k < pages; ++k) {
            EXPECT_EQ(rig.act([](auto& w) { next_story_page(w, +1); }).back(), PAGE_SOUND);
            EXPECT_EQ(rig.view().story->cursor, k);
        }
        // A story of one page has nothing to go back to. With three pages the cursor goes from 2
        // to 1 and then to 2 again, so the next forward press is the one that ends the story.
        if (pages > 1) {
            rig.act([](auto& w) { next_story_page(w, -1); });
            EXPECT_EQ(rig.view().story->cursor, pages - 2);
            rig.act([](auto& w) { next_story_page(w, +1); });
        }
        EXPECT_EQ(rig.music(), ending ? (want.then.ending == 0 ? 16 : 17) : 255)
            << "later pages leave the music alone";
        // A forward step on the last page finishes the story and runs its follow-up. The whole
        // list is compared here, so an extra page sound would fail.
        EXPECT_EQ(rig.act([](auto& w) { next_story_page(w, +1); }), want.end_sounds);
        EXPECT_EQ(rig.view().page, want.page);
        EXPECT_FALSE(rig.view().story.has_value());
        EXPECT_EQ(rig.music(), ending ? (want.then.ending == 0 ? 16 : 17) : 255)
            << "the ending's music plays on through the credits";
        // The story is already recorded as seen, yet the same request opens it again. For an
        // ending this happens while the credits page is still up.
        rig.act([&](auto& w) { EXPECT_TRUE(advance_campaign_story(w, request)); });
        EXPECT_EQ(rig.act([](auto& w) { story_skip_command(w); }), want.end_sounds);
        EXPECT_EQ(rig.view().page, want.page);
        // Only the endings stop at the credits, so one more command is needed to reach the run
        // page. It also silences the music, as the check after this block requires.
        if (ending) {
            EXPECT_EQ(rig.act([](auto& w) { end_credits_command(w); }), V{CONFIRM});
            EXPECT_EQ(rig.view().page, MenuPage::of(PageTag::Run));
        }
        EXPECT_EQ(rig.music(), 255);
    }
}

// The limit lies at 30 Samples: with 29 the frames marked completo are left out, and with 30 those
// marked faltam are.
TEST(StoryFlow, TheSamplesChooseTheFrames) {
    struct Case {
        uint16_t samples;
        std::string_view left_out;
    };
    for (const Case c : {Case{29, "completo"}, Case{30, "faltam"}}) {
        SCOPED_TRACE(c.samples);
        StoryRig rig(c.samples);
        for (std::string_view id : {"final-ouro", "coracao"}) {
            // The second story is opened over the first, which is still on its page; opening
            // doesn't need the earlier one to be finished.
            rig.act([&](auto& w) {
                EXPECT_TRUE(advance_campaign_story(w, {std::string(id), {}, false}));
            });
            const core::Story& story = *core::story_by_id(StoryRig::map(), id);
            std::size_t conditional = 0;
            for (const std::size_t i : rig.view().story->frames) {
                EXPECT_NE(story.quadro[i].se.value_or(""), c.left_out) << id << " frame " << i;
                conditional += story.quadro[i].se.has_value();
            }
            // Guards the check above: if no shown frame had a condition, nothing would prove that
            // the right ones were chosen.
            EXPECT_GE(conditional, 1u) << id;
        }
    }
}

// A replay goes back to the journal even for an ending, so the music must stop when the story is
// skipped and not wait for the credits. Each case has its own rig, so no music or seen story
// carries over.
TEST(StoryFlow, ReplayedEndingsSetTheirMusicAndOtherStoriesLeaveItAlone) {
    struct Case {
        std::string_view id;
        uint8_t music;
        uint8_t sound;
    };
    for (const Case c :
         {Case{"final-ouro", 16, ENDING_SOUND}, Case{"final-verdadeiro", 17, ENDING_SOUND},
          Case{"recruta-anao", 255, PAGE_SOUND}}) {
        SCOPED_TRACE(c.id);
        StoryRig rig;
        const StoryRequest replay{std::string(c.id), {StoryFollowUp::Journal, {}, 0}, false};
        EXPECT_EQ(rig.act([&](auto& w) { EXPECT_TRUE(advance_campaign_story(w, replay)); }).back(),
                  c.sound);
        EXPECT_EQ(rig.music(), c.music);
        EXPECT_FALSE(rig.campaign().saves.slots[0]->story_seen.contains(std::string(c.id)))
            << "a replay is not recorded";
        rig.act([](auto& w) { story_skip_command(w); });
        EXPECT_EQ(rig.view().page, MenuPage::of(PageTag::Journal));
        EXPECT_EQ(rig.music(), 255);
    }
}

TEST(StoryFlow, LeavingTheCampaignMapClearsTheMusic) {
    StoryRig rig;
    rig.act([](auto& w) {
        advance_campaign_story(w, {"final-ouro", {StoryFollowUp::Credits, {}, 0}, true});
    });
    // Makes sure that music was set at all; otherwise the final 255 would hold without any
    // clearing.
    ASSERT_EQ(rig.music(), 16);
    rig.world().resource_mut<engine::NextState<common::AppState>>()->set(common::AppState::Menu);
    rig.app.update();
    EXPECT_EQ(rig.music(), 255);
}

// With Low the text is typed out, so the first press only completes it and the second turns the
// page. With Minimal there is no typing to complete, and the first press already moves to page 1.
TEST(StoryFlow, TheFirstPressOnATypingPageCompletesItsText) {
    for (const bool minimal : {false, true}) {
        SCOPED_TRACE(minimal ? "Minimal" : "Low");
        StoryRig rig;
        if (minimal) rig.minimal();
        rig.act([](auto& w) { advance_campaign_story(w, {"prologo", {}, true}); });
        rig.frame(0.1f);  // the page is built, a few characters typed
        // Counted after the page has begun typing, so only synths started by the press itself are
        // compared.
        const uint64_t synths = rig.count<audio::PlaySynth>();
        rig.act([](auto& w) { story_next_command(w); });
        EXPECT_EQ(rig.view().story->cursor, minimal ? 1u : 0u);
        EXPECT_EQ(rig.synths_since(synths), minimal ? V{} : V{7});
        if (minimal) continue;
        EXPECT_TRUE(rig.view().story->revealed);
        // Stays false if no typed text exists, so a missing text entity fails too. The shown text
        // and the counter are both checked, since they must agree once the page is complete.
        bool whole = false;
        rig.world().query<const engine::ui::Text, const StoryText>().each(
            [&](const engine::ui::Text& t, const StoryText& s) {
                whole = t.text == s.full && s.shown == s.total;
            });
        EXPECT_TRUE(whole);
        rig.act([](auto& w) { story_next_command(w); });
        EXPECT_EQ(rig.view().story->cursor, 1u) << "the second press moves on";
    }
}

TEST(StoryFlow, PagesSpeakAndShake) {
    StoryRig rig;
    const core::Story& story = *core::story_by_id(StoryRig::map(), "prologo");
    const uint64_t voices = rig.count<audio::PlayVoice>();
    rig.act([](auto& w) { advance_campaign_story(w, {"prologo", {}, true}); });
    // Reading the portrait directly needs the first frame of prologo to have one. The voice is
    // played as a pair of the speaker's race and the frame's voice number.
    const uint8_t race = race_of_character_id(*story.quadro[0].retrato);
    EXPECT_EQ(rig.voices_since(voices),
              (std::vector<std::pair<uint8_t, uint8_t>>{{race, frame_voice(story.quadro[0])}}));
    struct Case {
        std::optional<std::string> voz;
        std::optional<std::string> retrato;
        uint8_t voice;
    };
    // A given voz decides alone: plant is 0, ko 2, win 3, and both emote and the unlisted shout
    // give 4. Without one the portrait decides, so goblin-1 gives 1 and humano 4.
    const Case cases[] = {
        {"plant", "anao", 0}, {"ko", "anao", 2},    {"win", "goblin-1", 3}, {"emote", {}, 4},
        {{}, "goblin-1", 1},  {"shout", "anao", 4}, {{}, "humano", 4},
    };
    for (const Case& c : cases) {
        core::Frame f;
        f.voz = c.voz;
        f.retrato = c.retrato;
        EXPECT_EQ(frame_voice(f), c.voice) << c.voz.value_or("-") << " " << c.retrato.value_or("-");
    }
    // An impact adds synth 0 to the usual page sound. The last argument, 2, matches neither
    // ending, so the ordinary page cue is played.
    core::Frame impact;
    impact.impacto = true;
    const uint64_t synths = rig.count<audio::PlaySynth>();
    EXPECT_EQ(rig.act([&](auto& w) { present_story_frame(w, &impact, 2); }), V{PAGE_SOUND});
    EXPECT_EQ(rig.synths_since(synths), V{0});
    // With no frame at all the cue and the music still follow from the ending number: 1 plays the
    // ending's sound and sets music 17.
    EXPECT_EQ(rig.act([](auto& w) { present_story_frame(w, nullptr, 1); }), V{ENDING_SOUND});
    EXPECT_EQ(rig.music(), 17);
}

TEST(StoryFlow, AStoryThatIsNotThere) {
    StoryRig rig;
    // A copy of the whole view, so the comparison below shows that a failed opening changes
    // nothing in it.
    const campaign_menu::MenuView before = rig.view();
    EXPECT_EQ(rig.act([](auto& w) { EXPECT_FALSE(advance_campaign_story(w, {"nada", {}, true})); }),
              V{});
    EXPECT_EQ(rig.view(), before);
    rig.act([](auto& w) { advance_campaign_story(w, {"prologo", {}, true}); });
    // Here the id goes bad after the story was opened. The next step can't find it, so it refuses,
    // drops the story and returns to the run page; the view isn't left on a page that can't be
    // drawn.
    rig.view_mut()->story->id = "nada";
    EXPECT_EQ(rig.act([](auto& w) { next_story_page(w, +1); }), V{REFUSED});
    EXPECT_FALSE(rig.view().story.has_value());
    EXPECT_EQ(rig.view().page, MenuPage::of(PageTag::Run));
}

// Covers the remark after a boss, the line of a crew member joining, and how that line reaches the
// run page. The texts hold three languages, and index 1 is the English one.
TEST(StoryFlow, CrewLines) {
    struct Case {
        std::string_view boss;
        std::string_view speaker;
        uint8_t voice;
        std::string_view start;  // of the English text
    };
    const Case after_boss[] = {
        {"drusa", "anao", 3, "Druse turned"},
        {"bagre", "humano", 3, "The Blind Catfish"},
        {"mandibula", "anao", 0, "Choked the Maw"},
        {"cupim-rei", "humano", 3, "Termite King"},
        {"maria-fumaca", "goblin", 4, "Smoky Mary"},
        {"estopim", "goblin", 3, "That Fuse"},
        {"salamandra", "anao", 4, "The Salamander"},
        {"mao-do-poco", "esqueleto", 3, "Gave the Pit"},
    };
    for (const Case& c : after_boss) {
        SCOPED_TRACE(c.boss);
        // The time is arbitrary; it must come back unchanged in since.
        const auto line = post_boss_line(c.boss, 4.5f);
        ASSERT_TRUE(line.has_value());
        EXPECT_EQ(line->speaker, c.speaker);
        EXPECT_EQ(line->line_kind, c.voice);
        EXPECT_EQ(line->since, 4.5f);
        EXPECT_TRUE(line->text[1].starts_with(c.start)) << line->text[1];
        for (const auto& t : line->text) EXPECT_FALSE(t.empty());
    }
    // The first three bosses have no remark. The last two show that ids are matched exactly:
    // neither a capital letter nor a trailing space is forgiven.
    for (std::string_view none : {"perfuratriz", "falso-coracao", "mae-kovarna", "Drusa", "drusa "})
        EXPECT_FALSE(post_boss_line(none, 0).has_value()) << none;
    EXPECT_EQ(post_boss_line("mao-do-poco", 0)->name,
              (std::array<std::string, 3>{"Esqueleto", "Skeleton", "Esqueleto"}));

    // A story that brings in a crew member puts up its line on the run page, not on replay.
    StoryRig rig;
    // The card's since is taken from this clock, which is why 3.0 is expected below.
    rig.set_clock(3.0f);
    // Close runs first and dismisses its card, so the Journal round starts without one and would
    // reveal a card put up by mistake.
    for (const StoryFollowUp then : {StoryFollowUp::Close, StoryFollowUp::Journal}) {
        rig.view_mut()->story =
            campaign_menu::StoryView{"recruta-anao", {0}, {then, {}, 0}, 0, 0, false};
        const uint64_t voices = rig.count<audio::PlayVoice>();
        rig.act([](auto& w) { story_skip_command(w); });
        if (then == StoryFollowUp::Journal) {
            EXPECT_EQ(rig.view().page, MenuPage::of(PageTag::Journal));
            EXPECT_EQ(rig.view().crew_card.line_kind, campaign_menu::NO_CARD);
            continue;
        }
        EXPECT_EQ(rig.view().page, MenuPage::of(PageTag::Run));
        EXPECT_EQ(rig.view().crew_card.speaker, "anao");
        EXPECT_EQ(rig.view().crew_card.since, 3.0f);
        EXPECT_EQ(rig.voices_since(voices), (std::vector<std::pair<uint8_t, uint8_t>>{{2, 3}}));
        rig.act([](auto& w) { dismiss_story_line_command(w); });
        EXPECT_EQ(rig.view().crew_card.line_kind, campaign_menu::NO_CARD);
    }
    // The lookup goes by story id and not by crew member: boca-fim brings in the goblin although
    // its id doesn't say so, and a story that brings nobody gives an empty optional.
    EXPECT_EQ(crew_join_line("boca-fim", 0)->speaker, "goblin");
    EXPECT_EQ(crew_join_line("recruta-esqueleto", 0)->text[1],
              "Skeleton joined the crew! You can now pick it to play in the card below.");
    EXPECT_FALSE(crew_join_line("paiol", 0).has_value());
}

// What came up on the map after a boss fell.
struct After {
    std::string boss;
    std::string story;    // empty when none opened
    std::string speaker;  // of the line on the run page; empty without one
    bool joined = false;
    friend bool operator==(const After&, const After&) = default;
};

// The whole campaign played boss by boss on the committed data, back on the map after each: the
// story a boss opens is read to its end, and the crew members' joining lines come up after
// their own stories and nowhere else.
TEST(StoryFlow, ARunThroughTheCampaignBringsEachCrewMemberInAfterItsStory) {
    StoryRig rig;
    const core::MineMap& map = StoryRig::map();
    std::vector<After> seen;
    // Each pass clears at most one open node and then starts again from the top, because unlocking
    // its exits can open nodes earlier in the list. A cleared node is skipped from then on, so the
    // loop ends after a pass that finds nothing left to clear.
    for (bool opened = true; opened;) {
        opened = false;
        for (const core::Node& node : map.no) {
            core::CampaignRun& run = *rig.campaign().saves.slots[0];
            if (run.cleared.contains(node.id) ||
                !core::node_is_open(*core::program_campaign(), run, map, node.id))
                continue;
            run.cleared.insert(node.id);
            // Only nodes with a fase are given medals.
            if (node.fase) core::set_run_medals(run, node.id, {true, false, true});
            core::unlock_node_exits(*core::program_campaign(), run, node.id);
            opened = true;
            if (!node.chefe) break;
            // Set before leaving the map and entering it again, since what follows a boss comes up
            // on entering. Ordinary nodes skip all this and go straight to the next pass.
            rig.campaign().last_boss_node = node.id;
            rig.world().resource_mut<engine::NextState<common::AppState>>()->set(
                common::AppState::Menu);
            rig.app.update();
            rig.enter_campaign();
            After after{node.id, {}, {}, false};
            // The id is copied now, because finishing the story empties the view's story.
            if (rig.view().story) after.story = rig.view().story->id;
            // The limit of 20 steps keeps a story that never ends from hanging the test; the page
            // check below then fails and names the node.
            for (int page = 0; page < 20 && rig.view().page.tag == PageTag::Story; ++page)
                rig.act([](auto& w) { next_story_page(w, +1); });
            if (rig.view().page.tag == PageTag::Credits)
                rig.act([](auto& w) { end_credits_command(w); });
            EXPECT_EQ(rig.view().page, MenuPage::of(PageTag::Run)) << node.id;
            const campaign_menu::CrewLine& card = rig.view().crew_card;
            if (card.line_kind != campaign_menu::NO_CARD) {
                after.speaker = card.speaker;
                // Joining is recognised by the English wording, so rewording that line means
                // changing the search here as well.
                after.joined = card.text[1].find("joined the crew") != std::string::npos;
            }
            // Clears the card so that it can't be mistaken for the line of the next boss.
            rig.act([](auto& w) { dismiss_story_line_command(w); });
            seen.push_back(after);
            break;
        }
    }
    // Returns one entry for each time the story came up, with a dash where nobody joined.
    // Comparing with a list of one name thus checks that the story opened exactly once and that
    // the right member joined.
    const auto joined_at = [&](std::string_view story) {
        std::vector<std::string> out;
        for (const After& a : seen)
            if (a.story == story) out.push_back(a.joined ? a.speaker : "-");
        return out;
    };
    using S = std::vector<std::string>;
    EXPECT_EQ(joined_at("boca-fim"), S{"goblin"});
    EXPECT_EQ(joined_at("recruta-anao"), S{"anao"});
    EXPECT_EQ(joined_at("recruta-esqueleto"), S{"esqueleto"});
    // Ends the test on a wrong count before front() is used below.
    ASSERT_EQ(seen.size(), 11u) << "every boss of the mine";
    EXPECT_EQ(seen.front(), (After{"perfuratriz", "boca-fim", "goblin", true}));
    EXPECT_EQ(std::ranges::count(seen, true, &After::joined), 3) << "nobody joins twice";
    for (const After& a : seen) {
        SCOPED_TRACE(a.boss);
        // A boss with no story left to tell has its own remark; the endings roll their credits.
        if (a.story.empty()) {
            // Every boss that opens no story must have a remark of its own, and the card must show
            // that remark's speaker.
            EXPECT_EQ(a.speaker, post_boss_line(a.boss, 0)->speaker);
        } else if (!a.joined) {
            // A story in which nobody joins can only be an ending, so any other story opened by a
            // boss would fail here.
            EXPECT_TRUE(a.story.starts_with("final-")) << a.story;
        }
    }
}

TEST(StoryFlow, OnlineThePressesOnlySendSteps) {
    StoryRig rig;
    // The story is opened before going online, because from then on the commands no longer change
    // the page by themselves.
    rig.act([](auto& w) { advance_campaign_story(w, {"prologo", {}, false}); });
    rig.go_online();
    const campaign_menu::MenuView before = rig.view();
    rig.act([](auto& w) {
        next_story_page(w, +1);
        next_story_page(w, -1);
        story_skip_command(w);
        end_credits_command(w);
    });
    // Four commands give four steps in the order they were pressed. Ending the credits has no step
    // of its own and is sent as a forward step.
    EXPECT_EQ(rig.steps(), (V{STEP_FORWARD, STEP_BACK, STEP_FINISH, STEP_FORWARD}));
    // The whole view is compared, so even the cursor must stay where it was: sending a step
    // doesn't turn the page locally.
    EXPECT_EQ(rig.view(), before);
}

}  // namespace
}  // namespace dunavrel_client::campaign_story
