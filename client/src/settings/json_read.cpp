// Reading settings.json strictly: known keys at most once, exact names, integers that fit
// their width; a bad "maps" entry is dropped, anything else wrong rejects the whole text.
#include <fmt/format.h>

#include <bitset>

#include "client/src/common/common.hpp"
#include "client/src/settings/json.hpp"
#include "client/src/settings/names.hpp"

namespace dunavrel_client::settings {

namespace {

using common::json::FieldReader;
using common::json::Kind;
using common::json::Member;
using common::json::Value;

// Turns the text into a tree of values, then walks the tree to fill a copy of the defaults. Keys
// are looked up in name tables, and a key's position in its table picks the switch case that reads
// its value. One FieldReader is shared by the whole walk and carries the failure state, which the
// steps test so as to stop early. If the walk failed, the caller gets the error and the
// half-filled record is dropped. Map choices are judged without that shared reader, so a bad one
// cannot fail the walk.
constexpr std::string_view TOP_KEYS[] = {
    "lang",        "music_volume",   "sfx_volume", "players",        "humans",
    "bots",        "mode",           "rules",      "maps",           "shake",
    "flashes",     "effects",        "resolution", "video_defaults", "controls_version",
    "emotes_from", "player_name",    "server_url", "account_token",  "tutorials_seen",
    "maps_view",   "unlocked_races",
};
// These keys stand at the top level of the text, not in an object of their own. The order is that
// of the cases in looks_field.
constexpr std::string_view LOOKS_KEYS[] = {"skin",      "dynamite", "celebration", "frame",
                                           "tombstone", "emotes",   "race"};
// The order serves twice: it numbers the cases in player, and it is the element order when a
// player is given as an array.
constexpr std::string_view PLAYER_KEYS[] = {"keys", "gamepad", "pad"};
// The order must match the cases in rules and is also the element order of the array form, so a
// new key belongs at the end: inserted earlier, it would shift the meaning of stored arrays.
constexpr std::string_view RULES_KEYS[] = {
    "wins_to_match", "time_secs", "sudden_death",      "respawn_secs", "items",     "curses",
    "items_off",     "arsenal",   "hide_score_at_end", "slots",        "team_size", "bot_level",
};
// Numbers the cases in maps_view, and gives the element order of the array form.
constexpr std::string_view MAPS_VIEW_KEYS[] = {"order",      "period", "kind",    "mode",
                                               "difficulty", "tags",   "tricks",  "symmetric",
                                               "slots",      "stars",  "unplayed"};

// A custom map's key must have exactly this many numbers; map_choice writes that many bytes into
// the key, so the key's own array must be at least this long.
constexpr std::size_t MAP_KEY_BYTES = 16;

// Fills the fields of a record given as an object (by key, each at most once, others
// ignored) or as an array (fields in declaration order, missing trailing ones left out).
template <std::size_t N, typename Field>
void read_struct(FieldReader& r, const Value& v, const std::string_view (&keys)[N],
                 std::string_view type, std::bitset<N>& seen, Field&& field) {
    // Names the wanted shape in error texts, for example "struct Rules with 12 elements" when an
    // array is too long.
    const std::string expected = std::string("struct ") + std::string(type);
    if (v.kind == Kind::Array) {
        if (v.items.size() > N) {
            r.invalid_length(v.items.size(), fmt::format("{} with {} elements", expected, N), v);
            return;
        }
        // The position in the array is the field's index. For Rules, [3, 120] sets wins_to_match
        // to 3 and time_secs to 120 and leaves the other ten as the caller prepared them; an empty
        // array sets nothing.
        for (std::size_t i = 0; i < v.items.size() && !r.failed(); ++i) {
            // Marked for arrays too, so that a caller can test for required fields without knowing
            // which form was given.
            seen.set(i);
            field(i, v.items[i]);
        }
        return;
    }
    if (!r.expect(v, Kind::Object, expected)) return;
    for (const Member& m : v.members) {
        const auto i = common::json::index_of(keys, m.key);
        if (!i) continue;
        // A repeated known key is an error even when both values are equal. Unknown keys were
        // skipped above, so those may repeat.
        if (seen.test(*i)) {
            r.duplicate_field(m);
            return;
        }
        seen.set(*i);
        field(*i, m.value);
        // Stops at the first bad field, so later members are not read once the record is lost.
        if (r.failed()) return;
    }
}

template <typename E, std::size_t N>
std::optional<E> read_enum(FieldReader& r, const Value& v, const std::string_view (&names)[N],
                           std::string_view type) {
    // The position of the name in the table becomes the enum value. Each table must therefore list
    // its names in the order of the enum's values, counted from 0 without gaps.
    const auto i = r.variant(v, names, type);
    return i ? std::optional<E>(static_cast<E>(*i)) : std::nullopt;
}

// Null gives none; anything else is read as the inner type.
template <typename T, typename Read>
void assign_optional(FieldReader& r, std::optional<T>& field, const Value& v, Read&& read) {
    // Once something has failed, the field stays as it is, even for a null. key_names relies on
    // this: its loop does not test for failure itself.
    if (r.failed()) return;
    if (v.kind == Kind::Null) {
        field.reset();
        return;
    }
    // When the inner read gives none, the field keeps its former value instead of being cleared;
    // only a null clears it.
    if (auto inner = read(v)) field = std::move(*inner);
}

// All or nothing: the first element that cannot be read ends the list and gives none, so a caller
// never stores a shortened list. An empty array gives an empty list, which is a value and replaces
// the default.
template <typename T, typename Read>
std::optional<std::vector<T>> read_list(FieldReader& r, const Value& v, Read&& read) {
    if (!r.expect(v, Kind::Array, "a sequence")) return std::nullopt;
    std::vector<T> out;
    for (const Value& item : v.items) {
        auto one = read(item);
        if (!one) return std::nullopt;
        out.push_back(std::move(*one));
    }
    return out;
}

// Stores a value that was read and otherwise leaves the field alone, so that callers can pass a
// reader's result straight in without testing it.
template <typename T>
void assign(T& field, std::optional<T> value) {
    if (value) field = std::move(*value);
}

// Walks one parsed document. It holds references to the error state and the defaults, so both must
// outlive it. Its methods fall into two kinds: those that return an optional give none on failure,
// and those that return nothing write into the record and leave the failure to be seen in r_.
class Reader {
  public:
    Reader(FieldReader& r, const Settings& defaults) : r_(r), defaults_(defaults) {}

