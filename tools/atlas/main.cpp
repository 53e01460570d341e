// The atlas generator: resolves every sprite index to its page and entry, packs the pages,
// paints their pictures on worker threads, and writes the WebP pages, the C++ sources of the
// sprite, rectangle and page tables, and the header that names the pages and the sprite ranges.
// It also writes census.txt: for each family of pictures (each enemy kind, the trapped miners,
// each boss drawn as its own creature, each other boss page, the stories, the map tiles, the
// campaign effects) its entries and its distinct pictures. Usage: atlas_gen OUT_DIR
#include <webp/encode.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "tools/atlas/boss_art.hpp"
#include "tools/atlas/campaign_fx.hpp"
#include "tools/atlas/catalogue.hpp"
#include "tools/atlas/enemy_cast.hpp"
#include "tools/atlas/ids.hpp"
#include "tools/atlas/looks.hpp"
#include "tools/atlas/pack.hpp"
#include "tools/atlas/page_runs.hpp"
#include "tools/atlas/pages.hpp"
#include "tools/atlas/paint.hpp"

namespace {

using namespace dunavrel_tools::atlas;

// One past the highest index of the page runs.
constexpr uint32_t sprite_count() {
    // Takes the highest end of a run, not the sum of the counts, so the order of the runs does not
    // matter: runs of 10 from 0 and 5 from 10 give 15. Gaps still count here and are caught later
    // by build_table.
    uint32_t n = 0;
    for (const PageRun& run : PAGE_RUNS) n = std::max(n, uint32_t{run.first} + run.count);
    return n;
}

constexpr uint32_t SPRITES = sprite_count();

// Where a sprite index finds its picture: a page number and an entry on that page. Page 0xFF means
// not assigned yet; build_table relies on it to notice both overlaps and gaps, so no real page may
// have number 255.
struct Entry {
    uint8_t page = 0xFF;
    uint16_t sub = 0;
};

// The two vectors run in parallel by entry number: rects[s] is the place on the page and owner[s]
// the sprite index painted there.
struct PageLayout {
    std::vector<Rect> rects;
    // The sprite index whose picture each entry shows: the lowest of those naming it, a picture
    // the game names before any other.
    std::vector<uint32_t> owner;
};

// The result is false whatever the message, so a bool function can report and stop in one return.
// In main, `fail(...) ? 0 : 1` therefore gives exit code 1.
bool fail(const std::string& why) {
    std::fprintf(stderr, "atlas_gen: %s\n", why.c_str());
    return false;
}

bool build_table(std::vector<Entry>& table) {
    table.assign(SPRITES, {});
    for (const PageRun& run : PAGE_RUNS)
        for (uint32_t k = 0; k < run.count; ++k) {
            // Index and entry advance together through a run: with first 100 and first_entry 4,
            // index 102 gets entry 6.
            const uint32_t i = run.first + k;
            if (i >= SPRITES || table[i].page != 0xFF)
                return fail("page runs overlap at " + std::to_string(i));
            table[i] = {run.page, static_cast<uint16_t>(run.first_entry + k)};
        }
    // A second pass is needed for gaps, since an index that no run covers is not visited by the
    // loop above.
    for (uint32_t i = 0; i < SPRITES; ++i)
        if (table[i].page == 0xFF) return fail("sprite index without a page: " + std::to_string(i));
    return true;
}

// Chooses an owner for each entry, gives the entry its size, then packs the page. It needs the
// full table from build_table, because the page number of each sprite indexes PAGES directly. On
// failure the message is printed and `pages` may be half filled.
bool layout_pages(const std::vector<Entry>& table, std::vector<PageLayout>& pages) {
    pages.assign(PAGES.size(), {});
    for (size_t p = 0; p < PAGES.size(); ++p) pages[p].owner.assign(PAGES[p].rects, UINT32_MAX);
    for (uint32_t i = 0; i < SPRITES; ++i) {
        const Entry e = table[i];
        if (e.sub >= PAGES[e.page].rects)
            return fail("entry beyond its page at " + std::to_string(i));
        uint32_t& owner = pages[e.page].owner[e.sub];
        // Indices come in rising order, so the first one stays unless it is unnamed and a named
        // one follows. If 5 is unnamed and 9 and 12 are named, the owner goes from 5 to 9 and
        // stays there.
        if (owner == UINT32_MAX || (named_picture(i) && !named_picture(owner))) owner = i;
    }
    for (size_t p = 0; p < PAGES.size(); ++p) {
        const PageSpec& spec = PAGES[p];
        std::vector<PackItem> items(spec.rects, PackItem{spec.cell_w, spec.cell_h, std::nullopt});
        // An entry without an owner would have no picture to size or paint. This check must come
        // before the next loop, which passes the owner to picture_of.
        for (uint16_t s = 0; s < spec.rects; ++s)
            if (pages[p].owner[s] == UINT32_MAX)
                return fail(std::string(spec.name) + ": entry " + std::to_string(s) +
                            " has no sprite index");
        // The size depends on the owner's kind: 64 by 64 for icons, cells and full-scale campaign
        // effects, then a size of the kind's own, and otherwise the page's cell size set above.
        for (uint16_t s = 0; s < spec.rects; ++s)
            if (const Kind k = picture_of(pages[p].owner[s], static_cast<uint32_t>(p)).kind;
                square_icon(k) || cell_picture(k) || (k == Kind::CampaignFx && spec.scale == 1.0f))
                items[s] = PackItem{64, 64, std::nullopt};
            else if (const auto size = own_size(k))
                items[s] = PackItem{size->w, size->h, std::nullopt};
        // Fixed places go in last, because the loop above replaces whole items and would reset
        // `fixed` to nullopt.
        for (const FixedRect& f : FIXED_RECTS)
            if (f.page == p) items[f.entry].fixed = Rect{f.x, f.y, f.w, f.h};
        auto packed = pack_page(PAGE_WIDTH, spec.height, items);
        if (!packed) return fail(std::string(spec.name) + ": " + packed.error());
        pages[p].rects = std::move(*packed);
    }
    return true;
}

// Paints each entry on a canvas of its own, as large as its rectangle, and copies just that area
// to the page. Apart from the shared read-only tables it works on local data, which lets several
// pages be painted at once.
std::vector<uint8_t> paint_page(size_t p, const PageLayout& layout) {
    const PageSpec& spec = PAGES[p];
    // Zero bytes leave the space between the entries fully transparent.
    std::vector<uint8_t> rgba(size_t{PAGE_WIDTH} * spec.height * 4, 0);
    for (size_t s = 0; s < layout.rects.size(); ++s) {
        const Rect& r = layout.rects[s];
        const uint32_t index = layout.owner[s];
        Canvas canvas(r.w, r.h);
        paint_picture(canvas, picture_of(index, static_cast<uint32_t>(p)), index);
        for (int y = 0; y < r.h; ++y)
            for (int x = 0; x < r.w; ++x) {
                const Rgba c = canvas.get(x, y);
                // Four bytes a pixel, rows from the top. For a rectangle at (8, 2), its pixel (3,
                // 1) is page pixel (11, 3), at byte 3 * PAGE_WIDTH * 4 + 44.
                uint8_t* d = &rgba[(size_t{r.y} + y) * PAGE_WIDTH * 4 + (size_t{r.x} + x) * 4];
                d[0] = c.r;
                d[1] = c.g;
                d[2] = c.b;
                d[3] = c.a;
            }
    }
    return rgba;
}

// A hash of each entry's pixels on a painted page (FNV-1a over its rows).
std::vector<uint64_t> entry_hashes(const std::vector<uint8_t>& rgba, const PageLayout& layout) {
    std::vector<uint64_t> out;
    out.reserve(layout.rects.size());
    // The position of the rectangle does not enter the hash, so the same picture at two places on
    // a page, or on two pages, gives the same value. The census counts on that.
    for (const Rect& r : layout.rects) {
        uint64_t h = 1469598103934665603ull;
        for (int y = 0; y < r.h; ++y)
            for (int x = 0; x < r.w * 4; ++x) {
                h ^= rgba[(size_t{r.y} + y) * PAGE_WIDTH * 4 + size_t{r.x} * 4 + x];
                h *= 1099511628211ull;
            }
        out.push_back(h);
    }
    return out;
}

// The family a sprite index's picture belongs to in the census; empty for the rest.
std::string census_family(uint32_t index, uint32_t page) {
    // The order of the tests decides the family. Runs found by index come before the kind, and a
    // boss with art of its own is named before the general boss page. Kind::Enemy comes last, for
    // creatures that no cast run claims.
    if (fx_run(index) != nullptr) return "campaign effects";
    if (const CastRun* run = cast_run(index))
        return std::string(run->foe == Foe::Captive ? "" : "enemy ") +
               std::string(FOE_IDS[static_cast<size_t>(run->foe)]);
    const Kind kind = picture_of(index, page).kind;
    if (const std::string_view boss = boss_art_of(index); !boss.empty())
        return "boss " + std::string(boss);
    if (kind == Kind::Boss) return "boss " + std::string(PAGES[page].name);
    if (kind == Kind::Story || kind == Kind::StoryPortrait) return "stories";
    if (kind == Kind::RegionTile) return "map tiles";
    if (kind == Kind::MapPiece) return map_family(index);
    if (kind == Kind::Flame) return "flames";
    if (kind == Kind::CrystalCell) return "crystals";
    if (kind == Kind::Support) return "timber supports";
    if (const std::string scenery = scenery_family(index); !scenery.empty()) return scenery;
    if (kind == Kind::HudIcon) return "campaign hud icons";
    if (kind == Kind::EdgeArrow || kind == Kind::YouMarker) return "battle royale markers";
    if (kind == Kind::RaceExtra) return "crew card portraits";
    if (kind == Kind::Enemy) return "creature pages, unnamed";
    return "";
}

// The census of the pictures: for each family, how many sprite indices it has and how many
// distinct pictures they show (told apart by their pixels).
std::string census(const std::vector<Entry>& table,
                   const std::vector<std::vector<uint64_t>>& hashes) {
    // The map keeps the families sorted by name, so the census lists them in a steady order. The
    // set drops repeated hashes: three indices that show two pictures are listed as 3 -> 2.
    std::map<std::string, std::pair<uint32_t, std::set<uint64_t>>> families;
    for (uint32_t i = 0; i < SPRITES; ++i) {
        const std::string family = census_family(i, table[i].page);
        if (family.empty()) continue;
        auto& [entries, pictures] = families[family];
        ++entries;
        pictures.insert(hashes[table[i].page][table[i].sub]);
    }
    std::ostringstream o;
    o << "# family: entries -> distinct pictures\n";
    for (const auto& [family, count] : families)
        o << family << ": " << count.first << " -> " << count.second.size() << "\n";
    return o.str();
}

// Returns the WebP bytes, or an empty vector on failure; the callers test for empty and do not
// write off the failure as a blank page.
std::vector<uint8_t> encode(const std::vector<uint8_t>& rgba, uint32_t width, uint32_t height) {
    WebPConfig config;
    WebPConfigInit(&config);
    config.lossless = 1;
    config.method = 0;  // fast: the pages are flat pixel art and compress well anyway
    config.quality = 25;
    // Lets the encoder change the colour under fully transparent pixels, which do not show, for a
    // smaller file.
    config.exact = 0;
    WebPPicture pic;
    WebPPictureInit(&pic);
    pic.use_argb = 1;
    pic.width = static_cast<int>(width);
    pic.height = static_cast<int>(height);
    std::vector<uint8_t> out;
    if (!WebPPictureImportRGBA(&pic, rgba.data(), static_cast<int>(width * 4))) return out;
    WebPMemoryWriter writer;
    WebPMemoryWriterInit(&writer);
    pic.writer = WebPMemoryWrite;
    pic.custom_ptr = &writer;
    // The bytes are copied out before the writer is cleared, since clearing frees its memory.
    if (WebPEncode(&config, &pic)) out.assign(writer.mem, writer.mem + writer.size);
    WebPMemoryWriterClear(&writer);
    WebPPictureFree(&pic);
    return out;
}

// Writes the file; with `keep_same`, not when it already holds the text, so that what is built
// from it stays built. (The pages' source is always written: the pages it embeds are no
// dependency its compiler sees.)
bool write_file(const std::string& path, const std::string& text, bool keep_same = false) {
    if (keep_same) {
        std::ifstream old(path, std::ios::binary);
        const std::string held((std::istreambuf_iterator<char>(old)),
                               std::istreambuf_iterator<char>());
        // The test of the stream tells a missing file from an empty one: both read as an empty
        // string, but a missing file must still be written.
        if (old && held == text) return true;
    }
    std::ofstream file(path, std::ios::binary);
    file << text;
    return static_cast<bool>(file);
}

std::string tables_source(const std::vector<Entry>& table, const std::vector<PageLayout>& pages) {
    std::ostringstream o;
    o << "// Made by tools/atlas at build time: the sprite, rectangle and page tables.\n"
         "#include \"client/src/base/assets/atlas_tables.hpp\"\n\n"
         "namespace dunavrel_client::assets {\nnamespace {\n\n";
    // These arrays come first in the generated source because SHEET_RECTS, at its end, refers to
    // them by the names PAGE_0, PAGE_1 and so on.
    for (size_t p = 0; p < pages.size(); ++p) {
        o << "constexpr SpriteRect PAGE_" << p << "[] = {\n";
        for (const Rect& r : pages[p].rects)
            o << "{" << r.x << "," << r.y << "," << r.w << "," << r.h << "},\n";
        o << "};\n";
    }
    o << "\n}  // namespace\n\nconst std::array<SpriteEntry, SPRITE_COUNT> SPRITE_TABLE = {{\n";
    // The page number is widened to int because a stream prints a uint8_t as a character: page 10
    // would come out as a line break.
    for (uint32_t i = 0; i < SPRITES; ++i)
        o << "{" << int{table[i].page} << ",0," << table[i].sub << "},\n";
    o << "}};\n\nconst std::array<SpriteRect, SPRITE_COUNT> SPRITE_RECTS = {{\n";
    // Repeats the rectangle of each sprite's entry under the sprite index, so sprites that share
    // an entry get equal rows.
    for (uint32_t i = 0; i < SPRITES; ++i) {
        const Rect& r = pages[table[i].page].rects[table[i].sub];
        o << "{" << r.x << "," << r.y << "," << r.w << "," << r.h << "},\n";
    }
    o << "}};\n\nconst std::array<AtlasSheet, PAGE_COUNT> ATLAS_SHEETS = {{\n";
    for (const PageSpec& s : PAGES)
        o << "{\"" << s.name << "\", " << PAGE_WIDTH << ", " << s.height << ", "
          << (s.scale == 1.0f ? "1.0f" : "0.5f") << "},\n";
    o << "}};\n\nconst std::array<std::span<const SpriteRect>, PAGE_COUNT> SHEET_RECTS = {{\n";
    for (size_t p = 0; p < pages.size(); ++p) o << "PAGE_" << p << ",\n";
    o << "}};\n\n}  // namespace dunavrel_client::assets\n";
    return o.str();
}

// The lobby background: the lamp-lit gallery behind the menu's stage, opaque.
std::vector<uint8_t> lobby_background(uint32_t width, uint32_t height) {
    Canvas canvas(static_cast<int>(width), static_cast<int>(height));
    paint_lobby(canvas, width * 7 + height);
    std::vector<uint8_t> rgba(size_t{width} * height * 4);
    for (uint32_t y = 0; y < height; ++y)
        for (uint32_t x = 0; x < width; ++x) {
            const Rgba c = canvas.get(static_cast<int>(x), static_cast<int>(y));
            uint8_t* d = &rgba[(size_t{y} * width + x) * 4];
            d[0] = c.r;
            d[1] = c.g;
            d[2] = c.b;
            // The canvas alpha is ignored, which keeps the background opaque even where nothing
            // was painted.
            d[3] = 255;
        }
    return encode(rgba, width, height);
}

// Builds an assembler statement that places a file in read-only data between two labels. The
// second label stands right after the last byte, so the pair gives the length. The doubled
// backslashes leave a `\n` in the generated source, which its compiler turns into line breaks for
// the assembler.
std::string incbin(const std::string& sym, const std::string& path) {
    return "__asm__(\".section .rodata\\n.balign 16\\n.global " + sym + "\\n" + sym +
           ":\\n.incbin \\\"" + path + "\\\"\\n.global " + sym + "_end\\n" + sym +
           "_end:\\n.previous\\n\");\n";
}

std::string pages_source(const std::string& dir) {
    std::ostringstream o;
    o << "// Made by tools/atlas at build time: the atlas page files, embedded by the assembler.\n"
         "#include \"client/src/base/assets/atlas_embed.hpp\"\n\n";
    for (size_t p = 0; p < PAGES.size(); ++p) {
        const std::string sym = "dunavrel_atlas_page_" + std::to_string(p);
        o << incbin(sym, dir + "/" + std::string(PAGES[p].name) + ".webp");
    }
    o << incbin("dunavrel_lobby", dir + "/lobby.webp")
      << incbin("dunavrel_lobby_mobile", dir + "/lobby_mobile.webp");
    // C linkage keeps the names unmangled, so that they match the assembler labels.
    o << "\nextern \"C\" {\n";
    for (size_t p = 0; p < PAGES.size(); ++p)
        o << "extern const uint8_t dunavrel_atlas_page_" << p << "[], dunavrel_atlas_page_" << p
          << "_end[];\n";
    o << "extern const uint8_t dunavrel_lobby[], dunavrel_lobby_end[], dunavrel_lobby_mobile[], "
         "dunavrel_lobby_mobile_end[];\n";
    o << "}\n\nnamespace dunavrel_client::assets::atlas_embed {\nnamespace {\n\n"
         "const EmbeddedPage PAGES[] = {\n";
    for (size_t p = 0; p < PAGES.size(); ++p)
        o << "{\"" << PAGES[p].name << "\", {dunavrel_atlas_page_" << p << ", dunavrel_atlas_page_"
          << p << "_end}},\n";
    o << "};\n\n}  // namespace\n\nstd::span<const EmbeddedPage> embedded_pages() { return PAGES; "
         "}\n\n"
         "std::span<const uint8_t> lobby_background_webp() { return {dunavrel_lobby, "
         "dunavrel_lobby_end}; }\n"
         "std::span<const uint8_t> lobby_background_mobile_webp() {\n"
         "    return {dunavrel_lobby_mobile, dunavrel_lobby_mobile_end};\n}\n\n"
         "}  // namespace dunavrel_client::assets::atlas_embed\n";
    return o.str();
}

}  // namespace

