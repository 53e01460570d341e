// campaign.json: loading (with the pending attempts booked and a broken file kept aside) and
// saving through a temporary file; its text form and reader are in saves_json.cpp.
#include <fmt/format.h>

#include <cstdio>
#include <functional>
#include <set>
#include <utility>

#include "client/src/campaign/campaign/campaign.hpp"
#include "client/src/campaign/campaign/inputs.hpp"
#include "core/src/campaign/program_campaign.hpp"
#include "core/src/campaign/run_progress.hpp"
#include "core/src/state/utf8.hpp"

namespace dunavrel_client::campaign {
namespace {

namespace core = dunavrel_core;

// Keeps the bytes of a file that did not read beside it: `bytes` when they were read, else the
// file itself, a block at a time. Gives the copy's path when it was kept.
std::optional<std::filesystem::path> keep_saves_copy(const std::filesystem::path& path,
                                                     std::optional<std::string_view> bytes) {
    const auto kept = common::files::keep_bad_copy(path, bytes, common::files::Access::Default, 0);
    if (kept.copy) return *kept.copy;
    inputs::log()->warn(
        "could not copy the saved games aside to {}: {}; {} stays as it is and is not saved "
        "over until a copy succeeds, the game goes on with fresh saves in memory",
        common::files::bad_copy_path(path).string(), kept.copy.error().reason, path.string());
    return std::nullopt;
}

// The saves of the file that the load reads, and the copy of a file that did not read.
struct Loaded {
    Saves saves;
    std::optional<std::filesystem::path> bad_copy;
    bool held = false;  // the copy failed: the file stays and is not saved over
};

Loaded read_saves_from_disk(const core::env::Environment& env) {
    constexpr std::string_view FOLDERS[] = {common::paths::CLIENT_FOLDER,
                                            common::paths::LEGACY_FOLDER};
    const auto candidates = common::paths::candidate_paths(env, CAMPAIGN_FILE, FOLDERS);
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        const std::filesystem::path& path = candidates[i];
        // Only the client folder's file is replaced by a save, so only it is kept aside.
        const bool replaced_by_save = i == 0;
        auto bytes = common::files::read_file(path, CAMPAIGN_FILE_MAX_BYTES);
        if (!bytes && bytes.error().kind == common::files::ReadFailure::Missing) continue;
        if (!bytes) {
            if (!replaced_by_save) continue;
            Loaded out;
            out.bad_copy = keep_saves_copy(path, std::nullopt);
            out.held = !out.bad_copy;
            inputs::log()->warn("jogos salvos ilegíveis em {}: {}{}", path.string(),
                                bytes.error().reason, common::files::kept_copy_note(out.bad_copy));
            return out;
        }
        std::expected<Saves, std::string> saves =
            std::unexpected(std::string("o texto não é UTF-8"));
        if (core::is_valid_utf8(*bytes)) saves = read_campaign_json(*bytes);
        if (saves) return {std::move(*saves), std::nullopt};
        Loaded out;
        if (replaced_by_save) {
            out.bad_copy = keep_saves_copy(path, *bytes);
            out.held = !out.bad_copy;
        }
        inputs::log()->warn("jogos salvos inválidos: {}{}", saves.error(),
                            common::files::kept_copy_note(out.bad_copy));
        return out;
    }
    return {};
}

}  // namespace

Booked book_attempts(Saves& saves, std::optional<uint8_t> selected) {
    Booked out;
    for (std::size_t k = 0; k < SAVE_SLOTS; ++k) {
        std::optional<core::Attempt> attempt = std::exchange(saves.attempts[k], std::nullopt);
        if (!attempt) continue;
        out.any = true;
        if (!saves.slots[k]) continue;
        const uint8_t result =
            core::apply_level_result(*core::program_campaign(), *saves.slots[k], *attempt);
        if (result == 1 && selected == k) out.depth_reset = true;
    }
    return out;
}

Campaign load_campaign_file(const core::env::Environment& env) {
    Loaded loaded = read_saves_from_disk(env);
    if (book_attempts(loaded.saves, std::nullopt).any) save_campaign_file(loaded.saves, env);
    Campaign campaign;
    campaign.saves = std::move(loaded.saves);
    campaign.bad_copy = std::move(loaded.bad_copy);
    campaign.saves_held = loaded.held;
    return campaign;
}

void save_campaign_file(const Saves& saves, const core::env::Environment& env) {
    if (core::env::read_env_var(env, "KOVARN_CAMPAIGN_NO_SAVE")) return;
    const auto path = common::paths::data_file_path(env, CAMPAIGN_FILE);
    if (!path) return;
    std::string text;
    write_campaign_json(saves, text);
    auto written = common::files::ensure_directories(path->parent_path());
    if (written)
        written = common::files::write_file_atomic(*path, text, common::files::Access::Default);
    if (!written)
        inputs::log()->warn("não foi possível salvar a campanha em {}: {}", path->string(),
                            written.error().reason);
}

void save_campaign(dunavrel_engine::World& world) {
    if (world.contains_resource<common::NoSave>()) return;
    const core::env::Environment& env = inputs::environment(world);
    save_campaign_file(world.resource<Campaign>().saves, env);
    if (!world.resource<Campaign>().saves_held) return;
    // Once the copy went through, the page names it as for any file that did not read.
    const auto path = common::paths::data_file_path(env, CAMPAIGN_FILE);
    if (path && common::files::held_until_kept(*path)) return;
    Campaign& campaign = *world.resource_mut<Campaign>();
    campaign.saves_held = false;
    if (path) campaign.bad_copy = common::files::bad_copy_path(*path);
}

}  // namespace dunavrel_client::campaign
