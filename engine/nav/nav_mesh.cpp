// Navigation mesh over Recast (building) and Detour (queries).
//
// Sections: Shapes, Building, Queries, Triangulation and debug lines.
//
// The build rasterises only the sea plane, erodes it by the agent radius (which pulls the mesh
// back from the sea's edge), then removes every cell whose centre lies on an island or within
// the agent radius of its outline; any outline works, convex or not.
#include "engine/nav/nav_mesh.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>

#include <algorithm>
#include <cmath>

namespace engine {

// [SECTION] Shapes

NavIsland NavIsland::Circle(Vector2 centre, float radius, int segments) {
    // The corners lie on the circle, so the edges cut slightly inside it: with radius 10 and 32
    // segments an edge's midpoint is about 9.95 from the centre.
    NavIsland island;
    // Fewer than three points enclose nothing, and Build would skip such an island.
    segments = std::max(segments, 3);
    for (int i = 0; i < segments; ++i) {
        float a = 2 * Mathf::kPi * i / segments;
        island.footprint.push_back(
            {centre.x + radius * std::cos(a), centre.y + radius * std::sin(a)});
    }
    return island;
}

NavIsland NavIsland::Rectangle(Vector2 min, Vector2 max) {
    return {{{min.x, min.y}, {max.x, min.y}, {max.x, max.y}, {min.x, max.y}}};
}

float NavMeshPath::Length() const {
    float length = 0;
    // Starting at 1 makes an empty path and a path of one corner both measure 0.
    for (size_t i = 1; i < corners.size(); ++i)
        length += Vector3::Distance(corners[i - 1], corners[i]);
    return length;
}

namespace {

// Counts the edges crossed by a ray from the point towards +x; an odd count means inside. In the
// square (0,0) to (4,4), the point (1,2) crosses the edge at x = 4 but not the one at x = 0, so it
// is inside.
bool InsidePolygon(const std::vector<Vector2>& poly, float x, float z) {
    bool inside = false;
    // j trails i and starts at the last point, which closes the outline. For an empty outline the
    // subtraction wraps, but the loop body never runs.
    for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
        const Vector2& a = poly[i];
        const Vector2& b = poly[j];
        // The half-open test counts a corner lying exactly on the ray consistently for its two
        // edges. It also rejects level edges before the division, so b.y - a.y is never zero
        // there.
        if ((a.y > z) != (b.y > z) && x < (b.x - a.x) * (z - a.y) / (b.y - a.y) + a.x)
            inside = !inside;
    }
    return inside;
}

// Projects the point on each edge and keeps the smallest squared distance. A point inside the
// polygon gets a positive distance too, which is why Build also asks InsidePolygon.
float SqrDistanceToOutline(const std::vector<Vector2>& poly, float x, float z) {
    float best = INFINITY;
    for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
        Vector2 a = poly[j], b = poly[i];
        Vector2 ab = b - a, ap = Vector2(x, z) - a;
        float len2 = ab.sqrMagnitude();
        // Clamping keeps the nearest point on the segment: for the edge (0,0) to (4,0) and the
        // point (6,1), t is 24/16, clamped to 1, and the squared distance is 5. Two equal
        // neighbouring points have no length, so t = 0 measures to the point itself.
        float t = len2 > 0 ? std::clamp(Vector2::Dot(ap, ab) / len2, 0.0f, 1.0f) : 0.0f;
        best = std::min(best, (ap - ab * t).sqrMagnitude());
    }
    return best;
}

// Owns the intermediate Recast objects, so each early return in Build frees whatever was allocated
// by then; the free functions accept null.
struct RecastBuild {
    rcContext context{false};
    rcHeightfield* heightfield = nullptr;
    rcCompactHeightfield* compact = nullptr;
    rcContourSet* contours = nullptr;
    rcPolyMesh* polyMesh = nullptr;
    rcPolyMeshDetail* detailMesh = nullptr;
    ~RecastBuild() {
        rcFreeHeightField(heightfield);
        rcFreeCompactHeightfield(compact);
        rcFreeContourSet(contours);
        rcFreePolyMesh(polyMesh);
        rcFreePolyMeshDetail(detailMesh);
    }
};

