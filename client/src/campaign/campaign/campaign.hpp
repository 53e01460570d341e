// The campaign session: the player's three saves and campaign.json, the level being played from
// its start to its booking, the results' choices after a level, the replay tapes, the Boss Rush,
// the run queries the screens share and the campaign's texts.
#pragma once

#include <array>
#include <cstdint>
#include <expected>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/src/campaign/boss_rush.hpp"
#include "core/src/campaign/campaign_run.hpp"
#include "core/src/campaign/level.hpp"
#include "core/src/campaign/tape.hpp"
#include "core/src/state/env.hpp"
#include "core/src/state/game.hpp"
#include "core/src/state/new_game.hpp"
#include "engine/src/app/app.hpp"
#include "protocol/src/messages/server_msg.hpp"

namespace dunavrel_client::campaign {

inline constexpr std::size_t SAVE_SLOTS = 3;
inline constexpr std::string_view CAMPAIGN_FILE = "campaign.json";
// A campaign.json larger than this is not read; it is kept aside like a broken one.
inline constexpr std::size_t CAMPAIGN_FILE_MAX_BYTES = std::size_t{1} << 20;

// The crew races of a save, as campaign.json names them; 255 is no race.
inline constexpr uint8_t NO_RACE = 255;
inline constexpr std::array<std::string_view, 4> RACE_NAMES = {"humano", "goblin", "anao",
                                                               "esqueleto"};

// The best Boss Rush of one rush key: its total ticks and the continues spent.
struct RushRecord {
    uint64_t ticks = 0;
    uint32_t continues = 0;
    friend bool operator==(const RushRecord&, const RushRecord&) = default;
};

// Everything campaign.json holds; element k of every array belongs to save slot k.
struct Saves {
    std::array<std::optional<dunavrel_core::CampaignRun>, SAVE_SLOTS> slots{};
    std::array<std::map<std::string, RushRecord>, SAVE_SLOTS> rush{};
    std::array<std::optional<dunavrel_core::Attempt>, SAVE_SLOTS> attempts{};
    std::array<uint8_t, SAVE_SLOTS> party_race{};  // 0-3, see RACE_NAMES
    friend bool operator==(const Saves&, const Saves&) = default;
};

// What the results show after the last boss of a rush.
struct RushSummary {
    bool had_record = false;
    RushRecord previous;
    std::vector<std::pair<std::string, uint32_t>> bosses;  // node id, ticks, in rush order
    uint64_t ticks = 0;
    uint32_t continues = 0;
    bool new_record = false;
    friend bool operator==(const RushSummary&, const RushSummary&) = default;
};

// The online co-op campaign while it is active: the saves it credits, its room and the last
// campaign state the game server sent.
struct OnlineCoop {
    std::optional<uint8_t> home_slot;    // the host's own save, a full copy of the group's run
    std::optional<uint8_t> credit_slot;  // a guest's save, given the medals of each level
    std::string room_code;
    std::optional<dunavrel_protocol::ServerMsg::CampaignState> state;
    std::optional<std::string> pending_boss_line;  // a beaten boss whose line is still due
    uint8_t saved_people = 1;                      // restored when the co-op ends
    uint8_t saved_bots = 0;
    bool credit_choice_pending = false;  // the guest must pick the save credited
    friend bool operator==(const OnlineCoop&, const OnlineCoop&) = default;
};

// A resource, one per application: the saves and the level and rush being played.
struct Campaign {
    std::optional<uint8_t> selected_slot;   // 0-2
    std::optional<uint8_t> pending_online;  // 0-2
    std::optional<OnlineCoop> online;
    std::optional<RushSummary> rush_summary;
    Saves saves;
    std::optional<std::string> current_node;
    std::optional<std::string> last_boss_node;
    std::optional<std::pair<std::string, uint8_t>> last_room;
    std::optional<dunavrel_core::BossRush> rush;
    bool level_booked = false;
    bool depth_reset_notice = false;
    uint8_t rush_last_won = 2;  // 0 lost, 1 won, 2 no result yet
    uint8_t online_notice = 255;
    uint8_t link_notice = 255;
    uint8_t people = 1;  // 1-4
    uint8_t bots = 0;    // 0-3
    // Where the copy of a campaign.json that could not be read was kept, for the saved-games
    // page; none when the file read or was missing.
    std::optional<std::filesystem::path> bad_copy;
    // The file did not read and its copy aside failed too: it is left as it is and no save
    // replaces it until a copy goes through (the page says so).
    bool saves_held = false;
};

// A resource present while a level is recorded: its tape, the input held over a pause and
// whether the tape's file was already tried.
struct Recorder {
    dunavrel_core::Tape tape;
    std::optional<std::array<uint8_t, 4>> held_input;
    bool written = false;
};

// ---- campaign.json ----------------------------------------------------------------------------

// Appends the pretty-printed text of the saves, byte for byte as the file holds it.
void write_campaign_json(const Saves& saves, std::string& out);
// The saves of a file's text, or what is wrong with it and where.
[[nodiscard]] std::expected<Saves, std::string> read_campaign_json(std::string_view text);
// The resource at start-up: the saves of campaign.json (the client folder's, else the legacy
// folder's), its pending attempts booked and the file written back; a file that does not read
// gives empty saves and is copied aside first.
[[nodiscard]] Campaign load_campaign_file(const dunavrel_core::env::Environment& env);
// Writes the saves whole as campaign.json in the client folder, through a temporary file; not
// with `KOVARN_CAMPAIGN_NO_SAVE` set. A failure is logged and nothing else changes.
void save_campaign_file(const Saves& saves, const dunavrel_core::env::Environment& env);
// The same for the resource's saves, also not while `common::NoSave` exists.
void save_campaign(dunavrel_engine::World& world);

// ---- the level road -----------------------------------------------------------------------------

// A level built from the start-up switches.
struct EnvCampaignStart {
    dunavrel_core::GameState game;
    uint8_t people = 1;
    std::optional<Recorder> recorder;
};

// `KOVARN_SEED` when it is a valid unsigned 64-bit decimal, else the clock's nanoseconds since
// start-up XOR (crew x 0xC0A15EED0000).
[[nodiscard]] uint64_t campaign_level_seed(const dunavrel_engine::World& world, uint8_t crew);
// The seed switch alone.
[[nodiscard]] std::optional<uint64_t> seed_switch(const dunavrel_core::env::Environment& env);
// The level of `KOVARN_CAMPAIGN` with its people, difficulty, branches, pilot and recorder.
[[nodiscard]] std::optional<EnvCampaignStart> campaign_start_options_from_env(
    const dunavrel_core::env::Environment& env);
// Makes the first k players computer-driven, k the game's player count, and marks the crew
// piloted on a level.
void pilot_crew(dunavrel_core::GameState& game);

// The session's start-up level from the switches; it also notes the node the level books into
// and puts in its recorder.
[[nodiscard]] std::optional<std::pair<dunavrel_core::GameState, uint8_t>> start_from_switches(
    dunavrel_engine::World& world);
// Builds the node's level for the active run, writes the slot's pending attempt and installs
// the match; false (and nothing changed) when it cannot.
bool start_campaign_run(dunavrel_engine::World& world, std::string_view node_id);
// Update, while in the menu: asks once for the match state.
void enter_match_once(dunavrel_engine::SystemCtx& ctx);
// Update, added only when `KOVARN_CAMPAIGN_DIR` is set at start: F5 reloads the campaign data
// and the level.
void reload_campaign_on_f5(dunavrel_engine::SystemCtx& ctx);

// Update in a match: keeps the slot's pending attempt in step with the crew.
void autosave_campaign(dunavrel_engine::SystemCtx& ctx);
// Update in a match: books the finished level's result once.
void finish_campaign_level(dunavrel_engine::SystemCtx& ctx);
void book_finished_level(dunavrel_engine::World& world);
// After a lost level: restarts the selected run; true when it went back to its depth's start.
bool record_campaign_level_result(dunavrel_engine::World& world);
// A retry after a result (or the pause menu's restart).
void continue_campaign_after_result(dunavrel_engine::World& world);
// The results overlay's choice on a campaign level.
void apply_campaign_result_choice(dunavrel_engine::World& world, uint64_t option);

// ---- replay tapes ---------------------------------------------------------------------------

// "{level}-{secs}.tape", the level id kept to [A-Za-z0-9._-] (anything else "_"), so that no id
// leaves the folder.
[[nodiscard]] std::string tape_file_name(std::string_view level_id, uint64_t unix_secs);
// Writes the recorder's tape once into the folder of `KOVARN_RECORD`.
void record_tape_file(Recorder& recorder, const dunavrel_core::env::Environment& env,
                      uint64_t unix_secs);
// OnExit of the match state: the tape written if it was not, and the recorder removed.
void flush_campaign_tape(dunavrel_engine::SystemCtx& ctx);
// One fixed step's local inputs into the recorder's tape; a paused step holds its input.
void record_step_inputs(Recorder& recorder, const std::vector<uint8_t>& bytes, bool paused);

// ---- the Boss Rush ------------------------------------------------------------------------------

// "5c2p": the rush's number of bosses and people.
[[nodiscard]] std::string rush_key(std::size_t bosses, uint8_t people);
// Writes the result under the key when none is there or it took strictly fewer ticks.
bool rush_record_update(std::map<std::string, RushRecord>& records, const std::string& key,
                        uint64_t ticks, uint32_t continues);
void start_campaign_rush(dunavrel_engine::World& world);
void advance_campaign_rush(dunavrel_engine::World& world, const dunavrel_core::LevelEnd& end);
// The result options' codes: 0 next boss, 1 go on, 2 leave the rush, 3 mine map.
[[nodiscard]] std::vector<uint8_t> campaign_result_choices(const Campaign& campaign, bool last_won);
// One continue: counted, the lives refilled.
void spend_rush_continue(Campaign& campaign);
// The lives of a continue: 2 x (people - 1) + the difficulty's lives of one person.
[[nodiscard]] uint8_t rush_continue_lives(const dunavrel_core::BossRush& rush);

// ---- run queries and texts ----------------------------------------------------------------------

[[nodiscard]] std::optional<dunavrel_core::CampaignRun> active_campaign_run(
    const Campaign& campaign);
[[nodiscard]] std::optional<dunavrel_core::CampaignRun> selected_slot_run(const Campaign& campaign);
[[nodiscard]] uint8_t race_unlocked_by_boss(std::string_view node_id);
[[nodiscard]] std::vector<uint8_t> campaign_playable_races(const Campaign& campaign);
[[nodiscard]] bool campaign_gold_ending_earned(const Campaign& campaign);
[[nodiscard]] bool campaign_slot_has_playable_nodes(const Campaign& campaign, std::size_t slot);
// "{label}\n{name}"; the final boss reads as the Golden Heart until `reveal`.
[[nodiscard]] std::string format_campaign_level_title(uint8_t lang,
                                                      const dunavrel_core::CampaignLevel& level,
                                                      bool reveal);
// Text 0-112 of the campaign's table: language 0 Portuguese, 1 English, any other Spanish.
[[nodiscard]] std::string_view campaign_text(uint8_t lang, uint8_t index);
// Books every slot's pending attempt into its run and saves; nothing without one.
void book_pending_attempts(dunavrel_engine::World& world);
// The same on the saves alone; gives whether any attempt was there and whether the selected
// slot's run went back to its depth's start.
struct Booked {
    bool any = false;
    bool depth_reset = false;
};
Booked book_attempts(Saves& saves, std::optional<uint8_t> selected);

// Loads the saves and registers the booking, autosave, tape and reload systems; the start-up
// jump with `KOVARN_CAMPAIGN` (not with `KOVARN_AUTOSHOT`); fills the seams of the session,
// the results, the HUD and the looks.
void plugin(dunavrel_engine::App& app);

}  // namespace dunavrel_client::campaign
