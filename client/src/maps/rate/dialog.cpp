// The rating dialog: the title, the five stars, the difficulty and tag chips, the notice and the
// two buttons, each button queuing its answer; and the overlay that shows an after-play question
// over the match's results.
#include <algorithm>
#include <array>
#include <utility>

#include <fmt/format.h>

#include "client/src/maps/rate/inputs.hpp"
#include "client/src/maps/rate/rate.hpp"
#include "engine/src/app/state.hpp"

namespace dunavrel_client::rate {
namespace {

namespace engine = dunavrel_engine;
namespace ui = dunavrel_engine::ui;
using engine::ChildCommands;
using engine::World;
using LinearColor = engine::render::LinearColor;
using texts::MapsText;

constexpr int32_t OVERLAY_Z = 24;
// Keys into the editor's icon set; star_picture falls back to STAR_SYMBOL when a key has no
// picture.
constexpr uint8_t ICON_STAR_LIT = 35, ICON_STAR_UNLIT = 36;
// The menus' symbols drawn when the image set has no star, and inside the title's frame.
constexpr uint64_t STAR_SYMBOL = assets::UI_ICONS[15], MAP_SYMBOL = assets::UI_ICONS[3];

// Marks lit stars, the title and the border of the focused star.
LinearColor gold() {
    return LinearColor::srgb(1.0f, 0.831f, 0.298f, 1.0f);
}
LinearColor steel() {
    return LinearColor::srgb(0.659f, 0.714f, 0.824f, 1.0f);
}

// Holds references to the look and the question, so it may live only as long as the build that
// uses it. Whatever must outlast the build, such as a press command, has to carry its own copies.
struct Builder {
    const DialogLook& look;
    const RateQuestion& q;

    std::string_view text(MapsText key) const { return texts::maps_text(look.lang, key); }
    // For text spawned directly by the builder; chip passes its base size on unscaled, together
    // with the kit.
    float size(float base) const { return ui_kit::scaled_text_size(look.kit, base); }
    // The choice counts from zero within its row, so the third star is choice 2. When show_focus
    // is off, as the overlay sets it for touch, nothing is highlighted.
    bool focused(RateRow row, uint64_t choice) const {
        return look.show_focus && q.row == std::to_underlying(row) && q.choice == choice;
    }

    // The text ignores picking, so it does not take presses meant for what lies around it.
    void label(ChildCommands& column, std::string text, const LinearColor& colour,
               float base) const {
        column.spawn(ui::Node{}, ui_kit::line_text(std::move(text), colour, size(base)),
                     ui::Pickable::ignore());
    }

    // Captures two plain values and no part of the builder, since the press comes after the build
    // has ended. It goes through send_map_rating, so a press in the first second or during sending
    // is dropped there, whatever the chip looks like.
    static ui_kit::PressCommand answer(RateAction action, uint8_t value) {
        return [action, value](World& world) {
            send_map_rating(world, std::to_underlying(action), value);
        };
    }

    // A chip with its answer, or inert without one.
    void chip(ChildCommands& row, std::string text, float base, bool selected, bool is_focused,
              std::optional<std::pair<RateAction, uint8_t>> action) const {
        ui_kit::LabelChip c;
        c.text = std::move(text);
        c.size = base;
        c.height = look.star_size;
        c.selected = selected;
        c.focused = is_focused;
        c.active = action.has_value();
        auto node = ui_kit::spawn_label_chip(row, look.kit, c);
        // An inert chip gets no command at all, so pressing it cannot reach send_map_rating.
        if (action) ui_kit::queue_press(node, answer(action->first, action->second));
    }

    // Puts a framed map symbol beside the prompt and the map's name. The name can be long, so the
    // text gets a maximum width and wraps instead of widening the dialog.
    void title(ChildCommands& column) const {
        ui::Node row;
        row.align_items = ui::AlignItems::Center;
        row.column_gap = ui::Val::px(4.0f);
        column.spawn(row).with_children([&](ChildCommands& inside) {
            ui::Node icon;
            icon.width = ui::Val::px(look.star_size);
            icon.height = ui::Val::px(look.star_size);
            // Keeps the icon square at its full size when a long name presses on the row.
            icon.flex_shrink = 0.0f;
            assets::AtlasIconNode frame = assets::atlas_icon_node(
                look.kit.assets, assets::UI_FRAMES[1], LinearColor::white(), 6.0f);
            icon.justify_content = ui::JustifyContent::Center;
            icon.align_items = ui::AlignItems::Center;
            inside.spawn(icon, ui::Pickable::ignore()).with_children([&](ChildCommands& box) {
                box.spawn(frame.node, frame.z_index, frame.pickable, std::move(frame.image));
                ui::Node map;
                map.width = ui::Val::px(look.star_size - 4.0f);
                map.height = ui::Val::px(look.star_size - 4.0f);
                box.spawn(map, atlas_picture(MAP_SYMBOL), ui::Pickable::ignore());
            });
            // A prompt of Rate and a map called Cave give: Rate "Cave"?
            ui::Text line = ui_kit::line_text(
                fmt::format("{} \"{}\"?", text(MapsText::RatePrompt), q.name), gold(), size(7.5f));
            line.linebreak = engine::text::LineBreak::WordBoundary;
            ui::Node words;
            // What remains after the column's padding of 6 on both sides, the icon and the gap of
            // 4: a width of 300 with a star size of 15 leaves 269. Changing the padding in
            // build_rate_dialog or the gap above means changing this too.
            words.max_width = ui::Val::px(look.width - 12.0f - look.star_size - 4.0f);
            inside.spawn(words, std::move(line), ui::Pickable::ignore());
        });
    }

