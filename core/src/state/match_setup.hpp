// What a match is created from: the rules, the arena choice, the mode and the player slots.
#pragma once

#include <cstdint>
#include <tuple>

#include "core/src/state/kinds.hpp"
#include "core/src/state/map_records.hpp"

namespace dunavrel_core {

// Bit k set: item kind k is switched off (the curse item follows `curses` instead).
using ItemSet = uint32_t;

enum class Items : uint8_t { None = 0, Few, Normal, Many };

struct Rules {
    ItemSet items_off = 0;
    uint16_t time_secs = 0;     // round time limit, seconds
    uint8_t wins_to_match = 0;  // round wins that take the match
    uint8_t respawn_secs = 0;
    uint8_t slots = 0;
    uint8_t team_size = 0;
    Items items = Items::Normal;
    BotLevel bot_level = BotLevel::Normal;
    bool sudden_death = false;
    bool curses = false;
    bool arsenal = false;
    bool hide_score_at_end = false;
    friend bool operator==(const Rules&, const Rules&) = default;
    template <class Self = Rules>
    auto fields() const {
        const Self& s = *this;
        return std::tie(s.items_off, s.time_secs, s.wins_to_match, s.respawn_secs, s.slots,
                        s.team_size, s.items, s.bot_level, s.sudden_death, s.curses, s.arsenal,
                        s.hide_score_at_end);
    }
};

enum class MapChoiceTag : uint8_t { Fixed = 0, Random = 1, Custom = 2 };

struct MapChoice {
    MapChoiceTag tag = MapChoiceTag::Fixed;
    ArenaIndex builtin = ArenaIndex::Galeria;  // meaningful for Fixed
    MapId custom{};                            // meaningful for Custom
    friend bool operator==(const MapChoice&, const MapChoice&) = default;
    template <class Self = MapChoice>
    auto fields() const {
        const Self& s = *this;
        return std::tie(s.tag, s.builtin, s.custom);
    }
};

struct MatchSetup {
    Rules rules{};
    MapChoice map_choice{};
    Mode mode = Mode::Classic;
    uint8_t players = 0;  // requested player slots
    uint8_t bots = 0;     // the bots take the last slots
    friend bool operator==(const MatchSetup&, const MatchSetup&) = default;
};

}  // namespace dunavrel_core
