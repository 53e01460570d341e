// The display names of the cosmetic catalogue's rows in Portuguese, English and Spanish, in
// catalogue order, and the lookup by id. Data only, beside the catalogue's own table.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

#include "protocol/src/catalogue/cosmetics_table.hpp"

namespace dunavrel_protocol {

// One row's name: [0] Portuguese, [1] English, [2] Spanish.
using CosmeticName = std::array<std::string_view, 3>;

// Each entry belongs to the COSMETICS row at the same index, and nothing but position ties the two
// tables together: the ids at the line ends are comments that no code reads. A row inserted,
// removed or moved in one table must be changed at the same index in the other, or the rows after
// it show a neighbour's name. The compiler helps in one direction only. More than COSMETIC_COUNT
// entries fail to build, while too few still compile and leave the last entries with three empty
// views. Within an entry the order is Portuguese, English, Spanish, because cosmetic_name indexes
// it directly.
inline constexpr std::array<CosmeticName, COSMETIC_COUNT> COSMETIC_NAMES = {{
    {"Caramelo", "Caramel", "Caramelo"},                                  // caramelo
    {"Capivara", "Capybara", "Capibara"},                                 // capivara
    {"Tiozão do Pavê", "Pun Uncle", "Tío del Chiste"},                    // tiozao_pave
    {"Tia do Zap", "Group Chat Auntie", "Tía del Chat"},                  // tia_zap
    {"Cheguei, Brasil", "Hello, Brazil", "Llegué, Brasil"},               // cheguei_brasil
    {"Morango do Amor", "Love Strawberry", "Fresa del Amor"},             // morango_amor
    {"Caneta Azul", "Blue Pen", "Bolígrafo Azul"},                        // caneta_azul
    {"Tubaronildo", "Sharkynaldo", "Tiburonildo"},                        // tubaronildo
    {"Dona Confusa", "Puzzled Lady", "Doña Confusa"},                     // dona_confusa
    {"Pássaro Tavelim", "Tavelim Bird", "Pájaro Tavelim"},                // passaro_tavelim
    {"Pônei Maldito", "Cursed Pony", "Poni Maldito"},                     // ponei_maldito
    {"Cavalinho", "Little Horse", "Caballito"},                           // cavalinho
    {"Onça de 50", "Fifty Jaguar", "Jaguar de 50"},                       // onca_50
    {"Bode Arretado", "Feisty Goat", "Chivo Bravo"},                      // bode_arretado
    {"Turista do Canadá", "Canadian Tourist", "Turista de Canadá"},       // turista_canada
    {"Homem do Baú", "Chest Man", "Hombre del Baúl"},                     // homem_bau
    {"BR BR", "BR BR", "BR BR"},                                          // br_br
    {"Ping 999", "Ping 999", "Ping 999"},                                 // ping_999
    {"Lan House", "LAN Café", "Cibercafé"},                               // lan_house
    {"Tapa da Pantera", "Panther Slap", "Zarpazo de Pantera"},            // tapa_pantera
    {"Que Delícia", "So Tasty", "Qué Delicia"},                           // que_delicia
    {"Meu Chip", "My Chip", "Mi Chip"},                                   // meu_chip
    {"Nossa Alegria", "Pure Joy", "Nuestra Alegría"},                     // nossa_alegria
    {"Já Acabou?", "Over Already?", "¿Ya Terminó?"},                      // ja_acabou
    {"Errou!", "Missed!", "¡Fallaste!"},                                  // errou
    {"Rebolativa", "Wiggler", "Meneadora"},                               // rebolativa
    {"Nave Rosa", "Pink Ship", "Nave Rosa"},                              // nave_rosa
    {"Chefe da Tribo", "Tribe Chief", "Jefe de la Tribu"},                // chefe_tribo
    {"Meteu Essa", "Pulled It Off", "Se la Mandó"},                       // meteu_essa
    {"Investigador", "Investigator", "Investigador"},                     // investigador
    {"Zé Susto", "Joe Fright", "Pepe Susto"},                             // ze_susto
    {"Curinga", "Joker", "Comodín"},                                      // curinga
    {"Rei de Capa", "Caped King", "Rey de Capa"},                         // rei_capa
    {"Zorbinho Pirado", "Crazy Zorby", "Zorbito Chiflado"},               // zorbinho_pirado
    {"Cubo Autêntico", "Genuine Cube", "Cubo Auténtico"},                 // cubo_autentico
    {"Diabinho", "Little Devil", "Diablillo"},                            // diabinho_evil
    {"Véio Rabugento", "Grumpy Old Man", "Viejo Gruñón"},                 // veio_rabugento
    {"Ratão", "Big Rat", "Ratón Gordo"},                                  // ratao
    {"Capitão Baú", "Captain Chest", "Capitán Baúl"},                     // capitao_bau
    {"Sem Breque", "No Brakes", "Sin Frenos"},                            // sem_breque
    {"Fantasminha Uuu", "Little Ghost Boo", "Fantasmita Uuu"},            // fantasminha_uuu
    {"Zovuruz das Minas", "Sapper of the Mines", "Minero de las Minas"},  // zovuruz_minas
    {"Gari", "Street Sweeper", "Barrendero"},                             // gari
    {"Astronauta", "Astronaut", "Astronauta"},                            // astronauta
    {"Ninja", "Ninja", "Ninja"},                                          // ninja
    {"Cangaceiro", "Backland Outlaw", "Cangaceiro"},                      // cangaceiro
    {"Esqueleto", "Skeleton", "Esqueleto"},                               // esqueleto
    {"Robô", "Robot", "Robot"},                                           // robo
    {"Saci", "Saci", "Saci"},                                             // saci
    {"Curupira", "Curupira", "Curupira"},                                 // curupira
    {"Zovuruz de Ouro", "Golden Sapper", "Minero de Oro"},                // zovuruz_ouro
    {"Capacete da Temporada", "Season Helmet", "Casco de Temporada"},     // capacete_temporada
    {"Lobisomem", "Werewolf", "Hombre Lobo"},                             // lobisomem
    {"Cavaleiro", "Knight", "Caballero"},                                 // cavaleiro
    {"Pirata", "Pirate", "Pirata"},                                       // pirata
    {"Mago", "Wizard", "Mago"},                                           // mago
    {"Boitatá", "Boitatá", "Boitatá"},                                    // boitata
    {"Golem de Cristal", "Crystal Golem", "Gólem de Cristal"},            // golem_cristal
    {"Escafandro", "Deep Diver", "Buzo"},                                 // escafandro
    {"Vaga-lume", "Firefly", "Luciérnaga"},                               // vagalume
    {"Rei Kovarna", "Kovarna King", "Rey Kovarna"},                       // rei_kovarna
    {"Dinamite Melancia", "Watermelon Dynamite", "Dinamita Sandía"},      // dinamite_melancia
    {"Dinamite Bengala", "Candy Cane Dynamite", "Dinamita Bastón"},       // dinamite_bengala
    {"Dinamite Chiclete", "Bubble Gum Dynamite", "Dinamita Chicle"},      // dinamite_chiclete
    {"Dinamite Abóbora", "Pumpkin Dynamite", "Dinamita Calabaza"},        // dinamite_abobora
    {"Moldura Trilho", "Rail Frame", "Marco de Riel"},                    // moldura_trilho
    {"Moldura de Ouro", "Gold Frame", "Marco de Oro"},                    // moldura_ouro
    {"Moldura de Cipó", "Vine Frame", "Marco de Lianas"},                 // moldura_cipo
    {"Moldura Neon", "Neon Frame", "Marco Neón"},                         // moldura_neon
    {"Moldura de Cristal", "Crystal Frame", "Marco de Cristal"},          // moldura_cristal
    {"Moldura de Lava", "Lava Frame", "Marco de Lava"},                   // moldura_lava
    {"Chuva de Corações", "Heart Shower", "Lluvia de Corazones"},         // comemoracao_coracoes
    {"Chuva de Estrelas", "Star Shower", "Lluvia de Estrellas"},          // comemoracao_estrelas
    {"Chuva de Pepitas", "Nugget Shower", "Lluvia de Pepitas"},           // comemoracao_pepitas
    {"Fogos de Artifício", "Fireworks", "Fuegos Artificiales"},           // comemoracao_fogos
    {"Oi!", "Hi!", "¡Hola!"},                                             // emote_oi
    {"Boa!", "Nice!", "¡Bien!"},                                          // emote_boa
    {"Ops!", "Oops!", "¡Uy!"},                                            // emote_ops
    {"GG", "GG", "GG"},                                                   // emote_gg
    {"Risada", "Laugh", "Risa"},                                          // emote_risada
    {"Choro", "Cry", "Llanto"},                                           // emote_choro
    {"Coração", "Heart", "Corazón"},                                      // emote_coracao
    {"Raiva", "Rage", "Rabia"},                                           // emote_raiva
    {"Óculos Escuros", "Shades", "Gafas de Sol"},                         // emote_oculos
    {"Caveira", "Skull", "Calavera"},                                     // emote_caveira
    {"Pipoca", "Popcorn", "Palomitas"},                                   // emote_pipoca
    {"Zzz", "Zzz", "Zzz"},                                                // emote_zzz
    {"Lápide Capacete", "Helmet Tombstone", "Lápida Casco"},              // lapide_capacete
    {"Lápide Picareta", "Pickaxe Tombstone", "Lápida Pico"},              // lapide_picareta
    {"Lápide de Cristal", "Crystal Tombstone", "Lápida de Cristal"},      // lapide_cristal
    {"Lápide Fantasma", "Ghost Tombstone", "Lápida Fantasma"},            // lapide_fantasma
    {"Moldura Kovarna", "Kovarna Frame", "Marco Kovarna"},                // moldura_kovarna
    {"Dinamite Real", "Royal Dynamite", "Dinamita Real"},                 // dinamite_realeza
    {"Festa Kovarna", "Kovarna Party", "Fiesta Kovarna"},                 // comemoracao_kovarna
    {"Viking", "Viking", "Vikingo"},                                      // viking
    {"Vampiro", "Vampire", "Vampiro"},                                    // vampiro
    {"Bombeiro", "Firefighter", "Bombero"},                               // bombeiro
    {"Múmia", "Mummy", "Momia"},                                          // mumia
    {"Tempestade", "Storm", "Tormenta"},                                  // tempestade
    {"Astral", "Astral", "Astral"},                                       // astral
    {"Moldura do Clã", "Clan Frame", "Marco del Clan"},                   // moldura_cla
    {"Bum da Trilha", "Road Boom", "Bum de la Senda"},                    // emote_trilha_boom
    {"Liga da Trilha", "Road League", "Liga de la Senda"},                // emote_trilha_liga
    {"Moldura da Trilha", "Road Frame", "Marco de la Senda"},             // moldura_trilha
    {"Festa da Trilha", "Road Party", "Fiesta de la Senda"},              // comemoracao_trilha
    {"Explorador da Trilha", "Road Explorer", "Explorador de la Senda"},  // explorador_trilha
}};

// The name of the row with exactly that id in language slot `lang` (0 Portuguese, 1 English,
// any other Spanish); none for an id the catalogue does not hold.
[[nodiscard]] constexpr std::optional<std::string_view> cosmetic_name(std::string_view id,
                                                                      std::size_t lang) {
    // The id is searched in COSMETICS and the name is read from COSMETIC_NAMES at the same index,
    // so the result is right only while both tables keep the same row order. For example, "gari"
    // is found at row 42, and with lang 1 the result is entry 42, slot 1, "Street Sweeper". The
    // slot is clamped before it is used: 0 and 1 pass through, while 2, 7 or a negative number
    // converted to size_t all become 2, so the three-element entry is never read past its end. The
    // view returned points at a string literal, so it stays valid for the whole run.
    for (std::size_t row = 0; row < COSMETIC_COUNT; ++row)
        if (COSMETICS[row].id == id) return COSMETIC_NAMES[row][lang < 2 ? lang : 2];
    // An id that matches no row ends here after a full scan, so callers must test the result
    // before reading it. The match is exact, which means a display name or another letter case
    // does not count: "gari" has a name, "Gari" has none. An empty optional therefore speaks only
    // about the id, since an out-of-range lang still gives the Spanish text.
    return std::nullopt;
}

}  // namespace dunavrel_protocol
