// Tests of the run page and its action panel: the widths, the buttons and focus numbers of each
// kind of run, the seat badges, the Invite label, the Boss Rush's look, the crew card and the
// key hints by focus.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "client/src/assets/assets.hpp"
#include "client/src/campaign_map/campaign_map.hpp"
#include "client/src/campaign_menu/run_pages.hpp"
#include "client/src/texts/texts.hpp"
#include "client/tests/campaign_menu/rig.hpp"
#include "engine/src/render/image.hpp"

namespace dunavrel_client::campaign_menu {
namespace {

namespace core = dunavrel_core;
namespace engine = dunavrel_engine;
namespace ui = dunavrel_engine::ui;
using testing::Rig;

// The campaign menu with the campaign map's node panel, on the run page of slot 1.
struct RunRig : Rig {
    // The base class has already entered the campaign by the time this body runs. The run, the
    // selected slot and the page are then set together, and one frame builds the run page from
    // them.
    explicit RunRig(std::map<std::string, std::string> env = {}) : Rig(std::move(env)) {
        world().init_resource<engine::render::Assets<engine::render::Image>>();
        app.add_plugins<&campaign_map::plugin>();
        new_run(0);
        campaign().selected_slot = 0;
        auto v = view_mut();
        v->page = MenuPage::of(PageTag::Run);
        v->node = "1-1";
        app.update();
    }
    // Turns the rig into a co-op host or guest, and can be called again in the same test to change
    // sides. Each call starts the online part afresh and takes the run now in slot 0 as the
    // group's run, so changes to the slot should come before it. Passing nullopt gives a link with
    // no room.
    void coop(bool host, std::optional<RoomView> room = RoomView{"KV7Q", {{"Ana", true}}, 0, 0}) {
        campaign().online.emplace();
        if (campaign().saves.slots[0])
            campaign().online->state.emplace().run = *campaign().saves.slots[0];
        world().insert_resource(LinkState{true, host, std::move(room)});
        app.update();
    }
    // Whether `e` hangs under the campaign map's own UI root (its plates and sign labels), which
    // the run page's counts leave out.
    bool on_the_map(engine::Entity e) {
        const auto& scene = world().resource<campaign_map::MapScene>();
        // Until the map has built its UI root, nothing counts as being on it.
        if (!scene.ui_root) return false;
        // Climbs from parent to parent until it meets the map's root or an entity with no parent.
        // The limit of 64 steps ends the loop even if the parents formed a ring.
        for (int depth = 0; depth < 64; ++depth) {
            if (e == *scene.ui_root) return true;
            const auto* parent = world().get<engine::ChildOf>(e);
            if (parent == nullptr) return false;
            e = parent->parent;
        }
        return false;
    }
    std::vector<std::string> texts() {
        std::vector<std::string> out;
        for (auto [e, t] : world().query<const ui::Text>()) {
            if (on_the_map(e)) continue;
            out.push_back(t.text);
        }
        return out;
    }
    bool shows(std::string_view text) {
        const auto all = texts();
        return std::find(all.begin(), all.end(), text) != all.end();
    }
    // Sorted, because the query's order need not be the page's order. Duplicates are kept, so two
    // buttons with the same number make a comparison fail.
    std::vector<uint8_t> focuses() {
        std::vector<uint8_t> out;
        for (auto [e, f] : world().query<const RunFocusEntry>()) {
            (void)e;
            out.push_back(f.focus);
        }
        std::sort(out.begin(), out.end());
        return out;
    }
    // How many pictures show atlas sprite `index`.
    std::size_t pictures_of(uint64_t index) {
        const auto& art = world().resource<assets::GameAssets>();
        std::size_t n = 0;
        for (auto [e, image] : world().query<const ui::ImageNode>()) {
            if (on_the_map(e)) continue;
            // A picture counts when the game's own check says it would not have to change to show
            // `index`. Pictures without an atlas are skipped.
            if (image.atlas && !assets::atlas_image_stale(art, image, index)) ++n;
        }
        return n;
    }
};

TEST(RunPage, WidthsByPageWidthAndLargeText) {
    struct Case {
        float width;
        bool large;
        bool narrow;
        float column;
        float action;
    };
    // The first two cases sit on either side of the limit: 379 is narrow, 380 is not. In a narrow
    // page large text changes nothing, both widths stay 175. In a wide page large text makes the
    // action panel two columns and 4 more, as 2 * 116 + 4 = 236 and 2 * 92 + 4 = 188. Without it
    // the widths at 900 are the same as at 380.
    const Case cases[] = {
        {379, false, true, 175, 175}, {380, false, false, 126, 126}, {500, true, false, 116, 236},
        {400, true, false, 92, 188},  {379, true, true, 175, 175},   {900, false, false, 126, 126},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.width) + (c.large ? " large" : ""));
        const RunPageWidths w = run_page_widths(c.width, c.large);
        EXPECT_EQ(w.narrow, c.narrow);
        EXPECT_EQ(w.column, c.column);
        EXPECT_EQ(w.action, c.action);
    }
}

