// The relay's messages: the two strict readers and the compact writer with sorted members.
#include <limits>

#include "client/src/base/common/common.hpp"
#include "client/src/link/remote_pad/remote_pad.hpp"

namespace dunavrel_client::remote_pad {
namespace {

namespace json = common::json;

// Turns the relay's JSON texts into typed messages and builds the texts that go back. Reading runs
// from parse_object() to tag_of(), whose result selects the record; read_fields() fills that
// record through the read() overloads and decoded() wraps it in the message variant. A failure at
// any stage ends as an empty optional, never as a half-filled message. Writing goes the other way:
// records become Json trees, and write_value() walks them recursively into one string without
// spaces.
void write_string(std::string& out, const std::string& text) {
    json::write_string(out, text);
}

void write_value(std::string& out, const Json& value) {
    std::visit(
        [&out](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::nullptr_t>) {
                out += "null";
            } else if constexpr (std::is_same_v<T, bool>) {
                out += v ? "true" : "false";
            } else if constexpr (std::is_same_v<T, uint64_t>) {
                // Unsigned integers are the only numbers the tree can hold, so there is no sign or
                // fraction to write.
                out += std::to_string(v);
            } else if constexpr (std::is_same_v<T, std::string>) {
                write_string(out, v);
            } else if constexpr (std::is_same_v<T, JsonArray>) {
                out += '[';
                for (size_t i = 0; i < v.size(); ++i) {
                    if (i > 0) out += ',';
                    write_value(out, v[i]);
                }
                // The last branch takes the one remaining alternative, the object. A new
                // alternative in the variant would land here too and needs its own branch above.
                out += ']';
            } else {
                out += '{';
                bool first = true;
                for (const auto& [key, member] : v) {
                    if (!first) out += ',';
                    first = false;
                    write_string(out, key);
                    out += ':';
                    write_value(out, member);
                }
                out += '}';
            }
        },
        value.value);
}

// ---- Reading. Every reader fails on a wrong kind, a value out of range or a repeated member;
// members not named are skipped whatever they hold.

bool read(const json::Value& v, bool& out) {
    if (v.kind != json::Kind::Bool) return false;
    out = v.boolean;
    return true;
}
bool read(const json::Value& v, std::string& out) {
    if (v.kind != json::Kind::String) return false;
    out = v.text;
    return true;
}
template <class T>
    requires std::is_unsigned_v<T>
bool read(const json::Value& v, T& out) {
    // The limit is that of the target type: 300 read into a uint8_t fails, since 300 is above 255,
    // instead of wrapping to 44.
    if (v.kind != json::Kind::Unsigned || v.unsigned_value > std::numeric_limits<T>::max())
        return false;
    out = static_cast<T>(v.unsigned_value);
    return true;
}
// "s": null and missing both mean none.
bool read(const json::Value& v, std::optional<uint32_t>& out) {
    if (v.kind == json::Kind::Null) {
        out.reset();
        return true;
    }
    // Read into a local first, so a wrong kind or a number too large for 32 bits leaves `out` as
    // it was.
    uint32_t n = 0;
    if (!read(v, n)) return false;
    out = n;
    return true;
}
// Declared ahead because the vector reader and field() call read() on these types from inside
// templates, while the bodies further down need those templates in turn.
template <class T>
bool read(const json::Value& v, std::vector<T>& out);
bool read(const json::Value& v, SlotMeta& out);
bool read(const json::Value& v, host_msg::HostedSlot& out);
bool read(const json::Value& v, LocalHostState& out);

template <class T>
bool read(const json::Value& v, std::vector<T>& out) {
    if (v.kind != json::Kind::Array) return false;
    out.clear();
    out.reserve(v.items.size());
    for (const auto& item : v.items) {
        T element{};
        // One bad element fails the whole array. `out` may then hold the elements before it, so
        // callers must drop the record on false.
        if (!read(item, element)) return false;
        out.push_back(std::move(element));
    }
    return true;
}

// One named member of a record: where it goes and whether it must be there.
struct Field {
    std::string_view name;
    std::function<bool(const json::Value&)> read;
    bool required = true;
};
template <class T>
Field field(std::string_view name, T& target, bool required = true) {
    // The lambda keeps a reference to the target, so a Field must not outlive the record it fills.
    // The callers here build the list inside the read_fields() call itself, which satisfies that.
    return Field{name, [&target](const json::Value& v) { return read(v, target); }, required};
}

// The object's members into the fields; `skip` names a member read elsewhere ("t").
bool read_fields(const json::Value& object, std::initializer_list<Field> fields,
                 std::string_view skip = {}) {
    if (object.kind != json::Kind::Object) return false;
    // Runs parallel to `fields`: entry i tells whether field i has already been met, which serves
    // both the repeat check and the final check for missing members.
    std::vector<bool> seen(fields.size(), false);
    for (const auto& member : object.members) {
        if (!skip.empty() && member.key == skip) continue;
        size_t i = 0;
        for (const Field& f : fields) {
            if (f.name == member.key) {
                // The repeat test comes before the read: in an object with "slot" twice, the
                // second one finds seen[i] set and fails, even if both values are equal.
                if (seen[i] || !f.read(member.value)) return false;
                seen[i] = true;
                break;
            }
            // A member that matches no field runs off the end of this loop and is ignored, so the
            // relay can add members without breaking the reader.
            ++i;
        }
    }
    size_t i = 0;
    for (const Field& f : fields) {
        // An optional field that was absent passes, and its target keeps the value the record was
        // created with.
        if (f.required && !seen[i]) return false;
        ++i;
    }
    return true;
}

bool read(const json::Value& v, SlotMeta& out) {
    return read_fields(v, {field("active", out.active), field("color", out.color),
                           field("detonator", out.detonator), field("alive", out.alive),
                           field("holding", out.holding), field("can_emote", out.can_emote),
                           field("emotes", out.emotes)});
}
bool read(const json::Value& v, host_msg::HostedSlot& out) {
    return read_fields(v, {field("slot", out.slot), field("connected", out.connected),
                           field("reserved", out.reserved)});
}
// Shared by two callers: the "state" message, where the tag sits among the members and is skipped,
// and the state nested inside "joined", which is read with no member to skip.
bool read_state(const json::Value& v, LocalHostState& out, std::string_view skip) {
    return read_fields(
        v, {field("ui", out.ui), field("br", out.br, false), field("slots", out.slots, false)},
        skip);
}
bool read(const json::Value& v, LocalHostState& out) {
    return read_state(v, out, {});
}

// The tag of an object with exactly one string "t".
std::optional<std::string> tag_of(const json::Value& v) {
    if (v.kind != json::Kind::Object) return std::nullopt;
    std::optional<std::string> tag;
    for (const auto& member : v.members) {
        if (member.key != "t") continue;
        // The loop goes on after the first "t" so that a second one is noticed; two tags make the
        // object unreadable rather than letting either win.
        if (tag || member.value.kind != json::Kind::String) return std::nullopt;
        tag = member.value.text;
    }
    return tag;
}

// Malformed text and valid JSON that is not an object, such as an array, give the same empty
// result.
std::optional<json::Value> parse_object(std::string_view text) {
    auto parsed = json::parse(text);
    if (!parsed || parsed->kind != json::Kind::Object) return std::nullopt;
    return std::move(*parsed);
}

// The caller names Msg, and the record's type picks the variant's alternative. When `ok` is false
// the partly filled record is discarded here.
template <class Msg, class T>
std::optional<Msg> decoded(bool ok, T record) {
    if (!ok) return std::nullopt;
    return Msg{std::move(record)};
}

}  // namespace

