// What each sprite index shows: the kinds of picture and the ranges of indices that name them.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace dunavrel_tools::atlas {

enum class Kind : uint8_t {
    Floor,
    WallShadow,
    BlobShadow,
    Scorch,
    Wall,
    Crate,
    Gold,
    Item,
    Dynamite,
    Flame,
    Bag,
    Dust,
    Paint,
    RollerIcon,
    Rail,
    Star,
    Puff,
    Prop,
    Trolley,
    Door,
    CageDoor,  // the cage shaft's gate: open, closing, shut
    UiFrame,
    UiIcon,
    MinerBody,
    SkinMiner,
    SkinPortrait,
    RaceBack,
    RaceBody,
    RaceOutfit,
    RaceFace,
    RaceHat,
    RaceExtra,
    RegionTile,
    Enemy,
    Boss,
    Story,
    StoryPortrait,
    Hero,
    Celebration,
    Balloon,  // an emote's wheel icon, one per emote
    Tombstone,
    Ring,
    Callout,
    PaintOverlay,
    Arrow,      // the stepper and breadcrumb arrow, pointing up
    BackArrow,  // the back button's arrow, pointing left
    League,     // league badges, one per league
    Coin,
    Diamond,
    ClanSymbol,    // the symbols of clan emblems
    ClanPlate,     // the coloured plates behind them
    CrackedCrate,  // a crate breaking, by damage stage
    OpenWall,      // a wall standing where the layout has none
    VeinCrate,     // a gold-vein crate, two shimmer frames
    Deposit,       // the gold cart, by how full it is
    Gas,           // deep gas, four frames
    GasFront,      // the gas's front or the zone's edge, gas on the left
    GasCorner,     // the zone's corner, gas above and to the left
    GasPuff,       // a drifting puff inside the gas
    Barrel,
    CrystalCell,  // slant by bit 0, lit from index +2
    Lever,        // belts forward, reversed
    PropCell,     // standing, then three stages of falling
    MarkedCrate,  // a crate under a falling prop's mark
    Belt,         // four frames carrying right, then four carrying down
    Track,        // vertical, horizontal, four corners, a station
    Water,
    Vent,  // blowing up, down, left, right
    CageFloor,
    Support,        // the propped mine's timber shoring on a cell, seen from above
    SwitchCell,     // floor switch, off to on
    TargetCell,     // a target crate, two blink frames then four damage stages
    Toggle,         // an off / on switch: variant 0 off, 1 on
    DropDust,       // grit sifting down over a coming gold drop, three stages nearer the drop
    RespawnMarker,  // the ring where a dead miner comes back, two blink frames (tinted)
    DigCrack,       // cracks spreading over a block being dug, three stages
    WarnTile,       // the canary's warning over a threatened cell (tinted)
    EdgeArrow,      // the battle royale's warning of dynamite coming in, pointing toward +x
    YouMarker,      // the battle royale's mark over the local player's miner
    Spark,          // a round spark (116) or a streak (118)
    Droplet,        // a water drop
    Chip,           // three rock chips, then two timber splinters
    Flash,          // a soft round burst of light
    Wisp,           // a faint glow
    Steam,          // a steam puff, three frames
    Splash,         // water thrown up round a wading miner's feet, two frames
    HurtPortrait,   // the colour portraits' hurt faces
    EmoteBalloon,   // an emote's balloon, two frames per emote
    Logo,           // the game's title lettering on its hanging sign
    Pedestal,       // the menu hero's pedestal
    ModeIcon,       // a play mode's emblem, told apart by its sprite index
    PadIcon,        // a phone held as a game pad
    HomeIcon,       // the home screen's icons: cards, balances, shortcuts, its bar's buttons
    LeagueEmblem,   // the ranked card's league crests, one per league
    TouchControl,   // the on-screen stick and buttons of a touch screen, idle and held
    CampaignFx,     // the campaign's effects and markers, told apart by their runs
    HudIcon,        // the campaign HUD's and results' icons, told apart by their sprite index
    MapPiece,       // the campaign world map's tiles, markers, signs and icons, by sprite index
    SlotPicture,    // a campaign save slot's picture: the mine's entrance, told apart by index
    Glint,          // a four-pointed glint, the sparkle's other shape beside the star
    WarningMark,    // a red ring and exclamation over a cell a falling rock will hit
    Crown,          // the winner's crown across its picture; pale, so the overall board's
                    // medals tint it gold, silver and bronze
    DivisionPip,    // a league division's pip, a faceted stone, pale for tinting
    LeagueGate,     // a season's league gate: a timbered mine gate with its crossbar
    LeagueShield,   // the shield that keeps a league for a few games: steel with a rim
};

