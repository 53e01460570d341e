// The home screen as built, its nodes found by their roles: which card stands where with and
// without a campaign, the shortcut bar's order in both layouts, the icon buttons of the top bar,
// and that hovering or pressing each card runs its own row through the queued commands.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "client/src/base/common/common.hpp"
#include "client/src/link/remote_pad/remote_pad.hpp"
#include "client/src/match/audio/audio.hpp"
#include "client/src/match/input/input.hpp"
#include "client/src/screens/home_screen/home_screen.hpp"
#include "client/src/shell/menu/menu.hpp"
#include "engine/src/app/state.hpp"
#include "engine/src/app/time.hpp"
#include "engine/src/ecs/hierarchy.hpp"
#include "engine/src/ecs/world.hpp"
#include "engine/src/ui/picking.hpp"

namespace dunavrel_client::home_screen {
namespace {

namespace engine = dunavrel_engine;
namespace ui = dunavrel_engine::ui;
using K = MenuRowKind;
using R = HomeRole;

// A world with what the menu's row actions read, and the home screen built into it.
struct Home {
    engine::World world;
    // These three are the fixture's own data, read while building rows and cards. The world holds
    // separate resources of the same types, which the row actions change, so a press does not
    // alter what was drawn from here.
    online_ui::OnlineUi online;
    menu::Net net;
    settings::Settings settings;
    std::optional<menu::TextEdit> edit;
    // The handlers installed in the constructor write here instead of reaching the real
    // neighbours.
    std::vector<std::string> calls;

    // Every resource and message queue the row actions may ask for goes in before anything is
    // built, since the tests press real rows. The handlers capture `this`, so a Home must stay
    // where it was made: copying or moving it would leave them pointing at the old one.
    Home() {
        world.insert_resource(menu::MenuState{});
        world.insert_resource(menu::MenuView{});
        world.insert_resource(menu::HoverGate{1});
        world.insert_resource(settings::Settings{});
        world.insert_resource(session::MatchSetup{});
        world.insert_resource(menu::Net{});
        world.insert_resource(online_ui::OnlineUi{});
        world.insert_resource(menu::MapCache{});
        world.insert_resource(remote_pad::RemotePads{});
        world.insert_resource(audio::MusicOverride{});
        world.insert_resource(input::InputMode::KeyboardMouse);
        world.insert_resource(engine::RealTime{});
        world.insert_resource(engine::NextState<common::AppState>{});
        world.insert_resource(common::NoSave{});
        world.add_message<audio::PlaySfx>();
        world.add_message<audio::PlaySynth>();
        world.add_message<audio::PlayVoice>();
        world.add_message<engine::AppExit>();
        world.add_message<menu::NetEvent>();
        menu::Neighbours seam;
        seam.load_screen_data = [this](engine::World&, uint64_t) { calls.push_back("load"); };
        seam.start_pad_relay = [this](engine::World&, const std::string&, std::string&) {
            calls.push_back("pads");
            return true;
        };
        seam.cheer_menu_hero = [this](engine::World&) { calls.push_back("cheer"); };
        seam.step_menu_hero = [this](engine::World&, int32_t step) {
            calls.push_back("step " + std::to_string(step));
        };
        // Moved into the world only after its handlers are set, because the local object is given
        // up here.
        world.insert_resource(std::move(seam));
    }

    std::vector<MenuRow> home_rows(bool campaign, bool touch) {
        // The context takes its data from the fixture's members, and its last two values are touch
        // and campaign. Rows come from the real menu code, so their positions are not fixed; look
        // them up with index_of instead of writing numbers.
        const menu::RowContext ctx{net, online, settings, edit, 0.0, false, false, touch, campaign};
        return menu::menu_screen_rows(0, 0, dunavrel_core::Mode::Classic, ctx, false);
    }

