// The fields of settings.json and of its nested records, in the order the file writes them and
// each with its kind of value: the one list that both the reader and the writer walk.
#pragma once

#include <array>

#include "client/src/base/settings/json_codecs.hpp"

namespace dunavrel_client::settings::json_codecs {

// Ties each key of settings.json to a member and a kind of value, as constant tables rather than
// hand-written reading and writing code. RecordOf passes a nested record's table on together with
// a type name and a starting value, so generic code can handle StoredControls, Rules and MapsView
// alike. SETTINGS_FIELDS comes last because it names Record<Rules> and Record<MapsView>, and a
// specialisation must be declared before anything instantiates it. The quoted keys are the file
// format: a member can be renamed freely, but after a change to its string existing files no
// longer match.
inline constexpr std::array<Field<StoredControls>, 3> CONTROLS_FIELDS = {
    required_field<List<Optional<Text>>, &StoredControls::keys>("keys"),
    field<Optional<U8>, &StoredControls::gamepad>("gamepad"),
    required_field<List<Text>, &StoredControls::pad>("pad"),
};

// The array size is written by hand and has to follow the entries: a thirteenth entry does not
// compile until 12 is raised, but a size set too high is not sure to be caught.
inline constexpr std::array<Field<Rules>, 12> RULES_FIELDS = {
    field<U8, &Rules::wins_to_match>("wins_to_match"),
    field<U16, &Rules::time_secs>("time_secs"),
    field<Bool, &Rules::sudden_death>("sudden_death"),
    field<U8, &Rules::respawn_secs>("respawn_secs"),
    field<Enum<Items>, &Rules::items>("items"),
    field<Bool, &Rules::curses>("curses"),
    field<U32, &Rules::items_off>("items_off"),
    field<Bool, &Rules::arsenal>("arsenal"),
    field<Bool, &Rules::hide_score_at_end>("hide_score_at_end"),
    field<U8, &Rules::slots>("slots"),
    field<U8, &Rules::team_size>("team_size"),
    field<Enum<BotLevel>, &Rules::bot_level>("bot_level"),
};

// The Optional kinds can hold "none" as a value of its own, so for slots and stars no choice stays
// distinct from a stored 0.
inline constexpr std::array<Field<MapsView>, 11> MAPS_VIEW_FIELDS = {
    field<Text, &MapsView::order>("order"),
    field<Text, &MapsView::period>("period"),
    field<Optional<Text>, &MapsView::kind>("kind"),
    field<Optional<Text>, &MapsView::mode>("mode"),
    field<List<I32>, &MapsView::difficulty>("difficulty"),
    field<List<Text>, &MapsView::tags>("tags"),
    field<List<Text>, &MapsView::tricks>("tricks"),
    field<Bool, &MapsView::symmetric>("symmetric"),
    field<Optional<I32>, &MapsView::slots>("slots"),
    field<Optional<I32>, &MapsView::stars>("stars"),
    field<Bool, &MapsView::unplayed>("unplayed"),
};

// The keys are a list of optional texts, so an unbound slot can be held as none and the slots
// after it keep their positions; the pad list has no such gap.
template <>
struct RecordOf<StoredControls> {
    static constexpr std::string_view type = "StoredControls";
    // The span views a constant with static storage, so it stays valid for the whole run.
    static std::span<const Field<StoredControls>> fields() { return CONTROLS_FIELDS; }
    static StoredControls fresh() { return {}; }
};
template <>
struct RecordOf<Rules> {
    static constexpr std::string_view type = "Rules";
    static std::span<const Field<Rules>> fields() { return RULES_FIELDS; }
    // A mode's entry takes these for every field it leaves out.
    static Rules fresh() { return default_rules(); }
};
template <>
struct RecordOf<MapsView> {
    static constexpr std::string_view type = "MapsView";
    static std::span<const Field<MapsView>> fields() { return MAPS_VIEW_FIELDS; }
    // Starts from MapsView's own member initialisers, whereas Rules starts from default_rules().
    static MapsView fresh() { return {}; }
};

// The looks_field entries point into Looks but stand in the list of Settings, so "skin" or "race"
// is a top-level key of the file, not part of a nested object.
inline constexpr std::array<Field<Settings>, 29> SETTINGS_FIELDS = {
    field<Enum<Language>, &Settings::lang>("lang"),
    field<U8, &Settings::music_volume>("music_volume"),
    field<U8, &Settings::sfx_volume>("sfx_volume"),
    field<Players, &Settings::players>("players"),
    field<U8, &Settings::humans>("humans"),
    field<U8, &Settings::bots>("bots"),
    field<Enum<Mode>, &Settings::mode>("mode"),
    field<ByMode<Record<Rules>>, &Settings::rules>("rules"),
    field<ByMode<Choice>, &Settings::maps>("maps"),
    field<U8, &Settings::shake>("shake"),
    field<Bool, &Settings::flashes>("flashes"),
    field<Enum<EffectsLevel>, &Settings::effects>("effects"),
    field<Optional<Enum<ResolutionPreset>>, &Settings::resolution>("resolution"),
    field<U8, &Settings::video_defaults>("video_defaults"),
    field<U8, &Settings::controls_version>("controls_version"),
    field<Enum<EmotesFrom>, &Settings::emotes_from>("emotes_from"),
    field<Text, &Settings::player_name>("player_name"),
    field<Text, &Settings::server_url>("server_url"),
    field<Optional<Text>, &Settings::account_token>("account_token"),
    field<List<Text>, &Settings::tutorials_seen>("tutorials_seen"),
    looks_field<Optional<Text>, &Looks::skin>("skin"),
    looks_field<Optional<Text>, &Looks::dynamite>("dynamite"),
    looks_field<Optional<Text>, &Looks::celebration>("celebration"),
    looks_field<Optional<Text>, &Looks::frame>("frame"),
    looks_field<Optional<Text>, &Looks::tombstone>("tombstone"),
    looks_field<List<Text>, &Looks::emotes>("emotes"),
    looks_field<Enum<Race>, &Looks::race>("race"),
    field<Record<MapsView>, &Settings::maps_view>("maps_view"),
    field<List<Enum<Race>>, &Settings::unlocked_races>("unlocked_races"),
};

}  // namespace dunavrel_client::settings::json_codecs
