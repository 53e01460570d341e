// What the Diamonds and Pass tabs and the shop's three dialogs work out before they spawn
// anything: the exchange and advert rows' amounts, faces and labels, the pack badges and pile
// sizes, the diamond tab's usable packs and balance warning, the pass header's progress and the
// pass rows' values, the pass hint, the shortfall dialog's mode and box, the checkout link and
// the gift dialog's friend window. Each is a pure function of the shop's records.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "client/src/online/shop_screen/inputs.hpp"

namespace dunavrel_client::shop_screen {

// ---- Sprites the tabs and dialogs draw.

inline constexpr uint64_t DIALOG_PANEL = 137;
inline constexpr uint64_t PLAIN_FACE = 138;  // + 1 focused
inline constexpr uint64_t DONE_FACE = 140;
inline constexpr uint64_t ARMED_FACE = 2465;  // + 1 focused
inline constexpr uint64_t OFF_FACE = 2467;
inline constexpr uint64_t PEDESTAL_FACE = 2468;  // + 1 focused
inline constexpr uint64_t COIN_SPRITE = 9723;
inline constexpr uint64_t PILE_DIAMOND = 10525;
inline constexpr uint64_t PASS_ICON = 10529;

// ---- The exchange row.

struct ExchangeValues {
    uint32_t amount = 10;  // diamonds, a multiple of 10 from 10 to the balance rounded down
    uint64_t coins = 100;
    bool available = false;  // a shop view with at least 10 diamonds
    bool armed = false;      // the armed exchange is for this very amount
    friend bool operator==(const ExchangeValues&, const ExchangeValues&) = default;
};
[[nodiscard]] ExchangeValues exchange_values(const online_ui::OnlineUi& online);
[[nodiscard]] uint64_t exchange_face(const ExchangeValues& v, bool focused);
// The armed question, else "Exchange" (empty without a shop view).
[[nodiscard]] std::string exchange_button_text(Lang lang, const online_ui::OnlineUi& online,
                                               const ExchangeValues& v);

// How an action row lays out at a width: stacked below 280 px, its text column's widest.
struct ActionRowFrame {
    bool stacked = false;
    float text_width = 0.0f;
    friend bool operator==(const ActionRowFrame&, const ActionRowFrame&) = default;
};
// `share` is the text column's part of a one-line row (0.42 the exchange, 0.6 the advert).
[[nodiscard]] ActionRowFrame action_row_frame(float width, float share);

// ---- The rewarded-advert row.

struct AdValues {
    uint32_t reward = 50;
    uint8_t daily_limit = 3;
    uint8_t left = 0;
    bool available = false;
    friend bool operator==(const AdValues&, const AdValues&) = default;
};
[[nodiscard]] AdValues ad_values(const online_ui::RewardedAd& ad);
[[nodiscard]] uint64_t ad_face(const AdValues& v, bool focused);
[[nodiscard]] std::string ad_description(Lang lang, const AdValues& v);

// ---- Diamond packs.

struct Badge {
    uint32_t kind = 0;  // 0 once only, 1 bonus diamonds, 2 better value (percent)
    uint32_t value = 0;
    friend bool operator==(const Badge&, const Badge&) = default;
};
[[nodiscard]] std::vector<Badge> pack_badges(std::span<const api::PackView> packs, size_t index);

struct PileSize {
    uint8_t rows = 1;
    float icon = 0.0f;
    friend bool operator==(const PileSize&, const PileSize&) = default;
};
// The pile of a pack's diamonds on the list's card, the Diamonds tab's large card and the
// shortfall dialog's small card.
enum class PileCard : uint8_t { List = 0, Large, Small };
[[nodiscard]] PileSize pile_size(PileCard card, uint32_t diamonds);

struct PileSpot {
    float left = 0.0f;
    float top = 0.0f;
    friend bool operator==(const PileSpot&, const PileSpot&) = default;
};
struct PileLayout {
    float width = 0.0f;
    float height = 0.0f;
    std::vector<PileSpot> spots;  // top row first, each row left to right
};
[[nodiscard]] PileLayout pile_layout(uint8_t rows, float icon);

// The packs the store lets the player buy now: none unless the list is loaded and enabled and
// its channel is open (the app store needs its flag and the store ready, else the web's).
[[nodiscard]] std::span<const api::PackView> usable_packs(const online_ui::OnlineUi& online);
// Whether the pack's checkout order waits (its button is armed).
[[nodiscard]] bool pack_order_waits(const online_ui::OnlineUi& online, size_t pack);

// ---- The Diamonds tab.

struct BalanceWarning {
    std::string text;
    bool debt = false;  // red, else grey
    friend bool operator==(const BalanceWarning&, const BalanceWarning&) = default;
};
// Only while a shop view is held: a negative balance, or one too small to exchange.
[[nodiscard]] std::optional<BalanceWarning> balance_warning(Lang lang,
                                                            const online_ui::OnlineUi& online);
// The wide layout's card width for n packs.
[[nodiscard]] float large_card_width(float content_width, float gap, size_t packs);
[[nodiscard]] bool any_bonus(std::span<const api::PackView> packs);

// ---- The pass header and rows.

struct PassProgress {
    float fraction = 0.0f;
    std::string text;  // "999/1000 XP" or "Max level"
    friend bool operator==(const PassProgress&, const PassProgress&) = default;
};
[[nodiscard]] PassProgress pass_progress(Lang lang, uint8_t level, uint32_t xp);
struct DayLine {
    std::string text;
    bool capped = false;  // gold once the day's cap is reached
    friend bool operator==(const DayLine&, const DayLine&) = default;
};
[[nodiscard]] DayLine day_xp_line(Lang lang, uint32_t day_xp);
// Why no pass is shown (none while a season-2 pass is held or the player is signed out).
enum class PassNote : uint8_t { None = 0, Loading, NoPass, Failed, TooNew };
[[nodiscard]] PassNote pass_note(const online_ui::PassUi& pass);
[[nodiscard]] bool pass_usable(const online_ui::PassUi& pass);
[[nodiscard]] std::vector<api::MissionView> sorted_pass_missions(const api::PassView& view);

struct PaidTrackValues {
    std::string price;  // "…", the question, or "500"
    bool armed = false;
    bool affordable = false;
    friend bool operator==(const PaidTrackValues&, const PaidTrackValues&) = default;
};
[[nodiscard]] PaidTrackValues paid_track_values(Lang lang, const online_ui::OnlineUi& online);

// A reward cell's state: 0 reached, 1 next, 2 ahead, 3 locked.
[[nodiscard]] uint8_t tier_cell_state(std::span<const season_pass::PassReward> track, bool paid,
                                      bool premium, uint8_t level, uint8_t player_level);

// The side panel's hint of the focused pass row (empty for others or with a dialog open).
[[nodiscard]] std::string pass_hint(Lang lang, const online_ui::OnlineUi& online, uint8_t kind,
                                    uint8_t sub);

// ---- The not-enough-balance dialog.

enum class ShortMode : uint8_t { Covered = 0, Exchange, Short };
struct ShortfallPlan {
    ShortMode mode = ShortMode::Covered;
    bool diamonds = false;     // a diamond purchase
    uint32_t price = 0;        // 500 for the paid track
    uint32_t exchange = 0;     // diamonds the exchange takes (mode Exchange)
    uint32_t short_by = 0;     // missing diamonds (mode Short)
    uint32_t summary_gap = 0;  // the summary's missing amount, in the purchase's currency
    uint8_t summary_mode = 2;  // 2 covered, 1 exchange, 0 short
    friend bool operator==(const ShortfallPlan&, const ShortfallPlan&) = default;
};
[[nodiscard]] ShortfallPlan shortfall_plan(const online_ui::TopUpTarget& target, uint32_t coins,
                                           int32_t diamonds);

// A dialog panel's sizes: compact below 260 px of window height.
struct DialogBox {
    float width = 0.0f;
    float padding = 9.0f;
    float gap = 5.0f;
    bool compact = false;
    [[nodiscard]] float inner() const { return width - 2.0f * padding; }
    friend bool operator==(const DialogBox&, const DialogBox&) = default;
};
[[nodiscard]] DialogBox dialog_box(float wanted_width, float window_width, float window_height);
[[nodiscard]] float shortfall_width(const ShortfallPlan& plan, bool narrow, bool packs_usable);
[[nodiscard]] float small_card_height(bool compact);
[[nodiscard]] std::string short_by_text(Lang lang, bool diamonds, uint32_t amount);

// ---- The checkout prompt.

// The link repeated under the red line: only while the browser did not open it and the link
// is one the shop would open, cut to 64 characters.
[[nodiscard]] std::optional<std::string> checkout_link_text(const online_ui::CheckoutPrompt& p);

// ---- The gift dialog.

struct FriendWindow {
    size_t start = 0;
    size_t end = 0;
    size_t size = 5;
    [[nodiscard]] bool previous() const { return start > 0; }
    friend bool operator==(const FriendWindow&, const FriendWindow&) = default;
};
// The gift's summary: mode 2 when the diamonds cover the price, else 0 with what is missing.
struct GiftSummary {
    uint8_t mode = 2;
    uint32_t gap = 0;
    friend bool operator==(const GiftSummary&, const GiftSummary&) = default;
};
[[nodiscard]] GiftSummary gift_summary(uint32_t price, int32_t diamonds);
// `focused` is the focused friend's position, `friends` when the focus is elsewhere.
[[nodiscard]] FriendWindow friend_window(size_t friends, size_t focused, bool compact);
[[nodiscard]] bool next_page(const FriendWindow& w, size_t friends);

}  // namespace dunavrel_client::shop_screen
