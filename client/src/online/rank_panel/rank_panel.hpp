// The rank panel in the results after a ranked match: what the match did to the player's
// standing (badge, points, league, division bar, place, coins), the season pass's progress and
// the notes on a rank change, a stopped fall, an abandon and the queue penalty, or the waiting
// line while the result is still out. The panel fills the results' slot, is rebuilt when the
// result arrives, changes or is overdue, and pops the badge with sparks after a rise.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "client/src/base/assets/assets.hpp"
#include "client/src/base/settings/settings.hpp"
#include "client/src/base/texts/texts.hpp"
#include "client/src/base/ui_kit/ui_kit.hpp"
#include "client/src/link/api/api.hpp"
#include "client/src/link/net/net.hpp"
#include "client/src/shell/results/results.hpp"
#include "engine/src/app/app.hpp"
#include "engine/src/ecs/commands.hpp"

namespace dunavrel_client::rank_panel {

// The panel's root: the results' slot.
using RankPanel = results::RankPanelSlot;
// On the league badge after a rise: the pop starts at `start` (real-time seconds).
struct PopBadge {
    float start = 0.0f;
};
// One spark around the badge, flying out along `angle` (radians) from `start`.
struct Spark {
    float start = 0.0f;
    float angle = 0.0f;
};

// ---- The result as the panel reads it.

struct MissionDone {
    api::MissionPeriod period = api::MissionPeriod::Daily;
    api::MissionKind kind{};
    friend bool operator==(const MissionDone&, const MissionDone&) = default;
};
struct PassRewardRef {
    uint8_t track = 0;  // 0 free, 1 paid
    uint8_t row = 0;
    friend bool operator==(const PassRewardRef&, const PassRewardRef&) = default;
};
struct PassPart {
    std::vector<MissionDone> missions_done;
    std::vector<PassRewardRef> rewards;
    int64_t pass_season = 0;
    uint32_t match_xp = 0;
    uint32_t mission_xp = 0;
    uint32_t pass_xp = 0;  // the total after the match
    bool xp_capped = false;
    uint8_t tier_before = 0;
    uint8_t tier_after = 0;
    friend bool operator==(const PassPart&, const PassPart&) = default;
};
enum class FallGuard : uint8_t { Gate = 0, Shield, None };
struct RankedResult {
    int32_t points_before = 0;
    int32_t points_after = 0;
    bool has_rank = false;
    int32_t rank = 0;
    uint8_t place = 0;
    uint8_t players = 0;
    uint32_t coins_gained = 0;
    uint32_t coins_total = 0;
    bool abandoned = false;
    FallGuard fall_guard = FallGuard::None;
    uint8_t penalty = 0;  // 0 none, 1 a warning, 2 blocked 5 min and a warning, 3+ blocked 30 min
    std::optional<PassPart> pass;
    friend bool operator==(const RankedResult&, const RankedResult&) = default;
};
// The link's ranked-result message as the panel reads it.
[[nodiscard]] RankedResult ranked_result_of(const dunavrel_protocol::ServerMsg::RankedResult& m);
// The panel's record written back in the message's form (the stand-in and the tests send it).
[[nodiscard]] dunavrel_protocol::ServerMsg::RankedResult ranked_message_of(const RankedResult& r);
// The link's last result, read as the panel does; none while absent.
[[nodiscard]] std::optional<RankedResult> last_ranked_result(const net::Net& net);

// ---- What the panel works out.

enum class RankMove : uint8_t { Same = 0, Rise, Drop };
// By (league, division); never a rise or a drop within the top league.
[[nodiscard]] RankMove rank_move(int32_t before, int32_t after);
// The division's progress 0..1 below the top league.
[[nodiscard]] float division_progress(int32_t points);
// "2nd of 4", "2º de 4".
[[nodiscard]] std::string placement_text(texts::Language lang, uint8_t place, uint8_t players);
// "+12", "-8" or "0".
[[nodiscard]] std::string change_text(int32_t before, int32_t after);
// The penalty's note; empty for 0.
[[nodiscard]] std::string penalty_text(texts::Language lang, uint8_t penalty);

// The pass block's bar: the old fill under the new one, each 0..1.
struct PassBar {
    float old_fill = 0.0f;
    float new_fill = 0.0f;
    friend bool operator==(const PassBar&, const PassBar&) = default;
};
[[nodiscard]] PassBar pass_bar(const PassPart& pass);
// "(match 0 · missions 250)"; empty without mission XP.
[[nodiscard]] std::string pass_source_text(texts::Language lang, const PassPart& pass);
// "Mission done: Eliminate 30 miners (+1500 XP)".
[[nodiscard]] std::string mission_line(texts::Language lang, const MissionDone& mission);

// ---- The builder and the animation.

struct PanelInputs {
    const RankedResult* result = nullptr;  // none: not come yet
    bool overdue = false;
    texts::Language lang = texts::Language::En;
    ui_kit::Kit kit{};
    settings::EffectsLevel effects = settings::EffectsLevel::Low;
    float now = 0.0f;
};
// Spawns the panel's whole content under `root`.
void build_ranked_result_panel(dunavrel_engine::ChildCommands& root, const PanelInputs& in);

// No result this long after the slot first showed: overdue.
inline constexpr float OVERDUE_SECS = 10.0f;
// The badge's scale `t` seconds into its pop, and a spark's alpha and radius.
[[nodiscard]] float pop_scale(float t);
struct SparkPose {
    float alpha = 0.0f;
    float r = 0.0f;
    float left = 0.0f;
    float top = 0.0f;
};
[[nodiscard]] SparkPose spark_pose(float angle, float t);

// Update, while a match exists: keeps the slot's content in step with the result.
void update_rank_panel(dunavrel_engine::SystemCtx& ctx);
// Update, while a match exists: the badge's pop and the sparks.
void animate_rank_badges(dunavrel_engine::SystemCtx& ctx);

void plugin(dunavrel_engine::App& app);

}  // namespace dunavrel_client::rank_panel
