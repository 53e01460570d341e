// campaign.json's text: its exact pretty-printed form and its strict reader, apart from the
// saves' work on the disk and the world so that the file's fuzz target compiles them alone.
#include <fmt/format.h>

#include <set>
#include <utility>

#include "client/src/base/common/common.hpp"
#include "client/src/campaign/campaign/campaign.hpp"
#include "core/src/campaign/program_campaign.hpp"

namespace dunavrel_client::campaign {
namespace {

namespace core = dunavrel_core;
namespace json = common::json;
using json::FieldReader;
using json::Kind;
using json::Member;
using json::Value;

// The position in each table is the enum's number: the writer indexes with the enum value and the
// reader casts the found index back, so "Hard" at index 2 becomes the Difficulty with value 2.
// Keep the order in step with the enums; a changed spelling makes files written before it fail to
// read.
constexpr std::array<std::string_view, 3> DIFFICULTY_NAMES = {"Easy", "Normal", "Hard"};
constexpr std::array<std::string_view, 2> ENDING_NAMES = {"ouro", "verdadeiro"};

// ---- writing --------------------------------------------------------------------------------

// Pretty-printed JSON, two spaces a level, each member or element on a line of its own.
class PrettyWriter {
  public:
    // Appends to the caller's string and keeps only a reference to it, so the string must outlive
    // the writer. Text already in it stays in front.
    explicit PrettyWriter(std::string& out) : out_(out) {}

    void begin_object() { begin('}'); }
    void begin_array() { begin(']'); }
    // Closes the innermost container. It is popped before the line break, so the bracket is
    // indented at its parent's level: closing a container nested in the root leaves one open and
    // gives two spaces. A container that got no items closes on the same line, as {} or []. Each
    // begin needs exactly one end, since back() on an empty stack is undefined.
    void end() {
        const Open open = open_.back();
        open_.pop_back();
        if (open.any) line();
        out_ += open.close;
    }
    // Starts an object member; its value follows.
    void key(std::string_view k) {
        // A member starts like any other item, with the comma and the line break; the caller must
        // then write exactly one value, which follows on the same line.
        item();
        string(k);
        out_ += ": ";
    }
    // Starts an array element; its value follows.
    void element() { item(); }

    // Writes a quoted JSON string, used for keys as well as values. Only the quote, the backslash
    // and the control bytes below 0x20 are escaped; the rest, multi-byte UTF-8 included, is copied
    // byte for byte.
    void string(std::string_view s) {
        out_ += '"';
        for (const char c : s) {
            switch (c) {
                case '"':
                    out_ += "\\\"";
                    break;
                case '\\':
                    out_ += "\\\\";
                    break;
                case '\b':
                    out_ += "\\b";
                    break;
                case '\t':
                    out_ += "\\t";
                    break;
                case '\n':
                    out_ += "\\n";
                    break;
                case '\f':
                    out_ += "\\f";
                    break;
                case '\r':
                    out_ += "\\r";
                    break;
                default:
                    if (static_cast<unsigned char>(c) < 0x20)
                        out_ += fmt::format("\\u{:04x}", static_cast<unsigned>(c));
                    else
                        out_ += c;
            }
        }
        out_ += '"';
    }
    void number(uint64_t n) { out_ += std::to_string(n); }
    void boolean(bool b) { out_ += b ? "true" : "false"; }
    void null() { out_ += "null"; }

    void member(std::string_view k, uint64_t n) {
        key(k);
        number(n);
    }
    void flag(std::string_view k, bool b) {
        key(k);
        boolean(b);
    }
    void text(std::string_view k, std::string_view s) {
        key(k);
        string(s);
    }

