// The cosmetic catalogue's 106 rows and the 14 community-map tags, in table order. Data only.
#pragma once

#include <array>

#include "protocol/src/catalogue/cosmetics_types.hpp"

namespace dunavrel_protocol {

// Row order matters: the client's sprite and colour tables are indexed by row, rows 0-51 are
// the coin-priced characters.
inline constexpr std::array<CosmeticDef, COSMETIC_COUNT> COSMETICS = {{
    {COINS, 500, "caramelo", 1, 0, 0, 0, SKIN},                        // 0
    {COINS, 500, "capivara", 1, 0, 0, 0, SKIN},                        // 1
    {COINS, 500, "tiozao_pave", 1, 0, 0, 0, SKIN},                     // 2
    {COINS, 1000, "tia_zap", 1, 0, 0, 1, SKIN},                        // 3
    {COINS, 1000, "cheguei_brasil", 1, 0, 0, 1, SKIN},                 // 4
    {COINS, 1000, "morango_amor", 1, 0, 0, 1, SKIN},                   // 5
    {COINS, 1000, "caneta_azul", 1, 0, 0, 1, SKIN},                    // 6
    {COINS, 2000, "tubaronildo", 1, 0, 0, 2, SKIN},                    // 7
    {COINS, 2000, "dona_confusa", 1, 1, 0, 2, SKIN},                   // 8
    {COINS, 1000, "passaro_tavelim", 1, 0, 0, 1, SKIN},                // 9
    {COINS, 1000, "ponei_maldito", 1, 0, 0, 1, SKIN},                  // 10
    {COINS, 1000, "cavalinho", 1, 0, 0, 1, SKIN},                      // 11
    {COINS, 500, "onca_50", 1, 0, 0, 0, SKIN},                         // 12
    {COINS, 500, "bode_arretado", 1, 0, 0, 0, SKIN},                   // 13
    {COINS, 500, "turista_canada", 1, 0, 0, 0, SKIN},                  // 14
    {COINS, 2000, "homem_bau", 1, 1, 0, 2, SKIN},                      // 15
    {COINS, 1000, "br_br", 1, 0, 0, 1, SKIN},                          // 16
    {COINS, 1000, "ping_999", 1, 0, 0, 1, SKIN},                       // 17
    {COINS, 500, "lan_house", 1, 0, 0, 0, SKIN},                       // 18
    {COINS, 1000, "tapa_pantera", 1, 0, 0, 1, SKIN},                   // 19
    {COINS, 500, "que_delicia", 1, 0, 0, 0, SKIN},                     // 20
    {COINS, 1000, "meu_chip", 1, 0, 0, 1, SKIN},                       // 21
    {COINS, 500, "nossa_alegria", 1, 0, 0, 0, SKIN},                   // 22
    {COINS, 500, "ja_acabou", 1, 0, 0, 0, SKIN},                       // 23
    {COINS, 2000, "errou", 1, 1, 0, 2, SKIN},                          // 24
    {COINS, 1000, "rebolativa", 1, 1, 0, 1, SKIN},                     // 25
    {COINS, 2000, "nave_rosa", 1, 1, 0, 2, SKIN},                      // 26
    {COINS, 2000, "chefe_tribo", 1, 1, 1, 2, SKIN},                    // 27
    {COINS, 2000, "meteu_essa", 1, 1, 1, 2, SKIN},                     // 28
    {COINS, 2000, "investigador", 1, 1, 1, 2, SKIN},                   // 29
    {COINS, 1000, "ze_susto", 1, 1, 1, 1, SKIN},                       // 30
    {COINS, 1000, "curinga", 1, 1, 1, 1, SKIN},                        // 31
    {COINS, 1000, "rei_capa", 1, 1, 1, 1, SKIN},                       // 32
    {COINS, 1000, "zorbinho_pirado", 1, 1, 1, 1, SKIN},                // 33
    {COINS, 2000, "cubo_autentico", 1, 1, 1, 2, SKIN},                 // 34
    {COINS, 1000, "diabinho_evil", 1, 1, 1, 1, SKIN},                  // 35
    {COINS, 1000, "veio_rabugento", 1, 1, 1, 1, SKIN},                 // 36
    {COINS, 500, "ratao", 1, 1, 1, 0, SKIN},                           // 37
    {COINS, 2000, "capitao_bau", 1, 1, 1, 2, SKIN},                    // 38
    {COINS, 1000, "sem_breque", 1, 1, 1, 1, SKIN},                     // 39
    {COINS, 1000, "fantasminha_uuu", 1, 1, 1, 1, SKIN},                // 40
    {COINS, 500, "zovuruz_minas", 1, 0, 2, 0, SKIN},                   // 41
    {COINS, 500, "gari", 1, 0, 2, 0, SKIN},                            // 42
    {COINS, 500, "astronauta", 1, 0, 2, 0, SKIN},                      // 43
    {COINS, 500, "ninja", 1, 0, 2, 0, SKIN},                           // 44
    {COINS, 1000, "cangaceiro", 1, 0, 2, 1, SKIN},                     // 45
    {COINS, 1000, "esqueleto", 1, 0, 2, 1, SKIN},                      // 46
    {COINS, 1000, "robo", 1, 0, 2, 1, SKIN},                           // 47
    {COINS, 2000, "saci", 1, 0, 2, 2, SKIN},                           // 48
    {COINS, 2000, "curupira", 1, 0, 2, 2, SKIN},                       // 49
    {COINS, 5000, "zovuruz_ouro", 1, 0, 2, 3, SKIN},                   // 50
    {COINS, 2000, "capacete_temporada", 0, 0, 2, 2, SKIN},             // 51
    {DIAMONDS, 400, "lobisomem", 1, 0, 2, 2, SKIN},                    // 52
    {DIAMONDS, 400, "cavaleiro", 1, 0, 2, 2, SKIN},                    // 53
    {DIAMONDS, 400, "pirata", 1, 0, 2, 2, SKIN},                       // 54
    {DIAMONDS, 400, "mago", 1, 0, 2, 2, SKIN},                         // 55
    {DIAMONDS, 800, "boitata", 1, 0, 2, 3, SKIN},                      // 56
    {DIAMONDS, 800, "golem_cristal", 1, 0, 2, 3, SKIN},                // 57
    {DIAMONDS, 400, "escafandro", 0, 0, 2, 2, SKIN},                   // 58
    {DIAMONDS, 400, "vagalume", 0, 0, 2, 1, SKIN},                     // 59
    {DIAMONDS, 800, "rei_kovarna", 0, 0, 2, 3, SKIN},                  // 60
    {DIAMONDS, 250, "dinamite_melancia", 1, 0, 2, 1, DYNAMITE},        // 61
    {DIAMONDS, 250, "dinamite_bengala", 1, 0, 2, 1, DYNAMITE},         // 62
    {DIAMONDS, 250, "dinamite_chiclete", 1, 0, 2, 2, DYNAMITE},        // 63
    {DIAMONDS, 250, "dinamite_abobora", 1, 0, 2, 2, DYNAMITE},         // 64
    {DIAMONDS, 100, "moldura_trilho", 1, 0, 2, 0, FRAME},              // 65
    {DIAMONDS, 100, "moldura_ouro", 1, 0, 2, 1, FRAME},                // 66
    {DIAMONDS, 100, "moldura_cipo", 1, 0, 2, 1, FRAME},                // 67
    {DIAMONDS, 100, "moldura_neon", 1, 0, 2, 1, FRAME},                // 68
    {DIAMONDS, 100, "moldura_cristal", 1, 0, 2, 2, FRAME},             // 69
    {DIAMONDS, 100, "moldura_lava", 1, 0, 2, 2, FRAME},                // 70
    {DIAMONDS, 200, "comemoracao_coracoes", 1, 0, 2, 1, CELEBRATION},  // 71
    {DIAMONDS, 200, "comemoracao_estrelas", 1, 0, 2, 1, CELEBRATION},  // 72
    {DIAMONDS, 200, "comemoracao_pepitas", 1, 0, 2, 2, CELEBRATION},   // 73
    {DIAMONDS, 200, "comemoracao_fogos", 1, 0, 2, 2, CELEBRATION},     // 74
    {DIAMONDS, 0, "emote_oi", 0, 0, 2, 0, EMOTE},                      // 75
    {DIAMONDS, 0, "emote_boa", 0, 0, 2, 0, EMOTE},                     // 76
    {DIAMONDS, 0, "emote_ops", 0, 0, 2, 0, EMOTE},                     // 77
    {DIAMONDS, 0, "emote_gg", 0, 0, 2, 0, EMOTE},                      // 78
    {DIAMONDS, 150, "emote_risada", 1, 0, 2, 1, EMOTE},                // 79
    {DIAMONDS, 150, "emote_choro", 1, 0, 2, 1, EMOTE},                 // 80
    {DIAMONDS, 150, "emote_coracao", 1, 0, 2, 1, EMOTE},               // 81
    {DIAMONDS, 150, "emote_raiva", 1, 0, 2, 1, EMOTE},                 // 82
    {DIAMONDS, 150, "emote_oculos", 1, 0, 2, 2, EMOTE},                // 83
    {DIAMONDS, 150, "emote_caveira", 1, 0, 2, 2, EMOTE},               // 84
    {DIAMONDS, 150, "emote_pipoca", 1, 0, 2, 2, EMOTE},                // 85
    {DIAMONDS, 150, "emote_zzz", 1, 0, 2, 1, EMOTE},                   // 86
    {DIAMONDS, 150, "lapide_capacete", 1, 0, 2, 1, TOMBSTONE},         // 87
    {DIAMONDS, 150, "lapide_picareta", 1, 0, 2, 1, TOMBSTONE},         // 88
    {DIAMONDS, 150, "lapide_cristal", 1, 0, 2, 2, TOMBSTONE},          // 89
    {DIAMONDS, 150, "lapide_fantasma", 1, 0, 2, 2, TOMBSTONE},         // 90
    {DIAMONDS, 100, "moldura_kovarna", 0, 0, 2, 2, FRAME},             // 91
    {DIAMONDS, 250, "dinamite_realeza", 0, 0, 2, 2, DYNAMITE},         // 92
    {DIAMONDS, 200, "comemoracao_kovarna", 0, 0, 2, 2, CELEBRATION},   // 93
    {DIAMONDS, 400, "viking", 1, 0, 2, 2, SKIN},                       // 94
    {DIAMONDS, 400, "vampiro", 1, 0, 2, 2, SKIN},                      // 95
    {DIAMONDS, 400, "bombeiro", 1, 0, 2, 2, SKIN},                     // 96
    {DIAMONDS, 400, "mumia", 1, 0, 2, 2, SKIN},                        // 97
    {DIAMONDS, 800, "tempestade", 1, 0, 2, 3, SKIN},                   // 98
    {DIAMONDS, 800, "astral", 1, 0, 2, 3, SKIN},                       // 99
    {DIAMONDS, 100, "moldura_cla", 0, 0, 2, 2, FRAME},                 // 100
    {DIAMONDS, 150, "emote_trilha_boom", 0, 0, 2, 1, EMOTE},           // 101
    {DIAMONDS, 150, "emote_trilha_liga", 0, 0, 2, 2, EMOTE},           // 102
    {DIAMONDS, 100, "moldura_trilha", 0, 0, 2, 2, FRAME},              // 103
    {DIAMONDS, 200, "comemoracao_trilha", 0, 0, 2, 2, CELEBRATION},    // 104
    {DIAMONDS, 800, "explorador_trilha", 0, 0, 2, 3, SKIN},            // 105
}};

// Each row is a tag id followed by three flags, which find_map_tag reads as "not zero". That
// lookup goes by id and stops at the first match, so row order does not change its answer, but a
// repeated id would hide the later row. The flags are positional and of the same form, so a
// swapped pair still compiles and changes which maps accept the tag. More rows than MAP_TAG_COUNT
// fail to build; fewer leave blank rows at the end. Each tag has at least one flag set, and the
// first eight have all three.
inline constexpr std::array<MapTagDef, MAP_TAG_COUNT> MAP_TAGS = {{
    {"labirinto", 1, 1, 1},
    {"campo_aberto", 1, 1, 1},
    {"apertado", 1, 1, 1},
    {"caotico", 1, 1, 1},
    {"estrategico", 1, 1, 1},
    {"rapido", 1, 1, 1},
    {"bonito", 1, 1, 1},
    {"criativo", 1, 1, 1},
    {"equilibrado", 1, 0, 1},
    {"desequilibrado", 1, 0, 1},
    {"quebra_cabeca", 0, 1, 0},
    {"contra_o_relogio", 0, 1, 0},
    {"sobrevivencia", 0, 1, 0},
    {"bom_em_grupo", 0, 1, 0},
}};

}  // namespace dunavrel_protocol
