// UI layout of a 500-node menu tree: from scratch (every text shaped) and after one text changed.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/src/app/plugins.hpp"
#include "engine/src/text/text_plugin.hpp"
#include "engine/src/ui/components.hpp"
#include "engine/src/ui/ui_layout.hpp"
#include "engine/src/ui/ui_plugin.hpp"

namespace {

using namespace dunavrel_engine;
using namespace dunavrel_engine::ui;

// Times the UI layout system alone on a prebuilt menu tree, once with its text caches emptied and
// once after a single label changes. Both benchmarks build their own Menu, whose constructor
// spawns the tree, runs one full app update and only then registers ui_layout as a system that can
// be run by itself. The timed loops therefore hold just the change and the layout run, and read
// their counters from UiLayoutState afterwards.
Text label(std::string s, float size) {
    Text t;
    t.text = std::move(s);
    t.size = size;
    t.shadow = TextShadow{};
    return t;
}

// A root column of 10 sections, each a title and 12 rows of (row, label, value, badge):
// 1 + 10 x (2 + 12 x 4) = 501 nodes.
struct Menu {
    App app;
    // The label of row 6 in section 4, picked while the tree is built; the one-text benchmark
    // rewrites it through this handle.
    Entity changing;
    SystemId layout;

    Menu() {
        app.add_plugins<&headless_plugins, &text::text_plugin, &ui_plugin>();
        World& w = app.world();
        // A fixed 480 x 270 surface, so the root's percent sizes resolve to the same lengths on
        // every run.
        w.insert_resource(UiSurface{{480.0f, 270.0f}, 1.0f});
        Node root;
        root.flex_direction = FlexDirection::Column;
        root.width = Val::percent(100);
        root.height = Val::percent(100);
        root.overflow = Overflow::scroll_y();
        root.padding = UiRect::all(Val::px(6));
        root.row_gap = Val::px(4);
        const Entity r = w.spawn(root).id();
        for (int s = 0; s < 10; ++s) {
            Node section;
            section.flex_direction = FlexDirection::Column;
            // Sections keep their full height. Each row takes at least 10 px (badge 8, padding 1 +
            // 1), so ten sections of 12 rows need over 1200 px in a 270 px root, which scrolls
            // instead of squeezing them.
            section.flex_shrink = 0;
            section.padding = UiRect::all(Val::px(3));
            section.border = UiRect::all(Val::px(1));
            const Entity sec = w.spawn(section, ChildOf{r}, BackgroundColor{}).id();
            w.spawn(Node{}, ChildOf{sec}, label("Seção de opções " + std::to_string(s), 9));
            for (int i = 0; i < 12; ++i) {
                Node row;
                row.justify_content = JustifyContent::SpaceBetween;
                row.align_items = AlignItems::Center;
                row.column_gap = Val::px(4);
                row.padding = UiRect::axes(Val::px(3), Val::px(1));
                const Entity e = w.spawn(row, ChildOf{sec}).id();
                Node grow;
                // The label takes the row's spare width, which leaves the value and badge at the
                // right end.
                grow.flex_grow = 1;
                const Entity l = w.spawn(grow, ChildOf{e},
                                         label("Opção número " + std::to_string(i) +
                                                   " com um texto que às vezes quebra",
                                               6))
                                     .id();
                if (s == 4 && i == 6) changing = l;
                w.spawn(Node{}, ChildOf{e}, label(std::to_string(i * 37), 6));
                Node badge;
                badge.width = Val::px(14);
                badge.height = Val::px(8);
                w.spawn(badge, ChildOf{e}, BackgroundColor{});
            }
        }
        // The first update runs here, outside the timed loops.
        app.update();
        layout = w.register_system<&ui_layout>();
    }
};

void BM_MenuLayoutFromScratch(benchmark::State& st) {
    Menu menu;
    World& w = menu.app.world();
    for (auto _ : st) {
        auto state = w.resource_mut<UiLayoutState>();
        // Emptying both caches is part of the timed work. The tree itself has not changed, so
        // dirty has to be set by hand to ask for a new layout.
        state.bypass().texts.clear();
        state.bypass().natural.clear();
        state.bypass().dirty = true;
        (void)w.run_system(menu.layout);
    }
    st.counters["nodes"] = static_cast<double>(w.resource<UiLayoutState>().entities.size());
}
BENCHMARK(BM_MenuLayoutFromScratch)->Unit(benchmark::kMicrosecond);

void BM_MenuLayoutOneTextChanged(benchmark::State& st) {
    Menu menu;
    World& w = menu.app.world();
    bool flip = false;
    for (auto _ : st) {
        // The two strings alternate, so each run sees a text different from the one before.
        flip = !flip;
        w.get_mut<Text>(menu.changing)->text = flip ? "Opção mudada" : "Opção mudada de novo";
        (void)w.run_system(menu.layout);
    }
    // kAvgIterations divides the value read after the loop by the number of iterations.
    st.counters["shapes_per_run"] =
        benchmark::Counter(static_cast<double>(w.resource<UiLayoutState>().text_shapes),
                           benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_MenuLayoutOneTextChanged)->Unit(benchmark::kMicrosecond);

}  // namespace
