// The hub's map pictures and registered maps: each distinct text read, painted or compiled once,
// found again by the SHA-256 of the whole text; the pictures kept up to a limit, the least
// recently used dropped with its image.
#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "client/src/maps/editor/canvas/canvas.hpp"
#include "client/src/maps/editor/editor.hpp"
#include "client/src/maps/editor/hub/art.hpp"
#include "client/src/maps/editor/hub/hub.hpp"
#include "client/src/maps/editor/inputs.hpp"
#include "core/src/maps/custom/read.hpp"
#include "core/src/state/utf8.hpp"

namespace dunavrel_client::editor::hub_art {
namespace {

namespace render = dunavrel_engine::render;

// With one pixel a cell, these two bounds keep a preview's picture within 64 x 64 pixels, however
// long its text is.
constexpr size_t PREVIEW_LINES = 64;
constexpr size_t PREVIEW_CHARS = 64;
// Maps below this many cells on both sides are painted three pixels a cell.
constexpr int32_t BIG_SIDE = 22;

// Hashes the tag, a 0xFF byte, the text and another 0xFF. That byte does not occur in valid UTF-8,
// so tag and text cannot run into each other. The tags "corpo" and "previa" keep a body and a
// preview with equal text apart, and the empty tag serves the registrations.
TextKey key_of(std::string_view tag, std::string_view text) {
    std::string bytes;
    bytes.reserve(tag.size() + text.size() + 2);
    if (!tag.empty()) {
        bytes.append(tag);
        bytes.push_back(static_cast<char>(0xFF));
    }
    bytes.append(text);
    bytes.push_back(static_cast<char>(0xFF));
    return dunavrel_core::sha256_id16(bytes);
}

// Finding a picture also counts as using it. The old clock value is erased from `by_use` before it
// is overwritten, since it is the key there: a picture last used at 5, found when the clock is 9,
// moves from 5 to 10.
std::optional<MapArt> cached(Thumbs& thumbs, const TextKey& key) {
    const auto found = thumbs.pictures.find(key);
    if (found == thumbs.pictures.end()) return std::nullopt;
    thumbs.by_use.erase(found->second.used);
    found->second.used = ++thumbs.clock;
    thumbs.by_use.emplace(found->second.used, key);
    return found->second.art;
}

// Paints the rows, hands the image to `images` and records it in both tables, then drops the
// oldest pictures past the limit. Callers look in the cache first and come here on a miss.
MapArt store(render::Assets<render::Image>& images, Thumbs& thumbs, const TextKey& key,
             const std::vector<std::u32string>& rows, uint8_t style, uint32_t scale) {
    MapPicture painted = paint_map_picture(rows, style, scale);
    render::Image image;
    image.width = painted.width;
    image.height = painted.height;
    image.format = render::ImageFormat::Rgba8Srgb;
    image.data = std::move(painted.pixels);
    // Only the pixels were moved out of `painted`, so its width and height can still be read.
    const MapArt art{images.add(std::move(image)), painted.width, painted.height, scale, style};
    // A picture already held under this key is taken out of both tables and its image released;
    // merely overwriting the entry would leave its image and its old use behind.
    if (const auto old = thumbs.pictures.find(key); old != thumbs.pictures.end()) {
        thumbs.by_use.erase(old->second.used);
        if (old->second.art.image != art.image) images.remove(old->second.art.image);
        thumbs.pictures.erase(old);
    }
    // The clock goes up before each use, so no two pictures share a value, and `by_use` holds one
    // entry for each picture. Code that changes one table has to change the other.
    const uint64_t used = ++thumbs.clock;
    thumbs.pictures.emplace(key, Thumbs::Picture{art, used});
    thumbs.by_use.emplace(used, key);
    // The new picture has the highest clock value and so is the last candidate. Going from 1000 to
    // 1001 pictures drops one.
    while (thumbs.pictures.size() > PICTURE_LIMIT && !thumbs.by_use.empty()) {
        const auto oldest = thumbs.by_use.begin();
        const auto picture = thumbs.pictures.find(oldest->second);
        if (picture != thumbs.pictures.end()) {
            images.remove(picture->second.art.image);
            thumbs.pictures.erase(picture);
        }
        // Erased after the key it holds has been used, and even when no picture was found, so each
        // pass shortens `by_use` and the loop ends.
        thumbs.by_use.erase(oldest);
    }
    return art;
}

std::u32string preview_line_chars(std::string_view line, size_t limit) {
    std::u32string out;
    size_t i = 0;
    // The limit counts characters, not bytes: "é" takes two bytes but one place. The loop relies
    // on `decode_utf8_at` moving `i` past what it read.
    while (i < line.size() && out.size() < limit)
        out.push_back(dunavrel_core::decode_utf8_at(line, i));
    return out;
}

}  // namespace

std::optional<MapArt> map_art_from_text(render::Assets<render::Image>& images, Thumbs& thumbs,
                                        std::string_view text) {
    const TextKey key = key_of("corpo", text);
    if (auto art = cached(thumbs, key)) return art;
    const auto doc = dunavrel_core::read_custom_map(text);
    // Tested before the casts to `size_t` below, which would turn a negative height into a huge
    // row count.
    if (!doc || doc->height <= 0 || doc->width <= 0) return std::nullopt;
    std::vector<std::u32string> rows(static_cast<size_t>(doc->height));
    for (int32_t y = 0; y < doc->height; ++y) {
        rows[static_cast<size_t>(y)].reserve(static_cast<size_t>(doc->width));
        for (int32_t x = 0; x < doc->width; ++x)
            rows[static_cast<size_t>(y)].push_back(doc->char_at(x, y));
    }
    // Both sides must be below 22 for the larger scale: 21 x 13 cells give 63 x 39 pixels, while
    // 22 x 13 cells give 22 x 13.
    const uint32_t scale = doc->width < BIG_SIDE && doc->height < BIG_SIDE ? 3 : 1;
    return store(images, thumbs, key, rows, doc->tema, scale);
}

std::optional<std::vector<std::u32string>> preview_rows(std::string_view preview) {
    std::vector<std::u32string> rows;
    size_t start = 0;
    while (start < preview.size() && rows.size() < PREVIEW_LINES) {
        size_t end = preview.find('\n', start);
        const bool last = end == std::string_view::npos;
        if (last) end = preview.size();
        std::string_view line = preview.substr(start, end - start);
        // A '\r' is removed just before a line break; at the end of a text without a final break
        // it stays as a character.
        if (!last && !line.empty() && line.back() == '\r') line.remove_suffix(1);
        rows.push_back(preview_line_chars(line, PREVIEW_CHARS));
        // Steps over the break. After the last line this passes the end and stops the loop, and a
        // final "\n" adds no empty row, whereas an empty line in the middle does.
        start = end + 1;
    }
    size_t chars = 0;
    size_t walls = 0;
    size_t widest = 0;
    for (const std::u32string& row : rows) {
        chars += row.size();
        walls += static_cast<size_t>(std::count(row.begin(), row.end(), U'#'));
        widest = std::max(widest, row.size());
    }
    // The 90% test in whole numbers: with 100 characters, 90 walls give 900 >= 900 and no picture,
    // 89 give 890 and one is painted. An empty preview gives 0 >= 0, so it ends here too. The
    // counts are taken before the filling below, whose walls would otherwise tip the balance.
    if (walls * 10 >= chars * 9) return std::nullopt;
    // Makes the rows a rectangle: "#.#" followed by "#" becomes "#.#" and "###".
    for (std::u32string& row : rows) row.resize(widest, U'#');
    return rows;
}

std::optional<MapArt> map_art_of_card(render::Assets<render::Image>& images, Thumbs& thumbs,
                                      const api::LevelCard& card) {
    // A body is looked up under the same key as a draft's text, so a published map and a draft
    // with identical text share one picture. A body that does not read gives none, without turning
    // to the preview.
    if (card.corpo) return map_art_from_text(images, thumbs, *card.corpo);
    if (!card.preview) return std::nullopt;
    const TextKey key = key_of("previa", *card.preview);
    if (auto art = cached(thumbs, key)) return art;
    const auto rows = preview_rows(*card.preview);
    if (!rows) return std::nullopt;
    return store(images, thumbs, key, *rows, 255, 1);
}

// Leaves the clock and the use order untouched, so building the hub does not affect which picture
// is dropped next; that is decided by the calls in `prepare_hub_art`. The tag must match the one
// in `map_art_from_text`.
std::optional<MapArt> find_map_art_of_text(const Thumbs& thumbs, std::string_view text) {
    const auto found = thumbs.pictures.find(key_of("corpo", text));
    if (found == thumbs.pictures.end()) return std::nullopt;
    return found->second.art;
}

// Has to choose between body and preview in the same order as `map_art_of_card`, or it would look
// under a key that was not filled.
std::optional<MapArt> find_map_art_of_card(const Thumbs& thumbs, const api::LevelCard& card) {
    if (card.corpo) return find_map_art_of_text(thumbs, *card.corpo);
    if (!card.preview) return std::nullopt;
    const auto found = thumbs.pictures.find(key_of("previa", *card.preview));
    if (found == thumbs.pictures.end()) return std::nullopt;
    return found->second.art;
}

// A text not tried yet and one that failed give the same answer here; `registered_map_for_text`
// does tell them apart.
std::optional<dunavrel_core::MapId> find_registered_map(const Thumbs& thumbs,
                                                        std::string_view text) {
    const auto found = thumbs.registrations.find(key_of({}, text));
    if (found == thumbs.registrations.end()) return std::nullopt;
    return found->second;  // none for a text that did not build
}

const dunavrel_core::CustomMap* registered_map_for_text(dunavrel_engine::World& world,
                                                        Thumbs& thumbs, std::string_view text) {
    const TextKey key = key_of({}, text);
    // The table keeps the map's identity, not a pointer, so a known text is looked up afresh among
    // the known maps each time.
    if (const auto found = thumbs.registrations.find(key); found != thumbs.registrations.end())
        return found->second ? inputs::hub_known_map(world, *found->second) : nullptr;
    const dunavrel_core::CustomMap* map = inputs::register_hub_map_text(world, text);
    // A failure is stored as an empty entry, which is what makes the lookup above return null next
    // time without compiling again.
    thumbs.registrations.emplace(key, map != nullptr ? std::optional(map->id) : std::nullopt);
    return map;
}

// Other kinds keep the defaults of `ThumbSetup`: mode 0 and three bots. For battle royale the
// width decides the bots, which with the one player make 8, 16, 24 or 32; a width outside the four
// gives no bots.
ThumbSetup custom_thumb_setup(uint8_t variant, const dunavrel_core::CustomMap& map) {
    ThumbSetup setup;
    setup.map = map.id;
    setup.variant = variant;
    if (map.kind == dunavrel_core::CustomMapKind::Br) {
        setup.mode = 4;
        switch (map.layout.width) {
            case 31:
                setup.bots = 7;
                break;
            case 45:
                setup.bots = 15;
                break;
            case 55:
                setup.bots = 23;
                break;
            case 63:
                setup.bots = 31;
                break;
            default:
                setup.bots = 0;
        }
    }
    return setup;
}

}  // namespace dunavrel_client::editor::hub_art

