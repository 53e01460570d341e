// The options page as built, its nodes found by their roles: one column or two by the view's
// width, the scrolling area's height, the level meters, the language, the phone mark, which
// card lights, the touch layout; and the page in the headless app, moved by keys.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "client/src/shell/options_screen/options_screen.hpp"
#include "client/tests/shell/menu/menu_rig.hpp"
#include "client/tests/shell/menu_screen/menu_world.hpp"
#include "client/tests/shell/options_screen/nav_app.hpp"
#include "engine/src/ecs/hierarchy.hpp"
#include "engine/src/input/button_input.hpp"
#include "engine/src/input/key_code.hpp"
#include "engine/src/ui/picking.hpp"

namespace dunavrel_client::options_screen {
namespace {

namespace engine = dunavrel_engine;
namespace ui = dunavrel_engine::ui;
using K = menu::MenuRowKind;
using menu::ScreenKind;
using menu::testing::MenuRig;

// The menu's world with the options page built from its state, as the screen system hands it.
struct PageRig : MenuRig {
    PageRig() { on(ScreenKind::OptionsScreen, {0}); }

    // Builds the page afresh for a view size and layout. The state's rows are listed first, then
    // texts, geometry and view data are put into `in`, and the real builder runs under a new root.
    // The default focus of 1 is the first row past the first header. Entities found before a build
    // are gone after it, so tests look them up again.
    void build(uint32_t width, uint32_t height, bool touch, uint64_t focus = 1) {
        // The earlier page goes first, otherwise the queries by component would find the cards and
        // bars of both pages.
        for (const engine::Entity e : built) world.despawn(e);
        built.clear();
        const auto& s = world.resource<settings::Settings>();
        const auto& net = world.resource<menu::Net>();
        const auto& online = world.resource<menu::OnlineUi>();
        const menu::MenuState& st = world.resource<menu::MenuState>();
        const menu::RowContext ctx{net, online, s, st.text_edit, 0.0, false, false, touch, false};
        in = menu_screen::ScreenInputs{};
        // Rows and row_texts run in parallel: the text at index i belongs to the row at index i.
        // Both start empty because `in` was just reset.
        in.rows =
            menu::menu_screen_rows(st.screen.kind, 0, dunavrel_core::Mode::Classic, ctx, false);
        for (const MenuRow& row : in.rows)
            in.row_texts.push_back(
                menu::menu_row_texts(row, s, world.resource<session::MatchSetup>(), {}, ctx));
        in.focus = focus;
        in.viewport = {width, height};
        // Geometry comes from the viewport and the touch flag, so it has to be worked out again
        // whenever either changes.
        in.options_geometry = menu_screen::options_geometry(in.viewport, touch);
        in.touch_layout = touch;
        in.language = s.lang;
        // These pointers lead to the world's own resources, so `in` sees later changes to them and
        // must not outlive the world.
        in.settings = &s;
        in.view.settings = &s;
        in.view.net = &net;
        in.view.online = &online;
        in.view.text_edit = &st.text_edit;
        in.pad_count = phones;
        // The spawn is queued, yet the root's id is known at once and can be kept for the next
        // despawn. Nodes and components can be queried only after the flush below.
        auto root = world.commands().spawn(ui::Node{});
        built.push_back(root.id());
        root.with_children([&](engine::ChildCommands& parent) { build_options_page(parent, in); });
        world.flush();
    }

