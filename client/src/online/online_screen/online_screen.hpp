// The online play screen (the menu's screen kind 6) and the ranked queue screen (kind 7). Kind 6
// shows one card a ranked mode with the player's league, rank and record in it, the squads card,
// the player and season pass panels, the any-mode switch and the find button, and below them the
// league progress line; kind 7 shows the modes being searched, the wait, the queue's count and
// Cancel, or the match found. Both are rebuilt whole by the menu's screen system; every card and
// button is the face of one of the screen's entries, pressed through the menu's rows.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "client/src/base/settings/settings.hpp"
#include "client/src/base/ui_kit/ui_kit.hpp"
#include "client/src/link/online_ui/online_ui.hpp"
#include "client/src/shell/menu/menu.hpp"
#include "client/src/shell/menu_screen/menu_screen.hpp"
#include "engine/src/app/app.hpp"

namespace dunavrel_client::assets {
struct GameAssets;
}
namespace dunavrel_client::editor::icons {
struct Icons;
}
namespace dunavrel_client::api {
struct ModeRating;
}

namespace dunavrel_client::online_screen {

using Lang = settings::Language;
using ui_kit::ChildCommands;
using ui_kit::LinearColor;
// A screen entry: its kind, and its value (a mode card's mode index) as the payload.
using FocusItem = menu_screen::FocusEntry;
// The layout numbers of both screens.
using OnlinePanelGeometry = menu_screen::OnlineGeometry;

// The entry kinds of the two screens.
inline constexpr uint8_t ITEM_CARD = 8;     // a mode card, value the ranked mode 0-3
inline constexpr uint8_t ITEM_ANY = 9;      // the any-mode switch
inline constexpr uint8_t ITEM_FIND = 10;    // the find button
inline constexpr uint8_t ITEM_SQUADS = 11;  // the battle-royale squads card
inline constexpr uint8_t ITEM_CANCEL = 12;  // the queue's Cancel

inline constexpr uint8_t RANKED_MODES = 4;
inline constexpr uint8_t MODE_BATTLE_ROYALE = 4;
inline constexpr uint8_t MODE_CAMPAIGN = 5;  // the last mode with a rating
inline constexpr uint8_t SQUAD_SIZE = 4;

// Directions of a focus step.
inline constexpr uint8_t STEP_UP = 0;
inline constexpr uint8_t STEP_DOWN = 1;
inline constexpr uint8_t STEP_LEFT = 2;
inline constexpr uint8_t STEP_RIGHT = 3;

// ---- Geometry, focus and entries.

// The layout of a screen `width` x `height`; a window too short for the wide cards gives them no
// height rather than a negative one.
[[nodiscard]] OnlinePanelGeometry online_panel_geometry(bool large_controls, float width,
                                                        float height);
// The entry that takes the focus when `direction` is pressed on entry `focused`; none when the
// press leads nowhere (or to an entry the screen lacks).
[[nodiscard]] std::optional<uint64_t> online_focus_step(std::span<const FocusItem> items,
                                                        uint64_t focused, uint8_t direction,
                                                        bool narrow);
// The entries of a screen's rows: those of its online-option rows, in row order.
[[nodiscard]] std::vector<FocusItem> collect_action_entries(std::span<const menu::MenuRow> rows);

// ---- The ranked choice.

// The mode bytes to queue for: all four with `any`, else the chosen ones in order.
using online_ui::online_screen_ranked_modes;
// Whether mode card `mode` counts as chosen.
[[nodiscard]] bool card_selected(const online_ui::RankedChoice& choice, uint8_t mode);

// ---- The league rules as the screens show them.

// What a mode's rating makes of its card: league, division (0 in the top league), the points
// into the division, whether it was played, its gate league (1-3) and shield games.
struct LeagueView {
    uint8_t league = 0;
    uint8_t division = 1;
    uint32_t points = 0;  // the rating, a negative one as 0
    uint32_t in_division = 0;
    bool played = false;
    std::optional<uint8_t> gate;
    uint8_t shield = 0;
    [[nodiscard]] bool top() const { return division == 0; }
    [[nodiscard]] LinearColor colour() const;
    friend bool operator==(const LeagueView&, const LeagueView&) = default;
};
// None as a mode without a rating: no games, 0 points.
[[nodiscard]] LeagueView league_view(const api::ModeRating* rating);
// The rank line: "47/100" or "1800 points", and "#12" with a position; without a rating
// "Loading…" alone, or "Offline" once the account could not be had.
struct RankLine {
    std::string first;
    std::optional<std::string> second;
    friend bool operator==(const RankLine&, const RankLine&) = default;
};
[[nodiscard]] RankLine rank_line_texts(Lang lang, const api::ModeRating* rating,
                                       bool offline = false);
// "no games yet", "1 win in 3", "2 wins in 5".
[[nodiscard]] std::string win_line(Lang lang, uint32_t wins, uint32_t games);
// The progress text of a rating: the shield, the gate, or the points to the next league; none
// from the top league on.
[[nodiscard]] std::optional<std::string> league_progress_text(Lang lang,
                                                              const api::ModeRating& rating);
// The mode's rating in the account, by the mode's key ("classic" … "battle_royale", "campaign"
// past them): a mode the account has not played has a rating of no games; none without the
// account.
[[nodiscard]] const api::ModeRating* mode_rating(const online_ui::OnlineUi* online, uint8_t mode);
// Whether the account's request failed and no account is loaded: the ratings will not come.
[[nodiscard]] bool ratings_offline(const online_ui::OnlineUi* online);
// The mode's name and picture.
[[nodiscard]] std::string mode_name(Lang lang, uint8_t mode);
[[nodiscard]] uint64_t mode_sprite(uint8_t mode);

// ---- The side panels.

// What the player summary shows: "Loading…" alone without the account.
struct PlayerSummary {
    bool loaded = false;
    std::string name;
    std::string points;                   // the total, with its sign when negative
    std::optional<std::string> position;  // "#3 overall"
    friend bool operator==(const PlayerSummary&, const PlayerSummary&) = default;
};
[[nodiscard]] PlayerSummary player_summary(Lang lang, const online_ui::OnlineUi* online);
// What the pass panel shows; none when it is not shown at all.
struct PassPanel {
    bool ready = false;   // without ready data: "Loading…"
    std::string level;    // "Lv 12"
    float fill = 0.0f;    // the experience bar, 0-1
    std::string xp;       // "500/1000 XP" or "Max level"
    std::string today;    // "Today: 1000/1000 match XP"
    bool capped = false;  // the day's match experience reached its cap
    friend bool operator==(const PassPanel&, const PassPanel&) = default;
};
[[nodiscard]] std::optional<PassPanel> pass_panel(Lang lang, const online_ui::OnlineUi* online,
                                                  bool shown);

// ---- The queue screen's texts.

// "m:ss" of whole seconds.
[[nodiscard]] std::string queue_timer(uint32_t seconds);
// The seconds the timer shows: since the search began (0 without one), at least the server's.
[[nodiscard]] uint32_t queue_seconds(std::optional<float> started_at, float now,
                                     std::optional<uint32_t> server_waited);
// "1 person in the queue", "0 people in the queue".
[[nodiscard]] std::string queue_count_text(Lang lang, uint32_t count);

// The match the ranked queue found: its mode and when (the link's clock).
struct Found {
    uint8_t mode = 0;
    double at = 0.0;
    friend bool operator==(const Found&, const Found&) = default;
};

// ---- What the screens read.

struct OnlineScreenContext {
    std::vector<FocusItem> items;  // the screen's entries
    uint64_t focus = 0;            // an index into them
    const assets::GameAssets* assets = nullptr;
    const editor::icons::Icons* icons = nullptr;
    const online_ui::OnlineUi* online = nullptr;  // none: nothing loaded
    OnlinePanelGeometry geometry;
    Lang language = Lang::En;
    float scroll = 0.0f;  // the drag scroll's offset, for the narrow column
    float now = 0.0f;     // the menu's clock
    bool focus_shown = true;
    bool pass_shown = false;  // the pass panel has a place on this screen
    // The link's status line (text and style: 0 progress, 1 error, 2 hint) and the focused row's
    // hint.
    std::optional<std::pair<std::string, uint8_t>> link_status;
    std::optional<std::string> hint;
    // The queue: the server's last status and the found match.
    std::optional<dunavrel_protocol::QueueStatus> queue;
    std::optional<Found> found;

