// The key lists of the campaign and custom-map records and the ids of their enumerations.
#pragma once

#include <array>
#include <string_view>

namespace dunavrel_core::data {

// clang-format off

// Records: a key's position is its index.
inline constexpr std::array<std::string_view, 19> LEVEL_FILE_KEYS = {
    "id", "nome", "base", "truques", "tema", "objetivo", "tempo", "alvo", "semente", "caixotes",
    "piso", "itens_fixos", "sorteio", "amostra", "musica", "saida_alternativa", "layout", "atores",
    "legenda"};
// When such a list is given to a Record, bind() must be called in this same order, and a record
// written as an array is read by these positions. Moving a key therefore changes both, as well as
// the order of names in the "expected" part of messages.
inline constexpr std::array<std::string_view, 8> OBJECTIVE_FILE_KEYS = {
    "tipo", "voltam", "segundos", "ondas", "meta", "lado", "atraso", "passos_por_coluna"};
// Two names make name_list write "`em` or `inimigos`" instead of the "one of" form.
inline constexpr std::array<std::string_view, 2> WAVE_FILE_KEYS = {"em", "inimigos"};
// Positions run from 0 for "bombas" to 11 for "botas".
inline constexpr std::array<std::string_view, 12> FLOOR_FILE_KEYS = {
    "bombas", "fogo", "velocidade", "chute", "luva", "detonador", "broca", "polvora", "picareta",
    "capacete", "canario", "botas"};
// Many keys also stand in LEVEL_FILE_KEYS but at other positions: "piso" is 6 here and 10 there,
// so an index from one list must not be used with the other.
inline constexpr std::array<std::string_view, 18> ARENA_FILE_KEYS = {
    "id", "nome", "vida", "corpo", "ponto_fraco", "inicio", "piso", "musica", "semente",
    "caixotes", "truques", "cerebro", "postos", "tema", "layout", "variantes", "etapa", "modulo"};
// "truque" is singular here, while the level and arena lists have "truques". Keys are compared
// exactly, so one is not accepted for the other.
inline constexpr std::array<std::string_view, 4> MODULE_FILE_KEYS = {
    "truque", "variante", "ciclo", "nucleo"};
inline constexpr std::array<std::string_view, 4> CAMPAIGN_FILE_KEYS = {
    "inicio", "profundidade", "no", "historia"};
inline constexpr std::array<std::string_view, 3> DEPTH_KEYS = {"id", "nome", "regiao"};
// "profundidade" is 3 here and 1 in CAMPAIGN_FILE_KEYS.
inline constexpr std::array<std::string_view, 11> NODE_KEYS = {
    "id", "fase", "chefe", "profundidade", "em", "saidas", "ameaca", "ensina", "amostras",
    "exige", "fim"};
inline constexpr std::array<std::string_view, 2> EXITS_KEYS = {"a", "b"};
inline constexpr std::array<std::string_view, 4> STORY_KEYS = {"id", "quando", "sempre", "quadro"};
inline constexpr std::array<std::string_view, 8> FRAME_KEYS = {
    "tela", "retrato", "chefe", "quem", "texto", "se", "voz", "impacto"};
// Three names are the shortest list that name_list writes as "one of `pt`, `en`, `es`".
inline constexpr std::array<std::string_view, 3> NAMES_KEYS = {"pt", "en", "es"};
inline constexpr std::array<std::string_view, 3> ACTOR_FILE_KEYS = {
    "tipo", "a_partir_de", "so_dificil"};
inline constexpr std::array<std::string_view, 2> FIXED_ITEM_FILE_KEYS = {"item", "em"};
inline constexpr std::array<std::string_view, 3> STAGE_DEF_KEYS = {
    "vida_ate", "ciclo", "golpes_modulo"};
// The longest key list. Its positions must stay within uint8_t, the type enemy_def_field returns.
inline constexpr std::array<std::string_view, 35> ENEMY_DEF_KEYS = {
    "id", "nome", "cerebro", "vida", "velocidade", "velocidade_ferido", "velocidade_ataque",
    "aviso", "alcance", "pausa", "pausa_passos", "ameaca", "disparo", "recarga", "fogo", "come",
    "rastro", "rastro_max", "acende", "dinamite_segura", "ao_morrer", "ao_morrer_n", "persegue",
    "carona", "ausencia", "reto", "quente", "escalda", "salto", "atraso", "velocidade_max",
    "rampa", "recalcula", "gera", "max_gerados"};

// Enumerations: an id's position is the number stored for it.
inline constexpr std::array<std::string_view, 15> ENEMY_BRAIN_IDS = {
    "vagueia", "investe", "sobrevoa", "bombardeia", "torre", "patrulha", "cai_do_teto",
    "anda_no_trilho", "atravessa", "nada", "salta", "imita", "copia", "caca", "gera"};
// Since the position is the stored number, a new id belongs at the end: putting one before "drusa"
// would turn its 2 into 3 and shift all that follow.
inline constexpr std::array<std::string_view, 11> BOSS_KIND_IDS = {
    "perfuratriz", "estopim", "drusa", "mandibula", "cupim-rei", "maria-fumaca", "mao-do-poco",
    "salamandra", "bagre", "falso-coracao", "mae-kovarna"};
// "traseira" is stored as 0 and "corpo" as 1. The latter is also an arena key, at position 3.
inline constexpr std::array<std::string_view, 2> WEAK_POINT_IDS = {"traseira", "corpo"};
// Runs parallel to MOVE_DEF_VARIANTS: index 30 is "agua_sobe" here and "AguaSobe" there, so both
// lists must change together and in the same place. The declared size must change too: extra names
// do not compile, but with too few the array is silently filled up with empty names, and an empty
// id would then match.
inline constexpr std::array<std::string_view, 42> MOVE_DEF_IDS = {
    "investida", "atordoada", "chuva", "invocar", "pausa", "plantar", "sumir", "barris", "andar",
    "garra", "cristais", "giro", "abrir", "mordida", "bote", "comer", "estacao", "partida",
    "vapor", "caldeira", "olho", "agarrao", "troca", "varredura", "salto", "sopro", "bolas",
    "esfria", "pulo", "onda", "agua_sobe", "batida", "ventriculo", "troca_modulo", "transforma",
    "nucleo", "barris_caem", "carrinhos", "jatos", "tentaculos", "tiros", "braco"};
// The variant name of each move id, as "struct variant MoveDef::{}" names it.
inline constexpr std::array<std::string_view, 42> MOVE_DEF_VARIANTS = {
    "Investida", "Atordoada", "Chuva", "Invocar", "Pausa", "Plantar", "Sumir", "Barris", "Andar",
    "Garra", "Cristais", "Giro", "Abrir", "Mordida", "Bote", "Comer", "Estacao", "Partida",
    "Vapor", "Caldeira", "Olho", "Agarrao", "Troca", "Varredura", "Salto", "Sopro", "Bolas",
    "Esfria", "Pulo", "Onda", "AguaSobe", "Batida", "Ventriculo", "TrocaModulo", "Transforma",
    "Nucleo", "BarrisCaem", "Carrinhos", "Jatos", "Tentaculos", "Tiros", "Braco"};

// clang-format on

}  // namespace dunavrel_core::data
