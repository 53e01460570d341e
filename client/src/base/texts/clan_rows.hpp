// The clan texts in three languages: the rows of the clan list, the clan card and the member
// list, the emblem and colour names and the weekly tiers' names.
#pragma once

#include <array>
#include <cstddef>

#include "client/src/base/texts/text_row.hpp"
#include "protocol/src/catalogue/clan_colours.hpp"
#include "protocol/src/catalogue/clan_emblems.hpp"

namespace dunavrel_client::texts {

// Builds the clan's wording at compile time, so a lookup only has to pick a row and a language.
// Fixed sentences are written as key-and-texts pairs, checked against the key enum and then
// reduced to plain rows. Emblem and colour names are copied out of the protocol tables instead,
// and tiers are listed by position. Each row holds Portuguese, English and Spanish in that order.
// Translations of a template must keep the same number of "{}" in the same meaning order, since
// the values are filled in by position: in `WeeklyGoalValue` the wins come first and the end of
// the week second.
inline constexpr auto CLAN_TABLE = std::to_array<KeyedRow<ClanText>>({
    {ClanText::Loading, {"Carregando…", "Loading…", "Cargando…"}},
    {ClanText::Cooldown,
     {"Você saiu de um clã: espere para entrar em outro", "You left a clan: wait to join another",
      "Saliste de un clan: espera para entrar en otro"}},
    {ClanText::NameField, {"Nome do clã", "Clan name", "Nombre del clan"}},
    {ClanText::Emblem, {"Emblema", "Emblem", "Emblema"}},
    {ClanText::Colour, {"Cor", "Color", "Color"}},
    {ClanText::Create, {"Criar clã", "Create clan", "Crear clan"}},
    {ClanText::SearchField, {"Procurar clã", "Find a clan", "Buscar clan"}},
    {ClanText::JoinOpen, {"Enter entra", "Enter joins", "Enter entra"}},
    {ClanText::JoinClosed, {"Enter pede", "Enter asks", "Enter pide"}},
    {ClanText::CancelRequest,
     {"Enter cancela o pedido", "Enter cancels the request", "Enter cancela el pedido"}},
    {ClanText::StateOpen, {"aberto", "open", "abierto"}},
    {ClanText::StateClosed, {"fechado", "closed", "cerrado"}},
    {ClanText::WeeklyGoal, {"Meta da semana", "Weekly goal", "Meta de la semana"}},
    {ClanText::WeeklyGoalValue,
     {"{} vitórias ranqueadas, até {}", "{} ranked wins, until {}",
      "{} victorias clasificatorias, hasta el {}"}},
    {ClanText::TierLabel, {"{}: {} vitórias", "{}: {} wins", "{}: {} victorias"}},
    {ClanText::ClanFrame, {"e a moldura do clã", "and the clan frame", "y el marco del clan"}},
    {ClanText::TierReceived, {"recebido", "received", "recibido"}},
    {ClanText::TierReached,
     {"alcançada: vença uma pelo clã para receber", "reached: win one for the clan to receive it",
      "alcanzado: gana una por el clan para recibirlo"}},
    {ClanText::TierToGo, {"faltam {}", "{} to go", "faltan {}"}},
    {ClanText::Joining, {"Entrada", "Joining", "Entrada"}},
    {ClanText::JoiningOpen,
     {"aberto: entra quem quiser", "open: anyone can join", "abierto: entra quien quiera"}},
    {ClanText::JoiningClosed,
     {"fechado: você aceita os pedidos", "closed: you accept requests",
      "cerrado: tú aceptas los pedidos"}},
    {ClanText::JoinRequestHint,
     {"Enter aceita · Esquerda recusa", "Enter accepts · Left refuses",
      "Enter acepta · Izquierda rechaza"}},
    {ClanText::RemoveQuestion, {"Remover do clã?", "Remove from the clan?", "¿Quitar del clan?"}},
    {ClanText::Wins, {"{} vitórias", "{} wins", "{} victorias"}},
    {ClanText::Owner, {"dono", "owner", "dueño"}},
    {ClanText::LeaveConfirm,
     {"Sair mesmo? 24 horas sem outro clã", "Really leave? 24 hours without another clan",
      "¿Salir de verdad? 24 horas sin otro clan"}},
    {ClanText::Leave, {"Sair do clã", "Leave the clan", "Salir del clan"}},
    {ClanText::WeeklyTitle,
     {"META SEMANAL: {} / {} VITÓRIAS", "WEEKLY GOAL: {} / {} WINS",
      "META SEMANAL: {} / {} VICTORIAS"}},
    {ClanText::OpenCrate, {"ABRIR CAIXOTE ({})", "OPEN CRATE ({})", "ABRIR CAJA ({})"}},
    {ClanText::Members, {"MEMBROS ({})", "MEMBERS ({})", "MIEMBROS ({})"}},
    {ClanText::Accept, {"Aceitar", "Accept", "Aceptar"}},
    {ClanText::You, {" (Você)", " (You)", " (Tú)"}},
});
// Stops the build when the table and the enum disagree. `ClanText` runs from 0 to 32, so the count
// passed is 33; a new key needs its row at the same place in the table.
static_assert(rows_in_key_order(CLAN_TABLE, CLAN_TEXT_COUNT));
// The lookups read this array, which no longer names its keys, so the check above has to come
// first.
inline constexpr auto CLAN_ROWS = texts_of(CLAN_TABLE);

// The rows of a table whose entries carry their `names` in the three languages.
template <class Entry, std::size_t N>
constexpr std::array<TextRow, N> rows_of_names(const std::array<Entry, N>& table) {
    std::array<TextRow, N> rows{};
    // Entry i becomes row i, so an emblem's or colour's number is also its row number. `names`
    // must hold the languages in the order used above: `names[1]` of entry 2 becomes the English
    // text of row 2.
    for (std::size_t i = 0; i < N; ++i)
        rows[i] = TextRow{table[i].names[0], table[i].names[1], table[i].names[2]};
    return rows;
}

// The emblem and colour names come from the tables the atlas paints the symbols and the plates
// from.
inline constexpr auto CLAN_EMBLEM_ROWS = rows_of_names(dunavrel_protocol::CLAN_EMBLEMS);
// The row count is deduced from the protocol table, so a ninth emblem there fails the build until
// `CLAN_EMBLEM_COUNT` follows.
static_assert(CLAN_EMBLEM_ROWS.size() == CLAN_EMBLEM_COUNT);
inline constexpr auto CLAN_COLOUR_ROWS = rows_of_names(dunavrel_protocol::CLAN_COLOURS);
static_assert(CLAN_COLOUR_ROWS.size() == CLAN_COLOUR_COUNT);

// Tiers have no key enum: the position is the tier number, counted from 0, so 0 is Bronze and 2 is
// Gold.
inline constexpr auto CLAN_TIER_ROWS = std::to_array<TextRow>({
    {"Bronze", "Bronze", "Bronce"},
    {"Prata", "Silver", "Plata"},
    {"Ouro", "Gold", "Oro"},
});
// Checks the number of tiers only; a swapped order would still compile.
static_assert(CLAN_TIER_ROWS.size() == CLAN_TIER_COUNT);

}  // namespace dunavrel_client::texts
