// The overlay's motion, every frame from the time since its build: the miners' loops and
// hops, the emote balloons, the counting scores, the headline's landing and the confetti.
#include <algorithm>
#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "client/src/shell/results/inputs.hpp"
#include "client/src/shell/results/results.hpp"
#include "engine/src/transform/transform.hpp"

namespace dunavrel_client::results {
namespace {

namespace engine = dunavrel_engine;
namespace ui = dunavrel_engine::ui;
using engine::Mut;
using engine::transform::Visibility;

// The idle loop: eight pictures at 6.5 a second. The cheer: six pictures at 9.5 a second from
// picture 54 of the set, with a hop that lands half a pixel low before it settles.
constexpr uint64_t IDLE_FRAMES = 8;
constexpr float IDLE_RATE = 6.5f;
constexpr uint64_t CHEER_FIRST = 54;
constexpr uint64_t CHEER_FRAMES = 6;
constexpr float CHEER_RATE = 9.5f;
// Indexed by the cheer frame, one offset for each picture; negative values lift the miner.
constexpr std::array<float, CHEER_FRAMES> HOP = {0.0f, -2.5f, -5.0f, -4.0f, 0.5f, 0.0f};

constexpr float COUNT_SECS = 0.9f;
constexpr float HEADLINE_SECS = 0.4f;
constexpr float HEADLINE_BACK = 2.55237f;  // 1.70158 x 1.5
// The longest time one frame may move the confetti, so a stall of half a second moves a piece as
// if 0.05 s had passed.
constexpr float CONFETTI_MAX_STEP = 0.05f;
constexpr float CONFETTI_WRAP_AT = 300.0f;
// Larger than the height at which a piece wraps, so it comes back above the top edge: 301 becomes
// -29.
constexpr float CONFETTI_WRAP_BY = 330.0f;

// A non-negative product as a whole count; negative (and not-a-number) gives 0.
uint64_t whole(float v) {
    return v > 0.0f ? static_cast<uint64_t>(v) : 0;
}

// Writes only when the value differs, so a balloon that stays as it is gets no write.
void show(Mut<Visibility>& v, bool shown) {
    const Visibility want = shown ? Visibility::Inherited : Visibility::Hidden;
    if (v.get() != want) *v = want;
}

}  // namespace

// Depends on nothing but the miner and the time, so the same t gives the same pose. At t = 0.5 a
// cheering miner is at 4.75, frame 4, sprite first_frame + 58 and offset 0.5; an idle one is at
// 3.25, frame 3.
MinerPose podium_miner_pose(const PodiumMiner& miner, float t) {
    if (miner.celebrating) {
        const uint64_t f = whole(CHEER_RATE * t) % CHEER_FRAMES;
        return {miner.first_frame + CHEER_FIRST + f, HOP[f]};
    }
    return {miner.first_frame + whole(IDLE_RATE * t) % IDLE_FRAMES, 0.0f};
}

// Runs from 0 to the target, fast at first and slower near the end. For a target of 100 at 0.45 s,
// u is 0.5, e is 0.875 and 87.5 rounds to 88. From COUNT_SECS on it rests at the target, and a
// negative target counts downwards.
int32_t count_up_value(int32_t target, float t) {
    const float u = 1.0f - std::clamp(t / COUNT_SECS, 0.0f, 1.0f);
    const float e = 1.0f - u * u * u;
    const float v = std::round(static_cast<float>(target) * e);
    if (std::isnan(v)) return 0;
    // The largest int32_t becomes 2147483648 as a float, one more than the type holds, so an equal
    // value must be caught here before the cast.
    if (v >= static_cast<float>(std::numeric_limits<int32_t>::max()))
        return std::numeric_limits<int32_t>::max();
    if (v <= static_cast<float>(std::numeric_limits<int32_t>::min()))
        return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(v);
}

// The suffix follows the number shown at this moment, not the target, so a count to 5 takes
// suffix_one whenever it shows 1.
std::string count_up_text(const CountUp& count, float t) {
    const int32_t v = count_up_value(count.target, t);
    return fmt::format("{}{}", v, v == 1 ? count.suffix_one : count.suffix_other);
}

// Starts at 2, shrinks past its final size and settles at 1: about 0.81 halfway, at 0.2 s, and 1
// from HEADLINE_SECS on.
float headline_scale(float t) {
    const float u = std::clamp(t / HEADLINE_SECS, 0.0f, 1.0f), v = u - 1.0f;
    return 2.0f - (1.0f + (HEADLINE_BACK + 1.0f) * v * v * v + HEADLINE_BACK * v * v);
}

// Moves the piece with its old velocity first, then bends vx by a sine of the new height and the
// time, so pieces at different heights sway out of step.
void step_confetto(Confetto& piece, float dt, float now) {
    const float step = std::min(dt, CONFETTI_MAX_STEP);
    piece.x += piece.vx * step;
    piece.y += piece.vy * step;
    piece.vx += std::sin(0.05f * piece.y + 3.0f * now) * 20.0f * step;
    if (piece.y > CONFETTI_WRAP_AT) piece.y -= CONFETTI_WRAP_BY;
}

void animate_results_podium(engine::SystemCtx& ctx) {
    engine::World& world = ctx.world();
    const float now = inputs::real_secs(world);
    // Time since the overlay opened. Poses, counts and headline are worked out afresh from it each
    // frame; only the confetti carries its state from one frame to the next.
    const float t = now - world.resource<ResultsState>().opened_at;
    const float dt = inputs::real_delta(world);
    const auto* game_assets = inputs::game_assets(world);
    const assets::GameAssets& pages = assets::game_or_empty(game_assets);

    world.query<const PodiumMiner, ui::ImageNode, ui::UiTransform>().each(
        [&](const PodiumMiner& miner, Mut<ui::ImageNode> image, Mut<ui::UiTransform> turn) {
            const MinerPose pose = podium_miner_pose(miner, t);
            if (assets::atlas_image_stale(pages, image.get(), pose.sprite))
                assets::set_atlas_image(pages, *image, pose.sprite);
            turn.set_if_neq(ui::UiTransform{{0.0f, pose.offset}, 0.0f, {1.0f, 1.0f}});
        });
    world.query<const PodiumOutfit, ui::ImageNode>().each(
        [&](const PodiumOutfit& outfit, Mut<ui::ImageNode> image) {
            // The outfit holds miner data of its own and goes through the same pose function with
            // the same t. Its frames match the miner's as long as both hold equal data.
            const uint64_t sprite = podium_miner_pose(outfit.set, t).sprite;
            if (assets::atlas_image_stale(pages, image.get(), sprite))
                assets::set_atlas_image(pages, *image, sprite);
        });

    const emote::Balloons* balloons = inputs::balloons(world);
    world.query<const PodiumBalloon, ui::ImageNode, Visibility, ui::UiTransform>().each(
        [&](const PodiumBalloon& b, Mut<ui::ImageNode> image, Mut<Visibility> shown,
            Mut<ui::UiTransform> turn) {
            // Stays empty when the balloons are missing, the slot is out of range or nothing was
            // sent in it, and the balloon is then hidden. Its age runs from the emote's own start,
            // not from the opening of the overlay.
            std::optional<emote::BalloonLook> look;
            if (balloons != nullptr && b.slot < emote::BALLOON_SLOTS) {
                if (const auto& sent = balloons->players[b.slot])
                    look = emote::balloon_look(sent->emote_row, now - sent->started_at);
            }
            if (!look) return show(shown, false);
            if (assets::atlas_image_stale(pages, image.get(), look->sprite))
                assets::set_atlas_image(pages, *image, look->sprite);
            turn->scale = {look->scale, look->scale};
            show(shown, true);
        });

    world.query<const CountUp, ui::Text>().each([&](const CountUp& count, Mut<ui::Text> text) {
        std::string value = count_up_text(count, t);
        if (text.get().text != value) text->text = std::move(value);
    });

    std::size_t headlines = 0;
    world.query<const Headline>().each([&](const Headline&) { ++headlines; });
    // With no headline, or with more than one, the scale is left as it is.
    if (headlines == 1) {
        const float s = headline_scale(t);
        world.query<const Headline, ui::UiTransform>().each(
            [&](const Headline&, Mut<ui::UiTransform> turn) { turn->scale = {s, s}; });
    }

    world.query<Confetto, ui::Node, ui::UiTransform>().each(
        [&](Mut<Confetto> piece, Mut<ui::Node> node, Mut<ui::UiTransform> turn) {
            step_confetto(*piece, dt, now);
            // Only the node gets whole pixels. The piece keeps its fractions, or steps under half
            // a pixel would be rounded away each frame.
            node->left = ui::Val::px(std::round(piece.get().x));
            node->top = ui::Val::px(std::round(piece.get().y));
            turn->rotation = piece.get().spin * now;
        });
}

}  // namespace dunavrel_client::results
