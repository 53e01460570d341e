// The phone-pad screens: the host's pairing modal (the join link's QR code, the pairing code,
// the four pad slots and their buttons), the screen of this device used as another game's pad,
// and the keyboard and gamepad moves over the modal.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "client/src/base/ui_kit/ui_kit.hpp"
#include "client/src/link/remote_pad/remote_pad.hpp"
#include "client/src/match/input/input.hpp"
#include "engine/src/app/app.hpp"
#include "engine/src/ecs/commands.hpp"
#include "engine/src/ecs/world.hpp"
#include "engine/src/render/assets.hpp"
#include "engine/src/render/image.hpp"
#include "engine/src/render/math.hpp"

namespace dunavrel_client::remote_pad_ui {

using dunavrel_engine::render::LinearColor;

// Marks the pairing modal's root and the pad screen's root; every node of each is a
// descendant of its root.
struct PadModalRoot {};
struct LocalPadRoot {};

// One entry the modal's focus moves over.
enum class PadModalTag : uint8_t { Kick = 0, UseThisDevice = 1, DisconnectAll = 2, Close = 3 };
struct PadModalItem {
    PadModalTag tag = PadModalTag::Close;
    uint64_t payload = 0;  // the slot of a kick
    friend bool operator==(const PadModalItem&, const PadModalItem&) = default;
};

// A kick for each occupied slot (connected or reserved), this device as a pad, disconnect all
// (only with a connected slot) and close.
[[nodiscard]] std::vector<PadModalItem> pad_modal_focus_list(const remote_pad::RemotePads& pads);
// The entry `modal_focus` names: past the end, the last.
[[nodiscard]] PadModalItem focused_pad_modal_item(const remote_pad::RemotePads& pads);

// Runs one entry: kick the slot, make this device a pad, kick every occupied slot, or close.
void activate_pad_modal_item(dunavrel_engine::World& world, PadModalTag tag, uint64_t payload);

// The modal's measures for a canvas width: a column body under 430, the card at most 410.
struct PadModalSize {
    bool compact = false;
    float card_width = 0.0f;
};
[[nodiscard]] PadModalSize pad_modal_size(uint32_t canvas_width);

// The colour of player slot k (sRGB; from slot 3 on the fourth).
[[nodiscard]] LinearColor pad_slot_colour(uint64_t slot);

// What the last build of the modal saw; the language starts at 255, never built.
struct PadModalBuild {
    uint32_t width = 0;
    uint32_t height = 0;
    uint8_t language = 255;
    bool touch = false;
};

// What one build of the modal reads: the kit (assets and the large-text flag), the language
// byte (0 Portuguese, 1 English, 2 Spanish) and the UI canvas size.
struct PadModalInputs {
    ui_kit::Kit kit;
    uint8_t language = 0;
    uint32_t width = 0;
    uint32_t height = 0;
};

// Whether the modal is due for a rebuild: never built, a new language, canvas size or touch
// layout, `changed`.
[[nodiscard]] bool pad_modal_due(const remote_pad::RemotePads& pads, const PadModalInputs& in,
                                 const PadModalBuild& last);
// Rebuilds the modal when its inputs changed (first build, language, `changed`, canvas size):
// the old tree goes, and while `modal_open` a new one is queued, with the QR picture taken from
// `qr_cache` or encoded once for a new link.
void build_pad_modal(dunavrel_engine::Commands& commands, remote_pad::RemotePads& pads,
                     const PadModalInputs& in, PadModalBuild& last,
                     dunavrel_engine::render::Assets<dunavrel_engine::render::Image>& images,
                     const std::vector<dunavrel_engine::Entity>& roots);

// What the last build of the pad screen saw: its language, 255 before the first.
struct LocalPadBuild {
    uint8_t language = 255;
    bool touch = false;
};
// The joined pad's status line: the host's state word and the round trip ("-- ms" unmeasured).
[[nodiscard]] std::string pad_status_line(uint8_t language,
                                          const remote_pad::ControllerJoined& joined);

// One frame of the modal's keyboard and gamepad moves, given this frame's navigation actions:
// the focus steps and wraps, confirm queues the focused entry, back queues the close and ends
// the frame's actions. Only while the modal is open and this device is no pad.
void apply_pad_modal_nav(dunavrel_engine::Commands& commands, remote_pad::RemotePads& pads,
                         std::span<const input::NavAction> actions);

// The systems, in Update in every application state.
void show_pad_modal(dunavrel_engine::SystemCtx& ctx);
void show_local_pad(dunavrel_engine::SystemCtx& ctx);
void read_pad_ui_input(dunavrel_engine::SystemCtx& ctx);

// Adds the three systems.
void plugin(dunavrel_engine::App& app);

}  // namespace dunavrel_client::remote_pad_ui
