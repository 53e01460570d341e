// The controls screen and a player's controls page as built, their nodes found by their roles:
// where the cards stand, the figure's size, the texts and colours of a card, the key caps, the
// capture's looks and the hint bar; the moves of their keys; and what their rows do when pressed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include "client/src/base/common/common.hpp"
#include "client/src/shell/options_screen/options_screen.hpp"
#include "client/tests/shell/menu/menu_rig.hpp"
#include "client/tests/shell/options_screen/nav_app.hpp"
#include "client/tests/support/temp_dir.hpp"
#include "engine/src/app/plugins.hpp"
#include "engine/src/ecs/hierarchy.hpp"
#include "engine/src/ui/picking.hpp"

namespace dunavrel_client::options_screen {

namespace nav = screen_nav;
namespace {

namespace engine = dunavrel_engine;
namespace ui = dunavrel_engine::ui;
using engine::render::LinearColor;
using input::NavAction;
using K = menu::MenuRowKind;
using menu::row_of;
using menu::ScreenKind;
using menu::testing::MenuRig;

// Colours written out as numbers and not taken from the kit, so the expectations do not move along
// with the code under test.
LinearColor gold() {
    return LinearColor::srgb(1.0f, 0.831f, 0.298f);
}
LinearColor grey() {
    return LinearColor::srgb(0.478f, 0.525f, 0.62f);
}

// The menu's world with a controls page built from its rows, as the screen system hands it.
struct ControlsRig : MenuRig {
    // The page's player goes into the screen's argument after `on` has set the screen, and `build`
    // hands the stored member on to the row builder.
    explicit ControlsRig(ScreenKind kind, uint64_t player = 0) : kind(kind), player(player) {
        on(kind, {0});
        state().screen.arg = player;
    }

    // Gathers the inputs from the world and builds the page. `focus`, `phones`, `capture`,
    // `rows_override` and any settings must be set before the call, since they are read here once
    // and a later change shows only after another build.
    void build(uint32_t width, uint32_t height, bool touch = false) {
        const auto& s = world.resource<settings::Settings>();
        const auto& net = world.resource<menu::Net>();
        const auto& online = world.resource<menu::OnlineUi>();
        const menu::MenuState& st = world.resource<menu::MenuState>();
        const menu::RowContext ctx{net, online, s, st.text_edit, 0.0, false, false, touch, false};
        const std::vector<MenuRow> rows =
            rows_override ? *rows_override
                          : menu::menu_screen_rows(st.screen.kind, player,
                                                   dunavrel_core::Mode::Classic, ctx, false);
        in = menu_screen::ScreenInputs{};
        in.rows = rows;
        // One entry of texts per row, in the same order, so that a row and its texts share an
        // index.
        for (const MenuRow& row : rows)
            in.row_texts.push_back(
                menu::menu_row_texts(row, s, world.resource<session::MatchSetup>(), {}, ctx));
        in.focus = focus;
        in.viewport = {width, height};
        in.options_geometry = menu_screen::options_geometry(in.viewport, touch);
        in.touch_layout = touch;
        in.language = s.lang;
        // A pointer into the world's resource, not a copy. `in` is kept after the build because
        // some tests spawn single parts from it.
        in.settings = &s;
        in.capture = capture;
        in.pad_count = phones;
        in.screen = st.screen;
        rebuild([&](engine::ChildCommands& parent) {
            if (kind == ScreenKind::ControlsScreen)
                build_controls_screen(parent, in);
            else
                build_player_controls_screen(parent, in, player);
        });
    }
    template <class F>
    void rebuild(F&& build) {
        // The earlier root goes first, so the lookups by role find only the page just built. Tests
        // call this directly to replace a whole page by one card or section.
        for (const engine::Entity e : built) world.despawn(e);
        auto root = world.commands().spawn(ui::Node{});
        built = {root.id()};
        root.with_children(build);
        // Commands are deferred. Until the flush the new nodes cannot be found in the world.
        world.flush();
    }

