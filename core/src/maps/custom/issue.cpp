// The problem record of custom maps: codes by kind and the play acceptance test.
#include "core/src/maps/custom/issue.hpp"

#include <algorithm>
#include <array>

namespace dunavrel_core {
namespace {

// Index = kind byte; OwnCode has none of its own.
constexpr std::array<std::string_view, MAP_ISSUE_KIND_COUNT> KIND_CODES = {
    "arquivo_invalido",
    "versao_desconhecida",
    "tipo_desconhecido",
    "tamanho_invalido",
    "caractere_desconhecido",
    "caractere_proibido",
    "corpo_grande",
    "tema_desconhecido",
    "caixotes_invalido",
    "borda_aberta",
    "inalcancavel",
    "pouco_chao",
    "gaiola_sem_par",
    "trilho_ligacoes",
    "esteira_entradas",
    "trilho_sem_estacao",
    "alavanca_sem_esteira",
    "truques_demais",
    "par_de_truques",
    "copia",
    "largada_faltando",
    "largada_repetida",
    "largada_sem_saida",
    "largadas_perto",
    "garimpo_sem_centro",
    "garimpo_sem_veio",
    "sem_fita_de_vitoria",
    "fita_invalida",
    "",
    "poucos_pocos",
    "area_do_poco",
    "zonas_do_gas",
    "teste_travou",
    "teste_demorado",
};

}  // namespace

MapIssue MapIssue::error(MapIssueKind kind, std::string message, std::optional<CellXY> cell) {
    return MapIssue{kind, std::move(message), cell, false, {}};
}

// The caller's code text is stored in the issue, since the kind alone cannot tell one such problem
// from another.
MapIssue MapIssue::coded(std::string code, std::string message, std::optional<CellXY> cell) {
    return MapIssue{MapIssueKind::OwnCode, std::move(message), cell, false, std::move(code)};
}

// For an OwnCode issue the view points into this object's own string, so it must not outlive the
// issue; the other codes are literals that last for the whole program.
std::string_view MapIssue::code() const {
    if (kind == MapIssueKind::OwnCode) return own_code;
    return map_issue_kind_code(kind);
}

std::string_view map_issue_kind_code(MapIssueKind kind) {
    const auto i = static_cast<size_t>(kind);
    // A byte cast to the enum may lie beyond the table, so the index is checked before use.
    return i < KIND_CODES.size() ? KIND_CODES[i] : std::string_view{};
}

std::optional<MapIssueKind> map_issue_kind_of(std::string_view code) {
    // Empty text is turned away before the search, so it gives no kind.
    if (code.empty()) return std::nullopt;
    const auto found = std::find(KIND_CODES.begin(), KIND_CODES.end(), code);
    if (found == KIND_CODES.end()) return std::nullopt;
    // The position in the table is the kind's number, which holds only while table and enum keep
    // the same order: "corpo_grande" is found at 6, the value of CorpoGrande.
    return static_cast<MapIssueKind>(found - KIND_CODES.begin());
}

// An empty list allows play. A warning together with a Copia error still does, while a single
// CorpoGrande error blocks it.
bool issues_allow_play(std::span<const MapIssue> issues) {
    return std::none_of(issues.begin(), issues.end(), [](const MapIssue& i) {
        return !i.warning && i.kind != MapIssueKind::Copia;
    });
}

// Like the three below, this is an error without a cell, so a map that carries it cannot be
// played.
MapIssue missing_objetivo_error() {
    return MapIssue::error(MapIssueKind::ArquivoInvalido, "falta `objetivo`");
}
MapIssue missing_tempo_error() {
    return MapIssue::error(MapIssueKind::ArquivoInvalido, "falta `tempo`");
}
MapIssue missing_alvo_error() {
    return MapIssue::error(MapIssueKind::ArquivoInvalido, "falta `alvo`");
}
MapIssue missing_semente_error() {
    return MapIssue::error(MapIssueKind::ArquivoInvalido, "falta `semente`");
}

}  // namespace dunavrel_core
