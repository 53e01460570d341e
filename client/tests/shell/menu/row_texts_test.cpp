// What rows show: their texts in each language, check states, the value steps; and the lint of
// every row text, hint and sound-test name against the three languages.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "client/src/base/texts/texts.hpp"
#include "client/src/link/account/account.hpp"
#include "client/src/shell/menu/menu.hpp"
#include "client/src/shell/menu/row_texts.hpp"
#include "client/src/shell/menu/rules.hpp"

namespace dunavrel_client::menu {
namespace {

namespace core = dunavrel_core;
using K = MenuRowKind;
using settings::Language;

// The order is part of the contract: the last test uses an index into this array to pick from its
// Portuguese, English and Spanish strings.
constexpr std::array<Language, 3> LANGS = {Language::Pt, Language::En, Language::Es};

// Owns everything a row's text depends on, with no engine world behind it. A test changes a field
// and asks again; nothing is reset between two calls, so what one check sets is still there for
// the next.
struct Rig {
    Net net;
    OnlineUi online;
    settings::Settings settings;
    session::MatchSetup setup;
    std::optional<TextEdit> edit;
    std::optional<BindingCapture> capture;
    double now = 0.0;
    uint64_t screen = 0;
    // Writes `lang` into the settings before building the context, since the texts take their
    // language from there; the language of the last call stays set. The context is built anew for
    // each call, so changes to `now`, `screen` or `edit` show at once.
    RowTexts texts(const MenuRow& row, Language lang) {
        settings.lang = lang;
        const RowContext ctx{.net = net,
                             .online = online,
                             .settings = settings,
                             .text_edit = edit,
                             .now = now,
                             .screen = screen};
        return menu_row_texts(row, settings, setup, capture, ctx);
    }
    std::string value(const MenuRow& row, Language lang = Language::En) {
        return texts(row, lang).value.value_or("<none>");
    }
};

// The cases share one rig and run in table order, each `set` changing only what its own row needs.
// Earlier changes stay in force: the captured key, for one, lasts until the pad button case resets
// it, so take care when moving cases around.
TEST(MenuRowTexts, ValuesOfTheRuleAndSettingRows) {
    Rig rig;
    rig.setup.mode = core::Mode::Classic;
    // Taken after the mode is set, because the mode decides which rules come back. The cases write
    // through this one reference, so none of them should switch the mode.
    auto& rules = session::rules_for_mode_mut(rig.setup);
    struct Case {
        std::string name;
        // A plain function pointer, so a case's lambda can capture nothing and reaches the state
        // only through its two parameters.
        void (*set)(Rig&, core::Rules&);
        MenuRow row;
        Language lang;
        std::string value;
    };
    // Values are worded, not printed raw: 90 seconds read "1:30" and volume 7 reads "70%".
    // `items_off` is a mask with one bit per item: 1u << 3 is 8 and turns item 3 off ("Não"),
    // while 1u << 8 is 256 and still leaves item 8 on ("Sí"). A team size of 3 reads as duos and 4
    // as squads. The captured key shows "…" because the 4 and 1 of the capture match those of the
    // row.
    const std::vector<Case> cases = {
        {"60 s", [](Rig&, core::Rules& r) { r.time_secs = 60; }, row_of(K::RoundTime), Language::En,
         "1:00"},
        {"90 s", [](Rig&, core::Rules& r) { r.time_secs = 90; }, row_of(K::RoundTime), Language::En,
         "1:30"},
        {"300 s", [](Rig&, core::Rules& r) { r.time_secs = 300; }, row_of(K::RoundTime),
         Language::Pt, "5:00"},
        {"respawn", [](Rig&, core::Rules& r) { r.respawn_secs = 3; }, row_of(K::Respawn),
         Language::En, "3 s"},
        {"music 7", [](Rig& g, core::Rules&) { g.settings.music_volume = 7; },
         row_of(K::MusicVolume), Language::En, "70%"},
        {"shake 0", [](Rig& g, core::Rules&) { g.settings.shake = 0; }, row_of(K::ScreenShake),
         Language::Es, "0%"},
        {"no resolution", [](Rig& g, core::Rules&) { g.settings.resolution.reset(); },
         row_of(K::Resolution), Language::Pt, "alta"},
        {"item 3 off", [](Rig&, core::Rules& r) { r.items_off = 1u << 3; }, row_of(K::Item, 3),
         Language::Pt, "Não"},
        {"curses ignore bit 8", [](Rig&, core::Rules& r) { r.items_off = 1u << 8; },
         row_of(K::Item, 8), Language::Es, "Sí"},
        {"team of 3 is duos", [](Rig&, core::Rules& r) { r.team_size = 3; }, row_of(K::Teams),
         Language::Es, "Dúos"},
        {"team of 4 is squads", [](Rig&, core::Rules& r) { r.team_size = 4; }, row_of(K::Teams),
         Language::En, "Squads"},
        {"bot level", [](Rig&, core::Rules& r) { r.bot_level = core::BotLevel::Hard; },
         row_of(K::BotLevel), Language::Pt, "Difícil"},
        {"language in itself", [](Rig&, core::Rules&) {}, row_of(K::Language), Language::Es,
         "Español"},
        {"no gamepad", [](Rig& g, core::Rules&) { g.settings.players[1].gamepad.reset(); },
         row_of(K::PlayerGamepad, 0, 1), Language::Pt, "nenhum"},
        {"key being captured",
         [](Rig& g, core::Rules&) { g.capture = BindingCapture{0, 4, 1, 0.0f, 0}; },
         row_of(K::KeyBinding, 4, 1), Language::En, "…"},
        {"pad button", [](Rig& g, core::Rules&) { g.capture.reset(); }, row_of(K::PadBinding, 0, 0),
         Language::En, "A"},
        {"empty name", [](Rig& g, core::Rules&) { g.settings.player_name.clear(); },
         row_of(K::NameField), Language::En, "—"},
        {"room slots outside a room", [](Rig&, core::Rules&) {}, row_of(K::RoomSlots), Language::En,
         "32"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.set(rig, rules);
        EXPECT_EQ(rig.value(c.row, c.lang), c.value);
    }
}

// The local player is member 1, the second of two. Teams are stored from zero and shown from one,
// so team 2 reads "3". With a custom map the slots row adds that the map sets the number.
TEST(MenuRowTexts, RoomRowsFollowTheRoom) {
    Rig rig;
    RoomView room;
    room.you = 1;
    room.members = {MemberView{}, MemberView{}};
    room.members[1].team = 2;
    room.members[1].ready = true;
    room.settings.map.tag = core::MapChoiceTag::Custom;
    room.settings.rules.slots = 16;
    // The rig gets a copy, so the later changes go through `rig.net.rules.room`; editing the local
    // `room` from here on would change nothing.
    rig.net.rules.room = room;
    EXPECT_EQ(rig.value(row_of(K::RoomSlots), Language::Pt), "16 (do mapa)");
    EXPECT_EQ(rig.value(row_of(K::RoomSlots), Language::En), "16 (set by the map)");
    EXPECT_EQ(rig.value(row_of(K::RoomTeamChoice)), "3");
    EXPECT_EQ(rig.value(row_of(K::Ready), Language::Pt), "Sim");
    EXPECT_EQ(menu_row_toggle_state(row_of(K::Ready), false, rig.setup, rig.net, rig.online),
              TOGGLE_ON);
    rig.net.rules.room->you = 5;  // past the members: team 1, not ready
    EXPECT_EQ(rig.value(row_of(K::RoomTeamChoice)), "1");
    EXPECT_EQ(rig.value(row_of(K::Ready)), "No");
    // A ranked room changes the words of the leave row itself, which warn that leaving counts
    // against the player.
    rig.net.rules.room->ranked = true;
    EXPECT_EQ(rig.texts(row_of(K::LeaveRoom), Language::En).label, "Leave (counts as abandoning)");
}

TEST(MenuRowTexts, TheShareNoticeShowsForThreeSeconds) {
    Rig rig;
    rig.online.toast = static_cast<uint8_t>(texts::MenuText::LinkCopied);
    rig.online.toast_at = 10.0;
    rig.now = 12.9;
    EXPECT_EQ(rig.texts(row_of(K::ShareInvite), Language::En).label,
              texts::menu_text(Language::En, texts::MenuText::LinkCopied));
    rig.now = 13.0;
    EXPECT_EQ(rig.texts(row_of(K::ShareInvite), Language::Pt).label, "Compartilhar convite");
}

// The sign-in and account fields show what their own screen keeps.
TEST(MenuRowTexts, AccountFieldsReadTheScreenTheyAreOn) {
    // Every source gets a different text, so a field that reads the wrong one shows up in the
    // failure by its value.
    Rig rig;
    rig.online.login.email = "mina@example.org";
    rig.online.login.nick = "Vrela";
    rig.online.login.birth = "1990";
    rig.online.account_ui.new_email = "nova@example.org";
    rig.online.account = api::Account{};
    rig.online.account->nick = "Kovar";
    // The item travels in the third argument of `row_of`; the second stays 0.
    const auto item = [](account::AccountItem i) {
        return row_of(K::OnlineOption, 0, static_cast<uint64_t>(i));
    };
    using I = account::AccountItem;
    struct Case {
        ScreenKind screen;
        I item;
        std::string value;
    };
    // The same item appears under both screens: the e-mail comes from the login form on the
    // sign-in screen and from the account screen's own new address on the other, the nick from the
    // login form or the signed-in account. The account has no birth year here, so its row shows a
    // dash and not the 1990 typed at sign-in.
    const std::vector<Case> cases = {
        {ScreenKind::SignInScreen, I::BirthYearField, "1990"},
        {ScreenKind::SignInScreen, I::EmailField, "mina@example.org"},
        {ScreenKind::SignInScreen, I::NickField, "Vrela"},
        {ScreenKind::AccountScreen, I::EmailField, "nova@example.org"},
        {ScreenKind::AccountScreen, I::NickField, "Kovar"},
        {ScreenKind::AccountScreen, I::AccountBirthYear, "—"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        // Only the screen and the item differ between cases; the stored data stays as it is.
        rig.screen = screen_number(c.screen);
        EXPECT_EQ(rig.value(item(c.item)), c.value);
    }
}

// Labels put together from an index or from state. Player indexes count from zero, so index 1 is
// worded as player 2 and index 5 as player 6, while milestone 4 keeps its number. Track 200 reads
// the same as track 159 in the table of fixed words below.
TEST(MenuRowTexts, ComputedLabels) {
    Rig rig;
    EXPECT_EQ(rig.texts(row_of(K::Track, 0, 200), Language::Es).label, "Final: acorde");
    EXPECT_EQ(rig.texts(row_of(K::PlayerControls, 0, 1), Language::En).label,
              texts::player_word(Language::En, 2) + " (Blue)");
    EXPECT_EQ(rig.texts(row_of(K::PlayerControls, 0, 5), Language::Es).label,
              texts::player_word(Language::Es, 6) + " (Morado)");
    // Compares label and value together. The rig has no account, so the value asks the player to
    // sign in.
    EXPECT_EQ(rig.texts(row_of(K::Ranked), Language::En),
              (RowTexts{"Ranked", std::string("Sign in to play Ranked")}));
    EXPECT_EQ(rig.texts(row_of(K::Milestone, 0, 4), Language::Pt).label, "Milestone #4");
    EXPECT_EQ(rig.texts(row_of(K::Section, 6), Language::Es).label, "Mando");
    EXPECT_EQ(rig.value(row_of(K::Account), Language::Pt), "…");
    rig.setup.community_chosen = true;
    EXPECT_EQ(rig.value(row_of(K::Map), Language::En), "Community...");
    // Cleared before the mode changes, so that the last check depends on the mode alone.
    rig.setup.community_chosen = false;
    rig.setup.mode = core::Mode::BattleRoyale;
    EXPECT_EQ(rig.value(row_of(K::Map), Language::Pt), "Gerado");
}

TEST(MenuRowToggleState, StoredRulesOrTheFallbacks) {
    Rig rig;
    rig.setup.mode = core::Mode::Paint;
    // Captures the rig by reference, so each call sees the mode and rules of that moment.
    const auto state = [&](const MenuRow& row) {
        return menu_row_toggle_state(row, true, rig.setup, rig.net, rig.online);
    };
    EXPECT_EQ(state(row_of(K::HideScore)), TOGGLE_ON);  // paint hides the score by default
    rig.setup.mode = core::Mode::Classic;
    EXPECT_EQ(state(row_of(K::HideScore)), TOGGLE_OFF);
    EXPECT_EQ(state(row_of(K::Flashes)), TOGGLE_ON);
    EXPECT_EQ(state(row_of(K::RoomBots)), TOGGLE_ON);
    EXPECT_EQ(state(row_of(K::Quit)), NOT_A_TOGGLE);
    // Comes after the checks on default rules, since it writes to the stored rules of Classic.
    // Only bit 3 is set, so item 3 turns off and item 8 stays on.
    session::rules_for_mode_mut(rig.setup).items_off = 1u << 3;
    EXPECT_EQ(state(row_of(K::Item, 3)), TOGGLE_OFF);
    EXPECT_EQ(state(row_of(K::Item, 8)), TOGGLE_ON);
}

// Steps wrap at both ends, and a value outside the cycle still lands on a valid one. Campaign is
// not among the modes cycled, and a step back from it gives Classic.
TEST(ValueSteps, ModeTableAndTaunts) {
    EXPECT_EQ(cycle_play_mode(core::Mode::Classic, -1), core::Mode::BattleRoyale);
    EXPECT_EQ(cycle_play_mode(core::Mode::BattleRoyale, 1), core::Mode::Classic);
    EXPECT_EQ(cycle_play_mode(core::Mode::Campaign, -1), core::Mode::Classic);
    const std::array<uint8_t, 4> slots = {8, 16, 24, 32};
    // 20 is not in the table and is taken as 16, so one step down gives 8; taken as 24 it would
    // give 16. From 32, the last entry, a step up wraps to 8.
    EXPECT_EQ(step_in_value_table(slots, 20, -1), 8);
    EXPECT_EQ(step_in_value_table(slots, 32, 1), 8);
    // The taunt setting runs from 0 to 2. The stored 7 is out of range and steps as if it were 2,
    // so it wraps to 0.
    EXPECT_EQ(cycle_emotes_from(7, 1), 0);
    EXPECT_EQ(cycle_emotes_from(0, -1), 2);
}

// Every row the menu words itself has a non-empty text, and its hint, in every language.
TEST(MenuTextsLint, EveryRowTextHintAndSoundNameIsWrittenInThreeLanguages) {
    Rig rig;
    // Goes by the kind count, so a kind added to the enum is checked without touching this test.
    // Rows are made with zero indexes, which covers only the first variant of an indexed row;
    // items and sound names get their own loops below. The counter is a uint8_t, so the count has
    // to stay within 255 for the loop to end.
    for (uint8_t kind = 0; kind < MENU_ROW_KIND_COUNT; ++kind) {
        const auto k = static_cast<K>(kind);
        // The account, clan, friends and shop rows are worded by their screens' modules.
        if (k == K::OnlineOption || k == K::ClanOption || k == K::FriendEntry || k == K::ShopOption)
            continue;
        for (const Language lang : LANGS) {
            // The kind is widened to int because a uint8_t would be streamed as a character.
            SCOPED_TRACE(::testing::Message() << "kind " << int{kind} << " language " << int(lang));
            const RowTexts texts = rig.texts(row_of(k), lang);
            EXPECT_FALSE(texts.label.empty());
            EXPECT_NE(texts.label, "?");
            // Having no value is fine; having an empty one is not.
            if (texts.value) {
                EXPECT_FALSE(texts.value->empty());
            }
            // A row with a help line has it in every language.
            EXPECT_EQ(menu_row_hint(row_of(k), lang).empty(),
                      menu_row_hint(row_of(k), Language::Pt).empty());
        }
    }
    for (uint8_t item = 0; item < core::ITEM_KIND_COUNT; ++item)
        for (const Language lang : LANGS)
            EXPECT_FALSE(menu_row_hint(row_of(K::Item, item), lang).empty());
    for (uint64_t entry = 0; entry < SOUND_TEST_ENTRIES; ++entry) {
        for (const Language lang : LANGS) {
            EXPECT_FALSE(sound_test_name(lang, entry).empty()) << entry;
        }
        // The entries below MUSIC_ENTRIES are the music tracks and carry the prefix; the others
        // are only required to have a name.
        if (entry < MUSIC_ENTRIES) {
            EXPECT_TRUE(sound_test_name(Language::Pt, entry).starts_with("Música: ")) << entry;
            EXPECT_TRUE(sound_test_name(Language::En, entry).starts_with("Music: ")) << entry;
        }
    }
}

// The rows whose words are fixed in all three languages read exactly so.
TEST(MenuTextsLint, RowsGivenInThreeLanguagesMatch) {
    // Serves both tables below: in `hints` the `label` array holds the expected hint, not the
    // row's label.
    struct Given {
        MenuRow row;
        std::array<std::string, 3> label;  // Portuguese, English, Spanish
    };
    // Exact wordings, so a change to one of these texts has to be made here as well. Tracks pass
    // their entry number in the third argument.
    const std::vector<Given> labels = {
        {row_of(K::Play), {"Jogar", "Play", "Jugar"}},
        {row_of(K::Campaign), {"Campanha", "Campaign", "Campaña"}},
        {row_of(K::PlayWithFriends), {"Com amigos", "With friends", "Con amigos"}},
        {row_of(K::TrophyRoad), {"Trilha de Troféus", "Trophy Road", "Senda de Trofeos"}},
        {row_of(K::RestoreControls), {"Restaurar padrão", "Restore defaults", "Restaurar valores"}},
        {row_of(K::PhonePads), {"Controles de celular", "Phone controllers", "Mandos móviles"}},
        {row_of(K::StartMatch), {"Começar", "Start", "Empezar"}},
        {row_of(K::NameField), {"Seu nome", "Your name", "Tu nombre"}},
        {row_of(K::RoomCodeField), {"Entrar com código", "Join with code", "Entrar con código"}},
        {row_of(K::RoomBots), {"Bots nas vagas", "Bots in empty slots", "Bots en las plazas"}},
        {row_of(K::WinsToMatch),
         {"Vitórias para ganhar", "Wins to take the match", "Victorias para ganar"}},
        {row_of(K::Respawn), {"Renascer em", "Respawn after", "Reaparecer en"}},
        {row_of(K::ItemPreset), {"Quais itens", "Which items", "Qué objetos"}},
        {row_of(K::Arsenal),
         {"Arsenal (tudo no máximo)", "Arsenal (start maxed out)", "Arsenal (todo al máximo)"}},
        {row_of(K::HideScore),
         {"Esconder placar no fim", "Hide score at the end", "Ocultar marcador al final"}},
        {row_of(K::ScreenShake), {"Tremor da tela", "Screen shake", "Temblor de pantalla"}},
        {row_of(K::OthersTaunts),
         {"Provocações dos outros", "Others' taunts", "Provocaciones de otros"}},
        {row_of(K::BotLevel), {"Nível dos bots", "Bot level", "Nivel de los bots"}},
        {row_of(K::Bots), {"Bots (CPU)", "Bots (CPU)", "Bots (CPU)"}},
        {row_of(K::Race), {"Zovuruz", "Sapper", "Minero"}},
        {row_of(K::Track, 0, 0), {"Música: menu", "Music: menu", "Música: menú"}},
        {row_of(K::Track, 0, 3),
         {"Música: Vesko Curto", "Music: Short Fuse", "Música: Mecha Corta"}},
        {row_of(K::Track, 0, 15),
         {"Música: Mãe-Kovarna", "Music: Kovarn Mother", "Música: Madre Kovarna"}},
        {row_of(K::Track, 0, 27), {"Dinamite", "Dynamite", "Dinamita"}},
        {row_of(K::Track, 0, 44), {"Menu: mover", "Menu: move", "Menú: mover"}},
        {row_of(K::Track, 0, 65), {"Vesko do barril", "Barrel fuse", "Mecha del barril"}},
        {row_of(K::Track, 0, 73), {"Vapor: aviso", "Steam: warning", "Vapor: aviso"}},
        {row_of(K::Track, 0, 75), {"Vesko molhado", "Wet fuse", "Mecha mojada"}},
        {row_of(K::Track, 0, 87), {"Amostra de kovarna", "Kovarn sample", "Muestra de kovarna"}},
        {row_of(K::Track, 0, 159), {"Final: acorde", "Ending: chord", "Final: acorde"}},
    };
    // The online row is worth keeping here, because the lint above skips that kind altogether.
    // Item passes its number in the second argument, OnlineOption in the third.
    const std::vector<Given> hints = {
        {row_of(K::Bots),
         {"Zovuruzs controlados pelo computador", "Miners controlled by the computer",
          "Mineros controlados por el ordenador"}},
        {row_of(K::Slots),
         {"Zovuruzs na partida; as vagas que sobram são de bots",
          "Miners in the match; free slots are filled with bots",
          "Mineros en la partida; las plazas libres son bots"}},
        {row_of(K::PhonePads),
         {"Parear celulares por QR Code ou código", "Pair phones via QR code or room code",
          "Emparejar móviles por QR o código"}},
        {row_of(K::Item, 17),
         {"kovarna para o final verdadeiro", "kovarn for the true ending",
          "kovarna para el final verdadero"}},
        {row_of(K::OnlineOption, 0, 9),
         {"Aceitar qualquer modo acha partida mais rápido",
          "Accepting any mode finds a match faster",
          "Aceptar cualquier modo encuentra partida más rápido"}},
    };
    Rig rig;
    // `l` picks the language and the expected string together. The trace names the row by its
    // English words, whichever language is being checked.
    for (std::size_t l = 0; l < LANGS.size(); ++l) {
        for (const Given& g : labels) {
            SCOPED_TRACE(g.label[1]);
            EXPECT_EQ(rig.texts(g.row, LANGS[l]).label, g.label[l]);
        }
        for (const Given& g : hints) {
            SCOPED_TRACE(g.label[1]);
            EXPECT_EQ(menu_row_hint(g.row, LANGS[l]), g.label[l]);
        }
    }
    // Rows without a help line give an empty hint, not a filler text. Portuguese is enough for
    // Play, since the lint above holds the other languages to the same answer.
    EXPECT_TRUE(menu_row_hint(row_of(K::Play), Language::Pt).empty());
    EXPECT_TRUE(menu_row_hint(row_of(K::Track, 0, 3), Language::Pt).empty());
}

}  // namespace
}  // namespace dunavrel_client::menu
