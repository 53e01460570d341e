// The serialised names of the settings enumerations, indexed by their values.
#pragma once

#include <string_view>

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

}  // namespace dunavrel_client::settings
