// The match's rules and map choice, field by field in wire order. `Rules` puts its values in
// another order than the core keeps them; the mapping is the list below.
#include "protocol/src/state/match_setup.hpp"

#include "protocol/src/state/mode_state.hpp"

namespace dunavrel_protocol {

namespace {

using namespace dunavrel_core;

// These bounds go to read_index, and its result is cast straight to an enum. The cast itself
// checks nothing, so a bound must stay in step with the enum it guards.
constexpr uint32_t ITEM_AMOUNTS = 4;
constexpr uint32_t BOT_LEVELS = 4;
constexpr uint32_t MAP_CHOICES = 3;

// The value is an argument, so it is fully read before this body runs, and the one check here
// covers every read that built it.
template <class T>
std::expected<T, DecodeError> finish(WireReader& r, T value) {
    if (r.failed()) return std::unexpected(*r.error());
    return value;
}

}  // namespace

// Nothing is checked between the reads; the caller tests the reader afterwards, as decode_rules
// does through finish.
Rules read_rules(WireReader& r) {
    Rules rules;
    rules.wins_to_match = r.read_u8();
    rules.time_secs = r.read_u16();
    rules.sudden_death = r.read_bool();
    rules.respawn_secs = r.read_u8();
    rules.items = static_cast<Items>(r.read_index(ITEM_AMOUNTS));
    rules.curses = r.read_bool();
    rules.items_off = r.read_u32();
    rules.arsenal = r.read_bool();
    rules.hide_score_at_end = r.read_bool();
    rules.slots = r.read_u8();
    rules.team_size = r.read_u8();
    rules.bot_level = static_cast<BotLevel>(r.read_index(BOT_LEVELS));
    return rules;
}

MapChoice read_map_choice(WireReader& r) {
    MapChoice m;
    m.tag = static_cast<MapChoiceTag>(r.read_index(MAP_CHOICES));
    // Without this return, the tag of a failed read would decide whether a payload is read.
    if (r.failed()) return {};
    // A tag other than Fixed and Custom has no payload, so builtin and custom stay as MapChoice
    // sets them.
    if (m.tag == MapChoiceTag::Fixed)
        m.builtin = static_cast<ArenaIndex>(r.read_index(WIRE_ARENAS));
    if (m.tag == MapChoiceTag::Custom) m.custom.bytes = r.read_array16();
    return m;
}

std::expected<Rules, DecodeError> decode_rules(WireReader& r) {
    return finish(r, read_rules(r));
}

std::expected<MapChoice, DecodeError> decode_map_choice(WireReader& r) {
    return finish(r, read_map_choice(r));
}

// The order must match read_rules line for line. The varints of time_secs and items_off are the
// counterparts of read_u16 and read_u32 there.
void encode_rules(WireWriter& w, const Rules& rules) {
    w.write_u8(rules.wins_to_match);
    w.write_varint(rules.time_secs);
    w.write_bool(rules.sudden_death);
    w.write_u8(rules.respawn_secs);
    w.write_index(static_cast<uint32_t>(rules.items));
    w.write_bool(rules.curses);
    w.write_varint(rules.items_off);
    w.write_bool(rules.arsenal);
    w.write_bool(rules.hide_score_at_end);
    w.write_u8(rules.slots);
    w.write_u8(rules.team_size);
    w.write_index(static_cast<uint32_t>(rules.bot_level));
}

void encode_map_choice(WireWriter& w, const MapChoice& map) {
    w.write_index(static_cast<uint32_t>(map.tag));
    // Just the payload the tag names is written: a builtin left over in a Custom choice is
    // dropped.
    if (map.tag == MapChoiceTag::Fixed) w.write_index(static_cast<uint32_t>(map.builtin));
    if (map.tag == MapChoiceTag::Custom) w.write_array16(map.custom.bytes);
}

}  // namespace dunavrel_protocol
