// level_tool check [id...]: runs both checker stages on a one-player game of each catalogue
// level (all of them, or the ids given) and prints every issue.
// level_tool record <id...>: records each level's victory tape with the campaign bot (seeds 1
// to 64, the first win that replays as a person's tape) into `fitas/<id>.fita`.
// level_tool replay <id...>: replays each level's tape and prints its outcome.
// The catalogue is the built-in one, or the data folder that DUNAVREL_CAMPAIGN_DIR (or
// KOVARN_CAMPAIGN_DIR) names; the tapes are in that folder's `fitas`, else in campanha/fitas under
// the working folder or, from any other folder, in the source tree the tool was built from.
// Exits with 1 when any level fails, 2 on a usage error.
#include <cstdio>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/src/campaign/catalog.hpp"
#include "core/src/campaign/check/check_catalog_level.hpp"
#include "core/src/campaign/program_campaign.hpp"
#include "core/src/state/env.hpp"
#include "tools/levels/level_tapes.hpp"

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
    const auto issues = check_catalog_level(program_campaign(), id);
    if (!issues) {
        std::printf("%.*s  %s\n", static_cast<int>(id.size()), id.data(), issues.error().c_str());
        return false;
    }
    for (const LevelIssue& issue : *issues) print_issue(id, issue);
    return issues->empty();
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

std::string_view outcome_name(LevelOutcome outcome) {
    switch (outcome) {
        case LevelOutcome::Won:
            return "vitória";
        case LevelOutcome::Failed:
            return "derrota";
        default:
            return "sem fim";
    }
}

void print_report(const std::string& head, const TapeReport& report) {
    std::printf("%s  %.*s em %u passos%s%s\n", head.c_str(),
                static_cast<int>(outcome_name(report.outcome).size()),
                outcome_name(report.outcome).data(), report.game_steps,
                report.content_changed ? ", a fase mudou desde a gravação" : "",
                report.ceiling_reached ? ", cortada no teto" : "");
}

int record(const std::vector<std::string>& ids) {
    const std::filesystem::path folder = dunavrel_tools::tape_folder();
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    size_t failed = 0;
    for (const std::string& id : ids) {
        const auto recorded = dunavrel_tools::record_level(id);
        if (!recorded) {
            std::printf("%s  %s\n", id.c_str(), recorded.error().c_str());
            ++failed;
            continue;
        }
        const std::filesystem::path path = folder / (id + ".fita");
        std::ofstream out(path, std::ios::binary);
        out << tape_text(recorded->tape);
        if (!out) {
            std::printf("%s  não deu para gravar %s\n", id.c_str(), path.string().c_str());
            ++failed;
            continue;
        }
        print_report(id + "  semente " + std::to_string(recorded->tape.semente) + ":",
                     recorded->replay);
    }
    return failed == 0 ? 0 : 1;
}

int replay(const std::vector<std::string>& ids) {
    const std::filesystem::path folder = dunavrel_tools::tape_folder();
    size_t failed = 0;
    for (const std::string& id : ids) {
        const auto tape = dunavrel_tools::read_tape_file(folder / (id + ".fita"));
        if (!tape) {
            std::printf("%s  %s\n", id.c_str(), tape.error().c_str());
            ++failed;
            continue;
        }
        const TapeReport report = dunavrel_tools::replay_tape(*tape);
        print_report(id, report);
        if (report.outcome != LevelOutcome::Won || report.content_changed) ++failed;
    }
    return failed == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    // The data folder switch is read once, here.
    if (const std::optional<std::string> folder =
            dunavrel_core::env::campaign_dir_switch(dunavrel_core::env::Environment::process()))
        (void)dunavrel_core::reload_program_campaign(folder);
    const std::vector<std::string> args(argv + 1, argv + argc);
    const std::string command = args.empty() ? "" : args.front();
    const std::vector<std::string> rest(args.begin() + (args.empty() ? 0 : 1), args.end());
    if (command == "check") return check(rest);
    if ((command == "record" || command == "replay") && !rest.empty()) {
        return command == "record" ? record(rest) : replay(rest);
    }
    std::fprintf(stderr, "uso: level_tool check [id...] | record <id...> | replay <id...>\n");
    return 2;
}
