// The descriptions of the cosmetic catalogue's rows in Portuguese, English and Spanish, in
// catalogue order, beside their names. Data only.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "protocol/src/catalogue/cosmetic_names.hpp"

namespace dunavrel_protocol {

// Holds the description texts in a table parallel to COSMETICS and looks them up by id. A row
// carries no id of its own: cosmetic_description finds the row number in COSMETICS and uses the
// same number here, so both tables must keep the same order. The id after each row is only a
// comment, which the compiler does not check; a row inserted, removed or moved in one table alone
// gives every row in between the wrong text. Too many rows fail to compile, but too few still
// compile and leave value-initialised entries at the end. Within a row the order is Portuguese,
// English, Spanish.
inline constexpr std::array<CosmeticName, COSMETIC_COUNT> COSMETIC_DESCRIPTIONS = {{
    {"Fiel como vira-lata, cava túnel por um osso", "Loyal as a stray, tunnels for a bone",
     "Fiel como callejero, cava túneles por un hueso"},  // caramelo
    {"Tranquila até o pavio acender", "Calm until the fuse is lit",
     "Tranquila hasta que se enciende la mecha"},  // capivara
    {"Tem uma piada pronta para cada explosão", "Has a joke ready for every blast",
     "Tiene un chiste listo para cada explosión"},  // tiozao_pave
    {"Manda bom dia até no fundo da mina", "Sends good mornings from the deepest shaft",
     "Manda buenos días hasta desde el fondo de la mina"},  // tia_zap
    {"Entra na galeria como se fosse palco", "Walks into the tunnel like it is a stage",
     "Entra en la galería como si fuera un escenario"},  // cheguei_brasil
    {"Doce por fora, pólvora por dentro", "Sweet outside, gunpowder inside",
     "Dulce por fuera, pólvora por dentro"},  // morango_amor
    {"Assina o nome na parede de pedra", "Signs its name on the rock face",
     "Firma su nombre en la pared de roca"},  // caneta_azul
    {"Nada em poça de lama como no mar aberto", "Swims in mud puddles like the open sea",
     "Nada en charcos de barro como en mar abierto"},  // tubaronildo
    {"Nunca sabe para onde o túnel vai", "Never knows where the tunnel goes",
     "Nunca sabe adónde va el túnel"},  // dona_confusa
    {"Canta alto quando o gás sobe", "Sings loud when the gas rises",
     "Canta fuerte cuando sube el gas"},  // passaro_tavelim
    {"Seus cascos soltam faíscas na rocha", "Its hooves spark on the rock",
     "Sus cascos echan chispas en la roca"},  // ponei_maldito
    {"Puxa vagonete sem reclamar", "Pulls the mine cart without a word",
     "Tira de la vagoneta sin quejarse"},  // cavalinho
    {"Vale cada pepita que custou", "Worth every nugget it cost",
     "Vale cada pepita que costó"},  // onca_50
    {"Derruba parede com uma cabeçada", "Knocks down walls with a headbutt",
     "Derriba paredes de un cabezazo"},  // bode_arretado
    {"Veio tirar foto e acabou cavando", "Came for photos, stayed to dig",
     "Vino a sacar fotos y se quedó cavando"},  // turista_canada
    {"Sempre tem um prêmio escondido no baú", "Always has a prize hidden in the chest",
     "Siempre tiene un premio escondido en el baúl"},  // homem_bau
    {"Grita o nome do país a cada rodada", "Shouts the country's name every round",
     "Grita el nombre del país en cada ronda"},  // br_br
    {"Chega atrasado, mas chega explodindo", "Arrives late, but arrives exploding",
     "Llega tarde, pero llega explotando"},  // ping_999
    {"Treinou a vida inteira em partida de madrugada", "Trained a lifetime in late-night matches",
     "Entrenó toda la vida en partidas de madrugada"},  // lan_house
    {"Garras que abrem caminho no cascalho", "Claws that clear a path through gravel",
     "Garras que abren camino en la grava"},  // tapa_pantera
    {"Saboreia cada desmoronamento", "Savours every cave-in",
     "Saborea cada derrumbe"},  // que_delicia
    {"Perdeu o sinal lá no primeiro nível", "Lost signal back on the first level",
     "Perdió la señal allá en el primer nivel"},  // meu_chip
    {"Sorri mesmo coberto de fuligem", "Smiles even under the soot",
     "Sonríe incluso cubierto de hollín"},  // nossa_alegria
    {"Sempre quer mais uma rodada", "Always wants one more round",
     "Siempre quiere una ronda más"},  // ja_acabou
    {"Ri de cada bomba que passa longe", "Laughs at every bomb that misses",
     "Se ríe de cada bomba que falla"},  // errou
    {"Dança entre as explosões sem parar", "Dances between blasts without stopping",
     "Baila entre las explosiones sin parar"},  // rebolativa
    {"Pousou na mina por engano e ficou", "Landed in the mine by mistake and stayed",
     "Aterrizó en la mina por error y se quedó"},  // nave_rosa
    {"Comanda a galeria com um assobio", "Runs the tunnel with a whistle",
     "Manda en la galería con un silbido"},  // chefe_tribo
    {"Escapou de cada explosão por um fio", "Dodged every blast by a hair",
     "Escapó de cada explosión por un pelo"},  // meteu_essa
    {"Segue pegadas de lama até o tesouro", "Follows muddy prints to the treasure",
     "Sigue huellas de barro hasta el tesoro"},  // investigador
    {"Assusta até morcego no escuro", "Startles even bats in the dark",
     "Asusta hasta a los murciélagos en la oscuridad"},  // ze_susto
    {"Ninguém adivinha a próxima jogada", "Nobody guesses the next move",
     "Nadie adivina la próxima jugada"},  // curinga
    {"Arrasta a capa real pelo cascalho", "Drags a royal cape through the gravel",
     "Arrastra la capa real por la grava"},  // rei_capa
    {"Rola pelos túneis dentro de uma bolha", "Rolls through tunnels inside a bubble",
     "Rueda por los túneles dentro de una burbuja"},  // zorbinho_pirado
    {"Quadrado, firme e difícil de quebrar", "Square, solid and hard to break",
     "Cuadrado, firme y difícil de romper"},  // cubo_autentico
    {"Acende pavios só para ver o que acontece", "Lights fuses just to see what happens",
     "Enciende mechas solo para ver qué pasa"},  // diabinho_evil
    {"Reclama do barulho, mas adora explodir", "Grumbles at the noise, loves the blast",
     "Se queja del ruido, pero adora explotar"},  // veio_rabugento
    {"Conhece cada buraco da mina", "Knows every hole in the mine",
     "Conoce cada agujero de la mina"},  // ratao
    {"Navega por rios subterrâneos atrás de ouro", "Sails underground rivers after gold",
     "Navega ríos subterráneos tras el oro"},  // capitao_bau
    {"Desce a rampa da vagonete sem frear", "Rides the cart ramp without braking",
     "Baja la rampa de la vagoneta sin frenar"},  // sem_breque
    {"Atravessa parede, mas não atravessa dinamite", "Walks through walls, not through dynamite",
     "Atraviesa paredes, pero no la dinamita"},  // fantasminha_uuu
    {"Nasceu no escuro e cava de olhos fechados", "Born in the dark, digs with eyes shut",
     "Nació en la oscuridad y cava con los ojos cerrados"},  // zovuruz_minas
    {"Deixa o túnel limpo depois da explosão", "Leaves the tunnel clean after the blast",
     "Deja el túnel limpio tras la explosión"},  // gari
    {"Trocou as estrelas pelas pedras preciosas", "Traded the stars for gemstones",
     "Cambió las estrellas por piedras preciosas"},  // astronauta
    {"Some na fumaça antes do estrondo", "Vanishes in the smoke before the boom",
     "Desaparece en el humo antes del estruendo"},  // ninja
    {"Chapéu de couro e pavio curto", "Leather hat and a short fuse",
     "Sombrero de cuero y mecha corta"},  // cangaceiro
    {"Um velho mineiro que nunca saiu da mina", "An old miner who never left the mine",
     "Un viejo minero que nunca salió de la mina"},  // esqueleto
    {"Calcula o raio de cada explosão", "Works out the reach of every blast",
     "Calcula el alcance de cada explosión"},  // robo
    {"Some num redemoinho de poeira", "Vanishes in a whirl of dust",
     "Desaparece en un remolino de polvo"},  // saci
    {"Deixa pegadas ao contrário na lama", "Leaves backwards prints in the mud",
     "Deja huellas al revés en el barro"},  // curupira
    {"Brilha mais que o veio que encontrou", "Shines brighter than the vein it found",
     "Brilla más que la veta que encontró"},  // zovuruz_ouro
    {"O capacete da temporada, com lanterna nova", "The season's helmet, with a fresh lamp",
     "El casco de la temporada, con lámpara nueva"},  // capacete_temporada
    {"Uiva quando a lua aparece na claraboia", "Howls when the moon shows in the shaft",
     "Aúlla cuando la luna asoma por el pozo"},  // lobisomem
    {"Armadura polida com poeira de carvão", "Armour polished with coal dust",
     "Armadura pulida con polvo de carbón"},  // cavaleiro
    {"Procura o X em cada mapa da mina", "Looks for the X on every mine map",
     "Busca la X en cada mapa de la mina"},  // pirata
    {"Faz pedra virar pó com uma palavra", "Turns rock to dust with one word",
     "Convierte la roca en polvo con una palabra"},  // mago
    {"Serpente de fogo que ilumina as galerias", "Fire serpent that lights the tunnels",
     "Serpiente de fuego que ilumina las galerías"},  // boitata
    {"Feito das pedras mais raras do fundo", "Made of the rarest stones of the deep",
     "Hecho de las piedras más raras del fondo"},  // golem_cristal
    {"Pronto para as galerias alagadas", "Ready for the flooded tunnels",
     "Listo para las galerías inundadas"},  // escafandro
    {"Leva a própria luz para o escuro", "Brings its own light into the dark",
     "Lleva su propia luz a la oscuridad"},  // vagalume
    {"A coroa de quem domina a mina inteira", "The crown of whoever rules the whole mine",
     "La corona de quien domina toda la mina"},  // rei_kovarna
    {"Explode e espalha sementes pela arena", "Bursts and scatters seeds across the arena",
     "Explota y esparce semillas por la arena"},  // dinamite_melancia
    {"Listrada e doce até o estouro", "Striped and sweet until it pops",
     "Rayada y dulce hasta que estalla"},  // dinamite_bengala
    {"Estica, estica e estoura", "Stretches, stretches and pops",
     "Estira, estira y revienta"},  // dinamite_chiclete
    {"Uma abóbora com o pavio aceso", "A pumpkin with its fuse alight",
     "Una calabaza con la mecha encendida"},  // dinamite_abobora
    {"Trilhos de vagonete em volta do cartão", "Mine-cart rails around the card",
     "Rieles de vagoneta alrededor de la tarjeta"},  // moldura_trilho
    {"Ouro puro tirado do veio mais fundo", "Pure gold from the deepest vein",
     "Oro puro sacado de la veta más honda"},  // moldura_ouro
    {"Cipós que desceram pela claraboia", "Vines that crept down the shaft",
     "Lianas que bajaron por el pozo"},  // moldura_cipo
    {"Brilha como lanterna no escuro", "Glows like a lamp in the dark",
     "Brilla como una lámpara en la oscuridad"},  // moldura_neon
    {"Cristais lapidados pela própria mina", "Crystals cut by the mine itself",
     "Cristales tallados por la propia mina"},  // moldura_cristal
    {"Ainda quente do fundo da terra", "Still hot from deep underground",
     "Todavía caliente del fondo de la tierra"},  // moldura_lava
    {"Corações caem do teto da galeria", "Hearts fall from the tunnel roof",
     "Caen corazones del techo de la galería"},  // comemoracao_coracoes
    {"Estrelas brilham onde o sol não chega", "Stars shine where no sun reaches",
     "Brillan estrellas donde no llega el sol"},  // comemoracao_estrelas
    {"Uma chuva de pepitas para o vencedor", "A shower of nuggets for the winner",
     "Una lluvia de pepitas para el ganador"},  // comemoracao_pepitas
    {"Fogos que ecoam por toda a mina", "Fireworks that echo through the mine",
     "Fuegos que resuenan por toda la mina"},  // comemoracao_fogos
    {"Um aceno de capacete", "A wave of the helmet", "Un saludo con el casco"},        // emote_oi
    {"Para a jogada bem feita", "For a move well made", "Para la jugada bien hecha"},  // emote_boa
    {"Quando a bomba foi no lugar errado", "When the bomb went the wrong way",
     "Cuando la bomba fue al sitio equivocado"},  // emote_ops
    {"Boa partida, até a próxima", "Good match, see you next time",
     "Buena partida, hasta la próxima"},  // emote_gg
    {"Uma gargalhada que ecoa no túnel", "A laugh that echoes down the tunnel",
     "Una carcajada que resuena en el túnel"},  // emote_risada
    {"Lágrimas misturadas com fuligem", "Tears mixed with soot",
     "Lágrimas mezcladas con hollín"},  // emote_choro
    {"Carinho para o colega de galeria", "Some love for a tunnel mate",
     "Cariño para el compañero de galería"},  // emote_coracao
    {"Vapor saindo do capacete", "Steam pouring out of the helmet",
     "Vapor saliendo del casco"},  // emote_raiva
    {"Frio como pedra depois da vitória", "Cool as stone after the win",
     "Frío como la piedra tras la victoria"},  // emote_oculos
    {"Aviso para quem chegar perto", "A warning to anyone who gets close",
     "Un aviso para quien se acerque"},  // emote_caveira
    {"Assistindo a confusão de camarote", "Watching the chaos from the best seat",
     "Mirando el caos desde primera fila"},  // emote_pipoca
    {"Cochilo enquanto o pavio queima", "A nap while the fuse burns",
     "Una siesta mientras arde la mecha"},  // emote_zzz
    {"Um capacete fincado no chão da arena", "A helmet planted in the arena floor",
     "Un casco clavado en el suelo de la arena"},  // lapide_capacete
    {"A picareta descansa onde o mineiro caiu", "The pickaxe rests where the miner fell",
     "El pico descansa donde cayó el minero"},  // lapide_picareta
    {"Um cristal marca a última pedra", "A crystal marks the final stone",
     "Un cristal marca la última piedra"},  // lapide_cristal
    {"O mineiro ainda flutua por perto", "The miner still floats nearby",
     "El minero todavía flota cerca"},  // lapide_fantasma
    {"O brasão de quem desceu mais fundo", "The crest of whoever went deepest",
     "El blasón de quien bajó más hondo"},  // moldura_kovarna
    {"Pavio dourado, estrondo de rei", "Golden fuse, a king's boom",
     "Mecha dorada, estruendo de rey"},  // dinamite_realeza
    {"A festa de quem chegou ao fundo", "The party of whoever reached the bottom",
     "La fiesta de quien llegó al fondo"},  // comemoracao_kovarna
    {"Cruzou mares gelados atrás de minério", "Crossed icy seas after ore",
     "Cruzó mares helados tras el mineral"},  // viking
    {"Só trabalha no turno da noite", "Only works the night shift",
     "Solo trabaja en el turno de noche"},  // vampiro
    {"Apaga o fogo que ele mesmo acendeu", "Puts out the fire it started",
     "Apaga el fuego que él mismo encendió"},  // bombeiro
    {"Enfaixado para aguentar o cascalho", "Wrapped up to take the gravel",
     "Vendado para aguantar la grava"},  // mumia
    {"Traz trovão para debaixo da terra", "Brings thunder underground",
     "Trae truenos bajo tierra"},  // tempestade
    {"Feito da poeira das estrelas caídas", "Made of fallen star dust",
     "Hecho del polvo de estrellas caídas"},  // astral
    {"As cores do clã em volta do nome", "The clan's colours around the name",
     "Los colores del clan alrededor del nombre"},  // moldura_cla
    {"Um estrondo de quem subiu na Trilha", "A boom from a climber of the Road",
     "Un estruendo de quien subió en la Senda"},  // emote_trilha_boom
    {"Mostra a liga que conquistou", "Shows off the league earned",
     "Muestra la liga conquistada"},  // emote_trilha_liga
    {"Ganha degrau por degrau na Trilha", "Earned step by step on the Road",
     "Ganado paso a paso en la Senda"},  // moldura_trilha
    {"A festa do topo da Trilha", "The party at the top of the Road",
     "La fiesta en la cima de la Senda"},  // comemoracao_trilha
    {"Mapeou cada curva da Trilha", "Mapped every bend of the Road",
     "Trazó cada curva de la Senda"},  // explorador_trilha
}};

// The description of the row with exactly that id in language slot `lang` (0 Portuguese,
// 1 English, any other Spanish); empty for an id the catalogue does not hold.
[[nodiscard]] constexpr std::string_view cosmetic_description(std::string_view id,
                                                              std::size_t lang) {
    // A linear scan over the catalogue, where the first row whose id matches exactly, case
    // included, gives the index into both tables. For "capivara" with lang 1, row 0 (caramelo)
    // does not match and row 1 does, so the result is "Calm until the fuse is lit". The clamp
    // keeps the slot within the three texts: 0 and 1 pass through, while 2, 7 or a negative number
    // converted to size_t all become 2. The returned view points at a string literal, so it stays
    // valid for the whole program and does not depend on the caller's `id`.
    for (std::size_t row = 0; row < COSMETIC_COUNT; ++row)
        if (COSMETICS[row].id == id) return COSMETIC_DESCRIPTIONS[row][lang < 2 ? lang : 2];
    // Reached only when no row matched. The default view has length zero and a null data(), so
    // callers should test empty() and not treat data() as a C string. A row whose text is itself
    // empty would look the same to a caller that checks only the length.
    return {};
}

}  // namespace dunavrel_protocol
