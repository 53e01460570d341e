// The account screen's two columns in the wide layout: the sign-out block on the left, the
// account card on the right. Up and down stay in a column; left from the card and right from
// the block cross at the same place, clamped.
#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <vector>

#include "client/src/shell/screen_nav/screen_nav.hpp"

namespace dunavrel_client::screen_nav {
namespace {

// The positions of the first account rows carrying these items, those present, in order.
template <std::size_t N>
std::vector<uint64_t> account_column(std::span<const MenuRow> rows,
                                     const std::array<uint64_t, N>& items) {
    std::vector<uint64_t> column;
    for (const uint64_t item : items)
        for (std::size_t i = 0; i < rows.size(); ++i)
            if (rows[i].kind == menu::MenuRowKind::OnlineOption && rows[i].value == item) {
                column.push_back(i);
                break;
            }
    return column;
}

}  // namespace

std::optional<NavOutcome> account_column_step(std::span<const MenuRow> rows, uint64_t focus,
                                              NavAction code, bool wide) {
    if (!wide || code == NavAction::Confirm || code == NavAction::Back) return std::nullopt;
    const std::vector<uint64_t> block = account_column(rows, std::array<uint64_t, 3>{24, 25, 26});
    const std::vector<uint64_t> card =
        account_column(rows, std::array<uint64_t, 5>{19, 20, 21, 22, 23});
    const auto in_block = std::find(block.begin(), block.end(), focus);
    const auto in_card = std::find(card.begin(), card.end(), focus);
    const bool on_block = in_block != block.end();
    if (!on_block && in_card == card.end()) return std::nullopt;
    const std::vector<uint64_t>& own = on_block ? block : card;
    const std::vector<uint64_t>& other = on_block ? card : block;
    const auto at =
        static_cast<std::size_t>((on_block ? in_block - block.begin() : in_card - card.begin()));
    switch (code) {
        case NavAction::Up:
            return at > 0 ? NavOutcome{MoveFocus{own[at - 1]}} : NavOutcome{DoNothing{}};
        case NavAction::Down:
            return at + 1 < own.size() ? NavOutcome{MoveFocus{own[at + 1]}}
                                       : NavOutcome{DoNothing{}};
        default: {
            // Across towards the other column: leftwards from the card, rightwards from the block.
            const bool across = (code == NavAction::Left) != on_block;
            if (!across || other.empty()) return DoNothing{};
            return MoveFocus{other[std::min(at, other.size() - 1)]};
        }
    }
}

}  // namespace dunavrel_client::screen_nav
