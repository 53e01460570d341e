// The miners' looks: the four races' builds and colours, the outfit and hat colours, the figure
// each skin sheet shows, and the crews standing in the story pictures. Data only.
#pragma once

#include <array>
#include <cstdint>

#include "tools/atlas/canvas.hpp"

namespace dunavrel_tools::atlas {

// The races, numbered as the settings, the voices and the looks number them.
enum RaceId : uint8_t {
    RACE_HUMANO = 0,
    RACE_GOBLIN = 1,
    RACE_ANAO = 2,
    RACE_ESQUELETO = 3,
};

// A race's build in canvas pixels of a 64 x 96 miner; the head keeps its place in every frame
// so that the face and hat layers, one picture per facing, sit on every body frame.
struct RaceShape {
    int head_rx, head_ry;
    int body_w, body_h, side_w;  // torso seen from the front and from the side
    int leg_w, leg_h, leg_gap;
    int arm_w, arm_h;
    Rgba skin;  // bone for the skeleton
    Rgba hat;   // the race's own helmet
};

inline constexpr std::array<RaceShape, 4> RACE_SHAPES = {{
    // Humano: the reference miner.
    {17, 17, 34, 28, 24, 11, 20, 2, 7, 24, {0xd9, 0xa0, 0x70, 255}, {0xe8, 0xb8, 0x3a, 255}},
    // Goblin: two thirds of a miner, a wide head between long ears, thin limbs.
    {17, 15, 24, 18, 18, 7, 12, 2, 5, 16, {0x74, 0xb0, 0x46, 255}, {0xc8, 0x56, 0x2e, 255}},
    // Anão: as wide as he is tall, short thick legs.
    {18, 17, 46, 25, 34, 13, 11, 2, 9, 21, {0xd8, 0xa2, 0x84, 255}, {0x8a, 0x94, 0xa8, 255}},
    // Esqueleto: tall, thin bones.
    {15, 14, 28, 26, 20, 4, 22, 6, 4, 24, {0xdc, 0xd6, 0xc0, 255}, {0x7a, 0x5a, 0xa0, 255}},
}};

inline constexpr Rgba HAIR{0x4a, 0x30, 0x20, 255};
inline constexpr Rgba BEARD{0xa0, 0x48, 0x28, 255};
inline constexpr Rgba SOCKET{0x2b, 0x24, 0x33, 255};
inline constexpr Rgba SOCKET_GLOW{0xd6, 0xa3, 0xff, 255};
inline constexpr Rgba GOBLIN_EYE{0xf0, 0xd8, 0x48, 255};

inline constexpr std::array<Rgba, 17> OUTFITS = {{
    {0x3c, 0x64, 0xb4, 255},
    {0xb4, 0x3c, 0x3c, 255},
    {0x3c, 0x96, 0x5a, 255},
    {0xc8, 0x96, 0x32, 255},
    {0x78, 0x46, 0xa0, 255},
    {0x32, 0x8c, 0x96, 255},
    {0xa0, 0x5a, 0x32, 255},
    {0x5a, 0x5a, 0x6e, 255},
    {0xc8, 0x64, 0x8c, 255},
    {0x64, 0x8c, 0x3c, 255},
    {0x28, 0x46, 0x78, 255},
    {0xdc, 0xb4, 0x50, 255},
    {0x8c, 0x28, 0x3c, 255},
    {0x46, 0xaa, 0xa0, 255},
    {0xe0, 0xe0, 0xe0, 255},
    {0x2d, 0x2d, 0x37, 255},
    {0xe6, 0x82, 0x28, 255},
}};

inline constexpr std::array<Rgba, 6> HATS = {{
    {0xe8, 0xb8, 0x3a, 255},
    {0xd8, 0x5a, 0x30, 255},
    {0xe0, 0xe0, 0xd8, 255},
    {0x4a, 0x8a, 0xd0, 255},
    {0x5a, 0x3b, 0x24, 255},
    {0x6a, 0xb0, 0x48, 255},
}};

// What each race wears in the lobby, the stories and the portraits (into OUTFITS).
inline constexpr std::array<uint8_t, 4> CREW_OUTFITS = {0, 3, 1, 5};

// Hat styles.
enum HatStyle : uint8_t { HAT_HELMET = 0, HAT_CAP = 1, HAT_WIDE = 2, HAT_BANDANA = 3 };

// The figure of one skin sheet: its race, outfit colour (into OUTFITS), hat style and hat colour
// (into HATS).
struct SkinLook {
    uint8_t race, outfit, hat_style, hat;
};

// Sheet s is the character look whose figure number is s; the races follow the looks' names.
inline constexpr std::array<SkinLook, 68> SKIN_LOOKS = {{
    {RACE_HUMANO, 3, HAT_CAP, 4},          // 0 caramelo
    {RACE_ANAO, 6, HAT_HELMET, 0},         // 1 capivara
    {RACE_HUMANO, 11, HAT_CAP, 2},         // 2 tiozao_pave
    {RACE_HUMANO, 8, HAT_BANDANA, 5},      // 3 tia_zap
    {RACE_HUMANO, 2, HAT_WIDE, 0},         // 4 cheguei_brasil
    {RACE_GOBLIN, 1, HAT_BANDANA, 2},      // 5 morango_amor
    {RACE_HUMANO, 0, HAT_CAP, 3},          // 6 caneta_azul
    {RACE_GOBLIN, 5, HAT_HELMET, 3},       // 7 tubaronildo
    {RACE_HUMANO, 4, HAT_WIDE, 1},         // 8 dona_confusa
    {RACE_GOBLIN, 13, HAT_CAP, 0},         // 9 passaro_tavelim
    {RACE_ESQUELETO, 8, HAT_BANDANA, 2},   // 10 ponei_maldito
    {RACE_ANAO, 6, HAT_WIDE, 4},           // 11 cavalinho
    {RACE_GOBLIN, 3, HAT_BANDANA, 4},      // 12 onca_50
    {RACE_ANAO, 7, HAT_HELMET, 2},         // 13 bode_arretado
    {RACE_HUMANO, 1, HAT_CAP, 1},          // 14 turista_canada
    {RACE_HUMANO, 11, HAT_WIDE, 4},        // 15 homem_bau
    {RACE_GOBLIN, 2, HAT_CAP, 0},          // 16 br_br
    {RACE_ESQUELETO, 10, HAT_CAP, 3},      // 17 ping_999
    {RACE_GOBLIN, 15, HAT_CAP, 5},         // 18 lan_house
    {RACE_HUMANO, 15, HAT_BANDANA, 1},     // 19 tapa_pantera
    {RACE_ANAO, 16, HAT_HELMET, 0},        // 20 que_delicia
    {RACE_ESQUELETO, 5, HAT_HELMET, 2},    // 21 meu_chip
    {RACE_HUMANO, 16, HAT_WIDE, 0},        // 22 nossa_alegria
    {RACE_ESQUELETO, 7, HAT_BANDANA, 4},   // 23 ja_acabou
    {RACE_HUMANO, 10, HAT_CAP, 2},         // 24 errou
    {RACE_GOBLIN, 8, HAT_WIDE, 1},         // 25 rebolativa
    {RACE_GOBLIN, 4, HAT_HELMET, 1},       // 26 nave_rosa
    {RACE_ANAO, 12, HAT_WIDE, 5},          // 27 chefe_tribo
    {RACE_GOBLIN, 9, HAT_CAP, 1},          // 28 meteu_essa
    {RACE_HUMANO, 6, HAT_WIDE, 4},         // 29 investigador
    {RACE_ESQUELETO, 15, HAT_WIDE, 2},     // 30 ze_susto
    {RACE_GOBLIN, 4, HAT_BANDANA, 5},      // 31 curinga
    {RACE_ANAO, 12, HAT_HELMET, 0},        // 32 rei_capa
    {RACE_GOBLIN, 16, HAT_HELMET, 3},      // 33 zorbinho_pirado
    {RACE_HUMANO, 13, HAT_CAP, 3},         // 34 cubo_autentico
    {RACE_GOBLIN, 1, HAT_BANDANA, 1},      // 35 diabinho_evil
    {RACE_ANAO, 7, HAT_CAP, 4},            // 36 veio_rabugento
    {RACE_GOBLIN, 7, HAT_CAP, 4},          // 37 ratao
    {RACE_ANAO, 10, HAT_WIDE, 4},          // 38 capitao_bau
    {RACE_HUMANO, 16, HAT_HELMET, 1},      // 39 sem_breque
    {RACE_ESQUELETO, 14, HAT_BANDANA, 2},  // 40 fantasminha_uuu
    {RACE_HUMANO, 0, HAT_HELMET, 0},       // 41 zovuruz_minas
    {RACE_HUMANO, 16, HAT_CAP, 1},         // 42 gari
    {RACE_HUMANO, 14, HAT_HELMET, 2},      // 43 astronauta
    {RACE_GOBLIN, 15, HAT_BANDANA, 4},     // 44 ninja
    {RACE_HUMANO, 6, HAT_WIDE, 4},         // 45 cangaceiro
    {RACE_ESQUELETO, 15, HAT_HELMET, 0},   // 46 esqueleto
    {RACE_ANAO, 7, HAT_HELMET, 2},         // 47 robo
    {RACE_GOBLIN, 1, HAT_CAP, 1},          // 48 saci
    {RACE_GOBLIN, 2, HAT_BANDANA, 5},      // 49 curupira
    {RACE_HUMANO, 11, HAT_HELMET, 0},      // 50 zovuruz_ouro
    {RACE_ANAO, 0, HAT_HELMET, 3},         // 51 capacete_temporada
    {RACE_ANAO, 6, HAT_BANDANA, 4},        // 52 lobisomem
    {RACE_HUMANO, 7, HAT_HELMET, 2},       // 53 cavaleiro
    {RACE_HUMANO, 12, HAT_BANDANA, 1},     // 54 pirata
    {RACE_ANAO, 4, HAT_WIDE, 3},           // 55 mago
    {RACE_GOBLIN, 16, HAT_BANDANA, 0},     // 56 boitata
    {RACE_ANAO, 13, HAT_HELMET, 3},        // 57 golem_cristal
    {RACE_HUMANO, 3, HAT_HELMET, 0},       // 58 escafandro
    {RACE_GOBLIN, 9, HAT_HELMET, 5},       // 59 vagalume
    {RACE_ANAO, 12, HAT_WIDE, 0},          // 60 rei_kovarna
    {RACE_ANAO, 1, HAT_HELMET, 2},         // 61 viking
    {RACE_ESQUELETO, 12, HAT_WIDE, 4},     // 62 vampiro
    {RACE_HUMANO, 1, HAT_HELMET, 1},       // 63 bombeiro
    {RACE_ESQUELETO, 11, HAT_BANDANA, 2},  // 64 mumia
    {RACE_GOBLIN, 10, HAT_CAP, 3},         // 65 tempestade
    {RACE_ESQUELETO, 4, HAT_HELMET, 3},    // 66 astral
    {RACE_HUMANO, 9, HAT_WIDE, 4},         // 67 explorador_trilha
}};

// The speakers' portraits of the stories: two frames each, at rest and talking.
struct StoryPortrait {
    uint16_t first;
    uint8_t race;
};

inline constexpr std::array<StoryPortrait, 4> STORY_PORTRAITS = {{
    {4045, RACE_HUMANO},
    {10538, RACE_GOBLIN},
    {10540, RACE_ANAO},
    {10542, RACE_ESQUELETO},
}};

}  // namespace dunavrel_tools::atlas
