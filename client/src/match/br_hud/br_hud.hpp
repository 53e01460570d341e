// The battle-royale HUD: the top bar with the alive counter, the zone text and the radar, the
// items row and breath meter, the death feed, the downed and spectate texts and, in teams, the
// team panel, the name tags over teammates and the arrows toward teammates out of view. One tree
// per match HUD root of a battle royale, and the chain of nine systems that keeps it in step.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/src/app/app.hpp"
#include "engine/src/ecs/entity.hpp"

namespace dunavrel_client::br_hud {

// Markers of the widgets the systems change.
struct BrBar {};
struct AliveText {};
struct GasText {};
struct RadarText {};
struct RadarFill {};
// The bottom-left column with the breath meter and the items row.
struct ItemsBox {};
struct BreathBox {};
struct BreathFillUi {};
// The items row; its children are the items system's.
struct ItemsRow {};
// The death feed column and one of its rows; `spawned_at` is the real-time clock's seconds when
// the row was made.
struct DeathFeed {};
struct DeathRow {
    float spawned_at = 0.0f;
};
struct SpectateText {};
struct DownedText {};
struct TeamPanel {};
// One row of the team panel: the row's place among the viewed player's team, from 0.
struct TeamRow {
    uint64_t index = 0;
};
struct AllyTag {};
struct AllyArrow {};
// The turning picture inside an ally arrow.
struct AllyArrowImage {};

// What the items row was last built from; not valid before the first build.
struct ItemsRowCache {
    bool valid = false;
    uint64_t player = 0;
    uint8_t dynamite = 0;
    uint8_t range = 0;
    uint8_t speed = 0;
    uint32_t items = 0;  // bit k: an icon of item kind k is shown
    // The row it was built in: a new HUD's row is built again whatever it shows.
    std::optional<dunavrel_engine::Entity> row;
    friend bool operator==(const ItemsRowCache&, const ItemsRowCache&) = default;
};
// Whom and in which language the spectate text was last built for; none before the first.
struct SpectateShown {
    uint64_t player = 0;
    std::optional<uint8_t> lang;
    friend bool operator==(const SpectateShown&, const SpectateShown&) = default;
};

// The chain of nine, in this order, after the camera's follow, while a match runs in
// `AppState::InMatch`: the tree under each new HUD root of a battle royale, the top bar's texts,
// the items row and breath meter, the death feed, the spectate text, the downed text, the ally
// arrows, the team rows and the ally tags.
void spawn_br_hud(dunavrel_engine::SystemCtx& ctx);
void update_br_status_texts(dunavrel_engine::SystemCtx& ctx);
void update_items_and_breath(dunavrel_engine::SystemCtx& ctx);
void update_br_death_feed(dunavrel_engine::SystemCtx& ctx);
void update_br_spectate_text(dunavrel_engine::SystemCtx& ctx);
void update_br_downed_text(dunavrel_engine::SystemCtx& ctx);
void update_ally_arrows(dunavrel_engine::SystemCtx& ctx);
void update_br_team_rows(dunavrel_engine::SystemCtx& ctx);
void update_ally_tags(dunavrel_engine::SystemCtx& ctx);

// Inserts the two state resources and registers the chain.
void plugin(dunavrel_engine::App& app);

}  // namespace dunavrel_client::br_hud