// Exit codes: 0 when everything is written, 1 when a check or a write fails, 2 for wrong usage.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: atlas_gen OUT_DIR\n");
        return 2;
    }
    const std::string dir = argv[1];
    std::vector<Entry> table;
    std::vector<PageLayout> pages;
    if (!check_names(SPRITES) || !build_table(table) || !layout_pages(table, pages)) return 1;

    // The largest pages first, so the threads finish together.
    std::vector<size_t> order(PAGES.size());
    for (size_t p = 0; p < order.size(); ++p) order[p] = p;
    std::stable_sort(order.begin(), order.end(), [](size_t a, size_t b) {
        return PAGES[a].height * PAGES[a].rects > PAGES[b].height * PAGES[b].rects;
    });
    std::atomic<size_t> next{0};
    std::atomic<bool> ok{true};
    // Sized before the threads start, so each worker writes only the element of its own page and
    // needs no lock.
    std::vector<std::vector<uint64_t>> hashes(PAGES.size());
    // hardware_concurrency may return 0 when the number is unknown, so at least one worker is
    // forced.
    const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
    std::vector<std::thread> workers;
    for (unsigned t = 0; t < threads; ++t)
        workers.emplace_back([&] {
            // fetch_add gives each position to one worker. A worker ends when its number reaches
            // the page count.
            for (size_t k; (k = next.fetch_add(1)) < order.size();) {
                const size_t p = order[k];
                const std::vector<uint8_t> rgba = paint_page(p, pages[p]);
                hashes[p] = entry_hashes(rgba, pages[p]);
                const std::vector<uint8_t> webp = encode(rgba, PAGE_WIDTH, PAGES[p].height);
                std::ofstream file(dir + "/" + std::string(PAGES[p].name) + ".webp",
                                   std::ios::binary);
                file.write(reinterpret_cast<const char*>(webp.data()),
                           static_cast<std::streamsize>(webp.size()));
                // A failure only sets the flag; the other pages go on, and main reports it once
                // after the join.
                if (webp.empty() || !file) ok = false;
            }
        });
    // All workers must end before `ok` is judged and the census reads `hashes`.
    for (std::thread& w : workers) w.join();
    if (!ok) return fail("cannot encode or write a page") ? 0 : 1;
    for (const auto& [file, w, h] :
         {std::tuple{"lobby.webp", 1280u, 720u}, std::tuple{"lobby_mobile.webp", 720u, 1280u}}) {
        const std::vector<uint8_t> webp = lobby_background(w, h);
        std::ofstream out(dir + "/" + file, std::ios::binary);
        out.write(reinterpret_cast<const char*>(webp.data()),
                  static_cast<std::streamsize>(webp.size()));
        if (webp.empty() || !out) return fail("cannot write the lobby backgrounds") ? 0 : 1;
    }
    if (!write_file(dir + "/atlas_tables.cpp", tables_source(table, pages), true) ||
        !write_file(dir + "/atlas_pages.cpp", pages_source(dir)) ||
        !write_file(dir + "/sprite_ids.hpp", ids_header(SPRITES), true) ||
        !write_file(dir + "/census.txt", census(table, hashes)))
        return fail("cannot write the sources") ? 0 : 1;
    return 0;
}
