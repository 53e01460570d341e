// The editor's reads of the other modules that take more than a line, compiled once here rather
// than in every file that includes inputs.hpp.
#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "client/src/maps/editor/actions.hpp"
#include "client/src/maps/editor/canvas/canvas.hpp"
#include "client/src/maps/editor/drafts.hpp"
#include "client/src/maps/editor/editor.hpp"
#include "client/src/maps/editor/inputs.hpp"

namespace dunavrel_client::editor::inputs {

// Without the shared resource the process environment is read, so read_switch and unsigned_switch
// work in a world that never set one up.
dunavrel_core::env::Environment environment(const dunavrel_engine::World& world) {
    const auto* shared = world.get_resource<common::env::SharedEnv>();
    return shared != nullptr ? shared->env : dunavrel_core::env::Environment::process();
}

// Null when the catalogue holds no enemy table, so the result has to be tested before use, as
// canvas_input does.
const dunavrel_core::EnemyTable* enemy_table() {
    const auto& enemies = dunavrel_core::campaign_catalog().enemies;
    return enemies ? &*enemies : nullptr;
}

// A missing mode counts as keyboard and mouse here, whereas frame_inputs gives up without one.
dunavrel_client::input::InputMode input_mode(const dunavrel_engine::World& world) {
    const auto* mode = world.get_resource<dunavrel_client::input::InputMode>();
    return mode != nullptr ? *mode : dunavrel_client::input::InputMode::KeyboardMouse;
}

std::optional<FrameInputs> frame_inputs(const dunavrel_engine::World& world) {
    const auto* targets = world.get_resource<camera::RenderTargets>();
    const auto* window = world.get_resource<dunavrel_engine::window::Window>();
    const auto* scale = world.get_resource<dunavrel_engine::ui::UiScale>();
    const auto* mode = world.get_resource<dunavrel_client::input::InputMode>();
    // All four resources are needed; a frame missing one yields nothing instead of a half-filled
    // layout.
    if (targets == nullptr || window == nullptr || scale == nullptr || mode == nullptr)
        return std::nullopt;
    // A scale factor of zero or less is replaced by 1, which avoids dividing by it below.
    const float sf = window->scale_factor > 0.0f ? window->scale_factor : 1.0f;
    FrameInputs in;
    in.screen = {static_cast<float>(targets->canvas[0]), static_cast<float>(targets->canvas[1])};
    in.top_left = targets->light_origin;
    // Physical pixels become logical ones: 1920 wide at a scale factor of 1.5 gives 1280.
    in.window = {static_cast<float>(window->physical_width) / sf,
                 static_cast<float>(window->physical_height) / sf};
    in.ui_scale = scale->factor;
    in.touch = *mode == dunavrel_client::input::InputMode::Touch;
    return in;
}

// Gathers one frame of input for the canvas. The order matters: whether something else holds the
// input is settled before keys, pointers and pads are read, and text entry before the menu moves.
CanvasInput canvas_input(dunavrel_engine::World& world, dunavrel_engine::SystemCtx& ctx) {
    namespace ei = dunavrel_engine::input;
    namespace ci = dunavrel_client::input;
    CanvasInput in;
    // Pixel scrolling is brought to the scale of wheel lines, 40 pixels to one, so 80 pixels count
    // as 2. This happens before the early return, so the wheel is filled in even while the input
    // is held elsewhere.
    if (world.message_store<ei::MouseWheel>() != nullptr)
        for (const ei::MouseWheel& m : ctx.read<ei::MouseWheel>())
            in.wheel += m.unit == ei::MouseScrollUnit::Pixel ? m.y / 40.0f : m.y;
    const auto* phones = world.get_resource<remote_pad::RemotePads>();
    in.held_elsewhere = (phones != nullptr && phones->modal_open) ||
                        common::seam_value<ci::LocalControllerActive>(world).on;
    // Everything but the wheel keeps its default value from here on, so the canvas sees no key,
    // pointer, touch or pad.
    if (in.held_elsewhere) return in;
    if (const auto* t = world.get_resource<dunavrel_engine::FrameTime>()) {
        in.now = dunavrel_engine::secs_f32(t->elapsed);
        in.dt = dunavrel_engine::secs_f32(t->delta);
    }
    const auto* menu_state = world.get_resource<menu::MenuState>();
    in.text_editing = menu_state != nullptr && menu_state->text_edit.has_value();
    // While a text field is being edited the menu moves stay empty. The raw keys are still handed
    // over below, and text_editing tells the receiver that they belong to the field.
    if (!in.text_editing) in.nav = ci::read_menu_nav(world);
    // This is a pointer into the world, not a copy: it may be null and must not be kept beyond the
    // use of this input.
    in.keys = world.get_resource<ei::ButtonInput<ei::KeyCode>>();
    in.mode = input_mode(world);
    const view::Frame* frame = world.get_resource<view::Frame>();
    // The floor of 0.01 keeps the divisions in to_canvas finite when the frame reports a scale of
    // zero.
    const float scale = frame != nullptr ? std::max(frame->ui_scale, 0.01f) : 1.0f;
    const std::array<float, 2> margin = frame != nullptr ? frame->margin : std::array<float, 2>{};
    // Takes off the margin first and the scale second: with a margin of 40 and a scale of 2, a
    // window x of 240 becomes 100. The mouse and the touches share this conversion, so they can be
    // compared.
    const auto to_canvas = [&](ei::Vec2 p) {
        return std::array<float, 2>{(p.x - margin[0]) / scale, (p.y - margin[1]) / scale};
    };
    // With no cursor position the mouse keeps its default place, though its buttons are still read
    // below.
    if (const auto* window = world.get_resource<dunavrel_engine::window::Window>();
        window != nullptr && window->cursor_position)
        in.mouse.at = to_canvas(*window->cursor_position);
    if (const auto* buttons = world.get_resource<ei::ButtonInput<ei::MouseButton>>()) {
        in.mouse.left_held = buttons->pressed(ei::MouseButton::Left);
        in.mouse.left_pressed = buttons->just_pressed(ei::MouseButton::Left);
        in.mouse.right_held = buttons->pressed(ei::MouseButton::Right);
        in.mouse.right_pressed = buttons->just_pressed(ei::MouseButton::Right);
        in.mouse.middle_held = buttons->pressed(ei::MouseButton::Middle);
        in.mouse.middle_pressed = buttons->just_pressed(ei::MouseButton::Middle);
    }
    if (const auto* touches = world.get_resource<ei::Touches>()) {
        // The last value is the phase: 0 for a touch that began this frame, 1 for one still down
        // and 2 for one that ended.
        for (const ei::Touch& t : touches->iter())
            in.touches.push_back(
                {t.id, to_canvas(t.position), uint8_t(touches->just_pressed(t.id) ? 0 : 1)});
        for (const ei::Touch& t : touches->iter_just_released())
            in.touches.push_back({t.id, to_canvas(t.position), 2});
        // A cancelled touch gets the same phase as a released one, so whatever it was dragging
        // ends instead of hanging on.
        for (const ei::Touch& t : touches->iter_just_cancelled())
            in.touches.push_back({t.id, to_canvas(t.position), 2});
    }
    const std::vector<const ei::Gamepad*> pads = ci::connected_gamepads(world);
    // Start and Select are taken from every connected pad, while the sticks and the other buttons
    // below come from the first pad alone.
    for (const ei::Gamepad* pad : pads) {
        in.pads_start += pad->buttons.just_pressed(ei::GamepadButton::Start);
        in.pads_select += pad->buttons.just_pressed(ei::GamepadButton::Select);
    }
    if (!pads.empty()) {
        const ei::Gamepad& g = *pads.front();
        const auto held = [&](ei::GamepadButton b) { return g.buttons.pressed(b); };
        const auto pressed = [&](ei::GamepadButton b) { return g.buttons.just_pressed(b); };
        PadInput pad;
        // Each axis is -1, 0 or +1, with right and down positive; opposite directions held
        // together cancel to 0.
        pad.dpad = {
            int32_t(held(ei::GamepadButton::DPadRight)) -
                int32_t(held(ei::GamepadButton::DPadLeft)),
            int32_t(held(ei::GamepadButton::DPadDown)) - int32_t(held(ei::GamepadButton::DPadUp))};
        // Stick values are held to the range -1 to 1, so 1.02 reads as 1.
        const auto axis = [](float v) { return std::clamp(v, -1.0f, 1.0f); };
        pad.left = {axis(g.left_stick.x), axis(g.left_stick.y)};
        pad.right = {axis(g.right_stick.x), axis(g.right_stick.y)};
        pad.left_trigger = g.left_trigger;
        pad.right_trigger = g.right_trigger;
        pad.south_held = held(ei::GamepadButton::South);
        pad.south_pressed = pressed(ei::GamepadButton::South);
        pad.east_held = held(ei::GamepadButton::East);
        pad.east_pressed = pressed(ei::GamepadButton::East);
        pad.west_pressed = pressed(ei::GamepadButton::West);
        pad.north_pressed = pressed(ei::GamepadButton::North);
        // The button called LeftTrigger is the bumper; the analogue trigger is the separate
        // left_trigger value read above.
        pad.left_bumper = pressed(ei::GamepadButton::LeftTrigger);
        pad.right_bumper = pressed(ei::GamepadButton::RightTrigger);
        in.pad = pad;
    }
    // Without an enemy table the count keeps its default.
    if (const auto* enemies = enemy_table()) in.enemy_count = enemies->size();
    return in;
}

// The list is moved into the command because the command runs later, after this call's own
// variables are gone.
void queue_canvas_actions(dunavrel_engine::SystemCtx& ctx, std::vector<CanvasAction> list) {
    ctx.commands().add([list = std::move(list)](dunavrel_engine::World& world) {
        run_canvas_actions(world, list);
    });
}

void install_entries(dunavrel_engine::App& app, const Entries& entries) {
    // The menu's hooks can be filled in only if its Neighbours resource exists by now. Without it
    // they are skipped, but the two resources below are inserted all the same.
    if (auto neighbours = app.world().get_resource_mut<menu::Neighbours>()) {
        neighbours->enter_editor = entries.enter;
        neighbours->commit_map_text = [](dunavrel_engine::World& world, menu::TextFieldKind kind,
                                         const std::string& value) {
            // The document has two texts behind this hook: MapDescription picks the description,
            // and any other kind goes to the other text. The reading hook below makes the same
            // choice, so the two must change together.
            set_document_text(world, kind == menu::TextFieldKind::MapDescription, value);
        };
        neighbours->map_text = [](const dunavrel_engine::World& world, menu::TextFieldKind kind) {
            return document_text(world, kind == menu::TextFieldKind::MapDescription);
        };
    }
    app.insert_resource(campaign_menu::EnterEditor{entries.enter_from_campaign});
    app.insert_resource(StartSwitches{entries.start_options});
}

// This only files a request with NextState; code after the call still runs in the old state.
// Without that resource the request is dropped.
void request_state(dunavrel_engine::World& world, common::AppState state) {
    if (auto next = world.get_resource_mut<dunavrel_engine::NextState<common::AppState>>())
        next->set(state);
}

// The values are matched by position, so their order has to follow the fields of SharedMap.
SharedMap shared_map_of(const api::LevelDetail& detail) {
    return {detail.card.codigo, detail.card.nome, detail.descricao, detail.card.corpo};
}

std::optional<SharedMap> opened_community_map(const dunavrel_engine::World& world) {
    const auto* state = world.get_resource<community::CommunityState>();
    // An opened map is not enough: its detail must have arrived and its page must be marked as
    // loaded. Until then callers get none.
    if (state == nullptr || !state->opened || !state->opened->detail ||
        !state->opened->status.is(community::PageState::Loaded))
        return std::nullopt;
    return shared_map_of(*state->opened->detail);
}

void set_map_notice(dunavrel_engine::World& world, std::string_view text) {
    // The notice is dropped when the world has no community state.
    if (world.contains_resource<community::CommunityState>())
        community::set_map_notice(world, std::string(text));
}

void reset_community_hub(dunavrel_engine::World& world) {
    auto state = world.get_resource_mut<community::CommunityState>();
    if (!state) return;
    // The state is read through get() and written only if something is open, so resetting a hub
    // already at rest leaves it untouched.
    if (state.get().opened || state.get().filters_open) {
        state->opened.reset();
        state->filters_open = false;
    }
    // The refresh runs in either case, even when there was nothing to close.
    community::refresh_community_tab(world);
}

void merge_problems(std::vector<dunavrel_core::MapIssue>& list,
                    std::span<const dunavrel_core::MapIssue> added, uint64_t& errors,
                    uint64_t& warnings) {
    const community::MergedProblems merged = community::merge_problems(list, added);
    // The counts are added to the caller's totals, not stored over them: 2 errors and a merge
    // reporting 1 give 3. The caller therefore sets the starting values.
    errors += merged.errors;
    warnings += merged.warnings;
}

dunavrel_core::CampaignHandle campaign() {
    return dunavrel_core::program_campaign();
}

const dunavrel_core::CustomMap* hub_known_map(const dunavrel_engine::World& world,
                                              const dunavrel_core::MapId& id) {
    return session::known_maps(world).find(id);
}

const dunavrel_core::CustomMap* register_hub_map_text(dunavrel_engine::World& world,
                                                      std::string_view text) {
    auto map = net::build_server_map(text);
    // Text that does not build into a map registers nothing, and null is the only sign of it, so
    // callers must test the result.
    if (!map) return nullptr;
    return net::register_server_map(world, std::move(*map));
}

dunavrel_engine::ui::Text hub_line_text(std::string text,
                                        const dunavrel_engine::render::LinearColor& colour,
                                        float size) {
    return ui_kit::line_text(std::move(text), colour, size);
}

void queue_hub_press(dunavrel_engine::EntityCommands& node, const EditorAction& action) {
    // The action is captured by value, since the press comes long after the reference passed in
    // may have ended.
    ui_kit::queue_press(node, [action](dunavrel_engine::World& world) {
        run_editor_action_command(world, action);
    });
}

void hub_twinkles(dunavrel_engine::ChildCommands& parent,
                  std::span<const std::pair<float, float>> positions) {
    ui_kit::spawn_twinkles(parent, positions);
}

void hub_center_message(dunavrel_engine::ChildCommands& parent, bool touch,
                        const assets::GameAssets* game, const ui_kit::MessageRect& rect,
                        std::string text, const dunavrel_engine::render::LinearColor& colour) {
    ui_kit::spawn_center_message(parent, ui_kit::Kit{touch, game}, rect, std::move(text), colour);
}

std::string_view official_map_name(texts::Language lang, uint8_t arena) {
    dunavrel_core::MapChoice choice;
    choice.builtin = static_cast<dunavrel_core::ArenaIndex>(arena);
    return texts::map_display_name(lang, choice, {});
}

std::string_view rating_tag_text(texts::Language lang, std::string_view key) {
    return rate::rating_tag_label(lang, key);
}

std::vector<uint8_t> map_tags_of_kind(std::string_view kind) {
    // An empty kind asks for every tag, given as positions in MAP_TAGS from 0 up. A named kind is
    // left to the rating module.
    if (!kind.empty()) return rate::rating_tag_keys(kind);
    std::vector<uint8_t> all;
    for (size_t i = 0; i < dunavrel_protocol::MAP_TAGS.size(); ++i)
        all.push_back(static_cast<uint8_t>(i));
    return all;
}

dunavrel_engine::render::LinearColor mode_colour(uint8_t mode) {
    // The number is cast without a check, so the caller must pass a valid Mode value.
    return match_screen::mode_accent(static_cast<dunavrel_core::Mode>(mode));
}

dunavrel_engine::EntityCommands hub_label_chip(dunavrel_engine::ChildCommands& parent, bool touch,
                                               const assets::GameAssets* game,
                                               const ui_kit::LabelChip& chip) {
    return ui_kit::spawn_label_chip(parent, ui_kit::Kit{touch, game}, chip);
}

void hub_rating_dialog(dunavrel_engine::ChildCommands& parent, bool touch,
                       const assets::GameAssets* game, const icons::Icons* icons,
                       texts::Language lang, bool pointer, float width,
                       const rate::RateQuestion& question) {
    rate::DialogLook look;
    look.kit = ui_kit::Kit{touch, game};
    look.icons = icons;
    look.lang = lang;
    look.show_focus = pointer;
    look.width = width;
    // The stars are larger on touch screens, 22 against 15, to suit a finger.
    look.star_size = touch ? 22.0f : 15.0f;
    rate::build_rate_dialog(parent, look, question);
}

std::vector<match_screen::FeatureEntry> feature_icons_of(const dunavrel_core::CustomMap& map) {
    // The icon lookup takes a choice and a set of maps, so a set holding just this map is built
    // for it. That lets a map be described without being among the known ones.
    dunavrel_core::CustomMapSet one;
    one.add(map);
    dunavrel_core::MapChoice choice;
    choice.tag = dunavrel_core::MapChoiceTag::Custom;
    choice.custom = map.id;
    return match_screen::map_feature_icons(choice, one);
}

std::string feature_name(texts::Language lang, uint32_t code) {
    return match_screen::legend_label(lang, code);
}

dunavrel_engine::render::Handle<dunavrel_engine::render::Image> custom_thumb_image(
    const map_thumb::MapThumbs& thumbs, const dunavrel_core::MapId& id,
    const dunavrel_core::CustomMapSet& known) {
    // The choice carries only the id, so the map's content has to come from the caller's `known`
    // set.
    dunavrel_core::MapChoice choice;
    choice.tag = dunavrel_core::MapChoiceTag::Custom;
    choice.custom = id;
    return map_thumb::map_thumb_image(thumbs, choice, known);
}

std::optional<std::string> read_switch(const dunavrel_engine::World& world, std::string_view name) {
    return dunavrel_core::env::read_env_var(environment(world), name);
}

std::optional<uint64_t> unsigned_switch(const dunavrel_engine::World& world,
                                        std::string_view name) {
    const auto value = read_switch(world, name);
    // None stands both for a switch that is not set and for one whose text gives no number; a
    // caller cannot tell the two apart.
    return value ? common::env::parse_u64(*value) : std::nullopt;
}

bool system_clipboard_put(std::string_view text) {
    return dunavrel_engine::input::set_clipboard_text(text).has_value();
}

bool put_on_clipboard(dunavrel_engine::World& world, std::string_view text) {
    const auto* clipboard = world.get_resource<EditorClipboard>();
    // The tests run left to right and guard each other: no clipboard resource or no function in it
    // means false, and the function is called only after both are known to exist. Putting the
    // function in a resource lets a world choose its own clipboard.
    return clipboard != nullptr && clipboard->put != nullptr && clipboard->put(text);
}

void play_sound(dunavrel_engine::World& world, uint8_t sound) {
    world.send(audio::PlaySfx{static_cast<audio::Sfx>(sound)});
}

void send_rating(dunavrel_engine::World& world, uint8_t op, uint8_t value) {
    rate::send_map_rating(world, op, value);
}

bool community_map_open(const dunavrel_engine::World& world) {
    const auto* state = world.get_resource<community::CommunityState>();
    return state != nullptr && state->opened.has_value();
}

void close_community_map(dunavrel_engine::World& world) {
    community::close_community_map(world);
}

void drop_community_map(dunavrel_engine::World& world) {
    auto state = world.get_resource_mut<community::CommunityState>();
    // Only the opened map is cleared here, without the community module's own closing routine that
    // close_community_map calls. Nothing is written when no map is open.
    if (state && state.get().opened) state->opened.reset();
}

void refresh_community_tab(dunavrel_engine::World& world) {
    if (world.contains_resource<community::CommunityState>())
        community::refresh_community_tab(world);
}

void open_published_map(dunavrel_engine::World& world, uint64_t position) {
    // The position travels in the action's `n`, and the map is opened through the same route as
    // the community's other commands.
    community::CommunityAction action;
    action.tag = community::CommunityCommand::OpenMyMap;
    action.n = position;
    community::community_action(world, action);
}

bool has_community(const dunavrel_engine::World& world) {
    return world.contains_resource<community::CommunityState>();
}

void open_community_filters(dunavrel_engine::World& world) {
    auto state = world.get_resource_mut<community::CommunityState>();
    // Filters that are already open are not written again.
    if (state && !state.get().filters_open) state->filters_open = true;
}

void reset_scroll_drag(dunavrel_engine::World& world) {
    if (auto drag = world.get_resource_mut<touch::ScrollDrag>()) {
        // The reset is done on a copy and compared, so a drag already at rest does not write the
        // resource.
        touch::ScrollDrag reset = drag.get();
        touch::reset_drag(reset);
        drag.set_if_neq(reset);
    }
}

}  // namespace dunavrel_client::editor::inputs
