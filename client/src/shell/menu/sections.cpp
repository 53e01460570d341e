// The sections of a row list and the rows whose value left and right step.
#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <vector>

#include "client/src/shell/menu/row.hpp"

namespace dunavrel_client::menu {

// Splits a flat row list into sections, places them in columns and tells which rows hold a value
// to step. A section stores positions in the full list, headers counted: a header, two rows, a
// header and one row give {1, 2} and {4}. Rows before the first header belong to no section. The
// columns point into the sections they were given, which must outlive them unmoved.
std::vector<RowSection> group_row_sections(std::span<const MenuRow> rows) {
    std::vector<RowSection> sections;
    for (std::size_t at = 0; at < rows.size(); ++at) {
        if (rows[at].kind == MenuRowKind::Section)
            sections.push_back(RowSection{rows[at].sub, {}});
        else if (!sections.empty())
            sections.back().positions.push_back(at);
    }
    return sections;
}

const RowSection* find_row_section(std::span<const RowSection> sections, uint8_t id) {
    const auto it = std::find_if(sections.begin(), sections.end(),
                                 [id](const RowSection& s) { return s.id == id; });
    return it == sections.end() ? nullptr : &*it;
}

std::vector<std::vector<const RowSection*>> options_columns(std::span<const RowSection> sections,
                                                            bool narrow) {
    std::vector<std::vector<const RowSection*>> columns;
    // One column takes all sections in their given order, whatever their ids.
    if (narrow) {
        columns.emplace_back();
        for (const RowSection& s : sections) columns.back().push_back(&s);
        return columns;
    }
    // Wide layouts place only ids 0 to 3. A missing section is skipped, but its column remains,
    // even if empty.
    for (const auto ids : {std::array<uint8_t, 2>{0, 1}, std::array<uint8_t, 2>{2, 3}}) {
        columns.emplace_back();
        for (const uint8_t id : ids)
            if (const RowSection* s = find_row_section(sections, id)) columns.back().push_back(s);
    }
    return columns;
}

std::optional<uint64_t> section_icon(uint8_t id) {
    constexpr std::array<uint64_t, 4> ICONS = {2479, 2477, 2478, 2480};
    if (id >= ICONS.size()) return std::nullopt;
    return ICONS[id];
}

bool is_value_row(const MenuRow& row) {
    const auto k = static_cast<uint8_t>(row.kind);
    // Online options share one row kind, so the option id in `value` decides.
    if (row.kind == MenuRowKind::OnlineOption)
        return row.value == 9 || row.value == 13 || row.value == 14 || row.value == 18;
    // These are the numeric values of MenuRowKind; renumbering the enum means changing them too.
    return (k >= 14 && k <= 19) || k == 22 || (k >= 35 && k <= 40) || k == 42 ||
           (k >= 44 && k <= 52) || (k >= 57 && k <= 64) || k == 71;
}

}  // namespace dunavrel_client::menu
