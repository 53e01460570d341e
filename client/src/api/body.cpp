// The request bodies over one small compact object writer, texts written by the API's string
// writer.
#include "client/src/api/body.hpp"

#include <array>
#include <vector>

#include "client/src/api/json_writer.hpp"

namespace dunavrel_client::api::body {
namespace {

// Writes each request body as one compact JSON string, built front to back without a document
// tree. A request function chains calls on a temporary Object, each call appends one member in
// call order, and done() closes the brace and hands the string over. Keys and text values pass
// through the API's string writer, while raw() appends its argument unescaped. An absent optional
// is written as null and its key stays, except for the race in equip_request, which is left out.
constexpr std::array<std::string_view, 3> LANGS = {"pt", "en", "es"};
// Indexed by the number of an ItemKind, so the order here has to follow that enumeration.
constexpr std::array<std::string_view, 6> ITEM_KINDS = {"skin",  "dynamite", "celebration",
                                                        "frame", "emote",    "tombstone"};

void quoted(std::string& out, std::string_view text) {
    write_json_string(out, text);
}

// One object, members added in order.
class Object {
  public:
    // The opening brace is the only character until a member is added; name() relies on that to
    // place commas.
    Object() : out_("{") {}
    Object& text(std::string_view key, std::string_view value) {
        quoted(name(key), value);
        return *this;
    }
    // String literals need this overload: string_view, string and optional string would all accept
    // them equally well, and the call would be ambiguous. The pointer must not be null.
    Object& text(std::string_view key, const char* value) {
        return text(key, std::string_view(value));
    }
    // Present for the same reason: a std::string converts equally well to string_view and to the
    // optional.
    Object& text(std::string_view key, const std::string& value) {
        return text(key, std::string_view(value));
    }
    // An absent value becomes null, while a present but empty one becomes an empty JSON string.
    Object& text(std::string_view key, const std::optional<std::string>& value) {
        if (value)
            quoted(name(key), *value);
        else
            name(key) += "null";
        return *this;
    }
    template <class N>
    Object& number(std::string_view key, std::optional<N> value) {
        // to_string promotes a uint8_t to int, so an icon of 7 is written as the digit 7, not as a
        // character.
        name(key) += value ? std::to_string(*value) : "null";
        return *this;
    }
    // Plain numbers are wrapped and sent to the overload above; an argument that is already an
    // optional picks that one directly.
    template <class N>
    Object& number(std::string_view key, N value) {
        return number(key, std::optional<N>(value));
    }
    Object& flag(std::string_view key, std::optional<bool> value) {
        name(key) += value ? (*value ? "true" : "false") : "null";
        return *this;
    }
    // No list gives null and an empty list gives [], so the two stay distinct in the body.
    Object& texts(std::string_view key, const std::optional<std::vector<std::string>>& list) {
        std::string& out = name(key);
        if (!list) {
            out += "null";
            return *this;
        }
        out.push_back('[');
        for (size_t i = 0; i < list->size(); ++i) {
            if (i > 0) out.push_back(',');
            quoted(out, (*list)[i]);
        }
        out.push_back(']');
        return *this;
    }
    // The caller must pass a complete, valid JSON value, as nothing is checked or escaped here.
    Object& raw(std::string_view key, std::string_view json) {
        name(key) += json;
        return *this;
    }
    // Moves the buffer out, so it must be the last call on the object.
    std::string done() {
        out_.push_back('}');
        return std::move(out_);
    }

