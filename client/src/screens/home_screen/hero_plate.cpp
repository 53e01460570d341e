// The hero's name plate under the figure: the name between two arrows that step the worn race;
// a press on the name makes the hero cheer.
#include "client/src/screens/home_screen/inputs.hpp"
#include "client/src/screens/home_screen/parts.hpp"
#include "engine/src/ecs/observer.hpp"

namespace dunavrel_client::home_screen {
namespace {

namespace ui = dunavrel_engine::ui;
using parts::TextLook;

// Builds one arrow button of the plate. The sign of `step` decides both which way a press moves
// the race and which way the picture points, so the two can't disagree; the plate calls this with
// -1 before the name and 1 after it.
void spawn_arrow(ChildCommands& plate, const HomeContext& ctx, const HeroPlate& hero,
                 int32_t step) {
    ui::Node slot = ui_kit::sized_node(18.0f, 15.0f);
    slot.justify_content = ui::JustifyContent::Center;
    slot.align_items = ui::AlignItems::Center;
    // Keeps the arrow's full width when a long name competes for the row.
    slot.flex_shrink = 0.0f;
    auto arrow = plate.spawn(slot, ui::Button{ui::ActivateOn::Press},
                             HomePart{HomeRole::PlateArrow, std::nullopt});
    // Copied out of `hero` because the press handler runs long after this call, when the
    // references may be gone; the handlers capture `focus` and `step` by value for the same
    // reason.
    const std::optional<uint64_t> focus =
        hero.has_entry ? std::optional<uint64_t>(hero.index) : std::nullopt;
    arrow.observe(
        [focus, step](dunavrel_engine::Trigger<ui::Activate>&, dunavrel_engine::SystemCtx& sys) {
            inputs::queue(sys.commands(), [focus, step](dunavrel_engine::World& w) {
                inputs::hero_step(w, focus, step);
            });
        });
    arrow.with_children([&](ChildCommands& in) {
        // One picture serves both sides: step -1 turns it by -90 degrees, step 1 by 90.
        parts::spawn_icon(in, ctx, inputs::ARROW, 7.0f,
                          hero.focused ? LinearColor::white() : parts::gold(),
                          step < 0 ? -90.0f : 90.0f);
    });
}

}  // namespace

void spawn_hero_name_plate(ChildCommands& parent, const HomeContext& ctx, const HeroPlate& hero) {
    const float width = hero.portrait ? 134.0f : 124.0f;
    ui::Node root = ui_kit::sized_node(width, hero.portrait ? 20.0f : 17.0f);
    root.position_type = ui::PositionType::Absolute;
    root.left = ui::Val::percent(50.0f);
    root.top = ui::Val::px(hero.base + (hero.portrait ? 200.0f : 156.0f));
    // `left` at 50% puts the plate's left edge on the parent's middle; pulling it back by half the
    // width centres it, -67 px for the 134 px portrait plate. A new width must feed both places.
    root.margin.left = ui::Val::px(-width / 2.0f);
    root.padding = ui::UiRect::axes(ui::Val::px(3.0f), ui::Val::px(0.0f));
    root.align_items = ui::AlignItems::Center;
    root.justify_content = ui::JustifyContent::SpaceBetween;
    auto plate =
        parent.spawn(root, parts::scaled(hero.focused, 1.05f),
                     HomePart{HomeRole::HeroPlate,
                              hero.has_entry ? std::optional<uint64_t>(hero.index) : std::nullopt});
    // Without an entry `hero.index` isn't used: no hover is bound and the part carries no index.
    if (hero.has_entry) parts::bind_hover(plate, hero.index);
    plate.with_children([&](ChildCommands& in) {
        parts::spawn_face(in, ctx, hero.focused ? inputs::GLOW_FRAME : inputs::CARD_FRAME,
                          LinearColor::white(), 4.0f, hero.focused);
        parts::spawn_ring(in, ctx, hero.focused);
        spawn_arrow(in, ctx, hero, -1);
        ui::Node slot;
        slot.height = ui::Val::percent(100.0f);
        // The name takes the width that the padding and the two fixed arrows leave, so its whole
        // middle area can be pressed.
        slot.flex_grow = 1.0f;
        slot.justify_content = ui::JustifyContent::Center;
        slot.align_items = ui::AlignItems::Center;
        auto name = in.spawn(slot, ui::Button{ui::ActivateOn::Press},
                             HomePart{HomeRole::PlateName, std::nullopt});
        name.observe([](dunavrel_engine::Trigger<ui::Activate>&, dunavrel_engine::SystemCtx& sys) {
            inputs::queue(sys.commands(), [](dunavrel_engine::World& w) { inputs::hero_cheer(w); });
        });
        name.with_children([&](ChildCommands& n) {
            parts::spawn_text(n, ctx, hero.name,
                              TextLook{ctx.touch ? 8.7f : 7.2f, LinearColor::white(), true});
        });
        // Spawned last to stand right of the name, as child order sets the order in the row.
        spawn_arrow(in, ctx, hero, 1);
    });
}

}  // namespace dunavrel_client::home_screen