// The query filter refuses a polygon whose flags share no bit with its include mask, so walkable
// polygons need at least one bit set.
constexpr unsigned short kWalkableFlag = 1;
// Longest polygon corridor a path may have. A longer one is cut off before the destination's
// polygon, and CalculatePath then reports it as partial.
constexpr int kMaxPathPolygons = 1024;
constexpr int kMaxCorners = 256;

}  // namespace

// [SECTION] Building

struct NavMesh::Impl {
    dtNavMesh* mesh = nullptr;
    dtNavMeshQuery* query = nullptr;
    dtQueryFilter filter;
    // Half-size of the box in which a path's start is looked up; Build sets it from the settings.
    float searchDistance = 2;
    // Bounds of the sea as given to the build; CalculatePath sizes its wide destination search
    // from them.
    float bmin[3] = {}, bmax[3] = {};
    ~Impl() {
        // The query holds a pointer to the mesh, so it goes first.
        dtFreeNavMeshQuery(query);
        dtFreeNavMesh(mesh);
    }
};

namespace {
// Not owned: the pointer is cleared by the mesh's destructor or by SetActive(nullptr).
NavMesh* s_active = nullptr;
}

NavMesh* NavMesh::active() { return s_active; }
void NavMesh::SetActive(NavMesh* mesh) { s_active = mesh; }

NavMesh::NavMesh() : _impl(std::make_unique<Impl>()) {}
NavMesh::~NavMesh() {
    // Without this, active() would hand out a dangling pointer after the active mesh is destroyed.
    if (s_active == this) s_active = nullptr;
}

