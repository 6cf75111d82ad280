/*
 * Turns convex polygons into one shared vertex list and batches of triangle indices, with a draw
 * call for each batch. Add places a shape by the current space and lets BatchFor pick the batch
 * for its indices; Flush uploads everything at once, draws the batches in order and empties both
 * lists. The space counts at the time of Add, so a later SetSpace leaves earlier shapes alone.
 */
#include "engine/ui/draw/UiPainter.h"

#include <ranges>

#include "engine/render/GraphicsDevice.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

std::optional<ScissorBox> ToScissor(const std::optional<Rect2>& clip) {
    if (!clip) {
        return std::nullopt;
    }

    // The size comes from the rounded corners, so clips that share an edge still meet. From 10.4
    // to 20.6 gives 10 to 21, a width of 11; the width of 10.2 rounded by itself would stop at 20.
    const glm::ivec2 min = glm::round(clip->min);
    const glm::ivec2 max = glm::round(clip->max);
    return ScissorBox{min.x, min.y, max.x - min.x, max.y - min.y};
}

} // namespace

UiPainter::UiPainter() : _stream({2, 2, 4, 2}) {
    // Plain shapes are rare. An invisible one has their shader built with the first frame, and not
    // while the first popup opens.
    const Color clear{0, 0, 0, 0};
    const Corner speck[] = {{{0, 0}, {}, clear}, {{2, 0}, {}, clear}, {{0, 2}, {}, clear}};
    Add({}, speck);
}

void UiPainter::Add(const Brush& brush, std::span<const Corner> corners) {
    if (corners.size() < 3) {
        return;
    }

    const auto first = static_cast<std::uint32_t>(_vertices.size());
    Rect2 bounds;
    for (const auto& [local, texturePoint, color] : corners) {
        const Vec2 position = _space.transform * Vec3(local, 1.0F);
        bounds = _vertices.size() == first ? Rect2{position, position}
                                           : bounds.Union({position, position});

        // With premultiplied blending, colour that has no alpha is added to what is behind it.
        const float alpha = Clamp01(color.a * _space.alpha);
        // An additive shape writes no alpha, so it does not dim what is behind it and can share a
        // batch with ordinary shapes. Red at half alpha becomes (0.5, 0, 0, 0.5), or (0.5, 0, 0,
        // 0) when additive.
        const Vec4 premultiplied(Vec3(color.r, color.g, color.b) * alpha,
                                 brush.additive ? 0.0F : alpha);
        _vertices.push_back(
            {position, texturePoint, premultiplied, brush.distanceToCoverage.value_or(Vec2())});
    }

    // Only the visible part counts as covered in BatchFor. A shape with none takes its vertices
    // back before any batch refers to them.
    bounds = _space.clip ? bounds.Intersection(*_space.clip) : bounds;
    if (bounds.IsEmpty()) {
        _vertices.resize(first);
        return;
    }

    // A fan around the first corner, which is why the polygon must be convex: five corners give
    // (0, 1, 2), (0, 2, 3) and (0, 3, 4), each counted from `first`.
    std::vector<std::uint32_t>& indices = BatchFor(brush, bounds).indices;
    for (std::uint32_t next = first + 2; next < _vertices.size(); ++next) {
        indices.insert(indices.end(), {first, next - 1, next});
    }
}

void UiPainter::Flush(GraphicsDevice& device, const Mat4& toClipSpace, const DrawState& state) {
    if (_batches.empty()) {
        return;
    }

    std::vector<std::uint32_t> indices;
    for (const Batch& batch : _batches) {
        indices.insert(indices.end(), batch.indices.begin(), batch.indices.end());
    }

    _stream.Upload(device, _vertices, indices);
    device.SetState(state);

    std::size_t firstIndex = 0;
    for (const Batch& batch : _batches) {
        const char* defines = batch.isDistanceField      ? "DISTANCE_FIELD"
                              : batch.texture != nullptr ? "PICTURE"
                                                         : "";
        device.UseProgram("ui", defines).Set("toClipSpace", toClipSpace);
        if (batch.texture != nullptr) {
            batch.texture->Bind(device);
        }

        device.SetScissor(ToScissor(batch.clip));
        _stream.Draw(device, firstIndex, batch.indices.size());
        firstIndex += batch.indices.size();
    }

    device.SetScissor(std::nullopt);
    _vertices.clear();
    _batches.clear();
}

// Searches from the newest batch back. Joining one draws the shape before all later batches, so
// the search stops at the first other batch whose bounds it touches. The result is valid only
// until the next batch is added, which may move them all.
UiPainter::Batch& UiPainter::BatchFor(const Brush& brush, const Rect2& bounds) {
    for (Batch& batch : std::views::reverse(_batches)) {
        if (batch.texture == brush.texture && batch.clip == _space.clip) {
            batch.bounds = batch.bounds.Union(bounds);
            return batch;
        }

        if (!batch.bounds.Intersection(bounds).IsEmpty()) {
            break;
        }
    }

    return _batches.emplace_back(
        Batch{brush.texture, brush.distanceToCoverage.has_value(), _space.clip, bounds});
}

} // namespace engine
