// The text fields: what each kind takes, typing scripts frame by frame, the caret blink, and
// what a commit stores and asks of the other modules, against recording fakes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/src/base/common/common.hpp"
#include "client/src/match/audio/audio.hpp"
#include "client/src/shell/text_input/text_input.hpp"
#include "core/src/state/utf8.hpp"
#include "engine/src/app/plugins.hpp"
#include "engine/src/app/state.hpp"
#include "engine/src/app/time.hpp"
#include "engine/src/ecs/world.hpp"
#include "engine/src/input/input_plugin.hpp"

namespace dunavrel_client::text_input {
namespace {

namespace engine = dunavrel_engine;
using engine::input::KeyboardInput;
using engine::input::KeyCode;
using engine::input::LogicalKey;

// An open field as the filter and typing code see it. It is armed by default, so a test's first
// key already counts; pass false to test the opening frame.
TextEdit field(TextFieldKind kind, std::string text = {}, bool armed = true) {
    return TextEdit{std::move(text), 0.0f, armed, AfterCommit::Nothing, kind};
}

// Feeds characters straight to the filter, past the key handling. The start text is put in
// unfiltered, which allows a field that is already full.
std::string typed(TextFieldKind kind, std::u32string chars, std::string start = {}) {
    TextEdit edit = field(kind, std::move(start));
    // The filter edits the text in place, so each character is judged against what the earlier
    // ones left. That is how a doubled space or a full field is noticed.
    for (const char32_t c : chars) filter_typed_char(edit, c, 1.0f);
    return edit.text;
}

// Refused characters are skipped and do not end the input: "ab1o" gives "AB", with the letters
// also raised to capitals. The limits count characters and not bytes, and they hold both for text
// typed from empty and for a field that starts full.
TEST(TextFieldFilter, EachKindTakesItsCharacters) {
    using F = TextFieldKind;
    struct Case {
        std::string name;
        F kind;
        // One element per code point, so é reaches the filter as a single character although the
        // stored UTF-8 text holds it in two bytes.
        std::u32string chars;
        std::string start;
        std::string text;
    };
    const std::vector<Case> cases = {
        {"code: a, b, 1, o", F::RoomCode, U"ab1o", "", "AB"},
        {"code: four is full", F::RoomCode, U"abcde", "", "ABCD"},
        {"name: no leading or doubled space", F::PlayerName, U" a  b", "", "a b"},
        {"name: é yes, ł and € no", F::PlayerName, U"é\u0142\u20ACx", "", "éx"},
        {"name: sixteen at most", F::PlayerName, U"abcdefghijklmnopq", "", "abcdefghijklmnop"},
        {"name: no at sign", F::Nickname, U"a@b", "", "ab"},
        {"search: the at sign", F::CommunitySearch, U"@ze", "", "@ze"},
        {"address: printable, no space", F::ServerAddress, U"ws ://", "", "ws://"},
        {"digits only", F::EmailCode, U"1a2-3", "", "123"},
        {"birth year: four", F::BirthYear, U"199012", "", "1990"},
        {"e-mail: no accents", F::Email, U"zé@x", "", "z@x"},
        {"nickname: no leading space", F::Nickname, U" Ana", "", "Ana"},
        {"nickname: a seventeenth changes nothing", F::Nickname, U"q", "abcdefghijklmnop",
         "abcdefghijklmnop"},
        {"birth year: a fifth changes nothing", F::BirthYear, U"7", "1990", "1990"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(typed(c.kind, c.chars, c.start), c.text);
    }
    // Far past the limit: of 300 letters the first 254 are kept and the other 46 refused.
    std::string long_mail;
    for (int i = 0; i < 300; ++i) long_mail.push_back('a');
    TextEdit mail = field(TextFieldKind::Email);
    for (const char c : long_mail) filter_typed_char(mail, static_cast<char32_t>(c), 2.5f);
    EXPECT_EQ(mail.text.size(), 254u);
    EXPECT_EQ(mail.last_edit, 2.5f);  // a refused character still restarts the blink
}

// Commit cleans and judges the text by itself and does not rely on the typing filter. For instance
// "123-456" loses its dash here, though a code field would not have let the dash be typed.
TEST(TextFieldFilter, CommitValuesByKind) {
    using F = TextFieldKind;
    struct Case {
        F kind;
        std::string text;
        // No value means the commit is refused. An empty string is a value: a blank map
        // description commits as "", while a blank map name is refused.
        std::optional<std::string> value;
    };
    // An empty server address is not refused but replaced by the default. Names have outer spaces
    // cut and inner runs reduced to one, and an e-mail is trimmed and put in lower case before it
    // is judged.
    const std::vector<Case> cases = {
        {F::PlayerName, "  Zé  Bomba ", "Zé Bomba"},
        {F::PlayerName, "   ", std::nullopt},
        {F::ServerAddress, "", std::string(settings::DEFAULT_SERVER_URL)},
        {F::RoomCode, "AB", "AB"},
        {F::Email, " Ana@Mina.com ", "ana@mina.com"},
        {F::Email, "ana@mina", std::nullopt},
        {F::EmailCode, "123-456", "123456"},
        {F::EmailCode, "12345", std::nullopt},
        {F::Nickname, "Zé", std::nullopt},
        {F::Nickname, "Zeca", "Zeca"},
        {F::MapName, "  ", std::nullopt},
        {F::MapDescription, "  ", ""},
        {F::BirthYear, "199", std::nullopt},
        {F::ClanName, "Os  Picaretas", "Os Picaretas"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(field_commit_value(field(c.kind, c.text)), c.value);
    }
}

// A key with a name and no text, such as Enter. The state is left at its default, which the typing
// scripts treat as a press.
KeyboardInput named(std::string name) {
    KeyboardInput key;
    key.logical_key = LogicalKey::named(name);
    return key;
}
// Sets the logical key and the text alike, as a key that types would. The text may hold several
// characters.
KeyboardInput character(std::string text) {
    KeyboardInput key;
    key.logical_key = LogicalKey::character(text);
    key.text = text;
    return key;
}

// Sets the key code along with the name. Pass just the two arrows: a code other than ArrowUp is
// named ArrowDown.
KeyboardInput arrow(KeyCode code) {
    KeyboardInput key;
    key.key_code = code;
    key.logical_key = LogicalKey::named(code == KeyCode::ArrowUp ? "ArrowUp" : "ArrowDown");
    return key;
}

// A script runs one field through several frames. Each frame gives its input and the command
// expected back, and the text is compared after the last frame. The typing step returns a command
// and leaves closing or committing to its caller, so the text is still there to be checked after a
// Close.
TEST(TextFieldTyping, ScriptsFrameByFrame) {
    using F = TextFieldKind;
    struct Frame {
        // Positional: the keys, then a click as the second entry, a tap as the fifth and the
        // d-pad's step as the sixth, where 1 leaves downwards.
        TypingFrame input;
        FieldCommand command;
    };
    struct Case {
        std::string name;
        TextEdit start;
        std::vector<Frame> frames;
        std::string text;
    };
    // Shortens frames that carry keys alone; the pointer and pad entries keep their defaults.
    auto keys = [](std::vector<KeyboardInput> k) { return TypingFrame{std::move(k)}; };
    // Differs from a typed "x" in its state alone, so the case fails if releases are not sorted
    // out before the text is read.
    KeyboardInput release = character("x");
    release.state = engine::input::ButtonState::Released;
    // Several orders matter. Escape beats an Enter that came earlier in the same frame, and Enter
    // beats the d-pad. Backspace must take off both bytes of é to leave "Z". The tab in "ab\tc" is
    // dropped but a carriage return submits. The sixth digit commits without Enter, whereas the
    // fifth just types.
    const std::vector<Case> cases = {
        {"the opening Enter is ignored",
         field(F::PlayerName, "Ana", false),
         {{keys({named("Enter")}), FieldCommand::None},
          {keys({named("Enter")}), FieldCommand::Commit}},
         "Ana"},
        {"Escape with Enter closes",
         field(F::PlayerName, "Ana"),
         {{keys({named("Enter"), named("Escape")}), FieldCommand::Close}},
         "Ana"},
        {"Backspace removes one character",
         field(F::PlayerName, "Zé"),
         {{keys({named("Backspace")}), FieldCommand::None}},
         "Z"},
        {"Backspace on an empty text",
         field(F::PlayerName),
         {{keys({named("Backspace")}), FieldCommand::None}},
         ""},
        {"releases type nothing",
         field(F::PlayerName, "A"),
         {{keys({release}), FieldCommand::None}},
         "A"},
        {"a key of several characters types each",
         field(F::PlayerName),
         {{keys({character("ab\tc")}), FieldCommand::None}},
         "abc"},
        {"a newline character submits",
         field(F::PlayerName, "A"),
         {{keys({character("\r")}), FieldCommand::Commit}},
         "A"},
        {"the sixth code digit commits",
         field(F::EmailCode, "1234"),
         {{keys({character("5")}), FieldCommand::None},
          {keys({character("6")}), FieldCommand::Commit}},
         "123456"},
        {"a click commits",
         field(F::RoomCode, "AB"),
         {{TypingFrame{{}, true}, FieldCommand::Commit}},
         "AB"},
        {"the pad's east button closes",
         field(F::RoomCode, "AB"),
         {{TypingFrame{{}, false, true, true}, FieldCommand::Close}},
         "AB"},
        {"a tap with a bad value closes",
         field(F::Nickname, "Zé"),
         {{TypingFrame{{}, false, false, false, true}, FieldCommand::Close}},
         "Zé"},
        {"a tap with a good value commits",
         field(F::Nickname, "Zeca"),
         {{TypingFrame{{}, false, false, false, true}, FieldCommand::Commit}},
         "Zeca"},
        {"the arrows Up and Down leave, the letters that also step the menu type",
         field(F::Email, "ana"),
         {{keys({arrow(KeyCode::ArrowDown)}), FieldCommand::LeaveDown},
          {keys({character("s"), character("w")}), FieldCommand::None},
          {keys({arrow(KeyCode::ArrowUp)}), FieldCommand::LeaveUp}},
         "anasw"},
        {"the pad's d-pad leaves, Enter first",
         field(F::Email, "ana"),
         {{TypingFrame{{}, false, false, false, false, 1}, FieldCommand::LeaveDown},
          {TypingFrame{{named("Enter")}, false, false, false, false, -1}, FieldCommand::Commit}},
         "ana"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A copy, since the table is const; it is kept across the frames so that arming and text
        // carry over from one to the next.
        TextEdit edit = c.start;
        for (std::size_t i = 0; i < c.frames.size(); ++i)
            EXPECT_EQ(apply_typing(edit, c.frames[i].input, 1.0f), c.frames[i].command)
                << "frame " << i;
        EXPECT_EQ(edit.text, c.text);
        // Holds for the field that began unarmed too: its first frame arms it even though that
        // frame's Enter was ignored.
        EXPECT_TRUE(edit.armed);
    }
}

TEST(TextFieldTyping, TheCaretBlinksEveryHalfSecond) {
    EXPECT_EQ(caret_alpha(0.0f), 1.0f);
    EXPECT_EQ(caret_alpha(0.49f), 1.0f);
    EXPECT_EQ(caret_alpha(0.5f), 0.0f);
    EXPECT_EQ(caret_alpha(1.2f), 1.0f);
    EXPECT_EQ(caret_alpha(-3.0f), 1.0f);
}

// A world with what the commit reads and writes, the sounds it sends and a recording seam.
// The kind and values of a request as the records print them: kind, text, second text, number.
struct RequestValues {
    std::string text;
    // Filled for the sign-in check alone, which carries an e-mail and a code; the other requests
    // leave it empty.
    std::string text2;
    uint32_t number = 0;
};
// Tries the request types one by one, as a type that does not match gives a null pointer. A type
// not listed comes back blank, so its record shows the kind and no values. Add a branch here
// before testing a new request's contents.
RequestValues request_values(const api::ApiRequest& r) {
    using R = api::ApiRequest;
    if (const auto* k = r.as<R::VerifySignInCode>()) return {k->email, k->code, 0};
    if (const auto* k = r.as<R::SetBirthYear>()) return {{}, {}, k->year};
    if (const auto* k = r.as<R::ChangeNick>()) return {k->nick, {}, 0};
    if (const auto* k = r.as<R::ChangeEmail>()) return {k->email, {}, 0};
    if (const auto* k = r.as<R::DeleteAccount>()) return {k->code, {}, 0};
    if (const auto* k = r.as<R::SearchClans>()) return {k->text, {}, 0};
    return {};
}
std::string request_text(const api::ApiRequest& r) {
    const RequestValues v = request_values(r);
    return std::to_string(static_cast<int>(r.kind())) + " " + v.text + " " + v.text2 + " " +
           std::to_string(v.number);
}

// The hooks capture this rig's address and are stored in its own world, so a rig must stay where
// it was built. The tests keep it as a local and do not copy or move it.
struct Rig {
    Rig() {
        world.insert_resource(menu::MenuState{});
        world.insert_resource(settings::Settings{});
        world.insert_resource(online_ui::OnlineUi{});
        world.insert_resource(menu::Net{});
        world.insert_resource(engine::FrameTime{});
        // The sound message type is registered up front, so that a commit can send it and the rig
        // can read its store.
        world.add_message<audio::PlaySfx>();
        menu::Neighbours seam;
        // Records just the join number. The typed room code is not passed to this hook, so the
        // room code cases cannot tell from it what code was entered.
        seam.enter_room = [this](engine::World&, uint8_t join) {
            calls.push_back("enter_room " + std::to_string(join));
        };
        seam.send_menu_request = [this](engine::World&, const api::ApiRequest& r) {
            calls.push_back("request " + request_text(r));
        };
        // The trailing number is dropped from the record, so a test on this hook checks the text
        // shown and nothing more.
        seam.set_pending_request = [this](engine::World&, const std::string& text, uint8_t) {
            calls.push_back("pending " + text);
        };
        seam.verify_email_change = [this](engine::World&, const std::string& v) {
            calls.push_back("verify " + v);
        };
        seam.send_friend_request = [this](engine::World&, const std::string& v) {
            calls.push_back("friend " + v);
        };
        seam.commit_community_search = [this](engine::World&, const std::string& v) {
            calls.push_back("search " + v);
        };
        // Tells two kinds apart: a kind other than MapName is recorded as "map text".
        seam.commit_map_text = [this](engine::World&, TextFieldKind kind, const std::string& v) {
            calls.push_back((kind == TextFieldKind::MapName ? "map name " : "map text ") + v);
        };
        // The fixed 42 stands for a request id, so a later test can see whether the caller stored
        // what this hook returned. The record holds the kind and first text alone.
        seam.shop_api_request = [this](engine::World&, const api::ApiRequest& r) {
            calls.push_back("shop " + std::to_string(static_cast<int>(r.kind())) + " " +
                            request_values(r).text);
            return uint64_t{42};
        };
        // Done last, since the seam is moved into the world with its hooks already in place.
        world.insert_resource(std::move(seam));
    }
    // Writes the field into the menu state directly, already armed and without the typing filter.
    // Text that could not be typed, such as " ab-c ", can thus reach the commit. A field that was
    // open is replaced.
    void open(TextFieldKind kind, std::string text, uint64_t screen = 0,
              AfterCommit then = AfterCommit::Nothing) {
        auto state = world.resource_mut<menu::MenuState>();
        state->screen.kind = screen;
        state->text_edit = TextEdit{std::move(text), 0.0f, true, then, kind};
    }
    // Reads the store without emptying it. No frame runs in the rig, so sounds add up over a test
    // and a second call repeats the earlier ones.
    std::vector<audio::Sfx> sounds() {
        std::vector<audio::Sfx> out;
        const auto* store = world.message_store<audio::PlaySfx>();
        for (uint64_t i = store->oldest(); i < store->count(); ++i)
            out.push_back(store->at(i).sound);
        return out;
    }
    bool field_open() { return world.resource<menu::MenuState>().text_edit.has_value(); }
    // The calls of the seam, then the messages waiting on the link (which is down).
    std::vector<std::string> all_calls() {
        // Hook calls come first and link messages after them, whatever their real order was. A
        // test cannot check the order between the two groups.
        std::vector<std::string> out = calls;
        for (const menu::ClientMsg& m : net::pending(*world.resource_mut<menu::Net>())) {
            const auto* text = std::get_if<menu::ClientMsg::SubmitText>(&m.value);
            // The number is the message's position in its variant, so "send 11 Zeca" changes if
            // the alternatives are reordered. Messages other than SubmitText print with no text.
            out.push_back("send " + std::to_string(m.value.index()) + " " +
                          (text ? text->text : ""));
        }
        return out;
    }
    engine::World world;
    std::vector<std::string> calls;
};

// The follow-up depends on the kind, on the screen and on what the state holds. An e-mail code on
// screen 5 signs in; on screen 10 it verifies a pending e-mail change, or asks for nothing if
// there is none. A friend's name is sent from screen 11 alone.
TEST(CommitTextField, StoresAndFollowsUpByKindAndScreen) {
    using F = TextFieldKind;
    // These three must equal the screen numbers kept in the menu state; with a wrong one a case
    // would follow another screen's branch.
    constexpr uint64_t SIGN_IN = 5;
    constexpr uint64_t ACCOUNT = 10;
    constexpr uint64_t FRIENDS = 11;
    struct Case {
        std::string name;
        // A plain function pointer, so the lambdas in the table cannot capture and must do their
        // work through the rig they are given.
        void (*setup)(Rig&);
        F kind;
        std::string text;
        uint64_t screen;
        AfterCommit then;
        // The whole record, in order. An empty list asserts that no recording hook was called and
        // nothing waits on the link, and a message sent twice fails the comparison.
        std::vector<std::string> calls;
    };
    // The sign-in case fixes an order: the "Checking…" notice is set before the request goes out.
    // In the two name cases without a call the value is still accepted; it just has no one to be
    // sent to.
    const std::vector<Case> cases = {
        {"name outside a room", [](Rig&) {}, F::PlayerName, "Zeca", 0, AfterCommit::Nothing, {}},
        {"name in a room, sent once",
         [](Rig& r) { r.world.resource_mut<menu::Net>()->rules.room = menu::RoomView{}; },
         F::PlayerName,
         "Zeca",
         0,
         AfterCommit::Nothing,
         {"send 11 Zeca"}},
        {"a guest's name goes on into the room",
         [](Rig&) {},
         F::PlayerName,
         "Zeca",
         0,
         AfterCommit::JoinRoom,
         {"enter_room 1"}},
        {"a code as typed goes to the join, which checks it",
         [](Rig&) {},
         F::RoomCode,
         " ab-c ",
         0,
         AfterCommit::Nothing,
         {"enter_room 1"}},
        {"four-letter code: joined",
         [](Rig&) {},
         F::RoomCode,
         "ABCD",
         0,
         AfterCommit::Nothing,
         {"enter_room 1"}},
        {"sign-in code",
         [](Rig& r) { r.world.resource_mut<online_ui::OnlineUi>()->login.email = "a@b.c"; },
         F::EmailCode,
         "123456",
         SIGN_IN,
         AfterCommit::Nothing,
         {"pending Checking…", "request 1 a@b.c 123456 0"}},
        {"account code with nothing pending",
         [](Rig&) {},
         F::EmailCode,
         "123456",
         ACCOUNT,
         AfterCommit::Nothing,
         {}},
        {"account code of an e-mail change",
         [](Rig& r) {
             // This pending change is what gives the code a purpose. The case before has the same
             // kind, text and screen without it and expects no call.
             r.world.resource_mut<online_ui::OnlineUi>()->account_ui.flow =
                 online_ui::AccountEmailCode{"new@b.c"};
         },
         F::EmailCode,
         "123456",
         ACCOUNT,
         AfterCommit::Nothing,
         {"verify 123456"}},
        {"account birth year",
         [](Rig&) {},
         F::BirthYear,
         "1990",
         ACCOUNT,
         AfterCommit::Nothing,
         {"request 3   1990"}},
        {"account e-mail",
         [](Rig&) {},
         F::Email,
         "x@y.z",
         ACCOUNT,
         AfterCommit::Nothing,
         {"request 6 x@y.z  0"}},
        {"friend on the friends screen",
         [](Rig&) {},
         F::FriendName,
         "Zeca",
         FRIENDS,
         AfterCommit::Nothing,
         {"friend Zeca"}},
        {"friend elsewhere", [](Rig&) {}, F::FriendName, "Zeca", 0, AfterCommit::Nothing, {}},
        {"the community search goes to the community, trimmed",
         [](Rig&) {},
         F::CommunitySearch,
         "  K7P2QX ",
         0,
         AfterCommit::Nothing,
         {"search K7P2QX"}},
        {"clan search",
         [](Rig&) {},
         F::ClanSearch,
         "Picas",
         0,
         AfterCommit::Nothing,
         {"shop 27 Picas"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new rig per case, so neither sounds nor waiting messages leak from one case into the
        // next.
        Rig rig;
        // State is prepared before the field opens, so that the commit finds the room, e-mail or
        // pending flow already there.
        c.setup(rig);
        rig.open(c.kind, c.text, c.screen, c.then);
        commit_text_field(rig.world);
        EXPECT_EQ(rig.all_calls(), c.calls);
        // An accepted value closes the field and sounds one confirm, also when it has no follow-up
        // at all.
        EXPECT_FALSE(rig.field_open());
        EXPECT_EQ(rig.sounds(), std::vector<audio::Sfx>{audio::Sfx::MenuConfirm});
    }
}

// Looks at the state a commit leaves behind, where the table above looks at the calls it makes.
TEST(CommitTextField, WhereTheValuesAreKept) {
    Rig rig;
    rig.open(TextFieldKind::ServerAddress, "");
    commit_text_field(rig.world);
    EXPECT_EQ(rig.world.resource<settings::Settings>().server_url, settings::DEFAULT_SERVER_URL);
    // The rig's shop hook answers 42, and finding it in clan_search_request shows that the commit
    // keeps the returned id.
    rig.open(TextFieldKind::ClanSearch, "Picas");
    commit_text_field(rig.world);
    EXPECT_EQ(rig.world.resource<online_ui::OnlineUi>().clan_search_request, 42u);
    // The map's texts go to the editor as committed, trimmed.
    rig.calls.clear();
    rig.open(TextFieldKind::MapName, " Gruta ");
    commit_text_field(rig.world);
    rig.open(TextFieldKind::MapDescription, "Funda");
    commit_text_field(rig.world);
    // The shop call from the clan search was cleared before, so this list holds the two map texts
    // alone, in the order committed and with " Gruta " trimmed.
    EXPECT_EQ(rig.calls, (std::vector<std::string>{"map name Gruta", "map text Funda"}));
}

// Separates the two ways a commit can fail to store: a refused value leaves the field open with a
// back sound, while a commit with no open field is silent.
TEST(CommitTextField, ARefusedValueKeepsTheFieldAndCloseAlwaysSoundsBack) {
    Rig rig;
    rig.open(TextFieldKind::Nickname, "Zé", 5);
    commit_text_field(rig.world);
    // Fatal on purpose: the next line reads through the optional, which must hold a field.
    ASSERT_TRUE(rig.field_open());
    // The text stays as typed, so the player can correct it and need not start over.
    EXPECT_EQ(rig.world.resource<menu::MenuState>().text_edit->text, "Zé");
    EXPECT_TRUE(rig.calls.empty());
    close_text_field(rig.world);
    EXPECT_FALSE(rig.field_open());
    commit_text_field(rig.world);  // nothing open any more: nothing at all
    // One back sound is from the refused commit and one from the close. The last commit adds none,
    // or there would be a third.
    EXPECT_EQ(rig.sounds(), (std::vector<audio::Sfx>{audio::Sfx::MenuBack, audio::Sfx::MenuBack}));
}

// What a field starts with depends on its kind: the name comes from the settings and the nickname
// from the sign-in state, but a room code starts empty although "ABCD" is stored.
TEST(OpenTextInput, OpensWithTheStoredValueOrEmpty) {
    Rig rig;
    rig.world.resource_mut<settings::Settings>()->player_name = "Zeca";
    rig.world.resource_mut<online_ui::OnlineUi>()->room_code = "ABCD";
    rig.world.resource_mut<online_ui::OnlineUi>()->login.nick = "Zé";
    open_text_input(rig.world, TextFieldKind::PlayerName, AfterCommit::CreateRoom);
    // The third value is false: a field opens unarmed, so the key press that opened it cannot also
    // submit it.
    EXPECT_EQ(rig.world.resource<menu::MenuState>().text_edit,
              (TextEdit{"Zeca", 0.0f, false, AfterCommit::CreateRoom, TextFieldKind::PlayerName}));
    open_text_input(rig.world, TextFieldKind::RoomCode, AfterCommit::Nothing);
    EXPECT_EQ(rig.world.resource<menu::MenuState>().text_edit->text, "");
    open_text_input(rig.world, TextFieldKind::Nickname, AfterCommit::Nothing);
    // The stored nickname is shown as it is, though the commit rule refuses "Zé". Opening a field
    // does not judge its value.
    EXPECT_EQ(rig.world.resource<menu::MenuState>().text_edit->text, "Zé");
    EXPECT_TRUE(rig.sounds().empty());  // replacing a field makes no sound
}

}  // namespace
}  // namespace dunavrel_client::text_input

namespace dunavrel_client::text_input {
namespace {

// The menu's chain in a headless app: a field opened in one frame is armed in the next, typed
// into and committed in the frames after, only while the menu state is current.
TEST(TextInputPlugin, TypingRunsInTheMenuChain) {
    engine::App app;
    app.add_plugins<&engine::headless_plugins, &engine::input::input_plugin>();
    // The app starts in the menu, so the first update enters that state and runs what belongs to
    // entering it.
    app.init_state(common::AppState::Menu);
    app.insert_resource(settings::Settings{});
    app.add_plugins<&menu::plugin, &plugin>();
    std::vector<uint64_t> loads;
    // Must come after the plugins are added, as the seam has to exist in the world before a hook
    // can be replaced. The hook refers to the local list, which has to live as long as the app
    // still updates.
    app.world().resource_mut<menu::Neighbours>()->load_screen_data =
        [&](engine::World&, uint64_t arg) { loads.push_back(arg); };
    app.update();
    EXPECT_EQ(loads, std::vector<uint64_t>{0});  // entering the menu asked for the screen's data

    open_text_input(app.world(), TextFieldKind::PlayerName, AfterCommit::Nothing);
    // Sent in the frame the field opens, like the key that opened it. If it counted, the field
    // would commit at once and be gone.
    app.world().send(named("Enter"));
    app.update();  // the opening frame: armed, the Enter ignored
    ASSERT_TRUE(app.world().resource<menu::MenuState>().text_edit.has_value());
    // Two keys in one frame are typed in the order they were sent, which is why the text reads
    // "Ze".
    app.world().send(character("Z"));
    app.world().send(character("e"));
    app.update();
    EXPECT_EQ(app.world().resource<menu::MenuState>().text_edit->text, "Ze");
    // The same key as in the opening frame, but the field is armed by now, so this one commits and
    // stores the name.
    app.world().send(named("Enter"));
    app.update();
    EXPECT_FALSE(app.world().resource<menu::MenuState>().text_edit.has_value());
    EXPECT_EQ(app.world().resource<settings::Settings>().player_name, "Ze");

    app.world().resource_mut<engine::NextState<common::AppState>>()->set(common::AppState::InMatch);
    // A requested state takes effect in an update. Without this frame the field below would open
    // while the menu is still current and would be armed.
    app.update();
    open_text_input(app.world(), TextFieldKind::PlayerName, AfterCommit::Nothing);
    app.update();
    // Arming is done by the typing step, so a field that is still unarmed after a full frame shows
    // that the step did not run outside the menu.
    EXPECT_FALSE(app.world().resource<menu::MenuState>().text_edit->armed);  // no menu, no typing
}

}  // namespace
}  // namespace dunavrel_client::text_input