namespace dunavrel_client::editor::hub_art {

// Works in two phases. First the pictures are made while the image and picture tables are held,
// and the texts to register are merely collected. Then the maps are registered, which needs the
// whole world. Without either table nothing is done.
void prepare_hub_art(dunavrel_engine::World& world) {
    if (!world.contains_resource<render::Assets<render::Image>>() ||
        !world.contains_resource<Thumbs>())
        return;
    const auto* state = world.get_resource<community::CommunityState>();
    const auto* drafts = world.get_resource<Drafts>();
    const auto* editor = world.get_resource<Editor>();
    // Copies of the texts, so the second phase does not depend on cards or drafts staying in place
    // while the world is written to.
    std::vector<std::string> to_register;
    {
        auto images = world.resource_mut<render::Assets<render::Image>>();
        auto thumbs = world.resource_mut<Thumbs>();
        render::Assets<render::Image>& store = *images;
        if (state != nullptr) {
            for (const api::LevelCard& card : state->cards)
                (void)map_art_of_card(store, *thumbs, card);
            for (const api::MyLevel& mine : state->my_maps)
                (void)map_art_of_card(store, *thumbs, mine.card);
            if (state->opened && state->opened->detail) {
                const api::LevelCard& card = state->opened->detail->card;
                (void)map_art_of_card(store, *thumbs, card);
                if (card.corpo) to_register.push_back(*card.corpo);
            }
        }
        if (drafts != nullptr)
            for (const Draft& d : drafts->list) (void)map_art_from_text(store, *thumbs, d.body);
        if (editor != nullptr && editor->hub_tab == 2)
            for (const std::string& text : hub::create_card_texts(*editor))
                (void)map_art_from_text(store, *thumbs, text);
        // The selected entry of My maps is the one whose registered map its panel shows.
        if (editor != nullptr && editor->hub_tab == 1) {
            const std::span<const Draft> list =
                drafts != nullptr ? std::span<const Draft>(drafts->list) : std::span<const Draft>{};
            const size_t published = state != nullptr ? state->my_maps.size() : 0;
            if (const auto shown = hub::shown_my_maps_entry(editor->selected, list, published)) {
                // Kind 0 names a draft by its id. Otherwise `id` is an index into `my_maps`, and
                // this relies on `shown_my_maps_entry` returning one below `published`, which is 0
                // when there is no community state to read.
                if (shown->kind == 0) {
                    for (const Draft& d : list)
                        if (d.id == shown->id) to_register.push_back(d.body);
                } else if (const auto& corpo = state->my_maps[shown->id].card.corpo) {
                    to_register.push_back(*corpo);
                }
            }
        }
    }
    // With nothing to register, the tables stay where they are.
    if (to_register.empty()) return;
    // Registering writes the known maps: the tables are taken out meanwhile.
    Thumbs thumbs = std::move(*world.resource_mut<Thumbs>());
    for (const std::string& text : to_register) (void)registered_map_for_text(world, thumbs, text);
    // Puts the tables back in place of the emptied ones. Leaving before this line would lose the
    // pictures and registrations worked out so far.
    world.insert_resource(std::move(thumbs));
}

}  // namespace dunavrel_client::editor::hub_art
