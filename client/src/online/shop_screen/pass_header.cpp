// The head of the Pass tab: the level and XP, the bar to the next level, the paid track, the
// day's match XP against its cap and where XP comes from; or why no pass shows.
#include <algorithm>

#include <fmt/format.h>

#include "client/src/online/shop_screen/tab_parts.hpp"

namespace dunavrel_client::shop_screen {

namespace ui = dunavrel_engine::ui;
using namespace parts;
using texts::ShopText;

// The fill is a percentage of the track, so it follows any width: 0.35 becomes 35 percent.
// Fractions outside 0 to 1 are clamped, which keeps the fill within the track.
void spawn_pass_progress_bar(ChildCommands& parent, float width, float fraction) {
    parent
        .spawn(sized(width, 5.0f),
               ui::BackgroundColor{LinearColor::srgb(0.16f, 0.12f, 0.22f, 1.0f)},
               ui::Pickable::ignore())
        .with_children([&](ChildCommands& track) {
            ui::Node fill;
            fill.width = ui::Val::percent(std::clamp(fraction, 0.0f, 1.0f) * 100.0f);
            fill.height = ui::Val::percent(100.0f);
            track.spawn(fill, ui::BackgroundColor{GOLD}, ui::Pickable::ignore());
        });
}

void spawn_pass_header(ChildCommands& parent, const TabCtx& ctx, float width) {
    // Signed-out players get nothing from this header, not even a note.
    if (!ctx.signed_in) return;
    const auto word = [&](ShopText key) { return std::string(texts::shop_text(ctx.lang, key)); };
    const online_ui::PassUi& pass = ctx.online->shop.pass;
    // Each note other than None prints its reason and returns. pass_note gives None only when a
    // view is held and its season fits, which is what makes the dereference after the switch
    // valid.
    switch (pass_note(pass)) {
        case PassNote::NoPass:
            ui_kit::spawn_text(parent, ctx.kit, word(ShopText::NoPassThisSeason), GOLD, width);
            ui_kit::spawn_text(parent, ctx.kit, word(ShopText::PassComesWithSeason), LABEL_BLUE,
                               width);
            return;
        case PassNote::Failed:
            ui_kit::spawn_text(parent, ctx.kit, word(ShopText::PassLoadFailed), DEBT_RED, width);
            return;
        case PassNote::Loading:
            ui_kit::spawn_text(parent, ctx.kit, word(ShopText::LoadingPass), LABEL_BLUE, width);
            return;
        case PassNote::TooNew:
            ui_kit::spawn_text(parent, ctx.kit, word(ShopText::PassTooNew), DEBT_RED, width);
            return;
        case PassNote::None:
            break;
    }
    const api::PassView& view = *pass.view;
    ui::Node col = column(3.0f);
    col.align_items = ui::AlignItems::Center;
    parent.spawn(col, ui::Pickable::ignore()).with_children([&](ChildCommands& inside) {
        // The pattern is picked by language at run time, so fmt can't check it at compile time and
        // needs fmt::runtime. Each translation must keep its two placeholders, level first and XP
        // second; a placeholder too many would throw.
        const std::string title = online_ui::localized_text(ctx.lang, "Nível {} · {} XP",
                                                            "Level {} · {} XP", "Nivel {} · {} XP");
        text(inside, ctx, fmt::format(fmt::runtime(title), view.level, view.xp), GOLD, 9.0f);
        const PassProgress progress = pass_progress(ctx.lang, view.level, view.xp);
        // The bar stops growing at 150 px; in a narrower header it takes the full width.
        spawn_pass_progress_bar(inside, std::min(width, 150.0f), progress.fraction);
        text(inside, ctx, progress.text, WHITE, 6.0f);
        ui::Node track = line(3.0f);
        track.margin.top = ui::Val::px(2.0f);
        inside.spawn(track, ui::Pickable::ignore()).with_children([&](ChildCommands& row) {
            // The icon appears only with the paid track. The free-track text stands alone in grey.
            if (view.premium) {
                ui_kit::spawn_tinted_icon(row, ctx.kit, SKY, 7.0f);
                text(row, ctx, word(ShopText::PaidTrackOn), SKY, 6.5f);
            } else {
                text(row, ctx, word(ShopText::FreeTrackOnly), OFF_GREY, 6.5f);
            }
        });
        // The line turns gold once the day's cap is reached, while its number stops at the cap.
        const DayLine day = day_xp_line(ctx.lang, view.day_xp);
        text(inside, ctx, day.text, day.capped ? GOLD : WHITE, 6.0f);
        ui_kit::spawn_text(inside, ctx.kit, word(ShopText::XpNote), LABEL_BLUE, width);
    });
}

}  // namespace dunavrel_client::shop_screen
