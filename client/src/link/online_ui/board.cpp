// The online menu record made and dropped, and what the leaderboard's screens and rows derive
// from the board state.
#include <algorithm>

#include "client/src/link/online_ui/online_ui.hpp"

namespace dunavrel_client::online_ui {

OnlineUi::OnlineUi() = default;
OnlineUi::OnlineUi(const OnlineUi& other) = default;
OnlineUi::OnlineUi(OnlineUi&& other) noexcept = default;
OnlineUi& OnlineUi::operator=(const OnlineUi& other) = default;
OnlineUi& OnlineUi::operator=(OnlineUi&& other) noexcept = default;
OnlineUi::~OnlineUi() = default;

uint8_t board_state(const BoardUi& board) {
    if (!board.data) return 2;
    // Judged by the `season` field, not by the loaded page: with a page held, season 0 gives 0 and
    // season 7 gives 1.
    return board.season == 0 ? 0 : 1;
}

ListState board_list_state(const BoardUi& board) {
    // The order matters: a page being asked for hides both an old error and rows still held, and
    // an error hides the rows.
    if (board.loading) return ListState::Loading;
    if (board.error) return ListState::Error;
    if (!board.data || board.data->rows.empty()) return ListState::Empty;
    return ListState::Rows;
}

bool board_shows_podium(const BoardUi& board) {
    return board.data && board.data->page == 1;
}

// The span looks into `board` itself, so it holds until `rows` or `top` changes and must not
// outlive the record.
std::span<const api::BoardRow> podium_rows(const BoardUi& board) {
    if (!board_shows_podium(board)) return board.top;
    const auto& rows = board.data->rows;
    // `first` needs a count within the span: a page of two rows gives two.
    return std::span<const api::BoardRow>(rows).first(std::min<size_t>(rows.size(), 3));
}

bool own_row_left_out(const BoardUi& board) {
    if (!board.data || !board.data->me) return false;
    const std::string& nick = board.data->me->nick;
    // Rows are matched by nick.
    const auto holds = [&](const std::vector<api::BoardRow>& rows) {
        return std::ranges::any_of(rows, [&](const api::BoardRow& r) { return r.nick == nick; });
    };
    // A shown podium stands on the page's own first rows.
    return !holds(board.data->rows) && (board_shows_podium(board) || !holds(board.top));
}

}  // namespace dunavrel_client::online_ui
