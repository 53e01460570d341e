// The trophy road: menu screen kind 14, with the all-time peak and its league badge, the bar
// towards 1600 trophies, the season's line or the sign-in prompt, the ready-to-claim chip and the
// crate button; and the reward track of milestones, a vertical list in a narrow window, else a
// horizontal strip between two scroll arrows. The milestone cards, trophy chips and arrows, the
// claim and scroll commands, and the claim and activate actions.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "client/src/base/settings/settings.hpp"
#include "client/src/base/texts/texts.hpp"
#include "client/src/link/api/api.hpp"
#include "client/src/link/online_ui/online_ui.hpp"
#include "client/src/shell/menu/menu.hpp"
#include "engine/src/app/app.hpp"
#include "engine/src/render/math.hpp"

namespace dunavrel_client::assets {
struct GameAssets;
}

namespace dunavrel_client::trophy_road {

using dunavrel_engine::ChildCommands;
using dunavrel_engine::render::LinearColor;

// What one build of the screen reads, gathered by the dispatcher's builder.
struct RoadInputs {
    const assets::GameAssets* assets = nullptr;  // none: pictures without pages
    texts::Language language = texts::Language::En;
    api::TrophyRoadView view;
    uint8_t league = 0;  // of the all-time peak, 0 to 6
    bool signed_in = false;
    uint64_t claimable = 0;  // reached and not claimed; 0 signed out
    uint32_t crates = 0;     // waiting to be opened
    bool compact = false;    // the window is narrower than 400
    bool touch = false;      // the large-text layout
    std::vector<menu::MenuRow> rows;
    uint64_t focus = 0;
    bool highlight = true;  // the menu shows its focus
    bool claim_pending = false;
    int32_t claim_threshold = 0;
    float scroll = 0.0f;
};

// The league of a trophy count: 0 Gravel to 6 Black Diamond, a step each 300.
[[nodiscard]] uint8_t league_of(int32_t peak);
// The track's fills on either side of milestone `i`: towards it from the previous one, and from
// it towards the next (0 for the last).
struct Fills {
    float lower = 0.0f;
    float upper = 0.0f;
};
[[nodiscard]] Fills milestone_fills(const std::vector<api::MilestoneView>& milestones, size_t i,
                                    int32_t value);
// The player's value a milestone is measured against: the all-time peak, or the season's.
[[nodiscard]] int32_t scope_value(const api::TrophyRoadView& view, api::TrophyScope scope);

// The road the screen shows: the server's while the online menu holds one, else the built-in
// milestones measured against the best trophy count the online menu knows.
[[nodiscard]] api::TrophyRoadView road_of(const online_ui::OnlineUi& online,
                                          const settings::Settings& settings);

void build_trophy_road_screen(ChildCommands& panel, const RoadInputs& in);

// The widgets of the track.
struct CardSpec {
    texts::Language language = texts::Language::En;
    LinearColor reward_colour = LinearColor::white();
    bool signed_in = false;
    bool claiming = false;
    bool compact = false;
    bool touch = false;
    std::optional<uint64_t> row;  // the menu row that stands for the milestone
    bool focused = false;
};
void spawn_milestone_card(ChildCommands& parent, const assets::GameAssets& assets,
                          const api::MilestoneView& milestone, const CardSpec& spec);
void spawn_trophy_count_chip(ChildCommands& parent, const assets::GameAssets& assets,
                             int32_t trophies, bool reached, const LinearColor& accent,
                             bool compact, bool touch);
dunavrel_engine::Entity spawn_track_scroll_arrow(ChildCommands& parent,
                                                 const assets::GameAssets& assets, float angle,
                                                 float step);

// Markers the commands and tests find the widgets by.
struct ClaimButton {
    int32_t trophies = 0;
};
struct SignInButton {};
struct ScrollArrow {
    float step = 0.0f;
};
struct CrateButton {};
struct ReadyChip {};

// The commands of the buttons.
void claim_command(dunavrel_engine::World& world, std::optional<uint64_t> row, int32_t trophies,
                   api::TrophyScope scope);
void scroll_arrow_command(dunavrel_engine::World& world, float step);

// Sends the claim of the milestone (true), opens the sign-in while signed out (true), or does
// nothing while a claim is out (false).
bool claim_trophy_milestone(dunavrel_engine::World& world, int32_t trophies,
                            api::TrophyScope scope);
// The confirm on the milestone row `index`: the claim of a reached milestone, or the sign-in;
// false when nothing happened.
bool trophy_road_activate(dunavrel_engine::World& world, uint64_t index);

// Update: keeps what the screen shows of the online menu for its builder, and has the screen
// built again when it changed.
void keep_road_facts(dunavrel_engine::SystemCtx& ctx);

// Installs the screen's builder and the milestone rows' action.
void plugin(dunavrel_engine::App& app);

}  // namespace dunavrel_client::trophy_road