std::unique_ptr<NavMesh> NavMesh::Build(const NavSeaArena& arena,
                                        const NavMeshBuildSettings& settings, std::string* error) {
    // Each failure returns through here, so a null result comes with a reason whenever the caller
    // passed somewhere to put it.
    auto fail = [&](const char* why) {
        if (error) *error = why;
        return std::unique_ptr<NavMesh>();
    };
    // Written as negated comparisons so that NaN fails as well: a plain `<=` would let it through.
    if (!(arena.seaMax.x > arena.seaMin.x) || !(arena.seaMax.y > arena.seaMin.y))
        return fail("the sea has no area");
    if (!(settings.cellSize > 0) || !(settings.agentRadius >= 0))
        return fail("cell size must be positive and the agent radius not negative");

    rcConfig cfg{};
    cfg.cs = settings.cellSize;
    cfg.ch = 0.2f;
    cfg.bmin[0] = arena.seaMin.x;
    // One unit of room below and above the plane gives the rasterised spans space inside the
    // grid's height.
    cfg.bmin[1] = arena.seaHeight - 1;
    cfg.bmin[2] = arena.seaMin.y;
    cfg.bmax[0] = arena.seaMax.x;
    cfg.bmax[1] = arena.seaHeight + 1;
    cfg.bmax[2] = arena.seaMax.y;
    rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);
    // A sea 100 units square with 0.5 cells takes 200 x 200 = 40,000 cells; the limit is reached
    // at 4000 x 4000. The cast comes before the product because, for example, 50,000 x 50,000
    // overflows an int.
    if (static_cast<long long>(cfg.width) * cfg.height > 16'000'000)
        return fail("the sea is too large for the cell size");
    cfg.walkableSlopeAngle = 45;
    // Height and climb are counted in cells of `ch`, so they are 0.6 and 0.2 units; the Detour
    // parameters further down need them multiplied back.
    cfg.walkableHeight = 3;
    cfg.walkableClimb = 1;
    // Rounds up so the sea's edge is never eroded by too few cells: radius 1.2 with 0.5 cells is
    // 2.4, hence 3. The small subtraction keeps a quotient such as 2.00001, whole but for float
    // error, from costing an extra cell.
    cfg.walkableRadius = static_cast<int>(std::ceil(settings.agentRadius / cfg.cs - 1e-4f));
    // In cells: 12 units at 0.5 is 24. A length below one cell truncates to 0, which turns the
    // splitting of long edges off.
    cfg.maxEdgeLen = static_cast<int>(settings.maxEdgeLength / cfg.cs);
    cfg.maxSimplificationError = cfg.cs;
    // Areas in cells: with 0.5 cells, isolated water under 4 cells (1 square unit) is dropped, and
    // regions under 20 cells are merged into a neighbour where possible.
    cfg.minRegionArea = 4;
    cfg.mergeRegionArea = 20;
    cfg.maxVertsPerPoly = 6;
    // Flat water needs no height samples, but this Recast crashes without a sample distance.
    cfg.detailSampleDist = cfg.cs * 8;
    cfg.detailSampleMaxError = cfg.ch;

    RecastBuild b;
    b.heightfield = rcAllocHeightfield();
    if (!b.heightfield || !rcCreateHeightfield(&b.context, *b.heightfield, cfg.width, cfg.height,
                                               cfg.bmin, cfg.bmax, cfg.cs, cfg.ch))
        return fail("out of memory");
    const float y = arena.seaHeight;
    // The sea rectangle as two triangles sharing the diagonal from corner 0 to corner 2.
    const float verts[] = {arena.seaMin.x, y, arena.seaMin.y, arena.seaMin.x, y, arena.seaMax.y,
                           arena.seaMax.x, y, arena.seaMax.y, arena.seaMax.x, y, arena.seaMin.y};
    const int tris[] = {0, 1, 2, 0, 2, 3};
    const unsigned char areas[] = {RC_WALKABLE_AREA, RC_WALKABLE_AREA};
    if (!rcRasterizeTriangles(&b.context, verts, 4, tris, areas, 2, *b.heightfield,
                              cfg.walkableClimb))
        return fail("rasterising the sea failed");
    b.compact = rcAllocCompactHeightfield();
    if (!b.compact || !rcBuildCompactHeightfield(&b.context, cfg.walkableHeight, cfg.walkableClimb,
                                                 *b.heightfield, *b.compact))
        return fail("building the compact heightfield failed");
    // Must run before the islands are cut out. Erosion pulls back from any unwalkable cell, so
    // islands marked earlier would grow by the radius here and once more in the distance test
    // below.
    if (cfg.walkableRadius > 0 && !rcErodeWalkableArea(&b.context, cfg.walkableRadius, *b.compact))
        return fail("eroding the sea's edge failed");

    // Islands, grown by the agent radius.
    const rcCompactHeightfield& chf = *b.compact;
    const float r2 = settings.agentRadius * settings.agentRadius;
    for (const NavIsland& island : arena.islands) {
        // An outline of one or two points encloses no land.
        if (island.footprint.size() < 3) continue;
        // The outline's bounding box limits the cells to test, as the test visits every edge for
        // each cell.
        Vector2 lo = island.footprint[0], hi = lo;
        for (Vector2 p : island.footprint) {
            lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
            hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
        }
        // The box grown by the radius, in cells, with one more on each side against truncation.
        // With lo.x = -5, radius 1, the sea starting at -50 and 0.5 cells, this is 88 - 1 = 87. An
        // island wholly outside the grid leaves an empty range, so the loops skip it.
        int x0 =
            std::max(0, static_cast<int>((lo.x - settings.agentRadius - chf.bmin[0]) / chf.cs) - 1);
        int x1 =
            std::min(chf.width - 1,
                     static_cast<int>((hi.x + settings.agentRadius - chf.bmin[0]) / chf.cs) + 1);
        int z0 =
            std::max(0, static_cast<int>((lo.y - settings.agentRadius - chf.bmin[2]) / chf.cs) - 1);
        int z1 =
            std::min(chf.height - 1,
                     static_cast<int>((hi.y + settings.agentRadius - chf.bmin[2]) / chf.cs) + 1);
        for (int z = z0; z <= z1; ++z) {
            for (int x = x0; x <= x1; ++x) {
                // The cell's centre decides for the whole cell: x = 100 with the sea starting at
                // -50 and 0.5 cells gives 0.25.
                float wx = chf.bmin[0] + (x + 0.5f) * chf.cs;
                float wz = chf.bmin[2] + (z + 0.5f) * chf.cs;
                // Testing the true distance rounds the grown corners, and concave outlines need no
                // special case. With radius 0 only the inside counts.
                bool blocked = InsidePolygon(island.footprint, wx, wz) ||
                               (r2 > 0 && SqrDistanceToOutline(island.footprint, wx, wz) < r2);
                if (!blocked) continue;
                // A column's spans lie consecutively from cell.index; a null area keeps them out
                // of the regions, and so out of the mesh.
                const rcCompactCell& cell = chf.cells[x + z * chf.width];
                for (unsigned i = cell.index, n = cell.index + cell.count; i < n; ++i)
                    b.compact->areas[i] = RC_NULL_AREA;
            }
        }
    }

    // The regions are grown from the distance field, and the field measures from area borders, so
    // both have to follow the carving. The border size is 0 because the whole sea is a single
    // tile.
    if (!rcBuildDistanceField(&b.context, *b.compact) ||
        !rcBuildRegions(&b.context, *b.compact, 0, cfg.minRegionArea, cfg.mergeRegionArea))
        return fail("building regions failed");
    b.contours = rcAllocContourSet();
    if (!b.contours || !rcBuildContours(&b.context, *b.compact, cfg.maxSimplificationError,
                                        cfg.maxEdgeLen, *b.contours))
        return fail("building contours failed");
    b.polyMesh = rcAllocPolyMesh();
    if (!b.polyMesh || !rcBuildPolyMesh(&b.context, *b.contours, cfg.maxVertsPerPoly, *b.polyMesh))
        return fail("building polygons failed");
    b.detailMesh = rcAllocPolyMeshDetail();
    if (!b.detailMesh ||
        !rcBuildPolyMeshDetail(&b.context, *b.polyMesh, *b.compact, cfg.detailSampleDist,
                               cfg.detailSampleMaxError, *b.detailMesh))
        return fail("building the detail mesh failed");
    // Recast can succeed with no polygons, for instance when islands cover the sea or the radius
    // erodes it away. This also has to precede the read of the first vertex's height below.
    if (b.polyMesh->npolys == 0) return fail("no sea is left to sail on");
    // The polygon mesh leaves its flags at zero, and the query filter would refuse such polygons.
    for (int i = 0; i < b.polyMesh->npolys; ++i)
        b.polyMesh->flags[i] = b.polyMesh->areas[i] == RC_WALKABLE_AREA ? kWalkableFlag : 0;

    // Rasterised spans end one cell above the sea; put the mesh back on the sea plane.
    const float surface =
        b.polyMesh->bmin[1] + b.polyMesh->verts[1] * cfg.ch;  // every vertex has this height
    const float lift = surface - arena.seaHeight;
    // Polygon vertices are stored as whole cells above bmin, so moving the bounds moves them all;
    // detail vertices are world coordinates and are shifted one by one. This must happen before
    // the bounds are copied to the parameters.
    b.polyMesh->bmin[1] -= lift;
    b.polyMesh->bmax[1] -= lift;
    for (int i = 0; i < b.detailMesh->nverts; ++i) b.detailMesh->verts[i * 3 + 1] -= lift;

    // These pointers are borrowed from the Recast objects. dtCreateNavMeshData copies what it
    // needs into a block of its own, so the objects may be freed when Build returns.
    dtNavMeshCreateParams params{};
    params.verts = b.polyMesh->verts;
    params.vertCount = b.polyMesh->nverts;
    params.polys = b.polyMesh->polys;
    params.polyAreas = b.polyMesh->areas;
    params.polyFlags = b.polyMesh->flags;
    params.polyCount = b.polyMesh->npolys;
    params.nvp = b.polyMesh->nvp;
    params.detailMeshes = b.detailMesh->meshes;
    params.detailVerts = b.detailMesh->verts;
    params.detailVertsCount = b.detailMesh->nverts;
    params.detailTris = b.detailMesh->tris;
    params.detailTriCount = b.detailMesh->ntris;
    params.walkableHeight = cfg.walkableHeight * cfg.ch;
    params.walkableRadius = settings.agentRadius;
    params.walkableClimb = cfg.walkableClimb * cfg.ch;
    rcVcopy(params.bmin, b.polyMesh->bmin);
    rcVcopy(params.bmax, b.polyMesh->bmax);
    params.cs = cfg.cs;
    params.ch = cfg.ch;
    // The bounding-volume tree lets box lookups such as findNearestPoly skip most polygons of the
    // tile.
    params.buildBvTree = true;
    unsigned char* data = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&params, &data, &size)) return fail("creating the mesh data failed");

    // The constructor is private, so std::make_unique cannot call it.
    std::unique_ptr<NavMesh> nav(new NavMesh());
    nav->_settings = settings;
    Impl& impl = *nav->_impl;
    impl.mesh = dtAllocNavMesh();
    // With DT_TILE_FREE_DATA the mesh takes over the block once the tile is added, and frees it
    // with itself.
    if (!impl.mesh || dtStatusFailed(impl.mesh->init(data, size, DT_TILE_FREE_DATA))) {
        dtFree(data);  // a tile that was not added is not the mesh's to free
        return fail("initialising the mesh failed");
    }
    impl.query = dtAllocNavMeshQuery();
    // 4096 is the size of the search's node pool. A search that exhausts it returns its best
    // corridor so far, which CalculatePath reports as partial.
    if (!impl.query || dtStatusFailed(impl.query->init(impl.mesh, 4096)))
        return fail("initialising the query failed");
    // Accepts a polygon with any flag set; one with flags 0 still fails.
    impl.filter.setIncludeFlags(0xffff);
    impl.filter.setExcludeFlags(0);
    // Zero or a negative value selects the default: radius 1 gives 2, radius 3 gives 6.
    impl.searchDistance = settings.startSearchDistance > 0
                              ? settings.startSearchDistance
                              : std::max(2 * settings.agentRadius, 2.0f);
    rcVcopy(impl.bmin, cfg.bmin);
    rcVcopy(impl.bmax, cfg.bmax);
    return nav;
}

