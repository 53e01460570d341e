// level_tool check [id...]: runs both checker stages on a one-player game of each catalogue
// level (all of them, or the ids given) and prints every issue. The catalogue is the built-in
// one, or the data folder that DUNAVREL_CAMPAIGN_DIR (or KOVARN_CAMPAIGN_DIR) names. Exits with
// 1 when any level has an issue or does not build, 2 on a usage error.
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/src/campaign/campaign_run.hpp"
#include "core/src/campaign/catalog.hpp"
#include "core/src/campaign/catalog_levels.hpp"
#include "core/src/campaign/check/check_layout.hpp"
#include "core/src/campaign/check/check_play.hpp"
#include "core/src/campaign/level_starts.hpp"
#include "core/src/game.hpp"

namespace {

using namespace dunavrel_core;

constexpr std::string_view STAGE_NAMES[] = {"layout", "jogo", "inimigos"};

void print_issue(std::string_view id, const LevelIssue& issue) {
    std::string line(id);
    line += "  [";
    line += STAGE_NAMES[static_cast<size_t>(issue.stage) % std::size(STAGE_NAMES)];
    line += "] ";
    line += issue.code;
    line += ": ";
    line += issue.message;
    if (issue.cell) {
        line += " (" + std::to_string(issue.cell->x) + ", " + std::to_string(issue.cell->y) + ")";
    }
    std::printf("%s\n", line.c_str());
}

// The issues of one level; false when it has any.
bool check_one(std::string_view id) {
    const std::expected<const CampaignLevel*, std::string> built =
        campaign_level(campaign_catalog(), id);
    if (!built) {
        std::printf("%.*s  %s\n", static_cast<int>(id.size()), id.data(), built.error().c_str());
        return false;
    }
    const CampaignLevel& level = **built;
    const std::optional<GameState> game = start_campaign_level(
        new_campaign_run(Difficulty::Normal, false, 1), id, 1, 0, level.semente);
    std::vector<LevelIssue> issues;
    check_level_layout(level, issues);
    check_level_play(level, game ? &*game : nullptr, issues);
    for (const LevelIssue& issue : issues) print_issue(id, issue);
    return issues.empty();
}

int check(const std::vector<std::string>& ids) {
    const CampaignCatalog& catalog = campaign_catalog();
    if (!catalog.enemies) std::printf("%s\n", catalog.enemies.error().c_str());
    std::vector<std::string> list = ids;
    if (list.empty()) {
        for (const LevelEntry& entry : catalog.levels) list.push_back(entry.id());
    }
    size_t failed = 0;
    for (const std::string& id : list) {
        if (!check_one(id)) ++failed;
    }
    std::printf("%zu fase(s), %zu com problemas (catálogo: %s)\n", list.size(), failed,
                catalog.source.c_str());
    return failed == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.empty() || args.front() != "check") {
        std::fprintf(stderr, "uso: level_tool check [id...]\n");
        return 2;
    }
    return check({args.begin() + 1, args.end()});
}
