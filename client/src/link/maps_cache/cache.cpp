// The cache file's reader and writer and the list's operations.
#include <algorithm>
#include <limits>

#include "client/src/base/common/common.hpp"
#include "client/src/link/maps_cache/inputs.hpp"
#include "client/src/link/maps_cache/maps_cache.hpp"
#include "core/src/state/map_id_text.hpp"

namespace dunavrel_client::maps_cache {

namespace json = common::json;

namespace {

// The fields of one object by name, or by place in the array form. Unknown names are skipped;
// a name twice is an error.
class ObjectFields {
  public:
    // Each slot of found_ belongs to the name at the same index and stays null when the input
    // lacks it. The slots point into `v`, so the parsed document must outlive this object. On an
    // error the slots may be partly filled and the failure stands in `reader`, so callers look at
    // failed() before using them.
    ObjectFields(const json::Value& v, std::span<const std::string_view> names,
                 json::FieldReader& reader)
        : found_(names.size(), nullptr) {
        if (v.kind == json::Kind::Array) {
            // Checked before the loop, since found_ has just one slot a name. A shorter array is
            // fine: [true,2] read with ASK_FIELDS sets `voted` and `dismissed` and leaves `since`
            // at its default.
            if (v.items.size() > names.size()) {
                reader.invalid_length(v.items.size(), "fewer values", v);
                return;
            }
            for (std::size_t i = 0; i < v.items.size(); ++i) found_[i] = &v.items[i];
            return;
        }
        if (!reader.expect(v, json::Kind::Object, "a map")) return;
        for (const json::Member& m : v.members) {
            const auto at = json::index_of(names, m.key);
            if (!at) continue;
            // A key holding JSON null still fills its slot, so a second one counts as a duplicate
            // too.
            if (found_[*at] != nullptr) {
                reader.duplicate_field(m);
                return;
            }
            found_[*at] = &m.value;
        }
    }
    [[nodiscard]] const json::Value* operator[](std::size_t i) const { return found_[i]; }

