// The ranked result the stand-in's game server sends once a ranked match is over: a scripted
// record, after a set number of ticks, or never.
#pragma once

#include <cstdint>
#include <optional>

#include "protocol/src/messages/server_msg.hpp"

namespace dunavrel_stand_in {

struct RankedResultScript {
    // None: the result never comes.
    std::optional<dunavrel_protocol::ServerMsg::RankedResult> record;
    // Ticks of the clock between the match's end and the result.
    uint32_t delay_ticks = 0;
};

// Counts the ticks of a finished ranked match and hands the record over once, when it is due.
class RankedResultClock {
  public:
    explicit RankedResultClock(RankedResultScript script) : script_(std::move(script)) {}
    // One tick; `ranked` and `over` tell the match as it stands after the tick.
    [[nodiscard]] std::optional<dunavrel_protocol::ServerMsg::RankedResult> tick(bool ranked,
                                                                                 bool over);

  private:
    RankedResultScript script_;
    uint32_t over_for_ = 0;
    bool sent_ = false;
};

// A Gold I player's rise to Gold II, 2nd of 4, with coins and a pass level-up that finished
// five missions and unlocked two rewards: the record the pictures and the end-to-end run show.
[[nodiscard]] dunavrel_protocol::ServerMsg::RankedResult gold_rise_record();

}  // namespace dunavrel_stand_in
