// The ranked result as the panel reads the link's message, and what the panel works out of it:
// the rank's move, the division's progress, the place, the change, the penalty and the pass's
// bar and lines.
#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "client/src/online/rank_panel/inputs.hpp"
#include "client/src/online/rank_panel/rank_panel.hpp"
#include "client/src/online/rank_panel/words.hpp"

namespace dunavrel_client::rank_panel {

using Wire = dunavrel_protocol::ServerMsg::RankedResult;
using texts::Language;

// Translates the link's ranked message into the panel's record and back, and derives from that
// record the values and texts the builder shows. Reading clamps what doesn't fit the panel's
// types, so the later functions work on plain values and never touch the message. The derivations
// are pure: they keep no state and can be called in any order. Points drive the rank move, the
// division's progress and the change, while the optional pass part drives the bar, the XP source
// and the mission lines.
RankedResult ranked_result_of(const Wire& m) {
    RankedResult r;
    r.points_before = m.value1;
    r.points_after = m.value2;
    r.place = m.value3;
    r.players = m.value4;
    // An absent value means no guard. A present one is capped at 1 before the cast, so 0 is Gate,
    // and 1 or an unknown 7 is Shield; it can't turn into None or a value outside the enum.
    r.fall_guard =
        m.flag_kind ? static_cast<FallGuard>(std::min<uint8_t>(*m.flag_kind, 1)) : FallGuard::None;
    r.has_rank = m.amount.has_value();
    // The message's rank is unsigned, so it is capped at INT32_MAX to keep a huge one from turning
    // negative. Without a rank the field is 0, and has_rank tells the two cases apart.
    r.rank = m.amount ? static_cast<int32_t>(std::min<uint32_t>(*m.amount, INT32_MAX)) : 0;
    r.abandoned = m.flag;
    r.penalty = m.value5;
    r.coins_gained = m.value6;
    r.coins_total = m.value7;
    if (m.report) {
        const dunavrel_protocol::RankedReport& p = *m.report;
        PassPart pass;
        pass.pass_season = p.value_1;
        pass.match_xp = p.value_2;
        pass.mission_xp = p.value_3;
        pass.xp_capped = p.value_4;
        pass.pass_xp = p.value_5;
        pass.tier_before = p.value_6;
        pass.tier_after = p.value_7;
        // Only bit 0 of the state counts here: set is weekly, clear is daily. Other bits are
        // ignored.
        for (const dunavrel_protocol::MissionEntry& e : p.missions)
            pass.missions_done.push_back(
                {(e.state & 1) != 0 ? api::MissionPeriod::Weekly : api::MissionPeriod::Daily,
                 e.kind});
        for (const dunavrel_protocol::LookEntry& e : p.looks)
            pass.rewards.push_back({static_cast<uint8_t>(e.flag ? 1 : 0), e.kind});
        r.pass = std::move(pass);
    }
    return r;
}

// Reading the message back gives the same record as long as its values fit the message. Otherwise
// they are narrowed: a rank of -3 goes out as 0, a track of 2 comes back as 1, and a rank with
// has_rank unset isn't sent at all.
Wire ranked_message_of(const RankedResult& r) {
    Wire m;
    m.value1 = r.points_before;
    m.value2 = r.points_after;
    m.value3 = r.place;
    m.value4 = r.players;
    if (r.fall_guard != FallGuard::None) m.flag_kind = static_cast<uint8_t>(r.fall_guard);
    if (r.has_rank) m.amount = static_cast<uint32_t>(std::max(r.rank, 0));
    m.flag = r.abandoned;
    m.value5 = r.penalty;
    m.value6 = r.coins_gained;
    m.value7 = r.coins_total;
    if (r.pass) {
        const PassPart& pass = *r.pass;
        dunavrel_protocol::RankedReport p;
        // The record keeps the season in 64 bits and the message in 32; clamping pins an oversized
        // season to the limit instead of wrapping it into another season's number.
        p.value_1 =
            static_cast<int32_t>(std::clamp<int64_t>(pass.pass_season, INT32_MIN, INT32_MAX));
        p.value_2 = pass.match_xp;
        p.value_3 = pass.mission_xp;
        p.value_4 = pass.xp_capped;
        p.value_5 = pass.pass_xp;
        p.value_6 = pass.tier_before;
        p.value_7 = pass.tier_after;
        for (const MissionDone& d : pass.missions_done)
            p.missions.push_back(
                {static_cast<uint8_t>(d.period == api::MissionPeriod::Weekly ? 1 : 0), d.kind});
        for (const PassRewardRef& ref : pass.rewards) p.looks.push_back({ref.track != 0, ref.row});
        m.report = std::move(p);
    }
    return m;
}

std::optional<RankedResult> last_ranked_result(const net::Net& net) {
    const auto& record = net::rank_record(net);
    return record ? std::optional(ranked_result_of(*record)) : std::nullopt;
}

RankMove rank_move(int32_t before, int32_t after) {
    const texts::LeagueRank a = texts::league_rank(before);
    const texts::LeagueRank b = texts::league_rank(after);
    // Two ranks without divisions count as the same, so points won or lost inside the top league
    // never announce a move.
    if (a.division == 0 && b.division == 0) return RankMove::Same;
    // Pairs compare league first, then division. Division 0 is raised to 4 so that it ranks above
    // divisions 1 to 3 of the same league; left at 0 it would rank below them. From (2, 3) to (3,
    // 1) is a rise, since the league decides.
    const auto from = std::pair(a.league, a.division == 0 ? 4 : a.division);
    const auto to = std::pair(b.league, b.division == 0 ? 4 : b.division);
    if (to > from) return RankMove::Rise;
    if (to < from) return RankMove::Drop;
    return RankMove::Same;
}

// A division spans 100 points: 240 gives 0.4, and 300 starts the next one at 0. Negative points
// are raised to 0 first, because % would keep their sign.
float division_progress(int32_t points) {
    return static_cast<float>(std::max(points, 0) % 100) / 100.0f;
}

std::string placement_text(Language lang, uint8_t place, uint8_t players) {
    const std::string ordinal = texts::ordinal_place(lang, place);
    return fmt::format("{} {} {}", ordinal, texts::online_text(lang, texts::OnlineText::Of),
                       players);
}

std::string change_text(int32_t before, int32_t after) {
    const int64_t d = static_cast<int64_t>(after) - before;
    // Zero is handled apart because {:+} would print it as "+0".
    return d == 0 ? "0" : fmt::format("{:+}", d);
}

std::string penalty_text(Language lang, uint8_t penalty) {
    // The minutes here are the length of the block the next abandon would bring, while block below
    // tells of one already in force. Penalty 2 joins both: blocked for 5 min, and the next abandon
    // costs 30.
    const auto warning = [&](uint32_t mins) {
        return fmt::format(fmt::runtime(words::say(words::PENALTY_WARNING, lang)), mins);
    };
    const auto block = [&](uint32_t mins) {
        return fmt::format(fmt::runtime(words::say(words::PENALTY_BLOCK, lang)), mins);
    };
    if (penalty == 0) return {};
    if (penalty == 1) return warning(5);
    if (penalty == 2) return fmt::format("{}. {}", block(5), warning(30));
    return block(30);
}

PassBar pass_bar(const PassPart& pass) {
    const uint32_t gained = pass.match_xp + pass.mission_xp;
    // If the total is smaller than the gain, the unsigned subtraction would wrap, so the earlier
    // XP is taken as 0.
    const uint32_t before = pass.pass_xp >= gained ? pass.pass_xp - gained : 0;
    const bool levelled = pass.tier_after > pass.tier_before;
    // At the top level the bar is full: all new when this match reached it, all old otherwise.
    if (pass.tier_after >= season_pass::TOP_PASS_LEVEL)
        return levelled ? PassBar{0.0f, 1.0f} : PassBar{1.0f, 1.0f};
    const auto fill = [](uint32_t xp) {
        return static_cast<float>(xp % season_pass::XP_PER_LEVEL) /
               static_cast<float>(season_pass::XP_PER_LEVEL);
    };
    // After a level-up the earlier XP belongs to a finished level, so the old fill is 0. If a
    // level took 1000 XP, a total of 2250 after gaining 150 would give 0.1 and 0.25; with a
    // level-up, 0 and 0.25.
    return {levelled ? 0.0f : fill(before), fill(pass.pass_xp)};
}

std::string pass_source_text(Language lang, const PassPart& pass) {
    if (pass.mission_xp == 0) return {};
    return fmt::format("({})", fmt::format(fmt::runtime(words::say(words::XP_SOURCE, lang)),
                                           pass.match_xp, pass.mission_xp));
}

// The message carries neither goal nor XP; both come from the season pass's rules, the goal by
// period and kind, the XP by period alone.
std::string mission_line(Language lang, const MissionDone& mission) {
    const uint16_t goal = season_pass::mission_goal(mission.period, mission.kind);
    return fmt::format(fmt::runtime(words::say(words::MISSION_DONE, lang)),
                       season_pass::mission_goal_text(lang, mission.kind, goal),
                       season_pass::mission_xp(mission.period));
}

}  // namespace dunavrel_client::rank_panel
