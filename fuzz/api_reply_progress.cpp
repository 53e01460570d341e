// The API reply fuzz target: the readers of crates, trophies, the pass, missions and levels.
#include "fuzz/api_reply_checks.hpp"

namespace dunavrel_fuzz::api_reply {

void check_progress_readers(std::string_view body) {
    check_readers<OpenCrateResult, ClaimTrophyResult, ClaimResult, PassView, MissionView,
                  TrophyRoadView, MilestoneView, CrateView, MissionKind, LevelCard, LevelPage,
                  LevelDetail, MyLevel, MyLevels, Published, LevelProblem, LevelProblems, LevelRef>(
        body);
}

}  // namespace dunavrel_fuzz::api_reply