TEST(RunPage, ButtonsAndFocusNumbersByKindOfRun) {
    RunRig rig;
    // Number 2 belongs to the race card, which is absent while only one race can be played. The
    // other buttons keep their numbers and do not close the gap.
    EXPECT_EQ(rig.focuses(), (std::vector<uint8_t>{1, 3, 4, 5, 6, 7}))
        << "a save: Go down, People, Bots, Journal, Boss Rush, With friends";
    for (const char* t : {"Go down", "People", "Bots", "Journal", "Boss Rush", "With friends"})
        EXPECT_TRUE(rig.shows(t)) << t;
    EXPECT_FALSE(rig.shows("Leave room"));
    EXPECT_FALSE(rig.shows("Room KV7Q")) << "no room box for a save, even in a room";

    // Clearing this node makes a second race playable, which is what brings the race card in.
    rig.campaign().saves.slots[0]->cleared.insert("perfuratriz");
    rig.app.update();
    EXPECT_EQ(rig.focuses(), (std::vector<uint8_t>{1, 2, 3, 4, 5, 6, 7}))
        << "two playable races: the race card";
    EXPECT_TRUE(rig.shows("Character"));
    EXPECT_TRUE(rig.shows("Sapper"));

    // The slot still has two playable races, yet number 2 goes away: the co-op decides the buttons
    // here, not the save. Journal, Boss Rush and With friends go with it.
    rig.coop(true);
    EXPECT_EQ(rig.focuses(), (std::vector<uint8_t>{1, 4, 8, 9}))
        << "the host: Go down, Invite, Bots, Leave room";
    EXPECT_TRUE(rig.shows("Room KV7Q"));
    EXPECT_FALSE(rig.shows("Journal"));
    EXPECT_FALSE(rig.shows("Character")) << "no race choice in a co-op";

    // The same rig becomes a guest, so this also checks that the host's buttons are removed when
    // the page changes.
    rig.coop(false);
    EXPECT_EQ(rig.focuses(), (std::vector<uint8_t>{8, 9})) << "a guest: Invite, Leave room";
    EXPECT_TRUE(rig.shows("The host chooses"));
    EXPECT_FALSE(rig.shows("Go down"));
    EXPECT_FALSE(rig.shows("Bots"));
}

TEST(RunPage, LargeTextWithoutPhonePadsHasNoPeopleStepper) {
    RunRig rig(std::map<std::string, std::string>{{"KOVARN_TOUCH", "1"}});
    rig.world().insert_resource(ui_kit::TouchLayout{true});
    rig.view_mut()->focus = 0;
    rig.app.update();
    const auto f = rig.focuses();
    // Counts only the two steppers rather than comparing the whole list, so the test does not
    // depend on which other buttons this layout shows.
    EXPECT_EQ(std::count(f.begin(), f.end(), 3), 0);
    EXPECT_EQ(std::count(f.begin(), f.end(), 4), 1) << "the Bots stay";
}

