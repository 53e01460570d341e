// The help pages as built: the button bar and page dots by page position, the topic body's
// viewport, scale and pools by screen, the notes' place, the controls block, the buttons and key
// chips, the items grid and the map page.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "client/src/match/audio/audio.hpp"
#include "client/src/match/tutorial/page_parts.hpp"
#include "client/src/match/tutorial/scene_pools.hpp"
#include "client/src/match/tutorial/tutorial.hpp"
#include "client/tests/support/ui_app.hpp"

namespace dunavrel_client::tutorial {
namespace {

namespace core = dunavrel_core;
namespace engine = dunavrel_engine;
namespace ui = engine::ui;
using engine::Entity;

// A page is a kind and a variant. Kind 0 is the classic page and draws scene 0, kind 5 holds the
// controls pages with variant 0 for keys, and on the map page the variant is the arena's number.
constexpr TutorialPage CLASSIC = {0, 0};
constexpr TutorialPage CONTROLS_KEYS = {5, 0};
constexpr TutorialPage ITEMS = {PAGE_ITEMS, 0};

// A page built under a panel of the given screen, with the records it reads kept alive.
struct PageRig {
    // The one size goes both to the UI app, which lays the nodes out, and to the inputs the page
    // chooses its layout from, so the two cannot disagree. The defaults are a single local player
    // and a single classic page, and a test changes what its case needs before calling build().
    explicit PageRig(std::array<uint32_t, 2> screen = {480, 270})
        : ui_app({static_cast<float>(screen[0]), static_cast<float>(screen[1])}) {
        in.screen = screen;
        settings = settings::default_settings();
        settings.lang = texts::Language::En;
        match.game.mode = core::Mode::Classic;
        match.game.rules.items = core::Items::Normal;
        match.local_players = {0};
        tutorial.pages = {CLASSIC};
        tutorial.open = true;
        // Turning a page sends PlaySfx, so the message type has to be registered before a test
        // clicks a dot.
        ui_app.app.add_message<audio::PlaySfx>();
    }
    // The inputs are wired up here and not in the constructor, so changes a test makes to
    // settings, match or tutorial after construction are still seen. They are pointers into this
    // rig and its world, so the rig has to outlive whatever reads them.
    Entity build() {
        in.assets = &ui_app.world().resource<assets::GameAssets>();
        in.settings = &settings;
        in.match = &match;
        in.tutorial = &tutorial;
        // at() throws when the page index is past the list, so a case has to set pages and page to
        // match.
        const TutorialPage page = tutorial.pages.at(tutorial.page);
        in.text = build_tutorial_page_text(page, match, settings,
                                           parts::page_input_kind(page, in.input_kind), nullptr);
        // A click acts on the world's resource, so a test that clicks reads the page from there
        // and not from the rig's own member.
        ui_app.world().insert_resource(tutorial);
        ui::Node panel;
        panel.flex_direction = ui::FlexDirection::Column;
        // The panel leaves 16 units of the screen's width free and stops growing at 470: a 480
        // wide screen gives 464, 400 gives 384 and 360 gives 344. The cap takes effect from a
        // width of 486.
        panel.width = ui::Val::px(static_cast<float>(std::min<uint32_t>(in.screen[0] - 16, 470)));
        panel.row_gap = ui::Val::px(6.0f);
        return ui_app.build(panel, [&](engine::ChildCommands& p) { build_tutorial_screen(p, in); });
    }
    std::vector<Entity> kids(Entity e) { return ui_app.children(e); }
    // Gives null when the entity lacks the component, which is how texts() and with() pick their
    // entities out of the walk.
    template <class T>
    const T* get(Entity e) {
        return ui_app.world().get<T>(e);
    }
    // Every entity under `e` (itself first) in depth-first child order.
    void walk(Entity e, const std::function<void(Entity)>& visit) {
        // Visiting a node before its children makes the results of texts() and with() follow the
        // tree's order, and the tests rely on that when they index them or compare whole lists.
        visit(e);
        for (const Entity c : kids(e)) walk(c, visit);
    }
    // The texts under `e`, in order.
    std::vector<std::string> texts(Entity e) {
        std::vector<std::string> out;
        walk(e, [&](Entity x) {
            if (const auto* t = get<ui::Text>(x)) out.push_back(t->text);
        });
        return out;
    }
    // The entities at or under the root that carry T. The root itself counts, so searching a
    // button for T also finds a T on the button.
    template <class T>
    std::vector<Entity> with(Entity root) {
        std::vector<Entity> out;
        walk(root, [&](Entity x) {
            if (get<T>(x) != nullptr) out.push_back(x);
        });
        return out;
    }
    // The size after layout, read from the computed node, so minimum widths, padding and wrapping
    // are already in it.
    ui::Size size(Entity e) { return ui_app.get<ui::ComputedNode>(e).size; }
    // The button bar is the panel's last child whatever comes above it. The controls block, when
    // there is one, is the child just before it.
    Entity bar(Entity panel) { return kids(panel).back(); }

