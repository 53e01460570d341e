// The menu rows' words by their keys in the texts: the fixed row texts, the help lines and the
// words of the computed rows.
#pragma once

#include <array>
#include <string_view>
#include <variant>

#include "client/src/shell/menu/inputs.hpp"
#include "client/src/shell/menu/row.hpp"

namespace dunavrel_client::menu {

// A text of the rows, by its key in one of the texts' tables.
using RowText = std::variant<texts::BaseText, texts::MenuText, texts::OnlineText, texts::MapsText,
                             texts::ShopText, texts::HomeText, texts::SetupText, texts::ResultsText,
                             texts::ListText>;

// Turns a key into its text by the table the key belongs to. The variant remembers the key's type,
// so callers can mix keys from nine tables without saying which table to ask. It returns a view,
// and row_texts.cpp copies it through word() where it needs an owned string.
[[nodiscard]] inline std::string_view said(const RowText& text, Lang lang) {
    // Carries the language along, because std::visit hands the visitor only the key. There must be
    // a call operator for each type in RowText: adding a table to the variant without adding one
    // here does not compile.
    struct Lookup {
        Lang lang;
        // The overload is chosen by the key's type and never by its number, so a BaseText and a
        // MenuText with the same underlying value still reach different tables.
        std::string_view operator()(texts::BaseText k) const { return texts::base_text(lang, k); }
        std::string_view operator()(texts::MenuText k) const { return texts::menu_text(lang, k); }
        // The online table also serves the Account and Ranked rows, whose labels row_texts.cpp
        // computes instead of taking them from the fixed list.
        std::string_view operator()(texts::OnlineText k) const {
            return texts::online_text(lang, k);
        }
        std::string_view operator()(texts::MapsText k) const { return texts::maps_text(lang, k); }
        std::string_view operator()(texts::ShopText k) const { return texts::shop_text(lang, k); }
        // Race names come from this table as well as fixed rows such as Campaign.
        std::string_view operator()(texts::HomeText k) const { return texts::home_text(lang, k); }
        std::string_view operator()(texts::SetupText k) const { return texts::setup_text(lang, k); }
        // Mode names live in the results table, so MODE_NAMES reaches the menu through this
        // overload.
        std::string_view operator()(texts::ResultsText k) const {
            return texts::results_text(lang, k);
        }
        std::string_view operator()(texts::ListText k) const { return texts::list_text(lang, k); }
    };
    // Picks the overload at run time from the type the variant holds now. Each one returns the
    // same type, as std::visit requires, so the result can be passed on directly.
    return std::visit(Lookup{lang}, text);
}

// One entry of FIXED_ROW_TEXTS or ROW_HINTS. Both tables are searched from the front and the first
// match wins, so their order is free, but a second entry for the same kind would never be shown. A
// kind absent from the first table is computed in menu_row_texts, and one absent from the second
// has no hint unless menu_row_hint handles it before the search.
struct KindText {
    MenuRowKind kind;
    // Converts from a bare key, which lets one table mix entries from several text tables, such as
    // a BaseText beside a HomeText.
    RowText text;
};

// Rows that show one fixed text.
inline constexpr auto FIXED_ROW_TEXTS = std::to_array<KindText>({
    {MenuRowKind::Play, texts::BaseText::Play},
    {MenuRowKind::Campaign, texts::HomeText::Campaign},
    {MenuRowKind::PlayWithFriends, texts::MenuText::WithFriends},
    {MenuRowKind::SignIn, texts::OnlineText::SignIn},
    {MenuRowKind::Leaderboard, texts::OnlineText::Leaderboard},
    {MenuRowKind::Friends, texts::OnlineText::Friends},
    {MenuRowKind::CreateRoom, texts::BaseText::CreateRoom},
    {MenuRowKind::StartRoomMatch, texts::BaseText::Start},
    {MenuRowKind::StartMatch, texts::BaseText::Start},
    {MenuRowKind::InviteFriends, texts::OnlineText::InviteFriends},
    {MenuRowKind::Shop, texts::ShopText::Shop},
    {MenuRowKind::TrophyRoad, texts::ListText::TrophyRoad},
    {MenuRowKind::Clan, texts::OnlineText::Clan},
    {MenuRowKind::Maps, texts::HomeText::ShortcutMaps},
    {MenuRowKind::Rules, texts::BaseText::Rules},
    {MenuRowKind::RestoreRules, texts::BaseText::RestoreDefaults},
    {MenuRowKind::RestoreControls, texts::BaseText::RestoreDefaults},
    {MenuRowKind::Options, texts::BaseText::Options},
    {MenuRowKind::Quit, texts::BaseText::Quit},
    {MenuRowKind::Controls, texts::BaseText::Controls},
    {MenuRowKind::PhonePads, texts::ListText::PhonePads},
    {MenuRowKind::UseAsPad, texts::ListText::UseAsPad},
    {MenuRowKind::SoundTest, texts::BaseText::SoundTest},
});

// The help line under a focused row.
inline constexpr auto ROW_HINTS = std::to_array<KindText>({
    {MenuRowKind::NameField, texts::MenuText::HintPlayerName},
    {MenuRowKind::CreateRoom, texts::MenuText::HintCreateRoom},
    {MenuRowKind::RoomCodeField, texts::MenuText::HintRoomCode},
    {MenuRowKind::ServerField, texts::MenuText::HintServer},
    {MenuRowKind::RoomBots, texts::MenuText::HintRoomBots},
    {MenuRowKind::RoomSlots, texts::MenuText::MatchSlotsHint},
    {MenuRowKind::RoomTeams, texts::MenuText::HintTeams},
    {MenuRowKind::RoomTeamChoice, texts::MenuText::TeamChoiceHint},
    {MenuRowKind::ShareInvite, texts::MenuText::LinkJoinsRoom},
    {MenuRowKind::Ready, texts::MenuText::HintReady},
    {MenuRowKind::StartRoomMatch, texts::MenuText::HintStartRoomMatch},
    {MenuRowKind::Players, texts::MenuText::HintPlayers},
    {MenuRowKind::Bots, texts::ListText::HintBots},
    {MenuRowKind::Slots, texts::ListText::HintSlots},
    {MenuRowKind::Teams, texts::MenuText::HintTeams},
    {MenuRowKind::Rules, texts::MenuText::HintRules},
    {MenuRowKind::BotLevel, texts::MenuText::HintBotLevel},
    {MenuRowKind::WinsToMatch, texts::MenuText::HintWinsToMatch},
    {MenuRowKind::RoundTime, texts::MenuText::HintRoundTime},
    {MenuRowKind::SuddenDeath, texts::MenuText::HintSuddenDeath},
    {MenuRowKind::Respawn, texts::MenuText::HintRespawn},
    {MenuRowKind::ItemAmount, texts::MenuText::HintItemAmount},
    {MenuRowKind::ItemPreset, texts::MenuText::HintWhichItems},
    {MenuRowKind::Arsenal, texts::MenuText::HintArsenal},
    {MenuRowKind::HideScore, texts::MenuText::HintHideScore},
    {MenuRowKind::RestoreRules, texts::MenuText::HintRestoreRules},
    {MenuRowKind::Language, texts::MenuText::HintLanguage},
    {MenuRowKind::MusicVolume, texts::MenuText::HintMusicVolume},
    {MenuRowKind::SfxVolume, texts::MenuText::HintSfxVolume},
    {MenuRowKind::ScreenShake, texts::MenuText::HintScreenShake},
    {MenuRowKind::Flashes, texts::MenuText::HintFlashes},
    {MenuRowKind::VisualEffects, texts::MenuText::HintVisualEffects},
    {MenuRowKind::OthersTaunts, texts::MenuText::HintOthersTaunts},
    {MenuRowKind::Resolution, texts::MenuText::HintResolution},
    {MenuRowKind::Controls, texts::MenuText::HintControls},
    {MenuRowKind::SoundTest, texts::MenuText::HintSoundTest},
    {MenuRowKind::PlayerControls, texts::MenuText::HintControls},
    {MenuRowKind::RestoreControls, texts::MenuText::RestoreControlsHint},
    {MenuRowKind::PhonePads, texts::ListText::HintPhonePads},
    {MenuRowKind::UseAsPad, texts::ListText::HintUseAsPad},
});

// Mode names by mode byte 0-5.
inline constexpr std::array<texts::ResultsText, 6> MODE_NAMES = {
    texts::ResultsText::ModeClassic,      texts::ResultsText::ModeDeathmatch,
    texts::ResultsText::ModeGoldRush,     texts::ResultsText::ModePaint,
    texts::ResultsText::ModeBattleRoyale, texts::ResultsText::ModeCampaign};
// Race names by race byte 0-3.
inline constexpr std::array<texts::HomeText, 4> RACE_NAMES = {
    texts::HomeText::RaceSapper, texts::HomeText::RaceGoblin, texts::HomeText::RaceDwarf,
    texts::HomeText::RaceSkeleton};
// How many items crates drop, by `items` 0-3.
inline constexpr std::array<texts::SetupText, 4> ITEM_AMOUNTS = {
    texts::SetupText::ItemsNone, texts::SetupText::ItemsFew, texts::SetupText::ItemsNormal,
    texts::SetupText::ItemsMany};
// The item preset, by the mode's item state 0-2.
inline constexpr std::array<texts::ListText, 3> ITEM_PRESETS = {
    texts::ListText::ItemsAll, texts::ListText::ItemsClassic, texts::ListText::ItemsCustom};
// Indexed by the rules' bot_level, so the order here must follow that enum: level 2 shows
// BotNormal. The caller clamps with a literal 3, so level 7 would show BotHard, and a fifth word
// added here would stay out of reach until that limit is raised too. The mode, race, item and
// section tables are clamped by literals in the same way.
inline constexpr std::array<texts::MenuText, 4> BOT_LEVELS = {
    texts::MenuText::BotRookie, texts::MenuText::BotEasy, texts::MenuText::BotNormal,
    texts::MenuText::BotHard};
// Team sizes 0-1, 2-3 and 4 or more.
inline constexpr std::array<texts::MenuText, 3> TEAM_WORDS = {
    texts::MenuText::TeamSizeSolo, texts::MenuText::TeamSizeDuos, texts::MenuText::TeamSizeSquads};
// Options page sections 0-6.
inline constexpr std::array<texts::MenuText, 7> SECTIONS = {
    texts::MenuText::SectionGame,   texts::MenuText::SectionAudio, texts::MenuText::SectionVideo,
    texts::MenuText::SectionOnline, texts::MenuText::Preview,      texts::MenuText::Keyboard,
    texts::MenuText::Gamepad};

}  // namespace dunavrel_client::menu
