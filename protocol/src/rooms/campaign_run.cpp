// `CampaignRun`: fourteen values in order; the kits are four 12-byte records with no count.
#include "protocol/src/rooms/campaign_run.hpp"

#include "protocol/src/state/mode_state.hpp"

namespace dunavrel_protocol {

namespace {

using namespace dunavrel_core;

// A set's or map's count, refused past the bound.
uint64_t read_entries(WireReader& r) {
    // Taken before the count is read, so that a refused count is reported where it starts and not
    // behind it.
    const size_t at = r.position();
    const uint64_t count = r.read_count();
    // Exactly 1024 entries pass and 1025 fail. The 0 returned with the failure keeps the callers'
    // loops from running at all.
    if (!r.failed() && count > CAMPAIGN_RUN_ENTRIES_MAX) {
        r.fail(DecodeErrorKind::InvalidValue, at);
        return 0;
    }
    return count;
}

// No room is reserved from a set's or map's count: elements are inserted as they arrive.
std::set<std::string> read_text_set(WireReader& r) {
    std::set<std::string> out;
    const uint64_t count = read_entries(r);
    for (uint64_t i = 0; i < count && !r.failed(); ++i) out.insert(r.read_text());
    return out;
}

// V has to be named at the call, since it appears in no parameter; the type of the value reader is
// deduced.
template <class V, class ReadValue>
std::map<std::string, V> read_text_map(WireReader& r, ReadValue read_value) {
    std::map<std::string, V> out;
    const uint64_t count = read_entries(r);
    for (uint64_t i = 0; i < count && !r.failed(); ++i) {
        // Key and value are read in separate statements because the order in which the arguments
        // of one call are evaluated is unspecified, and the key comes first on the wire.
        std::string key = r.read_text();
        V value = read_value(r);
        // A plain insert would keep the first value of a repeated key; this one keeps the last.
        out.insert_or_assign(std::move(key), std::move(value));
    }
    return out;
}

Medals read_medals(WireReader& r) {
    Medals m;
    m.cleared = r.read_bool();
    m.target = r.read_bool();
    m.sample = r.read_bool();
    return m;
}

// Three bytes, then nine flags, make the 12 values of a kit. The order in the braces is the wire
// order, and a nonzero flag byte goes out as true.
void write_kit(WireWriter& w, const Kit& k) {
    w.write_u8(k.bombs);
    w.write_u8(k.fire);
    w.write_u8(k.speed);
    for (uint8_t flag :
         {k.kick, k.glove, k.remote, k.pierce, k.powder, k.pickaxe, k.helmet, k.canary, k.boots})
        w.write_bool(flag != 0);
}

}  // namespace

// Reads straight through without testing for failure between values: the error stays in the
// reader, and the caller has to ask for it. That lets the room settings nest a run as one of their
// values.
CampaignRun read_campaign_run(WireReader& r) {
    CampaignRun run;
    run.difficulty = static_cast<Difficulty>(r.read_index(DIFFICULTY_COUNT));
    run.friendly_fire = r.read_bool();
    run.node = r.read_text();
    run.cleared = read_text_set(r);
    run.unlocked = read_text_set(r);
    run.medals = read_text_map<Medals>(r, read_medals);
    // No count precedes the kits, so the length of the array decides how many are read.
    for (Kit& kit : run.kits) kit = read_kit(r);
    run.lives = r.read_u8();
    run.people = r.read_u8();
    run.continues_used = read_text_map<uint8_t>(r, [](WireReader& rr) { return rr.read_u8(); });
    run.ticks_played = r.read_u64();
    run.last_branch = read_text_map<std::string>(r, [](WireReader& rr) { return rr.read_text(); });
    run.story_seen = read_text_set(r);
    const uint64_t endings = read_entries(r);
    for (uint64_t i = 0; i < endings && !r.failed(); ++i) {
        const uint32_t index = r.read_index(ENDING_COUNT);
        // Tested before the cast, so that no index from a failed read becomes an ending.
        if (!r.failed()) run.endings.insert(static_cast<Ending>(index));
    }
    return run;
}

std::expected<CampaignRun, DecodeError> decode_campaign_run(WireReader& r) {
    CampaignRun run = read_campaign_run(r);
    if (r.failed()) return std::unexpected(*r.error());
    return run;
}

// Has to keep the exact order of read_campaign_run. The values carry no names or tags of their
// own, so a swapped or dropped write would make the reader take later bytes for the wrong fields.
void encode_campaign_run(WireWriter& w, const CampaignRun& run) {
    w.write_index(static_cast<uint32_t>(run.difficulty));
    w.write_bool(run.friendly_fire);
    w.write_text(run.node);
    w.write_text_set(run.cleared);
    w.write_text_set(run.unlocked);
    w.write_count(run.medals.size());
    for (const auto& [key, m] : run.medals) {
        w.write_text(key);
        w.write_bool(m.cleared);
        w.write_bool(m.target);
        w.write_bool(m.sample);
    }
    for (const Kit& kit : run.kits) write_kit(w, kit);
    w.write_u8(run.lives);
    w.write_u8(run.people);
    w.write_count(run.continues_used.size());
    for (const auto& [key, used] : run.continues_used) {
        w.write_text(key);
        w.write_u8(used);
    }
    w.write_varint(run.ticks_played);
    w.write_count(run.last_branch.size());
    for (const auto& [key, branch] : run.last_branch) {
        w.write_text(key);
        w.write_text(branch);
    }
    w.write_text_set(run.story_seen);
    w.write_count(run.endings.size());
    for (Ending e : run.endings) w.write_index(static_cast<uint32_t>(e));
}

}  // namespace dunavrel_protocol
