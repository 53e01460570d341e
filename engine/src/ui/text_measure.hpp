// Measuring the texts of UI nodes, with a per-entity cache and one by the text itself, so that
// only changed or new texts are laid out again.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/src/ecs/world.hpp"
#include "engine/src/text/text_layout.hpp"
#include "engine/src/ui/layout_tree.hpp"
#include "engine/src/ui/ui_layout.hpp"

namespace dunavrel_engine::text {
class FontLibrary;
struct Font;
class FontFace;
}  // namespace dunavrel_engine::text

namespace dunavrel_engine::ui {

struct Text;

class TextMeasurer {
  public:
    TextMeasurer(World& world, UiLayoutState& state);

    // The size of the entity's text wrapped at `width` (none: unwrapped).
    Size measure(Entity e, std::optional<float> width);
    // Its layout at that width; null when the entity has no text or its font is missing.
    const text::TextLayout* layout(Entity e, std::optional<float> width);

  private:
    // The layout of `t` at `width` from the shared cache, laid out on a miss.
    std::shared_ptr<const text::TextLayout> shape(const Text& t, const text::FontFace& face,
                                                  uint64_t font_version,
                                                  std::optional<float> width);

    World& world_;
    UiLayoutState& state_;
    text::FontLibrary* library_ = nullptr;
    const render::Assets<text::Font>* fonts_ = nullptr;
    std::string key_;
};

}  // namespace dunavrel_engine::ui
