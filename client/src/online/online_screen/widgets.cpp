// The online screens' widgets: the mode title and check box, the league's bars and badge block,
// the player and pass panels, and the league progress line below the content.
#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include "client/src/online/online_screen/inputs.hpp"
#include "client/src/online/online_screen/online_screen.hpp"
#include "client/src/online/online_screen/parts.hpp"
#include "client/src/online/online_screen/words.hpp"

namespace dunavrel_client::online_screen {
namespace {

namespace ui = dunavrel_engine::ui;

// Shows behind every progress bar, where the fill does not reach.
const LinearColor TRACK = LinearColor::srgb(0.05f, 0.04f, 0.09f);
const LinearColor PANEL = LinearColor::srgb(0.086f, 0.118f, 0.188f);
// The badge block's base colour, tinted with a little of the league's own.
const LinearColor BADGE_DARK = LinearColor::srgb(0.047f, 0.063f, 0.110f);
const LinearColor BANNER_PROGRESS = LinearColor::srgb(0.70f, 0.85f, 1.00f);
// Marks a line of style 1 both in the banner and in the plain message, so an error looks the same
// with or without icons.
const LinearColor BANNER_ERROR = LinearColor::srgb(1.00f, 0.55f, 0.50f);
const LinearColor DAILY = LinearColor::srgb(0.85f, 0.82f, 0.92f);

// The height of the strip below the content that holds one line of the progress line.
constexpr float STRIP_BELOW = 11.0f;

}  // namespace

namespace parts {

// Focus changes only the colour of the name. The icon size comes from the caller, because the wide
// and narrow cards have different room for it.
void spawn_mode_title(ChildCommands& parent, const OnlineScreenContext& ctx, uint8_t mode,
                      bool focused, float icon) {
    parent.spawn(centred_row(3.0f), ui::Pickable::ignore()).with_children([&](ChildCommands& row) {
        spawn_picture(row, ctx, mode_sprite(mode), icon, icon);
        spawn_text(row, ctx, mode_name(ctx.language, mode), focused ? white() : pale(), 7.5f);
    });
}

// Shows the choice but does not take it: every node here ignores the pointer, and the press
// belongs to the card's button around it. The width is a ui::Val so that the wide card can pass a
// percentage and the narrow one pixels.
void spawn_mode_select_toggle(ChildCommands& parent, const OnlineScreenContext& ctx, uint8_t mode,
                              bool selected, bool any, ui::Val width, float height) {
    ui::Node node = centred_row(3.0f);
    node.justify_content = ui::JustifyContent::Center;
    node.width = width;
    node.height = ui::Val::px(height);
    node.flex_shrink = 0.0f;
    parent.spawn(node, ui::Pickable::ignore()).with_children([&](ChildCommands& row) {
        if (selected) {
            row.spawn(ui_kit::fixed_node(9.0f, 9.0f), ui::Pickable::ignore())
                .with_children([&](ChildCommands& box) {
                    spawn_frame(box, ctx, inputs::CHECK_BOX, 3.0f);
                    // The tick fades from 0.45 to 0.25 while any mode is on, in step with the
                    // card's outline.
                    spawn_picture(box, ctx, inputs::TICK, 9.0f, 9.0f, green(any ? 0.25f : 0.45f))
                        .insert(OnlinePart{OnlineRole::Tick, mode});
                });
        } else {
            ui::Node square = ui_kit::fixed_node(7.0f, 7.0f);
            square.border = ui::UiRect::all(ui::Val::px(1.0f));
            row.spawn(square, ui::BorderColor::all(steel()), ui::Pickable::ignore());
        }
        // The label names the state once chosen and the action before that, so box, wording and
        // colour change together.
        const auto key = selected ? inputs::OnlineText::Selected : inputs::OnlineText::Select;
        spawn_text(row, ctx, std::string(inputs::online_text(ctx.language, key)),
                   selected ? green() : steel(), 6.5f);
    });
}

}  // namespace parts

// Draws two nested nodes: a track of fixed size and a fill that is a percentage of it. The
// fraction is clamped, so 1.2 gives a full bar and a negative value an empty one, and the fill
// never leaves the track.
void spawn_progress_bar(ChildCommands& parent, const LinearColor& fill, float width, float height,
                        float fraction) {
    parent
        .spawn(ui_kit::fixed_node(width, height), ui::BackgroundColor{TRACK},
               ui::Pickable::ignore())
        .with_children([&](ChildCommands& track) {
            ui::Node bar;
            bar.width = ui::Val::percent(std::clamp(fraction, 0.0f, 1.0f) * 100.0f);
            bar.height = ui::Val::percent(100.0f);
            track.spawn(bar, ui::BackgroundColor{fill}, ui::Pickable::ignore());
        });
}

// Draws three bars, one per division: those below the current one full, the current one filled by
// its share, those above empty. Division 2 at 40 percent gives 1, 0.4 and 0. The top league is
// handled by the callers, which do not call this for it.
void spawn_division_bars(ChildCommands& parent, const LeagueView& league, float width) {
    // Two gaps of 1 come off before the split, and rounding down keeps the row within the width:
    // 48 gives three bars of 15, 47 with the gaps.
    const float each = std::floor((width - 2.0f) / 3.0f);
    // in_division is a percentage. The cast comes before the division because whole numbers would
    // turn every share below 100 into 0.
    const float share = static_cast<float>(league.in_division) / 100.0f;
    parent.spawn(parts::centred_row(1.0f), ui::Pickable::ignore())
        .with_children([&](ChildCommands& row) {
            for (uint8_t d = 1; d <= 3; ++d) {
                const float f = d < league.division ? 1.0f : d == league.division ? share : 0.0f;
                spawn_progress_bar(row, league.colour(), each, 4.0f, f);
            }
        });
}

// Stacks the badge in layers: tinted block, disc, emblem, then the optional twinkles, gate and
// shield count. The factor scales the emblem and the disc but not the corner marks, which keep
// their size in both layouts.
void spawn_league_badge_block(ChildCommands& parent, const OnlineScreenContext& ctx,
                              const LeagueView& league, float width, float height, float factor) {
    const LinearColor colour = league.colour();
    LinearColor background = ui_kit::mix_srgb(BADGE_DARK, colour, 0.12f);
    // Set after the mix so that the block's opacity does not depend on the league colour's alpha.
    background.a = 0.843f;
    ui::Node block = ui_kit::fixed_node(width, height);
    block.border = ui::UiRect::all(ui::Val::px(1.0f));
    block.align_items = ui::AlignItems::Center;
    block.justify_content = ui::JustifyContent::Center;
    parent
        .spawn(block, ui::BackgroundColor{background},
               ui::BorderColor::all(ui_kit::with_alpha(colour, 0.5f)), ui::Pickable::ignore())
        .with_children([&](ChildCommands& inside) {
            const bool top = league.league >= 6;
            // The disc is sized to the emblem plus 10, but stays 4 inside the block both ways. At
            // factor 2 in a block 70 by 66, a lower league gets 2 * 24 + 10 = 58, while the top
            // one would need 74 and is held to 62. A tiny block ends at zero, not below.
            const float disc = std::max(
                std::min({factor * (top ? 32.0f : 24.0f) + 10.0f, width - 4.0f, height - 4.0f}),
                0.0f);
            // Offsets count from inside the block's border of 1, so one pixel is taken off to keep
            // the disc centred. A disc of 58 in a width of 70 is placed at 5, which is 6 from the
            // outer edge on both sides.
            ui::Node round = parts::placed((width - disc) / 2.0f - 1.0f,
                                           (height - disc) / 2.0f - 1.0f, disc, disc);
            inside.spawn(
                round, ui::BorderRadius::all(disc / 2.0f),
                ui::BackgroundColor{ui_kit::with_alpha(colour, league.played ? 0.12f : 0.04f)},
                ui::Pickable::ignore());
            inputs::spawn_league_emblem(inside, ctx.assets, league.league, league.division,
                                        !league.played, factor);
            // Twinkles are kept for a top league that has actually been played. The right pair of
            // spots is measured from the width, so it stays by the right corner in both block
            // sizes.
            if (top && league.played) {
                const std::array<std::pair<float, float>, 4> spots{
                    {{3.0f, 3.0f}, {9.0f, 7.0f}, {width - 6.0f, 3.0f}, {width - 12.0f, 7.0f}}};
                ui::Node layer = parts::placed(0.0f, 0.0f, width, height);
                inside.spawn(layer, ui::Pickable::ignore()).with_children([&](ChildCommands& dots) {
                    ui_kit::spawn_twinkles(dots, spots);
                });
            }
            // The gate sits in the lower left corner and the shield count in the lower right, so
            // both can show at once. The tag carries the gate's value, which may be read only
            // after this check.
            if (league.gate) {
                ui::ImageNode gate = inputs::atlas_image(ctx.assets, inputs::LEAGUE_GATE);
                inside.spawn(parts::placed(1.0f, height - 14.0f, 12.0f, 12.0f), std::move(gate),
                             ui::Pickable::ignore(), OnlinePart{OnlineRole::Gate, *league.gate});
            }
            if (league.shield >= 1) {
                ui::Node marker = parts::centred_row(1.0f);
                // Anchored by its right and bottom edges, so a longer number grows to the left and
                // stays inside the block.
                marker.position_type = ui::PositionType::Absolute;
                marker.right = ui::Val::px(1.0f);
                marker.bottom = ui::Val::px(1.0f);
                inside
                    .spawn(marker, ui::Pickable::ignore(),
                           OnlinePart{OnlineRole::Shield, league.shield})
                    .with_children([&](ChildCommands& row) {
                        parts::spawn_text(row, ctx, std::to_string(league.shield), parts::white(),
                                          6.0f);
                        parts::spawn_picture(row, ctx, inputs::LEAGUE_SHIELD, 12.0f, 12.0f);
                    });
            }
        });
}

// ---- The side panels.

namespace {

// The box shared by the player and pass panels. No height is set, so each is as high as its
// content. The side padding of 5 is what the pass bar takes off its own width.
ui::Node info_panel(float width) {
    ui::Node node = parts::column(1.0f);
    node.width = ui::Val::px(width);
    node.flex_shrink = 0.0f;
    node.align_items = ui::AlignItems::Center;
    node.padding =
        ui::UiRect{ui::Val::px(5.0f), ui::Val::px(5.0f), ui::Val::px(4.0f), ui::Val::px(4.0f)};
    return node;
}

}  // namespace

void build_player_summary_panel(ChildCommands& parent, const OnlineScreenContext& ctx,
                                float width) {
    const PlayerSummary s = player_summary(ctx.language, ctx.online);
    parent
        .spawn(info_panel(width), ui::BackgroundColor{PANEL}, ui::BorderRadius::all(3.0f),
               ui::Pickable::ignore(), OnlinePart{OnlineRole::Summary, 0})
        .with_children([&](ChildCommands& panel) {
            // Until the summary is loaded the panel holds just the loading text. The return leaves
            // the callback only, so the panel itself keeps its place on the screen.
            if (!s.loaded) {
                parts::spawn_text(
                    panel, ctx,
                    std::string(inputs::online_text(ctx.language, inputs::OnlineText::Loading)),
                    parts::steel(), 6.5f);
                return;
            }
            parts::spawn_text(panel, ctx, s.name, parts::gold(), 8.0f);
            ui::Node points = parts::centred_row(2.0f);
            // Aligned at the bottom so that the large number and the much smaller word beside it
            // end on one line.
            points.align_items = ui::AlignItems::End;
            points.margin.top = ui::Val::px(1.0f);
            panel.spawn(points, ui::Pickable::ignore()).with_children([&](ChildCommands& row) {
                parts::spawn_text(row, ctx, s.points, parts::white(), 11.0f);
                parts::spawn_text(
                    row, ctx,
                    std::string(inputs::online_text(ctx.language, inputs::OnlineText::Points)),
                    parts::steel(), 6.0f);
            });
            // The position is optional; without it the whole row goes, medal included, so no medal
            // stands without a number.
            if (s.position)
                panel.spawn(parts::centred_row(2.0f), ui::Pickable::ignore())
                    .with_children([&](ChildCommands& row) {
                        parts::spawn_picture(row, ctx, inputs::OVERALL_MEDAL, 12.0f, 12.0f);
                        parts::spawn_text(row, ctx, *s.position, parts::pale(), 6.5f);
                    });
        });
}

// Has three outcomes: no pass panel data spawns nothing at all, data that is not ready gives the
// title and a loading text, and ready data gives the level, the bar and, where there is room, the
// two lines of text.
void build_pass_progress_panel(ChildCommands& parent, const OnlineScreenContext& ctx, float width) {
    const auto pass = pass_panel(ctx.language, ctx.online, ctx.pass_shown);
    if (!pass) return;
    // In the wide layout at the large size the panel stops after the bar, leaving more of the side
    // column to the squad card below it.
    const bool wide_large = !ctx.geometry.narrow && ctx.large();
    parent
        .spawn(info_panel(width), ui::BackgroundColor{PANEL}, ui::BorderRadius::all(3.0f),
               ui::Pickable::ignore(), OnlinePart{OnlineRole::Pass, 0})
        .with_children([&](ChildCommands& panel) {
            panel.spawn(parts::centred_row(3.0f), ui::Pickable::ignore())
                .with_children([&](ChildCommands& head) {
                    parts::spawn_picture(head, ctx, inputs::PASS_ICON, 9.0f, 9.0f, parts::gold());
                    parts::spawn_text(head, ctx,
                                      std::string(words::word(ctx.language, words::Word::Pass)),
                                      parts::white(), 7.0f);
                    if (pass->ready) parts::spawn_text(head, ctx, pass->level, parts::gold(), 7.0f);
                });
            if (!pass->ready) {
                parts::spawn_text(
                    panel, ctx,
                    std::string(inputs::online_text(ctx.language, inputs::OnlineText::Loading)),
                    parts::steel(), 6.0f);
                return;
            }
            // The holder exists to carry the tag, as spawn_progress_bar takes none. The tag is the
            // fill in thousandths: 0.375 becomes 375.
            panel
                .spawn(ui::Node{}, ui::Pickable::ignore(),
                       OnlinePart{OnlineRole::PassBar,
                                  static_cast<uint64_t>(std::lround(pass->fill * 1000.0f))})
                .with_children([&](ChildCommands& holder) {
                    spawn_progress_bar(holder, parts::gold(), width - 10.0f, 3.0f, pass->fill);
                });
            if (wide_large) return;
            parts::spawn_text(panel, ctx, pass->xp, parts::white(), 6.0f);
            parts::spawn_text(panel, ctx, pass->today, pass->capped ? parts::green() : DAILY, 6.0f);
        });
}

// ---- The league progress line.

float league_progress_rise(const OnlineScreenContext& ctx,
                           const std::optional<ProgressLine>& line) {
    // Without a line nothing is reserved, and the action row can sit right at the bottom of the
    // available height.
    if (!line) return 0.0f;
    const ui_kit::Kit kit{ctx.large(), ctx.assets};
    // Must stay the exact opposite of the test in build_league_progress. If the two drift apart,
    // the height is measured for one form and the other is drawn, and a wrapped line may overlap
    // the action row.
    const bool banner = line->style != 2 && ctx.icons != nullptr;
    const float height = ui_kit::notice_height(kit, line->text, ctx.geometry.content_width, banner);
    // The strip already holds one line, so only the excess counts, rounded up to whole pixels: a
    // height of 23.4 gives 12.4 and so 13, while a height of 10 fits and gives 0.
    return std::max(std::ceil(height - STRIP_BELOW), 0.0f);
}

// Draws the line that league_progress_rise made room for, with the same kit and the same content
// width, so that it wraps where it was measured to wrap.
void build_league_progress(ChildCommands& root, const OnlineScreenContext& ctx,
                           const std::optional<ProgressLine>& line) {
    if (!line) return;
    const OnlinePanelGeometry& g = ctx.geometry;
    const ui_kit::MessageRect rect{g.x0, g.content_width, g.avail, g.height};
    const ui_kit::Kit kit{ctx.large(), ctx.assets};
    // The holder covers the whole screen, so the rect can use the same coordinates as the rest of
    // the layout. It has to ignore the pointer, since it is spawned last and would otherwise take
    // the presses meant for the cards and buttons beneath it.
    root.spawn(parts::placed(0.0f, 0.0f, g.width, g.height), ui::Pickable::ignore(),
               OnlinePart{OnlineRole::Progress, line->style})
        .with_children([&](ChildCommands& strip) {
            // The same choice as the rise's above.
            if (line->style == 2 || ctx.icons == nullptr) {
                // Reached by style 2, or by any style when there are no icons. Style 1 keeps its
                // error colour even here.
                ui_kit::spawn_center_message(strip, kit, rect, line->text,
                                             line->style == 1 ? BANNER_ERROR : parts::steel());
                return;
            }
            // The icons are dereferenced only past the check above, which has already returned
            // when they are null.
            ui_kit::spawn_status_banner(strip, kit, *ctx.icons, rect, line->text,
                                        line->style == 1 ? BANNER_ERROR : BANNER_PROGRESS);
        });
}

}  // namespace dunavrel_client::online_screen
