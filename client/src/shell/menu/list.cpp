// The list panel of the list-style screens: the framed column of the visible rows, each on its
// plate with its texts, check box, stepper arrows, pip meter, icon or input box, the players
// strip and the mode strip, the scroll markers, the help line and the status line.
#include <algorithm>
#include <array>
#include <cstdint>
#include <numbers>
#include <string>
#include <string_view>
#include <vector>

#include "client/src/shell/menu/inputs.hpp"
#include "client/src/shell/menu/list.hpp"
#include "client/src/shell/menu/menu.hpp"
#include "client/src/shell/menu/row_texts.hpp"
#include "client/src/shell/menu/rules.hpp"

namespace dunavrel_client::menu {
namespace {

namespace core = dunavrel_core;
namespace ui = dunavrel_engine::ui;
using dunavrel_engine::ChildCommands;
using dunavrel_engine::World;
using dunavrel_engine::render::LinearColor;
using K = MenuRowKind;

constexpr float PANEL_SCALE = 6.0f;
constexpr float PLATE_SCALE = 4.0f;
constexpr float FOCUS_SCALE = 1.03f;

LinearColor muted() {
    return LinearColor::srgb(0.659f, 0.714f, 0.824f);
}
LinearColor value_yellow() {
    return LinearColor::srgb(1.0f, 0.831f, 0.298f);
}
LinearColor disabled_text() {
    return LinearColor::srgb(0.6f, 0.57f, 0.68f);
}

// Player colours of the four local slots (sRGB).
constexpr std::array<std::array<float, 3>, 4> SLOT_COLOURS = {
    {{0.84f, 0.25f, 0.25f}, {0.24f, 0.47f, 0.86f}, {0.27f, 0.67f, 0.31f}, {0.66f, 0.33f, 0.78f}}};

// Picks the first size for touch layouts and the second otherwise, so callers pass the touch size
// first.
float sized(const ui_kit::Kit& kit, float large, float regular) {
    return kit.touch ? large : regular;
}

void spawn_label(ChildCommands& parent, std::string value, float size, LinearColor colour) {
    parent.spawn(ui::Node{}, ui_kit::line_text(std::move(value), colour, size),
                 ui::Pickable::ignore());
}

// The fixed size and zero shrink keep the picture from being squeezed when a long text shares its
// row.
void spawn_picture(ChildCommands& parent, const ui_kit::Kit& kit, uint64_t sprite, float width,
                   float height, LinearColor tint = LinearColor::white()) {
    ui::Node node;
    node.width = ui::Val::px(width);
    node.height = ui::Val::px(height);
    node.flex_shrink = 0.0f;
    ui::ImageNode image = inputs::atlas_image(kit.assets, sprite);
    image.color = tint;
    parent.spawn(node, std::move(image), ui::Pickable::ignore());
}

// A nine-sliced frame behind the parent's other children.
void spawn_plate(ChildCommands& parent, const ui_kit::Kit& kit, uint64_t sprite, float border,
                 LinearColor tint) {
    auto plate = inputs::atlas_icon_node(kit.assets, sprite, tint, border);
    parent.spawn(plate.node, plate.z_index, plate.pickable, std::move(plate.image));
}

// The arrow of a row that opens more, turned to point onwards.
void spawn_more_arrow(ChildCommands& parent, const ui_kit::Kit& kit) {
    ui::Node node;
    node.width = ui::Val::px(6.0f);
    node.height = ui::Val::px(6.0f);
    node.flex_shrink = 0.0f;
    ui::UiTransform turn;
    // A quarter turn, in radians.
    turn.rotation = std::numbers::pi_v<float> / 2.0f;
    parent.spawn(node, inputs::atlas_image(kit.assets, assets_ids::MORE_ARROW), turn,
                 ui::Pickable::ignore());
}

// Decides the taller centred layout and the button plates in spawn_plain_row. An online option
// cannot be judged by its kind alone, so its value is checked as well.
bool is_button_row(const MenuRow& row) {
    switch (row.kind) {
        case K::CreateRoom:
        case K::RoomSearch:
        case K::StartRoomMatch:
        case K::StartMatch:
            return true;
        case K::OnlineOption:
            return row.value == 1 || row.value == 7 || row.value == 10;
        default:
            return false;
    }
}

// Compares the enum's underlying numbers, so inserting or reordering entries in MenuRowKind
// silently changes which rows count as rules. The read-only handling of arrows and check boxes
// depends on this.
bool is_rule_kind(K kind) {
    const auto k = static_cast<uint8_t>(kind);
    return k == 42 || (k >= 44 && k <= 53);
}

// Depends on the numeric order of MenuRowKind in the same way as is_rule_kind; check both when the
// enum changes.
bool opens_more(const MenuRow& row) {
    const auto k = static_cast<uint8_t>(row.kind);
    return k == 25 || k == 41 || (k >= 65 && k <= 69) ||
           (row.kind == K::OnlineOption && row.value == 22);
}

}  // namespace

// Online and clan options share one kind among many rows, so their value decides. A new text row
// of those kinds must be added here to be drawn with an input box.
bool is_text_field(const MenuRow& row) {
    switch (row.kind) {
        case K::NameField:
        case K::RoomCodeField:
        case K::ServerField:
            return true;
        case K::OnlineOption:
            switch (row.value) {
                case 0:
                case 2:
                case 5:
                case 6:
                case 19:
                case 20:
                case 21:
                case 27:
                case 29:
                    return true;
                default:
                    return false;
            }
        case K::ClanOption:
            return row.value == static_cast<uint64_t>(ClanRow::NameField) ||
                   row.value == static_cast<uint64_t>(ClanRow::SearchField);
        default:
            return false;
    }
}

namespace {

// Covers only the two buttons whose use depends on the room; other buttons count as enabled. The
// result changes the plate and text colours, while the pointer observers are attached either way.
bool button_disabled(const MenuRow& row, const Net& net) {
    if (row.kind == K::RoomSearch) return !room_search_enabled(net);
    if (row.kind == K::StartRoomMatch) return !start_room_match_enabled(net);
    return false;
}

// The per-row commands the pointer queues.
void attach_row_pointer(dunavrel_engine::EntityCommands& widget, const MenuRow& row,
                        uint64_t index) {
    widget.insert(ui::Button{ui::ActivateOn::Press});
    observe_row_pointer(widget, row, index);
}

// The row, index and step are captured by value because the callback runs long after the build,
// when the caller's references may be gone. The flush applies what the press queued before the
// callback returns.
void spawn_arrow(ChildCommands& parent, const ui_kit::Kit& kit, const MenuRow& row, uint64_t index,
                 int8_t step, bool focused) {
    ui_kit::spawn_arrow_button(parent, kit, step, focused, [row, index, step](World& w) {
        press_row_arrow(w, row, index, step);
        w.flush();
    });
}

// Bundles what the row builders share while one list is being built. It holds references to the
// kit and the input, so it must not be captured by an observer or button callback; those copy the
// row, index or mode they need.
struct RowLook {
    const ui_kit::Kit& kit;
    const MenuListInput& input;
    bool focused = false;
    uint64_t index = 0;
};

void spawn_players_strip(ChildCommands& parent, const RowLook& look) {
    ui::Node strip;
    strip.column_gap = ui::Val::px(2.0f);
    strip.align_items = ui::AlignItems::Center;
    parent.spawn(strip, ui::Pickable::ignore()).with_children([&](ChildCommands& chips) {
        // The four slots match the size of SLOT_COLOURS, which is indexed by slot below.
        for (uint8_t slot = 0; slot < 4; ++slot) {
            const std::string_view text = player_chip_text(look.input.setup, slot);
            // The chip's text doubles as its state: this faint tint stays for "-", "CPU" gets
            // solid grey, and anything else gets the slot's player colour. Changing the strings in
            // player_chip_text means changing these comparisons.
            LinearColor tint = LinearColor::srgb(0.45f, 0.45f, 0.5f, 0.35f);
            if (text == "CPU")
                tint = LinearColor::srgb(0.55f, 0.55f, 0.6f);
            else if (text != "-")
                tint = LinearColor::srgb(SLOT_COLOURS[slot][0], SLOT_COLOURS[slot][1],
                                         SLOT_COLOURS[slot][2]);
            ui::Node chip;
            chip.width = ui::Val::px(sized(look.kit, 24.0f, 18.0f));
            chip.height = ui::Val::px(sized(look.kit, 16.0f, 11.0f));
            chip.justify_content = ui::JustifyContent::Center;
            chip.align_items = ui::AlignItems::Center;
            chips.spawn(chip, ui::Pickable::ignore(), PlayerChip{slot})
                .with_children([&](ChildCommands& inside) {
                    spawn_plate(inside, look.kit, assets_ids::CHIP_PLATE, 3.0f, tint);
                    spawn_label(inside, std::string(text), sized(look.kit, 7.5f, 5.5f),
                                LinearColor::white());
                });
        }
    });
}

// Draws a single list row that holds all the mode cards between two arrows. The arrows step
// through the row like any other value, while a card picks its mode directly. Only the row carries
// MenuListRow, so the cards are not list rows of their own.
void spawn_mode_strip(ChildCommands& parent, const RowLook& look, const MenuRow& row) {
    const MenuListStyle& style = look.input.style;
    ui::Node node;
    node.width = ui::Val::px(style.width);
    node.height = ui::Val::px(sized(look.kit, 46.0f, 40.0f));
    node.align_items = ui::AlignItems::Center;
    node.justify_content = ui::JustifyContent::SpaceBetween;
    node.padding = ui::UiRect::axes(ui::Val::px(3.0f), ui::Val::px(2.0f));
    auto widget = parent.spawn(node, MenuListRow{row, look.index});
    widget.with_children([&](ChildCommands& inside) {
        spawn_plate(inside, look.kit, assets_ids::MODE_FRAME, 3.0f, LinearColor::white());
        if (look.focused)
            spawn_plate(inside, look.kit, assets_ids::CHIP_PLATE, 4.0f,
                        LinearColor::srgb(1.0f, 0.62f, 0.22f, 0.35f));
        spawn_arrow(inside, look.kit, row, look.index, -1, look.focused);
        const Lang lang = look.input.settings.lang;
        // Casts 0 to 4 straight to Mode, so the modes offered here must keep those consecutive
        // values. The same count divides the width below.
        for (uint8_t m = 0; m < 5; ++m) {
            const auto mode = static_cast<core::Mode>(m);
            const bool chosen = look.input.setup.mode == mode;
            ui::Node card;
            card.flex_direction = ui::FlexDirection::Column;
            card.align_items = ui::AlignItems::Center;
            card.justify_content = ui::JustifyContent::Center;
            // Takes 40 px off the row for the arrows and padding, then shares the rest equally: a
            // 240 px row gives five cards of 40 px.
            card.width = ui::Val::px((style.width - 40.0f) / 5.0f);
            card.height = ui::Val::px(sized(look.kit, 38.0f, 32.0f));
            ui::UiTransform scale;
            // The chosen mode is marked by size, a yellow plate and yellow text, independently of
            // whether the row has the focus.
            if (chosen) scale.scale = {1.08f, 1.08f};
            auto entry = inside.spawn(card, scale, ModeCard{mode});
            entry.with_children([&](ChildCommands& c) {
                spawn_plate(c, look.kit, assets_ids::MODE_FRAME, 3.0f, LinearColor::white());
                if (chosen)
                    spawn_plate(c, look.kit, assets_ids::CHIP_PLATE, 4.0f,
                                LinearColor::srgb(1.0f, 0.831f, 0.298f, 0.45f));
                spawn_label(c, std::string(mode_name(lang, mode)), sized(look.kit, 7.0f, 5.0f),
                            chosen ? value_yellow() : LinearColor::white());
            });
            entry.insert(ui::Button{ui::ActivateOn::Press});
            entry.observe([mode](dunavrel_engine::Trigger<ui::Activate>&,
                                 dunavrel_engine::SystemCtx& ctx) {
                // The change needs the World, which the observer does not take, so it is queued as
                // a command. Only the mode is captured, by value.
                queue_menu_command(ctx.commands(), [mode](World& w) { pick_setup_mode(w, mode); });
            });
        }
        spawn_arrow(inside, look.kit, row, look.index, 1, look.focused);
    });
}

// A heading gets no button and no pointer observers, yet it carries MenuListRow with its index,
// because headings take up a place in the row list like the others.
void spawn_section(ChildCommands& parent, const RowLook& look, const MenuRow& row,
                   const RowTexts& texts) {
    ui::Node node;
    node.width = ui::Val::px(look.input.style.width);
    node.align_items = ui::AlignItems::Center;
    node.column_gap = ui::Val::px(3.0f);
    node.margin.top = ui::Val::px(3.0f);
    parent.spawn(node, ui::Pickable::ignore(), MenuListRow{row, look.index})
        .with_children([&](ChildCommands& inside) {
            if (const auto icon = section_icon(row.sub))
                spawn_picture(inside, look.kit, *icon, 10.0f, 10.0f);
            spawn_label(inside, texts.label, sized(look.kit, 8.0f, 6.5f), value_yellow());
        });
}

// The map a map row shows the picture of; none for other rows, when the row shows no map, or
// without the pictures.
std::optional<core::MapChoice> row_thumb(const MenuRow& row, const ui_kit::Kit& kit,
                                         const MenuListInput& in) {
    if (row.kind != K::Map && row.kind != K::RoomMap) return std::nullopt;
    // spawn_row_thumb dereferences both pointers without a test, so this check is what makes its
    // call valid.
    if (in.thumbs == nullptr || kit.assets == nullptr) return std::nullopt;
    // Needs known_maps to be set; unlike the two pointers above it is dereferenced unchecked.
    return row_map_choice(row.kind, in.setup, in.ctx.net, *in.ctx.known_maps);
}

// Call it only with a choice that row_thumb returned, since that implies the assets and the
// pictures are there.
void spawn_row_thumb(ChildCommands& parent, const ui_kit::Kit& kit, const MenuListInput& in,
                     const core::MapChoice& choice) {
    map_thumb::spawn_map_thumb_node(parent, *kit.assets, *in.thumbs, choice, *in.ctx.known_maps);
}

// The boxed picture of a map row: centred on a line of its own under the row.
void spawn_boxed_thumb(ChildCommands& parent, const RowLook& look, const MenuRow& row) {
    const MenuListInput& in = look.input;
    // The boxed and the inline picture exclude each other: spawn_plain_row draws its own only when
    // this flag is off, so a map never appears twice.
    if (!in.style.thumb_boxed) return;
    const auto choice = row_thumb(row, look.kit, in);
    if (!choice) return;
    ui::Node line;
    line.width = ui::Val::px(in.style.width);
    line.justify_content = ui::JustifyContent::Center;
    parent.spawn(line, ui::Pickable::ignore()).with_children([&](ChildCommands& l) {
        spawn_row_thumb(l, look.kit, in, *choice);
    });
}

// Builds every row that is neither a heading nor the mode strip. The plate comes first, then a
// left group with picture, icon and label, then a right group with the value and its controls. The
// flags worked out at the top decide which of these parts appear.
void spawn_plain_row(ChildCommands& parent, const RowLook& look, const MenuRow& row,
                     const RowTexts& texts) {
    const MenuListInput& in = look.input;
    const MenuListStyle& style = in.style;
    const bool button = is_button_row(row);
    const bool disabled = button && button_disabled(row, in.ctx.net);
    // Buttons are 5 px taller and their text is 1.5 larger than the style's: a row height of 16
    // becomes 21.
    const float height = style.row_height + (button ? 5.0f : 0.0f);
    const float text_size = style.text_size + (button ? 1.5f : 0.0f);
    // Three-way answer: on, off, or not a toggle at all. The last must be told apart from off,
    // because it also decides between arrows and a check box further down.
    const uint8_t toggle =
        menu_row_toggle_state(row, in.settings.flashes, in.setup, in.ctx.net, in.ctx.online);

    ui::Node node;
    node.width = ui::Val::px(style.width);
    // A minimum and not a fixed height, so an inline map picture can make the row taller.
    node.min_height = ui::Val::px(height);
    node.align_items = ui::AlignItems::Center;
    node.justify_content = button ? ui::JustifyContent::Center : ui::JustifyContent::SpaceBetween;
    node.padding = ui::UiRect::axes(ui::Val::px(7.0f), ui::Val::px(1.0f));
    node.column_gap = ui::Val::px(3.0f);
    ui::UiTransform transform;
    if (look.focused) transform.scale = {FOCUS_SCALE, FOCUS_SCALE};
    auto widget = parent.spawn(node, transform, MenuListRow{row, look.index});
    widget.with_children([&](ChildCommands& inside) {
        uint64_t plate = look.focused ? assets_ids::PLATE_FOCUSED : assets_ids::PLATE;
        if (button)
            plate = disabled       ? assets_ids::BUTTON_DISABLED
                    : look.focused ? assets_ids::BUTTON_FOCUSED
                                   : assets_ids::BUTTON;
        // The blue tint needs both the focus and an active style; focus alone changes the plate
        // but leaves it untinted.
        const LinearColor tint = look.focused && style.active ? LinearColor::srgb(0.6f, 0.8f, 1.2f)
                                                              : LinearColor::white();
        spawn_plate(inside, look.kit, plate, PLATE_SCALE, tint);

        ui::Node left;
        left.align_items = ui::AlignItems::Center;
        left.column_gap = ui::Val::px(3.0f);
        inside.spawn(left, ui::Pickable::ignore()).with_children([&](ChildCommands& l) {
            if (!style.thumb_boxed)
                if (const auto choice = row_thumb(row, look.kit, in))
                    spawn_row_thumb(l, look.kit, in, *choice);
            if (row.kind == K::Item)
                spawn_picture(l, look.kit, assets_ids::item_icon(row.sub), 10.0f, 10.0f);
            spawn_label(l, texts.label, text_size,
                        disabled ? disabled_text() : LinearColor::white());
        });

        ui::Node right;
        right.align_items = ui::AlignItems::Center;
        right.column_gap = ui::Val::px(2.0f);
        inside.spawn(right, ui::Pickable::ignore()).with_children([&](ChildCommands& r) {
            const LinearColor value_colour = disabled       ? disabled_text()
                                             : look.focused ? LinearColor::white()
                                                            : value_yellow();
            // Arrows need a row with a value to step through that is not a toggle. With read-only
            // rules the rule rows lose them, while other value rows keep theirs.
            const bool arrows = toggle == NOT_A_TOGGLE && is_value_row(row) &&
                                !(style.rules_read_only && is_rule_kind(row.kind));
            // The children are spawned in the order they stand in the row: strip, left arrow,
            // pips, value, right arrow, check box, onward arrow. Moving a block moves it on
            // screen.
            if (row.kind == K::Players) spawn_players_strip(r, look);
            if (arrows) spawn_arrow(r, look.kit, row, look.index, -1, look.focused);
            const bool pips = row.kind == K::MusicVolume || row.kind == K::SfxVolume ||
                              row.kind == K::ScreenShake;
            if (pips) {
                const uint8_t level = row.kind == K::MusicVolume ? in.settings.music_volume
                                      : row.kind == K::SfxVolume ? in.settings.sfx_volume
                                                                 : in.settings.shake;
                // Caps the level at 10, so a stored 14 fills the meter like a 10.
                inputs::spawn_pip_meter(r, std::min<uint8_t>(level, 10), look.focused);
            }
            // A text field without a value draws no box at all. The box is at least 42 percent of
            // the row width, so 84 px in a 200 px row, and 4 px lower than the row.
            if (is_text_field(row) && texts.value) {
                ui::Node box;
                box.min_width = ui::Val::px(style.width * 0.42f);
                box.height = ui::Val::px(style.row_height - 4.0f);
                box.align_items = ui::AlignItems::Center;
                box.padding = ui::UiRect::axes(ui::Val::px(4.0f), ui::Val::px(0.0f));
                r.spawn(box, ui::Pickable::ignore(), TextBox{})
                    .with_children([&](ChildCommands& b) {
                        spawn_plate(b, look.kit, assets_ids::INPUT_BOX, 3.0f,
                                    look.focused ? value_yellow() : LinearColor::white());
                        // Starts from the style's own size, not from text_size, and is scaled by
                        // the kit, so the text in the box may differ in size from the label.
                        spawn_label(b, *texts.value,
                                    ui_kit::scaled_text_size(look.kit, style.text_size - 0.5f),
                                    LinearColor::srgb(0.16f, 0.12f, 0.2f));
                    });
            } else if (texts.value) {
                // The number beside a pip meter is one size smaller than other values.
                spawn_label(r, *texts.value, pips ? text_size - 1.0f : text_size, value_colour);
            }
            if (arrows) spawn_arrow(r, look.kit, row, look.index, 1, look.focused);
            if (toggle != NOT_A_TOGGLE) {
                // A rule that can only be read keeps its check box, at half opacity, so its state
                // stays visible.
                const LinearColor check = style.rules_read_only && is_rule_kind(row.kind)
                                              ? LinearColor::srgb(1.0f, 1.0f, 1.0f, 0.5f)
                                              : LinearColor::white();
                spawn_picture(r, look.kit,
                              toggle == TOGGLE_ON ? assets_ids::CHECK_ON : assets_ids::CHECK_OFF,
                              sized(look.kit, 16.0f, 12.0f), sized(look.kit, 12.0f, 9.0f), check);
            }
            if (opens_more(row)) spawn_more_arrow(r, look.kit);
        });
    });
    // Mode strips and headings do not come through here, so they get no row-wide hover or press
    // observers.
    attach_row_pointer(widget, row, look.index);
}

// The note lines under a mode or map row; none for other rows.
std::vector<std::string_view> row_note(const MenuRow& row, const MenuListInput& in) {
    const Lang lang = in.settings.lang;
    const session::MatchSetup& setup = in.setup;
    const auto setup_note = [&](texts::SetupText key) {
        return std::vector<std::string_view>{texts::setup_text(lang, key)};
    };
    // A mode's description is one text of two lines, split here into the note's two rows.
    auto mode_note = [&](core::Mode mode) {
        const std::string_view text = texts::mode_description(lang, mode);
        // Both minimums guard substr, which throws when the start lies past the end. "abc\nde" is
        // cut at 3 and gives "abc" and "de"; "abc" without a break gives "abc" and an empty second
        // line.
        const std::size_t cut = std::min(text.find('\n'), text.size());
        return std::vector<std::string_view>{text.substr(0, cut),
                                             text.substr(std::min(cut + 1, text.size()))};
    };
    if (row.kind == K::RoomMode) {
        if (!in.ctx.net.rules.room) return mode_note(setup.mode);
        const RoomSettings& room = in.ctx.net.rules.room->settings;
        // A battle royale room with teams of two or more gets no note, and this is decided before
        // the map is looked at.
        if (room.mode == core::Mode::BattleRoyale && room.rules.team_size >= 2) return {};
        if (is_challenge_choice(room.map, *in.ctx.known_maps))
            return {texts::list_text(lang, texts::ListText::LevelRoomFirst),
                    texts::list_text(lang, texts::ListText::LevelRoomSecond)};
        return mode_note(setup.mode);
    }
    if (row.kind != K::Map) return {};
    // Only battle royale without the community entry chosen comes in here, and it always returns,
    // so the tests below need not consider that case.
    if (setup.mode == core::Mode::BattleRoyale && !setup.community_chosen) {
        // The map counts as a community map only if it is custom and is still custom after
        // playable_choice. If that falls back to another choice, the note says that each match
        // gets a new map.
        const core::MapChoice choice = br_custom_map_choice(setup.maps, *in.ctx.known_maps);
        const bool community =
            choice.tag == core::MapChoiceTag::Custom &&
            playable_choice(choice, core::Mode::BattleRoyale, *in.ctx.known_maps).tag ==
                core::MapChoiceTag::Custom;
        return setup_note(community ? texts::SetupText::BrCommunityMap
                                    : texts::SetupText::NewMapEveryMatch);
    }
    if (setup.community_chosen) return setup_note(texts::SetupText::EnterCommunity);
    const auto choice = row_map_choice(row.kind, setup, in.ctx.net, *in.ctx.known_maps);
    // No choice means the row shows no map, so there is nothing to describe.
    if (!choice) return {};
    switch (choice->tag) {
        case core::MapChoiceTag::Random:
            return setup_note(texts::SetupText::RandomLine);
        case core::MapChoiceTag::Custom:
            return setup_note(texts::SetupText::PlayerMapLine);
        case core::MapChoiceTag::Fixed:
            return {texts::arena_line(lang, choice->builtin)};
    }
    return {};
}

void spawn_note(ChildCommands& parent, const ui_kit::Kit& kit, const MenuRow& row,
                const MenuListInput& in) {
    // The views are copied into strings for the labels below, so they need to stay valid only
    // during this build. With no lines nothing is spawned, and no empty node takes up a gap in the
    // column.
    const std::vector<std::string_view> lines = row_note(row, in);
    if (lines.empty()) return;
    ui::Node node;
    node.width = ui::Val::px(in.style.width);
    node.flex_direction = ui::FlexDirection::Column;
    node.align_items = ui::AlignItems::Center;
    parent.spawn(node, ui::Pickable::ignore()).with_children([&](ChildCommands& n) {
        for (const std::string_view line : lines)
            spawn_label(n, std::string(line), sized(kit, 7.5f, 6.0f), muted());
    });
}

// The same mark serves above and below the rows; its place in the column tells which way the list
// continues.
void spawn_marker(ChildCommands& parent, const ui_kit::Kit& kit, const MenuListStyle& style) {
    const float size = ui_kit::scaled_text_size(kit, style.small_text_size);
    parent.spawn(ui::Node{}, ui_kit::line_text("…", muted(), size), ui::Pickable::ignore(),
                 ScrollMarker{});
}

// Fills the panel from top to bottom in spawn order: marker, rows with their picture and note,
// marker, help line. Only the rows inside the window are spawned, so a change of focus that moves
// the window needs a rebuild.
void build_menu_list(ChildCommands& panel, const ui_kit::Kit& kit, const MenuListInput& input) {
    const ListWindow window =
        menu_list_window(input.rows.size(), input.focus, input.screen.kind, kit.touch);
    if (window.more_above) spawn_marker(panel, kit, input.style);
    for (std::size_t i = window.first; i < window.end; ++i) {
        const MenuRow& row = input.rows[i];
        // The index counts from the start of the whole list, not of the window: the first row
        // drawn may have index 14. Hover, press and focus all use this number.
        const RowLook look{kit, input, i == input.focus, i};
        const RowTexts texts =
            menu_row_texts(row, input.settings, input.setup, input.capture, input.ctx);
        if (row.kind == K::Section)
            spawn_section(panel, look, row, texts);
        else if (row.kind == K::Mode)
            spawn_mode_strip(panel, look, row);
        else
            spawn_plain_row(panel, look, row, texts);
        // Called for each row drawn; both helpers decide for themselves whether the row has a
        // picture or a note.
        spawn_boxed_thumb(panel, look, row);
        spawn_note(panel, kit, row, input);
    }
    if (window.more_below) spawn_marker(panel, kit, input.style);

    const uint64_t kind = input.screen.kind;
    if (kind == screen_number(ScreenKind::NewMatchScreen) ||
        kind == screen_number(ScreenKind::RulesScreen) ||
        kind == screen_number(ScreenKind::OptionsScreen)) {
        // A focus past the last row, as in an empty list, gives an empty hint and not an invalid
        // access. The line is spawned even then, and its minimum height keeps the space.
        const std::string hint =
            input.focus < input.rows.size()
                ? std::string(menu_row_hint(input.rows[input.focus], input.settings.lang))
                : std::string();
        ui::Node line;
        line.width = ui::Val::px(input.style.width);
        line.min_height = ui::Val::px(sized(kit, 10.0f, 8.0f));
        line.margin.top = ui::Val::px(2.0f);
        line.justify_content = ui::JustifyContent::Center;
        panel.spawn(line, ui::Pickable::ignore(), HelpLine{}).with_children([&](ChildCommands& l) {
            spawn_label(l, hint, sized(kit, 7.5f, 6.0f), muted());
        });
    }
}

}  // namespace

// Only the index is captured, so the hover is resolved against the list as it is when the command
// runs.
void observe_row_hover(dunavrel_engine::EntityCommands& widget, uint64_t index) {
    widget.observe(
        [index](dunavrel_engine::Trigger<ui::PointerOver>&, dunavrel_engine::SystemCtx& ctx) {
            queue_menu_command(ctx.commands(), [index](World& w) { hover_row(w, index); });
        });
}

// Carries a copy of the row as well as its index, so the command knows which row was drawn when
// the press came. The widget needs a ui::Button for the Activate event, which attach_row_pointer
// inserts for plain rows.
void observe_row_press(dunavrel_engine::EntityCommands& widget, const MenuRow& row,
                       uint64_t index) {
    widget.observe([row, index](dunavrel_engine::Trigger<ui::Activate>&,
                                dunavrel_engine::SystemCtx& ctx) {
        queue_menu_command(ctx.commands(), [row, index](World& w) { press_row(w, row, index); });
    });
}

// Adds the observers but no button; a caller outside this list has to make the widget a button
// itself.
void observe_row_pointer(dunavrel_engine::EntityCommands& widget, const MenuRow& row,
                         uint64_t index) {
    observe_row_hover(widget, index);
    observe_row_press(widget, row, index);
}

// Centres the window on the focus and then pushes it back inside the list. With 30 rows and 12
// shown, focus 20 gives rows 14 to 25 with both markers; focus 28 would start at 22 but is held at
// 18, so the last row shows and the lower marker goes.
ListWindow menu_list_window(std::size_t count, uint64_t focus, uint64_t screen_kind,
                            bool touch_layout) {
    std::size_t shown = 12;
    // Touch layouts and the options screen show everything, so they never get markers. The touch
    // test comes first and overrides the leaderboard's 16.
    if (touch_layout || screen_kind == screen_number(ScreenKind::OptionsScreen))
        shown = count;
    else if (screen_kind == screen_number(ScreenKind::LeaderboardScreen))
        shown = 16;
    if (count <= shown) return ListWindow{0, count, false, false};
    const auto half = static_cast<int64_t>(shown / 2);
    // Signed arithmetic matters here: focus 2 minus half of 12 is -4, which the maximum turns into
    // 0, where an unsigned value would wrap to a huge start. A focus past the end is first limited
    // to count.
    int64_t first =
        std::max<int64_t>(static_cast<int64_t>(std::min<uint64_t>(focus, count)) - half, 0);
    first = std::min<int64_t>(first, static_cast<int64_t>(count - shown));
    const auto start = static_cast<std::size_t>(first);
    return ListWindow{start, start + shown, start > 0, start + shown < count};
}

// True without a room, and also while a search is running, whatever the room's state. Otherwise it
// takes an unranked lobby, battle royale with teams of four, at most four members, a rank for each
// member and everyone else ready.
bool room_search_enabled(const Net& net) {
    if (!net.rules.room || net.rules.room->searching) return true;
    const RoomView& room = *net.rules.room;
    if (room.ranked || room.status != dunavrel_protocol::RoomStatus::Lobby) return false;
    if (room.settings.mode != core::Mode::BattleRoyale || room.settings.rules.team_size != 4)
        return false;
    if (room.members.size() > 4) return false;
    for (std::size_t i = 0; i < room.members.size(); ++i) {
        // The rank is required of the local player too, while the ready check below skips them by
        // comparing with room.you.
        if (!room.members[i].rank) return false;
        if (i != room.you && !room.members[i].ready) return false;
    }
    return true;
}

// True without a room. In a room, the mode, the state and the other members' readiness are checked
// first, and the number of players last.
bool start_room_match_enabled(const Net& net) {
    if (!net.rules.room) return true;
    const RoomView& room = *net.rules.room;
    if (room.settings.mode == core::Mode::Campaign || room.ranked || room.searching ||
        room.status != dunavrel_protocol::RoomStatus::Lobby)
        return false;
    // The local player's own ready flag is skipped, so it cannot block the start.
    for (std::size_t i = 0; i < room.members.size(); ++i)
        if (i != room.you && !room.members[i].ready) return false;
    // With bots on, the count becomes the number of seats to fill: the rules' slots in battle
    // royale, otherwise 4. A lone player can therefore start with bots, but not without them.
    std::size_t players = room.members.size();
    if (room.settings.bots)
        players = room.settings.mode == core::Mode::BattleRoyale ? room.settings.rules.slots : 4;
    return players > 1;
}

// Humans take the first slots, bots the next, and the rest are empty: 2 humans and 1 bot give "1",
// "2", "CPU", "-". The extra test against 4 keeps the index inside NUMBERS.
std::string_view player_chip_text(const session::MatchSetup& setup, uint8_t slot) {
    static constexpr std::array<std::string_view, 4> NUMBERS = {"1", "2", "3", "4"};
    if (slot < setup.humans && slot < 4) return NUMBERS[slot];
    if (slot < setup.humans + setup.bots) return "CPU";
    return "-";
}

// Builds the same framed column in both cases. With page set it is centred in a node that fills
// the parent; otherwise it goes straight into the parent, whose layout then places it.
void spawn_menu_list_panel(ChildCommands& parent, bool page, const ui_kit::Kit& kit,
                           const MenuListInput& input) {
    auto frame = [&](ChildCommands& into) {
        ui::Node column;
        // The extra 20 px are the two side paddings of 10 px below; change them together so that
        // rows of style.width still fit.
        column.width = ui::Val::px(input.style.width + 20.0f);
        column.flex_direction = ui::FlexDirection::Column;
        column.align_items = ui::AlignItems::Center;
        column.padding = ui::UiRect{ui::Val::px(10.0f), ui::Val::px(10.0f), ui::Val::px(8.0f),
                                    ui::Val::px(8.0f)};
        column.row_gap = ui::Val::px(1.5f);
        // The transform is the one the screen's slide-in eases.
        into.spawn(column, MenuPanel{}, ui::UiTransform{}).with_children([&](ChildCommands& panel) {
            spawn_plate(panel, kit, assets_ids::LIST_PANEL, PANEL_SCALE, LinearColor::white());
            build_menu_list(panel, kit, input);
        });
    };
    if (!page) {
        frame(parent);
        return;
    }
    ui::Node page_node;
    page_node.width = ui::Val::percent(100.0f);
    page_node.height = ui::Val::percent(100.0f);
    page_node.justify_content = ui::JustifyContent::Center;
    page_node.align_items = ui::AlignItems::Center;
    // The page node ignores the pointer, so the empty area around the panel does not catch it.
    parent.spawn(page_node, ui::Pickable::ignore()).with_children(frame);
}

}  // namespace dunavrel_client::menu
