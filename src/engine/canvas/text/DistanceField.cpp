/*
 * Computes a signed distance field from outline edges. Each edge lowers squared distances near it
 * and leaves winding steps where it crosses rows; a final sweep along each row sums the steps to
 * choose the sign.
 */
#include "engine/canvas/text/DistanceField.h"

#include <algorithm>
#include <cmath>

namespace Korvalen::Engine {
namespace {

/// Lowers the squared distances of the pixels within reach of an edge.
void Approach(const OutlineEdge& edge, Vector2Int size, float reach, float* squares) {
    const Vector2Int first = glm::max(Vector2Int(glm::min(edge.From, edge.To) - reach), 0);
    const Vector2Int last = glm::min(Vector2Int(glm::max(edge.From, edge.To) + reach), size - 1);
    const Vector2 along = edge.To - edge.From;
    // The floor keeps a zero-length edge from dividing by zero: its share becomes 0, so distance
    // is measured to `From`.
    const Vector2 projection = along / std::max(Math::SquaredLength(along), 1e-9f);
    for (int y = first.y; y <= last.y; ++y) {
        for (int x = first.x; x <= last.x; ++x) {
            const Vector2 offset(x + 0.5f - edge.From.x, y + 0.5f - edge.From.y);
            const float share = Math::Clamp01(glm::dot(offset, projection));
            float& square = squares[y * size.x + x];
            square = std::min(square, Math::SquaredLength(offset - along * share));
        }
    }
}

/// Notes, at the first pixel to the right of each place where the edge crosses a row, which way it winds.
void MarkCrossings(const OutlineEdge& edge, Vector2Int size, int* windings) {
    // Rows are half-open, so a corner shared by two edges is not counted twice, and a horizontal
    // edge gets no rows, which avoids dividing by zero below. From y 1 to 3, rows 1 and 2 count.
    const int firstRow = std::max(Math::CeilToInt(std::min(edge.From.y, edge.To.y) - 0.5f), 0);
    const int endRow = std::min(Math::CeilToInt(std::max(edge.From.y, edge.To.y) - 0.5f), size.y);
    for (int y = firstRow; y < endRow; ++y) {
        const float share = (y + 0.5f - edge.From.y) / (edge.To.y - edge.From.y);
        // A crossing left of the field moves to column 0, since it still winds round the whole
        // row.
        const int x = std::max(Math::CeilToInt(Math::Lerp(edge.From.x, edge.To.x, share) - 0.5f), 0);
        if (x < size.x) windings[y * size.x + x] += edge.To.y > edge.From.y ? 1 : -1;
    }
}

} // namespace

std::vector<float> SignedDistances(std::span<const OutlineEdge> edges, Vector2Int size, float reach) {
    // Starting at the squared reach caps every distance.
    std::vector<float> distances(static_cast<size_t>(size.x) * size.y, reach * reach);
    std::vector<int> windings(distances.size());
    for (const OutlineEdge& edge : edges) {
        Approach(edge, size, reach, distances.data());
        MarkCrossings(edge, size, windings.data());
    }
    for (int y = 0; y < size.y; ++y) {
        int winding = 0;
        for (int index = y * size.x; index < (y + 1) * size.x; ++index) {
            winding += windings[index];
            // Any nonzero winding is inside, so overlapping contours of the same direction stay
            // filled.
            distances[index] = std::sqrt(distances[index]) * (winding == 0 ? 1 : -1);
        }
    }
    return distances;
}

} // namespace Korvalen::Engine
