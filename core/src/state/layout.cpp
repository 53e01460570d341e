// Layout text parsing: UTF-8 rows through the legend, spawn checks and feature derivation.
#include "core/src/state/layout.hpp"

#include "core/src/state/arena_size.hpp"
#include "core/src/state/check.hpp"
#include "core/src/state/utf8.hpp"

namespace dunavrel_core {
namespace {

// One legend row: an ASCII character and the cell it stands for.
struct LegendEntry {
    char ch;
    LayoutCell cell;
};

// Case matters: 'b' is a crate but 'B' is a cage, 'S' a switch but 's' a vent. The second number
// tells variants of a kind apart. Spawns count from 0, so '3' holds 2, and belts hold Direction
// values, so '<' holds 2, Left; layout_grid casts a belt's number straight to Direction.
constexpr LegendEntry LEGEND[] = {
    {'#', {LayoutKind::Wall, 0}},     {'.', {LayoutKind::Random, 0}},
    {'_', {LayoutKind::Free, 0}},     {'b', {LayoutKind::Crate, 0}},
    {'1', {LayoutKind::Spawn, 0}},    {'2', {LayoutKind::Spawn, 1}},
    {'3', {LayoutKind::Spawn, 2}},    {'4', {LayoutKind::Spawn, 3}},
    {'o', {LayoutKind::Barrel, 0}},   {'/', {LayoutKind::Crystal, 0}},
    {'\\', {LayoutKind::Crystal, 1}}, {'^', {LayoutKind::Belt, 0}},
    {'v', {LayoutKind::Belt, 1}},     {'<', {LayoutKind::Belt, 2}},
    {'>', {LayoutKind::Belt, 3}},     {'L', {LayoutKind::Lever, 0}},
    {'E', {LayoutKind::Prop, 0}},     {'=', {LayoutKind::Rail, 0}},
    {'@', {LayoutKind::Station, 0}},  {'S', {LayoutKind::Switch, 0}},
    {'T', {LayoutKind::Target, 0}},   {'X', {LayoutKind::Exit, 0}},
    {'Y', {LayoutKind::AltExit, 0}},  {'D', {LayoutKind::Door, 0}},
    {'K', {LayoutKind::Key, 0}},      {'R', {LayoutKind::Miner, 0}},
    {'N', {LayoutKind::Nest, 0}},     {'G', {LayoutKind::Nugget, 0}},
    {'C', {LayoutKind::Cart, 0}},     {'~', {LayoutKind::Water, 0}},
    {'n', {LayoutKind::Vent, 0}},     {'s', {LayoutKind::Vent, 1}},
    {'w', {LayoutKind::Vent, 2}},     {'e', {LayoutKind::Vent, 3}},
    {'A', {LayoutKind::Cage, 0}},     {'B', {LayoutKind::Cage, 1}},
};
static_assert(std::size(LEGEND) == 36);

constexpr char32_t LEGEND_FIRST = 35;  // '#'
// '~' is 126, so the span is 126 - 35 + 1 = 92 entries.
constexpr size_t LEGEND_SIZE = 92;     // '#' .. '~'

// Built at compile time, so a legend character outside '#' to '~' would index past the array and
// fail to compile. Characters in the range with no legend row, such as '$', stay empty.
constexpr std::array<std::optional<LayoutCell>, LEGEND_SIZE> LEGEND_TABLE = [] {
    std::array<std::optional<LayoutCell>, LEGEND_SIZE> t{};
    for (const LegendEntry& e : LEGEND) t[static_cast<size_t>(e.ch) - LEGEND_FIRST] = e.cell;
    return t;
}();

std::string layout_num(int64_t v) {
    return std::to_string(v);
}

}  // namespace

std::optional<LayoutCell> legend_char_cell(char32_t c) {
    // The range test has to come before the subtraction: char32_t is unsigned, so a space (32)
    // minus 35 would wrap to a huge index.
    if (c < LEGEND_FIRST || c >= LEGEND_FIRST + LEGEND_SIZE) return std::nullopt;
    return LEGEND_TABLE[c - LEGEND_FIRST];
}

// Visits each cell once and looks at its four neighbours where the kind needs them. One faulty
// belt discards all the features, and the caller gets the faulty cells instead.
std::expected<std::vector<LayoutFeature>, std::vector<CellXY>> layout_grid(
    int32_t width, int32_t height, std::span<const LayoutCell> cells) {
    // The indexing below relies on this size and tests nothing but x and y.
    DUNAVREL_CHECK(width >= 0 && height >= 0 &&
                       cells.size() == static_cast<size_t>(width) * static_cast<size_t>(height),
                   "layout_grid: cells do not fill width x height");
    // Gives null off the grid, so edge cells can ask for any neighbour. Without the test, (-1, 1)
    // would land on the last cell of row 0.
    const auto at = [&](int32_t x, int32_t y) -> const LayoutCell* {
        if (x < 0 || y < 0 || x >= width || y >= height) return nullptr;
        return &cells[static_cast<size_t>(x) + static_cast<size_t>(y) * width];
    };
    const auto is_track = [](const LayoutCell* c) {
        return c != nullptr && (c->kind == LayoutKind::Rail || c->kind == LayoutKind::Station);
    };

    std::vector<LayoutFeature> features(cells.size());
    std::vector<CellXY> faulty;
    for (int32_t y = 0; y < height; ++y) {
        for (int32_t x = 0; x < width; ++x) {
            const LayoutCell& c = *at(x, y);
            LayoutFeature& f = features[static_cast<size_t>(x) + static_cast<size_t>(y) * width];
            switch (c.kind) {
                case LayoutKind::Belt: {
                    const auto own = static_cast<Direction>(c.param);
                    int feeders = 0;
                    // With no feeder, upstream is the cell behind the belt: Left for a belt
                    // carrying Right.
                    Direction upstream = opposite(own);
                    for (Direction d : DIRECTIONS) {
                        // A neighbour feeds this cell when it carries back towards it.
                        const LayoutCell* n = at(x + dir_dx(d), y + dir_dy(d));
                        if (n == nullptr || n->kind != LayoutKind::Belt) continue;
                        // For the neighbour on the Left, only a belt carrying Right counts. The
                        // cell ahead counts too if it carries back, so in "><" each belt feeds the
                        // other, and the upstream of '>' becomes Right.
                        if (static_cast<Direction>(n->param) != opposite(d)) continue;
                        // The first feeder in DIRECTIONS order sets upstream; later ones only
                        // raise the count.
                        if (feeders++ == 0) upstream = d;
                    }
                    if (feeders > 1) faulty.push_back({x, y});
                    f = {FeatureTag::Belt, c.param, static_cast<uint8_t>(upstream)};
                    break;
                }
                case LayoutKind::Rail:
                case LayoutKind::Station: {
                    uint8_t mask = 0;
                    for (Direction d : DIRECTIONS) {
                        if (is_track(at(x + dir_dx(d), y + dir_dy(d)))) {
                            // One bit per Direction value: track to the Left and Right gives 4 + 8
                            // = 12.
                            mask |= static_cast<uint8_t>(1u << static_cast<uint8_t>(d));
                        }
                    }
                    f = {FeatureTag::Track, mask,
                         static_cast<uint8_t>(c.kind == LayoutKind::Station)};
                    break;
                }
                case LayoutKind::Water:
                    f = {FeatureTag::Water, 0, 0};
                    break;
                case LayoutKind::Vent:
                    // Neighbouring cells get opposite phases: (3, 4) gives 1 and (4, 4) gives 0.
                    f = {FeatureTag::Vent, static_cast<uint8_t>((x + y) % 2), c.param};
                    break;
                case LayoutKind::Cage:
                    f = {FeatureTag::Cage, c.param, 0};
                    break;
                case LayoutKind::Exit:
                    f = {FeatureTag::Exit, 0, 0};
                    break;
                case LayoutKind::AltExit:
                    // Both exits share one tag; the 1 marks the alternative exit.
                    f = {FeatureTag::Exit, 1, 0};
                    break;
                // Other kinds keep the value-initialised feature.
                default:
                    break;
            }
        }
    }
    if (!faulty.empty()) return std::unexpected(std::move(faulty));
    return features;
}

// Checks run in order, rows, widths, characters, spawns, then belts, and the first failure ends
// the parse, so each stage can rely on those before it.
std::expected<Layout, std::string> parse_map_text(std::string_view utf8) {
    // A line feed never occurs inside a multi-byte sequence, so splitting bytes is safe.
    std::vector<std::vector<char32_t>> rows;
    // The `<=` also visits the piece after a final line feed; that piece is empty and is dropped
    // as blank.
    for (size_t start = 0; start <= utf8.size();) {
        size_t end = utf8.find('\n', start);
        const bool has_break = end != std::string_view::npos;
        if (!has_break) end = utf8.size();
        std::string_view line = utf8.substr(start, end - start);
        if (has_break && !line.empty() && line.back() == '\r') line.remove_suffix(1);
        std::vector<char32_t> chars = decode_utf8_text(line);
        bool blank = true;
        // An empty line counts as blank. Blank lines are dropped wherever they stand, so the row
        // numbers in messages count kept rows, not lines of the text.
        for (char32_t c : chars) blank = blank && is_unicode_space(c);
        if (!blank) rows.push_back(std::move(chars));
        start = end + 1;
    }

    if (rows.size() != static_cast<size_t>(ARENA_HEIGHT)) {
        return std::unexpected(layout_num(rows.size()) + " fileiras, esperava " +
                               layout_num(ARENA_HEIGHT));
    }
    // Row 0 fixes the width for all the others. Widths count decoded characters, not bytes.
    const auto width = static_cast<int32_t>(rows[0].size());
    if (width != ARENA_WIDTH && width != WIDE_ARENA_WIDTH) {
        return std::unexpected("fileira 0 tem " + layout_num(width) + " colunas, esperava " +
                               layout_num(ARENA_WIDTH) + " ou " + layout_num(WIDE_ARENA_WIDTH));
    }

    Layout layout;
    layout.width = width;
    layout.height = ARENA_HEIGHT;
    layout.cells.reserve(static_cast<size_t>(width) * ARENA_HEIGHT);
    for (int32_t y = 0; y < ARENA_HEIGHT; ++y) {
        const std::vector<char32_t>& row = rows[static_cast<size_t>(y)];
        if (static_cast<int32_t>(row.size()) != width) {
            return std::unexpected("fileira " + layout_num(y) + " tem " + layout_num(row.size()) +
                                   " colunas, esperava " + layout_num(width));
        }
        for (int32_t x = 0; x < width; ++x) {
            const char32_t ch = row[static_cast<size_t>(x)];
            const std::optional<LayoutCell> cell = legend_char_cell(ch);
            if (!cell) {
                return std::unexpected("caractere " + char_literal(ch) + " desconhecido em (" +
                                       layout_num(x) + ", " + layout_num(y) + ")");
            }
            layout.cells.push_back(*cell);
        }
    }

    // Indexed by the spawn's number, which the legend keeps within 0 to 3.
    std::array<bool, 4> seen{};
    for (int32_t y = 0; y < ARENA_HEIGHT; ++y) {
        for (int32_t x = 0; x < width; ++x) {
            const LayoutCell& c = layout.cells[cell_index(x, y, width)];
            if (c.kind != LayoutKind::Spawn) continue;
            // The message adds 1 to name the digit as written: a second '2' holds 1 and is
            // reported as 2.
            if (seen[c.param])
                return std::unexpected("largada " + layout_num(c.param + 1) + " repetida");
            seen[c.param] = true;
            layout.spawns[c.param] = {x, y};
        }
    }
    // Repeats were refused above, so passing here means each of the four spawns occurs exactly
    // once.
    for (bool s : seen) {
        if (!s) return std::unexpected(std::string("faltam largadas (1 a 4)"));
    }

    auto features = layout_grid(width, ARENA_HEIGHT, layout.cells);
    if (!features) {
        // The fault list is never empty on failure, so front() is valid; it is the topmost faulty
        // belt, leftmost in its row.
        const CellXY first = features.error().front();
        return std::unexpected("esteira em (" + layout_num(first.x) + ", " + layout_num(first.y) +
                               ") recebe de mais de uma esteira");
    }
    layout.features = std::move(*features);
    return layout;
}

}  // namespace dunavrel_core
