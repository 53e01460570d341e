// The map section's decisions: the dots, the shown entry, the preview's lines, the card's
// accent, the arena picture's key and the feature legend.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "client/src/screens/match_screen/match_screen.hpp"
#include "core/src/maps/builtin.hpp"
#include "core/src/maps/custom/registry.hpp"
#include "core/tests/support/setup_maps.hpp"

namespace dunavrel_client::match_screen {
namespace {

namespace core = dunavrel_core;
using core::MapChoice;
using core::MapChoiceTag;

// Ids that differ only in their first byte. The same number gives an equal id each time, so a test
// can rebuild an id instead of keeping it.
core::MapId id_of(uint8_t first) {
    core::MapId id;
    id.bytes.fill(0xA5);
    id.bytes[0] = first;
    return id;
}

// Leaves the tag at its default, which is the one for a built-in arena.
MapChoice fixed(core::ArenaIndex arena) {
    MapChoice c;
    c.builtin = arena;
    return c;
}
// Only names a map by its id. Whether that map is known depends on the set handed to the function
// under test.
MapChoice custom(uint8_t first) {
    MapChoice c;
    c.tag = MapChoiceTag::Custom;
    c.custom = id_of(first);
    return c;
}
menu::MapListEntry entry(MapChoice c) {
    return {c, false};
}
// The flag alone makes this the community entry. Its choice is a default one, equal in form to a
// built-in arena, so code must look at the flag before it reads the choice.
const menu::MapListEntry COMMUNITY{MapChoice{}, true};
// With this empty set each custom id is an unknown map.
const core::CustomMapSet NONE;

// A list runs from the mode's own entries through the recent maps to the community, which is last.
// The royale list is thus index 0 generated, 1 and 2 the recent maps, 3 the community.
TEST(MapDots, OneDotPerChoiceTheCurrentOneGold) {
    using D = DotLook;
    const menu::MapList royale = menu::map_choice_list(Mode::BattleRoyale, {id_of(1), id_of(2)});
    const menu::MapList classic = menu::map_choice_list(Mode::Classic, {id_of(3)});
    struct Case {
        std::string name;
        // A reference, so the lists must outlive the cases; both are locals declared above them.
        const menu::MapList& list;
        std::size_t chosen;
        std::vector<DotLook> dots;
    };
    // The random map has no look of its own: its dot is the same as a built-in arena's.
    const std::vector<D> classic_tail = {D::Map, D::Custom, D::Community};
    const Case cases[] = {
        // Battle royale: the generated arena, the recent maps, the community; no random map.
        {"battle royale", royale, 0, {D::Current, D::Custom, D::Custom, D::Community}},
        {"a recent map chosen", royale, 2, {D::Map, D::Custom, D::Current, D::Community}},
        {"an index past the end shows the community",
         royale,
         9,
         {D::Map, D::Custom, D::Custom, D::Current}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Exactly one dot is current. Index 9 in a list of four falls back to the last one, and
        // the community dot turns current.
        EXPECT_EQ(map_dots(c.list, c.chosen), c.dots);
    }
    // Classic: its built-in arenas, then the random map, the recent map and the community.
    const std::vector<D> dots = map_dots(classic, 0);
    // Guards the step of three back from the end, and makes sure the first dot is not itself part
    // of the tail.
    ASSERT_GE(dots.size(), 4u);
    EXPECT_EQ(dots.front(), D::Current);
    // Only the tail is compared, so adding a built-in arena to the mode does not break the test.
    EXPECT_EQ(std::vector<D>(dots.end() - 3, dots.end()), classic_tail);
    // The shown entry treats an index past the end as the dots do, so the gold dot and the preview
    // agree. Index 1 is the first recent map, since 0 is the generated arena.
    EXPECT_TRUE(shown_map_entry(royale, 9).community);
    EXPECT_EQ(shown_map_entry(royale, 1).choice, custom(1));
}

// The slots matter only to the generated mine, whose side grows with them: 8 give 31x31, 9 and 16
// give 45x45, 32 give 63x63. The pair 8 and 9 pins the first boundary. The touch flag changes only
// the community's line here, from a key to a tap.
TEST(MapPreview, TitlesAndLinesByEntryLanguageAndLayout) {
    const LinearColor royal = mode_accent(Mode::BattleRoyale);
    struct Case {
        std::string name;
        Lang lang;
        Mode mode;
        menu::MapListEntry item;
        uint8_t slots;
        bool touch;
        std::string title;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"community, keys",
         Lang::En,
         Mode::Classic,
         COMMUNITY,
         0,
         false,
         "Community",
         {"Enter opens the community maps for this mode"}},
        {"community, touch",
         Lang::Pt,
         Mode::Classic,
         COMMUNITY,
         0,
         true,
         "Comunidade",
         {"Toque para ver os mapas da comunidade deste modo"}},
        {"generated, 9 slots",
         Lang::En,
         Mode::BattleRoyale,
         entry(fixed(core::ArenaIndex::Galeria)),
         9,
         false,
         "Generated",
         {"A new map every match.", "45x45 mine"}},
        {"generated, 16 slots",
         Lang::Pt,
         Mode::BattleRoyale,
         entry(fixed(core::ArenaIndex::Galeria)),
         16,
         false,
         "Gerado",
         {"Um mapa novo a cada partida.", "Mina de 45x45"}},
        {"generated, 8 slots",
         Lang::Es,
         Mode::BattleRoyale,
         entry(fixed(core::ArenaIndex::Galeria)),
         8,
         false,
         "Generado",
         {"Un mapa nuevo en cada partida.", "Mina de 31x31"}},
        {"generated, 32 slots",
         Lang::En,
         Mode::BattleRoyale,
         entry(fixed(core::ArenaIndex::Galeria)),
         32,
         false,
         "Generated",
         {"A new map every match.", "63x63 mine"}},
        {"a built-in arena",
         Lang::En,
         Mode::Classic,
         entry(fixed(core::ArenaIndex::Paiol)),
         0,
         false,
         std::string(texts::map_display_name(Lang::En, fixed(core::ArenaIndex::Paiol))),
         {"powder kegs blow up when fire reaches them"}},
        {"random",
         Lang::Es,
         Mode::Paint,
         entry(MapChoice{MapChoiceTag::Random}),
         0,
         false,
         "Aleatorio",
         {"un mapa distinto en cada partida"}},
        {"a player's map",
         Lang::En,
         Mode::Classic,
         entry(custom(4)),
         0,
         false,
         std::string(texts::community_map_name(Lang::En)),
         {"a map made by a player"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PreviewText p = preview_text(c.lang, c.mode, c.item, c.slots, c.touch);
        EXPECT_EQ(p.title, c.title);
        // Must stop the case on a mismatch, as the loop below indexes the preview's lines by the
        // expected count.
        ASSERT_EQ(p.lines.size(), c.lines.size());
        for (std::size_t i = 0; i < c.lines.size(); ++i) EXPECT_EQ(p.lines[i].text, c.lines[i]);
        // Only the generated mine's size line takes the battle-royale accent.
        const bool size_line = c.lines.size() == 2;
        // Only the generated cases have two lines. Comparing the two bools checks both directions:
        // the size line has the accent, and the last line of the other entries does not.
        EXPECT_EQ(p.lines.back().colour == royal, size_line);
    }
}

// A known custom map takes the colour of its theme, and a stored theme is one below the arena
// index it borrows from: 2 gives arena 3. The random map and a custom map that is not in the set
// share one fallback colour, and an unknown map keeps it even in battle royale, where the mode's
// accent would be the easy mistake.
TEST(CardAccent, ByEntryAndTheme) {
    core::CustomMapSet known;
    core::CustomMap themed;
    themed.id = id_of(20);
    themed.theme = 2;
    known.add(themed);
    core::CustomMap plain;
    // The theme is left at its default, which must lead to arena 0's colour and not to the
    // fallback.
    plain.id = id_of(21);
    known.add(plain);
    core::CustomMap violet;
    violet.id = id_of(22);
    violet.theme = 8;
    known.add(violet);
    // The fallback shared by the random map and by custom maps that are not known; id 23 below is
    // never added.
    const LinearColor grey_violet = LinearColor::srgb(150 / 255.0f, 144 / 255.0f, 170 / 255.0f);
    struct Case {
        std::string name;
        Mode mode;
        menu::MapListEntry item;
        LinearColor accent;
    };
    const Case cases[] = {
        {"community", Mode::Classic, COMMUNITY, LinearColor::srgb(0.5f, 0.9f, 1.0f)},
        {"the generated mine", Mode::BattleRoyale, entry(fixed(core::ArenaIndex::Galeria)),
         mode_accent(Mode::BattleRoyale)},
        {"arena 7", Mode::Classic, entry(fixed(core::ArenaIndex::Termal)),
         LinearColor::srgb(172 / 255.0f, 126 / 255.0f, 205 / 255.0f)},
        {"random", Mode::Classic, entry(MapChoice{MapChoiceTag::Random}), grey_violet},
        {"unknown custom", Mode::Classic, entry(custom(23)), grey_violet},
        {"unknown custom in battle royale", Mode::BattleRoyale, entry(custom(23)), grey_violet},
        {"theme 2 takes arena 3's", Mode::Classic, entry(custom(20)),
         arena_accent(core::ArenaIndex::Britagem)},
        {"the default theme takes arena 0's", Mode::Classic, entry(custom(21)),
         arena_accent(core::ArenaIndex::Galeria)},
        {"theme 8", Mode::Classic, entry(custom(22)),
         LinearColor::srgb(160 / 255.0f, 132 / 255.0f, 190 / 255.0f)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(card_accent(c.mode, c.item, known), c.accent);
    }
    // Another table, which does not hold the themed map.
    EXPECT_EQ(card_accent(Mode::Classic, entry(custom(20)), NONE), grey_violet);
}

// Requests are compared as keys, so two setups must give equal ones only if their pictures look
// the same. The source is 0 for a built-in arena, 1 for the random map and 2 for a custom one.
TEST(ArenaPictureRequest, TheKeyFollowsWhatThePictureShows) {
    const settings::Settings settings;
    session::MatchSetup royale;
    royale.mode = Mode::BattleRoyale;
    royale.rules[Mode::BattleRoyale] = session::default_rules_for(Mode::BattleRoyale);
    royale.rules[Mode::BattleRoyale].slots = 16;
    royale.rules[Mode::BattleRoyale].team_size = 1;
    const menu::MapListEntry generated = entry(fixed(core::ArenaIndex::Galeria));
    const ArenaPictureRequest base = arena_picture_request(settings, royale, generated, NONE);
    EXPECT_EQ(base.mode, 4);
    EXPECT_EQ(base.humans, 1);
    // The 16 slots less the one human.
    EXPECT_EQ(base.bots, 15);
    EXPECT_EQ(base.team_size, 1);
    EXPECT_EQ(base.source, 0);

    // Each variation starts from a fresh copy of the setup, so a changed key can come only from
    // the one value altered.
    session::MatchSetup more = royale;
    more.rules[Mode::BattleRoyale].slots = 32;
    EXPECT_NE(arena_picture_request(settings, more, generated, NONE), base);
    session::MatchSetup teams = royale;
    teams.rules[Mode::BattleRoyale].team_size = 3;  // stored as 3, drawn in pairs
    EXPECT_EQ(arena_picture_request(settings, teams, generated, NONE).team_size, 2);
    EXPECT_NE(arena_picture_request(settings, teams, generated, NONE), base);
    // A known battle-royale map sets the field by its side (31 cells hold 8); unknown, the
    // rules' slots stand.
    core::CustomMapSet known;
    session::MatchSetup on_map = royale;
    // Adding the map and naming it happen in one expression: add() stores it in the known set and
    // its id goes into the choice. The entry below copies this choice, so it has to come after it.
    on_map.maps[Mode::BattleRoyale] =
        MapChoice{MapChoiceTag::Custom,
                  {},
                  known.add(core::testing::setup_maps::br_map(id_of(32), 31, 8)).id};
    const menu::MapListEntry small = entry(on_map.maps[Mode::BattleRoyale]);
    // The map holds 8, less one human gives 7. The same entry with the empty set falls back to the
    // 16 slots and gives 15.
    EXPECT_EQ(arena_picture_request(settings, on_map, small, known).bots, 7);
    EXPECT_EQ(arena_picture_request(settings, on_map, small, NONE).bots, 15);

    // Other modes key on the players and bots; the random map keys on nothing of the setup.
    session::MatchSetup classic;
    // Here the counts are taken from the setup as they are, not worked out from slots.
    classic.humans = 2;
    classic.bots = 1;
    const ArenaPictureRequest arena =
        arena_picture_request(settings, classic, entry(fixed(core::ArenaIndex::Ramal)), NONE);
    // A built-in arena goes into the key as its index, in the first byte of the map field.
    EXPECT_EQ(arena.map[0], 5);
    EXPECT_EQ(arena.humans, 2);
    EXPECT_EQ(arena.bots, 1);
    const ArenaPictureRequest random =
        arena_picture_request(settings, classic, entry(MapChoice{MapChoiceTag::Random}), NONE);
    EXPECT_EQ(random.source, 1);
    EXPECT_EQ(random.mode, 0);
    // The setup has 2 humans, yet the key holds 0, so changing the players does not ask for a new
    // picture of the random map.
    EXPECT_EQ(random.humans, 0);
    // An unknown custom map still asks by its id.
    const ArenaPictureRequest mine =
        arena_picture_request(settings, classic, entry(custom(30)), NONE);
    EXPECT_EQ(mine.source, 2);
    // The whole id is the key, although the set is empty and the layout cannot be looked up.
    EXPECT_EQ(mine.map, id_of(30).bytes);
}

// A set that holds a single map. The layout is taken by value and moved on, so a caller that
// passes a named layout with std::move must not read it afterwards.
core::CustomMapSet one_custom(uint8_t first, core::Layout layout, uint8_t theme) {
    core::CustomMapSet known;
    core::CustomMap map;
    map.id = id_of(first);
    map.layout = std::move(layout);
    map.theme = theme;
    known.add(std::move(map));
    return known;
}

// The name becomes part of the test's name, where GoogleTest accepts only letters, digits and
// underscores and needs each to be unique. The kinds are the cells from left to right; the
// features are expected in exactly the order given.
struct FeatureCase {
    const char* name;
    std::vector<core::LayoutKind> kinds;
    uint8_t theme;
    std::vector<FeatureEntry> features;
};

class MapFeatures : public ::testing::TestWithParam<FeatureCase> {};

// Lays the kinds out as a strip one cell high and asks for the icons of that map. The strip need
// not be playable, as only the kinds present and the theme count.
TEST_P(MapFeatures, EachKindOnceInOrderWithTheThemesSprites) {
    const FeatureCase& c = GetParam();
    core::Layout layout;
    // Keeps the width equal to the number of cells pushed below; the case without kinds gives a
    // width of 0 and no cells.
    layout.width = static_cast<int32_t>(c.kinds.size());
    layout.height = 1;
    for (const core::LayoutKind k : c.kinds) layout.cells.push_back({k, 0});
    const core::CustomMapSet known = one_custom(60, std::move(layout), c.theme);
    EXPECT_EQ(map_feature_icons(custom(60), known), c.features);
}

using LK = core::LayoutKind;
// A stored style is one below its theme, so 0 is theme 1, 8 is theme 9 and 9 wraps to theme 0; 255
// gives theme 0 too. From theme 1 on, rail and vent sprites step by 44 and crates by 15: theme 9
// has 4563 + 8 * 44 = 4915 for the rail and 3715 + 8 * 15 = 3835 for the crates. Theme 0 has
// numbers outside these steps. The icons follow a fixed order, not that of the cells: rail then
// vent comes out as vent, rail.
INSTANTIATE_TEST_SUITE_P(
    Table, MapFeatures,
    ::testing::Values(
        // Style 0 is theme 1.
        FeatureCase{"StyleZeroIsThemeOne",
                    {LK::Rail, LK::Vent, LK::Random},
                    0,
                    {{4591, U'n'}, {4563, U'='}, {3715, CRATES_CODE}}},
        FeatureCase{"StyleEightIsThemeNine",
                    {LK::Rail, LK::Vent, LK::Random},
                    8,
                    {{4943, U'n'}, {4915, U'='}, {3835, CRATES_CODE}}},
        FeatureCase{"StyleNineIsThemeZero",
                    {LK::Rail, LK::Vent, LK::Random},
                    9,
                    {{2454, U'n'}, {2445, U'='}, {28, CRATES_CODE}}},
        FeatureCase{"GaleriaIsThemeZero", {LK::Random}, 255, {{28, CRATES_CODE}}},
        FeatureCase{
            "StationsHideTheRails", {LK::Rail, LK::Station, LK::Rail}, 255, {{2432, CARTS_CODE}}},
        FeatureCase{"OneIconPerKind",
                    {LK::Crystal, LK::Crystal, LK::Belt, LK::Belt, LK::Belt, LK::Belt},
                    255,
                    {{2421, U'/'}, {2437, U'>'}}},
        FeatureCase{"TheOrder",
                    {LK::Cage, LK::Water, LK::Prop, LK::Lever, LK::Barrel, LK::Wall, LK::Free},
                    255,
                    {{2418, U'o'}, {2425, U'L'}, {2427, U'E'}, {2452, U'~'}, {2434, U'A'}}},
        FeatureCase{"NoFeatures", {LK::Wall, LK::Free, LK::Crate, LK::Spawn}, 3, {}},
        FeatureCase{"NoCells", {}, 3, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MapFeatures, BuiltInArenasUseTheirOwnThemeAndUnknownMapsShowNothing) {
    // The rail arena (ramal, index 5) has stations, so no rail icon; its crates use theme 5.
    const auto ramal = map_feature_icons(fixed(core::ArenaIndex::Ramal), NONE);
    // back() on an empty vector is undefined, so the test has to stop here if there are no icons.
    ASSERT_FALSE(ramal.empty());
    // Theme 5 is four steps of 15 past theme 1, which makes 3775.
    EXPECT_EQ(ramal.back(), (FeatureEntry{3715 + 15 * 4, CRATES_CODE}));
    EXPECT_TRUE(std::ranges::none_of(ramal, [](const FeatureEntry& e) { return e.code == U'='; }));
    EXPECT_EQ(map_feature_icons(fixed(core::ArenaIndex::Galeria), NONE).back(),
              (FeatureEntry{28, CRATES_CODE}));
    EXPECT_TRUE(map_feature_icons(custom(61), NONE).empty());
    // The set does hold a map, with id 61, but the random choice does not name one, so nothing is
    // shown.
    EXPECT_TRUE(map_feature_icons(MapChoice{MapChoiceTag::Random}, one_custom(61, {}, 0)).empty());
    // The three numbers are the rail, the vent and the crates sprite, in that order.
    EXPECT_EQ(feature_theme(1), (FeatureTheme{4563, 4591, 3715}));
    EXPECT_EQ(feature_theme(2), (FeatureTheme{4607, 4635, 3730}));
    // Themes repeat after ten, which is what brings style 9 round to theme 0.
    EXPECT_EQ(feature_theme(0), feature_theme(10));
}

// The legend starts from the icons of the map and then drops entries by mode, entry and form.
// Codes are compared here without sprites, as the sprites depend on the theme.
TEST(MapLegend, FeaturesOfTheLayoutFilteredByForm) {
    const auto codes = [](const std::vector<FeatureEntry>& entries) {
        std::vector<uint32_t> out;
        for (const FeatureEntry& e : entries) out.push_back(e.code);
        return out;
    };
    // Every built-in arena has crates that change every match, last in the list.
    for (uint8_t a = 0; a < core::ARENA_COUNT; ++a) {
        SCOPED_TRACE(static_cast<int>(a));
        const auto entries = map_feature_icons(fixed(static_cast<core::ArenaIndex>(a)), NONE);
        ASSERT_FALSE(entries.empty());
        EXPECT_EQ(entries.back().code, CRATES_CODE);
    }
    const auto paiol = codes(map_feature_icons(fixed(core::ArenaIndex::Paiol), NONE));
    EXPECT_EQ(paiol.front(), uint32_t{U'o'});
    EXPECT_TRUE(map_feature_icons(MapChoice{MapChoiceTag::Random}, NONE).empty());
    EXPECT_TRUE(map_feature_icons(custom(31), NONE).empty());
    // A custom map shows its own layout's features, once known.
    core::CustomMapSet known;
    core::CustomMap mine;
    mine.id = id_of(31);
    // Borrows a built-in layout but leaves the theme at its default, so only the codes are sure to
    // match that arena's.
    mine.layout = core::builtin_arenas()[static_cast<std::size_t>(core::ArenaIndex::Paiol)].layout;
    known.add(mine);
    EXPECT_EQ(codes(map_feature_icons(custom(31), known)), paiol);

    const menu::MapListEntry galeria = entry(fixed(core::ArenaIndex::Galeria));
    // The third argument turns the legend on and the fourth selects the centred form. Galeria has
    // the crates as its only feature, so whatever drops them empties the list.
    EXPECT_EQ(codes(legend_entries(Mode::Classic, galeria, true, false, NONE)),
              std::vector<uint32_t>{CRATES_CODE});
    // The centred form drops the crates, which leaves galeria without a legend.
    EXPECT_TRUE(legend_entries(Mode::Classic, galeria, true, true, NONE).empty());
    EXPECT_TRUE(legend_entries(Mode::Classic, galeria, false, false, NONE).empty());
    // In battle royale this arena stands for the generated mine, so the features of its built-in
    // layout must not be listed.
    EXPECT_TRUE(legend_entries(Mode::BattleRoyale, galeria, true, false, NONE).empty());
    // The community entry carries a default choice, which must not be read as an arena.
    EXPECT_TRUE(legend_entries(Mode::Classic, COMMUNITY, true, false, NONE).empty());

    // Labels are looked up by the feature's code and not by its sprite, so one label serves a
    // feature in each theme.
    EXPECT_EQ(legend_label(Lang::Pt, U'A'), "Gaiola");
    EXPECT_EQ(legend_label(Lang::En, U'/'), "Crystal");
    EXPECT_EQ(legend_label(Lang::En, U'~'), "Shallow water");
    EXPECT_EQ(legend_label(Lang::Es, CARTS_CODE), "Vagoneta");
    EXPECT_EQ(legend_label(Lang::En, CRATES_CODE), "Crates: change every match");
}

}  // namespace
}  // namespace dunavrel_client::match_screen
