// settings.json both ways over the one field table: written key by key in table order, read
// strictly (known keys at most once, exact names, integers that fit their width; a bad "maps"
// entry is dropped, anything else wrong rejects the whole text) or field by field, where a
// field that does not read keeps its earlier value.
#include "client/src/base/settings/json.hpp"

#include "client/src/base/settings/json_fields.hpp"

namespace dunavrel_client::settings {

namespace {

using namespace json_codecs;

// Calls `read(index, field, member)` for each member of `root` that names a field: the record's
// own keys first, in document order; the looks are then read from the keys they left over, so a
// key of each kind is refused twice on its own terms. Stops once `read` answers false.
template <class Read>
void for_each_field(const Value& root, Read&& read) {
    const auto pass = [&](bool looks, const std::vector<const Member*>& members,
                          std::vector<const Member*>* left_over) {
        for (const Member* m : members) {
            const auto i = std::find_if(
                SETTINGS_FIELDS.begin(), SETTINGS_FIELDS.end(),
                [&](const Field<Settings>& f) { return f.in_looks == looks && f.key == m->key; });
            if (i == SETTINGS_FIELDS.end()) {
                if (left_over != nullptr) left_over->push_back(m);
                continue;
            }
            if (!read(static_cast<std::size_t>(i - SETTINGS_FIELDS.begin()), *i, *m)) return false;
        }
        return true;
    };
    std::vector<const Member*> members;
    for (const Member& m : root.members) members.push_back(&m);
    std::vector<const Member*> set_aside;
    if (pass(false, members, &set_aside)) pass(true, set_aside, nullptr);
}

void read_settings_object(FieldReader& r, const Value& root, Settings& s) {
    if (root.kind != Kind::Object) {
        r.invalid_type(root, "struct Settings");
        return;
    }
    std::vector<bool> seen(SETTINGS_FIELDS.size(), false);
    for_each_field(root, [&](std::size_t index, const Field<Settings>& f, const Member& m) {
        if (seen[index]) {
            r.duplicate_field(m);
            return false;
        }
        seen[index] = true;
        f.read(r, m.value, s);
        return !r.failed();
    });
}

// Each top-level field read on its own, into a copy, so that a field that fails half-way
// leaves nothing of itself behind.
void repair_settings_object(std::string_view text, const Value& root, RepairedSettings& out) {
    std::vector<bool> seen(SETTINGS_FIELDS.size(), false);
    for_each_field(root, [&](std::size_t index, const Field<Settings>& f, const Member& m) {
        FieldReader r;
        if (seen[index]) {
            // The first copy stands.
            r.duplicate_field(m);
        } else {
            seen[index] = true;
            Settings trial = out.settings;
            f.read(r, m.value, trial);
            if (!r.failed()) out.settings = std::move(trial);
        }
        if (r.failed())
            out.bad.push_back(
                {std::string(m.key), common::json::to_read_error(text, *r.error()).text()});
        return true;
    });
}

}  // namespace

namespace json_codecs {

Json Choice::write(const MapChoice& choice) {
    switch (choice.tag) {
        case MapChoiceTag::Random:
            return "Random";
        case MapChoiceTag::Fixed: {
            Json out = Json::object();
            out["Fixed"] = Enum<ArenaIndex>::write(choice.builtin);
            return out;
        }
        case MapChoiceTag::Custom: {
            Json bytes = Json::array();
            for (const uint8_t b : choice.custom.bytes) bytes.push_back(b);
            Json out = Json::object();
            out["Custom"] = std::move(bytes);
            return out;
        }
    }
    return "Random";
}

bool Choice::read(FieldReader&, const Value& v, MapChoice& out) {
    constexpr std::size_t MAP_KEY_BYTES = 16;
    MapChoice choice;
    if (v.kind == Kind::String) {
        if (v.text != "Random") return false;
        choice.tag = MapChoiceTag::Random;
        out = choice;
        return true;
    }
    if (v.kind != Kind::Object || v.members.size() != 1) return false;
    const Member& only = v.members.front();
    const auto tag = common::json::index_of(MAP_CHOICE_NAMES, only.key);
    if (!tag) return false;
    choice.tag = static_cast<MapChoiceTag>(*tag);
    switch (choice.tag) {
        case MapChoiceTag::Random:
            if (only.value.kind != Kind::Null) return false;
            break;
        case MapChoiceTag::Fixed: {
            // Read aside: a bad name drops the entry without an error.
            FieldReader scratch;
            if (!Enum<ArenaIndex>::read(scratch, only.value, choice.builtin)) return false;
            break;
        }
        case MapChoiceTag::Custom: {
            const Value& bytes = only.value;
            if (bytes.kind != Kind::Array || bytes.items.size() != MAP_KEY_BYTES) return false;
            for (std::size_t i = 0; i < MAP_KEY_BYTES; ++i) {
                const Value& b = bytes.items[i];
                if (b.kind != Kind::Unsigned || b.unsigned_value > 255) return false;
                choice.custom.bytes[i] = static_cast<uint8_t>(b.unsigned_value);
            }
            break;
        }
        default:
            return false;
    }
    out = choice;
    return true;
}

Json Players::write(const Type& players) {
    Json out = Json::array();
    for (const PlayerControls& p : players)
        out.push_back(Record<StoredControls>::write(stored_controls_from(p)));
    return out;
}

bool Players::read(FieldReader& r, const Value& v, Type& out) {
    constexpr std::string_view EXPECTED = "an array of length 4";
    if (!r.expect(v, Kind::Array, EXPECTED)) return false;
    for (std::size_t p = 0; p < v.items.size() && p < LOCAL_PLAYERS && !r.failed(); ++p) {
        StoredControls stored;
        if (Record<StoredControls>::read(r, v.items[p], stored))
            out[p] = player_controls_from_stored(stored);
    }
    if (v.items.size() != LOCAL_PLAYERS) r.invalid_length(v.items.size(), EXPECTED, v);
    return !r.failed();
}

}  // namespace json_codecs

std::string write_settings_json(const Settings& s) {
    const Json out = write_record<Settings>(s, SETTINGS_FIELDS);
    // Strings in memory are UTF-8 already; replacing keeps the writer from ever throwing.
    return out.dump(2, ' ', false, Json::error_handler_t::replace);
}

std::expected<Settings, common::json::ReadError> read_settings_json(std::string_view text,
                                                                    const Settings& defaults) {
    auto doc = common::json::parse(text);
    if (!doc) return std::unexpected(common::json::to_read_error(text, doc.error()));
    Settings s = defaults;
    // What older files lack: controls from before the taunt slot, no races, nothing worn.
    s.controls_version = 0;
    s.unlocked_races.clear();
    s.looks = Looks{};
    FieldReader r;
    read_settings_object(r, *doc, s);
    if (r.failed()) return std::unexpected(common::json::to_read_error(text, *r.error()));
    return s;
}

std::expected<RepairedSettings, common::json::ReadError> read_settings_json_repairing(
    std::string_view text, const Settings& defaults) {
    auto doc = common::json::parse(text);
    if (!doc) return std::unexpected(common::json::to_read_error(text, doc.error()));
    if (doc->kind != Kind::Object) {
        FieldReader r;
        r.invalid_type(*doc, "struct Settings");
        return std::unexpected(common::json::to_read_error(text, *r.error()));
    }
    RepairedSettings out;
    out.settings = defaults;
    out.settings.controls_version = 0;
    out.settings.unlocked_races.clear();
    out.settings.looks = Looks{};
    repair_settings_object(text, *doc, out);
    return out;
}

std::expected<Settings, common::json::ReadError> read_settings_json(std::string_view text) {
    return read_settings_json(text, default_settings());
}

}  // namespace dunavrel_client::settings
