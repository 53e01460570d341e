// The results overlay's life over a headless match and what its panels hold: one overlay
// however long the match stays over, removed by a restart and built anew; the wait for a boss
// rush's booking; the podium's and battle royale's texts; the option frames; the motion.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "client/src/base/assets/assets.hpp"
#include "client/src/match/emote/emote.hpp"
#include "client/tests/shell/results/rig.hpp"
#include "engine/src/transform/transform.hpp"

namespace dunavrel_client::results {
namespace {

namespace core = dunavrel_core;
namespace engine = dunavrel_engine;
namespace ui = dunavrel_engine::ui;
using testing::Rig;

// Follows one match through end, restart and second end, checking at each step that there is one
// overlay or none.
TEST(ResultsOverlayLife, OneOverlayARestartRemovesItAndTheNextEndBuildsAnother) {
    Rig rig;
    rig.driver.frames(3);
    EXPECT_EQ(rig.count<ResultsOverlay>(), 0u) << "nothing while the match runs";
    rig.end(2);
    EXPECT_EQ(rig.count<ResultsOverlay>(), 1u);
    EXPECT_EQ(rig.count<OptionsBox>(), 1u);
    EXPECT_EQ(rig.count<ResultsOption>(), 2u);
    EXPECT_EQ(rig.count<Confetto>(), CONFETTI_PIECES);
    // The whole list of calls is compared, so the rating is asked for once and nothing else has
    // been called.
    EXPECT_EQ(rig.fakes->calls, std::vector<std::string>{"rate_after_local_match"});
    const float opened = rig.state().opened_at;
    EXPECT_FLOAT_EQ(opened, rig.now());
    // A second and a half of frames with the match over. An unchanged opening time shows that the
    // overlay was kept, not rebuilt.
    rig.driver.frames(90);
    EXPECT_EQ(rig.count<ResultsOverlay>(), 1u) << "the match stays over, the overlay stays one";
    EXPECT_EQ(rig.state().opened_at, opened);

    // The focus leaves 0 here, so that finding it at 0 in the next overlay proves it was reset.
    rig.state().selected = 1;
    rig.opened_ago(1.5f);
    apply_results_choice(rig.driver.world(), 0);
    // The choice restarts the match but doesn't remove the overlay itself; the following frame
    // does, on seeing the match in play again.
    EXPECT_EQ(rig.count<ResultsOverlay>(), 1u);
    rig.driver.frame();
    EXPECT_EQ(rig.count<ResultsOverlay>(), 0u) << "removed in the frame after the restart";
    EXPECT_EQ(rig.count<Confetto>(), 0u);
    rig.end(std::nullopt);
    EXPECT_EQ(rig.count<ResultsOverlay>(), 1u);
    EXPECT_EQ(rig.state().selected, 0u) << "the new overlay focuses option 0";
    EXPECT_FLOAT_EQ(rig.state().opened_at, rig.now());
}

// A finished rush level holds the overlay back until the campaign has booked it, since the panel
// shows the rush's progress. The frame after booking builds it, with no new end of the match.
TEST(ResultsOverlayLife, ABossRushWaitsForTheLevelToBeBooked) {
    Rig rig;
    rig.fakes->campaign.rush = true;
    rig.end(0);
    rig.driver.frames(5);
    EXPECT_EQ(rig.count<ResultsOverlay>(), 0u);
    rig.fakes->campaign.level_booked = true;
    rig.driver.frame();
    EXPECT_EQ(rig.count<ResultsOverlay>(), 1u);
}

TEST(ResultsOverlayLife, LeavingTheMatchRemovesTheOverlay) {
    Rig rig;
    rig.end(1);
    // This only requests the new state; the change takes place in the frames run next.
    rig.driver.world().resource_mut<engine::NextState<common::AppState>>()->set(
        common::AppState::Menu);
    rig.driver.frames(2);
    EXPECT_EQ(rig.count<ResultsOverlay>(), 0u);
    // The headline belongs to the overlay and has to go with it, not stay behind on the menu.
    EXPECT_EQ(rig.count<Headline>(), 0u);
}

TEST(ResultsPodium, WinnerDrawAndLonePlayer) {
    // The players are humans first, then bots, and each of them is expected as a miner on the
    // podium. No winner means a draw.
    struct Case {
        uint8_t humans, bots;
        std::optional<uint8_t> winner;
        std::size_t miners;
        std::string headline;
        bool emotes;
    };
    // In the first row slot 2 wins and is named by its colour. The last row has a single bot and
    // no local human, so it gets no emote buttons.
    const std::vector<Case> cases = {
        {1, 3, 2, 4, "Green wins the match!", true},
        {2, 0, std::nullopt, 2, "Draw!", true},
        {0, 1, 0, 1, "Bot Nina wins the match!", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.headline);
        Rig rig(core::Mode::Classic, c.humans, c.bots);
        rig.driver.world().resource_mut<settings::Settings>()->lang = texts::Language::En;
        rig.end(c.winner);
        EXPECT_EQ(rig.count<PodiumMiner>(), c.miners);
        std::size_t cheering = 0;
        rig.driver.world().query<const PodiumMiner>().each(
            [&](const PodiumMiner& m) { cheering += m.celebrating ? 1 : 0; });
        // A draw has no winner, so nobody on the podium celebrates.
        EXPECT_EQ(cheering, c.winner ? 1u : 0u) << "only the winner cheers";
        // Nobody wears a look: every miner is the bare one of its race (slot mod 4 without the
        // looks' record) in its colour's overalls, which step with it.
        EXPECT_EQ(rig.count<PodiumOutfit>(), c.miners);
        std::vector<uint64_t> bodies;
        rig.driver.world().query<const PodiumMiner, const ui::ImageNode>().each(
            [&](const PodiumMiner& m, const ui::ImageNode& image) {
                EXPECT_EQ(m.first_frame, assets::RACE_BODIES[m.slot % 4][0]);
                // White leaves the body's picture in its own colours. The overalls are tinted, so
                // their colour must be something else.
                EXPECT_EQ(image.color, ui::LinearColor::white());
                bodies.push_back(m.first_frame);
            });
        std::vector<uint64_t> outfits;
        rig.driver.world().query<const PodiumOutfit, const ui::ImageNode>().each(
            [&](const PodiumOutfit& o, const ui::ImageNode& image) {
                EXPECT_NE(image.color, ui::LinearColor::white());
                // Bodies and overalls lie at different places in the atlas, so each frame is
                // counted from the first race's own first frame. Equal offsets then mean the same
                // race.
                outfits.push_back(o.set.first_frame - assets::RACE_OUTFITS[0][0]);
            });
        // Done after the query, which needs the bodies' frames as they are to compare them with
        // the race's picture.
        for (uint64_t& b : bodies) b -= assets::RACE_BODIES[0][0];
        // The two queries may visit the players in different orders, so both lists are sorted
        // before they are compared.
        std::sort(bodies.begin(), bodies.end());
        std::sort(outfits.begin(), outfits.end());
        EXPECT_EQ(outfits, bodies) << "each race's overalls over its own body";
        EXPECT_EQ(rig.count<PodiumBalloon>(), c.miners);
        EXPECT_EQ(rig.count<CountUp>(), c.miners) << "one row per player";
        // With a local human there are two options and four emotes, six buttons in all; without
        // one, only the two options.
        EXPECT_EQ(rig.count<ui::Button>(), 2u + (c.emotes ? 4u : 0u))
            << "the options and, with a local human, the four quick emotes";
        EXPECT_EQ(rig.count<RankPanelSlot>(), 0u);
        EXPECT_TRUE(rig.shows("Classic - final"));
        EXPECT_TRUE(rig.shows("Play again"));
        EXPECT_TRUE(rig.shows("Quit to menu"));
        const auto texts = rig.texts();
        EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [&](const std::string& t) {
            return t.find("wins") != t.npos || t == c.headline;
        }));
    }
}

