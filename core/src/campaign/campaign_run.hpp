// The campaign run a party plays through: difficulty, where it stands, what it has cleared and
// unlocked, the medals, the carried kits, lives, play time, branches, stories and endings; and
// the attempt in progress the client saves. The campaign saves keep the run and the game server
// sends it to the players of a co-op room.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <tuple>

#include "core/src/state/kit.hpp"

namespace dunavrel_core {

class CampaignSource;

enum class Difficulty : uint8_t { Easy = 0, Normal = 1, Hard = 2 };
inline constexpr int DIFFICULTY_COUNT = 3;

// The lives of one person, by difficulty; each further person brings two more.
inline constexpr std::array<uint8_t, DIFFICULTY_COUNT> BASE_LIVES{5, 3, 2};

// The medals of one node.
struct Medals {
    bool cleared = false;
    bool target = false;
    bool sample = false;
    friend bool operator==(const Medals&, const Medals&) = default;
    template <class Self = Medals>
    auto fields() const {
        const Self& s = *this;
        return std::tie(s.cleared, s.target, s.sample);
    }
};

// The endings a run can reach, in the order the saves name them ("ouro", "verdadeiro").
enum class Ending : uint8_t { Ouro = 0, Verdadeiro = 1 };
inline constexpr int ENDING_COUNT = 2;

struct CampaignRun {
    Difficulty difficulty = Difficulty::Normal;
    bool friendly_fire = false;
    std::string node;                // the node the party stands on
    std::set<std::string> cleared;   // node keys
    std::set<std::string> unlocked;  // node keys
    std::map<std::string, Medals> medals;
    std::array<Kit, 4> kits{};  // per player index
    uint8_t lives = 0;
    uint8_t people = 1;  // players in the run
    std::map<std::string, uint8_t> continues_used;
    uint64_t ticks_played = 0;
    std::map<std::string, std::string> last_branch;
    std::set<std::string> story_seen;
    std::set<Ending> endings;
    friend bool operator==(const CampaignRun&, const CampaignRun&) = default;
    template <class Self = CampaignRun>
    auto fields() const {
        const Self& s = *this;
        return std::tie(s.difficulty, s.friendly_fire, s.node, s.cleared, s.unlocked, s.medals,
                        s.kits, s.lives, s.people, s.continues_used, s.ticks_played, s.last_branch,
                        s.story_seen, s.endings);
    }
};

// A level attempt in progress, as the client saves it.
struct Attempt {
    std::string node;  // the node being played
    uint8_t people = 1;
    uint8_t start_lives = 0;
    std::array<Kit, 4> start_kits{};
    uint8_t lives = 0;  // lives now
    std::array<Kit, 4> kits{};
    uint32_t ticks = 0;  // ticks played
    bool alt_revealed = false;
    bool failed = false;
    friend bool operator==(const Attempt&, const Attempt&) = default;
};

// One person's lives for the difficulty (a byte past Hard counts as Hard).
[[nodiscard]] uint8_t base_lives(Difficulty difficulty);

// The group's lives at a run's start or restart: base + 2 x (people - 1), no people counting as
// one; held at 255.
[[nodiscard]] uint8_t group_lives(Difficulty difficulty, uint8_t people);

// A fresh run at the campaign map's start node (an empty node while the catalogue holds a map
// error), with the group's lives, four empty kits and nothing cleared. `people` is kept as
// given, 0 included.
[[nodiscard]] CampaignRun new_campaign_run(const CampaignSource& campaign, Difficulty difficulty,
                                           bool friendly_fire, uint8_t people);

}  // namespace dunavrel_core
