// The cosmetic catalogue: its rows, the lookups by id, the quick emotes, equipping, the week's
// featured offers, the walk over locked characters and the map tags.
#include <gtest/gtest.h>

#include <set>

#include "protocol/src/catalogue/cosmetic_descriptions.hpp"
#include "protocol/src/catalogue/cosmetic_names.hpp"
#include "protocol/src/catalogue/cosmetics.hpp"

namespace dunavrel_protocol {
namespace {

using Strings = std::vector<std::string>;

TEST(Cosmetics, TheTableKeepsItsShape) {
    std::set<std::string_view> ids;
    std::array<int, 6> per_kind{};
    // Walks the rows by index because group and currency depend on the position: groups change
    // after rows 26 and 40, and prices go from coins to diamonds after row 51. A row inserted in
    // the middle shifts these limits and the row numbers used by the tests below.
    for (size_t i = 0; i < COSMETIC_COUNT; ++i) {
        const CosmeticDef& d = COSMETICS[i];
        EXPECT_TRUE(ids.insert(d.id).second) << d.id;
        EXPECT_EQ(d.group, i <= 26 ? 0 : i <= 40 ? 1 : 2) << i;
        EXPECT_EQ(d.currency, i <= 51 ? COINS : DIAMONDS) << i;
        // Asserted, not just expected, because the kind is the index into the six counters on the
        // next line.
        ASSERT_LT(d.kind, 6) << i;
        ++per_kind[d.kind];
    }
    // The six counts add up to 106, which agrees with row 105 being the last. A row added or moved
    // to another kind must change this line too.
    EXPECT_EQ(per_kind, (std::array<int, 6>{68, 5, 6, 9, 14, 4}));
    int flagged = 0;
    // Summing the flags counts the flagged rows as long as each flag is 0 or 1.
    for (const CosmeticDef& d : COSMETICS) flagged += d.flag;
    EXPECT_EQ(flagged, 19);
    // Spot rows with every column.
    EXPECT_EQ(COSMETICS[50], (CosmeticDef{COINS, 5000, "zovuruz_ouro", 1, 0, 2, 3, SKIN}));
    EXPECT_EQ(COSMETICS[92],
              (CosmeticDef{DIAMONDS, 250, "dinamite_realeza", 0, 0, 2, 2, DYNAMITE}));
    EXPECT_EQ(COSMETICS[105], (CosmeticDef{DIAMONDS, 800, "explorador_trilha", 0, 0, 2, 3, SKIN}));
}

TEST(Cosmetics, EveryRowIsDescribedInEachLanguage) {
    for (size_t row = 0; row < COSMETIC_COUNT; ++row)
        for (size_t lang = 0; lang < 3; ++lang) {
            const std::string_view text = COSMETIC_DESCRIPTIONS[row][lang];
            // The search gives npos for an empty text and for one made only of spaces, so one
            // check refuses both.
            EXPECT_NE(text.find_first_not_of(' '), std::string_view::npos)
                << COSMETICS[row].id << " " << lang;
            // A description that merely repeats the item's name counts as not written.
            EXPECT_NE(text, COSMETIC_NAMES[row][lang]) << COSMETICS[row].id << " " << lang;
        }
    EXPECT_EQ(cosmetic_description("vagalume", 1), "Brings its own light into the dark");
    // A language past the last column gets the text of column 2 instead of reading outside the
    // row.
    EXPECT_EQ(cosmetic_description("vagalume", 7), cosmetic_description("vagalume", 2));
    EXPECT_TRUE(cosmetic_description("nada", 0).empty());
}

TEST(Cosmetics, ThePacksPriceInReais) {
    EXPECT_EQ(DIAMOND_PACKS.size(), 6u);
    EXPECT_EQ(new_price_record(DIAMOND_PACKS[0], 40),
              (PriceRecord{"entrada_40", 40, 199, "brl", 40, true}));
    std::set<std::string_view> keys;
    // The insert reports false for a key already in the set, so two packs with one key fail here
    // and the key is printed.
    for (const DiamondPack& p : DIAMOND_PACKS) EXPECT_TRUE(keys.insert(p.key).second) << p.key;
}

// Both lookups compare the whole id byte by byte, with no trimming and no folding of case. They
// run side by side on the same ids, so they cannot come to disagree about which ids exist.
TEST(Cosmetics, LookupsByIdAreExact) {
    struct Case {
        const char* name;
        std::string_view id;
        std::optional<size_t> row;
    } cases[] = {
        {"a free emote", "emote_gg", 78},
        {"a capital letter", "Emote_gg", std::nullopt},
        {"a trailing space", "emote_gg ", std::nullopt},
        {"the first row", "caramelo", 0},
        {"the last row", "explorador_trilha", 105},
        {"empty", "", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(cosmetic_index(c.id), c.row);
        const std::optional<CosmeticDef> d = find_cosmetic(c.id);
        // Once both optionals agree, the row is dereferenced below only when it holds a value.
        ASSERT_EQ(d.has_value(), c.row.has_value());
        if (d) {
            EXPECT_EQ(*d, COSMETICS[*c.row]);
        }
    }
}

// A slot is the number of earlier rows of the same kind, not a distance from the kind's first row.
// Skins fill rows 0 to 60 with slots 0 to 60 and go on at row 94 with slot 61; the last one, row
// 105, has slot 67, which fits the 68 skins counted above.
TEST(Cosmetics, KindSlotsCountWithinTheKind) {
    struct Case {
        size_t row;
        uint16_t slot;
    } cases[] = {{0, 0},    {60, 60},  {61, 0},  {64, 3},  {70, 5},  {74, 3},  {86, 11},
                 {90, 3},   {91, 6},   {92, 4},  {93, 4},  {94, 61}, {99, 66}, {100, 7},
                 {101, 12}, {102, 13}, {103, 8}, {104, 5}, {105, 67}};
    for (const Case& c : cases) EXPECT_EQ(kind_slot(c.row), c.slot) << c.row;
}

TEST(Cosmetics, OwnershipCountsTheFreeEmotes) {
    const Strings none;
    const Strings some{"capivara", "emote_risada"};
    // A free emote is owned even with an empty list, while emote_risada has to be listed. The last
    // check shows that ids in the owned list are matched with their case.
    EXPECT_TRUE(owns_cosmetic(none, "emote_ops"));
    EXPECT_FALSE(owns_cosmetic(none, "emote_risada"));
    EXPECT_TRUE(owns_cosmetic(some, "emote_risada"));
    EXPECT_FALSE(owns_cosmetic(some, "Capivara"));
}

// The defaults stand in only for a completely empty list. A list with one entry stays at one and
// is not filled up, and a longer one keeps its first four in order.
TEST(Cosmetics, QuickEmotes) {
    const Strings defaults{"emote_oi", "emote_boa", "emote_ops", "emote_gg"};
    struct Case {
        const char* name;
        Strings list;
        Strings quick;
    } cases[] = {
        {"empty gives the defaults", {}, defaults},
        {"one entry", {"emote_zzz"}, {"emote_zzz"}},
        {"cut to four",
         {"emote_zzz", "emote_oi", "emote_boa", "emote_ops", "emote_gg"},
         {"emote_zzz", "emote_oi", "emote_boa", "emote_ops"}},
    };
    for (const Case& c : cases) EXPECT_EQ(quick_emotes(c.list), c.quick) << c.name;
}

// Despite the name, choosing an emote that is already there does not remove it: it moves to the
// front and the others keep their order. An empty list is first taken as the four defaults, so
// adding emote_zzz pushes emote_gg off the end. With five entries, choosing emote_e gives e, a, b,
// c, and emote_d drops out.
TEST(Cosmetics, TogglingAQuickEmote) {
    const Strings defaults{"emote_oi", "emote_boa", "emote_ops", "emote_gg"};
    struct Case {
        const char* name;
        Strings list;
        std::string_view id;
        Strings result;
    } cases[] = {
        {"an empty list", {}, "emote_zzz", {"emote_zzz", "emote_oi", "emote_boa", "emote_ops"}},
        {"one already there moves first",
         defaults,
         "emote_ops",
         {"emote_ops", "emote_oi", "emote_boa", "emote_gg"}},
        {"a short list grows", {"emote_gg"}, "emote_zzz", {"emote_zzz", "emote_gg"}},
        {"the fifth emote is not kept",
         {"emote_a", "emote_b", "emote_c", "emote_d", "emote_e"},
         "emote_e",
         {"emote_e", "emote_a", "emote_b", "emote_c"}},
    };
    for (const Case& c : cases) EXPECT_EQ(toggle_quick_emote(c.list, c.id), c.result) << c.name;
}

TEST(Cosmetics, EquippingFillsTheKindsSlot) {
    Looks looks;
    equip_item(looks, SKIN, "capivara");
    equip_item(looks, DYNAMITE, "dinamite_melancia");
    equip_item(looks, CELEBRATION, "comemoracao_fogos");
    equip_item(looks, FRAME, "moldura_ouro");
    equip_item(looks, TOMBSTONE, "lapide_cristal");
    equip_item(looks, EMOTE, "emote_zzz");
    EXPECT_EQ(looks.skin, "capivara");
    EXPECT_EQ(looks.dynamite, "dinamite_melancia");
    EXPECT_EQ(looks.celebration, "comemoracao_fogos");
    EXPECT_EQ(looks.frame, "moldura_ouro");
    EXPECT_EQ(looks.tombstone, "lapide_cristal");
    // The list began empty, so the new emote went in front of the defaults and the fourth default
    // fell off, just as in the toggle test.
    EXPECT_EQ(looks.emotes, (Strings{"emote_zzz", "emote_oi", "emote_boa", "emote_ops"}));
    // An unknown kind byte is a skin; no id empties the slot, and the emotes list.
    equip_item(looks, 9, "ratao");
    EXPECT_EQ(looks.skin, "ratao");
    equip_item(looks, DYNAMITE, std::nullopt);
    EXPECT_EQ(looks.dynamite, std::nullopt);
    equip_item(looks, EMOTE, std::nullopt);
    EXPECT_TRUE(looks.emotes.empty());
    // Emptying two slots must leave the others as they were.
    EXPECT_EQ(looks.celebration, "comemoracao_fogos");
}

TEST(Cosmetics, TheWeeksFeaturedOffers) {
    // Pinned weeks, worked out apart from this code.
    struct Case {
        int64_t week;
        std::vector<size_t> rows;
    } cases[] = {
        {2920, {57, 88, 64}},  // golem_cristal, lapide_picareta, dinamite_abobora
        {-1, {57, 80, 67}},    // the clock cannot be read
        {0, {53, 86, 66}},
    };
    for (const Case& c : cases) EXPECT_EQ(shop_catalogue(c.week), c.rows) << c.week;
    // The pinned weeks fix exact rows; these hundred weeks check the rules that hold whatever the
    // rows are. The first offer is a skin priced in diamonds, the other two are not skins and
    // differ in kind from each other, and all three are on sale.
    for (int64_t week = 2800; week < 2900; ++week) {
        const std::vector<size_t> picks = shop_catalogue(week);
        // Asserted first, since the checks below index all three picks.
        ASSERT_EQ(picks.size(), 3u);
        // The same week must give the same offers on a second call, so the choice may depend on
        // nothing but the week.
        EXPECT_EQ(picks, shop_catalogue(week));
        const CosmeticDef& first = COSMETICS[picks[0]];
        EXPECT_EQ(first.kind, SKIN);
        EXPECT_EQ(first.currency, DIAMONDS);
        EXPECT_NE(COSMETICS[picks[1]].kind, SKIN);
        EXPECT_NE(COSMETICS[picks[2]].kind, SKIN);
        EXPECT_NE(COSMETICS[picks[2]].kind, COSMETICS[picks[1]].kind);
        for (size_t p : picks) EXPECT_EQ(COSMETICS[p].for_sale, 1);
    }
}

TEST(Cosmetics, WalkingTheLockedCharacters) {
    const Strings owned{"capivara", "tia_zap"};
    // Row 2 is left out by number. Of rows 0 to 5 the walk then returns 0, 4 and 5, so rows 1 and
    // 3 are the two owned ones.
    const std::vector<size_t> excluded{2};
    LockedSkins walk{0, 6, excluded, owned};
    std::vector<size_t> seen;
    while (const std::optional<size_t> i = next_locked_skin(walk)) seen.push_back(*i);
    EXPECT_EQ(seen, (std::vector<size_t>{0, 4, 5}));
    // The walk keeps its position between calls, and asking again after the end still gives
    // nothing rather than starting over.
    EXPECT_EQ(next_locked_skin(walk), std::nullopt);
    // Past row 51 nothing is coin-priced; row 51 is not on sale.
    LockedSkins late{49, COSMETIC_COUNT, {}, {}};
    seen.clear();
    while (const std::optional<size_t> i = next_locked_skin(late)) seen.push_back(*i);
    EXPECT_EQ(seen, (std::vector<size_t>{49, 50}));
}

// The answer is a plain yes or no for a tag and a kind together. An unknown tag gives false like a
// known tag on the wrong kind, and the kind is matched with its case, so Arena is not arena.
TEST(Cosmetics, MapTags) {
    struct Case {
        std::string_view tag, kind;
        bool applies;
    } cases[] = {
        {"equilibrado", "desafio", false},  {"equilibrado", "br", true},
        {"equilibrado", "arena", true},     {"equilibrado", "Arena", false},
        {"equilibrado", "campanha", false}, {"bom_em_grupo", "desafio", true},
        {"bom_em_grupo", "br", false},      {"sem_tag", "arena", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(find_map_tag(c.tag, c.kind), c.applies) << c.tag << " " << c.kind;
    // Pins the order of the table at both ends.
    EXPECT_EQ(MAP_TAGS.front().id, "labirinto");
    EXPECT_EQ(MAP_TAGS.back().id, "bom_em_grupo");
}

// Every row has a name in each language that a player can read: not blank, no stray spaces
// at its ends; the characters of each language are told apart by their names.
TEST(CosmeticNames, NoRowIsBlankAndTheSkinsDiffer) {
    for (size_t row = 0; row < COSMETIC_COUNT; ++row)
        for (size_t lang = 0; lang < 3; ++lang) {
            const std::string_view name = COSMETIC_NAMES[row][lang];
            // The id is a string_view, which has to become a string before the language can be
            // appended to it.
            SCOPED_TRACE(std::string(COSMETICS[row].id) + " in language " + std::to_string(lang));
            // Must stop the test, because front and back on an empty view are undefined.
            ASSERT_FALSE(name.empty());
            EXPECT_NE(name.front(), ' ');
            EXPECT_NE(name.back(), ' ');
        }
    for (size_t lang = 0; lang < 3; ++lang) {
        // A new set for each language: a skin may have the same name in two languages, but two
        // skins may not share one within a language. Other kinds are not compared.
        std::set<std::string_view> skins;
        for (size_t row = 0; row < COSMETIC_COUNT; ++row)
            if (COSMETICS[row].kind == SKIN) {
                EXPECT_TRUE(skins.insert(COSMETIC_NAMES[row][lang]).second)
                    << COSMETIC_NAMES[row][lang];
            }
    }
}

TEST(CosmeticNames, LookupByIdAndLanguage) {
    struct Case {
        std::string_view id;
        size_t lang;
        std::optional<std::string_view> name;
    };
    // An unknown id gives no value here, whereas the description lookup gives an empty text.
    // Language 9 falls back to column 2, and the last case shows that a display name is not
    // accepted as an id.
    const Case cases[] = {
        {"caramelo", 0, "Caramelo"},
        {"capivara", 1, "Capybara"},
        {"lobisomem", 2, "Hombre Lobo"},
        {"lobisomem", 9, "Hombre Lobo"},
        {"explorador_trilha", 1, "Road Explorer"},
        {"nao_existe", 0, std::nullopt},
        {"Caramelo", 0, std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(cosmetic_name(c.id, c.lang), c.name) << c.id;
}

}  // namespace
}  // namespace dunavrel_protocol
