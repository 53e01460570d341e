// Tests of the story page and the credits page: the speaker's side, the picture's size, the
// dots, the position text and the Continue label, and the credit lines, their column, the
// covering picture and the column's first place.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

#include "client/src/campaign/campaign_menu/story_pages.hpp"
#include "client/tests/campaign/campaign_menu/rig.hpp"
#include "core/src/campaign/catalog.hpp"

namespace dunavrel_client::campaign_menu {
namespace {

namespace engine = dunavrel_engine;
namespace ui = dunavrel_engine::ui;
using testing::Rig;

// The order is the query's, so the tests below look texts up and don't index them.
std::vector<std::string> page_texts(Rig& rig) {
    std::vector<std::string> out;
    rig.world().query<const ui::Text>().each([&](const ui::Text& t) { out.push_back(t.text); });
    return out;
}
// Matches the entire text, which is why the position strings in the tests keep their leading
// space.
bool page_shows(Rig& rig, std::string_view text) {
    const auto all = page_texts(rig);
    return std::find(all.begin(), all.end(), text) != all.end();
}

// The first speaker takes the true side and each change of race flips it. Here goblin and goblin-1
// count as one race, humano flips the side to false, and neither of the next two portraits flips
// it back.
TEST(StoryPage, TheSpeakerChangesSidesWhenTheRaceDoes) {
    dunavrel_core::Story story;
    for (const char* who : {"goblin", "goblin-1", "humano", "ninguem", "capataz"}) {
        dunavrel_core::Frame f;
        f.retrato = who;
        story.quadro.push_back(f);
    }
    story.quadro.push_back({});  // no portrait: the side stays
    EXPECT_EQ(speaker_sides(story, {0, 1, 2, 3, 4, 5}, 5),
              (std::vector<bool>{true, true, false, false, false, false}));
    // Frame 2, humano, is shown first and so gets true; frame 0, goblin, flips to false; index 9
    // lies past the six frames and keeps false.
    EXPECT_EQ(speaker_sides(story, {2, 0, 9}, 2), (std::vector<bool>{true, false, false}))
        << "counted in showing order; an index past the frames changes nothing";
}

TEST(StoryPage, ThePictureKeepsItsProportionAndAMinimumWidth) {
    struct Case {
        float w, h;
        bool touch;
        float width, height;
    };
    for (const Case c : {Case{480, 270, false, 264, 148}, Case{480, 270, true, 217, 122},
                         Case{1000, 1000, false, 984, 551}, Case{100, 100, false, 120, 67}}) {
        const PictureSize s = story_picture_size(c.w, c.h, c.touch);
        EXPECT_EQ(s.width, c.width) << c.w << "x" << c.h;
        EXPECT_EQ(s.height, c.height) << c.w << "x" << c.h;
    }
    // The name must match in full: ouro-2 finds its entry in the table, while the bare ouro gives
    // an empty optional.
    EXPECT_EQ(story_picture("ouro-2"), assets::STORY_PICTURES[7]);
    EXPECT_FALSE(story_picture("ouro").has_value());
}

// Puts a story straight into the view without going through the story flow, so no sound, music or
// record of a seen story is involved, and the id isn't checked. Nothing appears until the caller
// runs an update.
void open(Rig& rig, std::string id, std::vector<std::size_t> frames, std::size_t cursor,
          FollowUp then) {
    auto v = rig.view_mut();
    v->page = MenuPage::of(PageTag::Story);
    v->story = StoryView{std::move(id), std::move(frames), std::move(then), cursor, 0.0f, true};
}

TEST(StoryPage, DotsPositionAndTheContinueLabel) {
    Rig rig;
    // The cursor counts from 0 and the text from 1, so cursor 2 of five frames reads 3/5. With
    // pages still to come, the button says Go on.
    open(rig, "coracao", {0, 1, 2, 3, 4}, 2, {});
    rig.app.update();
    EXPECT_TRUE(page_shows(rig, " 3/5"));
    EXPECT_TRUE(page_shows(rig, "Go on"));
    EXPECT_TRUE(page_shows(rig, "SKIP"));
    std::vector<std::pair<float, LinearColor>> dots;
    rig.world().query<const ui::Node, const ui::BackgroundColor>().each(
        [&](const ui::Node& n, const ui::BackgroundColor& b) {
            // Dots are recognised by their height of 4.5 alone, so another node with that height
            // and a background would be counted too, and changing the dot's height means changing
            // this line.
            if (n.height == ui::Val::px(4.5f)) dots.emplace_back(n.width.value, b.color);
        });
    // Stops the test here on a wrong count, because the lines below index the list. They also
    // expect the dots in the order of the pages.
    ASSERT_EQ(dots.size(), 5u);
    const LinearColor earlier = LinearColor::srgb(0.95f, 0.85f, 0.55f, 0.65f);
    const LinearColor later = LinearColor::srgb(0.45f, 0.42f, 0.56f, 0.55f);
    EXPECT_EQ(dots[0], std::pair(4.5f, earlier));
    EXPECT_EQ(dots[1], std::pair(4.5f, earlier));
    // The current page's dot is told apart by its greater width; its colour isn't checked.
    EXPECT_EQ(dots[2].first, 10.0f);
    EXPECT_EQ(dots[3], std::pair(4.5f, later));
    EXPECT_EQ(dots[4], std::pair(4.5f, later));
    struct Case {
        FollowUp then;
        std::string_view label;
    };
    // Each story has one frame, so the first page is also the last, and the label then depends on
    // what follows the story.
    for (const Case& c : {Case{{StoryFollowUp::StartNode, "1-1", 0}, "Go down"},
                          Case{{StoryFollowUp::Close, {}, 0}, "Close"},
                          Case{{StoryFollowUp::Journal, {}, 0}, "Close"},
                          Case{{StoryFollowUp::Credits, {}, 1}, "Go on"}}) {
        open(rig, "recruta-anao", {0}, 0, c.then);
        rig.app.update();
        EXPECT_TRUE(page_shows(rig, c.label)) << c.label;
        EXPECT_TRUE(page_shows(rig, " 1/1"));
    }
    // The page before this one showed 1/1, so the check covers two things: the old page is
    // removed, and an unknown id doesn't build a new one in its place.
    open(rig, "not-a-story", {0}, 0, {});
    rig.app.update();
    EXPECT_FALSE(page_shows(rig, " 1/1")) << "nothing is built";
}

TEST(StoryPage, ATinyLayoutKeepsTheSmallestPicture) {
    Rig rig;
    // The surface is smaller than the minimum picture, so the size checked below comes from the
    // minimum and not from the room available.
    rig.world().resource_mut<ui::UiSurface>()->size = {100.0f, 100.0f};
    open(rig, "prologo", {0, 1, 2}, 0, {});
    rig.app.update();
    // Without this flag the test would pass with no picture at all, since the checks run only for
    // entities the query finds.
    bool found = false;
    rig.world().query<const ui::Node, const StoryImage>().each(
        [&](engine::Entity e, const ui::Node&, const StoryImage&) {
            // The size is set on the image's parent, so that node is read and not the image
            // itself. The assertion leaves only the lambda, and found then stays false.
            const auto* parent = rig.world().get<engine::ChildOf>(e);
            ASSERT_NE(parent, nullptr);
            const ui::Node* frame = rig.world().get<ui::Node>(parent->parent);
            EXPECT_EQ(frame->width, ui::Val::px(120));
            EXPECT_EQ(frame->height, ui::Val::px(67));
            found = true;
        });
    EXPECT_TRUE(found);
}

TEST(CreditsPage, TheLinesTheColumnAndThePicture) {
    // The first argument picks the language, 0 Portuguese, 1 English and 2 Spanish, and the second
    // picks the ending, which changes the second line.
    const auto lines = credit_lines(1, 0);
    ASSERT_EQ(lines.size(), 22u);
    // The total of the line heights must equal the height stored in CreditsScroll, checked further
    // down. Adding a line or changing its size therefore alters both expectations.
    EXPECT_EQ(std::accumulate(
                  lines.begin(), lines.end(), 0.0f,
                  [](float s, const CreditLine& l) { return s + credit_line_height(l.size); }),
              310.0f);
    EXPECT_EQ(lines[0].text, "Dunavrel");
    EXPECT_EQ(lines[1].text, "The fool's gold ending");
    EXPECT_EQ(credit_lines(1, 1)[1].text, "The true ending");
    EXPECT_EQ(lines[5].text, "The Dunavrel team");
    EXPECT_EQ(credit_lines(2, 0)[5].text, "El equipo Dunavrel");
    EXPECT_EQ(lines[8].text, "C++23, SDL2, OpenGL");
    EXPECT_EQ(credit_lines(0, 0)[11].text, "escritos em código, provados por fitas");
    // Empty lines are real entries used as gaps: they count towards the 22, and their heights are
    // part of the sum.
    EXPECT_TRUE(lines[2].text.empty() && lines[19].text.empty());
    // A scale of 2 with no offset at 400 by 224 means the picture measures 200 by 112.
    const Cover exact = credits_cover(400, 224);
    EXPECT_EQ(exact.scale, 2.0f);
    EXPECT_EQ(exact.x, 0.0f);
    EXPECT_EQ(exact.y, 0.0f);
    // The height needs scale 2 although the width would need only 1, and the larger wins. The
    // picture is then 400 wide in a space of 200, so half of the extra 200 is cut on each side and
    // x is -100.
    const Cover tall = credits_cover(200, 224);
    EXPECT_EQ(tall.scale, 2.0f);
    EXPECT_EQ(tall.x, -100.0f) << "the overflow is cut";

    Rig rig;
    rig.view_mut()->page = MenuPage::credits(1);
    // The page is built in the next frame, one step later on the clock.
    rig.view_mut()->credits_since =
        engine::secs_f32(rig.world().resource<engine::RealTime>().elapsed + engine::FIXED_TIMESTEP);
    rig.app.update();
    EXPECT_TRUE(page_shows(rig, "The true ending"));
    EXPECT_TRUE(page_shows(rig, "Skip")) << "the back key's hint";
    // Starts at a value the final check rejects, so a page without a scrolling column fails there.
    float top = 0.0f;
    rig.world().query<const CreditsScroll, const ui::Node>().each(
        [&](const CreditsScroll& c, const ui::Node& n) {
            EXPECT_EQ(c.height, 310.0f);
            top = n.top.value;
        });
    // The starting place of the column, with no time elapsed yet; this is why the start was set
    // one step ahead above.
    EXPECT_EQ(top, 256.0f);
}

}  // namespace
}  // namespace dunavrel_client::campaign_menu
