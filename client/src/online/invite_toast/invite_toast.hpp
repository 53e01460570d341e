// The short notices the game server pushes, shown one at a time near the top of the screen in
// every state: room invitations from friends (accepted with F2 or the pad's Y, dismissed with F3
// or X, or with the card's buttons), friend requests and acceptances, gifts and coin rewards.
// Every invitation is also kept in the friends' list of invitations.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "client/src/base/texts/texts.hpp"
#include "client/src/base/ui_kit/ui_kit.hpp"
#include "client/src/link/net/net.hpp"
#include "core/src/state/kinds.hpp"
#include "engine/src/app/app.hpp"
#include "engine/src/ecs/commands.hpp"
#include "engine/src/ecs/system.hpp"
#include "engine/src/ecs/world.hpp"

namespace dunavrel_client::invite_toast {

using Lang = texts::Language;

// One notice. An invitation carries the serial of the invitation kept for the friends list.
struct Notice {
    struct Invite {
        uint32_t serial = 0;
        std::string from;
        std::string code;
        dunavrel_core::Mode mode = dunavrel_core::Mode::Classic;
        friend bool operator==(const Invite&, const Invite&) = default;
    };
    struct Request {
        std::string nick;
        friend bool operator==(const Request&, const Request&) = default;
    };
    struct Accepted {
        std::string nick;
        friend bool operator==(const Accepted&, const Accepted&) = default;
    };
    struct Gift {
        std::string nick;
        std::string skin;  // the item's id
        friend bool operator==(const Gift&, const Gift&) = default;
    };
    struct Coins {
        uint32_t coins = 0;
        friend bool operator==(const Coins&, const Coins&) = default;
    };
    std::variant<Invite, Request, Accepted, Gift, Coins> value;
    [[nodiscard]] const Invite* invite() const { return std::get_if<Invite>(&value); }
    friend bool operator==(const Notice&, const Notice&) = default;
};
using Toast = Notice;
void debug_text(const Notice& v, std::string& out);

inline constexpr std::size_t QUEUE_CAP = 5;
inline constexpr float INVITE_SECS = 20.0f;
inline constexpr float NOTICE_SECS = 6.0f;

// A resource: the toasts waiting, oldest first (the first one is on screen), since when the
// one on screen is shown (real-clock seconds; none until `expire_toasts` first times it), and
// the serial last given to an invitation.
struct Toasts {
    std::deque<Notice> queue;
    std::optional<float> shown_since;
    uint32_t invite_serial = 0;
};

// Two invitations are the same when sender and room are; other notices when all is equal.
[[nodiscard]] bool same_toast(const Notice& a, const Notice& b);
// Adds a toast at the back, dropping the same one and the oldest past the cap.
void push_toast_once(Toasts& toasts, Notice toast);

// Why an invitation cannot be accepted now: a match (or a ranked room), or the ranked queue.
enum class JoinBlock : uint8_t { Match = 0, Queue };
[[nodiscard]] std::optional<JoinBlock> join_block(const dunavrel_engine::World& world);

// Update: the frame's invitations and social notices, in one `receive_social_events` command.
void read_invites(dunavrel_engine::SystemCtx& ctx);
void receive_social_events(dunavrel_engine::World& world, const std::vector<net::NetEvent>& events);
// Update: times the toast on screen and drops it when its time is up.
void expire_toasts(dunavrel_engine::SystemCtx& ctx);
// Update: F2 / Y accepts and F3 / X dismisses an invitation on screen (no pad in a match).
void read_toast_keys(dunavrel_engine::SystemCtx& ctx);
// Update: tells the shop whether an invitation is the toast in front (a pad's gift waits then).
void publish_invite_shown(dunavrel_engine::SystemCtx& ctx);
// With the world: the invitation on screen accepted (unless blocked) or dismissed.
void accept_invite_toast(dunavrel_engine::World& world);
void dismiss_invite_toast(dunavrel_engine::World& world);

// ---- The view.

// The marker of the view's root; only `show_invite_toasts` removes it.
struct ToastRoot {};
inline constexpr int32_t TOAST_Z = 20;

// The message of a toast in the language.
[[nodiscard]] std::string toast_message(Lang lang, const Notice& toast);
// The hint of a block, its first letter in upper case.
[[nodiscard]] std::string block_hint(Lang lang, JoinBlock block);
// A button's label: its word and, but on touch, the key of the device (input mode 0-2).
[[nodiscard]] std::string toast_button_label(Lang lang, bool join, uint8_t device);
// The card's widest: the canvas width less 12, between 120 and 260.
[[nodiscard]] float toast_card_width(uint32_t canvas_width);
// Where the view's top stands on the canvas.
struct ToastPlace {
    bool in_match = false;
    uint8_t device = 0;
    bool view = false;  // the match view is known
    uint32_t rows = dunavrel_core::ARENA_HEIGHT;
    bool top_space = false;
    uint32_t width = 480;
    uint32_t height = 270;
};
[[nodiscard]] float toast_top(const ToastPlace& place);

// One toast button under `parent`, `height` high; the primary one in the lit frame. The kit's
// touch flag is the large-text flag.
dunavrel_engine::EntityCommands spawn_toast_button(dunavrel_engine::ChildCommands& parent,
                                                   std::string label, bool primary, float height,
                                                   const ui_kit::Kit& kit);

// Update: builds the card of the toast on screen, rebuilt only when what it shows changes.
void show_invite_toasts(dunavrel_engine::SystemCtx& ctx);

// Inserts `Toasts` and chains the four systems in Update, in every state.
void plugin(dunavrel_engine::App& app);

}  // namespace dunavrel_client::invite_toast