// The size, in page pixels, of the pictures drawn at a size of their own on any page.
struct PictureSize {
    uint16_t w;
    uint16_t h;
};
constexpr std::optional<PictureSize> own_size(Kind k) {
    if (k == Kind::Logo) return PictureSize{480, 232};
    if (k == Kind::Pedestal) return PictureSize{256, 80};
    if (k == Kind::TouchControl) return PictureSize{128, 128};
    if (k == Kind::SlotPicture) return PictureSize{88, 48};  // shown at 44 x 24
    if (k == Kind::Toggle) return PictureSize{72, 40};       // shown at 18 x 10 or 16 x 12
    return std::nullopt;
}

// The interface's small icons are square whatever the cell size of their page.
constexpr bool square_icon(Kind k) {
    return k == Kind::Arrow || k == Kind::BackArrow || k == Kind::League || k == Kind::Coin ||
           k == Kind::Diamond || k == Kind::ClanSymbol || k == Kind::ClanPlate ||
           k == Kind::ModeIcon || k == Kind::PadIcon || k == Kind::HomeIcon ||
           k == Kind::LeagueEmblem || k == Kind::HudIcon || k == Kind::DivisionPip ||
           k == Kind::LeagueGate || k == Kind::LeagueShield;
}

// The arena's cell pictures are one cell (64 x 64 page pixels) on whatever page they live,
// the boss pages with their larger pictures included.
constexpr bool cell_picture(Kind k) {
    return k == Kind::Barrel || k == Kind::Lever || k == Kind::PropCell || k == Kind::MarkedCrate;
}

struct KindRun {
    uint16_t first;
    uint16_t count;
    Kind kind;
    std::string_view name;  // the client's name of the range
};

struct Picture {
    Kind kind;
    uint32_t variant;  // position within its run (item kind, frame, skin frame, ...)
};

// The kind of the picture that sprite index `index` on page `page` shows.
Picture picture_of(uint32_t index, uint32_t page);

// Whether the game names what index `index` shows (a kind run, a skin or a race sheet), rather
// than it showing a picture of its page's kind.
bool named_picture(uint32_t index);

// The skin sheets: SKIN_SHEETS miner sheets of SKIN_FRAMES frames each, from SKIN_FIRST.
inline constexpr uint32_t SKIN_FIRST = 4963;
inline constexpr uint32_t SKIN_FRAMES = 68;
inline constexpr uint32_t SKIN_SHEETS = 68;

// One layer of a race's block: its kind, how many indices it takes, and the client's name.
struct LayerRun {
    Kind kind;
    uint16_t count;
    std::string_view name;
};

// The layers of each race's block, in order: back pieces, the bare body sheet, the outfit
// sheet, faces, hats, then extras.
inline constexpr std::array RACE_LAYERS = {
    LayerRun{Kind::RaceBack, 3, "RACE_BACKS"},      LayerRun{Kind::RaceBody, 68, "RACE_BODIES"},
    LayerRun{Kind::RaceOutfit, 68, "RACE_OUTFITS"}, LayerRun{Kind::RaceFace, 12, "RACE_FACES"},
    LayerRun{Kind::RaceHat, 4, "RACE_HATS"},        LayerRun{Kind::RaceExtra, 6, "RACE_EXTRAS"},
};

constexpr uint32_t race_stride() {
    uint32_t n = 0;
    for (const LayerRun& layer : RACE_LAYERS) n += layer.count;
    return n;
}

// The miners by race: RACES blocks of RACE_STRIDE indices from RACE_FIRST.
inline constexpr uint32_t RACE_FIRST = 9803;
inline constexpr uint32_t RACE_STRIDE = race_stride();
inline constexpr uint32_t RACES = 4;

}  // namespace dunavrel_tools::atlas
