// The credits page: the credits picture covering the screen and the column of credit lines that
// the story module raises over it, a press anywhere to end them, Skip under the touch layout.
#include <algorithm>
#include <numeric>

#include "client/src/campaign/campaign_menu/story_pages.hpp"

namespace dunavrel_client::campaign_menu {
namespace {

namespace engine = dunavrel_engine;
namespace ui = dunavrel_engine::ui;
using CT = texts::CampaignMenuText;

// Turns a fixed list of credit lines into a column whose height is known before anything is
// spawned, and places it by the time elapsed since the credits began. The picture is spawned
// first, then a button over the whole screen, then the clipped column, which picking ignores so
// that presses reach the button. CreditsScroll carries the column's height along with the node for
// the code that moves it. The press anywhere, the touch Skip button and the menu keys all send the
// same EndCredits story command. These two sizes are the picture's proportions, on which the cover
// computation rests.
constexpr float PICTURE_W = 200.0f;
constexpr float PICTURE_H = 112.0f;

void end_credits(engine::World& world) {
    inputs::story_command(world, StoryKey::EndCredits);
}

}  // namespace

std::vector<CreditLine> credit_lines(uint8_t lang, uint8_t ending) {
    const LinearColor lilac = muted();
    const LinearColor white = LinearColor::white();
    const auto text = [&](uint8_t index) { return std::string(inputs::text(lang, index)); };
    const auto own = [&](CT key) { return std::string(inputs::text(lang, key)); };
    // A gap is a line with empty text. Its size of 8 would give a height of 12, which
    // credit_line_height raises to 13, so two gaps in a row leave 26 px.
    const CreditLine gap{{}, 8.0f, white};
    return {
        {std::string(inputs::product_name(lang)), 20.0f, gold()},
        {text(ending == GOLD_ENDING ? 67 : 68), 9.0f, lilac},
        gap,
        gap,
        {text(69), 7.0f, lilac},
        {own(CT::CreditsTeam), 13.0f, white},
        gap,
        {text(70), 7.0f, lilac},
        {text(72), 13.0f, white},
        gap,
        {text(71), 7.0f, lilac},
        {own(CT::CreditsWritten), 10.0f, white},
        gap,
        {text(73), 7.0f, lilac},
        {text(74), 10.0f, white},
        gap,
        {text(75), 7.0f, lilac},
        {text(76), 10.0f, white},
        gap,
        gap,
        {text(77), 11.0f, gold()},
        {text(78), 8.0f, lilac},
    };
}

// Both the column's total and each row's height come from here, so the rows fill the column
// exactly. Size 20 gives 24, size 9 gives 13, and anything smaller is held at 13; the whole list
// adds up to 310.
float credit_line_height(float size) {
    return std::max(size + 4.0f, 13.0f);
}

// Takes the larger of the two ratios so that no edge of the screen stays bare, and centres what
// hangs over. For 480 by 270 the ratios are 2.4 and about 2.411; the second wins, the picture
// becomes about 482 wide, and x is about -1.07 while y is 0.
Cover credits_cover(float width, float height) {
    const float s = std::max(width / PICTURE_W, height / PICTURE_H);
    return {s, (width - PICTURE_W * s) / 2.0f, (height - PICTURE_H * s) / 2.0f};
}

void build_credits_page(ChildCommands& root, const ScreenContext& ctx) {
    const auto w = static_cast<float>(ctx.layout[0]);
    const auto h = static_cast<float>(ctx.layout[1]);
    const std::vector<CreditLine> lines = credit_lines(ctx.language, ctx.view->page.ending);
    const float column = std::accumulate(
        lines.begin(), lines.end(), 0.0f,
        [](float sum, const CreditLine& l) { return sum + credit_line_height(l.size); });

    const Cover cover = credits_cover(w, h);
    ui::Node back;
    back.position_type = ui::PositionType::Absolute;
    back.left = ui::Val::px(0);
    back.top = ui::Val::px(0);
    back.width = ui::Val::percent(100);
    back.height = ui::Val::percent(100);
    // The scaled picture may reach past the screen on one axis, with a negative left or top; the
    // clip cuts that part off.
    back.overflow = ui::Overflow::clip();
    root.spawn(back, ui::Pickable::ignore()).with_children([&](ChildCommands& b) {
        ui::Node picture;
        picture.position_type = ui::PositionType::Absolute;
        picture.left = ui::Val::px(cover.x);
        picture.top = ui::Val::px(cover.y);
        picture.width = ui::Val::px(PICTURE_W * cover.scale);
        picture.height = ui::Val::px(PICTURE_H * cover.scale);
        b.spawn(picture, assets::atlas_image(*ctx.assets, assets::CREDITS_PICTURE[0]),
                ui::Pickable::ignore());
    });

    ui::Node whole;
    whole.position_type = ui::PositionType::Absolute;
    whole.left = whole.right = whole.top = whole.bottom = ui::Val::px(0);
    spawn_button(root, whole, &end_credits);

    ui::Node col;
    col.position_type = ui::PositionType::Absolute;
    col.left = ui::Val::px(0);
    col.right = ui::Val::px(0);
    // The position comes from the time elapsed, so a rebuild of the page puts the column where it
    // had already risen to instead of starting it again. The clock and credits_since must
    // therefore be readings of the same clock.
    col.top = ui::Val::px(credits_top(h, ctx.touch, ctx.clock - ctx.view->credits_since));
    col.height = ui::Val::px(column);
    col.flex_direction = ui::FlexDirection::Column;
    col.align_items = ui::AlignItems::Center;
    // The lines rise out of the band of the key hints rather than under them: the column is cut
    // at the band's top edge (the clip starts at the page's top, so the column's top is the
    // page's as the story module moves it).
    ui::Node above_hints;
    above_hints.position_type = ui::PositionType::Absolute;
    above_hints.left = above_hints.right = above_hints.top = ui::Val::px(0);
    above_hints.bottom = ui::Val::px(credits_margin(ctx.touch));
    above_hints.overflow = ui::Overflow::clip();
    root.spawn(above_hints, ui::Pickable::ignore()).with_children([&](ChildCommands& clip) {
        clip.spawn(col, CreditsScroll{column}, ui::Pickable::ignore())
            .with_children([&](ChildCommands& c) {
                for (const CreditLine& line : lines) {
                    ui::Node row;
                    row.height = ui::Val::px(credit_line_height(line.size));
                    row.justify_content = ui::JustifyContent::Center;
                    row.align_items = ui::AlignItems::Center;
                    c.spawn(row, ui::Pickable::ignore()).with_children([&](ChildCommands& r) {
                        // A gap keeps its row, and so its height, but gets no text node. Dropping
                        // the row as well would leave the column shorter than the height summed
                        // for it.
                        if (line.text.empty()) return;
                        ui::Text t = ui_kit::line_text(
                            line.text, line.colour, ui_kit::scaled_text_size(line.size, ctx.touch));
                        t.shadow =
                            ui::TextShadow{LinearColor::srgb(0.0f, 0.0f, 0.0f, 0.85f), {1, 1}};
                        t.justify = engine::text::Justify::Center;
                        r.spawn(ui::Node{}, std::move(t), ui::Pickable::ignore());
                    });
                }
            });
    });

    const std::string_view skip = inputs::text(ctx.language, 61);
    // Touch gets a visible button besides the press anywhere; both run end_credits.
    if (ctx.touch) {
        ui::Node button;
        button.position_type = ui::PositionType::Absolute;
        button.right = ui::Val::px(8);
        button.bottom = ui::Val::px(8);
        button.width = ui::Val::px(66);
        button.height = ui::Val::px(26);
        button.justify_content = ui::JustifyContent::Center;
        button.align_items = ui::AlignItems::Center;
        spawn_button(root, button, &end_credits).with_children([&](ChildCommands& b) {
            spawn_background(b, ctx, sprites::BUTTON, 4.0f, LinearColor::white());
            spawn_label(b, ctx, std::string(skip), LinearColor::white(), 9.0f);
        });
    }
    spawn_key_hints(root, ctx, {key_hint(ctx.back_key, skip)});
}

}  // namespace dunavrel_client::campaign_menu
