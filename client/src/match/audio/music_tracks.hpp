// The 27 music tracks: their numbers, names, file names, how they play and fade in. Data only.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace dunavrel_client::audio {

enum class MusicTrack : uint8_t {
    Menu = 0,
    Galeria,
    Trilho,
    VeskoCurto,
    VeioDeOuro,
    TintaFresca,
    FundoDoPoco,
    RetaFinal,
    Resultados,
    Victory,
    Boca,
    Chefe,
    Mapa,
    ChefeFundo,
    Coracao,
    MaeKovarna,
    FinalOuro,
    FinalVerdadeiro,
    Paiol,
    Cristal,
    Britagem,
    Escorada,
    Ramal,
    Gaiolas,
    Termal,
    Alagada,
    FimFase,
};

struct TrackInfo {
    const char* name;  // the name the log shows
    const char* file;  // the file name, without ".ogg"
    bool once;         // played once; every other track loops
    float fade_in;     // seconds; 0 starts at full level
    // Seconds the length should lie in.
    float min_seconds;
    float max_seconds;
};

inline constexpr std::array<TrackInfo, 27> MUSIC_TRACKS = {{
    {"Menu", "menu", false, 1.0f, 62.0f, 100.0f},
    {"Galeria", "galeria", false, 1.0f, 62.0f, 100.0f},
    {"Trilho", "trilho", false, 1.0f, 62.0f, 100.0f},
    {"VeskoCurto", "vesko_curto", false, 1.0f, 62.0f, 100.0f},
    {"VeioDeOuro", "veio_de_ouro", false, 1.0f, 62.0f, 100.0f},
    {"TintaFresca", "tinta_fresca", false, 1.0f, 62.0f, 100.0f},
    {"FundoDoPoco", "fundo_do_poco", false, 1.0f, 62.0f, 100.0f},
    {"RetaFinal", "reta_final", false, 0.3f, 62.0f, 100.0f},
    {"Resultados", "resultados", false, 1.5f, 62.0f, 100.0f},
    {"Victory", "victory", true, 0.0f, 8.2f, 8.4f},
    {"Boca", "boca", false, 1.0f, 62.0f, 100.0f},
    {"Chefe", "chefe", false, 1.0f, 62.0f, 100.0f},
    {"Mapa", "mapa", false, 1.0f, 62.0f, 100.0f},
    {"ChefeFundo", "chefe_fundo", false, 1.0f, 62.0f, 100.0f},
    {"Coracao", "coracao", false, 1.0f, 62.0f, 100.0f},
    {"MaeKovarna", "mae_kovarna", false, 1.0f, 62.0f, 100.0f},
    {"FinalOuro", "final_ouro", true, 1.0f, 21.0f, 23.0f},
    {"FinalVerdadeiro", "final_verdadeiro", false, 1.0f, 62.0f, 100.0f},
    {"Paiol", "paiol", false, 1.0f, 62.0f, 100.0f},
    {"Cristal", "cristal", false, 1.0f, 62.0f, 100.0f},
    {"Britagem", "britagem", false, 1.0f, 62.0f, 100.0f},
    {"Escorada", "escorada", false, 1.0f, 62.0f, 100.0f},
    {"Ramal", "ramal", false, 1.0f, 62.0f, 100.0f},
    {"Gaiolas", "gaiolas", false, 1.0f, 62.0f, 100.0f},
    {"Termal", "termal", false, 1.0f, 62.0f, 100.0f},
    {"Alagada", "alagada", false, 1.0f, 62.0f, 100.0f},
    {"FimFase", "fim_fase", true, 0.0f, 9.0f, 9.0f},
}};

inline constexpr uint8_t track_number(MusicTrack t) {
    return static_cast<uint8_t>(t);
}

// The six arena tracks the playlist turns through, in their refill order.
inline constexpr std::array<MusicTrack, 6> ARENA_TRACKS = {
    MusicTrack::Galeria,    MusicTrack::Trilho,      MusicTrack::VeskoCurto,
    MusicTrack::VeioDeOuro, MusicTrack::TintaFresca, MusicTrack::FundoDoPoco};

}  // namespace dunavrel_client::audio
