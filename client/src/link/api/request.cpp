// Building one call's HTTP request record: the kind's method, path and body, then the headers.
#include "client/src/link/api/request.hpp"

#include <algorithm>
#include <array>

namespace dunavrel_client::api {
namespace {

using R = ApiRequest;

// Indexed by the number of an ApiKind, so the entry order is tied to that enum: StartCheckout is
// 35 and sits at index 35. The unused numbers 34, 36 and 37 keep their places, since taking one
// out would shift the later names onto wrong kinds. A kind numbered 54 would need the array size
// raised too.
constexpr std::array<std::string_view, 54> KIND_NAMES = {
    "RequestSignInCode",
    "VerifySignInCode",
    "SignUp",
    "SetBirthYear",
    "GetAccount",
    "ChangeNick",
    "ChangeEmail",
    "VerifyEmailChange",
    "SignOut",
    "ResendSignInCode",
    "DeleteAccount",
    "GetLeaderboard",
    "GetProfile",
    "GetSeasons",
    "GetFriends",
    "SendFriendRequest",
    "AcceptFriend",
    "RemoveFriend",
    "GetShop",
    "BuyItem",
    "GiftItem",
    "EquipItem",
    "ExchangeDiamonds",
    "GetDiamondPacks",
    "GetAds",
    "GetClan",
    "CreateClan",
    "SearchClans",
    "JoinClan",
    "CancelClanRequest",
    "LeaveClan",
    "AcceptClanMember",
    "RemoveClanMember",
    "SetClanOpen",
    "",
    "StartCheckout",
    "",
    "",
    "GetPass",
    "BuyPass",
    "ClaimCampaignRewards",
    "GetTrophyRoad",
    "ClaimTrophyMilestone",
    "GetCrates",
    "OpenCrate",
    "ListLevels",
    "GetLevel",
    "PublishLevel",
    "UpdateLevel",
    "DeleteLevel",
    "RecordLevelPlay",
    "VoteLevel",
    "ReportLevel",
    "GetMyLevels",
};

// Upper-case digits for percent_encode, indexed by a value of 0 to 15.
constexpr std::string_view HEX = "0123456789ABCDEF";
// Indexed by the numeric value of Language, so the order here has to follow that enum.
constexpr std::array<std::string_view, 3> LANGS = {"pt", "en", "es"};

// The code sent for a language. A value past the table takes the last entry, so 3 or more gives
// "es" and the array is not read out of bounds.
std::string lang_code(Language lang) {
    const auto at = static_cast<size_t>(lang);
    return std::string(LANGS[at < LANGS.size() ? at : LANGS.size() - 1]);
}

// The board names of modes 0-5.
constexpr std::array<std::string_view, 6> BOARDS = {"classic", "deathmatch",    "gold",
                                                    "paint",   "battle_royale", "campaign"};

// What a kind sends, before the base and the headers.
struct Shape {
    HttpMethod method = HttpMethod::Get;
    // Begins with "/" and carries the query when there is one, with the outside text in it already
    // percent-encoded, because build_api_request joins it to the base as it stands.
    std::string path;
    std::string body;  // empty: none
};

// Leaves the body empty, which later keeps the Content-Type header out of the request.
Shape get(std::string path) {
    return {HttpMethod::Get, std::move(path), {}};
}
// With the default body the POST goes out bare, as accepting a friend or leaving a clan does;
// otherwise the body is JSON text already written.
Shape post(std::string path, std::string body = {}) {
    return {HttpMethod::Post, std::move(path), std::move(body)};
}
// No DELETE here carries a body: what to delete is named by the path alone.
Shape del(std::string path) {
    return {HttpMethod::Delete, std::move(path), {}};
}
// Puts a decimal id between two fixed parts: prefix "/api/friends/", id 7 and suffix "/accept"
// give "/api/friends/7/accept". The digits need no percent-encoding; the prefix has to bring its
// own closing slash.
std::string id_path(std::string_view prefix, int64_t id, std::string_view suffix = {}) {
    return std::string(prefix) + std::to_string(id) + std::string(suffix);
}
// The code is text, so it is percent-encoded to stay one path segment: a "/" inside it becomes
// "%2F" and cannot open a further segment. The suffix is added after the encoding, which keeps its
// own slash as it is.
std::string code_path(std::string_view code, std::string_view suffix = {}) {
    return "/api/levels/" + percent_encode(code) + std::string(suffix);
}

// One overload of shape per kind, chosen at compile time by the visit in build_api_request; a kind
// in the variant with no overload that takes it does not compile. The language goes as its code
// text, not as a number.
Shape shape(const R::RequestSignInCode& r) {
    return post("/api/auth/code", write_body(CodeRequest{r.email, lang_code(r.lang)}));
}
Shape shape(const R::VerifySignInCode& r) {
    return post("/api/auth/verify", write_body(VerifyRequest{r.email, r.code}));
}
Shape shape(const R::SignUp& r) {
    return post("/api/auth/signup", write_body(SignupRequest{r.ticket, r.nick, r.birth_year}));
}
Shape shape(const R::SetBirthYear& r) {
    return post("/api/me/birth-year", write_body(BirthYearRequest{r.year}));
}
Shape shape(const R::GetAccount&) {
    return get("/api/me");
}
// Shares the path of GetAccount; the PATCH method is what tells the change from the read.
Shape shape(const R::ChangeNick& r) {
    return {HttpMethod::Patch, "/api/me", write_body(NickRequest{r.nick})};
}
Shape shape(const R::ChangeEmail& r) {
    return post("/api/me/email", write_body(EmailRequest{r.email}));
}
// Uses the same body record as the sign-in check, on the path of the e-mail change.
Shape shape(const R::VerifyEmailChange& r) {
    return post("/api/me/email/verify", write_body(VerifyRequest{r.email, r.code}));
}
Shape shape(const R::SignOut& r) {
    return post("/api/logout", write_body(LogoutRequest{r.all_devices}));
}
// Same path and body as RequestSignInCode. It stays a kind of its own, so the two can be told
// apart by kind() when the request comes back.
Shape shape(const R::ResendSignInCode& r) {
    return post("/api/auth/code", write_body(CodeRequest{r.email, lang_code(r.lang)}));
}
Shape shape(const R::DeleteAccount& r) {
    return post("/api/me/delete", write_body(DeleteAccountRequest{r.code}));
}
// With no board, page 0 and season 3 the path is "/api/leaderboard?board=total&page=1&season=3".
Shape shape(const R::GetLeaderboard& r) {
    // The bounds test joins the presence test, so an absent mode and a mode number past the table
    // both ask for the total board. Mode 2 gives "gold".
    const std::string_view board = r.board && static_cast<size_t>(*r.board) < BOARDS.size()
                                       ? BOARDS[static_cast<size_t>(*r.board)]
                                       : std::string_view("total");
    // The board comes from fixed names of letters and underscores, so it is joined without
    // encoding. Pages count from 1, hence a page of 0 is raised to 1.
    std::string path = "/api/leaderboard?board=" + std::string(board) +
                       "&page=" + std::to_string(std::max<uint32_t>(r.page, 1));
    // Without a season the pair is left out altogether, not sent empty.
    if (r.season) path += "&season=" + std::to_string(*r.season);
    return get(std::move(path));
}
// The nick is one path segment, so a space in it goes as "%20" and a slash as "%2F".
Shape shape(const R::GetProfile& r) {
    return get("/api/profile/" + percent_encode(r.nick));
}
Shape shape(const R::GetSeasons&) {
    return get("/api/seasons");
}
Shape shape(const R::GetFriends&) {
    return get("/api/friends");
}
Shape shape(const R::SendFriendRequest& r) {
    return post("/api/friends", write_body(NickRequest{r.nick}));
}
Shape shape(const R::AcceptFriend& r) {
    return post(id_path("/api/friends/", r.id, "/accept"));
}
Shape shape(const R::RemoveFriend& r) {
    return del(id_path("/api/friends/", r.id));
}
Shape shape(const R::GetShop&) {
    return get("/api/shop");
}
// BuyRequest is filled by position with the currency before the price, while the BuyItem record
// declares the price first; keep the order of the body's record here.
Shape shape(const R::BuyItem& r) {
    return post("/api/shop/buy", write_body(BuyRequest{r.item, r.currency, r.price}));
}
// Names the receiver by id and sends the price, with no currency in the call.
Shape shape(const R::GiftItem& r) {
    return post("/api/shop/gift", write_body(GiftRequest{r.item, r.to, r.price}));
}
Shape shape(const R::EquipItem& r) {
    return post("/api/shop/equip", write_body(EquipRequest{r.item, r.kind, r.race}));
}
Shape shape(const R::ExchangeDiamonds& r) {
    return post("/api/shop/exchange", write_body(ExchangeRequest{r.diamonds}));
}
Shape shape(const R::GetDiamondPacks&) {
    return get("/api/pay/packs");
}
Shape shape(const R::GetAds&) {
    return get("/api/ads");
}
Shape shape(const R::GetClan&) {
    return get("/api/clan");
}
Shape shape(const R::CreateClan& r) {
    return post("/api/clan", write_body(CreateClanRequest{r.name, r.icon, r.color}));
}
// The search text is encoded so that "&", "=" or "#" typed in it stays part of the value and does
// not split the query. An empty text still sends "q=".
Shape shape(const R::SearchClans& r) {
    return get("/api/clan/search?q=" + percent_encode(r.text));
}
Shape shape(const R::JoinClan& r) {
    return post(id_path("/api/clan/", r.id, "/join"));
}
// The id in this path is the clan's, as in JoinClan, though the path speaks of requests.
Shape shape(const R::CancelClanRequest& r) {
    return del(id_path("/api/clan/requests/", r.id));
}
Shape shape(const R::LeaveClan&) {
    return post("/api/clan/leave");
}
Shape shape(const R::AcceptClanMember& r) {
    return post(id_path("/api/clan/members/", r.id, "/accept"));
}
Shape shape(const R::RemoveClanMember& r) {
    return del(id_path("/api/clan/members/", r.id));
}
// The settings record has a second optional field, passed as none here, since this kind carries
// just the open flag.
Shape shape(const R::SetClanOpen& r) {
    return {HttpMethod::Patch, "/api/clan", write_body(ClanSettingsRequest{r.open, std::nullopt})};
}
Shape shape(const R::StartCheckout& r) {
    return post("/api/pay/checkout", write_body(CheckoutRequest{r.pack}));
}
Shape shape(const R::GetPass&) {
    return get("/api/pass");
}
Shape shape(const R::BuyPass&) {
    return post("/api/pass/buy");
}
// The kind already holds the body's record, so it is written as it is, with no copying of fields.
Shape shape(const R::ClaimCampaignRewards& r) {
    return post("/api/campaign/claim", write_body(r.claim));
}
Shape shape(const R::GetTrophyRoad&) {
    return get("/api/trophy-road");
}
// The flag of the kind turns into the scope of the body: true gives Seasonal, false gives
// Permanent.
Shape shape(const R::ClaimTrophyMilestone& r) {
    return post("/api/trophy-road/claim",
                write_body(TrophyClaimRequest{
                    r.trophies, r.seasonal ? TrophyScope::Seasonal : TrophyScope::Permanent}));
}
Shape shape(const R::GetCrates&) {
    return get("/api/crates");
}
Shape shape(const R::OpenCrate& r) {
    return post(id_path("/api/crates/", r.id, "/open"));
}
// build_level_query gives either an empty text or one that starts with "?", so it can be joined
// straight to the path.
Shape shape(const R::ListLevels& r) {
    return get("/api/levels" + build_level_query(r.query));
}
Shape shape(const R::GetLevel& r) {
    return get(code_path(r.code));
}
Shape shape(const R::PublishLevel& r) {
    return post("/api/levels", write_body(r.level));
}
// The code picks the level through the path, and the body holds just the changes.
Shape shape(const R::UpdateLevel& r) {
    return {HttpMethod::Put, code_path(r.code), write_body(r.changes)};
}
Shape shape(const R::DeleteLevel& r) {
    return del(code_path(r.code));
}
Shape shape(const R::RecordLevelPlay& r) {
    return post(code_path(r.code, "/play"), write_body(r.play));
}
Shape shape(const R::VoteLevel& r) {
    return post(code_path(r.code, "/vote"), write_body(r.vote));
}
Shape shape(const R::ReportLevel& r) {
    return post(code_path(r.code, "/report"), write_body(ReportRequest{r.reason}));
}
Shape shape(const R::GetMyLevels&) {
    return get("/api/me/levels");
}

}  // namespace

// A default request is not an empty state: the variant starts on its first alternative,
// RequestSignInCode with an empty address and Language::Pt.
ApiRequest::ApiRequest() = default;
// Building with in_place_type names the alternative outright, so the variant has no conversion to
// choose. The body sits in this source file, so other files can use it just for the kinds
// instantiated below.
template <class K>
    requires(dunavrel_core::IS_ALTERNATIVE<K, ApiRequest::Kinds>)
ApiRequest::ApiRequest(K k) : value(std::in_place_type<K>, std::move(k)) {}
ApiRequest::ApiRequest(const ApiRequest& other) = default;
ApiRequest::ApiRequest(ApiRequest&& other) noexcept = default;
ApiRequest& ApiRequest::operator=(const ApiRequest& other) = default;
// Being noexcept, a move that did throw would end the program; the static_assert below the
// instantiations rules that out at compile time.
ApiRequest& ApiRequest::operator=(ApiRequest&& other) noexcept = default;
ApiRequest::~ApiRequest() = default;
// Two requests are equal when they hold the same kind and equal parameters. RequestSignInCode and
// ResendSignInCode with the same address and language are therefore different.
bool operator==(const ApiRequest&, const ApiRequest&) = default;

// The request of each kind, made here once for every file that builds one.
template ApiRequest::ApiRequest(R::RequestSignInCode);
// A new kind needs its line in this list: without it, another file that builds a request from that
// kind compiles but does not link.
template ApiRequest::ApiRequest(R::VerifySignInCode);
template ApiRequest::ApiRequest(R::SignUp);
template ApiRequest::ApiRequest(R::SetBirthYear);
template ApiRequest::ApiRequest(R::GetAccount);
template ApiRequest::ApiRequest(R::ChangeNick);
template ApiRequest::ApiRequest(R::ChangeEmail);
template ApiRequest::ApiRequest(R::VerifyEmailChange);
template ApiRequest::ApiRequest(R::SignOut);
template ApiRequest::ApiRequest(R::ResendSignInCode);
template ApiRequest::ApiRequest(R::DeleteAccount);
template ApiRequest::ApiRequest(R::GetLeaderboard);
template ApiRequest::ApiRequest(R::GetProfile);
template ApiRequest::ApiRequest(R::GetSeasons);
template ApiRequest::ApiRequest(R::GetFriends);
template ApiRequest::ApiRequest(R::SendFriendRequest);
template ApiRequest::ApiRequest(R::AcceptFriend);
template ApiRequest::ApiRequest(R::RemoveFriend);
template ApiRequest::ApiRequest(R::GetShop);
template ApiRequest::ApiRequest(R::BuyItem);
template ApiRequest::ApiRequest(R::GiftItem);
template ApiRequest::ApiRequest(R::EquipItem);
template ApiRequest::ApiRequest(R::ExchangeDiamonds);
template ApiRequest::ApiRequest(R::GetDiamondPacks);
template ApiRequest::ApiRequest(R::GetAds);
template ApiRequest::ApiRequest(R::GetClan);
template ApiRequest::ApiRequest(R::CreateClan);
template ApiRequest::ApiRequest(R::SearchClans);
template ApiRequest::ApiRequest(R::JoinClan);
template ApiRequest::ApiRequest(R::CancelClanRequest);
template ApiRequest::ApiRequest(R::LeaveClan);
template ApiRequest::ApiRequest(R::AcceptClanMember);
template ApiRequest::ApiRequest(R::RemoveClanMember);
template ApiRequest::ApiRequest(R::SetClanOpen);
template ApiRequest::ApiRequest(R::StartCheckout);
template ApiRequest::ApiRequest(R::GetPass);
template ApiRequest::ApiRequest(R::BuyPass);
template ApiRequest::ApiRequest(R::ClaimCampaignRewards);
template ApiRequest::ApiRequest(R::GetTrophyRoad);
template ApiRequest::ApiRequest(R::ClaimTrophyMilestone);
template ApiRequest::ApiRequest(R::GetCrates);
template ApiRequest::ApiRequest(R::OpenCrate);
template ApiRequest::ApiRequest(R::ListLevels);
template ApiRequest::ApiRequest(R::GetLevel);
template ApiRequest::ApiRequest(R::PublishLevel);
template ApiRequest::ApiRequest(R::UpdateLevel);
template ApiRequest::ApiRequest(R::DeleteLevel);
template ApiRequest::ApiRequest(R::RecordLevelPlay);
template ApiRequest::ApiRequest(R::VoteLevel);
template ApiRequest::ApiRequest(R::ReportLevel);
template ApiRequest::ApiRequest(R::GetMyLevels);

// Backs the noexcept moves of ApiRequest: a kind given a field whose move may throw stops the
// build here.
static_assert(std::is_nothrow_move_constructible_v<ApiRequest::Kinds> &&
              std::is_nothrow_move_assignable_v<ApiRequest::Kinds>);

// Reads the KIND constant of the held type, not the variant's index. The two part after
// SetClanOpen: StartCheckout has index 34 but number 35, and GetMyLevels has index 50 but number
// 53.
ApiKind ApiRequest::kind() const {
    return std::visit([](const auto& k) { return std::decay_t<decltype(k)>::KIND; }, value);
}

TokenRule token_rule(ApiKind kind) {
    switch (kind) {
        case ApiKind::RequestSignInCode:
        case ApiKind::VerifySignInCode:
        case ApiKind::SignUp:
        case ApiKind::ResendSignInCode:
        case ApiKind::GetProfile:
        case ApiKind::GetSeasons:
            // These go without the token even when there is one; build_api_request checks for this
            // rule before it adds the header.
            return TokenRule::Never;
        case ApiKind::GetLeaderboard:
        case ApiKind::ListLevels:
        case ApiKind::GetLevel:
            // Sent with the token when there is one, and still sent without it when there is none.
            return TokenRule::Optional;
        // Every kind not listed above needs the token, so a newly added kind is not built for a
        // signed-out player until it gets a case of its own.
        default:
            return TokenRule::Required;
    }
}

// The view points at a string literal and so stays valid for the whole run. A number past the
// table gives an empty view.
std::string_view kind_name(ApiKind kind) {
    const auto at = static_cast<size_t>(kind);
    return at < KIND_NAMES.size() ? KIND_NAMES[at] : std::string_view();
}

std::string_view method_text(HttpMethod method) {
    switch (method) {
        case HttpMethod::Get:
            return "GET";
        case HttpMethod::Post:
            return "POST";
        case HttpMethod::Put:
            return "PUT";
        case HttpMethod::Delete:
            return "DELETE";
        case HttpMethod::Patch:
            return "PATCH";
    }
    // Reached just by a value outside the enumerators. The switch has no default, which lets a
    // compiler warn when a new method lacks its case.
    return "GET";
}

std::optional<HttpRequest> build_api_request(std::string_view base,
                                             const std::optional<std::string>& token,
                                             const ApiRequest& request) {
    const TokenRule rule = token_rule(request.kind());
    // Settled before any body is written: a signed-out caller gets none, not a request that lacks
    // its token.
    if (rule == TokenRule::Required && !token) return std::nullopt;
    Shape s = std::visit([](const auto& k) { return shape(k); }, request.value);
    HttpRequest out;
    out.method = s.method;
    // Joined with nothing between them: the path brings its leading slash, so the base must not
    // end with one.
    out.url = std::string(base) + s.path;
    out.headers.emplace_back("Accept", "application/json");
    // Tests the body while the shape still holds it, so this has to come before the move further
    // down.
    if (!s.body.empty()) out.headers.emplace_back("Content-Type", "application/json");
    // A token handed in for a kind with the Never rule is dropped silently. Authorization goes
    // last in the sending order.
    if (token && rule != TokenRule::Never)
        out.headers.emplace_back("Authorization", "Bearer " + *token);
    out.body = std::move(s.body);
    return out;
}

std::string percent_encode(std::string_view text) {
    std::string out;
    // Room for the case where nothing is escaped; each escaped byte takes three characters, and
    // the string grows by itself.
    out.reserve(text.size());
    for (const char ch : text) {
        // Where char is signed, bytes from 0x80 up are negative and the shift below would give a
        // wrong index into HEX; as unsigned they are 128 to 255.
        const auto c = static_cast<unsigned char>(ch);
        // Spelled-out ranges, unlike isalnum, do not depend on the locale.
        const bool kept = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                          (c >= '0' && c <= '9') || c == '-' || c == '.' || c == '_' || c == '~';
        if (kept) {
            out.push_back(ch);
        } else {
            out.push_back('%');
            // High four bits first, then the low four: byte 0xC3 gives 12 and 3, so "%C3". Text is
            // taken byte by byte, so a two-byte UTF-8 letter becomes two escapes.
            out.push_back(HEX[c >> 4]);
            out.push_back(HEX[c & 0xF]);
        }
    }
    return out;
}

std::string build_level_query(const LevelQuery& q) {
    // The keys are views of the literals passed below, so they outlive the list.
    std::vector<std::pair<std::string_view, std::string>> pairs;
    // Presence decides, not content: an empty text that is present still gives its pair, as "q=".
    const auto text = [&](std::string_view key, const std::optional<std::string>& v) {
        if (v) pairs.emplace_back(key, *v);
    };
    const auto flag = [&](std::string_view key, std::optional<bool> v) {
        if (v) pairs.emplace_back(key, *v ? "true" : "false");
    };
    // Takes any optional number, since the page is unsigned and the slots and stars are signed.
    const auto number = [&](std::string_view key, auto v) {
        if (v) pairs.emplace_back(key, std::to_string(*v));
    };
    // The order of these calls does not reach the result, because the pairs are sorted afterwards.
    // Each key is added at most once, so the sort has no ties to settle.
    text("ordem", q.order);
    text("periodo", q.period);
    text("tipo", q.kind);
    text("modo", q.modes);
    text("dificuldade", q.difficulty);
    text("etiquetas", q.tags);
    text("truques", q.tricks);
    flag("simetrico", q.symmetric);
    number("vagas", q.slots);
    number("estrelas", q.stars);
    flag("nao_joguei", q.unplayed);
    text("q", q.search);
    number("pagina", q.page);
    // By key as bytes, whatever order the record declares its fields in.
    std::ranges::sort(pairs, {}, &std::pair<std::string_view, std::string>::first);
    // A filter with order "x", stars 3 and page 2 gives "?estrelas=3&ordem=x&pagina=2"; one with
    // no field present gives "".
    std::string out;
    for (const auto& [key, value] : pairs) {
        out += out.empty() ? "?" : "&";
        // Keys are plain letters and underscores and go as they are; just the values need
        // encoding, so a comma between modes is sent as "%2C".
        out += key;
        out += '=';
        out += percent_encode(value);
    }
    return out;
}

}  // namespace dunavrel_client::api
