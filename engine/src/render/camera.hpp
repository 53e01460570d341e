// Cameras: what they draw (render layers), where (window or image), in which order, with which
// projection, clear colour, HDR and bloom.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/src/render/assets.hpp"
#include "engine/src/render/image.hpp"
#include "engine/src/render/math.hpp"

namespace dunavrel_engine::render {

// Where a camera draws: the primary window or a render-target image.
struct RenderTarget {
    enum class Kind : uint8_t { Window, Image };
    Kind kind = Kind::Window;
    Handle<Image> image;

    static RenderTarget window() { return {}; }
    static RenderTarget to_image(Handle<Image> image) { return {Kind::Image, image}; }
    friend bool operator==(const RenderTarget&, const RenderTarget&) = default;
};

// A camera. Cameras draw in ascending `order` (ties by entity). The camera looks from its
// `GlobalTransform` translation (the world origin without one).
struct Camera {
    int32_t order = 0;
    RenderTarget target;
    // Cleared to this linear colour first; none draws over what the target holds.
    std::optional<LinearColor> clear_color = LinearColor::black();
    bool is_active = true;
    // Part of the target to draw into, in physical pixels from the top left; all of it when none.
    std::optional<URect> viewport;
    friend bool operator==(const Camera&, const Camera&) = default;
};

// An orthographic projection sized by its target: the view spans target width x height
// physical pixels (logical pixels for the window) times `scale` world units.
struct OrthographicProjection {
    float scale = 1.0f;
    float near = -1000.0f;
    float far = 1000.0f;
    Vec2 viewport_origin{0.5f, 0.5f};  // the camera's position within the view, 0..1 each way
    friend bool operator==(const OrthographicProjection&, const OrthographicProjection&) = default;
};

// Which layers an entity is on, or a camera sees: bit n is layer n. Without the component an
// entity or camera is on layer 0 only.
struct RenderLayers {
    uint32_t mask = 1;
    static constexpr RenderLayers layer(uint32_t n) { return {1u << n}; }
    constexpr bool intersects(RenderLayers other) const { return (mask & other.mask) != 0; }
    friend bool operator==(const RenderLayers&, const RenderLayers&) = default;
};

// Marks a window camera that draws in half floats (values above 1 survive until the output).
struct Hdr {};

enum class BloomComposite : uint8_t { EnergyConserving, Additive };

// Bloom of a window camera with `Hdr`: bright parts glow through a down/up-sample chain.
// Intensity 0 turns it off.
struct Bloom {
    float intensity = 0.15f;
    float low_frequency_boost = 0.7f;
    float low_frequency_boost_curvature = 0.95f;
    float high_pass_frequency = 1.0f;
    float prefilter_threshold = 0.0f;
    float threshold_softness = 0.0f;
    BloomComposite composite = BloomComposite::EnergyConserving;
    uint32_t max_mip_dimension = 512;
    Vec2 scale{1.0f, 1.0f};
    friend bool operator==(const Bloom&, const Bloom&) = default;
};

}  // namespace dunavrel_engine::render