    Settings settings(const Value& root) {
        // Starting from a copy is what gives an absent key its default: a field that no member
        // names is simply not touched.
        Settings s = defaults_;
        // These three do not fall back to the defaults. A text without them gives version 0, no
        // unlocked races and fresh looks, whatever the caller's defaults hold. The version's 0
        // lets a record without one be told from a record that states the current one.
        s.controls_version = 0;
        s.unlocked_races.clear();
        s.looks = Looks{};
        if (root.kind != Kind::Object) {
            r_.invalid_type(root, "struct Settings");
            return s;
        }
        std::bitset<std::size(TOP_KEYS)> seen;
        // Points into root's members, which stay in place for the whole call, so nothing is
        // copied.
        std::vector<const Member*> set_aside;
        for (const Member& m : root.members) {
            const auto i = common::json::index_of(TOP_KEYS, m.key);
            if (!i) {
                // Both the looks and unknown keys land here; the second loop sorts them out and
                // ignores the unknown ones.
                set_aside.push_back(&m);
                continue;
            }
            if (seen.test(*i)) {
                r_.duplicate_field(m);
                return s;
            }
            seen.set(*i);
            top_field(s, *i, m.value);
            // The record returned here is incomplete. That is harmless only because
            // read_settings_json tests the failure state before it hands the record on.
            if (r_.failed()) return s;
        }
        // The looks are read from what the record's own keys left over.
        std::bitset<std::size(LOOKS_KEYS)> seen_looks;
        // Runs after all the record's own keys, so the error reported need not be the first in the
        // text: with a bad "skin" followed by a bad "lang", the one for "lang" is reported.
        for (const Member* m : set_aside) {
            const auto i = common::json::index_of(LOOKS_KEYS, m->key);
            if (!i) continue;
            if (seen_looks.test(*i)) {
                r_.duplicate_field(*m);
                return s;
            }
            seen_looks.set(*i);
            looks_field(s.looks, *i, m->value);
            if (r_.failed()) return s;
        }
        return s;
    }

