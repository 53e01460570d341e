// The hub's focus over laid-out panels: the default target, moves and their limits, the
// reading-order fallback, rebuilds and vanished controls, pop-ups, confirm and tab keys, the
// My maps selection, typing, scrolling into view, the menu row kept in view, and the ring.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "client/src/base/common/common.hpp"
#include "client/src/base/editor_icons/editor_icons.hpp"
#include "client/src/base/settings/settings.hpp"
#include "client/src/link/net/net.hpp"
#include "client/src/maps/editor/actions.hpp"
#include "client/src/maps/editor/chain.hpp"
#include "client/src/maps/editor/editor.hpp"
#include "client/src/maps/editor/hub/art.hpp"
#include "client/src/maps/editor/hub_nav/nav.hpp"
#include "client/src/maps/rate/rate.hpp"
#include "client/src/match/audio/audio.hpp"
#include "client/src/match/touch/touch.hpp"
#include "client/tests/maps/editor/doc_rig.hpp"
#include "client/tests/support/ui_app.hpp"
#include "core/src/maps/custom/new.hpp"
#include "core/src/maps/custom/write.hpp"
#include "engine/src/ecs/hierarchy.hpp"
#include "engine/src/input/button_input.hpp"
#include "engine/src/input/key_code.hpp"

namespace dunavrel_client::editor {
namespace {

namespace core = dunavrel_core;
namespace engine = dunavrel_engine;
namespace ui = dunavrel_engine::ui;
using engine::Entity;
using engine::input::KeyCode;
using hub_nav::HubFocus;
using hub_nav::Nav;
using hub_nav::NavCandidate;
using hub_nav::NavScope;
using NavAction = dunavrel_client::input::NavAction;

// A control's identity in the hand-built panels.
EditorAction id(uint64_t n) {
    return EditorAction::with_id(ActionCode::SetNewSize, n);
}

Draft draft_of(uint64_t number, std::string name) {
    Draft d;
    d.id = number;
    d.name = std::move(name);
    d.body = core::write_custom_map(core::new_blank_custom_map(core::CustomMapKind::Arena, 15, 13));
    return d;
}

// An app with the UI layout and the navigation: over the editor's own panels (`real`), or over
// panels a test spawns by hand under `root`.
struct NavRig {
    explicit NavRig(bool real = false) {
        engine::World& w = world();
        w.insert_resource(common::NoSave{});
        w.insert_resource(common::env::SharedEnv{core::env::Environment::from_table({})});
        w.insert_resource(net::Net{});
        settings::Settings english;
        english.lang = texts::Language::En;
        w.insert_resource(english);
        w.insert_resource(engine::render::Assets<engine::render::Image>{});
        w.insert_resource(hub_art::Thumbs{});
        // Loaded already, so that a tab switch asks nothing of the server.
        community::CommunityState community;
        community.page_status.state = community::PageState::Loaded;
        w.insert_resource(std::move(community));
        w.insert_resource(icons::Icons{});
        w.insert_resource(view::Frame{});
        w.insert_resource(touch::ScrollDrag{});
        w.insert_resource(menu::MenuState{});
        w.insert_resource(rate::Rate{});
        w.insert_resource(dunavrel_client::input::InputMode::Gamepad);
        w.insert_resource(engine::input::ButtonInput<KeyCode>{});
        w.insert_resource(HubFocus{});
        w.add_message<audio::PlaySfx>();
        w.insert_resource(community::EditorSide{});
        fill_community_side(w);
        Editor editor;
        editor.hub_tab = real ? 1 : 2;
        w.insert_resource(std::move(editor));
        Drafts drafts;
        if (real) drafts.list = {draft_of(7, "Galeria funda"), draft_of(3, "Poço")};
        w.insert_resource(std::move(drafts));
        using engine::system;
        if (real)
            ui.app.add_systems(engine::Update, engine::chain(system<&navigate_editor_hub>(),
                                                             system<&keep_menu_selection_in_view>(),
                                                             system<&build_editor_panels>(),
                                                             system<&update_nav_rings>()));
        else
            ui.app.add_systems(engine::Update, engine::chain(system<&navigate_editor_hub>(),
                                                             system<&keep_menu_selection_in_view>(),
                                                             system<&update_nav_rings>()));
        ui::Node node;
        node.width = ui::Val::px(480.0f);
        node.height = ui::Val::px(270.0f);
        if (!real) root = w.spawn(node).id();
    }
    engine::World& world() { return ui.world(); }
    Editor& editor() { return world().resource_mut<Editor>().bypass(); }
    HubFocus& focus() { return world().resource_mut<HubFocus>().bypass(); }
    std::optional<EditorAction> focused() { return world().resource<HubFocus>().focus; }
    float offset() { return world().resource<touch::ScrollDrag>().offset; }

