// Builders of small match states, layouts and catalogues for tests and benchmarks.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/src/campaign/campaign_source.hpp"
#include "core/src/state/game.hpp"

namespace dunavrel_core::testing {

struct TestMatch {
    Mode mode = Mode::Classic;
    uint8_t players = 2;
    uint8_t bots = 0;
    uint64_t seed = 1;
    ArenaIndex arena = ArenaIndex::Galeria;
    Rules rules = default_rules();

    static Rules default_rules() {
        Rules r;
        r.time_secs = 120;
        r.wins_to_match = 3;
        r.team_size = 1;
        r.items = Items::Normal;
        r.curses = true;
        return r;
    }
};

// The match new_game makes of a setup on the Fixed built-in arena: first round set up, in the
// start countdown; numbers clamped as new_game clamps them.
[[nodiscard]] GameState make_match(const TestMatch& m);

// Steps until the phase leaves the countdown (the step that appends RoundStart included).
void finish_countdown(GameState& game);

// A parsed layout text the test knows to be valid.
[[nodiscard]] Layout test_layout(std::string_view text);

// Boss behaviours a test's source plays instead of the game's own, kind by kind (a scripted
// boss, or one the game does not have yet); see InstalledBoss.
class BossStandIns {
  public:
    void set(BossKind kind, const BossBehaviour* behaviour, TrainMover mover) {
        if (const auto i = static_cast<size_t>(kind); i < entries_.size())
            entries_[i] = {behaviour, mover};
    }
    [[nodiscard]] const BossBehaviour* behaviour(const CampaignSource& source,
                                                 BossKind kind) const {
        const Entry* e = entry(kind);
        return e && e->behaviour ? e->behaviour : source.CampaignSource::boss_behaviour(kind);
    }
    [[nodiscard]] TrainMover mover(const CampaignSource& source, BossKind kind) const {
        const Entry* e = entry(kind);
        return e && (e->behaviour || e->mover) ? e->mover
                                               : source.CampaignSource::boss_train_mover(kind);
    }

  private:
    struct Entry {
        const BossBehaviour* behaviour = nullptr;
        TrainMover mover = nullptr;
    };
    [[nodiscard]] const Entry* entry(BossKind kind) const {
        const auto i = static_cast<size_t>(kind);
        return i < entries_.size() ? &entries_[i] : nullptr;
    }
    std::array<Entry, BOSS_KIND_COUNT> entries_{};
};

// A campaign catalogue held by the test: its levels, enemies, map and boss stand-ins; each
// kind below says how a level's grid is drawn.
class HeldCampaign : public CampaignSource {
  public:
    std::vector<CampaignLevel> levels;
    std::vector<EnemyDef> enemy_table;
    bool load_ok = true;
    const MineMap* map = nullptr;
    // The ids of a catalogue's entries, built or not, for finding a level by id; without them
    // a level is found by its own id.
    std::vector<std::string> ids;
    BossStandIns bosses;

    bool loaded() const override { return load_ok; }
    size_t level_count() const override { return levels.size(); }
    const CampaignLevel* level(uint16_t index) const override {
        return index < levels.size() ? &levels[index] : nullptr;
    }
    std::span<const EnemyDef> enemies() const override { return enemy_table; }
    std::optional<size_t> level_index(std::string_view id) const override {
        if (ids.empty()) return CampaignSource::level_index(id);
        const auto it = std::ranges::find(ids, id);
        if (it == ids.end()) return std::nullopt;
        return static_cast<size_t>(it - ids.begin());
    }
    const MineMap* mine_map() const override { return map; }
    const BossBehaviour* boss_behaviour(BossKind kind) const override {
        return bosses.behaviour(*this, kind);
    }
    TrainMover boss_train_mover(BossKind kind) const override { return bosses.mover(*this, kind); }
};

// Level grids are the layout's walls with floor everywhere else, and draw nothing.
class TestCampaign final : public HeldCampaign {
  public:
    std::vector<Cell> level_grid(const CampaignLevel& level, uint8_t level_players) const override;
};

// Lends a campaign source the test keeps to the states it plays (`GameState::campaign`).
class InstalledCampaign {
  public:
    explicit InstalledCampaign(const CampaignSource& source) : handle_(borrowed_campaign(source)) {}
    [[nodiscard]] const CampaignHandle& handle() const { return handle_; }
    void attach(GameState& game) const { game.campaign = handle_; }

  private:
    CampaignHandle handle_;
};

}  // namespace dunavrel_core::testing
