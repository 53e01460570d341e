// The options page's two columns: left and right on a row without a value cross between them.
#include <algorithm>
#include <optional>
#include <span>
#include <vector>

#include "client/src/shell/screen_nav/screen_nav.hpp"

namespace dunavrel_client::screen_nav {
namespace {

// The rows of a column's sections, in order.
std::vector<uint64_t> column_rows(std::span<const menu::RowSection* const> sections) {
    // Joining the sections makes a place count through the whole column, not within one section.
    std::vector<uint64_t> column;
    for (const menu::RowSection* s : sections)
        column.insert(column.end(), s->positions.begin(), s->positions.end());
    return column;
}

}  // namespace

std::optional<NavOutcome> options_column_step(std::span<const MenuRow> rows, uint64_t focus,
                                              NavAction code, bool wide) {
    if (!wide || (code != NavAction::Left && code != NavAction::Right)) return std::nullopt;
    // Value rows are left to the list rule, where left and right step the row.
    if (focus >= rows.size() || menu::is_value_row(rows[focus])) return std::nullopt;
    const std::vector<menu::RowSection> sections = menu::group_row_sections(rows);
    const std::vector<std::vector<const menu::RowSection*>> columns =
        menu::options_columns(sections, false);
    // Both columns are read by index, so `options_columns` has to yield at least two.
    const std::vector<uint64_t> left = column_rows(columns[0]);
    const std::vector<uint64_t> right = column_rows(columns[1]);
    const bool rightwards = code == NavAction::Right;
    const std::vector<uint64_t>& from = rightwards ? left : right;
    const std::vector<uint64_t>& to = rightwards ? right : left;
    const std::optional<std::size_t> at = place_in(from, focus);
    // Going right from the right column, or left from the left one, ends here because the focus is
    // not in `from`. The empty check also keeps `to.size() - 1` below from wrapping.
    if (!at || to.empty()) return std::nullopt;
    if (!rightwards && rows[focus].kind == menu::MenuRowKind::ServerField)
        return MoveFocus{to.back()};
    // The same place in the other column, or its last row if that column is shorter: place 7
    // against 5 rows gives index 4.
    return MoveFocus{to[std::min(*at, to.size() - 1)]};
}

}  // namespace dunavrel_client::screen_nav
