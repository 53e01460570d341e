// The small steps that bring a menu, lobby, campaign or editor shot to its screen a few frames
// after the start: entering the room, typing the text, opening the rules, the staged campaign
// run and the editor.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "client/src/automation/autoshot/inputs.hpp"

namespace dunavrel_client::autoshot::shots {

// What the plugin fixed for the steps, and their counters and done flags.
struct ShotSteps {
    std::optional<std::string> typed;  // KOVARN_AUTOSHOT_TYPE
    menu::TextFieldKind typed_kind = menu::TextFieldKind::RoomCode;
    bool typed_done = false;
    bool rules_done = false;
    bool campaign_map = true;  // the campaign map, else the saved games
    bool campaign_done = false;
    bool editor_hub = false;  // the editor's hub, else the editor itself
    std::uint32_t editor_runs = 0;
    std::uint32_t load_runs = 0;
    bool keep_save = false;                   // KOVARN_AUTOSHOT_KEEP_SAVE
    std::optional<std::string> room_code;     // KOVARN_ROOM_CODE
    std::optional<std::string> autojoin_map;  // KOVARN_AUTOJOIN_MAP
    std::optional<std::uint8_t> shop_filter;  // KOVARN_AUTOSHOT_FILTER
    std::optional<std::uint64_t> shop_item;   // KOVARN_AUTOSHOT_ITEM's catalogue row
    std::uint32_t player_row_runs = 0;
};

// The shop's rarity filter a KOVARN_AUTOSHOT_FILTER word names: "common" 0, "rare" 1, "epic" 2,
// "legendary" 3.
[[nodiscard]] std::optional<std::uint8_t> shop_filter_of_word(std::string_view word);
// Startup: the shop's rarity filter.
void set_shot_shop_filter(dunavrel_engine::SystemCtx& ctx);
// Startup: the shop turned to the tab of KOVARN_AUTOSHOT_ITEM's look, its entry focused.
void select_shot_shop_item(dunavrel_engine::SystemCtx& ctx);
// Startup: while the dialog for a missing amount is open, the focus on the pack it suggests.
void select_needed_diamond_pack(dunavrel_engine::SystemCtx& ctx);
// Update: on the third frame, on a player's controls screen, the binding capture of the focused
// row (a key binding the keyboard's, a pad binding the pad's; any other row starts none).
void open_shot_player_row(dunavrel_engine::SystemCtx& ctx);

// The rated map of KOVARN_AUTOSHOT_RATE: its file registered as a custom map, named
// "Encruzilhada" for the screens and cached as a community map under KOVARN_AUTOSHOT_CODE
// (default "MMF7BY"), chosen for the setup's mode when the mode plays it, and a placeholder
// token signing the run in when it has none. A file that does not read or is no map is warned
// about and staged nothing.
struct RatedMap {
    std::string path;
    std::string code = "MMF7BY";
};
void stage_rated_map(dunavrel_engine::World& world, const RatedMap& rated,
                     session::MatchSetup& setup, settings::Settings& settings);

// The text typed character by character through the field's filter: what it rejects is left
// out, what it folds is folded.
[[nodiscard]] std::string filtered_text(std::string_view text, menu::TextFieldKind kind);

// The room a lobby shot enters: 1 joins with KOVARN_ROOM_CODE (normalised, when it is one),
// 0 creates one, or picks KOVARN_AUTOJOIN_MAP's map and enters no room.
void join_shot_room(dunavrel_engine::World& world, std::uint8_t variant);
// Update: on the run's fifth frame, queues `join_shot_room` for a lobby shot.
void queue_shot_room_entry(dunavrel_engine::SystemCtx& ctx);
// Update: once on the lobby or friends screen, the text into its field.
void type_shot_text(dunavrel_engine::SystemCtx& ctx);
// Update: once on the room rules, the match rules over them.
void open_shot_rules(dunavrel_engine::SystemCtx& ctx);
// Update: on the third frame of a live run, the current screen's data asked of the server.
void load_shot_screen_data(dunavrel_engine::SystemCtx& ctx);
// The run in progress a campaign shot shows: four levels of the first chapter cleared, with
// medals, standing on 1-5 after 21 minutes.
[[nodiscard]] dunavrel_core::CampaignRun staged_campaign_run();
// Update, once: the staged run (or the kept save) and the campaign map or its saved games.
void autoshot_campaign_start(dunavrel_engine::SystemCtx& ctx);
// Update: on the third frame, the editor or its hub opened through the editor's seam.
void autoshot_editor_start(dunavrel_engine::SystemCtx& ctx);

}  // namespace dunavrel_client::autoshot::shots