    void build(std::vector<MenuRow> rows, uint64_t focus, uint32_t w, uint32_t h, bool touch) {
        // The rows are kept in `in`, where index_of searches them. Calling index_of before build
        // would search an empty list and return 0 for every kind.
        in.rows = std::move(rows);
        in.focus = focus;
        in.viewport = {w, h};
        in.touch_layout = touch;
        in.language = settings::Language::En;
        // The view gets pointers to the fixture's members, so changes to them must be made before
        // this call to show in the built tree.
        in.view.online = &online;
        in.view.net = &net;
        in.view.settings = &settings;
        in.settings = &settings;
        in.chip.name = "Guest";
        auto root = world.commands().spawn(ui::Node{});
        root.with_children([&](ChildCommands& parent) { build_home_panel(parent, in); });
        // Spawning is queued; until this flush runs, the queries in parts would not find the new
        // nodes.
        world.flush();
    }

    // Gives copies of the parts in the order of the query, which says nothing about their place on
    // screen. Use child_entries where order matters, or sort.
    std::vector<std::pair<engine::Entity, HomePart>> parts(R role) {
        std::vector<std::pair<engine::Entity, HomePart>> out;
        world.query<const HomePart>().each([&](engine::Entity e, const HomePart& p) {
            if (p.role == role) out.emplace_back(e, p);
        });
        return out;
    }
    std::pair<engine::Entity, HomePart> one(R role) {
        const auto found = parts(role);
        // EXPECT rather than ASSERT, as this function returns a value and ASSERT can only stop a
        // void one. With no match the caller gets a default entity, with several the first, and
        // the test is already marked as failed.
        EXPECT_EQ(found.size(), 1u) << "role " << static_cast<int>(role);
        return found.empty() ? std::pair{engine::Entity{}, HomePart{}} : found.front();
    }
    // The entries of the children of `parent` that have the role, in their order.
    std::vector<uint64_t> child_entries(engine::Entity parent, R role) {
        // Looks only at direct children, so a match also proves that the card hangs straight under
        // that parent. Children without an entry are skipped, and a parent without children gives
        // an empty list.
        std::vector<uint64_t> out;
        if (const auto* kids = world.get<engine::Children>(parent))
            for (const engine::Entity k : *kids)
                if (const auto* p = world.get<HomePart>(k); p && p->role == role && p->entry)
                    out.push_back(*p->entry);
        return out;
    }
    // Dereferences the node, so the entity must have one, and reads the bare number without
    // looking at its unit.
    float height_of(engine::Entity e) { return world.get<ui::Node>(e)->height.value; }
    // Every text under `e`.
    std::vector<std::string> texts_under(engine::Entity e) {
        // Goes depth first: the entity's own text, then each child's texts in child order. Tests
        // can look for a text without knowing how deep a card nests it.
        std::vector<std::string> out;
        if (const auto* t = world.get<ui::Text>(e)) out.push_back(t->text);
        if (const auto* kids = world.get<engine::Children>(e))
            for (const engine::Entity k : *kids)
                for (const std::string& s : texts_under(k)) out.push_back(s);
        return out;
    }
    uint64_t index_of(K kind) {
        // The first row of the kind wins. When there is none the result is the number of rows,
        // which is past the end and so matches no row's index.
        const auto at = std::find_if(in.rows.begin(), in.rows.end(),
                                     [&](const MenuRow& r) { return r.kind == kind; });
        return static_cast<uint64_t>(at - in.rows.begin());
    }