    ui::ImageNode atlas_picture(uint64_t index) const {
        return assets::atlas_image(look.kit.assets, index);
    }

    // Prefers the separate lit and unlit pictures. The fallback symbol is the same for both, so
    // the tint applied at the end is what still tells them apart.
    ui::ImageNode star_picture(bool lit) const {
        ui::ImageNode image;
        const auto* icons = look.icons;
        const uint8_t key = lit ? ICON_STAR_LIT : ICON_STAR_UNLIT;
        if (auto icon = inputs::find_icon(icons, key))
            image = *icon;
        else
            image = atlas_picture(STAR_SYMBOL);
        image.color = lit ? gold() : steel();
        return image;
    }

    void stars(ChildCommands& column) const {
        ui::Node row;
        row.column_gap = ui::Val::px(2.0f);
        column.spawn(row).with_children([&](ChildCommands& inside) {
            for (uint8_t j = 0; j < 5; ++j) {
                // The loop counts from 0 and the rating from 1: a rating of 3 lights j = 0, 1 and
                // 2, and pressing star j answers j + 1.
                const bool lit = j < q.stars;
                ui::Node node;
                node.width = ui::Val::px(look.star_size + 4.0f);
                node.height = ui::Val::px(look.star_size);
                // Every star reserves the border, so focusing one only colours it and does not
                // shift the row.
                node.border = ui::UiRect::all(ui::Val::px(1.0f));
                node.justify_content = ui::JustifyContent::Center;
                node.align_items = ui::AlignItems::Center;
                auto button = ui_kit::spawn_tag_icon(inside, look.kit, node, lit ? 1 : 0,
                                                     answer(RateAction::Stars, j + 1));
                // The focus border is added after spawning, on top of whatever the lit state gave
                // the button.
                if (focused(RateRow::Stars, j)) button.insert(ui::BorderColor::all(gold()));
                button.with_children([&](ChildCommands& star) {
                    ui::Node picture;
                    picture.width = ui::Val::px(look.star_size - 4.0f);
                    picture.height = ui::Val::px(look.star_size - 4.0f);
                    star.spawn(picture, star_picture(lit), ui::Pickable::ignore());
                });
            }
        });
    }

    // Difficulties run from 1 to 4 because 0 stands for none, hence the i - 1 for both the name
    // and the focus. NAMES must stay in the order of those values.
    void difficulties(ChildCommands& column) const {
        constexpr std::array<MapsText, 4> NAMES = {MapsText::RateEasy, MapsText::RateMedium,
                                                   MapsText::RateHard, MapsText::RateVeryHard};
        ui::Node row;
        row.column_gap = ui::Val::px(2.0f);
        column.spawn(row).with_children([&](ChildCommands& inside) {
            for (uint8_t i = 1; i <= 4; ++i)
                chip(inside, std::string(text(NAMES[i - 1])), 6.5f, q.difficulty == i,
                     focused(RateRow::Difficulty, i - 1), std::pair{RateAction::Difficulty, i});
        });
    }

    void tags(ChildCommands& column) const {
        // With three tags chosen the remaining chips become inert, while the chosen ones stay
        // pressable so that one can be taken off. toggle_tag enforces the same limit for input
        // that does not come from a chip.
        const bool full = std::popcount(q.tags) >= 3;
        ui::Node row;
        row.flex_wrap = ui::FlexWrap::Wrap;
        // The inner width of the column: 300 less the padding of 12 gives 288, past which the
        // chips wrap.
        row.max_width = ui::Val::px(look.width - 12.0f);
        row.column_gap = ui::Val::px(2.0f);
        row.row_gap = ui::Val::px(2.0f);
        column.spawn(row).with_children([&](ChildCommands& inside) {
            const std::vector<uint8_t> keys = rating_tag_keys(q.kind);
            for (size_t at = 0; at < keys.size(); ++at) {
                // Two numberings meet here: the focus uses the place in the filtered list, while
                // the mask and the answer use the catalogue position. If keys is {0, 2, 5}, the
                // second chip is focused as choice 1 but answers 2. Mixing them up would toggle
                // the wrong tag.
                const uint8_t index = keys[at];
                const bool chosen = (q.tags & (1u << index)) != 0;
                std::optional<std::pair<RateAction, uint8_t>> action;
                if (chosen || !full) action = std::pair{RateAction::Tag, index};
                chip(
                    inside,
                    std::string(rating_tag_label(look.lang, dunavrel_protocol::MAP_TAGS[index].id)),
                    6.0f, chosen, focused(RateRow::Tags, at), action);
            }
        });
    }

