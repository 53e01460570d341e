// Keys of the tutorial's page texts: headings, numbered steps, notes and button words. Four
// keys are templates with one "{}" and keep their numbers: 28 the rounds to win, 32 the respawn
// seconds, 33 and 41 the match length.
#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>

namespace dunavrel_client::texts {

enum class TutorialText : uint8_t {
    HowToPlay = 0,
    ClassicDrop,
    ClassicClear,
    ClassicGrab,
    ClassicCatch,
    SuddenDeath,
    DeathmatchCatch,
    DeathmatchSelf,
    GoldBlow,
    GoldPick,
    GoldBank,
    GoldNote,
    PaintBlast,
    PaintOver,
    PaintRoller,
    RoyaleDrop,
    RoyaleGas,
    RoyaleBreath,
    RoyaleLast,
    RoyaleZone,
    RoyaleMap,
    Controls,
    Move,
    DropDynamite,
    Detonate,
    PauseNote,
    PadMove,
    TouchMove,
    RoundsToWin = 28,  // template: the rounds to win
    TouchDynamite,
    TouchDetonate,
    TouchPause,
    Respawn = 32,      // template: the respawn seconds
    MatchLength = 33,  // template: the match length
    Glove,
    StageGoal,
    GoalNote,
    Teamwork,
    TeamLives,
    TeamHelp,
    TeamItems,
    PaintLength = 41,  // template: the match length
    TeamNote,
    Items,
    ItemsHeading,
    OnThisMap,
    HuntRoam,
    HuntCatch,
    KeysHidden,
    KeysGrab,
    SwitchesHit,
    SwitchesGreen,
    RescueStep,
    RescueLead,
    SurviveWaves,
    SurviveHold,
    DemolitionMarked,
    DemolitionBlow,
    GoldVeins,
    GoldCart,
    EscapeGas,
    EscapeRun,
    BossMarked,
    BossDodge,
    BossHit,
    SurviveElevator,
    ExitOpens,
    Skip,  // the page buttons
    Back,
    Next,
    GotIt,
    Play,
};

// One past the last key; a key added at the end takes its place here.
inline constexpr std::size_t TUTORIAL_TEXT_COUNT = std::to_underlying(TutorialText::Play) + 1;

}  // namespace dunavrel_client::texts