  private:
    // One container still open: the bracket that will close it, and whether it already holds an
    // item, which decides on the comma before the next item and on the line break before the
    // closing bracket.
    struct Open {
        char close;
        bool any;
    };
    // Writes no line break of its own: the opening bracket lands right after a key's ": ", after
    // an element's indentation, or at the very start for the root.
    void begin(char close) {
        out_ += close == '}' ? '{' : '[';
        open_.push_back({close, false});
    }
    // The comma is written ahead of the next item, not after the last one, so no trailing comma
    // can appear. In the root object the first item starts with a line break and two spaces, the
    // second with a comma and then the same. Needs an open container.
    void item() {
        Open& open = open_.back();
        if (open.any) out_ += ',';
        open.any = true;
        line();
    }
    // The indentation follows from the number of open containers: inside an array within the root
    // object two are open, so four spaces are written.
    void line() {
        out_ += '\n';
        out_.append(2 * open_.size(), ' ');
    }

    std::string& out_;
    std::vector<Open> open_;
};

// The first three members are numbers; the rest are bytes written as true or false. A nonzero byte
// other than 1 therefore does not survive a round trip: 2 is written as true and read_kit gives 1
// back.
void write_kit(PrettyWriter& w, const core::Kit& k) {
    w.begin_object();
    w.member("bombs", k.bombs);
    w.member("fire", k.fire);
    w.member("speed", k.speed);
    w.flag("kick", k.kick != 0);
    w.flag("glove", k.glove != 0);
    w.flag("remote", k.remote != 0);
    w.flag("pierce", k.pierce != 0);
    w.flag("powder", k.powder != 0);
    w.flag("pickaxe", k.pickaxe != 0);
    w.flag("helmet", k.helmet != 0);
    w.flag("canary", k.canary != 0);
    w.flag("boots", k.boots != 0);
    w.end();
}

void write_kits(PrettyWriter& w, std::string_view key, const std::array<core::Kit, 4>& kits) {
    w.key(key);
    w.begin_array();
    for (const core::Kit& k : kits) {
        w.element();
        write_kit(w, k);
    }
    w.end();
}

// A std::set is walked in sorted order, so equal sets give identical text whatever the order of
// insertion.
void write_texts(PrettyWriter& w, std::string_view key, const std::set<std::string>& set) {
    w.key(key);
    w.begin_array();
    for (const std::string& s : set) {
        w.element();
        w.string(s);
    }
    w.end();
}

// The keys here and in read_run must match. A key renamed on this side only would be passed over
// as unknown when read, and the run would silently take the fresh run's value for it.
void write_run(PrettyWriter& w, const core::CampaignRun& run) {
    w.begin_object();
    // The clamp keeps the index inside the table: a difficulty value of 7 would be written as
    // "Hard" instead of reading past the end.
    w.text("difficulty",
           DIFFICULTY_NAMES[std::min<std::size_t>(static_cast<std::size_t>(run.difficulty), 2)]);
    w.flag("friendly_fire", run.friendly_fire);
    w.text("node", run.node);
    write_texts(w, "cleared", run.cleared);
    write_texts(w, "unlocked", run.unlocked);
    w.key("medals");
    w.begin_object();
    for (const auto& [node, m] : run.medals) {
        w.key(node);
        w.begin_object();
        w.flag("cleared", m.cleared);
        w.flag("target", m.target);
        w.flag("sample", m.sample);
        w.end();
    }
    w.end();
    write_kits(w, "kits", run.kits);
    w.member("lives", run.lives);
    w.member("people", run.people);
    w.key("continues_used");
    w.begin_object();
    for (const auto& [k, n] : run.continues_used) w.member(k, n);
    w.end();
    w.member("ticks_played", run.ticks_played);
    w.key("last_branch");
    w.begin_object();
    for (const auto& [k, v] : run.last_branch) w.text(k, v);
    w.end();
    write_texts(w, "story_seen", run.story_seen);
    w.key("endings");
    w.begin_array();
    for (const core::Ending e : run.endings) {
        w.element();
        // Clamped like the difficulty, here to the last ending name.
        w.string(ENDING_NAMES[std::min<std::size_t>(static_cast<std::size_t>(e), 1)]);
    }
    w.end();
    w.end();
}

// Read back by read_attempt under the same keys. Both the starting lives and kits and the current
// ones are stored.
void write_attempt(PrettyWriter& w, const core::Attempt& a) {
    w.begin_object();
    w.text("node", a.node);
    w.member("people", a.people);
    w.member("start_lives", a.start_lives);
    write_kits(w, "start_kits", a.start_kits);
    w.member("lives", a.lives);
    write_kits(w, "kits", a.kits);
    w.member("ticks", a.ticks);
    w.flag("alt_revealed", a.alt_revealed);
    w.flag("failed", a.failed);
    w.end();
}

// ---- reading --------------------------------------------------------------------------------

// The members of a record, each key at most once; unknown keys are passed over.
class Record {
  public:
    // When the value is no object, ok_ stays false and each later field call returns at once, so
    // callers need no check of their own. The record only borrows the reader and the value; both
    // must outlive it.
    Record(FieldReader& r, const Value& v, std::string_view type) : r_(r), v_(v) {
        ok_ = r_.expect(v, Kind::Object, type);
    }
    // Calls `read` with the member's value when the key is there; refuses a second one.
    template <class F>
    bool field(std::string_view key, F&& read) {
        // After a failure anywhere in the shared reader, no further member is read.
        if (!ok_ || r_.failed()) return false;
        const Member* found = nullptr;
        // The scan goes on after a match, because a second member with the same key must be
        // refused; stopping early would let the duplicate through.
        for (const Member& m : v_.members) {
            if (m.key != key) continue;
            if (found != nullptr) {
                r_.duplicate_field(m);
                return false;
            }
            found = &m;
        }
        if (found == nullptr) return false;
        // The result tells whether the key was there, not whether its value was good: a failed
        // read still gives true, and the failure is found in the reader.
        read(found->value);
        return true;
    }
    // field also gives false when the value was no object or the reader had already failed. The
    // two extra conditions keep those cases from being reported as a missing member.
    void required(std::string_view key, auto&& read) {
        if (!field(key, read) && ok_ && !r_.failed()) r_.missing_field(key, v_);
    }
    bool ok() const { return ok_ && !r_.failed(); }

