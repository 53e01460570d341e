// The hub's focus: its markers, the candidates and their order, the moves and the scroll
// that shows the focused control.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "client/src/maps/editor/editor.hpp"

namespace dunavrel_client::editor::hub_nav {

// A control that keyboard and gamepad focus can reach: the action it performs, which is also
// its identity for the focus. Inert controls carry none.
struct Nav {
    EditorAction action;
};

// What the focus follows of the editor: the canvas or the hub, an opened community map, an open
// pop-up, the hub tab and the editor page.
struct HubContext {
    bool canvas_shown = false;
    bool map_open = false;
    bool popup_open = false;
    uint8_t tab = 0;
    uint64_t page = 0;
    friend bool operator==(const HubContext&, const HubContext&) = default;
};
// The keyboard, gamepad and phone focus of the hub and the publish page, a resource kept for the
// whole run. `anchor` is the focused control's centre when it was last seen (UI pixels).
struct HubFocus {
    std::optional<HubContext> context;
    std::optional<EditorAction> focus;
    std::optional<EditorAction> before_map;
    std::optional<EditorAction> before_popup;
    std::optional<std::array<float, 2>> anchor;
    bool scroll_pending = false;
    uint8_t missing_frames = 0;  // runs in a row without the focused control, saturating
    // The focus stands in for a default target not built yet (a map page still loading): it
    // moves there once that target is built, unless a key moved it first.
    bool stand_in = false;
    friend bool operator==(const HubFocus&, const HubFocus&) = default;
};

// The root of a pop-up or page: while the focus is kept inside one, only the controls under a
// scope take part.
struct NavScope {};
// A control that can hold the focus but never draws a ring.
struct NoRing {};
// The focus ring's node, always a child of the control it frames.
struct Ring {};

// One control the focus can reach this run: its action and its laid-out rectangle (minimum x,
// minimum y, maximum x, maximum y in UI pixels).
struct NavCandidate {
    EditorAction action;
    std::array<float, 4> rect{};
};

// The context of the editor as the focus sees it.
[[nodiscard]] HubContext hub_nav_context(const Editor& editor,
                                         const community::CommunityState* community);
// Whether only the controls of the topmost pop-up or page take part: always over the canvas,
// in the hub while a pop-up is open.
[[nodiscard]] bool nav_scoped(const HubContext& context);
// Whether a page stands over the canvas or the hub, taking its own keys and hiding the focus.
[[nodiscard]] bool nav_page_shown(const HubContext& context);
// The candidates' indices row by row from the top, each row from the left.
[[nodiscard]] std::vector<size_t> hub_reading_order(std::span<const NavCandidate> candidates);
// The candidate a direction (up, down, left or right) moves the focus to from `focused`, by
// distance along the move, gap across it and offset; none when no candidate lies that way.
[[nodiscard]] std::optional<size_t> best_nav_move(std::span<const NavCandidate> candidates,
                                                  size_t focused,
                                                  dunavrel_client::input::NavAction direction);
// How far a scroll area must move (UI pixels, down positive) to show a control whose top lies
// `top` below the area's top, `margin` clear of its edges; a control too tall for both margins
// goes `margin` below the top.
[[nodiscard]] float scroll_into_view_delta(float top, float control_height, float area_height,
                                           float margin);
// The actions the focus lands on when it has none, in order of preference.
[[nodiscard]] std::vector<EditorAction> default_focus_keys(
    const HubContext& context, const Editor& editor, const community::CommunityState* community);
// Whether a control takes part: always when not scoped, else when it lies under the topmost
// scope, the one drawn over every other (a page under an open pop-up stays out).
[[nodiscard]] bool inside_nav_scope(dunavrel_engine::World& world, dunavrel_engine::Entity control,
                                    bool scoped);
// The first control, in query order, that carries the action and takes part; sizes aside.
[[nodiscard]] std::optional<dunavrel_engine::Entity> find_nav_target(dunavrel_engine::World& world,
                                                                     const EditorAction& action,
                                                                     bool scoped);
// Scrolls the nearest drag-scroll area above the control until it shows, 6 pixels clear of the
// edges; false while the control or the area has no height yet.
bool scroll_into_view(dunavrel_engine::World& world, dunavrel_engine::Entity control);

}  // namespace dunavrel_client::editor::hub_nav