    test_support::UiApp ui_app;
    ScreenInputs in;
    settings::Settings settings;
    session::Match match;
    Tutorial tutorial;
};

// Each expected list is the bar's texts from left to right, a label followed by its key hint. Back
// adds no hint text because its hint is a drawn arrow. Skip shows on every page but the last and
// Back on every page but the first, so a single page has neither. The last button says "Play!"
// only for an offline match still at step 0 and not opened from the pause menu; changing any one
// of these gives "Got it".
TEST(TutorialScreen, TheButtonBarAndDotsByPagePosition) {
    const struct {
        const char* name;
        std::size_t pages;
        uint64_t page;
        bool from_pause;
        uint32_t steps;
        bool online;
        uint8_t input_kind;
        std::vector<std::string> bar;
    } cases[] = {
        {"one page at match start", 1, 0, false, 0, false, 0, {"Play!", "Enter"}},
        {"one page from the pause menu", 1, 0, true, 0, false, 0, {"Got it", "Enter"}},
        {"one page after the first step", 1, 0, false, 5, false, 0, {"Got it", "Enter"}},
        {"one page of an online match", 1, 0, false, 0, true, 0, {"Got it", "Enter"}},
        {"first of three", 3, 0, false, 0, false, 0, {"Skip", "Esc", "Next", "Enter"}},
        {"middle of three", 3, 1, false, 0, false, 0, {"Skip", "Esc", "Back", "Next", "Enter"}},
        {"last of three", 3, 2, false, 0, false, 0, {"Back", "Play!", "Enter"}},
        {"a game pad's keys", 3, 1, false, 0, false, 1, {"Skip", "B", "Back", "Next", "A"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PageRig rig;
        // The same page repeated is enough, since the bar and the dots depend on how many pages
        // there are and not on what they show.
        rig.tutorial.pages.assign(c.pages, CLASSIC);
        rig.tutorial.page = c.page;
        rig.tutorial.from_pause = c.from_pause;
        rig.match.game.steps = c.steps;
        // A default seat will do: the match counts as online as soon as the optional holds a
        // value.
        if (c.online) rig.match.online = session::OnlineSeat{};
        rig.in.input_kind = c.input_kind;
        const Entity panel = rig.build();
        EXPECT_EQ(rig.texts(rig.bar(panel)), c.bar);
        const auto buttons = rig.with<ui::Button>(panel);
        // Counting buttons in the whole panel finds the dots too, as their cells are buttons. The
        // middle of three pages has 3 dots and Skip, Back and Next, 6 in all; a single page has no
        // dots and just the one button of its bar.
        const std::size_t dots = c.pages > 1 ? c.pages : 0;
        EXPECT_EQ(buttons.size(), dots + rig.with<ui::Button>(rig.bar(panel)).size())
            << "a dot for each page, only with two pages or more";
    }
}

TEST(TutorialScreen, TheCurrentDotIsWiderAndGoldAndOpensItsPage) {
    for (const bool large : {false, true}) {
        SCOPED_TRACE(large ? "large text" : "normal text");
        PageRig rig;
        rig.in.large = large;
        rig.tutorial.pages = {CLASSIC, CONTROLS_KEYS, ITEMS};
        rig.tutorial.page = 1;
        const Entity panel = rig.build();
        // With two pages or more the panel's second child is the row of dots. With a single page
        // there is no such row and the second child is the page's body, which is what the later
        // tests read at the same index.
        const Entity row = rig.kids(panel).at(1);
        const auto cells = rig.kids(row);
        ASSERT_EQ(cells.size(), 3u);
        // In normal text a dot is 6 by 6 and the current one 8 by 6, each in a cell 10 wide; large
        // text gives 8 by 8, 10 by 8 and 12. The cell's width is the same for the current dot as
        // for the others, so the row does not shift when the page turns.
        const float d = large ? 8.0f : 6.0f;
        for (std::size_t i = 0; i < cells.size(); ++i) {
            EXPECT_EQ(rig.size(cells[i]).width, d + 4.0f);
            const Entity dot = rig.kids(cells[i]).at(0);
            EXPECT_EQ(rig.size(dot).width, i == 1 ? d + 2.0f : d);
            EXPECT_EQ(rig.size(dot).height, d);
            EXPECT_EQ(rig.get<ui::BackgroundColor>(dot)->color == parts::gold(), i == 1);
        }
        // The click goes to the cell around the dot, which is the button, and the cell's index is
        // the page it opens.
        rig.ui_app.click(cells[2]);
        EXPECT_EQ(rig.ui_app.world().resource<Tutorial>().page, 2u);
    }
}

// Upright screens stack the scene over the steps, and only the 400 by 700 one gets scale 3. The
// viewport grows by 112 by 68 for each step of the scale, with 6 left over on both axes: scale 2
// gives 224 + 6 by 136 + 6, and scale 3 gives 336 + 6 by 204 + 6. Large text leaves scale and
// viewport alone and enlarges the step badges and the buttons.
TEST(TutorialScreen, TheTopicBodyByScreen) {
    const struct {
        std::array<uint32_t, 2> screen;
        bool large;
        bool stacked;
        float scale;
        ui::Size viewport;
        float badge;
        float button_height;
    } cases[] = {
        {{480, 270}, false, false, 2.0f, {230.0f, 142.0f}, 12.0f, 18.0f},
        {{400, 700}, false, true, 3.0f, {342.0f, 210.0f}, 12.0f, 18.0f},
        {{360, 640}, false, true, 2.0f, {230.0f, 142.0f}, 12.0f, 18.0f},
        {{480, 270}, true, false, 2.0f, {230.0f, 142.0f}, 14.0f, 26.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << c.screen[0] << "x" << c.screen[1] << " " << (c.large ? "large" : ""));
        PageRig rig(c.screen);
        rig.in.large = c.large;
        const Entity panel = rig.build();
        const auto vignettes = rig.with<Vignette>(panel);
        ASSERT_EQ(vignettes.size(), 1u);
        const Vignette& v = *rig.get<Vignette>(vignettes[0]);
        EXPECT_EQ(v.scale, c.scale);
        EXPECT_EQ(v.scene, 0);
        // The Vignette is on the clipping node, so the path to the body goes up two levels: first
        // the framed viewport, then the body that holds it beside or above the steps.
        const Entity viewport = rig.get<engine::ChildOf>(vignettes[0])->parent;
        EXPECT_EQ(rig.size(viewport).width, c.viewport.width);
        EXPECT_EQ(rig.size(viewport).height, c.viewport.height);
        const Entity body = rig.get<engine::ChildOf>(viewport)->parent;
        EXPECT_EQ(rig.get<ui::Node>(body)->flex_direction == ui::FlexDirection::Column, c.stacked);
        const auto lights = rig.with<StepLight>(panel);
        ASSERT_EQ(lights.size(), 4u) << "Classic has four steps";
        const Entity badge = rig.kids(lights[0]).at(0);
        EXPECT_EQ(rig.size(badge).width, c.badge);
        for (const Entity b : rig.with<ui::Button>(rig.bar(panel)))
            EXPECT_EQ(rig.size(b).height, c.button_height);
        // Large text drops the key hints from the bar, so the "Enter" of the normal page is
        // missing here.
        if (c.large) {
            EXPECT_EQ(rig.texts(rig.bar(panel)), std::vector<std::string>{"Play!"});
        }
    }
}

// Large text and the narrow upright screen are the cases where a long line is most likely to run
// out of the panel. Every text node is measured, and its right edge may pass the panel's by at
// most half a unit, which leaves room for rounding.
TEST(TutorialScreen, TextsWrapInsideThePanel) {
    const struct {
        const char* name;
        TutorialPage page;
        std::array<uint32_t, 2> screen;
        bool large;
    } cases[] = {
        {"gold rush, large text", {2, 0}, {480, 270}, true},
        {"battle royale, large text", {4, 0}, {480, 270}, true},
        {"items, large text", ITEMS, {480, 270}, true},
        {"an arena upright", {PAGE_MAP, 8}, {360, 640}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PageRig rig(c.screen);
        rig.in.large = c.large;
        rig.tutorial.pages = {c.page};
        const Entity panel = rig.build();
        const auto& box = rig.ui_app.get<ui::ComputedNode>(panel);
        const float right = box.position.x + box.size.width;
        for (const Entity e : rig.with<ui::Text>(panel)) {
            const auto& text = rig.ui_app.get<ui::ComputedNode>(e);
            EXPECT_LE(text.position.x + text.size.width, right + 0.5f)
                << rig.get<ui::Text>(e)->text;
        }
    }
}

// The pools are sized from the control labels of the input kind, so keys get balloon nodes and
// touch gets an empty balloon pool. The scene itself is drawn in both cases, and the labels kept
// in the Vignette have to be those of the kind the page was built for.
TEST(TutorialScreen, ThePoolsHoldTheMostItemsTheSceneShows) {
    const struct {
        const char* name;
        uint8_t input_kind;
        bool balloons;
    } cases[] = {{"keys show balloons", 0, true}, {"touch shows none", 2, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PageRig rig;
        rig.in.input_kind = c.input_kind;
        const Entity panel = rig.build();
        const auto vignettes = rig.with<Vignette>(panel);
        ASSERT_EQ(vignettes.size(), 1u) << "the viewport is there either way";
        const Vignette& v = *rig.get<Vignette>(vignettes[0]);
        EXPECT_GT(v.sprites.size(), 21u) << "at least the floor";
        EXPECT_EQ(!v.balloons.empty(), c.balloons);
        EXPECT_EQ(v.labels.input_kind, c.input_kind);
        // Every pool node starts hidden, in pool order under the clipping node.
        std::vector<Entity> roots = v.sprites;
        // A balloon is a group of nodes with only its first directly under the clipping node. The
        // comparison below is of the full child list, so a stray child or a changed order of
        // sprites, balloons and texts fails it.
        for (const auto& group : v.balloons) roots.push_back(group[0]);
        roots.insert(roots.end(), v.texts.begin(), v.texts.end());
        EXPECT_EQ(rig.kids(vignettes[0]), roots);
        for (const Entity e : roots)
            EXPECT_EQ(*rig.get<engine::transform::Visibility>(e),
                      engine::transform::Visibility::Hidden);
    }
}

// The last note's text is looked for at the end of both possible places. Finding it in the right
// one and not in the other shows that the notes moved with the layout and were not built twice.
TEST(TutorialScreen, NotesSitUnderTheStepsBesideTheSceneAndUnderTheBodyStacked) {
    for (const bool portrait : {false, true}) {
        SCOPED_TRACE(portrait ? "portrait" : "landscape");
        PageRig rig(portrait ? std::array<uint32_t, 2>{400, 700}
                             : std::array<uint32_t, 2>{480, 270});
        const Entity panel = rig.build();
        // back() on an empty list is undefined, so the test has to stop here if the page has no
        // notes.
        ASSERT_FALSE(rig.in.text.notes.empty());
        const std::string note = rig.in.text.notes.back().text;
        // There is a single page and so no row of dots: child 1 is the body, the body's child 1 is
        // the column of steps, and child 2 is whatever follows the body.
        const Entity body = rig.kids(panel).at(1);
        const Entity steps = rig.kids(body).at(1);
        const Entity in_steps = rig.kids(steps).back();
        const Entity after_body = rig.kids(panel).at(2);
        const Entity box = portrait ? after_body : in_steps;
        EXPECT_EQ(rig.texts(box).back(), note);
        EXPECT_NE(rig.texts(portrait ? in_steps : after_body).back(), note);
    }
}

// The keys go in as up, down, left, right and then the two that are not directions. The controls
// block shows them as up, left, down, right, so W, S, A, D given here is read back as W, A, S, D.
// Without a pad number the player has no game pad.
settings::PlayerControls keys_of(std::array<settings::KeyCode, 6> keys,
                                 std::optional<uint8_t> pad = std::nullopt) {
    settings::PlayerControls c;
    for (std::size_t i = 0; i < keys.size(); ++i) c.keys[i] = keys[i];
    c.gamepad = pad;
    return c;
}

// The block needs a controls page, an offline match and at least two local players. It then has
// one row per player up to four, so five players still give 4 rows.
TEST(TutorialScreen, TheControlsBlockListsTheLocalPlayers) {
    using K = settings::KeyCode;
    const struct {
        const char* name;
        TutorialPage page;
        std::size_t players;
        bool online;
        texts::Language lang;
        std::size_t rows;
    } cases[] = {
        {"one player: no block", CONTROLS_KEYS, 1, false, texts::Language::En, 0},
        {"two players", CONTROLS_KEYS, 2, false, texts::Language::En, 2},
        {"three players", CONTROLS_KEYS, 3, false, texts::Language::Pt, 3},
        {"a fifth is never listed", CONTROLS_KEYS, 5, false, texts::Language::Es, 4},
        {"online: no block", CONTROLS_KEYS, 2, true, texts::Language::En, 0},
        {"not a controls page", CLASSIC, 2, false, texts::Language::En, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PageRig rig;
        rig.settings.lang = c.lang;
        rig.settings.players[0] =
            keys_of({K::ArrowUp, K::ArrowDown, K::ArrowLeft, K::ArrowRight, K::Space, K::Enter});
        rig.settings.players[1] =
            keys_of({K::KeyW, K::KeyS, K::KeyA, K::KeyD, K::KeyQ, K::KeyE}, 0);
        // Only the length of the list differs between cases, every entry being 0. The second row
        // is still expected to read "2" with the second player's keys, so a row's number and keys
        // come from its place in the list.
        rig.match.local_players.assign(c.players, 0);
        if (c.online) rig.match.online = session::OnlineSeat{};
        rig.tutorial.pages = {c.page};
        const Entity panel = rig.build();
        const auto children = rig.kids(panel);
        // The block sits just above the button bar. When there is no block another node is found
        // in this place, and the wrap setting tells the two apart.
        const Entity block = children.at(children.size() - 2);
        if (c.rows == 0) {
            EXPECT_NE(rig.get<ui::Node>(block)->flex_wrap, ui::FlexWrap::Wrap);
            continue;
        }
        ASSERT_EQ(rig.get<ui::Node>(block)->flex_wrap, ui::FlexWrap::Wrap);
        const auto rows = rig.kids(block);
        ASSERT_EQ(rows.size(), c.rows);
        // The player's letter follows the language: "P" in English, "J" in Portuguese and Spanish.
        const std::string p = c.lang == texts::Language::En ? "P" : "J";
        const auto first = rig.texts(rows[0]);
        ASSERT_FALSE(first.empty());
        EXPECT_EQ(first[0], p + "1");
        // The arrow keys: no names, four turned arrows up, left, down, right.
        std::vector<float> turns;
        for (const Entity e : rig.with<ui::UiTransform>(rows[0]))
            turns.push_back(rig.get<ui::UiTransform>(e)->rotation);
        ASSERT_GE(turns.size(), 4u);
        // Rotations are in radians and run clockwise from an arrow pointing up, so right is 90
        // degrees and left is 270. Only the first four are checked, which are the four directions.
        const float deg = std::numbers::pi_v<float> / 180.0f;
        EXPECT_NEAR(turns[0], 0.0f, 1e-4f);
        EXPECT_NEAR(turns[1], 270.0f * deg, 1e-4f);
        EXPECT_NEAR(turns[2], 180.0f * deg, 1e-4f);
        EXPECT_NEAR(turns[3], 90.0f * deg, 1e-4f);
        // W, A, S, D by name in the same order, and the second player's pad.
        const auto second = rig.texts(rows[1]);
        ASSERT_GE(second.size(), 5u);
        EXPECT_EQ(std::vector<std::string>(second.begin(), second.begin() + 5),
                  (std::vector<std::string>{p + "2", "W", "A", "S", "D"}));
        EXPECT_EQ(second.back(), "1") << "the pad's number plus one";
    }
}

// Page 1 of two is the last, so the bar holds Back and "Play!" and no Skip. Back is exactly at the
// minimum width, while the second button has a text hint and must be at least 74 wide. The single
// UiTransform inside Back is its turned arrow.
TEST(TutorialScreen, ButtonWidthsAndKeyHints) {
    PageRig rig;
    rig.tutorial.pages = {CLASSIC, CLASSIC};
    rig.tutorial.page = 1;
    const Entity panel = rig.build();
    const auto buttons = rig.with<ui::Button>(rig.bar(panel));
    ASSERT_EQ(buttons.size(), 2u);
    EXPECT_EQ(rig.size(buttons[0]).width, 54.0f) << "a short label still gives 54";
    EXPECT_GE(rig.size(buttons[1]).width, 74.0f);
    EXPECT_EQ(rig.texts(buttons[0]), std::vector<std::string>{"Back"}) << "its hint an arrow";
    EXPECT_EQ(rig.with<ui::UiTransform>(buttons[0]).size(), 1u);
}

// The notes box is built on its own here, without a page, to have one note with a key and one
// without side by side. Both rows put their mark in child 0, so the same check has to hold for the
// plain row and fail for the keyed one.
TEST(TutorialScreen, ANoteWithoutAKeyHasABullet) {
    test_support::UiApp app;
    const auto* assets = &app.world().resource<assets::GameAssets>();
    const Entity root = app.build(ui::Node{}, [&](engine::ChildCommands& p) {
        spawn_notes_box(p, assets, false, {{"plain", std::nullopt}, {"keyed", ControlLabel{"Q"}}});
    });
    const Entity box = app.child(root, 0);
    const Entity plain = app.child(box, 0);
    const Entity bullet = app.child(plain, 0);
    EXPECT_TRUE(app.shows(bullet, 125));
    EXPECT_EQ(app.get<ui::ComputedNode>(bullet).size.width, 5.0f);
    const Entity chip = app.child(app.child(box, 1), 0);
    EXPECT_FALSE(app.shows(chip, 125));
}

// items_off has one bit per item kind, at the kind's integer value, and a set bit switches that
// item off. Starting from all bits set and clearing five leaves just those five on; a kind of
// value 3, for example, clears the bit 1 << 3. The casts bring the result back to ItemSet, since ~
// and << may widen a narrow type to int.
core::Rules five_items() {
    core::Rules rules;
    rules.items = core::Items::Normal;
    rules.items_off = static_cast<core::ItemSet>(~core::ItemSet{0});
    for (const core::ItemKind k :
         {core::ItemKind::BombUp, core::ItemKind::FireUp, core::ItemKind::SpeedUp,
          core::ItemKind::Kick, core::ItemKind::Glove})
        rules.items_off &= static_cast<core::ItemSet>(~(core::ItemSet{1} << static_cast<int>(k)));
    return rules;
}

// Five items in two columns fill rows of 2, 2 and 1, so three rows, and in one column five. With
// every item off the grid is still built with its two columns but has no cells.
TEST(TutorialScreen, TheItemsGrid) {
    const struct {
        const char* name;
        bool none;
        bool portrait;
        std::size_t columns;
        std::size_t rows;
    } cases[] = {
        {"none", true, false, 2, 0},
        {"five in landscape", false, false, 2, 3},
        {"five in portrait", false, true, 1, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PageRig rig(c.portrait ? std::array<uint32_t, 2>{400, 700}
                               : std::array<uint32_t, 2>{480, 270});
        rig.match.game.rules = five_items();
        if (c.none) rig.match.game.rules.items_off = static_cast<core::ItemSet>(~core::ItemSet{0});
        rig.tutorial.pages = {ITEMS};
        const Entity panel = rig.build();
        const Entity grid = rig.kids(panel).at(1);
        ASSERT_EQ(rig.get<ui::Node>(grid)->display, ui::Display::Grid);
        EXPECT_EQ(rig.get<ui::Node>(grid)->grid_template_columns.size(), c.columns);
        // Rows are counted as the distinct top edges of the cells. Cells of one row share the very
        // same y, so an exact comparison is enough.
        std::vector<float> tops;
        for (const Entity cell : rig.kids(grid)) {
            const float y = rig.ui_app.get<ui::ComputedNode>(cell).position.y;
            if (std::find(tops.begin(), tops.end(), y) == tops.end()) tops.push_back(y);
        }
        EXPECT_EQ(tops.size(), c.rows);
        std::vector<float> phases;
        for (const Entity e : rig.with<Bob>(grid)) phases.push_back(rig.get<Bob>(e)->phase);
        // The grid without items has no first cell, so the checks that index it have to be
        // skipped.
        if (c.none) continue;
        // Each icon's bobbing starts 0.7 after the one before it, so neighbours do not move
        // together. The floats are compared exactly, and the last two are written as products to
        // round as a product does.
        EXPECT_EQ(phases, (std::vector<float>{0.0f, 0.7f, 1.4f, 0.7f * 3.0f, 0.7f * 4.0f}));
        EXPECT_EQ(rig.texts(rig.kids(grid)[0]),
                  (std::vector<std::string>{"Dynamite +1", "one more dynamite at a time"}));
    }
}

// The info column beside the map holds the arena's sentence, with a badge before it for the arenas
// that have one. The badge adds no text of its own, so the sentence is the only string expected in
// either case.
TEST(TutorialScreen, TheMapPage) {
    const struct {
        uint8_t arena;
        texts::Language lang;
        std::string sentence;
        std::optional<uint64_t> badge;
    } cases[] = {
        {0, texts::Language::En, "The usual arena, no surprises.", std::nullopt},
        {3, texts::Language::Es, "Las cintas lo llevan todo; el fuego en la palanca las invierte.",
         4019},
        {8, texts::Language::Pt, "Água rasa atrasa o passo e molha o vesko.", 4029},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sentence);
        PageRig rig;
        rig.settings.lang = c.lang;
        rig.tutorial.pages = {{PAGE_MAP, c.arena}};
        const Entity panel = rig.build();
        const Entity body = rig.kids(panel).at(1);
        const Entity info = rig.kids(body).at(1);
        EXPECT_EQ(rig.texts(info), std::vector<std::string>{c.sentence});
        // With a badge the first child is a box 30 wide whose second child shows the picture;
        // without one the first child is the sentence's own text node.
        const auto first = rig.kids(info).at(0);
        if (c.badge) {
            EXPECT_EQ(rig.size(first).width, 30.0f);
            EXPECT_TRUE(rig.ui_app.shows(rig.kids(first).at(1), *c.badge));
        } else {
            EXPECT_NE(rig.get<ui::Text>(first), nullptr) << "no badge before the words";
        }
    }
    // An arena not built above, asked for directly by language and number.
    EXPECT_EQ(parts::arena_sentence(texts::Language::En, 2), "Crystals bend the blast.");
}

}  // namespace
}  // namespace dunavrel_client::tutorial