    // Holds pointers to the members above once build has run, another reason not to copy or move a
    // Home.
    menu_screen::ScreenInputs in;
};

// At 480 by 270 the heights are those of the layout's default case: a room card of 96, a gap of 8
// and a free-play card of 42 on the left equal the ranked card's 146 on the right.
TEST(HomeTree, WithACampaignItIsTheBottomButtonAndFreePlayJoinsTheRoom) {
    Home home;
    home.build(home.home_rows(true, false), 0, 480, 270, false);
    EXPECT_EQ(home.one(R::ModeCard).second.entry, home.index_of(K::Campaign));
    EXPECT_EQ(home.parts(R::Ribbon).size(), 1u) << "the campaign's ribbon";
    const auto left = home.one(R::LeftColumn).first;
    EXPECT_EQ(home.child_entries(left, R::RoomCard),
              std::vector<uint64_t>{home.index_of(K::PlayWithFriends)});
    EXPECT_EQ(home.child_entries(left, R::FreePlayCard),
              std::vector<uint64_t>{home.index_of(K::Play)});
    EXPECT_FLOAT_EQ(home.height_of(home.one(R::RoomCard).first), 96.0f);
    const auto right = home.one(R::RightColumn).first;
    EXPECT_EQ(home.child_entries(right, R::RankedCard),
              std::vector<uint64_t>{home.index_of(K::Ranked)});
    EXPECT_FLOAT_EQ(home.height_of(home.one(R::RankedCard).first), 146.0f);
    EXPECT_TRUE(home.parts(R::ScrollColumn).empty());
    EXPECT_TRUE(home.parts(R::StatusBanner).empty());
}

// With no campaign, Play moves to the bottom button and leaves no free-play card, so the room card
// gets the full column. The window is 250 high on purpose: the squeeze of 12 brings 146 down to
// 134.
TEST(HomeTree, WithoutACampaignPlayIsTheBottomButtonAndTheRoomCardIsTall) {
    Home home;
    home.build(home.home_rows(false, false), 0, 480, 250, false);
    EXPECT_EQ(home.one(R::ModeCard).second.entry, home.index_of(K::Play));
    EXPECT_TRUE(home.parts(R::Ribbon).empty());
    EXPECT_TRUE(home.parts(R::FreePlayCard).empty());
    EXPECT_FLOAT_EQ(home.height_of(home.one(R::RoomCard).first), 134.0f) << "compact";
    // The signed-out ranked card: its emblem dimmed, the sign-in action.
    const auto emblem = home.one(R::Emblem).first;
    EXPECT_FLOAT_EQ(home.world.get<ui::ImageNode>(emblem)->color.a, 0.45f);
    const auto texts = home.texts_under(home.one(R::RankedCard).first);
    // The status line and the action are separate texts that differ only in case, so both
    // spellings are looked for.
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Sign in to play"), texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "SIGN IN TO PLAY"), texts.end());
}

TEST(HomeTree, TheShortcutBarsOrderInBothLayouts) {
    const std::vector<K> order = {K::Shop,    K::TrophyRoad,  K::Clan,
                                  K::Friends, K::Leaderboard, K::Maps};
    for (const bool portrait : {false, true}) {
        SCOPED_TRACE(portrait ? "portrait" : "landscape");
        Home home;
        // Portrait needs touch and a tall window together, so the same flag picks the touch
        // layout, the rows and the 240 by 427 size.
        home.build(home.home_rows(true, portrait), 0, portrait ? 240 : 480, portrait ? 427 : 270,
                   portrait);
        std::vector<uint64_t> want;
        // Wanted kinds are turned into row indices after building, since the two layouts may be
        // given different row lists.
        for (const K kind : order) want.push_back(home.index_of(kind));
        // Sign-in closes the bar in landscape only; in portrait the bar ends with the maps.
        if (!portrait) want.push_back(home.index_of(K::SignIn));
        const auto bar = home.one(R::ShortcutBar).first;
        EXPECT_EQ(home.child_entries(bar, R::Shortcut), want);
        const auto labels = home.texts_under(bar);
        // The search compares whole texts, so "Ranks" cannot pass for "Rank".
        EXPECT_NE(std::find(labels.begin(), labels.end(), portrait ? "Rank" : "Ranks"),
                  labels.end());
        EXPECT_FLOAT_EQ(home.world.get<ui::Node>(bar)->bottom.value, portrait ? 0.0f : 15.0f);
    }
}

// Every card is looked up as a direct child of the scrolling column; a card left outside it would
// not scroll with the others. The side columns of the landscape layout must be gone.
TEST(HomeTree, ThePortraitLayoutScrollsItsCardsInOneColumn) {
    Home home;
    home.build(home.home_rows(true, true), 0, 240, 427, true);
    const auto column = home.one(R::ScrollColumn).first;
    EXPECT_EQ(home.world.get<ui::Node>(column)->overflow, ui::Overflow::scroll_y());
    EXPECT_EQ(home.child_entries(column, R::ModeCard),
              std::vector<uint64_t>{home.index_of(K::Campaign)});
    EXPECT_EQ(home.child_entries(column, R::RankedCard),
              std::vector<uint64_t>{home.index_of(K::Ranked)});
    EXPECT_EQ(home.child_entries(column, R::RoomCard),
              std::vector<uint64_t>{home.index_of(K::PlayWithFriends)});
    EXPECT_EQ(home.child_entries(column, R::FreePlayCard),
              std::vector<uint64_t>{home.index_of(K::Play)});
    EXPECT_TRUE(home.parts(R::LeftColumn).empty());
    EXPECT_TRUE(home.parts(R::FocusRing).empty()) << "no focus ring on touch";
    EXPECT_FLOAT_EQ(home.world.get<ui::Node>(home.one(R::HeroPlate).first)->top.value, 200.0f);
}

TEST(HomeTree, TheHeroPlateStandsUnderTheFigure) {
    // The plate follows the layout's top and squeeze from its place at 156 in the default window:
    // 156 + 7 = 163 at 300 high, 156 - 12 = 144 at 250 high.
    const std::pair<uint32_t, float> cases[] = {{300, 163.0f}, {250, 144.0f}, {270, 156.0f}};
    for (const auto& [height, top] : cases) {
        Home home;
        home.build(home.home_rows(true, false), 0, 480, height, false);
        EXPECT_FLOAT_EQ(home.world.get<ui::Node>(home.one(R::HeroPlate).first)->top.value, top)
            << height;
    }
}

TEST(HomeTree, IconButtonsOnePerRowOfTheirKinds) {
    Home home;
    // Options stands twice, at 0 and 2, to show that buttons are made per row and not per kind.
    // The shop and ranked rows must not produce any. Focus 9 is past the end, so no row has it.
    const std::vector<MenuRow> rows = {menu::row_of(K::Options), menu::row_of(K::Shop),
                                       menu::row_of(K::Options), menu::row_of(K::Ranked)};
    home.build(rows, 9, 480, 270, false);
    std::vector<uint64_t> entries;
    for (const auto& [e, part] : home.parts(R::IconButton)) entries.push_back(*part.entry);
    // Sorted because the query's order is not part of what is checked.
    std::sort(entries.begin(), entries.end());
    EXPECT_EQ(entries, (std::vector<uint64_t>{0, 2}));
    EXPECT_TRUE(home.parts(R::CrateButton).empty()) << "no crates waiting";
}

TEST(HomeTree, AnEmptyRowListStillDrawsTheFrame) {
    Home home;
    // Focus 0 points at no row here, so building must not read the focused row unchecked. Only
    // parts that belong to a row go missing; bars, plate, hit area and column stay.
    home.build({}, 0, 480, 270, false);
    EXPECT_EQ(home.parts(R::TopBar).size(), 1u);
    EXPECT_EQ(home.parts(R::ShortcutBar).size(), 1u);
    EXPECT_EQ(home.parts(R::HeroHitArea).size(), 1u);
    EXPECT_EQ(home.parts(R::HeroPlate).size(), 1u);
    EXPECT_EQ(home.parts(R::LeftColumn).size(), 1u);
    EXPECT_TRUE(home.parts(R::ModeCard).empty());
    EXPECT_TRUE(home.parts(R::Shortcut).empty());
}

TEST(HomeTree, TheFocusedCardGlowsAndIsRinged) {
    Home home;
    const auto rows = home.home_rows(true, false);
    // Searched by hand because index_of reads the rows stored by build, and the focus is needed
    // before that call.
    const uint64_t ranked = std::find_if(rows.begin(), rows.end(),
                                         [](const MenuRow& r) { return r.kind == K::Ranked; }) -
                            rows.begin();
    home.build(rows, ranked, 480, 270, false);
    const auto card = home.one(R::RankedCard).first;
    // The focused card is also drawn 3 % larger.
    EXPECT_FLOAT_EQ(home.world.get<ui::UiTransform>(card)->scale.x, 1.03f);
    EXPECT_EQ(home.one(R::FocusRing).first != engine::Entity{}, true);
    EXPECT_EQ(home.parts(R::Glow).size(), 1u) << "only the focused card pulses";
}

// Every card, shortcut and icon button presses its own row: the focus moves to it, then its
// action runs (a new screen keeps the home's focus in the history).
TEST(HomeTree, EachCardRunsItsRowWhenPressedAndTakesTheFocusWhenHovered) {
    Home home;
    home.build(home.home_rows(true, false), 0, 480, 270, false);
    std::vector<std::pair<engine::Entity, uint64_t>> buttons;
    for (const R role :
         {R::ModeCard, R::FreePlayCard, R::RankedCard, R::RoomCard, R::Shortcut, R::IconButton})
        for (const auto& [e, part] : home.parts(role)) buttons.emplace_back(e, *part.entry);
    // Four cards, seven shortcuts (the six of the bar and sign-in) and three icon buttons.
    // Stopping here keeps the loop from passing over an incomplete list.
    ASSERT_EQ(buttons.size(), 4u + 7u + 3u);
    for (const auto& [button, entry] : buttons) {
        SCOPED_TRACE(static_cast<int>(home.in.rows[entry].kind));
        {
            auto state = home.world.resource_mut<menu::MenuState>();
            *state = menu::MenuState{};
            // A focus that none of the buttons should set, so a hover that does nothing cannot
            // pass by chance, not even for row 0.
            state->focus = 99;
        }
        home.world.trigger(button, ui::PointerOver{});
        home.world.flush();
        EXPECT_EQ(home.world.resource<menu::MenuState>().focus, entry) << "hover";
        // Hovering has just moved the focus to this entry; it is put back to 99 so that the press
        // has to move it by itself.
        home.world.resource_mut<menu::MenuState>()->focus = 99;
        home.world.trigger(button, ui::Activate{});
        home.world.flush();
        const menu::MenuState& after = home.world.resource<menu::MenuState>();
        // A press that opens a screen stores the home's focus in the history and gives the new
        // screen its own. The state was reset for this button, so the front entry is the home's.
        const uint64_t focus = after.history.empty() ? after.focus : after.history.front().focus;
        EXPECT_EQ(focus, entry) << "press";
    }
    // The free-play card opens the new match screen.
    *home.world.resource_mut<menu::MenuState>() = menu::MenuState{};
    // The state is reset just before this, so the screen seen afterwards comes from this press and
    // not from the last button of the loop.
    home.world.trigger(home.one(R::FreePlayCard).first, ui::Activate{});
    home.world.flush();
    EXPECT_EQ(home.world.resource<menu::MenuState>().screen.kind,
              menu::screen_number(menu::ScreenKind::NewMatchScreen));
}

TEST(HomeTree, ThePlateArrowsStepTheRace) {
    Home home;
    home.build(home.home_rows(true, false), 0, 480, 270, false);
    const auto arrows = home.parts(R::PlateArrow);
    ASSERT_EQ(arrows.size(), 2u);
    const uint64_t hero = home.index_of(K::Race);
    // Both arrows are queued before a single flush. Their order does not matter, as one step each
    // way must end where it began.
    for (const auto& [arrow, part] : arrows) home.world.trigger(arrow, ui::Activate{});
    home.world.flush();
    EXPECT_EQ(home.world.resource<menu::MenuState>().focus, hero);
    // Both arrows stepped the race; with no other race unlocked it comes back to the first.
    EXPECT_EQ(home.world.resource<settings::Settings>().looks.race, settings::Race::Humano);
    // The skin is set in the world's settings, which the arrows act on, not in the fixture's own
    // copy.
    home.world.resource_mut<settings::Settings>()->looks.skin = "capivara";
    home.world.trigger(arrows.front().first, ui::Activate{});
    home.world.flush();
    EXPECT_FALSE(home.world.resource<settings::Settings>().looks.skin) << "the skin comes off";
}

}  // namespace
}  // namespace dunavrel_client::home_screen
