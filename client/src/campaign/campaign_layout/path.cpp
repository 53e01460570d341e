// The crew's route across the map: a breadth-first search over the tunnel cells.
#include <unordered_map>

#include "client/src/campaign/campaign_layout/campaign_layout.hpp"

namespace dunavrel_client::campaign_layout {

// The route is kept as one predecessor per reached cell, so the search stores no partial paths. It
// stops once the goal leaves the queue.
std::deque<GridPoint> find_map_path(const GridSet& path_cells, GridPoint start, GridPoint goal) {
    std::deque<GridPoint> route;
    if (start == goal) return route;
    std::deque<GridPoint> queue{start};
    GridSet visited{start};
    std::unordered_map<GridPoint, GridPoint, GridPointHash> came_from;
    bool found = false;
    while (!queue.empty()) {
        const GridPoint c = queue.front();
        queue.pop_front();
        if (c == goal) {
            found = true;
            break;
        }
        const std::array<GridPoint, 4> next = {GridPoint{c.x + 1, c.y}, GridPoint{c.x - 1, c.y},
                                               GridPoint{c.x, c.y + 1}, GridPoint{c.x, c.y - 1}};
        for (const GridPoint n : next) {
            // Marking a cell when it is queued, not when it is taken out, queues it once and keeps
            // its first, shortest predecessor. Only neighbours are tested against the tunnel
            // cells, so a start outside them still works.
            if (!path_cells.contains(n) || !visited.insert(n).second) continue;
            came_from.emplace(n, c);
            queue.push_back(n);
        }
    }
    if (!found) return route;
    // Start has no predecessor entry, so the walk back must end before looking it up.
    for (GridPoint c = goal; c != start; c = came_from.at(c)) route.push_front(c);
    return route;
}

}  // namespace dunavrel_client::campaign_layout
