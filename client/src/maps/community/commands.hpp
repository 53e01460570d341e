// The community side's commands, by their tag numbers, and one command with its payload.
// Included through community.hpp.
#pragma once

#include <cstdint>

namespace dunavrel_client::community {

// The community side's commands, by their tag numbers.
enum class CommunityCommand : uint8_t {
    SetOrder = 0,
    SetPeriod,
    ToggleFilters,
    SetKind,
    SetMode,
    ToggleDifficulty,
    ToggleTag,
    ToggleTrick,
    ToggleSymmetric,
    ChooseSlots,
    ChooseStars,
    ToggleUnplayed,
    ClearFilters,
    EditSearch,
    ClearSearch,
    NextPage,
    Reload,
    OpenCard,
    SelectOrOpenCard,
    SelectCard,
    PlayCard,
    OpenMyMap,
    PlayMyMap,
    PlayDraft,
    ViewInEditor,
    PlayOpened,
    SendToRoom,
    PickForRoom,
    CopyLink,
    RateOpened,
    AskReport,
    Report,
    CancelConfirm,
    EditInEditor,
    CopyToEditor,
    OpenBasedOn,
    UpdateFromDraft,
    Unpublish,
    SetTestMode,
    SetTestBots,
    StepTestSetup,
    StartTestRun,
    SetTestPlayers,
    SetChallengePlayers,
    SetChallengeDifficulty,
    PlayChallenge,
    StepChallengeCard,
    OpenPublish,
    SetPublishDifficulty,
    TogglePublishTag,
    Publish,
    UpdatePublished,
    GoToSignIn,
};
inline constexpr uint8_t COMMUNITY_COMMAND_COUNT = 53;

// One command: its tag and the payload it reads, a byte `v`, two signed steps `a` and `b`, or a
// number `n` (an index, a choice or an id).
struct CommunityAction {
    CommunityCommand tag = CommunityCommand::ToggleFilters;
    uint64_t n = 0;
    uint8_t v = 0;
    int8_t a = 0;
    int8_t b = 0;
    friend bool operator==(const CommunityAction&, const CommunityAction&) = default;
};

}  // namespace dunavrel_client::community
