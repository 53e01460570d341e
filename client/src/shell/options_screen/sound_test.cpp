// The sound test: a header bar naming the track in play over one scrolling list of two grids,
// the music tracks and the sound effects, and the grid rule of the keys over them.
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "client/src/shell/options_screen/inputs.hpp"
#include "client/src/shell/options_screen/options_screen.hpp"
#include "core/src/state/utf8.hpp"
#include "engine/src/text/case_mapping.hpp"

namespace dunavrel_client::options_screen {
namespace {

namespace engine = dunavrel_engine;
namespace ui = dunavrel_engine::ui;
using dunavrel_engine::render::LinearColor;
using K = menu::MenuRowKind;
using menu_screen::ScreenInputs;

// Spawns the whole screen from one ScreenInputs value and keeps nothing between calls: the track
// in play, the focus, the scroll offset and the layout all arrive with it. build_sound_test_screen
// lays the header bar first and gives the list the height left down to panel_bottom. Entries share
// one numbering, music below TRACKS and effects from there up to ENTRIES, and that split decides
// the icon, the form of the label and whether an entry can show as in play. A cell is spawned only
// for an entry that has a Track row in in.rows, and focus and pointer go by that row's position,
// not by the entry number.
constexpr uint64_t TRACKS = menu::MUSIC_ENTRIES;
// Counts both groups together. It must not be below TRACKS, as the size of the effects group is
// the unsigned difference of the two.
constexpr uint64_t ENTRIES = menu::SOUND_TEST_ENTRIES;
// Besides choosing the picture, this number is how spawn_entry tells the music group from the
// effects when it picks a tint, so the two icon numbers must differ.
constexpr uint64_t MUSIC_ICON = 2473;
constexpr uint64_t SOUND_ICON = 2477;

LinearColor accent_green() {
    return LinearColor::srgb(0.32f, 0.88f, 0.52f);
}
LinearColor white() {
    return LinearColor::srgb(1.0f, 1.0f, 1.0f);
}
LinearColor in_play_frame() {
    return LinearColor::srgb(0.75f, 1.0f, 0.8f);
}
LinearColor sound_icon() {
    return LinearColor::srgb(0.95f, 0.80f, 0.45f);
}

ui::UiRect sides(float left, float right, float top, float bottom) {
    return {ui::Val::px(left), ui::Val::px(right), ui::Val::px(top), ui::Val::px(bottom)};
}

// The equaliser: five green bars standing on one line.
void spawn_equaliser(engine::ChildCommands& parent) {
    ui::Node box;
    // As high as the tallest bar below; with the End alignment the shorter bars share its foot.
    // The box is 14 px wide: five bars of 2 and four gaps of 1.
    box.height = ui::Val::px(9.0f);
    box.column_gap = ui::Val::px(1.0f);
    box.align_items = ui::AlignItems::End;
    box.flex_shrink = 0.0f;
    parent.spawn(box, ui::Pickable::ignore()).with_children([](engine::ChildCommands& bars) {
        for (const float h : {5.0f, 9.0f, 6.0f, 8.0f, 4.0f}) {
            ui::Node bar;
            bar.width = ui::Val::px(2.0f);
            bar.height = ui::Val::px(h);
            bars.spawn(bar, ui::BackgroundColor{accent_green()}, ui::Pickable::ignore());
        }
    });
}

// The track in play, as the header names it: entry 0 while none is chosen.
uint64_t header_entry(uint8_t music) {
    // Zero, NO_TRACK and numbers from TRACKS up all give 0, so the header cannot name a sound
    // effect. spawn_entry makes its own test, and with NO_TRACK it marks no cell, although the
    // header still names entry 0.
    return music != audio::NO_TRACK && music >= 1 && music < TRACKS ? music : 0;
}

// A run of entries from first up to, but not including, first + count. The icon serves both the
// caption and each cell of the run.
struct Group {
    uint64_t first = 0;
    uint64_t count = 0;
    texts::MenuText title;
    uint64_t icon = 0;
};

// Takes two numbers that are easy to swap: entry is the sound's own number and picks the label,
// while position is the index of its row in in.rows and must be valid there.
void spawn_entry(engine::ChildCommands& grid, const ScreenInputs& in, const ui_kit::Kit& kit,
                 const Group& group, uint64_t entry, uint64_t position) {
    const MenuRow& row = in.rows[position];
    const auto& g = in.options_geometry;
    // A touch layout shows no focus unless in.capture holds a value.
    const bool focused = position == in.focus && (in.capture.has_value() || !in.touch_layout);
    const bool in_play = entry < TRACKS && in.music != audio::NO_TRACK && entry == in.music;
    const bool large = in.touch_layout;
    ui::Node cell;
    cell.width = ui::Val::px(g.cell_width);
    cell.height = ui::Val::px(g.cell_height);
    cell.padding = sides(4.0f, 3.0f, 0.0f, 1.0f);
    cell.column_gap = ui::Val::px(3.0f);
    cell.align_items = ui::AlignItems::Center;
    cell.flex_shrink = 0.0f;
    // A label too long for the cell is cut at its edge instead of running over the neighbouring
    // cell.
    cell.overflow = ui::Overflow{ui::OverflowAxis::Clip, ui::OverflowAxis::Clip};
    auto button = grid.spawn(cell, ui::Button{ui::ActivateOn::Press});
    menu::observe_row_pointer(button, row, position);
    button.with_children([&](engine::ChildCommands& inside) {
        // Focus wins over play: a focused entry that is also in play gets the focused frame
        // untinted, and the green tint appears only on an unfocused one.
        inputs::spawn_frame(
            inside, kit,
            focused ? inputs::controls_art::ROW_FRAME_FOCUSED : inputs::controls_art::ROW_FRAME,
            focused || !in_play ? white() : in_play_frame(), 4.0f);
        ui::Node icon;
        icon.width = ui::Val::px(8.0f);
        icon.height = ui::Val::px(8.0f);
        icon.flex_shrink = 0.0f;
        ui::ImageNode image = inputs::atlas_image(kit.assets, group.icon);
        // The first match decides. An effect never turns green, because in_play needs an entry
        // below TRACKS.
        image.color = focused                    ? white()
                      : in_play                  ? accent_green()
                      : group.icon == MUSIC_ICON ? inputs::value_gold()
                                                 : sound_icon();
        inside.spawn(icon, std::move(image), ui::Pickable::ignore());
        inputs::spawn_line(inside, sound_test_label(in.language, entry),
                           focused ? white() : inputs::light_text(), large ? 7.5f : 6.0f);
    });
}

}  // namespace

// Gives a music name without its prefix and with a capital: a stored "Theme: dark cave" becomes
// "Dark cave". Effect names come back exactly as stored, even with a colon in them. The header and
// the cells both use it, so a track reads the same in both places.
std::string sound_test_label(texts::Language lang, uint64_t entry) {
    const std::string_view stored = texts::sound_test_entry_name(lang, entry);
    if (entry >= TRACKS) return std::string(stored);
    // Only the first separator counts, so "A: b: c" gives "B: c".
    const std::size_t colon = stored.find(": ");
    // The npos test is needed: npos + 2 wraps round to 1, which would cut the first byte off a
    // name without a prefix.
    const std::string_view name =
        colon == std::string_view::npos ? stored : stored.substr(colon + 2);
    // Measured in bytes for one whole UTF-8 character, so a letter such as "é", two bytes long, is
    // not split before it is put in upper case.
    const size_t first = dunavrel_core::utf8_prefix_bytes(name, 1);
    return dunavrel_engine::text::to_upper(name.substr(0, first)) + std::string(name.substr(first));
}

void build_sound_test_screen(engine::ChildCommands& parent, const ScreenInputs& in) {
    const menu_screen::OptionsGeometry& g = in.options_geometry;
    const ui_kit::Kit kit{in.touch_layout, in.assets};
    const bool large = in.touch_layout;
    const float left = g.x0;
    const float width = g.content_width;
    const float top = g.title_height;
    const float header_height = in.touch_layout ? 24.0f : 20.0f;

    ui::Node header = ui_kit::placed_node(left, top, width, header_height);
    header.padding = sides(6.0f, 6.0f, 0.0f, 0.0f);
    // Only the left side has a width, which makes the border a 2 px strip of accent colour.
    header.border = sides(2.0f, 0.0f, 0.0f, 0.0f);
    header.column_gap = ui::Val::px(5.0f);
    header.align_items = ui::AlignItems::Center;
    ui::BorderColor green_left;
    green_left.left = accent_green();
    parent
        .spawn(header, ui::BackgroundColor{ui_kit::option_card_background()}, green_left,
               ui::Pickable::ignore())
        .with_children([&](engine::ChildCommands& bar) {
            spawn_equaliser(bar);
            inputs::spawn_line(bar,
                               std::string(texts::menu_text(in.language, texts::MenuText::Playing)),
                               inputs::muted_label(), large ? 7.5f : 6.0f);
            inputs::spawn_line(bar, sound_test_label(in.language, header_entry(in.music)), white(),
                               large ? 9.0f : 7.5f);
        });

    const float list_top = top + header_height + 4.0f;
    // Clamped at 0 for a panel that ends above the list's top, where the difference would be
    // negative.
    ui::Node list =
        ui_kit::placed_node(left, list_top, width, std::max(g.panel_bottom - list_top, 0.0f));
    list.padding = ui::UiRect::all(ui::Val::px(4.0f));
    list.border = ui::UiRect::all(ui::Val::px(1.0f));
    list.flex_direction = ui::FlexDirection::Column;
    list.row_gap = ui::Val::px(3.0f);
    list.overflow = ui::Overflow{ui::OverflowAxis::Visible, ui::OverflowAxis::Scroll};
    // Together the two runs cover 0 to ENTRIES - 1 without gap or overlap. The music run has to
    // start at 0, since the spacer below is left out for the group whose first is 0.
    const Group groups[] = {
        {0, TRACKS, texts::MenuText::MusicGroup, MUSIC_ICON},
        {TRACKS, ENTRIES - TRACKS, texts::MenuText::SoundEffectsGroup, SOUND_ICON},
    };
    parent
        .spawn(list, ui::BackgroundColor{ui_kit::option_card_background()},
               ui::BorderColor::all(ui_kit::option_card_border(false)),
               ui::ScrollPosition{in.scroll.offset, 0.0f}, touch::DragScroll{},
               ui::Pickable::ignore())
        .with_children([&](engine::ChildCommands& column) {
            for (const Group& group : groups) {
                // Sets the second group apart: with the row gap on both sides of the spacer, the
                // distance is 3 + 1 + 3 = 7 px.
                if (group.first > 0) {
                    ui::Node spacer;
                    spacer.height = ui::Val::px(1.0f);
                    column.spawn(spacer, ui::Pickable::ignore());
                }
                // The number shown is the size of the run, not the number of cells spawned. The 10
                // px taken off the width are the list's padding, twice 4, and its border, twice 1.
                ui_kit::spawn_icon_caption(
                    column, kit, group.icon,
                    fmt::format("{} ({})", texts::menu_text(in.language, group.title), group.count),
                    width - 10.0f);
                ui::Node grid;
                grid.width = ui::Val::px(width - 10.0f);
                grid.flex_wrap = ui::FlexWrap::Wrap;
                grid.row_gap = ui::Val::px(3.0f);
                grid.column_gap = ui::Val::px(3.0f);
                // Keeps the grid at its full height, so that a long list scrolls instead of being
                // squeezed.
                grid.flex_shrink = 0.0f;
                column.spawn(grid, ui::Pickable::ignore())
                    .with_children([&](engine::ChildCommands& cells) {
                        for (uint64_t e = group.first; e < group.first + group.count; ++e) {
                            // Looks for a row equal in every field, as the place of a track in
                            // in.rows is not assumed to follow its number. An entry without a row
                            // is skipped and the next cell closes up.
                            const auto it =
                                std::find(in.rows.begin(), in.rows.end(), MenuRow{K::Track, 0, e});
                            if (it == in.rows.end()) continue;
                            spawn_entry(cells, in, kit, group, e,
                                        static_cast<uint64_t>(it - in.rows.begin()));
                        }
                    });
            }
        });
}

}  // namespace dunavrel_client::options_screen
