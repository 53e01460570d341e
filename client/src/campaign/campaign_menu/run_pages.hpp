// The run page, its action panel and the Mine Journal: what they share, and the rules of their
// layout that the tests read.
#pragma once

#include <cstdint>
#include <optional>
#include <utility>

#include "client/src/campaign/campaign_menu/parts.hpp"
#include "client/src/campaign/campaign_menu/story_nodes.hpp"

namespace dunavrel_client::campaign_menu {

// Carried by every button of the run page that the run page's focus can reach.
struct RunFocusEntry {
    uint8_t focus = 0;
};

// The run page's widths: narrow below 380; the width of most action buttons, and of Go down
// and the action column.
struct RunPageWidths {
    bool narrow = false;
    float column = 126.0f;
    float action = 126.0f;
};
[[nodiscard]] RunPageWidths run_page_widths(float width, bool large);

// The six journal entries around the focus row: the selected entry, the first shown and one
// past the last shown.
struct JournalWindow {
    uint32_t selected = 0;
    uint32_t first = 0;
    uint32_t end = 0;
};
[[nodiscard]] JournalWindow journal_window(uint32_t focus, uint32_t count);

// A crew race's colour (0 and any value past the races: gold).
[[nodiscard]] LinearColor race_colour(uint8_t race);

// What the run page hands its action panel.
struct RunPanelContext {
    const dunavrel_core::CampaignLevel* level = nullptr;
    bool open = false;
    bool coop = false;
    const dunavrel_core::CampaignRun* run = nullptr;
    const dunavrel_core::MineMap* map = nullptr;
    const dunavrel_core::Node* node = nullptr;
    dunavrel_core::Medals medals;
    bool crew_choice = false;
    bool large = false;
    RunPageWidths widths;
    bool host = false;
    const RoomView* room = nullptr;
};

// The run page's key hints at the view's focus.
[[nodiscard]] std::vector<KeyHintEntry> run_page_hints(const ScreenContext& ctx, bool coop,
                                                       bool host);

void build_run_page(ChildCommands& root, const ScreenContext& ctx);
void build_mine_journal_page(ChildCommands& root, const ScreenContext& ctx);
void build_action_panel(ChildCommands& panel, const ScreenContext& ctx, const RunPanelContext& run);

namespace sprites {
inline constexpr uint64_t PANEL = assets::UI_FRAMES[1];               // 137
inline constexpr uint64_t BUTTON_OFF = assets::UI_FRAMES_2[2];        // 2467
inline constexpr uint64_t LOCK = assets::CAMPAIGN_UI_ICONS[13];       // 2735
inline constexpr uint64_t CREW_CARD = assets::HOME_CARD_FRAMES[0];    // 10607
inline constexpr uint64_t SEAT_BADGES = assets::COLOUR_PORTRAITS[0];  // 2324 to 2327
}  // namespace sprites

}  // namespace dunavrel_client::campaign_menu
