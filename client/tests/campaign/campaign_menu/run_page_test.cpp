// Tests of the run page and its action panel: the widths, the buttons and focus numbers of each
// kind of run, the seat badges, the Invite label, the Boss Rush's look, the crew card and the
// key hints by focus, and the heading kept clear of the stats row at every window.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "core/src/campaign/node_queries.hpp"
#include "core/src/campaign/run_progress.hpp"
#include "engine/src/text/text_plugin.hpp"
#include "engine/src/ui/text_measure.hpp"
#include "fmt/format.h"

#include "client/src/base/assets/assets.hpp"
#include "client/src/base/texts/texts.hpp"
#include "client/src/campaign/campaign_map/campaign_map.hpp"
#include "client/src/campaign/campaign_menu/run_pages.hpp"
#include "client/tests/campaign/campaign_menu/rig.hpp"
#include "engine/src/render/image.hpp"

namespace dunavrel_client::campaign_menu {
namespace {

namespace core = dunavrel_core;
namespace engine = dunavrel_engine;
namespace ui = dunavrel_engine::ui;
using testing::Rig;

// The campaign menu with the campaign map's node panel, on the run page of slot 1.
struct RunRig : Rig {
    // The base constructor has already entered the campaign, before there was a run or a selected
    // slot. The page and node are therefore set by hand here, and the last update builds the run
    // page from them.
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
    // Turns the page into a co-op one, seen as the host or as a guest, by default in a room with
    // one member. A second call starts the online part afresh, so a test can go from host to guest
    // on the same rig.
    void coop(bool host, std::optional<RoomView> room = RoomView{"KV7Q", {{"Ana", true}}, 0, 0}) {
        campaign().online.emplace();
        // The online state gets a copy of the slot's run as it is now. Changes made to the slot's
        // run later do not reach it, so prepare the run before calling coop().
        if (campaign().saves.slots[0])
            campaign().online->state.emplace().run = *campaign().saves.slots[0];
        world().insert_resource(LinkState{true, host, std::move(room)});
        app.update();
    }
    // Whether `e` hangs under the campaign map's own UI root (its plates and sign labels), which
    // the run page's counts leave out.
    bool on_the_map(engine::Entity e) {
        const auto& scene = world().resource<campaign_map::MapScene>();
        if (!scene.ui_root) return false;
        // The walk up is bounded. An entity with more than 64 levels above it counts as not on the
        // map.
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
    // Compares whole texts, not parts of them: "Invite" does not match a button that reads "Invite
    // KV7Q".
    bool shows(std::string_view text) {
        const auto all = texts();
        return std::find(all.begin(), all.end(), text) != all.end();
    }
    std::vector<uint8_t> focuses() {
        std::vector<uint8_t> out;
        for (auto [e, f] : world().query<const RunFocusEntry>()) {
            (void)e;
            out.push_back(f.focus);
        }
        // Sorted so that the tests do not depend on the order of the query. Doubles are kept, so
        // two buttons with the same focus number make a comparison fail.
        std::sort(out.begin(), out.end());
        return out;
    }
    // How many pictures show atlas sprite `index`.
    std::size_t pictures_of(uint64_t index) {
        const auto& art = world().resource<assets::GameAssets>();
        std::size_t n = 0;
        for (auto [e, image] : world().query<const ui::ImageNode>()) {
            if (on_the_map(e)) continue;
            // A picture counts when it comes from an atlas and would not need changing to show
            // `index`, which means it shows that sprite already.
            if (image.atlas && !assets::atlas_image_stale(art, image, index)) ++n;
        }
        return n;
    }
};

// The rectangle of the node under the run page showing `text` (the topmost when several do):
// the box of its nearest ancestor placed on its own when `placed`, else the text's own line as
// drawn from the node's left (a line that does not wrap runs past a box too small for it).
std::optional<ui::Rect> rect_of(RunRig& rig, std::string_view text, bool placed = false) {
    std::optional<ui::Rect> best;
    // The matches are collected first, and the measurer, which takes the world and its layout
    // state, is made only after the query has ended.
    std::vector<engine::Entity> found;
    for (auto [e, t] : rig.world().query<const ui::Text>())
        if (t.text == text && !rig.on_the_map(e)) found.push_back(e);
    ui::TextMeasurer measurer(rig.world(), rig.world().resource_mut<ui::UiLayoutState>().bypass());
    for (const engine::Entity e : found) {
        engine::Entity at = e;
        // Without `placed` the loop does not run and the text's own node is used. With it the walk
        // stops at the first absolutely positioned node, or at the last one reached if there is
        // none within 16 steps.
        for (int depth = 0; placed && depth < 16; ++depth) {
            const auto* node = rig.world().get<ui::Node>(at);
            if (node != nullptr && node->position_type == ui::PositionType::Absolute) break;
            const auto* parent = rig.world().get<engine::ChildOf>(at);
            if (parent == nullptr) break;
            at = parent->parent;
        }
        const auto* computed = rig.world().get<ui::ComputedNode>(at);
        // A node without a computed layout has no box to compare. If no match has one, the result
        // is empty and the caller's ASSERT fails.
        if (computed == nullptr) continue;
        ui::Rect r = computed->rect();
        // Only the width is replaced, by that of the text measured without a limit; position and
        // height stay those of the node. A heading of 200 in a box of 150 is thus compared with
        // its full 200.
        if (!placed) r.width = measurer.measure(e, std::nullopt).width;
        // On equal heights the first one found stays.
        if (!best || r.y < best->y) best = r;
    }
    return best;
}

std::string_view local_name(const core::Names& n, settings::Language lang) {
    // Any language other than Pt and En falls to the Spanish name.
    return lang == settings::Language::Pt ? n.pt : lang == settings::Language::En ? n.en : n.es;
}

// Boxes that only touch do not overlap: one that ends at x 10 and one that starts at x 10 share a
// width of 0.
bool overlap(const ui::Rect& a, const ui::Rect& b) {
    const ui::Rect i = a.intersect(b);
    return i.width > 0.0f && i.height > 0.0f;
}

// Full medals on the map's nodes in order until the run's completion reaches `want` (both
// endings too for 100); returns the figure the page shows.
uint32_t complete_to(core::CampaignRun& run, const core::MineMap& map, uint32_t want) {
    // Starting from nothing makes the result independent of the call before, which matters because
    // the test goes from 100 back to 2 at each change of language or window.
    run.medals.clear();
    run.endings.clear();
    if (want >= 100) run.endings = {core::Ending::Ouro, core::Ending::Verdadeiro};
    for (const core::Node& n : map.no) {
        // Checked before each node, so medals stop at the first node that brings the figure to
        // `want`. One node can carry it past the target, which is why the figure reached is
        // returned and the tests look for that one on the page.
        if (core::run_completion_percent(run, map) >= want) break;
        run.medals[n.id] = core::Medals{true, true, true};
    }
    return core::run_completion_percent(run, map);
}

// Goes through every mix of six windows, three completion figures and three languages, which is 54
// pages for each depth of the map, and compares the drawn boxes. The co-op case at the end adds
// the room box on an upright phone.
TEST(RunPage, HeadingStaysClearOfTheStatsRowAtEveryWindow) {
    RunRig rig(std::map<std::string, std::string>{{"KOVARN_TOUCH", "1"}});
    // The heading in the display font the game draws it in.
    rig.world().resource_mut<assets::GameAssets>()->display_font =
        rig.world().resource<engine::text::BuiltinFonts>().display;
    const core::MineMap* map = inputs::campaign_map();
    ASSERT_NE(map, nullptr);
    // The first node of each depth, for each depth's name.
    std::vector<std::string> nodes;
    std::set<std::string> depths;
    // insert() reports whether the depth is new, so only the first node of each depth is kept.
    // Nodes without a depth are left out.
    for (const core::Node& n : map->no)
        if (const core::Depth* d = core::node_depth(*map, n); d && depths.insert(d->id).second)
            nodes.push_back(n.id);
    ASSERT_GE(nodes.size(), 2u);

    struct Window {
        float width;
        float height;
        bool touch;
    };
    // The layouts the canvas fit gives: upright touch from a phone to a square, touch across,
    // and the desktop's narrowest and its usual one.
    const Window windows[] = {{270, 480, true}, {270, 771, true},  {376, 380, true},
                              {430, 242, true}, {460, 345, false}, {480, 270, false}};
    // Targets for labels of one, two and three digits, since a longer figure makes the stats row
    // wider.
    const uint32_t figures[] = {2, 12, 100};
    const settings::Language languages[] = {settings::Language::Pt, settings::Language::En,
                                            settings::Language::Es};
    for (const Window& w : windows) {
        rig.world().insert_resource(ui_kit::TouchLayout{w.touch});
        for (const uint32_t want : figures) {
            for (const settings::Language lang : languages) {
                for (const std::string& node : nodes) {
                    rig.world().resource_mut<settings::Settings>()->lang = lang;
                    rig.world().resource_mut<ui::UiSurface>()->size = {w.width, w.height};
                    const uint32_t shown = complete_to(*rig.campaign().saves.slots[0], *map, want);
                    {
                        // The inner block lets go of the view before the updates below run the
                        // menu's systems.
                        auto v = rig.view_mut();
                        v->node = node;
                        // The names and texts are in the order Portuguese, English, Spanish; the
                        // lookup of the card below picks its text by the same language.
                        v->crew_card = CrewLine{"goblin",
                                                {"Gob", "Gob", "Gob"},
                                                {"Calma!", "Hold on!", "¡Calma!"},
                                                0.0f,
                                                3};
                    }
                    // What the first frame rebuilds for the new size, language and figure gets a
                    // second frame before its boxes are read.
                    rig.app.update();
                    rig.app.update();
                    const core::Node* n = core::node_by_id(*map, node);
                    const core::Depth* d = core::node_depth(*map, *n);
                    const std::string title(local_name(d->nome, lang));
                    SCOPED_TRACE(fmt::format("{}x{}{} {}% \"{}\"", w.width, w.height,
                                             w.touch ? " touch" : "", shown, title));
                    // The heading is measured as an unwrapped line, because its text may run past
                    // its own box. The row and the card are found by a text inside them and
                    // compared as whole placed boxes.
                    const auto heading = rect_of(rig, title);
                    const auto row = rect_of(rig, fmt::format("{}%", shown), true);
                    const auto card = rect_of(rig,
                                              lang == settings::Language::En   ? "Hold on!"
                                              : lang == settings::Language::Pt ? "Calma!"
                                                                               : "¡Calma!",
                                              true);
                    ASSERT_TRUE(heading && row && card);
                    EXPECT_FALSE(overlap(*heading, *row))
                        << "heading " << heading->x << "+" << heading->width << " row " << row->x
                        << "+" << row->width << " at " << row->y;
                    EXPECT_FALSE(overlap(*card, *row)) << "the crew card stays clear of it too";
                    // Keeping clear of the heading is not enough: a row pushed over the left or
                    // right edge would pass the overlap checks.
                    EXPECT_GE(row->x, 0.0f);
                    EXPECT_LE(row->x + row->width, w.width) << "the row stays on the page";
                }
            }
        }
    }

    // In a room on an upright phone the row (without the Journal) keeps clear of the room box.
    rig.world().insert_resource(ui_kit::TouchLayout{true});
    rig.world().resource_mut<settings::Settings>()->lang = settings::Language::En;
    rig.world().resource_mut<ui::UiSurface>()->size = {270.0f, 480.0f};
    {
        auto v = rig.view_mut();
        // Takes away the card left from the loop above, so that only the row, the room box and the
        // heading are compared.
        v->crew_card.line_kind = NO_CARD;
        v->node = "1-1";
    }
    // Has to come before coop(), which copies the run: the page in a room would otherwise show
    // another figure than the one looked for.
    const uint32_t shown = complete_to(*rig.campaign().saves.slots[0], *map, 12);
    rig.coop(true, RoomView{"KV7Q", {{"Anastácia", true}, {"Bia", false}, {"Caio", true}}, 0, 0});
    rig.app.update();
    const auto row = rect_of(rig, fmt::format("{}%", shown), true);
    const auto room = rect_of(rig, "Room KV7Q", true);
    const auto heading = rect_of(rig, "Mine Mouth");
    ASSERT_TRUE(row);
    ASSERT_TRUE(room);
    ASSERT_TRUE(heading);
    EXPECT_FALSE(rig.shows("Journal"));
    EXPECT_FALSE(overlap(*row, *room));
    EXPECT_FALSE(overlap(*row, *heading));
}

TEST(RunPage, WidthsByPageWidthAndLargeText) {
    struct Case {
        float width;
        bool large;
        bool narrow;
        float column;
        float action;
    };
    // The narrow layout ends between 379 and 380. In it both widths are 175 and large text makes
    // no difference. On wider pages normal text gives 126 for both, at 380 as at 900, while large
    // text makes the action two columns and 4 more: 2 * 116 + 4 = 236 at 500, and 2 * 92 + 4 = 188
    // at 400.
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
    // A focus number belongs to its button, not to its place on the page: 2 is missing here and
    // the buttons after it keep their numbers.
    EXPECT_EQ(rig.focuses(), (std::vector<uint8_t>{1, 3, 4, 5, 6, 7}))
        << "a save: Go down, People, Bots, Journal, Boss Rush, With friends";
    for (const char* t : {"Go down", "People", "Bots", "Journal", "Boss Rush", "With friends"})
        EXPECT_TRUE(rig.shows(t)) << t;
    EXPECT_FALSE(rig.shows("Leave room"));
    EXPECT_FALSE(rig.shows("Room KV7Q")) << "no room box for a save, even in a room";

    // With this node cleared the run has a second race to choose from, which brings in the button
    // with focus 2.
    rig.campaign().saves.slots[0]->cleared.insert("perfuratriz");
    rig.app.update();
    EXPECT_EQ(rig.focuses(), (std::vector<uint8_t>{1, 2, 3, 4, 5, 6, 7}))
        << "two playable races: the race card";
    EXPECT_TRUE(rig.shows("Character"));
    EXPECT_TRUE(rig.shows("Sapper"));

    rig.coop(true);
    EXPECT_EQ(rig.focuses(), (std::vector<uint8_t>{1, 4, 8, 9}))
        << "the host: Go down, Invite, Bots, Leave room";
    EXPECT_TRUE(rig.shows("Room KV7Q"));
    EXPECT_FALSE(rig.shows("Journal"));
    EXPECT_FALSE(rig.shows("Character")) << "no race choice in a co-op";

    // The same run seen by a guest. What the host decides, going down and the bots, is gone, and a
    // text says who chooses.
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
    // Counted one by one, because the test is only about the stepper for people going while the
    // one for bots stays.
    EXPECT_EQ(std::count(f.begin(), f.end(), 3), 0);
    EXPECT_EQ(std::count(f.begin(), f.end(), 4), 1) << "the Bots stay";
}

TEST(RunPage, SeatBadgesByPeopleAndRoomMembers) {
    RunRig rig;
    // The badges are consecutive sprites of the atlas, so seat i wears sprite first + i.
    const uint64_t first = sprites::SEAT_BADGES;
    rig.campaign().people = 4;
    rig.app.update();
    for (uint64_t i = 0; i < 4; ++i) EXPECT_EQ(rig.pictures_of(first + i), 1u) << i;
    rig.campaign().people = 2;
    rig.app.update();
    EXPECT_EQ(rig.pictures_of(first + 2), 0u);

    // Five members for four badges. The fifth has no badge of its own and takes the last, so
    // sprite first + 3 is expected twice and the others once.
    RoomView room{
        "AB12", {{"Ana", true}, {"Bia", false}, {"Caio", true}, {"Duda", true}, {"", true}}, 1, 1};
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
    // The notice takes the place of the room code in the label, on the same button. It has to be
    // withdrawn again before the case without a room, or the label would still show it.
    rig.campaign().link_notice = static_cast<uint8_t>(texts::MenuText::LinkCopied);
    rig.app.update();
    EXPECT_TRUE(rig.shows("Link copied!"));
    EXPECT_FALSE(rig.shows("Invite KV7Q"));
    rig.campaign().link_notice = 255;
    rig.coop(true, std::nullopt);
    // Losing the room empties the label but removes no button: the host keeps the same four focus
    // numbers.
    EXPECT_EQ(rig.focuses(), (std::vector<uint8_t>{1, 4, 8, 9}));
    EXPECT_TRUE(rig.shows("")) << "no room: an empty Invite";
}

TEST(RunPage, BossRushLooksLockedUntilTheSlotHasPlayableNodes) {
    RunRig rig;
    EXPECT_GE(rig.pictures_of(sprites::LOCK), 1u);
    // Calls the button's action directly, as a press would, and looks at the sounds: exactly one,
    // number 19, and no other.
    const auto rush = rig.act([](engine::World& w) { campaign_menu_rush_action(w, 0); });
    EXPECT_EQ(rush, (std::vector<uint8_t>{19})) << "refused";
    auto& run = *rig.campaign().saves.slots[0];
    run.endings.insert(core::Ending::Ouro);
    run.cleared.insert("perfuratriz");
    rig.app.update();
    EXPECT_TRUE(campaign::campaign_slot_has_playable_nodes(rig.campaign(), 0));
    // Zero covers the whole page outside the map, so neither the level's panel nor the Boss Rush
    // button may still show a lock.
    EXPECT_EQ(rig.pictures_of(sprites::LOCK), 0u) << "1-1 is open and the rush is too";
}

TEST(RunPage, CrewCardWhileItsKindIsSet) {
    RunRig rig;
    EXPECT_FALSE(rig.shows("Hold on!"));
    {
        auto v = rig.view_mut();
        v->crew_card =
            CrewLine{"goblin", {"Gob", "Gob", "Gob"}, {"Calma!", "Hold on!", "¡Calma!"}, 0.0f, 3};
    }
    rig.app.update();
    EXPECT_TRUE(rig.shows("Gob"));
    EXPECT_TRUE(rig.shows("Hold on!"));
    EXPECT_EQ(rig.pictures_of(assets::CREW_PORTRAITS[0]), 1u) << "the goblin's portrait";
    // A speaker without a portrait must not hide the card: the picture goes and the words stay.
    rig.view_mut()->crew_card.speaker = "stranger";
    rig.app.update();
    EXPECT_EQ(rig.pictures_of(assets::CREW_PORTRAITS[0]), 0u) << "no portrait, the texts only";
    EXPECT_TRUE(rig.shows("Hold on!"));
    // The kind alone decides whether the card is shown. The speaker and the texts are still set
    // here, and the card goes all the same.
    rig.view_mut()->crew_card.line_kind = NO_CARD;
    rig.app.update();
    EXPECT_FALSE(rig.shows("Hold on!"));
}

TEST(RunPage, KeyHintsByFocus) {
    // The hints are worked out from the context alone, so a bare view without an app is enough.
    // Only its focus changes between the calls.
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
    // At focus 0 a save and a co-op host get the same hints. A guest cannot choose a level or go
    // down, so only the options and leaving the room remain.
    EXPECT_EQ(labels(0, false, false), (L{"Choose", "Options", "Go down", "Back"}));
    EXPECT_EQ(labels(0, true, true), (L{"Choose", "Options", "Go down", "Back"}));
    EXPECT_EQ(labels(0, true, false), (L{"Options", "Leave room"}));
    EXPECT_EQ(labels(1, false, false), (L{"Map", "Options", "Go down", "Map"}));
    // The race, people and bots buttons change a value instead of opening something, so they share
    // one set of hints.
    for (const uint8_t f : {2, 3, 4})
        EXPECT_EQ(labels(f, false, false), (L{"Choose", "Change", "Map"}));
    EXPECT_EQ(labels(5, false, false), (L{"Choose", "Journal", "Map"}));
    EXPECT_EQ(labels(6, false, false), (L{"Choose", "Boss Rush", "Map"}));
    EXPECT_EQ(labels(7, false, false), (L{"Choose", "With friends", "Map"}));
    EXPECT_EQ(labels(8, true, true), (L{"Choose", "Invite", "Map"}));
    EXPECT_EQ(labels(9, true, false), (L{"Choose", "Leave room", "Map"}));
    view.focus = 1;
    // At focus 1 two entries read "Map", so they are told apart by index: 0 is the way there by an
    // arrow, 3 the one by Esc, with Go down on Enter at 2.
    const auto hints = run_page_hints(ctx, false, false);
    EXPECT_EQ(hints[0].arrows, (std::vector<float>{0}));
    EXPECT_EQ(hints[2].key, "Enter");
    EXPECT_EQ(hints[3].key, "Esc");
}

TEST(RunPage, ShowsNothingWithoutARunAndTheFirstNodeWithoutASelection) {
    RunRig rig;
    // An empty node name stands for no selection. The page falls back to the map's first node, so
    // its depth's name is shown.
    rig.view_mut()->node = "";
    rig.app.update();
    EXPECT_TRUE(rig.shows("Mine Mouth"));
    // The list is sorted, so its first entry is the lowest number, that of Go down.
    EXPECT_EQ(rig.focuses().front(), 1) << "the first node of the map gets the panel";
    rig.campaign().selected_slot.reset();
    rig.app.update();
    EXPECT_TRUE(rig.texts().empty()) << "no run: nothing";
}

}  // namespace
}  // namespace dunavrel_client::campaign_menu
