// The hub's keyboard, gamepad and phone navigation: the focus follows the editor's context,
// moves over the laid-out controls, confirms, goes back, switches tabs and scrolls the focused
// control into view; and the editor menu's highlighted row kept in view.
#include <algorithm>
#include <utility>

#include "client/src/maps/editor/actions.hpp"
#include "client/src/maps/editor/chain.hpp"
#include "client/src/maps/editor/editor.hpp"
#include "client/src/maps/editor/hub_nav/detail.hpp"
#include "client/src/maps/editor/hub_nav/nav.hpp"
#include "client/src/maps/editor/inputs.hpp"
#include "client/src/maps/editor/panels/panels.hpp"
#include "engine/src/ecs/hierarchy.hpp"
#include "engine/src/ui/components.hpp"

namespace dunavrel_client::editor::hub_nav {
namespace {

using detail::centre;
using detail::community_command;
namespace engine = dunavrel_engine;
namespace ui = dunavrel_engine::ui;
using dunavrel_client::input::NavAction;
using engine::Entity;
using engine::World;
using CC = community::CommunityCommand;
namespace ei = dunavrel_engine::input;

// Far enough for any panel tree; a broken link never loops for ever.
constexpr int MAX_DEPTH = 256;
// The clear space kept between a scrolled-in control and its area's edges, UI pixels.
constexpr float SCROLL_MARGIN = 6.0f;

// The kind is tested first, so the community part is read only when the action is a community one.
bool is_community(const EditorAction& action, CC tag) {
    return action.kind() == ActionCode::Community && action.community.tag == tag;
}

// The root of a tree has no link and gives none, which is what ends the upward walks in
// under_scope and scroll_into_view.
std::optional<Entity> parent_of(World& world, Entity e) {
    const auto* link = world.get<engine::ChildOf>(e);
    return link != nullptr ? std::optional<Entity>(link->parent) : std::nullopt;
}

// Null, a zero width and a zero height all count as not laid out, so callers can pass the result
// of a component lookup straight in.
bool laid_out(const ui::ComputedNode* node) {
    return node != nullptr && node->size.width > 0.0f && node->size.height > 0.0f;
}

// The scope drawn over every other: one built since the last layout (the last of those), else
// the shown one highest in drawing order. A scope that is not displayed never counts.
std::optional<Entity> top_scope(World& world) {
    std::optional<Entity> fresh;
    std::optional<Entity> top;
    uint32_t top_index = 0;
    world.query<const NavScope>().each([&](Entity e, const NavScope&) {
        const auto* node = world.get<ui::ComputedNode>(e);
        // No node at all, or a visible node without a size, means layout has not reached this
        // scope yet. A node without a size that is not visible is a hidden scope and falls through
        // to the next test, which drops it.
        if (node == nullptr || (!laid_out(node) && node->visible)) {
            fresh = e;
            return;
        }
        if (!laid_out(node) || !node->visible) return;
        // The first shown scope is taken whatever its index, and on a tie the later one in query
        // order wins. With indices 4, 9 and 9 the third scope ends up on top.
        if (!top || node->stack_index >= top_index) {
            top = e;
            top_index = node->stack_index;
        }
    });
    // A fresh scope wins over a shown one, although its own controls may have no size yet and are
    // then skipped by collect_controls. The focus waits for them instead of falling to the page
    // beneath for a run.
    return fresh ? fresh : top;
}

// Whether `top` is the control itself or one of its ancestors.
bool under_scope(World& world, Entity control, std::optional<Entity> top) {
    // Scoped navigation without a scope on screen lets no control take part, so the focus has
    // nowhere to go until one is built.
    if (!top) return false;
    std::optional<Entity> at = control;
    // The walk starts at the control itself, so a scope that is also a control belongs to itself.
    // A control deeper than MAX_DEPTH links below the scope counts as outside it.
    for (int depth = 0; at && depth < MAX_DEPTH; ++depth) {
        if (*at == *top) return true;
        at = parent_of(world, *at);
    }
    return false;
}

// The controls of one run: the candidates with their entities, in query order.
struct Controls {
    // The two lists run in parallel: index i names the same control in both. The current control
    // and the reading order in navigate_editor_hub are such indices, so neither list may be sorted
    // or filtered alone.
    std::vector<NavCandidate> candidates;
    std::vector<Entity> entities;
};

Controls collect_controls(World& world, bool scoped) {
    Controls out;
    // The top scope is looked up once for the whole run; asking inside_nav_scope for each control
    // would repeat that query every time.
    const std::optional<Entity> top = scoped ? top_scope(world) : std::nullopt;
    world.query<const Nav>().each([&](Entity e, const Nav& nav) {
        const auto* node = world.get<ui::ComputedNode>(e);
        // A control not laid out yet has no place to score from.
        if (!laid_out(node)) return;
        if (scoped && !under_scope(world, e, top)) return;
        const float x = node->position.x;
        const float y = node->position.y;
        // The node's position is taken as its minimum corner: a control at (10, 20) of size 100 by
        // 30 becomes {10, 20, 110, 50}.
        out.candidates.push_back({nav.action, {x, y, x + node->size.width, y + node->size.height}});
        out.entities.push_back(e);
    });
    return out;
}

// The context tracking: what the focus keeps, saves or restores when the editor's screen,
// tab, opened map, page or pop-up changes.
void follow_context(HubFocus& focus, const HubContext& now) {
    // The first run only records the context: there is nothing to compare with, and a focus
    // already set is kept.
    if (!focus.context) {
        focus.context = now;
        return;
    }
    const HubContext& was = *focus.context;
    bool changed = true;
    // Only one branch runs, the widest change first. A screen or tab change that also closes a
    // pop-up therefore drops the focus saved for that pop-up, which belonged to the screen being
    // left.
    if (was.canvas_shown != now.canvas_shown || was.tab != now.tab ||
        was.map_open != now.map_open) {
        focus.before_popup.reset();
        // A map is open before and after, so it was the tab or the canvas that changed. The focus
        // goes, but before_map stays for the time the map closes.
        if (was.map_open && now.map_open) {
            focus.focus.reset();
        } else if (was.map_open) {
            // The exchange empties the saved slot, so an old focus cannot come back twice. If
            // nothing was saved the focus ends up empty and the next pass takes a default target.
            focus.focus = std::exchange(focus.before_map, std::nullopt);
            focus.scroll_pending = true;
        } else if (now.map_open) {
            focus.before_map = std::exchange(focus.focus, std::nullopt);
        } else {
            focus.focus.reset();
        }
    } else if (was.page != now.page) {
        focus.before_popup.reset();
        focus.focus.reset();
    } else if (was.popup_open != now.popup_open) {
        if (now.popup_open) {
            // The pop-up starts without a focus and so gets its own default, while the control
            // behind it is remembered for the closing branch below.
            focus.before_popup = std::exchange(focus.focus, std::nullopt);
        } else {
            focus.focus = std::exchange(focus.before_popup, std::nullopt);
            focus.scroll_pending = true;
        }
    } else {
        changed = false;
    }
    if (changed) {
        // The anchor is a place on the old screen and would send the nearest-control search to an
        // unrelated spot. Without it, a restored focus that cannot be found falls back to the
        // default target.
        focus.anchor.reset();
        focus.missing_frames = 0;
        focus.stand_in = false;
    }
    // `was` refers into focus.context, so the overwrite has to come after the last comparison.
    focus.context = now;
}

// Text entry, a waiting rating question, an open phone dialog and an active local controller each
// take the keys. The caller follows the context before asking, so screen changes made during a
// pause are still tracked.
bool navigation_paused(World& world) {
    const auto* menu_state = world.get_resource<menu::MenuState>();
    if (menu_state != nullptr && menu_state->text_edit.has_value()) return true;
    if (detail::rate_question_waiting(world)) return true;
    const auto* phones = world.get_resource<remote_pad::RemotePads>();
    if (phones != nullptr && phones->modal_open) return true;
    return common::seam_value<dunavrel_client::input::LocalControllerActive>(world).on;
}

// -1, 0 or +1: the tab step of this frame's Q and E keys, shoulder buttons and phone tab presses.
int tab_step(World& world) {
    int s = 0;
    if (const auto* keys = world.get_resource<ei::ButtonInput<ei::KeyCode>>()) {
        // Q and E pressed in the same frame cancel out.
        s -= keys->just_pressed(ei::KeyCode::KeyQ) ? 1 : 0;
        s += keys->just_pressed(ei::KeyCode::KeyE) ? 1 : 0;
    }
    bool left = false;
    bool right = false;
    // The pads are joined with "or", so two players pressing the same shoulder button in one frame
    // still make one step. LeftTrigger and RightTrigger name the shoulder buttons here.
    for (const ei::Gamepad* pad : dunavrel_client::input::connected_gamepads(world)) {
        left = left || pad->buttons.just_pressed(ei::GamepadButton::LeftTrigger);
        right = right || pad->buttons.just_pressed(ei::GamepadButton::RightTrigger);
    }
    s += (right ? 1 : 0) - (left ? 1 : 0);
    if (const auto* phones = world.get_resource<remote_pad::RemotePads>()) {
        // Only codes from 6 up concern tabs: 6 steps left and anything above steps right. The sum
        // is then cut to its sign, so three phones pressing the same way weigh as much as one key.
        int sum = 0;
        for (const remote_pad::PadSlot& slot : phones->slots)
            for (const uint8_t code : slot.nav)
                if (code >= 6) sum += code == 6 ? -1 : 1;
        s += (sum > 0) - (sum < 0);
    }
    // Agreeing devices still move one tab (E with the right shoulder gives 2, cut to 1), and
    // opposing ones stay put (Q with the right shoulder gives 0).
    return (s > 0) - (s < 0);
}

// The action back performs in the hub.
EditorAction back_action(const HubContext& context, const Editor& editor,
                         const community::CommunityState* community) {
    // Back undoes the innermost layer first: a question over an opened map, then the map itself.
    // The tab's own panels count only when no map is open.
    if (context.map_open)
        return context.popup_open ? community_command(CC::CancelConfirm)
                                  : EditorAction::of(ActionCode::Back);
    if (context.tab == 0 && community != nullptr && community->filters_open)
        return community_command(CC::ToggleFilters);
    if (context.tab == 1 && editor.confirm_delete)
        return EditorAction::of(ActionCode::CancelDeleteDraft);
    return EditorAction::of(ActionCode::Back);
}

// What a newly focused control selects by being focused.
std::optional<EditorAction> selection_of(const EditorAction& focus) {
    // Choosing a new kind is its own selection. A hub entry or a card has a separate, milder
    // action for being focused, and its full action waits for Confirm.
    if (focus.kind() == ActionCode::SetNewKind) return focus;
    if (focus.kind() == ActionCode::PickHubEntry)
        return EditorAction::hub_entry(ActionCode::SelectHubEntry, focus.first, focus.second);
    if (is_community(focus, CC::SelectOrOpenCard))
        return community_command(CC::SelectCard, focus.community.n);
    return std::nullopt;
}

void play_move_sound(World& world) {
    // A world that has no store for sound messages moves the focus silently.
    if (world.message_store<audio::PlaySfx>() != nullptr)
        world.send(audio::PlaySfx{audio::Sfx::MenuMove});
}

}  // namespace

bool inside_nav_scope(World& world, Entity control, bool scoped) {
    // The top scope is searched again on each scoped call, so loops over many controls look it up
    // once themselves.
    return !scoped || under_scope(world, control, top_scope(world));
}

std::optional<Entity> find_nav_target(World& world, const EditorAction& action, bool scoped) {
    const std::optional<Entity> top = scoped ? top_scope(world) : std::nullopt;
    std::optional<Entity> found;
    world.query<const Nav>().each([&](Entity e, const Nav& nav) {
        if (found || !(nav.action == action)) return;
        if (!scoped || under_scope(world, e, top)) found = e;
    });
    return found;
}

bool scroll_into_view(World& world, Entity control) {
    const auto* node = world.get<ui::ComputedNode>(control);
    // False means "try again later": navigate_editor_hub then leaves scroll_pending set and
    // keep_menu_selection_in_view does not mark the row as shown.
    if (node == nullptr || !world.has<Nav>(control)) return false;
    std::optional<Entity> at = parent_of(world, control);
    const ui::ComputedNode* area = nullptr;
    for (int depth = 0; at && depth < MAX_DEPTH; ++depth) {
        // The first drag-scroll ancestor that has a node is the area; one without a node is passed
        // over and the climb goes on.
        if (world.has<touch::DragScroll>(*at))
            if ((area = world.get<ui::ComputedNode>(*at)) != nullptr) break;
        at = parent_of(world, *at);
    }
    // Nothing above the control scrolls, so there is nothing left to do and the request counts as
    // done.
    if (area == nullptr) return true;
    const float control_height = node->size.height;
    const float area_height = area->size.height;
    // Written as "not greater than zero", the test also stops a height that is not a number.
    if (!(control_height > 0.0f) || !(area_height > 0.0f)) return false;
    // Layout and the scroll offset share one unit, so no scale stands between them.
    const float top = node->position.y - area->position.y;
    const float delta = scroll_into_view_delta(top, control_height, area_height, SCROLL_MARGIN);
    // In an area 200 high, a control 30 high whose top lies at 190 ends at 220, so with the margin
    // of 6 the delta is 26 and an offset of 10 becomes 36. The offset is never taken below zero: 4
    // with a delta of -10 gives 0.
    if (delta != 0.0f)
        if (auto drag = world.get_resource_mut<touch::ScrollDrag>())
            drag.set_if_neq(&touch::ScrollDrag::offset, std::max(drag.get().offset + delta, 0.0f));
    return true;
}

}  // namespace dunavrel_client::editor::hub_nav