    // One frame with these keys just pressed.
    void frame(std::initializer_list<KeyCode> keys = {}) {
        auto& input = world().resource_mut<engine::input::ButtonInput<KeyCode>>().bypass();
        for (const KeyCode k : keys) input.press(k);
        ui.app.update();
        input.release_all();
        input.clear();
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }

    // A node at (x, y) of w x h under `parent`, and a control there.
    Entity panel(Entity parent, float x, float y, float w, float h) {
        ui::Node node;
        node.position_type = ui::PositionType::Absolute;
        node.left = ui::Val::px(x);
        node.top = ui::Val::px(y);
        node.width = ui::Val::px(w);
        node.height = ui::Val::px(h);
        const Entity e = world().spawn(node).id();
        world().insert(e, engine::ChildOf{parent});
        return e;
    }
    Entity control(Entity parent, EditorAction action, float x, float y, float w = 40.0f,
                   float h = 20.0f) {
        const Entity e = panel(parent, x, y, w, h);
        world().insert(e, Nav{action});
        return e;
    }
    // A 3 x 2 grid of controls 1-6, row by row.
    void grid() {
        for (uint64_t n = 0; n < 6; ++n)
            control(root, id(n + 1), 20.0f + 60.0f * static_cast<float>(n % 3),
                    20.0f + 40.0f * static_cast<float>(n / 3));
    }
    void clear_root() {
        for (const Entity e : children(root)) world().despawn(e);
    }
    std::vector<Entity> children(Entity e) {
        const auto* list = world().get<engine::Children>(e);
        return list != nullptr ? list->entities : std::vector<Entity>{};
    }
    // The rings and the controls they sit on.
    std::vector<Entity> ring_parents() {
        std::vector<Entity> out;
        world().query<const hub_nav::Ring>().each([&](Entity e, const hub_nav::Ring&) {
            out.push_back(world().get<engine::ChildOf>(e)->parent);
        });
        return out;
    }
    Entity with_action(const EditorAction& action) {
        Entity found{};
        world().query<const Nav>().each([&](Entity e, const Nav& n) {
            if (n.action == action && found == Entity{}) found = e;
        });
        return found;
    }

