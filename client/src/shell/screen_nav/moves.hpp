// The small moves the screens' rules share: the first row of a kind, and a move to a row or
// none.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "client/src/shell/screen_nav/screen_nav.hpp"

namespace dunavrel_client::screen_nav::moves {

// The first row of `kind` (whose value is `payload`, when one is given).
inline std::optional<uint64_t> first_of(std::span<const MenuRow> rows, menu::MenuRowKind kind,
                                        std::optional<uint64_t> payload = std::nullopt) {
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i].kind == kind && (!payload || rows[i].value == *payload)) return i;
    return std::nullopt;
}

// A move of the focus to `target`, or none when there is no such row.
inline NavOutcome move_or_stay(std::optional<uint64_t> target) {
    if (target) return MoveFocus{*target};
    return DoNothing{};
}

}  // namespace dunavrel_client::screen_nav::moves
