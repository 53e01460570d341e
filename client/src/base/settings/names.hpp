// The serialised names of the settings enumerations, indexed by their values, and the name of
// each enumeration in error texts.
#pragma once

#include <span>
#include <string_view>

#include "client/src/base/settings/record.hpp"

namespace dunavrel_client::settings {

inline constexpr std::string_view LANGUAGE_NAMES[] = {"Pt", "En", "Es"};
inline constexpr std::string_view EFFECTS_NAMES[] = {"Minimal", "Low", "High"};
inline constexpr std::string_view RESOLUTION_NAMES[] = {"High", "Medium", "Low"};
inline constexpr std::string_view EMOTES_FROM_NAMES[] = {"All", "Friends", "None"};
inline constexpr std::string_view RACE_NAMES[] = {"humano", "goblin", "anao", "esqueleto"};
inline constexpr std::string_view MODE_NAMES[] = {"Classic", "Deathmatch",   "GoldRush",
                                                  "Paint",   "BattleRoyale", "Campaign"};
inline constexpr std::string_view ITEMS_NAMES[] = {"None", "Few", "Normal", "Many"};
inline constexpr std::string_view BOT_LEVEL_NAMES[] = {"Rookie", "Easy", "Normal", "Hard"};
inline constexpr std::string_view ARENA_NAMES[] = {
    "Galeria", "Paiol", "Cristal", "Britagem", "Escorada", "Ramal", "Gaiolas", "Termal", "Alagada"};
inline constexpr std::string_view MAP_CHOICE_NAMES[] = {"Fixed", "Random", "Custom"};

// An enumeration's names and its name in error texts, found by overload on its type.
struct NamedEnum {
    std::span<const std::string_view> names;
    std::string_view type;
};
// clang-format off
constexpr NamedEnum names_of(Language) { return {LANGUAGE_NAMES, "Language"}; }
constexpr NamedEnum names_of(EffectsLevel) { return {EFFECTS_NAMES, "EffectsLevel"}; }
constexpr NamedEnum names_of(ResolutionPreset) { return {RESOLUTION_NAMES, "ResolutionPreset"}; }
constexpr NamedEnum names_of(EmotesFrom) { return {EMOTES_FROM_NAMES, "EmotesFrom"}; }
constexpr NamedEnum names_of(Race) { return {RACE_NAMES, "Race"}; }
constexpr NamedEnum names_of(Mode) { return {MODE_NAMES, "Mode"}; }
constexpr NamedEnum names_of(Items) { return {ITEMS_NAMES, "ItemAmount"}; }
constexpr NamedEnum names_of(BotLevel) { return {BOT_LEVEL_NAMES, "BotLevel"}; }
constexpr NamedEnum names_of(ArenaIndex) { return {ARENA_NAMES, "ArenaIndex"}; }
// clang-format on

}  // namespace dunavrel_client::settings
