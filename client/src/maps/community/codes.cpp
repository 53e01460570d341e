// Opening a map by its code, copying its link, the opened map's notice and closing it.
#include <string>
#include <utility>

#include "client/src/maps/community/browse.hpp"
#include "client/src/maps/community/community.hpp"
#include "client/src/maps/community/inputs.hpp"

namespace dunavrel_client::community {
namespace {

namespace engine = dunavrel_engine;
using engine::World;

}  // namespace

// False means the text held no share code, and the opened map stays as it was. True means only
// that the request was sent; the map may still turn out not to exist.
bool open_map_by_code(World& world, std::string_view text) {
    std::optional<std::string> code = share_code_of(text);
    if (!code) return false;
    const uint64_t id = community_api_request(world, api::ApiRequest::GetLevel{*code});
    {
        // The inner scope ends this write access before the world is used again below.
        auto s = community_state_mut(world);
        OpenedMap opened;
        opened.code = *code;
        // A detail kept from an earlier fetch shows at once, though a fresh one has already been
        // requested.
        if (const auto found = s.get().details.find(*code); found != s.get().details.end())
            opened.detail = found->second;
        // Ties the opened map to its own fetch, so an answer to that request can be told from the
        // kept detail.
        opened.request = id;
        s->opened = std::move(opened);
    }
    inputs::reset_scroll(world);
    refresh_community_view(world);
    return true;
}

void copy_share_link(World& world) {
    const auto& opened = world.resource<CommunityState>().opened;
    if (!opened) return;
    const std::string link = share_link(opened->code);
    if (link.empty()) return;
    if (inputs::set_clipboard(link)) {
        const texts::Language lang = inputs::language(world);
        set_map_notice(
            world, std::string(texts::maps_text(lang, texts::MapsText::LinkCopied)) + " " + link);
    } else {
        // The clipboard refused the link, so the notice shows it bare for copying by hand.
        set_map_notice(world, link);
    }
}

std::optional<std::pair<std::string, std::string>> clone_level_ref(
    const std::optional<api::LevelRef>& based_on) {
    if (!based_on) return std::nullopt;
    return std::pair{based_on->codigo, based_on->nome};
}

void set_map_notice(World& world, std::optional<std::string> text) {
    {
        auto s = community_state_mut(world);
        // The notice lives in the opened map: it vanishes when that map closes, and with none open
        // the text is dropped.
        if (s.get().opened) s->opened->notice = std::move(text);
    }
    refresh_community_view(world);
}

void close_community_map(World& world) {
    community_state_mut(world)->opened.reset();
    inputs::reset_scroll(world);
    inputs::dismiss_rate_prompt(world);
    refresh_community_view(world);
}

}  // namespace dunavrel_client::community
