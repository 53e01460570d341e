// The shared camera and light as the editor wants them: an empty scene and a reset view on
// entry, a still camera, plain light; and the details of the highlighted community map fetched
// once the highlight rests.
#include "client/src/maps/editor/canvas/canvas.hpp"
#include "client/src/maps/editor/chain.hpp"
#include "client/src/maps/editor/editor.hpp"
#include "client/src/maps/editor/inputs.hpp"

namespace dunavrel_client::editor {

namespace engine = dunavrel_engine;

// Puts the shared scene, view, light and camera into the state the editor draws in, and requests a
// community map's details ahead of their opening. Each system tolerates an absent view, light or
// editor by doing nothing to it. The parked position depends only on the visible cell counts: 30
// by 15 cells give (-240, -108).
std::array<float, 2> parked_camera_position(uint32_t cols, uint32_t rows) {
    return {-8.0f * static_cast<float>(cols), 12.0f - 8.0f * static_cast<float>(rows)};
}

bool details_prefetch_due(const community::CommunityState& state, bool editing, uint8_t hub_tab,
                          float now) {
    // The bounds test on `selected` has to come before the card is indexed below; an empty list
    // fails it too.
    if (editing || hub_tab != 0 || state.opened || state.selected >= state.cards.size())
        return false;
    const std::string& code = state.cards[state.selected].codigo;
    if (state.details.contains(code)) return false;
    return !state.prefetch && now - state.selected_at >= MAP_DETAILS_DELAY && !state.offline;
}

void reset_editor_scene(engine::SystemCtx& ctx) {
    engine::World& world = ctx.world();
    // The last visit's far picture goes with its scene.
    if (const auto* scene = world.get_resource<view::SceneState>(); scene != nullptr) {
        // The image is removed while the old SceneState still holds its handle; once the state is
        // replaced the handle is gone.
        if (auto images = world.get_resource_mut<engine::render::Assets<engine::render::Image>>();
            images && !scene->picture.is_null())
            images.bypass().remove(scene->picture);
    }
    world.insert_resource(view::SceneState{});
    if (auto v = world.get_resource_mut<camera::View>()) *v = camera::View{};
}

void neutral_editor_lighting(engine::SystemCtx& ctx) {
    auto light = ctx.world().get_resource_mut<camera::Lighting>();
    if (!light) return;
    using camera::Lighting;
    // Each field is compared before it is written, so an already neutral light is not marked as
    // changed.
    light.set_if_neq(&Lighting::flash, std::array<float, 4>{0.0f, 0.0f, 0.0f, 0.0f});
    light.set_if_neq(&Lighting::ambient, std::array<float, 4>{1.0f, 1.0f, 1.0f, 1.0f});
    light.set_if_neq(&Lighting::vignette, 0.0f);
    light.set_if_neq(&Lighting::saturation, 1.0f);
    light.set_if_neq(&Lighting::light_steps, 0.0f);
    light.set_if_neq(&Lighting::haze, 0.0f);
}

void park_editor_camera(engine::SystemCtx& ctx) {
    engine::World& world = ctx.world();
    // During a match the camera is left alone.
    if (world.contains_resource<session::Match>()) return;
    auto v = world.get_resource_mut<camera::View>();
    if (!v) return;
    v.set_if_neq(&camera::View::scroll, parked_camera_position(v.get().cols, v.get().rows));
}

void prefetch_map_details(engine::SystemCtx& ctx) {
    engine::World& world = ctx.world();
    const Editor* editor = world.get_resource<Editor>();
    const auto* state = world.get_resource<community::CommunityState>();
    if (editor == nullptr || state == nullptr) return;
    if (!details_prefetch_due(*state, editor->editing, editor->hub_tab, inputs::frame_secs(world)))
        return;
    // The code is copied out before the request takes the world mutably, and the state is looked
    // up anew afterwards.
    std::string code = state->cards[state->selected].codigo;
    const uint64_t id = community::community_api_request(world, api::ApiRequest::GetLevel{code});
    // Recording the request makes details_prefetch_due false, so the next frames do not ask again.
    community::community_state_mut(world)->prefetch.emplace(std::move(code), id);
}

}  // namespace dunavrel_client::editor
