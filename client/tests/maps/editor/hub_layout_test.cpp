// The hub's measures: the narrow switch at 400, the content's width limit, the card grid, the
// areas of the Explore and My maps tabs, the detail preview and the My maps selection shown.
#include <gtest/gtest.h>

#include "client/src/maps/editor/editor.hpp"
#include "client/src/maps/editor/hub/layout.hpp"

namespace dunavrel_client::editor::hub {
namespace {

// One pixel below the switch, the content is the window less 10: 389 wide from x 5 to 394. The
// preview takes y 80 to 172, and the list starts 4 px under it at the full content width.
TEST(HubLayout, A399WideWindowPutsTheSelectedMapAboveTheList) {
    const GridMetrics narrow = hub_grid_metrics(399.0f, 300.0f, false);
    ASSERT_TRUE(narrow.narrow);
    const ExploreAreas above = explore_areas(narrow, 80.0f);
    EXPECT_EQ(above.detail,
              (Rect{narrow.content_left, 80.0f, narrow.content_left + narrow.content_w, 172.0f}));
    EXPECT_EQ(above.list.top, 176.0f);
    EXPECT_EQ(above.list.width(), narrow.content_w);
    EXPECT_EQ(narrow.tabs_h, 30.0f);

    // At exactly 400 the wide layout already holds, with 12 px off the window instead of 10:
    // content 388 wide from x 6. The detail takes 152 and the gap 6, which leaves a list of 230,
    // from 6 to 236, with the detail from 242 to 394.
    const GridMetrics wide = hub_grid_metrics(400.0f, 300.0f, false);
    ASSERT_FALSE(wide.narrow);
    const ExploreAreas beside = explore_areas(wide, 80.0f);
    EXPECT_EQ(beside.detail.left, beside.list.right + 6.0f);
    EXPECT_EQ(beside.detail.width(), 152.0f);
    // The 80 passed in moves only the list here; the detail column starts at the hub's own top and
    // runs down beside the rows above the list.
    EXPECT_EQ(beside.detail.top, HUB_TOP);
    EXPECT_EQ(beside.detail.bottom, wide.content_bottom);
    EXPECT_EQ(beside.list.top, 80.0f);
    EXPECT_EQ(wide.content_bottom, 268.0f);
}

// 572 is the first width to reach the limit, as 572 - 12 = 560, and 573 is the first to be cut by
// it. The left edge is floored to a whole pixel: (573 - 560) / 2 = 6.5 gives 6.
TEST(HubLayout, TheContentNeverGrowsPast560AndStaysCentred) {
    for (const float w : {300.0f, 480.0f, 572.0f, 573.0f, 1920.0f, 4000.0f}) {
        SCOPED_TRACE(w);
        const GridMetrics m = hub_grid_metrics(w, 400.0f, false);
        EXPECT_LE(m.content_w, 560.0f);
        EXPECT_EQ(m.content_left, std::floor((w - m.content_w) / 2.0f));
        EXPECT_GE(m.columns, 2u);
        // The cards and their gaps fit in the list less its padding.
        EXPECT_LE(
            static_cast<float>(m.columns) * m.card_w + static_cast<float>(m.columns - 1) * m.gap,
            m.list_w - 6.0f);
    }
    EXPECT_EQ(hub_grid_metrics(480.0f, 270.0f, false).content_w, 468.0f);
    EXPECT_EQ(hub_grid_metrics(300.0f, 270.0f, false).content_w, 290.0f);
}

// One row of expected sizes. The name becomes the test's suffix, so it must be unique and hold
// only characters that GoogleTest accepts in a test name.
struct GridCase {
    const char* name;
    float w;
    bool touch;
    uint32_t columns;
    float card_w;
    float card_h;
    float thumb_h;
    float tabs_h;
    float bottom;  // for a window 400 high
};

class HubGrid : public ::testing::TestWithParam<GridCase> {};

TEST_P(HubGrid, ColumnsAndSizesFollowTheLayout) {
    const GridCase& c = GetParam();
    const GridMetrics m = hub_grid_metrics(c.w, 400.0f, c.touch);
    EXPECT_EQ(m.columns, c.columns);
    EXPECT_EQ(m.card_w, c.card_w);
    EXPECT_EQ(m.card_h, c.card_h);
    EXPECT_EQ(m.thumb_h, c.thumb_h);
    EXPECT_EQ(m.tabs_h, c.tabs_h);
    EXPECT_EQ(m.content_bottom, c.bottom);
    // Only the touch row goes without key hints, and its content reaches 385 instead of 368 in the
    // same window height.
    EXPECT_EQ(hub_key_hints_shown(m), !c.touch);
}

// 480: W 468, L 310; (304 + 4) / 72 = 4 columns of (304 - 12) / 4 = 73.
// 480 touch: L 302; (296 + 5) / 83 = 3 columns of (296 - 10) / 3 = 95.
// 1280: W 560, L 402; (396 + 4) / 72 = 5 columns of (396 - 16) / 5 = 76.
// 360 narrow: W 350 = L; (344 + 4) / 82 = 4 columns of (344 - 12) / 4 = 83.
INSTANTIATE_TEST_SUITE_P(
    Table, HubGrid,
    ::testing::Values(GridCase{"Wide", 480.0f, false, 4, 73.0f, 77.0f, 44.0f, 16.0f, 368.0f},
                      GridCase{"WideTouch", 480.0f, true, 3, 95.0f, 92.0f, 48.0f, 24.0f, 385.0f},
                      GridCase{"Large", 1280.0f, false, 5, 76.0f, 77.0f, 44.0f, 16.0f, 368.0f},
                      GridCase{"Narrow", 360.0f, false, 4, 83.0f, 77.0f, 44.0f, 30.0f, 368.0f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(HubLayout, TabsShareTheirRow) {
    const GridMetrics wide = hub_grid_metrics(480.0f, 270.0f, false);
    EXPECT_EQ(hub_tab_width(wide, false), 86.0f);
    EXPECT_EQ(hub_tab_width(hub_grid_metrics(480.0f, 270.0f, true), true), 100.0f);
    // On a narrow window the three tabs divide the whole content width less two gaps of 3: 284 / 3
    // = 94.67, floored to 94.
    const GridMetrics narrow = hub_grid_metrics(300.0f, 500.0f, false);
    EXPECT_EQ(hub_tab_width(narrow, false), std::floor((290.0f - 6.0f) / 3.0f));
}

// The width is the panel's less 10. Without touch 240 - 98 would leave 142, but the height stops
// at 126; asking for no thumbnail changes the flag and not the size.
TEST(HubLayout, DetailPreviewShowsTheThumbnailOnlyWhenRoomy) {
    const Rect tall{0.0f, 0.0f, 152.0f, 240.0f};
    EXPECT_EQ(detail_preview_fit(tall, 98.0f, false, true), (PreviewFit{142.0f, 126.0f, true}));
    EXPECT_EQ(detail_preview_fit(tall, 98.0f, false, false), (PreviewFit{142.0f, 126.0f, false}));
    // 240 - 98 - 16 = 126 with touch, still room for the thumbnail.
    EXPECT_TRUE(detail_preview_fit(tall, 98.0f, true, true).thumbnail);
    // Here 200 - 98 = 102 is below the limit and is used as it is, but it is too low for the
    // thumbnail even though one is asked for.
    const Rect low{0.0f, 0.0f, 152.0f, 200.0f};
    EXPECT_EQ(detail_preview_fit(low, 98.0f, false, true), (PreviewFit{142.0f, 102.0f, false}));
    // Only 100 - 98 = 2 would be left, so the height is held at its minimum of 36 and exceeds the
    // room.
    const Rect tiny{0.0f, 0.0f, 100.0f, 100.0f};
    EXPECT_EQ(detail_preview_fit(tiny, 98.0f, false, true), (PreviewFit{90.0f, 36.0f, false}));
}

Draft draft_of(uint64_t id) {
    Draft d;
    d.id = id;
    return d;
}

TEST(HubLayout, MyMapsShowsAStoredSelectionThatExistsElseTheFirstEntry) {
    // The larger id stands first on purpose: the fallback must take the first draft in the list,
    // not the lowest id.
    const std::vector<Draft> drafts = {draft_of(7), draft_of(3)};
    const std::vector<Draft> none;
    // A shown entry of kind 0 names a draft by its id, kind 1 a published map by its index, so
    // with two published maps 1 is the last valid one. The drafts are only a view, so the vectors
    // above must outlive the table.
    struct Case {
        std::optional<HubEntry> stored;
        std::span<const Draft> drafts;
        size_t published;
        std::optional<HubEntry> shown;
    };
    const Case cases[] = {
        {HubEntry{0, 3}, drafts, 0, HubEntry{0, 3}},
        {HubEntry{0, 9}, drafts, 2, HubEntry{0, 7}},  // a deleted draft
        {HubEntry{1, 1}, drafts, 2, HubEntry{1, 1}},
        {HubEntry{1, 2}, none, 2, HubEntry{1, 0}},  // past a shorter list
        {std::nullopt, none, 1, HubEntry{1, 0}},
        {std::nullopt, drafts, 1, HubEntry{0, 7}},
        {HubEntry{0, 7}, none, 0, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(shown_my_maps_entry(c.stored, c.drafts, c.published), c.shown);
}

}  // namespace
}  // namespace dunavrel_client::editor::hub