    test_support::UiApp ui{{480.0f, 270.0f}};
    Entity root{};
};

TEST(HubNav, TheHubOnMyMapsFocusesItsTabAndFollowsTheFocusIntoAnEntry) {
    NavRig rig(true);
    rig.frames(2);
    EXPECT_EQ(rig.focused(), EditorAction::with_small(ActionCode::SetHubTab, 1));
    EXPECT_FALSE(rig.world().resource<Editor>().selected.has_value());

    // Moving onto an entry selects it; confirming the selected entry opens it.
    std::optional<EditorAction> entry;
    for (int press = 0; press < 6 && !entry; ++press) {
        rig.frame({KeyCode::ArrowDown});
        rig.frame();
        if (rig.focused() && rig.focused()->kind() == ActionCode::PickHubEntry)
            entry = rig.focused();
    }
    ASSERT_TRUE(entry.has_value());
    const Editor& editor = rig.world().resource<Editor>();
    ASSERT_TRUE(editor.selected.has_value());
    EXPECT_EQ(editor.selected->kind, entry->first);
    EXPECT_EQ(editor.selected->id, entry->second);
    EXPECT_FALSE(editor.editing);
    rig.frame({KeyCode::Enter});
    ASSERT_TRUE(rig.world().resource<Editor>().editing);
    EXPECT_EQ(rig.world().resource<Editor>().doc->draft_id, entry->second);
}

TEST(HubNav, TypingMovesNothingButTheContextStillFollows) {
    NavRig rig(true);
    rig.frames(2);
    const auto before = rig.focused();
    menu::TextEdit edit;
    edit.kind = menu::TextFieldKind::CommunitySearch;
    rig.world().resource_mut<menu::MenuState>()->text_edit = edit;
    rig.frame({KeyCode::ArrowDown});
    rig.frame({KeyCode::ArrowRight});
    rig.frame({KeyCode::KeyE});
    EXPECT_EQ(rig.focused(), before);
    EXPECT_EQ(rig.world().resource<Editor>().hub_tab, 1);
    rig.editor().hub_tab = 2;
    rig.frame();
    EXPECT_EQ(rig.world().resource<HubFocus>().context->tab, 2);
    EXPECT_FALSE(rig.focused().has_value());
}

TEST(HubNav, MovesStopAtTheEdgesAndFallBackToReadingOrder) {
    struct Case {
        const char* what;
        std::vector<KeyCode> keys;
        uint64_t expected;
    };
    // Controls 1 2 3 over 4 5 6; the default focus is the first in reading order.
    const Case cases[] = {
        {"nothing pressed", {}, 1},
        {"left on the first", {KeyCode::ArrowLeft}, 1},
        {"up on the top row", {KeyCode::ArrowRight, KeyCode::ArrowUp}, 2},
        {"down then right", {KeyCode::ArrowDown, KeyCode::ArrowRight}, 5},
        {"right on the last",
         {KeyCode::ArrowDown, KeyCode::ArrowRight, KeyCode::ArrowRight, KeyCode::ArrowRight},
         6},
        {"right at the end of a row goes on to the next row",
         {KeyCode::ArrowRight, KeyCode::ArrowRight, KeyCode::ArrowRight},
         4},
        {"left at the start of a row goes back to the row above",
         {KeyCode::ArrowDown, KeyCode::ArrowLeft},
         3},
    };
    for (const Case& c : cases) {
        NavRig rig;
        rig.grid();
        rig.frames(2);
        for (const KeyCode k : c.keys) rig.frame({k});
        EXPECT_EQ(rig.focused(), id(c.expected)) << c.what;
    }
}

TEST(HubNav, ANeighbourWithoutVerticalOverlapIsReachedOnlyByReadingOrder) {
    NavRig rig;
    rig.control(rig.root, id(1), 10.0f, 10.0f);
    rig.control(rig.root, id(2), 60.0f, 32.0f);  // right of 1, below its bottom edge
    rig.frames(2);
    const std::vector<NavCandidate> candidates = {{id(1), {10, 10, 50, 30}},
                                                  {id(2), {60, 32, 100, 52}}};
    EXPECT_FALSE(hub_nav::best_nav_move(candidates, 0, NavAction::Right).has_value());
    rig.frame({KeyCode::ArrowRight});
    EXPECT_EQ(rig.focused(), id(2));
    rig.frame({KeyCode::ArrowLeft});
    EXPECT_EQ(rig.focused(), id(1));
}

TEST(HubNav, ScoringSkipsControlsNotLaidOutYet) {
    NavRig rig;
    rig.control(rig.root, id(1), 200.0f, 100.0f);
    rig.frames(2);
    // Built after the last layout: no rectangle yet, so it is not at (0, 0) for an up move.
    rig.control(rig.root, id(2), 200.0f, 10.0f);
    rig.frame({KeyCode::ArrowUp});
    EXPECT_EQ(rig.focused(), id(1));
    rig.frame({KeyCode::ArrowUp});
    EXPECT_EQ(rig.focused(), id(2));
}

// A page whose default target comes later (a map page still loading): the focus waits on the
// first control in reading order, then goes to the default once it is built, unless a key moved
// it meanwhile; a confirm there acts on the default, not on the stand-in.
TEST(HubNav, AFocusStandingInForALateDefaultGoesToItOnceBuilt) {
    const EditorAction later = EditorAction::with_small(ActionCode::SetNewKind, 0);
    struct Case {
        const char* what;
        std::optional<KeyCode> key;
        EditorAction expected;
    };
    const Case cases[] = {
        {"untouched: to the default", std::nullopt, later},
        {"moved by a key: kept", KeyCode::ArrowRight, id(2)},
    };
    for (const Case& c : cases) {
        NavRig rig;
        rig.control(rig.root, id(1), 20.0f, 20.0f);
        rig.control(rig.root, id(2), 80.0f, 20.0f);
        rig.frames(2);
        ASSERT_EQ(rig.focused(), id(1)) << c.what;
        if (c.key) rig.frame({*c.key});
        rig.control(rig.root, later, 20.0f, 80.0f);
        rig.frames(2);
        EXPECT_EQ(rig.focused(), c.expected) << c.what;
        // Later controls never pull a focus the player already has.
        rig.control(rig.root, EditorAction::with_small(ActionCode::SetHubTab, 2), 80.0f, 80.0f);
        rig.frames(2);
        EXPECT_EQ(rig.focused(), c.expected) << c.what;
    }
}

TEST(HubNav, RebuildsKeepTheFocusAndAVanishedControlGivesWayToTheNearest) {
    // The same actions again: kept.
    {
        NavRig rig;
        rig.grid();
        rig.frames(2);
        rig.frame({KeyCode::ArrowRight});
        rig.clear_root();
        rig.grid();
        rig.frames(4);
        EXPECT_EQ(rig.focused(), id(2));
    }
    struct Case {
        const char* what;
        std::vector<KeyCode> keys;
        int quiet_runs;
        std::optional<uint64_t> expected;
    };
    const Case cases[] = {
        {"two runs bridge a rebuild", {}, 2, 2},
        {"the third run takes the nearest", {}, 3, 12},
        {"a key takes the nearest at once", {KeyCode::Enter}, 0, 12},
    };
    for (const Case& c : cases) {
        NavRig rig;
        rig.grid();
        rig.frames(2);
        rig.frame({KeyCode::ArrowRight});
        ASSERT_EQ(rig.focused(), id(2));
        // Control 2 is gone; 12 stands nearest to where it was.
        rig.clear_root();
        rig.control(rig.root, id(11), 20.0f, 20.0f);
        rig.control(rig.root, id(12), 90.0f, 24.0f);
        rig.control(rig.root, id(13), 140.0f, 100.0f);
        rig.frame();  // laid out, not yet seen
        for (int i = 0; i < c.quiet_runs; ++i) rig.frame();
        if (!c.keys.empty()) rig.frame({c.keys.front()});
        EXPECT_EQ(rig.focused(), id(*c.expected)) << c.what;
    }
}

TEST(HubNav, APopUpTakesTheFocusAndGivesItBackScrolledIntoView) {
    NavRig rig;
    rig.editor().hub_tab = 1;
    // The page: a scroll area whose second control lies below its bottom edge.
    const Entity page = rig.panel(rig.root, 0.0f, 0.0f, 480.0f, 270.0f);
    rig.world().insert(page, NavScope{});
    const Entity area = rig.panel(page, 10.0f, 20.0f, 200.0f, 100.0f);
    ui::Node scroll = *rig.world().get<ui::Node>(area);
    scroll.overflow = ui::Overflow::scroll_y();
    rig.world().insert(area, scroll);
    rig.world().insert(area, touch::DragScroll{});
    rig.control(area, EditorAction::with_small(ActionCode::SetHubTab, 1), 0.0f, 10.0f);
    rig.control(area, id(5), 0.0f, 150.0f);
    rig.frames(2);
    rig.focus().focus = id(5);
    rig.frame();
    rig.world().resource_mut<touch::ScrollDrag>()->offset = 0.0f;

    // The confirmation opens over the page.
    rig.editor().confirm_delete = 7;
    const Entity popup = rig.panel(rig.root, 100.0f, 60.0f, 200.0f, 100.0f);
    rig.world().insert(popup, NavScope{});
    rig.control(popup, EditorAction::with_id(ActionCode::DeleteDraft, 7), 10.0f, 40.0f);
    rig.control(popup, EditorAction::of(ActionCode::CancelDeleteDraft), 100.0f, 40.0f);
    rig.frames(2);
    EXPECT_EQ(rig.focused(), EditorAction::of(ActionCode::CancelDeleteDraft));
    // Nothing of the page under it is in reach.
    rig.frame({KeyCode::ArrowLeft});
    EXPECT_EQ(rig.focused(), EditorAction::with_id(ActionCode::DeleteDraft, 7));
    rig.frame({KeyCode::ArrowLeft});
    rig.frame({KeyCode::ArrowUp});
    EXPECT_EQ(rig.focused(), EditorAction::with_id(ActionCode::DeleteDraft, 7));

    // Closed: back where it was, scrolled so its bottom sits 6 px above the area's.
    rig.editor().confirm_delete.reset();
    rig.world().despawn(popup);
    rig.frame();
    EXPECT_EQ(rig.focused(), id(5));
    EXPECT_FLOAT_EQ(rig.offset(), 150.0f + 20.0f - (100.0f - 6.0f));
}

TEST(HubNav, ConfirmsCountOncePerFrameAndOppositeTabKeysCancel) {
    NavRig rig;
    rig.control(rig.root, EditorAction::with_step(ActionCode::MoveActionCursor, 1), 20.0f, 20.0f);
    rig.frames(2);
    rig.frame({KeyCode::Enter, KeyCode::Space, KeyCode::NumpadEnter});
    EXPECT_EQ(rig.world().resource<Editor>().action_cursor, 1u);
    rig.frame({KeyCode::KeyQ, KeyCode::KeyE});
    EXPECT_EQ(rig.world().resource<Editor>().hub_tab, 2);
    rig.frame({KeyCode::KeyE});
    EXPECT_EQ(rig.world().resource<Editor>().hub_tab, 0);
    rig.frame({KeyCode::KeyQ});
    EXPECT_EQ(rig.world().resource<Editor>().hub_tab, 2);
}

// A Challenge's play card takes its own keys: Enter on it plays, and must not also press the
// hub's control under it once the card has gone in the same frame.
TEST(HubNav, ThePressThatClosesAPageOverTheHubIsNotTheHubs) {
    NavRig rig;
    rig.control(rig.root, EditorAction::with_step(ActionCode::MoveActionCursor, 1), 20.0f, 20.0f);
    rig.frames(2);
    rig.editor().modal = dialog::ChallengePlay{};
    rig.frame({KeyCode::Enter});
    rig.editor().modal = dialog::None{};
    rig.frame({KeyCode::Enter, KeyCode::KeyE});
    EXPECT_EQ(rig.world().resource<Editor>().action_cursor, 0u);
    EXPECT_EQ(rig.world().resource<Editor>().hub_tab, 2);
    rig.frame({KeyCode::Enter});
    EXPECT_EQ(rig.world().resource<Editor>().action_cursor, 1u) << "the next press is the hub's";
}

TEST(HubNav, BackClosesTheOpenPopUpAndPhoneTabPressesSwitchTabs) {
    {
        NavRig rig;
        rig.editor().hub_tab = 0;
        rig.world().resource_mut<community::CommunityState>()->filters_open = true;
        rig.frame({KeyCode::Escape});
        EXPECT_FALSE(rig.world().resource<community::CommunityState>().filters_open);
        EXPECT_EQ(rig.world().resource<Editor>().hub_tab, 0);
    }
    {
        NavRig rig;
        rig.editor().hub_tab = 1;
        rig.editor().confirm_delete = 7;
        rig.frame({KeyCode::Backspace});
        EXPECT_FALSE(rig.world().resource<Editor>().confirm_delete.has_value());
    }
    struct Case {
        std::vector<uint8_t> presses;
        uint8_t tab;
    };
    // From Create: 6 steps back, anything above 6 on, the sum's sign once.
    const Case cases[] = {{{7}, 0}, {{6}, 1}, {{6, 7}, 2}, {{8, 9, 6}, 0}};
    for (const Case& c : cases) {
        NavRig rig;
        remote_pad::RemotePads phones;
        phones.slots[0].nav = c.presses;
        rig.world().insert_resource(std::move(phones));
        rig.frame();
        EXPECT_EQ(rig.world().resource<Editor>().hub_tab, c.tab) << c.presses.size();
    }
}

TEST(HubNav, ScrollingIntoViewKeepsSixPixelsAndNeverGoesAboveTheTop) {
    struct Case {
        const char* what;
        float top, height, area;
        float delta;
    };
    const Case cases[] = {
        {"inside", 30.0f, 20.0f, 100.0f, 0.0f},
        {"below", 90.0f, 20.0f, 100.0f, 16.0f},
        {"above", -30.0f, 20.0f, 100.0f, -36.0f},
        {"taller than the area less 12", 50.0f, 95.0f, 100.0f, 44.0f},
        {"exactly the area less 12", 50.0f, 88.0f, 100.0f, 44.0f},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(hub_nav::scroll_into_view_delta(c.top, c.height, c.area, 6.0f), c.delta)
            << c.what;

    // A control 2 px under the top of an area at the top asks to scroll up: the offset stays 0.
    NavRig rig;
    const Entity area = rig.panel(rig.root, 10.0f, 20.0f, 200.0f, 100.0f);
    rig.world().insert(area, touch::DragScroll{});
    const Entity control = rig.control(area, id(1), 0.0f, 2.0f);
    rig.frames(2);
    EXPECT_TRUE(hub_nav::scroll_into_view(rig.world(), control));
    EXPECT_EQ(rig.offset(), 0.0f);
}

TEST(HubNav, TheMenuPageKeepsItsHighlightedRowInView) {
    NavRig rig;
    rig.editor().editing = true;
    rig.editor().doc = testing::blank_doc();
    rig.editor().modal = dialog::ActionsMenu{};
    const std::vector<EditorAction> rows = available_editor_actions(&*rig.editor().doc);
    ASSERT_GT(rows.size(), 3u);
    const Entity sheet = rig.panel(rig.root, 0.0f, 0.0f, 300.0f, 270.0f);
    rig.world().insert(sheet, NavScope{});
    const Entity area = rig.panel(sheet, 0.0f, 30.0f, 300.0f, 60.0f);
    rig.world().insert(area, touch::DragScroll{});
    for (size_t i = 0; i < rows.size(); ++i)
        rig.control(area, rows[i], 0.0f, 24.0f * static_cast<float>(i), 200.0f, 22.0f);
    rig.frames(2);
    EXPECT_EQ(rig.offset(), 0.0f);
    rig.editor().action_cursor = 3;
    rig.frame();
    EXPECT_FLOAT_EQ(rig.offset(), 72.0f + 22.0f - (60.0f - 6.0f));
}

TEST(HubNavRings, OneRingOnTheFocusedControlWhileTheFocusShows) {
    // Equal actions: the first one gets the only ring.
    {
        NavRig rig;
        const Entity first = rig.control(rig.root, id(1), 20.0f, 20.0f);
        rig.control(rig.root, id(1), 80.0f, 20.0f);
        rig.frames(2);
        EXPECT_EQ(rig.ring_parents(), std::vector<Entity>{first});
        rig.frames(2);
        EXPECT_EQ(rig.ring_parents(), std::vector<Entity>{first});
    }
    // Touch hides it; the gamepad brings it back on the same control.
    {
        NavRig rig;
        rig.grid();
        rig.frames(2);
        const Entity one = rig.with_action(id(1));
        rig.world().insert_resource(dunavrel_client::input::InputMode::Touch);
        rig.frame();
        EXPECT_TRUE(rig.ring_parents().empty());
        rig.world().insert_resource(dunavrel_client::input::InputMode::Gamepad);
        rig.frame();
        EXPECT_EQ(rig.ring_parents(), std::vector<Entity>{one});
    }
    // Moving moves the ring in the same run.
    {
        NavRig rig;
        rig.grid();
        rig.frames(2);
        rig.frame({KeyCode::ArrowDown});
        EXPECT_EQ(rig.ring_parents(), std::vector<Entity>{rig.with_action(id(4))});
    }
    // A control that never shows a ring.
    {
        NavRig rig;
        const Entity plain = rig.control(rig.root, id(1), 20.0f, 20.0f);
        rig.world().insert(plain, hub_nav::NoRing{});
        rig.frames(2);
        EXPECT_EQ(rig.focused(), id(1));
        EXPECT_TRUE(rig.ring_parents().empty());
    }
    // The hub's map cards raise themselves when focused, so they never get a ring; the controls
    // around them do.
    for (const uint8_t tab : {uint8_t{0}, uint8_t{1}}) {
        SCOPED_TRACE(tab == 0 ? "Explore" : "My maps");
        NavRig rig(true);
        rig.editor().hub_tab = tab;
        auto& community = rig.world().resource_mut<community::CommunityState>().bypass();
        for (const char* name : {"Galeria", "Poço"}) {
            api::LevelCard card;
            card.codigo = "ABC234";
            card.nome = name;
            card.tipo = "arena";
            community.cards.push_back(card);
        }
        rig.frames(2);
        const auto on_card = [&] {
            const std::optional<EditorAction> focused = rig.focused();
            if (!focused) return false;
            return tab == 0
                       ? focused->kind() == ActionCode::Community &&
                             focused->community.tag == community::CommunityCommand::SelectOrOpenCard
                       : focused->kind() == ActionCode::PickHubEntry;
        };
        // Explore opens on its selected card, My maps on its tab button: from there up off the
        // cards, then down onto one.
        const auto ring_follows = [&] {
            ASSERT_TRUE(rig.focused().has_value());
            if (on_card())
                EXPECT_TRUE(rig.ring_parents().empty());
            else
                EXPECT_EQ(rig.ring_parents(), std::vector<Entity>{rig.with_action(*rig.focused())});
        };
        const auto move_until = [&](KeyCode key, bool card) {
            for (int press = 0; press < 8 && on_card() != card; ++press) {
                rig.frame({key});
                rig.frame();
            }
            ASSERT_EQ(on_card(), card);
        };
        EXPECT_EQ(on_card(), tab == 0);
        ring_follows();
        move_until(KeyCode::ArrowUp, false);
        ring_follows();
        move_until(KeyCode::ArrowDown, true);
        ring_follows();
    }
    // Focus outside the open pop-up's scope: no ring.
    {
        NavRig rig;
        rig.editor().hub_tab = 1;
        const Entity page = rig.panel(rig.root, 0.0f, 0.0f, 480.0f, 270.0f);
        rig.world().insert(page, NavScope{});
        rig.control(page, id(1), 20.0f, 20.0f);
        const Entity popup = rig.panel(rig.root, 100.0f, 60.0f, 200.0f, 100.0f);
        rig.world().insert(popup, NavScope{});
        rig.control(popup, EditorAction::of(ActionCode::CancelDeleteDraft), 10.0f, 40.0f);
        rig.frames(2);
        rig.editor().confirm_delete = 7;
        rig.focus().focus = id(1);
        ASSERT_TRUE(rig.world().run_system_cached<&update_nav_rings>().has_value());
        EXPECT_TRUE(rig.ring_parents().empty());
    }
}

}  // namespace
}  // namespace dunavrel_client::editor
