// The menu's state: the current screen and the back history, the open text field, the binding
// being captured, the focus; the cached screen signature and the hover gate.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace dunavrel_client::menu {

// Screen kinds, by their stored numbers (shared with the online, shop, social and options code).
enum class ScreenKind : uint64_t {
    HomeScreen = 0,
    NewMatchScreen,
    RulesScreen,
    PlayWithFriendsScreen,
    RoomLobbyScreen,
    SignInScreen,
    RankedScreen,
    RankedQueueScreen,
    LeaderboardScreen,
    ProfileScreen,
    AccountScreen,
    FriendsScreen,
    ShopScreen,
    ClanScreen,
    TrophyRoadScreen,
    OptionsScreen,
    ControlsScreen,
    PlayerControlsScreen,  // arg: the local player 0-3
    SoundTestScreen,
};
inline constexpr uint64_t SCREEN_KIND_COUNT = 19;

[[nodiscard]] constexpr uint64_t screen_number(ScreenKind kind) {
    return static_cast<uint64_t>(kind);
}
// The screen under a room's lobby, where a lobby that ends goes back: the online screen for a
// ranked lobby, else the social screen.
[[nodiscard]] constexpr uint64_t lobby_base_screen(bool ranked_lobby) {
    return screen_number(ranked_lobby ? ScreenKind::RankedScreen
                                      : ScreenKind::PlayWithFriendsScreen);
}

struct MenuScreen {
    uint64_t kind = 0;  // a `ScreenKind` number
    uint64_t arg = 0;   // kind 17: the local player; other kinds: what their opener stores
    friend bool operator==(const MenuScreen&, const MenuScreen&) = default;
};

// A covered screen and the focus it had.
struct ScreenMark {
    MenuScreen screen;
    uint64_t focus = 0;
    friend bool operator==(const ScreenMark&, const ScreenMark&) = default;
};

// What a text field holds, by its stored number.
enum class TextFieldKind : uint8_t {
    PlayerName = 0,
    RoomCode,
    ServerAddress,
    Email,
    EmailCode,
    Nickname,
    FriendName,
    MapName,
    MapDescription,
    CommunitySearch,
    BirthYear,
    ClanName,
    ClanSearch,
};
inline constexpr uint8_t TEXT_FIELD_KIND_COUNT = 13;

// What follows a commit: entering a room (create or join) or nothing.
enum class AfterCommit : uint8_t { CreateRoom = 0, JoinRoom = 1, Nothing = 2 };

// The one open text field of the whole client.
struct TextEdit {
    std::string text;        // UTF-8
    float last_edit = 0.0f;  // frame-clock seconds at opening or at the last key (the blink)
    bool armed = false;      // false until the typing system has seen one frame of it
    AfterCommit then = AfterCommit::Nothing;
    TextFieldKind kind = TextFieldKind::PlayerName;
    friend bool operator==(const TextEdit&, const TextEdit&) = default;
};

// The control binding waiting for a key or button.
struct BindingCapture {
    uint8_t device = 0;    // 0 keyboard, 1 gamepad
    uint8_t action = 0;    // key slot 0-7 or button slot 0-3
    uint64_t player = 0;   // local player 0-3
    float started = 0.0f;  // real-time seconds
    uint8_t armed = 0;     // 1 from the frame after it started
    friend bool operator==(const BindingCapture&, const BindingCapture&) = default;
};

// A resource: the menu's screen stack and what is being edited.
struct MenuState {
    MenuScreen screen;
    std::vector<ScreenMark> history;  // the last entry on top; empty while home is the root
    std::optional<TextEdit> text_edit;
    std::optional<BindingCapture> capture;
    uint64_t focus = 0;  // among the current screen's focusable entries
    friend bool operator==(const MenuState&, const MenuState&) = default;
};

// What the screen last built showed; none makes the next frame build.
struct ScreenSignature {
    uint64_t kind = 0;
    uint64_t arg = 0;
    std::vector<std::string> texts;
    uint64_t number = 0;
    std::string text;
    friend bool operator==(const ScreenSignature&, const ScreenSignature&) = default;
};
struct MenuView {
    std::optional<ScreenSignature> signature;
};

// A resource: 1 lets the pointer's hover take the focus (outside touch), 0 not.
struct HoverGate {
    uint8_t open = 0;
};

// Markers of the menu's UI root and of its panels.
struct MenuRoot {};
struct MenuPanel {};

}  // namespace dunavrel_client::menu
