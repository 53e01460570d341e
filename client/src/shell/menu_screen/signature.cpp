// The screen's signature: one canonical text of everything the screen shows, compared with the
// text of the screen on display. The shared records (rules, room, queue, chip, the HTTP API's
// records) enter by their text forms, the rest field by field with every text's length before
// it, so no two different inputs read the same.
#include <fmt/format.h>

#include <string>
#include <string_view>

#include "client/src/shell/menu_screen/inputs.hpp"
#include "client/src/shell/menu_screen/menu_screen.hpp"
#include "client/src/shell/menu_screen/steps.hpp"

namespace dunavrel_client::menu_screen {
namespace {

// Builds the text field by field: `name=value;`, texts as `length:text`.
class Canon {
  public:
    // Flags and small integers widen to `uint64_t` here, so a bool prints as 0 or 1 and a
    // `uint8_t` of 65 prints as `65`, not as a letter.
    Canon& num(std::string_view name, uint64_t v) {
        fmt::format_to(std::back_inserter(out_), "{}={};", name, v);
        return *this;
    }
    // For values that may fall below zero: -5 prints as `-5`, where `num` would wrap it to
    // 18446744073709551611.
    Canon& signed_num(std::string_view name, int64_t v) {
        fmt::format_to(std::back_inserter(out_), "{}={};", name, v);
        return *this;
    }
    // The length counts bytes and is what keeps field borders unambiguous: the text `a;b=1` enters
    // as `name=5:a;b=1;`, so its own semicolon cannot pass for the end of the field.
    Canon& text(std::string_view name, std::string_view v) {
        fmt::format_to(std::back_inserter(out_), "{}={}:{};", name, v.size(), v);
        return *this;
    }
    // The dash sets an absent value apart from one that is present but empty: `status=-;` against
    // `status=0:;`.
    Canon& none(std::string_view name) {
        fmt::format_to(std::back_inserter(out_), "{}=-;", name);
        return *this;
    }
    // A shared record by its text form, which delimits itself.
    template <class T>
    Canon& form(std::string_view name, const T& v) {
        // No length goes before the record, so the result is only as exact as `debug_text::put`: a
        // member its text leaves out can change without changing the signature.
        out_ += name;
        out_ += '=';
        debug_text::put(out_, v);
        out_ += ';';
        return *this;
    }
    // An optional record without copying it: `None` or `Some(form)`.
    template <class T>
    Canon& opt_form(std::string_view name, const T* v) {
        // The pointer is read only during the call. Null gives `room=None;`, a record gives
        // `room=Some(...);`.
        out_ += name;
        out_ += v != nullptr ? "=Some(" : "=None";
        if (v != nullptr) {
            debug_text::put(out_, *v);
            out_ += ')';
        }
        out_ += ';';
        return *this;
    }
    template <class T, class F>
    Canon& maybe(std::string_view name, const std::optional<T>& v, F&& write) {
        // `name` is written only for the absent case; with a value, `write` chooses the field
        // names itself. An empty `copied` gives `copied=-;`, while a present `home_status` gives
        // `text=...;style=...;` without its own name.
        if (!v) return none(name);
        write(*this, *v);
        return *this;
    }
    Canon& opt_text(std::string_view name, const std::optional<std::string>& v) {
        return v ? text(name, *v) : none(name);
    }
    // Starts a nested group, `name{`. Nothing checks the nesting, so each path that opens a group
    // has to reach a `close`.
    Canon& open(std::string_view name) {
        fmt::format_to(std::back_inserter(out_), "{}{{", name);
        return *this;
    }
    Canon& close() {
        out_ += "};";
        return *this;
    }
    // Moves the buffer out, so it is the last call on a `Canon`.
    std::string take() { return std::move(out_); }

