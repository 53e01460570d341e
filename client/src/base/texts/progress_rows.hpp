// The progression texts in three languages, one row per key in key order.
#pragma once

#include <array>

#include "client/src/base/texts/text_row.hpp"

namespace dunavrel_client::texts {

// Words the crate opening, the crate and advert offers and the trophy road through one keyed
// table, checked and reduced to rows at compile time. The first four rows follow the crate tiers,
// so tier 2, counted from 0, is the gold crate. The tap stages carry their counter as plain text:
// no tap yet shows (1/3), one tap (2/3) and two taps (3/3), so a different number of taps means
// new wording in three languages. RewardDuplicate likewise has its +400 written in and takes no
// argument.
inline constexpr auto PROGRESS_TABLE = std::to_array<KeyedRow<ProgressText>>({
    {ProgressText::CrateWood, {"CAIXOTE DE MADEIRA", "WOOD MINE CRATE", "CAJA DE MADERA"}},
    {ProgressText::CrateIron, {"CAIXOTE DE FERRO", "IRON MINE CRATE", "CAJA DE HIERRO"}},
    {ProgressText::CrateGold, {"CAIXOTE DE OURO", "GOLD MINE CRATE", "CAJA DE ORO"}},
    {ProgressText::CrateKovarn, {"CAIXOTE DE KOVARNA", "KOVARN MINE CRATE", "CAJA DE KOVARNA"}},
    {ProgressText::StageTap,
     {"TOQUE NO CAIXOTE! (1/3)", "TAP THE CRATE! (1/3)", "¡TOCA LA CAJA! (1/3)"}},
    {ProgressText::StageTapAgain,
     {"QUASE LÁ! TOQUE DE NOVO! (2/3)", "ALMOST THERE! TAP AGAIN! (2/3)",
      "¡CASI LISTO! ¡TOCA OTRA VEZ! (2/3)"}},
    {ProgressText::StageCracking,
     {"ESTÁ RACHANDO! ABRA AGORA! (3/3)", "IT'S CRACKING! OPEN IT! (3/3)",
      "¡SE AGRIETA! ¡ÁBRELA YA! (3/3)"}},
    {ProgressText::StageOpening, {"ABRINDO…", "OPENING…", "ABRIENDO…"}},
    {ProgressText::StageRevealed,
     {"RECOMPENSA DA MINA!", "MINE REWARD!", "¡RECOMPENSA DE LA MINA!"}},
    {ProgressText::Skip, {"PULAR", "SKIP", "SALTAR"}},
    {ProgressText::RewardCoins, {"Moedas", "Coins", "Monedas"}},
    {ProgressText::RewardDuplicate, {"Repetido (+400)", "Duplicate (+400)", "Repetido (+400)"}},
    {ProgressText::RewardNewRace, {"Nova Raça!", "New Race!", "¡Nueva Raza!"}},
    {ProgressText::RewardCosmetic, {"Cosmético!", "Cosmetic!", "¡Cosmético!"}},
    {ProgressText::NextCrate, {"PRÓXIMO CAIXOTE ({})", "NEXT CRATE ({})", "SIGUIENTE CAJA ({})"}},
    {ProgressText::Continue, {"CONTINUAR", "CONTINUE", "CONTINUAR"}},
    {ProgressText::OpenCrateOffer,
     {"ABRIR CAIXOTE! ({})", "OPEN CRATE! ({})", "¡ABRIR CAJA! ({})"}},
    {ProgressText::AdCoins, {"moedas", "coins", "monedas"}},
    {ProgressText::RoadTitle, {"RECORDE VITALÍCIO", "ALL-TIME PEAK", "RÉCORD HISTÓRICO"}},
    {ProgressText::RoadSeasonLine,
     {"Temporada atual: {} · Permanente nunca reseta",
      "Current season: {} · Permanent road never resets",
      "Temporada actual: {} · La senda permanente nunca reinicia"}},
    {ProgressText::RoadSignInLine,
     {"Entre na conta e jogue Ranqueada para resgatar!",
      "Sign in and play Ranked to claim rewards!",
      "¡Inicia sesión y juega Clasificatoria para reclamar!"}},
    {ProgressText::RoadReady, {"{} PRONTO(S)", "{} READY", "{} LISTO(S)"}},
    {ProgressText::RoadCrates, {"CAIXOTES ({})", "CRATES ({})", "CAJAS ({})"}},
    {ProgressText::TagSeasonal, {"SAZONAL", "SEASONAL", "TEMPORADA"}},
    {ProgressText::TagNewRace, {"NOVA RAÇA", "NEW RACE", "NUEVA RAZA"}},
    {ProgressText::TagCrate, {"CAIXOTE", "CRATE", "CAJA"}},
    {ProgressText::TagExclusive, {"EXCLUSIVO", "EXCLUSIVE", "EXCLUSIVO"}},
    {ProgressText::Claim, {"RESGATAR!", "CLAIM!", "¡RECLAMAR!"}},
    {ProgressText::Claiming, {"...", "...", "..."}},
    {ProgressText::Claimed, {"RESGATADO", "CLAIMED", "RECLAMADO"}},
    {ProgressText::Locked, {"BLOQUEADO", "LOCKED", "BLOQUEADO"}},
    {ProgressText::SignIn, {"ENTRAR", "SIGN IN", "ENTRAR"}},
});
// The enum ends with SignIn at 31, which makes the count 32. Inserting a key among the crate names
// or the stages shifts the numbers after it, and its row must go in at the same spot for this to
// pass.
static_assert(rows_in_key_order(PROGRESS_TABLE, PROGRESS_TEXT_COUNT));
// Some rows still hold a place to be filled by the caller: 3 turns RoadReady into "3 READY" and
// NextCrate into "NEXT CRATE (3)". The "(S)" in the Portuguese and Spanish RoadReady lets one text
// serve both one and several.
inline constexpr auto PROGRESS_ROWS = texts_of(PROGRESS_TABLE);

}  // namespace dunavrel_client::texts
