// The results overlay that takes over the match screen when a match is over: the podium of the
// arena modes and the rows of battle royale, with counting scores, hopping miners, emote
// balloons and confetti, and the options that play again or go back. The operations of the modules
// above (online play, the campaign, the editor, adverts, map ratings) go through one seam,
// `Neighbours`.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "client/src/base/assets/assets.hpp"
#include "client/src/base/texts/texts.hpp"
#include "client/src/base/ui_kit/ui_kit.hpp"
#include "client/src/match/input/input.hpp"
#include "client/src/match/looks/looks.hpp"
#include "client/src/match/session/session.hpp"
#include "core/src/rules/results.hpp"
#include "core/src/state/game.hpp"
#include "engine/src/app/app.hpp"
#include "engine/src/ecs/commands.hpp"
#include "engine/src/render/math.hpp"

namespace dunavrel_client::results {

using dunavrel_engine::render::LinearColor;

// A resource: the focused option and the real-time second the overlay was built.
struct ResultsState {
    uint64_t selected = 0;
    float opened_at = 0.0f;
    friend bool operator==(const ResultsState&, const ResultsState&) = default;
};

// Seconds after the build before an option can be taken by pointer, key or pad.
inline constexpr float CHOICE_GUARD_SECS = 1.0f;

// On the overlay's root, one per overlay.
struct ResultsOverlay {};
// On the column holding the standard options (the offers join it).
struct OptionsBox {};
// On the row of the standard options inside it.
struct OptionsRow {};
// On each option button.
struct ResultsOption {};
// On the frame image inside each option button.
struct OptionFrame {
    uint64_t index = 0;
};
// On the headline text (it lands with a bounce).
struct Headline {};
// On each medal of a level's results, earned or not.
struct LevelMedal {
    bool earned = false;
};
// The slot the rank panel fills after a ranked match.
struct RankPanelSlot {};

// A falling piece of confetti: its top-left corner in the overlay (y down), its velocity and
// its spin.
struct Confetto {
    float x = 0.0f;
    float y = 0.0f;
    float vx = 0.0f;
    float vy = 0.0f;
    float spin = 0.0f;  // rad/s
    friend bool operator==(const Confetto&, const Confetto&) = default;
};

// A miner on the podium: the first picture of its sprite set, and whether it cheers.
struct PodiumMiner {
    uint64_t first_frame = 0;
    bool celebrating = false;
    uint8_t slot = 0;  // the player it stands for
};
// The player colour's overalls over a podium miner without a look, frame for frame with it (the
// miner's node carries the hop).
struct PodiumOutfit {
    PodiumMiner set;
};
// A still layer over a podium miner without a look: its face or its hat.
struct PodiumLayer {};
// The emote balloon over one podium miner, showing player `slot`'s emote.
struct PodiumBalloon {
    uint64_t slot = 0;
};
// A text counting from 0 up to `target`, the number followed by `suffix_one` while it reads 1,
// else by `suffix_other`.
struct CountUp {
    int32_t target = 0;
    std::string suffix_one;
    std::string suffix_other;
};

// ---- what the overlay asks of the modules above ---------------------------------------------

// A member of an online match, by seat.
struct OnlineMember {
    uint8_t kind = 2;  // 2 is a player without a rank (no league badge)
    int32_t rating = 0;
    std::vector<std::string> emotes;
};
// The online part of the running match beyond its seat.
struct OnlineView {
    bool ranked = false;  // played from the ranked queue
    bool group = false;   // a ranked match played with a group
    std::vector<OnlineMember> members;
};
// The figures of a Boss Rush shown after its last boss.
struct RushSummaryView {
    bool had_record = false;
    uint64_t previous = 0;  // the best time before this rush, ticks
    uint64_t ticks = 0;     // this rush's
    uint32_t continues = 0;
    bool new_record = false;
    std::vector<std::pair<std::string, uint32_t>> bosses;  // boss level id, ticks, in rush order
    friend bool operator==(const RushSummaryView&, const RushSummaryView&) = default;
};
// The campaign's state as far as the results read it.
struct CampaignView {
    bool coop_link = false;     // the online co-op campaign link is up
    bool rush = false;          // a boss-rush run is active
    bool level_booked = false;  // the finished level is booked and saved
    bool story_run = false;     // a story run of this player's is active
    bool gold_ending = false;   // the run has earned the gold ending
    std::size_t rush_beaten = 0;
    std::size_t rush_bosses = 0;
    uint64_t rush_ticks = 0;
    std::optional<RushSummaryView> rush_summary;
    // The options after a rush level, by the campaign's codes: 0 next boss, 1 go on, 2 leave
    // the rush, 3 mine map; the campaign takes them back by their position.
    std::vector<uint8_t> rush_choices;
};

// A resource of operations, each installed by its module in the program (the seam test checks
// that none is left empty); in an app without that module an operation does nothing and a query
// gives the neutral answer (a local match, no campaign, no test run). The plugin installs
// `restart_match` (the session's); tests install recording fakes.
struct Neighbours {
    std::function<OnlineView(const dunavrel_engine::World&)> online;
    std::function<CampaignView(const dunavrel_engine::World&)> campaign;
    // A test run or map play record exists; it was started as a map play (same map again).
    std::function<bool(const dunavrel_engine::World&)> test_run;
    std::function<bool(const dunavrel_engine::World&)> map_play;
    // 1 while a test run from the editor plays, 2 a map from the map browser, 0 otherwise.
    std::function<uint8_t(const dunavrel_engine::World&)> map_play_origin;
    // The ranked modes chosen for the queue; empty for the default list.
    std::function<std::vector<uint8_t>(const dunavrel_engine::World&)> ranked_modes;

