// Replay tapes: recording, the text form, the tape of a level about to be played and the game a
// tape belongs to.
#include "core/src/campaign/tape.hpp"

#include <algorithm>

#include "core/src/campaign/level_starts.hpp"
#include "core/src/state/map_id_text.hpp"

namespace dunavrel_core {
namespace {

// Records inputs, writes a tape as text, and converts between a campaign run and a tape.
// new_attempt copies the run's setup into a tape without inputs, push_tape_input then adds one
// step per call, and tape_text writes it all in the form check_tape reads. tape_game rebuilds only
// the starting game: applying `botoes` is left to the caller. The names here are indexed by
// difficulty number and must match the words the reader accepts.
constexpr std::array<const char*, DIFFICULTY_COUNT> DIFFICULTY_NAMES{"facil", "normal", "dificil"};

// A byte past the last difficulty counts as the last.
Difficulty tape_difficulty(uint8_t b) {
    return static_cast<Difficulty>(std::min<int>(b, DIFFICULTY_COUNT - 1));
}

// Fills from the right and pads with zeros; digits beyond the width are dropped. The input byte 5
// in two digits gives "05".
std::string hex_digits(uint64_t v, int digits) {
    static constexpr char HEX[] = "0123456789abcdef";
    std::string out(static_cast<size_t>(digits), '0');
    for (int i = digits - 1; i >= 0; --i) {
        out[static_cast<size_t>(i)] = HEX[v & 0xF];
        v >>= 4;
    }
    return out;
}

// The reader drops one carriage return at a line's end: a value that ends in one gets a
// second, so that it keeps its own.
std::string kept_return(std::string_view value) {
    return value.ends_with('\r') ? "\r" : "";
}

char digit(uint8_t on) {
    return on != 0 ? '1' : '0';
}

}  // namespace

void push_tape_input(Tape& tape, const std::array<uint8_t, 4>& inputs) {
    // A run of 0 is a pause: it stands for its own step and never grows.
    if (!tape.botoes.empty() && tape.botoes.back().count != 0 &&
        tape.botoes.back().inputs == inputs && tape.botoes.back().count != UINT32_MAX) {
        ++tape.botoes.back().count;
        return;
    }
    tape.botoes.push_back({1, inputs});
}

std::string kit_text(const Kit& kit) {
    std::string out = std::to_string(kit.bombs) + " " + std::to_string(kit.fire) + " " +
                      std::to_string(kit.speed) + " ";
    // read_kit takes the switches by position, so this order must stay the same in both. Levels 1,
    // 2, 1 with only the kick give "1 2 1 100000000".
    for (const uint8_t on : {kit.kick, kit.glove, kit.remote, kit.pierce, kit.powder, kit.pickaxe,
                             kit.helmet, kit.canary, kit.boots}) {
        out.push_back(digit(on));
    }
    return out;
}

std::string tape_text(const Tape& tape) {
    std::string out;
    const auto line = [&](std::string_view text) {
        out.append(text);
        out.push_back('\n');
    };
    line("versao " + std::to_string(TAPE_FORMAT_VERSION));
    // Only one of the two lines is written, because the reader refuses a tape that has both.
    if (tape.mapa) {
        line("mapa " + custom_map_id_hex(*tape.mapa));
    } else {
        line("fase " + tape.fase + kept_return(tape.fase));
    }
    line("conteudo " + hex_digits(tape.conteudo, 16));
    line("semente " + std::to_string(tape.semente));
    line("pessoas " + std::to_string(tape.pessoas));
    line("bots " + std::to_string(tape.bots));
    line(std::string("dificuldade ") +
         DIFFICULTY_NAMES[static_cast<size_t>(tape_difficulty(tape.dificuldade))]);
    line(std::string("fogo_amigo ") + digit(tape.fogo_amigo));
    line("vidas " + std::to_string(tape.vidas));
    for (const Kit& k : tape.kits) line("kit " + kit_text(k));
    // An empty route gets no line at all: a bare "rota" has no blank after its key and would be
    // refused on reading.
    if (!tape.rota.empty()) {
        std::string rota = "rota";
        // Only the branches are written; the reader gets each key back from the branch's leading
        // digits, so "2a" returns under "2".
        for (const auto& [depth, branch] : tape.rota) rota += " " + branch;
        line(rota + kept_return(rota));
    }
    line("botoes");
    for (const TapeRun& r : tape.botoes) {
        // A run of 12 with inputs 1, 0, 0 and 255 becomes "12:010000ff".
        std::string run = std::to_string(r.count) + ":";
        for (const uint8_t b : r.inputs) run += hex_digits(b, 2);
        line(run);
    }
    return out;
}

Tape new_attempt(const CampaignSource& campaign, std::string_view level_id, const CampaignRun& run,
                 uint8_t people, uint8_t bots, uint64_t seed) {
    Tape tape;
    tape.fase = std::string(level_id);
    const std::optional<CatalogLevelRef> found = find_catalog_level(campaign, level_id);
    tape.conteudo = found && found->level ? found->level->text_hash : 0;
    tape.semente = seed;
    tape.pessoas = people;
    tape.bots = bots;
    tape.dificuldade = static_cast<uint8_t>(run.difficulty);
    tape.fogo_amigo = run.friendly_fire ? 1 : 0;
    tape.vidas = run.lives;
    tape.kits = run.kits;
    tape.rota = run.last_branch;
    return tape;
}

CampaignRun tape_campaign_run(const CampaignSource& campaign, const Tape& tape) {
    CampaignRun run = new_campaign_run(campaign, tape_difficulty(tape.dificuldade),
                                       tape.fogo_amigo != 0, tape.pessoas);
    // These replace what the new run began with, so that a tape recorded partway through a
    // campaign starts with the lives, kits and branches of that moment.
    run.lives = tape.vidas;
    run.kits = tape.kits;
    run.last_branch = tape.rota;
    return run;
}

std::optional<GameState> tape_game(const CampaignHandle& campaign, const Tape& tape,
                                   std::shared_ptr<const CustomMap> custom) {
    if (!campaign) return std::nullopt;
    const CampaignRun run = tape_campaign_run(*campaign, tape);
    // A tape with a `mapa` ignores its `fase`, and `custom` is used only in this case.
    if (tape.mapa) {
        return start_custom_campaign_level(campaign, run, *tape.mapa, std::move(custom),
                                           tape.pessoas, tape.bots, tape.semente);
    }
    return start_campaign_level(campaign, run, tape.fase, tape.pessoas, tape.bots, tape.semente);
}

}  // namespace dunavrel_core
