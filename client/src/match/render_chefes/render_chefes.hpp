// The bosses' looks: one stateless look per boss, chosen by the boss record's index, that poses
// the boss into 32 sprite slots every frame, names its portraits, tells how each of its cues
// looks and sounds, and gives the lights it casts. The campaign renderer's step 8 turns the pose
// into sprites; the HUD, the boss card and the menus ask for the portraits.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "core/src/state/boss_state.hpp"
#include "engine/src/app/app.hpp"

namespace dunavrel_core {
struct GameState;
}  // namespace dunavrel_core

namespace dunavrel_client::render_chefes {

// A boss sprite slot of the campaign's sprite pools, by slot index.
struct BossSlot {
    size_t slot = 0;
};
inline constexpr size_t BOSS_SLOTS = 32;

// The number of bosses, one look each, by the boss record's index.
inline constexpr size_t BOSS_LOOKS = 11;

// A slot's colour: its space (0 sRGB, 1 linear, components above 1 brighten) and components.
// Space -1 leaves the slot empty.
struct SlotColour {
    int32_t space = -1;
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 0.0f;
    friend bool operator==(const SlotColour&, const SlotColour&) = default;
};
inline constexpr int32_t SPACE_NONE = -1;
inline constexpr int32_t SPACE_SRGB = 0;
inline constexpr int32_t SPACE_LINEAR = 1;
inline constexpr SlotColour WHITE{SPACE_LINEAR, 1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr SlotColour GLOW{SPACE_LINEAR, 1.7f, 1.7f, 1.7f, 1.0f};
[[nodiscard]] constexpr SlotColour srgb(float r, float g, float b, float a = 1.0f) {
    return {SPACE_SRGB, r, g, b, a};
}

// One slot of a pose: the picture, where its bottom centre stands in world units, its scale,
// colour, depth and whether it is mirrored.
struct BossSprite {
    uint64_t frame = 0;
    float x = 0.0f;
    float y = 0.0f;
    float sx = 1.0f;
    float sy = 1.0f;
    SlotColour colour{};
    float z = 0.0f;
    uint8_t flip = 0;
    [[nodiscard]] bool empty() const { return colour.space == SPACE_NONE; }
    friend bool operator==(const BossSprite&, const BossSprite&) = default;
};
using BossSlots = std::array<BossSprite, BOSS_SLOTS>;

// What a look may vary by the player's settings: the white flash of a fresh hit (effects High).
struct BossLook {
    bool hit_glow = false;
};

// What a pose is drawn from: the match, its boss, the settings' look and the boss centre in world
// units, blended between the last two steps.
struct BossDrawCtx {
    const dunavrel_core::GameState& game;
    const dunavrel_core::BossState& boss;
    BossLook look{};
    std::array<float, 2> pos{};
};

// A cue's flash: an animated picture at the cue's cell, `rise` units above its lower edge.
struct CueFlash {
    uint64_t first = 0;
    uint64_t frames = 0;
    float duration = 0.0f;
    float rise = 0.0f;
    friend bool operator==(const CueFlash&, const CueFlash&) = default;
};
// A cue's sparks: `count` bits flying out at `speed`, animated over `frames` pictures.
struct CueSparks {
    uint64_t sprite = 0;
    uint64_t frames = 0;
    SlotColour colour{};
    float speed = 0.0f;
    uint64_t count = 0;
    friend bool operator==(const CueSparks&, const CueSparks&) = default;
};
// The picture of frame `i` of the sparks; sparks without frames show their first picture.
[[nodiscard]] constexpr uint64_t spark_frame(const CueSparks& sparks, uint64_t i) {
    return sparks.sprite + i % (sparks.frames == 0 ? 1 : sparks.frames);
}

// How a boss cue looks and sounds: an optional flash, optional sparks, a kick of the camera
// shake and a sound effect (255 silent).
struct BossCueLook {
    std::optional<CueFlash> flash;
    std::optional<CueSparks> sparks;
    float shake = 0.0f;
    uint8_t sound = 255;
    friend bool operator==(const BossCueLook&, const BossCueLook&) = default;
};
inline constexpr uint8_t SILENT = 255;

// A point light in world units.
struct LightSpec {
    float x = 0.0f;
    float y = 0.0f;
    float radius = 0.0f;
    float intensity = 0.0f;
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    friend bool operator==(const LightSpec&, const LightSpec&) = default;
};

// A boss's look. Every answer is a function of its arguments; the defaults draw nothing, have
// two portraits, silent cues and no light.
class BossVisual {
  public:
    virtual ~BossVisual() = default;
    // Fills the slots the boss needs; the caller has emptied all 32.
    virtual void draw_boss(const BossDrawCtx& ctx, BossSlots& slots) const;
    // The first portrait; the variants follow it.
    [[nodiscard]] virtual uint64_t portrait_sprite() const = 0;
    [[nodiscard]] virtual uint64_t portrait_count() const { return 2; }
    [[nodiscard]] virtual BossCueLook cue_for(uint8_t code) const;
    // The main light alone; the first of `boss_lights` where a boss has both.
    [[nodiscard]] virtual std::optional<LightSpec> boss_light(
        const dunavrel_core::GameState& game, const dunavrel_core::BossState& boss) const;
    // The lights of this frame; the main light alone unless a boss says otherwise.
    [[nodiscard]] virtual std::vector<LightSpec> boss_lights(
        const dunavrel_core::GameState& game, const dunavrel_core::BossState& boss) const;
};

// The look of boss `boss_index` (0 perfuratriz ... 10 mae-kovarna); an index past the last is
// answered by the defaults, with no portrait of its own (the first boss's).
[[nodiscard]] const BossVisual& boss_visual(uint8_t boss_index);
[[nodiscard]] const BossVisual& boss_visual(dunavrel_core::BossKind kind);

// The picture of portrait variant `variant`; a variant past the count shows the last one.
[[nodiscard]] uint64_t portrait_picture(const BossVisual& look, uint64_t variant);
[[nodiscard]] uint64_t portrait_picture(uint8_t boss_index, uint64_t variant);

// The mother's cue looks: codes 0 to 18 its own; a code with bit 0x20 set (the same impact on
// the move's other cells) looks like the code without it, but silent and without shake.
[[nodiscard]] BossCueLook kovarna_cue_look(uint8_t code);

// The sound of cue `code` of boss `kind` (255 silent): what the audio module plays.
[[nodiscard]] uint8_t boss_cue_sound(dunavrel_core::BossKind kind, uint8_t code);

// The shared pose routine of a boss sunk `h` (0 to 1) into the floor: the point lowered by 4 to
// 20 world units as h goes from 0 to 1, snapped to quarter units.
[[nodiscard]] std::array<float, 2> sunk_snap(float x, float y, float h);

// The pose of this frame, before it is written to sprites: every slot empty, then the boss's
// look drawn when the match is a campaign level with a boss. `before` is the boss centre before
// the latest step, blended from by `alpha` when within 255 units on both axes.
[[nodiscard]] BossSlots pose_boss(const dunavrel_core::GameState& game,
                                  const std::optional<std::array<int32_t, 2>>& before, float alpha,
                                  bool hit_glow);

// Step 8 of the campaign chain: the 32 boss slot sprites from the pose, each part written only
// when it differs; nothing without a running match. `before` is the boss centre the campaign
// renderer recorded before the latest step.
void update_boss_slots(dunavrel_engine::SystemCtx& ctx,
                       const std::optional<std::array<int32_t, 2>>& before);

// Installs the boss cue sounds in the audio module's seam.
void plugin(dunavrel_engine::App& app);

}  // namespace dunavrel_client::render_chefes
