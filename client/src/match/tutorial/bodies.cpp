// The bodies of the items page (a grid of the items in play, each hopping icon beside its name
// and what it does) and of the map page (the arena's thumbnail, its rule badge and a sentence).
#include <string>

#include "client/src/match/tutorial/inputs.hpp"
#include "client/src/match/tutorial/page_parts.hpp"
#include "client/src/match/tutorial/tutorial.hpp"
#include "core/src/state/utf8.hpp"

namespace dunavrel_client::tutorial::parts {
namespace {

namespace core = dunavrel_core;

// Neighbouring icons hop this far out of step (radians).
constexpr float BOB_STEP = 0.7f;

// The item's number runs through three icon tables laid end to end: 0 to 9 in the first, 10 to 14
// in the mines, 15 and up in the campaign items. Item 12 reads mine icon 2. The campaign index
// stops at 3, so 18 and every later number share that icon. A new item placed in the middle of the
// enumeration shifts all the icons after it.
uint64_t item_icon(core::ItemKind kind) {
    const auto k = static_cast<uint64_t>(kind);
    if (k < 10) return assets::ITEM_ICONS[k];
    if (k < 15) return assets::MINE_ITEM_ICONS[k - 10];
    return assets::CAMPAIGN_ITEM_ICONS[std::min<uint64_t>(k - 15, 3)];
}

}  // namespace

// Makes one cell for each item that `items_in_play` lists for this match, in that order, so an
// empty list leaves an empty grid.
void spawn_items_body(ChildCommands& panel, const ScreenInputs& in, bool portrait) {
    const std::vector<core::ItemKind> items = items_in_play(in.match->game);
    const texts::Language lang = in.settings->lang;
    ui::Node grid;
    grid.display = ui::Display::Grid;
    grid.padding = ui::UiRect::all(ui::Val::px(4.0f));
    grid.row_gap = ui::Val::px(5.0f);
    grid.column_gap = ui::Val::px(10.0f);
    // Equal shares of the width: one column in portrait, two otherwise.
    grid.grid_template_columns.assign(portrait ? 1 : 2, ui::GridTrack::fr(1.0f));
    panel.spawn(grid).with_children([&](ChildCommands& cells) {
        for (std::size_t i = 0; i < items.size(); ++i)
            cells.spawn(row(6.0f)).with_children([&](ChildCommands& cell) {
                // The index sets the hop's phase, so the third icon (i = 2) starts 1.4 radians out
                // of step with the first.
                spawn_icon_box(cell, in.assets, 26.0f, item_icon(items[i]), 16.0f,
                               Bob{static_cast<float>(i) * BOB_STEP});
                // Shrinking lets a long name or hint wrap inside its cell.
                cell.spawn(shrinking(column(1.0f))).with_children([&](ChildCommands& words) {
                    spawn_text(words, std::string(inputs::item_name(lang, items[i])),
                               LinearColor::white(), text_size(in.large, 8.0f), true);
                    spawn_text(words, std::string(inputs::item_hint(lang, items[i])),
                               pale_blue_grey(), text_size(in.large, 6.5f), true);
                });
            });
    });
}

std::string arena_sentence(texts::Language lang, uint8_t arena) {
    const std::string_view line = inputs::arena_line(lang, arena);
    // Without a description the sentence is the full stop alone; there is no first letter to
    // raise.
    if (line.empty()) return ".";
    // The first letter is measured in UTF-8 bytes, so an accented letter of two bytes is raised
    // whole and not cut in half.
    const std::size_t first = core::utf8_prefix_bytes(line, 1);
    return inputs::upper_case(line.substr(0, first)) + std::string(line.substr(first)) + ".";
}

void spawn_map_body(ChildCommands& panel, const ScreenInputs& in, uint8_t arena, bool portrait) {
    ui::Node box;
    // Picture above the words in portrait, beside them otherwise; both gaps are set, since each
    // direction uses a different one.
    box.flex_direction = portrait ? ui::FlexDirection::Column : ui::FlexDirection::Row;
    box.padding = {ui::Val::px(8.0f), ui::Val::px(8.0f), ui::Val::px(4.0f), ui::Val::px(4.0f)};
    box.row_gap = ui::Val::px(8.0f);
    box.column_gap = ui::Val::px(14.0f);
    box = centring(box);
    panel.spawn(box).with_children([&](ChildCommands& body) {
        ui::Node thumb_frame;
        thumb_frame.padding = ui::UiRect::all(ui::Val::px(4.0f));
        // Keeps the thumbnail at its full size when the words beside it need room.
        thumb_frame.flex_shrink = 0.0f;
        body.spawn(thumb_frame).with_children([&](ChildCommands& framed) {
            spawn_frame(framed, in.assets, inputs::PANEL_FRAME, LinearColor::white(), 4.0f);
            // The node has its fixed size before a picture is known, so an arena without a
            // thumbnail keeps an empty frame and the same layout.
            auto thumb = framed.spawn(ui_kit::sized_node(90.0f, 78.0f), ui::Pickable::ignore());
            if (const auto handle = inputs::builtin_map_thumb(
                    in.thumbs, static_cast<dunavrel_core::ArenaIndex>(arena)))
                thumb.insert(ui::ImageNode::from(*handle));
        });
        ui::Node info = shrinking(column(6.0f));
        info.align_items = ui::AlignItems::Start;
        body.spawn(info).with_children([&](ChildCommands& lines) {
            // Arenas 1 to 8 have a badge, at every second sprite: arena 3 draws ARENA_BADGES + 4.
            // The check also keeps arena 0 from wrapping around in the subtraction.
            if (arena >= 1 && arena <= 8)
                spawn_icon_box(lines, in.assets, 30.0f, inputs::ARENA_BADGES + 2U * (arena - 1U),
                               24.0f, std::nullopt);
            spawn_text(lines, arena_sentence(in.settings->lang, arena),
                       LinearColor::srgb(0.90f, 0.87f, 0.95f), text_size(in.large, 9.0f), true);
        });
    });
}

}  // namespace dunavrel_client::tutorial::parts
