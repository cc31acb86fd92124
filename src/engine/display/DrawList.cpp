/*
 * Turns images, rectangles and fans into batches of triangles. A frame goes from `begin` through
 * the add calls to `finish`. Each add call works out the area it covers in the window, and
 * `batchFor` finds or opens a batch for it. `list` and `covered` run side by side, with the areas
 * drawn by a batch at the same index, and only the first `used` entries belong to the current
 * frame.
 */
#include "engine/display/DrawList.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

std::uint8_t toByte(float factor) {
    // Clamped first, because converting a float that does not fit the byte is undefined. A factor
    // of 0.5 gives 128.
    return static_cast<std::uint8_t>(std::clamp(factor, 0.0F, 1.0F) * 255 + 0.5F); // NOLINT: never negative
}

platform::Vertex vertexOf(const Tint& tint) {
    return {0, 0, toByte(tint.red), toByte(tint.green), toByte(tint.blue), toByte(tint.alpha), 0, 0};
}

void addVertex(platform::Batch& batch, platform::Vertex vertex, Point position, Point uv = {}) {
    vertex.x = position.x;
    vertex.y = position.y;
    vertex.u = uv.x;
    vertex.v = uv.y;
    batch.vertices.push_back(vertex);
}

void addIndices(platform::Batch& batch, std::initializer_list<int> fromNextVertex) {
    // Indices count from the vertices already in the batch, so they must be added before their own
    // vertices. With four present, a quad gets 4, 5, 6, 6, 5, 7.
    for (const int index : fromNextVertex)
        batch.indices.push_back(static_cast<int>(batch.vertices.size()) + index);
}

void addQuad(platform::Batch& batch, const platform::Vertex& vertex, const Matrix& matrix,
             const Texture::Patch& patch) {
    const auto& [place, uv] = patch;
    // The corners follow as top left, top right, bottom left, bottom right, and the two triangles
    // share the diagonal between the middle two.
    addIndices(batch, {0, 1, 2, 2, 1, 3});
    addVertex(batch, vertex, matrix.apply(place.origin()), uv.origin());
    addVertex(batch, vertex, matrix.apply({place.right(), place.y}), {uv.right(), uv.y});
    addVertex(batch, vertex, matrix.apply({place.x, place.bottom()}), {uv.x, uv.bottom()});
    addVertex(batch, vertex, matrix.apply({place.right(), place.bottom()}), {uv.right(), uv.bottom()});
}

platform::PixelRect toPixels(const Rect& rect) {
    const auto nearest = [](float value) { return static_cast<int>(std::floor(value + 0.5F)); };
    // The edges are rounded, not the size, so adjoining boxes stay adjoining. From 0.4 with a
    // width of 1.2 the edges are 0 and 2, which makes the width 2.
    const int x = nearest(rect.x);
    const int y = nearest(rect.y);
    return {x, y, nearest(rect.right()) - x, nearest(rect.bottom()) - y};
}

/// One pixel at a right angle to the edge, away from the centre.
Point outwards(Point centre, Point from, Point to) {
    const Point edge = to - from;
    // The lower limit keeps an edge of no length from dividing by zero; its normal is then zero.
    const Point normal = Point{edge.y, -edge.x} * (1 / std::max(edge.length(), 1e-3F));
    const Point away = from - centre;
    // The sign of the dot product tells the side, so an outline may run in either direction.
    return normal.x * away.x + normal.y * away.y < 0 ? normal * -1 : normal;
}

} // namespace

void DrawList::begin(Point pixelsPerUnit) {
    unit = pixelsPerUnit;
    // Old batches stay in the list, so that their vertex and index memory can be used again.
    used = 0;
}

void DrawList::finish() {
    // Drops the batches left over from a longer frame.
    list.resize(used);
}

