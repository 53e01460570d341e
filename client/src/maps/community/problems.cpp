// What the player reads of a refused community request: one line for any error, the texts of
// the server's refusal codes, and the server's map problems as entries of the editor's list.
#include <string>
#include <utility>

#include "client/src/maps/community/browse.hpp"
#include "client/src/maps/community/community.hpp"
#include "client/src/maps/community/inputs.hpp"

namespace dunavrel_client::community {
namespace {

namespace core = dunavrel_core;
using dunavrel_engine::World;
using texts::MapsText;

std::string with_place(std::string text, const std::array<uint32_t, 2>& at) {
    // The server's numbers are kept as they came, read as signed; the player counts from 1.
    const auto column = static_cast<int64_t>(static_cast<int32_t>(at[0])) + 1;
    // Widened to 64 bits before the 1 is added, so the largest signed number cannot overflow. A
    // place of {4, 0} gives " (5, 1)", and 4294967295 reads as -1 and shows as 0.
    const auto row = static_cast<int64_t>(static_cast<int32_t>(at[1])) + 1;
    text += " (" + std::to_string(column) + ", " + std::to_string(row) + ")";
    return text;
}

// Two problems are the same when kind, severity, cell and message all agree. The message is part
// of the test, so the same problem worded in another language counts as a different one. own_code
// is compared just for OwnCode, the kind that server_problem fills it in for.
bool same_problem(const core::MapIssue& a, const core::MapIssue& b) {
    return a.kind == b.kind && a.warning == b.warning && a.cell == b.cell &&
           a.message == b.message &&
           (a.kind != core::MapIssueKind::OwnCode || a.own_code == b.own_code);
}

}  // namespace

// A code with a text of its own gives that text in the player's language. Any other code is shown
// as it came with its underscores turned to spaces, so "too_many_walls" would read "too many
// walls".
std::string publish_error_text(texts::Language lang, std::string_view code) {
    if (const auto text = texts::refusal_text(lang, code)) return std::string(*text);
    std::string out(code);
    for (char& c : out)
        if (c == '_') c = ' ';
    return out;
}

std::string community_error_text(texts::Language lang, const api::ApiFailure& failure) {
    if (const auto* refused = std::get_if<api::ApiFailure::Rejected>(&failure.kind)) {
        if (refused->error.error == api::ApiErrorCode::NotFound)
            return std::string(texts::maps_text(lang, MapsText::MapNotFound));
        return inputs::api_error_text(lang, failure);
    }
    if (const auto* problems = std::get_if<api::ApiFailure::MapProblems>(&failure.kind)) {
        // An empty list is answered first, because front() on an empty vector is undefined.
        if (problems->problems.empty())
            return std::string(texts::maps_text(lang, MapsText::ServerRejected));
        // One line has room for one problem, so the first in the server's order stands for all of
        // them, with its place when it has one.
        const api::LevelProblem& first = problems->problems.front();
        std::string text = publish_error_text(lang, first.codigo);
        return first.em ? with_place(std::move(text), *first.em) : text;
    }
    return inputs::api_error_text(lang, failure);
}

// A code the game knows keeps its kind, with or without a place. An unknown code becomes an
// OwnCode entry if it points at a cell, and gives nothing if it does not.
std::optional<core::MapIssue> server_problem(texts::Language lang,
                                             const api::LevelProblem& problem) {
    core::MapIssue issue;
    if (const auto kind = core::map_issue_kind_of(problem.codigo)) {
        issue.kind = *kind;
    } else if (problem.em) {
        // A code of the server's own is kept by its entry, not in any shared table.
        issue.kind = core::MapIssueKind::OwnCode;
        issue.own_code = problem.codigo;
    } else {
        return std::nullopt;
    }
    issue.message = publish_error_text(lang, problem.codigo);
    // The cell stays counted from 0, unlike the text of with_place: {4, 0} is cell 4, 0 here and
    // "(5, 1)" there.
    if (problem.em)
        issue.cell = core::CellXY{static_cast<int32_t>((*problem.em)[0]),
                                  static_cast<int32_t>((*problem.em)[1])};
    issue.warning = problem.aviso;
    return issue;
}

// Returns how many errors and warnings were really appended, not how many were offered. With A in
// the list and A, B, B added, B a warning, the list ends as A, B and the counts are 0 errors and 1
// warning.
MergedProblems merge_problems(std::vector<core::MapIssue>& list,
                              std::span<const core::MapIssue> added) {
    MergedProblems appended;
    for (const core::MapIssue& issue : added) {
        // The search covers the list as it grows, so repeats within added are caught too. added
        // must not be a view of list itself, since push_back may move its elements.
        const bool present = std::ranges::any_of(
            list, [&](const core::MapIssue& have) { return same_problem(have, issue); });
        if (present) continue;
        list.push_back(issue);
        ++(issue.warning ? appended.warnings : appended.errors);
    }
    return appended;
}

bool add_server_problems(World& world, texts::Language lang,
                         std::span<const api::LevelProblem> problems) {
    std::vector<core::MapIssue> entries;
    for (const api::LevelProblem& p : problems)
        if (auto issue = server_problem(lang, p)) entries.push_back(std::move(*issue));
    // False means that none of the problems could become an entry. True says there were entries,
    // even when no document is open to take them; then nothing is listed and no dialog opens.
    if (entries.empty()) return false;
    const EditorSide& side = inputs::editor_side(world);
    if (!side.document_open || !side.document_open(world)) return true;
    if (side.add_document_problems)
        side.add_document_problems(world, entries);
    else
        inputs::log_missing_editor(world, EDITOR_ADD_DOCUMENT_PROBLEMS, "add_document_problems");
    // The dialog is opened after the entries are handed over, so the list it shows already has
    // them.
    inputs::set_dialog(world, ProblemList{});
    return true;
}

}  // namespace dunavrel_client::community
