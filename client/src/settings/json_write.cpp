// Writing settings.json: every key, in declaration order, pretty-printed.
#include <nlohmann/json.hpp>

#include "client/src/settings/json.hpp"
#include "client/src/settings/names.hpp"

namespace dunavrel_client::settings {

namespace {

using Json = nlohmann::ordered_json;

// Builds one ordered JSON object from the record and prints it. The object keeps its keys in the
// order they are added, so the order of the statements is the order in the text. Small helpers
// turn enums into names, empty optionals into null and nested records into objects, using the same
// name tables as the reader. Keys are spelled out here a second time and must match the reader's
// tables, or a value is silently ignored when read back.
template <typename E, std::size_t N>
std::string name_of(const std::string_view (&names)[N], E value) {
    // The enum's value is the index into the table, with no bounds check, so the value must be
    // below N and the table must follow the enum's order. The reader makes the reverse step.
    return std::string(names[static_cast<std::size_t>(value)]);
}

template <typename T>
Json optional_json(const std::optional<T>& value) {
    // An empty field is written as null instead of being left out, because the reader gives an
    // absent key its default but takes null as none. The parentheses matter: braces could wrap the
    // value in an array.
    return value ? Json(*value) : Json(nullptr);
}

Json string_array(const std::vector<std::string>& values) {
    // Starts as an array, since a default Json is null: an empty list must come out as [], which
    // the reader accepts as a sequence.
    Json out = Json::array();
    for (const auto& v : values) out.push_back(v);
    return out;
}

// Writes the stored form of the controls, not the one used in memory. "keys" and "pad" must be
// written even when empty, because the reader rejects a player without them.
Json player_json(const PlayerControls& controls) {
    const StoredControls stored = stored_controls_from(controls);
    Json keys = Json::array();
    // An empty slot becomes null, so the names after it keep their positions.
    for (const auto& key : stored.keys) keys.push_back(optional_json(key));
    Json out = Json::object();
    out["keys"] = std::move(keys);
    out["gamepad"] = optional_json(stored.gamepad);
    out["pad"] = string_array(stored.pad);
    return out;
}

Json rules_json(const Rules& r) {
    Json out = Json::object();
    out["wins_to_match"] = r.wins_to_match;
    out["time_secs"] = r.time_secs;
    out["sudden_death"] = r.sudden_death;
    out["respawn_secs"] = r.respawn_secs;
    out["items"] = name_of(ITEMS_NAMES, r.items);
    out["curses"] = r.curses;
    out["items_off"] = r.items_off;
    out["arsenal"] = r.arsenal;
    out["hide_score_at_end"] = r.hide_score_at_end;
    out["slots"] = r.slots;
    out["team_size"] = r.team_size;
    out["bot_level"] = name_of(BOT_LEVEL_NAMES, r.bot_level);
    return out;
}

// Gives the forms that map_choice reads: the bare string for a random map, else an object with a
// single key.
Json map_choice_json(const MapChoice& choice) {
    switch (choice.tag) {
        case MapChoiceTag::Random:
            return "Random";
        case MapChoiceTag::Fixed: {
            Json out = Json::object();
            out["Fixed"] = name_of(ARENA_NAMES, choice.builtin);
            return out;
        }
        case MapChoiceTag::Custom: {
            Json bytes = Json::array();
            // Each byte is written as a number from 0 to 255, not as text.
            for (const uint8_t b : choice.custom.bytes) bytes.push_back(b);
            Json out = Json::object();
            out["Custom"] = std::move(bytes);
            return out;
        }
    }
    // Reached only if the tag holds none of the named values; the result is still a choice the
    // reader accepts.
    return "Random";
}

Json maps_view_json(const MapsView& v) {
    Json out = Json::object();
    out["order"] = v.order;
    out["period"] = v.period;
    out["kind"] = optional_json(v.kind);
    out["mode"] = optional_json(v.mode);
    // Created before the loop so that an empty list is written as [] and the key is present in any
    // case.
    out["difficulty"] = Json::array();
    for (const int32_t d : v.difficulty) out["difficulty"].push_back(d);
    out["tags"] = string_array(v.tags);
    out["tricks"] = string_array(v.tricks);
    out["symmetric"] = v.symmetric;
    out["slots"] = optional_json(v.slots);
    out["stars"] = optional_json(v.stars);
    out["unplayed"] = v.unplayed;
    return out;
}

}  // namespace

std::string write_settings_json(const Settings& s) {
    Json out = Json::object();
    out["lang"] = name_of(LANGUAGE_NAMES, s.lang);
    out["music_volume"] = s.music_volume;
    out["sfx_volume"] = s.sfx_volume;
    out["players"] = Json::array();
    for (const PlayerControls& p : s.players) out["players"].push_back(player_json(p));
    out["humans"] = s.humans;
    out["bots"] = s.bots;
    out["mode"] = name_of(MODE_NAMES, s.mode);
    // Must be written even when there are no rules: {} reads back as an empty map, while an absent
    // key would bring in the defaults. The same goes for "maps".
    out["rules"] = Json::object();
    // The map is sorted by mode, so equal settings give the same order of entries each time.
    for (const auto& [mode, rules] : s.rules)
        out["rules"][name_of(MODE_NAMES, mode)] = rules_json(rules);
    out["maps"] = Json::object();
    for (const auto& [mode, choice] : s.maps) {
        out["maps"][name_of(MODE_NAMES, mode)] = map_choice_json(choice);
    }
    out["shake"] = s.shake;
    out["flashes"] = s.flashes;
    out["effects"] = name_of(EFFECTS_NAMES, s.effects);
    out["resolution"] =
        s.resolution ? Json(name_of(RESOLUTION_NAMES, *s.resolution)) : Json(nullptr);
    out["video_defaults"] = s.video_defaults;
    // Written as the record holds it. Without this key the reader would take the version as 0.
    out["controls_version"] = s.controls_version;
    out["emotes_from"] = name_of(EMOTES_FROM_NAMES, s.emotes_from);
    out["player_name"] = s.player_name;
    out["server_url"] = s.server_url;
    out["account_token"] = optional_json(s.account_token);
    out["tutorials_seen"] = string_array(s.tutorials_seen);
    // The looks stand at the top level, as if they were fields of the record.
    out["skin"] = optional_json(s.looks.skin);
    out["dynamite"] = optional_json(s.looks.dynamite);
    out["celebration"] = optional_json(s.looks.celebration);
    out["frame"] = optional_json(s.looks.frame);
    out["tombstone"] = optional_json(s.looks.tombstone);
    out["emotes"] = string_array(s.looks.emotes);
    out["race"] = name_of(RACE_NAMES, s.looks.race);
    out["maps_view"] = maps_view_json(s.maps_view);
    out["unlocked_races"] = Json::array();
    for (const Race r : s.unlocked_races) out["unlocked_races"].push_back(name_of(RACE_NAMES, r));
    // Strings in memory are UTF-8 already; replacing keeps the writer from ever throwing.
    return out.dump(2, ' ', false, Json::error_handler_t::replace);
}

}  // namespace dunavrel_client::settings
