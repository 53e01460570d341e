// One row of a list-style menu screen: its kind and arguments, and when two rows are the same.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace dunavrel_client::menu {

// The 75 row kinds, by their stored numbers.
enum class MenuRowKind : uint8_t {
    Play = 0,
    Campaign,
    PlayWithFriends,
    NameField,
    SignIn,
    Ranked,
    Leaderboard,
    Friends,
    Account,
    CreateRoom,
    RoomCodeField,
    ServerField,
    OnlineOption,  // value: option, value2: index
    ClanOption,    // value: option, value2: index
    RoomMode,
    RoomMap,
    RoomBots,
    RoomSlots,
    RoomTeams,
    RoomTeamChoice,
    ShareInvite,
    RoomSearch,
    Ready,
    StartRoomMatch,
    LeaveRoom,
    InviteFriends,
    FriendEntry,  // value: tagged option (tag in the low byte), value2: argument
    Shop,
    TrophyRoad,
    Clan,
    Race,
    Crates,
    Milestone,  // value: milestone
    Maps,
    ShopOption,  // value: tagged option (tag in the low byte), value2: argument
    Mode,
    Map,
    Players,
    Bots,
    Slots,
    Teams,
    Rules,
    BotLevel,
    StartMatch,
    WinsToMatch,
    RoundTime,
    SuddenDeath,
    Respawn,
    ItemAmount,
    ItemPreset,
    Item,  // sub: item kind; kind 8 is the curses switch
    Arsenal,
    HideScore,
    RestoreRules,
    Options,
    Quit,
    Section,  // sub: section; never selectable
    Language,
    MusicVolume,
    SfxVolume,
    ScreenShake,
    Flashes,
    VisualEffects,
    OthersTaunts,
    Resolution,
    Controls,
    PhonePads,
    UseAsPad,
    SoundTest,
    PlayerControls,  // value: player 0-3
    RestoreControls,
    PlayerGamepad,  // value: player
    KeyBinding,     // sub: action slot 0-7, value: player
    PadBinding,     // sub: button slot 0-3, value: player
    Track,          // value: sound-test entry 0-159
};
inline constexpr uint8_t MENU_ROW_KIND_COUNT = 75;

// A clan row's kind, a `ClanOption` row's first value (its second is the row's index).
enum class ClanRow : uint64_t {
    Loading = 0,
    Cooldown,
    NameField,
    Emblem,
    Colour,
    Create,
    SearchField,
    SearchResult,  // index: position in the search results
    MyRequest,     // index: position in the player's own join requests
    Header,
    WeeklyGoal,
    Tier,  // index: 0 bronze, 1 silver, 2 gold
    Joining,
    JoinRequest,  // index: position in the clan's join requests
    Member,       // index: position in the clan's members
    Leave,
};
inline constexpr uint64_t CLAN_ROW_COUNT = 16;

// Whether the kind's rows tell themselves apart by their index.
[[nodiscard]] constexpr bool row_has_index(ClanRow row) {
    return row == ClanRow::SearchResult || row == ClanRow::MyRequest || row == ClanRow::Tier ||
           row == ClanRow::JoinRequest || row == ClanRow::Member;
}

// A plain value, copied freely. Two rows are equal when their kinds are and the arguments
// that kind uses are.
struct MenuRow {
    MenuRowKind kind = MenuRowKind::Play;
    uint8_t sub = 0;
    uint64_t value = 0;
    uint64_t value2 = 0;

    friend bool operator==(const MenuRow& a, const MenuRow& b);
};

// A row of a kind with no arguments.
[[nodiscard]] constexpr MenuRow row_of(MenuRowKind kind, uint8_t sub = 0, uint64_t value = 0,
                                       uint64_t value2 = 0) {
    return MenuRow{kind, sub, value, value2};
}

// The positions of the clan screen's list among the rows: its join requests and members, in order.
[[nodiscard]] std::vector<uint64_t> clan_list_rows(std::span<const MenuRow> rows);

// A run of rows under one section header: the header's section id and the positions of the rows
// up to the next header.
struct RowSection {
    uint8_t id = 0;
    std::vector<std::size_t> positions;
    friend bool operator==(const RowSection&, const RowSection&) = default;
};
// The rows split at their section headers, in the headers' order; the rows before the first
// header belong to no section, and a list without headers has none.
[[nodiscard]] std::vector<RowSection> group_row_sections(std::span<const MenuRow> rows);
// The first section with the id; none when no section carries it.
[[nodiscard]] const RowSection* find_row_section(std::span<const RowSection> sections, uint8_t id);
// The options page's columns: one of every section when narrow, else Game and Audio on the left
// and Video and Online on the right (the first section of each id).
[[nodiscard]] std::vector<std::vector<const RowSection*>> options_columns(
    std::span<const RowSection> sections, bool narrow);
// The menu's views narrower than this, in UI pixels, lay their pages out in one column.
inline constexpr float WIDE_VIEW_FROM = 400.0f;

// The atlas picture of the options' sections 0 to 3 (Game, Audio, Video, Online); none for
// another id.
[[nodiscard]] std::optional<uint64_t> section_icon(uint8_t id);

// Whether left and right step the row's value rather than move the focus.
[[nodiscard]] bool is_value_row(const MenuRow& row);

}  // namespace dunavrel_client::menu
