// One row of a text table: its text in Portuguese, English and Spanish, in that order; and the
// keyed form of a table, whose rows name the key they belong to.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "client/src/base/texts/texts.hpp"
#include "core/src/state/check.hpp"

namespace dunavrel_client::texts {

// Indexed by language slot: 0 Portuguese, 1 English, 2 Spanish.
using TextRow = std::array<std::string_view, LANGUAGE_COUNT>;

// A row that names its key, so a row added or dropped in one list and not the other shows.
template <typename Key>
struct KeyedRow {
    Key key;
    TextRow text;
};

// True when the table holds one row per key, `key_count` keys, row i carrying key i.
template <typename Key, std::size_t N>
constexpr bool rows_in_key_order(const std::array<KeyedRow<Key>, N>& rows, std::size_t key_count) {
    if (N != key_count) return false;
    for (std::size_t i = 0; i < N; ++i)
        if (static_cast<std::size_t>(rows[i].key) != i) return false;
    return true;
}

// The slot of a language: 0 Portuguese, 1 English, any other value Spanish.
constexpr std::size_t slot_of(Language lang) {
    const auto value = static_cast<std::size_t>(lang);
    return value < LANGUAGE_COUNT ? value : LANGUAGE_COUNT - 1;
}

// The text of a key, which lies inside its table.
template <std::size_t N, typename Key>
std::string_view row_text(const std::array<TextRow, N>& rows, Language lang, Key key) {
    const auto index = static_cast<std::size_t>(key);
    DUNAVREL_CHECK(index < N, "text key outside its table");
    return rows[index][slot_of(lang)];
}

// The text of a number that comes from outside (a record, the server): past the table it reads
// as the last row.
template <std::size_t N>
std::string_view row_or_last(const std::array<TextRow, N>& rows, Language lang, uint64_t number) {
    return rows[number < N ? number : N - 1][slot_of(lang)];
}

// The texts of a keyed table, indexed by key.
template <typename Key, std::size_t N>
constexpr std::array<TextRow, N> texts_of(const std::array<KeyedRow<Key>, N>& rows) {
    std::array<TextRow, N> out{};
    for (std::size_t i = 0; i < N; ++i) out[i] = rows[i].text;
    return out;
}

}  // namespace dunavrel_client::texts
