// Text measurement through the cache of `UiLayoutState`.
#include "engine/src/ui/text_measure.hpp"

#include "engine/src/text/font_library.hpp"
#include "engine/src/ui/components.hpp"

namespace dunavrel_engine::ui {

const text::TextLayout* UiLayoutState::text_layout(Entity e) const {
    if (e.index < texts.size() && texts[e.index].valid && texts[e.index].generation == e.generation)
        return texts[e.index].unwrapped ? &natural[e.index].layout : &texts[e.index].layout;
    return nullptr;
}

TextMeasurer::TextMeasurer(World& world, UiLayoutState& state) : world_(world), state_(state) {
    if (Mut<text::FontLibrary> lib = world.get_resource_mut<text::FontLibrary>())
        library_ = &lib.bypass();
    fonts_ = world.get_resource<render::Assets<text::Font>>();
}

Size TextMeasurer::measure(Entity e, std::optional<float> width) {
    const text::TextLayout* l = layout(e, width);
    return l != nullptr ? Size{l->width, l->height} : Size{};
}

const text::TextLayout* TextMeasurer::layout(Entity e, std::optional<float> width) {
    const ComponentStorage<Text>* storage = world_.storage<Text>();
    if (storage == nullptr || library_ == nullptr || fonts_ == nullptr) return nullptr;
    const uint32_t slot = storage->slot_of(e.index);
    if (slot == NO_SLOT) return nullptr;
    const Text& t = storage->value_at(slot);
    const uint64_t changed = storage->ticks_at(slot).changed;
    if (state_.texts.size() <= e.index) {
        state_.texts.resize(e.index + 1);
        state_.natural.resize(e.index + 1);
    }
    const auto fresh = [&](const UiLayoutState::TextCache& c) {
        return c.valid && c.generation == e.generation && c.changed == changed;
    };
    UiLayoutState::TextCache& natural = state_.natural[e.index];
    UiLayoutState::TextCache& wrapped = state_.texts[e.index];
    if (t.linebreak == text::LineBreak::NoWrap) width.reset();
    if (fresh(wrapped) && wrapped.width == width)
        return wrapped.unwrapped ? &natural.layout : &wrapped.layout;

    const text::FontFace* face = library_->face(*fonts_, t.font);
    if (face == nullptr) return nullptr;
    std::vector<std::string_view> spans{t.text};
    for (const TextSpan& s : t.spans) spans.push_back(s.text);
    if (!fresh(natural)) {
        natural.layout = text::layout_text(*face, spans, t.size, t.linebreak, std::nullopt);
        natural.generation = e.generation;
        natural.changed = changed;
        natural.valid = true;
        ++state_.text_shapes;
    }
    wrapped.generation = e.generation;
    wrapped.changed = changed;
    wrapped.width = width;
    wrapped.valid = true;
    // A text that fits unwrapped needs no second layout.
    wrapped.unwrapped = !width || natural.layout.width <= *width + 0.001f;
    if (wrapped.unwrapped) return &natural.layout;
    wrapped.layout = text::layout_text(*face, spans, t.size, t.linebreak, width);
    ++state_.text_shapes;
    return &wrapped.layout;
}

}  // namespace dunavrel_engine::ui
