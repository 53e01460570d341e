// The players section of the picker: the caption with the phone-pads button, the four slots
// (or the battle-royale field) with their figures and corner tags, and the players' rows.
#include <algorithm>
#include <cmath>

#include "client/src/screens/match_screen/inputs.hpp"
#include "client/src/screens/match_screen/match_screen.hpp"
#include "client/src/screens/match_screen/parts.hpp"

namespace dunavrel_client::match_screen {
namespace {

namespace engine = dunavrel_engine;
namespace ui = dunavrel_engine::ui;
using K = menu::MenuRowKind;
using texts::SetupText;

// Draws the players panel inside the rectangle l.d. It picks the players' rows out of the page
// context, works out from the panel's height whether a caption fits and how tall the figures may
// be, and then stacks caption, slots or battle-royale field, a spacer and the rows. That one
// figure height sets the cells' height and also chooses between the still face and the walking
// figure. The cells only display the options and ignore the pointer; the phone-pads button queues
// its own command. The row kinds accepted here must match those the picker counts for the layout.
bool player_row(K kind) {
    return kind == K::Players || kind == K::Bots || kind == K::Slots || kind == K::Teams;
}

// The caller's node supplies only the position: height, padding, gap, alignment and shrink are
// overwritten here. Without a place the button flows in its parent's line. Its height of 13 is
// also the caption height that spawn_players_section reckons with when the button is offered, so
// the two must change together.
void spawn_phone_pads_button(ChildCommands& parent, const SetupPageContext& ctx,
                             std::optional<ui::Node> place) {
    ui::Node node = place.value_or(ui::Node{});
    node.height = ui::Val::px(13.0f);
    node.padding = ui::UiRect::axes(ui::Val::px(4.0f), ui::Val::px(0.0f));
    node.column_gap = ui::Val::px(2.0f);
    node.align_items = ui::AlignItems::Center;
    node.flex_shrink = 0.0f;
    const uint8_t count = ctx.pad_count;
    auto button = parent.spawn(node, ui::Button{ui::ActivateOn::Press});
    button.with_children([&](ChildCommands& inside) {
        spawn_plate(inside, ctx.assets, inputs::ROW_FRAME, colours::white(), 3.0f);
        spawn_picture(inside, ctx.assets, inputs::PHONE_PADS, 9.0f, 9.0f,
                      count > 0 ? colours::gold() : colours::light());
        // With no pads the icon stays light and no number is drawn; with two pads it turns gold
        // and is followed by "2".
        if (count > 0)
            spawn_setup_text(inside, ctx.touch_layout, std::to_string(count),
                             TextLook{6.0f, 7.5f, colours::gold()});
    });
    // The button belongs to no menu row, so it has no index for observe_press and queues its
    // command itself. The observer captures nothing and can safely outlive the page context.
    button.observe([](engine::Trigger<ui::Activate>&, engine::SystemCtx& sys) {
        menu::queue_menu_command(sys.commands(), &open_setup_phone_pads);
    });
}

// The tag is absolute, so it lies over the figure and takes none of the cell's height. The text is
// moved into the child, so the callback may use it only once.
void spawn_corner_tag(ChildCommands& parent, const SetupPageContext& ctx, std::string text,
                      const LinearColor& colour) {
    ui::Node node;
    node.position_type = ui::PositionType::Absolute;
    node.left = ui::Val::px(1.0f);
    node.top = ui::Val::px(1.0f);
    node.padding =
        ui::UiRect{ui::Val::px(2.0f), ui::Val::px(2.0f), ui::Val::px(0.0f), ui::Val::px(1.0f)};
    parent
        .spawn(node, ui::BackgroundColor{LinearColor::srgb(0.04f, 0.03f, 0.07f, 0.8f)},
               ui::Pickable::ignore())
        .with_children([&](ChildCommands& tag) {
            spawn_setup_text(tag, ctx.touch_layout, std::move(text), TextLook{5.5f, 7.0f, colour});
        });
}

void spawn_slot_face(ChildCommands& parent, const SetupPageContext& ctx, uint64_t figure,
                     const LinearColor& tint, float size) {
    // Only figure 0 makes slot_face look at this skin; without settings it gets an empty optional.
    const std::optional<std::string> skin =
        ctx.settings != nullptr ? ctx.settings->looks.skin : std::nullopt;
    // The size chooses the picture but does not scale it: a still face is drawn at 32 by 32 and a
    // walking figure at 32 by 48. Other figures below 32 get a stock face, so of the four slots
    // only the first can walk.
    const FaceImage face = slot_face(figure, skin, size);
    auto image =
        spawn_picture(parent, ctx.assets, face.sprite, 32.0f, face.animated ? 48.0f : 32.0f, tint);
    if (face.animated) image.insert(menu_ui::UiAnim{static_cast<uint32_t>(face.sprite), 8, 6.5f});
}

// A slot's cell: its figure standing on the bottom edge.
ui::Node slot_node(float width, float height) {
    // The box centres its content; the column direction with End moves the figure down to the
    // bottom edge.
    ui::Node node = framed_box(width, height);
    node.flex_direction = ui::FlexDirection::Column;
    node.justify_content = ui::JustifyContent::End;
    // The picture can be taller than the cell, so the excess is cut off at the top. A 44-pixel
    // cell has 42 inside its border, and a walking figure of 48 loses 6.
    node.overflow = ui::Overflow::clip();
    return node;
}

// Draws the player's own cell on the left and the whole field as small squares on the right.
// ctx.known_maps must be set whenever this mode is drawn, because the slot count is read through
// it.
void spawn_field(ChildCommands& panel, const SetupPageContext& ctx, float inner, float face) {
    const uint8_t slots = menu::mode_slots(ctx.options, *ctx.known_maps);
    const uint8_t team = stored_team_size(ctx.options);
    ui::Node row;
    row.width = ui::Val::px(inner);
    row.column_gap = ui::Val::px(4.0f);
    row.flex_shrink = 0.0f;
    panel.spawn(row, ui::Pickable::ignore()).with_children([&](ChildCommands& line) {
        line.spawn(slot_node(38.0f, face),
                   ui::BackgroundColor{ui_kit::mix_srgb(colours::panel(0.843137f),
                                                        colours::gold(0.843137f), 0.12f)},
                   ui::BorderColor::all(colours::gold(0.95f)), ui::Pickable::ignore())
            .with_children([&](ChildCommands& own) {
                spawn_slot_face(own, ctx, 0, colours::white(), face);
                spawn_corner_tag(own, ctx, std::string(texts::setup_text(ctx.lang, SetupText::You)),
                                 colours::gold());
            });
        ui::Node column;
        // The own cell's 38 pixels and the gap of 4 come off the width: an inner width of 190
        // leaves 148. The help text below wraps at the same width.
        column.width = ui::Val::px(inner - 42.0f);
        column.flex_direction = ui::FlexDirection::Column;
        column.row_gap = ui::Val::px(3.0f);
        line.spawn(column, ui::Pickable::ignore()).with_children([&](ChildCommands& side) {
            ui::Node squares;
            squares.flex_wrap = ui::FlexWrap::Wrap;
            squares.row_gap = ui::Val::px(2.0f);
            squares.column_gap = ui::Val::px(1.0f);
            squares.align_content = ui::AlignContent::Start;
            side.spawn(squares, ui::Pickable::ignore()).with_children([&](ChildCommands& field) {
                for (const FieldSquare& square : field_squares(slots, team)) {
                    ui::Node node;
                    node.width = ui::Val::px(5.0f);
                    node.height = ui::Val::px(5.0f);
                    node.flex_shrink = 0.0f;
                    // The margin adds to the 1-pixel column gap, so groups stand 3 pixels apart.
                    // With teams of two, a gap follows the second, fourth and sixth squares; solo
                    // squares are grouped in fours.
                    if (square.gap_after) node.margin.right = ui::Val::px(2.0f);
                    field.spawn(node, ui::BackgroundColor{square.colour}, ui::Pickable::ignore());
                }
            });
            // The player takes one of the slots, so 32 slots give 31 bots; zero slots give zero,
            // not -1.
            const int64_t bots = slots > 0 ? slots - 1 : 0;
            spawn_setup_text(side, ctx.touch_layout,
                             fill_numbers(texts::setup_text(ctx.lang, SetupText::BotCount), {bots}),
                             TextLook{6.5f, 8.0f, colours::light()});
            spawn_setup_text(
                side, ctx.touch_layout,
                std::string(texts::setup_text(
                    ctx.lang, team >= 2 ? SetupText::AlliesHelp : SetupText::SoloHelp)),
                TextLook{5.5f, 7.0f, colours::muted(), true, inner - 42.0f});
        });
    });
}

void spawn_slots(ChildCommands& panel, const SetupPageContext& ctx, float inner, float face) {
    // Four cells and three gaps of 3 fill the line, matching the four cells that slot_cells always
    // returns. An inner width of 190 gives 181 / 4 = 45.25, so 45.
    const float cell = std::floor((inner - 9.0f) / 4.0f);
    ui::Node row;
    row.width = ui::Val::px(inner);
    row.column_gap = ui::Val::px(3.0f);
    row.flex_shrink = 0.0f;
    // Humans come first, then bots, then open slots: one human and two bots give P1, CPU, CPU and
    // an open slot.
    const std::vector<SlotCell> cells = slot_cells(ctx.lang, ctx.options.humans, ctx.options.bots);
    panel.spawn(row, ui::Pickable::ignore()).with_children([&](ChildCommands& line) {
        for (uint32_t s = 0; s < cells.size(); ++s) {
            const SlotCell& c = cells[s];
            const LinearColor colour = slot_colour(s);
            // These starting colours are the open slot's look; the branches below replace them for
            // players and bots. A bot is grey whatever its slot's colour.
            LinearColor background{0, 0, 0, 0.25f};
            LinearColor border = colours::white(0.1f);
            if (c.kind == SlotKind::Player) {
                background = ui_kit::mix_srgb(colours::panel(0.843137f),
                                              colours::with_alpha(colour, 0.843137f), 0.12f);
                border = colours::with_alpha(colour, 0.95f);
            } else if (c.kind == SlotKind::Bot) {
                background =
                    ui_kit::mix_srgb(colours::panel(0.843137f), colours::grey(0.843137f), 0.12f);
                border = colours::grey(0.5f);
            }
            ui::Node node = slot_node(cell, face);
            // An open cell holds only text, which belongs in the middle, not on the bottom edge
            // where the figures stand.
            if (c.kind == SlotKind::Open) node.justify_content = ui::JustifyContent::Center;
            line.spawn(node, ui::BackgroundColor{background}, ui::BorderColor::all(border),
                       ui::Pickable::ignore())
                .with_children([&](ChildCommands& slot) {
                    if (c.kind == SlotKind::Open) {
                        spawn_setup_text(slot, ctx.touch_layout, c.text,
                                         TextLook{6.0f, 7.5f, colours::grey(0.6f)});
                        return;
                    }
                    const bool player = c.kind == SlotKind::Player;
                    // The slot number doubles as the figure number, so the first cell shows the
                    // saved skin and the others their stock faces. The tint is what darkens a
                    // bot's figure.
                    spawn_slot_face(
                        slot, ctx, s,
                        player ? colours::white() : LinearColor::srgb(0.55f, 0.55f, 0.62f), face);
                    spawn_corner_tag(slot, ctx, c.text,
                                     player ? ui_kit::mix_srgb(colour, colours::white(), 0.35f)
                                            : colours::muted());
                });
        }
    });
}

}  // namespace

void spawn_players_section(ChildCommands& root, const SetupPageContext& ctx,
                           const PickerLayout& l) {
    // The index kept is the row's position in ctx.rows, which ctx.focused expects; the position in
    // this shorter list would point at another row.
    std::vector<std::pair<MenuRow, uint64_t>> rows;
    for (std::size_t i = 0; i < ctx.rows.size(); ++i)
        if (player_row(ctx.rows[i].kind)) rows.emplace_back(ctx.rows[i], i);
    bool inside = false;
    for (const auto& [row, index] : rows) inside = inside || ctx.focused(index);
    const float inner = l.d.width() - 10.0f;
    // This first estimate decides on the caption and the wished figure size. A panel 130 high with
    // three rows of 16 leaves 130 - (54 + 22) = 54, enough for a caption.
    const float remaining =
        l.d.height() - ((l.row_height + 2.0f) * static_cast<float>(rows.size()) + 22.0f);
    const bool offered = ctx.screen_kind == menu::screen_number(menu::ScreenKind::NewMatchScreen) &&
                         !ctx.rules_locked && ctx.options.mode != Mode::BattleRoyale;
    // The cells take what the caption and the rows leave of the panel, so nothing spills out.
    const bool captioned = remaining >= 40.0f;
    const float caption_height = captioned ? (offered ? 13.0f : 8.0f) : 0.0f;
    // Counts the stacked children for the 3-pixel gaps between them: the caption if any, the slots
    // line and the spacer, and the rows. The button in the corner is absolute and is not counted.
    const float children = (captioned ? 1.0f : 0.0f) + 2.0f + static_cast<float>(rows.size());
    // The exact height left for the cells. For the same panel with a 13-pixel caption there are 6
    // children, so 130 - 10 - 13 - 15 - 48 = 44.
    const float room = l.d.height() - 10.0f - caption_height - (children - 1.0f) * 3.0f -
                       l.row_height * static_cast<float>(rows.size());
    float face = std::min(face_size(remaining), std::max(room, 20.0f));
    // Capping by room can bring the size back between 36 and 44, the range face_size avoids, so
    // the step down is repeated. A panel of 129 leaves 43, which becomes 36; one of 130 keeps 44
    // and its walking figure.
    if (face < 44.0f) face = std::min(face, 36.0f);
    auto panel = spawn_setup_group_panel(root, l.d, inside);
    panel.with_children([&](ChildCommands& section) {
        const std::string caption(texts::setup_text(ctx.lang, SetupText::WhoPlays));
        if (captioned && offered) {
            ui::Node header;
            header.width = ui::Val::px(inner);
            header.align_items = ui::AlignItems::Center;
            header.justify_content = ui::JustifyContent::SpaceBetween;
            header.flex_shrink = 0.0f;
            section.spawn(header).with_children([&](ChildCommands& line) {
                spawn_setup_text(line, ctx.touch_layout, caption,
                                 TextLook{6.5f, 8.0f, colours::muted()});
                spawn_phone_pads_button(line, ctx, std::nullopt);
            });
        } else if (captioned) {
            ui_kit::spawn_icon_caption(section, ui_kit::Kit{ctx.touch_layout, ctx.assets},
                                       std::nullopt, caption, inner);
        } else if (offered) {
            // With no caption line to hold it, the button is pinned to the corner and takes no
            // height from the cells.
            ui::Node corner;
            corner.position_type = ui::PositionType::Absolute;
            corner.right = ui::Val::px(3.0f);
            corner.top = ui::Val::px(3.0f);
            spawn_phone_pads_button(section, ctx, corner);
        }
        if (ctx.options.mode == Mode::BattleRoyale)
            spawn_field(section, ctx, inner, face);
        else
            spawn_slots(section, ctx, inner, face);
        // The spacer takes up whatever height is left, which keeps the rows at the panel's bottom.
        ui::Node grow;
        grow.flex_grow = 1.0f;
        section.spawn(grow, ui::Pickable::ignore());
        for (const auto& [row, index] : rows)
            spawn_match_option_row(section, ctx, row, std::nullopt, inner, l.row_height);
    });
}

}  // namespace dunavrel_client::match_screen