    [[nodiscard]] bool large() const { return geometry.touch; }
    [[nodiscard]] std::optional<uint64_t> index_of(uint8_t kind,
                                                   std::optional<uint64_t> value = {}) const;
    [[nodiscard]] bool focused_on(uint8_t kind, std::optional<uint64_t> value = {}) const;
};
[[nodiscard]] OnlineScreenContext online_screen_context(const menu_screen::ScreenInputs& in);

// The league progress line below the content: the link's status, else the focused entry's hint
// with the focused card's progress; on kind 7 only the link's status.
struct ProgressLine {
    std::string text;
    uint8_t style = 2;  // 0 progress banner, 1 error banner, 2 a centre message
    friend bool operator==(const ProgressLine&, const ProgressLine&) = default;
};
[[nodiscard]] std::optional<ProgressLine> league_progress_line(const OnlineScreenContext& ctx,
                                                               uint64_t screen_kind);
// How far above its one-line place the progress line `line` reaches (px): none, or a centre
// message on one line, 0; a banner on one line 1-2 px (its least height is a little over the
// strip's); more once it wraps. The narrow layout's action row and column rise by as much.
[[nodiscard]] float league_progress_rise(const OnlineScreenContext& ctx,
                                         const std::optional<ProgressLine>& line);

// ---- The builders.

void build_online_screen(ChildCommands& root, const OnlineScreenContext& ctx);
void build_ranked_queue_screen(ChildCommands& root, const OnlineScreenContext& ctx);
void build_league_progress(ChildCommands& root, const OnlineScreenContext& ctx,
                           const std::optional<ProgressLine>& line);
void spawn_progress_bar(ChildCommands& parent, const LinearColor& fill, float width, float height,
                        float fraction);
void spawn_division_bars(ChildCommands& parent, const LeagueView& league, float width);
void spawn_league_badge_block(ChildCommands& parent, const OnlineScreenContext& ctx,
                              const LeagueView& league, float width, float height, float factor);
void build_player_summary_panel(ChildCommands& parent, const OnlineScreenContext& ctx, float width);
void build_pass_progress_panel(ChildCommands& parent, const OnlineScreenContext& ctx, float width);

// The roles of the screens' nodes, for their tests and tools.
enum class OnlineRole : uint8_t {
    Card,     // value: the mode index
    Outline,  // a chosen card's outline, value the mode index
    Tick,     // a chosen card's tick, value the mode index
    Switch,
    Find,
    FindLabel,
    FindIcon,  // value: the mode
    Squads,
    Column,  // the narrow layout's scrolling column
    Summary,
    Pass,
    PassBar,
    Progress,
    Chip,  // the queue's mode chip, value the mode
    Timer,
    Count,
    FoundMode,  // value: the mode
    Cancel,
    Gate,
    Shield,
};
// Marks a node with its role and value; `text` carries the node's words where a test reads them.
struct OnlinePart {
    OnlineRole role = OnlineRole::Card;
    uint64_t value = 0;
};

// Installs kinds 6 and 7's builders (after the menu screen's plugin).
void plugin(dunavrel_engine::App& app);

}  // namespace dunavrel_client::online_screen
