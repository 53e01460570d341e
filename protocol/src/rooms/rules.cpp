// The room rules as pure functions over the room records and the campaign saves.
#include "protocol/src/rooms/rules.hpp"

#include <algorithm>
#include <string>

#include "core/src/campaign/program_campaign.hpp"
#include "core/src/maps/custom/known_maps.hpp"
#include "core/src/state/new_game.hpp"

namespace dunavrel_protocol {

namespace {

using namespace dunavrel_core;

constexpr uint8_t SQUAD_TEAM_SIZE = 4;
constexpr size_t SQUAD_MAX_MEMBERS = 4;
constexpr int32_t OTHER_MODES_WITH_BOTS = 4;
constexpr int32_t MIN_PLAYERS = 2;
// A multiple of the team sizes 1, 2 and 4, so rounding the slots up to whole teams cannot pass it.
constexpr int32_t MAX_SLOTS = 32;

// The rules every campaign room plays by, whatever was sent.
constexpr Rules CAMPAIGN_RULES = [] {
    // Campaign settings return early from `sanitize_room_settings`, so these values must keep its
    // limits themselves: whole teams, at most 32 slots, no zero wins or times.
    Rules r;
    r.items_off = 0;
    r.time_secs = 90;
    r.wins_to_match = 3;
    r.respawn_secs = 3;
    r.slots = 32;
    r.team_size = 1;
    r.items = Items::Normal;
    r.bot_level = BotLevel::Normal;
    r.sudden_death = true;
    r.curses = true;
    r.arsenal = false;
    r.hide_score_at_end = false;
    return r;
}();

constexpr MapChoice FIRST_ARENA{MapChoiceTag::Fixed, ArenaIndex::Galeria, {}};

// Ruling: `host` and `you` must name members.
bool indexes_name_members(const RoomView& room) {
    // An empty member list fails too, since even index 0 is not below a size of 0.
    return room.host < room.members.size() && room.you < room.members.size();
}

// The local member's own flag is not looked at, so a room holding only that member counts as
// ready.
bool others_ready(const RoomView& room) {
    for (size_t i = 0; i < room.members.size(); ++i)
        if (i != room.you && !room.members[i].ready) return false;
    return true;
}

}  // namespace

bool room_all_ready(const RoomView& room) {
    if (!indexes_name_members(room)) return false;
    if (room.ranked || room.status != RoomStatus::Lobby) return false;
    if (room.settings.mode != Mode::BattleRoyale) return false;
    if (room.settings.rules.team_size != SQUAD_TEAM_SIZE) return false;
    if (room.members.size() > SQUAD_MAX_MEMBERS) return false;
    // A missing badge rules a member out; one with a badge but no position still passes.
    for (const MemberView& m : room.members)
        if (!m.rank) return false;
    return others_ready(room);
}

bool room_can_start(const RoomView& room) {
    if (!indexes_name_members(room)) return false;
    const RoomSettings& s = room.settings;
    if (s.mode == Mode::Campaign || room.ranked || room.searching) return false;
    if (room.status != RoomStatus::Lobby) return false;
    if (!others_ready(room)) return false;
    int32_t players = static_cast<int32_t>(room.members.size());
    // With bots the head count no longer matters: a lone member can start, provided battle royale
    // has at least two slots.
    if (s.bots) players = s.mode == Mode::BattleRoyale ? s.rules.slots : OTHER_MODES_WITH_BOTS;
    return players >= MIN_PLAYERS;
}

// Team k owns the slots from k * t up to k * t + t - 1, and its counter is the next free place in
// that block. With teams of 2, 4 places and choices 1, none, 1, 1, the first pass gives members 0
// and 2 slots 2 and 3; the second puts members 1 and 3 in team 0, for 2, 0, 3, 1.
std::vector<uint8_t> team_slot_order(std::span<const std::optional<uint8_t>> teams,
                                     uint8_t team_size, uint8_t places) {
    // A team size of 0 would divide by zero below.
    const int32_t t = team_size == 0 ? 1 : team_size;
    const int32_t team_count = places / t;
    std::vector<int32_t> counters(static_cast<size_t>(std::max(team_count, 1)), 0);
    std::vector<std::optional<int32_t>> slots(teams.size());
    for (size_t i = 0; i < teams.size(); ++i) {
        // No choice, a team out of range or a full team leaves the slot empty for the second pass.
        if (!teams[i] || *teams[i] >= team_count) continue;
        int32_t& counter = counters[*teams[i]];
        if (counter >= t) continue;
        slots[i] = *teams[i] * t + counter++;
    }
    for (size_t i = 0; i < teams.size(); ++i) {
        if (slots[i]) continue;
        for (int32_t team = 0; team < team_count; ++team) {
            int32_t& counter = counters[static_cast<size_t>(team)];
            if (counter >= t) continue;
            slots[i] = team * t + counter++;
            break;
        }
    }
    std::vector<uint8_t> out(teams.size());
    for (size_t i = 0; i < teams.size(); ++i)
        out[i] = static_cast<uint8_t>(slots[i] ? *slots[i] : static_cast<int32_t>(i));
    return out;
}

// `member_count` sizes only the plain order; the team order has one entry per element of `teams`.
std::vector<uint8_t> room_slot_order(const RoomSettings& settings,
                                     std::span<const std::optional<uint8_t>> teams,
                                     uint8_t member_count) {
    if (settings.mode == Mode::BattleRoyale && settings.rules.team_size > 1)
        return team_slot_order(teams, settings.rules.team_size, settings.rules.slots);
    std::vector<uint8_t> out(member_count);
    for (uint8_t i = 0; i < member_count; ++i) out[i] = i;
    return out;
}

RoomSettings sanitize_room_settings(RoomSettings settings) {
    if (settings.mode == Mode::Campaign) {
        settings.rules = CAMPAIGN_RULES;
        settings.map = FIRST_ARENA;
        return settings;
    }
    Rules& r = settings.rules;
    // 0 and 1 become 1, 2 and 3 become 2, and anything above becomes 4. This comes first because
    // the slot limits depend on it.
    r.team_size = r.team_size <= 1 ? 1 : r.team_size <= 3 ? 2 : 4;
    int32_t slots = r.slots;
    if (slots < 2 * r.team_size)
        slots = 2 * r.team_size;
    else
        slots = std::min(slots, MAX_SLOTS);
    // Rounds up to whole teams: 9 slots with teams of 4 become 12.
    slots = (slots + r.team_size - 1) / r.team_size * r.team_size;
    r.slots = static_cast<uint8_t>(slots);
    if (r.wins_to_match == 0) r.wins_to_match = 1;
    if (r.time_secs == 0) r.time_secs = 1;
    if (r.respawn_secs == 0) r.respawn_secs = 1;
    const bool royale = settings.mode == Mode::BattleRoyale;
    if (royale) {
        r.sudden_death = true;
        settings.bots = true;
    }
    MapChoice& map = settings.map;
    // A registered custom map that allows battle royale is kept there; the Galeria limit below
    // touches only fixed arenas.
    if (map.tag == MapChoiceTag::Custom) {
        const CustomMap* custom = find_custom_map(map.custom);
        if (custom == nullptr || !custom_map_allows_mode(*custom, settings.mode)) map = FIRST_ARENA;
    } else if (map.tag == MapChoiceTag::Fixed && royale && map.builtin != ArenaIndex::Galeria) {
        map = FIRST_ARENA;
    }
    // Only campaign mode, which returned above, keeps its run.
    settings.campaign.reset();
    return settings;
}

bool adopt_campaign_run(const CampaignSlotChoice& state, const CampaignRun& received,
                        CampaignSaves& saves) {
    if (!state.current || *state.current >= saves.size()) return false;
    std::optional<CampaignRun>& slot = saves[*state.current];
    // An equal run reports no change, which spares the caller a needless save.
    if (slot && *slot == received) return false;
    slot = received;
    return true;
}

bool merge_campaign_run(const CampaignSlotChoice& state, std::string_view node,
                        const Medals& medals, Difficulty difficulty, bool friendly_fire,
                        CampaignSaves& saves) {
    if (!state.online || !state.current || *state.current >= saves.size()) return false;
    std::optional<CampaignRun>& slot = saves[*state.current];
    // Difficulty and friendly fire count only for a new run; an existing save keeps its own.
    if (!slot) slot = new_campaign_run(*program_campaign(), difficulty, friendly_fire, 1);
    const std::string key(node);
    const auto before = slot->medals.find(key);
    // Compared before the write below, which would insert the node and overwrite its old medals.
    const bool changed = before == slot->medals.end() || before->second != medals;
    slot->medals[key] = medals;
    return changed;
}

}  // namespace dunavrel_protocol
