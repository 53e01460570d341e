// The page's small widgets: the button bar's buttons with their key hints, key chips, the notes
// box, and the pieces every part of a page is made of (sized texts, pictures, framed boxes).
#include <numbers>
#include <string>

#include "client/src/match/tutorial/inputs.hpp"
#include "client/src/match/tutorial/page_parts.hpp"
#include "client/src/match/tutorial/tutorial.hpp"

namespace dunavrel_client::tutorial {
namespace {

namespace ui = dunavrel_engine::ui;
using dunavrel_engine::ChildCommands;
using dunavrel_engine::render::LinearColor;

}  // namespace

namespace parts {

// Builds the UI nodes and text that tutorial pages are assembled from, then combines them into
// buttons, key chips and a notes box. The layout helpers return plain nodes by value, so they
// nest: a button starts as centring(row(4)). The spawn helpers add entities under the parent they
// are given, and texts and pictures ignore the pointer so that presses reach the button beneath. A
// ControlLabel links the last part: binding_chip_label turns a key binding into a name or an arrow
// angle, and spawn_key_chip draws whichever it holds, for a button hint or a note.
ui::Node row(float column_gap) {
    ui::Node node;
    node.column_gap = ui::Val::px(column_gap);
    node.align_items = ui::AlignItems::Center;
    return node;
}

ui::Node column(float row_gap) {
    ui::Node node;
    node.flex_direction = ui::FlexDirection::Column;
    node.row_gap = ui::Val::px(row_gap);
    return node;
}

ui::Node centring(ui::Node node) {
    node.justify_content = ui::JustifyContent::Center;
    node.align_items = ui::AlignItems::Center;
    return node;
}

// As in CSS flexbox, an item by default won't get narrower than its content. A minimum width of
// zero lifts that limit, so long content can give way to its neighbours in a tight row.
ui::Node shrinking(ui::Node node) {
    node.min_width = ui::Val::px(0.0f);
    return node;
}

ui::Text text(std::string words, const LinearColor& colour, float size, bool shadow) {
    ui::Text t;
    t.text = std::move(words);
    t.size = size;
    t.color = colour;
    if (shadow) t.shadow = inputs::text_shadow();
    return t;
}

dunavrel_engine::Entity spawn_text(ChildCommands& parent, std::string words,
                                   const LinearColor& colour, float size, bool shadow) {
    return parent
        .spawn(ui::Node{}, text(std::move(words), colour, size, shadow), ui::Pickable::ignore())
        .id();
}

dunavrel_engine::Entity spawn_frame(ChildCommands& parent, const assets::GameAssets* assets,
                                    uint64_t sprite, const LinearColor& tint, float scale) {
    assets::AtlasIconNode f = inputs::atlas_icon_node(assets, sprite, tint, scale);
    return parent.spawn(f.node, f.z_index, f.pickable, std::move(f.image)).id();
}

void spawn_picture(ChildCommands& parent, const assets::GameAssets* assets, uint64_t sprite,
                   float w, float h) {
    parent.spawn(ui_kit::sized_node(w, h), inputs::atlas_image(assets, sprite),
                 ui::Pickable::ignore());
}

void spawn_icon_box(ChildCommands& parent, const assets::GameAssets* assets, float side,
                    uint64_t icon, float icon_side, std::optional<Bob> bob) {
    ui::Node box = centring(ui_kit::sized_node(side, side));
    // Without this a crowded row could squeeze the box below its side length, and the frame and
    // picture inside would no longer fit it.
    box.flex_shrink = 0.0f;
    parent.spawn(box, ui::BackgroundColor{badge_shade()}).with_children([&](ChildCommands& in) {
        spawn_frame(in, assets, inputs::ICON_FRAME, LinearColor::white(), 3.0f);
        auto picture = in.spawn(ui_kit::sized_node(icon_side, icon_side),
                                inputs::atlas_image(assets, icon), ui::Pickable::ignore());
        // The picture bobs only when the caller passes a Bob; it then gets its own UiTransform as
        // well, while the frame stays still.
        if (bob) picture.insert(ui::UiTransform{}).insert(*bob);
    });
}

// Makes an already spawned entity a button that runs the action when pressed. Used for the
// tutorial's own buttons after their children are in place.
void queue_on_activate(dunavrel_engine::EntityCommands& button, Action action) {
    button.insert(ui::Button{ui::ActivateOn::Press});
    button.observe([action = std::move(action)](dunavrel_engine::Trigger<ui::Activate>&,
                                                dunavrel_engine::SystemCtx& ctx) {
        // The action needs the whole World, which the observer doesn't hold, so it is queued as a
        // command and runs when commands are applied. The capture is a copy because the observer
        // can fire again and must keep its own action.
        ctx.commands().add([action](dunavrel_engine::World& world) { action(world); });
    });
}

}  // namespace parts

void spawn_tutorial_button(ChildCommands& parent, const assets::GameAssets* assets, bool large,
                           std::string_view label, const std::optional<ControlLabel>& hint,
                           bool primary, void (*action)(dunavrel_engine::World&)) {
    ui::Node node = parts::centring(parts::row(4.0f));
    node.justify_content = ui::JustifyContent::Center;
    node.height = ui::Val::px(large ? 26.0f : 18.0f);
    node.min_width = ui::Val::px(primary ? 74.0f : 54.0f);
    node.padding = {ui::Val::px(7.0f), ui::Val::px(7.0f), ui::Val::px(1.0f), ui::Val::px(3.0f)};
    auto button = parent.spawn(node);
    button.with_children([&](ChildCommands& in) {
        parts::spawn_frame(in, assets, primary ? inputs::PRIMARY_FRAME : inputs::BUTTON_FRAME,
                           LinearColor::white(), 4.0f);
        parts::spawn_text(in, std::string(label), LinearColor::white(),
                          parts::text_size(large, 8.5f), true);
        // The hint chip appears only in the small layout; a large button shows its label alone,
        // even when a hint is given.
        if (hint && !large) spawn_key_chip(in, assets, large, *hint);
    });
    parts::queue_on_activate(button, action);
}

// A ControlLabel holds either a key name or an arrow. The name is tried first, so std::get on the
// other branch can count on finding an ArrowLabel.
void spawn_key_chip(ChildCommands& parent, const assets::GameAssets* assets, bool large,
                    const ControlLabel& label) {
    if (const auto* name = std::get_if<std::string>(&label))
        inputs::spawn_key_cap(parent, assets, large, *name);
    else
        inputs::spawn_arrow_cap(parent, assets, large, std::get<ArrowLabel>(label).angle);
}

void spawn_notes_box(ChildCommands& parent, const assets::GameAssets* assets, bool large,
                     const std::vector<NoteLine>& notes) {
    ui::Node box = parts::column(3.0f);
    box.padding = {ui::Val::px(6.0f), ui::Val::px(6.0f), ui::Val::px(4.0f), ui::Val::px(4.0f)};
    const LinearColor ink = LinearColor::srgb(0.95f, 0.88f, 0.70f);
    parent.spawn(box, ui::BackgroundColor{LinearColor::srgb(0.055f, 0.075f, 0.125f, 0.855f)})
        .with_children([&](ChildCommands& lines) {
            for (const NoteLine& note : notes)
                lines.spawn(parts::row(4.0f)).with_children([&](ChildCommands& line) {
                    // A note about a control starts with that control's chip; any other note
                    // starts with a 5 by 5 bullet.
                    if (note.key)
                        spawn_key_chip(line, assets, large, *note.key);
                    else
                        parts::spawn_picture(line, assets, inputs::BULLET, 5.0f, 5.0f);
                    parts::spawn_text(line, note.text, ink, parts::text_size(large, 7.0f), true);
                });
        });
}

ControlLabel binding_chip_label(texts::Language lang, std::optional<settings::KeyCode> key,
                                std::size_t slot) {
    // The arrows of the six slots when unbound: up, down, left, right, then up for the dynamite
    // and the detonator.
    static constexpr std::array<float, 6> DEFAULT_ARROWS = {0.0f,  180.0f, 270.0f,
                                                            90.0f, 0.0f,   0.0f};
    // Slots above 5 are clamped to the last entry: slot 9 reads index 5 and gives 0 degrees. Slot
    // 1 gives 180, which points down.
    if (!key) return ArrowLabel{DEFAULT_ARROWS[std::min<std::size_t>(slot, 5)]};
    using K = settings::KeyCode;
    // Arrow keys become drawn arrows, with angles running clockwise from up, so right is 90 and
    // left is 270. Every other key falls through to its written name in the chosen language.
    switch (*key) {
        case K::ArrowUp:
            return ArrowLabel{0.0f};
        case K::ArrowRight:
            return ArrowLabel{90.0f};
        case K::ArrowDown:
            return ArrowLabel{180.0f};
        case K::ArrowLeft:
            return ArrowLabel{270.0f};
        default:
            return settings::binding_label(lang, key);
    }
}

}  // namespace dunavrel_client::tutorial
