// The challenge layer of campaign-style maps: its item and music names, its limits, and the
// rules over its actors, switches and waves.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "client/src/maps/editor/editor.hpp"

namespace dunavrel_client::editor {

inline constexpr size_t ITEM_COUNT = 16;
inline constexpr std::array<std::string_view, ITEM_COUNT> ITEM_NAMES = {
    "bomba",    "fogo",     "fogo_total", "velocidade", "chute", "luva",    "detonador", "broca",
    "maldicao", "picareta", "capacete",   "canario",    "botas", "polvora", "vida",      "relogio"};
// Music names by index 1 to 13 (position 0 is unused).
inline constexpr std::array<std::string_view, 14> MUSIC_NAMES = {
    "",        "chefe",    "mapa",     "chefe_fundo", "coracao", "mae_kovarna", "paiol",
    "cristal", "britagem", "escorada", "ramal",       "gaiolas", "termal",      "alagada"};
inline constexpr std::string_view FALLBACK_ENEMY = "toupeira";
inline constexpr size_t MAX_WAVES = 12;
inline constexpr uint32_t MAX_WAVE_ENEMIES = 12;

[[nodiscard]] std::vector<CellXY> find_switch_cells(const EditorDocument& doc);
[[nodiscard]] std::string enemy_name_at(size_t index);
void toggle_actor_layer(EditorDocument& doc);
void select_actor_kind(EditorDocument& doc, size_t index);
// Actors by row then column, one to a cell (the first listed); survival waves by time.
void normalize_challenge(dunavrel_core::DesafioPart& part);
[[nodiscard]] bool challenge_equals(const dunavrel_core::DesafioPart& a,
                                    const dunavrel_core::DesafioPart& b);

}  // namespace dunavrel_client::editor
