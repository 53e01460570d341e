// The options page's layout: its sections as cards, in one scrolling column on a narrow view or
// in two columns side by side, and the card of one section.
#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

#include "client/src/shell/options_screen/inputs.hpp"
#include "client/src/shell/options_screen/options_screen.hpp"

namespace dunavrel_client::options_screen {
namespace {

namespace engine = dunavrel_engine;
namespace ui = dunavrel_engine::ui;
using menu::RowSection;
using menu_screen::ScreenInputs;

// One of the page's side-by-side columns of section cards.
void spawn_column(engine::ChildCommands& area, const ScreenInputs& in,
                  std::span<const RowSection* const> sections, float width) {
    ui::Node column;
    column.width = ui::Val::px(width);
    column.flex_direction = ui::FlexDirection::Column;
    column.row_gap = ui::Val::px(in.touch_layout ? 4.0f : 3.0f);
    // Without this the layout could squeeze a tall column to the area's height instead of letting
    // it overflow and scroll.
    column.flex_shrink = 0.0f;
    area.spawn(column, ui::Pickable::ignore()).with_children([&](engine::ChildCommands& inside) {
        for (const RowSection* s : sections)
            spawn_options_section(inside, in, s->id, s->positions, width);
    });
}

}  // namespace

void build_options_page(engine::ChildCommands& parent, const ScreenInputs& in) {
    const menu_screen::OptionsGeometry& g = in.options_geometry;
    // Must outlive the building below: the two-column branch works with pointers to these
    // sections.
    const std::vector<RowSection> sections = menu::group_row_sections(in.rows);
    const float width = g.content_width;
    if (g.narrow) {
        const ui_kit::PageArea panel{g.x0, width, g.title_height, g.panel_bottom};
        // The stored offset is passed in, so a rebuilt page opens where it was scrolled to.
        auto column = ui_kit::spawn_page_column(parent, panel, true, in.scroll.offset, ui::Node{});
        column.insert(OptionsPageArea{true});
        column.with_children([&](engine::ChildCommands& inside) {
            for (const RowSection& s : sections)
                spawn_options_section(inside, in, s.id, s.positions, width);
        });
        return;
    }
    // Room for the gap of 4 is taken off before halving. A width of 300 gives two columns of 148,
    // filling it exactly; 301 also gives 148 and leaves 1 over, as rounding down keeps the pair
    // from growing past the area.
    const float column_width = std::floor((width - 4.0f) * 0.5f);
    ui::Node area;
    area.position_type = ui::PositionType::Absolute;
    area.left = ui::Val::px(g.x0);
    area.top = ui::Val::px(g.title_height);
    area.width = ui::Val::px(width);
    // On touch the area ends at the panel's bottom. Otherwise it is what remains of the height, at
    // least 40: height 200 with a title of 30 gives 147, while height 80 gives 27 and is raised to
    // 40.
    area.height = ui::Val::px(in.touch_layout ? g.panel_bottom - g.title_height
                                              : std::max(g.height - 23.0f - g.title_height, 40.0f));
    area.flex_direction = ui::FlexDirection::Row;
    area.column_gap = ui::Val::px(4.0f);
    area.align_items = ui::AlignItems::Start;
    area.overflow = ui::Overflow{ui::OverflowAxis::Visible, ui::OverflowAxis::Scroll};
    parent
        .spawn(area, ui::ScrollPosition{in.scroll.offset, 0.0f}, touch::DragScroll{},
               OptionsPageArea{false}, ui::Pickable::ignore())
        .with_children([&](engine::ChildCommands& columns) {
            for (const auto& column : menu::options_columns(sections, false))
                spawn_column(columns, in, column, column_width);
        });
}

void spawn_options_section(engine::ChildCommands& parent, const ScreenInputs& in, uint8_t section,
                           std::span<const std::size_t> positions, float width) {
    // Lit when the focused row is one of this section's positions in the screen's rows. The touch
    // layout lights no card, and neither does an empty section.
    const bool lit = !in.touch_layout &&
                     std::find(positions.begin(), positions.end(), in.focus) != positions.end();
    ui::Node layout;
    layout.width = ui::Val::px(width);
    layout.flex_direction = ui::FlexDirection::Column;
    layout.flex_shrink = 0.0f;
    auto card = ui_kit::spawn_option_card(parent, layout, lit);
    // The marker carries the same flag the card was drawn with, so the two agree until the page is
    // rebuilt.
    card.insert(OptionsCard{section, lit});
    card.with_children([&](engine::ChildCommands& inside) {
        // The content is laid out 10 narrower than the card: a column of 148 gives rows 138 wide.
        fill_options_section(inside, in, section, width - 10.0f, positions);
    });
}

}  // namespace dunavrel_client::options_screen
