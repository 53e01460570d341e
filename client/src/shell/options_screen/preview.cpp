// The Video preview: a strip of mine floor where a dynamite burns, blows up in a five-cell blast
// with sparks, glows and a flash, and the stage shakes; it loops every 2.8 s on the real-time
// clock, and the settings the box was built with decide what shows.
#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <numbers>

#include "client/src/shell/options_screen/inputs.hpp"
#include "client/src/shell/options_screen/options_screen.hpp"

namespace dunavrel_client::options_screen {
namespace {

namespace engine = dunavrel_engine;
namespace ui = dunavrel_engine::ui;
using engine::Entity;
using engine::World;
using engine::render::LinearColor;
using engine::transform::Visibility;
using Kind = Piece::Kind;

constexpr float CELL = 16.0f;
constexpr float BOX_HEIGHT = 50.0f;
constexpr uint64_t FLOOR_TOP = 25;  // 25, 26, 27
constexpr uint64_t BLOCK = 23;
constexpr uint64_t FUSE = 51;  // 51, 52, 53
constexpr uint64_t BLAST = 60;
constexpr uint64_t DEFAULT_MINER = 148;
constexpr std::array<uint32_t, 5> BLAST_PARTS = {5, 1, 0, 1, 6};
constexpr int SPARKS = 10;
// The stage shakes by this much at most each way, at the largest shake setting.
constexpr float SHAKE_REACH = 4.0f;
constexpr uint8_t LARGEST_SHAKE = 10;

// By effects level: the sparks shown and the glows' alpha as the blast starts.
constexpr std::array<int, 3> VISIBLE_SPARKS = {0, 4, 10};
constexpr std::array<float, 3> GLOW_ALPHA = {0.0f, 0.08f, 0.16f};

// The loop, the blast and its window, in nanoseconds of the real-time clock.
constexpr int64_t LOOP_NS = 2'800'000'000;
constexpr int64_t BLAST_NS = 1'600'000'000;
constexpr int64_t BLAST_END_NS = 2'200'000'000;
constexpr int64_t MINER_FALLS_NS = 1'680'000'000;
constexpr int64_t BLAST_FRAME_NS = 150'000'000;
// While it blasts, the sparks fly, the glows and the flash fade and the stage shakes: the
// preview moves on in steps, this many a second, which is smooth at its size, while anything
// of it moves at the box's settings, and besides at the moments after the blast where a piece
// appears, goes or changes picture (the miner falls and the flash starts, the blast's frames,
// the flash's and the shake's ends, these two only when there is a flash or a shake); between
// them it stays as it is and nothing is drawn again.
constexpr int64_t BLAST_STEPS_PER_SEC = 30;
constexpr int64_t FLASH_ENDS_NS = 330'000'000;
constexpr int64_t SHAKE_ENDS_NS = 400'000'000;
constexpr std::array<int64_t, 6> BLAST_MOMENTS_NS = {
    MINER_FALLS_NS - BLAST_NS, BLAST_FRAME_NS, 2 * BLAST_FRAME_NS, FLASH_ENDS_NS, SHAKE_ENDS_NS,
    3 * BLAST_FRAME_NS};

LinearColor flash_colour(float alpha) {
    return LinearColor::srgb(1.0f, 0.97f, 0.9f, alpha);
}
LinearColor glow_colour(float alpha) {
    return LinearColor::srgb(1.0f, 0.6f, 0.2f, alpha);
}

int64_t non_negative_mod(int64_t a, int64_t m) {
    const int64_t r = a % m;
    return r < 0 ? r + m : r;
}

// What every piece shows in one frame.
struct Frame {
    bool exploded = false;  // t >= 1.6
    bool blasting = false;  // 1.6 <= t < 2.2
    bool miner_gone = false;
    uint64_t fuse = FUSE;
    uint64_t blast_step = 0;  // 0 ..3
    float u = 0.0f;           // seconds since the blast, negative before
    engine::render::Vec2 shake;
    float flash = 0.0f;
    float glow = 0.0f;
    int sparks = 0;
};

// The first moment of a step of `per_sec` steps a second (from 0) after `ns`.
int64_t next_step_ns(int64_t ns, int64_t per_sec) {
    const int64_t step = ns * per_sec / 1'000'000'000;
    return ((step + 1) * 1'000'000'000 + per_sec - 1) / per_sec;
}

// Whether the moment of the blast `moment` (ns after its start) changes what the box shows at
// its settings: the flash's end only with a flash, the shake's only with a shake.
bool moment_shows(int64_t moment, const Preview& p) {
    if (moment == FLASH_ENDS_NS) return p.flashes;
    if (moment == SHAKE_ENDS_NS) return p.shake > 0;
    return true;
}

// Whether anything of the box moves at `u_ns` into the blast, at its settings, so that it
// steps: the sparks and the glows all through the blast, the shake and the flash while they
// last.
bool blast_moves(int64_t u_ns, const Preview& p) {
    return std::min<size_t>(p.effects, 2) > 0 || (p.shake > 0 && u_ns < SHAKE_ENDS_NS) ||
           (p.flashes && u_ns < FLASH_ENDS_NS);
}

// The moment of the blast (ns after its start) that `u_ns` shows: the start of its step, or a
// later moment where a piece appears, goes or changes picture.
int64_t blast_moment(int64_t u_ns, const Preview& p) {
    const int64_t step = u_ns * BLAST_STEPS_PER_SEC / 1'000'000'000;
    int64_t shown = (step * 1'000'000'000 + BLAST_STEPS_PER_SEC - 1) / BLAST_STEPS_PER_SEC;
    for (const int64_t moment : BLAST_MOMENTS_NS)
        if (moment <= u_ns && moment_shows(moment, p)) shown = std::max(shown, moment);
    return shown;
}

Frame frame_at(int64_t elapsed_ns, const Preview& p) {
    int64_t t_ns = non_negative_mod(elapsed_ns, LOOP_NS);
    if (t_ns >= BLAST_NS && t_ns < BLAST_END_NS) t_ns = BLAST_NS + blast_moment(t_ns - BLAST_NS, p);
    const int64_t u_ns = t_ns - BLAST_NS;
    const float t = static_cast<float>(t_ns) / 1e9f;
    Frame f;
    f.u = static_cast<float>(u_ns) / 1e9f;
    f.exploded = u_ns >= 0;
    f.blasting = f.exploded && t_ns < BLAST_END_NS;
    f.miner_gone = t_ns >= MINER_FALLS_NS;
    f.fuse = FUSE + static_cast<uint64_t>(t_ns * 6 / 1'000'000'000) % 3;
    f.blast_step =
        f.exploded ? std::min<uint64_t>(static_cast<uint64_t>(u_ns / BLAST_FRAME_NS), 3) : 0;
    const float u = f.u;
    const float amplitude = u >= 0.0f && u < 0.4f
                                ? static_cast<float>(p.shake) / static_cast<float>(LARGEST_SHAKE) *
                                      SHAKE_REACH * (1.0f - u / 0.4f)
                                : 0.0f;
    f.shake = {std::round(std::sin(97.0f * t) * amplitude),
               std::round(std::cos(71.0f * t) * amplitude)};
    if (p.flashes && u >= 0.08f && u < 0.33f) f.flash = 0.6f * (1.0f - 4.0f * (u - 0.08f));
    const size_t level = std::min<size_t>(p.effects, 2);
    if (f.blasting) f.glow = GLOW_ALPHA[level] * (1.0f - u / 0.6f);
    f.sparks = VISIBLE_SPARKS[level];
    return f;
}

// Seconds from `elapsed_ns` to the preview's next change at the box's settings `p`: the
// fuse's next flicker before the blast; while it blasts, the next of its steps while anything
// moves, or sooner a moment where a piece appears, goes or changes picture; the loop's new
// start after it.
float secs_to_next_change(int64_t elapsed_ns, const Preview& p) {
    const int64_t t_ns = non_negative_mod(elapsed_ns, LOOP_NS);
    int64_t next_ns = LOOP_NS;
    if (t_ns < BLAST_NS) {
        // The fuse shows picture t x 6 (seconds), rounded down.
        next_ns = std::min(next_step_ns(t_ns, 6), BLAST_NS);
    } else if (t_ns < BLAST_END_NS) {
        const int64_t u_ns = t_ns - BLAST_NS;
        int64_t next_u = BLAST_END_NS - BLAST_NS;
        if (blast_moves(u_ns, p))
            next_u = std::min(next_u, next_step_ns(u_ns, BLAST_STEPS_PER_SEC));
        for (const int64_t moment : BLAST_MOMENTS_NS)
            if (moment > u_ns && moment_shows(moment, p)) next_u = std::min(next_u, moment);
        next_ns = BLAST_NS + next_u;
    }
    return static_cast<float>(next_ns - t_ns) / 1e9f;
}

void set_visibility(World& world, Entity e, Visibility v) {
    if (auto vis = world.get_mut<Visibility>(e)) vis.set_if_neq(v);
}

void set_picture(World& world, const assets::GameAssets& game, Entity e, uint64_t index) {
    auto image = world.get_mut<ui::ImageNode>(e);
    if (!image || !assets::atlas_image_stale(game, image.get(), index)) return;
    ui::ImageNode picture = assets::atlas_image(game, index);
    picture.color = image.get().color;
    image.set_if_neq(std::move(picture));
}

void set_background(World& world, Entity e, const LinearColor& colour) {
    if (auto bg = world.get_mut<ui::BackgroundColor>(e))
        bg.set_if_neq(&ui::BackgroundColor::color, colour);
}

}  // namespace

uint64_t preview_miner_sprite(const std::optional<std::string>& skin) {
    if (!skin) return DEFAULT_MINER;
    const std::optional<size_t> row = dunavrel_protocol::cosmetic_index(*skin);
    if (!row || dunavrel_protocol::COSMETICS[*row].kind != dunavrel_protocol::SKIN)
        return DEFAULT_MINER;
    const uint32_t look =
        std::min<uint32_t>(dunavrel_protocol::kind_slot(*row), assets::SKIN_SHEETS - 1);
    return assets::SKINS[assets::SKIN_FRAMES * look];
}

void animate_options_preview(engine::SystemCtx& ctx) {
    World& world = ctx.world();
    const auto* clock = world.get_resource<engine::RealTime>();
    if (clock == nullptr) return;
    std::optional<Preview> preview;
    world.query<const Preview>().each([&](const Preview& p) {
        if (!preview) preview = p;
    });
    if (!preview) return;
    const Frame f = frame_at(clock->elapsed.count(), *preview);
    menu_ui::wake_within(world, secs_to_next_change(clock->elapsed.count(), *preview));
    const auto* loaded = world.get_resource<assets::GameAssets>();
    const assets::GameAssets& game = assets::game_or_empty(loaded);
    const auto shown = [](bool on) { return on ? Visibility::Inherited : Visibility::Hidden; };
    int spark = 0;
    world.query<const Piece>().each([&](Entity e, const Piece& piece) {
        switch (piece.kind) {
            case Kind::Stage:
                if (auto turn = world.get_mut<ui::UiTransform>(e))
                    turn.set_if_neq(&ui::UiTransform::translation, f.shake);
                break;
            case Kind::Dynamite:
                set_visibility(world, e, shown(!f.exploded));
                set_picture(world, game, e, f.fuse);
                break;
            case Kind::BlastCell:
                set_visibility(world, e, shown(f.blasting));
                if (f.blasting) set_picture(world, game, e, BLAST + piece.part + 7 * f.blast_step);
                break;
            case Kind::Miner:
                set_visibility(world, e, shown(!f.miner_gone));
                break;
            case Kind::Flash:
                set_background(world, e, flash_colour(f.flash));
                break;
            case Kind::Glow:
                set_background(world, e, glow_colour(f.glow));
                break;
            case Kind::Spark: {
                const bool on = f.blasting && spark < f.sparks;
                ++spark;
                set_visibility(world, e, shown(on));
                if (!on) break;
                // Moved by its transform, which lays nothing out again.
                auto turn = world.get_mut<ui::UiTransform>(e);
                if (!turn) break;
                const float u = f.u;
                turn.set_if_neq(
                    &ui::UiTransform::translation,
                    engine::render::Vec2{std::round(piece.dx * 70.0f * u),
                                         std::round(piece.dy * 70.0f * u + 60.0f * u * u)});
                break;
            }
        }
    });
}

void spawn_options_preview(ChildCommands& card, const ui_kit::Kit& kit,
                           const settings::Settings& settings, float width) {
    if (kit.touch) return;
    const float s = width - 2.0f;
    const float x0 = std::floor((s - CELL) * 0.5f);
    const int columns = static_cast<int>(std::ceil(s / CELL));
    const int half = columns / 2;
    const auto picture = [&](uint64_t index) { return inputs::atlas_image(kit.assets, index); };
    const LinearColor accent = LinearColor::srgb(1.0f, 0.6f, 0.25f, 0.5f);
    ui::Node box;
    box.width = ui::Val::px(width);
    box.height = ui::Val::px(BOX_HEIGHT);
    box.border = {ui::Val::px(1), ui::Val::px(1), ui::Val::px(1), ui::Val::px(1)};
    box.overflow = ui::Overflow::clip();
    box.flex_shrink = 0.0f;
    const Preview preview{settings.flashes, static_cast<uint8_t>(settings.effects), settings.shake};
    const auto ignore = ui::Pickable::ignore();
    // The floor and the blocks are drawn once as a picture, which the shake moves; what
    // flickers, fades, flies or goes is drawn over it.
    const ui::UiOverPicture over;
    card.spawn(box, ui::BackgroundColor{LinearColor::srgb(0.1614f, 0.1272f, 0.1266f, 0.843f)},
               ui::BorderColor::all(accent), preview, ignore)
        .with_children([&](ChildCommands& inside) {
            inside
                .spawn(ui_kit::placed_node(0, 0, s, 48), Piece{Kind::Stage}, ui::UiTransform{},
                       ui::UiPicture{{SHAKE_REACH, 0.0f}}, ignore)
                .with_children([&](ChildCommands& stage) {
                    for (int k = -(half + 1); k <= half + 1; ++k) {
                        const float left = x0 + CELL * static_cast<float>(k);
                        const auto mod = [](int a, int m) { return ((a % m) + m) % m; };
                        stage.spawn(ui_kit::placed_node(left, 0, CELL, CELL),
                                    picture(FLOOR_TOP + static_cast<uint64_t>(mod(k, 3))), ignore);
                        stage.spawn(ui_kit::placed_node(left, 16, CELL, CELL),
                                    picture(static_cast<uint64_t>(mod(k, 2))), ignore);
                        stage.spawn(ui_kit::placed_node(left, 32, CELL, CELL),
                                    picture(FLOOR_TOP + static_cast<uint64_t>(mod(k + 1, 3))),
                                    ignore);
                    }
                    for (const float dx : {-64.0f, 64.0f})
                        stage.spawn(ui_kit::placed_node(x0 + dx, 16, CELL, CELL), picture(BLOCK),
                                    ignore);
                    const ui::BackgroundColor clear{glow_colour(0.0f)};
                    stage.spawn(ui_kit::placed_node(x0 - 40, 12, 96, 24), clear, Piece{Kind::Glow},
                                over, ignore);
                    stage.spawn(ui_kit::placed_node(x0 - 16, 4, 48, 40), clear, Piece{Kind::Glow},
                                over, ignore);
                    stage.spawn(ui_kit::placed_node(x0 - 32, 8, 16, 24),
                                picture(preview_miner_sprite(settings.looks.skin)),
                                Piece{Kind::Miner}, Visibility::Inherited, over, ignore);
                    stage.spawn(ui_kit::placed_node(x0, 16, CELL, CELL), picture(FUSE),
                                Piece{Kind::Dynamite}, Visibility::Inherited, over, ignore);
                    for (int k = -2; k <= 2; ++k) {
                        const uint32_t part = BLAST_PARTS[static_cast<size_t>(k + 2)];
                        stage.spawn(
                            ui_kit::placed_node(x0 + CELL * static_cast<float>(k), 16, CELL, CELL),
                            picture(BLAST + part), Piece{Kind::BlastCell, part}, Visibility::Hidden,
                            over, ignore);
                    }
                    const LinearColor spark = LinearColor::srgb(1.0f, 0.95f, 0.6f);
                    for (int i = 0; i < SPARKS; ++i) {
                        const float theta = (0.84f * static_cast<float>(i) / 9.0f + 0.08f) *
                                            std::numbers::pi_v<float>;
                        stage.spawn(ui_kit::placed_node(x0 + 7, 22, 2, 2),
                                    ui::BackgroundColor{spark},
                                    Piece{Kind::Spark, 0, std::cos(theta), -std::sin(theta)},
                                    ui::UiTransform{}, Visibility::Hidden, over, ignore);
                    }
                });
            ui::Node cover;
            cover.position_type = ui::PositionType::Absolute;
            cover.left = cover.right = cover.top = cover.bottom = ui::Val::px(0.0f);
            inside.spawn(cover, ui::BackgroundColor{flash_colour(0.0f)}, Piece{Kind::Flash},
                         ignore);
            ui::Node caption;
            caption.position_type = ui::PositionType::Absolute;
            caption.left = ui::Val::px(3.0f);
            caption.top = ui::Val::px(2.0f);
            inside.spawn(caption, ignore).with_children([&](ChildCommands& c) {
                c.spawn(ui::Node{},
                        ui_kit::line_text(
                            std::string(texts::menu_text(settings.lang, texts::MenuText::Preview)),
                            LinearColor::srgb(1.0f, 0.85f, 0.6f, 0.8f),
                            ui_kit::scaled_text_size(kit, 5.0f)),
                        ignore);
            });
        });
}

}  // namespace dunavrel_client::options_screen
