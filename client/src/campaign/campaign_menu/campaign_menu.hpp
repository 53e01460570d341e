// The campaign menu: the screen of the campaign map state. Its view (`MenuView`), the one root
// under which the current page is built again whenever something it shows changed, the input
// of keys, pads and phone pads, the notices on entering the campaign, the actions every press
// ends in, and the saved-games and new-game pages.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "client/src/campaign/campaign/campaign.hpp"
#include "client/src/campaign/campaign_menu/story_nodes.hpp"
#include "core/src/campaign/files/campaign_map.hpp"
#include "core/src/campaign/level.hpp"
#include "engine/src/app/app.hpp"
#include "engine/src/ecs/commands.hpp"
#include "engine/src/ecs/world.hpp"

namespace dunavrel_client::assets {
struct GameAssets;
}

namespace dunavrel_client::campaign_menu {

// ---- The view ---------------------------------------------------------------------------------

enum class PageTag : uint8_t {
    SavedGames = 0,
    NewGame = 1,
    Story = 2,
    Journal = 3,
    Credits = 4,
    Run = 5,
    CreditChoice = 6,
};

// The page shown with its argument: the save slot a new game fills, the ending the credits
// show. Set whole, so that tag and argument always go together.
struct MenuPage {
    PageTag tag = PageTag::SavedGames;
    uint8_t new_game_slot = 0;
    uint8_t ending = 0;
    static MenuPage saved_games() { return {}; }
    static MenuPage new_game(uint8_t slot) { return {PageTag::NewGame, slot, 0}; }
    static MenuPage credits(uint8_t ending) { return {PageTag::Credits, 0, ending}; }
    static MenuPage of(PageTag tag) { return {tag, 0, 0}; }
    friend bool operator==(const MenuPage&, const MenuPage&) = default;
};

// What follows a story when it ends.
enum class StoryFollowUp : uint8_t { Close = 0, StartNode, Credits, Journal };
struct FollowUp {
    StoryFollowUp kind = StoryFollowUp::Close;
    std::string node;    // StartNode
    uint8_t ending = 0;  // Credits
    friend bool operator==(const FollowUp&, const FollowUp&) = default;
};

// The story on the story page: the frames to show (indices into the story's), the one shown,
// when it was put up (real-time seconds) and whether its text shows whole.
struct StoryView {
    std::string id;
    std::vector<std::size_t> frames;
    FollowUp follow_up;
    std::size_t cursor = 0;
    float shown_at = 0.0f;
    bool revealed = false;
    friend bool operator==(const StoryView&, const StoryView&) = default;
};

inline constexpr uint8_t NO_CARD = 255;

// A line of the crew: the run page's crew card.
struct CrewLine {
    std::string speaker;              // "goblin", "anao", "humano", ...
    std::array<std::string, 3> name;  // pt, en, es
    std::array<std::string, 3> text;  // pt, en, es
    float since = 0.0f;               // real-time seconds when raised
    uint8_t line_kind = NO_CARD;      // voice line; 255 is no card
    friend bool operator==(const CrewLine&, const CrewLine&) = default;
};

// A resource: everything the campaign menu's pages show that is not the campaign's own. Every
// write marks it changed, which rebuilds the screen.
struct MenuView {
    MenuPage page;
    std::optional<uint8_t> pending_delete;  // the slot whose Delete was pressed once
    std::string node;                       // the selected level node
    std::optional<StoryView> story;
    CrewLine crew_card;
    uint32_t row = 0;
    float credits_since = 0.0f;
    std::array<uint16_t, campaign::SAVE_SLOTS> milestones{};
    bool delete_focused = false;
    bool bosses_focused = false;
    bool friendly_fire = false;
    uint8_t difficulty = 1;  // 0 Easy, 1 Normal, 2 Hard
    uint8_t focus = 0;       // run page: 0 the level list, 1-9 its buttons
    friend bool operator==(const MenuView&, const MenuView&) = default;
};

// The one root node of the screen.
struct Root {};

// ---- Seams: what other modules write ----------------------------------------------------------

// The story flow opens a story: its id, what follows it and whether it is recorded as seen;
// true when it opened.
struct StoryRequest {
    std::string id;
    FollowUp follow_up;
    bool record_seen = false;
};
struct AdvanceStory {
    bool (*run)(dunavrel_engine::World&, const StoryRequest&) = nullptr;
};
// The story flow shows a crew line as the crew card (with its voice).
struct ShowCrewLine {
    void (*run)(dunavrel_engine::World&, const CrewLine&) = nullptr;
};
// The crew's line about a beaten boss's node at a time, if it has one.
struct PostBossLine {
    std::optional<CrewLine> (*run)(dunavrel_engine::World&, std::string_view node,
                                   float secs) = nullptr;
};
// The story flow's commands behind the story, credits and crew-card keys.
enum class StoryKey : uint8_t { Next = 0, Back, Skip, EndCredits, DismissLine };
struct StoryCommand {
    void (*run)(dunavrel_engine::World&, StoryKey) = nullptr;
};
// What the run page gives the campaign map's node panel: the selected node of the map, its
// level (none when the catalogue lacks it), whether it may be entered, its medals and the run.
struct NodePanelRequest {
    const dunavrel_core::CampaignLevel* level = nullptr;
    bool open = false;
    uint8_t language = 1;
    const campaign::Campaign* campaign = nullptr;
    const MenuView* view = nullptr;
    bool online = false;
    const dunavrel_core::CampaignRun* run = nullptr;
    const dunavrel_core::MineMap* map = nullptr;
    const dunavrel_core::Node* node = nullptr;
    dunavrel_core::Medals medals;
    bool touch = false;
};
// The campaign map's node panel: the level's thumbnail (made once per level), name, objective,
// medals and status line, built under `parent`.
struct MapThumbnails {
    void (*run)(dunavrel_engine::World&, dunavrel_engine::ChildCommands& parent,
                const NodePanelRequest&) = nullptr;
};
// One member of the online room, in seat order.
struct RoomMember {
    std::string name;
    bool connected = false;
    friend bool operator==(const RoomMember&, const RoomMember&) = default;
};
// The online room this client is in.
struct RoomView {
    std::string code;
    std::vector<RoomMember> members;
    uint8_t host = 0;  // seat index
    uint8_t you = 0;   // this client's seat
    friend bool operator==(const RoomView&, const RoomView&) = default;
};
// The game-server link: in a room, and whether this client hosts it; the room itself.
struct LinkState {
    bool in_room = false;
    bool host = false;
    std::optional<RoomView> room;
};
// The online co-op's actions behind the run page and the credit choice.
enum class CoopAction : uint8_t {
    HostOnlineCampaign = 0,
    SendCampaignSelection,
    ChooseCreditSlot,
    ApplyOnlineStoryEvent,
    LeaveCoopRoom,
    CopyRoomLink,
    SendCampaignPick,
    SendBotCount,
};
struct CoopActions {
    void (*run)(dunavrel_engine::World&, CoopAction, uint64_t value,
                std::string_view node) = nullptr;
};
// The editor: resets its session and opens the community browser on challenge maps, returning
// to the campaign menu when left.
struct EnterEditor {
    void (*run)(dunavrel_engine::World&) = nullptr;
};

// ---- Systems -----------------------------------------------------------------------------------

// Update in the campaign map state: keys, pads and phone pads into view changes and actions.
void campaign_menu_input(dunavrel_engine::SystemCtx& ctx);
// Update in the campaign map state, after the input: builds the screen again when the view, the
// campaign, the layout size, the phone-pad count or the input kind changed, or no root exists.
void rebuild_campaign_menu(dunavrel_engine::SystemCtx& ctx);
// On entering the campaign map state: books the pending attempts, puts the view at its start
// and raises at most one notice.
void campaign_menu_notices(dunavrel_engine::SystemCtx& ctx);

// ---- The screen --------------------------------------------------------------------------------

// What a page is built from.
struct ScreenContext {
    const MenuView* view = nullptr;
    const assets::GameAssets* assets = nullptr;
    uint8_t language = 1;
    const campaign::Campaign* session = nullptr;
    std::string_view confirm_key = "Enter";
    std::string_view back_key = "Esc";
    float width = 480.0f;
    uint32_t pads = 0;
    std::array<uint32_t, 2> layout{480, 270};
    float clock = 0.0f;
    LinkState net;
    // The campaign map's node panel of the run page; nothing without the campaign map.
    std::function<void(dunavrel_engine::ChildCommands&, const NodePanelRequest&)> node_panel;
    bool touch = false;
    bool story_all = false;  // `KOVARN_STORY_ALL` unlocks every story of the journal
};

// The UI size the screen is laid out in.
[[nodiscard]] std::array<uint32_t, 2> menu_layout_size(const dunavrel_engine::World& world);

// Builds the view's page under `parent` (the root).
void build_campaign_menu_screen(const ScreenContext& ctx, dunavrel_engine::EntityCommands parent);

// The saved-games page's layout for a width.
struct SavedGamesLayout {
    bool compact = false;
    float card_width = 300.0f;
    bool side = false;
    bool wide = false;
};
[[nodiscard]] SavedGamesLayout saved_games_layout(float width, bool any_run);
// The new-game page's layout: compact below 320, and the panel width.
struct NewGameLayout {
    bool compact = false;
    float panel_width = 306.0f;
};
[[nodiscard]] NewGameLayout new_game_layout(float width);
// "H:MM" of ticks of 1/60 s.
[[nodiscard]] std::string play_time_text(uint64_t ticks);

// The open node next to the selected one over the run and the map: `first` steps along the
// route order, else `second` steps among the nodes of the same row; none past either end.
[[nodiscard]] std::optional<std::string> neighbour_level_node(const dunavrel_core::MineMap& map,
                                                              const dunavrel_core::CampaignRun& run,
                                                              std::string_view selected,
                                                              int32_t first, int32_t second);

// The Samples milestone of a run on a map: the required count once complete, else 20, 10, 0.
[[nodiscard]] uint16_t samples_milestone(const dunavrel_core::CampaignRun& run,
                                         const dunavrel_core::MineMap& map);

// ---- Actions: each runs with the whole world; queue them with `queue_action` -----------------

void open_campaign_slot(dunavrel_engine::World& world, uint8_t row);
void delete_campaign_slot(dunavrel_engine::World& world, uint8_t slot);
void start_new_campaign(dunavrel_engine::World& world, uint8_t slot);
void pick_campaign_difficulty(dunavrel_engine::World& world, uint8_t difficulty);
void toggle_friendly_fire(dunavrel_engine::World& world);
void leave_new_game_page(dunavrel_engine::World& world);
void leave_campaign_menu(dunavrel_engine::World& world);
// The saved-games row's confirm: Delete, Boss Rush or open, as the focus flags say.
void confirm_slot_row(dunavrel_engine::World& world, uint8_t row, bool delete_focused,
                      bool bosses_focused);
void cycle_campaign_people(dunavrel_engine::World& world, int32_t step);
void cycle_campaign_bots(dunavrel_engine::World& world, int32_t step);
void campaign_menu_pick_race(dunavrel_engine::World& world, int32_t step);
void campaign_menu_rush_action(dunavrel_engine::World& world, uint8_t slot);
void campaign_menu_go_down(dunavrel_engine::World& world);
void pick_campaign_node(dunavrel_engine::World& world, const std::string& node);
void open_mine_journal(dunavrel_engine::World& world);
void replay_journal_story(dunavrel_engine::World& world, uint32_t entry);
void journal_cursor_back(dunavrel_engine::World& world);
void journal_cursor_forward(dunavrel_engine::World& world, uint32_t count);
void leave_mine_journal(dunavrel_engine::World& world);
void leave_run_page(dunavrel_engine::World& world);
// Whether the journal may show and replay a story: seen, or `KOVARN_STORY_ALL` set but not "0".
[[nodiscard]] bool story_unlocked(dunavrel_engine::World& world,
                                  const dunavrel_core::CampaignRun& run, std::string_view id);

// Appends an action to the queue; it runs with the world, then the commands it queued apply.
template <class F>
void queue_action(dunavrel_engine::Commands commands, F action) {
    commands.add([action = std::move(action)](dunavrel_engine::World& world) mutable {
        action(world);
        world.flush();
    });
}
// Sound 17 without an action.
void queue_cursor_sound(dunavrel_engine::Commands commands);

// Inserts the view, registers the notices on entering the campaign map and the input and
// rebuild pair in it; tells the menu that the campaign is here.
void plugin(dunavrel_engine::App& app);

}  // namespace dunavrel_client::campaign_menu