TEST(RunPage, SeatBadgesByPeopleAndRoomMembers) {
    RunRig rig;
    // The badges are four sprites in a row in the atlas, so seat `i` wears sprite `first + i`.
    const uint64_t first = sprites::SEAT_BADGES;
    rig.campaign().people = 4;
    rig.app.update();
    for (uint64_t i = 0; i < 4; ++i) EXPECT_EQ(rig.pictures_of(first + i), 1u) << i;
    // Lowering the number must take badges away again, not only add them.
    rig.campaign().people = 2;
    rig.app.update();
    EXPECT_EQ(rig.pictures_of(first + 2), 0u);

    RoomView room{
        "AB12", {{"Ana", true}, {"Bia", false}, {"Caio", true}, {"Duda", true}, {"", true}}, 1, 1};
    // `people` is still 2 here, but five badges are expected: in a room the members decide. The
    // fifth has index 4, past the last badge, and shares sprite `first + 3` with the fourth, hence
    // the count of 2. Bia is listed although her flag is false.
    rig.coop(true, room);
    EXPECT_EQ(rig.pictures_of(first), 1u);
    EXPECT_EQ(rig.pictures_of(first + 1), 1u);
    EXPECT_EQ(rig.pictures_of(first + 2), 1u);
    EXPECT_EQ(rig.pictures_of(first + 3), 2u) << "the fifth member wears the fourth badge";
    EXPECT_TRUE(rig.shows("Bia"));
}

TEST(RunPage, InviteReadsTheLinkNoticeElseTheRoomCode) {
    RunRig rig;
    rig.coop(true);
    EXPECT_TRUE(rig.shows("Invite KV7Q"));
    // The notice is kept as the number of a menu text, and while it is set it takes the place of
    // the room code in the label.
    rig.campaign().link_notice = static_cast<uint8_t>(texts::MenuText::LinkCopied);
    rig.app.update();
    EXPECT_TRUE(rig.shows("Link copied!"));
    EXPECT_FALSE(rig.shows("Invite KV7Q"));
    // 255 means no notice, so without a room there is nothing left for the label to read.
    rig.campaign().link_notice = 255;
    rig.coop(true, std::nullopt);
    // Invite keeps its number 8 even when its label is empty, so the buttons do not depend on a
    // room being there.
    EXPECT_EQ(rig.focuses(), (std::vector<uint8_t>{1, 4, 8, 9}));
    EXPECT_TRUE(rig.shows("")) << "no room: an empty Invite";
}

TEST(RunPage, BossRushLooksLockedUntilTheSlotHasPlayableNodes) {
    RunRig rig;
    // At least one, not exactly one, so the check holds if another part of the page shows a lock
    // too.
    EXPECT_GE(rig.pictures_of(sprites::LOCK), 1u);
    // Calls the action directly, without a key or a click. The whole list is compared, so the
    // refusal must send exactly one sound.
    const auto rush = rig.act([](engine::World& w) { campaign_menu_rush_action(w, 0); });
    EXPECT_EQ(rush, (std::vector<uint8_t>{19})) << "refused";
    auto& run = *rig.campaign().saves.slots[0];
    // The ending and the cleared node are set together, so this test does not tell which of them
    // opens the rush.
    run.endings.insert(core::Ending::Ouro);
    run.cleared.insert("perfuratriz");
    rig.app.update();
    // Checks the rule and the page side by side: the slot has playable nodes, and no lock is drawn
    // after the update.
    EXPECT_TRUE(campaign::campaign_slot_has_playable_nodes(rig.campaign(), 0));
    EXPECT_EQ(rig.pictures_of(sprites::LOCK), 0u) << "1-1 is open and the rush is too";
}