  private:
    std::optional<std::string> text(const Value& v) { return r_.string(v); }
    void optional_text(std::optional<std::string>& field, const Value& v) {
        assign_optional(r_, field, v, [&](const Value& x) { return text(x); });
    }
    std::optional<std::vector<std::string>> text_list(const Value& v) {
        return read_list<std::string>(r_, v, [&](const Value& x) { return text(x); });
    }
    void optional_i32(std::optional<int32_t>& field, const Value& v) {
        assign_optional(r_, field, v, [&](const Value& x) { return r_.i32(x); });
    }
    // Keeps one slot per element, with null as an empty slot. Positions carry meaning, so a null
    // in the middle is not dropped: a name, a null and a name give three slots, the second one
    // empty.
    std::optional<std::vector<std::optional<std::string>>> key_names(const Value& v) {
        if (!r_.expect(v, Kind::Array, "a sequence")) return std::nullopt;
        // Sized beforehand so that each element is written at its own index; a slot not yet
        // written is none.
        std::vector<std::optional<std::string>> out(v.items.size());
        for (std::size_t i = 0; i < v.items.size(); ++i) optional_text(out[i], v.items[i]);
        if (r_.failed()) return std::nullopt;
        return out;
    }
    std::optional<Race> race(const Value& v) { return read_enum<Race>(r_, v, RACE_NAMES, "Race"); }

    // The case numbers are positions in TOP_KEYS, so "lang" is 0 and "unlocked_races" is 21. A key
    // inserted in the middle of the table shifts each case after it, and the compiler would not
    // notice; add new keys at the end, with the next number.
    void top_field(Settings& s, std::size_t i, const Value& v) {
        switch (i) {
            case 0:
                assign(s.lang, read_enum<Language>(r_, v, LANGUAGE_NAMES, "Language"));
                break;
            case 1:
                assign(s.music_volume, r_.u8(v));
                break;
            case 2:
                assign(s.sfx_volume, r_.u8(v));
                break;
            case 3:
                players(s, v);
                break;
            case 4:
                assign(s.humans, r_.u8(v));
                break;
            case 5:
                assign(s.bots, r_.u8(v));
                break;
            case 6:
                assign(s.mode, read_enum<Mode>(r_, v, MODE_NAMES, "Mode"));
                break;
            case 7:
                rules_map(s, v);
                break;
            case 8:
                maps_map(s, v);
                break;
            case 9:
                assign(s.shake, r_.u8(v));
                break;
            case 10:
                assign(s.flashes, r_.boolean(v));
                break;
            case 11:
                assign(s.effects, read_enum<EffectsLevel>(r_, v, EFFECTS_NAMES, "EffectsLevel"));
                break;
            case 12:
                // Null and absence differ here: null clears the resolution, while an absent key
                // keeps the one in the defaults. The same holds for "account_token".
                assign_optional(r_, s.resolution, v, [&](const Value& x) {
                    return read_enum<ResolutionPreset>(r_, x, RESOLUTION_NAMES, "ResolutionPreset");
                });
                break;
            case 13:
                assign(s.video_defaults, r_.u8(v));
                break;
            case 14:
                assign(s.controls_version, r_.u8(v));
                break;
            case 15:
                assign(s.emotes_from,
                       read_enum<EmotesFrom>(r_, v, EMOTES_FROM_NAMES, "EmotesFrom"));
                break;
            case 16:
                assign(s.player_name, text(v));
                break;
            case 17:
                assign(s.server_url, text(v));
                break;
            case 18:
                optional_text(s.account_token, v);
                break;
            case 19:
                assign(s.tutorials_seen, text_list(v));
                break;
            case 20:
                maps_view(s.maps_view, v);
                break;
            case 21:
                assign(s.unlocked_races,
                       read_list<Race>(r_, v, [&](const Value& x) { return race(x); }));
                break;
            default:
                break;
        }
    }