int NavMesh::polygonCount() const {
    const dtNavMesh* mesh = _impl->mesh;
    // Build makes a mesh of one tile, so tile 0 holds all the polygons.
    const dtMeshTile* tile = mesh->getTile(0);
    return tile && tile->header ? tile->header->polyCount : 0;
}

// [SECTION] Queries

bool NavMesh::CalculatePath(Vector3 from, Vector3 to, NavMeshPath& path) const {
    // Cleared first, so each return of false leaves the path without corners and PathInvalid, even
    // when the caller reuses it.
    path.Clear();
    // The query keeps its search nodes between calls and writes to them here. Despite the const,
    // two threads must not query the same mesh at once.
    Impl& impl = *_impl;
    const float start[3] = {from.x, from.y, from.z};
    const float end[3] = {to.x, to.y, to.z};
    // Half-sizes of a box around the start, with one unit more vertically: a search distance of 2
    // reaches 2 along x and z, and 3 up and down.
    const float startExtents[3] = {impl.searchDistance, impl.searchDistance + 1,
                                   impl.searchDistance};
    dtPolyRef startRef = 0, endRef = 0;
    float startPt[3], endPt[3];
    impl.query->findNearestPoly(start, startExtents, &impl.filter, &startRef, startPt);
    // An unset reference, not the returned status, is what shows that nothing was in the box.
    if (!startRef) return false;
    // Horizontally the destination may lie anywhere: the nearest point of the whole mesh. Most
    // lie on it, so a small search comes first.
    const float nearExtents[3] = {0.5f, impl.searchDistance + 1, 0.5f};
    impl.query->findNearestPoly(end, nearExtents, &impl.filter, &endRef, endPt);
    if (!endRef) {
        // Half-size of the wide search. For a sea 100 units square around the origin and a
        // destination at x = 300, z = 0 it is 200 + 300 = 500, so the box runs from -200 to 800
        // along x and contains the sea.
        const float span = std::max(impl.bmax[0] - impl.bmin[0], impl.bmax[2] - impl.bmin[2]) * 2 +
                           std::fabs(to.x) + std::fabs(to.z);
        const float endExtents[3] = {span, impl.searchDistance + 1 + std::fabs(to.y), span};
        impl.query->findNearestPoly(end, endExtents, &impl.filter, &endRef, endPt);
    }
    if (!endRef) return false;

    dtPolyRef polys[kMaxPathPolygons];
    int polyCount = 0;
    // Finds a corridor of adjoining polygons. When the destination's polygon cannot be reached,
    // the corridor ends at the polygon found nearest to it, which still counts as success.
    dtStatus status = impl.query->findPath(startRef, endRef, startPt, endPt, &impl.filter, polys,
                                           &polyCount, kMaxPathPolygons);
    if (dtStatusFailed(status) || polyCount == 0) return false;
    // Comparing the last polygon also catches a corridor cut at kMaxPathPolygons, which the
    // partial flag alone need not show.
    bool reached = polys[polyCount - 1] == endRef && !dtStatusDetail(status, DT_PARTIAL_RESULT);
    float target[3] = {endPt[0], endPt[1], endPt[2]};
    // The end point lies outside a corridor that stopped short, so the path aims at the closest
    // point of its last polygon.
    if (!reached) impl.query->closestPointOnPoly(polys[polyCount - 1], endPt, target, nullptr);

    float corners[kMaxCorners * 3];
    unsigned char flags[kMaxCorners];
    dtPolyRef refs[kMaxCorners];
    int cornerCount = 0;
    // Pulls the path taut inside the corridor: corners remain only where it must turn, plus both
    // ends.
    status = impl.query->findStraightPath(startPt, target, polys, polyCount, corners, flags, refs,
                                          &cornerCount, kMaxCorners);
    if (dtStatusFailed(status) || cornerCount == 0) return false;
    for (int i = 0; i < cornerCount; ++i)
        path.corners.push_back({corners[i * 3], corners[i * 3 + 1], corners[i * 3 + 2]});
    // Reaching the right polygon is not enough, since the end may have been snapped. A destination
    // on an island 3 units from the nearest water is reached in Detour's sense, yet 9 > 0.01 makes
    // it partial. Height is left out.
    float dx = target[0] - to.x, dz = target[2] - to.z;
    bool atDestination =
        reached && dx * dx + dz * dz <= kDestinationTolerance * kDestinationTolerance;
    path.status = atDestination ? NavMeshPathStatus::PathComplete : NavMeshPathStatus::PathPartial;
    return true;
}

