// The hub focus's rules that need no world: the context it follows, the default targets, the
// reading order of the controls, the scoring of a move and the scroll that brings a control in.
#include <algorithm>
#include <cmath>
#include <compare>
#include <numeric>

#include "client/src/maps/editor/editor.hpp"
#include "client/src/maps/editor/hub_nav/detail.hpp"
#include "client/src/maps/editor/hub_nav/nav.hpp"
#include "client/src/maps/editor/panels/panels.hpp"

namespace dunavrel_client::editor::hub_nav {
namespace {

using detail::community_command;
using dunavrel_client::input::NavAction;
using CC = community::CommunityCommand;

// Decides where the hub's focus may go without storing anything. hub_nav_context boils the editor
// and community state down to a small context, and the scope and default-target rules read that
// context. The geometric rules work on candidate rectangles held as left, top, right, bottom, and
// answer with positions in the caller's span, so the answers hold just for that same span.
float centre_x(const NavCandidate& c) {
    return detail::centre(c)[0];
}
float centre_y(const NavCandidate& c) {
    return detail::centre(c)[1];
}
float height(const NavCandidate& c) {
    return c.rect[3] - c.rect[1];
}

// A total order on floats, so that a stray NaN cannot break the sort.
bool before(float a, float b) {
    // A plain < is false both ways for a NaN, which breaks the ordering that the standard sorts
    // require. Here a positive NaN sorts after every number, and -0 before +0.
    return std::strong_order(a, b) < 0;
}

}  // namespace

// Layers are tested from the top down: the canvas, then an opened map, then the tab. A popup
// counts just for the topmost layer, so filters left open beneath an opened map do not confine the
// focus. Community may be null, which reads as no opened map and no filters.
HubContext hub_nav_context(const Editor& editor, const community::CommunityState* community) {
    HubContext c;
    c.canvas_shown = editor.editing;
    c.map_open = community != nullptr && community->opened.has_value();
    c.tab = editor.hub_tab;
    c.page = panels::editor_page(editor);
    if (c.canvas_shown)
        c.popup_open = false;
    else if (c.map_open)
        c.popup_open = community->opened->confirm != community::CONFIRM_NONE;
    else if (c.tab == 0)
        c.popup_open = community != nullptr && community->filters_open;
    else if (c.tab == 1)
        c.popup_open = editor.confirm_delete.has_value();
    return c;
}

bool nav_scoped(const HubContext& context) {
    return context.canvas_shown || context.popup_open;
}

bool nav_page_shown(const HubContext& context) {
    return context.canvas_shown ? context.page != 6 : context.page != 0;
}

// Lists the preferred targets first and, on the plain tabs, the tab's own button last as the
// target that does not depend on the content. The canvas has to be tested before the popup case,
// because nav_scoped is true for both.
std::vector<EditorAction> default_focus_keys(const HubContext& context, const Editor& editor,
                                             const community::CommunityState* community) {
    if (context.canvas_shown) return {community_command(CC::Publish)};
    if (nav_scoped(context))
        return {community_command(CC::CancelConfirm),
                EditorAction::of(ActionCode::CancelDeleteDraft),
                community_command(CC::ToggleFilters)};
    if (context.map_open) return {community_command(CC::PlayOpened), community_command(CC::Reload)};
    const EditorAction tab = EditorAction::with_small(ActionCode::SetHubTab, context.tab);
    switch (context.tab) {
        case 0:
            return {community_command(CC::SelectOrOpenCard,
                                      community != nullptr ? community->selected : 0),
                    tab};
        case 1:
            // Without a selection the tab's button takes the first place too, so it is listed
            // twice.
            return {editor.selected
                        ? EditorAction::hub_entry(ActionCode::PickHubEntry, editor.selected->kind,
                                                  editor.selected->id)
                        : tab,
                    tab};
        case 2:
            return {EditorAction::with_small(ActionCode::SetNewKind, editor.new_kind), tab};
        default:
            return {tab};
    }
}

// Sorts by vertical centre, cuts the result into rows and sorts a row from left to right. The
// sorts are stable, so controls with equal centres keep the order they came in. An empty input
// gives an empty order.
std::vector<size_t> hub_reading_order(std::span<const NavCandidate> candidates) {
    std::vector<size_t> sorted(candidates.size());
    std::iota(sorted.begin(), sorted.end(), size_t{0});
    std::ranges::stable_sort(sorted, [&](size_t a, size_t b) {
        return before(centre_y(candidates[a]), centre_y(candidates[b]));
    });
    std::vector<size_t> out;
    out.reserve(sorted.size());
    size_t row_start = 0;
    const auto close_row = [&] {
        std::stable_sort(out.begin() + static_cast<std::ptrdiff_t>(row_start), out.end(),
                         [&](size_t a, size_t b) {
                             return before(centre_x(candidates[a]), centre_x(candidates[b]));
                         });
        row_start = out.size();
    };
    for (const size_t i : sorted) {
        if (out.size() > row_start) {
            const NavCandidate& first = candidates[out[row_start]];
            const NavCandidate& c = candidates[i];
            // A control joins the row if its centre is nearer to the first one's than half the
            // smaller height: for heights of 20 and 10, 4 px apart is the same row and 5 is a new
            // one. Comparing with the row's first control keeps a slowly descending chain from
            // merging into one row. The negated test also sends a NaN to a new row.
            if (!(std::min(height(c), height(first)) / 2.0f >
                  std::abs(centre_y(c) - centre_y(first))))
                close_row();
        }
        out.push_back(i);
    }
    // The last row has no follower to close it, so without this call it would stay in vertical
    // order.
    close_row();
    return out;
}

// Scores the candidates that lie far enough in the wanted direction and returns the lowest score,
// or nothing if none qualifies. The focused index must be valid. On equal scores the earlier
// candidate wins.
std::optional<size_t> best_nav_move(std::span<const NavCandidate> candidates, size_t focused,
                                    NavAction direction) {
    const NavCandidate& f = candidates[focused];
    const bool vertical = direction == NavAction::Up || direction == NavAction::Down;
    const float fx = centre_x(f);
    const float fy = centre_y(f);
    std::optional<size_t> best;
    float best_score = 0.0f;
    for (size_t i = 0; i < candidates.size(); ++i) {
        if (i == focused) continue;
        const NavCandidate& c = candidates[i];
        const float cx = centre_x(c);
        const float cy = centre_y(c);
        float d = 0.0f;
        switch (direction) {
            case NavAction::Up:
                d = fy - cy;
                break;
            case NavAction::Down:
                d = cy - fy;
                break;
            case NavAction::Left:
                d = fx - cx;
                break;
            // Right is handled here, together with any action that is not one of the three above.
            default:
                d = cx - fx;
                break;
        }
        float gap = 0.0f;
        float offset = 0.0f;
        float threshold = 0.0f;
        if (vertical) {
            // The sideways distance between the two rectangles, zero when they overlap across the
            // direction of travel.
            gap = std::max({c.rect[0] - f.rect[2], f.rect[0] - c.rect[2], 0.0f});
            offset = std::abs(cx - fx);
            threshold =
                std::max(std::min(f.rect[3] - f.rect[1], c.rect[3] - c.rect[1]) / 2.0f, 1.0f);
        } else {
            gap = std::max({c.rect[1] - f.rect[3], f.rect[1] - c.rect[3], 0.0f});
            offset = std::abs(cy - fy);
            threshold =
                std::max(std::min(f.rect[2] - f.rect[0], c.rect[2] - c.rect[0]) / 2.0f, 1.0f);
        }
        // The centre must move by more than half the smaller control's extent in that direction,
        // and by more than 1 px, so near-aligned neighbours do not count. A move left or right
        // also demands vertical overlap and so stays in its row, while up and down may reach
        // sideways at a cost.
        if (!(d > threshold) || (!vertical && gap != 0.0f)) continue;
        // Straying sideways is costly. Going down, a control 30 px away with a gap of 10 and an
        // offset of 40 scores 30 + 30 + 20 = 80, so one straight below at 60 px wins with 60.
        const float score = d + 3.0f * gap + 0.5f * offset;
        if (!best || score < best_score) {
            best = i;
            best_score = score;
        }
    }
    return best;
}

// Top is measured from the visible area's upper edge, and a positive result scrolls down. A
// control above the margin, or too tall to fit between both margins, is aligned by its top: with a
// margin of 10, a top of 4 gives -6.
float scroll_into_view_delta(float top, float control_height, float area_height, float margin) {
    if (margin > top || 2.0f * margin + control_height >= area_height) return top - margin;
    if (top + control_height > area_height - margin)
        return top + control_height - (area_height - margin);
    return 0.0f;
}

}  // namespace dunavrel_client::editor::hub_nav

namespace dunavrel_client::editor {

// A missing focus resource and a focus on nothing give the same empty result.
std::optional<EditorAction> hub_focus_action(const dunavrel_engine::World& world) {
    const auto* focus = world.get_resource<hub_nav::HubFocus>();
    return focus != nullptr ? focus->focus : std::nullopt;
}

}  // namespace dunavrel_client::editor
