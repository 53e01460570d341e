// The magnifier: a small floating picture of the 5 x 5 cells around a drawing finger, so that
// the cell under the fingertip stays in sight. Spawned hidden on entering the editor; moved,
// shown, hidden and repainted in place every frame.
#include <cmath>
#include <limits>

#include "client/src/maps/editor/canvas/canvas.hpp"
#include "client/src/maps/editor/chain.hpp"
#include "client/src/maps/editor/look.hpp"
#include "client/src/maps/editor/panels/detail.hpp"
#include "client/src/maps/editor/panels/panels.hpp"
#include "engine/src/app/state.hpp"
#include "engine/src/ecs/log.hpp"

namespace dunavrel_client::editor {

namespace {

namespace engine = dunavrel_engine;
namespace render = dunavrel_engine::render;
namespace ui = dunavrel_engine::ui;
using engine::transform::Visibility;

// Converting a float outside the range of int32_t is undefined in C++, so such values are pinned
// to the ends and NaN becomes 0.
int32_t saturate_cell(float v) {
    if (std::isnan(v)) return 0;
    // The largest int32_t has no exact float, hence the test against 2^31 itself with >=. The
    // lower end, -2^31, is exact and converts, so it is tested with a plain <.
    if (v >= 2147483648.0f) return std::numeric_limits<int32_t>::max();
    if (v < -2147483648.0f) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(v);
}

}  // namespace

namespace panels {

// The zoom is the width of a cell in pixels. With the view centre at column 10, a zoom of 24 and a
// point 60 to the right of the canvas centre, 10 + 2.5 floors to column 12. Flooring puts -0.3 in
// column -1, where truncation would give 0.
CellXY cell_under_point(std::array<float, 2> point, std::array<float, 2> view_centre, float zoom,
                        std::array<float, 2> canvas_centre) {
    const float col = std::floor(view_centre[0] + (point[0] - canvas_centre[0]) / zoom);
    const float row = std::floor(view_centre[1] + (point[1] - canvas_centre[1]) / zoom);
    return {saturate_cell(col), saturate_cell(row)};
}

// The numbers rest on the 54-wide root of spawn_magnifier: 27 centres it on the finger, and 56
// leaves 2 free at the right edge.
std::array<float, 2> magnifier_place(std::array<float, 2> finger, float window_width,
                                     float bar_bottom) {
    // In a window too narrow for both bounds the left one wins.
    const float left = std::max(std::min(finger[0] - 27.0f, window_width - 56.0f), 2.0f);
    // The box ends 26 above the finger, as 80 - 54 = 26. With the bar's bottom at 40, a finger at
    // 150 puts the top at 70; one at 100 would give 20, under the bar, so the box goes below the
    // finger, at 126.
    const float above = finger[1] - 80.0f;
    return {left, above < bar_bottom ? finger[1] + 26.0f : above};
}

void paint_magnifier(const EditorDocument& doc, int32_t column, int32_t row,
                     std::span<uint8_t, 100> pixels) {
    for (int32_t i = 0; i < 5; ++i) {
        for (int32_t j = 0; j < 5; ++j) {
            // Widened to 64 bits because a column pinned at the end of the int32_t range would
            // overflow on stepping two cells out.
            const int64_t c = int64_t{column} - 2 + j;
            const int64_t r = int64_t{row} - 2 + i;
            std::array<uint8_t, 4> colour = MAGNIFIER_OUTSIDE;
            if (c >= 0 && r >= 0 && c < doc.map.width && r < doc.map.height) {
                const uint32_t rgba = map_char_color(
                    editor_tile_at(doc, static_cast<int32_t>(c), static_cast<int32_t>(r)),
                    doc.map.tema);
                // The lowest byte goes first: 0x04030201 is written as 1, 2, 3, 4.
                for (size_t k = 0; k < 4; ++k) colour[k] = static_cast<uint8_t>(rgba >> (8 * k));
            }
            // Rows follow one another, four bytes a cell, so the middle cell, i = 2 and j = 2,
            // starts at byte 48.
            std::copy(colour.begin(), colour.end(), pixels.begin() + (i * 5 + j) * 4);
        }
    }
}

}  // namespace panels

// Without the image store no panel is spawned, and update_magnifier then has nothing to move.
void spawn_magnifier(engine::SystemCtx& ctx) {
    engine::World& world = ctx.world();
    auto images = world.get_resource_mut<render::Assets<render::Image>>();
    if (!images) {
        dunavrel_engine::logger("dunavrel_client::editor::panels")
            ->error("Resource does not exist: the image store; the editor has no magnifier");
        return;
    }
    // The picture of the last visit goes with its panel.
    if (const auto* last = world.get_resource<panels::MagnifierImage>())
        images->remove(last->image);
    render::Image picture = render::Image::filled(5, 5, {0, 0, 0, 0});
    // Each cell is a single pixel, so nearest sampling is what keeps the enlarged cells as sharp
    // squares.
    picture.sampler = render::Sampler::nearest();
    const render::Handle<render::Image> handle = images->add(std::move(picture));
    // Kept so that the next visit can find this picture and remove it from the store.
    world.insert_resource(panels::MagnifierImage{handle});

    ui::Node root;
    root.position_type = ui::PositionType::Absolute;
    root.width = ui::Val::px(54.0f);
    root.height = ui::Val::px(54.0f);
    // Takes 2 from each side of 54, leaving 50 for five cells of 10; the white background shows as
    // a frame.
    root.padding = ui::UiRect::all(ui::Val::px(2.0f));
    ui::Node cell;
    cell.width = ui::Val::percent(100.0f);
    cell.height = ui::Val::percent(100.0f);
    ui::Node centre;
    centre.position_type = ui::PositionType::Absolute;
    // The middle cell starts at 2 + 2 * 10 = 22, so these numbers change with the root's size and
    // padding.
    centre.left = ui::Val::px(22.0f);
    centre.top = ui::Val::px(22.0f);
    centre.width = ui::Val::px(10.0f);
    centre.height = ui::Val::px(10.0f);
    centre.border = ui::UiRect::all(ui::Val::px(1.0f));
    const ui::Pickable none{false, false};
    engine::Commands commands = world.commands();
    commands
        .spawn(root, ui::BackgroundColor{render::LinearColor::white()}, Visibility::Hidden,
               ui::GlobalZIndex{50}, none, panels::Magnifier{},
               engine::DespawnOnExit<common::AppState>{common::AppState::Editor})
        .with_children([&](engine::ChildCommands& inside) {
            inside.spawn(cell, ui::ImageNode::from(handle), none, panels::MagnifierCell{});
            inside.spawn(centre,
                         ui::BorderColor::all(render::LinearColor::srgb(1.0f, 0.3f, 0.3f, 1.0f)),
                         none);
        });
    world.flush();
}

// The finger's position decides both the cell painted and the place of the box, so the two stay in
// step within a frame.
void update_magnifier(engine::SystemCtx& ctx) {
    engine::World& world = ctx.world();
    const Editor* editor = world.get_resource<Editor>();
    const view::Frame* frame = world.get_resource<view::Frame>();
    if (editor == nullptr || frame == nullptr ||
        !world.contains_resource<render::Assets<render::Image>>())
        return;
    auto roots = world.query<ui::Node, Visibility, const panels::Magnifier>();
    auto root = roots.single();
    if (!root) return;
    if (!editor->doc || !editor->touch_drawing) {
        // Writes only on a change, so an idle magnifier is not marked as changed every frame.
        root.template get<1>().set_if_neq(Visibility::Hidden);
        return;
    }
    const std::array<float, 2> finger = *editor->touch_drawing;
    const EditorDocument& doc = *editor->doc;
    const ScreenRect& canvas = frame->canvas;
    const std::array<float, 2> centre{(canvas.min_x + canvas.max_x) * 0.5f,
                                      (canvas.min_y + canvas.max_y) * 0.5f};
    const CellXY cell = panels::cell_under_point(finger, doc.view_centre, doc.zoom, centre);
    const auto [left, top] = panels::magnifier_place(finger, frame->screen[0], frame->top_bar);
    {
        auto& node = root.template get<0>();
        node->left = ui::Val::px(left);
        node->top = ui::Val::px(top);
        *root.template get<1>() = Visibility::Inherited;
    }
    auto cells = world.query<const ui::ImageNode, const panels::MagnifierCell>();
    auto picture = cells.single();
    if (!picture) return;
    const render::Handle<render::Image> handle = picture.template get<0>().image;
    auto images = world.resource_mut<render::Assets<render::Image>>();
    render::Image* image = images.bypass().get_mut(handle);
    // The span below claims 100 bytes, so a smaller or missing picture must be turned away first.
    if (image == nullptr || image->data.size() < 100) return;
    panels::paint_magnifier(doc, cell.x, cell.y, std::span<uint8_t, 100>(image->data.data(), 100));
}

}  // namespace dunavrel_client::editor
