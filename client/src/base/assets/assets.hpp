// The game's assets: the sprite atlas pages, the cave texture, the lobby backgrounds and the
// fonts, all compiled into the program and made ready at start-up; and the lookups that turn a
// sprite index into a world sprite, a UI image or a nine-slice frame.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "client/src/base/assets/atlas_tables.hpp"
#include "client/src/base/assets/cave_texture.hpp"
#include "engine/src/app/app.hpp"
#include "engine/src/render/assets.hpp"
#include "engine/src/render/image.hpp"
#include "engine/src/render/sprite.hpp"
#include "engine/src/text/font.hpp"
#include "engine/src/ui/components.hpp"
#include "engine/src/ui/picking.hpp"
#include "engine/src/ui/style.hpp"

namespace dunavrel_client::assets {

namespace render = dunavrel_engine::render;
namespace ui = dunavrel_engine::ui;

// One loaded atlas page.
struct AtlasPage {
    render::Handle<render::Image> image;
    render::Handle<render::AtlasLayout> layout;
    float world_scale = 0.25f;  // world units (and UI logical pixels) per page pixel
    float page_scale = 1.0f;
    friend bool operator==(const AtlasPage&, const AtlasPage&) = default;
};

// A resource, built once at start-up and kept for the life of the program.
struct GameAssets {
    std::vector<AtlasPage> pages;         // page order, one per row of `ATLAS_SHEETS`
    render::Handle<render::Image> sheet;  // the image of page `Page::WorldBase0`
    render::Handle<render::AtlasLayout> sheet_layout;
    render::Handle<render::Image> cave_texture;             // 1024 x 1024, repeating
    render::Handle<render::Image> lobby_background;         // 1280 x 720
    render::Handle<render::Image> lobby_background_mobile;  // 720 x 1280
    // Russo One; the default font when the world has no font store.
    dunavrel_engine::text::FontHandle display_font = dunavrel_engine::text::DEFAULT_FONT;
    dunavrel_engine::text::FontHandle text_font = dunavrel_engine::text::DEFAULT_FONT;
    // The menu's fonts by font key: Barlow Medium under the quieter buttons' keys. A key it
    // does not hold reads as the default font (`menu_font`).
    std::map<uint8_t, dunavrel_engine::text::FontHandle> menu_fonts;
};

// The menu font keys the table holds: the second actions of the account screens ("Resend code",
// "Use another email", the two sign-outs).
inline constexpr std::array<uint8_t, 2> QUIET_FONT_KEYS = {30, 34};
// The font of a menu font key; the default font for a key the table does not hold or without
// the assets.
[[nodiscard]] dunavrel_engine::text::FontHandle menu_font(const GameAssets* assets, uint8_t key);

// The module: makes Barlow Bold the default font and starts `GameAssets` when the world has
// none. Its systems ask the workers for the pages (and the cave texture and portrait backdrop)
// that sprites and UI pictures show, store them as the workers finish them (PreUpdate) and free
// each page's and backdrop's main-memory copy once the renderer has uploaded it (First).
void plugin(dunavrel_engine::App& app);

// Decodes every page (in parallel), the cave texture and the backgrounds into the world's
// stores and returns the resource. Stops the program when embedded data is missing or broken.
GameAssets build_game_assets(dunavrel_engine::World& world);

// A resource that, while present, keeps the streamed pages out of the store (the workers go on
// decoding); `finish_page_loading` still stores them. For tests that need a page missing.
struct HoldStreamedPages {};

// Starts decoding the start screen's pages, the cave texture and the backgrounds on worker
// threads, for the next `start_game_assets` to take: the program calls it first thing, so the
// pictures decode while the window and its GL context open.
void begin_decoding();
// Inserts `GameAssets` with a handle for every page, the start screen's pages and landscape
// backdrop decoded; each other page, the cave texture and the portrait backdrop are decoded on a
// worker thread once something shows them and stored in the frames after (until then the image
// is empty and a sprite on it draws nothing).
void start_game_assets(dunavrel_engine::World& world);
// Asks for every page still missing, waits for the workers and stores them all (tests and
// pictures that need them all). Nothing happens when the pages are all in.
void finish_page_loading(dunavrel_engine::World& world);
// Waits for the pages and pictures already asked for (those held back for the first frame too)
// and stores them, asking for none more: a picture saved now shows every sprite that came into
// view a frame or more before it, and no page that nothing shows is decoded for it.
void finish_pages_asked_for(dunavrel_engine::World& world);
// Pages in the image store so far, out of `PAGE_COUNT`.
size_t pages_loaded(const dunavrel_engine::World& world);
// Pages and pictures handed to the decoding workers so far. Those shown before the first frame
// is drawn are handed over after it, so that decoding them leaves the cores to that frame.
size_t pages_asked_for(const dunavrel_engine::World& world);

// Decodes one embedded WebP file with the default sampler into `images`; a decoding failure
// stops the program with `failure` followed by the decoder's text.
render::Handle<render::Image> load_embedded_webp(render::Assets<render::Image>& images,
                                                 std::span<const uint8_t> bytes,
                                                 std::string_view failure);

// The embedded WebP file of atlas page `page`; none past the page table.
std::optional<std::span<const uint8_t>> page_webp(size_t page);

// The sampler of the pages and backgrounds: linear filtering with mipmaps, clamped.
render::Sampler default_sampler();

// Page and entry of a sprite index; an index past the table reads page 0, entry 0.
SpriteEntry sprite_entry(uint64_t index);

// The page record that shows a sprite: its page, page 0 when that page is not loaded, or the
// main sheet when no page is.
AtlasPage resolve_page(const GameAssets& assets, uint32_t page);

// A world sprite of the picture at the page's world scale (opaque white, no flips).
render::Sprite atlas_sprite(const GameAssets& assets, uint64_t index);

// A UI image showing the picture (opaque white, no flips); the caller's node sizes it.
ui::ImageNode atlas_image(const GameAssets& assets, uint64_t index);
// The same before the assets are built (none): the image names the picture's entry only.
ui::ImageNode atlas_image(const GameAssets* assets, uint64_t index);
// The game's assets, or an empty set (drawing nothing) before they load: one shared empty set,
// never a copy.
[[nodiscard]] const GameAssets& game_or_empty(const GameAssets* game);
// Russo One once the assets are built; Barlow Bold, the default font, before (none).
[[nodiscard]] dunavrel_engine::text::FontHandle display_font(const GameAssets* assets);

// A frame picture drawn nine-sliced behind its siblings over its whole parent.
struct AtlasIconNode {
    ui::Node node;
    ui::ZIndex z_index;
    ui::Pickable pickable;
    ui::ImageNode image;
};
// `border` is in logical pixels: each corner covers that much.
AtlasIconNode atlas_icon_node(const GameAssets& assets, uint64_t index,
                              const render::LinearColor& color, float border);
// The same before the assets are built (none).
AtlasIconNode atlas_icon_node(const GameAssets* assets, uint64_t index,
                              const render::LinearColor& color, float border);

// Width and height of the picture in world units, from the tables alone; (16, 16) past the table.
std::pair<float, float> sprite_world_size(uint64_t index);

// True when the image does not show exactly that picture of `assets`. Before the pages are
// loaded (none in `assets`) only the entry counts.
bool atlas_image_stale(const GameAssets& assets, const ui::ImageNode& image, uint64_t index);
// Points the image at the picture when it is stale; only its image and atlas are written.
void set_atlas_image(const GameAssets& assets, ui::ImageNode& image, uint64_t index);

}  // namespace dunavrel_client::assets