    std::function<void(dunavrel_engine::World&)> restart_match;
    std::function<void(dunavrel_engine::World&)> leave_online_match;
    std::function<void(dunavrel_engine::World&)> back_to_group;
    std::function<void(dunavrel_engine::World&)> leave_room;
    std::function<void(dunavrel_engine::World&, const std::vector<uint8_t>& modes)>
        join_ranked_queue;
    std::function<void(dunavrel_engine::World&)> drop_online_sync;
    std::function<void(dunavrel_engine::World&)> back_to_editor;
    std::function<void(dunavrel_engine::World&)> start_map_match;  // the test run's map again
    std::function<void(dunavrel_engine::World&, uint8_t code)> send_campaign_online_msg;
    // The option taken after a campaign level (story or boss rush), by its index: the campaign
    // decides what it does.
    std::function<void(dunavrel_engine::World&, uint64_t index)> apply_campaign_result_choice;
    // Asks the rewarded-advert flow for its advert (it holds the account, offer and stage).
    std::function<void(dunavrel_engine::World&)> request_advert;
    std::function<void(dunavrel_engine::World&)> rate_after_online_match;
    std::function<void(dunavrel_engine::World&)> rate_after_local_match;
};

// ---- words and figures ----------------------------------------------------------------------

// "You placed 3rd of 8".
[[nodiscard]] std::string results_headline_text(texts::Language lang, uint8_t place,
                                                std::size_t total);
// "{} - {}": the mode's name and the end word; an unknown mode byte reads as deathmatch.
[[nodiscard]] std::string final_mode_line(texts::Language lang, dunavrel_core::Mode mode);
// Minutes and seconds of a count of ticks: 3659 gives "1:00", 119 "0:01".
[[nodiscard]] std::string survival_time(uint32_t ticks);
// A Boss Rush's time: minutes and seconds, from an hour on with the hours before them
// (216,000 ticks give "1:00:00").
[[nodiscard]] std::string rush_time(uint64_t ticks);

// The level panel's headline: cleared, out of lives, or during a rush the bosses beaten and
// at the end the rush complete.
[[nodiscard]] std::string level_headline(texts::Language lang, bool cleared,
                                         const CampaignView& campaign);
// The level panel's option labels, in the order their positions are taken.
[[nodiscard]] std::vector<std::string> level_options(texts::Language lang, bool cleared,
                                                     bool online_without_run, bool custom,
                                                     uint8_t map_play_origin,
                                                     const CampaignView& campaign);
// A colour moved the fraction `p` of the way to white (`toward_white`) or black, in sRGB.
[[nodiscard]] LinearColor mixed(const std::array<float, 3>& srgb, float p, bool toward_white);

// The indices into the round results of the places the podium shows, left to right: second,
// first, third, fourth, as far as there are results.
[[nodiscard]] std::vector<std::size_t> podium_order(std::size_t results);
// A player's share of the open cells in percent, rounded down (open cells taken as at least 1).
[[nodiscard]] int32_t paint_share(int32_t painted, int32_t open_cells);
// The figures line of a podium row: gold rush's bag, picks, spills and deaths, else the
// knock-outs, deaths and self-knock-outs.
[[nodiscard]] std::string figures_line(texts::Language lang, dunavrel_core::Mode mode,
                                       const dunavrel_core::RoundResult& result);
// The counting score of a podium row: its target and suffixes.
[[nodiscard]] CountUp score_count_up(texts::Language lang, dunavrel_core::Mode mode,
                                     const dunavrel_core::RoundResult& result, int32_t open_cells);

// Confetti piece `i` of 46 (0 to 45) and its colour.
inline constexpr std::size_t CONFETTI_PIECES = 46;
[[nodiscard]] Confetto confetto(uint32_t i);
[[nodiscard]] LinearColor confetto_colour(uint32_t i);

// The battle-royale rows: the first `limit` entries, the viewer's entry taking the last place
// when it is not among them.
[[nodiscard]] std::vector<std::size_t> listed_rows(std::size_t entries,
                                                   std::optional<std::size_t> viewer,
                                                   std::size_t limit);
// A team of a battle-royale match, grouped from the round results.
struct TeamRecord {
    std::vector<uint8_t> members;  // slots, ascending
    uint8_t team = 0;
    uint8_t place = 0;   // of the team's first record
    uint16_t kills = 0;  // the members' sum, saturating
    uint32_t time = 0;   // the longest survival
    friend bool operator==(const TeamRecord&, const TeamRecord&) = default;
};
[[nodiscard]] std::vector<TeamRecord> group_teams(
    std::span<const dunavrel_core::RoundResult> results,
    std::span<const dunavrel_core::PlayerState> players);

// ---- animations, as functions of the time since the build ------------------------------------

struct MinerPose {
    uint64_t sprite = 0;
    float offset = 0.0f;  // px, negative is up
    friend bool operator==(const MinerPose&, const MinerPose&) = default;
};
[[nodiscard]] MinerPose podium_miner_pose(const PodiumMiner& miner, float t);
// The number a count-up shows at `t`, and its text.
[[nodiscard]] int32_t count_up_value(int32_t target, float t);
[[nodiscard]] std::string count_up_text(const CountUp& count, float t);
[[nodiscard]] float headline_scale(float t);
// One step of a piece: `dt` capped at 0.05 s, the sway by the absolute clock `now`, and the
// wrap from below 300 px to above the top.
void step_confetto(Confetto& piece, float dt, float now);

// ---- navigation and choices ------------------------------------------------------------------

// The focus after one navigation action over `n` options (directions wrap; confirm and back
// keep it).
[[nodiscard]] uint64_t navigate_focus(uint64_t selected, uint64_t n, input::NavAction action);
// The wording of the standard options: 0 local, 1 a room, 2 ranked, 3 ranked with a group.
[[nodiscard]] uint8_t results_context(bool online, const OnlineView& view);

// Takes option `index`: restarts, goes back to the room, the menu, the group, the queue, the
// campaign map or the editor, by the kind of match.
void apply_results_choice(dunavrel_engine::World& world, uint64_t index);
// An option pressed by the pointer: taken only once the guard second has passed.
void results_press_command(dunavrel_engine::World& world, uint64_t index);

// ---- building --------------------------------------------------------------------------------

// What the panels are built from, gathered once by `show_results_overlay`; borrowed for the
// build.
struct Build {
    const session::Match* match = nullptr;
    texts::Language lang = texts::Language::En;
    ui_kit::Kit kit;
    const looks::Outfits* outfits = nullptr;  // none: nobody wears a look
    const looks::Races* races = nullptr;      // none: each slot plays race slot mod 4
    const looks::Worn* worn = nullptr;
    std::vector<std::string> own_emotes;  // the local player's worn emotes
    OnlineView online;
    CampaignView campaign;
    uint8_t map_play_origin = 0;
    // The name of the custom level being played, when one is known.
    std::optional<std::string> custom_level_name;
    bool landscape = true;  // the canvas is at least as wide as high
};

// The overlay root (with confetti when asked); returns the entity that takes the content.
dunavrel_engine::Entity spawn_results_root(dunavrel_engine::Commands& commands, const Build& b,
                                           bool confetti);
void spawn_confetti(dunavrel_engine::EntityCommands& parent, bool confetti);
void spawn_results_title(dunavrel_engine::ChildCommands& parent, const Build& b,
                         std::string mode_text, std::string headline, LinearColor colour);
void spawn_rank_panel_slot(dunavrel_engine::ChildCommands& parent, const Build& b);
void spawn_match_options(dunavrel_engine::ChildCommands& parent, const Build& b, uint8_t context);
dunavrel_engine::Entity spawn_results_option(dunavrel_engine::ChildCommands& parent, const Build& b,
                                             uint64_t index, std::string label, float width,
                                             float height);
// The panels.
void build_podium_results(dunavrel_engine::Commands& commands, const Build& b);
// The level panel of a campaign level, a Boss Rush fight or a custom level: nothing while the
// level has no outcome.
void build_level_results(dunavrel_engine::Commands& commands, const Build& b);
void build_match_results(dunavrel_engine::Commands& commands, const Build& b);

// ---- systems ---------------------------------------------------------------------------------

// Update: builds the overlay in the first frame that sees the match over (during a boss rush
// once the level is booked), removes it when the match leaves that phase.
void show_results_overlay(dunavrel_engine::SystemCtx& ctx);
// Update: the keys, pads and phones over the options, once the guard second has passed.
void navigate_results_options(dunavrel_engine::SystemCtx& ctx);
// Update: miners, balloons, count-ups, the headline and the confetti.
void animate_results_podium(dunavrel_engine::SystemCtx& ctx);

// The crate offer's button: not a results option, so the keys and pads pass it by; a pointer
// press opens the crate overlay.
struct CrateOption {};
// The rewarded advert's button, results option 2.
struct AdOption {};
// Update, while an options box stands: the crate offer while crates wait unopened, with the
// count it was built with; the advert's offer after a ranked online match while an advert is
// ready (the focus back on option 0 when it goes while focused).
void update_crate_option(dunavrel_engine::SystemCtx& ctx);
void update_ad_option(dunavrel_engine::SystemCtx& ctx);

// Seam: the map-rating question holds the overlay's navigation back (the rating module writes
// it); false while absent.
struct RatingQuestionUp {
    bool on = false;
};

// Inserts `ResultsState` and `Neighbours`, registers the group of systems, which runs in
// `AppState::InMatch` while a match exists, and declares the seams above.
void plugin(dunavrel_engine::App& app);

}  // namespace dunavrel_client::results
