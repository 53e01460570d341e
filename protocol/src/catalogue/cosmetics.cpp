// The cosmetic catalogue's lookups and the week's featured offers.
#include "protocol/src/catalogue/cosmetics.hpp"

#include <algorithm>

#include "core/src/campaign/catalog.hpp"
#include "core/src/state/check.hpp"
#include "core/src/state/rng.hpp"

namespace dunavrel_protocol {

namespace {

// Walks the table once with one counter per kind; the post-increment stores how many rows of that
// kind came earlier, then counts this one. The four dynamites at rows 61-64 get 0 to 3, so the
// next dynamite, at row 92, gets 4. The 256 counters cover every value of a kind byte, so the
// index needs no range check.
constexpr std::array<uint16_t, COSMETIC_COUNT> kind_slots() {
    std::array<uint16_t, COSMETIC_COUNT> slots{};
    std::array<uint16_t, 256> seen{};
    for (size_t i = 0; i < COSMETIC_COUNT; ++i) slots[i] = seen[COSMETICS[i].kind]++;
    return slots;
}
// Computed at compile time, so kind_slot is a plain array read and the slots follow any change to
// the table.
constexpr std::array<uint16_t, COSMETIC_COUNT> KIND_SLOTS = kind_slots();
// Pins three late rows so that a shift in the numbering stops the build instead of silently moving
// the client's sheet indexes. Characters fill rows 0-60 (slots 0-60) and 94-99 (slots 61-66),
// which makes row 105 slot 67. A character inserted earlier would break that number; appending
// rows at the end of the table leaves all three intact.
static_assert(KIND_SLOTS[92] == 4 && KIND_SLOTS[104] == 5 && KIND_SLOTS[105] == 67);

// Row index of the last coin-priced character, inclusive: row 51 costs coins and row 52 is the
// first priced in diamonds. LockedSkins::next relies on this bound instead of testing the
// currency, so it has to move with the table if coin characters are added.
constexpr size_t LAST_COIN_SKIN = 51;

bool listed(std::span<const std::string> list, std::string_view id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

// The featured score of a row in week `week`.
uint64_t week_score(std::string_view id, int64_t week) {
    // The score depends on nothing but the id and the week, so the same week gives the same offers
    // on every call with no stored state. Week -1 is a valid input: the cast turns it into all one
    // bits.
    const uint64_t seed = dunavrel_core::fnv1a64(id) ^ static_cast<uint64_t>(week);
    // Neighbouring weeks give nearly equal seeds (6 and 7 differ in one bit), so the mixing step
    // is what makes the ranking change from week to week. The addition wraps modulo 2^64, which is
    // well defined for unsigned values.
    return dunavrel_core::splitmix_mix(seed + dunavrel_core::SPLITMIX_INCREMENT);
}

}  // namespace

// Hands back a copy of the row, so a caller that changes it leaves the table untouched. Use
// cosmetic_index when the row number is needed, for example for kind_slot.
std::optional<CosmeticDef> find_cosmetic(std::string_view id) {
    const std::optional<size_t> i = cosmetic_index(id);
    if (!i) return std::nullopt;
    return COSMETICS[*i];
}

std::optional<size_t> cosmetic_index(std::string_view id) {
    for (size_t i = 0; i < COSMETIC_COUNT; ++i)
        if (COSMETICS[i].id == id) return i;
    return std::nullopt;
}

// Takes a table row, not an id or a kind; the row normally comes from cosmetic_index. The check
// stands before the array read because the index is used as is.
uint16_t kind_slot(size_t row) {
    DUNAVREL_CHECK(row < COSMETIC_COUNT, "kind_slot: a row past the catalogue");
    return KIND_SLOTS[row];
}

// Free emotes count as owned without being stored in the list: with an empty list "emote_gg" gives
// true and "emote_risada" gives false. The id is not looked up in the catalogue.
bool owns_cosmetic(std::span<const std::string> owned, std::string_view id) {
    return listed(owned, id) ||
           std::find(FREE_EMOTES.begin(), FREE_EMOTES.end(), id) != FREE_EMOTES.end();
}

std::vector<std::string> quick_emotes(std::span<const std::string> emotes) {
    if (emotes.empty()) return {FREE_EMOTES.begin(), FREE_EMOTES.end()};
    // Caps the copy at four but never pads it: a list of one emote gives one, and only an empty
    // list falls back to the free ones.
    const size_t n = std::min(emotes.size(), QUICK_EMOTES);
    return {emotes.begin(), emotes.begin() + static_cast<std::ptrdiff_t>(n)};
}

// Puts the id in front rather than switching it on and off. From a, b, c, d, choosing c gives c,
// a, b, d, and choosing a new e gives e, a, b, c with d dropped. On an empty list the free emotes
// fill the remaining places, so "emote_risada" is followed by emote_oi, emote_boa and emote_ops.
std::vector<std::string> toggle_quick_emote(std::span<const std::string> emotes,
                                            std::string_view id) {
    std::vector<std::string> out{std::string(id)};
    // quick_emotes returns a fresh vector, so moving strings out of it leaves the caller's list
    // unchanged.
    for (std::string& e : quick_emotes(emotes)) {
        // Tested before each push, and the list starts with one entry, so it can reach four but
        // not exceed it.
        if (out.size() == QUICK_EMOTES) break;
        if (e != id) out.push_back(std::move(e));
    }
    return out;
}

// The kind argument alone picks the field; the id is neither looked up nor checked for ownership
// here. Without an id the chosen slot is emptied.
void equip_item(Looks& looks, uint8_t kind, std::optional<std::string_view> id) {
    std::optional<std::string> value;
    // Copied into an owned string before any field is written, so the id may even be a view of the
    // field being replaced.
    if (id) value = std::string(*id);
    switch (kind) {
        case DYNAMITE:
            looks.dynamite = std::move(value);
            return;
        case CELEBRATION:
            looks.celebration = std::move(value);
            return;
        case FRAME:
            looks.frame = std::move(value);
            return;
        case TOMBSTONE:
            looks.tombstone = std::move(value);
            return;
        case EMOTE:
            // An emptied list makes quick_emotes return the free emotes again. In the other branch
            // the new list is built completely before the assignment, so reading looks.emotes as
            // its own input is fine.
            if (!id)
                looks.emotes.clear();
            else
                looks.emotes = toggle_quick_emote(looks.emotes, *id);
            return;
        default:
            looks.skin = std::move(value);
            return;
    }
}

// Picks up to three rows by weekly score: slot 0 is the best character, slot 1 the best row of any
// other kind, and slot 2 the best row whose kind is neither character nor that of slot 1. If slot
// 1 is a frame, slot 2 comes from the dynamites, celebrations, emotes or tombstones.
std::vector<size_t> shop_catalogue(int64_t week) {
    std::optional<size_t> picks[3];
    uint64_t best[3] = {0, 0, 0};
    // A later row with an equal score replaces the best so far.
    auto consider = [&](int slot, size_t row, uint64_t score) {
        if (!picks[slot] || score >= best[slot]) {
            picks[slot] = row;
            best[slot] = score;
        }
    };
    // Keeps the scores of the first pass so the second need not hash again. Rows that are not
    // candidates stay at 0, which is why the second pass tests candidate once more.
    std::array<uint64_t, COSMETIC_COUNT> scores{};
    auto candidate = [](const CosmeticDef& d) { return d.for_sale == 1 && d.currency == DIAMONDS; };
    for (size_t i = 0; i < COSMETIC_COUNT; ++i) {
        if (!candidate(COSMETICS[i])) continue;
        scores[i] = week_score(COSMETICS[i].id, week);
        consider(COSMETICS[i].kind == SKIN ? 0 : 1, i, scores[i]);
    }
    // This has to wait until the first loop has finished, because the kind to leave out is known
    // only once slot 1 has its final winner.
    if (picks[1]) {
        const uint8_t second = COSMETICS[*picks[1]].kind;
        for (size_t i = 0; i < COSMETIC_COUNT; ++i) {
            const CosmeticDef& d = COSMETICS[i];
            if (candidate(d) && d.kind != SKIN && d.kind != second) consider(2, i, scores[i]);
        }
    }
    std::vector<size_t> out;
    // Slots without a pick are skipped, so later picks move forward; callers should read the kind
    // from the row, not from the position.
    for (const std::optional<size_t>& p : picks)
        if (p) out.push_back(*p);
    return out;
}

// Resumes where the last call stopped. With current 0, row 1 excluded and "caramelo" owned, the
// first call passes rows 0 and 1, returns 2 and leaves current at 3. The walk holds only views of
// excluded and owned, so both lists must outlive it.
std::optional<size_t> LockedSkins::next() {
    DUNAVREL_CHECK(end <= COSMETIC_COUNT, "next_locked_skin: a range past the catalogue");
    while (current < end) {
        // Advances before the filters run, so a skipped row cannot stall the loop and a returned
        // row is not offered again.
        const size_t i = current++;
        const CosmeticDef& d = COSMETICS[i];
        if (i > LAST_COIN_SKIN || d.kind != SKIN || d.for_sale == 0) continue;
        // The two lists hold different things: excluded has row indexes, owned has ids.
        if (std::find(excluded.begin(), excluded.end(), i) != excluded.end()) continue;
        if (listed(owned, d.id)) continue;
        return i;
    }
    // current has reached end by now, so further calls keep returning nothing until the caller
    // resets the range.
    return std::nullopt;
}

bool find_map_tag(std::string_view tag, std::string_view map_kind) {
    for (const MapTagDef& t : MAP_TAGS) {
        if (t.id != tag) continue;
        if (map_kind == "arena") return t.arena != 0;
        if (map_kind == "desafio") return t.desafio != 0;
        if (map_kind == "br") return t.br != 0;
        // A known tag with an unknown map kind is false, the same answer as for an unknown tag, so
        // callers cannot tell the two apart.
        return false;
    }
    return false;
}

// Copies the key into an owned string, so the record does not depend on the pack. The bonus stays
// in its own field and is not added to the diamonds: "entrada_40" with a bonus of 10 gives 40
// diamonds, amount 199, bonus 10 and once true. The values follow the field order of PriceRecord,
// and diamonds and amount share a type, so swapping them would still compile.
PriceRecord new_price_record(const DiamondPack& pack, uint32_t bonus) {
    return PriceRecord{std::string(pack.key), pack.diamonds, pack.cents, "brl", bonus, pack.once};
}

}  // namespace dunavrel_protocol