    template <class T>
    std::vector<std::pair<engine::Entity, T>> all() {
        return testing::all_with<T>(world);
    }
    std::vector<engine::Entity> children(engine::Entity e) {
        return testing::children_of(world, e);
    }
    template <class T>
    std::vector<std::pair<engine::Entity, T>> under(engine::Entity e) {
        // Depth first, with the entity itself before its children, so the results follow the order
        // in the tree. `texts_under` relies on this when a test compares a whole list such as
        // "Bomb", "A".
        std::vector<std::pair<engine::Entity, T>> out;
        if (const auto* c = world.get<T>(e)) out.emplace_back(e, *c);
        for (const engine::Entity k : children(e))
            for (const auto& found : under<T>(k)) out.push_back(found);
        return out;
    }
    std::vector<std::string> texts_under(engine::Entity e) {
        std::vector<std::string> out;
        for (const auto& [_, t] : under<ui::Text>(e)) out.push_back(t.text);
        return out;
    }
    // The colour of the first text that matches exactly. An absent text gives nullopt, which
    // equals no colour, so a comparison also fails when the text is not there.
    std::optional<LinearColor> colour_of(engine::Entity e, const std::string& text) {
        for (const auto& [_, t] : under<ui::Text>(e))
            if (t.text == text) return t.color;
        return std::nullopt;
    }
    // The turns of the images under `e` that carry one.
    std::vector<float> image_turns(engine::Entity e) {
        // Unturned images are left out, so an arrow that points up adds nothing to the list.
        std::vector<float> out;
        for (const auto& [at, turn] : under<ui::UiTransform>(e))
            if (world.get<ui::ImageNode>(at) != nullptr && turn.rotation != 0.0f)
                out.push_back(turn.rotation);
        return out;
    }
    // Compares the colours exactly, so the expected tint must be the same value the screen uses,
    // not a near one.
    bool has_tint(engine::Entity e, const LinearColor& tint) {
        for (const auto& [_, image] : under<ui::ImageNode>(e))
            if (image.color == tint) return true;
        return false;
    }
    template <class T>
    engine::Entity one() {
        const auto found = all<T>();
        // A wrong count fails the test without ending it. With none found the caller gets an empty
        // entity, with several the first.
        EXPECT_EQ(found.size(), 1u);
        return found.empty() ? engine::Entity{} : found[0].first;
    }
    engine::Entity card_of(uint64_t p) {
        for (const auto& [e, card] : all<ControlsCard>())
            if (card.player == p) return e;
        // Reports the player that has no card, since the empty entity returned next says nothing
        // about what was missing.
        ADD_FAILURE() << "no card for player " << p;
        return {};
    }
    engine::Entity binding_card(uint8_t section) {
        for (const auto& [e, card] : all<BindingCard>())
            if (card.section == section) return e;
        ADD_FAILURE() << "no binding card " << int{section};
        return {};
    }
    engine::Entity row_at(uint64_t position) {
        for (const auto& [e, row] : all<BindingRow>())
            if (row.position == position) return e;
        ADD_FAILURE() << "no binding row at " << position;
        return {};
    }
    // Dereferences without a check, so it is only for entities known to carry a node. The
    // reference is into the world and does not outlast a rebuild.
    const ui::Node& node(engine::Entity e) { return *world.get<ui::Node>(e); }
    engine::Entity parent_of(engine::Entity e) { return world.get<engine::ChildOf>(e)->parent; }
    // The figure's tile: its size, and the scale its figure (16 x 24 at scale 1) is drawn at.
    struct Figure {
        // The zeros are what `figure_under` gives when it finds no single tile, a value that
        // matches none of the expected sizes.
        float width = 0, height = 0, scale = 0;
        friend bool operator==(const Figure&, const Figure&) = default;
    };
    Figure figure_under(engine::Entity e) {
        const auto tiles = under<ControlsFigure>(e);
        // Needs exactly one tile below the entity. The figure is the tile's last child, and its
        // width over 16 is the scale: 32 wide means scale 2.
        if (tiles.size() != 1) return {};
        const engine::Entity tile = tiles[0].first;
        const engine::Entity figure = children(tile).back();
        return {node(tile).width.value, node(tile).height.value, node(figure).width.value / 16.0f};
    }