Json::Json() : value(nullptr) {}
Json::Json(std::nullptr_t) : value(nullptr) {}
Json::Json(bool b) : value(b) {}
Json::Json(uint64_t n) : value(n) {}
// Without this overload a uint32_t would convert equally well to bool and to uint64_t, and the
// call would be ambiguous.
Json::Json(uint32_t n) : value(uint64_t{n}) {}
// Lets plain int values be passed without a cast. Negative ones become 0, so -3 is written as 0
// and not as a huge unsigned number.
Json::Json(int n) : value(static_cast<uint64_t>(n < 0 ? 0 : n)) {}
Json::Json(std::string s) : value(std::move(s)) {}
// Without this overload a string literal would pick the bool constructor, because pointer to bool
// is a built-in conversion and outranks the one to std::string; every literal would be written as
// true.
Json::Json(const char* s) : value(std::string(s)) {}
Json::Json(JsonArray a) : value(std::move(a)) {}
Json::Json(JsonObject o) : value(std::move(o)) {}

std::string write_json(const Json& value) {
    std::string out;
    write_value(out, value);
    return out;
}

// Writes the same seven keys that the SlotMeta reader requires. Leaving one out or renaming it on
// one side makes that reader refuse the slot, and with it the whole message.
Json slot_meta_json(const SlotMeta& slot) {
    JsonArray emotes;
    for (const auto& e : slot.emotes) emotes.emplace_back(e);
    return JsonObject{{"active", slot.active},       {"alive", slot.alive},
                      {"can_emote", slot.can_emote}, {"color", slot.color},
                      {"detonator", slot.detonator}, {"emotes", std::move(emotes)},
                      {"holding", slot.holding}};
}

