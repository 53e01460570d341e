// The screen's signature: one canonical text of everything the screen shows, compared with the
// text of the screen on display. The shared records (rules, room, queue, chip, the HTTP API's
// records) enter by their text forms, the rest field by field with every text's length before
// it, so no two different inputs read the same.
#include <fmt/format.h>

#include <string>
#include <string_view>

#include "client/src/menu_screen/inputs.hpp"
#include "client/src/menu_screen/menu_screen.hpp"

namespace dunavrel_client::menu_screen {
namespace {

// Builds the text field by field: `name=value;`, texts as `length:text`.
class Canon {
  public:
    // Takes an unsigned 64-bit value, so a bool enters as 0 or 1 and an enum class needs a cast at
    // the call. `num("device", 2)` appends `device=2;`. Returning the builder lets calls chain,
    // and the fields land in the order of the chain.
    Canon& num(std::string_view name, uint64_t v) {
        fmt::format_to(std::back_inserter(out_), "{}={};", name, v);
        return *this;
    }
    Canon& signed_num(std::string_view name, int64_t v) {
        fmt::format_to(std::back_inserter(out_), "{}={};", name, v);
        return *this;
    }
    // The length is what keeps a typed text from posing as other fields: a nick of `a;b=1` becomes
    // `nick=5:a;b=1;`, and the 5 says where the text ends. The size counts bytes, not letters, so
    // an `ñ` in UTF-8 counts as 2.
    Canon& text(std::string_view name, std::string_view v) {
        fmt::format_to(std::back_inserter(out_), "{}={}:{};", name, v.size(), v);
        return *this;
    }
    // Marks a value that is absent. The dash can't be mistaken for a present one: an empty text
    // reads `name=0:;` and a zero reads `name=0;`, while absence reads `name=-;`.
    Canon& none(std::string_view name) {
        fmt::format_to(std::back_inserter(out_), "{}=-;", name);
        return *this;
    }
    // A shared record by its text form, which delimits itself.
    template <class T>
    Canon& form(std::string_view name, const T& v) {
        // Unlike `text`, no length goes before the value, so this suits only records whose text
        // form shows its own end.
        out_ += name;
        out_ += '=';
        debug_text::put(out_, v);
        out_ += ';';
        return *this;
    }
    // An optional record without copying it: `None` or `Some(form)`.
    template <class T>
    Canon& opt_form(std::string_view name, const T* v) {
        // A null pointer gives `room=None;` and is never dereferenced. A record gives
        // `room=Some(...);`, with the closing bracket added only on that branch, to match the one
        // opened here.
        out_ += name;
        out_ += v != nullptr ? "=Some(" : "=None";
        if (v != nullptr) {
            debug_text::put(out_, *v);
            out_ += ')';
        }
        out_ += ';';
        return *this;
    }
    // The name given here is written only when the value is absent. When it is present, `write`
    // gets the builder and the value and must write its own field names, so callers repeat the
    // name inside the lambda or choose several fields of their own.
    template <class T, class F>
    Canon& maybe(std::string_view name, const std::optional<T>& v, F&& write) {
        if (!v) return none(name);
        write(*this, *v);
        return *this;
    }
    // Keeps an absent text apart from an empty one: `skin=-;` against `skin=0:;`. A change from
    // one to the other thus changes the signature.
    Canon& opt_text(std::string_view name, const std::optional<std::string>& v) {
        return v ? text(name, *v) : none(name);
    }
    // Starts a named group; the doubled brace in the format string is fmt's escape for a single
    // one, so `open("account")` appends `account{`. Each call needs its own `close`, since nothing
    // here counts the depth.
    Canon& open(std::string_view name) {
        fmt::format_to(std::back_inserter(out_), "{}{{", name);
        return *this;
    }
    // Ends the innermost group. Grouping lets one field name recur without confusion, such as
    // `crates` inside `account`, inside `road` and beside them.
    Canon& close() {
        out_ += "};";
        return *this;
    }
    // Moves the text out instead of copying it, so this has to be the last call on the builder.
    std::string take() { return std::move(out_); }