    ScreenKind kind;
    uint64_t player = 0;
    uint64_t focus = 0;
    uint8_t phones = 0;
    std::optional<menu::BindingCapture> capture;
    // When set, these rows replace those the menu would list, for pages with missing or extra
    // rows.
    std::optional<std::vector<MenuRow>> rows_override;
    menu_screen::ScreenInputs in;
    // The root of the page that stands now, which the next rebuild removes.
    std::vector<engine::Entity> built;
};

// Views whose content is `content` wide (the panel's left edge at `x`) and whose panel is
// `panel` high.
uint32_t view_width_for(float content) {
    // The margins take 12 from the width: a content of 500 needs a view of 512.
    return static_cast<uint32_t>(content) + 12;
}
uint32_t view_height_for(float panel) {
    // The parts above and below the panel take 63 from the height: a panel of 150 needs a view of
    // 213.
    return static_cast<uint32_t>(panel) + 63;
}

// The player card takes 112 and a gap of 4, so the keyboard starts at 116. Two columns of 190 with
// 4 between them end at 500. At 501 the columns keep the whole number 190 and the spare pixel
// widens the gap, so the right column starts at 311.
TEST(PlayerControlsLayout, ThreeColumnsStandAtTheirPlaces) {
    const struct {
        float content;
        float keyboard, right, column;
    } cases[] = {{500.0f, 116.0f, 310.0f, 190.0f}, {501.0f, 116.0f, 311.0f, 190.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.content);
        ControlsRig rig(ScreenKind::PlayerControlsScreen, 1);
        rig.build(view_width_for(c.content), 270);
        // Places are compared relative to the panel's left edge, which the geometry works out from
        // the view.
        const float x = rig.in.options_geometry.x0;
        const ui::Node& card = rig.node(rig.one<PlayerControlsCard>());
        EXPECT_EQ(card.left.value, x);
        EXPECT_EQ(card.width.value, 112.0f);
        const ui::Node& keyboard = rig.node(rig.binding_card(KEYBOARD_SECTION));
        EXPECT_EQ(keyboard.left.value, x + c.keyboard);
        EXPECT_EQ(keyboard.width.value, c.column);
        EXPECT_EQ(keyboard.flex_direction, ui::FlexDirection::Column) << "rows under the title";
        const engine::Entity gamepad = rig.binding_card(GAMEPAD_SECTION);
        // The gamepad card has no place of its own: the column that holds it is positioned, and
        // the hint bar shares that column.
        const engine::Entity right = rig.parent_of(gamepad);
        EXPECT_EQ(rig.node(right).left.value, x + c.right);
        EXPECT_EQ(rig.node(right).width.value, c.column);
        // The gamepad card, then the hint bar filling the rest of the column.
        const auto column = rig.children(right);
        ASSERT_EQ(column.size(), 2u);
        EXPECT_EQ(column[0], gamepad);
        EXPECT_NE(rig.world.get<BindingHintBar>(column[1]), nullptr);
        EXPECT_EQ(rig.node(column[1]).flex_grow, 1.0f);
    }
}

TEST(PlayerControlsLayout, TheFigureGrowsWithThePanel) {
    using Figure = ControlsRig::Figure;
    // The tile's height fits the panel less 62, held between 60 and 150. A panel of 150 gives 88,
    // one of 300 would give 238 and is cut to 150, and one of 100 would give 38 and is raised to
    // 60.
    const struct {
        float panel;
        Figure figure;
    } cases[] = {{150.0f, {100.0f, 88.0f, 2.0f}},
                 {300.0f, {100.0f, 150.0f, 3.0f}},
                 {100.0f, {100.0f, 60.0f, 2.0f}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.panel);
        ControlsRig rig(ScreenKind::PlayerControlsScreen, 0);
        rig.build(480, view_height_for(c.panel));
        EXPECT_EQ(rig.figure_under(rig.one<PlayerControlsCard>()), c.figure);
    }
}

TEST(PlayerControlsLayout, ANarrowViewStacksTheCardsInOneScrollingColumn) {
    ControlsRig rig(ScreenKind::PlayerControlsScreen, 2);
    // 390 wide is in the narrow layout, where the player card is compact and its tile is a 54
    // square at scale 1.
    rig.build(390, 700);
    const engine::Entity card = rig.one<PlayerControlsCard>();
    EXPECT_TRUE(rig.world.get<PlayerControlsCard>(card)->compact);
    EXPECT_EQ(rig.node(card).height.value, 64.0f);
    EXPECT_EQ(rig.figure_under(card), (ControlsRig::Figure{54.0f, 54.0f, 1.0f}));
    const engine::Entity column = rig.parent_of(card);
    // The scroll position is on the column that holds all four parts, so they scroll together.
    EXPECT_NE(rig.world.get<ui::ScrollPosition>(column), nullptr);
    const auto order = rig.children(column);
    // Asserted before the entries are indexed. The hint bar comes second here, above both binding
    // cards, and not last as in the wide layout.
    ASSERT_EQ(order.size(), 4u);
    EXPECT_EQ(order[0], card);
    EXPECT_NE(rig.world.get<BindingHintBar>(order[1]), nullptr);
    EXPECT_EQ(order[2], rig.binding_card(KEYBOARD_SECTION));
    EXPECT_EQ(order[3], rig.binding_card(GAMEPAD_SECTION));
    EXPECT_EQ(rig.node(order[2]).flex_direction, ui::FlexDirection::Column);
    // In the wide view the bar grows to fill its column. In a scrolling column it keeps its own
    // height.
    EXPECT_EQ(rig.node(order[1]).flex_grow, 0.0f);
}

// Three gaps of 4 leave 488 for four cards, so each is 122 wide and they start 126 apart. A single
// action row spans the two middle columns, 122 + 4 + 122 = 248 from 126. Three action rows share
// the width as (500 - 8) / 3 = 164, 168 apart.
TEST(ControlsLayout, CardsTilesAndActionRowsFollowThePanel) {
    // A content 500 wide: columns of 122, 4 apart.
    const struct {
        const char* name;
        float panel;
        std::vector<K> actions;
        ControlsRig::Figure tile;
        std::vector<std::pair<float, float>> rows;  // left from x, width
    } cases[] = {
        {"one action, short panel",
         172.0f,
         {K::RestoreControls},
         {112.0f, 36.0f, 1.0f},
         {{126.0f, 248.0f}}},
        {"three actions, tall panel",
         322.0f,
         {K::RestoreControls, K::PhonePads, K::UseAsPad},
         {112.0f, 66.0f, 2.0f},
         {{0.0f, 164.0f}, {168.0f, 164.0f}, {336.0f, 164.0f}}},
        {"no action", 172.0f, {}, {112.0f, 36.0f, 1.0f}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ControlsRig rig(ScreenKind::ControlsScreen);
        std::vector<MenuRow> rows;
        // The four player entries come first and the actions after them, the order the menu's own
        // rows have.
        for (uint64_t p = 0; p < 4; ++p) rows.push_back(row_of(K::PlayerControls, 0, p));
        for (const K kind : c.actions) rows.push_back(row_of(kind));
        rig.rows_override = rows;
        rig.build(view_width_for(500.0f), view_height_for(c.panel));
        const float x = rig.in.options_geometry.x0;
        for (uint64_t p = 0; p < 4; ++p) {
            const ui::Node& card = rig.node(rig.card_of(p));
            EXPECT_EQ(card.left.value, x + 126.0f * static_cast<float>(p));
            EXPECT_EQ(card.width.value, 122.0f);
            // The 22 below the cards is the action row's 18 and a gap of 4. The space stays
            // reserved when there is no action row.
            EXPECT_EQ(card.height.value, c.panel - 22.0f);
        }
        EXPECT_EQ(rig.figure_under(rig.card_of(0)), c.tile);
        std::vector<std::pair<float, float>> placed;
        for (const auto& [e, _] : rig.all<ControlsActionRow>()) {
            const ui::Node& row = rig.node(e);
            // The row's top is 18 above the panel's bottom edge, so it ends exactly on it.
            EXPECT_EQ(row.top.value, rig.in.options_geometry.panel_bottom - 18.0f);
            placed.emplace_back(row.left.value - x, row.width.value);
        }
        // The entities come in no promised order, so the places are sorted from left to right
        // before the comparison.
        std::sort(placed.begin(), placed.end());
        EXPECT_EQ(placed, c.rows);
    }
}

TEST(ControlsLayout, ACardInALayoutWithoutPixelsTakesTheDefaultTile) {
    ControlsRig rig(ScreenKind::ControlsScreen);
    // The first build is only there to fill `rig.in`, and its page is removed by the rebuild that
    // follows.
    rig.build(480, 270);
    // A default node has no pixel size to fit the tile to, so the card falls back on 90 by 62 at
    // scale 2.
    rig.rebuild([&](engine::ChildCommands& parent) {
        spawn_player_controls_summary(parent, rig.in, 1, ui::Node{}, false);
    });
    EXPECT_EQ(rig.figure_under(rig.card_of(1)), (ControlsRig::Figure{90.0f, 62.0f, 2.0f}));
}

// Player 2 has no row here. Player 3's card must still stand at 3 * 126 = 378 from the edge, so
// the place comes from the player's number and not from the position in the list.
TEST(ControlsLayout, AMissingPlayerEntryLeavesItsColumnEmpty) {
    ControlsRig rig(ScreenKind::ControlsScreen);
    rig.rows_override =
        std::vector<MenuRow>{row_of(K::PlayerControls, 0, 0), row_of(K::PlayerControls, 0, 1),
                             row_of(K::PlayerControls, 0, 3), row_of(K::RestoreControls)};
    rig.build(view_width_for(500.0f), 270);
    EXPECT_EQ(rig.all<ControlsCard>().size(), 3u);
    EXPECT_EQ(rig.node(rig.card_of(3)).left.value, rig.in.options_geometry.x0 + 3.0f * 126.0f);
}

// Players and gamepads are stored from 0 and shown from 1: player 3 reads "Player 4" and gamepad 1
// reads "Gamepad 2". The icon is gold with a gamepad assigned and grey without one.
TEST(ControlsTexts, ThePlayerCardsNameColourAndGamepad) {
    const struct {
        settings::Language lang;
        uint64_t player;
        std::optional<uint8_t> pad;
        std::vector<std::string> texts;
        LinearColor icon;
    } cases[] = {
        {settings::Language::En, 3, std::nullopt, {"Player 4", "Purple", "Gamepad: none"}, grey()},
        {settings::Language::Pt,
         3,
         std::nullopt,
         {"Jogador 4", "Roxo", "Controle: nenhum"},
         grey()},
        {settings::Language::En, 0, 1, {"Player 1", "Red", "Gamepad 2"}, gold()},
        {settings::Language::Es, 0, 1, {"Jugador 1", "Rojo", "Mando 2"}, gold()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.texts[0]);
        // The same texts and colours must appear on the overview's card and on the card of the
        // player's own page, which are found by different roles.
        for (const ScreenKind kind :
             {ScreenKind::ControlsScreen, ScreenKind::PlayerControlsScreen}) {
            ControlsRig rig(kind, c.player);
            rig.settings().lang = c.lang;
            rig.settings().players[c.player].gamepad = c.pad;
            rig.build(480, 270);
            const engine::Entity card = kind == ScreenKind::ControlsScreen
                                            ? rig.card_of(c.player)
                                            : rig.one<PlayerControlsCard>();
            const auto texts = rig.texts_under(card);
            for (const std::string& t : c.texts)
                EXPECT_NE(std::find(texts.begin(), texts.end(), t), texts.end()) << t;
            EXPECT_TRUE(rig.has_tint(card, c.icon));
            // The third text is the gamepad line: light when a gamepad is assigned, and as grey as
            // its icon when there is none.
            EXPECT_EQ(rig.colour_of(card, c.texts[2]),
                      c.pad ? LinearColor::srgb(0.925f, 0.949f, 0.988f) : grey());
        }
    }
}

TEST(ControlsTexts, KeyCapsShowArrowsAsGlyphsAndOtherKeysByName) {
    using settings::KeyCode;
    ControlsRig rig(ScreenKind::ControlsScreen);
    auto& keys = rig.settings().players[0].keys;
    // Slots 0 and 2 get arrows and slot 4 a letter, so a single card shows both kinds of cap.
    keys[0] = KeyCode::ArrowUp;
    keys[2] = KeyCode::ArrowLeft;
    keys[4] = KeyCode::KeyX;
    rig.build(480, 270);
    const engine::Entity card = rig.card_of(0);
    const auto texts = rig.texts_under(card);
    // The arrow's name must not appear as text, since the cap draws a glyph in its place.
    EXPECT_EQ(std::find(texts.begin(), texts.end(),
                        menu::binding_label(settings::Language::En, KeyCode::ArrowUp)),
              texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(),
                        menu::binding_label(settings::Language::En, KeyCode::KeyX)),
              texts.end());
    // Up unturned; left turned by 270 degrees.
    const auto turns = rig.image_turns(card);
    EXPECT_NE(std::find_if(
                  turns.begin(), turns.end(),
                  [](float r) { return std::abs(r - 1.5f * std::numbers::pi_v<float>) < 1e-4f; }),
              turns.end());

    // The label function takes degrees, while the built node above carries radians.
    EXPECT_EQ(binding_cap_label(settings::Language::En, KeyCode::ArrowUp),
              ui_kit::KeyCapLabel::arrow(0.0f));
    EXPECT_EQ(binding_cap_label(settings::Language::En, KeyCode::ArrowLeft),
              ui_kit::KeyCapLabel::arrow(270.0f));
}

TEST(ControlsTexts, ThePhoneRowCountsThePhones) {
    // The count appears in brackets only when a phone is connected: 2 gives "(2)" and 0 gives the
    // bare label.
    const struct {
        settings::Language lang;
        uint8_t phones;
        const char* label;
    } cases[] = {{settings::Language::En, 2, "Phone controllers (2)"},
                 {settings::Language::En, 0, "Phone controllers"},
                 {settings::Language::Pt, 2, "Controles de celular (2)"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        ControlsRig rig(ScreenKind::ControlsScreen);
        rig.settings().lang = c.lang;
        rig.phones = c.phones;
        // The rows are set by hand so that the phone row is on the page whatever the menu would
        // list in this world.
        rig.rows_override = std::vector<MenuRow>{row_of(K::PlayerControls, 0, 0),
                                                 row_of(K::RestoreControls), row_of(K::PhonePads)};
        rig.build(480, 270);
        for (const auto& [e, row] : rig.all<ControlsActionRow>()) {
            if (row.kind == K::PhonePads) {
                EXPECT_EQ(rig.texts_under(e), std::vector<std::string>{c.label});
            }
        }
    }
}

// The capture's device is 0 for keys and 1 for gamepad buttons, and its second value is the
// action. Action 5 on the keys is row 1 + 5 = 6, and action 0 on the buttons is row 1 + 8 + 0 = 9.
TEST(ControlsTexts, APendingCaptureLightsItsRowAndTheHintBar) {
    const struct {
        const char* name;
        settings::Language lang;
        std::optional<menu::BindingCapture> capture;
        bool touch;
        std::string hint;
        LinearColor hint_colour;
    } cases[] = {
        {"key capture on the touch layout", settings::Language::En,
         menu::BindingCapture{0, 5, 1, 0.0f, 1}, true, "Press a key… (click or wait 5 s to cancel)",
         gold()},
        {"button capture", settings::Language::En, menu::BindingCapture{1, 0, 1, 0.0f, 1}, false,
         "Press a gamepad button… (click or wait 5 s to cancel)", gold()},
        {"button capture in Portuguese", settings::Language::Pt,
         menu::BindingCapture{1, 0, 1, 0.0f, 1}, false,
         "Aperte um botão no controle… (clique ou espere 5 s para cancelar)", gold()},
        {"no capture", settings::Language::En, std::nullopt, false,
         "Press Enter on a row, then the new key. A key does one thing only: binding it removes "
         "it from where it was.",
         LinearColor::srgb(0.659f, 0.714f, 0.824f)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ControlsRig rig(ScreenKind::PlayerControlsScreen, 1);
        rig.settings().lang = c.lang;
        // Without a capture the row at 6 is merely focused, so the same checks cover a lit and an
        // unlit row.
        rig.capture = c.capture;
        // The rows: gamepad choice, eight keys (Detonate at 6), four buttons (Bomb at 9).
        const uint64_t waiting = !c.capture ? 6 : c.capture->device == 0 ? 6 : 9;
        // The focus stands on the waiting row, as it does when the capture was started from there.
        rig.focus = waiting;
        // The touch case uses a tall view of 720 by 1280, the others the small wide one.
        rig.build(c.touch ? 720 : 480, c.touch ? 1280 : 270, c.touch);
        const engine::Entity bar = rig.one<BindingHintBar>();
        EXPECT_EQ(rig.world.get<BindingHintBar>(bar)->capturing, c.capture.has_value());
        EXPECT_EQ(rig.colour_of(bar, c.hint), c.hint_colour);
        // Gold in the bar appears exactly when a capture runs. The same holds for the cap in the
        // row checked further down.
        EXPECT_EQ(rig.has_tint(bar, ui_kit::kit_gold()), c.capture.has_value()) << "the Enter cap";

        const engine::Entity row = rig.row_at(waiting);
        const BindingRow mark = *rig.world.get<BindingRow>(row);
        EXPECT_EQ(mark.waiting, c.capture.has_value());
        // A waiting row is marked as focused on any layout. Without a capture, the focus mark
        // belongs to the layouts that are not touch.
        EXPECT_EQ(mark.focused, c.capture.has_value() || !c.touch);
        const auto texts = rig.texts_under(row);
        EXPECT_EQ(std::find(texts.begin(), texts.end(), "…") != texts.end(), c.capture.has_value());
        EXPECT_EQ(rig.has_tint(row, ui_kit::kit_gold()), c.capture.has_value()) << "the lit cap";
        // Only the waiting row shows the dots.
        for (const auto& [e, other] : rig.all<BindingRow>()) {
            if (other.position != waiting) {
                EXPECT_FALSE(other.waiting) << other.position;
            }
        }
    }
}

TEST(ControlsTexts, ButtonRowsNameTheirButtonsAndTheFocusLightsOnlyItsCard) {
    using dunavrel_engine::input::GamepadButton;
    ControlsRig rig(ScreenKind::PlayerControlsScreen, 0);
    // Slot 3 is the last of the four buttons, at row 1 + 8 + 3 = 12. This button has no label, so
    // its cap must show "?".
    rig.settings().players[0].pad[3] = GamepadButton::Mode;
    rig.settings().players[0].gamepad = std::nullopt;
    // Row 3 is among the keys at 1 to 8, so the keyboard card is highlighted and the gamepad card,
    // with all its rows, is not.
    rig.focus = 3;  // a key row
    rig.build(480, 270);
    EXPECT_EQ(rig.texts_under(rig.row_at(12)), (std::vector<std::string>{"Taunt", "?"}));
    EXPECT_EQ(rig.texts_under(rig.row_at(9)), (std::vector<std::string>{"Bomb", "A"}));
    EXPECT_TRUE(rig.world.get<BindingCard>(rig.binding_card(KEYBOARD_SECTION))->highlighted);
    const engine::Entity gamepad = rig.binding_card(GAMEPAD_SECTION);
    EXPECT_FALSE(rig.world.get<BindingCard>(gamepad)->highlighted);
    for (const auto& [_, row] : rig.under<BindingRow>(gamepad)) EXPECT_FALSE(row.focused);
    // The gamepad choice: "none" between two arrows, gold while not focused.
    EXPECT_EQ(rig.colour_of(rig.row_at(0), "none"), gold());
}

// With no positions the section still draws its card and title, so a caller may pass an empty
// list.
TEST(ControlsTexts, AnEmptyPositionListGivesATitledCardWithoutRows) {
    ControlsRig rig(ScreenKind::PlayerControlsScreen, 0);
    rig.build(480, 270);
    rig.rebuild([&](engine::ChildCommands& parent) {
        // Spawned alone from the inputs of the page built before, so the only card found
        // afterwards is this one.
        spawn_binding_section(parent, rig.in, KEYBOARD_SECTION, {}, std::nullopt, 200.0f);
    });
    const engine::Entity card = rig.binding_card(KEYBOARD_SECTION);
    EXPECT_TRUE(rig.under<BindingRow>(card).empty());
    EXPECT_EQ(rig.texts_under(card), std::vector<std::string>{"Keyboard"});
}

// The rows of the controls screen and of a player's page.
std::vector<MenuRow> controls_rows(bool phones) {
    // Players take positions 0 to 3 and restoring 4. With phones, the phone row is 5 and the use
    // as a pad 6. The focus numbers in the tests below are these positions.
    std::vector<MenuRow> rows;
    for (uint64_t p = 0; p < 4; ++p) rows.push_back(row_of(K::PlayerControls, 0, p));
    rows.push_back(row_of(K::RestoreControls));
    if (phones) {
        rows.push_back(row_of(K::PhonePads));
        rows.push_back(row_of(K::UseAsPad));
    }
    return rows;
}
std::vector<MenuRow> player_rows() {
    // Position 0 is the gamepad choice, then come eight keys and four buttons, 13 rows in all with
    // 12 as the last.
    std::vector<MenuRow> rows{row_of(K::PlayerGamepad, 0, 1)};
    for (uint8_t a = 0; a < 8; ++a) rows.push_back(row_of(K::KeyBinding, a, 1));
    for (uint8_t a = 0; a < 4; ++a) rows.push_back(row_of(K::PadBinding, a, 1));
    return rows;
}

TEST(ControlsInput, TheControlsScreenMovesBetweenThePlayersAndTheBar) {
    // An empty outcome means this rule does not decide and the press goes on to the list's general
    // rule. That differs from `DoNothing`, which takes the press and moves nothing.
    const std::optional<nav::NavOutcome> list_rule;
    const struct {
        const char* name;
        bool phones;
        bool wide;
        uint64_t focus;
        NavAction code;
        uint64_t last_player;
        // What the step must return for that press. The remembered player matters only for going
        // up from the bar, where 2 leads back to card 2 and a value of 9 is held to the last card,
        // 3.
        std::optional<nav::NavOutcome> outcome;
    } cases[] = {
        {"down from a player, no phone rows", false, true, 1, NavAction::Down, 0,
         nav::MoveFocus{4}},
        {"up from a player", true, true, 1, NavAction::Up, 0, nav::DoNothing{}},
        {"right to the next player", true, true, 1, NavAction::Right, 0, nav::MoveFocus{2}},
        {"left from the first player", true, true, 0, NavAction::Left, 0, nav::DoNothing{}},
        {"right from the last player", true, true, 3, NavAction::Right, 0, nav::DoNothing{}},
        {"up from the bar to the last player focused", true, true, 5, NavAction::Up, 2,
         nav::MoveFocus{2}},
        {"up from the bar, capped at the fourth", true, true, 6, NavAction::Up, 9,
         nav::MoveFocus{3}},
        {"along the bar", true, true, 4, NavAction::Right, 0, nav::MoveFocus{5}},
        {"the bar does not wrap", true, true, 6, NavAction::Right, 0, nav::DoNothing{}},
        {"down from the bar", true, true, 4, NavAction::Down, 0, nav::DoNothing{}},
        {"confirm goes on", true, true, 1, NavAction::Confirm, 0, list_rule},
        {"narrow goes on", true, false, 1, NavAction::Down, 0, list_rule},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(nav::controls_focus_step(controls_rows(c.phones), c.focus, c.code, c.wide,
                                           c.last_player),
                  c.outcome);
    }
    std::vector<MenuRow> no_bar = controls_rows(false);
    // Removes the restore row, so only the players remain. Down then has no target and must do
    // nothing, not move past the end.
    no_bar.pop_back();
    EXPECT_EQ(nav::controls_focus_step(no_bar, 0, NavAction::Down, true, 0),
              std::optional<nav::NavOutcome>{nav::DoNothing{}});
}

// Up and down run through keys and buttons in a ring that includes the gamepad choice. Sideways,
// keys 2 to 5 pair with buttons 9 to 12, so 2 goes right to 9 and 9 goes left to 2. On a narrow
// view the cards are stacked, and sideways presses on a key or button do nothing.
TEST(ControlsInput, APlayersPageWalksItsRowsAndCrossesBetweenItsCards) {
    // Positions: 0 gamepad choice, 1-8 keys (up .. taunt), 9-12 buttons (bomb .. taunt).
    const std::optional<nav::NavOutcome> list_rule;
    const struct {
        const char* name;
        bool wide;
        uint64_t focus;
        NavAction code;
        std::optional<nav::NavOutcome> outcome;
    } cases[] = {
        {"down from the last button wraps to the first key", true, 12, NavAction::Down,
         nav::MoveFocus{1}},
        {"up from the first key wraps to the last button", true, 1, NavAction::Up,
         nav::MoveFocus{12}},
        {"down from the last key to the gamepad choice", true, 8, NavAction::Down,
         nav::MoveFocus{0}},
        {"right from bomb, the fifth key, to the last button", true, 5, NavAction::Right,
         nav::MoveFocus{12}},
        {"right from down to the first button", true, 2, NavAction::Right, nav::MoveFocus{9}},
        {"left from the first button to down", true, 9, NavAction::Left, nav::MoveFocus{2}},
        {"left on a key", true, 3, NavAction::Left, nav::DoNothing{}},
        {"right on a button", true, 10, NavAction::Right, nav::DoNothing{}},
        {"left steps the gamepad choice", true, 0, NavAction::Left, nav::StepRow{-1}},
        {"right steps it on a narrow view too", false, 0, NavAction::Right, nav::StepRow{1}},
        {"narrow: right on a key", false, 3, NavAction::Right, nav::DoNothing{}},
        {"narrow: left on a button", false, 10, NavAction::Left, nav::DoNothing{}},
        {"confirm starts the capture (list rule), wide", true, 3, NavAction::Confirm, list_rule},
        {"and narrow", false, 3, NavAction::Confirm, list_rule},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(nav::player_controls_focus_step(player_rows(), c.focus, c.code, c.wide),
                  c.outcome);
    }
}

// The menu in a headless app, 480 wide.
struct ControlsApp : testing::NavApp {
    // At 480 by 270 the controls screen uses its wide rule, where sideways presses move between
    // the players.
    ControlsApp() { world().insert_resource(ui::UiSurface{{480.0f, 270.0f}, 1.0f}); }
    // All the codes given arrive within one frame, so a test that needs separate steps calls this
    // once for each.
    void keys(std::vector<NavAction> codes) { frame_with(std::move(codes)); }
};

TEST(ControlsInput, UpFromTheBarReturnsToThePlayerLastFocused) {
    ControlsApp app;
    app.show(menu::screen_number(ScreenKind::ControlsScreen));
    // The screen gets a frame of its own first, so that its rows exist before a key is read.
    app.frame();
    app.keys({NavAction::Right});
    app.keys({NavAction::Right});
    // Two presses lead from player 0 to player 2. This is asserted because the return further down
    // means nothing from another start.
    ASSERT_EQ(app.focus(), 2u);
    app.keys({NavAction::Down});
    ASSERT_EQ(app.focus(), 4u) << "restore defaults";
    app.keys({NavAction::Up});
    EXPECT_EQ(app.focus(), 2u);
    // The memory is kept apart from the focus, which was on the bar in between. Without it, going
    // up could not know which card to return to.
    EXPECT_EQ(app.world().resource<MenuInputLocal>().controls_player, 2u);
}

TEST(ControlsActions, PressingTheRowsDoesWhatTheyStandFor) {
    ControlsRig rig(ScreenKind::ControlsScreen);
    rig.rows_override = controls_rows(true);
    // Stands in for the real start: it writes a marker into the settings, which the check after
    // the press looks for.
    rig.world.insert_resource(menu::StartLocalController{[](engine::World& w) {
        w.resource_mut<settings::Settings>()->player_name = "controller";
    }});
    // Two controls are moved away from the defaults, so that restoring has something to undo.
    rig.settings().players[2].gamepad = std::nullopt;
    rig.settings().players[0].keys[4] = settings::KeyCode::KeyZ;
    rig.build(480, 270);
    // Triggers the same event a press raises on the entity and then flushes, so that the effects
    // of the observers are in the world before a check reads it.
    const auto press = [&](engine::Entity e) {
        rig.world.trigger(e, ui::Activate{});
        rig.world.flush();
    };
    const auto row_of_kind = [&](K kind) {
        // Finds the action row by its kind, so the presses do not depend on where the rows stand.
        for (const auto& [e, row] : rig.all<ControlsActionRow>())
            if (row.kind == kind) return e;
        ADD_FAILURE();
        return engine::Entity{};
    };

    press(row_of_kind(K::RestoreControls));
    EXPECT_EQ(rig.settings().players, settings::default_controls());
    // The press also moves the focus to the pressed row, which is at 4 behind the four players.
    EXPECT_EQ(rig.state().focus, 4u);

    press(row_of_kind(K::PhonePads));
    // The rig records the calls made to it. Only the start of the entry is compared, so the
    // arguments are left open.
    EXPECT_NE(std::find_if(rig.calls.begin(), rig.calls.end(),
                           [](const std::string& c) { return c.starts_with("start_pad_relay"); }),
              rig.calls.end());

    press(row_of_kind(K::UseAsPad));
    EXPECT_EQ(rig.settings().player_name, "controller");

    // Comes last because it leaves the controls screen: the card's player, 2, becomes the argument
    // of the page that opens.
    press(rig.card_of(2));
    EXPECT_EQ(rig.state().screen.kind, menu::screen_number(ScreenKind::PlayerControlsScreen));
    EXPECT_EQ(rig.state().screen.arg, 2u);
}

// Restoring the defaults after changes, with the settings saver running: the default controls
// reach settings.json, written once.
TEST(ControlsActions, RestoringTheDefaultsWritesTheSettingsOnce) {
    // Declared before the app, so the directory is removed only after the app is gone.
    dunavrel_client::testing::TempDir dir;
    engine::App app;
    // The environment is a table with a single entry that leads the configuration directory into
    // the temporary one, so no real settings are read or written. It goes in before the plugins
    // that may look it up.
    app.insert_resource(common::env::SharedEnv{
        dunavrel_core::env::Environment::from_table({{"XDG_CONFIG_HOME", dir.path().string()}})});
    app.add_plugins<&engine::headless_plugins, &settings::plugin>();
    app.world().insert_resource(menu::MenuState{});
    app.world().insert_resource(menu::MenuView{});
    app.world().add_message<audio::PlaySfx>();
    const std::filesystem::path file = dir.path() / "dunavrel" / "settings.json";
    app.update();  // the first frame never saves
    // Changes made after the first frame, so the next update has something to save.
    app.world().resource_mut<settings::Settings>()->players[1].keys[0] = settings::KeyCode::KeyT;
    app.world().resource_mut<settings::Settings>()->players[3].gamepad = std::nullopt;
    app.update();
    ASSERT_TRUE(std::filesystem::exists(file));
    // The file is removed after the first save, so its presence later proves a new write and not
    // this one.
    std::filesystem::remove(file);

    // Applies the row's action directly, without a page or a press.
    menu::apply_menu_action(app.world(), row_of(K::RestoreControls), 0, true);
    app.update();
    EXPECT_EQ(app.world().resource<settings::Settings>().players, settings::default_controls());
    // The fallback text contains neither key name, so if nothing was written the search for
    // "ArrowUp" fails and the message shows why.
    const std::string text = common::files::read_file(file).value_or("<missing>");
    EXPECT_EQ(text.find("\"KeyT\""), std::string::npos) << text;
    EXPECT_NE(text.find("\"ArrowUp\""), std::string::npos) << text;
    // Removed once more and followed by one update. With the settings unchanged the saver must not
    // write, so the file has to stay away.
    std::filesystem::remove(file);
    app.update();
    EXPECT_FALSE(std::filesystem::exists(file)) << "written once";
}

}  // namespace
}  // namespace dunavrel_client::options_screen
