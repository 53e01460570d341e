// The phone-pad screens' texts in three languages, one row per key of PadText, in key order.
#pragma once

#include <array>

#include "client/src/base/texts/text_row.hpp"

namespace dunavrel_client::texts {

// Supplies the words for both ends of the phone pad, the host's pairing modal and the device
// acting as a pad, from one table that is checked and then reduced to rows at compile time.
// FirstSlotLabel is the one text with a place, and it takes another text of the same table:
// MenuWord in the same language, which makes "J1 (Menu)" in English and "J1 (Menú)" in Spanish.
// Both lookups must therefore use one language.
inline constexpr auto PAD_TABLE = std::to_array<KeyedRow<PadText>>({
    {PadText::ModalTitle, {"CONTROLES DE CELULAR", "PHONE CONTROLLERS", "MANDOS MÓVILES"}},
    {PadText::QrConnecting, {"Conectando…", "Connecting…", "Conectando…"}},
    {PadText::LinkTooLong,
     {"Link longo demais: digite o código", "Link too long: type the code",
      "Enlace demasiado largo: escribe el código"}},
    {PadText::OpeningSession, {"Abrindo sessão…", "Opening session…", "Abriendo sesión…"}},
    {PadText::ScanOrType,
     {"Aponte a câmera ou digite o código", "Scan QR or type the code",
      "Escanea el QR o escribe el código"}},
    {PadText::Reconnecting, {"Reconectando…", "Reconnecting…", "Reconectando…"}},
    {PadText::ErrorWord, {"Erro", "Error", "Error"}},
    {PadText::FirstSlotLabel, {"J1 ({})", "J1 ({})", "J1 ({})"}},
    {PadText::SlotConnected, {"Conectado", "Connected", "Conectado"}},
    {PadText::SlotOpen, {"Livre", "Open", "Libre"}},
    {PadText::Kick, {"Tirar", "Kick", "Quitar"}},
    {PadText::UseThisDevice,
     {"Usar este aparelho como controle", "Use this device as controller",
      "Usar este dispositivo como mando"}},
    {PadText::DisconnectAll, {"Desconectar todos", "Disconnect all", "Desconectar todos"}},
    {PadText::Close, {"Fechar", "Close", "Cerrar"}},
    {PadText::PadTitle, {"MODO CONTROLE", "CONTROLLER MODE", "MODO MANDO"}},
    {PadText::EnterCodePrompt,
     {"Digite o código de 4 letras da tela:", "Type the 4-letter code on screen:",
      "Escribe el código de 4 letras:"}},
    {PadText::Back, {"Voltar", "Back", "Volver"}},
    {PadText::ConnectingTo, {"Conectando em", "Connecting to", "Conectando a"}},
    {PadText::Cancel, {"Cancelar", "Cancel", "Cancelar"}},
    {PadText::HostReconnecting, {"Host reconectando…", "Host reconnecting…", "Host reconectando…"}},
    {PadText::WaitingLocalMatch,
     {"Aguardando partida local", "Waiting for local match", "Esperando partida local"}},
    {PadText::MatchActive, {"Partida ativa", "Match active", "Partida activa"}},
    {PadText::Paused, {"Pausado", "Paused", "Pausado"}},
    {PadText::MenuWord, {"Menu", "Menu", "Menú"}},
    {PadText::ControlHint,
     {"Use WASD/Setas, Espaço/Enter, Q/E ou seu controle",
      "Use WASD/Arrows, Space/Enter, Q/E or gamepad",
      "Usa WASD/Flechas, Espacio/Enter, Q/E o mando"}},
    {PadText::Disconnect, {"Desconectar", "Disconnect", "Desconectar"}},
});
// The enum runs from ModalTitle at 0 to Disconnect at 25, so the count passed here is 26. A row
// left out in the middle would move the later texts one key back, and this stops the build before
// that can happen.
static_assert(rows_in_key_order(PAD_TABLE, PAD_TEXT_COUNT));
// Accented letters and the one-character ellipsis take more than one byte in UTF-8, so the size of
// a text is not its number of letters: "Menú" has four letters and five bytes.
inline constexpr auto PAD_ROWS = texts_of(PAD_TABLE);

}  // namespace dunavrel_client::texts
