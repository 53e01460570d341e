// The kinds of request of the HTTP API by number, and each kind's parameters: one record a kind,
// the community-map list's filter and the bodies the level kinds carry.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "client/src/link/api/bodies.hpp"
#include "client/src/link/api/enums.hpp"
#include "client/src/link/api/inputs.hpp"

namespace dunavrel_client::api {

using texts::Language;

// The request kinds by number; 34, 36 and 37 are not used.
enum class ApiKind : uint8_t {
    // These numbers index the name table in request.cpp, so renumbering a kind here without moving
    // its name there makes kind_name answer wrongly.
    RequestSignInCode = 0,
    VerifySignInCode = 1,
    SignUp = 2,
    SetBirthYear = 3,
    GetAccount = 4,
    ChangeNick = 5,
    ChangeEmail = 6,
    VerifyEmailChange = 7,
    SignOut = 8,
    // Has its own number though it sends what RequestSignInCode sends, so that code looking at the
    // kind can tell the two steps apart.
    ResendSignInCode = 9,
    DeleteAccount = 10,
    GetLeaderboard = 11,
    GetProfile = 12,
    GetSeasons = 13,
    GetFriends = 14,
    SendFriendRequest = 15,
    AcceptFriend = 16,
    RemoveFriend = 17,
    GetShop = 18,
    BuyItem = 19,
    GiftItem = 20,
    EquipItem = 21,
    ExchangeDiamonds = 22,
    GetDiamondPacks = 23,
    GetAds = 24,
    GetClan = 25,
    CreateClan = 26,
    SearchClans = 27,
    JoinClan = 28,
    CancelClanRequest = 29,
    LeaveClan = 30,
    AcceptClanMember = 31,
    RemoveClanMember = 32,
    SetClanOpen = 33,
    // The first number after a gap. From here on a kind's number is no longer its place in the
    // ApiRequest variant, so neither may be used for the other.
    StartCheckout = 35,
    GetPass = 38,
    BuyPass = 39,
    ClaimCampaignRewards = 40,
    GetTrophyRoad = 41,
    ClaimTrophyMilestone = 42,
    GetCrates = 43,
    OpenCrate = 44,
    ListLevels = 45,
    GetLevel = 46,
    PublishLevel = 47,
    UpdateLevel = 48,
    DeleteLevel = 49,
    RecordLevelPlay = 50,
    VoteLevel = 51,
    ReportLevel = 52,
    // The highest number, 53, which is why the name table holds 54 entries. It is not the count of
    // kinds: with three numbers unused there are 51.
    GetMyLevels = 53,
};

// The slot a cosmetic is worn in.
using ItemKind = CosmeticKind;

// The community-map list's filter; each field present becomes one pair of the query.
struct LevelQuery {
    // The text fields are sent as given, percent-encoded but not checked against a list of known
    // values.
    std::optional<std::string> order;       // "ordem"
    std::optional<std::string> period;      // "periodo"
    std::optional<std::string> kind;        // "tipo"
    std::optional<std::string> modes;       // "modo", several joined by commas
    std::optional<std::string> difficulty;  // "dificuldade"
    std::optional<std::string> tags;        // "etiquetas"
    std::optional<std::string> tricks;      // "truques"
    // Three states: none leaves the pair out, while true and false are both sent as words. Setting
    // false is therefore not the same as leaving the field empty.
    std::optional<bool> symmetric;          // "simetrico"
    // Any number present is sent, 0 and negative ones included; there is no range check on the way
    // to the query.
    std::optional<int32_t> slots;           // "vagas"
    std::optional<int32_t> stars;           // "estrelas"
    std::optional<bool> unplayed;           // "nao_joguei"
    std::optional<std::string> search;      // "q"
    // Sent as it is, so 0 goes as "pagina=0", unlike the page of GetLeaderboard, which is raised
    // to 1.
    std::optional<uint32_t> page;           // "pagina"
    friend bool operator==(const LevelQuery&, const LevelQuery&) = default;
};

// The parameters of the level kinds and the campaign claim are their bodies' records.
using LevelSubmission = PublishLevelRequest;
using LevelChanges = UpdateLevelRequest;  // none leaves a field as it is
using LevelPlay = PlayResultRequest;
using LevelVote = VoteRequest;
using CampaignClaim = CampaignClaimRequest;

// The kinds of request, each with its parameters; `ApiRequest` holds one.
namespace kinds {

// Sent without a token, as this is a step before there is an account session.
struct RequestSignInCode {
    std::string email;
    Language lang = Language::Pt;
    // Ties the record's type to its number, and ApiRequest::kind() reads it from the type held.
    // Being static it takes no room in the record and no part in the comparison. Each record below
    // needs its own, and a copied record that keeps the old value would pass for the other kind,
    // with that kind's token rule.
    static constexpr ApiKind KIND = ApiKind::RequestSignInCode;
    friend bool operator==(const RequestSignInCode&, const RequestSignInCode&) = default;
};
// Carries the address again beside the code, so the request stands by itself and does not lean on
// the earlier call.
struct VerifySignInCode {
    std::string email;
    std::string code;
    static constexpr ApiKind KIND = ApiKind::VerifySignInCode;
    friend bool operator==(const VerifySignInCode&, const VerifySignInCode&) = default;
};
struct SignUp {
    // Goes in the body beside the nick and the year; this kind has the Never rule, so no account
    // token is sent with it.
    std::string ticket;
    std::string nick;
    // The default 0 is sent as it stands: nothing on the way to the body checks the year.
    uint16_t birth_year = 0;
    static constexpr ApiKind KIND = ApiKind::SignUp;
    friend bool operator==(const SignUp&, const SignUp&) = default;
};
// Unlike the year in SignUp, this one is sent for an account that exists already, so the call is
// not built without a token.
struct SetBirthYear {
    uint16_t year = 0;
    static constexpr ApiKind KIND = ApiKind::SetBirthYear;
    friend bool operator==(const SetBirthYear&, const SetBirthYear&) = default;
};
// A kind with no parameters is an empty record, and two of them always compare equal.
struct GetAccount {
    static constexpr ApiKind KIND = ApiKind::GetAccount;
    friend bool operator==(const GetAccount&, const GetAccount&) = default;
};
// Goes as a PATCH on the path that GetAccount reads.
struct ChangeNick {
    std::string nick;
    static constexpr ApiKind KIND = ApiKind::ChangeNick;
    friend bool operator==(const ChangeNick&, const ChangeNick&) = default;
};
struct ChangeEmail {
    std::string email;
    static constexpr ApiKind KIND = ApiKind::ChangeEmail;
    friend bool operator==(const ChangeEmail&, const ChangeEmail&) = default;
};
// Holds the same two fields as VerifySignInCode but needs the token, because it changes an account
// already signed in.
struct VerifyEmailChange {
    std::string email;
    std::string code;
    static constexpr ApiKind KIND = ApiKind::VerifyEmailChange;
    friend bool operator==(const VerifyEmailChange&, const VerifyEmailChange&) = default;
};
struct SignOut {
    // False unless the caller asks for more; the flag is sent in the body either way.
    bool all_devices = false;
    static constexpr ApiKind KIND = ApiKind::SignOut;
    friend bool operator==(const SignOut&, const SignOut&) = default;
};
// The same request as `RequestSignInCode`, for the address kept from that step.
struct ResendSignInCode {
    std::string email;
    Language lang = Language::Pt;
    static constexpr ApiKind KIND = ApiKind::ResendSignInCode;
    friend bool operator==(const ResendSignInCode&, const ResendSignInCode&) = default;
};
// The code travels in a POST body, not in the path of a DELETE.
struct DeleteAccount {
    std::string code;
    static constexpr ApiKind KIND = ApiKind::DeleteAccount;
    friend bool operator==(const DeleteAccount&, const DeleteAccount&) = default;
};
struct GetLeaderboard {
    // A mode number past the known boards is treated like none and asks for the total board.
    std::optional<Mode> board;  // none: the total board
    uint32_t page = 1;          // 0 goes as 1
    // None leaves the season out of the query; a season present is sent whatever its number, 0
    // included.
    std::optional<int32_t> season;
    static constexpr ApiKind KIND = ApiKind::GetLeaderboard;
    friend bool operator==(const GetLeaderboard&, const GetLeaderboard&) = default;
};
struct GetProfile {
    // Percent-encoded into the path, so it may hold spaces or slashes. The request is the same
    // whether or not a player is signed in, as the token is not sent.
    std::string nick;
    static constexpr ApiKind KIND = ApiKind::GetProfile;
    friend bool operator==(const GetProfile&, const GetProfile&) = default;
};
struct GetSeasons {
    static constexpr ApiKind KIND = ApiKind::GetSeasons;
    friend bool operator==(const GetSeasons&, const GetSeasons&) = default;
};
struct GetFriends {
    static constexpr ApiKind KIND = ApiKind::GetFriends;
    friend bool operator==(const GetFriends&, const GetFriends&) = default;
};
// Names the other player by nick, while accepting and removing work by a numeric id.
struct SendFriendRequest {
    std::string nick;
    static constexpr ApiKind KIND = ApiKind::SendFriendRequest;
    friend bool operator==(const SendFriendRequest&, const SendFriendRequest&) = default;
};
// Sent as a POST with no body: the id in the path is the whole request.
struct AcceptFriend {
    int64_t id = 0;
    static constexpr ApiKind KIND = ApiKind::AcceptFriend;
    friend bool operator==(const AcceptFriend&, const AcceptFriend&) = default;
};
// The same id path as AcceptFriend without its suffix, with the DELETE method.
struct RemoveFriend {
    int64_t id = 0;
    static constexpr ApiKind KIND = ApiKind::RemoveFriend;
    friend bool operator==(const RemoveFriend&, const RemoveFriend&) = default;
};
struct GetShop {
    static constexpr ApiKind KIND = ApiKind::GetShop;
    friend bool operator==(const GetShop&, const GetShop&) = default;
};
struct BuyItem {
    std::string item;
    // The caller fills in the price, and it is sent along with the item and the currency.
    uint32_t price = 0;
    Currency currency = Currency::Coins;
    static constexpr ApiKind KIND = ApiKind::BuyItem;
    friend bool operator==(const BuyItem&, const BuyItem&) = default;
};
// Has no currency field, unlike BuyItem. The receiver is an id, not a nick.
struct GiftItem {
    std::string item;
    int64_t to = 0;
    uint32_t price = 0;
    static constexpr ApiKind KIND = ApiKind::GiftItem;
    friend bool operator==(const GiftItem&, const GiftItem&) = default;
};
struct EquipItem {
    std::optional<std::string> item;  // none: nothing worn in the slot
    // Still needed when the item is none, since it then tells which slot to empty.
    ItemKind kind = ItemKind::Skin;
    // Optional, and handed to the body as it is, so none reaches the body's record as none.
    std::optional<Race> race;
    static constexpr ApiKind KIND = ApiKind::EquipItem;
    friend bool operator==(const EquipItem&, const EquipItem&) = default;
};
struct ExchangeDiamonds {
    uint32_t diamonds = 0;
    static constexpr ApiKind KIND = ApiKind::ExchangeDiamonds;
    friend bool operator==(const ExchangeDiamonds&, const ExchangeDiamonds&) = default;
};
struct GetDiamondPacks {
    static constexpr ApiKind KIND = ApiKind::GetDiamondPacks;
    friend bool operator==(const GetDiamondPacks&, const GetDiamondPacks&) = default;
};
struct GetAds {
    static constexpr ApiKind KIND = ApiKind::GetAds;
    friend bool operator==(const GetAds&, const GetAds&) = default;
};
struct GetClan {
    static constexpr ApiKind KIND = ApiKind::GetClan;
    friend bool operator==(const GetClan&, const GetClan&) = default;
};
struct CreateClan {
    std::string name;
    // Icon and color are plain numbers here, with no range check before they are sent.
    uint8_t icon = 0;
    uint8_t color = 0;
    static constexpr ApiKind KIND = ApiKind::CreateClan;
    friend bool operator==(const CreateClan&, const CreateClan&) = default;
};
struct SearchClans {
    // May be empty: the query then carries "q=" with no value.
    std::string text;
    static constexpr ApiKind KIND = ApiKind::SearchClans;
    friend bool operator==(const SearchClans&, const SearchClans&) = default;
};
struct JoinClan {
    // The clan's id. CancelClanRequest takes the same one, so a join can be withdrawn without a
    // separate request id.
    int64_t id = 0;
    static constexpr ApiKind KIND = ApiKind::JoinClan;
    friend bool operator==(const JoinClan&, const JoinClan&) = default;
};
// Withdraws the player's own request to join that clan.
struct CancelClanRequest {
    int64_t id = 0;
    static constexpr ApiKind KIND = ApiKind::CancelClanRequest;
    friend bool operator==(const CancelClanRequest&, const CancelClanRequest&) = default;
};
struct LeaveClan {
    static constexpr ApiKind KIND = ApiKind::LeaveClan;
    friend bool operator==(const LeaveClan&, const LeaveClan&) = default;
};
struct AcceptClanMember {
    // The id goes under the members path here, not under the clan's own path as in JoinClan.
    int64_t id = 0;
    static constexpr ApiKind KIND = ApiKind::AcceptClanMember;
    friend bool operator==(const AcceptClanMember&, const AcceptClanMember&) = default;
};
// Removes a member, or turns down a player's request to join.
struct RemoveClanMember {
    int64_t id = 0;
    static constexpr ApiKind KIND = ApiKind::RemoveClanMember;
    friend bool operator==(const RemoveClanMember&, const RemoveClanMember&) = default;
};
struct SetClanOpen {
    // None is passed on to the settings body as none, so a default record asks for no particular
    // state; set it to true or false to make a change.
    std::optional<bool> open;
    static constexpr ApiKind KIND = ApiKind::SetClanOpen;
    friend bool operator==(const SetClanOpen&, const SetClanOpen&) = default;
};
struct StartCheckout {
    // Sent as text in the body; no price goes with it, unlike the shop kinds.
    std::string pack;
    static constexpr ApiKind KIND = ApiKind::StartCheckout;
    friend bool operator==(const StartCheckout&, const StartCheckout&) = default;
};
struct GetPass {
    static constexpr ApiKind KIND = ApiKind::GetPass;
    friend bool operator==(const GetPass&, const GetPass&) = default;
};
// A POST with neither parameters nor a body; the token alone tells whose pass it is.
struct BuyPass {
    static constexpr ApiKind KIND = ApiKind::BuyPass;
    friend bool operator==(const BuyPass&, const BuyPass&) = default;
};
struct ClaimCampaignRewards {
    // Written whole as the JSON body, so a field added to that record is no concern of this kind.
    CampaignClaim claim;
    static constexpr ApiKind KIND = ApiKind::ClaimCampaignRewards;
    friend bool operator==(const ClaimCampaignRewards&, const ClaimCampaignRewards&) = default;
};
struct GetTrophyRoad {
    static constexpr ApiKind KIND = ApiKind::GetTrophyRoad;
    friend bool operator==(const GetTrophyRoad&, const GetTrophyRoad&) = default;
};
struct ClaimTrophyMilestone {
    // Sent beside the scope, so the same number with seasonal true and false makes two different
    // claims.
    int32_t trophies = 0;
    bool seasonal = false;
    static constexpr ApiKind KIND = ApiKind::ClaimTrophyMilestone;
    friend bool operator==(const ClaimTrophyMilestone&, const ClaimTrophyMilestone&) = default;
};
struct GetCrates {
    static constexpr ApiKind KIND = ApiKind::GetCrates;
    friend bool operator==(const GetCrates&, const GetCrates&) = default;
};
struct OpenCrate {
    int64_t id = 0;
    static constexpr ApiKind KIND = ApiKind::OpenCrate;
    friend bool operator==(const OpenCrate&, const OpenCrate&) = default;
};
struct ListLevels {
    // A default query has no field present, and the path then is the bare list with no "?".
    LevelQuery query;
    static constexpr ApiKind KIND = ApiKind::ListLevels;
    friend bool operator==(const ListLevels&, const ListLevels&) = default;
};
struct GetLevel {
    // Percent-encoded into the path. As with ListLevels, the token is sent when there is one but
    // is not required.
    std::string code;
    static constexpr ApiKind KIND = ApiKind::GetLevel;
    friend bool operator==(const GetLevel&, const GetLevel&) = default;
};
struct PublishLevel {
    // The body's own record, and its fields are the whole input: the path is fixed and there is no
    // code to give yet.
    LevelSubmission level;
    static constexpr ApiKind KIND = ApiKind::PublishLevel;
    friend bool operator==(const PublishLevel&, const PublishLevel&) = default;
};
struct UpdateLevel {
    // Kept apart from the changes because it goes into the path, not the body; the other level
    // kinds that hold a code and a record split them the same way.
    std::string code;
    LevelChanges changes;
    static constexpr ApiKind KIND = ApiKind::UpdateLevel;
    friend bool operator==(const UpdateLevel&, const UpdateLevel&) = default;
};
// Shares its path with GetLevel and UpdateLevel, told apart by the DELETE method; unlike GetLevel
// it is not built without a token.
struct DeleteLevel {
    std::string code;
    static constexpr ApiKind KIND = ApiKind::DeleteLevel;
    friend bool operator==(const DeleteLevel&, const DeleteLevel&) = default;
};
struct RecordLevelPlay {
    std::string code;
    LevelPlay play;
    static constexpr ApiKind KIND = ApiKind::RecordLevelPlay;
    friend bool operator==(const RecordLevelPlay&, const RecordLevelPlay&) = default;
};
struct VoteLevel {
    std::string code;
    LevelVote vote;
    static constexpr ApiKind KIND = ApiKind::VoteLevel;
    friend bool operator==(const VoteLevel&, const VoteLevel&) = default;
};
struct ReportLevel {
    std::string code;
    // Wrapped into a body record when the request is built, where the play and vote kinds already
    // hold theirs. An empty reason is sent as it is.
    std::string reason;
    static constexpr ApiKind KIND = ApiKind::ReportLevel;
    friend bool operator==(const ReportLevel&, const ReportLevel&) = default;
};
// Takes no page or filter, unlike ListLevels, and needs the token, since the path names no player
// and reads under the account's own.
struct GetMyLevels {
    static constexpr ApiKind KIND = ApiKind::GetMyLevels;
    friend bool operator==(const GetMyLevels&, const GetMyLevels&) = default;
};

}  // namespace kinds

}  // namespace dunavrel_client::api
