// The kill feed: a strip of kill rows (the killer's portrait, an arrow, the victim's portrait)
// in the bottom-right corner of the HUD frame, and the floating texts over the arena that rise
// and fade: items picked up, score changes, multi-kills and gold-rush deposits.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/src/state/game.hpp"
#include "engine/src/app/app.hpp"
#include "engine/src/ecs/commands.hpp"
#include "engine/src/render/math.hpp"

namespace dunavrel_client::feed {

// The strip of kill rows, a child of the HUD frame.
struct KillFeed {};
// One kill row; `made` is the frame clock's seconds when it was made.
struct KillFeedRow {
    float made = 0.0f;
};
// One floating text's container node.
struct Floating {
    float born = 0.0f;      // frame-clock seconds at the spawn
    float duration = 1.0f;  // seconds of life
    float left = 0.0f;      // the container's left edge at the spawn, HUD units
    float top = 0.0f;       // its top edge at the spawn
};

inline constexpr float ROW_LIFE = 3.0f;
inline constexpr std::size_t MAX_ROWS = 3;
inline constexpr float FLOATING_WIDTH = 90.0f;

// The font size of a floating text: raised by the UI-wide rule when the large-text flag is on.
[[nodiscard]] float floating_size(float size, bool large_text);

// Queues one floating text under `parent`: a 90-unit box centred on `centre_x` with its top at
// `top_y`, holding the text in `colour` with a black shadow.
void spawn_floating_text(dunavrel_engine::Entity parent, float now,
                         dunavrel_engine::Commands& commands, std::string text,
                         dunavrel_engine::render::LinearColor colour, float size, float centre_x,
                         float top_y, float duration, bool large_text);

// Where a floating text stands and how opaque it is at `now`; none once its life is over.
struct FloatingPose {
    float left = 0.0f;
    float top = 0.0f;
    float alpha = 1.0f;
};
[[nodiscard]] std::optional<FloatingPose> floating_pose(const Floating& f, float now);

// The portraits of one kill row: the killer's only for a flame or a collapse by another player.
struct KillRow {
    std::optional<uint64_t> killer;
    uint64_t victim = 0;
    friend bool operator==(const KillRow&, const KillRow&) = default;
};
// `outfits` holds the worn outfit's catalogue row by player slot.
[[nodiscard]] KillRow kill_row(const dunavrel_core::GameEvent& died,
                               std::span<const std::optional<uint16_t>> outfits);
// The position of a worn outfit among the portraits (0-67); 0 past the catalogue.
[[nodiscard]] uint32_t portrait_slot(uint16_t catalogue_row);

// One floating text that an event asks for.
struct FloatingText {
    std::string text;
    dunavrel_engine::render::LinearColor colour;
    float size = 10.0f;
    float centre_x = 0.0f;
    float top_y = 0.0f;
    float duration = 1.0f;
};
// What the frame's events show: the kill rows in order and the floating texts.
struct FeedShows {
    std::vector<KillRow> rows;
    std::vector<FloatingText> texts;
};
// The view's top-left corner in arena pixels and its size in cells.
struct ViewArea {
    float left = 0.0f;
    float top = 0.0f;
    int32_t cols = 15;
    int32_t rows = 13;
};
[[nodiscard]] FeedShows feed_shows(std::span<const dunavrel_core::GameEvent> events,
                                   const dunavrel_core::GameState& game, const ViewArea& view,
                                   uint8_t lang, std::span<const std::optional<uint16_t>> outfits);

// Update, while a match runs, in no order among them: the strip under each new HUD frame, the
// rows and texts of the frame's events, and the texts' rise and fade with the rows' expiry.
void spawn_kill_feed(dunavrel_engine::SystemCtx& ctx);
void update_kill_feed(dunavrel_engine::SystemCtx& ctx);
void update_floating(dunavrel_engine::SystemCtx& ctx);

// The three systems; no resources, nothing on entering or leaving a state.
void plugin(dunavrel_engine::App& app);

}  // namespace dunavrel_client::feed
