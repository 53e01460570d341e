// What the battle-royale HUD shows, free of the world: the top bar's texts, the downed label,
// the death feed's lines, the items row's key, the breath bar, the arrows toward teammates out
// of view, the name tags over those in view and the team panel's rows.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "client/src/match/br_hud/inputs.hpp"
#include "core/src/state/game.hpp"
#include "engine/src/render/math.hpp"

namespace dunavrel_client::br_hud {

using dunavrel_engine::render::LinearColor;
using inputs::Language;
using inputs::ViewRect;

inline constexpr uint16_t BREATH_FULL = 7200;
inline constexpr float FEED_ROW_LIFE = 4.0f;  // seconds a death feed row stays
inline constexpr std::size_t FEED_ROWS = 4;
inline constexpr std::size_t TAGS = 3;
inline constexpr std::size_t ARROWS = 3;

// The match is a battle royale (it carries the zone data).
[[nodiscard]] bool is_royale(const dunavrel_core::GameState& game);
// A mode with team rules played in teams of two or more.
[[nodiscard]] bool teams_in_play(const dunavrel_core::GameState& game);
// The colour of a team byte (its low three bits), sRGB.
[[nodiscard]] LinearColor team_colour(uint64_t team);

// The shared colours of the HUD's texts (sRGB).
[[nodiscard]] LinearColor gas_green();
[[nodiscard]] LinearColor alarm_red();
[[nodiscard]] LinearColor caption_grey();
[[nodiscard]] LinearColor pale_gold();
// Gas green while the step counter / 15 is odd, alarm red while it is even.
[[nodiscard]] LinearColor blink_colour(uint32_t steps);

// Ticks as minutes and two-digit seconds, the seconds rounded up: 3541 ticks read "1:00".
[[nodiscard]] std::string time_text(uint32_t ticks);

// The top bar: the alive counter, the zone text and its colour, the radar text and how full its
// bar is (0 to 1).
struct StatusTexts {
    std::string alive;
    std::string zone;
    LinearColor zone_colour;
    std::string radar;
    float radar_fill = 0.0f;
};
[[nodiscard]] StatusTexts status_texts(const dunavrel_core::GameState& game, Language lang);

// Whose slot the "you" forms and the downed and spectate texts follow: online the seat, in a
// local match slot 0 while it has a local player.
struct LocalFacts {
    std::size_t local_humans = 0;  // the first slots, played on this device
    std::optional<uint8_t> seat;   // online only
    // The slot is one of this device's players.
    [[nodiscard]] bool local_slot(uint64_t slot) const { return slot < local_humans; }
    // The slot is the player this client plays: the seat online, else a local slot.
    [[nodiscard]] bool own(uint64_t slot) const { return seat ? slot == *seat : local_slot(slot); }
    [[nodiscard]] std::optional<uint64_t> local_player() const {
        if (seat) return *seat;
        return local_humans > 0 ? std::optional<uint64_t>(0) : std::nullopt;
    }
};
[[nodiscard]] LocalFacts local_facts(const session::Match& match);

// The downed label's text: the down word and the seconds of bleeding left, rounded up.
[[nodiscard]] std::string downed_text(const dunavrel_core::PlayerState& p, Language lang);

// The colour of a watched player's name: its team's in a battle royale (the player's own index
// without teams), else its slot's.
[[nodiscard]] LinearColor watched_colour(const dunavrel_core::GameState& game, uint64_t v);

// One line of the death feed.
struct FeedLine {
    std::string text;
    LinearColor colour;
};
using NameOf = std::function<std::string(uint64_t slot)>;
// The line of a death, downing or rescue; none for any other event.
[[nodiscard]] std::optional<FeedLine> feed_line(const dunavrel_core::GameEvent& e,
                                                const LocalFacts& local, Language lang,
                                                const NameOf& name);

// The items a player holds, in the row's order: kick, glove, the one dynamite kind, pickaxe,
// boots, helmet, canary.
[[nodiscard]] std::vector<dunavrel_core::ItemKind> held_items(const dunavrel_core::PlayerState& p);
// What the items row shows of a player; equal keys need no rebuild.
struct RowKey {
    uint64_t player = 0;
    uint8_t dynamite = 0;
    uint8_t range = 0;
    uint8_t speed = 0;
    uint32_t items = 0;
    friend bool operator==(const RowKey&, const RowKey&) = default;
};
[[nodiscard]] RowKey row_key(uint64_t player, const dunavrel_core::PlayerState& p);

// The breath bar: its width in per cent and its colour, from red when empty to light blue.
struct BreathBar {
    float percent = 100.0f;
    LinearColor colour;
};
[[nodiscard]] BreathBar breath_bar(uint16_t breath);
[[nodiscard]] std::string_view breath_caption(Language lang);

// A player's point on the HUD: its world pixel less the view's corner, 24 lower for the top bar.
[[nodiscard]] std::array<float, 2> hud_point(const dunavrel_core::PlayerState& p,
                                             const ViewRect& view);

// One teammate out of view: where its arrow sits on the edge, the angle toward it (radians,
// y down), how many cells away it is and its colour.
struct ArrowTarget {
    float x = 0.0f;
    float y = 0.0f;
    float angle = 0.0f;
    int32_t distance = 0;
    LinearColor colour;
};
// Nearest first; an invalid viewed player has none.
[[nodiscard]] std::vector<ArrowTarget> arrow_targets(const dunavrel_core::GameState& game,
                                                     uint64_t viewed, const ViewRect& view);

// One name tag: the teammate's slot and the tag's anchor on the HUD.
struct TagEntry {
    uint64_t slot = 0;
    float x = 0.0f;
    float y = 0.0f;
};
// The walk over the players that yields the teammates in view with their anchors.
struct TeammateWalk {
    const dunavrel_core::GameState* game = nullptr;
    ViewRect view;
    uint64_t viewed = 0;
    float bob = 0.0f;
    std::size_t next = 0;
};
[[nodiscard]] std::optional<TagEntry> next_visible_teammate(TeammateWalk& walk);
// The tags shown: stacked 8 up while two overlap, and none whose top enters the top bar.
[[nodiscard]] std::vector<TagEntry> tag_entries(const dunavrel_core::GameState& game,
                                                uint64_t viewed, const ViewRect& view);

// The members of the viewed player's team in slot order, the viewed player among them.
[[nodiscard]] std::vector<uint64_t> team_members(const dunavrel_core::GameState& game,
                                                 uint64_t viewed);
// One row of the team panel without the name.
struct RowLook {
    LinearColor swatch;
    LinearColor name_colour;
    std::string state;
    LinearColor state_colour;
};
[[nodiscard]] RowLook row_look(const dunavrel_core::GameState& game, uint64_t member,
                               uint64_t viewed, Language lang);

}  // namespace dunavrel_client::br_hud
