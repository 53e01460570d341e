// The server's refusal and map-problem codes that have a text of their own, in three languages.
#pragma once

#include <array>
#include <string_view>

#include "client/src/base/texts/text_row.hpp"

namespace dunavrel_client::texts {

// Pairs a code sent by the server with the sentence a player reads, in Portuguese, English and
// Spanish. Unlike the enum-keyed tables, these rows are identified by a string, so their position
// means nothing and a row is found by comparing codes. The code is a view that owns no characters:
// here it points at literals, which live as long as the program, and a row built from a temporary
// string would be left dangling.
struct CodedRow {
    std::string_view code;
    TextRow text;
};

// Codes are matched as text, so they keep the server's exact spelling, lower case and without
// accents, and are not translated. The rows are not sorted, which rules out a binary search, and
// no static_assert guards them: a repeated code would compile, and a search from the front would
// stop at the first. Limits are written into the sentences, such as 24 hours, 3 to 32 letters, 100
// maps and 140 letters, so a limit that changes on the server must be changed here in three
// languages.
inline constexpr auto REFUSAL_ROWS = std::to_array<CodedRow>({
    {"copia",
     {"Já existe um mapa publicado igual a este.",
      "A published map just like this one already exists.",
      "Ya existe un mapa publicado igual a este."}},
    {"nao_e_seu", {"Este mapa não é seu.", "This map isn't yours.", "Este mapa no es tuyo."}},
    {"conta_nova",
     {"Sua conta é nova demais: espere 24 horas.", "Your account is too new: wait 24 hours.",
      "Tu cuenta es demasiado nueva: espera 24 horas."}},
    {"em_revisao",
     {"Este mapa está em revisão: não dá para despublicar agora.",
      "This map is under review: it can't be unpublished right now.",
      "Este mapa está en revisión: no se puede despublicar ahora."}},
    {"sem_partida",
     {"Jogue o mapa antes de votar.", "Play the map before voting.",
      "Juega el mapa antes de votar."}},
    {"corpo_grande",
     {"O mapa é grande demais.", "The map is too big.", "El mapa es demasiado grande."}},
    {"voto_proprio",
     {"Você não vota no seu próprio mapa.", "You can't vote on your own map.",
      "No votas en tu propio mapa."}},
    {"ja_denunciou",
     {"Você já denunciou este mapa.", "You already reported this map.",
      "Ya denunciaste este mapa."}},
    {"nome_invalido",
     {"O nome precisa ter de 3 a 32 letras.", "The name needs 3 to 32 letters.",
      "El nombre necesita de 3 a 32 letras."}},
    {"limite_do_dia",
     {"Você chegou ao limite de hoje. Tente amanhã.", "You reached today's limit. Try tomorrow.",
      "Llegaste al límite de hoy. Inténtalo mañana."}},
    {"fita_faltando",
     {"Falta a fita de vitória.", "The winning tape is missing.", "Falta la cinta de victoria."}},
    {"base_invalida",
     {"O mapa em que este se baseia não existe.", "The map this one is based on doesn't exist.",
      "El mapa en el que se basa no existe."}},
    {"corpo_invalido",
     {"O mapa está com defeito.", "The map is malformed.", "El mapa está defectuoso."}},
    {"motivo_invalido", {"Motivo inválido.", "Invalid reason.", "Motivo inválido."}},
    {"limite_de_mapas",
     {"Você chegou ao limite de 100 mapas publicados.",
      "You reached the limit of 100 published maps.",
      "Llegaste al límite de 100 mapas publicados."}},
    {"etiqueta_invalida",
     {"Etiqueta que não vale para este tipo de mapa.", "A tag that doesn't fit this kind of map.",
      "Etiqueta que no vale para este tipo de mapa."}},
    {"descricao_invalida",
     {"A descrição passou de 140 letras.", "The description is over 140 letters.",
      "La descripción pasó de 140 letras."}},
    {"estrelas_invalidas", {"Estrelas de 1 a 5.", "Stars from 1 to 5.", "Estrellas de 1 a 5."}},
    {"resultado_invalido", {"Resultado inválido.", "Invalid result.", "Resultado inválido."}},
    {"dificuldade_invalida",
     {"Dificuldade inválida.", "Invalid difficulty.", "Dificultad inválida."}},
});

}  // namespace dunavrel_client::texts