    // The case numbers are positions in LOOKS_KEYS. The looks were reset beforehand, so a key that
    // is absent leaves a fresh Looks value and not one from the caller's defaults.
    void looks_field(Looks& looks, std::size_t i, const Value& v) {
        switch (i) {
            case 0:
                optional_text(looks.skin, v);
                break;
            case 1:
                optional_text(looks.dynamite, v);
                break;
            case 2:
                optional_text(looks.celebration, v);
                break;
            case 3:
                optional_text(looks.frame, v);
                break;
            case 4:
                optional_text(looks.tombstone, v);
                break;
            case 5:
                assign(looks.emotes, text_list(v));
                break;
            case 6:
                assign(looks.race, race(v));
                break;
            default:
                break;
        }
    }

    void players(Settings& s, const Value& v) {
        constexpr std::string_view EXPECTED = "an array of length 4";
        if (!r_.expect(v, Kind::Array, EXPECTED)) return;
        // The bound by LOCAL_PLAYERS keeps a longer array from writing past the record's players.
        // The surplus elements are never looked at, since the length check below rejects the text
        // anyway.
        for (std::size_t p = 0; p < v.items.size() && p < LOCAL_PLAYERS && !r_.failed(); ++p) {
            // The stored form goes through player_controls_from_stored, the counterpart of the
            // conversion the writer makes.
            if (auto stored = player(v.items[p]))
                s.players[p] = player_controls_from_stored(*stored);
        }
        // Checked after the elements, so a fault inside one of the players is met before a wrong
        // count.
        if (v.items.size() != LOCAL_PLAYERS) r_.invalid_length(v.items.size(), EXPECTED, v);
    }

    // Stricter than the other records: "keys" and "pad" must be present, and only "gamepad" may be
    // left out. The result starts from a fresh StoredControls, not from the caller's defaults.
    std::optional<StoredControls> player(const Value& v) {
        StoredControls out;
        std::bitset<std::size(PLAYER_KEYS)> seen;
        // read_struct accepts arrays that stop early, so a short one has to be refused here. One
        // that is too long is refused by read_struct itself.
        if (v.kind == Kind::Array && v.items.size() < std::size(PLAYER_KEYS)) {
            r_.invalid_length(v.items.size(), "struct StoredControls with 3 elements", v);
            return std::nullopt;
        }
        read_struct(r_, v, PLAYER_KEYS, "StoredControls", seen, [&](std::size_t i, const Value& x) {
            switch (i) {
                case 0:
                    assign(out.keys, key_names(x));
                    break;
                case 1:
                    assign_optional(r_, out.gamepad, x, [&](const Value& g) { return r_.u8(g); });
                    break;
                case 2:
                    assign(out.pad, text_list(x));
                    break;
                default:
                    break;
            }
        });
        // Tested before the presence checks, because a read that stopped early leaves later keys
        // unmarked though the text may contain them.
        if (r_.failed()) return std::nullopt;
        if (!seen.test(0)) r_.missing_field("keys", v);
        if (!seen.test(2)) r_.missing_field("pad", v);
        if (r_.failed()) return std::nullopt;
        return out;
    }

