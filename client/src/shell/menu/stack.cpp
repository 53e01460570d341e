// The screen stack: pushing, the screen restored on every entry into the menu, the focus step,
// the binding capture's start and the hover gate.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "client/src/shell/menu/inputs.hpp"
#include "client/src/shell/menu/menu.hpp"
#include "client/src/shell/menu/stack.hpp"

namespace dunavrel_client::menu {

// Keeps the menu's current screen and focus, with a history of the screens beneath. Pushing saves
// the current pair and starts the new screen at focus 0; popping brings the saved pair back. On
// entry into the menu, restored_menu_state builds a fresh stack through the same push, so going
// back works from there. The remaining functions move the focus over selectable rows, start a
// binding capture and open the hover gate once the mouse moves.
void push_menu_screen(MenuState& state, uint64_t kind, uint64_t arg) {
    state.history.push_back(ScreenMark{state.screen, state.focus});
    state.screen = MenuScreen{kind, arg};
    state.focus = 0;
}

void pop_screen(MenuState& state) {
    if (state.history.empty()) return;
    // Copied, since pop_back destroys the element.
    const ScreenMark mark = state.history.back();
    state.history.pop_back();
    state.screen = mark.screen;
    state.focus = mark.focus;
    state.text_edit.reset();
}

// The first matching case wins: a room, then the ranked queue, then a lobby whose room is gone,
// then any other screen but home.
MenuState restored_menu_state(const MenuState& old, const RestoreFacts& facts) {
    const uint64_t lobby = screen_number(ScreenKind::RoomLobbyScreen);
    // The rules screen counts as the lobby when it was opened from there.
    const bool was_in_lobby = old.screen.kind == lobby ||
                              (old.screen.kind == screen_number(ScreenKind::RulesScreen) &&
                               !old.history.empty() && old.history.back().screen.kind == lobby);
    MenuState state;
    const uint64_t tab_screen = lobby_base_screen(facts.ranked_lobby);
    if (facts.in_room) {
        // The lobby goes on top of its base screen, so going back from it leads there first.
        push_menu_screen(state, tab_screen, 0);
        push_menu_screen(state, lobby, 0);
    } else if (facts.ranked_queued) {
        push_menu_screen(state, screen_number(ScreenKind::RankedScreen), 0);
        push_menu_screen(state, screen_number(ScreenKind::RankedQueueScreen), 0);
    } else if (was_in_lobby) {
        push_menu_screen(state, tab_screen, 0);
    } else if (old.screen.kind != screen_number(ScreenKind::HomeScreen)) {
        // Only the screen itself returns, not its old history. The focus is set after the push,
        // which resets it to 0.
        push_menu_screen(state, old.screen.kind, old.screen.arg);
        state.focus = old.focus;
    }
    return state;
}

void restore_menu_screen(dunavrel_engine::SystemCtx& ctx) {
    auto& world = ctx.world();
    const RestoreFacts facts = inputs::restore_facts(world);
    auto state = write_required<MenuState>(world, "menu::MenuState");
    *state = restored_menu_state(state.get(), facts);
    write_required<MenuView>(world, "menu::MenuView")->signature.reset();
    ctx.commands().add([](dunavrel_engine::World& w) {
        load_screen_data(w, 0);
        w.flush();
    });
}

bool row_selectable(const MenuRow& row) {
    switch (row.kind) {
        case MenuRowKind::Section:
            return false;
        case MenuRowKind::FriendEntry:  // headers (tag 0) and hints (tag 1) take no focus
            // The tag is the low byte of `value`: 0x0302 has tag 2 and takes focus, 0x0301 does
            // not.
            return (row.value & 0xFF) >= 2;
        case MenuRowKind::ClanOption: {  // the clan's head, weekly goal and tiers only show
            const auto clan = static_cast<ClanRow>(row.value);
            return clan != ClanRow::Header && clan != ClanRow::WeeklyGoal && clan != ClanRow::Tier;
        }
        default:
            return true;
    }
}

// Tries at most one full round and returns `start` if no row takes focus. In five rows, a step of
// -1 from 0 gives -1, then 4 after the correction.
uint64_t step_menu_focus(std::span<const MenuRow> rows, uint64_t start, int step) {
    const auto n = static_cast<int32_t>(rows.size());
    if (n <= 0) return start;
    auto p = static_cast<int32_t>(start);
    for (int32_t i = 0; i < n; ++i) {
        p = (p + step) % n;
        if (p < 0) p += n;
        if (row_selectable(rows[static_cast<std::size_t>(p)])) return static_cast<uint64_t>(p);
    }
    return start;
}

// Unlike step_menu_focus, tries the stored position first. A stored 9 in six rows becomes 5; if
// that row takes no focus, the search wraps to 0.
uint64_t normalise_focus(std::span<const MenuRow> rows, uint64_t stored) {
    if (rows.empty()) return 0;
    const uint64_t n = rows.size();
    const uint64_t start = std::min<uint64_t>(stored, n - 1);
    for (uint64_t i = 0; i < n; ++i) {
        const uint64_t at = (start + i) % n;
        if (row_selectable(rows[at])) return at;
    }
    return start;
}

void begin_binding_capture(dunavrel_engine::World& world, const CaptureRequest& request) {
    const auto* clock = world.get_resource<dunavrel_engine::RealTime>();
    DUNAVREL_ENGINE_CHECK(clock != nullptr, "the resource {} is missing", "RealTime");
    const float now = dunavrel_engine::secs_f32(clock->elapsed);
    // Replaces any capture already under way; `now` records its start on the real-time clock.
    write_required<MenuState>(world, "menu::MenuState")->capture =
        BindingCapture{request.device, request.action, request.player, now, 0};
}

// Device 0 is the keyboard and 1 the pad; other rows start no capture.
std::optional<CaptureRequest> capture_request_of(const MenuRow& row) {
    if (row.kind == MenuRowKind::KeyBinding) return CaptureRequest{0, row.sub, row.value};
    if (row.kind == MenuRowKind::PadBinding) return CaptureRequest{1, row.sub, row.value};
    return std::nullopt;
}

bool hover_gate_opens(std::span<const dunavrel_engine::input::MouseMotion> motions) {
    for (const auto& motion : motions) {
        // A NaN is no rest either: only an exact zero on both axes is no movement.
        if (!(motion.delta.x == 0.0f && motion.delta.y == 0.0f)) return true;
    }
    return false;
}

void open_hover_gate(dunavrel_engine::SystemCtx& ctx) {
    bool moved = false;
    for (const auto& motion : ctx.read<dunavrel_engine::input::MouseMotion>()) {
        if (hover_gate_opens({&motion, 1})) {
            moved = true;
            break;
        }
    }
    if (!moved) return;
    auto gate = write_required<HoverGate>(ctx.world(), "menu::HoverGate");
    // Written only when the gate is still closed, so later movement does not write it again.
    if (gate.get().open == 0) gate->open = 1;
}

}  // namespace dunavrel_client::menu