platform::Batch& DrawList::batchFor(const DrawState& state, const SurfacePtr& surface, const Rect& area) {
    const platform::PixelRect clip = toPixels(state.clip);
    // An earlier batch will do as long as nothing drawn since lies in the way.
    for (std::size_t i = used; i-- > 0;) {
        // A match is taken before its own areas are tested, since triangles within a batch keep
        // their order. Only the batches drawn after it must be clear of the new area.
        if (list[i].surface == surface && list[i].blend == state.blend && list[i].clip == clip) {
            covered[i].push_back(area);
            return list[i];
        }
        if (std::ranges::any_of(covered[i], [&](const Rect& other) { return other.intersects(area); }))
            break;
    }
    list.resize(std::max(list.size(), used + 1));
    covered.resize(std::max(covered.size(), used + 1));
    covered[used].assign(1, area);
    platform::Batch& batch = list[used++];
    batch.surface = surface;
    batch.blend = state.blend;
    batch.clip = clip;
    batch.vertices.clear();
    batch.indices.clear();
    return batch;
}

void DrawList::addImage(const DrawState& state, const Texture& texture, const Rect& source,
                        const Rect& target) {
    const Rect ink = texture.ink().intersection(source);
    // This also guards the divisions below: if the ink meets the source, the source has a width
    // and a height.
    if (!texture || ink.isEmpty() || target.isEmpty())
        return;
    // A source from 10, 20 wide, on a target from 100, 40 wide, gives a factor of 2 and a shift of
    // 80, so 10 lands on 100.
    const float across = target.width / source.width;
    const float down = target.height / source.height;
    // One matrix for all patches, so that neighbours meet in the very same corners.
    const Matrix toWindow =
        state.matrix * Matrix{across, 0, 0, down, target.x - source.x * across, target.y - source.y * down};
    const Rect area = toWindow.boundsOf(ink);
    // Tested before `batchFor`, so that an image outside the clip opens no batch.
    if (!area.intersects(state.clip))
        return;
    platform::Batch& batch = batchFor(state, texture.region().surface, area);
    const platform::Vertex vertex = vertexOf(state.tint);
    for (const Texture::Patch& patch : texture.region().patches)
        if (patch.place.intersects(source))
            addQuad(batch, vertex, toWindow, patch.within(source));
}

void DrawList::addRect(const DrawState& state, const Rect& target) {
    if (const Rect area = state.matrix.boundsOf(target); area.intersects(state.clip))
        addQuad(batchFor(state, nullptr, area), vertexOf(state.tint), state.matrix, {target});
}

void DrawList::addFan(const DrawState& state, std::span<const Point> outline) {
    // The fan spreads from the local origin, so each edge of the outline must be in plain view
    // from there.
    const Point centre = state.matrix.apply({});
    Rect area = Rect::around(centre, centre);
    for (const Point corner : outline)
        area = area.united(Rect::around(centre, state.matrix.apply(corner)));
    platform::Batch& batch = batchFor(state, nullptr, area);

    const platform::Vertex solid = vertexOf(state.tint);
    // The colour stays and only the alpha drops to zero, so the rim fades out smoothly.
    const platform::Vertex clear = vertexOf(state.tint * Tint{.alpha = 0});
    for (std::size_t i = 0; i < outline.size(); ++i) {
        // The corners are transformed before the fringe is measured, which keeps it equally wide
        // at every scale.
        const Point from = state.matrix.apply(outline[i]);
        const Point to = state.matrix.apply(outline[(i + 1) % outline.size()]);
        const Point fringe = outwards(centre, from, to);
        // The first triangle is the solid wedge; the other two form the strip from its outer edge
        // to the clear fringe.
        addIndices(batch, {0, 1, 2, 1, 3, 2, 2, 3, 4});
        for (const Point corner : {centre, from, to})
            addVertex(batch, solid, corner);
        for (const Point corner : {from + fringe, to + fringe})
            addVertex(batch, clear, corner);
    }
}

} // namespace engine