    // Builds the map aside and swaps it in whole. A "rules" key therefore replaces the default map
    // instead of merging with it: an empty object leaves no entry for any mode.
    void rules_map(Settings& s, const Value& v) {
        if (!r_.expect(v, Kind::Object, "a map")) return;
        std::map<Mode, Rules> out;
        for (const Member& m : v.members) {
            const auto mode = r_.variant_key(m, MODE_NAMES);
            // A name that is no mode ends the read, in contrast to the unknown keys of a record,
            // which are ignored.
            if (!mode) return;
            auto r = rules(m.value);
            if (!r) return;
            // A mode named twice keeps its later entry.
            out[static_cast<Mode>(*mode)] = *r;
        }
        s.rules = std::move(out);
    }

    // Fields left out take the values of default_rules(), not those the caller's defaults hold for
    // the same mode. An entry with only "time_secs" is thus the same whatever defaults were
    // passed.
    std::optional<Rules> rules(const Value& v) {
        Rules out = default_rules();
        std::bitset<std::size(RULES_KEYS)> seen;
        read_struct(r_, v, RULES_KEYS, "Rules", seen, [&](std::size_t i, const Value& x) {
            switch (i) {
                case 0:
                    assign(out.wins_to_match, r_.u8(x));
                    break;
                case 1:
                    assign(out.time_secs, r_.u16(x));
                    break;
                case 2:
                    assign(out.sudden_death, r_.boolean(x));
                    break;
                case 3:
                    assign(out.respawn_secs, r_.u8(x));
                    break;
                case 4:
                    assign(out.items, read_enum<Items>(r_, x, ITEMS_NAMES, "ItemAmount"));
                    break;
                case 5:
                    assign(out.curses, r_.boolean(x));
                    break;
                case 6:
                    assign(out.items_off, r_.u32(x));
                    break;
                case 7:
                    assign(out.arsenal, r_.boolean(x));
                    break;
                case 8:
                    assign(out.hide_score_at_end, r_.boolean(x));
                    break;
                case 9:
                    assign(out.slots, r_.u8(x));
                    break;
                case 10:
                    assign(out.team_size, r_.u8(x));
                    break;
                case 11:
                    assign(out.bot_level, read_enum<BotLevel>(r_, x, BOT_LEVEL_NAMES, "BotLevel"));
                    break;
                default:
                    break;
            }
        });
        if (r_.failed()) return std::nullopt;
        return out;
    }

    // Mode names are held to the same strictness as in rules_map, and only the values are lenient.
    // If a mode appears twice, the later usable value wins; a later unusable one leaves the
    // earlier in place.
    void maps_map(Settings& s, const Value& v) {
        if (!r_.expect(v, Kind::Object, "a map")) return;
        std::map<Mode, MapChoice> out;
        for (const Member& m : v.members) {
            const auto mode = r_.variant_key(m, MODE_NAMES);
            if (!mode) return;
            // A value that is no map choice drops its entry and nothing else.
            if (const auto choice = map_choice(m.value)) out[static_cast<Mode>(*mode)] = *choice;
        }
        s.maps = std::move(out);
    }

