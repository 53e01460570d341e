// The community level records: cards, pages, a level's detail, the player's own levels, the
// answer to a publication, the server's check problems, and a vote read back. A level's map
// text (`corpo`) and key (`chave`) stay texts here: the custom-map validator checks them when
// the map is loaded, and nothing of them is trusted from the reply.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "client/src/link/api/value_io.hpp"

namespace dunavrel_client::api {

struct LevelCard {
    std::string codigo;  // share code
    std::string nome;
    std::string autor;
    std::string chave;  // the map's id as 32 hexadecimal digits
    std::string tipo;   // "arena", "desafio" or "br"
    std::vector<std::string> modos;
    std::vector<std::string> truques;
    bool simetrico = false;
    int32_t vagas = 0;
    int32_t estrelas_soma = 0;
    int32_t estrelas_n = 0;
    std::optional<int32_t> dificuldade;
    bool dificuldade_do_criador = false;
    std::vector<std::string> etiquetas;
    int32_t jogadores = 0;
    int32_t jogadores_semana = 0;
    int32_t partidas = 0;
    int32_t vitorias = 0;
    bool destaque = false;
    int64_t publicado = 0;               // Unix seconds
    int64_t atualizado = 0;              // Unix seconds
    std::optional<std::string> corpo;    // the map text, when the reply carries it
    std::optional<std::string> preview;  // rows joined by "\n"
    friend bool operator==(const LevelCard&, const LevelCard&) = default;
};

struct LevelPage {
    std::vector<LevelCard> mapas;
    uint32_t pagina = 0;
    int64_t total = 0;  // maps matching the filter, over all pages
    uint32_t paginas = 0;
    friend bool operator==(const LevelPage&, const LevelPage&) = default;
};

// A vote on a level: the vote request's body, and the player's own vote read back.
struct VoteRequest {
    int32_t estrelas = 0;
    std::optional<int32_t> dificuldade;
    std::vector<std::string> etiquetas;
    friend bool operator==(const VoteRequest&, const VoteRequest&) = default;
};

struct LevelRef {
    std::string codigo;
    std::string nome;
    friend bool operator==(const LevelRef&, const LevelRef&) = default;
};

// Read from an object only: the card's keys stand beside the detail's own.
struct LevelDetail {
    LevelCard card;
    std::string descricao;
    std::vector<std::string> etiquetas_sugeridas;
    bool ja_joguei = false;
    bool sou_autor = false;
    std::string estado;
    std::optional<int32_t> dificuldade_sugerida;
    std::optional<VoteRequest> seu_voto;
    std::optional<LevelRef> baseado_em;
    friend bool operator==(const LevelDetail&, const LevelDetail&) = default;
};

// Read from an object only, like the detail.
struct MyLevel {
    LevelCard card;
    std::string estado;  // "public", "hidden", …
    int32_t denuncias = 0;
    friend bool operator==(const MyLevel&, const MyLevel&) = default;
};

struct MyLevels {
    std::vector<MyLevel> mapas;
    friend bool operator==(const MyLevels&, const MyLevels&) = default;
};

struct LevelProblem {
    std::string codigo;                         // the validator's issue code word
    std::optional<std::array<uint32_t, 2>> em;  // the cell, [x, y]
    bool aviso = false;                         // only a warning
    friend bool operator==(const LevelProblem&, const LevelProblem&) = default;
};

struct Published {
    std::string codigo;
    std::vector<LevelProblem> avisos;
    friend bool operator==(const Published&, const Published&) = default;
};

// The error body of a refused map.
struct LevelProblems {
    std::vector<LevelProblem> problemas;
    friend bool operator==(const LevelProblems&, const LevelProblems&) = default;
};

// The card of a detail or of one of the player's levels, from the members it set aside: only
// the card's keys count, by the object form's rules; missing keys fail at `end`.
bool read_buffered_level_card(JsonReader& r, std::span<const Buffered> members, std::size_t end,
                              LevelCard& out);

DUNAVREL_API_READER(LevelCard);
DUNAVREL_API_READER(LevelPage);
DUNAVREL_API_READER(VoteRequest);
DUNAVREL_API_READER(LevelRef);
DUNAVREL_API_READER(LevelDetail);
DUNAVREL_API_READER(MyLevel);
DUNAVREL_API_READER(MyLevels);
DUNAVREL_API_READER(LevelProblem);
DUNAVREL_API_READER(Published);
DUNAVREL_API_READER(LevelProblems);

}  // namespace dunavrel_client::api
