// Measuring the texts of UI nodes, with a per-entity cache so that only changed texts are
// laid out again.
#pragma once

#include <optional>

#include "engine/src/ecs/world.hpp"
#include "engine/src/text/text_layout.hpp"
#include "engine/src/ui/layout_tree.hpp"
#include "engine/src/ui/ui_layout.hpp"

namespace dunavrel_engine::text {
class FontLibrary;
struct Font;
}  // namespace dunavrel_engine::text

namespace dunavrel_engine::ui {

class TextMeasurer {
  public:
    TextMeasurer(World& world, UiLayoutState& state);

    // The size of the entity's text wrapped at `width` (none: unwrapped).
    Size measure(Entity e, std::optional<float> width);
    // Its layout at that width; null when the entity has no text or its font is missing.
    const text::TextLayout* layout(Entity e, std::optional<float> width);

  private:
    World& world_;
    UiLayoutState& state_;
    text::FontLibrary* library_ = nullptr;
    const render::Assets<text::Font>* fonts_ = nullptr;
};

}  // namespace dunavrel_engine::ui
