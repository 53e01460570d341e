// The players' looks: the mixing step and the room seed, the races by match and by crew, the
// drawn character looks and worn styles, the catalogue rows of worn ids, the pictures a seat is
// drawn with, and `sync_looks` through a headless app.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "client/src/base/assets/assets.hpp"
#include "client/src/base/settings/settings.hpp"
#include "client/src/match/looks/looks.hpp"
#include "client/src/match/session/session.hpp"
#include "core/src/state/new_game.hpp"
#include "engine/src/app/plugins.hpp"
#include "protocol/src/catalogue/cosmetics.hpp"

namespace dunavrel_client::looks {
namespace {

namespace engine = dunavrel_engine;
namespace core = dunavrel_core;
namespace protocol = dunavrel_protocol;
using Rows = std::vector<std::optional<CosmeticRow>>;

// Row numbers index `protocol::COSMETICS`, while a slot counts within one kind, so row 61 and row
// 71 are both slot 0 of their kinds. The tests give ids as strings and compare the rows that come
// back; a change in the catalogue's order has to be followed here.
constexpr CosmeticRow CARAMELO = 0;          // a character look on sale
constexpr CosmeticRow MELANCIA = 61;         // dynamite slot 0
constexpr CosmeticRow CORACOES = 71;         // celebration slot 0
constexpr CosmeticRow LAPIDE_CAPACETE = 87;  // tombstone slot 0

// Builds a new game with the fixed seed 11, so two calls with the same arguments start from the
// same state and a difference in looks can't come from the game itself. The battle royale tests
// pass a team size of 1 for solo play.
core::GameState match_of(core::Mode mode, uint8_t players, uint8_t team_size = 0) {
    core::MatchSetup setup;
    setup.mode = mode;
    setup.players = players;
    setup.rules.team_size = team_size;
    core::GameState game = core::new_game(setup, 11);
    return game;
}

// Sets the character look and the race; the worn style ids keep their defaults, so the tests of
// dynamite, celebration and tombstone fill those fields by hand.
LookIds saved(std::optional<std::string> skin, uint8_t race = 0) {
    LookIds l;
    l.skin = std::move(skin);
    l.race = race;
    return l;
}

TEST(LooksDrawn, ARaceMinerWearsItsHatAndFaceALookItsOwnSheet) {
    namespace a = assets;
    // One entry per player in both lists: player 0 has no look, player 1 has a valid one, and
    // player 2 has row 200, which lies past the catalogue. Player 6 in the last case is past both
    // lists and gets race 6 % 4 = 2 and no look.
    const Outfits outfits{{std::nullopt, CARAMELO, static_cast<CosmeticRow>(200)}};
    const Races races{{3, 1, 2}};
    struct Case {
        const char* name;
        size_t player;
        uint8_t mood;
        DrawnLook want;
    };
    // For a race miner the face column is twice the mood and the extras column is the mood itself:
    // mood 2 gives face 4 and extra 2, mood 5 gives face 10 and extra 5. Mood 9 is held at 5. The
    // hat does not follow that pattern: column 0 for moods 0 and 2, column 3 for mood 5. With a
    // look the race number is still reported, but outfit, face and hat are empty and the last
    // picture comes from the portraits.
    const Case cases[] = {
        {"a skeleton, neutral",
         0,
         0,
         {3, std::nullopt, a::RACE_BODIES[3][0], a::RACE_OUTFITS[3][0], a::RACE_FACES[3][0],
          a::RACE_HATS[3][0], a::RACE_EXTRAS[3][0]}},
        {"a skeleton cheering: its hat raised",
         0,
         5,
         {3, std::nullopt, a::RACE_BODIES[3][0], a::RACE_OUTFITS[3][0], a::RACE_FACES[3][10],
          a::RACE_HATS[3][3], a::RACE_EXTRAS[3][5]}},
        {"a face past the last shows the cheer",
         0,
         9,
         {3, std::nullopt, a::RACE_BODIES[3][0], a::RACE_OUTFITS[3][0], a::RACE_FACES[3][10],
          a::RACE_HATS[3][3], a::RACE_EXTRAS[3][5]}},
        {"a look: its sheet wears its own hat and face",
         1,
         0,
         {1, 0u, a::SKINS[0], std::nullopt, std::nullopt, std::nullopt, a::SKIN_PORTRAITS[0]}},
        {"a look hurt: its hurt head",
         1,
         3,
         {1, 0u, a::SKINS[0], std::nullopt, std::nullopt, std::nullopt, a::SKIN_PORTRAITS[68]}},
        {"a row past the catalogue: the first sheet",
         2,
         0,
         {2, 0u, a::SKINS[0], std::nullopt, std::nullopt, std::nullopt, a::SKIN_PORTRAITS[0]}},
        {"past both lists: race index mod 4, its own miner",
         6,
         2,
         {2, std::nullopt, a::RACE_BODIES[2][0], a::RACE_OUTFITS[2][0], a::RACE_FACES[2][4],
          a::RACE_HATS[2][0], a::RACE_EXTRAS[2][2]}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(drawn_look(&outfits, &races, c.player, c.mood), c.want);
    }
}

TEST(LooksMix, IsTheSplitMixOutputOfTheGoldenStep) {
    // This is the well-known first output of SplitMix64 for state 0. The constant is added before
    // the bits are scrambled; without that step an input of 0 would stay 0 through the shifts and
    // multiplications.
    EXPECT_EQ(mix(0), 0xE220A8397B1DCDAFull);
    EXPECT_NE(mix(1), mix(0));
}

TEST(LooksRoomSeed, HashesTheCodeTheMapAndThePairsInOrder) {
    core::GameState game = match_of(core::Mode::Classic, 2);
    game.arena = core::ArenaIndex::Cristal;
    game.map_choice = {};
    // The pair with -1 pins how a negative coordinate enters the hash. Widening it without its
    // sign would feed other bytes and give another seed.
    game.spawns = {{1, 1}, {-1, 13}};
    // FNV-1a 64 over 'A', 'B', '1', '2', the arena byte 2, then 1, 1, -1 (sign-extended), 13.
    EXPECT_EQ(room_seed("AB12", game), 0x718B7186148F7BFBull);

    // Each variant below is a copy with one thing changed, so an unequal seed shows that this one
    // thing takes part in the hash.
    const uint64_t base = room_seed("AB12", game);
    core::GameState swapped = game;
    std::swap(swapped.spawns[0], swapped.spawns[1]);
    core::GameState custom = game;
    custom.map_choice.tag = core::MapChoiceTag::Custom;
    custom.map_choice.custom.bytes[15] = 7;
    // Differs from `custom` in byte 0 alone. The last check therefore fails if the hash takes in
    // the tag of the map choice but not the bytes of the custom map.
    core::GameState other_custom = custom;
    other_custom.map_choice.custom.bytes[0] = 1;
    EXPECT_EQ(room_seed("AB12", game), base) << "every client draws the same";
    EXPECT_NE(room_seed("AB13", game), base);
    EXPECT_NE(room_seed("AB12", swapped), base);
    EXPECT_NE(room_seed("AB12", custom), base);
    EXPECT_NE(room_seed("AB12", custom), room_seed("AB12", other_custom));
}

TEST(LooksRaces, FollowTheSavedRaceSeatsAndTheRoyaleRule) {
    struct Case {
        const char* name;
        core::GameState game;
        size_t h;
        std::optional<Seating> online;
        std::optional<LookIds> local;
        std::vector<uint8_t> want;
    };
    // Builds the expected list for 32 players: i / 8 gives players 0-7 race 0, 8-15 race 1, 16-23
    // race 2 and 24-31 race 3. A given `first` replaces the entry of player 0 and leaves the other
    // seven of that group at 0.
    const auto eight_each = [](std::optional<uint8_t> first) {
        std::vector<uint8_t> r;
        for (size_t i = 0; i < 32; ++i) r.push_back(static_cast<uint8_t>(i / 8));
        if (first) r[0] = *first;
        return r;
    };
    // The lists differ in length on purpose of the lookup: player 0 is seated and brings race 3,
    // player 1 has looks but no seat and gets its index 1, player 2 has a seat but no looks and
    // gets 2, and player 3 is past both lists and gets 3.
    Seating seats;
    seats.seated = {true, false, true};
    seats.looks = {saved(std::nullopt, 3), saved(std::nullopt, 1)};
    // Offline the rotation is (saved race + index) % 4, so a saved race of 2 gives 2, 3, 0, 1. In
    // battle royale the saved race counts just for a local human: with h = 0 the same saved race
    // of 3 changes nothing, with h = 1 it goes to player 0.
    const std::vector<Case> cases = {
        {"offline classic rotates from the saved race",
         match_of(core::Mode::Classic, 4),
         1,
         std::nullopt,
         saved(std::nullopt, 2),
         {2, 3, 0, 1}},
        {"offline without saved looks starts at the human miner",
         match_of(core::Mode::Classic, 3),
         1,
         std::nullopt,
         std::nullopt,
         {0, 1, 2}},
        {"solo battle royale of bots: eight per race", match_of(core::Mode::BattleRoyale, 32, 1), 0,
         std::nullopt, saved(std::nullopt, 3), eight_each(std::nullopt)},
        {"solo battle royale: a local human keeps the saved race",
         match_of(core::Mode::BattleRoyale, 32, 1), 1, std::nullopt, saved(std::nullopt, 3),
         eight_each(3)},
        {"online classic: seated players with looks keep their race, others by index",
         match_of(core::Mode::Classic, 4),
         1,
         seats,
         std::nullopt,
         {3, 1, 2, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A null pointer stands for no seating or no saved looks, so each empty optional is turned
        // into one. The pointers lead into the case itself, which outlives the call.
        EXPECT_EQ(races_for_match(c.game, c.h, c.online ? &*c.online : nullptr,
                                  c.local ? &*c.local : nullptr),
                  c.want);
    }

    // Online battle royale: a seated player's own race, the unseated by the royale rule.
    Seating royale;
    // Player 0 has looks with race 1 but no seat, so the royale rule gives it 0 / 8 = 0. Player 1
    // is seated, and its own race 2 replaces the 0 it would get by index.
    royale.seated = {false, true};
    royale.looks = {saved(std::nullopt, 1), saved(std::nullopt, 2)};
    std::vector<uint8_t> want = eight_each(std::nullopt);
    want[1] = 2;
    EXPECT_EQ(races_for_match(match_of(core::Mode::BattleRoyale, 32, 1), 1, &royale, nullptr),
              want);
}

TEST(LooksRaces, RotateThroughTheCrewFromTheChosenRace) {
    struct Case {
        const char* name;
        size_t players;
        std::vector<uint8_t> crew;
        uint8_t chosen;
        std::vector<uint8_t> want;
    };
    // The rotation runs over positions in the crew, not over race numbers. Race 2 is at position 1
    // of {0, 2, 3}, so three players take positions 1, 2 and 0, which hold 2, 3 and 0. A crew
    // shorter than the player list repeats: {1, 3} serves four players twice over.
    const std::vector<Case> cases = {
        {"from the chosen race", 3, {0, 2, 3}, 2, {2, 3, 0}},
        {"a chosen race outside the crew starts at its first", 4, {1, 3}, 2, {1, 3, 1, 3}},
        {"an empty crew is the human miner alone", 2, {}, 3, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(races_from_crew(c.players, nullptr, c.crew, c.chosen), c.want);
    }
    // Online the chosen race plays no part: seated players bring theirs, the others count on.
    Seating seats;
    seats.seated = {true, false, true, false};
    seats.looks = {saved(std::nullopt, 3)};
    const std::vector<uint8_t> crew = {0, 2, 3};
    EXPECT_EQ(races_from_crew(4, &seats, crew, 2), (std::vector<uint8_t>{3, 2, 3, 3}));
}

TEST(LooksOutfits, OwnLooksComeFirstAndTheRestAreDrawnWithoutRepeats) {
    const LookIds local = saved("caramelo");
    // Four local humans: only player 0 wears the saved look, the others none and never drawn.
    const Rows four = pick_outfits(6, core::Mode::Classic, 4, nullptr, &local, 99, {});
    // Asserted and not just expected, because the lines below index into the list. Players 4 and 5
    // are bots whose looks depend on the seed, so nothing is checked for them.
    ASSERT_EQ(four.size(), 6u);
    EXPECT_EQ(four[0], CARAMELO);
    for (size_t i = 1; i < 4; ++i) EXPECT_EQ(four[i], std::nullopt) << "local human " << i;

    struct Case {
        const char* name;
        std::optional<std::string> skin;
        std::vector<std::string> disabled;
    };
    // Four ways for a saved id to give no look. The match has one player, who is the local human,
    // so the result comes from the rule for the own look and no random draw can hide it.
    const std::vector<Case> defaults = {
        {"no skin", std::nullopt, {}},
        {"a skin the catalogue does not hold", "nobody", {}},
        {"a skin of another kind", "dinamite_melancia", {}},
        {"a disabled skin", "caramelo", {"caramelo"}},
    };
    for (const Case& c : defaults) {
        SCOPED_TRACE(c.name);
        const LookIds l = saved(c.skin);
        EXPECT_EQ(pick_outfits(1, core::Mode::Classic, 1, nullptr, &l, 5, c.disabled)[0],
                  std::nullopt);
    }

    // Many seeds over a full royale: every drawn look is a coin-priced character on sale, never
    // disabled, never the saved one, never twice; about half the bots get one.
    const std::vector<std::string> disabled = {"capivara", "tia_zap"};
    size_t drawn = 0;
    // `mix` spreads the consecutive numbers 0 to 199 over the 64-bit range, so the matches don't
    // start from neighbouring seeds.
    for (uint64_t seed = 0; seed < 200; ++seed) {
        const Rows rows =
            pick_outfits(32, core::Mode::BattleRoyale, 1, nullptr, &local, mix(seed), disabled);
        ASSERT_EQ(rows[0], CARAMELO);
        // A new set for each seed: a look may come back in another match, but not twice within
        // one.
        std::set<CosmeticRow> seen;
        for (size_t i = 1; i < rows.size(); ++i) {
            // A bot without a look is a normal result of the draw, and its empty entry must not be
            // used as an index into the catalogue below.
            if (!rows[i]) continue;
            ++drawn;
            const protocol::CosmeticDef& def = protocol::COSMETICS[*rows[i]];
            // The character looks a bot may draw lie in rows 0 to 51, and the kind check after it
            // confirms this from the catalogue's side.
            EXPECT_LT(*rows[i], 52u);
            EXPECT_EQ(def.kind, protocol::SKIN);
            EXPECT_NE(def.for_sale, 0);
            EXPECT_TRUE(std::find(disabled.begin(), disabled.end(), def.id) == disabled.end());
            EXPECT_NE(*rows[i], CARAMELO);
            // `insert` returns false in `second` when the row is already in the set, which is how
            // a repeated look shows up.
            EXPECT_TRUE(seen.insert(*rows[i]).second) << "row " << *rows[i] << " twice";
        }
    }
    // 200 matches with 31 bots each make 6200 chances. The bounds are 40 and 60 percent, so
    // between 2480 and 3720 looks must be drawn, with room for chance around the half.
    EXPECT_GT(drawn, 200u * 31 * 4 / 10);
    EXPECT_LT(drawn, 200u * 31 * 6 / 10);

    // More wanting players than candidates: each candidate once, the rest the default look.
    const Rows crowd = pick_outfits(255, core::Mode::Classic, 0, nullptr, nullptr, 3, {});
    std::set<CosmeticRow> taken;
    size_t given = 0;
    for (const auto& r : crowd)
        if (r) {
            ++given;
            taken.insert(*r);
        }
    // `given` counts every entry with a look and the set holds each row once, so the two agree
    // just when no row was given twice. There are 255 players and no human among them; about half
    // want a look, far more than the 52 rows that could serve them.
    EXPECT_EQ(given, taken.size());
    EXPECT_LE(given, 52u);
    EXPECT_GT(given, 40u) << "the draw goes on until the candidates run out";

    // The same seed draws the same; the campaign draws nothing.
    EXPECT_EQ(pick_outfits(8, core::Mode::Classic, 1, nullptr, &local, 77, {}),
              pick_outfits(8, core::Mode::Classic, 1, nullptr, &local, 77, {}));
    // The saved look is still worn in the campaign; what stops is the draw for the seven others,
    // although the seed is the same as above.
    const Rows campaign = pick_outfits(8, core::Mode::Campaign, 1, nullptr, &local, 77, {});
    EXPECT_EQ(campaign, (Rows{CARAMELO, std::nullopt, std::nullopt, std::nullopt, std::nullopt,
                              std::nullopt, std::nullopt, std::nullopt}));
}

TEST(LooksOutfits, OnlineSeatsBringTheirOwnAndTheRoomSeedDrawsTheRest) {
    Seating seats;
    seats.seated = {true, false, true};
    // Player 1 has looks saved as "caramelo" but no seat, so that id is not its own look, and it
    // takes part in the draw like the players after it. Player 2 has a seat and no skin, which
    // must stay empty and not be filled by the draw.
    seats.looks = {saved("capivara"), saved("caramelo"), saved(std::nullopt)};
    const Rows a = pick_outfits(8, core::Mode::Classic, 1, &seats, nullptr, 1234, {});
    const Rows b = pick_outfits(8, core::Mode::Classic, 1, &seats, nullptr, 1234, {});
    EXPECT_EQ(a, b) << "the same room draws the same looks on every client";
    EXPECT_EQ(a[0], CosmeticRow{1});
    EXPECT_EQ(a[2], std::nullopt) << "a seated player without a skin wears the default";
    // Row 1 is "capivara", worn by player 0. The loop starts at 1 to leave out its wearer and
    // shows that a seated player's look is taken out of the draw for the rest.
    for (size_t i = 1; i < a.size(); ++i) EXPECT_NE(a[i], std::optional<CosmeticRow>(1));
}

// A worn id counts only for its own kind: no id, an id the catalogue lacks and an item of
// another kind give neither a row nor a place.
TEST(LooksCatalogue, RowAndPlaceOfAnIdOfTheAskedKind) {
    // The case `id(1)` below relies on row 1 being a character look. If the catalogue's order
    // changes, the test stops here and not at a confusing mismatch later.
    ASSERT_EQ(protocol::COSMETICS[1].kind, protocol::SKIN);
    const auto id = [](CosmeticRow row) {
        return std::optional<std::string>(protocol::COSMETICS[row].id);
    };
    struct Case {
        std::optional<std::string> id;
        uint8_t kind;
        std::optional<size_t> row;
        std::optional<uint16_t> slot;
    };
    // Rows and slots part ways outside the first kind: the dynamite in row 61 and the celebration
    // in row 71 both have slot 0, while character look rows 0 and 1 have slots 0 and 1. An id
    // asked for under the wrong kind gives no row at all, not the row it has elsewhere.
    const Case cases[] = {
        {std::nullopt, protocol::SKIN, std::nullopt, std::nullopt},
        {"no_such_item", protocol::SKIN, std::nullopt, std::nullopt},
        {id(MELANCIA), protocol::SKIN, std::nullopt, std::nullopt},
        {id(CARAMELO), protocol::DYNAMITE, std::nullopt, std::nullopt},
        {id(CARAMELO), protocol::SKIN, CARAMELO, 0},
        {id(1), protocol::SKIN, 1, 1},
        {id(MELANCIA), protocol::DYNAMITE, MELANCIA, 0},
        {id(CORACOES), protocol::CELEBRATION, CORACOES, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id.value_or("no id") + " as kind " + std::to_string(c.kind));
        EXPECT_EQ(row_of_kind(c.id, c.kind), c.row);
        EXPECT_EQ(slot_of_kind(c.id, c.kind), c.slot);
    }
}

TEST(LooksWorn, TheSavedStylesOfTheirKindForPlayerZeroOnly) {
    LookIds local;
    local.dynamite = "dinamite_melancia";
    local.celebration = "comemoracao_coracoes";
    local.tombstone = "lapide_capacete";
    // Three players, two of them local humans: the second human gets nothing from the saved
    // styles, and neither does the bot. The result lists the kinds in the fixed order 1, 2, 5 for
    // dynamite, celebration and tombstone, with one entry per player in each.
    const Worn worn = pick_worn(3, 2, nullptr, &local, {});
    ASSERT_EQ(worn.kinds.size(), 3u);
    EXPECT_EQ(worn.kinds[0], (WornKind{1, {MELANCIA, std::nullopt, std::nullopt}}));
    EXPECT_EQ(worn.kinds[1], (WornKind{2, {CORACOES, std::nullopt, std::nullopt}}));
    EXPECT_EQ(worn.kinds[2], (WornKind{5, {LAPIDE_CAPACETE, std::nullopt, std::nullopt}}));

    struct Case {
        const char* name;
        LookIds looks;
        std::vector<std::string> disabled;
    };
    // Each id here exists in the catalogue but sits in the field of another kind, so a lookup that
    // checked the id alone would accept it.
    LookIds crossed;
    crossed.dynamite = "comemoracao_coracoes";
    crossed.celebration = "lapide_capacete";
    crossed.tombstone = "caramelo";
    LookIds unknown;
    unknown.dynamite = "dinamite_de_ninguem";
    const std::vector<Case> cases = {
        {"ids of another kind", crossed, {}},
        {"ids the catalogue does not hold", unknown, {}},
        {"disabled ids", local, {"dinamite_melancia", "comemoracao_coracoes", "lapide_capacete"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Worn w = pick_worn(1, 1, nullptr, &c.looks, c.disabled);
        // The list keeps its one entry for the one player even when nothing is worn; an empty list
        // would be a different result and fail here.
        for (const WornKind& k : w.kinds) EXPECT_EQ(k.by_player, Rows{std::nullopt});
    }
    // Without players the three kinds remain and just their lists are empty, although one local
    // human is claimed.
    const Worn none = pick_worn(0, 1, nullptr, &local, {});
    EXPECT_EQ(none, (Worn{{{1, {}}, {2, {}}, {5, {}}}}));
}

// A headless app with the module, settings that wear a look, and a probe of what changed.
struct Changes {
    // The flags are assigned on each run of the probe and not gathered over frames, so after an
    // update they tell what its latest run saw.
    bool outfits = false;
    bool races = false;
    bool worn = false;
};
void probe_changes(engine::SystemCtx& ctx) {
    auto changes = ctx.resource_mut<Changes>();
    changes->outfits = ctx.resource_changed<Outfits>();
    changes->races = ctx.resource_changed<Races>();
    changes->worn = ctx.resource_changed<Worn>();
}

struct LooksApp : ::testing::Test {
    LooksApp() {
        // The headless plugins supply the app without a window, and `plugin` is the looks module's
        // own. The settings are inserted before the first update, so they are there when a match
        // first appears.
        app.add_plugins<&engine::headless_plugins, &plugin>();
        settings::Settings s;
        s.looks.skin = "caramelo";
        s.looks.dynamite = "dinamite_melancia";
        s.looks.race = settings::Race::Anao;
        app.insert_resource(s);
        app.insert_resource(Changes{});
        app.add_systems(engine::Update, engine::system<&probe_changes>());
    }
    // Player 0 is the one local human and the others are bots. The match waits in the world until
    // the next `update`, so a test can still change it in between.
    void start(core::Mode mode, uint8_t players) {
        session::Match match;
        match.game = match_of(mode, players, 1);
        match.local_players = {0};
        app.insert_resource(std::move(match));
    }
    engine::App app;
};

TEST_F(LooksApp, FillsTheResourcesFromTheMatchAndKeepsThemUnchangedWhenEqual) {
    app.update();
    EXPECT_TRUE(app.world().resource<Outfits>().by_player.empty()) << "no match, nothing filled";
    start(core::Mode::Classic, 4);
    app.update();
    const auto& races = app.world().resource<Races>().by_player;
    // The saved race arrives as 2, and the four players rotate on from it: 2, 3, 0, 1. This is the
    // offline Classic rule, reached here through the settings.
    EXPECT_EQ(races, (std::vector<uint8_t>{2, 3, 0, 1}));
    EXPECT_EQ(app.world().resource<Outfits>().by_player.at(0), CARAMELO);
    EXPECT_EQ(worn_by(app.world().resource<Worn>(), 1, 0), MELANCIA);
    // A copy, not a reference: the comparisons after the later updates need the old values, and a
    // reference would compare the resource with itself.
    const Outfits first = app.world().resource<Outfits>();

    // The match steps on: the same looks, and nothing marked changed.
    app.world().resource_mut<session::Match>()->game.tick += 30;
    app.update();
    EXPECT_EQ(app.world().resource<Outfits>(), first) << "the looks last the whole match";
    const Changes& changes = app.world().resource<Changes>();
    // Equal values are not enough: a system that wrote the same lists again would mark them
    // changed, and whatever depends on these marks would run again for nothing.
    EXPECT_FALSE(changes.outfits);
    EXPECT_FALSE(changes.races);
    EXPECT_FALSE(changes.worn);

    // The match ends: the last match's looks stay.
    app.world().remove_resource<session::Match>();
    app.update();
    EXPECT_EQ(app.world().resource<Outfits>(), first);
}

TEST_F(LooksApp, AnEmptyPlayerListGivesEmptyListsAndThreeWornKinds) {
    start(core::Mode::Classic, 2);
    // The list is emptied before the first update, so the looks are worked out for a match that
    // names player 0 as local while it has no players.
    app.world().resource_mut<session::Match>()->game.players.clear();
    app.update();
    EXPECT_TRUE(app.world().resource<Outfits>().by_player.empty());
    EXPECT_TRUE(app.world().resource<Races>().by_player.empty());
    EXPECT_EQ(app.world().resource<Worn>(), (Worn{{{1, {}}, {2, {}}, {5, {}}}}));
}

TEST_F(LooksApp, EachNewMatchDrawsItsOwnSeed) {
    // Thirty bots each: two matches that drew the same seed would give the same random looks.
    std::set<std::vector<std::optional<CosmeticRow>>> draws;
    for (int k = 0; k < 4; ++k) {
        // The four matches come from the same mode, size and game seed, so their lists can differ
        // just through the seed drawn for the looks.
        start(core::Mode::BattleRoyale, 32);
        app.update();
        draws.insert(app.world().resource<Outfits>().by_player);
        app.world().remove_resource<session::Match>();
        // Gives the module a frame without a match before the next one starts, as between two
        // matches in play.
        app.update();
    }
    // The set drops equal lists, so a size of 4 means that no two of the matches gave the same
    // looks.
    EXPECT_EQ(draws.size(), 4u);
}

}  // namespace
}  // namespace dunavrel_client::looks
