// Tests of the boss intro card: its words (capitals by full case mapping, the disguise, the
// ranks), the band's pop, and its life in the app: once per boss, only in the first two seconds,
// again after a restart and a new visit, the automated runs' switches, the dismissal guard and
// the time-out.
#include <gtest/gtest.h>

#include "client/src/campaign/boss_card/boss_card.hpp"
#include "client/src/match/audio/audio.hpp"
#include "client/tests/campaign/campaign/rig.hpp"
#include "core/src/campaign/level_starts.hpp"
#include "core/src/campaign/program_campaign.hpp"
#include "engine/src/app/time.hpp"
#include "engine/src/input/keyboard.hpp"
#include "engine/src/ui/components.hpp"

namespace dunavrel_client::boss_card {
namespace {

namespace core = dunavrel_core;
namespace engine = dunavrel_engine;
namespace ui = dunavrel_engine::ui;

// Language numbers in the form card_words takes them.
constexpr uint8_t PT = 0, EN = 1;

// card_words takes the boss number, the language and whether the boss's true name may be shown.
// Boss 9 is asked for with both values of that last flag: false gives the disguise, true the real
// name and another tagline, and the accent must be equal in both.
TEST(BossCardWords, NamesInCapitalsTheDisguiseAndTheRanks) {
    const CardWords hand = card_words(6, PT, false);
    EXPECT_EQ(hand.name, "MÃO DO POÇO");
    EXPECT_EQ(hand.rank, "CHEFE DA MINA");
    EXPECT_EQ(hand.tagline, "\u201cSó queria um aperto de mão.\u201d");

    const CardWords disguised = card_words(9, EN, false);
    EXPECT_EQ(disguised.name, "GOLDEN HEART");
    EXPECT_EQ(disguised.tagline, "\u201cShines brighter than a million coins.\u201d");
    EXPECT_EQ(disguised.rank, "FINAL BOSS");
    const CardWords seen = card_words(9, EN, true);
    EXPECT_EQ(seen.name, "FALSE HEART");
    EXPECT_EQ(seen.tagline, "\u201c100% certified kovarn. Zero actual gold.\u201d");
    EXPECT_EQ(seen.accent, disguised.accent);

    // Together with the checks above, bosses 9 and 10 share the final rank while 0 and 6 get the
    // mine's, so the rank does not belong to the last number alone.
    EXPECT_EQ(card_words(10, EN, false).rank, "FINAL BOSS") << "the last boss is a final boss";
    EXPECT_EQ(card_words(10, EN, false).name, "KOVARN MOTHER");
    EXPECT_EQ(card_words(0, EN, false).rank, "MINE BOSS");
}

// The scale climbs from 0.76 to 1.06 in 0.18 s, falls back to 1 by 0.28 s, rests, then shrinks to
// 0.88 over the last 0.22 s of the card. The samples at 0.23 s and 1.44 s lie halfway through the
// two falling parts and expect the exact middle, so both are linear.
TEST(BossCardWords, TheBandPopsSettlesAndShrinks) {
    EXPECT_FLOAT_EQ(band_scale(0.0f, CARD_SECS), 0.76f);
    EXPECT_FLOAT_EQ(band_scale(0.18f, CARD_SECS), 1.06f);
    EXPECT_FLOAT_EQ(band_scale(0.23f, CARD_SECS), 1.03f);
    EXPECT_FLOAT_EQ(band_scale(0.28f, CARD_SECS), 1.0f);
    EXPECT_FLOAT_EQ(band_scale(1.33f, CARD_SECS), 1.0f);
    EXPECT_FLOAT_EQ(band_scale(1.44f, CARD_SECS), 0.94f);
    EXPECT_FLOAT_EQ(band_scale(1.55f, CARD_SECS), 0.88f);
    EXPECT_LT(band_scale(0.09f, CARD_SECS), 1.06f);
    // A linear rise would stand at 0.76 + 0.15 = 0.91 halfway to 0.18 s; the ease-out must already
    // be above that.
    EXPECT_GT(band_scale(0.09f, CARD_SECS), 0.76f + 0.15f) << "an ease-out rises fast first";
}

// Runs the card's plugin in the campaign rig on a clock the test sets by hand. The rig adds no
// audio plugin, so the PlaySynth message is registered here for the card's sound to be counted.
// The run made in slot 0 is needed by play, which dereferences the active run.
class CardApp : public ::testing::Test {
  protected:
    explicit CardApp(campaign::testing::Env env = {}) : rig(std::move(env)) {
        rig.app.add_message<audio::PlaySynth>();
        rig.app.add_plugins<&boss_card::plugin>();
        rig.new_run(0);
    }
    // Sets the absolute elapsed time, not a step, so the card's age is the difference between the
    // seconds of two frames.
    void set_clock(float secs) {
        rig.world().resource_mut<engine::RealTime>()->elapsed =
            std::chrono::duration_cast<engine::Duration>(std::chrono::duration<float>(secs));
    }
    // The clock is set again after the update so that a call made between frames, such as
    // dismiss_boss_card, reads the same instant the frame was given.
    void frame(float secs) {
        set_clock(secs);
        rig.app.update();
        set_clock(secs);
    }
    // Puts a match on the given level in the world and asks for InMatch, which the next frame
    // carries out. The match is inserted directly rather than through start_campaign_run, which
    // lets the test choose the tick the card first meets.
    void play(std::string_view id, uint32_t tick = 0) {
        auto game = core::start_campaign_level(
            core::program_campaign(), *campaign::active_campaign_run(rig.campaign()), id, 1, 0, 7);
        ASSERT_TRUE(game);
        game->tick = tick;
        rig.world().insert_resource(session::Match{std::move(*game), {0}, std::nullopt});
        rig.world().resource_mut<engine::NextState<common::AppState>>()->set(
            common::AppState::InMatch);
    }
    std::size_t roots() {
        std::size_t n = 0;
        rig.world().query<const BossCardRoot>().each([&](const BossCardRoot&) { ++n; });
        return n;
    }
    // Message ids keep growing while old messages leave the store, so the walk runs from the
    // oldest one held up to the count. Each comparison adds 0 or 1.
    std::size_t synths() {
        std::size_t n = 0;
        if (const auto* store = rig.world().message_store<audio::PlaySynth>())
            for (uint64_t id = store->oldest(); id < store->count(); ++id)
                n += store->at(id).sound == audio::SynthClip::BossCard;
        return n;
    }
    // Only queues the key; the card can react to it in the next frame.
    void press(engine::input::KeyCode key) {
        engine::input::KeyboardInput down;
        down.key_code = key;
        down.state = engine::input::ButtonState::Pressed;
        rig.world().send(down);
    }
    campaign::testing::Rig rig;
};

// The card opens at 1.0 s and lasts 1.55 s, so it is still there at 1.1 s and gone at 2.6 s. The
// frame at 2.7 s shows that the boss is remembered after its card has closed.
TEST_F(CardApp, OncePerBossInTheFirstTwoSecondsAndAgainAfterARestart) {
    play("perfuratriz");
    frame(1.0f);
    EXPECT_EQ(roots(), 1U);
    EXPECT_TRUE(rig.world().resource<CardState>().visible);
    EXPECT_EQ(rig.world().resource<CardState>().boss, 0);
    frame(1.1f);
    EXPECT_EQ(roots(), 1U) << "one card for the boss";
    frame(2.6f);
    EXPECT_EQ(roots(), 0U) << "gone after 1.55 s";
    frame(2.7f);
    EXPECT_EQ(roots(), 0U) << "not again for the same boss";

    // A restart sets the tick back: the card again.
    rig.world().resource_mut<session::Match>()->game.tick = 200;
    // Lets the card see tick 200 first, so that the 0 of the next frame is a clear step back.
    frame(2.8f);
    rig.world().resource_mut<session::Match>()->game.tick = 0;
    frame(2.9f);
    EXPECT_EQ(roots(), 1U);

    // Leaving the match resets the state; a new visit with the same boss shows it again.
    rig.world().resource_mut<engine::NextState<common::AppState>>()->set(common::AppState::Menu);
    // The second card opened at 2.9 s and would last until 4.45 s, so its absence here comes from
    // leaving the match and not from the time-out.
    frame(3.0f);
    EXPECT_EQ(roots(), 0U);
    EXPECT_EQ(rig.world().resource<CardState>(), CardState{});
    play("perfuratriz", 119);
    frame(5.0f);
    EXPECT_EQ(roots(), 1U) << "tick 120 at the latest still counts";
}

// Tick 121 is one past the limit, and the boss is then not even recorded. On a level without a
// boss the state must stay equal to a fresh one.
TEST_F(CardApp, NoCardPastTickOneTwentyOrOnALevelWithoutABoss) {
    play("perfuratriz", 121);
    frame(1.0f);
    EXPECT_EQ(roots(), 0U);
    EXPECT_EQ(rig.world().resource<CardState>().boss, NO_BOSS);
    rig.world().resource_mut<engine::NextState<common::AppState>>()->set(common::AppState::Menu);
    // This frame carries out the move to the menu; without it the InMatch request made by play
    // would replace the one still pending.
    frame(1.1f);
    play("1-1");
    frame(1.2f);
    EXPECT_EQ(roots(), 0U);
    EXPECT_EQ(rig.world().resource<CardState>(), CardState{}) << "left untouched";
}

// The card opens at 10.0 s, so the keys arrive at ages of 0.3 s and 0.4 s and the guard must end
// between the two. Enter and Space are both tried, and the refused Enter must not be remembered
// and close the card later.
TEST_F(CardApp, TheSoundOnceTheGuardAndTheKeys) {
    play("mao-do-poco");
    frame(10.0f);
    EXPECT_EQ(synths(), 1U);
    press(engine::input::KeyCode::Enter);
    frame(10.3f);
    EXPECT_EQ(roots(), 1U) << "too early at 0.3 s";
    dismiss_boss_card(rig.world());
    EXPECT_TRUE(rig.world().resource<CardState>().visible) << "a press too early as well";
    press(engine::input::KeyCode::Space);
    frame(10.4f);
    EXPECT_EQ(roots(), 0U) << "taken at 0.4 s";
    EXPECT_FALSE(rig.world().resource<CardState>().visible);
}

// dismiss_boss_card clears the visible flag at once, but the card's entities go only in the next
// frame, so the two are checked on either side of it.
TEST_F(CardApp, APressOnTheOverlayAfterTheGuardHidesIt) {
    play("mao-do-poco");
    frame(10.0f);
    set_clock(10.5f);
    dismiss_boss_card(rig.world());
    EXPECT_FALSE(rig.world().resource<CardState>().visible);
    frame(10.5f);
    EXPECT_EQ(roots(), 0U);
}

// At 1.1 s a normal band would be tilted and mid-pop; here its transform must still be the
// default. The card is gone 0.76 s after opening, where a normal one would stay for 1.55 s.
TEST_F(CardApp, MinimalEffectsKeepTheBandStillAndEndSooner) {
    rig.world().resource_mut<settings::Settings>()->effects = settings::EffectsLevel::Minimal;
    play("drusa");
    frame(1.0f);
    const auto band = [&] {
        ui::UiTransform out;
        rig.world().query<const BossCardBand, const ui::UiTransform>().each(
            [&](const BossCardBand&, const ui::UiTransform& t) { out = t; });
        return out;
    };
    EXPECT_EQ(rig.world().resource<CardState>().duration, MINIMAL_CARD_SECS);
    frame(1.1f);
    EXPECT_EQ(band(), ui::UiTransform{});
    frame(1.76f);
    EXPECT_EQ(roots(), 0U);
}

// In the frame that opens the card its age is 0, so the scale is the pop's starting value, while
// the tilt is there from the start.
TEST_F(CardApp, TheBandTiltsAndPops) {
    play("drusa");
    frame(1.0f);
    EXPECT_FLOAT_EQ(rig.world().resource<CardState>().duration, CARD_SECS);
    ui::UiTransform seen;
    rig.world().query<const BossCardBand, const ui::UiTransform>().each(
        [&](const BossCardBand&, const ui::UiTransform& t) { seen = t; });
    EXPECT_FLOAT_EQ(seen.rotation, BAND_TILT);
    EXPECT_FLOAT_EQ(seen.scale.x, 0.76f);
}

// The switch goes in through the constructor because the rig adds its plugins there, before a test
// body runs.
class AutoshotCardApp : public CardApp {
  protected:
    AutoshotCardApp() : CardApp({{"KOVARN_AUTOSHOT", ""}}) {}
};
class AskedCardApp : public CardApp {
  protected:
    AskedCardApp() : CardApp({{"KOVARN_AUTOSHOT", "shot.png"}, {"KOVARN_BOSS_CARD", ""}}) {}
};

TEST_F(AutoshotCardApp, AnAutomatedRunShowsNoCard) {
    play("perfuratriz");
    frame(1.0f);
    EXPECT_EQ(roots(), 0U);
}
TEST_F(AskedCardApp, UnlessItAsksForTheCard) {
    play("perfuratriz");
    frame(1.0f);
    EXPECT_EQ(roots(), 1U);
}

}  // namespace
}  // namespace dunavrel_client::boss_card
