// The crate opening: one pending crate at a time in a full-window overlay, tapped three times,
// opened by the server and its rewards shown; then the next pending crate, or closed. The state
// and its world actions, the commands of the overlay's buttons and keys, and the overlay's
// three systems (rebuilt on every change, the crate and confetti animated, confirm and back
// read).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "client/src/base/texts/texts.hpp"
#include "client/src/link/api/api.hpp"
#include "engine/src/app/app.hpp"
#include "engine/src/render/math.hpp"

namespace dunavrel_client::assets {
struct GameAssets;
}
namespace dunavrel_client::online_ui {
struct OnlineUi;
}

namespace dunavrel_client::crate_open {

// The phases of the overlay.
struct Closed {
    friend bool operator==(const Closed&, const Closed&) = default;
};
struct Presented {
    api::CrateView crate;
    uint8_t taps = 0;  // 0 to 2
    friend bool operator==(const Presented&, const Presented&) = default;
};
struct Opening {
    api::CrateView crate;
    friend bool operator==(const Opening&, const Opening&) = default;
};
struct Revealed {
    api::CrateView crate;
    api::OpenCrateResult result;
    friend bool operator==(const Revealed&, const Revealed&) = default;
};
using CratePhase = std::variant<Closed, Presented, Opening, Revealed>;

// A resource, inserted by the plugin; nothing of it is saved.
struct CrateOpenState {
    CratePhase phase = Closed{};
    float since = 0.0f;    // frame-clock seconds when the phase or the tap count last changed
    bool changed = false;  // the overlay is rebuilt when set; the rebuild clears it
    // The crates whose open call is out: never presented again until their reply comes, so
    // no crate is opened twice.
    std::vector<int64_t> in_flight;
    // What would open the overlay while a match is being played, kept for the match's end.
    std::optional<api::OpenCrateResult> waiting_result;
    std::optional<api::CrateView> waiting_crate;
};

[[nodiscard]] bool overlay_shown(const CrateOpenState& state);

// The crates not opened yet: the most of the pending list's length, the signed-in account's
// count and the trophy road's (an absent record does not count).
[[nodiscard]] uint32_t unopened_crate_count(const online_ui::OnlineUi& online);

// ---- World actions; each queues its sounds and requests as messages and calls.
void present_crate(dunavrel_engine::World& world, api::CrateView crate);
void close_crate_overlay(dunavrel_engine::World& world);
// The first pending crate whose open is not out, or (none loaded, signed in) the crate list.
void open_crate_screen(dunavrel_engine::World& world);
void show_next_crate(dunavrel_engine::World& world);
void request_crate_open(dunavrel_engine::World& world, api::CrateView crate);
void apply_open_crate_result(dunavrel_engine::World& world, api::OpenCrateResult result);
// The open call of the crate failed: it may be presented again.
void crate_open_failed(dunavrel_engine::World& world, std::optional<int64_t> id);

// ---- The commands the overlay's buttons and keys queue.
void tap_command(dunavrel_engine::World& world);
void skip_command(dunavrel_engine::World& world);
void next_command(dunavrel_engine::World& world);

// ---- The overlay.
struct CrateOverlay {};
struct CrateHero {};
struct CrateConfetto {
    float x = 0.0f;
    float y = 0.0f;
    float vx = 0.0f;
    float vy = 0.0f;
    float spin = 0.0f;
};
// Marks the overlay's next button and skip button (the tests and pictures find them by it).
struct NextButton {};
struct SkipButton {};

inline constexpr uint32_t CRATE_CONFETTI = 32;
// Piece `i`'s starting place, speed and spin: the same for every reveal.
[[nodiscard]] CrateConfetto crate_confetto(uint32_t i);
// The tier's crate name.
[[nodiscard]] std::string_view crate_tier_name(texts::Language lang, api::CrateTier tier);
// The closed-crate sprite of the tier; cracking and open follow it.
[[nodiscard]] uint64_t crate_sprite(api::CrateTier tier);
// The picture of a cosmetic by its id: by its kind and its rank among its kind's rows; none for
// a kind without pictures or an id outside the catalogue.
[[nodiscard]] std::optional<uint64_t> cosmetic_picture(std::string_view item_key);
// The cosmetic's picture, the trophy where it has none.
[[nodiscard]] uint64_t cosmetic_sprite(std::string_view item_key);
// The race's reward picture.
[[nodiscard]] uint64_t race_sprite(api::Race race);

// One reward card as the last child of `row`.
void spawn_reward_card(dunavrel_engine::ChildCommands& row, const assets::GameAssets& assets,
                       bool touch, uint64_t sprite, std::string value, std::string_view label,
                       const dunavrel_engine::render::LinearColor& colour);

// Update, every state.
void update_crate_overlay(dunavrel_engine::SystemCtx& ctx);
void animate_crate_hero(dunavrel_engine::SystemCtx& ctx);
void crate_overlay_input(dunavrel_engine::SystemCtx& ctx);
// Update: what waited for the match's end opens the overlay once the match is over or left.
void release_waiting_crate(dunavrel_engine::SystemCtx& ctx);
// PreUpdate: the menus' and the navigation's "a crate is shown" facts.
void publish_crate_opening(dunavrel_engine::SystemCtx& ctx);

// Inserts `CrateOpenState`, registers the systems, installs the menu's crate action and
// writes the input's and the menu input's crate facts.
void plugin(dunavrel_engine::App& app);

}  // namespace dunavrel_client::crate_open
