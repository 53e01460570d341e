// The pieces every results panel is built from: the dimmed root with its confetti, the title,
// the rank panel's slot, and the options with their frames, labels and observers.
#include "client/src/shell/results/parts.hpp"

namespace dunavrel_client::results {
namespace {

namespace engine = dunavrel_engine;
namespace ui = dunavrel_engine::ui;
using engine::ChildCommands;
using parts::sized;
using texts::BaseText;

constexpr int32_t RESULTS_Z = 8;
constexpr float FRAME_SCALE = 4.0f;
constexpr float BADGE_SCALE = 6.0f;

// The context picks the row and the index the column. A context above 3 is read as 3, so context 7
// with index 1 gives Quit, while the index is not clamped and must be 0 or 1.
std::string option_label(const Build& b, uint8_t context, uint64_t index) {
    constexpr std::array<std::array<BaseText, 2>, 4> LABELS = {{
        {BaseText::PlayAgain, BaseText::QuitToMenu},
        {BaseText::BackToRoom, BaseText::LeaveRoom},
        {BaseText::PlayAgain, BaseText::Quit},
        {BaseText::BackToGroup, BaseText::Quit},
    }};
    // A map play runs as a local match, context 0, so its second option must name the place it
    // returns to. Origin 1 reads as the editor and other non-zero origins as the map browser; the
    // first option keeps PlayAgain.
    if (context == 0 && index == 1 && b.map_play_origin != 0)
        return std::string(texts::maps_text(b.lang, b.map_play_origin == 1
                                                        ? texts::MapsText::BackToEditor
                                                        : texts::MapsText::BackToMaps));
    return std::string(texts::base_text(b.lang, LABELS[std::min<uint8_t>(context, 3)][index]));
}

}  // namespace

engine::Entity spawn_results_root(engine::Commands& commands, const Build& b, bool confetti) {
    ui::Node node;
    node.width = ui::Val::percent(100.0f);
    node.height = ui::Val::percent(100.0f);
    node.position_type = ui::PositionType::Absolute;
    node.flex_direction = ui::FlexDirection::Column;
    node.align_items = ui::AlignItems::Center;
    node.row_gap = ui::Val::px(3.0f);
    // On touch the content may be taller than the screen. Centred overflow would push the top
    // above the scroll range, so the column starts at the top here and the inner column's
    // automatic margins do the centring.
    node.justify_content = b.kit.touch ? ui::JustifyContent::Start : ui::JustifyContent::Center;
    if (b.kit.touch) node.overflow = ui::Overflow::scroll_y();
    // DespawnOnExit is needed besides the despawn in show_results_overlay, because that system
    // stops running as soon as the app leaves InMatch.
    auto root = commands.spawn(node, ui::BackgroundColor{LinearColor::srgb_u8(12, 16, 28, 232)},
                               ui::GlobalZIndex{RESULTS_Z}, ResultsOverlay{},
                               engine::DespawnOnExit<common::AppState>{common::AppState::InMatch});
    if (b.kit.touch) root.insert(ui::ScrollPosition{});
    // The confetti hangs on the root itself, also on touch, where the content goes into an inner
    // column.
    spawn_confetti(root, confetti);
    if (!b.kit.touch) return root.id();
    ui::Node inner;
    inner.width = ui::Val::percent(100.0f);
    // Automatic margins share out the free height above and below while the content fits, and fall
    // to zero when it does not, so the top stays within reach of the scroll.
    inner.margin.top = ui::Val::automatic();
    inner.margin.bottom = ui::Val::automatic();
    inner.padding.top = ui::Val::px(6.0f);
    inner.padding.bottom = ui::Val::px(6.0f);
    inner.row_gap = ui::Val::px(3.0f);
    // Without this the column would be squeezed to the root's height instead of overflowing it,
    // and there would be nothing to scroll.
    inner.flex_shrink = 0.0f;
    inner.flex_direction = ui::FlexDirection::Column;
    inner.align_items = ui::AlignItems::Center;
    engine::Entity panel = root.id();
    // The callback fills in the inner column's entity before it is returned, so callers add their
    // content there and not to the root.
    root.with_children([&](ChildCommands& top) { panel = top.spawn(inner).id(); });
    return panel;
}

void spawn_confetti(engine::EntityCommands& parent, bool confetti) {
    if (!confetti) return;
    parent.with_children([](ChildCommands& root) {
        for (uint32_t i = 0; i < CONFETTI_PIECES; ++i) {
            const Confetto piece = confetto(i);
            ui::Node node = ui_kit::sized_node(3.0f, 2.0f);
            // Out of the flow, so the pieces take no room in the root's column and add no row gaps
            // to it.
            node.position_type = ui::PositionType::Absolute;
            root.spawn(node, ui::BackgroundColor{confetto_colour(i)}, ui::UiTransform{}, piece,
                       ui::Pickable::ignore());
        }
    });
}

void spawn_results_title(ChildCommands& parent, const Build& b, std::string mode_text,
                         std::string headline, LinearColor colour) {
    parts::label(parent, std::move(mode_text), LinearColor::srgb_u8(196, 186, 210),
                 sized(b, 7.0f, 8.5f));
    ui::Node box;
    // The width cap and the breaks at word boundaries let a long player name wrap to a second
    // centred line instead of running off the screen.
    box.max_width = ui::Val::percent(96.0f);
    box.margin.bottom = ui::Val::px(2.0f);
    ui::Text text =
        ui_kit::line_text(std::move(headline), colour, 16.0f, assets::display_font(b.kit.assets));
    text.shadow = ui_kit::display_shadow();
    text.linebreak = dunavrel_engine::text::LineBreak::WordBoundary;
    text.justify = dunavrel_engine::text::Justify::Center;
    // The headline has a transform of its own so that its bounce scales the text without moving
    // the rest of the layout.
    parent.spawn(box, std::move(text), ui::UiTransform{}, Headline{}, ui::Pickable::ignore());
}

void spawn_rank_panel_slot(ChildCommands& parent, const Build& b) {
    ui::Node node;
    node.width = ui::Val::px(196.0f);
    node.padding = ui::UiRect::axes(ui::Val::px(7.0f), ui::Val::px(6.0f));
    node.row_gap = ui::Val::px(3.0f);
    node.flex_direction = ui::FlexDirection::Column;
    node.align_items = ui::AlignItems::Center;
    // An opaque panel of the podium's colour: the rank panel's content replaces the frame, and
    // the match's cards under the overlay must not read through it.
    parent
        .spawn(node, RankPanelSlot{},
               ui::BackgroundColor{LinearColor::srgb(0.0863f, 0.1176f, 0.1882f)},
               ui::BorderRadius::all(4.0f))
        .with_children([&](ChildCommands& slot) {
            parts::frame(slot, b, assets::UI_FRAMES[0], parts::white(), BADGE_SCALE);
        });
}

// The outer column carries OptionsBox, whose presence also lets the crate and advert systems of
// the plugin run. The two standard buttons stand in a row of their own, so an offer joining the
// box does not become part of that row.
void spawn_match_options(ChildCommands& parent, const Build& b, uint8_t context) {
    ui::Node box;
    box.flex_direction = ui::FlexDirection::Column;
    box.align_items = ui::AlignItems::Center;
    box.row_gap = ui::Val::px(sized(b, 8.0f, 6.0f));
    parent.spawn(box, OptionsBox{}).with_children([&](ChildCommands& column) {
        ui::Node row;
        row.margin.top = ui::Val::px(6.0f);
        row.column_gap = ui::Val::px(sized(b, 8.0f, 6.0f));
        column.spawn(row, OptionsRow{}).with_children([&](ChildCommands& options) {
            // Two passes match the two columns of the label table, and the same number becomes the
            // option's index for focus and press.
            for (uint64_t i = 0; i < 2; ++i)
                parts::spawn_option(options, b, i, option_label(b, context, i));
        });
    });
}

// The index ties the parts together: it picks the frame picture, marks the frame for the highlight
// and is what a press or a hover reports. It must be the position that apply_results_choice
// expects.
engine::Entity spawn_results_option(ChildCommands& parent, const Build& b, uint64_t index,
                                    std::string label, float width, float height) {
    ui::Node node = ui_kit::sized_node(width, height);
    node.justify_content = ui::JustifyContent::Center;
    node.align_items = ui::AlignItems::Center;
    auto button = parent.spawn(node, ui::Button{ui::ActivateOn::Press}, ResultsOption{});
    button.with_children([&](ChildCommands& inside) {
        const uint64_t sprite = index == 0 ? assets::UI_FRAMES_3[5] : assets::UI_FRAMES[2];
        assets::AtlasIconNode f =
            assets::atlas_icon_node(parts::pages(b), sprite, parts::white(), FRAME_SCALE);
        // The frame is spawned before the label, which makes the label the later sibling.
        inside.spawn(f.node, f.z_index, f.pickable, std::move(f.image), OptionFrame{index});
        ui::Text text = ui_kit::line_text(std::move(label), parts::white(), sized(b, 8.5f, 10.0f));
        text.shadow = ui_kit::display_shadow();
        inside.spawn(ui::Node{}, std::move(text), ui::Pickable::ignore());
    });
    // The index is captured by value because the observer outlives this call. The press is queued
    // as a command since it needs the whole world to change, and results_press_command applies the
    // guard second.
    button.observe([index](engine::Trigger<ui::Activate>&, engine::SystemCtx& ctx) {
        ctx.commands().add([index](engine::World& w) { results_press_command(w, index); });
    });
    // Hovering moves the same focus that keys and pads move, but takes nothing, so it does not
    // wait for the guard. Setting it just when it differs avoids marking the state as changed for
    // nothing.
    button.observe([index](engine::Trigger<ui::PointerOver>&, engine::SystemCtx& ctx) {
        ctx.commands().add([index](engine::World& w) {
            w.resource_mut<ResultsState>().set_if_neq(&ResultsState::selected, index);
        });
    });
    return button.id();
}

}  // namespace dunavrel_client::results