  private:
    // Writes the key and colon and returns the buffer; the caller must append exactly one value to
    // it. The size is 1 only while the buffer holds just the brace, so the first key gets no comma
    // and a later "lang" is written as ,"lang": instead.
    std::string& name(std::string_view key) {
        if (out_.size() > 1) out_.push_back(',');
        quoted(out_, key);
        out_.push_back(':');
        return out_;
    }
    std::string out_;
};

}  // namespace

std::string code_request(std::string_view email, Language lang) {
    const auto at = static_cast<size_t>(lang);
    // A language value beyond the table falls back to the last entry, "es".
    return Object().text("email", email).text("lang", LANGS[at < LANGS.size() ? at : 2]).done();
}
std::string verify_request(std::string_view email, std::string_view code) {
    return Object().text("email", email).text("code", code).done();
}
std::string signup_request(std::string_view ticket, std::string_view nick, uint16_t birth_year) {
    return Object()
        .text("ticket", ticket)
        .text("nick", nick)
        .number("birth_year", birth_year)
        .done();
}
std::string birth_year_request(uint16_t year) {
    return Object().number("year", year).done();
}
std::string nick_request(std::string_view nick) {
    return Object().text("nick", nick).done();
}
std::string email_request(std::string_view email) {
    return Object().text("email", email).done();
}
std::string logout_request(bool all_devices) {
    return Object().flag("all_devices", all_devices).done();
}
std::string delete_account_request(std::string_view code) {
    return Object().text("code", code).done();
}
// The item's key goes under "skin" whatever kind of item it is.
std::string buy_request(std::string_view item, Currency currency, uint32_t price) {
    return Object()
        .text("skin", item)
        .text("currency", enum_name(currency))
        .number("price", price)
        .done();
}
std::string gift_request(std::string_view item, int64_t to, uint32_t price) {
    return Object().text("skin", item).number("to", to).number("price", price).done();
}
std::string equip_request(const std::optional<std::string>& item, ItemKind kind,
                          std::optional<Race> race) {
    Object o;
    // The remainder keeps the index inside the table: a kind of 6 would wrap round to "skin". With
    // no item, "skin" is sent as null.
    o.text("skin", item).text("kind", ITEM_KINDS[static_cast<size_t>(kind) % ITEM_KINDS.size()]);
    // The race goes only when there is one.
    if (race) o.text("race", enum_name(*race));
    return o.done();
}
std::string exchange_request(uint32_t diamonds) {
    return Object().number("diamonds", diamonds).done();
}
std::string checkout_request(std::string_view pack) {
    return Object().text("pack", pack).done();
}
std::string create_clan_request(std::string_view name, uint8_t icon, uint8_t color) {
    return Object().text("name", name).number("icon", icon).number("color", color).done();
}
// "owner" is null in every body; only "open" carries a value, or null when not given.
std::string clan_settings_request(std::optional<bool> open) {
    return Object().flag("open", open).raw("owner", "null").done();
}
std::string trophy_claim_request(int32_t trophies, bool seasonal) {
    return Object()
        .number("trophies", trophies)
        .text("scope", seasonal ? "seasonal" : "permanent")
        .done();
}
// The nodes are joined by hand because texts() only writes strings. One node "a" with sample true
// gives [{"node":"a","sample":true}]. A claim with neither nodes nor endings sends two empty
// arrays, not nulls.
std::string campaign_claim_request(const CampaignClaim& claim) {
    std::string nodes = "[";
    for (size_t i = 0; i < claim.nodes.size(); ++i) {
        if (i > 0) nodes.push_back(',');
        nodes +=
            Object().text("node", claim.nodes[i].node).flag("sample", claim.nodes[i].sample).done();
    }
    nodes.push_back(']');
    std::vector<std::string> endings;
    // Any ending other than Verdadeiro is sent as "ouro".
    for (const dunavrel_core::Ending e : claim.endings)
        endings.emplace_back(e == dunavrel_core::Ending::Verdadeiro ? "verdadeiro" : "ouro");
    return Object().raw("nodes", nodes).texts("endings", endings).done();
}
std::string publish_level_request(const LevelSubmission& level) {
    return Object()
        .text("corpo", level.body)
        .text("nome", level.name)
        .text("descricao", level.description)
        .number("dificuldade", level.difficulty)
        .texts("etiquetas", level.tags)
        .text("fita", level.tape)
        .text("baseado_em", level.based_on)
        .done();
}
// Same keys as publishing a map, in the same order, but without "baseado_em".
std::string update_level_request(const LevelChanges& changes) {
    return Object()
        .text("corpo", changes.body)
        .text("nome", changes.name)
        .text("descricao", changes.description)
        .number("dificuldade", changes.difficulty)
        .texts("etiquetas", changes.tags)
        .text("fita", changes.tape)
        .done();
}
std::string play_result_request(const LevelPlay& play) {
    return Object().text("resultado", play.result).number("segundos", play.seconds).done();
}
std::string vote_request(const LevelVote& vote) {
    return Object()
        .number("estrelas", vote.stars)
        .number("dificuldade", vote.difficulty)
        .texts("etiquetas", vote.tags)
        .done();
}
std::string report_request(std::string_view reason) {
    return Object().text("motivo", reason).done();
}

}  // namespace dunavrel_client::api::body
