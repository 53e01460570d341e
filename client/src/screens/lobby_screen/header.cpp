// The lobby header: the match's title line, mode, map card with its arrows, the bots or the
// battle-royale rows and the rules entry; read-only summary rows where a setting's row is not on
// the page.
#include <cmath>
#include <numbers>
#include <string>

#include "client/src/screens/lobby_screen/inputs.hpp"
#include "client/src/screens/lobby_screen/lobby_screen.hpp"
#include "client/src/screens/lobby_screen/parts.hpp"
#include "engine/src/ecs/hierarchy.hpp"
#include "engine/src/transform/transform.hpp"

namespace dunavrel_client::lobby_screen {
namespace {

namespace engine = dunavrel_engine;
namespace ui = dunavrel_engine::ui;
using dunavrel_core::MapChoiceTag;
using dunavrel_core::Mode;
using K = menu::MenuRowKind;
using namespace parts;
using dunavrel_engine::transform::Visibility;

// A quarter turn in radians, used to point the arrow sprite sideways.
constexpr float QUARTER = std::numbers::pi_v<float> * 0.5f;

// A community challenge hides the mode's name behind its own title, whatever mode it is played in.
std::string mode_title(Lang lang, Mode mode, bool challenge) {
    if (challenge) return std::string(texts::maps_text(lang, texts::MapsText::CommunityChallenge));
    return std::string(menu::mode_name(lang, mode));
}

// The read-only counterpart of a stepper row, with no button and no observer. Icon and value share
// an inner group, because SpaceBetween on the row would otherwise spread label, icon and value
// apart.
void spawn_summary_row(ChildCommands& parent, const LobbyInputs& in, std::string label,
                       std::string value, std::optional<uint64_t> icon_sprite, float width,
                       float height) {
    ui::Node n = ui_kit::fixed_node(width, height);
    n.padding = {ui::Val::px(6), ui::Val::px(6), ui::Val::px(0), ui::Val::px(1)};
    n.column_gap = ui::Val::px(4.0f);
    n.align_items = ui::AlignItems::Center;
    n.justify_content = ui::JustifyContent::SpaceBetween;
    const float size = sized(in, in.screen->touch_layout ? 7.5f : 7.0f);
    parent.spawn(n, ui::Pickable::ignore()).with_children([&](ChildCommands& row) {
        frame(row, in, inputs::FIELD_FRAME, white(), 3.0f);
        text(row, std::move(label), steel(), size);
        ui::Node group;
        group.column_gap = ui::Val::px(3.0f);
        group.align_items = ui::AlignItems::Center;
        row.spawn(group, ui::Pickable::ignore()).with_children([&](ChildCommands& values) {
            if (icon_sprite) picture(values, in, *icon_sprite, 10.0f, 10.0f, white());
            text(values, std::move(value), pale(), size);
        });
    });
}

// The button is as high as the map card, while the visible face is only 26 pixels, or 40 on touch.
// The press area therefore reaches above and below the drawn arrow.
void spawn_map_step_arrow(ChildCommands& parent, const LobbyInputs& in, uint64_t index, int8_t step,
                          bool focused, float width, float height) {
    const bool touch = in.screen->touch_layout;
    ui::Node n = ui_kit::fixed_node(width, height);
    n.justify_content = ui::JustifyContent::Center;
    n.align_items = ui::AlignItems::Center;
    auto button = parent.spawn(n, ui::Button{ui::ActivateOn::Press});
    button.with_children([&](ChildCommands& inside) {
        ui::Node face = ui_kit::fixed_node(width, touch ? 40.0f : 26.0f);
        face.padding.bottom = ui::Val::px(2.0f);
        face.justify_content = ui::JustifyContent::Center;
        face.align_items = ui::AlignItems::Center;
        inside.spawn(face, ui::Pickable::ignore()).with_children([&](ChildCommands& f) {
            frame(f, in, focused ? inputs::ROW_FRAME_FOCUS : inputs::ROW_FRAME, white(), 4.0f);
            const float side = touch ? 10.0f : 7.0f;
            ui::ImageNode image = inputs::atlas_image(in.screen->assets, inputs::ARROW);
            image.color = focused ? white() : gold();
            ui::UiTransform turn;
            // Forward is a quarter turn and backward three quarters, half a turn apart, so one
            // sprite serves both directions.
            turn.rotation = step > 0 ? QUARTER : 3.0f * QUARTER;
            f.spawn(ui_kit::fixed_node(side, side), std::move(image), turn, ui::Pickable::ignore());
        });
    });
    // Index and step are captured by value because the observer runs long after this call has
    // returned. The change itself goes through the queue to lobby_map_step, which needs the World.
    button.observe([index, step](engine::Trigger<ui::Activate>&, engine::SystemCtx& ctx) {
        inputs::queue(ctx.commands(),
                      [index, step](engine::World& w) { lobby_map_step(w, index, step); });
    });
}

void spawn_pick_collage(ChildCommands& card, const LobbyInputs& in) {
    ui::Node collage;
    // Two thumbs of 45 and the gap of 4 make exactly 94, so the four wrap into two rows of two.
    // Widening a thumb or the gap without this width would drop them to one per row.
    collage.width = ui::Val::px(94.0f);
    collage.flex_wrap = ui::FlexWrap::Wrap;
    collage.row_gap = ui::Val::px(4.0f);
    collage.column_gap = ui::Val::px(4.0f);
    ui::UiTransform tilt;
    // Four degrees against the positive direction, converted to radians.
    tilt.rotation = -4.0f * std::numbers::pi_v<float> / 180.0f;
    card.spawn(collage, tilt, ui::Pickable::ignore()).with_children([&](ChildCommands& thumbs) {
        for (const uint8_t arena : {1, 2, 7, 8}) {
            ui::ImageNode image;
            // An arena without a thumb keeps its cell, so the grid does not close up around it.
            if (const auto thumb = inputs::builtin_map_thumb(
                    in.screen->map_thumbs, static_cast<dunavrel_core::ArenaIndex>(arena)))
                image.image = *thumb;
            image.color = LinearColor::srgb(1.0f, 1.0f, 1.0f, 0.35f);
            thumbs.spawn(ui_kit::fixed_node(45.0f, 39.0f), std::move(image),
                         ui::Pickable::ignore());
        }
    });
    // No edge offsets are set, so the badge takes its place from the card's centring and lies over
    // the collage.
    ui::Node badge = ui_kit::fixed_node(22.0f, 22.0f);
    badge.position_type = ui::PositionType::Absolute;
    badge.justify_content = ui::JustifyContent::Center;
    badge.align_items = ui::AlignItems::Center;
    card.spawn(badge, ui::Pickable::ignore()).with_children([&](ChildCommands& b) {
        frame(b, in, inputs::CALL_FRAME, white(), 4.0f);
        // The inserted node takes the place of the icon's whole node, not just its margin, which
        // is why the size of 9 is stated again.
        icon(b, in, inputs::ICON_COMMUNITY, 9.0f, white()).insert([] {
            ui::Node n = ui_kit::fixed_node(9.0f, 9.0f);
            n.margin.bottom = ui::Val::px(1.0f);
            return n;
        }());
    });
}

// Draws the arena for the current settings. lobby_picture decides what to ask for, and
// picture_frame fits a box and an image into the card's size. The request can be marked as an
// example, which adds a small label in the corner.
void spawn_room_picture(ChildCommands& card, const LobbyInputs& in, const RoomView& room, float pw,
                        float ph) {
    const PictureFrame pf = picture_frame(pw, ph);
    const LobbyPicture request = lobby_picture(room);
    ui::Node box = ui_kit::fixed_node(pf.width, pf.height);
    box.padding = ui::UiRect::all(ui::Val::px(1.0f));
    // Without settings the picture is requested with effects 0.
    const uint8_t effects =
        in.screen->settings != nullptr ? static_cast<uint8_t>(in.screen->settings->effects) : 0;
    card.spawn(box, ui::BackgroundColor{LinearColor::srgb(0.0f, 0.0f, 0.0f, 0.55f)},
               ui::Pickable::ignore())
        .with_children([&](ChildCommands& inside) {
            inside.spawn(
                ui_kit::fixed_node(pf.image_width, pf.image_height),
                inputs::arena_picture(in.screen->pictures, request.map, effects, request.mode,
                                      request.humans, request.bots, request.team_size),
                ui::Pickable::ignore());
        });
    if (!request.example) return;
    ui::Node badge;
    badge.position_type = ui::PositionType::Absolute;
    badge.left = ui::Val::px(3.0f);
    badge.top = ui::Val::px(3.0f);
    badge.padding = {ui::Val::px(3), ui::Val::px(3), ui::Val::px(0), ui::Val::px(1)};
    card.spawn(badge, ui::BackgroundColor{LinearColor::srgb(0.04f, 0.03f, 0.07f, 0.85f)},
               ui::Pickable::ignore())
        .with_children([&](ChildCommands& b) {
            text(b, std::string(texts::setup_text(in.screen->language, texts::SetupText::Example)),
                 LinearColor::srgb(0.32f, 0.8f, 0.86f), sized(in, 5.0f));
        });
}

// The card is a button only while the page has a map row; otherwise it ignores picking and just
// shows the map. The glow, the press and the hover handling all hang on that same condition and
// should stay together.
void spawn_lobby_map_preview(ChildCommands& parent, const LobbyInputs& in, const RoomView& room,
                             bool focused, float pw, float ph) {
    // known_maps is dereferenced here and again in spawn_lobby_header, so it must be set before
    // either is called.
    const LinearColor accent = map_card_accent(room, in.pick, *in.screen->known_maps);
    const LinearColor dark = LinearColor::srgb(0.02f, 0.015f, 0.045f, 0.95f);
    ui::Node n = ui_kit::fixed_node(pw, ph);
    // Equal to the height of the label bar below, so the picture is centred in the space above the
    // bar and not behind it.
    n.padding.bottom = ui::Val::px(11.0f);
    n.border = ui::UiRect::all(ui::Val::px(1.0f));
    n.overflow = ui::Overflow::clip();
    n.align_items = ui::AlignItems::Center;
    n.justify_content = ui::JustifyContent::Center;
    const ui::BackgroundColor background{ui_kit::mix_srgb(dark, with_alpha(accent, 0.95f), 0.12f)};
    const ui::BorderColor border =
        ui::BorderColor::all(focused ? gold() : with_alpha(accent, 0.5f));
    const auto map_row = in.row_index(K::RoomMap);
    auto card = map_row ? parent.spawn(n, background, border, ui::Button{ui::ActivateOn::Press})
                        : parent.spawn(n, background, border, ui::Pickable::ignore());
    card.with_children([&](ChildCommands& inside) {
        if (map_row) {
            // Starts hidden, one pixel inside the card's edges. The Glow marker goes with the
            // observe_hover_glow call at the end of this function.
            ui::Node glow;
            glow.position_type = ui::PositionType::Absolute;
            glow.left = glow.right = glow.top = glow.bottom = ui::Val::px(1.0f);
            glow.border = ui::UiRect::all(ui::Val::px(1.0f));
            inside.spawn(glow, ui::BorderColor::all(LinearColor{1.0f, 1.0f, 1.0f, 0.55f}),
                         wide_kit::Glow{}, Visibility::Hidden, ui::Pickable::ignore());
        }
        // While a pick is set there is no single map to draw, so the collage stands in for the
        // picture.
        if (in.pick != RoomPick::None)
            spawn_pick_collage(inside, in);
        else
            spawn_room_picture(inside, in, room, pw, ph);
        ui::Node bar;
        bar.position_type = ui::PositionType::Absolute;
        bar.left = ui::Val::px(0.0f);
        bar.right = ui::Val::px(0.0f);
        bar.bottom = ui::Val::px(0.0f);
        bar.height = ui::Val::px(11.0f);
        bar.align_items = ui::AlignItems::Center;
        bar.justify_content = ui::JustifyContent::Center;
        // The row's own value comes first. A player without the row, or a row without a value,
        // gets a label made from the room's settings, so the bar still names the map.
        const std::string label =
            map_row && row_texts(in, *map_row).value
                ? *row_texts(in, *map_row).value
                : inputs::room_map_label(in.screen->language, *in.screen, room.settings);
        // Estimates how many characters fit from an average width per character. A card 85 wide
        // leaves 77, which gives 20 characters at 3.85, or 16 at 4.675. The lower bound of 0
        // matters for cards under 8 pixels, as a negative float must not be converted to unsigned.
        const unsigned chars = static_cast<unsigned>(
            std::max(std::floor((pw - 8.0f) / (in.large() ? 4.675f : 3.85f)), 0.0f));
        inside
            .spawn(bar, ui::BackgroundColor{LinearColor::srgb(0.03f, 0.02f, 0.06f, 0.8f)},
                   ui::Pickable::ignore())
            .with_children([&](ChildCommands& b) {
                text(b, ui_kit::ellipsize(label, chars, false), focused ? white() : gold(),
                     sized(in, 7.0f));
            });
    });
    if (map_row) {
        observe_press(card, menu::row_of(K::RoomMap), *map_row);
        wide_kit::observe_hover_glow(card);
    }
}

}  // namespace

// Builds the panel from top to bottom: title, mode, map, options, rules. Each setting becomes a
// control if its row is on the page and a summary row of the same size if not, so the layout is
// the same for those who can change it and those who cannot.
void spawn_lobby_header(ChildCommands& parent, const LobbyInputs& in, const RoomView& room,
                        std::optional<Box> rect, float cw, float rh) {
    const auto& s = *in.screen;
    const Lang lang = s.language;
    const bool touch = s.touch_layout;
    // The frame lights up when the focus is on any row the header can hold. A new row kind has to
    // be added here as well.
    const bool focused = in.focused_kind(K::RoomMode) || in.focused_kind(K::RoomMap) ||
                         in.focused_kind(K::RoomBots) || in.focused_kind(K::RoomSlots) ||
                         in.focused_kind(K::RoomTeams) || in.focused_kind(K::Rules);
    // All sizes below come from this one result, so it has to be computed before anything is
    // spawned. It also tells whether the room plays a challenge, which decides the rows shown.
    const HeaderMeasures m = header_measures(room, rect, cw, rh, touch, *s.known_maps);
    const float iw = m.inner_width;
    const Mode mode = room.settings.mode;
    const bool br = mode == Mode::BattleRoyale;
    std::optional<ui_kit::PanelRect> panel_rect;
    if (rect) panel_rect = ui_kit::PanelRect{rect->x0, rect->y0, rect->x1, rect->y1};
    auto panel = ui_kit::spawn_frame_panel(parent, panel_rect, focused, true);
    panel.with_children([&](ChildCommands& p) {
        // The title line.
        ui::Node title = ui_kit::fixed_node(iw, 8.0f);
        title.column_gap = ui::Val::px(3.0f);
        title.align_items = ui::AlignItems::Center;
        p.spawn(title, ui::Pickable::ignore()).with_children([&](ChildCommands& t) {
            text(t, std::string(texts::lobby_text(lang, texts::LobbyText::TheMatch)), title_gold(),
                 sized(in, 6.0f));
            ui::Node line;
            line.height = ui::Val::px(1.0f);
            line.flex_grow = 1.0f;
            t.spawn(line, ui::BackgroundColor{title_gold(0.25f)}, ui::Pickable::ignore());
            // Shown to guests only. A ranked room gets no hint either.
            if (room.host != room.you && !room.ranked)
                text(t, std::string(texts::lobby_text(lang, texts::LobbyText::OnlyHostChanges)),
                     steel(), sized(in, 5.5f));
        });
        // The mode.
        if (in.row_index(K::RoomMode))
            spawn_lobby_stepper_row(p, in, K::RoomMode, inputs::mode_icon(mode), iw, rh);
        else
            spawn_summary_row(p, in, std::string(texts::base_text(lang, texts::BaseText::Mode)),
                              mode_title(lang, mode, m.challenge), inputs::mode_icon(mode), iw, rh);
        // The map.
        const auto map_row = in.row_index(K::RoomMap);
        // The card and both arrows share the map row's focus, so they light up together.
        const bool mf = map_row && in.focused(*map_row);
        ui::Node row;
        row.column_gap = ui::Val::px(2.0f);
        row.flex_shrink = 0.0f;
        row.align_items = ui::AlignItems::Center;
        auto map_line = p.spawn(row);
        map_line.with_children([&](ChildCommands& r) {
            // map_card_width is given the same touch flag and whether there are arrows, so check
            // it when changing these widths: card, arrows and the gaps of 2 share one line.
            const float a = touch ? 22.0f : 12.0f;
            if (map_row) spawn_map_step_arrow(r, in, *map_row, -1, mf, a, m.picture_height);
            spawn_lobby_map_preview(r, in, room, mf, map_card_width(iw, map_row.has_value(), touch),
                                    m.picture_height);
            if (map_row) spawn_map_step_arrow(r, in, *map_row, 1, mf, a, m.picture_height);
        });
        // Hover is watched on the whole line, so the arrows and the gaps count as the map row too,
        // not just the card.
        if (map_row) observe_hover(map_line, *map_row);
        // The option rows.
        if (br) {
            // Battle royale offers slots and teams where the other modes offer bots. A challenge
            // in another mode gets neither.
            if (in.row_index(K::RoomSlots))
                spawn_lobby_stepper_row(p, in, K::RoomSlots, std::nullopt, iw, rh);
            else
                spawn_summary_row(p, in,
                                  std::string(texts::base_text(lang, texts::BaseText::Slots)),
                                  std::to_string(room.settings.rules.slots), std::nullopt, iw, rh);
            if (in.row_index(K::RoomTeams)) {
                spawn_lobby_stepper_row(p, in, K::RoomTeams, std::nullopt, iw, rh);
            } else {
                const uint8_t t = room.settings.rules.team_size;
                // Teams of 4 or more read as squads and 2 or 3 as duos. A size of 1, and also 0,
                // falls through to Solo.
                const std::string value =
                    t >= 4   ? std::string(texts::menu_text(lang, texts::MenuText::TeamSizeSquads))
                    : t >= 2 ? std::string(texts::menu_text(lang, texts::MenuText::TeamSizeDuos))
                             : std::string("Solo");
                spawn_summary_row(p, in,
                                  std::string(texts::menu_text(lang, texts::MenuText::Teams)),
                                  value, std::nullopt, iw, rh);
            }
        } else if (!m.challenge) {
            if (in.row_index(K::RoomBots))
                spawn_lobby_stepper_row(p, in, K::RoomBots, std::nullopt, iw, rh);
            else
                spawn_summary_row(
                    p, in, std::string(texts::base_text(lang, texts::BaseText::BotsInEmptySlots)),
                    room.settings.bots ? std::string(texts::base_text(lang, texts::BaseText::Yes))
                                       : std::string(texts::base_text(lang, texts::BaseText::No)),
                    std::nullopt, iw, rh);
        }
        // Takes up the leftover height, so the rules entry sits at the bottom however many option
        // rows came before it.
        ui::Node spacer;
        spacer.flex_grow = 1.0f;
        p.spawn(spacer, ui::Pickable::ignore());
        // A challenge shows no rules entry. This leaves only the lambda that fills the panel.
        if (m.challenge) return;
        // The rules entry.
        const std::string rules = inputs::rule_value_text(lang, mode, room.settings.rules);
        const std::string label = std::string(texts::base_text(lang, texts::BaseText::Rules));
        const auto rules_row = in.row_index(K::Rules);
        if (!rules_row) {
            spawn_summary_row(p, in, label, rules, std::nullopt, iw, m.rules_height);
            return;
        }
        const bool fj = in.focused(*rules_row);
        ui::Node n = button_node();
        n.width = ui::Val::px(iw);
        n.height = ui::Val::px(m.rules_height);
        n.flex_shrink = 0.0f;
        auto button = spawn_button(p, n, fj);
        button.with_children([&](ChildCommands& b) {
            frame(b, in, fj ? inputs::ROW_FRAME_FOCUS : inputs::ROW_FRAME, white(), 4.0f);
            text(b, label, fj ? white() : pale(), sized(in, touch ? 8.0f : 7.5f));
            ui::Node grow;
            grow.flex_grow = 1.0f;
            b.spawn(grow, ui::Pickable::ignore());
            // The rules text is cut to the characters that fit the panel's inner width, which
            // keeps the label and the arrow in view when many rules are changed.
            text(b, ui_kit::ellipsize(rules, rule_text_chars(iw, in.large()), false),
                 fj ? warm_help() : steel(), sized(in, 5.5f));
            ui::ImageNode arrow = inputs::atlas_image(s.assets, inputs::ARROW);
            arrow.color = fj ? white() : gold();
            ui::UiTransform turn;
            turn.rotation = QUARTER;
            b.spawn(ui_kit::fixed_node(6.0f, 6.0f), std::move(arrow), turn, ui::Pickable::ignore());
        });
        observe_row(button, menu::row_of(K::Rules), *rules_row);
    });
}

// Runs from the queued arrow press. When inputs::guarded holds, the step is dropped, not kept for
// later. The flush applies the commands the step has queued before this returns, so whatever runs
// next in the World sees the result.
void lobby_map_step(dunavrel_engine::World& world, uint64_t row_index, int8_t step) {
    if (inputs::guarded(world)) return;
    inputs::step_room_map(world, row_index, step);
    world.flush();
}

}  // namespace dunavrel_client::lobby_screen