    template <class T>
    std::vector<std::pair<engine::Entity, T>> all() {
        return testing::all_with<T>(world);
    }
    std::vector<engine::Entity> children(engine::Entity e) {
        return testing::children_of(world, e);
    }
    // Walks depth first: the entity's own text, then each child's subtree in child order.
    std::vector<std::string> texts_under(engine::Entity e) {
        std::vector<std::string> out;
        if (const auto* t = world.get<ui::Text>(e)) out.push_back(t->text);
        for (const engine::Entity k : children(e))
            for (const std::string& s : texts_under(k)) out.push_back(s);
        return out;
    }
    // The same walk as texts_under for a component of type T, returning copies that stay valid
    // when the page is rebuilt.
    template <class T>
    std::vector<T> under(engine::Entity e) {
        std::vector<T> out;
        if (const auto* c = world.get<T>(e)) out.push_back(*c);
        for (const engine::Entity k : children(e))
            for (const T& c : under<T>(k)) out.push_back(c);
        return out;
    }
    // Looks in the rows of the last build, so build() has to run before it. A kind that isn't
    // listed gives the row count, one past the last index, without a failure.
    uint64_t first(K kind) const {
        const auto at = std::find_if(in.rows.begin(), in.rows.end(),
                                     [&](const MenuRow& r) { return r.kind == kind; });
        return static_cast<uint64_t>(at - in.rows.begin());
    }
    // A bar carries its row's index as position, which is how a kind leads to its entity. When no
    // bar matches, a failure is recorded and a default entity returned.
    engine::Entity bar_of(K kind) {
        for (const auto& [e, bar] : all<OptionsRowBar>())
            if (bar.position == first(kind)) return e;
        ADD_FAILURE() << "no bar for kind " << static_cast<int>(kind);
        return {};
    }
    // The cards' sections in the order they stand, column by column.
    std::vector<std::vector<uint8_t>> columns() {
        // The page area has two shapes: in one column the cards are its direct children, in two it
        // holds column nodes which hold the cards. Unless exactly one area exists, the result is
        // empty and the caller's comparison fails.
        std::vector<std::vector<uint8_t>> out;
        const auto areas = all<OptionsPageArea>();
        if (areas.size() != 1) return out;
        const auto add = [&](engine::Entity column) {
            out.emplace_back();
            // Children without an OptionsCard are passed over, so other nodes in a column don't
            // upset the order.
            for (const engine::Entity card : children(column))
                if (const auto* c = world.get<OptionsCard>(card)) out.back().push_back(c->section);
        };
        if (areas[0].second.one_column)
            add(areas[0].first);
        else
            for (const engine::Entity column : children(areas[0].first)) add(column);
        return out;
    }
    // Gives the bare number without its unit. The entity must have a Node, as the pointer isn't
    // checked.
    float width_of(engine::Entity e) { return world.get<ui::Node>(e)->width.value; }