  private:
    std::string out_;
};

// A text being typed: the codes count by their length only.
void put_text_edit(Canon& c, const std::optional<menu::TextEdit>& edit) {
    // No text being typed reads `field=-;`, whereas a field that is open but still empty reads as
    // a `field{...};` group, so opening a field already changes the signature.
    if (!edit) {
        c.none("field");
        return;
    }
    // The kind goes first, so the same characters typed into two different kinds of field give
    // different signatures. For an email code, three typed digits add `length=3;`: typing a fourth
    // changes the text, replacing one digit with another doesn't, and the digits themselves stay
    // out of the string.
    c.open("field").num("kind", static_cast<uint64_t>(edit->kind));
    if (edit->kind == menu::TextFieldKind::EmailCode)
        c.num("length", edit->text.size());
    else
        c.text("text", edit->text);
    c.close();
}

// Writes the whole account as one group, or `account=-;` when there is none, so signing in or out
// shows up even if every number would be zero.
void put_account(Canon& c, const std::optional<menu::AccountRecord>& account) {
    if (!account) {
        c.none("account");
        return;
    }
    c.open("account").text("nick", account->nickname).num("peak", account->all_time_peak);
    // The count goes before the list, so the list's end is plain without a closing mark. Peaks of
    // 500 and 620 read `modes=2;mode_peak=500;mode_peak=620;`. Their order counts too: the same
    // peaks swapped give another text.
    c.num("modes", account->mode_peaks.size());
    for (const uint32_t p : account->mode_peaks) c.num("mode_peak", p);
    c.num("crates", account->pending_crates);
    // The year is optional: a missing one reads `born=-;`, not `born=0;`.
    c.maybe("born", account->birth_year, [](Canon& k, uint16_t y) { k.num("born", y); });
    c.close();
}

// Both lists in here, the unlocked races and the milestones, are written as a count followed by
// the items in their stored order. Unlocking a race changes the count and adds an item, so the
// text differs in two places.
void put_road(Canon& c, const std::optional<menu::TrophyRoadView>& road) {
    if (!road) {
        c.none("road");
        return;
    }
    c.open("road").num("races", road->races_unlocked.size());
    for (const auto race : road->races_unlocked) c.num("race", static_cast<uint64_t>(race));
    c.num("milestones", road->milestones.size());
    for (const menu::MilestoneView& m : road->milestones) {
        // Each milestone gets a group of its own, so its fields can't run into those of the next.
        // `item_key` may be absent and then reads `item=-;`.
        c.open("m").opt_text("item", m.item_key).num("trophies", m.trophies).num("coins", m.coins);
        // Reaching a milestone and claiming it are separate fields, so claiming one that was
        // already reached still changes the signature.
        c.num("scope", m.scope).num("reached", m.reached).num("claimed", m.claimed);
        c.num("race", m.race).num("crate", m.crate_tier).close();
    }
    c.num("peak", road->all_time_peak).num("season_peak", road->season_peak);
    // This count comes from the road record, separate from the online record's own
    // `pending_crates`, which the callers write after the road or before it.
    c.num("season", road->season_id).num("crates", road->pending_crates).close();
}

// Used by kinds 5 and 10. The typed texts enter in full, so every edit to one of them gives a new
// signature. The address held inside `account_step` is written apart from `new_email`, because the
// two are separate values and either can change alone.
void put_sign_in(Canon& c, const menu::OnlineUi& o) {
    c.open("login").num("step", o.sign_in_step).text("email", o.sign_in_email);
    c.text("nickname", o.signup_nickname).text("born", o.signup_birth_year);
    c.text("new_email", o.new_email).num("account_step", static_cast<uint64_t>(o.account_step.tag));
    c.text("account_email", o.account_step.new_email).close();
}

// Written for every screen kind, with no switch on the kind. The fields are pointers, so a record
// that isn't there reads `None`, and its arrival turns that into `Some(...)` and changes the
// signature.
void put_api_records(Canon& c, const ShownApiRecords& r) {
    c.opt_form("api_account", r.account).opt_form("api_profile", r.profile);
    c.opt_form("api_board", r.board).opt_form("api_friends", r.friends);
    c.opt_form("api_clan", r.clan).opt_form("api_road", r.road);
    c.opt_form("api_pass", r.pass).opt_form("api_packs", r.packs);
}

// The data of the screen kinds that show the online menu's records.
void put_kind_data(Canon& c, uint64_t kind, const menu::OnlineUi& o) {
    // Only the kinds listed here add online data; any other kind adds nothing. A change in the
    // online record that a kind doesn't write, such as a clan search while kind 9 is up, therefore
    // leaves that screen's signature as it was.
    switch (kind) {
        case 0:
            // The account group has a crate count of its own, so the online record's count follows
            // it as a field outside the group; a change in either one is seen.
            put_account(c, o.account);
            c.num("crates", o.pending_crates);
            put_road(c, o.trophy_road);
            break;
        case 3:
            // Takes just the nickname out of the account, not the whole record, so a new trophy
            // peak doesn't alter this kind's text through this line. Without an account it reads
            // `nick=-;`.
            c.maybe("nick", o.account,
                    [](Canon& k, const menu::AccountRecord& a) { k.text("nick", a.nickname); });
            c.text("room_code", o.room_code);
            break;
        case 5:
            put_sign_in(c, o);
            break;
        case 6:
            put_account(c, o.account);
            // The pending flag enters as 0 or 1, so the signature changes both when a queue
            // request starts and when it ends.
            c.num("any_mode", o.any_mode).num("queue_pending", o.ranked_queue_pending);
            break;
        case 9:
            c.opt_text("profile", o.profile_nickname);
            break;
        case 10:
            // This kind writes both the account and the sign-in groups, so it follows the stored
            // account as well as the texts typed to change it.
            put_account(c, o.account);
            put_sign_in(c, o);
            break;
        case 13:
            c.text("clan_name", o.clan_name).text("clan_search", o.clan_search);
            // The request value is written beside the search text, so the signature changes when
            // the request does, even if the searched text stays the same.
            c.num("clan_request", o.clan_search_request).num("crates", o.pending_crates);
            break;
        case 14:
            put_road(c, o.trophy_road);
            c.num("crates", o.pending_crates);
            break;
        default:
            break;
    }
}

}  // namespace

// Writes the facts in one fixed order: the common ones, a `data` group, the view's size and the
// chip, then a `key` group that depends on the kind. The order must not depend on the facts,
// because the result is compared as a whole string. A value that isn't written here can change
// without changing the signature, so a new fact that the screen shows needs a line here.
std::string screen_signature(const SignatureFacts& f) {
    Canon c;
    c.text("footer", f.footer).num("device", f.device);
    c.open("data");
    c.opt_text("status", f.status_line);
    c.opt_form("room", f.room);
    // Without an online record this step is skipped and leaves no mark; the other fields of the
    // `data` group are written all the same.
    if (f.online != nullptr) put_kind_data(c, f.kind, *f.online);
    put_api_records(c, f.api);
    c.opt_form("board", f.board);
    c.opt_form("queue", f.queue);
    // Enters as a bare number, so each change of the value gives a new signature, even when
    // nothing else has moved.
    c.num("seconds", f.seconds);
    // Zero and absent differ: a present 0 reads `copied=0;`, no feedback reads `copied=-;`.
    c.maybe("copied", f.copy_feedback, [](Canon& k, uint8_t v) { k.num("copied", v); });
    // A null pointer and a pointer to an empty optional both end up as `field=-;`. The choice
    // makes a temporary optional, which lives until the call returns; that is long enough, since
    // `put_text_edit` only reads it.
    put_text_edit(c, f.text_edit != nullptr ? *f.text_edit : std::nullopt);
    // Closes the `data` group opened above; the fields that follow stand outside it.
    c.num("signed_in", f.signed_in).close();
    // The view's size is part of the text, so resizing alone makes the signature differ.
    c.num("w", f.viewport.width).num("h", f.viewport.height);
    c.form("chip", f.chip);
    c.num("mode", static_cast<uint64_t>(f.mode)).num("pads", f.pad_count);
    c.open("key");
    // A second choice by kind, this time over values held in the facts themselves and not in the
    // online record. A kind with no case leaves the group empty, as `key{};`, while kind 18 with
    // music at 4 gives `key{music=4;};`.
    switch (f.kind) {
        case 0:
            c.num("race", static_cast<uint64_t>(f.race)).opt_text("skin", f.skin);
            // `f.crates` is a separate value from the online record's count, which kind 0 writes
            // in the `data` group. The two sit in different groups, so sharing the name `crates`
            // does no harm.
            c.num("crates", f.crates).num("friend_requests", f.friend_requests);
            // When there is a status line, its text and its style are written as two fields, so
            // the same words in another style still count as a change. Without one, the text reads
            // `home_status=-;`.
            c.maybe("home_status", f.home_status,
                    [](Canon& k, const std::pair<std::string, uint8_t>& line) {
                        k.text("text", line.first).num("style", line.second);
                    });
            break;
        case 1:
        case 2:
            // Kinds 1 and 2 share this case, so both follow the full rules record and the skin; a
            // change to any rule that its text form includes changes the signature.
            c.form("rules", f.rules);
            c.opt_text("skin", f.skin);
            break;
        case 11:
            c.form("in_room", f.friends_room);
            break;
        case 13:
            c.num("crates", f.crates);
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
    // Closes the `key` group before the text is taken, since `take` leaves nothing to append to.
    c.close();
    return c.take();
}

}  // namespace dunavrel_client::menu_screen