  private:
    FieldReader& r_;
    const Value& v_;
    bool ok_ = false;
};

// An array of exactly `n` elements.
bool fixed_array(FieldReader& r, const Value& v, std::size_t n, std::string_view expected) {
    // A value of the wrong kind and an array of the wrong length are refused separately, both with
    // the same description of what was expected.
    if (!r.expect(v, Kind::Array, expected)) return false;
    if (v.items.size() == n) return true;
    r.invalid_length(v.items.size(), expected, v);
    return false;
}

// Like the three readers below it, this leaves `out` untouched when the value is refused, and the
// reader holds the failure. Nothing is returned, so callers rely on the final check in
// read_campaign_json.
void read_u8(FieldReader& r, const Value& v, uint8_t& out) {
    if (auto n = r.u8(v)) out = *n;
}
// The file holds a JSON boolean where the struct holds a byte, so the byte becomes exactly 1 or 0;
// a number in the file is not turned into a flag here.
void read_flag(FieldReader& r, const Value& v, uint8_t& out) {
    if (auto b = r.boolean(v)) out = *b ? 1 : 0;
}
void read_bool(FieldReader& r, const Value& v, bool& out) {
    if (auto b = r.boolean(v)) out = *b;
}
void read_text(FieldReader& r, const Value& v, std::string& out) {
    if (auto s = r.string(v)) out = std::move(*s);
}

// Starts from a default Kit, so a member missing inside a kit takes the Kit's own default, not the
// fresh run's value. Only when the whole "kits" member is missing does a run keep the fresh run's
// kits.
core::Kit read_kit(FieldReader& r, const Value& v) {
    core::Kit k;
    Record rec(r, v, "struct Kit");
    rec.field("bombs", [&](const Value& x) { read_u8(r, x, k.bombs); });
    rec.field("fire", [&](const Value& x) { read_u8(r, x, k.fire); });
    rec.field("speed", [&](const Value& x) { read_u8(r, x, k.speed); });
    rec.field("kick", [&](const Value& x) { read_flag(r, x, k.kick); });
    rec.field("glove", [&](const Value& x) { read_flag(r, x, k.glove); });
    rec.field("remote", [&](const Value& x) { read_flag(r, x, k.remote); });
    rec.field("pierce", [&](const Value& x) { read_flag(r, x, k.pierce); });
    rec.field("powder", [&](const Value& x) { read_flag(r, x, k.powder); });
    rec.field("pickaxe", [&](const Value& x) { read_flag(r, x, k.pickaxe); });
    rec.field("helmet", [&](const Value& x) { read_flag(r, x, k.helmet); });
    rec.field("canary", [&](const Value& x) { read_flag(r, x, k.canary); });
    rec.field("boots", [&](const Value& x) { read_flag(r, x, k.boots); });
    return k;
}

void read_kits(FieldReader& r, const Value& v, std::array<core::Kit, 4>& out) {
    if (!fixed_array(r, v, 4, "an array of length 4")) return;
    // Stops at the first failed kit. The kits before it are already stored, which does no harm
    // because read_campaign_json throws the whole result away on a failure.
    for (std::size_t i = 0; i < 4 && !r.failed(); ++i) out[i] = read_kit(r, v.items[i]);
}

// A repeated text is not refused: "a", "b", "a" adds just two entries. Reading stops at the first
// element that is not a string.
void read_text_set(FieldReader& r, const Value& v, std::set<std::string>& out) {
    if (!r.expect(v, Kind::Array, "a sequence")) return;
    for (const Value& item : v.items) {
        auto s = r.string(item);
        if (!s) return;
        out.insert(std::move(*s));
    }
}

// A map's entries; a key given twice keeps its later entry.
template <class F>
void read_map(FieldReader& r, const Value& v, F&& entry) {
    // Unlike Record, which refuses a second member with the same key, this hands over each entry
    // in file order. The callers assign by key, and that is what makes the later one win.
    if (!r.expect(v, Kind::Object, "a map")) return;
    for (const Member& m : v.members) {
        if (r.failed()) return;
        entry(m);
    }
}

core::Medals read_medals(FieldReader& r, const Value& v) {
    core::Medals m;
    Record rec(r, v, "struct Medals");
    rec.field("cleared", [&](const Value& x) { read_bool(r, x, m.cleared); });
    rec.field("target", [&](const Value& x) { read_bool(r, x, m.target); });
    rec.field("sample", [&](const Value& x) { read_bool(r, x, m.sample); });
    return m;
}

// Gives the index of the matching name in the table, which callers cast to the enum or byte, or
// nothing when the value is refused.
template <std::size_t N>
std::optional<std::size_t> read_name(FieldReader& r, const Value& v,
                                     const std::array<std::string_view, N>& names,
                                     std::string_view type) {
    return r.variant(v, names, type);
}

// Works on a copy of `fresh`, so a member absent from the file keeps that run's value and older or
// partial runs still load.
core::CampaignRun read_run(FieldReader& r, const Value& v, const core::CampaignRun& fresh) {
    core::CampaignRun run = fresh;
    Record rec(r, v, "struct CampaignRun");
    rec.field("difficulty", [&](const Value& x) {
        if (auto i = read_name(r, x, DIFFICULTY_NAMES, "Difficulty"))
            run.difficulty = static_cast<core::Difficulty>(*i);
    });
    rec.field("friendly_fire", [&](const Value& x) { read_bool(r, x, run.friendly_fire); });
    rec.field("node", [&](const Value& x) { read_text(r, x, run.node); });
    rec.field("cleared", [&](const Value& x) { read_text_set(r, x, run.cleared); });
    rec.field("unlocked", [&](const Value& x) { read_text_set(r, x, run.unlocked); });
    rec.field("medals", [&](const Value& x) {
        read_map(r, x, [&](const Member& m) { run.medals[m.key] = read_medals(r, m.value); });
    });
    rec.field("kits", [&](const Value& x) { read_kits(r, x, run.kits); });
    rec.field("lives", [&](const Value& x) { read_u8(r, x, run.lives); });
    rec.field("people", [&](const Value& x) { read_u8(r, x, run.people); });
    rec.field("continues_used", [&](const Value& x) {
        read_map(r, x, [&](const Member& m) {
            if (auto n = r.u8(m.value)) run.continues_used[m.key] = *n;
        });
    });
    rec.field("ticks_played", [&](const Value& x) {
        // The limit is the full 64-bit range, since the run's total is a uint64_t; an attempt's
        // ticks go through the 32-bit reader instead.
        if (auto n = r.unsigned_int(x, UINT64_MAX, "u64")) run.ticks_played = *n;
    });
    rec.field("last_branch", [&](const Value& x) {
        read_map(r, x, [&](const Member& m) {
            if (auto s = r.string(m.value)) run.last_branch[m.key] = std::move(*s);
        });
    });
    rec.field("story_seen", [&](const Value& x) { read_text_set(r, x, run.story_seen); });
    rec.field("endings", [&](const Value& x) {
        if (!r.expect(x, Kind::Array, "a sequence")) return;
        for (const Value& item : x.items) {
            const auto i = read_name(r, item, ENDING_NAMES, "Ending");
            // The first unknown ending ends the list, and the recorded failure then rejects the
            // whole file.
            if (!i) return;
            run.endings.insert(static_cast<core::Ending>(*i));
        }
    });
    return run;
}

// There is no fresh attempt to start from: missing members keep the defaults of a new Attempt.
core::Attempt read_attempt(FieldReader& r, const Value& v) {
    core::Attempt a;
    Record rec(r, v, "struct Attempt");
    rec.field("node", [&](const Value& x) { read_text(r, x, a.node); });
    rec.field("people", [&](const Value& x) { read_u8(r, x, a.people); });
    rec.field("start_lives", [&](const Value& x) { read_u8(r, x, a.start_lives); });
    rec.field("start_kits", [&](const Value& x) { read_kits(r, x, a.start_kits); });
    rec.field("lives", [&](const Value& x) { read_u8(r, x, a.lives); });
    rec.field("kits", [&](const Value& x) { read_kits(r, x, a.kits); });
    rec.field("ticks", [&](const Value& x) {
        if (auto n = r.u32(x)) a.ticks = *n;
    });
    rec.field("alt_revealed", [&](const Value& x) { read_bool(r, x, a.alt_revealed); });
    rec.field("failed", [&](const Value& x) { read_bool(r, x, a.failed); });
    return a;
}

// Both members are required, unlike those of runs, kits and attempts. A record with only "ticks"
// fails the whole file instead of standing with an invented count of continues.
RushRecord read_rush_record(FieldReader& r, const Value& v) {
    RushRecord out;
    Record rec(r, v, "struct Record");
    rec.required("ticks", [&](const Value& x) {
        if (auto n = r.unsigned_int(x, UINT64_MAX, "u64")) out.ticks = *n;
    });
    rec.required("continues", [&](const Value& x) {
        if (auto n = r.u32(x)) out.continues = *n;
    });
    return out;
}

// Each of the three elements of a top-level array.
template <class F>
void read_slots(FieldReader& r, const Value& v, F&& element) {
    // An array of two or four elements is refused, as the position is the slot number and cannot
    // be guessed. The length is also spelled out in the message, so a change of SAVE_SLOTS must
    // reach that text too.
    if (!fixed_array(r, v, SAVE_SLOTS, "an array of length 3")) return;
    for (std::size_t k = 0; k < SAVE_SLOTS && !r.failed(); ++k) element(k, v.items[k]);
}

}  // namespace

// Appends the whole document to `out`, without a line break at the end. The text begins with an
// opening brace, then "slots" indented by two spaces, then its elements by four.
void write_campaign_json(const Saves& saves, std::string& out) {
    PrettyWriter w(out);
    w.begin_object();
    w.key("slots");
    w.begin_array();
    for (const auto& slot : saves.slots) {
        w.element();
        // An empty slot is written as null, not left out: the reader needs one element for each
        // slot, and a gap would shift the later saves to other slots.
        if (slot)
            write_run(w, *slot);
        else
            w.null();
    }
    w.end();
    w.key("rush");
    w.begin_array();
    // Here an element is always an object, {} when the slot has no records, so the reader has no
    // null case for it.
    for (const auto& records : saves.rush) {
        w.element();
        w.begin_object();
        for (const auto& [key, rec] : records) {
            w.key(key);
            w.begin_object();
            w.member("ticks", rec.ticks);
            w.member("continues", rec.continues);
            w.end();
        }
        w.end();
    }
    w.end();
    w.key("attempts");
    w.begin_array();
    for (const auto& attempt : saves.attempts) {
        w.element();
        if (attempt)
            write_attempt(w, *attempt);
        else
            w.null();
    }
    w.end();
    w.key("party_race");
    w.begin_array();
    for (const uint8_t race : saves.party_race) {
        w.element();
        // An out-of-range race byte is written as the last name, so the index stays inside the
        // table and the reader knows the name.
        w.string(RACE_NAMES[std::min<std::size_t>(race, RACE_NAMES.size() - 1)]);
    }
    w.end();
    w.end();
}

// All or nothing: either the complete Saves or one error text. Broken JSON is caught first;
// members of the wrong shape are gathered in the FieldReader and looked at once at the end.
std::expected<Saves, std::string> read_campaign_json(std::string_view text) {
    auto doc = json::parse(text);
    if (!doc) return std::unexpected(json::to_read_error(text, doc.error()).text());
    FieldReader r;
    Saves saves;
    // A missing member of a run takes a fresh Normal run's value, whatever the run's own.
    std::optional<core::CampaignRun> fresh;
    // The four members are optional: one that is absent leaves its part of a new Saves as it was
    // constructed.
    Record top(r, *doc, "struct Saves");
    top.field("slots", [&](const Value& v) {
        read_slots(r, v, [&](std::size_t k, const Value& item) {
            // A null slot stays empty; without this return it would reach read_run and fail as no
            // object.
            if (item.kind == Kind::Null) return;
            // The fresh run is made at the first slot that holds a run and shared by the later
            // ones; a file with only null slots never builds it.
            if (!fresh)
                fresh = core::new_campaign_run(*core::program_campaign(), core::Difficulty::Normal,
                                               false, 1);
            saves.slots[k] = read_run(r, item, *fresh);
        });
    });
    top.field("rush", [&](const Value& v) {
        read_slots(r, v, [&](std::size_t k, const Value& item) {
            read_map(r, item,
                     [&](const Member& m) { saves.rush[k][m.key] = read_rush_record(r, m.value); });
        });
    });
    top.field("attempts", [&](const Value& v) {
        read_slots(r, v, [&](std::size_t k, const Value& item) {
            if (item.kind == Kind::Null) return;
            saves.attempts[k] = read_attempt(r, item);
        });
    });
    top.field("party_race", [&](const Value& v) {
        read_slots(r, v, [&](std::size_t k, const Value& item) {
            if (auto i = read_name(r, item, RACE_NAMES, "Race"))
                saves.party_race[k] = static_cast<uint8_t>(*i);
        });
    });
    // The readers above return partly filled values after a failure, so this check must come
    // before `saves` is handed out.
    if (r.failed()) return std::unexpected(json::to_read_error(text, *r.error()).text());
    return saves;
}

}  // namespace dunavrel_client::campaign
