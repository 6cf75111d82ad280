/*
 * Rasterises the straight edges of a glyph into a one-channel distance picture. The constructor
 * sizes a Grid around the scaled outline and adds each edge to it, which lowers the distances of
 * nearby texels and marks where the edge crosses the rows. ToBitmap then joins the two: the
 * crossings give the sign and the distances the size. All edges must be added before that, since
 * the winding is right only for closed contours.
 */
#include "engine/ui/text/DistanceField.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {
namespace {

using Edge = GlyphOutline::Edge;

/// For each texel, the nearest edge so far and how often the contours wind around it.
/// The centre of texel (x, y) is the point (x, y); y is up.
class Grid {
public:
    Grid(int width, int height)
        : _width(width),
          _height(height),
          _squaredDistances(width * height, DistanceField::OUTSIDE * DistanceField::OUTSIDE),
          _crossings(width * height, 0) {}

    void Add(const Edge& edge) {
        MeasureDistances(edge);
        MarkCrossings(edge);
    }

    [[nodiscard]] Bitmap ToBitmap() const {
        constexpr float RANGE = DistanceField::OUTSIDE + DistanceField::INSIDE;

        Bitmap bitmap(_width, _height, 1);
        for (int y = 0; y < _height; ++y) {
            // The winding is a running sum of the marks from the left. Any sum but zero is inside,
            // so overlapping contours of the same direction merge.
            int winding = 0;
            for (int x = 0; x < _width; ++x) {
                winding += _crossings[y * _width + x];
                const float distance = std::sqrt(_squaredDistances[y * _width + x]);
                const float depth = winding != 0 ? distance : -distance;
                // The edge itself gets 16 / 22 of full white, which is stored as 185. The lower
                // end needs no clamp, because no distance exceeds `OUTSIDE`.
                const float value = std::min((depth + DistanceField::OUTSIDE) / RANGE, 1.0F);
                // The grid counts rows upwards and the bitmap downwards, so the rows are flipped.
                bitmap.pixels[(_height - 1 - y) * _width + x] =
                    static_cast<std::uint8_t>(value * 255.0F + 0.5F);
            }
        }

        return bitmap;
    }

private:
    void MeasureDistances(const Edge& edge) {
        const Vec2 along = edge.to - edge.from;
        const float squaredLength = glm::dot(along, along);
        // An edge without length has no direction and would divide by zero; its neighbours cover
        // the point.
        if (squaredLength == 0.0F) {
            return;
        }

        const Vec2 toShare = along / squaredLength;
        // Texels beyond this box are farther away than the starting value of the grid, so the edge
        // could not change them.
        const Vec2 low = glm::min(edge.from, edge.to) - DistanceField::OUTSIDE;
        const Vec2 high = glm::max(edge.from, edge.to) + DistanceField::OUTSIDE;
        const int right = std::min(static_cast<int>(high.x), _width - 1);
        const int top = std::min(static_cast<int>(high.y), _height - 1);

        for (int y = std::max(static_cast<int>(low.y), 0); y <= top; ++y) {
            float* row = &_squaredDistances[y * _width];
            for (int x = std::max(static_cast<int>(low.x), 0); x <= right; ++x) {
                const Vec2 offset = Vec2(x, y) - edge.from;
                const float share = glm::dot(offset, toShare);

                // Clamps to [0, 1] with no branch, in the loop that a first glyph spends its time
                // in.
                const float onEdge = (std::abs(share) - std::abs(share - 1.0F) + 1.0F) / 2.0F;
                const Vec2 away = offset - along * onEdge;
                row[x] = std::min(glm::dot(away, away), row[x]);
            }
        }
    }

    /// Marks, in each row that the edge crosses, the first texel to the right of it.
    void MarkCrossings(const Edge& edge) {
        const Vec2 along = edge.to - edge.from;
        // The upper end is left out, so a corner that lies exactly on a row is not counted twice.
        // A level edge gets no rows at all, which keeps the division by `along.y` valid.
        const int first = static_cast<int>(std::ceil(std::min(edge.from.y, edge.to.y)));
        const int end = static_cast<int>(std::ceil(std::max(edge.from.y, edge.to.y)));

        for (int y = first; y < end; ++y) {
            const float x = edge.from.x + along.x * (static_cast<float>(y) - edge.from.y) / along.y;
            // There is no check of the index: the margin that DistanceField leaves around the
            // outline keeps it within the row.
            _crossings[y * _width + static_cast<int>(std::ceil(x))] += along.y > 0.0F ? 1 : -1;
        }
    }

    int _width;
    int _height;
    std::vector<float> _squaredDistances;
    std::vector<int> _crossings;
};

} // namespace

DistanceField::DistanceField(const GlyphOutline& outline) {
    Vec2 low = outline.edges.front().from;
    Vec2 high = low;
    for (const Edge& edge : outline.edges) {
        // Contours are closed, so each `from` is also the `to` of another edge.
        low = glm::min(low, edge.to);
        high = glm::max(high, edge.to);
    }

    // Whole texels, with the margin added. A glyph from 6.4 to 32 texels gets its corner at -10
    // and a width of 58. The first centre is then at -9.5, and the point 6.4 lands at 15.9 in the
    // grid.
    corner = glm::floor(low * TEXELS_PER_EM) - OUTSIDE;
    const Vec2 size = glm::ceil(high * TEXELS_PER_EM) + OUTSIDE - corner;
    const Vec2 firstCenter = corner + 0.5F;

    Grid grid(static_cast<int>(size.x), static_cast<int>(size.y));
    for (const Edge& edge : outline.edges) {
        grid.Add({edge.from * TEXELS_PER_EM - firstCenter, edge.to * TEXELS_PER_EM - firstCenter});
    }

    bitmap = grid.ToBitmap();
}

} // namespace engine
