// The one-line forms of the screens' records.
#include <array>
#include <string_view>

#include "client/src/link/online_ui/inputs.hpp"
#include "client/src/link/online_ui/online_ui.hpp"

namespace dunavrel_client::online_ui {

using debug_text::Record;

// The fields come out in the order of the calls. `error` is not among them, so two records with
// the same line can still differ.
void debug_text(const BoardUi& v, std::string& out) {
    Record(out, "BoardUi")
        .field_with("board",
                    [&](std::string& o) {
                        // The overall board's 255 is not a mode, so it is taken out before the
                        // cast; a board of 2 is written as the mode of value 2.
                        if (v.board == BOARD_TOTAL)
                            o += "Total";
                        else
                            debug_text::put_variant(o, "Mode",
                                                    static_cast<dunavrel_core::Mode>(v.board));
                    })
        .field("seasons", v.seasons)
        .field("season", v.season)
        .field("page", v.page)
        .field("data", v.data)
        .field("top", v.top)
        .field("loading", v.loading)
        .field("req", v.req)
        .end();
}

void debug_text(const ProfileUi& v, std::string& out) {
    Record(out, "ProfileUi")
        .field("nick", v.nick)
        .field("data", v.data)
        .field("loading", v.loading)
        .field("req", v.req)
        .end();
}

void debug_text(const PassUi& v, std::string& out) {
    Record(out, "PassUi")
        .field("view", v.view)
        .field("unavailable", v.unavailable)
        .field("failed", v.failed)
        .field("loading", v.loading)
        .field("req", v.req)
        .field("buying", v.buying)
        .field("confirm", v.confirm)
        .field("show_past", v.show_past)
        .field("fetched", v.fetched)
        .end();
}

void debug_text(const RankedChoice& v, std::string& out) {
    Record(out, "RankedChoice").field("any", v.any).field("modes", v.modes).end();
}

void debug_text(const LoginStep& v, std::string& out) {
    // Names in the order of the enum's values (Email 0, Code 1, Nick 2), since the value is what
    // picks the name. A step added or moved in `LoginStep` has to be added or moved here, with the
    // array's size.
    static constexpr std::array<std::string_view, 3> NAMES{"Email", "Code", "Nick"};
    debug_text::put_name(out, NAMES, static_cast<uint64_t>(v));
}

void debug_text(const Login& v, std::string& out) {
    Record(out, "Login")
        .field("step", v.step)
        .field("email", v.email)
        .field("nick", v.nick)
        .field("birth", v.birth)
        .field("ticket", v.ticket.has_value())  // a sign-up grant: whether one is held
        .end();
}

// The email code is written as a record because it carries an address; the other two hold no data
// and are bare words. The last branch takes what the tests above leave, so a fourth alternative
// would read as "DeleteCode" until it has a branch of its own.
void debug_text(const AccountFlow& v, std::string& out) {
    if (std::holds_alternative<AccountIdle>(v)) {
        out += "Idle";
    } else if (const auto* code = std::get_if<AccountEmailCode>(&v)) {
        Record(out, "EmailCode").field("email", code->email).end();
    } else {
        out += "DeleteCode";
    }
}

void debug_text(const AccountUi& v, std::string& out) {
    Record(out, "AccountUi").field("flow", v.flow).field("new_email", v.new_email).end();
}

void debug_text(const PassConfirm& v, std::string& out) {
    // One name, for the value 0: another kind of confirmation needs its name here too.
    static constexpr std::array<std::string_view, 1> NAMES{"Buy"};
    debug_text::put_name(out, NAMES, static_cast<uint64_t>(v));
}

void debug_text(const KeptInvite& v, std::string& out) {
    Record(out, "KeptInvite")
        .field("serial", v.serial)
        .field("from", v.from)
        .field("code", v.code)
        .field("mode", v.mode)
        .field("at", v.at)
        .end();
}

}  // namespace dunavrel_client::online_ui

namespace dunavrel_client::online_ui {

namespace {
// Shared by the shop dialog and the top-up target, so that both write a currency alike. Whatever
// is not diamonds reads as "Coins".
void put_currency(std::string& out, api::Currency currency) {
    out += currency == api::Currency::Diamonds ? "Diamonds" : "Coins";
}
}  // namespace

void debug_text(const ShopDialog& v, std::string& out) {
    Record(out, "ShopDialog")
        .field_with("kind",
                    [&](std::string& o) {
                        // A two-way choice: a kind added to the enum would read as "Purchase"
                        // here, as it would read as "Item" in the top-up target's form below.
                        o += v.kind == ShopDialogKind::Exchange ? "Exchange" : "Purchase";
                    })
        .field_with("currency", [&](std::string& o) { put_currency(o, v.currency); })
        .field("amount", v.amount)
        .field("item", v.item)
        .end();
}

void debug_text(const TopUpTarget& v, std::string& out) {
    Record(out, "TopUpTarget")
        .field_with(
            "kind",
            [&](std::string& o) { o += v.kind == TopUpKind::PaidTrack ? "PaidTrack" : "Item"; })
        .field_with("currency", [&](std::string& o) { put_currency(o, v.currency); })
        .field("price", v.price)
        .field("item", v.item)
        .end();
}

void debug_text(const Checkout& v, std::string& out) {
    Record(out, "Checkout")
        .field("pack", v.pack)
        .field("order", v.order)
        .field("link", v.link)
        .end();
}

// The index in `modes` is itself the mode byte, so the result is in rising order and without
// duplicates: with `any` off and the first and third chosen it is {0, 2}, with `any` on {0, 1, 2,
// 3}.
std::vector<uint8_t> online_screen_ranked_modes(const RankedChoice& choice) {
    std::vector<uint8_t> modes;
    // `any` overrides the single choices without clearing them, so they count again once it is
    // turned off.
    for (uint8_t mode = 0; mode < choice.modes.size(); ++mode)
        if (choice.any || choice.modes[mode]) modes.push_back(mode);
    return modes;
}

}  // namespace dunavrel_client::online_ui
