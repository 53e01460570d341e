// The card of the toast on screen: its texts, place and buttons, rebuilt only when what it shows
// changes.
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "client/src/online/invite_toast/inputs.hpp"
#include "client/src/online/invite_toast/invite_toast.hpp"

namespace dunavrel_client::invite_toast {
namespace {

namespace ui = dunavrel_engine::ui;
using dunavrel_engine::ChildCommands;
using dunavrel_engine::World;
using dunavrel_engine::render::LinearColor;
using texts::OnlineText;

constexpr float CARD_FRAME_SCALE = 6.0f;
constexpr float BUTTON_FRAME_SCALE = 4.0f;
// Both are distances from the top of the canvas, except that on touch in a match MATCH_TOP is
// added below the top of the arena.
constexpr float MATCH_TOP = 26.0f;
constexpr float MENU_TOP = 31.0f;

// The second fill works on the result of the first, so a is placed before b.
std::string fill2(std::string_view pattern, std::string_view a, std::string_view b) {
    return texts::fill_text(texts::fill_text(pattern, a), b);
}

ui::Text toast_text(std::string content, const LinearColor& colour, float size, bool shadow) {
    ui::Text text;
    text.text = std::move(content);
    text.size = size;
    text.color = colour;
    if (shadow) text.shadow = ui_kit::text_shadow();
    text.justify = dunavrel_engine::text::Justify::Center;
    return text;
}

// What the card is built from besides the toast itself; the card is rebuilt exactly when one of
// these or the toast in front changes.
struct CardKey {
    // Part of the key because a block swaps the Join button for a hint, so the card must change
    // when a match or queue starts or ends under it.
    std::optional<JoinBlock> block;
    Lang lang = Lang::Pt;
    uint8_t device = 0;
    std::array<uint32_t, 2> canvas{480, 270};
    // The computed place rather than its inputs: a change of the arena's rows that leaves the top
    // where it was causes no rebuild.
    float top = 0.0f;
    bool touch = false;
    friend bool operator==(const CardKey&, const CardKey&) = default;
};

// The card last built: its toast (none for no card) and key; nothing before the first frame.
struct ShownCard {
    // Makes the first run go through even when there is no toast and the key equals its defaults.
    bool built = false;
    std::optional<Notice> front;
    CardKey key;
};

// Everything build_card needs, held by value, so that building never reads the world or the queue.
struct CardFacts {
    Notice toast;
    std::optional<JoinBlock> block;
    Lang lang = Lang::Pt;
    uint8_t device = 0;
    std::array<uint32_t, 2> canvas{480, 270};
    float top = MENU_TOP;
    ui_kit::Kit kit;
};

// Spawns a full-width strip that centres the card, and in the card the frame, the message and, for
// an invitation, the hint and buttons. Strip, card and texts ignore the pointer, so that only the
// buttons take presses.
void build_card(dunavrel_engine::Commands& commands, const CardFacts& f) {
    ui::Node root;
    root.position_type = ui::PositionType::Absolute;
    root.left = ui::Val::px(0.0f);
    root.right = ui::Val::px(0.0f);
    root.top = ui::Val::px(f.top);
    root.justify_content = ui::JustifyContent::Center;
    ui::Node card;
    const float width = toast_card_width(f.canvas[0]);
    card.max_width = ui::Val::px(width);
    card.padding =
        ui::UiRect{ui::Val::px(10.0f), ui::Val::px(10.0f), ui::Val::px(6.0f), ui::Val::px(6.0f)};
    card.flex_direction = ui::FlexDirection::Column;
    card.row_gap = ui::Val::px(3.0f);
    card.align_items = ui::AlignItems::Center;
    const bool large = f.kit.touch;
    const auto* invite = f.toast.invite();
    // The marker is how show_invite_toasts finds the old card to remove it.
    commands.spawn(root, ToastRoot{}, ui::Pickable::ignore(), ui::GlobalZIndex{TOAST_Z})
        .with_children([&](ChildCommands& top) {
            top.spawn(card, ui::Pickable::ignore()).with_children([&](ChildCommands& inside) {
                assets::AtlasIconNode frame = assets::atlas_icon_node(
                    f.kit.assets, assets::UI_FRAMES[1], LinearColor::white(), CARD_FRAME_SCALE);
                inside.spawn(frame.node, frame.z_index, frame.pickable, std::move(frame.image));
                ui::Node message;
                // The card's width less its 10 px of padding on both sides: a 480 px canvas gives
                // a 260 px card and a 240 px message.
                message.max_width = ui::Val::px(width - 20.0f);
                inside.spawn(message,
                             toast_text(toast_message(f.lang, f.toast), LinearColor::white(),
                                        large ? 9.5f : 8.0f, true),
                             ui::Pickable::ignore());
                // Leaves only this lambda: the other notices have nothing to answer, so their card
                // ends with the message and goes away by time.
                if (invite == nullptr) return;
                if (f.block)
                    inside.spawn(message,
                                 toast_text(block_hint(f.lang, *f.block), ui_kit::palette::steel(),
                                            large ? 8.0f : 6.5f, false),
                                 ui::Pickable::ignore());
                ui::Node row;
                row.margin.top = ui::Val::px(2.0f);
                row.column_gap = ui::Val::px(5.0f);
                // Touch (device 2) gets taller buttons for fingers.
                const float h = f.device == 2 ? 24.0f : 15.0f;
                inside.spawn(row).with_children([&](ChildCommands& buttons) {
                    // A blocked invitation offers only Dismiss, next to the hint that says why.
                    if (!f.block) {
                        auto join = spawn_toast_button(
                            buttons, toast_button_label(f.lang, true, f.device), true, h, f.kit);
                        // The buttons run the same functions as the keys, and those act on the
                        // toast in front at the time of the press.
                        ui_kit::queue_press(join, [](World& w) { accept_invite_toast(w); });
                    }
                    auto dismiss = spawn_toast_button(
                        buttons, toast_button_label(f.lang, false, f.device), false, h, f.kit);
                    ui_kit::queue_press(dismiss, [](World& w) { dismiss_invite_toast(w); });
                });
            });
        });
}

}  // namespace

// Picks the text by the notice's kind and fills in its names or amount. As in debug_text, the last
// branch stands for Coins, so a new kind needs its own branch before it.
std::string toast_message(Lang lang, const Notice& toast) {
    return std::visit(
        [&](const auto& n) -> std::string {
            using N = std::decay_t<decltype(n)>;
            if constexpr (std::is_same_v<N, Notice::Invite>)
                return fill2(texts::online_text(lang, OnlineText::InvitedYou), n.from,
                             inputs::mode_name(lang, n.mode));
            else if constexpr (std::is_same_v<N, Notice::Request>)
                return texts::fill_text(texts::online_text(lang, OnlineText::WantsToBeYourFriend),
                                        n.nick);
            else if constexpr (std::is_same_v<N, Notice::Accepted>)
                return texts::fill_text(texts::online_text(lang, OnlineText::AcceptedYourRequest),
                                        n.nick);
            else if constexpr (std::is_same_v<N, Notice::Gift>)
                return fill2(texts::online_text(lang, OnlineText::GaveYou), n.nick,
                             inputs::item_name(lang, n.skin));
            else
                return texts::fill_text(texts::online_text(lang, OnlineText::CoinsForAd),
                                        std::to_string(n.coins));
        },
        toast.value);
}

// Only a first letter from a to z is changed, by the ASCII distance of 32: 'l' (108) becomes 'L'
// (76). An empty hint or another first byte stays as it is.
std::string block_hint(Lang lang, JoinBlock block) {
    std::string hint(texts::online_text(lang, block == JoinBlock::Queue
                                                  ? OnlineText::LeaveQueueToJoin
                                                  : OnlineText::FinishMatchToJoin));
    // The hints start with an ASCII letter in every language.
    if (!hint.empty() && hint[0] >= 'a' && hint[0] <= 'z')
        hint[0] = static_cast<char>(hint[0] - 32);
    return hint;
}

// The keys named here must match the ones read_toast_keys listens to: North is Y and West is X.
// For joining, device 0 adds " [F2]" and device 1 adds " [Y]"; touch has no key to name.
std::string toast_button_label(Lang lang, bool join, uint8_t device) {
    std::string label(texts::online_text(lang, join ? OnlineText::Join : OnlineText::Dismiss));
    if (device == 2) return label;
    label += " [";
    if (device == 1)
        label += join ? "Y" : "X";
    else
        label += join ? "F2" : "F3";
    label += "]";
    return label;
}

float toast_card_width(uint32_t canvas_width) {
    // The cast comes before the subtraction, so a canvas narrower than 12 goes negative and is
    // clamped instead of wrapping round. A width of 200 gives 188, 480 gives 260 and 100 gives
    // 120.
    return std::clamp(static_cast<float>(canvas_width) - 12.0f, 120.0f, 260.0f);
}

// Only touch in a match with a known view follows the arena, whose top depends on the rows and the
// canvas size. Until the view is known the fixed match place is used.
float toast_top(const ToastPlace& place) {
    if (!place.in_match) return MENU_TOP;
    if (place.device != 2 || !place.view) return MATCH_TOP;
    return inputs::touch_arena_top(place.rows, place.top_space, static_cast<float>(place.width),
                                   static_cast<float>(place.height)) +
           MATCH_TOP;
}

// Returns the button's entity so that the caller can attach the press; the button does nothing by
// itself.
dunavrel_engine::EntityCommands spawn_toast_button(ChildCommands& parent, std::string label,
                                                   bool primary, float height,
                                                   const ui_kit::Kit& kit) {
    ui::Node node;
    node.height = ui::Val::px(height);
    node.min_width = ui::Val::px(kit.touch ? 56.0f : 44.0f);
    // The extra 2 px at the bottom lift the centred label by 1 px within the frame.
    node.padding =
        ui::UiRect{ui::Val::px(6.0f), ui::Val::px(6.0f), ui::Val::px(0.0f), ui::Val::px(2.0f)};
    node.justify_content = ui::JustifyContent::Center;
    node.align_items = ui::AlignItems::Center;
    auto button = parent.spawn(node);
    button.with_children([&](ChildCommands& inside) {
        assets::AtlasIconNode frame = assets::atlas_icon_node(
            kit.assets, primary ? assets::UI_FRAMES_2[0] : assets::UI_FRAMES[2],
            LinearColor::white(), BUTTON_FRAME_SCALE);
        inside.spawn(frame.node, frame.z_index, frame.pickable, std::move(frame.image));
        // The label ignores the pointer, so a press on the text reaches the button under it.
        inside.spawn(
            ui::Node{},
            toast_text(std::move(label), primary ? LinearColor::white() : ui_kit::palette::gold(),
                       kit.touch ? 9.0f : 7.5f, true),
            ui::Pickable::ignore());
    });
    return button;
}

// Works out what the card would show, compares it with the last one built and, on a difference,
// removes the old card and builds a new one. Nothing is updated in place.
void show_invite_toasts(dunavrel_engine::SystemCtx& ctx) {
    World& world = ctx.world();
    const Toasts& toasts = world.resource<Toasts>();
    const Notice* front = toasts.queue.empty() ? nullptr : &toasts.queue.front();
    const std::array<uint32_t, 2> canvas = inputs::canvas(world);
    const uint8_t device = inputs::input_device(world);
    // Without a match view, view stays false and toast_top does not use the rows given here.
    ToastPlace place{inputs::in_match(world), device, false, 13, false, canvas[0], canvas[1]};
    if (const camera::View* view = inputs::match_view(world)) {
        place.view = true;
        place.rows = view->rows;
        place.top_space = view->fit_exact;
    }
    const ui_kit::Kit kit = ui_kit::kit_of(world);
    const CardKey key{join_block(world), inputs::language(world), device, canvas, toast_top(place),
                      kit.touch};
    // Kept by the system from one run to the next, which is what makes the comparison possible.
    auto& last = ctx.local<ShownCard>();
    // The whole notice is compared, serial included, so a repeated invitation back in front is
    // rebuilt even when its text is the same.
    const bool same_front = front == nullptr ? !last.front : last.front && *last.front == *front;
    if (last.built && same_front && last.key == key) return;
    last.built = true;
    last.key = key;
    if (!same_front) {
        if (front != nullptr)
            last.front.emplace(*front);
        else
            last.front.reset();
    }
    // The roots are gathered first and despawned through commands after the query has ended.
    std::vector<dunavrel_engine::Entity> old;
    world.query<const ToastRoot>().each(
        [&](dunavrel_engine::Entity e, const ToastRoot&) { old.push_back(e); });
    dunavrel_engine::Commands commands = ctx.commands();
    for (const dunavrel_engine::Entity e : old) commands.entity(e).despawn();
    // Comes after the despawn, so an emptied queue still clears the last card from the screen.
    if (front == nullptr) return;
    CardFacts facts{*front, key.block, key.lang, device, canvas, key.top, kit};
    build_card(commands, facts);
}

}  // namespace dunavrel_client::invite_toast
