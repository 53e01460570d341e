// The serialised names of the settings enumerations, indexed by their values, and the name of
// each enumeration in error texts.
#pragma once

#include <span>
#include <string_view>

#include "client/src/settings/record.hpp"

namespace dunavrel_client::settings {

// Ties each settings enumeration that has a specialisation below to its table of texts and to a
// label for error messages, all at compile time. Generic code reads EnumNames<E>::names and
// EnumNames<E>::type. The primary template has no body, so using an enumeration without a
// specialisation fails to compile instead of giving an empty table. Moving or inserting an entry
// changes the text of every value from that place on.
inline constexpr std::string_view LANGUAGE_NAMES[] = {"Pt", "En", "Es"};
inline constexpr std::string_view EFFECTS_NAMES[] = {"Minimal", "Low", "High"};
// Runs downwards, so "High" is index 0 here but index 2 in the effects table above.
inline constexpr std::string_view RESOLUTION_NAMES[] = {"High", "Medium", "Low"};
inline constexpr std::string_view EMOTES_FROM_NAMES[] = {"All", "Friends", "None"};
// Lower case, unlike the other tables; the case is part of the stored text.
inline constexpr std::string_view RACE_NAMES[] = {"humano", "goblin", "anao", "esqueleto"};
inline constexpr std::string_view MODE_NAMES[] = {"Classic", "Deathmatch",   "GoldRush",
                                                  "Paint",   "BattleRoyale", "Campaign"};
inline constexpr std::string_view ITEMS_NAMES[] = {"None", "Few", "Normal", "Many"};
inline constexpr std::string_view BOT_LEVEL_NAMES[] = {"Rookie", "Easy", "Normal", "Hard"};
// Nine entries: index 0 is "Galeria" and index 8, the last, is "Alagada".
inline constexpr std::string_view ARENA_NAMES[] = {
    "Galeria", "Paiol", "Cristal", "Britagem", "Escorada", "Ramal", "Gaiolas", "Termal", "Alagada"};
inline constexpr std::string_view MAP_CHOICE_NAMES[] = {"Fixed", "Random", "Custom"};

// The names of an enumeration and its name in error texts.
template <class E>
struct EnumNames;

template <>
struct EnumNames<Language> {
    // The span takes its length from the array, so a bounds check against names.size() follows the
    // table by itself.
    static constexpr std::span<const std::string_view> names = LANGUAGE_NAMES;
    static constexpr std::string_view type = "Language";
};
template <>
struct EnumNames<EffectsLevel> {
    static constexpr std::span<const std::string_view> names = EFFECTS_NAMES;
    static constexpr std::string_view type = "EffectsLevel";
};
template <>
struct EnumNames<ResolutionPreset> {
    static constexpr std::span<const std::string_view> names = RESOLUTION_NAMES;
    static constexpr std::string_view type = "ResolutionPreset";
};
template <>
struct EnumNames<EmotesFrom> {
    static constexpr std::span<const std::string_view> names = EMOTES_FROM_NAMES;
    static constexpr std::string_view type = "EmotesFrom";
};
template <>
struct EnumNames<Race> {
    static constexpr std::span<const std::string_view> names = RACE_NAMES;
    static constexpr std::string_view type = "Race";
};
template <>
struct EnumNames<Mode> {
    static constexpr std::span<const std::string_view> names = MODE_NAMES;
    static constexpr std::string_view type = "Mode";
};
template <>
struct EnumNames<Items> {
    static constexpr std::span<const std::string_view> names = ITEMS_NAMES;
    // The label differs from the C++ name: error texts say ItemAmount for the type Items.
    static constexpr std::string_view type = "ItemAmount";
};
template <>
struct EnumNames<BotLevel> {
    static constexpr std::span<const std::string_view> names = BOT_LEVEL_NAMES;
    static constexpr std::string_view type = "BotLevel";
};
template <>
struct EnumNames<ArenaIndex> {
    static constexpr std::span<const std::string_view> names = ARENA_NAMES;
    static constexpr std::string_view type = "ArenaIndex";
};

}  // namespace dunavrel_client::settings
