// Map identity and fingerprints through SHA-256, and the official fingerprint list.
#include "core/src/maps/custom/id.hpp"

#include <openssl/evp.h>

#include <algorithm>
#include <mutex>
#include <tuple>

#include "core/src/campaign/campaign_source.hpp"
#include "core/src/maps/builtin_texts.hpp"
#include "core/src/maps/custom/new.hpp"
#include "core/src/maps/custom/write.hpp"
#include "core/src/state/check.hpp"
#include "core/src/state/layout.hpp"

namespace dunavrel_core {
namespace {

// The character a layout cell is drawn with when a level is written back as a map.
char32_t layout_cell_char(LayoutCell c) {
    constexpr std::string_view BELTS = "^v<>";
    constexpr std::string_view VENTS = "nswe";
    switch (c.kind) {
        case LayoutKind::Random:
            return U'.';
        case LayoutKind::Free:
            return U'_';
        case LayoutKind::Crate:
            return U'b';
        case LayoutKind::Spawn:
            // Spawn params 0 to 3 become the digits 1 to 4, so param 2 is drawn as 3; a larger
            // param has no digit and is drawn as wall.
            return c.param < 4 ? static_cast<char32_t>(U'1' + c.param) : U'#';
        case LayoutKind::Barrel:
            return U'o';
        case LayoutKind::Crystal:
            return c.param == 0 ? U'/' : U'\\';
        case LayoutKind::Belt:
            return c.param < 4 ? static_cast<char32_t>(BELTS[c.param]) : U'#';
        case LayoutKind::Lever:
            return U'L';
        case LayoutKind::Prop:
            return U'E';
        case LayoutKind::Rail:
            return U'=';
        case LayoutKind::Station:
            return U'@';
        case LayoutKind::Water:
            return U'~';
        case LayoutKind::Vent:
            return c.param < 4 ? static_cast<char32_t>(VENTS[c.param]) : U'#';
        case LayoutKind::Cage:
            return c.param == 0 ? U'A' : U'B';
        case LayoutKind::Exit:
            return U'X';
        case LayoutKind::AltExit:
            return U'Y';
        case LayoutKind::Switch:
            return U'S';
        case LayoutKind::Door:
            return U'D';
        case LayoutKind::Key:
            return U'K';
        case LayoutKind::Miner:
            return U'R';
        case LayoutKind::Target:
            return U'T';
        case LayoutKind::Nest:
            return U'N';
        case LayoutKind::Nugget:
            return U'G';
        case LayoutKind::Cart:
            return U'C';
        case LayoutKind::Wall:
            break;
    }
    return U'#';
}

// Rebuilds only what a fingerprint reads: the kind, the grid of the base layout and the actors.
// The other fields keep the values of the blank map, and the level's layout variants are not
// looked at.
CustomMapDoc level_document(const CampaignLevel& level, std::span<const EnemyDef> enemies) {
    const Layout& layout = level.layout;
    CustomMapDoc doc = new_blank_custom_map(CustomMapKind::Desafio, layout.width, layout.height);
    for (int32_t y = 0; y < doc.height; ++y) {
        for (int32_t x = 0; x < doc.width; ++x) {
            // The source index steps by the layout's width and the target index by the document's.
            // A layout with fewer cells than width times height is filled up with wall instead of
            // being read past its end.
            const size_t i =
                static_cast<size_t>(y) * static_cast<size_t>(layout.width) + static_cast<size_t>(x);
            doc.cells[static_cast<size_t>(y) * static_cast<size_t>(doc.width) +
                      static_cast<size_t>(x)] =
                i < layout.cells.size() ? layout_cell_char(layout.cells[i]) : U'#';
        }
    }
    std::vector<DocActor>& actors = doc.desafio->atores;
    for (const Actor& a : level.atores) {
        // The document names its actors by text, so one whose kind has no entry in the enemy table
        // cannot be written and is left out.
        if (a.kind >= enemies.size()) continue;
        actors.push_back(
            DocActor{enemies[a.kind].name, a.cell.x, a.cell.y, a.hard_only != 0, a.min_players});
    }
    return doc;
}

// Each arena text goes through the same row splitting and filling steps into a document, so it is
// hashed by the same function as a player's map and the two can be compared.
std::vector<MapFingerprint> arena_fingerprints() {
    std::vector<MapFingerprint> out;
    for (const BuiltinArenaText& arena : BUILTIN_ARENA_TEXTS) {
        const std::vector<std::vector<char32_t>> rows = split_layout_rows(arena.text);
        CustomMapDoc doc;
        doc.kind = CustomMapKind::Arena;
        // The width is taken from the first row; a text without rows gives a 0 x 0 grid.
        doc.width = rows.empty() ? 0 : static_cast<int32_t>(rows[0].size());
        doc.height = static_cast<int32_t>(rows.size());
        doc.cells = fill_layout_from_rows(rows);
        out.push_back(map_fingerprint(doc));
    }
    return out;
}

}  // namespace

std::vector<MapFingerprint> official_fingerprints(const CampaignSource& source) {
    // The built-in arenas never change; the campaign's levels are those of the source given.
    static const std::vector<MapFingerprint> arenas = arena_fingerprints();
    std::vector<MapFingerprint> out = arenas;
    if (source.loaded()) {
        // Levels are asked for by a 16-bit index, so the count is capped at 65535 and the cast in
        // the loop cannot wrap round to an earlier level.
        const size_t count = std::min<size_t>(source.level_count(), UINT16_MAX);
        for (size_t i = 0; i < count; ++i) {
            const CampaignLevel* level = source.level(static_cast<uint16_t>(i));
            if (level) out.push_back(map_fingerprint(level_document(*level, source.enemies())));
        }
    }
    // Sorting has to come first, because std::unique drops only neighbouring repeats.
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

std::shared_ptr<const std::vector<MapFingerprint>> official_fingerprints_of(
    const std::shared_ptr<const CampaignSource>& campaign) {
    using List = std::shared_ptr<const std::vector<MapFingerprint>>;
    // Built on the first call and then shared; the initialisation of a local static runs once even
    // when several threads arrive together.
    static const List arenas_only =
        std::make_shared<const std::vector<MapFingerprint>>(official_fingerprints(no_campaign()));
    if (!campaign) return arenas_only;
    // The last campaign asked about: its list stays good while the campaign lives, which the
    // weak handle tells (a campaign gone may leave its address to another).
    static std::mutex lock;
    static std::weak_ptr<const CampaignSource> last_campaign;
    static List last_list;
    {
        // The lock covers only the look at the stored pair and is released before a new list is
        // worked out, so hashing a campaign does not hold up other threads. Two threads that miss
        // together both compute the list, and the later one replaces the stored pair.
        const std::scoped_lock guard(lock);
        const auto held = last_campaign.lock();
        // An expired handle locks to null and counts as a miss, even if the new campaign sits at
        // the old address.
        if (held && held.get() == campaign.get()) return last_list;
    }
    List list =
        std::make_shared<const std::vector<MapFingerprint>>(official_fingerprints(*campaign));
    const std::scoped_lock guard(lock);
    // The campaign and its list change under one lock, so a reader cannot pair one campaign with
    // another's list.
    last_campaign = campaign;
    last_list = list;
    return list;
}

std::array<uint8_t, 16> sha256_id16(std::string_view bytes) {
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int length = 0;
    const int ok =
        EVP_Digest(bytes.data(), bytes.size(), digest.data(), &length, EVP_sha256(), nullptr);
    // SHA-256 gives 32 bytes; the length is checked before the first 16 are kept as the result.
    DUNAVREL_CHECK(ok == 1 && length == 32, "SHA-256 is not available");
    std::array<uint8_t, 16> out{};
    std::copy_n(digest.begin(), out.size(), out.begin());
    return out;
}

MapId custom_map_id(const CustomMapDoc& doc) {
    // Hashes the whole written text, so a change to any field the writer puts out gives a new
    // identity, even where the fingerprint stays the same.
    return MapId{sha256_id16(write_custom_map(doc))};
}

// Builds a plain text and hashes it: the kind's name, then one line per grid row, then one line
// per actor if there is a challenge part. A change to this format changes the results, so both
// sides of a comparison must come from this function.
MapFingerprint map_fingerprint(const CustomMapDoc& doc) {
    std::string text(custom_map_kind_name(doc.kind));
    text += '\n';
    for (int32_t y = 0; y < doc.height; ++y) {
        text += doc.row_text(y);
        text += '\n';
    }
    if (doc.desafio) {
        std::vector<const DocActor*> actors;
        for (const DocActor& a : doc.desafio->atores) actors.push_back(&a);
        // Sorting makes the result independent of the order in which actors were added. Pointers
        // are sorted rather than the actors, which leaves the const document as it is. All five
        // written fields take part, so actors that tie produce identical lines.
        std::sort(actors.begin(), actors.end(), [](const DocActor* a, const DocActor* b) {
            return std::tie(a->x, a->y, a->tipo, a->a_partir_de, a->so_dificil) <
                   std::tie(b->x, b->y, b->tipo, b->a_partir_de, b->so_dificil);
        });
        for (const DocActor* a : actors) {
            // An actor at (3, 5) with a_partir_de 2 and so_dificil false gives "3,5 ", its tipo,
            // then " 2 0".
            text += std::to_string(a->x) + "," + std::to_string(a->y) + " " + a->tipo + " " +
                    std::to_string(a->a_partir_de) + " " + (a->so_dificil ? "1" : "0") + "\n";
        }
    }
    return sha256_id16(text);
}

}  // namespace dunavrel_core