    // Never records an error: an unusable value gives none.
    static std::optional<MapChoice> map_choice(const Value& v) {
        MapChoice out;
        if (v.kind == Kind::String) {
            // The only plain string accepted; the other choices need an object to carry their
            // value.
            if (v.text != "Random") return std::nullopt;
            out.tag = MapChoiceTag::Random;
            return out;
        }
        // The object form has exactly one member, whose key names the kind of choice and whose
        // value is its content. An object with two members is refused even if one of them would
        // do.
        if (v.kind != Kind::Object || v.members.size() != 1) return std::nullopt;
        const Member& only = v.members.front();
        const auto tag = common::json::index_of(MAP_CHOICE_NAMES, only.key);
        if (!tag) return std::nullopt;
        out.tag = static_cast<MapChoiceTag>(*tag);
        switch (out.tag) {
            case MapChoiceTag::Random:
                // The object form of a random choice carries no content, so {"Random": null} is
                // the only one accepted.
                if (only.value.kind != Kind::Null) return std::nullopt;
                return out;
            case MapChoiceTag::Fixed: {
                // A reader of its own takes the error of an unknown arena name and is then
                // discarded. With r_ the same name would fail the whole text.
                FieldReader scratch;
                const auto arena = scratch.variant(only.value, ARENA_NAMES, "ArenaIndex");
                if (!arena) return std::nullopt;
                out.builtin = static_cast<ArenaIndex>(*arena);
                return out;
            }
            case MapChoiceTag::Custom: {
                const Value& bytes = only.value;
                if (bytes.kind != Kind::Array || bytes.items.size() != MAP_KEY_BYTES)
                    return std::nullopt;
                for (std::size_t i = 0; i < MAP_KEY_BYTES; ++i) {
                    const Value& b = bytes.items[i];
                    // Tested by hand, without a FieldReader, so that nothing is recorded. 255 is
                    // kept; 256, -1 or a string gives up the whole choice.
                    if (b.kind != Kind::Unsigned || b.unsigned_value > 255) return std::nullopt;
                    out.custom.bytes[i] = static_cast<uint8_t>(b.unsigned_value);
                }
                return out;
            }
        }
        return std::nullopt;
    }

    // Reads into a fresh MapsView and hands it over only when nothing failed. Fields left out take
    // the values of a new MapsView, so a partial object does not keep the rest of the caller's
    // defaults.
    void maps_view(MapsView& out, const Value& v) {
        MapsView view;
        std::bitset<std::size(MAPS_VIEW_KEYS)> seen;
        read_struct(r_, v, MAPS_VIEW_KEYS, "MapsView", seen, [&](std::size_t i, const Value& x) {
            switch (i) {
                case 0:
                    assign(view.order, text(x));
                    break;
                case 1:
                    assign(view.period, text(x));
                    break;
                case 2:
                    optional_text(view.kind, x);
                    break;
                case 3:
                    optional_text(view.mode, x);
                    break;
                case 4:
                    assign(view.difficulty,
                           read_list<int32_t>(r_, x, [&](const Value& d) { return r_.i32(d); }));
                    break;
                case 5:
                    assign(view.tags, text_list(x));
                    break;
                case 6:
                    assign(view.tricks, text_list(x));
                    break;
                case 7:
                    assign(view.symmetric, r_.boolean(x));
                    break;
                case 8:
                    optional_i32(view.slots, x);
                    break;
                case 9:
                    optional_i32(view.stars, x);
                    break;
                case 10:
                    assign(view.unplayed, r_.boolean(x));
                    break;
                default:
                    break;
            }
        });
        if (!r_.failed()) out = std::move(view);
    }

    // Shared with read_settings_json, which looks at it after the walk to decide between the
    // record and the error.
    FieldReader& r_;
    const Settings& defaults_;
};

}  // namespace

// The text is needed again after parsing, because both kinds of error, from the parser and from
// the walk, are turned into a ReadError with its help.
std::expected<Settings, common::json::ReadError> read_settings_json(std::string_view text,
                                                                    const Settings& defaults) {
    auto doc = common::json::parse(text);
    if (!doc) return std::unexpected(common::json::to_read_error(text, doc.error()));
    FieldReader r;
    Settings s = Reader(r, defaults).settings(*doc);
    // This test is what keeps a partial record from reaching the caller, since settings() returns
    // one even when it has failed.
    if (r.failed()) return std::unexpected(common::json::to_read_error(text, *r.error()));
    return s;
}

std::expected<Settings, common::json::ReadError> read_settings_json(std::string_view text) {
    // The temporary defaults live until the call has returned, and the result is a record of its
    // own, so no reference to them is left behind.
    return read_settings_json(text, default_settings());
}

}  // namespace dunavrel_client::settings
