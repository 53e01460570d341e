// The home screen's hero: the hero button's cheer, the race arrows' step (a worn skin comes off
// first; the choice saved at once and, signed in, sent to the server) and the player chip's way
// to the account.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/src/app/app.hpp"
#include "engine/src/ecs/world.hpp"

namespace dunavrel_client::menu_hub {

// How long one hero action keeps the hero cheering, in seconds.
inline constexpr float CHEER_SECONDS = 1.05f;

// The hero cheers: its sound and its race's victory line.
void cheer_menu_hero(dunavrel_engine::World& world);
// Takes a worn skin off, or steps the race (by the step modulo 4) to the next one the player
// may use ("humano" always); saves the settings, cheers with the race's emote line and, signed
// in, sends the choice.
void step_menu_hero(dunavrel_engine::World& world, int32_t step);

// The commands the home screen's buttons queue; each applies the commands it queued.
void hero_step_command(dunavrel_engine::World& world, std::optional<uint64_t> focus, int32_t step);
void hero_cheer_command(dunavrel_engine::World& world);
// The player chip on home with no field open: the account, or the sign-in when signed out.
void open_account_command(dunavrel_engine::World& world);

// Seams: the account and sign-in screens of the online menu; the chip opens nothing while they
// are absent.
struct OpenAccountScreen {
    void (*run)(dunavrel_engine::World&) = nullptr;
};
struct RequireSignIn {
    void (*run)(dunavrel_engine::World&) = nullptr;
};

// Installs the hero actions in the menu's seam and declares the seams above.
void plugin(dunavrel_engine::App& app);

}  // namespace dunavrel_client::menu_hub
