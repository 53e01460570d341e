// The menu's list panel: the look a screen gives its list, what it hands the panel, the markers
// of the panel's widgets and the panel itself. Included through menu.hpp, after the menu's
// records it reads.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

namespace dunavrel_client::map_thumb {
struct MapThumbs;
}

namespace dunavrel_client::menu {

// The look the screen gives its list.
struct MenuListStyle {
    float width = 200.0f;  // of the rows
    float row_height = 16.0f;
    float text_size = 7.0f;
    float small_text_size = 6.0f;  // of the scroll markers
    bool active = true;            // the list has the keyboard focus
    bool rules_read_only = false;  // the rules shown are the room's, not the player's to change
    bool thumb_boxed = false;      // the map thumbnails in a box of their own under their row,
                                   // else at the start of the row
};

// What a list screen hands the panel, borrowed for the call.
struct MenuListInput {
    std::span<const MenuRow> rows;
    uint64_t focus = 0;
    MenuScreen screen;
    MenuListStyle style;
    const settings::Settings& settings;
    const session::MatchSetup& setup;
    const std::optional<BindingCapture>& capture;
    const RowContext& ctx;
    // The map rows' pictures; none leaves the rows without one.
    const map_thumb::MapThumbs* thumbs = nullptr;
};

[[nodiscard]] bool start_room_match_enabled(const Net& net);

// Markers of the panel's widgets, for the screens and tests that look at them.
struct MenuListRow {
    MenuRow row;
    uint64_t index = 0;  // in the screen's rows
};
struct ModeCard {
    dunavrel_core::Mode mode = dunavrel_core::Mode::Classic;
};

// Spawns the framed list panel under `parent` (in a page node of its own with `page`) and
// fills it with the visible rows, the scroll markers, the help line and the status line.
void spawn_menu_list_panel(dunavrel_engine::ChildCommands& parent, bool page,
                           const ui_kit::Kit& kit, const MenuListInput& input);

}  // namespace dunavrel_client::menu
