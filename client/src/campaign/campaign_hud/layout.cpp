// The four root boxes placed around the arena band every frame, written only on change.
#include <algorithm>
#include <cmath>

#include "client/src/campaign/campaign_hud/campaign_hud.hpp"
#include "client/src/campaign/campaign_hud/inputs.hpp"
#include "engine/src/ui/components.hpp"
#include "engine/src/ui/style.hpp"

namespace dunavrel_client::campaign_hud {
namespace {

namespace engine = dunavrel_engine;
namespace ui = dunavrel_engine::ui;
using engine::Mut;

// Halves away from zero.
float rounded(float v) {
    return std::round(v);
}

struct Place {
    ui::Val left, right, top, width;
};

// Reads through get() and returns when all four values match, so an unchanged placement never
// reaches the writes below.
void place(Mut<ui::Node>& node, const Place& p) {
    const ui::Node& n = node.get();
    if (n.left == p.left && n.right == p.right && n.top == p.top && n.width == p.width) return;
    node->left = p.left;
    node->right = p.right;
    node->top = p.top;
    node->width = p.width;
}

// Does nothing when the query yields no box, so the layout can run before the widgets are built.
template <class Marker>
void place_box(engine::World& world, const Place& p) {
    if (auto found = world.query<const Marker, ui::Node>().single()) place(std::get<2>(*found), p);
}

}  // namespace

// Cells are 16 units wide and high, and the band adds 24 units of height. On a 480x270 screen with
// 15 by 13 cells, aw is 240 and ah 232, so left is 120, top 19, card_y 41, bottom_y 229 and
// right_x 123.
HudLayout campaign_hud_layout(const LayoutInputs& in) {
    const float aw = 16.0f * static_cast<float>(in.cols);
    const float ah = 16.0f * static_cast<float>(in.rows) + 24.0f;
    float top = 0.0f;
    // Portrait touch keeps 132 units free below and the reserve above, then centres the band in
    // what remains. With a height of 600 and ah of 232, the usual reserve gives 89 + 58 = 147 and
    // the exact fit 114 + 8 = 122. When space runs short, the max leaves top at the reserve.
    if (in.touch && in.width < in.height) {
        const float reserve = in.exact_fit ? 8.0f : 58.0f;
        top = rounded(std::max(in.height - 132.0f - reserve - ah, 0.0f) * 0.5f) + reserve;
    } else {
        top = rounded((in.height - ah) * 0.5f);
    }
    const float left = rounded((in.width - aw) * 0.5f);
    HudLayout out;
    out.band_x = left;
    out.band_w = aw;
    out.card_y = top + 22.0f;
    out.bottom_y = top + ah - 22.0f;
    out.left_x = left + 3.0f;
    out.left_y = top + 3.0f;
    // Measured from the screen's right edge: the gap beside the arena, the 3 unit inset and, with
    // touch, 28 more.
    out.right_x = in.width - (left + aw) + 3.0f + (in.touch ? 28.0f : 0.0f);
    out.right_y = top + 4.0f;
    if (in.touch)
        out.objective_size = in.large ? 8.5f : 7.0f;
    else
        out.objective_size = in.large ? 9.5f : 8.0f;
    return out;
}

void layout_campaign_hud(engine::SystemCtx& ctx) {
    engine::World& world = ctx.world();
    const camera::View* view = inputs::view(world);
    if (view == nullptr) return;
    const auto canvas = inputs::canvas(world);
    const HudLayout l = campaign_hud_layout(
        {static_cast<float>(canvas[0]), static_cast<float>(canvas[1]), view->cols, view->rows,
         inputs::touch_mode(world), view->fit_exact, inputs::large_text(world)});
    const ui::Val autov = ui::Val::automatic();
    const auto px = [](float v) { return ui::Val::px(v); };
    // The card and bottom boxes take the band's full width. The left and right boxes leave their
    // width automatic, each fixed by its own side.
    place_box<BossCardBox>(world, {px(l.band_x), autov, px(l.card_y), px(l.band_w)});
    place_box<LeftBox>(world, {px(l.left_x), autov, px(l.left_y), autov});
    place_box<RightBox>(world, {autov, px(l.right_x), px(l.right_y), autov});
    place_box<BottomBox>(world, {px(l.band_x), autov, px(l.bottom_y), px(l.band_w)});
    if (auto found = world.query<const ObjectiveText, ui::Text>().single())
        std::get<2>(*found).set_if_neq(&ui::Text::size, l.objective_size);
}

}  // namespace dunavrel_client::campaign_hud