bool NavMesh::SamplePosition(Vector3 position, float maxDistance, Vector3& hit) const {
    // Refuses zero, negative and NaN distances. `hit` is written only on success.
    if (!(maxDistance > 0)) return false;
    const float p[3] = {position.x, position.y, position.z};
    const float extents[3] = {maxDistance, maxDistance, maxDistance};
    dtPolyRef ref = 0;
    float nearest[3];
    _impl->query->findNearestPoly(p, extents, &_impl->filter, &ref, nearest);
    if (!ref) return false;
    Vector3 found{nearest[0], nearest[1], nearest[2]};
    // The search covers a box, whose corners reach further than maxDistance: with 2, a point
    // offset by (2, 0, 2) is 2.83 away and is refused here.
    if (Vector3::Distance(found, position) > maxDistance) return false;
    hit = found;
    return true;
}

// [SECTION] Triangulation and debug lines

NavMeshTriangulation NavMesh::CalculateTriangulation() const {
    // Each tile adds its polygon corners first and its extra detail vertices after them; the two
    // base offsets turn tile-local indices into positions in the shared list.
    NavMeshTriangulation out;
    const dtNavMesh* mesh = _impl->mesh;
    for (int t = 0; t < mesh->getMaxTiles(); ++t) {
        const dtMeshTile* tile = mesh->getTile(t);
        // A tile slot without a header holds no data.
        if (!tile || !tile->header) continue;
        const int base = static_cast<int>(out.vertices.size());
        const int vertCount = tile->header->vertCount;
        for (int i = 0; i < vertCount; ++i)
            out.vertices.push_back(
                {tile->verts[i * 3], tile->verts[i * 3 + 1], tile->verts[i * 3 + 2]});
        const int detailBase = static_cast<int>(out.vertices.size());
        for (int i = 0; i < tile->header->detailVertCount; ++i)
            out.vertices.push_back({tile->detailVerts[i * 3], tile->detailVerts[i * 3 + 1],
                                    tile->detailVerts[i * 3 + 2]});
        for (int i = 0; i < tile->header->polyCount; ++i) {
            const dtPoly& poly = tile->polys[i];
            // Off-mesh connections are stored as polygons too, but have no surface to triangulate.
            if (poly.getType() != DT_POLYTYPE_GROUND) continue;
            const dtPolyDetail& detail = tile->detailMeshes[i];
            for (int j = 0; j < detail.triCount; ++j) {
                // Four bytes per triangle: three vertex numbers, then edge flags, which are not
                // needed here.
                const unsigned char* tri = &tile->detailTris[(detail.triBase + j) * 4];
                for (int k = 0; k < 3; ++k) {
                    // Numbers below the polygon's corner count mean its own corners, the rest its
                    // extra detail vertices. In a polygon of 5 corners, 2 is poly.verts[2] and 6
                    // is the extra vertex at vertBase + 1.
                    int v = tri[k];
                    out.indices.push_back(v < poly.vertCount
                                              ? base + poly.verts[v]
                                              : detailBase + static_cast<int>(detail.vertBase) +
                                                    (v - poly.vertCount));
                }
            }
        }
    }
    return out;
}

