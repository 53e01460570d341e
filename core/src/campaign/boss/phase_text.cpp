// The names of the boss phases: the lower-case tag names the automated runs use, and the
// display form with the payload fields each tag carries.
#include <array>
#include <string>

#include "core/src/state/boss_state.hpp"

namespace dunavrel_core {
namespace {

// The payload fields a tag carries, in the order the display form lists them.
constexpr uint8_t NONE = 0;
// Each field has its own bit, so a row can join several with |, and all six fit the 8-bit
// `payload`.
constexpr uint8_t TICKS = 1;
constexpr uint8_t TOTAL = 2;
constexpr uint8_t TARGET = 4;
constexpr uint8_t DIR = 8;
constexpr uint8_t REAR = 16;
constexpr uint8_t SPEED = 32;

// `payload` affects only the display form; the plain name is given without any fields.
struct PhaseNames {
    std::string_view name;
    std::string_view display;
    uint8_t payload;
};

// Indexed by the tag's numeric value, so the rows must stand in the order of the BossPhaseTag
// enumerators: a row out of place gives wrong names without any error. A row too many does not
// compile, but a row too few does, and leaves the last tags with empty names and no payload. A new
// tag therefore needs its row added at the same position.
constexpr std::array<PhaseNames, BOSS_PHASE_TAG_COUNT> PHASES = {{
    {"entrada", "Intro", TICKS},
    {"mira", "Aim", TICKS | TARGET},
    {"aviso", "Warn", TICKS | TOTAL | DIR | SPEED},
    {"investida", "Charge", DIR | SPEED},
    {"atordoada", "Stunned", TICKS | TOTAL | REAR},
    {"chuva", "Rain", TICKS | TOTAL},
    {"invocar", "Summon", TICKS | TOTAL},
    {"pausa", "Pause", TICKS},
    {"morte", "Dying", TICKS},
    {"anda", "Roam", NONE},
    {"planta", "Plant", TICKS},
    {"ri", "Laugh", TICKS},
    {"tonto", "Dizzy", TICKS},
    {"sumido", "Vanish", TICKS | TOTAL},
    {"garra", "Claw", TICKS | TOTAL},
    {"golpe", "Slam", TICKS},
    {"janela", "Rest", TICKS | TOTAL},
    {"cristais", "Shards", TICKS | TOTAL},
    {"giro", "SpinWarn", TICKS | TOTAL},
    {"gira", "Spin", TICKS | TOTAL},
    {"abre", "Gape", TICKS | TOTAL},
    {"aberta", "Maw", TICKS | TOTAL},
    {"mordida", "Bite", TICKS | TOTAL},
    {"cava", "Burrow", NONE},
    {"bote", "Bulge", TICKS | TOTAL},
    {"sobe", "Surface", TICKS | TOTAL},
    {"esmagado", "Crushed", TICKS | TOTAL},
    {"come", "Gnaw", TICKS | TOTAL},
    {"para", "Dock", TICKS | TOTAL},
    {"apito", "Whistle", TICKS | TOTAL},
    {"corre", "Run", NONE},
    {"vapor", "Vent", TICKS | TOTAL},
    {"caldeira", "Boiler", TICKS | TOTAL},
    {"desperta", "Stir", TICKS | TOTAL},
    {"olho", "Eye", TICKS | TOTAL},
    {"troca", "Swap", TICKS | TOTAL},
    {"agarra", "Grab", TICKS | TOTAL},
    {"varre", "Sweep", TICKS | TOTAL},
    {"agacha", "Crouch", TICKS | TOTAL},
    {"salto", "Leap", TICKS | TOTAL},
    {"pousa", "Land", TICKS},
    {"fria", "Cold", TICKS | TOTAL},
    {"sopro", "Breath", TICKS | TOTAL},
    {"bolas", "Steam", TICKS | TOTAL},
    {"esquenta", "Heat", TICKS},
    {"nada", "Swim", NONE},
    {"escuta", "Listen", TICKS | TOTAL},
    {"emerge", "Surge", TICKS | TOTAL},
    {"pulo", "Pounce", TICKS | TOTAL},
    {"encalha", "Beached", TICKS | TOTAL},
    {"mergulha", "Dive", TICKS | TOTAL},
    {"onda", "Swell", TICKS | TOTAL},
    {"enche", "Flood", TICKS | TOTAL},
    {"bate", "Beat", TICKS | TOTAL},
    {"abrindo", "Opening", TICKS | TOTAL},
    {"ventriculo", "Ventricle", TICKS | TOTAL},
    {"modulo", "Shift", TICKS | TOTAL},
    {"transforma", "Molt", TICKS | TOTAL},
    {"fenda", "Crack", TICKS | TOTAL},
    {"nucleo", "Core", TICKS | TOTAL},
    {"barris", "Kegs", TICKS | TOTAL},
    {"carrinhos", "Carts", TICKS | TOTAL},
    {"jatos", "Jet", TICKS | TOTAL},
    {"tentaculos", "Tentacle", TICKS | TOTAL},
    {"tiros", "Shots", TICKS | TOTAL},
    {"braco", "Arm", TICKS | TOTAL},
}};

// The bounds test covers a tag value beyond the table, which a cast from a raw number can produce.
// The pointer leads into the constant table and stays valid for the whole run.
const PhaseNames* names_of(BossPhaseTag tag) {
    const auto i = static_cast<size_t>(tag);
    return i < PHASES.size() ? &PHASES[i] : nullptr;
}

std::string_view dir_name(Direction d) {
    // There is no default label, so a compiler can warn when a new direction lacks a case. None,
    // and a value outside the enumeration, fall through to the return at the end.
    switch (d) {
        case Direction::Up:
            return "Up";
        case Direction::Down:
            return "Down";
        case Direction::Left:
            return "Left";
        case Direction::Right:
            return "Right";
        case Direction::None:
            break;
    }
    return "None";
}

}  // namespace

// An unknown tag gives an empty view, where the display form gives a text with the number. The
// views refer to string literals, so callers may keep them.
std::string_view boss_phase_name(BossPhaseTag tag) {
    const PhaseNames* n = names_of(tag);
    return n ? n->name : std::string_view{};
}

std::string boss_phase_display(const BossPhase& phase) {
    const PhaseNames* n = names_of(phase.tag);
    // A tag value of 200 with no row would read "Unknown(200)".
    if (!n) return "Unknown(" + std::to_string(static_cast<int>(phase.tag)) + ")";
    std::string out{n->display};
    // Leaves before the closing brace is added, so a tag without fields is its bare name, such as
    // "Roam".
    if (n->payload == NONE) return out;
    // Does two jobs: it opens the brace before the first field printed and is then changed to a
    // comma, so no field needs to know whether it is the first.
    std::string sep = " { ";
    // Skips the fields the tag does not carry, whatever the phase holds in them. The value is
    // turned into text by the caller even when it is then skipped.
    const auto field = [&](uint8_t bit, std::string_view key, const std::string& value) {
        if ((n->payload & bit) == 0) return;
        out += sep;
        out += key;
        out += ": ";
        out += value;
        sep = ", ";
    };
    // The order of these calls sets the order of the output, not the order of the bits in a row.
    // An aim at player 1 with 240 ticks left reads "Aim { ticks: 240, target: 1 }"; a stun reads
    // like "Stunned { ticks: 90, total: 120, rear: Up }".
    field(TICKS, "ticks", std::to_string(phase.ticks));
    field(TOTAL, "total", std::to_string(phase.total));
    field(TARGET, "target", std::to_string(phase.target));
    field(DIR, "dir", std::string{dir_name(phase.dir)});
    field(REAR, "rear", std::string{dir_name(phase.rear)});
    field(SPEED, "speed", std::to_string(phase.speed));
    return out + " }";
}

}  // namespace dunavrel_core
