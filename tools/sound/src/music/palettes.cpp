// The instruments of the 27 tracks. The menus play folk and chamber instruments, each arena
// its own band, the bosses the orchestra's low brass, organ and choir, the depths the sounds
// of their galleries, and the endings and jingles a fanfare.
#include "tools/sound/src/music/palettes.hpp"

namespace dunavrel_sound::music {
namespace {

using enum Kit;

// Levels in the order pad, bass, arp, lead, counter, drums, colour: the menus light and airy,
// the bosses on a heavy low end, the depths close and woody with their bass in the cello's
// register, the endings bright.
constexpr std::array<float, STEMS> SOFT = {-12.0f, -14.0f, -7.0f, 0.0f, -7.0f, -16.0f, -12.0f};
// The lead is 0 in all seven rows and every other part is negative, so a row reads as distances
// below the melody. Positions carry the meaning: inserting or swapping a number silently gives a
// level to another part.
constexpr std::array<float, STEMS> BAND = {-11.0f, -7.0f, -10.0f, 0.0f, -8.0f, -7.0f, -11.0f};
// Bass at -4 and drums at -4.5 sit closest under the lead, while the arpeggio at -12 is the
// furthest back.
constexpr std::array<float, STEMS> HEAVY = {-8.0f, -4.0f, -12.0f, 0.0f, -6.0f, -4.5f, -10.0f};
// The pad at -6 is the highest of the seven rows. Each track on these levels also raises its bass
// patch by 12, and no other track does, so level and register change together.
constexpr std::array<float, STEMS> GALLERY = {-6.0f, -4.5f, -11.0f, 0.0f, -9.0f, -10.0f, -8.0f};
// The arpeggio at -6 is higher than in any other row, level with the counter and the drums.
constexpr std::array<float, STEMS> FANFARE = {-11.0f, -7.0f, -6.0f, 0.0f, -6.0f, -6.0f, -11.0f};
// The same as BAND except for the bass, down from -7 to -11.5, and the drums, up from -7 to -6.5.
constexpr std::array<float, STEMS> JAZZ = {-11.0f, -11.5f, -10.0f, 0.0f, -8.0f, -6.5f, -11.0f};
// Also BAND with two changes: bass and drums both rise from -7 to -5.
constexpr std::array<float, STEMS> CLUB = {-11.0f, -5.0f, -10.0f, 0.0f, -8.0f, -5.0f, -11.0f};

// General MIDI program numbers, counted from 0.
enum : uint8_t {
    // Lists that count programs from 1 show each number one higher, so the flute, 73 here, is 74
    // there. Each name needs its own value because the list has gaps: a name added after CELLO
    // without one would become 43, the same as CONTRABASS. The enum is unscoped so that its names
    // convert to the uint8_t that p() takes.
    PIANO = 0,
    EPIANO = 4,
    EPIANO2 = 5,
    HARPSICHORD = 6,
    CELESTA = 8,
    GLOCKENSPIEL = 9,
    MUSIC_BOX = 10,
    VIBES = 11,
    MARIMBA = 12,
    XYLOPHONE = 13,
    TUBULAR_BELLS = 14,
    DULCIMER = 15,
    DRAWBAR_ORGAN = 16,
    CHURCH_ORGAN = 19,
    ACCORDION = 21,
    HARMONICA = 22,
    NYLON_GUITAR = 24,
    STEEL_GUITAR = 25,
    JAZZ_GUITAR = 26,
    CLEAN_GUITAR = 27,
    OVERDRIVEN_GUITAR = 29,
    DISTORTION_GUITAR = 30,
    ACOUSTIC_BASS = 32,
    FINGER_BASS = 33,
    PICK_BASS = 34,
    FRETLESS_BASS = 35,
    SLAP_BASS = 36,
    SYNTH_BASS = 38,
    SYNTH_BASS2 = 39,
    VIOLIN = 40,
    CELLO = 42,
    CONTRABASS = 43,
    TREMOLO_STRINGS = 44,
    PIZZICATO = 45,
    HARP = 46,
    STRINGS = 48,
    SLOW_STRINGS = 49,
    SYNTH_STRINGS = 50,
    CHOIR = 52,
    OOHS = 53,
    TRUMPET = 56,
    TROMBONE = 57,
    TUBA = 58,
    MUTED_TRUMPET = 59,
    HORN = 60,
    BRASS = 61,
    SYNTH_BRASS = 62,
    SOPRANO_SAX = 64,
    ALTO_SAX = 65,
    TENOR_SAX = 66,
    OBOE = 68,
    ENGLISH_HORN = 69,
    BASSOON = 70,
    CLARINET = 71,
    PICCOLO = 72,
    FLUTE = 73,
    RECORDER = 74,
    PAN_FLUTE = 75,
    SHAKUHACHI = 77,
    WHISTLE = 78,
    OCARINA = 79,
    SQUARE_LEAD = 80,
    SAW_LEAD = 81,
    CHARANG = 84,
    NEW_AGE = 88,
    WARM_PAD = 89,
    POLYSYNTH = 90,
    CHOIR_PAD = 91,
    BOWED_PAD = 92,
    METAL_PAD = 93,
    HALO_PAD = 94,
    SWEEP_PAD = 95,
    ATMOSPHERE = 99,
    ECHOES = 102,
    BANJO = 105,
    SHAMISEN = 106,
    KALIMBA = 108,
    FIDDLE = 110,
    TINKLE_BELL = 112,
    STEEL_DRUMS = 114,
};

// Keeps the rows short: a patch without a second argument has no shift. The table's shifts are all
// 0, 12 or -12; in MIDI keys 12 is an octave, which changes the register but not the harmony.
constexpr Patch p(uint8_t program, int8_t shift = 0) {
    return {program, shift};
}

// Columns are matched by position, and the five patches share one type, so swapping lead and
// counter still compiles. Colour has a level but no patch in the row. In the first row the pad is
// program 49 unshifted and the lead program 73 raised by 12. The size is fixed: a 28th row fails
// to compile until the count is raised, while a missing row leaves a value-initialised entry at
// the end.
const std::array<Palette, 27> TABLE = {{
    // file, family, pad, bass, arp, lead, counter, kit, levels
    {"menu", "menus", p(SLOW_STRINGS), p(ACOUSTIC_BASS), p(HARP), p(FLUTE, 12), p(CLARINET), Brush,
     SOFT},
    {"galeria", "galeria", p(DRAWBAR_ORGAN, -12), p(PICK_BASS), p(CLEAN_GUITAR, -12),
     p(OVERDRIVEN_GUITAR), p(SQUARE_LEAD), Power, BAND},
    {"trilho", "trilho", p(TREMOLO_STRINGS, -12), p(FINGER_BASS), p(NYLON_GUITAR, -12), p(FIDDLE),
     p(HARMONICA), Room, BAND},
    {"vesko_curto", "vesko_curto", p(DRAWBAR_ORGAN, -12), p(ACOUSTIC_BASS), p(VIBES, -12),
     p(ALTO_SAX), p(PIANO), Jazz, JAZZ},
    {"veio_de_ouro", "veio_de_ouro", p(POLYSYNTH, -12), p(SYNTH_BASS), p(GLOCKENSPIEL),
     p(SYNTH_BRASS), p(XYLOPHONE), Electronic, CLUB},
    {"tinta_fresca", "tinta_fresca", p(NEW_AGE, -12), p(SLAP_BASS), p(MARIMBA, -12), p(STEEL_DRUMS),
     p(OCARINA), Tr808, BAND},
    {"fundo_do_poco", "fundo_do_poco", p(SWEEP_PAD, -12), p(SYNTH_BASS2), p(KALIMBA), p(SAW_LEAD),
     p(ECHOES), Standard, BAND},
    {"reta_final", "reta_final", p(SYNTH_STRINGS, -12), p(SYNTH_BASS), p(HARPSICHORD, -12),
     p(CHARANG), p(BRASS), Power, BAND},
    {"resultados", "menus", p(WARM_PAD, -12), p(FRETLESS_BASS), p(EPIANO, -12), p(EPIANO2, 12),
     p(VIBES), Jazz, SOFT},
    {"victory", "fins", p(BRASS, -12), p(TUBA), p(GLOCKENSPIEL), p(TRUMPET, 12), p(HORN), Orchestra,
     FANFARE},
    {"boca", "fundos", p(STRINGS, -12), p(ACOUSTIC_BASS, 12), p(STEEL_GUITAR, -12), p(RECORDER),
     p(DULCIMER), Standard, GALLERY},
    {"chefe", "chefes", p(CHURCH_ORGAN, -12), p(TUBA), p(PIZZICATO, -12), p(BRASS), p(TROMBONE),
     Orchestra, HEAVY},
    {"mapa", "menus", p(STRINGS), p(CONTRABASS), p(NYLON_GUITAR, -12), p(HORN), p(OBOE, 12),
     Orchestra, SOFT},
    {"chefe_fundo", "chefes", p(BOWED_PAD, -12), p(CONTRABASS), p(TUBULAR_BELLS, -12), p(TROMBONE),
     p(CHOIR), Orchestra, HEAVY},
    {"coracao", "chefes", p(CHOIR, -12), p(SYNTH_BASS2), p(HARP, -12), p(VIOLIN), p(OOHS), Standard,
     HEAVY},
    {"mae_kovarna", "chefes", p(STRINGS, -12), p(TUBA), p(TREMOLO_STRINGS, -12), p(TRUMPET),
     p(HORN), Orchestra, HEAVY},
    {"final_ouro", "fins", p(STRINGS, -12), p(TUBA), p(HARP, -12), p(TRUMPET, 12), p(FLUTE),
     Orchestra, FANFARE},
    {"final_verdadeiro", "fins", p(SLOW_STRINGS, -12), p(CONTRABASS), p(HARP, -12), p(VIOLIN, 12),
     p(CELLO), Brush, FANFARE},
    {"paiol", "fundos", p(ATMOSPHERE, -12), p(SYNTH_BASS2, 12), p(PIZZICATO, -12), p(CLARINET),
     p(CELLO), Room, GALLERY},
    {"cristal", "fundos", p(HALO_PAD, -12), p(FRETLESS_BASS, 12), p(CELESTA), p(PAN_FLUTE),
     p(MUSIC_BOX), Brush, GALLERY},
    {"britagem", "fundos", p(METAL_PAD, -12), p(SYNTH_BASS, 12), p(SQUARE_LEAD, -12), p(SAW_LEAD),
     p(HARPSICHORD), Electronic, GALLERY},
    {"escorada", "fundos", p(ACCORDION, -12), p(ACOUSTIC_BASS, 12), p(NYLON_GUITAR, -12), p(OBOE),
     p(BASSOON), Brush, GALLERY},
    {"ramal", "fundos", p(STRINGS, -12), p(FINGER_BASS, 12), p(BANJO, -12), p(HARMONICA),
     p(STEEL_GUITAR), Room, GALLERY},
    {"gaiolas", "fundos", p(CHOIR_PAD, -12), p(SYNTH_BASS2, 12), p(TINKLE_BELL), p(ENGLISH_HORN),
     p(TUBULAR_BELLS), Standard, GALLERY},
    {"termal", "fundos", p(WARM_PAD, -12), p(FRETLESS_BASS, 12), p(EPIANO, -12), p(SHAKUHACHI),
     p(TENOR_SAX), Brush, GALLERY},
    {"alagada", "fundos", p(NEW_AGE, -12), p(ACOUSTIC_BASS, 12), p(VIBES), p(OCARINA), p(KALIMBA),
     Jazz, GALLERY},
    {"fim_fase", "fins", p(STRINGS, -12), p(ACOUSTIC_BASS), p(XYLOPHONE), p(PICCOLO, 12),
     p(GLOCKENSPIEL), Orchestra, FANFARE},
}};

}  // namespace

// A view of the table in its written order, with no copy made; the table has static storage, so
// the view doesn't expire with the caller.
std::span<const Palette> palettes() {
    return TABLE;
}

// A linear scan on the exact, case-sensitive file name, where the first match wins. The family
// isn't searched: "menu" finds the first row, but "menus" finds nothing.
const Palette* palette_of(std::string_view file) {
    // The loop must bind by reference, since the address of the element is returned; a copy would
    // leave the caller with a dangling pointer.
    for (const Palette& pal : TABLE)
        if (pal.file == file) return &pal;
    // Callers must test for null. The render command does so before it opens the SoundFont and
    // exits with code 2, so a score needs a row here with the same file name.
    return nullptr;
}

}  // namespace dunavrel_sound::music
