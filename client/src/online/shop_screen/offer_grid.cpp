// The offer grid of the Looks and Showcase tabs: the dark panel (with its star field on the
// Showcase), the filter chips, the scrolling area with the base races and one card per item,
// the fade along the bottom and the detail panel beside or above it.
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "client/src/online/shop_screen/inputs.hpp"
#include "client/src/online/shop_screen/shop_screen.hpp"
#include "engine/src/transform/transform.hpp"

namespace dunavrel_client::shop_screen {
namespace engine = dunavrel_engine;
namespace ui = dunavrel_engine::ui;
using inputs::ShopText;

namespace {

// The one source of the panel's two base colours. The fade strips call it with a lower alpha, so
// they melt into the same colour as the panel behind them. A colour written out by hand in either
// place would show up as a band along the bottom.
LinearColor panel_colour(bool showcase, float alpha = 1.0f) {
    return showcase ? LinearColor::srgb(0.07f, 0.08f, 0.19f, alpha)
                    : LinearColor::srgb(22.0f / 255.0f, 30.0f / 255.0f, 48.0f / 255.0f, alpha);
}

// Answers false for an empty listing. build_offer_grid uses it to decide whether to leave room for
// the chips at all, so the chip row and the listing entry that lets the focus reach it come and go
// together.
bool has_kind(const ShopContext& ctx, EntryKind kind) {
    return std::any_of(ctx.listing.begin(), ctx.listing.end(),
                       [&](const ShopEntry& e) { return e.kind == kind; });
}

// The focus rule of the grid: the listing holds the focus and the focused index lies in it.
bool grid_holds_focus(const ShopContext& ctx) {
    // The bounds test is what lets callers read ctx.listing[ctx.focused_index]: they must put this
    // call first in an && chain. With an empty listing it is false for index 0 as well, since 0 <
    // 0 fails.
    return !dialog_holds_focus(ctx) && ctx.focused_index < ctx.listing.size();
}

// One filter chip as drawn, plus the pair sent when it is pressed. family says which filter the
// value belongs to: 0 for a rarity, 1 for an item kind. The same value, say 2, therefore means
// different things in the two families.
struct Chip {
    std::string label;
    LinearColor colour;
    uint8_t family = 0;
    uint8_t value = 0;
    bool active = false;
};

// Builds the chips afresh from the shop state at each call and keeps nothing. The Looks tab gives
// five rarity chips; otherwise there is one chip for each usable kind that showcase_kinds reports,
// in its order.
std::vector<Chip> filter_chips(const ShopContext& ctx) {
    std::vector<Chip> chips;
    const online_ui::ShopUi& shop = ctx.online->shop;
    const auto text = [&](ShopText key) {
        return std::string(inputs::shop_text(ctx.language, key));
    };
    if (shop.tab == online_ui::TAB_LOOKS) {
        chips.push_back({text(ShopText::RarityAll), LinearColor::white(), 0,
                         online_ui::ALL_RARITIES, shop.rarity_filter == online_ui::ALL_RARITIES});
        // The label key is reached by counting on from RarityCommon, so the four rarity texts must
        // stay next to each other in ShopText and in rarity order. r = 2, for example, takes the
        // second key after RarityCommon and sends 2 as the filter value.
        for (uint8_t r = 0; r < 4; ++r)
            chips.push_back(
                {text(static_cast<ShopText>(static_cast<uint8_t>(ShopText::RarityCommon) + r)),
                 rarity_colour(r), 0, r, shop.rarity_filter == r});
        return chips;
    }
    // Indexed by kind number, so the order is part of the meaning: kind 3 is labelled Frames.
    // Moving an element would put the wrong label on a chip while its filter value stayed the
    // same.
    static constexpr std::array<ShopText, 6> KINDS = {ShopText::Looks,        ShopText::Dynamite,
                                                      ShopText::Celebrations, ShopText::Frames,
                                                      ShopText::Taunts,       ShopText::Tombstones};
    const uint8_t active =
        shop::shop_filter_index(shop::listing_inputs(*ctx.online, ctx.signed_in, false));
    // A kind number of 6 or more has no label in the table and is skipped, which also keeps the
    // index inside the array.
    for (const uint8_t kind : shop::showcase_kinds(*ctx.online))
        if (kind < KINDS.size())
            chips.push_back({text(KINDS[kind]), sky(), 1, kind, kind == active});
    return chips;
}

void spawn_filter_row(ChildCommands& root, const ShopContext& ctx, float top, float height) {
    const Geometry& g = ctx.geometry;
    // Focus is judged by the kind of the focused entry, so the row takes it as a whole and the
    // active chip is the one to show it in gold. grid_holds_focus comes before the listing access
    // because it proves the index valid.
    const bool row_focused = ctx.focus_shown && grid_holds_focus(ctx) &&
                             ctx.listing[ctx.focused_index].kind == EntryKind::Filter;
    ui::Node row = ui_kit::placed_node(g.left, top, g.grid_width, height);
    row.align_items = ui::AlignItems::Center;
    row.column_gap = ui::Val::px(3.0f);
    root.spawn(row, ui::Pickable::ignore(), ShopPart{ShopRole::FilterRow, 0})
        .with_children([&](ChildCommands& c) {
            for (const Chip& chip : filter_chips(ctx)) {
                ui::Node n;
                n.height = ui::Val::percent(100.0f);
                // The 2 px of padding at the bottom alone moves the label up by 1 px from the true
                // centre of the chip.
                n.padding = ui::UiRect{ui::Val::px(6.0f), ui::Val::px(6.0f), ui::Val::px(0.0f),
                                       ui::Val::px(2.0f)};
                // The border is 1 px wide on each chip, focused or not, and merely transparent
                // when it is not needed. Adding it only on focus would change the chip's size and
                // shift its neighbours.
                n.border = ui::UiRect::all(ui::Val::px(1.0f));
                n.align_items = ui::AlignItems::Center;
                const LinearColor border =
                    row_focused && chip.active ? gold() : LinearColor::srgb(0.0f, 0.0f, 0.0f, 0.0f);
                // The observer runs on a later press, when the chip list of this loop and ctx may
                // be gone. It therefore takes plain copies of the two numbers; capturing chip by
                // reference would leave it dangling.
                const uint8_t family = chip.family;
                const uint8_t value = chip.value;
                c.spawn(n, ui::Button{ui::ActivateOn::Press}, ui::BorderColor::all(border))
                    .observe(
                        [family, value](engine::Trigger<ui::Activate>&, engine::SystemCtx& sys) {
                            shop::queue_shop_filter(sys.commands(), family, value);
                        })
                    .with_children([&](ChildCommands& cc) {
                        spawn_background(cc, ctx, inputs::CHIP, 3.0f, LinearColor::white());
                        if (chip.active)
                            spawn_background(cc, ctx, inputs::ACTIVE_CHIP, 3.0f,
                                             ui_kit::with_alpha(chip.colour, 0.85f));
                        cc.spawn(ui::Node{},
                                 shop_text(ctx, chip.label,
                                           chip.active ? LinearColor::white()
                                                       : ui_kit::with_alpha(chip.colour, 0.75f),
                                           6.5f),
                                 ui::Pickable::ignore());
                    });
            }
        });
}

// Race 0 needs no unlocking. The others count as available if either the local settings or the
// shop view lists them, so one source is enough while the other is absent. With neither present,
// only race 0 is left.
bool race_available(const ShopContext& ctx, uint8_t race) {
    if (race == 0) return true;
    // The button number is used directly as a protocol Race value, here and when the current race
    // is compared, so the numbering 0 to 3 must match that enum.
    const auto r = static_cast<dunavrel_protocol::Race>(race);
    const auto has = [&](const std::vector<dunavrel_protocol::Race>& list) {
        return std::find(list.begin(), list.end(), r) != list.end();
    };
    if (ctx.settings != nullptr && has(ctx.settings->unlocked_races)) return true;
    return ctx.online->shop_view && has(ctx.online->shop_view->races_unlocked);
}

// Spawned as the first child of the wrapping card grid. Its full width makes it fill a line of its
// own, so the cards start on the next one. It is not a listing entry and takes no index away from
// the cards.
void spawn_race_row(ChildCommands& grid, const ShopContext& ctx) {
    ui::Node box;
    box.width = ui::Val::percent(100.0f);
    box.margin.bottom = ui::Val::px(3.0f);
    box.padding =
        ui::UiRect{ui::Val::px(5.0f), ui::Val::px(5.0f), ui::Val::px(4.0f), ui::Val::px(4.0f)};
    box.flex_direction = ui::FlexDirection::Column;
    box.row_gap = ui::Val::px(3.0f);
    grid.spawn(box, ui::BackgroundColor{LinearColor::srgb(14.0f / 255.0f, 19.0f / 255.0f,
                                                          32.0f / 255.0f, 210.0f / 255.0f)})
        .with_children([&](ChildCommands& c) {
            c.spawn(
                ui::Node{},
                shop_text(ctx, std::string(inputs::shop_text(ctx.language, ShopText::BaseRaces)),
                          gold(), 5.8f),
                ui::Pickable::ignore());
            ui::Node row;
            row.width = ui::Val::percent(100.0f);
            row.column_gap = ui::Val::px(4.0f);
            c.spawn(row).with_children([&](ChildCommands& r) {
                for (uint8_t race = 0; race < 4; ++race) {
                    const bool available = race_available(ctx, race);
                    // A race is current only while no skin is worn. With a skin on, none of the
                    // four buttons is marked, even though looks.race still holds a value. Without
                    // settings none is marked either.
                    const bool current = ctx.settings != nullptr && !ctx.settings->looks.skin &&
                                         static_cast<uint8_t>(ctx.settings->looks.race) == race;
                    ui::Node b;
                    b.flex_grow = 1.0f;
                    b.height = ui::Val::px(22.0f);
                    b.padding.left = ui::Val::px(3.0f);
                    b.padding.right = ui::Val::px(3.0f);
                    b.column_gap = ui::Val::px(3.0f);
                    b.justify_content = ui::JustifyContent::Center;
                    b.align_items = ui::AlignItems::Center;
                    auto button = r.spawn(b, ShopPart{ShopRole::RaceButton, race});
                    // Only an available race gets the Button component and the press observer. A
                    // locked one is still spawned with its ShopPart, so it can be seen and found
                    // by role, but it has no reaction attached.
                    if (available) {
                        button.insert(ui::Button{ui::ActivateOn::Press});
                        button.observe([race](engine::Trigger<ui::Activate>&,
                                              engine::SystemCtx& sys) {
                            // The change needs the whole World, which the observer does not hold,
                            // so it is queued on the commands. Both lambdas copy race because they
                            // outlive the loop that made them.
                            inputs::queue(sys.commands(),
                                          [race](engine::World& w) { inputs::wear_race(w, race); });
                        });
                    }
                    button.with_children([&](ChildCommands& bc) {
                        // Being current is tested first, so the worn race keeps its own face
                        // whatever its availability; the other two faces depend on availability
                        // alone.
                        const uint64_t face = current     ? inputs::CURRENT_RACE
                                              : available ? inputs::BUTTON
                                                          : inputs::UNAVAILABLE;
                        spawn_background(bc, ctx, face, 4.0f, LinearColor::white());
                        ui::Node portrait;
                        portrait.width = ui::Val::px(14.0f);
                        portrait.height = ui::Val::px(14.0f);
                        // The portraits lie at a fixed stride in the id range: race 2 uses
                        // RACE_PORTRAITS + 2 * RACE_STRIDE. The buttons therefore rely on the
                        // portrait order following the race numbers.
                        ui::ImageNode image = inputs::atlas_image(
                            ctx.assets, inputs::RACE_PORTRAITS + inputs::RACE_STRIDE * race);
                        if (!available) image.color = LinearColor::srgb(0.45f, 0.45f, 0.52f, 0.85f);
                        bc.spawn(portrait, std::move(image), ui::Pickable::ignore());
                        bc.spawn(ui::Node{},
                                 shop_text(ctx, std::string(inputs::race_name(ctx.language, race)),
                                           available ? soft_white() : disabled_grey(), 5.6f),
                                 ui::Pickable::ignore());
                        if (!available) {
                            ui::Node lock;
                            lock.width = ui::Val::px(8.0f);
                            lock.height = ui::Val::px(8.0f);
                            bc.spawn(lock, inputs::atlas_image(ctx.assets, inputs::LOCK),
                                     ui::Pickable::ignore());
                        }
                    });
                }
            });
        });
}

// Shows one state of the offer variant. A state without a branch here, such as offer::Unavailable,
// spawns no children, yet the line keeps its 9 px so that the card's layout does not depend on the
// state.
void spawn_state_line(ChildCommands& card, const ShopContext& ctx, const OfferState& state) {
    ui::Node line;
    line.height = ui::Val::px(9.0f);
    line.column_gap = ui::Val::px(2.0f);
    line.justify_content = ui::JustifyContent::Center;
    line.align_items = ui::AlignItems::Center;
    card.spawn(line, ui::Pickable::ignore()).with_children([&](ChildCommands& c) {
        const auto text = [&](ShopText key, const LinearColor& colour) {
            c.spawn(ui::Node{},
                    shop_text(ctx, std::string(inputs::shop_text(ctx.language, key)), colour, 6.0f),
                    ui::Pickable::ignore());
        };
        // The two colours are separate because the icon tells the currency while the digits tell
        // whether the price can be paid or has been armed.
        const auto price = [&](api::Currency currency, uint32_t amount, const LinearColor& icon,
                               const LinearColor& digits) {
            spawn_currency_icon(c, ctx.assets, currency == api::Currency::Diamonds, icon, 7.0f);
            c.spawn(ui::Node{}, shop_text(ctx, std::to_string(amount), digits, 6.5f),
                    ui::Pickable::ignore());
        };
        const LinearColor green = LinearColor::srgb(0.45f, 0.9f, 0.5f);
        if (std::holds_alternative<offer::Equipped>(state)) {
            ui::Node dot;
            dot.width = ui::Val::px(6.0f);
            dot.height = ui::Val::px(6.0f);
            ui::ImageNode image;
            // The same icon and green mark an item in use on the detail panel's action button;
            // change both places together.
            image.image = inputs::icon_handle(ctx.icons, 31);
            image.color = green;
            c.spawn(dot, std::move(image), ui::Pickable::ignore());
            text(ShopText::InUse, green);
        } else if (std::holds_alternative<offer::Owned>(state)) {
            text(ShopText::Yours, LinearColor::white());
        } else if (std::holds_alternative<offer::NotForSale>(state)) {
            text(ShopText::Prize, disabled_grey());
        } else if (const auto* armed = std::get_if<offer::BuyPending>(&state)) {
            // An armed purchase is drawn without an affordability test. For an affordable diamond
            // price of 300 the icon stays sky blue and the digits go from gold to white once the
            // purchase is armed, which is the visible sign of the change.
            const LinearColor tint =
                armed->currency == api::Currency::Diamonds ? sky() : LinearColor::white();
            price(armed->currency, armed->price, tint, LinearColor::white());
        } else if (const auto* sale = std::get_if<offer::ForSale>(&state)) {
            // Affordability is tested before currency, so a price out of reach is grey in icon and
            // digits whichever currency it is in.
            const LinearColor tint = !sale->affordable ? disabled_grey()
                                     : sale->currency == api::Currency::Diamonds
                                         ? sky()
                                         : LinearColor::white();
            price(sale->currency, sale->price, tint, sale->affordable ? gold() : disabled_grey());
        }
    });
}

// index is the entry's position in the whole listing, not its number among the cards. It goes into
// the ShopPart and into the click, and both rely on it being the same numbering that focused_index
// uses. The child lambdas capture by reference and so must run before this call returns; the press
// observer runs later and copies what it needs.
void spawn_card(ChildCommands& grid, const ShopContext& ctx, const ShopEntry& entry, uint64_t index,
                const EntryPreview& preview) {
    const Geometry& g = ctx.geometry;
    const bool showcase = ctx.online->shop.tab == online_ui::TAB_SHOWCASE;
    // Compares the entries themselves rather than index with focused_index, so the highlight
    // follows the identity of the item. The short circuit guards the listing access.
    const bool focused =
        grid_holds_focus(ctx) && shop::same_entry(ctx.listing[ctx.focused_index], entry);
    const LinearColor rarity = rarity_colour(preview.rarity);
    ui::Node n;
    n.width = ui::Val::px(g.card_width);
    n.height = ui::Val::px(g.card_height);
    n.padding = ui::UiRect::all(ui::Val::px(4.0f));
    n.flex_direction = ui::FlexDirection::Column;
    n.align_items = ui::AlignItems::Center;
    ui::UiTransform lift;
    // The focused card rises 2 px through its transform. Its node size and the grid's gaps stay as
    // they are, so the other cards have no reason to move.
    lift.translation = {0.0f, focused ? -2.0f : 0.0f};
    auto card =
        grid.spawn(n, ui::Button{ui::ActivateOn::Press}, lift, ShopPart{ShopRole::Card, index});
    card.with_children([&](ChildCommands& c) {
        spawn_background(c, ctx, focused ? inputs::CARD_FOCUS : inputs::CARD, 8.0f,
                         LinearColor::white());
        ui::Node glow;
        // An outline lying 1 px inside the card, spawned hidden and tagged inputs::Glow. Being
        // absolutely positioned it takes no room in the column of box, name and state line. The
        // hover observers are attached to the card at the end.
        glow.position_type = ui::PositionType::Absolute;
        glow.left = ui::Val::px(1.0f);
        glow.right = ui::Val::px(1.0f);
        glow.top = ui::Val::px(1.0f);
        glow.bottom = ui::Val::px(1.0f);
        glow.border = ui::UiRect::all(ui::Val::px(1.0f));
        c.spawn(glow, ui::BorderColor::all(LinearColor::srgb(1.0f, 1.0f, 1.0f, 0.55f)),
                inputs::Glow{}, engine::transform::Visibility::Hidden, ui::Pickable::ignore());

        ui::Node box;
        box.width = ui::Val::percent(100.0f);
        box.height = ui::Val::px(52.0f);
        box.padding.bottom = ui::Val::px(2.0f);
        box.border = ui::UiRect::all(ui::Val::px(1.0f));
        box.justify_content = ui::JustifyContent::Center;
        box.align_items = ui::AlignItems::End;
        const LinearColor base = showcase ? LinearColor::srgb(0.04f, 0.07f, 0.17f, 0.75f)
                                          : LinearColor::srgb(12.0f / 255.0f, 16.0f / 255.0f,
                                                              28.0f / 255.0f, 215.0f / 255.0f);
        // The rarity colour is first given the base's own alpha, 0.75 on the Showcase, so that
        // blending it in tints the box without also changing how much of the card shows through.
        const LinearColor fill = ui_kit::mix_srgb(base, ui_kit::with_alpha(rarity, base.a), 0.12f);
        c.spawn(box, ui::BackgroundColor{fill},
                ui::BorderColor::all(ui_kit::with_alpha(rarity, focused ? 0.95f : 0.5f)),
                ui::Pickable::ignore())
            .with_children([&](ChildCommands& b) {
                if (preview.rarity == 3) {
                    // The middle dot is measured from the card's right edge, the other two from
                    // the left. A 60 px card puts it at x = 46, and it keeps that distance of 14
                    // px when the geometry gives another width.
                    const std::array<std::pair<float, float>, 3> dots = {
                        {{4.0f, 5.0f}, {g.card_width - 14.0f, 9.0f}, {8.0f, 24.0f}}};
                    ui_kit::spawn_twinkles(b, dots);
                }
                // For an Item the payload is an index into COSMETICS, so it is checked against the
                // count before the row is read. Without a shop view there is no offer to compare
                // and no tag.
                if (entry.kind == EntryKind::Item && ctx.online->shop_view &&
                    entry.payload < dunavrel_protocol::COSMETIC_COUNT) {
                    const auto& def = dunavrel_protocol::COSMETICS[entry.payload];
                    const auto& view = *ctx.online->shop_view;
                    // Despite its name the call yields the offer for this id, or null. The tag
                    // appears only when there is an offer, the player does not own the item yet
                    // and discount_percent finds a reduction; an offer at its usual price gets
                    // none.
                    const api::Offer* o = shop::find_owned_item(view, def.id);
                    if (o != nullptr && !dunavrel_protocol::owns_cosmetic(view.owned, def.id))
                        if (const auto cut = discount_percent(*o))
                            spawn_corner_tag(
                                b, ctx,
                                texts::fill_text(
                                    inputs::shop_text(ctx.language, ShopText::DiscountTag),
                                    std::to_string(*cut)),
                                gold());
                }
                // Spawned ahead of the item picture so that the picture follows it among the box's
                // children and stands on the shadow.
                ui::Node shadow;
                shadow.position_type = ui::PositionType::Absolute;
                shadow.bottom = ui::Val::px(2.0f);
                shadow.width = ui::Val::px(22.0f);
                shadow.height = ui::Val::px(3.0f);
                b.spawn(shadow, ui::BackgroundColor{LinearColor::srgb(0.0f, 0.0f, 0.0f, 0.45f)},
                        ui::Pickable::ignore());
                spawn_item_card(preview, b, ctx.assets, focused, ui::Node{}, 2.0f);
            });

        ui::Node name;
        name.width = ui::Val::percent(100.0f);
        name.height = ui::Val::px(g.touch ? 17.0f : 12.0f);
        name.justify_content = ui::JustifyContent::Center;
        name.align_items = ui::AlignItems::Center;
        c.spawn(name, ui::Pickable::ignore()).with_children([&](ChildCommands& nc) {
            // Rarities 0 to 3 colour the name; a higher number means the entry has no rarity and
            // the name turns soft white. NoWrap keeps a long name to the single line that the
            // fixed height allows.
            ui::Text t =
                shop_text(ctx, preview.name, preview.rarity <= 3 ? rarity : soft_white(), 5.5f);
            t.linebreak = dunavrel_engine::text::LineBreak::NoWrap;
            nc.spawn(ui::Node{}, std::move(t), ui::Pickable::ignore());
        });
        spawn_state_line(c, ctx, entry_state(*ctx.online, entry));
    });
    // entry and index are copied because the listing behind ctx can be rebuilt between spawning
    // the card and the press. Both are sent, so the click carries the item's identity as well as
    // its place.
    card.observe([entry, index](engine::Trigger<ui::Activate>&, engine::SystemCtx& sys) {
        shop::queue_shop_entry_click(sys.commands(), entry, index);
    });
    inputs::observe_hover_glow(card);
}

}  // namespace

// The stars are pseudo-random but depend only on the size given. Rebuilding the panel at the same
// size puts them in the same places, so the sky does not jump when the grid is refreshed.
std::vector<Star> star_field(float width, float height) {
    std::vector<Star> stars;
    const float area = width * height;
    // Written as a negated test so that a NaN area is turned away along with zero and negative
    // ones. The conversion to an unsigned count below needs a finite, non-negative number.
    if (!(area > 0.0f)) return stars;
    // One star for each 2600 square pixels, rounded down: 300 by 200 gives 60000 / 2600 = 23.07,
    // so 23 stars. A panel smaller than 2600 gets none.
    const auto n = static_cast<uint64_t>(std::floor(area / 2600.0f));
    // State of a xorshift generator. It must start at a non-zero value, since shifts and xors of
    // zero give zero for ever and the stars would coincide.
    uint32_t x = 0x9E3779B9u;
    const auto draw = [&x] {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        // Gives steps of a thousandth from 0.000 to 0.999 and never reaches 1, so the upper ends
        // of the ranges below are not hit.
        return static_cast<float>(x % 1000u) / 1000.0f;
    };
    stars.reserve(n);
    for (uint64_t i = 0; i < n; ++i) {
        // Four draws belong to each star, used for left, top, side and alpha. An extra draw or a
        // changed order would alter the whole field that follows, not just one star.
        const float r1 = draw();
        const float r2 = draw();
        const float r3 = draw();
        const float r4 = draw();
        // The 8 px margin leaves room for the star's own size. At width 300 the largest left is
        // floor(292 * 0.999) = 291, and with the largest side, 5, the star ends at 296. Sides are
        // 3, 4 or 5 px and alpha runs from 0.1 to just under 0.18.
        stars.push_back(Star{std::floor((width - 8.0f) * r1), std::floor((height - 8.0f) * r2),
                             std::floor(3.0f * r3) + 3.0f, 0.1f + 0.08f * r4});
    }
    return stars;
}

// Spawns the pieces as siblings under root, from back to front: panel with stars, chips, scrolling
// area, fade, detail panel. The order matters because the fade has to lie over the cards and the
// panel under them. Positions are worked out from the geometry first and shared by the pieces.
void build_offer_grid(ChildCommands& root, const ShopContext& ctx) {
    const Geometry& g = ctx.geometry;
    const bool showcase = ctx.online->shop.tab == online_ui::TAB_SHOWCASE;
    const float grid_top = g.content_top;
    const float grid_bottom = g.content_bottom;
    // A narrow layout keeps 116 px at the top for the detail panel: its 112 px and a gap of 4.
    // With grid_top at 40 the detail spans 40 to 152 and the grid starts at 156. The room is kept
    // even with nothing selected, so selecting an item does not move the cards.
    const float p = grid_top + (g.narrow ? 116.0f : 0.0f);
    const bool filter = has_kind(ctx, EntryKind::Filter);
    const float filter_height = g.touch ? 22.0f : 13.0f;
    // The chip row's height plus a 3 px gap, 22 + 3 or 13 + 3. These numbers must be changed
    // together with filter_height, or the cards slide under the chips.
    const float t = p + (filter ? (g.touch ? 25.0f : 16.0f) : 0.0f);

    root.spawn(ui_kit::placed_node(g.left, p, g.grid_width, grid_bottom - p),
               ui::BackgroundColor{panel_colour(showcase)}, ui::Pickable::ignore(),
               ShopPart{ShopRole::Grid, 0})
        .with_children([&](ChildCommands& panel) {
            if (!showcase) return;
            for (const Star& s : star_field(g.grid_width, grid_bottom - p)) {
                ui::UiTransform turn;
                // A quarter turn of pi is 45 degrees, which stands the small squares on a corner
                // so that they read as stars.
                turn.rotation = std::numbers::pi_v<float> / 4.0f;
                panel.spawn(ui_kit::placed_node(s.left, s.top, s.side, s.side), turn,
                            ui::BackgroundColor{LinearColor::srgb(0.5f, 0.9f, 1.0f, s.alpha)},
                            ui::Pickable::ignore());
            }
        });
    if (filter) spawn_filter_row(root, ctx, p, filter_height);

    // On a very low screen the space left can shrink to nothing or below; the area is then still
    // given 20 px instead of a negative height.
    ui::Node area = ui_kit::placed_node(g.left, t, g.grid_width, std::max(grid_bottom - t, 20.0f));
    area.overflow = ui::Overflow::scroll_y();
    // The starting offset comes from ctx, so a grid that is rebuilt opens where the player had
    // scrolled to rather than at the top.
    root.spawn(area, ui::ScrollPosition{ctx.scroll, 0.0f}, inputs::DragScroll{},
               ui::Pickable::ignore(), ShopPart{ShopRole::ScrollArea, 0})
        .with_children([&](ChildCommands& scroll) {
            ui::Node grid;
            grid.width = ui::Val::px(g.grid_width);
            grid.padding.top = ui::Val::px(3.0f);
            grid.padding.bottom = ui::Val::px(6.0f);
            grid.flex_wrap = ui::FlexWrap::Wrap;
            grid.row_gap = ui::Val::px(g.gap);
            grid.column_gap = ui::Val::px(g.gap);
            grid.align_content = ui::AlignContent::Start;
            // Keeps the grid at its own size inside the scrolling area instead of letting the
            // layout squeeze it to fit.
            grid.flex_shrink = 0.0f;
            scroll.spawn(grid, ui::Pickable::ignore()).with_children([&](ChildCommands& cards) {
                // The race row belongs to the usual skin, which is the UsualLook entry with sub 0.
                // When a filter leaves that entry out of the listing, the races go with it.
                const bool usual_look =
                    std::any_of(ctx.listing.begin(), ctx.listing.end(), [](const ShopEntry& e) {
                        return e.kind == EntryKind::UsualLook && e.sub == 0;
                    });
                if (usual_look) spawn_race_row(cards, ctx);
                // i counts the skipped entries too. If the listing starts with a Filter entry, the
                // first card gets index 1, which is what focused_index and the click handler
                // expect. Numbering the cards separately would send clicks to the wrong entry.
                for (uint64_t i = 0; i < ctx.listing.size(); ++i) {
                    const ShopEntry& e = ctx.listing[i];
                    if (e.kind != EntryKind::UsualLook && e.kind != EntryKind::Item) continue;
                    const auto preview = entry_preview(ctx.language, e);
                    if (!preview) continue;
                    spawn_card(cards, ctx, e, i, *preview);
                }
            });
        });

    // Each pair is the distance of a strip's top from the bottom edge and its alpha. The strips
    // are 3 px high and meet without overlapping: with the bottom at 300 they cover 297 to 300,
    // 294 to 297 and 291 to 294, growing fainter upwards.
    static constexpr std::array<std::pair<float, float>, 3> FADE = {
        {{3.0f, 0.85f}, {6.0f, 0.55f}, {9.0f, 0.25f}}};
    for (const auto& [up, alpha] : FADE)
        root.spawn(ui_kit::placed_node(g.left, grid_bottom - up, g.grid_width, 3.0f),
                   ui::BackgroundColor{panel_colour(showcase, alpha)}, ui::Pickable::ignore());

    // Grid and fade are already in place here, so having no selection only leaves out the detail
    // panel.
    if (is_none(ctx.selected)) return;
    const ui::Node container = g.narrow
                                   ? ui_kit::placed_node(g.left, grid_top, g.content_width, 112.0f)
                                   : ui_kit::placed_node(g.left + g.grid_width + 6.0f, grid_top,
                                                         g.side_width, grid_bottom - grid_top);
    build_offer_panel(root, ctx, ctx.selected, container);
}

}  // namespace dunavrel_client::shop_screen