void NavMesh::CollectDebugLines(std::vector<DebugLine>& out) const {
    // Lines are appended; what `out` already holds is kept.
    const Color border(0.05f, 0.2f, 0.7f), inner(0.4f, 0.75f, 1);
    const dtNavMesh* mesh = _impl->mesh;
    for (int t = 0; t < mesh->getMaxTiles(); ++t) {
        const dtMeshTile* tile = mesh->getTile(t);
        if (!tile || !tile->header) continue;
        auto vertex = [&](int i) {
            return Vector3(tile->verts[i * 3], tile->verts[i * 3 + 1] + 0.05f,
                           tile->verts[i * 3 + 2]);
        };
        for (int i = 0; i < tile->header->polyCount; ++i) {
            const dtPoly& poly = tile->polys[i];
            if (poly.getType() != DT_POLYTYPE_GROUND) continue;
            for (int j = 0; j < poly.vertCount; ++j) {
                // Zero means a border; otherwise the value is the neighbour's index plus one. For
                // an edge shared by polygons 3 and 7, polygon 3 sees 8 and draws it, while polygon
                // 7 sees 4, and 3 < 7 skips it.
                unsigned short neighbour = poly.neis[j];
                // Each inner edge once, from the polygon with the lower index.
                if (neighbour != 0 && !(neighbour & DT_EXT_LINK) && neighbour - 1 < i) continue;
                // The modulo joins the last corner to the first.
                out.push_back({vertex(poly.verts[j]), vertex(poly.verts[(j + 1) % poly.vertCount]),
                               neighbour == 0 ? border : inner});
            }
        }
    }
}

}  // namespace engine
