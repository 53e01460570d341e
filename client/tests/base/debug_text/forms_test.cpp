// The text forms: the layout of each value kind and the forms of the shared records, exact.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "client/src/base/debug_text/debug_text.hpp"
#include "client/src/base/settings/settings.hpp"
#include "client/src/link/api/api.hpp"
#include "client/src/match/tutorial/tutorial.hpp"
#include "core/src/state/boss_state.hpp"

namespace dunavrel_client::debug_text {
namespace {

using dunavrel_core::ArenaIndex;
using dunavrel_core::CampaignRun;
using dunavrel_core::Kit;
using dunavrel_core::MapChoice;
using dunavrel_core::MapChoiceTag;
using dunavrel_core::Medals;
using dunavrel_core::Mode;
using dunavrel_core::Rules;
using dunavrel_protocol::CloseCode;
using dunavrel_protocol::DisconnectKind;
using dunavrel_protocol::DisconnectReason;
using dunavrel_protocol::Looks;
using dunavrel_protocol::MemberView;
using dunavrel_protocol::RankBadge;
using dunavrel_protocol::RoomSettings;
using dunavrel_protocol::RoomStatus;
using dunavrel_protocol::ServerError;
using dunavrel_protocol::ServerErrorKind;

// The form is already a finished string when the case is built, so values of unrelated types can
// share one list.
struct Case {
    std::string form;
    std::string expected;
};

// EXPECT_EQ lets the remaining cases run after a mismatch. The reported line is the one in this
// helper, so the two printed strings are what identify the case.
void expect_all(const std::vector<Case>& cases) {
    for (const Case& c : cases) EXPECT_EQ(c.form, c.expected);
}

// A record of a module outside this test, written with the layout functions as its module does.
struct Found {
    Mode mode = Mode::Classic;
    double at = 0.0;
};
// Declared in the same namespace as its struct, where argument-dependent lookup from a template
// can find it.
void debug_text(const Found& v, std::string& out) {
    // The text follows the order of the calls, and end() closes the brace: mode GoldRush and 12.5
    // give "Found { mode: GoldRush, at: 12.5 }".
    Record(out, "Found").field("mode", v.mode).field("at", v.at).end();
}

struct KeptStamp {
    float at = 0.0f;
};
void debug_text(const KeptStamp& v, std::string& out) {
    // The name shown is the string handed to Record, whatever the C++ type is called, so a
    // KeptStamp reads "KeptInvite { at: 0.1 }".
    Record(out, "KeptInvite").field("at", v.at).end();
}

TEST(DebugTextLayout, Floats) {
    // Whole numbers keep ".0", so a float cannot be taken for an integer. Plain digits are used
    // from 0.0001 up to just under 1e16, with an exponent outside that range: 9999999999999998.0
    // is the last double before the switch. A float gets the shortest digits for its own width, so
    // 0.1f reads "0.1" and not the longer digits it has once widened to double.
    expect_all({
        {form(12.5), "12.5"},
        {form(3.0), "3.0"},
        {form(0.25), "0.25"},
        {form(0.0), "0.0"},
        {form(-1.5), "-1.5"},
        {form(1e16), "1e16"},
        {form(9999999999999998.0), "9999999999999998.0"},
        {form(2.5e-5), "2.5e-5"},
        {form(0.0001), "0.0001"},
        {form(-3.25e20), "-3.25e20"},
        {form(0.1f), "0.1"},
        {form(3.0f), "3.0"},
        {form(1e-7f), "1e-7"},
        {form(std::numeric_limits<double>::infinity()), "inf"},
        {form(std::numeric_limits<double>::quiet_NaN()), "NaN"},
    });
}

TEST(DebugTextLayout, TextsEscapeWhatDoesNotPrint) {
    expect_all({
        {form(std::string("Zé \"Pá\"\n")), "\"Zé \\\"Pá\\\"\\n\""},
        {form(std::string("a\\b\tc\rd")), "\"a\\\\b\\tc\\rd\""},
        {form(std::string("a\0b", 3)), "\"a\\0b\""},
        {form(std::string("\x1b[0m")), "\"\\u{1b}[0m\""},
        {form(std::string("a\u200bb\u2028c\u2029")), "\"a\\u{200b}b\\u{2028}c\\u{2029}\""},
        {form(std::string("\u00a0ñ😀")), "\"\u00a0ñ😀\""},
        // Bytes that are not UTF-8: a stray continuation, a cut sequence, an overlong slash.
        {form(std::string("\x80z\xe2\x82")), "\"\\x{80}z\\x{e2}\\x{82}\""},
        {form(std::string("\xc0\xaf")), "\"\\x{c0}\\x{af}\""},
    });
    // A text that spells an escape differs from the character it escapes.
    EXPECT_NE(form(std::string("\\x{80}")), form(std::string("\x80")));
    // A backslash in the text is doubled, so the spelled-out escape begins with two backslashes
    // and the real control character with one.
    EXPECT_NE(form(std::string("\\u{1b}")), form(std::string("\x1b")));
}

TEST(DebugTextLayout, CollectionsAndTuples) {
    // The map sorts its keys by byte value, which puts "B" ahead of "ab" and "b" whatever order
    // they are listed in here.
    const std::map<std::string, int> map{{"b", 2}, {"B", 1}, {"ab", 3}};
    // The set shows its elements in its own order, not the order of insertion, and under the names
    // of the text form instead of the C++ enumerators.
    const std::set<dunavrel_core::Ending> endings{dunavrel_core::Ending::Verdadeiro,
                                                  dunavrel_core::Ending::Ouro};
    // The expected text has double parentheses: the outer pair belongs to Some and the inner one
    // to the tuple.
    const std::optional<std::tuple<std::string, RoomStatus, bool, int>> room{
        std::tuple{std::string("ABCD"), RoomStatus::Lobby, false, 2}};
    // Bytes in a vector read as numbers, so 0 and 255 do not turn into raw characters. An empty
    // map or set keeps its braces and an empty vector its brackets.
    expect_all({
        {form(map), "{\"B\": 1, \"ab\": 3, \"b\": 2}"},
        {form(std::map<std::string, int>{}), "{}"},
        {form(endings), "{FoolsGold, True}"},
        {form(std::vector<int>{}), "[]"},
        {form(std::vector<uint8_t>{0, 255}), "[0, 255]"},
        {form(room), "Some((\"ABCD\", Lobby, false, 2))"},
        {form(decltype(room){}), "None"},
        {form(std::optional<std::pair<int, int>>{{3, 30}}), "Some((3, 30))"},
    });
}

TEST(DebugTextRecords, ProtocolGoldens) {
    // Only the name is set, so the golden also pins the form of every other field at its default.
    MemberView bare;
    bare.name = "Ana \"Pó\"\nfim";
    const std::string member = form(bare);
    // The numbers of a ServerError are filled by position but shown by kind: the cooldown is given
    // 0, 30, 0 and prints only "secs: 30", and RoomFull prints no braces at all. A disconnect
    // reason wraps the part that its kind uses, the error for Server or the close code for Closed,
    // while Lost stands alone.
    expect_all({
        {form(RankBadge{0, std::nullopt}), "RankBadge { points: 0, position: None }"},
        {form(RankBadge{1850, 3u}), "RankBadge { points: 1850, position: Some(3) }"},
        {form(Looks{}),
         "Looks { skin: None, dynamite: None, celebration: None, frame: None, tombstone: None, "
         "emotes: [], race: Humano }"},
        {member,
         "MemberView { name: \"Ana \\\"Pó\\\"\\nfim\", ready: false, connected: false, slot: None, "
         "rank: None, team: None, looks: Looks { skin: None, dynamite: None, celebration: None, "
         "frame: None, tombstone: None, emotes: [], race: Humano }, clan: None }"},
        {form(dunavrel_protocol::ClanEmblem{3, 1}), "ClanEmblem { icon: 3, color: 1 }"},
        {form(DisconnectReason{DisconnectKind::Server, {ServerErrorKind::QueueCooldown, 0, 30, 0}}),
         "Server(QueueCooldown { secs: 30 })"},
        {form(DisconnectReason{DisconnectKind::Server, {ServerErrorKind::RoomFull}}),
         "Server(RoomFull)"},
        {form(ServerError{ServerErrorKind::VersionMismatch, 7}), "VersionMismatch { server: 7 }"},
        {form(ServerError{ServerErrorKind::Banned, 0, 0, 99}), "Banned { until: 99 }"},
        {form(CloseCode{4}), "TooSlow"},
        {form(DisconnectReason{DisconnectKind::Closed, {}, CloseCode{4}}), "Closed(TooSlow)"},
        {form(std::optional<DisconnectReason>{}), "None"},
        {form(std::optional<DisconnectReason>{DisconnectReason{DisconnectKind::Lost}}),
         "Some(Lost)"},
        {form(dunavrel_protocol::QueueStatus{{Mode::GoldRush, Mode::Paint}, 12, 40}),
         "QueueStatus { modes: [GoldRush, Paint], waited_secs: 12, in_queue: 40 }"},
    });
    // The name holds a real line break, which has to come out as a backslash and an n to keep the
    // whole record on one line.
    EXPECT_EQ(member.find('\n'), std::string::npos);
}

TEST(DebugTextRecords, ApiGoldens) {
    using api::Presence;
    dunavrel_protocol::MissionKindWire top3{dunavrel_protocol::MissionKindWireTag::Top3};
    // Of the two missions here, PlayMode is the one whose text carries a mode; Top3 is a bare
    // name.
    dunavrel_protocol::MissionKindWire gold{dunavrel_protocol::MissionKindWireTag::PlayMode,
                                            Mode::GoldRush};
    api::Friend lobby{7, "Zé", {Presence::Lobby{"ABCD", Mode::Paint, 2, 4}}, true};
    // Fields not set below appear in the golden with their defaults, such as slot 0 and done
    // false.
    api::MissionView mission;
    mission.period = api::MissionPeriod::Weekly;
    mission.mission = gold;
    mission.goal = 3;
    api::MilestoneView milestone;
    milestone.trophies = 400;
    milestone.crate_tier = api::CrateTier::Kovarn;
    api::PacksView packs;
    packs.limit = api::MonthLimit{5000, 1200};
    // Optional fields are always printed, as None or Some(...), so a record keeps the same fields
    // in the same order whether or not they hold a value. Presence shows only the alternative it
    // holds: Offline and Online are bare names, while Playing and Lobby bring their own fields.
    expect_all({
        {form(api::Stats{}), "Stats { games: 0, wins: 0, kills: 0, deaths: 0 }"},
        {form(top3), "Top3"},
        {form(gold), "PlayMode(GoldRush)"},
        {form(Presence{}), "Offline"},
        {form(Presence{Presence::Online{}}), "Online"},
        {form(Presence{Presence::Playing{Mode::Classic}}), "Playing { mode: Classic }"},
        {form(lobby),
         "Friend { id: 7, nick: \"Zé\", presence: Lobby { code: \"ABCD\", mode: Paint, members: "
         "2, capacity: 4 }, gift_ok: true }"},
        {form(mission),
         "MissionView { period: Weekly, slot: 0, mission: PlayMode(GoldRush), goal: 3, progress: "
         "0, done: false }"},
        {form(milestone),
         "MilestoneView { trophies: 400, scope: Permanent, reached: false, claimed: false, race: "
         "None, crate_tier: Some(Kovarn), coins: 0, item_key: None }"},
        {form(api::ClanMember{3, "Rita", 12, dunavrel_protocol::Race::Anao, std::nullopt}),
         "ClanMember { id: 3, nick: \"Rita\", wins: 12, race: Anao, skin: None }"},
        {form(api::SeasonInfo{2, "Veio", -5, std::nullopt}),
         "SeasonInfo { id: 2, name: \"Veio\", starts_at: -5, ends_at: None }"},
        {form(api::Offer{"pa", api::Currency::Diamonds, 40, 60u}),
         "Offer { key: \"pa\", currency: Diamonds, price: 40, full: Some(60) }"},
        {form(packs),
         "PacksView { enabled: false, packs: [], test: false, web: true, play: false, limit: "
         "Some(MonthLimit { cents: 5000, left: 1200 }), birth_year_needed: false }"},
        {form(api::LevelProblem{"sem_saida", std::array<uint32_t, 2>{3, 4}, true}),
         "LevelProblem { codigo: \"sem_saida\", em: Some([3, 4]), aviso: true }"},
        {form(api::ApiError{api::ApiErrorCode::NotEnoughCoins, 30u, std::nullopt, std::nullopt}),
         "ApiError { error: NotEnoughCoins, retry_after: Some(30), attempts_left: None, until: "
         "None }"},
        {form(api::ApiErrorCode::GiftFriendTooNew), "GiftFriendTooNew"},
        {form(api::MyClan{}), "MyClan { clan: None, requests: [], wait_until: None }"},
    });
}

TEST(DebugTextRecords, TestOnlyRecordsOfLaterModules) {
    // The first two cases differ in one number, and the whole one still reads 3.0 and not 3.
    expect_all({
        {form(Found{Mode::GoldRush, 12.5}), "Found { mode: GoldRush, at: 12.5 }"},
        {form(Found{Mode::GoldRush, 3.0}), "Found { mode: GoldRush, at: 3.0 }"},
        {form(KeptStamp{0.1f}), "KeptInvite { at: 0.1 }"},
    });
}

TEST(DebugTextRecords, CoreGoldens) {
    MapChoice custom{MapChoiceTag::Custom};
    // Setting the last byte shows that all sixteen are printed, in storage order and in decimal:
    // fifteen zeros, then 255.
    custom.custom.bytes[15] = 255;
    CampaignRun fresh;
    const std::string run = form(fresh);
    // A copy, so the fresh run's form above stays the one with empty medals.
    CampaignRun medal = fresh;
    medal.medals["mina-1"] = Medals{true, false, true};
    RoomSettings room_settings;
    // The room takes the same rules that the first golden below spells out, which is why its text
    // can be checked by its beginning and end alone.
    room_settings.rules = settings::default_rules();
    // A map choice prints its payload only under the tag that uses it: Random is bare, Fixed names
    // an arena and Custom shows the id.
    expect_all({
        {form(settings::default_rules()),
         "Rules { wins_to_match: 3, time_secs: 90, sudden_death: true, respawn_secs: 3, items: "
         "Normal, curses: true, items_off: ItemSet(0), arsenal: false, hide_score_at_end: false, "
         "slots: 32, team_size: 1, bot_level: Normal }"},
        {form(MapChoice{MapChoiceTag::Random}), "Random"},
        {form(MapChoice{MapChoiceTag::Fixed, ArenaIndex::Termal}), "Fixed(Termal)"},
        {form(custom), "Custom(MapKey([0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 255]))"},
        {form(Kit{}),
         "Kit { bombs: 0, fire: 0, speed: 0, kick: false, glove: false, remote: false, pierce: "
         "false, powder: false, pickaxe: false, helmet: false, canary: false, boots: false }"},
        {form(Medals{true, false, true}), "Medals { cleared: true, target: false, sample: true }"},
        {form(dunavrel_core::Direction::Left), "Left"},
    });
    // The run is checked by fragments because its full form holds a list of whole kits; the rest
    // is printed only when a check fails.
    EXPECT_NE(run.find("cleared: {}, unlocked: {}, medals: {}, kits: [Kit { bombs: 0"),
              std::string::npos)
        << run;
    EXPECT_NE(run.find("endings: {} }"), std::string::npos) << run;
    // Map keys go through the same quoting as other texts, and the medals record nests inside the
    // map's braces.
    EXPECT_NE(form(medal).find(
                  "medals: {\"mina-1\": Medals { cleared: true, target: false, sample: true }}"),
              std::string::npos);
    const std::string room = form(room_settings);
    EXPECT_TRUE(room.starts_with("RoomSettings { mode: Classic, rules: Rules { wins_to_match: 3"));
    // Neither the map nor the campaign was set, so this also fixes their defaults in a new room.
    EXPECT_TRUE(room.ends_with("bots: false, map: Fixed(Galeria), campaign: None }")) << room;
}

TEST(DebugTextRecords, BossPhasesReadTheCoresForm) {
    using dunavrel_core::BossPhase;
    using dunavrel_core::BossPhaseTag;
    using dunavrel_core::Direction;
    // The phase's numbers are given by position, and each tag prints only those it uses: Roam is
    // handed 5 ticks and shows none, while Stunned shows 40 ticks, a total of 90 and the second
    // direction as its rear, and leaves out the first direction and the speed.
    expect_all({
        {boss_phase_display(BossPhase{BossPhaseTag::Entrada, 120}), "Intro { ticks: 120 }"},
        {boss_phase_display(BossPhase{BossPhaseTag::Anda, 5}), "Roam"},
        {boss_phase_display(
             BossPhase{BossPhaseTag::Investida, 0, 0, 0, Direction::Up, Direction::Up, -256}),
         "Charge { dir: Up, speed: -256 }"},
        {boss_phase_display(
             BossPhase{BossPhaseTag::Atordoada, 40, 90, 0, Direction::Up, Direction::Left, 0}),
         "Stunned { ticks: 40, total: 90, rear: Left }"},
    });
}

TEST(DebugTextRecords, TutorialPagesAndChip) {
    using tutorial::TutorialPage;
    using tutorial::TutorialTopic;
    // Coins are set and diamonds are not, so the golden shows Some(5) beside None.
    ui_kit::Chip chip;
    chip.name = "Rita";
    chip.league = ui_kit::League::BlackDiamond;
    chip.coins = 5;
    // The kind decides how the value is read: 7 is Escape under the Goal topic but Termal on the
    // map page, and Paint and Items show no value. The kind of a default page matches no known
    // page, so the form falls back to the two raw numbers.
    expect_all({
        {form(TutorialPage{static_cast<uint8_t>(TutorialTopic::Controls), 2}),
         "Scene(Controls(Touch))"},
        {form(TutorialPage{static_cast<uint8_t>(TutorialTopic::Goal), 7}), "Scene(Goal(Escape))"},
        {form(TutorialPage{static_cast<uint8_t>(TutorialTopic::Paint), 0}), "Scene(Paint)"},
        {form(TutorialPage{tutorial::PAGE_ITEMS, 0}), "Items"},
        {form(TutorialPage{tutorial::PAGE_MAP, 7}), "Map(Termal)"},
        {form(TutorialPage{}), "TutorialPage { kind: 255, value: 0 }"},
        {form(chip),
         "Chip { face: 0, name: \"Rita\", line: \"\", league: Some(BlackDiamond), invite: false, "
         "coins: Some(5), diamonds: None, frame: None, clan: None, trophies: 0 }"},
    });
}

}  // namespace
}  // namespace dunavrel_client::debug_text