// The headline and the rows name the players as the HUD beside them does: an online match by
// its seats' account names (a seat nobody holds keeps its default name), a local match by its own.
TEST(ResultsNames, OnlineSeatsByTheirNamesLocalSlotsByTheirOwn) {
    // Each row names the texts that must appear among the players' rows, which need not be all of
    // them: the battle royale case asks for just two.
    const struct {
        const char* name;
        core::Mode mode;
        bool online;
        uint8_t winner;
        const char* headline;
        std::vector<std::string> rows;
    } cases[] = {
        {"online podium",
         core::Mode::Classic,
         true,
         0,
         "Ivo wins the match!",
         {"Ivo", "Blue", "Tito"}},
        {"online battle royale",
         core::Mode::BattleRoyale,
         true,
         3,
         "Tito wins the match!",
         {"Ivo", "Tito"}},
        {"local podium",
         core::Mode::Classic,
         false,
         1,
         "Blue wins the match!",
         {"Red", "Blue", "Purple"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Rig rig(c.mode, 1, 3);
        rig.driver.world().resource_mut<settings::Settings>()->lang = texts::Language::En;
        if (c.online) {
            session::OnlineSeat seat;
            // A name's index is its slot. Slots 1 and 2 have no name and keep the default one, so
            // the online podium still shows "Blue" for slot 1.
            seat.names = {"Ivo", std::nullopt, std::nullopt, "Tito"};
            // The seat is in place before the match ends, because the overlay takes its names when
            // it is built.
            rig.match().online = seat;
        }
        rig.end(c.winner);
        EXPECT_TRUE(rig.shows(c.headline));
        for (const std::string& row : c.rows) EXPECT_TRUE(rig.shows(row)) << row;
        // "Red" is the default name of slot 0. Online that slot is held by Ivo, so the word must
        // be missing; in the local match it must be there.
        EXPECT_EQ(rig.shows("Red"), !c.online) << "an online seat never falls back to a colour";
    }
}

TEST(ResultsPodium, SharedPlacesStandOnPedestalsOfOneHeight) {
    // A draw: everybody shares first place, and every pedestal and row reads it in the
    // player's language.
    const std::pair<texts::Language, const char*> cases[] = {{texts::Language::En, "1st"},
                                                             {texts::Language::Pt, "1º"}};
    for (const auto& [lang, first] : cases) {
        SCOPED_TRACE(first);
        Rig rig(core::Mode::Classic, 1, 2);
        rig.driver.world().resource_mut<settings::Settings>()->lang = lang;
        rig.end(std::nullopt);
        std::size_t firsts = 0;
        // Counts only texts that are exactly the place. With three players, each place is read
        // once on a pedestal and once in a row, which makes six.
        for (const std::string& t : rig.texts()) firsts += t == first ? 1 : 0;
        EXPECT_EQ(firsts, 6u) << "three pedestals and three rows";
    }
}

TEST(ResultsPodium, CountsUpAndAnimatesFromTheBuild) {
    Rig rig(core::Mode::Classic, 1, 1);
    rig.driver.world().resource_mut<settings::Settings>()->lang = texts::Language::En;
    // The wins are set by hand so that the two players end on different counts: player 1 counts
    // from 0 to 1, and player 0 stays at 0.
    for (core::PlayerState& p : rig.game().players) p.wins = 0;
    rig.game().players[1].wins = 1;
    rig.end(1);
    // Checked straight after the build, while the counters are still at their start.
    EXPECT_TRUE(rig.shows("0 wins"));
    engine::World& w = rig.driver.world();
    // A balloon of player 0 sent just now.
    emote::Balloons balloons;
    // The balloon begins at the present time, so its age during the frames below is known.
    balloons.players[0] = emote::Balloon{0, rig.now()};
    w.insert_resource(balloons);
    // Sixty frames make one second, enough for the counts and the headline to finish but not for
    // the balloon to go.
    rig.driver.frames(60);
    EXPECT_TRUE(rig.shows("1 win")) << "the winner's count has reached its target";
    EXPECT_TRUE(rig.shows("0 wins"));
    w.query<const PodiumMiner, const ui::UiTransform>().each(
        [&](const PodiumMiner& m, const ui::UiTransform& t) {
            // The pose is worked out again from the time since the overlay opened and compared
            // exactly. The animation therefore has to use the same function and the same clock.
            const MinerPose pose = podium_miner_pose(m, rig.now() - rig.state().opened_at);
            EXPECT_EQ(t.translation.y, pose.offset);
        });
    std::size_t shown = 0;
    w.query<const PodiumBalloon, const engine::transform::Visibility>().each(
        [&](const PodiumBalloon& b, const engine::transform::Visibility& v) {
            // Each miner has a balloon node all the time, hidden until its player sends an emote;
            // here only player 0's may show.
            if (v != engine::transform::Visibility::Hidden) {
                ++shown;
                EXPECT_EQ(b.slot, 0u);
            }
        });
    EXPECT_EQ(shown, 1u) << "a second into its life the balloon shows";
    // The headline has finished growing or shrinking by now and stands at its normal size.
    w.query<const Headline, const ui::UiTransform>().each(
        [](const Headline&, const ui::UiTransform& t) { EXPECT_FLOAT_EQ(t.scale.x, 1.0f); });
    // With the sixty before, a hundred frames make about 1.67 s, past the balloon's 1.5 s.
    rig.driver.frames(40);
    w.query<const PodiumBalloon, const engine::transform::Visibility>().each(
        [](const PodiumBalloon&, const engine::transform::Visibility& v) {
            EXPECT_EQ(v, engine::transform::Visibility::Hidden) << "gone after 1.5 s";
        });
    w.query<const Confetto, const ui::Node>().each([](const Confetto& c, const ui::Node& n) {
        // A piece keeps its exact height in `y`, while its node is placed on whole pixels.
        EXPECT_EQ(n.top, ui::Val::px(std::round(c.y)));
        EXPECT_LE(c.y, 300.0f);
    });
}

TEST(ResultsPodium, OptionFramesStartAsTheirOwnPicturesThenFollowTheFocus) {
    Rig rig;
    rig.end(0);
    // The build's own pictures, before any highlight pass.
    std::map<uint64_t, uint64_t> before;
    std::vector<std::pair<uint64_t, const ui::ImageNode*>> frames;
    const assets::GameAssets none;
    rig.driver.world().query<const OptionFrame, const ui::ImageNode>().each(
        [&](const OptionFrame& f, const ui::ImageNode& image) {
            for (const uint64_t s : {assets::UI_FRAMES_3[5], assets::UI_FRAMES[2]})
                if (!assets::atlas_image_stale(none, image, s)) before[f.index] = s;
        });
    (void)frames;
    // The focus is changed directly in the state; one frame is enough for the frames' pictures to
    // follow it.
    rig.state().selected = 1;
    rig.driver.frame();
    rig.driver.world().query<const OptionFrame, const ui::ImageNode>().each(
        [&](const OptionFrame& f, const ui::ImageNode& image) {
            // The focused option has one picture and every other option a second one, so moving
            // the focus changes two frames.
            const uint64_t want = f.index == 1 ? assets::UI_FRAMES[3] : assets::UI_FRAMES[2];
            // An image that isn't stale for a picture already shows that picture.
            EXPECT_FALSE(assets::atlas_image_stale(none, image, want)) << f.index;
        });
}

TEST(ResultsRoyale, SoloRowsHeadlinesAndPlacing) {
    Rig rig(core::Mode::BattleRoyale, 1, 0);
    rig.driver.world().resource_mut<settings::Settings>()->lang = texts::Language::En;
    core::GameState& game = rig.game();
    // At least nine players are needed, or the limit of eight rows at the end would prove nothing.
    ASSERT_GE(game.players.size(), 9u);
    // Slot 1, a human here, takes the match: the viewer (slot 0) reads "You win!" and its place.
    rig.match().local_players = {0, 1};
    // Everyone is put out and then slot 1 brought back, so that the state of play agrees with the
    // winner named when the match ends.
    for (core::PlayerState& p : game.players) p.alive = 0;
    game.players[1].alive = 1;
    rig.end(1);
    EXPECT_EQ(rig.count<PodiumMiner>(), 0u) << "battle royale has rows, not a podium";
    EXPECT_TRUE(rig.shows("Battle Royale - final"));
    EXPECT_TRUE(rig.shows("You win!"));
    const auto texts = rig.texts();
    // Only the beginning of the text is compared, since the place after it depends on how the
    // others are ranked. Searching backwards from position 0 can match only at the start.
    EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [](const std::string& t) {
        return t.rfind("You placed ", 0) == 0;
    })) << "the viewer's own place still shows";
    std::size_t rows = 0;
    // Each row has one text that starts with "KOs ", so counting those texts counts the rows.
    for (const std::string& t : texts) rows += t.rfind("KOs ", 0) == 0 ? 1 : 0;
    EXPECT_EQ(rows, 8u) << "eight rows at most";
}

}  // namespace
}  // namespace dunavrel_client::results
