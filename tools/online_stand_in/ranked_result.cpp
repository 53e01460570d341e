// The stand-in's ranked result: the clock that sends it after a ranked match and the scripted
// record of a rise.
#include "tools/online_stand_in/ranked_result.hpp"

namespace dunavrel_stand_in {

namespace protocol = dunavrel_protocol;

std::optional<protocol::ServerMsg::RankedResult> RankedResultClock::tick(bool ranked, bool over) {
    if (!ranked || !over || sent_ || !script_.record) return std::nullopt;
    if (over_for_ < script_.delay_ticks) {
        ++over_for_;
        return std::nullopt;
    }
    sent_ = true;
    return script_.record;
}

protocol::ServerMsg::RankedResult gold_rise_record() {
    protocol::ServerMsg::RankedResult m;
    m.value1 = 1290;  // points before
    m.value2 = 1318;  // points after
    m.value3 = 2;     // place
    m.value4 = 4;     // players
    m.value6 = 35;    // coins gained
    m.value7 = 1240;  // coins after
    protocol::RankedReport pass;
    pass.value_1 = 2;     // season
    pass.value_2 = 180;   // match XP
    pass.value_3 = 1750;  // mission XP
    pass.value_5 = 7420;  // pass XP after
    pass.value_6 = 5;     // level before
    pass.value_7 = 7;     // level after
    using Tag = protocol::MissionKindWireTag;
    pass.missions = {{0, {Tag::Play, {}}},
                     {0, {Tag::Top3, {}}},
                     {1, {Tag::Kills, {}}},
                     {0, {Tag::PlayMode, dunavrel_core::Mode::GoldRush}},
                     {1, {Tag::Win, {}}}};
    pass.looks = {{true, 3}, {false, 1}};  // the paid track's 6th level, the free track's 5th
    m.report = pass;
    return m;
}

}  // namespace dunavrel_stand_in
