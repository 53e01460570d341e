// The pile of diamond icons a pack card shows, taller and denser the more diamonds it holds.
#include <array>
#include <cmath>

#include "client/src/online/shop_screen/tab_parts.hpp"

namespace dunavrel_client::shop_screen {

namespace {

// The diamonds from which a pile takes its next size.
constexpr std::array<uint32_t, 5> PILE_STEPS = {100, 210, 550, 1150, 2400};
// One line per PileCard value, in that enum's order, and one column per band. Five steps make six
// bands, so a new step needs another column here and another entry in PILE_ROWS.
constexpr std::array<std::array<float, 6>, 3> PILE_ICONS = {{
    {9.6f, 12.8f, 10.4f, 8.8f, 8.0f, 7.2f},
    {12.0f, 16.0f, 13.0f, 11.0f, 10.0f, 9.0f},
    {9.0f, 12.0f, 10.0f, 8.0f, 8.0f, 7.0f},
}};
constexpr std::array<uint8_t, 6> PILE_ROWS = {1, 1, 2, 3, 4, 5};

// Whole steps keep the spacing even, and the minimum of 1 stops small icons from landing on the
// same spot.
float pile_step(float share, float icon) {
    return std::max(std::round(share * icon), 1.0f);
}

}  // namespace

PileSize pile_size(PileCard card, uint32_t diamonds) {
    // The band is the number of steps reached: 99 diamonds give 0, 100 give 1, and 2400 or more
    // give 5, the last column.
    size_t band = 0;
    while (band < PILE_STEPS.size() && diamonds >= PILE_STEPS[band]) ++band;
    return {PILE_ROWS[band], PILE_ICONS[static_cast<size_t>(card)][band]};
}

// Builds a triangle in which row r holds r + 1 icons, centred. With 3 rows and an icon of 10, the
// steps are 8 across and 4 down, the box is 26 by 18, and the rows start at 8, 4 and 0.
PileLayout pile_layout(uint8_t rows, float icon) {
    PileLayout out;
    const float h = pile_step(0.78f, icon);
    const float v = pile_step(0.42f, icon);
    const float n = static_cast<float>(rows);
    out.width = icon + (n - 1.0f) * h;
    out.height = icon + (n - 1.0f) * v;
    for (uint8_t r = 0; r < rows; ++r)
        for (uint8_t k = 0; k <= r; ++k)
            out.spots.push_back({std::floor(k * h + h * (n - 1.0f - r) / 2.0f), std::floor(r * v)});
    return out;
}

}  // namespace dunavrel_client::shop_screen

namespace dunavrel_client::shop_screen {

namespace ui = dunavrel_engine::ui;

void spawn_diamond_pile(ChildCommands& parent, const TabCtx& ctx, uint8_t rows, float icon) {
    const PileLayout pile = pile_layout(rows, icon);
    ui::Node box = parts::sized(pile.width, pile.height);
    // The icons have fixed offsets inside the box, so a box shrunk by its card would no longer
    // enclose them.
    box.flex_shrink = 0.0f;
    parent.spawn(box, ui::Pickable::ignore()).with_children([&](ChildCommands& inside) {
        for (const PileSpot& spot : pile.spots)
            inside.spawn(parts::placed(spot.left, spot.top, icon, icon),
                         assets::atlas_image(ctx.game(), PILE_DIAMOND), ui::Pickable::ignore());
    });
}

}  // namespace dunavrel_client::shop_screen
