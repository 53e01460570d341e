// Where a stick will go off: its cell carried forward by what moves it before it explodes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "core/src/state/cell.hpp"

namespace dunavrel_core {

struct GameState;

inline constexpr uint32_t FORECAST_HORIZON_TICKS = 600;

// A stick (its index in the state's list) and how many fuse ticks to look ahead.
struct StickLook {
    size_t index = 0;
    uint32_t ticks = 0;
};

// The forecast of every stick of one state, shared by all the bots of a tick. The rules run
// on one scratch copy only when a look needs them, and only as far as the longest look asked
// so far; each stick's cell is kept for every fuse tick it burns, so a shorter look later is
// answered from what was already run. The state must outlive the forecast and stay as it was.
class DynamiteForecast {
  public:
    // `trolley_visits`, when given, is what trolley_threats found of this state's trolleys: a
    // stick only they may board is then known to lie still until one comes.
    explicit DynamiteForecast(const GameState& game, std::span<const uint32_t> trolley_visits = {});
    ~DynamiteForecast();
    DynamiteForecast(const DynamiteForecast&) = delete;
    DynamiteForecast& operator=(const DynamiteForecast&) = delete;

    // The cell each look's stick lies on when it goes off, looking at most
    // min(ticks, FORECAST_HORIZON_TICKS) fuse ticks ahead; in look order, into `out`.
    void cells(std::span<const StickLook> looks, std::vector<CellXY>& out);
    [[nodiscard]] CellXY cell(StickLook look);

  private:
    struct Track {
        int32_t id = 0;
        size_t at = 0;  // where it was found last in the scratch list
        CellXY now;     // its cell when last found
        bool gone = false;
        uint32_t stays = 0;  // the steps it surely lies where it is: a look no longer ends there
        std::vector<CellXY> burnt;  // burnt[k]: its cell on the step its fuse burnt k + 1 ticks
    };
    void step();

    const GameState& game_;
    std::unique_ptr<GameState> scratch_;
    void (*train_)(GameState&) = nullptr;  // the level boss's train, when it has one
    uint32_t steps_ = 0;
    std::vector<Track> tracks_;  // one per stick of the state, in list order
};

// The cell the stick at `index` lies on when it goes off, looking at most
// min(ticks, FORECAST_HORIZON_TICKS) ahead.
[[nodiscard]] CellXY train_danger_for_bot(const GameState& game, size_t index, uint32_t ticks);

// The same for several sticks at once, in one run of the rules.
[[nodiscard]] std::vector<CellXY> train_danger_for_bot(const GameState& game,
                                                       std::span<const StickLook> looks);

}  // namespace dunavrel_core