namespace dunavrel_client::editor {

// One run goes in a fixed order: follow the context, settle which control is current, apply the
// presses, collect the actions, scroll, write the focus back, and queue the actions last.
void navigate_editor_hub(dunavrel_engine::SystemCtx& ctx) {
    using namespace hub_nav;
    World& world = ctx.world();
    const Editor* editor = world.get_resource<Editor>();
    if (editor == nullptr || !world.contains_resource<HubFocus>()) return;
    const auto* community = world.get_resource<community::CommunityState>();
    const HubContext now = hub_nav_context(*editor, community);
    // A page over the hub takes its own keys; the press that closed it, earlier in this frame,
    // was that page's, so the first run after one takes no input.
    bool& page_before = ctx.local<bool>();
    const bool page_shown = nav_page_shown(now);
    // The exchange stands before the "and" so that page_before is updated on every run that gets
    // here. It is true for exactly one run after a page closes.
    const bool page_just_closed = std::exchange(page_before, page_shown) && !page_shown;
    // Leaving before follow_context keeps the stored context as it was before the page, so the run
    // after it closes compares with that one.
    if (page_shown) return;

    // The run works on a copy and writes it back through set_if_neq, so a run that changes nothing
    // does not write the resource.
    HubFocus focus = world.resource<HubFocus>();
    follow_context(focus, now);
    if (navigation_paused(world)) {
        // The followed context is saved even while paused; otherwise a pop-up that opened and
        // closed during the pause would go unnoticed.
        world.resource_mut<HubFocus>().set_if_neq(focus);
        return;
    }
    const std::vector<NavAction> nav =
        page_just_closed ? std::vector<NavAction>{} : dunavrel_client::input::read_menu_nav(world);
    const bool scoped = nav_scoped(now);
    const Controls controls = collect_controls(world, scoped);
    const std::vector<NavCandidate>& candidates = controls.candidates;

    // Taken after follow_context on purpose: a focus restored by closing a map or pop-up is the
    // starting point, not a move, and so makes no sound and selects nothing.
    const std::optional<EditorAction> start = focus.focus;
    std::optional<size_t> current;
    // Every focus change of the run below goes through here, which keeps the index, the action and
    // the anchor in step and asks for a scroll.
    const auto take = [&](size_t i) {
        current = i;
        focus.focus = candidates[i].action;
        focus.anchor = centre(candidates[i]);
        focus.scroll_pending = true;
        focus.missing_frames = 0;
        focus.stand_in = false;
    };
    // The first default target built, if any.
    const auto default_target = [&]() -> std::optional<size_t> {
        for (const EditorAction& key : default_focus_keys(now, *editor, community))
            for (size_t i = 0; i < candidates.size(); ++i)
                if (candidates[i].action == key) return i;
        return std::nullopt;
    };
    const auto take_default = [&] {
        if (const auto target = default_target()) return take(*target);
        take(hub_reading_order(candidates).front());
        focus.stand_in = true;
    };
    // The late jump to the real default waits for a run without presses, so that a press acts on
    // the control that was focused when it was made.
    if (!candidates.empty() && focus.focus && focus.stand_in && nav.empty())
        if (const auto target = default_target()) take(*target);
    if (!candidates.empty()) {
        if (focus.focus) {
            // When several controls carry the same action, the first in query order is the focused
            // one.
            const auto found = std::ranges::find(candidates, *focus.focus, &NavCandidate::action);
            if (found != candidates.end()) {
                current = static_cast<size_t>(found - candidates.begin());
                focus.missing_frames = 0;
                // Refreshed on each run, because scrolling and new layouts move a control that
                // keeps the focus.
                focus.anchor = centre(*found);
            } else {
                // The sum is an int, so 255 becomes 256 and is cut back to 255 instead of wrapping
                // to 0 and starting the wait again.
                focus.missing_frames =
                    static_cast<uint8_t>(std::min(focus.missing_frames + 1, 255));
                // Two runs bridge a rebuild of the panels; a key press does not wait.
                if (!nav.empty() || focus.missing_frames > 2) {
                    // No anchor means the control has not been seen since the last context change,
                    // so there is no place to measure from.
                    if (!focus.anchor) {
                        take_default();
                    } else {
                        // Squared distances order the same as real ones. From an anchor at (100,
                        // 100), a centre at (100, 140) scores 1600 and one at (130, 100) scores
                        // 900, so the second is taken; on a tie the earlier candidate stays.
                        size_t nearest = 0;
                        float best = 0.0f;
                        for (size_t i = 0; i < candidates.size(); ++i) {
                            const auto c = centre(candidates[i]);
                            const float dx = c[0] - (*focus.anchor)[0];
                            const float dy = c[1] - (*focus.anchor)[1];
                            const float d = dx * dx + dy * dy;
                            if (i == 0 || d < best) {
                                nearest = i;
                                best = d;
                            }
                        }
                        take(nearest);
                    }
                }
            }
        } else {
            take_default();
        }
    }

    std::vector<EditorAction> activations;
    // With candidates present, `current` is empty only while a missing control is being waited
    // for, and that wait happens only in runs without presses. No move or confirm is lost to it.
    if (current)
        for (const NavAction a : nav) {
            if (a == NavAction::Confirm) {
                // Presses are applied in order, so Down followed by Confirm in one frame activates
                // the control just reached.
                activations.push_back(candidates[*current].action);
                continue;
            }
            if (a == NavAction::Back) continue;
            if (const auto best = best_nav_move(candidates, *current, a)) {
                take(*best);
            } else if (a == NavAction::Left || a == NavAction::Right) {
                // Sideways moves with no target continue in reading order: with A and B above C
                // and D, Right from B goes to C and Left from C to B. The two ends do not wrap,
                // and Up and Down have no such fallback.
                const std::vector<size_t> order = hub_reading_order(candidates);
                const auto at = std::ranges::find(order, *current);
                if (a == NavAction::Left && at != order.begin()) take(*(at - 1));
                if (a == NavAction::Right && at + 1 != order.end()) take(*(at + 1));
            }
        }
    // Back stands outside the loop so that it works with no control to focus, and several presses
    // in one frame add only one action. Over the canvas it is left alone.
    if (!now.canvas_shown && std::ranges::find(nav, NavAction::Back) != nav.end())
        activations.push_back(back_action(now, *editor, community));

    // Start and end are compared once, so several moves in a frame give one sound and one
    // selection, and moves that cancel out give neither.
    if (focus.focus != start) {
        const bool moved = std::ranges::any_of(
            nav, [](NavAction a) { return a != NavAction::Confirm && a != NavAction::Back; });
        // A first focus, or a shift made without a direction press, is silent.
        if (start && moved) play_move_sound(world);
        // The selection goes to the front of the list, ahead of a confirm or back from the same
        // frame.
        if (focus.focus)
            if (const auto selection = selection_of(*focus.focus))
                activations.insert(activations.begin(), *selection);
    }
    if (!now.canvas_shown && !scoped)
        if (const int step = page_just_closed ? 0 : tab_step(world); step != 0) {
            // Three tabs in a ring; adding 3 keeps the value from going negative. From tab 0 a
            // step of -1 gives 2, and from tab 2 a step of +1 gives 0.
            const uint8_t tab = static_cast<uint8_t>((now.tab + 3 + step) % 3);
            activations.push_back(EditorAction::with_small(ActionCode::SetHubTab, tab));
            play_move_sound(world);
        }

    // The request survives until the focused control is found and has a height, so a control still
    // being built is scrolled to in a later run.
    if (focus.scroll_pending && focus.focus) {
        const auto found = std::ranges::find(candidates, *focus.focus, &NavCandidate::action);
        if (found != candidates.end() &&
            scroll_into_view(world,
                             controls.entities[static_cast<size_t>(found - candidates.begin())]))
            focus.scroll_pending = false;
    }
    world.resource_mut<HubFocus>().set_if_neq(focus);
    if (!activations.empty()) {
        dunavrel_engine::Commands commands = ctx.commands();
        queue_editor_actions(commands, std::move(activations));
    }
}

void keep_menu_selection_in_view(dunavrel_engine::SystemCtx& ctx) {
    dunavrel_engine::World& world = ctx.world();
    std::optional<uint64_t>& shown = ctx.local<std::optional<uint64_t>>();
    const Editor* editor = world.get_resource<Editor>();
    if (editor == nullptr || !editor->editing || panels::editor_page(*editor) != 1) {
        // Forgetting the row makes the menu scroll again when it is next opened, even if the
        // cursor has not moved.
        shown.reset();
        return;
    }
    const uint64_t index = editor->action_cursor;
    // Each row is brought into view once per cursor change, which leaves the player free to drag
    // the list away from it afterwards.
    if (shown == index) return;
    const std::vector<EditorAction> rows =
        available_editor_actions(editor->doc ? &*editor->doc : nullptr);
    // A cursor past the end of the list is not recorded, so the row is tried again on the next
    // run.
    if (index >= rows.size()) return;
    const auto target = hub_nav::find_nav_target(world, rows[index], true);
    // The row counts as shown only once the scroll worked; until the panel is built and laid out,
    // each run tries again.
    if (target && hub_nav::scroll_into_view(world, *target)) shown = index;
}

}  // namespace dunavrel_client::editor
