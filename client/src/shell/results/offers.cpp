// The two offers that come and go among the results options: the crate offer while crates wait
// unopened, and the rewarded advert after a ranked online match while an advert is ready.
// Neither is ever relabelled: a changed count shows when the overlay is built again.
#include <fmt/format.h>

#include "client/src/shell/results/inputs.hpp"
#include "client/src/shell/results/parts.hpp"
#include "client/src/shell/results/seam.hpp"

namespace dunavrel_client::results {
namespace {

namespace engine = dunavrel_engine;
namespace ui = dunavrel_engine::ui;
using engine::ChildCommands;
using engine::World;
using texts::ProgressText;

// The one entity with `T`: none or several count as not found.
template <class T>
std::optional<engine::Entity> only(World& world) {
    std::optional<engine::Entity> found;
    size_t n = 0;
    world.query<const T>().each([&](engine::Entity e, const T&) {
        found = e;
        ++n;
    });
    return n == 1 ? found : std::nullopt;
}

Build offer_build(const World& world) {
    Build b;
    b.lang = inputs::language(world);
    b.kit = ui_kit::kit_of(world);
    return b;
}

// The offer's size: an option's beside the options on the desktop layout, a line of its own
// below them under the touch layout.
constexpr float TOUCH_OFFER_WIDTH = 222.0f;
constexpr float TOUCH_OFFER_HEIGHT = 28.0f;

void spawn_crate_offer(ChildCommands& box, const Build& b, uint32_t count) {
    ui::Node node = ui_kit::sized_node(parts::sized(b, parts::OPTION_WIDTH, TOUCH_OFFER_WIDTH),
                                       parts::sized(b, parts::OPTION_HEIGHT, TOUCH_OFFER_HEIGHT));
    node.column_gap = ui::Val::px(4.0f);
    node.align_items = ui::AlignItems::Center;
    node.justify_content = ui::JustifyContent::Center;
    auto button = box.spawn(node, ui::Button{ui::ActivateOn::Press}, CrateOption{});
    button.with_children([&](ChildCommands& inside) {
        assets::AtlasIconNode f = assets::atlas_icon_node(
            parts::pages(b), assets::HOME_CARD_FRAMES[1], parts::white(), 5.0f);
        inside.spawn(f.node, f.z_index, f.pickable, std::move(f.image), menu_ui::Pulse{});
        parts::picture(inside, b, assets::MINE_CRATES[0], 12.0f, 12.0f);
        ui::Text text = ui_kit::line_text(
            fmt::format(fmt::runtime(texts::progress_text(b.lang, ProgressText::OpenCrateOffer)),
                        count),
            parts::white(), parts::sized(b, 8.5f, 10.0f), assets::display_font(b.kit.assets));
        text.shadow = ui_kit::display_shadow();
        inside.spawn(ui::Node{}, std::move(text), ui::Pickable::ignore());
    });
    button.observe([](engine::Trigger<ui::Activate>&, engine::SystemCtx& ctx) {
        ctx.commands().add([](World& w) { inputs::open_crate_screen(w); });
    });
}

// The advert's option stands while the advert is ready and the online match was a ranked one;
// the cheap check on the advert comes first, as the box asks every frame.
bool advert_offered(const World& world, const std::optional<uint32_t>& coins) {
    if (!coins) return false;
    const auto* match = world.get_resource<session::Match>();
    if (match == nullptr || !match->online) return false;
    return results_context(true, online_view(world)) >= 2;
}

}  // namespace

void update_crate_option(engine::SystemCtx& ctx) {
    World& world = ctx.world();
    const uint32_t n = inputs::unopened_crate_count(world);
    const std::optional<engine::Entity> offer = only<CrateOption>(world);
    if (n == 0) {
        if (offer) ctx.commands().entity(*offer).despawn();
        return;
    }
    if (offer) return;
    const std::optional<engine::Entity> box = only<OptionsBox>(world);
    if (!box) return;
    const Build b = offer_build(world);
    // On the desktop layout a line of its own would push the column past the top and bottom of a
    // 16:9 window (the whole podium, the emotes and four rows fill it), so the offer joins the
    // options' row; the touch layout scrolls and keeps it below them.
    const std::optional<engine::Entity> row = b.kit.touch ? std::nullopt : only<OptionsRow>(world);
    ctx.commands().entity(row.value_or(*box)).with_children([&](ChildCommands& children) {
        spawn_crate_offer(children, b, n);
    });
}

void update_ad_option(engine::SystemCtx& ctx) {
    World& world = ctx.world();
    const ResultsState& state = world.resource<ResultsState>();
    const std::optional<engine::Entity> offer = only<AdOption>(world);
    const std::optional<uint32_t> coins = inputs::ready_advert_coins(world);
    if (!advert_offered(world, coins)) {
        if (!offer) return;
        ctx.commands().entity(*offer).despawn();
        if (state.selected == 2) world.resource_mut<ResultsState>()->selected = 0;
        return;
    }
    if (offer) return;
    const std::optional<engine::Entity> box = only<OptionsBox>(world);
    if (!box) return;
    const Build b = offer_build(world);
    const std::string text =
        fmt::format("{}: +{} {}", texts::shop_text(b.lang, texts::ShopText::WatchAd), *coins,
                    texts::progress_text(b.lang, ProgressText::AdCoins));
    engine::Entity button{};
    ctx.commands().entity(*box).with_children([&](ChildCommands& children) {
        button = spawn_results_option(children, b, 2, text, parts::sized(b, 244.0f, 222.0f),
                                      parts::sized(b, 18.0f, 28.0f));
    });
    ctx.commands().entity(button).insert(AdOption{});
}

}  // namespace dunavrel_client::results
