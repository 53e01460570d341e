// The ranked results a rankresult shot shows: a preset for each situation of the rank panel (a
// rise, a drop, a fall stopped by the floor or by a shield, an abandon, the top league, the
// season pass's progress), written as the link's last result.
#pragma once

#include <optional>
#include <string_view>

#include "client/src/automation/autoshot/inputs.hpp"

namespace dunavrel_client::autoshot::fake {

// The pass part of "pass" (the match's XP within a level), "passup" (a level gained with a
// mission done) and "passcap" (the day's XP already spent); none for any other word.
[[nodiscard]] std::optional<rank_panel::PassPart> fake_pass_progress(std::string_view word);
// The preset of a KOVARN_AUTOSHOT_RANK word: "up", "down", "gate", "shield", "abandon", "black",
// "pass", "passup", "passcap", and the default (742 to 776, second of four) for any other word
// or none.
[[nodiscard]] rank_panel::RankedResult fake_ranked_result(std::string_view word);
// The rankresult shot's result: the preset into the link, but for "waiting", which leaves the
// result out so the panel waits for it.
void stage_ranked_result(dunavrel_engine::World& world, const std::optional<std::string>& word);

}  // namespace dunavrel_client::autoshot::fake
