// The Explore tab's query as the hub draws it: the Filters label and the Clear button by the
// filters set, the sections the type shows, the chips' commands, the sort row with its period
// chips and the room it keeps above the list, the search field and the paging footer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/src/maps/editor/editor.hpp"
#include "client/src/maps/editor/hub/hub.hpp"
#include "client/src/maps/editor/hub/look.hpp"
#include "client/tests/maps/editor/hub_rig.hpp"
#include "fmt/format.h"

namespace dunavrel_client::editor::hub {
namespace {

namespace engine = dunavrel_engine;
namespace ui = dunavrel_engine::ui;
using CC = community::CommunityCommand;
using testing::card_of;
using testing::community;
using testing::Hub;

// The Explore tab with the filter panel open.
void open_filter_panel(Hub& hub, community::BrowseFilter filter, bool signed_in = true) {
    // All of this must be set before the hub is drawn, because the texts and actions the tests
    // look up come from that drawing.
    hub.editor.hub_tab = 0;
    hub.state.filters_open = true;
    hub.state.signed_in = signed_in;
    hub.state.filter = std::move(filter);
    hub.browser();
}

TEST(HubFilters, TheLabelCountsTheFiltersSetAndClearNeedsOne) {
    // The setter is a plain function pointer, so the lambdas in the table cannot capture anything.
    struct Case {
        const char* name;
        void (*set)(community::BrowseFilter&);
        uint32_t count;
    };
    const Case cases[] = {
        {"none", [](community::BrowseFilter&) {}, 0},
        {"sort and period never count",
         [](community::BrowseFilter& f) {
             // Both fields are set here, yet the label must stay without a number and Clear
             // without an action.
             f.order = "mais_jogados";
             f.period = "mes";
         },
         0},
        {"minimum stars", [](community::BrowseFilter& f) { f.stars = 3; }, 1},
        {"two difficulties count once", [](community::BrowseFilter& f) { f.difficulty = {1, 4}; },
         1},
        {"every filter",
         [](community::BrowseFilter& f) {
             // Nine fields are set and each counts once, lists included. The slots count although
             // the panel shows no Slots section for an arena, so the number follows the stored
             // fields and not the visible sections.
             f.kind = "arena";
             f.mode = "paint";
             f.difficulty = {2};
             f.tags = {"rapido"};
             f.tricks = {"ramal"};
             f.symmetric = true;
             f.slots = 16;
             f.stars = 4;
             f.unplayed = true;
         },
         9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        community::BrowseFilter filter;
        c.set(filter);
        EXPECT_EQ(active_filter_count(filter), c.count);
        Hub hub;
        open_filter_panel(hub, filter);
        const std::string label = c.count == 0 ? "Filters" : fmt::format("Filters ({})", c.count);
        EXPECT_EQ(hub.action_of(label), community(CC::ToggleFilters));
        // With no filter set the lookup must give no action at all. The other branch is wrapped in
        // an optional because the conditional needs one common type for both results.
        EXPECT_EQ(hub.action_of("Clear"),
                  c.count == 0 ? std::nullopt : std::optional(community(CC::ClearFilters)));
        // Done sends the same toggle as the Filters label, so one command both opens and closes
        // the panel.
        EXPECT_EQ(hub.action_of("Done"), community(CC::ToggleFilters));
    }
    // The search text is no filter either.
    Hub searched;
    searched.editor.hub_tab = 0;
    searched.state.search = "@ana";
    searched.browser();
    EXPECT_TRUE(searched.has_text("Filters"));
    EXPECT_TRUE(searched.has_text("@ana"));
    // The search has a clear command of its own, separate from the one for the filters.
    EXPECT_TRUE(searched.has_action(community(CC::ClearSearch)));
}

// Sections are checked in both directions, since a section left over from another type would offer
// filters that the chosen type does not use.
TEST(HubFilters, TheTypeChoosesTheSections) {
    struct Case {
        const char* name;
        std::optional<uint64_t> kind;  // as the Type chips choose it
        std::vector<std::string> shown;
        std::vector<std::string> absent;
    };
    const Case cases[] = {
        {"no type",
         std::nullopt,
         {"Mode", "Tricks", "Balanced", "Powder Store"},
         {"People", "Slots"}},
        {"arena", 0, {"Mode", "Tricks", "Balanced"}, {"People", "Slots"}},
        {"challenge",
         1,
         {"People", "Maze", "Puzzle"},
         {"Mode", "Tricks", "Slots", "Balanced", "Unbalanced", "Symmetric only"}},
        {"battle royale", 2, {"Slots", "32"}, {"Mode", "Tricks", "People", "Puzzle"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        community::BrowseFilter filter;
        // Both tags are set before the type, so that the change has something to drop. The tag
        // list counts as one filter: without a type the count is 1, with one it is 2. For a
        // challenge it stays 2 only because labirinto survives; losing both tags would give 1.
        filter.tags = {"equilibrado", "labirinto"};
        if (c.kind) community::change_filter_kind(filter, *c.kind);
        Hub hub;
        open_filter_panel(hub, filter);
        for (const std::string& t : c.shown) EXPECT_TRUE(hub.has_text(t)) << t;
        for (const std::string& t : c.absent) EXPECT_FALSE(hub.has_text(t)) << t;
        // A challenge drops the tag it does not offer; the one it keeps stays chosen.
        EXPECT_EQ(active_filter_count(hub.state.filter), c.kind ? 2u : 1u);
    }
}

TEST(HubFilters, EachChipCarriesItsFiltersCommand) {
    community::BrowseFilter filter;
    // The stars are already at 3, so the 3+ chip below is checked while it is the chosen one: it
    // still carries its command.
    filter.stars = 3;
    Hub hub;
    open_filter_panel(hub, filter);
    // The number's place depends on the command: type, mode, tag and trick pass it as the first
    // argument after the command, difficulty and stars as the second. Tags and tricks are each
    // checked at 0 and at a higher number, so a shift in their order shows up.
    const std::pair<const char*, EditorAction> chips[] = {
        {"Challenge", community(CC::SetKind, 1)},
        {"Gold Rush", community(CC::SetMode, 2)},
        {"Hard", community(CC::ToggleDifficulty, 0, 3)},
        {"3+", community(CC::ChooseStars, 0, 3)},
        {"Maze", community(CC::ToggleTag, 0)},
        {"Good in a group", community(CC::ToggleTag, 13)},
        {"Powder Store", community(CC::ToggleTrick, 0)},
        {"Flooded Grotto", community(CC::ToggleTrick, 7)},
        {"Symmetric only", community(CC::ToggleSymmetric)},
        {"Not played yet", community(CC::ToggleUnplayed)},
    };
    for (const auto& [label, action] : chips) EXPECT_EQ(hub.action_of(label), action) << label;
    EXPECT_TRUE(hub.has_action(community(CC::SetKind, 99)));
    EXPECT_TRUE(hub.has_action(community(CC::SetMode, 99)));
    EXPECT_FALSE(hub.has_text("\"Friends'\" and \"Not played yet\" need an account."));

    // Signed out, the two choices that need an account lose their action, and the note explaining
    // it appears.
    Hub out;
    open_filter_panel(out, {}, false);
    EXPECT_EQ(out.action_of("Not played yet"), std::nullopt);
    EXPECT_TRUE(out.has_text("\"Friends'\" and \"Not played yet\" need an account."));
    EXPECT_EQ(out.action_of("Friends'"), std::nullopt);
    // This looks at the first hub, which is signed in: the same label has an action there, so its
    // absence above comes from the missing account and not from a wrong label.
    EXPECT_EQ(hub.action_of("Friends'"), community(CC::SetOrder, 5));
}

TEST(HubFilters, ThePanelCountsTheMatchesUnlessAPageIsComing) {
    Hub hub;
    hub.editor.hub_tab = 0;
    hub.state.filters_open = true;
    hub.state.total = 40;
    hub.browser();
    EXPECT_TRUE(hub.has_text("40 maps"));
    // The first hub is not drawn again; its state only serves as the source for the copy below. A
    // fresh hub keeps the texts of the first drawing out of the checks.
    hub.state.page_status.state = community::PageState::Loading;
    Hub loading;
    loading.editor.hub_tab = 0;
    // The copy still holds a total of 40, so the count disappears because of the loading state and
    // not for want of a number.
    loading.state = hub.state;
    loading.browser();
    EXPECT_FALSE(loading.has_text("40 maps"));
    EXPECT_TRUE(loading.has_text("Loading..."));
    // The panel belongs to the Explore tab.
    Hub mine;
    mine.editor.hub_tab = 1;
    mine.state.filters_open = true;
    mine.browser();
    EXPECT_FALSE(mine.has_text("Done"));
}

TEST(HubSortRow, ThePeriodChipsStandOnlyUnderMostPlayed) {
    for (const char* order : {"em_alta", "mais_jogados", "novos"}) {
        SCOPED_TRACE(order);
        Hub hub;
        hub.editor.hub_tab = 0;
        hub.state.filter.order = order;
        // The period is set under every order, which shows that a stored period alone does not
        // bring the chips out.
        hub.state.filter.period = "mes";
        hub.browser();
        // The order is a C string, so a plain comparison would compare pointers; the view compares
        // the characters.
        const bool most_played = std::string_view(order) == "mais_jogados";
        EXPECT_EQ(hub.has_text("Month"), most_played);
        EXPECT_EQ(hub.has_text("All time"), most_played);
        EXPECT_TRUE(hub.has_action(community(CC::SetOrder, 2)));
        EXPECT_EQ(hub.has_action(community(CC::SetPeriod, 1)), most_played);
    }
    // The divider and the three chips take room of their own.
    const GridMetrics m = hub_grid_metrics(480.0f, 270.0f, false);
    // In a list 100 wide the tabs need three lines of 13 with gaps of 3 between them, 45 in all.
    // The divider and period chips add one more line: 4 * 13 + 3 * 3 = 61.
    EXPECT_EQ(sort_row_height(m, texts::Language::En, "em_alta", 100.0f), 3 * 13.0f + 2 * 3.0f);
    EXPECT_EQ(sort_row_height(m, texts::Language::En, "mais_jogados", 100.0f),
              4 * 13.0f + 3 * 3.0f);
}

TEST(HubSortRow, ANarrowListWrapsTheTabsAndTheListStartsUnderThem) {
    // The width is the window's, not the list's. At 360 the narrow layout gives the list 350, more
    // than the 310 it has at 480, so the tabs fit on one line; at 240 it gives 230, less than
    // 245.1, and they wrap.
    struct Case {
        float width;
        const char* order;
        float lines;
    };
    // The English tabs are estimated at 245.1, the divider and period chips at 110.1 more; a wide
    // list is 310 wide at 480.
    const Case cases[] = {
        {480.0f, "em_alta", 1.0f},      {480.0f, "mais_jogados", 2.0f}, {360.0f, "em_alta", 1.0f},
        {320.0f, "mais_jogados", 2.0f}, {240.0f, "em_alta", 2.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        Hub hub(c.width, 480.0f);
        hub.editor.hub_tab = 0;
        hub.state.filter.order = c.order;
        const GridMetrics& m = hub.ctx.grid;
        const float height = sort_row_height(m, texts::Language::En, c.order, m.list_w);
        // One line is 13 high and two are 2 * 13 + 3 = 29.
        EXPECT_EQ(height, c.lines * 13.0f + (c.lines - 1.0f) * 3.0f);
        hub.browser();
        // The first panel under the sort row: the selected map's on narrow windows, the list's
        // on wide ones.
        const float below = sort_row_top(m) + height + 4.0f;
        bool placed = false;
        // The panel is recognised by its colour and its exact top, so the drawing must use the
        // same row height as the measuring function. The flag is accumulated, because the nodes
        // visited after a match must not reset it.
        hub.world.query<const ui::Node, const ui::BackgroundColor>().each(
            [&](engine::Entity, const ui::Node& n, const ui::BackgroundColor& b) {
                placed = placed || (b.color == palette::panel() && n.top == ui::Val::px(below));
            });
        EXPECT_TRUE(placed);
    }
}

TEST(HubPaging, ShowMoreWaitsForThePageComing) {
    Hub hub;
    hub.editor.hub_tab = 0;
    // The footer counts the cards held, here two, against the total of 40; whether more can be
    // asked for depends on the page and the number of pages.
    hub.state.cards = {card_of("Uma"), card_of("Duas")};
    hub.state.total = 40;
    hub.state.page = 1;
    hub.state.pages = 2;
    hub.state.page_status.state = community::PageState::Loaded;
    hub.browser();
    EXPECT_TRUE(hub.has_text("Showing 2 of 40 maps"));
    EXPECT_EQ(hub.action_of("Show more"), community(CC::NextPage));

    Hub coming;
    coming.editor.hub_tab = 0;
    coming.state = hub.state;
    coming.state.page_status.state = community::PageState::Loading;
    coming.browser();
    EXPECT_FALSE(coming.has_text("Show more"));
    // While a page is on its way the control stays in place under another label but has no action,
    // so a second press cannot ask for the page again. The lookup by command confirms that no
    // other control sends it either.
    ASSERT_TRUE(coming.control_of("Loading..."));
    EXPECT_EQ(coming.action_of("Loading..."), std::nullopt);
    EXPECT_FALSE(coming.has_action(community(CC::NextPage)));

    Hub last;
    last.editor.hub_tab = 0;
    last.state = hub.state;
    // Page 2 of 2 leaves nothing more to ask for, so the button goes. The failed status adds its
    // message while the cards and their count stay.
    last.state.page = 2;
    last.state.page_status = community::PageStatus::failed("No answer.");
    last.browser();
    EXPECT_TRUE(last.has_text("Showing 2 of 40 maps"));
    EXPECT_FALSE(last.has_text("Show more"));
    EXPECT_TRUE(last.has_text("No answer."));
    EXPECT_EQ(showing_text(texts::Language::Pt, 12, 40), "Mostrando 12 de 40 mapas");
}

TEST(HubSearch, TheFieldShowsTheLiveTextWhileTypedInto) {
    Hub hub;
    hub.editor.hub_tab = 0;
    hub.state.search = "galeria";
    menu::TextEdit edit;
    // The typed text differs from the stored search, so the checks can tell which of the two was
    // drawn.
    edit.text = "gale";
    edit.kind = menu::TextFieldKind::CommunitySearch;
    // The context only points at the local edit, which therefore has to live until the hub has
    // been drawn.
    hub.ctx.text_edit = &edit;
    hub.browser();
    EXPECT_TRUE(hub.has_text("gale"));
    EXPECT_TRUE(hub.has_text("_"));
    EXPECT_FALSE(hub.has_text("galeria"));
    EXPECT_EQ(hub.action_of("gale"), community(CC::EditSearch));

    // With no search and no typing, the hint text takes the field's place and starts the editing,
    // and there is nothing to clear.
    Hub empty;
    empty.editor.hub_tab = 0;
    empty.browser();
    EXPECT_EQ(empty.action_of("Name, @author or code"), community(CC::EditSearch));
    EXPECT_FALSE(empty.has_action(community(CC::ClearSearch)));
}

}  // namespace
}  // namespace dunavrel_client::editor::hub
