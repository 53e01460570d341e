// Reading a tape's text form back, line by line, with the message of the first fault.
#include <limits>
#include <vector>

#include "core/src/campaign/tape.hpp"
#include "core/src/state/map_id_text.hpp"

namespace dunavrel_core {
namespace {

// Turns a tape's text back into a Tape. check_tape cuts the text into lines, passes each one to
// HeaderReader up to the "botoes" line, reads the rest as input runs, and finally checks that the
// tape names exactly one game. The first bad line ends the reading with its message, and the
// partly filled tape is discarded. Header lines may come in any order; one left out keeps the
// field's default. Lines are views into the caller's text, but what the Tape keeps is copied.
constexpr size_t KIT_LINES = 4;
constexpr size_t RUN_HEX_DIGITS = 8;

std::string tape_quoted(std::string_view what, std::string_view shown) {
    return std::string(what) + ": " + std::string(shown);
}

// The lines of a text: cut at line feeds, one carriage return at the end of each dropped (the
// writer doubles one that ends a value); a last line without a line feed counts, a line feed at
// the very end starts no further line.
std::vector<std::string_view> tape_lines(std::string_view text) {
    std::vector<std::string_view> lines;
    size_t start = 0;
    // An empty line in the middle is kept as a line, which the readers then refuse: "a", line
    // feed, line feed, "b" gives "a", "" and "b".
    while (start < text.size()) {
        const size_t lf = text.find('\n', start);
        std::string_view line = text.substr(start, lf == std::string_view::npos ? lf : lf - start);
        if (line.ends_with('\r')) line.remove_suffix(1);
        lines.push_back(line);
        if (lf == std::string_view::npos) break;
        start = lf + 1;
    }
    return lines;
}

// A level id names something: a blank or a control character alone names nothing.
bool names_a_level(std::string_view id) {
    for (const char c : id) {
        // The cast matters for names outside ASCII: where char is signed, their UTF-8 bytes are
        // negative and would be taken for blanks.
        if (static_cast<unsigned char>(c) > 0x20 && c != 0x7F) return true;
    }
    return false;
}

// Capitals are accepted although the writer uses small letters; -1 marks any other character.
int hex_value(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// An unsigned number of digits in `base` after an optional "+", no larger than `max`.
std::optional<uint64_t> read_number(std::string_view text, uint32_t base, uint64_t max) {
    // Just one "+" is taken off, so "+" alone and "++5" both give none.
    if (text.starts_with('+')) text.remove_prefix(1);
    if (text.empty()) return std::nullopt;
    uint64_t v = 0;
    for (const char c : text) {
        const int d = base == 16 ? hex_value(c) : (c >= '0' && c <= '9' ? c - '0' : -1);
        if (d < 0) return std::nullopt;
        const auto du = static_cast<uint64_t>(d);
        // The test comes before the multiplication, so `v` cannot overflow even when `max` is
        // UINT64_MAX. With a maximum of 255, "256" stops at v = 25 and digit 6, since (255 - 6) /
        // 10 is 24, while "255" passes with 250 / 10 = 25. `max` must be no smaller than the
        // largest digit, or `max - du` would wrap.
        if (v > (max - du) / base) return std::nullopt;
        v = v * base + du;
    }
    return v;
}

std::optional<uint64_t> tape_decimal(std::string_view text, uint64_t max) {
    return read_number(text, 10, max);
}

std::optional<uint8_t> read_u8(std::string_view text) {
    const auto v = tape_decimal(text, UINT8_MAX);
    return v ? std::optional<uint8_t>(static_cast<uint8_t>(*v)) : std::nullopt;
}

// "kit": three levels each followed by a blank, then one switch per character.
std::optional<Kit> read_kit(std::string_view value) {
    std::array<uint8_t, 3> levels{};
    size_t at = 0;
    // Each level needs its own closing blank: "1 2 1" is refused, while "1 2 1 " is a kit with all
    // switches off. Two blanks in a row leave an empty piece, which is refused as well.
    for (uint8_t& level : levels) {
        const size_t blank = value.find(' ', at);
        if (blank == std::string_view::npos) return std::nullopt;
        const std::optional<uint8_t> n = split_next_u8(value.substr(at, blank - at));
        if (!n) return std::nullopt;
        level = *n;
        at = blank + 1;
    }
    const std::string_view switches = value.substr(at);
    // The nine switches, kick to boots; missing ones are off, further characters ignored.
    const auto on = [&](size_t i) -> uint8_t {
        return i < switches.size() && switches[i] == '1' ? 1 : 0;
    };
    // Values are placed by position, in the order kit_text writes them.
    return Kit{levels[0], levels[1], levels[2], on(0), on(1), on(2),
               on(3),     on(4),     on(5),     on(6), on(7), on(8)};
}

// "count:" and eight hexadecimal digits, two per slot; characters after them are ignored.
std::optional<TapeRun> read_run(std::string_view line) {
    const size_t colon = line.find(':');
    if (colon == std::string_view::npos) return std::nullopt;
    const auto count = tape_decimal(line.substr(0, colon), UINT32_MAX);
    const std::string_view inputs = line.substr(colon + 1);
    // "3:010000ff" gives a count of 3 and the inputs 1, 0, 0 and 255. A count of 0 is accepted, as
    // it stands for a pause.
    if (!count || inputs.size() < RUN_HEX_DIGITS) return std::nullopt;
    TapeRun run;
    run.count = static_cast<uint32_t>(*count);
    for (size_t slot = 0; slot < run.inputs.size(); ++slot) {
        const auto b = read_number(inputs.substr(2 * slot, 2), 16, UINT8_MAX);
        if (!b) return std::nullopt;
        run.inputs[slot] = static_cast<uint8_t>(*b);
    }
    return run;
}

// Applies header lines one at a time to the tape it refers to, which must outlive it. `kits_read`
// carries over between calls, so the kit lines fill the slots in the order they appear. For the
// other single-value keys a repeated line overwrites the earlier one.
struct HeaderReader {
    Tape& tape;
    size_t kits_read = 0;

    // The fault of a header line, if any.
    std::optional<std::string> read(std::string_view line) {
        const size_t blank = line.find(' ');
        // A key needs a blank after it even when its value is empty. Only the first blank splits,
        // so a level id may itself contain blanks.
        if (blank == std::string_view::npos) return tape_quoted("linha estranha", line);
        const std::string_view key = line.substr(0, blank);
        const std::string_view value = line.substr(blank + 1);
        const auto odd_value = [&] { return tape_quoted("valor estranho", line); };

        if (key == "versao") {
            const auto v = tape_decimal(value, UINT32_MAX);
            if (!v) return tape_quoted("versão estranha", value);
            if (*v != TAPE_FORMAT_VERSION) return tape_quoted("fita de outra versão", value);
        } else if (key == "fase") {
            // Nothing is checked here, because a "mapa" line may still follow; check_tape judges
            // the two together at the end.
            tape.fase = std::string(value);
        } else if (key == "mapa") {
            const std::optional<MapId> id = parse_custom_map_id(value);
            if (!id) return tape_quoted("chave estranha", value);
            tape.mapa = *id;
        } else if (key == "conteudo") {
            const auto v = read_number(value, 16, UINT64_MAX);
            if (!v) return odd_value();
            tape.conteudo = *v;
        } else if (key == "semente") {
            const auto v = tape_decimal(value, UINT64_MAX);
            if (!v) return odd_value();
            tape.semente = *v;
        } else if (key == "pessoas" || key == "bots" || key == "vidas") {
            const std::optional<uint8_t> v = read_u8(value);
            if (!v) return odd_value();
            (key == "pessoas" ? tape.pessoas : key == "bots" ? tape.bots : tape.vidas) = *v;
        } else if (key == "dificuldade") {
            if (value == "facil") {
                tape.dificuldade = 0;
            } else if (value == "normal") {
                tape.dificuldade = 1;
            } else if (value == "dificil") {
                tape.dificuldade = 2;
            } else {
                return tape_quoted("dificuldade estranha", value);
            }
        } else if (key == "fogo_amigo") {
            // Any value other than "1" means off and is no fault.
            tape.fogo_amigo = value == "1" ? 1 : 0;
        } else if (key == "kit") {
            // Kit lines after the fourth are passed over without being parsed; with fewer, the
            // remaining slots keep the default kit.
            if (kits_read < KIT_LINES) {
                const std::optional<Kit> kit = read_kit(value);
                if (!kit) return odd_value();
                tape.kits[kits_read++] = *kit;
            }
        } else if (key == "rota") {
            size_t at = 0;
            // "2a 3b" fills "2" with "2a" and "3" with "3b"; of two entries with the same number
            // the later one stays. For the last entry `blank_at` is npos, and the length is still
            // large enough for substr to take the whole rest.
            while (true) {
                const size_t blank_at = value.find(' ', at);
                const std::string_view entry = value.substr(at, blank_at - at);
                tape.rota[parse_tape_digits(entry)] = std::string(entry);
                if (blank_at == std::string_view::npos) break;
                at = blank_at + 1;
            }
        }
        // An unknown key also ends up here, so a header line with a key this reader does not know
        // is ignored.
        return std::nullopt;
    }
};

}  // namespace

// The digits stay text, so "10b" gives "10", "02a" keeps its zero as "02", and a text that does
// not start with a digit gives an empty key.
std::string parse_tape_digits(std::string_view text) {
    size_t n = 0;
    while (n < text.size() && text[n] >= '0' && text[n] <= '9') ++n;
    return std::string(text.substr(0, n));
}

// Kit levels and the depth numbers of story triggers both go through here, so a change to what it
// accepts affects the two.
std::optional<uint8_t> split_next_u8(std::string_view piece) {
    return read_u8(piece);
}

std::expected<Tape, std::string> check_tape(std::string_view text) {
    if (text.size() > TAPE_TEXT_MAX_BYTES) {
        return std::unexpected("fita grande demais: " + std::to_string(text.size()) +
                               " bytes, o limite é " + std::to_string(TAPE_TEXT_MAX_BYTES));
    }
    Tape tape;
    HeaderReader header{tape};
    const std::vector<std::string_view> lines = tape_lines(text);
    size_t i = 0;
    for (; i < lines.size() && lines[i] != "botoes"; ++i) {
        if (std::optional<std::string> fault = header.read(lines[i])) {
            return std::unexpected(std::move(*fault));
        }
    }
    // The first increment steps over the "botoes" line. Without such a line `i` is already at the
    // end, this loop does not run, and the tape has no inputs.
    for (++i; i < lines.size(); ++i) {
        const std::optional<TapeRun> run = read_run(lines[i]);
        if (!run) return std::unexpected(tape_quoted("linha estranha", lines[i]));
        // Runs are stored as written, without joining equal neighbours, so pauses and run
        // boundaries survive being read and written again.
        tape.botoes.push_back(*run);
    }
    // These checks wait until every header line is in. A `fase` of blanks alone is refused either
    // way: by itself because it names no level, next to a `mapa` because it is not empty.
    if (!tape.fase.empty() && tape.mapa) return std::unexpected("fita com fase e mapa");
    if (!names_a_level(tape.fase) && !tape.mapa) return std::unexpected("fita sem fase");
    return tape;
}

}  // namespace dunavrel_core