TEST(RunPage, CrewCardWhileItsKindIsSet) {
    RunRig rig;
    EXPECT_FALSE(rig.shows("Hold on!"));
    {
        auto v = rig.view_mut();
        // The names and lines come in three languages, and the checks below expect the middle one,
        // "Hold on!".
        v->crew_card =
            CrewLine{"goblin", {"Gob", "Gob", "Gob"}, {"Calma!", "Hold on!", "¡Calma!"}, 0.0f, 3};
    }
    rig.app.update();
    EXPECT_TRUE(rig.shows("Gob"));
    EXPECT_TRUE(rig.shows("Hold on!"));
    EXPECT_EQ(rig.pictures_of(assets::CREW_PORTRAITS[0]), 1u) << "the goblin's portrait";
    // A speaker with no portrait must not hide the card: the picture goes and the line stays.
    rig.view_mut()->crew_card.speaker = "stranger";
    rig.app.update();
    EXPECT_EQ(rig.pictures_of(assets::CREW_PORTRAITS[0]), 0u) << "no portrait, the texts only";
    EXPECT_TRUE(rig.shows("Hold on!"));
    // The kind alone decides whether the card shows; the speaker and the texts are still filled in
    // when it disappears.
    rig.view_mut()->crew_card.line_kind = NO_CARD;
    rig.app.update();
    EXPECT_FALSE(rig.shows("Hold on!"));
}

TEST(RunPage, KeyHintsByFocus) {
    // The hints are worked out from the context alone, so this test needs no app. `ctx` points at
    // `view`, and setting the focus there is enough to change the next result.
    MenuView view;
    ScreenContext ctx;
    ctx.view = &view;
    const auto labels = [&](uint8_t focus, bool coop, bool host) {
        view.focus = focus;
        std::vector<std::string> out;
        for (const KeyHintEntry& h : run_page_hints(ctx, coop, host)) out.push_back(h.label);
        return out;
    };
    using L = std::vector<std::string>;
    EXPECT_EQ(labels(0, false, false), (L{"Choose", "Options", "Go down", "Back"}));
    EXPECT_EQ(labels(0, true, true), (L{"Choose", "Options", "Go down", "Back"}));
    // A guest cannot go down or choose a node, so only Options and Leave room remain; a host gets
    // the same hints as a save.
    EXPECT_EQ(labels(0, true, false), (L{"Options", "Leave room"}));
    // "Map" stands twice because two keys have that label: the first hint is drawn with an arrow,
    // the last with Esc, as checked below.
    EXPECT_EQ(labels(1, false, false), (L{"Map", "Options", "Go down", "Map"}));
    // 2, 3 and 4 are the race card, People and Bots, whose values are changed in place; the later
    // numbers are buttons and name their own action.
    for (const uint8_t f : {2, 3, 4})
        EXPECT_EQ(labels(f, false, false), (L{"Choose", "Change", "Map"}));
    EXPECT_EQ(labels(5, false, false), (L{"Choose", "Journal", "Map"}));
    EXPECT_EQ(labels(6, false, false), (L{"Choose", "Boss Rush", "Map"}));
    EXPECT_EQ(labels(7, false, false), (L{"Choose", "With friends", "Map"}));
    EXPECT_EQ(labels(8, true, true), (L{"Choose", "Invite", "Map"}));
    EXPECT_EQ(labels(9, true, false), (L{"Choose", "Leave room", "Map"}));
    view.focus = 1;
    const auto hints = run_page_hints(ctx, false, false);
    EXPECT_EQ(hints[0].arrows, (std::vector<float>{0}));
    EXPECT_EQ(hints[2].key, "Enter");
    EXPECT_EQ(hints[3].key, "Esc");
}

TEST(RunPage, ShowsNothingWithoutARunAndTheFirstNodeWithoutASelection) {
    RunRig rig;
    rig.view_mut()->node = "";
    rig.app.update();
    EXPECT_TRUE(rig.shows("Mine Mouth"));
    // The list is sorted, so its front is the smallest number: 1, Go down, is there.
    EXPECT_EQ(rig.focuses().front(), 1) << "the first node of the map gets the panel";
    // Slot 0 still holds its run; only the selection is gone, and that is enough to empty the
    // page. Texts on the map are not counted, so the list can be empty while the map stays.
    rig.campaign().selected_slot.reset();
    rig.app.update();
    EXPECT_TRUE(rig.texts().empty()) << "no run: nothing";
}

}  // namespace
}  // namespace dunavrel_client::campaign_menu
