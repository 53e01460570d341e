// The forms of random protocol records: equal values give equal forms, values that differ
// anywhere give different ones, and no form spans two lines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/src/debug_text/debug_text.hpp"

namespace dunavrel_client::debug_text {
namespace {

using namespace dunavrel_protocol;
using dunavrel_core::Mode;

// Advances the caller's state and returns a scrambled copy of it. The arithmetic is unsigned, so
// overflow wraps by definition. The same seed gives the same sequence, so a failing pair comes up
// again on the next run. Adding or reordering a draw in a maker changes all the values after it.
uint64_t next(uint64_t& s) {
    uint64_t z = (s += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
// Gives 0 to n - 1; n must not be 0, as the remainder would divide by zero.
uint32_t below(uint64_t& s, uint32_t n) {
    return static_cast<uint32_t>(next(s) % n);
}
bool coin(uint64_t& s) {
    return (next(s) & 1) != 0;
}

// Short texts from a small alphabet that holds quotes, escapes, controls and stray bytes, so
// that near-equal texts are common.
std::string text(uint64_t& s) {
    // Some pieces look alike once printed: a real newline beside a backslash followed by n, and
    // the byte 0x80 beside its spelled-out escape. A form that left backslashes unescaped could
    // write both of a pair the same way.
    static constexpr std::string_view pieces[] = {
        "a", "b", "\"", "\\", "\n", "\t", "\x80", "é", "\u200b", "\\n", "\\x{80}", ",", " }"};
    std::string t;
    // Joins up to three pieces; a draw of 0 gives the empty text.
    for (uint32_t n = below(s, 4); n > 0; --n) t += pieces[below(s, std::size(pieces))];
    return t;
}
// No text and an empty text are different values, and both occur, so their forms must differ.
std::optional<std::string> opt_text(uint64_t& s) {
    return coin(s) ? std::optional(text(s)) : std::nullopt;
}

dunavrel_core::Rules rules(uint64_t& s) {
    dunavrel_core::Rules r;
    r.items_off = below(s, 4);
    r.time_secs = static_cast<uint16_t>(below(s, 3) * 60);
    r.wins_to_match = static_cast<uint8_t>(below(s, 3));
    r.slots = static_cast<uint8_t>(below(s, 3));
    r.items = static_cast<dunavrel_core::Items>(below(s, 4));
    r.bot_level = static_cast<dunavrel_core::BotLevel>(below(s, 4));
    r.sudden_death = coin(s);
    r.curses = coin(s);
    return r;
}

dunavrel_core::CampaignRun run(uint64_t& s) {
    dunavrel_core::CampaignRun c;
    c.node = text(s);
    for (uint32_t n = below(s, 3); n > 0; --n) c.cleared.insert(text(s));
    // Up to one entry here, and up to two cleared names above, where a repeated text adds nothing
    // to the set.
    for (uint32_t n = below(s, 2); n > 0; --n) c.medals[text(s)] = {coin(s), coin(s), coin(s)};
    c.kits[below(s, 4)].kick = static_cast<uint8_t>(below(s, 2));
    c.lives = static_cast<uint8_t>(below(s, 3));
    if (coin(s)) c.endings.insert(dunavrel_core::Ending::Verdadeiro);
    // Since C++17 the right side of an assignment is evaluated first, so the value is drawn before
    // the key. The order is therefore fixed, and the seed gives the same run with any conforming
    // compiler.
    c.last_branch[text(s)] = text(s);
    return c;
}

MemberView member(uint64_t& s) {
    MemberView m;
    m.name = text(s);
    m.ready = coin(s);
    m.connected = coin(s);
    if (coin(s)) m.slot = static_cast<uint8_t>(below(s, 3));
    // The first number is -1, 0 or 1, so a negative one occurs too, and the second may be absent.
    // Braced initialisers are evaluated left to right, which keeps the order of draws fixed.
    if (coin(s))
        m.rank = RankBadge{static_cast<int32_t>(below(s, 3)) - 1,
                           coin(s) ? std::optional(below(s, 3)) : std::nullopt};
    if (coin(s)) m.team = static_cast<uint8_t>(below(s, 2));
    m.looks.skin = opt_text(s);
    m.looks.frame = opt_text(s);
    for (uint32_t n = below(s, 3); n > 0; --n) m.looks.emotes.push_back(text(s));
    m.looks.race = static_cast<Race>(below(s, 4));
    if (coin(s))
        m.clan = ClanEmblem{static_cast<uint8_t>(below(s, 2)), static_cast<uint8_t>(below(s, 2))};
    return m;
}

RoomView room(uint64_t& s) {
    RoomView r;
    r.code = text(s);
    r.ranked = coin(s);
    r.settings.mode = static_cast<Mode>(below(s, 6));
    r.settings.rules = rules(s);
    r.settings.bots = coin(s);
    r.settings.map.tag = static_cast<dunavrel_core::MapChoiceTag>(below(s, 3));
    // The builtin index and the custom bytes are drawn only under the tag that uses them;
    // otherwise they keep their defaults, so two rooms do not differ in a field their tag ignores.
    if (r.settings.map.tag == dunavrel_core::MapChoiceTag::Fixed)
        r.settings.map.builtin = static_cast<dunavrel_core::ArenaIndex>(below(s, 9));
    if (r.settings.map.tag == dunavrel_core::MapChoiceTag::Custom)
        r.settings.map.custom.bytes[below(s, 16)] = static_cast<uint8_t>(below(s, 3));
    // Added whatever the mode is: the forms have to tell apart any record, not only rooms that
    // could be played.
    if (coin(s)) r.settings.campaign = run(s);
    r.status = static_cast<RoomStatus>(below(s, 2));
    for (uint32_t n = below(s, 4); n > 0; --n) r.members.push_back(member(s));
    r.host = static_cast<uint8_t>(below(s, 2));
    r.you = static_cast<uint8_t>(below(s, 2));
    r.searching = coin(s);
    return r;
}

DisconnectReason reason(uint64_t& s) {
    DisconnectReason d;
    d.kind = static_cast<DisconnectKind>(below(s, 6));
    // The other kinds carry no drawn detail, so two draws of the same one are equal. In the same
    // way each number below is set only for the error kind it belongs to.
    if (d.kind == DisconnectKind::Server) {
        d.error.kind = static_cast<ServerErrorKind>(below(s, WIRE_SERVER_ERRORS));
        if (d.error.kind == ServerErrorKind::VersionMismatch) d.error.server = below(s, 3);
        if (d.error.kind == ServerErrorKind::QueueCooldown) d.error.secs = below(s, 3);
        if (d.error.kind == ServerErrorKind::Banned) d.error.until = below(s, 3);
    }
    return d;
}

QueueStatus queue(uint64_t& s) {
    QueueStatus q;
    // A mode may repeat and the order counts: the lists 0, 1 and 1, 0 are different values and
    // need different forms.
    for (uint32_t n = below(s, 3); n > 0; --n) q.modes.push_back(static_cast<Mode>(below(s, 6)));
    q.waited_secs = below(s, 3);
    q.in_queue = below(s, 3);
    return q;
}

// Draws many values of one kind from a small space, so that equal and nearly equal pairs both
// occur, and checks every pair of them.
// Returns the number of equal pairs met.
template <class T, class Make>
size_t check_pairs(uint64_t seed, Make make, int count) {
    std::vector<T> values;
    std::vector<std::string> forms;
    for (int i = 0; i < count; ++i) {
        // The seed is a parameter taken by value, and make advances this local copy from one value
        // to the next.
        values.push_back(make(seed));
        forms.push_back(form(values.back()));
        EXPECT_EQ(forms.back().find('\n'), std::string::npos) << forms.back();
        // Forming the same value twice must give the same text.
        EXPECT_EQ(form(values.back()), forms.back());
    }
    size_t equal = 0;
    for (size_t i = 0; i < values.size(); ++i)
        for (size_t j = i + 1; j < values.size(); ++j) {
            const bool same = values[i] == values[j];
            equal += same;
            // Catches both faults: equal values with different forms, and different values that
            // share one. It stops at the first such pair, so one mistake does not fill the log;
            // 300 values make 44,850 pairs.
            if (same != (forms[i] == forms[j])) {
                ADD_FAILURE() << "equal values " << same << ":\n" << forms[i] << "\n" << forms[j];
                return equal;
            }
        }
    return equal;
}

TEST(DebugTextRandom, FormsTellValuesApart) {
    // Rooms and members have so many fields that equal pairs are not counted on, so the number
    // returned is not checked for these two.
    check_pairs<RoomView>(1, room, 300);
    check_pairs<MemberView>(2, member, 400);
    // The small spaces meet equal values often, so both directions are tried.
    EXPECT_GT(check_pairs<DisconnectReason>(3, reason, 300), 0u);
    // Lists of up to two out of six modes make 43, and the two numbers with three values each
    // bring that to 387 possible values. Among 300 draws some repeat, and the fixed seed keeps the
    // outcome the same on each run.
    EXPECT_GT(check_pairs<QueueStatus>(4, queue, 300), 0u);
    // About half the draws are empty, so empty meets empty as an equal pair, and the form of an
    // empty optional must differ from that of each reason drawn.
    EXPECT_GT(
        check_pairs<std::optional<DisconnectReason>>(
            5, [](uint64_t& s) { return coin(s) ? std::optional(reason(s)) : std::nullopt; }, 200),
        0u);
}

}  // namespace
}  // namespace dunavrel_client::debug_text
