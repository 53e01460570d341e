// The editor hub as built: the Explore list by its load state, the selected map's placeholder,
// the cards' actions, the key hints, the map page's Look closer and feature list, the My maps
// groups and their headers, the Create tab's samples, and the building blocks' disabled look.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "client/src/base/editor_icons/editor_icons.hpp"
#include "client/src/maps/editor/actions.hpp"
#include "client/src/maps/editor/editor.hpp"
#include "client/src/maps/editor/hub/art.hpp"
#include "client/src/maps/editor/hub/hub.hpp"
#include "client/src/maps/editor/hub_nav/nav.hpp"
#include "client/src/maps/editor/inputs.hpp"
#include "client/tests/maps/editor/hub_rig.hpp"
#include "core/src/maps/custom/new.hpp"
#include "core/src/maps/custom/write.hpp"
#include "engine/src/ecs/world.hpp"

namespace dunavrel_client::editor::hub {
namespace {

namespace engine = dunavrel_engine;
namespace ui = dunavrel_engine::ui;
using CC = community::CommunityCommand;
using dunavrel_engine::render::LinearColor;
using testing::card_of;
using testing::community;
using testing::Hub;

// One row of the table: a load state, the texts it must show and the texts it must not. The name
// ends up in the test's own name, where gtest takes only letters, digits and underscores, and it
// must differ from the other rows' names.
struct ListCase {
    const char* name;
    community::PageState state;
    std::vector<std::string> shown;
    std::vector<std::string> absent;
};

class ExploreList : public ::testing::TestWithParam<ListCase> {};

TEST_P(ExploreList, AnEmptyListSaysWhyByItsLoadState) {
    const ListCase& c = GetParam();
    Hub hub;
    hub.editor.hub_tab = 0;
    hub.state.page_status.state = c.state;
    // Set in every row, though only the Failed row looks for it on the screen.
    hub.state.page_status.failure = "The server did not answer.";
    hub.browser();
    for (const std::string& t : c.shown) EXPECT_TRUE(hub.has_text(t)) << t;
    for (const std::string& t : c.absent) EXPECT_FALSE(hub.has_text(t)) << t;
    // The equality checks both ways: Reload must be there after a failure and must be missing in
    // the other three states.
    EXPECT_EQ(hub.has_action(community(CC::Reload)), c.state == community::PageState::Failed);
    // Nothing is selected in an empty list.
    EXPECT_TRUE(hub.has_text("Pick a map from the list."));
}

// Only the Loaded row expects this text. In the other rows it is listed as absent, since an
// unanswered or failed request does not prove that there are no maps.
const std::string NO_MAPS = "No maps here. Change the filters or the search.";
INSTANTIATE_TEST_SUITE_P(
    Table, ExploreList,
    ::testing::Values(ListCase{"Idle", community::PageState::NotLoaded, {"Loading..."}, {NO_MAPS}},
                      ListCase{"Loading", community::PageState::Loading, {"Loading..."}, {NO_MAPS}},
                      ListCase{"Loaded", community::PageState::Loaded, {NO_MAPS}, {"Loading..."}},
                      ListCase{"Failed",
                               community::PageState::Failed,
                               {"The server did not answer.", "Try again"},
                               {"Loading...", NO_MAPS}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(HubExplore, CardsSelectOrOpenAndASelectionPastTheEndShowsThePlaceholder) {
    Hub hub;
    hub.editor.hub_tab = 0;
    hub.state.page_status.state = community::PageState::Loaded;
    hub.state.cards = {card_of("Mina um"), card_of("Mina dois", "mystery")};
    // Two cards have the indexes 0 and 1, so 2 is the first one past the end.
    hub.state.selected = 2;
    hub.browser();
    EXPECT_TRUE(hub.has_text("Pick a map from the list."));
    EXPECT_TRUE(hub.has_action(community(CC::SelectOrOpenCard, 0)));
    EXPECT_TRUE(hub.has_action(community(CC::SelectOrOpenCard, 1)));
    EXPECT_FALSE(hub.has_action(community(CC::PlayCard, 1)));

    Hub picked;
    picked.editor.hub_tab = 0;
    // The same two cards again, in a fresh rig because the first world keeps its placeholder text.
    // Index 1 is the card of kind "mystery".
    picked.state.cards = hub.state.cards;
    picked.state.selected = 1;
    picked.browser();
    EXPECT_FALSE(picked.has_text("Pick a map from the list."));
    EXPECT_TRUE(picked.has_action(community(CC::OpenCard, 1)));
    // A kind the game does not run here cannot be played.
    EXPECT_FALSE(picked.has_action(community(CC::PlayCard, 1)));
    EXPECT_TRUE(picked.has_text("?"));
    picked.state.selected = 0;
}

TEST(HubScreen, TheKeyHintsStandOutOfTheTouchLayout) {
    // Keyboard, gamepad and touch each get their own rig: a later build in the same world would
    // still find the hints of the earlier one, and the touch checks for absent texts would fail.
    Hub keys;
    keys.browser();
    EXPECT_TRUE(keys.has_text("select"));
    EXPECT_TRUE(keys.has_text("switch tab"));
    EXPECT_TRUE(keys.has_text("Esc"));
    Hub pad;
    pad.ctx.gamepad = true;
    pad.browser();
    EXPECT_TRUE(pad.has_text("LB"));
    EXPECT_TRUE(pad.has_text("B"));
    // The window is the default 480 by 270, so the touch flag alone makes the difference from the
    // first rig.
    Hub touch(480.0f, 270.0f, true);
    touch.browser();
    EXPECT_FALSE(touch.has_text("select"));
    EXPECT_FALSE(touch.has_text("Esc"));
}

// Without a body, corpo keeps its default, which stands for a page whose map text has not come.
// With one, it is a blank 15 by 13 arena put through write_custom_map, so the text follows the map
// format if that changes.
api::LevelDetail opened_map(bool with_body) {
    api::LevelDetail d;
    d.card = card_of("Mina aberta");
    if (with_body)
        d.card.corpo = dunavrel_core::write_custom_map(
            dunavrel_core::new_blank_custom_map(dunavrel_core::CustomMapKind::Arena, 15, 13));
    return d;
}

// The hub showing the loaded page of an opened map, with or without its map text.
void open_loaded_page(Hub& hub, bool with_body) {
    community::OpenedMap opened;
    // The same code that card_of gives the card inside the detail, so the opened page and its card
    // name one map.
    opened.code = "ABC234";
    opened.detail = opened_map(with_body);
    opened.status.state = community::PageState::Loaded;
    hub.state.opened = opened;
    hub.browser();
}

TEST(HubMapPage, LookCloserWaitsForTheMapText) {
    for (const bool body : {false, true}) {
        SCOPED_TRACE(body);
        Hub hub;
        open_loaded_page(hub, body);
        EXPECT_TRUE(hub.has_text("Look closer"));
        // The label is on the page in both runs, but its action exists only when there is a body.
        // Play does not wait for it: PlayOpened is expected in both runs.
        EXPECT_EQ(hub.has_action(community(CC::ViewInEditor)), body);
        EXPECT_TRUE(hub.has_action(community(CC::PlayOpened)));
        // The page stands in place of the tabs.
        EXPECT_FALSE(hub.has_text("Explore"));
    }
    Hub waiting;
    // Only the code is set. The detail and the status keep their defaults, as for a page opened
    // before its answer has come.
    community::OpenedMap loading;
    loading.code = "ABC234";
    waiting.state.opened = loading;
    waiting.browser();
    EXPECT_TRUE(waiting.has_text("Loading..."));
}

TEST(HubMapPage, ThePagesPlayAndCreateMapReadLargerThanTheOtherButtons) {
    Hub page;
    open_loaded_page(page, true);
    // size_of gives 0 for a label that is not found, so these comparisons also prove that the
    // labels are on the page.
    EXPECT_EQ(page.size_of("Play"), 8.5f);
    EXPECT_EQ(page.size_of("Share"), 6.5f);
    for (const bool narrow : {false, true}) {
        SCOPED_TRACE(narrow);
        // The narrow run is 360 by 640, taller than wide, and the wide one 480 by 270. The label
        // must keep its size in both.
        Hub create(narrow ? 360.0f : 480.0f, narrow ? 640.0f : 270.0f);
        create.editor.hub_tab = 2;
        create.browser();
        EXPECT_EQ(create.size_of("Create map"), 8.0f);
    }
}

TEST(HubMapPage, TheFeatureListStopsAtSix) {
    using K = dunavrel_core::LayoutKind;
    dunavrel_core::CustomMap map;
    map.id.bytes[0] = 77;
    // Eight by one matches the eight cells pushed below, each of a different kind.
    map.layout.width = 8;
    map.layout.height = 1;
    for (const K k :
         {K::Barrel, K::Crystal, K::Belt, K::Lever, K::Prop, K::Water, K::Cage, K::Random})
        map.layout.cells.push_back({k, 0});
    const auto lines = map_page_features(texts::Language::En, &map);
    // Eight kinds go in and six lines come out, so the last two are cut. The assertion stops the
    // test here on a shorter list, before the indexing below.
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[0].sprite, 2418u);
    // Crystal is the second cell and also the second line.
    EXPECT_EQ(lines[1].name, "Crystal");
    EXPECT_TRUE(map_page_features(texts::Language::En, nullptr).empty());
}

// The saved time counts seconds from the start of 1970: 0 is shown as 1970-01-01 and 86400, one
// day later, as 1970-01-02. The body is a blank 15 by 13 arena, which is where the size "15×13" on
// the screen comes from.
Draft draft_of(uint64_t id, std::string name, uint64_t saved) {
    Draft d;
    d.id = id;
    d.name = std::move(name);
    d.saved = saved;
    d.body = dunavrel_core::write_custom_map(
        dunavrel_core::new_blank_custom_map(dunavrel_core::CustomMapKind::Arena, 15, 13));
    return d;
}

TEST(HubMyMaps, NoDraftsShowsTheCountAndTheWayToCreate) {
    Hub hub;
    hub.editor.hub_tab = 1;
    hub.browser();
    // The drafts header counts even an empty list, while the published header below drops its
    // number when there is nothing to count.
    EXPECT_TRUE(hub.has_text("Drafts (0)"));
    EXPECT_TRUE(hub.has_text("Make the first one"));
    EXPECT_TRUE(hub.has_action([] {
        EditorAction a;
        a.code = std::to_underlying(ActionCode::SetHubTab);
        // The tab's index travels in small; 2 is the Create tab, the same number the HubCreate
        // tests put in hub_tab.
        a.small = 2;
        return a;
    }()));
    // Signed out: the published header never counts, even with a list from before.
    hub.state.my_maps.push_back({card_of("Velha"), "public", 0});
    // A fresh rig, since the first one was built before its list was filled.
    Hub out;
    out.editor.hub_tab = 1;
    out.state.my_maps = hub.state.my_maps;
    out.browser();
    EXPECT_TRUE(out.has_text("Published"));
    EXPECT_TRUE(out.has_text("Sign in to publish and see your published maps."));
    EXPECT_TRUE(out.has_action(community(CC::GoToSignIn)));
}

TEST(HubMyMaps, PublishedHeaderCountsOnlyASignedInNonEmptyList) {
    Hub empty;
    empty.editor.hub_tab = 1;
    empty.state.signed_in = true;
    // Loaded with an empty list means that the answer came and held nothing, which is the case the
    // sentence below explains.
    empty.state.my_maps_status.state = community::PageState::Loaded;
    empty.browser();
    EXPECT_TRUE(empty.has_text("Published"));
    EXPECT_TRUE(empty.has_text(
        "You haven't published a map yet. Open a draft and use Publish in the menu."));

    Hub some;
    some.editor.hub_tab = 1;
    some.state.signed_in = true;
    // The first map is hidden and has 2 reports, which gives "Under review" and "0 matches · 2
    // reports" below. The header's 2 is the number of maps in the list.
    some.state.my_maps = {{card_of("Uma"), "hidden", 2}, {card_of("Duas"), "public", 0}};
    // The pair names a group and an entry in it: 1 is the published group, and 0 the first of
    // my_maps. The draft tests use group 0 with a draft's id.
    some.editor.selected = HubEntry{1, 0};
    some.browser();
    EXPECT_TRUE(some.has_text("Published (2)"));
    EXPECT_TRUE(some.has_text("Under review"));
    EXPECT_TRUE(some.has_text("0 matches · 2 reports"));
    EXPECT_TRUE(some.has_action(community(CC::PlayMyMap, 0)));
    EXPECT_TRUE(some.has_action(community(CC::OpenMyMap, 0)));
}

TEST(HubMyMaps, DraftCardsShowTheirDateAndTheDetailTheirActions) {
    Hub hub;
    hub.editor.hub_tab = 1;
    // The ids 4 and 2 differ from the positions 0 and 1, so an action that carried a position
    // instead of the id would fail the checks below.
    hub.drafts.list = {draft_of(4, "Minha mina", 0), draft_of(2, "Outra", 86400)};
    hub.editor.selected = HubEntry{0, 99};  // gone: the first draft is shown
    hub.browser();
    EXPECT_TRUE(hub.has_text("Drafts (2)"));
    EXPECT_TRUE(hub.has_text("1970-01-01"));
    EXPECT_TRUE(hub.has_text("1970-01-02"));
    EXPECT_TRUE(hub.has_text("15×13"));
    // Picking a card carries the draft's id in second, while OpenDraft below carries it in first.
    // The other fields keep their defaults, and the whole action has to match.
    const auto pick = [](uint64_t id) {
        EditorAction a;
        a.code = std::to_underlying(ActionCode::PickHubEntry);
        a.second = id;
        return a;
    };
    EXPECT_TRUE(hub.has_action(pick(4)));
    EXPECT_TRUE(hub.has_action(pick(2)));
    // The fallback goes by the order of the list and not by the lowest id, so Open and Play carry
    // 4.
    EditorAction open;
    open.code = std::to_underlying(ActionCode::OpenDraft);
    open.first = 4;
    EXPECT_TRUE(hub.has_action(open));
    EXPECT_TRUE(hub.has_action(community(CC::PlayDraft, 4)));
}

// The whole world's hub: pictures and the selected draft's registration worked out first.
struct WorldHub {
    engine::World world;
    explicit WorldHub(std::vector<Draft> drafts) {
        // spawn_editor_hub is given the world and no HubContext, so what Hub holds as members goes
        // in here as resources, before the root is spawned.
        world.insert_resource(net::Net{});
        settings::Settings english;
        // The tests look for English labels, so the language is set and not left to the settings'
        // default.
        english.lang = texts::Language::En;
        world.insert_resource(english);
        world.insert_resource(dunavrel_engine::render::Assets<dunavrel_engine::render::Image>{});
        world.insert_resource(hub_art::Thumbs{});
        world.insert_resource(community::CommunityState{});
        Editor editor;
        editor.hub_tab = 1;
        world.insert_resource(std::move(editor));
        Drafts list;
        list.list = std::move(drafts);
        world.insert_resource(std::move(list));
        auto root = world.commands().spawn(ui::Node{});
        root.with_children([&](engine::ChildCommands& p) { spawn_editor_hub(world, p, false); });
        // The nodes are spawned through the command queue; the flush applies it, so that the
        // queries below can find them.
        world.flush();
    }
    bool has_text(const std::string& text) {
        bool found = false;
        // The or keeps an earlier hit when later nodes do not match.
        world.query<const ui::Text>().each(
            [&](engine::Entity, const ui::Text& t) { found = found || t.text == text; });
        return found;
    }
    bool has_action(const EditorAction& a) {
        bool found = false;
        world.query<const hub_nav::Nav>().each(
            [&](engine::Entity, const hub_nav::Nav& n) { found = found || n.action == a; });
        return found;
    }
};

TEST(HubMyMaps, ADraftThatDoesNotBuildHasErrorsAndCannotBePlayed) {
    Draft broken = draft_of(8, "Quebrada", 0);
    // This text cannot be read as a map. The broken draft goes first in the list and no selection
    // is set, so the detail on the screen is the one of id 8.
    broken.body = "{ not a map";
    WorldHub bad({broken, draft_of(3, "Boa", 0)});
    EXPECT_TRUE(bad.has_text("Has errors"));
    EXPECT_TRUE(bad.has_text("?"));
    EXPECT_FALSE(bad.has_action(community(CC::PlayDraft, 8)));
    EditorAction duplicate;
    duplicate.code = std::to_underlying(ActionCode::DuplicateDraft);
    duplicate.first = 8;
    // A draft with errors loses its Play but can still be duplicated.
    EXPECT_TRUE(bad.has_action(duplicate));

    Draft good = draft_of(3, "Boa", 0);
    // Replaces the blank map of draft_of with the template's, because this half needs a draft that
    // builds without errors.
    good.body = dunavrel_core::write_custom_map(
        dunavrel_core::new_custom_map_template(dunavrel_core::CustomMapKind::Arena, 15, 13));
    WorldHub fine({good});
    EXPECT_FALSE(fine.has_text("Has errors"));
    EXPECT_TRUE(fine.has_action(community(CC::PlayDraft, 3)));
    // Thumbs went into the world with nothing in it, so the one registration and the one picture
    // were made while the hub was built, for its single draft.
    EXPECT_EQ(fine.world.resource<hub_art::Thumbs>().registrations.size(), 1u);
    EXPECT_EQ(fine.world.resource<hub_art::Thumbs>().pictures.size(), 1u);
}

TEST(HubMyMaps, ABrokenDraftsFileIsNamed) {
    Hub hub;
    hub.editor.hub_tab = 1;
    // The rig reads no file, so the failure is set straight in the context.
    hub.ctx.drafts_file_broken = true;
    hub.browser();
    EXPECT_TRUE(hub.has_text("The drafts file did not open; a copy was kept as editor.json.bad."));
    hub.ctx.lang = texts::Language::Pt;
    // The second build adds to the same world and the English nodes stay in it, so the check shows
    // that the Portuguese text was added, not that it replaced the other.
    hub.browser();
    EXPECT_TRUE(
        hub.has_text("O arquivo de rascunhos não abriu; uma cópia ficou em editor.json.bad."));
}

TEST(HubCreate, TheArenaCardShowsTheBeltSampleUnlessArenaIsChosen) {
    Editor editor;
    // The texts are indexed by kind, with 0 for the arena. Kind 1 is chosen here, so slot 1 holds
    // the map that the current settings generate, and slot 0 falls back to the fixed sample.
    editor.new_kind = 1;
    editor.new_base = 1;
    const auto texts = create_card_texts(editor);
    const std::string sample = dunavrel_core::write_custom_map(sample_arena_map());
    EXPECT_EQ(texts[0], sample);
    EXPECT_EQ(texts[1], dunavrel_core::write_custom_map(generate_starter_map(editor)));
    EXPECT_NE(texts[2], "");
    editor.new_kind = 0;
    // With the arena chosen, slot 0 has to follow the settings as slot 1 did above, so it must
    // differ from the sample.
    EXPECT_NE(create_card_texts(editor)[0], sample);
    const dunavrel_core::CustomMapDoc doc = sample_arena_map();
    EXPECT_EQ(doc.width, 15);
    EXPECT_EQ(doc.height, 13);
    // 15 times 13 is 195, one cell for each square.
    EXPECT_EQ(doc.cells.size(), 195u);
    EXPECT_EQ(doc.char_at(2, 3), U'>');
    EXPECT_EQ(doc.char_at(7, 3), U'L');
    EXPECT_EQ(doc.caixotes, 70u);
    // Compared through the same lookup by name, so the check does not depend on the theme's
    // number.
    EXPECT_EQ(doc.tema, dunavrel_core::theme_by_name("britagem"));
}

TEST(HubCreate, TheTabOffersTheChosenKindsStartsAndSizes) {
    Hub hub;
    hub.editor.hub_tab = 2;
    hub.editor.new_kind = 2;
    hub.editor.new_base = 3;
    hub.browser();
    for (const char* t : {"Generate base", "Empty", "Pillar grid", "31×31", "63×63", "Another",
                          "Create map", "Battle Royale"})
        EXPECT_TRUE(hub.has_text(t)) << t;
    // Copying an official map is offered in the second rig, which leaves the kind at its default,
    // but not for kind 2.
    EXPECT_FALSE(hub.has_text("Copy an official map"));
    Hub arena;
    arena.editor.hub_tab = 2;
    arena.editor.new_base = 2;
    arena.browser();
    EXPECT_TRUE(arena.has_text("Copy an official map"));
    EXPECT_TRUE(arena.has_text("Flooded Grotto"));
    // The arena's one size takes no press.
    const auto size = arena.control_of("15×13");
    // An empty optional must not be dereferenced, so the test stops here if the label is not on
    // the tab.
    ASSERT_TRUE(size);
    EXPECT_EQ(arena.world.get<hub_nav::Nav>(*size), nullptr);
}

TEST(HubBlocks, AButtonWithoutActionIsDrawnDisabledAndTakesNoPress) {
    Hub hub;
    hub.build([&](engine::ChildCommands& p) {
        // A default EditorAction stands for no action. Apart from the label, the two buttons get
        // the same arguments, so the action alone accounts for the differences checked below.
        spawn_hub_button(p, hub.ctx, 255, "Inert", 18.0f, 60.0f, 1, EditorAction{},
                         LinearColor::white());
        spawn_hub_button(p, hub.ctx, 255, "Live", 18.0f, 60.0f, 1, community(CC::Reload),
                         LinearColor::white());
    });
    const auto inert = hub.control_of("Inert");
    const auto live = hub.control_of("Live");
    ASSERT_TRUE(inert && live);
    EXPECT_EQ(hub.world.get<hub_nav::Nav>(*inert), nullptr);
    EXPECT_EQ(hub.world.get<ui::Button>(*inert), nullptr);
    EXPECT_NE(hub.world.get<ui::Button>(*live), nullptr);
    std::optional<float> alpha;
    hub.world.query<const ui::Text>().each([&](engine::Entity, const ui::Text& t) {
        if (t.text == "Inert") alpha = t.color.a;
    });
    // If the label was not found, alpha is empty and 0 is compared in its place.
    EXPECT_FLOAT_EQ(alpha.value_or(0.0f), DISABLED_ALPHA);
    size_t disabled = 0;
    size_t selected = 0;
    hub.world.query<const ui::ImageNode>().each([&](engine::Entity, const ui::ImageNode& i) {
        // An image that is not stale for a frame already shows it, so the negation counts the
        // nodes drawn with that frame.
        if (!assets::atlas_image_stale(hub.game, i, FRAME_DISABLED)) ++disabled;
        if (!assets::atlas_image_stale(hub.game, i, FRAME_SELECTED)) ++selected;
    });
    // One button is drawn with each frame. Had the inert one kept the frame of its style, there
    // would be 2 selected and 0 disabled.
    EXPECT_EQ(disabled, 1u);
    EXPECT_EQ(selected, 1u);
    EXPECT_EQ(hub_button_frame(3, false), FRAME_CHIP);
    EXPECT_EQ(hub_button_frame(2, true), FRAME_PRIMARY);
}

TEST(HubBlocks, AnIconWithoutAPictureShowsTheDefaultImage) {
    Hub hub;
    icons::Icons icons;
    // The handle differs from the default one, so the two icons can be told apart. No image is
    // loaded behind it, and icon 200 is given none.
    icons.images[5] = dunavrel_engine::render::Handle<dunavrel_engine::render::Image>{7, 1};
    hub.ctx.icons = &icons;
    hub.build([&](engine::ChildCommands& p) {
        spawn_hub_icon(p, hub.ctx, 5, LinearColor::white(), 9.0f);
        spawn_hub_icon(p, hub.ctx, 200, LinearColor::white(), 9.0f);
    });
    std::vector<dunavrel_engine::render::Handle<dunavrel_engine::render::Image>> shown;
    hub.world.query<const ui::ImageNode>().each(
        [&](engine::Entity, const ui::ImageNode& i) { shown.push_back(i.image); });
    ASSERT_EQ(shown.size(), 2u);
    // Counted instead of compared by position, so the order in which the query visits the nodes
    // does not matter.
    EXPECT_TRUE(std::ranges::count(shown, icons.images[5]) == 1);
    EXPECT_TRUE(std::ranges::count(
                    shown, dunavrel_engine::render::Handle<dunavrel_engine::render::Image>{}) == 1);
}

TEST(HubBlocks, ATextGivenAWidthWrapsAtItsWordsAndOneWithoutStaysOnOneLine) {
    Hub hub;
    hub.build([&](engine::ChildCommands& p) {
        // The last argument is the width. The second call leaves it out, and that choice alone
        // decides whether the text wraps.
        spawn_hub_text(p, hub.ctx, "wrapped", LinearColor::white(), 6.0f, 40.0f);
        spawn_hub_text(p, hub.ctx, "one line", LinearColor::white(), 6.0f);
    });
    // Keyed by text, so the query's order does not matter. at() throws for a missing text, which
    // fails the test instead of comparing a default value.
    std::map<std::string, dunavrel_engine::text::LineBreak> breaks;
    hub.world.query<const ui::Text>().each(
        [&](engine::Entity, const ui::Text& t) { breaks[t.text] = t.linebreak; });
    EXPECT_EQ(breaks.at("wrapped"), dunavrel_engine::text::LineBreak::WordBoundary);
    EXPECT_EQ(breaks.at("one line"), dunavrel_engine::text::LineBreak::NoWrap);
}

TEST(HubExplore, TheSelectedMapsLongDescriptionIsCutToOneLine) {
    Hub hub(480.0f, 270.0f);
    hub.editor.hub_tab = 0;
    api::LevelCard card = card_of("Xadrez");
    hub.state.cards = {card};
    hub.state.page_status.state = community::PageState::Loaded;
    api::LevelDetail detail;
    detail.card = card;
    // Two hundred letters without a space: there is no word end to stop at, so the cut has to fall
    // inside the run.
    detail.descricao = std::string(200, 'a');
    // Details are filed by the card's code, so this one belongs to the only card in the list.
    hub.state.details[card.codigo] = detail;
    hub.browser();
    const auto all = hub.texts();
    // The cut text is known by its closing ellipsis. The first match is taken, so the check relies
    // on no earlier text ending the same way.
    const auto line =
        std::ranges::find_if(all, [](const std::string& t) { return t.ends_with("…"); });
    ASSERT_NE(line, all.end());
    EXPECT_TRUE(line->starts_with("aaaa"));
    // size() counts bytes and the ellipsis takes three in UTF-8, so fewer than 60 leaves room for
    // at most 56 of the 200 letters.
    EXPECT_LT(line->size(), 60u);
    EXPECT_TRUE(hub.has_text("Play"));
    EXPECT_TRUE(hub.has_text("Open page"));
}

TEST(HubBlocks, ATitleBlockWithoutSubtitleHoldsOnlyTheTitle) {
    Hub hub;
    hub.build([&](engine::ChildCommands& p) {
        spawn_title_block(p, hub.ctx, "Title", std::nullopt, 80.0f);
    });
    // The whole list is compared, so an empty text node spawned for the missing subtitle would
    // fail too.
    EXPECT_EQ(hub.texts(), std::vector<std::string>{"Title"});
}

}  // namespace
}  // namespace dunavrel_client::editor::hub