    // Kept after the build so that tests can look up row indices in it, or change its rows and
    // build again.
    menu_screen::ScreenInputs in;
    std::vector<engine::Entity> built;
    // Read at the next build, where it becomes the page's pad count; changing it alone leaves a
    // built page as it was.
    uint8_t phones = 0;
};

TEST(OptionsPage, OneColumnBelow400AndTwoColumnsFrom400) {
    PageRig rig;
    // 399 and 400 stand on the two sides of the switch: sections 0 to 3 in one list, then {0, 1}
    // beside {2, 3}.
    rig.build(399, 300, false);
    EXPECT_EQ(rig.columns(), (std::vector<std::vector<uint8_t>>{{0, 1, 2, 3}}));
    const auto narrow = rig.all<OptionsPageArea>();
    ASSERT_EQ(narrow.size(), 1u);
    EXPECT_TRUE(narrow[0].second.one_column);
    EXPECT_NE(rig.world.get<ui::ScrollPosition>(narrow[0].first), nullptr);

    rig.build(400, 300, false);
    EXPECT_EQ(rig.columns(), (std::vector<std::vector<uint8_t>>{{0, 1}, {2, 3}}));
    const auto wide = rig.all<OptionsPageArea>();
    ASSERT_EQ(wide.size(), 1u);
    // A content width of 388: two columns of 192.
    for (const engine::Entity column : rig.children(wide[0].first))
        EXPECT_EQ(rig.width_of(column), 192.0f);
}

TEST(OptionsPage, TheTwoColumnAreaTakesTheViewLessItsBarsAndNeverUnder40) {
    PageRig rig;
    // The bars take 54: 700 - 54 = 646. For a height of 80 that would leave 26, so the lower limit
    // of 40 applies.
    for (const auto& [height, area] : {std::pair{700u, 646.0f}, std::pair{80u, 40.0f}}) {
        rig.build(480, height, false);
        const auto found = rig.all<OptionsPageArea>();
        ASSERT_EQ(found.size(), 1u);
        EXPECT_EQ(rig.world.get<ui::Node>(found[0].first)->height.value, area) << height;
    }
}

TEST(OptionsPage, LevelMetersLightTheirBarsAndReadTheLevel) {
    PageRig rig;
    rig.settings().music_volume = 7;
    rig.build(480, 270, false);
    // The bar is looked up again on each call, because a rebuild replaces its entity. Ten meter
    // bars are expected whatever the level, and the count is of those marked lit.
    auto lit = [&] {
        const auto bars = rig.under<LevelMeterBar>(rig.bar_of(K::MusicVolume));
        EXPECT_EQ(bars.size(), 10u);
        return std::count_if(bars.begin(), bars.end(),
                             [](const LevelMeterBar& b) { return b.lit; });
    };
    auto reads = [&](const std::string& text) {
        const auto texts = rig.texts_under(rig.bar_of(K::MusicVolume));
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    };
    EXPECT_EQ(lit(), 7);
    EXPECT_TRUE(reads("70%"));

    // A step up from the top level of 10 wraps to 0, so no bar is lit and the text reads 0%.
    rig.settings().music_volume = 10;
    menu::apply_menu_action(rig.world, menu::row_of(K::MusicVolume), 1, false);
    rig.build(480, 270, false);
    EXPECT_EQ(lit(), 0);
    EXPECT_TRUE(reads("0%"));
}

TEST(OptionsPage, LanguageStepRewritesEveryText) {
    PageRig rig;
    rig.settings().lang = settings::Language::Es;
    // One step forward from Spanish gives Portuguese. The action changes just the settings, so the
    // page has to be built again before its texts are read.
    menu::apply_menu_action(rig.world, menu::row_of(K::Language), 1, false);
    ASSERT_EQ(rig.settings().lang, settings::Language::Pt);
    rig.build(480, 270, false);
    const auto language = rig.texts_under(rig.bar_of(K::Language));
    EXPECT_NE(std::find(language.begin(), language.end(), "Português"), language.end());
    // Texts are gathered from the cards and compared whole, so the accent in \"Áudio\" keeps it
    // apart from \"Audio\".
    std::vector<std::string> all;
    for (const auto& [card, _] : rig.all<OptionsCard>())
        for (const std::string& t : rig.texts_under(card)) all.push_back(t);
    for (const char* pt : {"Jogo", "Áudio", "Vídeo", "Idioma", "Música", "Tremor da tela",
                           "Servidor", "Teste de som", "Endereço do servidor online"})
        EXPECT_NE(std::find(all.begin(), all.end(), pt), all.end()) << pt;
    // English and Spanish words must be gone: finding the new words alone wouldn't show a text
    // left in another language.
    for (const char* other : {"Game", "Audio", "Music", "Screen shake", "Juego", "Language"})
        EXPECT_EQ(std::find(all.begin(), all.end(), other), all.end()) << other;
}

TEST(OptionsPage, ThePhoneMarkCountsPhonesInGoldOrOffersTheCodeInGrey) {
    PageRig rig;
    // Gives no colour when the text isn't there, so a missing mark fails the same comparison as a
    // wrong colour.
    const auto colour_of = [&](const std::string& text) {
        std::optional<dunavrel_engine::render::LinearColor> found;
        for (const ui::Text& t : rig.under<ui::Text>(rig.bar_of(K::PhonePads)))
            if (t.text == text) found = t.color;
        return found;
    };
    rig.phones = 2;
    rig.build(480, 270, false);
    EXPECT_EQ(colour_of("2/4"), dunavrel_engine::render::LinearColor::srgb(1.0f, 0.831f, 0.298f));
    rig.phones = 0;
    rig.build(480, 270, false);
    EXPECT_EQ(colour_of("QR"), dunavrel_engine::render::LinearColor::srgb(0.659f, 0.714f, 0.824f));
}

TEST(OptionsPage, TheFocusedRowsCardLightsOnTheDesktopOnly) {
    PageRig rig;
    const auto lit_sections = [&] {
        std::vector<uint8_t> out;
        for (const auto& [_, card] : rig.all<OptionsCard>())
            if (card.highlighted) out.push_back(card.section);
        return out;
    };
    // This first build only fills the row list, since first() in the next call is worked out
    // before that build starts. The touch pair below repeats it because the touch list has its own
    // rows, and the same row can have another index there.
    rig.build(480, 270, false);
    rig.build(480, 270, false, rig.first(K::ScreenShake));
    EXPECT_EQ(lit_sections(), std::vector<uint8_t>{2});
    rig.build(720, 1280, true);
    rig.build(720, 1280, true, rig.first(K::ScreenShake));
    EXPECT_TRUE(lit_sections().empty());
}

TEST(OptionsPage, TouchShowsResolutionTallRowsNoPreviewAndPressesEveryRow) {
    PageRig rig;
    rig.build(720, 1280, true);
    // The order expected on touch, with the resolution row between effects and shake. The loop
    // checks that each kind's first row directly follows the one before.
    const menu::MenuRowKind video[] = {K::VisualEffects, K::Resolution, K::ScreenShake, K::Flashes};
    for (std::size_t i = 0; i + 1 < std::size(video); ++i)
        EXPECT_EQ(rig.first(video[i]) + 1, rig.first(video[i + 1]));
    for (const auto& [e, bar] : rig.all<OptionsRowBar>()) {
        EXPECT_TRUE(bar.pressable) << bar.position;
        // The build was given focus 1, yet no bar may show it in the touch layout.
        EXPECT_FALSE(bar.focused) << bar.position;
        EXPECT_EQ(rig.world.get<ui::Node>(e)->min_height.value, 26.0f);
        EXPECT_NE(rig.world.get<ui::Button>(e), nullptr);
    }
    EXPECT_TRUE(rig.all<Preview>().empty());

    // The desktop keeps the steppers' and strips' rows to their own buttons, and shows the
    // preview at the end of Video.
    rig.build(480, 270, false);
    std::vector<uint64_t> unpressed;
    for (const auto& [_, bar] : rig.all<OptionsRowBar>())
        if (!bar.pressable) unpressed.push_back(bar.position);
    // Query order isn't row order, so the positions are sorted. The expected list names its kinds
    // in the order their rows stand on the page.
    std::sort(unpressed.begin(), unpressed.end());
    EXPECT_EQ(unpressed,
              (std::vector<uint64_t>{rig.first(K::Language), rig.first(K::OthersTaunts),
                                     rig.first(K::MusicVolume), rig.first(K::SfxVolume),
                                     rig.first(K::VisualEffects), rig.first(K::ScreenShake)}));
    EXPECT_EQ(rig.all<Preview>().size(), 1u);
}

TEST(OptionsPage, ASectionListedTwiceShowsOnceInTwoColumnsAndTwiceInOne) {
    PageRig rig;
    rig.build(480, 270, false);
    std::vector<MenuRow> rows = rig.in.rows;
    // A second header for section 1 with one row under it, added at the end after section 3.
    rows.push_back(menu::row_of(K::Section, 1));
    rows.push_back(menu::row_of(K::SoundTest));
    rig.in.rows = rows;
    // Keeps row_texts as long as rows by filling the two new places with the sound test's texts;
    // the builder needs a text entry for each row.
    rig.in.row_texts.resize(rows.size(), rig.in.row_texts[rig.first(K::SoundTest)]);
    // PageRig::build() would list the rows from the menu state again and lose the two added ones,
    // so this repeats just its spawning part with the edited input.
    const auto rebuild = [&](uint32_t width) {
        for (const engine::Entity e : rig.built) rig.world.despawn(e);
        rig.in.viewport = {width, 270};
        rig.in.options_geometry = menu_screen::options_geometry(rig.in.viewport, false);
        auto root = rig.world.commands().spawn(ui::Node{});
        rig.built = {root.id()};
        root.with_children([&](engine::ChildCommands& p) { build_options_page(p, rig.in); });
        rig.world.flush();
    };
    rebuild(480);
    EXPECT_EQ(rig.columns(), (std::vector<std::vector<uint8_t>>{{0, 1}, {2, 3}}));
    rebuild(390);
    // One column follows the row list and starts a card at each header, which gives 0, 1, 2, 3 and
    // then 1 again. Two columns place each section once.
    EXPECT_EQ(rig.columns(), (std::vector<std::vector<uint8_t>>{{0, 1, 2, 3, 1}}));
}

TEST(OptionsPage, PressesAndHoversQueueTheRowCommands) {
    PageRig rig;
    rig.build(480, 270, false);
    const engine::Entity flashes = rig.bar_of(K::Flashes);
    const bool before = rig.settings().flashes;
    // The press is triggered on the bar itself, and what it queues takes effect at the flush, so
    // the focus is read after that.
    rig.world.trigger(flashes, ui::Activate{});
    rig.world.flush();
    EXPECT_EQ(rig.state().focus, rig.first(K::Flashes));
    EXPECT_EQ(rig.settings().flashes, before) << "a press only moves the focus";

    // Hovering alone moves the focus, with no press needed.
    rig.world.trigger(rig.bar_of(K::SoundTest), ui::PointerOver{});
    rig.world.flush();
    EXPECT_EQ(rig.state().focus, rig.first(K::SoundTest));
}

// The menu in a headless app, with where the options page shows its scroll.
struct PageApp : testing::NavApp {
    // Reads the scroll position from the page area's own component, which is what the screen
    // shows. With no such area it records a failure and gives -1, which matches no expected
    // offset.
    float shown_offset() {
        std::optional<float> y;
        world().query<const OptionsPageArea, const ui::ScrollPosition>().each(
            [&](engine::Entity, const OptionsPageArea&, const ui::ScrollPosition& p) { y = p.y; });
        EXPECT_TRUE(y.has_value());
        return y.value_or(-1.0f);
    }
};

TEST(OptionsPageApp, RightThenDownMovesTheFocusAndScrollsItIntoView) {
    using input::NavAction;
    PageApp app;
    // A height of 200 less 54 for the bars gives the 146 high view used below, too short for the
    // whole page. The width of 480 gives two columns.
    app.world().insert_resource(ui::UiSurface{{480.0f, 200.0f}, 1.0f});
    app.show(menu::screen_number(ScreenKind::OptionsScreen));
    app.world().resource_mut<menu::MenuState>()->focus = 3;  // phone controllers
    ASSERT_TRUE(app.frame());
    EXPECT_FALSE(app.frame()) << "a steady frame builds nothing";

    EXPECT_TRUE(app.frame_with({NavAction::Right}));
    EXPECT_EQ(app.focus(), 13u) << "flashes, across in the right column";
    EXPECT_EQ(app.shown_offset(), 0.0f);
    // No codes this time: the move has settled, so the screen system finds nothing to rebuild.
    EXPECT_FALSE(app.frame_with({}));

    // Down from 13 meets the title at 14, which can't take the focus, and goes on to 15.
    EXPECT_TRUE(app.frame_with({NavAction::Down}));
    EXPECT_EQ(app.focus(), 15u) << "the server field, past Online's title";
    // The Online card (top 143, bottom 190) brought up into a view 146 high.
    EXPECT_EQ(app.shown_offset(), 48.0f);
    // The drag state must agree with the shown offset. Bringing the card's bottom into view takes
    // 190 - 146 = 44, and the 48 leaves 4 below it.
    EXPECT_EQ(app.world().resource<menu_screen::ScrollDrag>().offset, 48.0f);
    EXPECT_FALSE(app.frame_with({}));
}

}  // namespace
}  // namespace dunavrel_client::options_screen