  private:
    std::string out_;
};

// A text being typed: the codes count by their length only.
void put_text_edit(Canon& c, const std::optional<menu::TextEdit>& edit) {
    if (!edit) {
        c.none("field");
        return;
    }
    // The kind goes in before the text, so moving to another field that holds the same text still
    // changes the signature.
    c.open("field").num("kind", static_cast<uint64_t>(edit->kind));
    // Typing a fifth character of a code changes `length=4` to `length=5`; replacing one character
    // by another leaves this part as it was.
    if (edit->kind == menu::TextFieldKind::EmailCode)
        c.num("length", edit->text.size());
    else
        c.text("text", edit->text);
    c.close();
}

// All eight fields are written for every screen. Records that `shown_api_records` left null enter
// as `None`, so one arriving for another screen does not alter the text through here.
void put_api_records(Canon& c, const ShownApiRecords& r) {
    c.opt_form("api_account", r.account).opt_form("api_profile", r.profile);
    c.opt_form("api_board", r.board).opt_form("api_friends", r.friends);
    c.opt_form("api_clan", r.clan).opt_form("api_road", r.road);
    c.opt_form("api_pass", r.pass).opt_form("api_packs", r.packs);
}

// The data of the screen kinds that show the online menu's records; the API's records enter
// through `put_api_records`.
void put_kind_data(Canon& c, uint64_t kind, const online_ui::OnlineUi& o) {
    // These cases are plain numbers, while `shown_api_records` switches on the names of
    // `ScreenKind`; renumbering the enum means changing this switch and the one in
    // `screen_signature` by hand.
    switch (kind) {
        case 0:
        case 14:
            // Only the number of crates counts, not which ones they are.
            c.num("crates", o.crates.size());
            break;
        case 3:
            c.text("room_code", o.room_code);
            break;
        case 5:
            c.form("login", o.login);
            break;
        case 6:
            // Only whether a search is held enters; a change inside `ranked_search` leaves this
            // field equal.
            c.form("ranked", o.ranked_choice).num("queue_pending", o.ranked_search.has_value());
            break;
        case 8:
            // The page itself enters once, as the API's record.
            c.num("board", o.board.board).form("seasons", o.board.seasons);
            // The loading flag and the request number count too, so starting a load changes the
            // text even while the listed rows are still the same.
            c.num("season", o.board.season).num("page", o.board.page).form("top", o.board.top);
            c.num("loading", o.board.loading).num("board_request", o.board.req);
            break;
        case 9:
            c.text("profile", o.profile.nick);
            break;
        case 10:
            c.form("login", o.login).form("account_ui", o.account_ui);
            break;
        case 12: {
            // The shop's screen is drawn from its state as a whole.
            const online_ui::ShopUi& s = o.shop;
            // Gives the address of the held value or null, so the large shop records are formatted
            // in place and not copied.
            const auto at = [](const auto& held) { return held ? &*held : nullptr; };
            c.opt_form("shop_view", at(o.shop_view)).opt_form("packs", at(o.diamond_packs));
            c.num("tab", s.tab).num("rarity", s.rarity_filter).num("kind", s.kind_filter);
            c.num("shop_request", s.shop_request.value_or(0)).num("loading", s.shop_loading);
            c.opt_form("confirm", at(s.confirm)).opt_form("shortfall", at(s.shortfall));
            c.num("prompt", s.checkout_prompt.state).num("gift", s.gift_dialog.state);
            c.num("gift_friend", s.gift_dialog.friend_id).num("channel", s.store_channel);
            c.num("store_ready", s.app_store_ready).num("exchange", s.exchange_amount);
            c.maybe("notice", s.notice, [](Canon& k, const online_ui::ShopNotice& n) {
                k.text("notice", n.text).num("notice_kind", n.kind);
            });
            // Without an account both balance fields are missing altogether, which reads
            // differently from balances of 0.
            if (o.account)
                c.num("coins", o.account->coins).signed_num("diamonds", o.account->diamonds);
            break;
        }
        case 13:
            c.text("clan_name", o.clan_name).text("clan_search", o.clan_query);
            c.num("clan_request", o.clan_search_request).num("crates", o.crates.size());
            break;
        default:
            break;
    }
}

}  // namespace

// The pointers lead into `online`, so the result is good only while that record lives and its
// optionals are not reset or replaced. A screen's pointer stays null until its record arrives, and
// the arrival then changes the signature.
ShownApiRecords shown_api_records(uint64_t kind, const online_ui::OnlineUi& online) {
    auto at = [](const auto& held) { return held ? &*held : nullptr; };
    ShownApiRecords r;
    using menu::ScreenKind;
    // A kind that matches no case ends with every pointer null.
    switch (static_cast<ScreenKind>(kind)) {
        case ScreenKind::HomeScreen:
            r.account = at(online.account);
            r.road = at(online.trophy_road);
            break;
        case ScreenKind::PlayWithFriendsScreen:
            r.account = at(online.account);
            r.friends = at(online.social.friends);
            break;
        case ScreenKind::RankedScreen:
            r.account = at(online.account);
            r.pass = at(online.shop.pass.view);
            break;
        case ScreenKind::LeaderboardScreen:
            r.board = at(online.board.data);
            break;
        case ScreenKind::ProfileScreen:
            r.profile = at(online.profile.data);
            break;
        case ScreenKind::AccountScreen:
            r.account = at(online.account);
            break;
        case ScreenKind::FriendsScreen:
            r.friends = at(online.social.friends);
            break;
        case ScreenKind::ShopScreen:
            r.pass = at(online.shop.pass.view);
            break;
        case ScreenKind::ClanScreen:
            r.clan = at(online.my_clan);
            break;
        case ScreenKind::TrophyRoadScreen:
            r.road = at(online.trophy_road);
            break;
        default:
            break;
    }
    return r;
}

// Writes the fields in one fixed order, which `rebuild_menu_screen` relies on when it compares the
// text with the one stored at the last build. The focus and the row labels are not in it; that
// comparison checks them separately. A new fact has to be written here as well as added to
// `SignatureFacts`, or its change will not rebuild the screen.
std::string screen_signature(const SignatureFacts& f) {
    Canon c;
    c.text("footer", f.footer).num("device", f.device);
    c.open("data");
    c.opt_text("status", f.status_line);
    c.opt_form("room", f.room);
    if (f.online != nullptr) put_kind_data(c, f.kind, *f.online);
    put_api_records(c, f.api);
    c.opt_form("queue", f.queue);
    c.num("seconds", f.seconds);
    c.maybe("copied", f.copy_feedback, [](Canon& k, uint8_t v) { k.num("copied", v); });
    // A null pointer counts the same as no text being edited.
    put_text_edit(c, f.text_edit != nullptr ? *f.text_edit : std::nullopt);
    c.num("signed_in", f.signed_in).num("shop_dialog", f.shop_dialog).close();
    c.num("w", f.viewport.width).num("h", f.viewport.height);
    c.form("chip", f.chip);
    c.num("mode", static_cast<uint64_t>(f.mode)).num("pads", f.pad_count);
    c.open("key");
    // The caller fills these facts for every screen, but they are written only where they matter:
    // a new music track changes the text on kind 18 and leaves it equal on kind 15.
    switch (f.kind) {
        case 0:
            c.num("race", static_cast<uint64_t>(f.race)).opt_text("skin", f.skin);
            c.num("crates", f.crates).num("friend_requests", f.friend_requests);
            c.maybe("home_status", f.home_status,
                    [](Canon& k, const std::pair<std::string, uint8_t>& line) {
                        k.text("text", line.first).num("style", line.second);
                    });
            break;
        case 1:
        case 2:
            c.form("rules", f.rules);
            c.opt_text("skin", f.skin);
            break;
        case 11:
            c.form("in_room", f.friends_room);
            break;
        case 13:
            c.num("crates", f.crates).num("clan_loaded", f.clan_loaded);
            break;
        case 15:
            c.opt_text("skin", f.skin).num("effects", static_cast<uint64_t>(f.effects));
            break;
        case 18:
            c.num("music", f.music);
            break;
        default:
            break;
    }
    c.close();
    return c.take();
}

}  // namespace dunavrel_client::menu_screen
