// The map editor's texts in three languages, one row per key of EditorText, in key order.
#pragma once

#include <array>

#include "client/src/texts/text_row.hpp"

namespace dunavrel_client::texts {

inline constexpr auto EDITOR_TABLE = std::to_array<KeyedRow<EditorText>>({
    {EditorText::DraftLimit,
     {"Limite de 30 rascunhos. Apague um para criar outro.",
      "30 drafts is the limit. Delete one to make another.",
      "El límite es de 30 borradores. Borra uno para crear otro."}},
    {EditorText::CopySuffix, {"cópia", "copy", "copia"}},
    {EditorText::DraftDidNotOpen,
     {"Esse rascunho não abriu: o arquivo está inválido.",
      "That draft would not open: the file is invalid.",
      "Ese borrador no se abrió: el archivo es inválido."}},
});
static_assert(rows_in_key_order(EDITOR_TABLE, EDITOR_TEXT_COUNT));

inline constexpr auto EDITOR_ROWS = texts_of(EDITOR_TABLE);

}  // namespace dunavrel_client::texts
