// The Mão do Poço's cages.
#include "core/src/campaign/poco_cages.hpp"

#include <algorithm>

#include "core/src/campaign/boss/behaviour.hpp"

namespace dunavrel_core {

PocoCages poco_cage_cells(const Layout& layout, const BossState& boss) {
    std::vector<CellXY> cages;
    // A width of 0 would divide by zero below, so such a layout has no cages. Cells are stored row
    // by row: with width 10, index 23 is column 3, row 2.
    if (layout.width > 0)
        for (size_t i = 0; i < layout.cells.size(); ++i)
            if (layout.cells[i].kind == LayoutKind::Cage)
                cages.push_back(
                    CellXY{static_cast<int32_t>(i % static_cast<size_t>(layout.width)),
                           static_cast<int32_t>(i / static_cast<size_t>(layout.width))});
    std::stable_sort(cages.begin(), cages.end(),
                     [](CellXY a, CellXY b) { return a.x != b.x ? a.x < b.x : a.y < b.y; });
    // With the body's lowest row at 4 the split is 7: a cage in row 7 is upper, one in row 8
    // lower.
    const int32_t split = boss_body_range(boss).row_max + 3;
    PocoCages out;
    for (const CellXY c : cages) (c.y <= split ? out.upper : out.lower).push_back(c);
    return out;
}

std::pair<int32_t, int32_t> poco_lowest_cage_row(const Layout& layout, const BossState& boss) {
    const PocoCages cages = poco_cage_cells(layout, boss);
    if (cages.upper.empty()) return {1, 3};
    int32_t last = cages.upper.front().y;
    // The cages are ordered by column first, so the last one need not be the lowest and all are
    // compared.
    for (const CellXY c : cages.upper) last = std::max(last, c.y);
    return {1, last};
}

}  // namespace dunavrel_core