// Adds the "t" tag to the state's own members, which makes the result a complete "state" message
// that read_pad_server_msg() accepts.
Json state_json(const LocalHostState& state) {
    JsonArray slots;
    for (const auto& s : state.slots) slots.push_back(slot_meta_json(s));
    return JsonObject{
        {"br", state.br}, {"slots", std::move(slots)}, {"t", "state"}, {"ui", state.ui}};
}

// The characters are compared exactly, so a letter in the wrong case fails unless the alphabet
// lists it. The length check also turns away an empty code.
bool is_pad_code(std::string_view code) {
    if (code.size() != 4) return false;
    for (const char c : code)
        if (PAD_CODE_ALPHABET.find(c) == std::string_view::npos) return false;
    return true;
}

// An unknown tag gives the same empty result as a malformed text, so the caller cannot tell the
// two apart.
std::optional<HostServerMsg> read_host_server_msg(std::string_view text) {
    const auto object = parse_object(text);
    if (!object) return std::nullopt;
    const auto tag = tag_of(*object);
    if (!tag) return std::nullopt;
    const json::Value& v = *object;
    using namespace host_msg;
    if (*tag == "hosted") {
        Hosted m;
        // All three members are required, and one bad entry in "slots" rejects the message along
        // with its code and token.
        const bool ok = read_fields(
            v, {field("code", m.code), field("token", m.token), field("slots", m.slots)}, "t");
        return decoded<HostServerMsg>(ok, std::move(m));
    }
    if (*tag == "pad_joined") {
        PadJoined m;
        const bool ok = read_fields(v, {field("slot", m.slot)}, "t");
        return decoded<HostServerMsg>(ok, std::move(m));
    }
    if (*tag == "pad_left") {
        PadLeft m;
        const bool ok = read_fields(v, {field("slot", m.slot), field("reason", m.reason)}, "t");
        return decoded<HostServerMsg>(ok, std::move(m));
    }
    if (*tag == "in") {
        Input m;
        const bool ok =
            read_fields(v, {field("slot", m.slot), field("b", m.b), field("s", m.s, false)}, "t");
        return decoded<HostServerMsg>(ok, std::move(m));
    }
    if (*tag == "ev") {
        Event m;
        // Only "arg" may be missing; the record then keeps its default for it.
        const bool ok = read_fields(
            v, {field("slot", m.slot), field("ev", m.ev), field("arg", m.arg, false)}, "t");
        return decoded<HostServerMsg>(ok, std::move(m));
    }
    if (*tag == "pong") {
        Pong m;
        const bool ok = read_fields(v, {field("n", m.n)}, "t");
        return decoded<HostServerMsg>(ok, std::move(m));
    }
    if (*tag == "err") {
        Err m;
        const bool ok = read_fields(v, {field("code", m.code)}, "t");
        return decoded<HostServerMsg>(ok, std::move(m));
    }
    return std::nullopt;
}

// Built like the host's reader but over the pad's own set of tags: "hosted" or "in" sent to a pad
// gives an empty result.
std::optional<PadServerMsg> read_pad_server_msg(std::string_view text) {
    const auto object = parse_object(text);
    if (!object) return std::nullopt;
    const auto tag = tag_of(*object);
    if (!tag) return std::nullopt;
    const json::Value& v = *object;
    using namespace pad_msg;
    if (*tag == "joined") {
        Joined m;
        const bool ok = read_fields(
            v, {field("slot", m.slot), field("token", m.token), field("state", m.state)}, "t");
        return decoded<PadServerMsg>(ok, std::move(m));
    }
    if (*tag == "state") {
        State m;
        const bool ok = read_state(v, m.state, "t");
        return decoded<PadServerMsg>(ok, std::move(m));
    }
    if (*tag == "host_status") {
        HostStatus m;
        const bool ok = read_fields(v, {field("online", m.online)}, "t");
        return decoded<PadServerMsg>(ok, std::move(m));
    }
    // Pong and Err exist in both message namespaces; the using-directive inside each function
    // selects the set that belongs to its variant.
    if (*tag == "pong") {
        Pong m;
        const bool ok = read_fields(v, {field("n", m.n)}, "t");
        return decoded<PadServerMsg>(ok, std::move(m));
    }
    if (*tag == "err") {
        Err m;
        const bool ok = read_fields(v, {field("code", m.code)}, "t");
        return decoded<PadServerMsg>(ok, std::move(m));
    }
    return std::nullopt;
}

}  // namespace dunavrel_client::remote_pad
