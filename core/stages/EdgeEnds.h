// The two vertices of each edge, in the order the span stage interpolates
// along it: from vertex b to vertex a. Edge 1 joins vertices 1 and 2, edge
// 2 joins 2 and 3, edge 3 joins 3 and 1; entry 0 stands for no edge.
#pragma once

#include <array>

struct EdgeEnds {
    int b;
    int a;
};

inline constexpr std::array<EdgeEnds, 4> kEdgeEnds = {{{0, 0}, {1, 2}, {2, 3}, {3, 1}}};
