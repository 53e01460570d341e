// The trophy road's values (league, fills, the road shown), the claim and activate actions, the
// commands of its buttons, the facts its builder keeps, and the plugin.
#include <algorithm>
#include <cmath>
#include <memory>

#include "client/src/online/trophy_road/inputs.hpp"
#include "client/src/online/trophy_road/trophy_road.hpp"

namespace dunavrel_client::trophy_road {
namespace {

namespace engine = dunavrel_engine;
using engine::World;

// What the screen shows of the online menu, kept for the builder, which has no world.
struct RoadFacts {
    api::TrophyRoadView view;
    bool signed_in = false;
    // Number of reached, unclaimed milestones; it stays 0 while signed out.
    uint64_t claimable = 0;
    uint32_t crates = 0;
    bool claim_pending = false;
    // Threshold of the claim that claim_pending refers to; claim_trophy_milestone sets both
    // together.
    int32_t claim_threshold = 0;
    // keep_road_facts uses this to decide on a rebuild. Being defaulted, it takes in any field
    // added later.
    friend bool operator==(const RoadFacts&, const RoadFacts&) = default;
};
// Shares one RoadFacts between the world and the builder's closure. Updates must write into the
// object; pointing facts at a new one would leave the builder reading the old values.
struct RoadFactsCell {
    std::shared_ptr<RoadFacts> facts = std::make_shared<RoadFacts>();
};

RoadFacts facts_of(const World& world) {
    const online_ui::OnlineUi& online = inputs::online_of(world);
    const settings::Settings& s = inputs::settings_of(world);
    RoadFacts f;
    f.view = road_of(online, s);
    f.signed_in = s.account_token.has_value();
    if (f.signed_in)
        f.claimable = static_cast<uint64_t>(std::ranges::count_if(
            f.view.milestones,
            [](const api::MilestoneView& m) { return m.reached && !m.claimed; }));
    f.crates = inputs::unopened_crates(online);
    f.claim_pending = online.trophy_claim_pending;
    f.claim_threshold = static_cast<int32_t>(online.trophy_claim_milestone);
    return f;
}

// Joins the kept facts with what the menu screen passes in for this build, such as viewport, focus
// and scroll.
RoadInputs inputs_of(const inputs::ScreenInputs& in, const RoadFacts& f) {
    RoadInputs r;
    r.assets = in.assets;
    r.language = in.language;
    r.view = f.view;
    r.league = league_of(f.view.all_time_peak);
    r.signed_in = f.signed_in;
    r.claimable = f.signed_in ? f.claimable : 0;
    r.crates = f.crates;
    r.compact = static_cast<float>(in.viewport.width) < menu::WIDE_VIEW_FROM;
    r.touch = in.touch_layout;
    r.rows = in.rows;
    r.focus = in.focus;
    // On touch there is no pointer or key focus to follow, so the highlight is off.
    r.highlight = in.input_device != inputs::DEVICE_TOUCH;
    r.claim_pending = f.claim_pending;
    r.claim_threshold = f.claim_threshold;
    r.scroll = in.scroll.offset;
    return r;
}

}  // namespace

uint8_t league_of(int32_t peak) {
    return texts::league_rank(peak).league;
}

int32_t scope_value(const api::TrophyRoadView& view, api::TrophyScope scope) {
    return scope == api::TrophyScope::Seasonal ? view.season_peak : view.all_time_peak;
}

// Gives the filled share of the track on both sides of milestone i, each side reaching to the
// midpoint with its neighbour. With thresholds 100, 200, 400, i = 1 and v = 250, the midpoints are
// 150 and 300: lower is 100/50, clamped to 1, and upper is 50/100 = 0.5. The index must be in
// range.
Fills milestone_fills(const std::vector<api::MilestoneView>& milestones, size_t i, int32_t v) {
    const int32_t t = milestones[i].trophies;
    const int32_t p = i > 0 ? milestones[i - 1].trophies : 0;
    const auto ratio = [](int32_t num, int32_t den) {
        return std::clamp(static_cast<float>(num) / static_cast<float>(den), 0.0f, 1.0f);
    };
    Fills f;
    const int32_t m = (p + t) / 2;
    // When the midpoint isn't below t, as with two equal thresholds, the ratio would divide by
    // zero or less, so the half is simply full or empty.
    f.lower = m >= t ? (v >= t ? 1.0f : 0.0f) : ratio(v - m, t - m);
    if (i + 1 < milestones.size()) {
        const int32_t m2 = (t + milestones[i + 1].trophies) / 2;
        // Integer midpoints round down: for 100 and 101, m2 is 100, the upper half has no length,
        // and it fills at once when v reaches 100.
        f.upper = t < m2 ? ratio(v - t, m2 - t) : (v >= m2 ? 1.0f : 0.0f);
    }
    return f;
}

api::TrophyRoadView road_of(const online_ui::OnlineUi& online, const settings::Settings& settings) {
    return inputs::road_milestones(online, settings);
}

// Returns true when the press led to something, a sign-in prompt or a request, and false when a
// claim is already pending. It doesn't test whether the milestone is reached; the callers here
// offer it only for reached ones.
bool claim_trophy_milestone(World& world, int32_t trophies, api::TrophyScope scope) {
    if (!inputs::settings_of(world).account_token) {
        inputs::require_sign_in(world);
        return true;
    }
    online_ui::OnlineUi& online = inputs::online_mut(world);
    // One claim at a time for the whole road, whichever milestone it is for.
    if (online.trophy_claim_pending) return false;
    online.trophy_claim_pending = true;
    online.trophy_claim_milestone = static_cast<uint32_t>(trophies);
    inputs::play_synth(world, audio::SynthClip::Milestone);
    online.trophy_claim_request = inputs::send_request(
        world,
        api::ApiRequest::ClaimTrophyMilestone{trophies, scope == api::TrophyScope::Seasonal});
    return true;
}

// The index counts in the order of road_of, which is fetched afresh here, so an index past the
// current end is turned down. False means that the row had nothing to do.
bool trophy_road_activate(World& world, uint64_t index) {
    const bool signed_in = inputs::settings_of(world).account_token.has_value();
    const api::TrophyRoadView road = road_of(inputs::online_of(world), inputs::settings_of(world));
    if (index >= road.milestones.size()) return false;
    const api::MilestoneView& m = road.milestones[index];
    if (!signed_in) {
        if (!m.reached) return false;
        inputs::require_sign_in(world);
        return true;
    }
    if (!m.reached || m.claimed) return false;
    return claim_trophy_milestone(world, m.trophies, m.scope);
}

void claim_command(World& world, std::optional<uint64_t> row, int32_t trophies,
                   api::TrophyScope scope) {
    // Moves the focus to the pressed card first, even if the claim is then refused as pending.
    if (row) inputs::focus_row(world, *row);
    (void)claim_trophy_milestone(world, trophies, scope);
}

void scroll_arrow_command(World& world, float step) {
    auto drag = world.resource_mut<inputs::ScrollDrag>();
    // Clamped at the start only: offset 30 with step -80 gives 0. No upper limit is applied here.
    drag->offset = std::max(drag.get().offset + step, 0.0f);
    // Stops any glide left from a drag, which would otherwise carry the track past the step.
    drag->velocity = 0.0f;
    inputs::play_synth(world, audio::SynthClip::MenuHero);
}

// Works in two stages: change flags skip the costly copy of the road on quiet frames, then a
// comparison skips the rebuild when the change didn't touch the road.
void keep_road_facts(engine::SystemCtx& ctx) {
    World& world = ctx.world();
    if (!world.contains_resource<online_ui::OnlineUi>() ||
        !world.contains_resource<menu::MenuState>())
        return;
    // The facts read only the online state and the settings; the first run counts as a change.
    if (!ctx.resource_changed<online_ui::OnlineUi>() &&
        !ctx.resource_changed<settings::Settings>() && !ctx.resource_added<menu::MenuState>())
        return;
    RoadFacts fresh = facts_of(world);
    RoadFacts& kept = *world.resource<RoadFactsCell>().facts;
    if (fresh == kept) return;
    kept = std::move(fresh);
    // The facts are stored even when another screen is shown, so the road is up to date when
    // opened; only the rebuild is limited to it.
    if (inputs::on_trophy_road(world)) inputs::rebuild_screen(world);
}

void plugin(engine::App& app) {
    RoadFactsCell cell;
    // Must be taken before the cell is moved into the world; the move leaves the pointed-to facts
    // where they are.
    const std::shared_ptr<const RoadFacts> facts = cell.facts;
    app.insert_resource(std::move(cell));
    // ScreenBuilders must exist by the time this plugin runs, or the road's builder isn't
    // registered.
    if (auto builders = app.world().get_resource_mut<inputs::ScreenBuilders>())
        builders->trophy_road = [facts](ChildCommands& panel, const inputs::ScreenInputs& in) {
            build_trophy_road_screen(panel, inputs_of(in, *facts));
        };
    app.insert_resource(menu::ActivateMilestone{&trophy_road_activate});
    app.add_message<audio::PlaySynth>();
    app.add_systems(engine::Update, engine::system<&keep_road_facts>());
}

}  // namespace dunavrel_client::trophy_road
