// The layout style of a UI node: the flexbox subset the UI lays out, a simple column grid, with
// px and % lengths.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace dunavrel_engine::ui {

// A length: automatic, logical pixels, or a percentage of the parent's content box.
struct Val {
    enum class Kind : uint8_t { Auto, Px, Percent };
    Kind kind = Kind::Auto;
    float value = 0.0f;

    static constexpr Val automatic() { return {}; }
    static constexpr Val px(float v) { return {Kind::Px, v}; }
    static constexpr Val percent(float v) { return {Kind::Percent, v}; }
    bool is_auto() const { return kind == Kind::Auto; }
    // None for Auto, and for a percentage of an unknown base.
    std::optional<float> resolve(std::optional<float> base) const {
        if (kind == Kind::Px) return value;
        if (kind == Kind::Percent && base) return *base * value / 100.0f;
        return std::nullopt;
    }
    friend bool operator==(const Val&, const Val&) = default;
};

// Four sides; for margins, padding, borders and insets.
struct UiRect {
    Val left;
    Val right;
    Val top;
    Val bottom;

    static constexpr UiRect all(Val v) { return {v, v, v, v}; }
    static constexpr UiRect axes(Val horizontal, Val vertical) {
        return {horizontal, horizontal, vertical, vertical};
    }
    friend bool operator==(const UiRect&, const UiRect&) = default;
};

// `None` takes the node out of layout, picking and drawing (unlike hidden visibility, which
// keeps its place). `Grid` lays the children out in rows of `grid_template_columns` cells.
enum class Display : uint8_t { Flex, Grid, None };
enum class PositionType : uint8_t { Relative, Absolute };
enum class FlexDirection : uint8_t { Row, Column };
enum class FlexWrap : uint8_t { NoWrap, Wrap };
enum class JustifyContent : uint8_t { Start, End, Center, SpaceBetween, SpaceAround, SpaceEvenly };
enum class AlignItems : uint8_t { Stretch, Start, End, Center };
enum class AlignSelf : uint8_t { Auto, Stretch, Start, End, Center };
enum class AlignContent : uint8_t { Start, End, Center, Stretch, SpaceBetween };
// What shows of content beyond the padding box; `Scroll` also clips and lets `ScrollPosition`
// move the content (vertically).
enum class OverflowAxis : uint8_t { Visible, Clip, Scroll };

struct Overflow {
    OverflowAxis x = OverflowAxis::Visible;
    OverflowAxis y = OverflowAxis::Visible;

    static constexpr Overflow clip() { return {OverflowAxis::Clip, OverflowAxis::Clip}; }
    static constexpr Overflow scroll_y() { return {OverflowAxis::Clip, OverflowAxis::Scroll}; }
    bool clips_x() const { return x != OverflowAxis::Visible; }
    bool clips_y() const { return y != OverflowAxis::Visible; }
    friend bool operator==(const Overflow&, const Overflow&) = default;
};

// One grid column: a fixed width, or a weight in the width the fixed columns and gaps leave.
struct GridTrack {
    enum class Kind : uint8_t { Px, Fr };
    Kind kind = Kind::Fr;
    float value = 1.0f;

    static constexpr GridTrack px(float v) { return {Kind::Px, v}; }
    static constexpr GridTrack fr(float v) { return {Kind::Fr, v}; }
    friend bool operator==(const GridTrack&, const GridTrack&) = default;
};

// A UI node. Every entity with a `Node` takes part in layout; its children with a `Node` are its
// flex items or grid cells. Sizes are border-box sizes in logical UI pixels.
struct Node {
    Display display = Display::Flex;
    PositionType position_type = PositionType::Relative;
    FlexDirection flex_direction = FlexDirection::Row;
    FlexWrap flex_wrap = FlexWrap::NoWrap;
    JustifyContent justify_content = JustifyContent::Start;
    AlignItems align_items = AlignItems::Stretch;
    AlignSelf align_self = AlignSelf::Auto;
    AlignContent align_content = AlignContent::Stretch;

    Val width;
    Val height;
    Val min_width;
    Val min_height;
    Val max_width;
    Val max_height;
    float flex_grow = 0.0f;
    float flex_shrink = 1.0f;
    Val flex_basis;

    UiRect margin;
    UiRect padding;
    UiRect border;
    // Insets of an absolutely positioned node, from its parent's padding box.
    Val left;
    Val right;
    Val top;
    Val bottom;
    // Between flex lines and items, or between grid rows and columns.
    Val row_gap;
    Val column_gap;
    Overflow overflow;
    // The columns of a grid; none is a single 1fr column. Rows are added as children need them.
    std::vector<GridTrack> grid_template_columns;

    friend bool operator==(const Node&, const Node&) = default;
};

}  // namespace dunavrel_engine::ui
