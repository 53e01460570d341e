// The custom-map document: cell access, name tables, grid rows and the UTF-8 helpers.
#include "core/src/maps/custom/doc.hpp"

#include <array>
#include <type_traits>

#include "core/src/campaign/level_build.hpp"
#include "core/src/state/utf8.hpp"

namespace dunavrel_core {
namespace {

// Converts between a custom map's stored values and the text that names or draws them. Kind names
// sit in the order of the CustomMapKind values, so one table serves both directions. Cell reads go
// through char_at, which checks the bounds, so row_text can ask for any row. Grid text passes
// through split_layout_rows, whose rows fill_layout_from_rows joins into one list.
constexpr std::array<std::string_view, 3> DOC_KIND_NAMES = {"arena", "desafio", "br"};

}  // namespace

DesafioPart::DesafioPart() = default;
DesafioPart::DesafioPart(const DesafioPart&) = default;
DesafioPart::DesafioPart(DesafioPart&&) noexcept = default;
DesafioPart& DesafioPart::operator=(const DesafioPart&) = default;
DesafioPart& DesafioPart::operator=(DesafioPart&&) noexcept = default;
DesafioPart::~DesafioPart() = default;
bool operator==(const DesafioPart&, const DesafioPart&) = default;
// The moves above throw nothing, as declared.
static_assert(std::is_nothrow_move_constructible_v<DocObjective> &&
              std::is_nothrow_move_assignable_v<DocObjective> &&
              std::is_nothrow_move_constructible_v<file::FloorFile> &&
              std::is_nothrow_move_assignable_v<file::FloorFile>);

char32_t CustomMapDoc::char_at(int32_t x, int32_t y) const {
    if (!inside(x, y)) return U'#';
    const size_t i = static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x);
    // The list can be shorter than width * height: with width 3, height 2 and 4 cells, cell (1, 1)
    // has index 4 and reads as '#'.
    return i < cells.size() ? cells[i] : U'#';
}

std::string CustomMapDoc::row_text(int32_t y) const {
    std::string out;
    // A row outside the grid comes out as `width` '#' characters.
    for (int32_t x = 0; x < width; ++x) append_utf8(out, char_at(x, y));
    return out;
}

std::string_view custom_map_kind_name(CustomMapKind kind) {
    const auto i = static_cast<size_t>(kind);
    return i < DOC_KIND_NAMES.size() ? DOC_KIND_NAMES[i] : std::string_view{};
}

std::optional<CustomMapKind> custom_map_kind_by_name(std::string_view name) {
    for (size_t i = 0; i < DOC_KIND_NAMES.size(); ++i) {
        if (DOC_KIND_NAMES[i] == name) return static_cast<CustomMapKind>(i);
    }
    return std::nullopt;
}

uint8_t theme_by_name(std::string_view name) {
    // Tested first because 255 is not taken from the TrickKind names that the rest of the lookup
    // uses.
    if (name == "galeria") return 255;
    const TrickKind kind = trick_kind_by_name(name);
    return kind == TrickKind::None ? THEME_UNKNOWN : static_cast<uint8_t>(kind);
}

std::string_view theme_name(uint8_t tema) {
    if (tema == 255) return "galeria";
    return trick_kind_name(static_cast<TrickKind>(tema));
}

std::vector<std::vector<char32_t>> split_layout_rows(std::string_view text) {
    std::vector<std::vector<char32_t>> rows;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        while (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        std::vector<char32_t> row = decode_utf8_text(line);
        bool blank = true;
        // An empty row never enters the loop and stays blank, so it is skipped too.
        for (const char32_t c : row) blank = blank && is_unicode_space(c);
        if (!blank) rows.push_back(std::move(row));
        // Text ending in a line feed gives no extra row: for "ab\n", end is 2 and start becomes 3,
        // the text's size.
        start = end + 1;
    }
    return rows;
}

std::vector<char32_t> fill_layout_from_rows(const std::vector<std::vector<char32_t>>& rows) {
    std::vector<char32_t> out;
    // Row lengths are not compared here; only rows of equal length can be indexed as y * width + x
    // afterwards.
    for (const auto& row : rows) out.insert(out.end(), row.begin(), row.end());
    return out;
}

}  // namespace dunavrel_core
