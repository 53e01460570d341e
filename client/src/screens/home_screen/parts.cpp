// The home screen's shared pieces.
#include "client/src/screens/home_screen/parts.hpp"

#include <algorithm>
#include <numbers>
#include <utility>

#include "client/src/screens/home_screen/inputs.hpp"
#include "engine/src/ecs/observer.hpp"

namespace dunavrel_client::home_screen::parts {

namespace text_ns = dunavrel_engine::text;

// Supplies the small pieces that the home screen's cards and shortcut buttons are assembled from:
// colours, text bundles, faces, rings, icons and row bindings. The spawn functions add children to
// the parent they are given and take assets and layout from the HomeContext. No state is kept
// between calls. A card's own root is spawned by the caller, which binds it to its row and then
// fills it with these pieces.
LinearColor srgb(float r, float g, float b, float a) {
    return LinearColor::srgb(r, g, b, a);
}
// Styles 2 to 255 all reach the last line, which repeats the values of muted(), so a change to
// that grey has to be made in both places.
LinearColor status_colour(uint8_t style) {
    if (style == 0) return srgb(0.7f, 0.85f, 1.0f);
    if (style == 1) return srgb(1.0f, 0.55f, 0.5f);
    return srgb(0.658824f, 0.713726f, 0.823529f);
}
LinearColor gold(float alpha) {
    return srgb(1.0f, 0.831373f, 0.298039f, alpha);
}
LinearColor light() {
    return srgb(0.92549f, 0.94902f, 0.988235f);
}
LinearColor muted() {
    return srgb(0.658824f, 0.713726f, 0.823529f);
}
LinearColor dim_gold(float alpha) {
    return srgb(0.886275f, 0.682353f, 0.243137f, alpha);
}
LinearColor cream_ring() {
    return srgb(1.0f, 0.972549f, 0.839216f, 0.960784f);
}
LinearColor white(float alpha) {
    LinearColor c = LinearColor::white();
    c.a = alpha;
    return c;
}

// text() never calls this, so each caller decides whether its size grows on touch and should apply
// it once.
float sized(const HomeContext& ctx, float size) {
    return ui_kit::scaled_text_size(size, ctx.touch);
}

ui::Text text(const HomeContext& ctx, std::string content, const TextLook& look) {
    ui::Text t;
    t.text = std::move(content);
    t.font = look.title ? inputs::display_font(ctx.assets) : text_ns::DEFAULT_FONT;
    t.size = look.size;
    t.color = look.colour;
    // A title takes the display shadow and other text the plain one. With shadow off, the field
    // keeps the default of ui::Text.
    if (look.shadow) t.shadow = look.title ? ui_kit::display_shadow() : ui_kit::text_shadow();
    t.linebreak = look.wrap ? text_ns::LineBreak::WordBoundary : text_ns::LineBreak::NoWrap;
    t.justify = look.centred ? text_ns::Justify::Center : text_ns::Justify::Left;
    return t;
}

dunavrel_engine::EntityCommands spawn_text(ChildCommands& parent, const HomeContext& ctx,
                                           std::string content, const TextLook& look,
                                           ui::Node node) {
    return parent.spawn(node, text(ctx, std::move(content), look), ui::Pickable::ignore());
}

void spawn_face(ChildCommands& parent, const HomeContext& ctx, uint64_t sprite,
                const LinearColor& tint, float border, bool pulse) {
    assets::AtlasIconNode f = inputs::atlas_icon_node(ctx.assets, sprite, tint, border);
    auto face = parent.spawn(f.node, f.z_index, f.pickable, std::move(f.image));
    // Only a pulsing face gets the Glow role, so a plain frame carries no HomePart.
    if (pulse) face.insert(inputs::Pulse{}).insert(HomePart{HomeRole::Glow, std::nullopt});
}

void spawn_ring(ChildCommands& parent, const HomeContext& ctx, bool focused, float radius) {
    if (!focused || ctx.touch) return;
    // The ring takes its size from the parent through zero insets, so it fits a card of any size.
    ui::Node ring = filling();
    ring.border = ui::UiRect::all(ui::Val::px(1.5f));
    auto node = parent.spawn(ring, ui::BorderColor::all(cream_ring()), ui::ZIndex{1},
                             ui::Pickable::ignore(), HomePart{HomeRole::FocusRing, std::nullopt});
    // A zero radius adds no BorderRadius component at all.
    if (radius > 0.0f) node.insert(ui::BorderRadius::all(radius));
}

dunavrel_engine::EntityCommands spawn_icon(ChildCommands& parent, const HomeContext& ctx,
                                           uint64_t sprite, float size, const LinearColor& tint,
                                           float degrees) {
    ui::ImageNode image = inputs::atlas_image(ctx.assets, sprite);
    image.color = tint;
    ui::UiTransform turn;
    // The transform takes radians: 90 degrees becomes about 1.571.
    turn.rotation = degrees * std::numbers::pi_v<float> / 180.0f;
    ui::Node node = ui_kit::sized_node(size, size);
    // Without this a crowded row could squeeze the picture narrower than it is tall.
    node.flex_shrink = 0.0f;
    return parent.spawn(node, std::move(image), turn, ui::Pickable::ignore());
}

// The border argument counts only without focus, as the glow frame is sliced at 5 either way.
void spawn_card_frame(ChildCommands& parent, const HomeContext& ctx, bool focused, float border) {
    if (focused)
        spawn_face(parent, ctx, inputs::GLOW_FRAME, LinearColor::white(), 5.0f, true);
    else
        spawn_face(parent, ctx, inputs::CARD_FRAME, LinearColor::white(), border, false);
    spawn_ring(parent, ctx, focused);
}

ModeCardTexts card_texts(const HomeContext& ctx, MenuRowKind kind) {
    if (ctx.online != nullptr)
        return mode_card_texts(ctx.language, *ctx.online, ctx.signed_in, ctx.touch, kind);
    // With no online state a default one stands in, so a card still gets its texts.
    return mode_card_texts(ctx.language, online_ui::OnlineUi{}, ctx.signed_in, ctx.touch, kind);
}

void bind_hover(dunavrel_engine::EntityCommands& card, uint64_t index) {
    menu::observe_row_hover(card, index);
}

void bind_row(dunavrel_engine::EntityCommands& card, const CardEntry& entry) {
    card.insert(ui::Button{ui::ActivateOn::Press});
    menu::observe_row_pointer(card, entry.row, entry.index);
}

// The order of the rows decides, not that of the kinds: for rows {Account, SignIn} and kinds
// {SignIn, Account} the result is 0. Empty rows or kinds give nullopt.
std::optional<uint64_t> first_row(std::span<const MenuRow> rows,
                                  std::initializer_list<MenuRowKind> kinds) {
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (std::find(kinds.begin(), kinds.end(), rows[i].kind) != kinds.end()) return i;
    return std::nullopt;
}

ui::UiTransform scaled(bool on, float factor) {
    ui::UiTransform t;
    if (on) t.scale = {factor, factor};
    return t;
}

ui::Node filling() {
    ui::Node n;
    // Absolute placement keeps the node out of the parent's flex flow, so it takes no room or gap
    // from the content.
    n.position_type = ui::PositionType::Absolute;
    n.left = ui::Val::px(0.0f);
    n.right = ui::Val::px(0.0f);
    n.top = ui::Val::px(0.0f);
    n.bottom = ui::Val::px(0.0f);
    return n;
}

}  // namespace dunavrel_client::home_screen::parts
