// Text measurement through the caches of `UiLayoutState`: per entity, then by the text itself.
#include "engine/src/ui/text_measure.hpp"

#include <bit>
#include <cstring>

#include "engine/src/text/font_library.hpp"
#include "engine/src/ui/components.hpp"

namespace dunavrel_engine::ui {
namespace {

// Appends the raw bytes of the value, so two keys match only when every field is bit for bit the
// same. Each field must have a fixed width and a fixed place in the key.
template <class T>
void put(std::string& key, T v) {
    char bytes[sizeof(T)];
    std::memcpy(bytes, &v, sizeof(T));
    key.append(bytes, sizeof(T));
}

void put_text(std::string& key, std::string_view s) {
    // The length goes first so that neighbouring strings can't run together: "ab" then "c" and "a"
    // then "bc" give different keys.
    put(key, static_cast<uint64_t>(s.size()));
    key.append(s);
}

}  // namespace

const text::TextLayout* UiLayoutState::text_layout(Entity e) const {
    // Entity indices are reused, so the generation must match too; otherwise a new entity would be
    // handed the text of the one that had its slot before.
    if (e.index < texts.size() && texts[e.index].valid && texts[e.index].generation == e.generation)
        return texts[e.index].layout.get();
    return nullptr;
}

void UiLayoutState::forget_unused_texts() {
    // Kept while the last two runs used them, and only swept once the cache has grown.
    if (shaped.size() <= 2 * shaped_in_use + 256) return;
    // With 100 layouts in use the sweep starts above 456 entries. In run 6 an entry last used in
    // run 5 stays and one from run 4 goes. Entities that still hold an erased layout keep it alive
    // through their shared pointer.
    for (auto it = shaped.begin(); it != shaped.end();)
        it = it->second.last_run + 1 < layout_runs ? shaped.erase(it) : std::next(it);
}

TextMeasurer::TextMeasurer(World& world, UiLayoutState& state) : world_(world), state_(state) {
    if (Mut<text::FontLibrary> lib = world.get_resource_mut<text::FontLibrary>())
        library_ = &lib.bypass();
    fonts_ = world.get_resource<render::Assets<text::Font>>();
    state_.shaped_in_use = 0;
}

Size TextMeasurer::measure(Entity e, std::optional<float> width) {
    const text::TextLayout* l = layout(e, width);
    return l != nullptr ? Size{l->width, l->height} : Size{};
}

std::shared_ptr<const text::TextLayout> TextMeasurer::shape(const Text& t,
                                                            const text::FontFace& face,
                                                            uint64_t font_version,
                                                            std::optional<float> width) {
    std::string& key = key_;
    key.clear();
    put(key, t.font.index);
    put(key, t.font.generation);
    put(key, font_version);
    put(key, std::bit_cast<uint32_t>(t.size));
    put(key, static_cast<uint8_t>(t.linebreak));
    // Tells "no width" from a width of 0, since both write the same zero bits on the next line.
    put(key, static_cast<uint8_t>(width.has_value()));
    put(key, std::bit_cast<uint32_t>(width.value_or(0.0f)));
    put(key, static_cast<uint32_t>(t.spans.size()));
    put_text(key, t.text);
    for (const TextSpan& s : t.spans) put_text(key, s.text);
    auto it = state_.shaped.find(std::string_view(key));
    if (it == state_.shaped.end()) {
        std::vector<std::string_view> spans{t.text};
        for (const TextSpan& s : t.spans) spans.push_back(s.text);
        auto laid = std::make_shared<const text::TextLayout>(
            text::layout_text(face, spans, t.size, t.linebreak, width));
        ++state_.text_shapes;
        it = state_.shaped.emplace(key, UiLayoutState::ShapedText{std::move(laid), 0}).first;
    }
    // A new entry starts at run 0, and ui_layout raises the run counter before it measures, so new
    // and old entries alike are counted once per run here.
    if (it->second.last_run != state_.layout_runs) {
        it->second.last_run = state_.layout_runs;
        ++state_.shaped_in_use;
    }
    return it->second.layout;
}

const text::TextLayout* TextMeasurer::layout(Entity e, std::optional<float> width) {
    const ComponentStorage<Text>* storage = world_.storage<Text>();
    if (storage == nullptr || library_ == nullptr || fonts_ == nullptr) return nullptr;
    const uint32_t slot = storage->slot_of(e.index);
    if (slot == NO_SLOT) return nullptr;
    const Text& t = storage->value_at(slot);
    const uint64_t changed = storage->ticks_at(slot).changed;
    const uint64_t font_version = fonts_->version(t.font);
    // Both vectors grow together, before references into them are taken below; growing them later
    // would leave those references dangling.
    if (state_.texts.size() <= e.index) {
        state_.texts.resize(e.index + 1);
        state_.natural.resize(e.index + 1);
    }
    const auto fresh = [&](const UiLayoutState::TextCache& c) {
        return c.valid && c.generation == e.generation && c.changed == changed &&
               c.font_version == font_version;
    };
    UiLayoutState::TextCache& natural = state_.natural[e.index];
    UiLayoutState::TextCache& wrapped = state_.texts[e.index];
    // Without wrapping the width has no effect, so dropping it lets calls at different widths
    // share one cached result.
    if (t.linebreak == text::LineBreak::NoWrap) width.reset();
    if (fresh(wrapped) && wrapped.width == width) return wrapped.layout.get();

    const text::FontFace* face = library_->face(*fonts_, t.font);
    if (face == nullptr) return nullptr;
    const auto stamp = [&](UiLayoutState::TextCache& c) {
        c.generation = e.generation;
        c.changed = changed;
        c.font_version = font_version;
        c.valid = true;
    };
    if (!fresh(natural)) {
        natural.layout = shape(t, *face, font_version, std::nullopt);
        stamp(natural);
    }
    stamp(wrapped);
    // The width asked for is remembered even when the unwrapped layout serves it, so that the same
    // question is answered by the early return next time. A text 80 wide asked for at 100 shares
    // its natural layout; asked for at 60 it is shaped again. The small tolerance keeps rounding
    // from wrapping a text placed at its own measured width.
    wrapped.width = width;
    // A text that fits unwrapped needs no second layout.
    const bool unwrapped = !width || natural.layout->width <= *width + 0.001f;
    wrapped.layout = unwrapped ? natural.layout : shape(t, *face, font_version, width);
    return wrapped.layout.get();
}

}  // namespace dunavrel_engine::ui
