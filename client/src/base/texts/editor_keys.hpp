// Keys of the map editor's texts: the hub, the main panel and its pages, the tool and mirror
// names, the notices, the problem titles and the challenge texts.
#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>

namespace dunavrel_client::texts {

enum class EditorText : uint8_t {
    // The hub: tabs, lists, map kinds and the Create tab.
    HubTitle = 0,
    MapsTab,
    ExploreTab,
    MyMapsTab,
    CreateTab,
    ComingSoon,
    ExploreHint,
    NoMapsYet,
    OpenDraft,
    DuplicateDraft,
    DeleteDraft,
    ReallyDelete,
    KindArena,
    KindChallenge,
    KindBattleRoyale,
    ArenaLine,
    ChallengeLine,
    BattleRoyaleLine,
    MapKind,
    StartHeader,
    BaseEmpty,
    BasePillars,
    BaseOfficial,
    SizeHeader,
    BaseGenerated,
    ComingSoonLower,
    CreateMap,
    DraftLimit,
    UntitledMap,
    CopySuffix,  // put in parentheses after the name of a copied map
    // The main panel and its menu.
    Test,
    TestingSoon,
    Problems,
    NoProblems,
    WarningLabel,
    Properties,
    SaveCopy,
    Export,
    CopyAsText,
    Leave,
    CopySelection,
    CutSelection,
    Paste,
    RotateSelection,
    FlipHorizontally,
    FlipVertically,
    DeleteSelection,
    EraserBackground,
    UndoRedo,
    SymmetricBadge,
    MapTextTitle,
    MapTextHint,
    // The tools in tool order, then the hand.
    ToolPencil,
    ToolEraser,
    ToolBucket,
    ToolLine,
    ToolRectangle,
    ToolSelect,
    ToolDropper,
    ToolHand,
    // The mirror modes in mode order.
    MirrorNone,
    MirrorHorizontal,
    MirrorVertical,
    MirrorBoth,
    MirrorHalfTurn,
    MirrorQuarterTurn,
    // Palette headers and the properties page.
    PaletteBasics,
    PaletteSpawns,
    PaletteObjective,
    PaletteWell,
    NameLabel,
    DescriptionLabel,
    NoDescription,
    SceneryTheme,
    CrateChance,
    RollCrates,
    HideSample,
    PropertiesSize,
    SlotsWord,
    SampleHint,
    MapNameField,
    MapDescriptionField,
    ThemeGallery,
    ThemeHeart,
    // The notices shown as toasts.
    MirrorOneAxis,
    MirrorBreaks,
    TwoTricks,
    Copied,
    Cut,
    SelectFirst,
    NothingCopied,
    CopySaved,
    FileWrittenTo,
    FileNotWritten,
    BrowserCopyHint,
    TextCopied,
    DraftDidNotOpen,
    // The problem titles, kinds 0 to 27 and then 29 to 33.
    FirstProblemTitle,
    LastProblemTitle = FirstProblemTitle + 32,
    // The creature layer and the challenge box.
    Scenery,
    Actors,
    LayerTab,
    Enemies,
    FromPeople,
    HardOnly,
    TapToPlace,
    Cancel,
    // The campaign level panel.
    LevelPanel,
    Objective,
    ObjectiveHunt,
    ObjectiveKeys,
    ObjectiveSwitches,
    ObjectiveRescue,
    ObjectiveSurvive,
    ObjectiveDemolition,
    ObjectiveGold,
    ObjectiveEscape,
    TimeSeconds,
    MedalTarget,
    TargetHint,
    RevertingSwitches,
    PlaceSwitches,
    RevertAfter,
    NuggetGoal,
    GasSide,
    SideLeft,
    SideRight,
    GasDelay,
    StepsPerColumn,
    GasHint,  // two values: steps, seconds
    Waves,
    Wave,
    StartsAt,
    Add,
    NewWave,
    AddedEnemy,
    WaveHint,    // three values: enemies, first start, last start before the end
    EnemyHint,   // two values: enemies, cells from the spawn
    RescueHint,  // one value: miners
    EveryoneStarts,
    Dynamites,
    Fire,
    Speed,
    FromCrates,
    FixedItems,
    FixedItemHint,
    NoFixedItems,
    Go,
    Music,
    MusicDefault,
    MusicBoss,
    MusicMap,
    MusicDeepBoss,
    MusicMother,
    SeedHint,
    AnotherSeed,
    GeneratedBaseHint,
};

// One past the last key; a key added at the end takes its place here.
inline constexpr std::size_t EDITOR_TEXT_COUNT =
    std::to_underlying(EditorText::GeneratedBaseHint) + 1;
static_assert(EDITOR_TEXT_COUNT == 188);
static_assert(std::to_underlying(EditorText::FirstProblemTitle) == 97);
static_assert(std::to_underlying(EditorText::Scenery) == 130);

// The problem titles: one per problem kind but the checker's own.
inline constexpr uint8_t EDITOR_PROBLEM_TITLES = 33;
static_assert(std::to_underlying(EditorText::LastProblemTitle) + 1 ==
              std::to_underlying(EditorText::FirstProblemTitle) + EDITOR_PROBLEM_TITLES);

// The key of the n-th problem title (0 to 32).
constexpr EditorText problem_title_key(uint8_t n) {
    return static_cast<EditorText>(std::to_underlying(EditorText::FirstProblemTitle) + n);
}

}  // namespace dunavrel_client::texts
