// Tests of the story's animations: the typing, never cut inside a character; the picture's
// push-in and shake; the portrait's pop and mouth; the panels on a built page with and without
// Minimal effects; the crew line's expiry; the credits' rise and their one end per showing.
#include <gtest/gtest.h>

#include <cmath>

#include "client/tests/campaign/campaign_story/story_rig.hpp"
#include "core/src/campaign/stories.hpp"

namespace dunavrel_client::campaign_story {
namespace {

namespace core = dunavrel_core;
namespace engine = dunavrel_engine;
using campaign_menu::MenuPage;
using campaign_menu::PageTag;

namespace ui = dunavrel_engine::ui;
using testing::StoryRig;

// The cases fix the rate at 62 characters a second, rounded down and capped at the total: 1.99 s
// gives 123.38, so 123. Time before the start types nothing. The 1e30 case needs the cap before
// any conversion to an integer, since 6.2e31 does not fit in 64 bits.
TEST(StoryPanels, TypingCountsCharactersAndNeverCutsOne) {
    struct Case {
        float secs;
        uint64_t typed;
    };
    for (const Case c : {Case{0.0f, 0}, Case{0.5f, 31}, Case{1.0f, 62}, Case{1.99f, 123},
                         Case{2.0f, 124}, Case{9.0f, 124}, Case{-1.0f, 0}, Case{1e30f, 124}})
        EXPECT_EQ(typed_chars(c.secs, 124), c.typed) << c.secs;
    const std::string_view text = "ã, é, ¡sí!";
    // Entry n holds the first n characters, not bytes: ã, é, ¡ and í take two bytes each in UTF-8,
    // so a cut by bytes could split them. The text has 10 characters; the last entry repeats it
    // whole for n = 11, past the end.
    const std::string_view prefixes[] = {"",         "ã",         "ã,",         "ã, ",
                                         "ã, é",     "ã, é,",     "ã, é, ",     "ã, é, ¡",
                                         "ã, é, ¡s", "ã, é, ¡sí", "ã, é, ¡sí!", "ã, é, ¡sí!"};
    for (uint64_t n = 0; n < std::size(prefixes); ++n)
        EXPECT_EQ(first_chars(text, n), prefixes[n]) << n;
}

// The zoom adds 0.045 evenly over six seconds, so 3 s gives 1.0225. During an impact the scale is
// fixed at 1.045 and the picture is offset instead.
TEST(StoryPanels, ThePictureZoomsAndAnImpactShakes) {
    EXPECT_FLOAT_EQ(picture_motion(0.0f, false).scale, 1.0f);
    EXPECT_FLOAT_EQ(picture_motion(3.0f, false).scale, 1.0225f);
    EXPECT_FLOAT_EQ(picture_motion(6.0f, false).scale, 1.045f);
    EXPECT_FLOAT_EQ(picture_motion(60.0f, false).scale, 1.045f) << "then it holds";
    float widest = 0.0f, tallest = 0.0f;
    // The samples cover 0 to 0.35 s, inside the shake, which is over by 0.4 s. Peaks are gathered
    // as absolute values because the offset may go either way.
    for (int k = 0; k < 36; ++k) {
        const PictureMotion m = picture_motion(k * 0.01f, true);
        EXPECT_FLOAT_EQ(m.scale, 1.045f);
        widest = std::max(widest, std::abs(m.x));
        tallest = std::max(tallest, std::abs(m.y));
    }
    EXPECT_NEAR(tallest, 2.24f, 1e-5f) << "cos(0) at full strength";
    EXPECT_LE(widest, 3.2f);
    EXPECT_GT(widest, 1.5f);
    const PictureMotion after = picture_motion(0.4f, true);
    EXPECT_FLOAT_EQ(after.scale, 1.0f + 0.045f * 0.4f / 6.0f) << "back on the slow zoom";
    EXPECT_EQ(after.x, 0.0f);
}

TEST(StoryPanels, ThePortraitPopsAndTalks) {
    struct Case {
        float secs;
        bool talking;
        float scale;
    };
    // The pop grows from 0.84 to 1.06 at 0.14 s and settles at 1.0 by 0.22 s; 0.18 s is halfway
    // down, hence 1.03. The first two cases are talking, yet get no bounce on top of the pop.
    for (const Case c :
         {Case{0.0f, true, 0.84f}, Case{0.14f, true, 1.06f}, Case{0.18f, false, 1.03f},
          Case{0.22f, false, 1.0f}, Case{0.3f, false, 1.0f}})
        EXPECT_NEAR(portrait_scale(c.secs, c.talking), c.scale, 1e-5f) << c.secs;
    // With the pop over, talking adds a bounce of at most 0.025: |sin(4.8)| is about 0.996, so the
    // scale is about 1.0249.
    EXPECT_NEAR(portrait_scale(0.3f, true), 1.0f + 0.025f * std::abs(std::sin(4.8f)), 1e-5f);
    // Five beats a second, the mouth open on every third.
    const bool mouth[] = {false, true, false, false, true, false, false, true};
    // Each sample falls in the middle of a 0.2 s beat, away from the edges where float rounding
    // could pick the neighbour. The mouth is open when k % 3 is 1.
    for (int k = 0; k < 8; ++k) EXPECT_EQ(portrait_mouth_open(0.1f + k * 0.2f), mouth[k]) << k;
}

// The page's text and portrait after a frame at `secs`.
struct Seen {
    std::string text;
    uint64_t shown = 0;
    float portrait_scale = 0.0f;
    uint32_t portrait_entry = 0;
    float picture_scale = 0.0f;
};
// Returns copies, so a result does not change with later frames. A field whose entity is not on
// the page keeps its zero, and if several entities match, the last one visited wins.
Seen seen(StoryRig& rig) {
    Seen s;
    rig.world().query<const ui::Text, const StoryText>().each(
        [&](const ui::Text& t, const StoryText& typed) {
            s.text = t.text;
            s.shown = typed.shown;
        });
    rig.world().query<const StoryPortrait, const ui::UiTransform, const ui::ImageNode>().each(
        [&](const StoryPortrait&, const ui::UiTransform& tr, const ui::ImageNode& image) {
            s.portrait_scale = tr.scale.x;
            s.portrait_entry = image.atlas ? image.atlas->index : 0;
        });
    rig.world().query<const StoryImage, const ui::UiTransform>().each(
        [&](const StoryImage&, const ui::UiTransform& tr) { s.picture_scale = tr.scale.x; });
    return s;
}

TEST(StoryPanels, APageTypesAndItsSpeakerTalksUntilTheTextIsWhole) {
    StoryRig rig;
    // Set before the story opens, because the page's times count from that moment: 10.5 below
    // means half a second in.
    rig.set_clock(10.0f);
    rig.act([](auto& w) { advance_campaign_story(w, {"prologo", {}, true}); });
    const std::string full(124, 'x');
    // Builds the page, so that the query below finds a text to replace.
    rig.frame(10.0f);
    // A page of 124 characters: its own story text stands in for the catalogue's.
    rig.world().query<ui::Text, StoryText>().each(
        [&](engine::Mut<ui::Text>, engine::Mut<StoryText> typed) {
            typed->full = full;
            // Must equal the character count of the replaced text, which is 124 one-byte letters.
            typed->total = 124;
        });
    const auto portrait =
        *race_portrait_frames(*core::story_by_id(StoryRig::map(), "prologo")->quadro[0].retrato);
    const uint32_t rest = assets::sprite_entry(portrait.first).sub;
    const uint32_t talk = assets::sprite_entry(portrait.second).sub;
    const auto root = [&] {
        engine::Entity e;
        rig.world().query<const campaign_menu::Root>().each(
            [&](engine::Entity r, const campaign_menu::Root&) { e = r; });
        return e;
    };
    // Kept for the last check: a page built again would have another root entity.
    const engine::Entity built = root();
    rig.frame(10.5f);
    EXPECT_EQ(seen(rig).text, std::string(31, 'x'));
    EXPECT_EQ(seen(rig).portrait_entry, rest);
    // 0.9 s falls in beat 4 counted from zero, and 4 % 3 is 1, so the mouth is open; 0.5 s was
    // beat 2, closed.
    rig.frame(10.9f);
    EXPECT_EQ(seen(rig).portrait_entry, talk) << "the fifth beat";
    EXPECT_GT(seen(rig).portrait_scale, 1.0f) << "and the bounce";
    rig.frame(11.99f);
    EXPECT_EQ(seen(rig).shown, 123u);
    EXPECT_FALSE(rig.view().story->revealed);
    rig.frame(12.0f);
    EXPECT_EQ(seen(rig).text, full);
    EXPECT_TRUE(rig.view().story->revealed);
    rig.frame(12.2f);
    EXPECT_EQ(seen(rig).portrait_entry, rest) << "done: at rest";
    EXPECT_FLOAT_EQ(seen(rig).portrait_scale, 1.0f);
    EXPECT_EQ(root(), built) << "the page is not built again for the reveal";
}

TEST(StoryPanels, MinimalShowsEverythingAtOnceAndStill) {
    StoryRig rig;
    rig.minimal();
    rig.set_clock(5.0f);
    rig.act([](auto& w) { advance_campaign_story(w, {"prologo", {}, true}); });
    rig.frame(5.0f);
    // With full effects, 0.05 s would have typed 3 characters and left the portrait in its pop, so
    // elapsed time cannot explain the whole text and the resting scales.
    rig.frame(5.05f);
    const Seen s = seen(rig);
    std::string full;
    rig.world().query<const StoryText>().each([&](const StoryText& t) { full = t.full; });
    // Without this, two empty strings would satisfy the comparison below.
    EXPECT_FALSE(full.empty());
    EXPECT_EQ(s.text, full);
    EXPECT_FLOAT_EQ(s.portrait_scale, 1.0f);
    EXPECT_FLOAT_EQ(s.picture_scale, 1.0f);
}

TEST(StoryPanels, ACrewLineLeavesOnlyFromTheRunPage) {
    StoryRig rig;
    rig.set_clock(1.0f);
    rig.act([](auto& w) { advance_campaign_story(w, {"prologo", {}, true}); });
    rig.act([](auto& w) { show_story_page(w, *post_boss_line("drusa", 1.0f)); });
    rig.frame(20.0f);
    EXPECT_NE(rig.view().crew_card.line_kind, campaign_menu::NO_CARD) << "not on the story page";
    rig.view_mut()->page = MenuPage::of(PageTag::Run);
    rig.view_mut()->story.reset();
    // Restarts the line's time at 30 s, so the next two frames fall at 8.4 s, when it stays, and
    // 8.5 s, when it goes.
    rig.view_mut()->crew_card.since = 30.0f;
    rig.frame(38.4f);
    EXPECT_NE(rig.view().crew_card.line_kind, campaign_menu::NO_CARD);
    rig.frame(38.5f);
    EXPECT_EQ(rig.view().crew_card.line_kind, campaign_menu::NO_CARD);
}

TEST(StoryPanels, TheCreditsRiseAndEndOncePerShowing) {
    // The column starts 14 pixels above the given height and rises 24 a second: 2 s gives 256 - 48
    // = 208. Negative time counts as zero.
    EXPECT_FLOAT_EQ(campaign_menu::credits_top(270.0f, false, 0.0f), 256.0f);
    EXPECT_FLOAT_EQ(campaign_menu::credits_top(270.0f, true, 0.0f), 232.0f);
    EXPECT_FLOAT_EQ(campaign_menu::credits_top(270.0f, false, -5.0f), 256.0f) << "held";
    EXPECT_FLOAT_EQ(campaign_menu::credits_top(270.0f, false, 2.0f), 208.0f);
    StoryRig rig;
    rig.go_online();
    rig.view_mut()->page = MenuPage::credits(1);
    rig.view_mut()->credits_since = 100.0f;
    rig.frame(90.0f);
    float top = 0.0f, height = 0.0f;
    const auto read = [&] {
        rig.world().query<const CreditsScroll, const ui::Node>().each(
            [&](const CreditsScroll& c, const ui::Node& n) {
                top = n.top.value;
                height = c.height;
            });
    };
    read();
    EXPECT_FLOAT_EQ(height, 310.0f);
    EXPECT_FLOAT_EQ(top, 256.0f) << "a start still to come holds the column";
    rig.frame(101.0f);
    read();
    EXPECT_FLOAT_EQ(top, 232.0f);
    // 270 - 14 - 24 t < -12 - 310 once t > 24.08 s.
    rig.frame(124.0f);
    // At 24.0 s the top is 256 - 576 = -320, still 2 pixels short of the end at -322.
    EXPECT_TRUE(rig.steps().empty());
    // The first of these frames is already past the end, at -322.4; the other four must not send
    // the step again.
    for (int k = 0; k < 5; ++k) rig.frame(124.1f + k * 0.1f);
    EXPECT_EQ(rig.steps(), std::vector<uint8_t>{STEP_FORWARD}) << "one end, not one a frame";
    // A new start time counts as a new showing, so the end may be sent once more; at 230 s the
    // column is long past it.
    rig.view_mut()->credits_since = 200.0f;  // the co-op restarts the scroll
    rig.frame(230.0f);
    EXPECT_EQ(rig.steps().size(), 2u);
}

}  // namespace
}  // namespace dunavrel_client::campaign_story
