// The shared pieces of the campaign menu's pages: styles, backgrounds, pictures, pressable
// nodes, the top bar, the key-hint row and the phone-pad button.
#include "client/src/campaign/campaign_menu/parts.hpp"

#include "engine/src/ecs/check.hpp"

namespace dunavrel_client::campaign_menu {
namespace {

namespace engine = dunavrel_engine;
namespace ui = dunavrel_engine::ui;
namespace text = dunavrel_engine::text;

ui_kit::Kit kit_of(const ScreenContext& ctx) {
    return ui_kit::Kit{ctx.touch, ctx.assets};
}

// The one way to the assets for backgrounds and pictures, so the null check stands ahead of each
// dereference made here. kit_of passes the pointer on as it is.
const assets::GameAssets& assets_of(const ScreenContext& ctx) {
    DUNAVREL_ENGINE_CHECK(ctx.assets != nullptr, "the campaign menu is built without assets");
    return *ctx.assets;
}

// An angle wins over the key text: when degrees is set the cap shows an arrow and the key is
// ignored, which is why arrow callers pass an empty one.
void spawn_cap(ChildCommands& parent, const ScreenContext& ctx, std::optional<float> degrees,
               std::string_view key) {
    ui_kit::spawn_key_cap(parent, kit_of(ctx),
                          degrees ? ui_kit::KeyCapLabel::arrow(*degrees)
                                  : ui_kit::KeyCapLabel::text(std::string(key)),
                          false, ui_kit::FOOTER_KEY_CAP_HEIGHT, ui_kit::FOOTER_KEY_CAP_TEXT,
                          ui_kit::FOOTER_KEY_CAP);
}

}  // namespace

LinearColor gold() {
    return LinearColor::srgb(255.0f / 255.0f, 214.0f / 255.0f, 82.0f / 255.0f, 1.0f);
}
LinearColor muted() {
    return LinearColor::srgb(196.0f / 255.0f, 186.0f / 255.0f, 210.0f / 255.0f, 1.0f);
}

// The text takes no presses itself, so one that lands on a label reaches the button around it. The
// size is given for the normal screen and scaled here for touch; callers should not scale it
// beforehand.
engine::EntityCommands spawn_label(ChildCommands& parent, const ScreenContext& ctx,
                                   std::string content, const LinearColor& colour, float size,
                                   bool centred) {
    ui::Text t =
        ui_kit::line_text(std::move(content), colour, ui_kit::scaled_text_size(size, ctx.touch));
    t.justify = centred ? text::Justify::Center : text::Justify::Left;
    return parent.spawn(ui::Node{}, std::move(t), ui::Pickable::ignore());
}

void spawn_background(ChildCommands& parent, const ScreenContext& ctx, uint64_t sprite,
                      float border, const LinearColor& tint) {
    assets::AtlasIconNode f = assets::atlas_icon_node(assets_of(ctx), sprite, tint, border);
    parent.spawn(f.node, f.z_index, f.pickable, std::move(f.image));
}

// The size is fixed and may not shrink, so in a crowded row the text gives way and not the
// picture. The returned commands let a caller add to the entity, as the journal does to turn its
// arrow.
engine::EntityCommands spawn_picture(ChildCommands& parent, const ScreenContext& ctx,
                                     uint64_t sprite, float width, float height,
                                     const LinearColor& tint) {
    ui::Node node;
    node.width = ui::Val::px(width);
    node.height = ui::Val::px(height);
    node.flex_shrink = 0.0f;
    ui::ImageNode image = assets::atlas_image(assets_of(ctx), sprite);
    image.color = tint;
    return parent.spawn(node, std::move(image), ui::Pickable::ignore());
}

// Every pressable node of these pages goes through here. It fires on the press, not the release,
// and the action must own whatever it needs, since it runs after the page's build has returned.
engine::EntityCommands spawn_button(ChildCommands& parent, ui::Node node, Action action) {
    auto button = parent.spawn(node, ui::Button{ui::ActivateOn::Press});
    button.observe(
        [action = std::move(action)](engine::Trigger<ui::Activate>&, engine::SystemCtx& sys) {
            // Queued from a copy, so the observer keeps its own action and the same button can be
            // pressed again.
            queue_action(sys.commands(), action);
        });
    return button;
}

// An entry carries either a key or arrows. This one leaves the arrows empty, and spawn_key_hints
// goes by that to draw the key's text.
KeyHintEntry key_hint(std::string_view key, std::string_view label) {
    return {std::string(key), {}, std::string(label)};
}
// Both angles are in degrees and their caps are drawn in the order given, so 0 and 180 show two
// arrow caps before the label.
KeyHintEntry arrow_hint(float a, float b, std::string_view label) {
    return {{}, {a, b}, std::string(label)};
}

// Puts the shared first crumb, text 0, above the page's own title. The back action is queued just
// as a button's is, again from a copy so the observer can fire more than once.
void spawn_campaign_top_bar(ChildCommands& parent, const ScreenContext& ctx, std::string_view title,
                            Action back_action) {
    const std::array<std::string, 1> crumbs = {std::string(inputs::text(ctx.language, 0))};
    ui_kit::TopBar bar;
    bar.heading = title;
    bar.crumbs = crumbs;
    bar.back_key = ctx.back_key;
    ui_kit::spawn_top_bar(parent, kit_of(ctx), bar,
                          [back_action = std::move(back_action)](engine::Trigger<ui::Activate>&,
                                                                 engine::Commands& commands) {
                              queue_action(commands, back_action);
                          });
}

void spawn_key_hints(ChildCommands& parent, const ScreenContext& ctx,
                     const std::vector<KeyHintEntry>& hints, bool backed) {
    // A touch screen gets no hint row at all, so pages can build their hints without asking for
    // the input kind first.
    if (ctx.touch) return;
    ui::Node row;
    row.position_type = ui::PositionType::Absolute;
    // Pinned to both sides, the row spans the whole screen, which is what centres the hints within
    // it.
    row.left = ui::Val::px(0);
    row.right = ui::Val::px(0);
    row.bottom = ui::Val::px(1);
    row.justify_content = ui::JustifyContent::Center;
    row.column_gap = ui::Val::px(10);
    if (backed) {
        // The strip reaches the bottom edge and a pixel above the caps.
        row.bottom = ui::Val::px(0);
        row.padding.bottom = ui::Val::px(1);
        row.padding.top = ui::Val::px(1);
    }
    engine::EntityCommands spawned = parent.spawn(row, ui::Pickable::ignore());
    if (backed) {
        // Opaque: the map's labels behind the strip would read as cut-off hints.
        const auto& colour = ui_kit::TOP_BAR_BACKING;
        // Takes the red, green and blue of the top bar's backing and sets the opacity to 1 in
        // place of any it may have.
        spawned.insert(
            ui::BackgroundColor{LinearColor::srgb(colour[0], colour[1], colour[2], 1.0f)});
    }
    spawned.with_children([&](ChildCommands& line) {
        for (const KeyHintEntry& hint : hints) {
            ui::Node group;
            group.column_gap = ui::Val::px(2);
            group.align_items = ui::AlignItems::Center;
            line.spawn(group, ui::Pickable::ignore()).with_children([&](ChildCommands& g) {
                // One cap for the key, or one for each angle in the list; a key given together
                // with arrows would not be drawn.
                if (hint.arrows.empty())
                    spawn_cap(g, ctx, std::nullopt, hint.key);
                else
                    for (const float a : hint.arrows) spawn_cap(g, ctx, a, {});
                g.spawn(ui::Node{},
                        ui_kit::line_text(hint.label, LinearColor::srgb(0.769f, 0.729f, 0.824f),
                                          ui_kit::scaled_text_size(6.5f, ctx.touch)),
                        ui::Pickable::ignore());
            });
        }
    });
}

// Shows a white phone and no number at zero, and from one upwards a gold phone with the count
// beside it.
void spawn_phone_pad_button(ChildCommands& parent, const ScreenContext& ctx, uint32_t count) {
    ui::Node node;
    // The width is left unset, so the button grows with the number of digits in the count.
    node.height = ui::Val::px(16);
    node.padding = ui::UiRect::axes(ui::Val::px(5), ui::Val::px(0));
    node.column_gap = ui::Val::px(3);
    node.align_items = ui::AlignItems::Center;
    spawn_button(parent, node, [](engine::World& world) {
        inputs::open_phone_pads(world);
    }).with_children([&](ChildCommands& inside) {
        spawn_background(inside, ctx, sprites::BUTTON, 4.0f, LinearColor::white());
        const LinearColor phone =
            count > 0 ? LinearColor::srgb(1.0f, 0.839f, 0.322f) : LinearColor::white();
        spawn_picture(inside, ctx, sprites::PHONE, 10, 10, phone);
        if (count > 0) spawn_label(inside, ctx, std::to_string(count), phone, 7.0f);
    });
}

}  // namespace dunavrel_client::campaign_menu
