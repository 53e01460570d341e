// The problem record of custom maps: what reading, compiling and checking a map report.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/src/state/cell.hpp"
#include "core/src/state/kinds.hpp"

namespace dunavrel_core {

// The number is the kind's byte; each kind but OwnCode has a fixed snake_case code.
enum class MapIssueKind : uint8_t {
    ArquivoInvalido = 0,
    VersaoDesconhecida,
    TipoDesconhecido,
    TamanhoInvalido,
    CaractereDesconhecido,
    CaractereProibido,
    CorpoGrande,
    TemaDesconhecido,
    CaixotesInvalido,
    BordaAberta,
    Inalcancavel,
    PoucoChao,
    GaiolaSemPar,
    TrilhoLigacoes,
    EsteiraEntradas,
    TrilhoSemEstacao,
    AlavancaSemEsteira,
    TruquesDemais,
    ParDeTruques,
    Copia,
    LargadaFaltando,
    LargadaRepetida,
    LargadaSemSaida,
    LargadasPerto,
    GarimpoSemCentro,
    GarimpoSemVeio,
    SemFitaDeVitoria,
    FitaInvalida,
    OwnCode,  // carries the code text of the check that raised it
    PoucosPocos,
    AreaDoPoco,
    ZonasDoGas,
    TesteTravou,
    TesteDemorado,
};
inline constexpr int MAP_ISSUE_KIND_COUNT = 34;

// One problem of a map, shown to the player with its code and Portuguese message.
struct MapIssue {
    MapIssueKind kind = MapIssueKind::ArquivoInvalido;
    std::string message;
    std::optional<CellXY> cell;  // none for problems of the whole map
    bool warning = false;        // advice only; never blocks play
    std::string own_code;        // the code of an OwnCode issue; empty for the other kinds

    [[nodiscard]] static MapIssue error(MapIssueKind kind, std::string message,
                                        std::optional<CellXY> cell = std::nullopt);
    [[nodiscard]] static MapIssue coded(std::string code, std::string message,
                                        std::optional<CellXY> cell = std::nullopt);

    // The fixed code of the kind, or the stored code of an OwnCode issue.
    [[nodiscard]] std::string_view code() const;

    friend bool operator==(const MapIssue&, const MapIssue&) = default;
};

// The fixed code of a kind; "" for OwnCode and for bytes outside the table.
[[nodiscard]] std::string_view map_issue_kind_code(MapIssueKind kind);

// The kind whose fixed code this is; none for any other text (a checker's own code included).
[[nodiscard]] std::optional<MapIssueKind> map_issue_kind_of(std::string_view code);

// Whether a map with these issues may be played: no error other than a copy of an official map.
[[nodiscard]] bool issues_allow_play(std::span<const MapIssue> issues);

// The reading problems of a challenge map that lacks one of its required keys.
[[nodiscard]] MapIssue missing_objetivo_error();
[[nodiscard]] MapIssue missing_tempo_error();
[[nodiscard]] MapIssue missing_alvo_error();
[[nodiscard]] MapIssue missing_semente_error();

}  // namespace dunavrel_core
