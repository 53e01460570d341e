// The home's own top bar: the player chip, the trophies and the way to the next milestone, the
// link's status, the balances, the crate button and the small icon buttons (options, quit,
// phone pads); in the portrait layout a thinner strip under it carries the trophies and the
// balances.
#include <algorithm>
#include <string>

#include "client/src/screens/home_screen/inputs.hpp"
#include "client/src/screens/home_screen/parts.hpp"
#include "engine/src/ecs/observer.hpp"

namespace dunavrel_client::home_screen {
namespace {

namespace ui = dunavrel_engine::ui;
using parts::srgb;
using parts::TextLook;
using K = MenuRowKind;

LinearColor bar_background() {
    return srgb(0.0470588f, 0.0705882f, 0.133333f, 0.941176f);
}
LinearColor pill_background() {
    return srgb(0.0392157f, 0.0588235f, 0.113725f, 0.854902f);
}
// Turns a spawned pill into a button that fires on the press itself. The observer does not open
// the trophy road on the spot: it hands inputs::queue a lambda that takes the World. Both layouts
// go through here, so the pill reacts the same way in the bar and in the strip.
void press_trophies(dunavrel_engine::EntityCommands& pill) {
    pill.insert(ui::Button{ui::ActivateOn::Press});
    pill.observe([](dunavrel_engine::Trigger<ui::Activate>&, dunavrel_engine::SystemCtx& sys) {
        inputs::queue(sys.commands(),
                      [](dunavrel_engine::World& w) { inputs::open_trophy_road(w); });
    });
}

// Spawned inside the chip holder in landscape and in the strip under the bar in portrait.
// Landscape writes the count over the next milestone above a thin track; portrait has less height,
// so it puts the bare count beside a track that takes the free width.
void spawn_trophy_pill(ChildCommands& parent, const HomeContext& ctx, const TopBarInputs& bar) {
    // Without a chip the pill still appears and counts from zero trophies.
    const int32_t trophies = bar.chip != nullptr ? bar.chip->trophies : 0;
    const float progress = trophy_progress(trophies);
    // A bright edge means at least one reward can be claimed. In portrait this is the only sign of
    // it, because the count badge below is left out there.
    const LinearColor edge = bar.claimable > 0 ? parts::gold() : parts::dim_gold();
    ui::Node pill;
    pill.height = ui::Val::px(bar.portrait ? 16.0f : 19.0f);
    pill.padding = ui::UiRect::axes(ui::Val::px(5.0f), ui::Val::px(0.0f));
    pill.border = ui::UiRect::all(ui::Val::px(1.0f));
    pill.align_items = ui::AlignItems::Center;
    pill.column_gap = ui::Val::px(4.0f);
    if (bar.portrait) {
        // A zero minimum width with flex_grow lets the pill take whatever the balances leave free
        // in the strip and shrink when they are wide; the currency pills themselves do not shrink.
        pill.min_width = ui::Val::px(0.0f);
        pill.flex_grow = 1.0f;
    }
    auto node =
        parent.spawn(pill, ui::BorderColor::all(edge), ui::BackgroundColor{pill_background()},
                     HomePart{HomeRole::TrophyPill, std::nullopt});
    press_trophies(node);
    node.with_children([&](ChildCommands& in) {
        parts::spawn_icon(in, ctx, inputs::TROPHY, bar.portrait ? 9.0f : 10.0f,
                          LinearColor::white());
        // Built once ahead of the branch because both layouts spawn the same fill into their own
        // track. The progress is a fraction, so 0.25 fills 25 percent of the track's width.
        ui::Node fill;
        fill.width = ui::Val::percent(progress * 100.0f);
        fill.height = ui::Val::percent(100.0f);
        if (bar.portrait) {
            parts::spawn_text(in, ctx, std::to_string(trophies),
                              TextLook{parts::sized(ctx, 6.2f), parts::gold(), true});
            ui::Node track;
            track.flex_grow = 1.0f;
            track.height = ui::Val::px(4.0f);
            track.border = ui::UiRect::all(ui::Val::px(0.5f));
            // The track and its fill opt out of picking, so the pill around them stays the target
            // of the press.
            in.spawn(track, ui::BorderColor::all(parts::dim_gold()),
                     ui::BackgroundColor{srgb(0.0313726f, 0.0470588f, 0.0862745f)},
                     ui::Pickable::ignore())
                .with_children([&](ChildCommands& t) {
                    t.spawn(fill, ui::BackgroundColor{parts::gold()}, ui::Pickable::ignore());
                });
        } else {
            ui::Node column;
            // The track below is 100 percent wide, so this fixed width is what gives it, and the
            // fill inside it, a length to measure against.
            column.width = ui::Val::px(48.0f);
            column.flex_direction = ui::FlexDirection::Column;
            column.row_gap = ui::Val::px(1.5f);
            in.spawn(column, ui::Pickable::ignore()).with_children([&](ChildCommands& c) {
                parts::spawn_text(
                    c, ctx,
                    std::to_string(trophies) + " / " + std::to_string(next_milestone(trophies)),
                    TextLook{ctx.touch ? 7.0f : 5.4f, parts::gold(), true});
                ui::Node track;
                track.width = ui::Val::percent(100.0f);
                track.height = ui::Val::px(3.0f);
                c.spawn(track, ui::BackgroundColor{srgb(0.0313726f, 0.0470588f, 0.0862745f)},
                        ui::Pickable::ignore())
                    .with_children([&](ChildCommands& t) {
                        t.spawn(fill, ui::BackgroundColor{parts::gold()}, ui::Pickable::ignore());
                    });
            });
        }
        parts::spawn_icon(in, ctx, inputs::ARROW, bar.portrait ? 6.0f : 5.5f, parts::gold(), 90.0f);
        // The badge hangs from the pill's corner in landscape only. Its text is moved out, so the
        // local badge must not be read after the spawn.
        if (!bar.portrait && bar.claimable > 0) {
            CountBadge badge = count_badge(bar.claimable, ctx.touch);
            in.spawn(badge.node, badge.background, badge.z_index, ui::Pickable::ignore(),
                     std::move(badge.text), HomePart{HomeRole::CountBadge, std::nullopt});
        }
    });
}

// The first half of the pair is the text to show, the second a code that only picks the colour.
// The outer holder takes the free middle of the bar and the pill sits centred in it, as wide as
// its text needs.
void spawn_status(ChildCommands& parent, const HomeContext& ctx,
                  const std::pair<std::string, uint8_t>& status) {
    const LinearColor colour = parts::status_colour(status.second);
    ui::Node holder;
    holder.flex_grow = 1.0f;
    // With no minimum width and with clipping, a long status gives way to the chip and the buttons
    // on either side instead of pushing them out of the bar.
    holder.min_width = ui::Val::px(0.0f);
    holder.max_height = ui::Val::px(22.0f);
    holder.overflow = ui::Overflow::clip();
    holder.justify_content = ui::JustifyContent::Center;
    holder.align_items = ui::AlignItems::Center;
    parent.spawn(holder, ui::Pickable::ignore()).with_children([&](ChildCommands& h) {
        ui::Node pill;
        pill.min_height = ui::Val::px(17.0f);
        pill.max_width = ui::Val::percent(100.0f);
        pill.max_height = ui::Val::px(22.0f);
        pill.padding = ui::UiRect::axes(ui::Val::px(6.0f), ui::Val::px(1.5f));
        pill.border = ui::UiRect::all(ui::Val::px(1.0f));
        pill.overflow = ui::Overflow::clip();
        pill.justify_content = ui::JustifyContent::Center;
        pill.align_items = ui::AlignItems::Center;
        // The edge reuses the status colour at three quarters opacity, while the text keeps the
        // colour as it came.
        LinearColor edge = colour;
        edge.a = 0.75f;
        h.spawn(pill, ui::BorderColor::all(edge), ui::BackgroundColor{pill_background()},
                ui::Pickable::ignore(), HomePart{HomeRole::StatusPill, std::nullopt})
            .with_children([&](ChildCommands& p) {
                TextLook look{ctx.touch ? 7.0f : 5.2f, colour};
                // A long text breaks into further lines, but the pill stops growing at 22 pixels
                // and clips, so lines beyond that height are cut off.
                look.wrap = true;
                look.centred = true;
                parts::spawn_text(p, ctx, status.first, look);
            });
    });
}

// A balance that is not set gets no pill at all, whereas a balance of zero is set and shows as 0.
// The compact flag is passed on for the portrait strip.
void spawn_balances(ChildCommands& parent, const HomeContext& ctx, const ui_kit::Chip& chip,
                    bool compact) {
    if (chip.coins)
        spawn_currency_pill(parent, ctx, inputs::COIN, std::to_string(*chip.coins), parts::gold(),
                            compact);
    // Diamonds below zero switch from pale blue to a light red: -5 is written as "-5" in red, 0
    // stays blue.
    if (chip.diamonds)
        spawn_currency_pill(parent, ctx, inputs::DIAMOND, std::to_string(*chip.diamonds),
                            *chip.diamonds < 0 ? srgb(1.0f, 0.55f, 0.5f) : srgb(0.5f, 0.9f, 1.0f),
                            compact);
}

void spawn_crate_button(ChildCommands& parent, const HomeContext& ctx, const TopBarInputs& bar,
                        uint32_t crates) {
    // The entry is the index of the first crate row, or empty when the menu has none. Without an
    // entry the button can never count as focused, and its HomePart carries no index.
    const auto entry = parts::first_row(bar.rows, {K::Crates});
    const bool focused = entry && *entry == bar.focused;
    ui::Node node;
    node.height = ui::Val::px(bar.portrait ? 21.0f : 19.0f);
    node.padding = ui::UiRect{ui::Val::px(5), ui::Val::px(5), ui::Val::px(0), ui::Val::px(1)};
    node.column_gap = ui::Val::px(3.0f);
    node.justify_content = ui::JustifyContent::Center;
    node.align_items = ui::AlignItems::Center;
    auto button =
        parent.spawn(node, parts::scaled(focused, 1.06f), HomePart{HomeRole::CrateButton, entry});
    // With a row, the button is bound to it like the other menu entries, together with its index
    // and focus. The two branches exclude each other, so a press has one handler from here.
    if (entry) {
        parts::bind_row(button, CardEntry{*entry, bar.rows[*entry], focused});
    } else {
        // Without a crate row the button still opens the crates, as a plain press.
        button.insert(ui::Button{ui::ActivateOn::Press});
        button.observe(
            [](dunavrel_engine::Trigger<ui::Activate>&, dunavrel_engine::SystemCtx& sys) {
                inputs::queue(sys.commands(),
                              [](dunavrel_engine::World& w) { inputs::open_crates(w); });
            });
    }
    button.with_children([&](ChildCommands& in) {
        parts::spawn_face(in, ctx, inputs::GLOW_FRAME, LinearColor::white(), 4.0f, true);
        parts::spawn_icon(in, ctx, inputs::CRATE, 10.0f, LinearColor::white());
        parts::spawn_text(in, ctx, std::to_string(crates),
                          TextLook{ctx.touch ? 8.5f : 7.0f, LinearColor::white(), true});
        parts::spawn_ring(in, ctx, focused);
    });
}

// Anything that is neither Options nor Quit gets the phone pad icon. That holds because
// spawn_home_top_bar lets just three kinds through; a fourth kind added to its filter needs a case
// here too.
uint64_t icon_of(K kind) {
    if (kind == K::Options) return inputs::OPTIONS;
    if (kind == K::Quit) return inputs::QUIT;
    return inputs::PHONE_PADS;
}

// The index is the position in bar.rows, not the position among the icons. It is used unchecked,
// so the caller must pass one below bar.rows.size(), as the loop in spawn_home_top_bar does.
void spawn_icon_button(ChildCommands& parent, const HomeContext& ctx, const TopBarInputs& bar,
                       uint64_t index) {
    const MenuRow row = bar.rows[index];
    const bool focused = index == bar.focused;
    // True for the phone pad button once at least one pad is counted. It drives both the gold tint
    // and the number badge.
    const bool pads = row.kind == K::PhonePads && bar.pad_count > 0;
    ui::Node node =
        bar.portrait ? ui_kit::sized_node(21.0f, 21.0f) : ui_kit::sized_node(20.0f, 19.0f);
    node.justify_content = ui::JustifyContent::Center;
    node.align_items = ui::AlignItems::Center;
    node.flex_shrink = 0.0f;
    auto button =
        parent.spawn(node, parts::scaled(focused, 1.06f), HomePart{HomeRole::IconButton, index});
    parts::bind_row(button, CardEntry{index, row, focused});
    button.with_children([&](ChildCommands& in) {
        parts::spawn_face(in, ctx, focused ? inputs::GLOW_FRAME : inputs::PLAIN_FRAME,
                          LinearColor::white(), 4.0f, false);
        // Focus wins over the pad state: a focused button is white even with pads connected, and
        // gold shows only while the focus is elsewhere.
        const LinearColor tint = focused ? LinearColor::white()
                                 : pads  ? parts::gold()
                                         : parts::light();
        parts::spawn_icon(in, ctx, icon_of(row.kind), 11.0f, tint);
        if (pads) {
            ui::Node badge;
            // Taken out of the layout, the badge overhangs the button's top right corner without
            // moving the icon. The minimum width equals the height, so one digit gives a square
            // and longer numbers widen it.
            badge.position_type = ui::PositionType::Absolute;
            badge.right = ui::Val::px(-2.0f);
            badge.top = ui::Val::px(-3.0f);
            badge.height = ui::Val::px(9.0f);
            badge.min_width = ui::Val::px(9.0f);
            badge.padding = ui::UiRect::axes(ui::Val::px(2.0f), ui::Val::px(0.0f));
            badge.justify_content = ui::JustifyContent::Center;
            badge.align_items = ui::AlignItems::Center;
            // The raised z index keeps the badge above its siblings, including the focus ring that
            // is spawned after it.
            in.spawn(badge, ui::BackgroundColor{parts::gold()}, ui::ZIndex{2},
                     ui::Pickable::ignore(), HomePart{HomeRole::PadBadge, index})
                .with_children([&](ChildCommands& b) {
                    TextLook look{ctx.touch ? 8.0f : 6.5f, srgb(0.16f, 0.1f, 0.02f)};
                    look.shadow = false;
                    parts::spawn_text(b, ctx, std::to_string(bar.pad_count), look);
                });
        }
        parts::spawn_ring(in, ctx, focused);
    });
}

}  // namespace

// Returns the parts of a badge without spawning anything, so the caller chooses the parent and
// adds its own markers. The parent should be the element whose top right corner the badge is to
// sit on, since its position is absolute.
CountBadge count_badge(uint32_t count, bool touch) {
    CountBadge b;
    b.node.position_type = ui::PositionType::Absolute;
    b.node.right = ui::Val::px(1.0f);
    b.node.top = ui::Val::px(-3.0f);
    b.node.height = ui::Val::px(11.0f);
    b.node.min_width = ui::Val::px(11.0f);
    b.node.padding = ui::UiRect::axes(ui::Val::px(2.0f), ui::Val::px(0.0f));
    b.node.justify_content = ui::JustifyContent::Center;
    b.node.align_items = ui::AlignItems::Center;
    b.background = ui::BackgroundColor{parts::gold()};
    b.z_index = ui::ZIndex{2};
    // A bare context with null pointers spares the caller from passing one. The text is digits
    // only, so the language set here makes no difference; the touch flag is the one value taken
    // from outside.
    const HomeContext plain{nullptr, Lang::En, nullptr, false, touch};
    TextLook look{touch ? 8.5f : 7.0f, srgb(0.14f, 0.08f, 0.02f)};
    look.shadow = false;
    // The number stops at 99 to keep the badge small: 7 shows as 7, and 150 shows as 99.
    b.text = parts::text(plain, std::to_string(std::min<uint32_t>(count, 99)), look);
    return b;
}

// The pill has no fixed width, so it grows with the digits, and it refuses to shrink so that an
// amount is not squeezed. It is display only and ignores picking. The amount is taken by value
// because it is moved into the text.
void spawn_currency_pill(ChildCommands& parent, const HomeContext& ctx, uint64_t sprite,
                         std::string amount, const LinearColor& colour, bool compact) {
    ui::Node pill;
    pill.height = ui::Val::px(compact ? 16.0f : 19.0f);
    pill.padding = ui::UiRect{ui::Val::px(4.5f), ui::Val::px(5.5f), ui::Val::px(0), ui::Val::px(0)};
    pill.column_gap = ui::Val::px(2.5f);
    pill.flex_shrink = 0.0f;
    pill.justify_content = ui::JustifyContent::Center;
    pill.align_items = ui::AlignItems::Center;
    parent.spawn(pill, ui::Pickable::ignore(), HomePart{HomeRole::CurrencyPill, std::nullopt})
        .with_children([&](ChildCommands& in) {
            parts::spawn_face(in, ctx, inputs::PILL_FRAME, LinearColor::white(), 3.0f, false);
            parts::spawn_icon(in, ctx, sprite, compact ? 8.5f : 10.0f, LinearColor::white());
            parts::spawn_text(in, ctx, std::move(amount),
                              TextLook{parts::sized(ctx, compact ? 5.8f : 6.8f), colour});
        });
}

// Lays out the chip on the left, the status in the middle and the buttons on the right. Portrait
// drops the status and moves the trophies and balances to a second strip, spawned beside the bar
// under the same parent.
void spawn_home_top_bar(ChildCommands& parent, const HomeContext& ctx, const TopBarInputs& bar) {
    const bool p = bar.portrait;
    ui::Node node;
    node.position_type = ui::PositionType::Absolute;
    node.left = ui::Val::px(0.0f);
    node.right = ui::Val::px(0.0f);
    node.top = ui::Val::px(0.0f);
    node.height = ui::Val::px(p ? 28.0f : 26.0f);
    node.padding = ui::UiRect::axes(ui::Val::px(5.0f), ui::Val::px(0.0f));
    node.border.bottom = ui::Val::px(1.5f);
    node.align_items = ui::AlignItems::Center;
    node.justify_content = ui::JustifyContent::SpaceBetween;
    node.column_gap = ui::Val::px(4.0f);
    // With no online state the count is 0, which also hides the crate button further down.
    const uint32_t crates = ctx.online != nullptr ? inputs::crates(*ctx.online) : 0;
    // The bounds check covers an empty row list or a stale focus. Section then serves as a kind
    // that none of the tests below look for.
    const K focused_kind = bar.focused < bar.rows.size() ? bar.rows[bar.focused].kind : K::Section;
    const ui_kit::Chip chip = bar.chip != nullptr ? *bar.chip : ui_kit::Chip{};
    parent
        .spawn(node, ui::BackgroundColor{bar_background()},
               ui::BorderColor::all(srgb(0.886275f, 0.682353f, 0.243137f, 0.843137f)),
               HomePart{HomeRole::TopBar, std::nullopt})
        .with_children([&](ChildCommands& top) {
            ui::Node holder;
            holder.column_gap = ui::Val::px(5.0f);
            holder.align_items = ui::AlignItems::Center;
            // The chip is not a row of its own here; in portrait it shows the focus of the sign-in
            // or account row instead.
            const bool ringed = p && (focused_kind == K::SignIn || focused_kind == K::Account);
            if (p) {
                // Portrait caps and clips the chip so that a long name leaves room for the
                // buttons; landscape keeps it at full size.
                holder.max_width = ui::Val::px(146.0f);
                holder.flex_shrink = 1.0f;
                holder.overflow = ui::Overflow::clip();
                // The holder's border colour is gold in every case, so the ring is switched by
                // width alone: 1.5 pixels when focused, 0 otherwise.
                holder.border = ui::UiRect::all(ui::Val::px(ringed ? 1.5f : 0.0f));
            } else {
                holder.flex_shrink = 0.0f;
            }
            top.spawn(holder, ui::BorderColor::all(parts::gold()),
                      HomePart{HomeRole::ChipHolder, std::nullopt})
                .with_children([&](ChildCommands& h) {
                    ui_kit::spawn_player_chip(
                        h, ui_kit::Kit{ctx.touch, ctx.assets}, chip,
                        ui_kit::PressAction([](dunavrel_engine::Trigger<ui::Activate>&,
                                               dunavrel_engine::Commands& commands) {
                            inputs::queue(commands, [](dunavrel_engine::World& w) {
                                inputs::open_account(w);
                            });
                        }));
                    if (!p) spawn_trophy_pill(h, ctx, bar);
                });
            if (!p && bar.status) spawn_status(top, ctx, *bar.status);
            ui::Node right;
            right.column_gap = ui::Val::px(3.5f);
            right.align_items = ui::AlignItems::Center;
            right.flex_shrink = 0.0f;
            top.spawn(right, ui::Pickable::ignore()).with_children([&](ChildCommands& r) {
                if (!p) spawn_balances(r, ctx, chip, false);
                if (crates > 0) spawn_crate_button(r, ctx, bar, crates);
                // Icons appear in the order of the rows. Rows of other kinds are skipped, but i
                // still counts them, so it stays a valid row index for focus and binding.
                for (std::size_t i = 0; i < bar.rows.size(); ++i) {
                    const K kind = bar.rows[i].kind;
                    if (kind == K::Options || kind == K::Quit || kind == K::PhonePads)
                        spawn_icon_button(r, ctx, bar, i);
                }
            });
        });
    if (!p) return;
    ui::Node strip;
    strip.position_type = ui::PositionType::Absolute;
    strip.left = ui::Val::px(5.0f);
    strip.right = ui::Val::px(5.0f);
    // The bar is 28 pixels high in portrait, so the strip starts 2 pixels below it and ends at 46.
    // Changing the bar's height means moving this too.
    strip.top = ui::Val::px(30.0f);
    strip.height = ui::Val::px(16.0f);
    strip.column_gap = ui::Val::px(4.0f);
    strip.align_items = ui::AlignItems::Center;
    parent.spawn(strip, ui::Pickable::ignore()).with_children([&](ChildCommands& s) {
        spawn_trophy_pill(s, ctx, bar);
        // Compact pills are 16 pixels high, the same as the strip and the portrait trophy pill.
        spawn_balances(s, ctx, chip, true);
    });
}

}  // namespace dunavrel_client::home_screen
