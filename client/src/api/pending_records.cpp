// The fields of the records the calls read before their full records land.
#include "client/src/api/pending_records.hpp"

namespace dunavrel_client::api {
namespace {

// [x, y]: exactly two unsigned 32-bit numbers.
bool read_cell(JsonReader& r, std::optional<std::array<uint32_t, 2>>& out) {
    // An explicit null clears the cell and still has to be consumed, so that the reader moves past
    // it.
    if (r.peek_value() == 'n') {
        out.reset();
        return r.literal("null");
    }
    if (r.peek_value() != '[') return r.invalid_type("a tuple of size 2");
    // Filled apart from out, which keeps its old value if reading fails partway.
    std::array<uint32_t, 2> cell{};
    std::size_t count = 0;
    if (!r.read_seq(2, count, [&](std::size_t i) { return ValueIo<uint32_t>::read(r, cell[i]); }))
        return false;
    // Catches short arrays: [4] reads one number, so count is 1 and the read fails.
    if (count != 2)
        return r.fail_here("invalid length " + std::to_string(count) +
                           ", expected a tuple of size 2");
    out = cell;
    return true;
}

// Only the full price is marked Defaulted, as an offer without a reduction has none.
constexpr FieldSpec OFFER[] = {
    field<&Offer::key>("key"),
    field<&Offer::currency>("currency"),
    field<&Offer::price>("price"),
    field<&Offer::full>("full", Need::Defaulted),
};

constexpr FieldSpec LEVEL_PROBLEM[] = {
    field<&LevelProblem::codigo>("codigo"),
    field_by<&LevelProblem::em, &read_cell>("em", Need::Defaulted),
    field<&LevelProblem::aviso>("aviso", Need::Defaulted),
};

constexpr FieldSpec LEVEL_PAGE[] = {
    field<&LevelPage::mapas>("mapas"),
    field<&LevelPage::pagina>("pagina"),
    field<&LevelPage::total>("total"),
    field<&LevelPage::paginas>("paginas"),
};

}  // namespace

// Skips over the value, then copies the characters it spanned, inner spacing included. Anything
// but an object or array is refused, null too, and out is untouched on failure.
bool read_record_text(JsonReader& r, std::string& out) {
    const int c = r.peek_value();
    if (c != '{' && c != '[') return r.invalid_type("a record");
    const std::size_t start = r.pos();
    if (!r.skip_value(true)) return false;
    out.assign(r.text().substr(start, r.pos() - start));
    return true;
}

DUNAVREL_API_RECORD(Offer, OFFER)
DUNAVREL_API_RECORD(LevelProblem, LEVEL_PROBLEM)
DUNAVREL_API_RECORD(LevelPage, LEVEL_PAGE)

}  // namespace dunavrel_client::api