    void buttons(ChildCommands& column) const {
        ui::Node row;
        row.column_gap = ui::Val::px(4.0f);
        row.margin.top = ui::Val::px(2.0f);
        column.spawn(row).with_children([&](ChildCommands& inside) {
            std::optional<std::pair<RateAction, uint8_t>> send;
            // Send is inert until a star is picked and while a vote is under way. Confirming it by
            // keyboard or pad without stars still reaches send_vote, which answers with the
            // PickStars notice.
            if (!q.sending && q.stars != 0) send = std::pair{RateAction::Send, uint8_t{0}};
            chip(inside, std::string(text(q.sending ? MapsText::SendingDots : MapsText::Send)),
                 7.0f, false, focused(RateRow::Buttons, 0), send);
            // Only the wording depends on the context; both send Dismiss, and count_dismissal
            // decides whether it counts.
            const MapsText close =
                q.context == CONTEXT_AFTER_PLAY ? MapsText::NotNow : MapsText::Close;
            chip(inside, std::string(text(close)), 7.0f, false, focused(RateRow::Buttons, 1),
                 std::pair{RateAction::Dismiss, uint8_t{0}});
        });
    }
};

// Throws the old overlay away and builds a new one from the current question, so no part of the
// dialog has to be updated in place.
void rebuild_overlay(engine::SystemCtx& ctx) {
    World& world = ctx.world();
    // The entities are gathered first and despawned after the query has finished walking them.
    std::vector<engine::Entity> old;
    world.query<const QuestionOverlay>().each(
        [&](engine::Entity e, const QuestionOverlay&) { old.push_back(e); });
    engine::Commands commands = ctx.commands();
    // Comes before the check for a question, so that closing one also removes its overlay.
    for (const engine::Entity e : old) commands.entity(e).despawn();
    const Rate& rate = world.resource<Rate>();
    if (!rate.question || rate.question->context != CONTEXT_AFTER_PLAY) return;
    const input::InputMode mode = inputs::input_mode(world);
    DialogLook look;
    look.kit = ui_kit::kit_of(world);
    look.icons = inputs::editor_icons(world);
    look.lang = inputs::language(world);
    look.show_focus = mode != input::InputMode::Touch;
    // Leaves 16 pixels of the view free, within 150 to 300: a view of 480 gives 300, 200 gives
    // 184, and 120 gives 150.
    look.width = std::min(300.0f, std::max(150.0f, inputs::view_width(world) - 16.0f));
    // Also the height of every chip, so touch gets larger targets throughout.
    look.star_size = look.kit.touch ? 22.0f : 15.0f;
    ui::Node node = ui_kit::screen_overlay_node();
    if (look.kit.touch) node.padding = ui::UiRect::all(ui::Val::px(10.0f));
    // show_rate_dialog runs only in the match state, so DespawnOnExit is what clears the overlay
    // when the match is left with a question open.
    commands
        .spawn(node, QuestionOverlay{},
               ui::BackgroundColor{LinearColor::srgb(0.04f, 0.025f, 0.07f, 0.82f)},
               ui::GlobalZIndex{OVERLAY_Z},
               engine::DespawnOnExit<common::AppState>{common::AppState::InMatch})
        .with_children(
            [&](ChildCommands& inside) { build_rate_dialog(inside, look, *rate.question); });
}

}  // namespace

// Adds the dialog under the given parent without a marker of its own, so removing it is up to the
// caller; rebuild_overlay does so through QuestionOverlay.
void build_rate_dialog(ChildCommands& parent, const DialogLook& look, const RateQuestion& q) {
    const Builder b{look, q};
    ui::Node column;
    column.width = ui::Val::px(look.width);
    column.flex_direction = ui::FlexDirection::Column;
    column.padding = ui::UiRect::all(ui::Val::px(6.0f));
    column.row_gap = ui::Val::px(3.0f);
    column.border = ui::UiRect::all(ui::Val::px(1.0f));
    parent
        .spawn(column, ui::BackgroundColor{LinearColor::srgb(0.09f, 0.07f, 0.14f, 0.97f)},
               ui::BorderColor::all(ui_kit::kit_gold(0.55f)))
        .with_children([&](ChildCommands& inside) {
            b.title(inside);
            b.stars(inside);
            b.label(inside, std::string(b.text(MapsText::RateDifficulty)), steel(), 6.0f);
            b.difficulties(inside);
            b.label(inside, std::string(b.text(MapsText::RateTags)), steel(), 6.0f);
            b.tags(inside);
            // A failed vote or missing stars is explained here, right above the buttons.
            if (q.notice)
                b.label(inside, *q.notice, LinearColor::srgb(1.0f, 0.5f, 0.4f, 1.0f), 6.0f);
            b.buttons(inside);
        });
}

// The input mode matters because it decides whether the focus shows, and the app state because a
// question may already be waiting when the match state begins.
void show_rate_dialog(engine::SystemCtx& ctx) {
    const bool changed = ctx.resource_changed<Rate>() || ctx.resource_changed<input::InputMode>() ||
                         ctx.resource_changed<engine::State<common::AppState>>();
    if (changed) rebuild_overlay(ctx);
}

}  // namespace dunavrel_client::rate
