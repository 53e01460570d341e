// One row of the social lists: an invitation, a friend request either way, a friend, or a friend
// offered with Join; its badge or the invitation's mode emblem, its name and detail lines and
// its buttons; and the person badge.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "client/src/screens/social_screen/inputs.hpp"
#include "client/src/screens/social_screen/parts.hpp"
#include "client/src/screens/social_screen/social_screen.hpp"
#include "client/src/screens/social_screen/words.hpp"

namespace dunavrel_client::social_screen {
namespace {

namespace engine = dunavrel_engine;
namespace ui = dunavrel_engine::ui;
using namespace parts;
using inputs::FriendAction;
using inputs::FriendActionKind;

// The tint for people whose presence isn't known: request rows pass it to their badge, and
// spawn_social_row falls back to it for the detail text when no friend was found.
LinearColor request_colour() {
    return steel();
}

// The 14 px picture plus 1 px of padding on each side makes a 16 px square, the same footprint as
// spawn_friend_badge, so invitation and person rows line up.
void spawn_invite_emblem(ChildCommands& parent, const ScreenInputs& in, uint8_t mode) {
    ui::Node n;
    n.padding = ui::UiRect::all(ui::Val::px(1));
    n.flex_shrink = 0.0f;
    const LinearColor base = card_shade();
    const LinearColor ground =
        ui_kit::mix_srgb(base, with_alpha(inputs::mode_accent(mode), 0.8431f), 0.12f);
    parent.spawn(n, ui::BackgroundColor{ground}, ui::Pickable::ignore())
        .with_children([&](ChildCommands& e) {
            spawn_picture(e, in, inputs::mode_icon(mode), 14.0f, 14.0f, white());
        });
}

// Decides two things: the stronger frame in button_frame, and which buttons stay visible on an
// unfocused row of variant 2. Adding a kind here changes both.
bool primary(FriendActionKind kind) {
    return kind == FriendActionKind::Accept || kind == FriendActionKind::Join ||
           kind == FriendActionKind::Invite || kind == FriendActionKind::JoinInvite;
}

// Invited is not primary, so without its own test it would fall through to the secondary frame.
// Its frame ignores `selected`.
uint64_t button_frame(FriendActionKind kind, bool selected) {
    if (kind == FriendActionKind::Invited) return inputs::DISABLED_FRAME;
    if (primary(kind)) return selected ? inputs::PRIMARY_FRAME_FOCUS : inputs::PRIMARY_FRAME;
    return selected ? inputs::SECONDARY_FRAME_FOCUS : inputs::SECONDARY_FRAME;
}

// `index` is the action's place in the full list from row_actions, not its place among the shown
// buttons. Hidden actions leave gaps, so the selection test and press_row_part both have to use
// it.
struct ShownButton {
    FriendAction action;
    std::size_t index = 0;
    float width = 0;
    bool compact = false;
};

}  // namespace

std::optional<ItemKind> social_item_kind(const MenuRow& row) {
    const auto item = inputs::social_item(row);
    if (!item) return std::nullopt;
    return item->kind;
}

RowSizes row_sizes(bool roomy, bool large) {
    return RowSizes{ui_kit::scaled_text_size(roomy ? 7.5f : 7.0f, large),
                    ui_kit::scaled_text_size(5.5f, large),
                    ui_kit::scaled_text_size(roomy ? 7.0f : 6.5f, large)};
}

// Estimates 0.55 of the label size per character plus 10 px of side padding, with a minimum per
// layout. At size 6.5 without `roomy`, 6 characters give 31.45 and are raised to 34, while 10 give
// 45.75.
float row_button_width(std::string_view label, float label_size, bool roomy) {
    const auto c = static_cast<float>(ui_kit::char_count(label));
    return std::max(c * label_size * 0.55f + 10.0f, roomy ? 44.0f : 34.0f);
}

// Takes 30 px of fixed room off the width, then each button with its 3 px gap: a 200 px row with
// buttons of 34 and 40 leaves 200 - 30 - 80 = 90. Wide buttons on a narrow row can make the result
// negative; the character budgets below clamp that.
float row_text_budget(float width, std::span<const float> button_widths) {
    float b = 0.0f;
    for (const float w : button_widths) b += w + 3.0f;
    return width - 6.0f - 16.0f - 8.0f - b;
}

// The minimum of 4 is applied before the cast, since converting a negative float to unsigned is
// undefined. At size 7 a character counts 3.85 px, so a budget of 50 gives 12 characters, and 90
// gives 23, capped to 16.
unsigned name_budget(float budget, float name_size) {
    const float n = std::max(std::floor(budget / (name_size * 0.55f)), 4.0f);
    return static_cast<unsigned>(std::min(n, 16.0f));
}

// The same estimate without the upper cap: a budget of 90 at size 5.5 gives floor(90 / 3.025) =
// 29.
unsigned detail_budget(float budget, float detail_size) {
    return static_cast<unsigned>(std::max(std::floor(budget / (detail_size * 0.55f)), 4.0f));
}

void spawn_friend_badge(ChildCommands& parent, const ui_kit::Kit& kit, uint64_t user_id,
                        const LinearColor& ring, bool offline) {
    ui::Node n;
    n.padding = ui::UiRect::all(ui::Val::px(1));
    n.flex_shrink = 0.0f;
    parent.spawn(n, ui::Pickable::ignore()).with_children([&](ChildCommands& b) {
        assets::AtlasIconNode f = inputs::atlas_icon_node(kit.assets, inputs::RING, ring, 3.0f);
        b.spawn(f.node, f.z_index, f.pickable, std::move(f.image));
        // The face depends on the id modulo 4 alone, so a person keeps the same one of four faces
        // across lists and rebuilds.
        ui::ImageNode face = inputs::atlas_image(
            kit.assets, ui_kit::avatar_sprite(static_cast<uint8_t>(user_id % 4)));
        face.color = offline ? LinearColor::srgb(0.6f, 0.6f, 0.66f, 0.7f) : LinearColor::white();
        b.spawn(ui_kit::fixed_node(14.0f, 14.0f), std::move(face), ui::Pickable::ignore());
    });
}

void spawn_social_row(ChildCommands& parent, const ScreenInputs& in, uint64_t index,
                      const MenuRow& row, uint8_t variant, float width, float height) {
    const auto found = inputs::social_item(row);
    if (!found) return;
    const SocialItem item = *found;
    const bool roomy = in.touch_layout;
    // The focus ring and the selected button exist only outside the touch layout; `row_focused`
    // still whitens the name and reveals hidden buttons in both layouts.
    const bool nav = !roomy;
    const RowSizes sz = row_sizes(roomy, in.touch_layout);
    const bool row_focused = index == in.focus;
    const bool nav_focused = nav && row_focused;
    const bool confirming = item.kind == ItemKind::Friend && inputs::confirm_remove(in) == item.id;
    // Null for invitations and requests, and also when the id isn't found among the friends, so
    // each use below checks it first.
    const api::Friend* person = (item.kind == ItemKind::Friend || item.kind == ItemKind::Joinable)
                                    ? inputs::find_friend(in, item.id)
                                    : nullptr;

    // The buttons shown and their widths.
    const std::vector<FriendAction> actions = inputs::row_actions(in, item);
    const std::size_t count = actions.size();
    // The stored action index can exceed this row's actions, so it is clamped: 2 on a row with one
    // action selects 0. The zero test keeps `count - 1` from wrapping around.
    const std::size_t selected =
        count == 0 ? 0 : std::min<std::size_t>(inputs::friend_action(in), count - 1);
    std::vector<ShownButton> shown;
    std::vector<float> widths;
    for (std::size_t i = 0; i < count; ++i) {
        const FriendActionKind kind = actions[i].kind;
        // In variant 2 a resting row shows just its primary and Invited buttons, leaving the width
        // to the name. Focus or a pending removal brings the rest back, and since the widths feed
        // the text budget, the name shortens to make room.
        if (variant == 2 && !confirming && !row_focused && !primary(kind) &&
            kind != FriendActionKind::Invited)
            continue;
        ShownButton b{actions[i], i, 0.0f, variant == 1 && kind == FriendActionKind::DismissInvite};
        b.width = b.compact ? (roomy ? 26.0f : 16.0f)
                            : row_button_width(inputs::friend_action_label(in.language, kind),
                                               sz.label, roomy);
        widths.push_back(b.width);
        shown.push_back(std::move(b));
    }
    const float budget = row_text_budget(width, widths);

    // The texts.
    const friends_menu::PromptText texts = inputs::prompt_text(in, item);
    std::string name;
    std::optional<std::pair<std::string, LinearColor>> detail;
    const LinearColor presence_tint =
        person != nullptr ? presence_colour(presence_byte(person->presence)) : request_colour();
    const unsigned detail_chars = detail_budget(budget, sz.detail);
    const online_ui::KeptInvite* invite =
        item.kind == ItemKind::Invite ? inputs::kept_invite(in, item.serial) : nullptr;
    // The confirmation text is passed on whole, not ellipsized, and gets no detail line; the text
    // column clips what doesn't fit.
    if (confirming) {
        name = texts.main;
    } else if (item.kind == ItemKind::Invite) {
        const std::string verb = words::say(in.language, words::Word::InvitedYou);
        const auto k = static_cast<float>(ui_kit::char_count(verb));
        // Only the inviter's name is shortened, so the verb survives. With a budget of 100 at size
        // 7 the line holds 25 characters; "invited you" and its space take 12, leaving 13 for the
        // name. On a tight row the name still gets 4, and the line may run into the column's clip.
        const float whole = std::max(std::floor(budget / (sz.name * 0.55f)), 4.0f);
        const auto keep = static_cast<unsigned>(std::max(whole - (k + 1.0f), 4.0f));
        name = ui_kit::ellipsize(invite != nullptr ? invite->from : std::string(), keep, false) +
               " " + verb;
        detail.emplace(invite != nullptr ? std::string(inputs::mode_name(in.language, invite->mode))
                                         : std::string(),
                       gold());
    } else {
        name = ui_kit::ellipsize(texts.main, name_budget(budget, sz.name), false);
        // A joinable row whose friend wasn't found drops to the prompt's second text, if there is
        // one.
        if (item.kind == ItemKind::Joinable && person != nullptr) {
            detail.emplace(
                ui_kit::ellipsize(inputs::lobby_detail_text(in.language, person->presence),
                                  detail_chars, false),
                presence_tint);
        } else if (texts.second) {
            detail.emplace(ui_kit::ellipsize(*texts.second, detail_chars, false), presence_tint);
        }
    }
    const LinearColor name_colour = confirming ? danger() : row_focused ? white() : pale();

    // The row.
    ui::Node n = ui_kit::fixed_node(width, height);
    n.align_items = ui::AlignItems::Center;
    n.padding = {ui::Val::px(3), ui::Val::px(3), ui::Val::px(0), ui::Val::px(1)};
    n.column_gap = ui::Val::px(4);
    auto node = parent.spawn(n, ui::Button{ui::ActivateOn::Press});
    observe_hover(node, index);
    // The observer runs after this function has returned, so it captures the index by value. The
    // focus change works on the whole World, which the queued command receives.
    node.observe([index](engine::Trigger<ui::Activate>&, engine::SystemCtx& ctx) {
        inputs::queue(ctx.commands(),
                      [index](engine::World& w) { inputs::focus_social_row(w, index); });
    });
    node.with_children([&](ChildCommands& r) {
        spawn_frame(r, in, inputs::FIELD_FRAME, white(), 3.0f);
        if (nav_focused) spawn_frame(r, in, inputs::RING, focus_orange(), 4.0f);
        switch (item.kind) {
            case ItemKind::Invite:
                // An invitation that kept_invite doesn't find still draws, with mode 0 here and an
                // empty name and mode text above.
                spawn_invite_emblem(r, in,
                                    invite != nullptr ? static_cast<uint8_t>(invite->mode) : 0);
                break;
            case ItemKind::Request:
            case ItemKind::Sent:
                spawn_friend_badge(r, kit_of(in), item.id, request_colour(), false);
                break;
            case ItemKind::Friend:
            case ItemKind::Joinable:
                if (person != nullptr) {
                    const uint8_t p = presence_byte(person->presence);
                    // Presence 0 greys the face, and presence_colour gives the ring its default
                    // tint for the same value.
                    spawn_friend_badge(r, kit_of(in), item.id, presence_colour(p), p == 0);
                }
                break;
            default:
                break;
        }
        ui::Node column;
        column.flex_direction = ui::FlexDirection::Column;
        column.flex_grow = 1.0f;
        // A flex item's minimum width defaults to its content, so without the 0 a long line would
        // push the buttons, which don't shrink, out of the row.
        column.min_width = ui::Val::px(0);
        column.row_gap = ui::Val::px(1);
        column.overflow = ui::Overflow::clip();
        r.spawn(column, ui::Pickable::ignore()).with_children([&](ChildCommands& t) {
            spawn_fixed_line(t, name, name_colour, sz.name);
            if (detail) spawn_fixed_line(t, detail->first, detail->second, sz.detail);
        });
        ui::Node box;
        box.column_gap = ui::Val::px(3);
        box.align_items = ui::AlignItems::Center;
        box.flex_shrink = 0.0f;
        r.spawn(box, ui::Pickable::ignore()).with_children([&](ChildCommands& buttons) {
            for (const ShownButton& b : shown) {
                const FriendActionKind kind = b.action.kind;
                const bool is_selected = nav_focused && b.index == selected;
                ui::Node bn;
                bn.height = ui::Val::px(height - (roomy ? 8.0f : 6.0f));
                // A minimum rather than a fixed width: the label width is only an estimate, and
                // the button can grow when the real text is wider.
                bn.min_width = ui::Val::px(b.width);
                bn.padding = {ui::Val::px(5), ui::Val::px(5), ui::Val::px(0), ui::Val::px(2)};
                bn.column_gap = ui::Val::px(4);
                bn.align_items = ui::AlignItems::Center;
                bn.justify_content = ui::JustifyContent::Center;
                bn.flex_shrink = 0.0f;
                ui::UiTransform look;
                if (is_selected) look.scale = {1.03f, 1.03f};
                // Removal labels are red until their button is selected, then white like the
                // others.
                const LinearColor label = kind == FriendActionKind::Invited ? muted()
                                          : (kind == FriendActionKind::Remove ||
                                             kind == FriendActionKind::ConfirmRemove) &&
                                                  !is_selected
                                              ? danger()
                                              : white();
                // The greyed Invited button takes no press.
                auto button = kind == FriendActionKind::Invited
                                  ? buttons.spawn(bn, look)
                                  : buttons.spawn(bn, look, ui::Button{ui::ActivateOn::Press});
                if (kind != FriendActionKind::Invited) {
                    const uint64_t part = b.index;
                    // The row is copied into the observer along with its index, because `row`
                    // refers to the caller's data and the press comes after the screen is built.
                    button.observe(
                        [row, index, part](engine::Trigger<ui::Activate>&, engine::SystemCtx& ctx) {
                            inputs::queue(ctx.commands(), [row, index, part](engine::World& w) {
                                inputs::press_row_part(w, row, index, part);
                            });
                        });
                }
                button.with_children([&](ChildCommands& c) {
                    spawn_frame(c, in, button_frame(kind, is_selected), white(), 4.0f);
                    if (b.compact) {
                        // The compact dismiss button: a cross in the kit's font.
                        spawn_fixed_line(c, std::string("X"), label, sz.label);
                    } else {
                        spawn_fixed_line(
                            c, std::string(inputs::friend_action_label(in.language, kind)), label,
                            sz.label);
                    }
                });
            }
        });
    });
}

}  // namespace dunavrel_client::social_screen
