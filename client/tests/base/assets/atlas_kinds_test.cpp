// What the game's named sprite indices show: each index the arena's drawing names is painted
// as the kind of picture it stands for, wherever its page puts it, and the arena's cell
// pictures are one cell in size on every page.
#include <gtest/gtest.h>

#include <set>
#include <span>

#include "client/src/base/assets/atlas_tables.hpp"
#include "tools/atlas/catalogue.hpp"
#include "tools/atlas/shop_sprites.hpp"

namespace dunavrel_client::assets {
namespace {

namespace atlas = dunavrel_tools::atlas;
using atlas::Kind;

struct KindSpan {
    uint32_t first, last;
    Kind kind;
    const char* what;
};

constexpr KindSpan ARENA_KINDS[] = {
    {0, 10, Kind::Floor, "plain floors"},
    {11, 17, Kind::WallShadow, "wall shadows by neighbour mask"},
    {18, 19, Kind::BlobShadow, "item shadows"},
    {23, 24, Kind::Wall, "pillars"},
    {25, 27, Kind::Wall, "border walls"},
    {28, 29, Kind::Crate, "crates"},
    {30, 33, Kind::CrackedCrate, "damage stages"},
    {34, 34, Kind::OpenWall, "a wall where the layout has none"},
    {35, 36, Kind::VeinCrate, "gold-vein crates"},
    {37, 40, Kind::Deposit, "gold carts by fill"},
    {41, 50, Kind::Item, "items 0-9"},
    {60, 87, Kind::Flame, "flames: seven pieces by four stages"},
    {88, 90, Kind::Gold, "gold piles"},
    {99, 101, Kind::Paint, "paint splats"},
    {103, 106, Kind::Gas, "deep gas"},
    {2406, 2410, Kind::Item, "items 10-14"},
    {2418, 2420, Kind::Barrel, "barrels"},
    {2421, 2424, Kind::CrystalCell, "crystals by slant and light"},
    {2425, 2426, Kind::Lever, "levers"},
    {2427, 2430, Kind::PropCell, "props standing and falling"},
    {2431, 2431, Kind::MarkedCrate, "a crate marked by a fallen prop"},
    {2432, 2433, Kind::Trolley, "the trolley's two wheel frames"},
    {2434, 2436, Kind::CageDoor, "cage doors open, closing, shut"},
    {2437, 2444, Kind::Belt, "belts"},
    {2445, 2451, Kind::Track, "rails and the station"},
    {2452, 2453, Kind::Water, "water"},
    {2454, 2457, Kind::Vent, "geysers"},
    {2458, 2458, Kind::CageFloor, "cage floor"},
    {2459, 2459, Kind::Support, "the propped mine's timber supports"},
    {2460, 2462, Kind::Steam, "a geyser's steam puffs"},
    {2463, 2464, Kind::Splash, "a wading miner's splash"},
    {94, 96, Kind::DropDust, "dust sifting from a ceiling"},
    {118, 118, Kind::Spark, "the cage lamp's spark"},
    {132, 132, Kind::Wisp, "a trolley lamp's glow"},
    {2479, 2479, Kind::PadIcon, "a phone as a game pad"},
    {2483, 2487, Kind::ModeIcon, "the five match modes' emblems"},
    {2731, 2731, Kind::ModeIcon, "the campaign's emblem"},
    {2702, 2703, Kind::HudIcon, "the boss health blocks, full and empty"},
    {2732, 2734, Kind::HudIcon, "the keys, switches and boss objectives"},
    {2736, 2738, Kind::HudIcon, "the medals and the sample"},
    {2800, 2804, Kind::HudIcon, "the rescue, waves, demolition, gold and escape objectives"},
    {2405, 2405, Kind::HudIcon, "a locked reward's padlock"},
    {10471, 10482, Kind::HudIcon, "the reward crates: four tiers closed, cracking and open"},
    {2660, 2663, Kind::Item, "items 15-18"},
    {2671, 2675, Kind::SwitchCell, "switches dark to lit"},
    {2676, 2687, Kind::Door, "campaign doors opening"},
    {2774, 2779, Kind::TargetCell, "targets"},
    {2796, 2799, Kind::GasFront, "gas fronts"},
    {3706, 3840, Kind::RegionTile, "the nine themes' floors, walls and crates"},
    {4181, 4184, Kind::Lever, "levers the jaw moves"},
    {4232, 4234, Kind::MarkedCrate, "crates the termite king marks"},
    {4543, 4544, Kind::Barrel, "barrels blinking in the final fight"},
    {4549, 4550, Kind::PropCell, "props blinking in the final fight"},
    {4563, 4958, Kind::RegionTile, "the nine themes' rails, stations and geysers"},
    {10513, 10516, Kind::GasCorner, "gas corners"},
    {10517, 10520, Kind::GasPuff, "gas puffs"},
    {10600, 10602, Kind::PaintOverlay, "paint overlays"},
    {2649, 2654, Kind::CampaignFx, "the campaign's chips and dust"},
    {2664, 2670, Kind::CampaignFx, "exit hatches"},
    {3085, 3087, Kind::CampaignFx, "a termite's crumbs on the king's page"},
    {4559, 4562, Kind::CampaignFx, "shock rings"},
    {10511, 10512, Kind::CampaignFx, "exit arrows"},
    // What the arena pictures stamp beside the cells.
    {118, 118, Kind::Spark, "the lit cage's lamp"},
    {2432, 2432, Kind::Trolley, "the rail spur's cart"},
    {2434, 2434, Kind::CageDoor, "the cage"},
    {2786, 2795, Kind::CampaignFx, "the lift waiting, coming and here"},
    {9724, 9724, Kind::Ring, "the dressed miner's ring"},
};

TEST(AtlasKinds, ArenaIndicesShowTheirKind) {
    for (const KindSpan& span : ARENA_KINDS)
        for (uint32_t i = span.first; i <= span.last; ++i) {
            SCOPED_TRACE(::testing::Message() << span.what << ": " << i);
            EXPECT_TRUE(atlas::named_picture(i) || span.kind == Kind::RegionTile);
            EXPECT_EQ(atlas::picture_of(i, SPRITE_TABLE[i].page).kind, span.kind);
        }
}

// What the help pages show: their emblems (the modes, the campaign and team play, the controls,
// the plain arena and the other arenas' rule badges, the goals), frames, arrow and faces.
constexpr KindSpan HELP_PAGE_KINDS[] = {
    {2483, 2487, Kind::ModeIcon, "the five modes' page emblems"},
    {2731, 2731, Kind::ModeIcon, "the hunt goal's emblem"},
    {2480, 2480, Kind::ModeIcon, "team play's emblem"},
    {2473, 2473, Kind::ModeIcon, "the plain arena's badge"},
    {2479, 2479, Kind::PadIcon, "the controls page's emblem and a player's pad"},
    {2732, 2734, Kind::HudIcon, "the keys, switches and boss goals"},
    {2800, 2804, Kind::HudIcon, "the rescue, survive, demolition, gold and escape goals"},
    {137, 141, Kind::UiFrame, "the panel, button, step badges and scene frame"},
    {146, 146, Kind::UiFrame, "the key cap"},
    {147, 147, Kind::Arrow, "the key chips' arrow"},
    {125, 125, Kind::Glint, "the notes' bullet"},
    {2465, 2465, Kind::UiFrame, "the main button"},
    {2470, 2470, Kind::UiFrame, "the icon boxes' frame"},
    {2324, 2327, Kind::SkinPortrait, "the local players' faces"},
};

// Every index of the spans is a named picture of its span's kind.
void expect_named_kinds(std::span<const KindSpan> spans) {
    for (const KindSpan& span : spans)
        for (uint32_t i = span.first; i <= span.last; ++i) {
            SCOPED_TRACE(::testing::Message() << span.what << ": " << i);
            EXPECT_TRUE(atlas::named_picture(i));
            EXPECT_EQ(atlas::picture_of(i, SPRITE_TABLE[i].page).kind, span.kind);
        }
}

TEST(AtlasKinds, HelpPagePicturesShowTheirKind) {
    expect_named_kinds(HELP_PAGE_KINDS);
    // The arenas' rule badges: the first of each arena's pair.
    for (uint32_t arena = 1; arena <= 8; ++arena) {
        const uint32_t i = 4015 + 2 * (arena - 1);
        EXPECT_EQ(atlas::picture_of(i, SPRITE_TABLE[i].page).kind, Kind::MapPiece) << i;
    }
}

// What the leaderboard shows: the league crests and the rows' badges, the division pips under
// the crests, the overall board's medal, the modes' tab emblems and the pedestals' frames. The
// pip and the medal are pictures of their own, not their page's filler.
constexpr KindSpan BOARD_KINDS[] = {
    {2388, 2394, Kind::LeagueEmblem, "the seven league crests"},
    {2395, 2401, Kind::League, "the rows' league badges"},
    {2402, 2402, Kind::DivisionPip, "a division's pip"},
    {2403, 2403, Kind::LeagueGate, "a season's league gate"},
    {2404, 2404, Kind::LeagueShield, "a league's shield"},
    {2474, 2474, Kind::Crown, "the overall board's medal"},
    {2483, 2487, Kind::ModeIcon, "the mode tabs' emblems"},
    {2468, 2469, Kind::UiFrame, "a pedestal's frame, plain and lit"},
};

TEST(AtlasKinds, LeaderboardPicturesShowTheirKind) {
    expect_named_kinds(BOARD_KINDS);
    EXPECT_EQ(DIVISION_PIP.first, 2402u);
    EXPECT_EQ(CROWN.first, 2474u);
}

// What the room lobby draws: its frames and buttons, the worn card frames, the arrows and
// switches, the mode emblems, the league badges and the players' portraits.
constexpr KindSpan LOBBY_KINDS[] = {
    {138, 140, Kind::UiFrame, "the row frames and the avatar box"},
    {2465, 2470, Kind::UiFrame, "the call-to-action, greyed, card and field frames"},
    {9740, 9748, Kind::UiFrame, "the nine worn card frames"},
    {147, 147, Kind::Arrow, "the steppers' and map card's arrow"},
    {2471, 2472, Kind::Toggle, "the switch off and on"},
    {2476, 2476, Kind::BackArrow, "the Leave button's arrow"},
    {2483, 2487, Kind::ModeIcon, "the five modes' emblems"},
    {2731, 2731, Kind::ModeIcon, "the campaign's emblem"},
    {2395, 2401, Kind::League, "the seven leagues"},
    {2324, 2355, Kind::SkinPortrait, "the default portraits"},
    {9587, 9654, Kind::SkinPortrait, "the skins' portraits"},
};

TEST(AtlasKinds, LobbyPicturesShowTheirKind) {
    expect_named_kinds(LOBBY_KINDS);
    EXPECT_EQ(WORN_FRAMES.first, 9740u);
    EXPECT_EQ(WORN_FRAMES.count, 9u);
}

// The miners the arena pictures stand at their starts: a skin's sheet, or the race's layers.
TEST(AtlasKinds, MinerSheetsAndRaceLayers) {
    for (uint32_t i = SKINS.first; i <= SKINS.last(); ++i)
        EXPECT_EQ(atlas::picture_of(i, SPRITE_TABLE[i].page).kind, Kind::SkinMiner) << i;
    const struct {
        const std::array<SpriteRange, MINER_RACES>& runs;
        Kind kind;
    } layers[] = {{RACE_BACKS, Kind::RaceBack},
                  {RACE_BODIES, Kind::RaceBody},
                  {RACE_OUTFITS, Kind::RaceOutfit},
                  {RACE_FACES, Kind::RaceFace},
                  {RACE_HATS, Kind::RaceHat}};
    for (const auto& layer : layers)
        for (const SpriteRange& run : layer.runs)
            for (uint32_t i = run.first; i <= run.last(); ++i)
                EXPECT_EQ(atlas::picture_of(i, SPRITE_TABLE[i].page).kind, layer.kind) << i;
}

TEST(AtlasKinds, ItemPicturesCountItemKindsOnAcrossTheirRuns) {
    for (const auto& [index, item] :
         {std::pair{41u, 0u}, {50u, 9u}, {2406u, 10u}, {2410u, 14u}, {2660u, 15u}, {2663u, 18u}})
        EXPECT_EQ(atlas::picture_of(index, SPRITE_TABLE[index].page).variant, item) << index;
}

TEST(AtlasKinds, CellPicturesAreOneCellOnTheBossPages) {
    for (const uint32_t i : {4181u, 4184u, 4232u, 4234u, 4543u, 4544u, 4549u, 4550u, 3085u, 3430u,
                             3607u, 3318u, 4448u, 4537u, 4559u}) {
        SCOPED_TRACE(i);
        EXPECT_GE(SPRITE_TABLE[i].page, 22);
        EXPECT_EQ(SPRITE_RECTS[i].width, 64);
        EXPECT_EQ(SPRITE_RECTS[i].height, 64);
    }
}

}  // namespace
}  // namespace dunavrel_client::assets

namespace dunavrel_client::assets {
namespace {

// Every sprite the shop screen draws shows its kind and is painted, the chip frames and the
// race portraits among them; the screen's contact sheet shows each once.
TEST(AtlasKinds, ShopPicturesShowTheirKind) {
    std::set<uint32_t> seen;
    size_t listed = 0;
    for (const atlas::ShopSpriteRun& run : atlas::SHOP_SPRITES)
        for (uint32_t k = 0; k < run.count; ++k) {
            const uint32_t i = run.first + k * run.stride;
            SCOPED_TRACE(i);
            EXPECT_TRUE(atlas::named_picture(i));
            EXPECT_EQ(atlas::picture_of(i, SPRITE_TABLE[i].page).kind, run.kind);
            seen.insert(i);
            ++listed;
        }
    EXPECT_EQ(seen.size(), listed);
    EXPECT_EQ(listed, 216u);
    for (uint32_t race = 0; race < MINER_RACES; ++race)
        EXPECT_TRUE(seen.contains(9958 + 161 * race)) << race;
    for (uint32_t frame = 9740; frame <= 9748; ++frame) EXPECT_TRUE(seen.contains(frame));
}

}  // namespace
}  // namespace dunavrel_client::assets
