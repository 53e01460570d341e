// The 27 scores, in track order. Each track has its own tempo, key and mode, and a mood for
// where it plays.
#include "tools/sound/src/music/scores.hpp"

namespace dunavrel_sound::music {

namespace {

using enum Voice;
using enum Scale;
using enum Groove;
using enum BassLine;
using enum Figure;
using enum Colour;

// MIDI tonics in the bass octave.
constexpr int C = 36, Db = 37, D = 38, Eb = 39, E = 40, F = 41, Gb = 42, G = 43, Ab = 44,
              A = 45, Bb = 46, B = 47;

const std::vector<Score>& table() {
    static const std::vector<Score> t = {
        // 0 menu: inviting, warm and open; a lilting pop progression.
        {"menu", 104, 4, F, Major, {0, 4, 5, 3, 0, 4, 3, 4}, {5, 3, 0, 4, 5, 3, 1, 4}, 80, true,
         Warm, BassRound, Roots, Mallet, Broken, Flute, Vibes, Soft, Plain, 0.0f, 0.55f, 0.7f,
         0.55f, true, 1001},
        // 1 galeria: the classic arena; a steady rock groove with picks in the rock.
        {"galeria", 128, 4, E, Minor, {0, 5, 2, 6, 0, 5, 3, 4}, {3, 4, 0, 5, 3, 4, 6, 4}, 82,
         true, Strings, BassDrive, Eighths, Pluck, Up, Square, Mallet, Rock, Picks, 0.0f, 0.6f,
         0.45f, 0.65f, false, 1002},
        // 2 trilho: deathmatch on the rails; galloping and brisk.
        {"trilho", 140, 4, D, Dorian, {0, 3, 0, 6, 0, 3, 4, 4}, {6, 3, 0, 4, 6, 3, 4, 0}, 82,
         true, Strings, BassPluck, Octaves, Pluck, UpDown, SawLead, Brass, Gallop, Rails, 0.0f,
         0.65f, 0.4f, 0.7f, false, 1003},
        // 3 vesko_curto: a swinging shuffle with walking bass and vibes.
        {"vesko_curto", 118, 4, A, Mixolydian, {0, 6, 3, 0, 0, 6, 4, 3}, {3, 3, 0, 0, 4, 3, 0, 4},
         81, true, Warm, BassRound, Walking, Vibes, Sparse, Pluck, Piano, Shuffle, Plain, 0.65f,
         0.5f, 0.5f, 0.6f, true, 1004},
        // 4 veio_de_ouro: gold rush; four on the floor with sparkling bells.
        {"veio_de_ouro", 124, 4, G, Major, {0, 2, 3, 4, 0, 2, 3, 4}, {5, 3, 4, 0, 5, 3, 1, 4}, 77,
         true, Strings, BassPluck, Octaves, Bell, Up, Brass, Mallet, Four, Sparkle, 0.0f, 0.75f,
         0.5f, 0.6f, false, 1005},
        // 5 tinta_fresca: paint; playful, syncopated and bright.
        {"tinta_fresca", 132, 4, Bb, Lydian, {0, 1, 0, 1, 5, 4, 1, 4}, {3, 4, 2, 5, 3, 4, 1, 4},
         73, true, Warm, BassRound, Syncopated, Mallet, Broken, Square, Vibes, Break, Plain, 0.2f,
         0.8f, 0.4f, 0.75f, true, 1006},
        // 6 fundo_do_poco: battle royale at the bottom of the well; dark half-time with drips.
        {"fundo_do_poco", 96, 4, Db, Phrygian, {0, 1, 0, 6, 0, 1, 5, 6}, {5, 6, 0, 1, 5, 6, 3, 1},
         80, true, Choir, BassDrive, Pedal, Crystal, Sparse, SawLead, Strings, Halftime, Drips,
         0.0f, 0.3f, 0.8f, 0.45f, false, 1007},
        // 7 reta_final: the final stretch; fast, driving and urgent.
        {"reta_final", 168, 4, Gb, HarmonicMinor, {0, 0, 5, 4, 0, 0, 5, 4}, {3, 4, 0, 5, 3, 4, 1, 4},
         80, true, Strings, BassDrive, Eighths, Pluck, Pulse, Brass, SawLead, Drive, Plain, 0.0f,
         0.8f, 0.35f, 0.85f, false, 1008},
        // 8 resultados: calm after the match; a gentle electric piano.
        {"resultados", 84, 4, Db, Major, {0, 5, 3, 4, 0, 2, 3, 4}, {3, 2, 1, 4, 3, 2, 1, 4}, 80,
         true, Warm, BassRound, Pedal, Piano, Sparse, Flute, Vibes, Soft, Plain, 0.0f, 0.45f,
         0.75f, 0.4f, true, 1009},
        // 9 victory: a bright fanfare, played once.
        {"victory", 126, 4, C, Major, {0, 3, 4, 0}, {0}, 8.3f, false, Strings, BassRound, Roots,
         Bell, Up, Brass, Mallet, March, Plain, 0.0f, 0.85f, 0.6f, 0.7f, false, 1010},
        // 10 boca: the mouth of the mine; hopeful picks and plucked strings.
        {"boca", 100, 4, C, Dorian, {0, 3, 0, 3, 6, 3, 4, 0}, {2, 3, 6, 0, 2, 3, 4, 4}, 77, true,
         Strings, BassRound, Roots, Pluck, Broken, Flute, Mallet, Soft, Picks, 0.0f, 0.55f, 0.6f,
         0.55f, false, 1011},
        // 11 chefe: a boss; heavy organ and brass over a march.
        {"chefe", 150, 4, B, HarmonicMinor, {0, 5, 3, 4, 0, 5, 1, 4}, {5, 3, 4, 0, 5, 3, 4, 4}, 77,
         true, Organ, BassDrive, Octaves, Pluck, Pulse, Brass, SawLead, March, Chains,
         0.0f, 0.5f, 0.5f, 0.7f, false, 1012},
        // 12 mapa: the campaign map; adventurous horns and strings.
        {"mapa", 112, 4, D, Mixolydian, {0, 6, 3, 0, 0, 6, 4, 4}, {3, 0, 6, 3, 5, 3, 4, 4}, 86,
         true, Strings, BassRound, Octaves, Pluck, UpDown, Brass, Flute, March, Plain, 0.0f, 0.7f,
         0.6f, 0.6f, false, 1013},
        // 13 chefe_fundo: the deep boss; slow, crushing, phrygian.
        {"chefe_fundo", 138, 4, C, Phrygian, {0, 1, 0, 6, 0, 1, 5, 4}, {5, 1, 0, 6, 5, 1, 6, 4}, 83,
         true, Organ, BassDrive, Eighths, Crystal, Pulse, SawLead, Choir, Halftime, Crushers,
         0.0f, 0.35f, 0.55f, 0.6f, false, 1014},
        // 14 coracao: the false heart; a pounding heartbeat under a choir.
        {"coracao", 122, 4, Ab, HarmonicMinor, {0, 0, 5, 4, 0, 0, 3, 4}, {5, 3, 1, 4, 5, 3, 1, 4},
         79, true, Choir, BassDrive, Pedal, Bell, Sparse, Brass, Strings, Heartbeat, Plain, 0.0f,
         0.4f, 0.7f, 0.55f, false, 1015},
        // 15 mae_kovarna: the mother of the mine; a grand, heavy battle march.
        {"mae_kovarna", 144, 4, E, HarmonicMinor, {0, 5, 1, 4, 0, 5, 3, 4}, {3, 4, 0, 5, 3, 4, 5, 4},
         80, true, Organ, BassDrive, Octaves, Bell, UpDown, Brass, Strings, March, Crushers,
         0.0f, 0.55f, 0.6f, 0.75f, false, 1016},
        // 16 final_ouro: the golden ending, played once.
        {"final_ouro", 80, 4, Bb, Major, {0, 5, 3, 4, 0, 3, 4, 0}, {0}, 22.0f, false, Strings,
         BassRound, Roots, Bell, Up, Brass, Flute, March, Sparkle, 0.0f, 0.8f, 0.8f, 0.5f, true,
         1017},
        // 17 final_verdadeiro: the true ending; a tender waltz.
        {"final_verdadeiro", 72, 3, F, Major, {0, 2, 5, 3, 0, 4, 3, 4}, {5, 2, 3, 0, 5, 2, 1, 4},
         80, true, Strings, BassRound, Roots, Vibes, Broken, Flute, Piano, Waltz, Plain, 0.0f,
         0.55f, 0.85f, 0.45f, true, 1018},
        // 18 paiol: the powder store; tense, ticking, a held breath.
        {"paiol", 108, 4, F, Minor, {0, 0, 1, 0, 0, 0, 5, 4}, {5, 5, 1, 4, 5, 5, 1, 4}, 80, true,
         Strings, BassPluck, Pedal, Pluck, Pulse, SawLead, Strings, Tick, Plain, 0.0f, 0.4f, 0.4f,
         0.45f, false, 1019},
        // 19 cristal: the crystal caves; glassy chimes, shimmering and open.
        {"cristal", 92, 4, B, Lydian, {0, 1, 0, 1, 5, 4, 3, 1}, {3, 1, 5, 4, 3, 1, 6, 4}, 83, true,
         Glass, BassRound, Pedal, Crystal, UpDown, Bell, Glass, Soft, Sparkle, 0.0f, 0.85f, 0.9f,
         0.4f, true, 1020},
        // 20 britagem: the crushers; mechanical sixteenths and stamp-mill blows.
        {"britagem", 120, 4, G, Minor, {0, 0, 6, 6, 5, 5, 4, 4}, {3, 3, 0, 0, 5, 5, 4, 4}, 80, true,
         Strings, BassPluck, Eighths, Mallet, Pulse, Square, Brass, Break, Crushers, 0.0f, 0.5f,
         0.35f, 0.6f, false, 1021},
        // 21 escorada: the propped galleries; a creaking, careful waltz.
        {"escorada", 88, 3, D, Dorian, {0, 3, 0, 4, 0, 3, 6, 4}, {6, 3, 0, 4, 6, 3, 4, 4}, 82, true,
         Warm, BassRound, Roots, Pluck, Broken, Flute, Strings, Waltz, Creaks, 0.0f, 0.45f, 0.6f,
         0.5f, false, 1022},
        // 22 ramal: the branch line; travelling, rolling wheels and a banjo-like pluck.
        {"ramal", 134, 4, A, Major, {0, 0, 3, 0, 4, 3, 0, 4}, {3, 3, 0, 5, 3, 4, 0, 4}, 79, true,
         Warm, BassPluck, Octaves, Pluck, UpDown, Flute, Pluck, Gallop, Rails, 0.0f, 0.7f, 0.4f,
         0.65f, false, 1023},
        // 23 gaiolas: the cages; metallic bells and rattling chains.
        {"gaiolas", 116, 4, Eb, Minor, {0, 6, 5, 4, 0, 6, 5, 4}, {5, 3, 6, 0, 5, 3, 4, 4}, 83, true,
         Strings, BassDrive, Syncopated, Bell, Broken, Square, Vibes, Rock, Chains, 0.0f, 0.55f,
         0.5f, 0.55f, false, 1024},
        // 24 termal: the hot springs; warm, hazy and slow with hissing steam.
        {"termal", 98, 4, E, Dorian, {0, 3, 0, 3, 1, 4, 0, 4}, {3, 4, 2, 5, 3, 4, 1, 4}, 78, true,
         Warm, BassRound, Syncopated, Piano, Sparse, Flute, Vibes, Halftime, Steam, 0.3f, 0.45f,
         0.75f, 0.45f, true, 1025},
        // 25 alagada: the flooded grotto; watery vibes and drops in a rocking metre.
        {"alagada", 86, 3, Ab, Lydian, {0, 1, 0, 4, 5, 1, 3, 4}, {3, 1, 5, 4, 3, 1, 0, 4}, 84, true,
         Glass, BassRound, Pedal, Vibes, UpDown, Flute, Crystal, Soft, Drips, 0.0f, 0.6f, 0.9f,
         0.4f, true, 1026},
        // 26 fim_fase: a level won; a short bright close, played once.
        {"fim_fase", 110, 4, G, Major, {0, 4, 3, 0}, {0}, 9.0f, false, Warm, BassRound, Roots,
         Mallet, Up, Square, Bell, March, Plain, 0.0f, 0.85f, 0.6f, 0.7f, false, 1027},
    };
    return t;
}

}  // namespace

std::span<const Score> scores() {
    return table();
}

}  // namespace dunavrel_sound::music