  private:
    std::vector<const json::Value*> found_;
};

constexpr std::string_view ASK_FIELDS[] = {"voted", "dismissed", "since"};
// The order matters beyond the file's look: read_entry picks slots by number, the first six must
// match the `texts` arrays of both read_entry and write_maps_cache, and the array form depends on
// it as well.
constexpr std::string_view ENTRY_FIELDS[] = {"code", "key",    "name", "author", "kind",
                                             "body", "played", "mine", "ask"};
constexpr std::string_view TOP_FIELDS[] = {"entries"};

template <class T>
void take(std::optional<T> value, T& into) {
    // An empty result leaves the member's default in place; whether the read failed is asked of
    // the reader, not here.
    if (value) into = std::move(*value);
}

Ask read_ask(const json::Value& v, json::FieldReader& r) {
    Ask ask;
    const ObjectFields f(v, ASK_FIELDS, r);
    if (r.failed()) return ask;
    if (f[0] != nullptr) take(r.boolean(*f[0]), ask.voted);
    if (f[1] != nullptr) take(r.u8(*f[1]), ask.dismissed);
    if (f[2] != nullptr) take(r.u8(*f[2]), ask.since);
    return ask;
}

Entry read_entry(const json::Value& v, json::FieldReader& r) {
    Entry e;
    const ObjectFields f(v, ENTRY_FIELDS, r);
    if (r.failed()) return e;
    std::string* texts[] = {&e.code, &e.key, &e.name, &e.author, &e.kind, &e.body};
    for (std::size_t i = 0; i < std::size(texts); ++i)
        if (f[i] != nullptr) take(r.string(*f[i]), *texts[i]);
    if (f[6] != nullptr)
        take(r.unsigned_int(*f[6], std::numeric_limits<uint64_t>::max(), "u64"), e.played);
    if (f[7] != nullptr) take(r.boolean(*f[7]), e.mine);
    // A failure inside the nested object lands in the same reader, so the loop in read_maps_cache
    // sees it after this entry returns.
    if (f[8] != nullptr) e.ask = read_ask(*f[8], r);
    return e;
}

void write_bool(std::string& out, bool b) {
    out += b ? "true" : "false";
}

}  // namespace

std::expected<std::vector<Entry>, std::string> read_maps_cache(std::string_view text) {
    auto doc = json::parse(text);
    // Syntax errors here and field errors below both pass through to_read_error with the whole
    // text.
    if (!doc) return std::unexpected(json::to_read_error(text, doc.error()).text());
    json::FieldReader r;
    std::vector<Entry> entries;
    const ObjectFields top(*doc, TOP_FIELDS, r);
    // Without an "entries" key the result is an empty list, not an error. The failed() test comes
    // first because a rejected top level also leaves the slot null.
    if (!r.failed() && top[0] != nullptr && r.expect(*top[0], json::Kind::Array, "a sequence")) {
        entries.reserve(top[0]->items.size());
        for (const json::Value& item : top[0]->items) {
            entries.push_back(read_entry(item, r));
            // The entry just pushed may be half read; it never gets out, because the check after
            // the loop returns the error instead of the list.
            if (r.failed()) break;
        }
    }
    if (r.failed()) return std::unexpected(json::to_read_error(text, *r.error()).text());
    return entries;
}

std::string write_maps_cache(std::span<const Entry> entries) {
    std::string out = "{\"entries\":[";
    bool first = true;
    for (const Entry& e : entries) {
        if (!first) out += ',';
        first = false;
        const std::string_view texts[] = {e.code, e.key, e.name, e.author, e.kind, e.body};
        out += '{';
        for (std::size_t i = 0; i < std::size(texts); ++i) {
            out += '"';
            out += ENTRY_FIELDS[i];
            out += "\":";
            json::write_string(out, texts[i]);
            // The comma is right after the sixth text too, as "played" follows it.
            out += ',';
        }
        out += "\"played\":" + std::to_string(e.played) + ",\"mine\":";
        write_bool(out, e.mine);
        out += ",\"ask\":{\"voted\":";
        write_bool(out, e.ask.voted);
        // to_string takes the uint8_t counts as integers, so 3 is written as the digit 3;
        // appending them to the string directly would add a raw character.
        out += ",\"dismissed\":" + std::to_string(e.ask.dismissed) +
               ",\"since\":" + std::to_string(e.ask.since) + "}}";
    }
    out += "]}";
    return out;
}

namespace {

// Puts the entry first in place of the one `old` finds; that one's rating state and later
// `played` carry over, and its `mine` too when `keep_mine`.
bool put_cached_map_first(MapCache& cache, Entry entry, std::vector<Entry>::iterator old,
                          bool keep_mine) {
    // Tested before anything is touched, so a refusal leaves the list and `dirty` as they were. A
    // body of exactly BODY_CAP_BYTES still fits.
    if (entry.body.size() > BODY_CAP_BYTES) return false;
    if (old != cache.entries.end()) {
        entry.ask = old->ask;
        if (keep_mine) entry.mine = entry.mine || old->mine;
        // An entry that comes with `played` 0 keeps the old start: 0 against 500 gives 500.
        entry.played = std::max(entry.played, old->played);
        // `old` is read before it is erased, and erased before the insert, which would invalidate
        // the iterator. Erasing first also keeps a full list at 100 when an entry is replaced; a
        // new one makes 101 and the last is cut.
        cache.entries.erase(old);
    }
    cache.entries.insert(cache.entries.begin(), std::move(entry));
    if (cache.entries.size() > MAX_ENTRIES) cache.entries.resize(MAX_ENTRIES);
    cache.dirty = true;
    return true;
}

}  // namespace

bool remember_cached_map(MapCache& cache, Entry entry) {
    // The search is a statement of its own so that it has finished with entry.code before the
    // entry is moved. Only the first match is replaced.
    const auto old = std::ranges::find(cache.entries, entry.code, &Entry::code);
    return put_cached_map_first(cache, std::move(entry), old, true);
}

bool remember_cached_map_by_key(MapCache& cache, Entry entry) {
    const auto old = std::ranges::find(cache.entries, entry.key, &Entry::key);
    // With false the incoming `mine` stands, even when the old entry had it set.
    return put_cached_map_first(cache, std::move(entry), old, false);
}

void mark_cached_map_played(MapCache& cache, const dunavrel_core::MapId& id, uint64_t now) {
    const std::string key = dunavrel_core::custom_map_id_hex(id);
    const auto found = std::ranges::find(cache.entries, key, &Entry::key);
    if (found == cache.entries.end()) return;
    // Moved out before the erase, which destroys the element and would leave `found` dangling.
    Entry entry = std::move(*found);
    cache.entries.erase(found);
    // Stored as given, without the comparison put_cached_map_first makes with the older start.
    entry.played = now;
    cache.entries.insert(cache.entries.begin(), std::move(entry));
    cache.dirty = true;
}

std::optional<dunavrel_core::MapId> register_custom_map_text(dunavrel_engine::World& world,
                                                             std::string_view text) {
    auto built = inputs::build_map(text);
    if (!built) return std::nullopt;
    const auto* held = inputs::register_map(world, std::move(*built));
    if (held == nullptr) return std::nullopt;
    // Only the id is handed out; `held` points at the registered map, which stays with the link's
    // table.
    return held->id;
}

}  // namespace dunavrel_client::maps_cache
