/*
 * Turns a description of flat ground rectangles, solids and areas into tile-cache layers and
 * ready-made Detour tiles, held in one shared template. Build validates the input, then tile by
 * tile rasterises the ground, cuts out solids, erodes by the agent radius, marks areas and splits
 * the result into layers; a second pass bakes each layer into a navigation tile. Get puts a
 * mutex-guarded map keyed by template name in front of Build, and Prepare fills that map from
 * several threads by calling Get.
 */
#include "engine/nav/NavMeshTemplate.h"

#include <DetourAlloc.h>
#include <DetourCommon.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>
#include <sched.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <mutex>
#include <thread>
#include <unordered_map>

#include "engine/nav/NavTileCacheHooks.h"

namespace hunt {

namespace navdetail {

// Compression is a plain copy, so the largest possible output is the input size itself.
int RawTileCompressor::maxCompressedSize(const int bufferSize) { return bufferSize; }

dtStatus RawTileCompressor::compress(const unsigned char* buffer, const int bufferSize, unsigned char* compressed,
                                     const int maxCompressedSize, int* compressedSize) {
    if (bufferSize > maxCompressedSize) return DT_FAILURE | DT_BUFFER_TOO_SMALL;
    std::memcpy(compressed, buffer, static_cast<size_t>(bufferSize));
    *compressedSize = bufferSize;
    return DT_SUCCESS;
}

dtStatus RawTileCompressor::decompress(const unsigned char* compressed, const int compressedSize, unsigned char* buffer,
                                       const int maxBufferSize, int* bufferSize) {
    // Refuses rather than truncates; bufferSize is left unwritten on this path.
    if (compressedSize > maxBufferSize) return DT_FAILURE | DT_BUFFER_TOO_SMALL;
    std::memcpy(buffer, compressed, static_cast<size_t>(compressedSize));
    *bufferSize = compressedSize;
    return DT_SUCCESS;
}

// Converts stored area values to game areas in place, one lower, and gives each polygon a single
// flag bit for its area. A stored 4 becomes area 3 with flags 1 << 3 = 8. The clamp keeps the
// shift in range, so a stored 0 also ends as area 0.
void AreaFlagsMeshProcess::process(dtNavMeshCreateParams* params, unsigned char* polyAreas, unsigned short* polyFlags) {
    for (int i = 0; i < params->polyCount; ++i) {
        const int area = std::clamp(static_cast<int>(polyAreas[i]) - 1, 0, kMaxAreas - 1);
        polyAreas[i] = static_cast<unsigned char>(area);
        polyFlags[i] = static_cast<unsigned short>(1u << area);
    }
}

// One object serves every building thread: compress and decompress touch only their arguments.
RawTileCompressor& Compressor() {
    static RawTileCompressor compressor;
    return compressor;
}

dtTileCacheAlloc& Allocator() {
    static dtTileCacheAlloc alloc;
    return alloc;
}

AreaFlagsMeshProcess& MeshProcess() {
    static AreaFlagsMeshProcess process;
    return process;
}

}  // namespace navdetail

namespace {

using navdetail::ToRecastArea;

// Recast objects must go back through their own rcFree function, not delete. With these deleters
// the early returns in Build release them too.
struct HeightfieldDeleter {
    void operator()(rcHeightfield* p) const { rcFreeHeightField(p); }
};
struct CompactDeleter {
    void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
};
struct LayerSetDeleter {
    void operator()(rcHeightfieldLayerSet* p) const { rcFreeHeightfieldLayerSet(p); }
};

/// Owns the scratch objects of one tile-mesh bake; the tile-cache allocator frees them.
struct TileMeshScratch {
    explicit TileMeshScratch(dtTileCacheAlloc* a) : alloc(a) {}
    // Runs on every return path of the bake. Pointers not filled yet are still null, which the
    // Detour free functions accept.
    ~TileMeshScratch() {
        dtFreeTileCacheLayer(alloc, layer);
        dtFreeTileCacheContourSet(alloc, contours);
        dtFreeTileCachePolyMesh(alloc, mesh);
    }
    TileMeshScratch(const TileMeshScratch&) = delete;
    TileMeshScratch& operator=(const TileMeshScratch&) = delete;
    dtTileCacheAlloc* alloc;
    dtTileCacheLayer* layer = nullptr;
    dtTileCacheContourSet* contours = nullptr;
    dtTileCachePolyMesh* mesh = nullptr;
};

// Returns false so that a check can report and fail in one expression. The caller may pass no
// error string.
bool Fail(std::string* error, const std::string& message) {
    if (error != nullptr) *error = message;
    return false;
}

bool Finite(float v) { return std::isfinite(v); }

// A NaN size fails the "> 0" tests, and Finite catches infinities. Only the fields the shape's
// kind uses are checked, so a cylinder may carry any box size or rotation.
bool ValidShape(const NavShape& s) {
    if (!Finite(s.center.x) || !Finite(s.center.y) || !Finite(s.center.z)) return false;
    if (s.kind == NavShape::Kind::Box) {
        return s.size.x > 0 && s.size.y > 0 && s.size.z > 0 && Finite(s.size.x) && Finite(s.size.y) &&
               Finite(s.size.z) && Finite(s.yRotation);
    }
    return s.radius > 0 && s.height > 0 && Finite(s.radius) && Finite(s.height);
}

// Stops at the first problem found; the error string is written only on failure.
bool Validate(const NavMeshDescription& d, std::string* error) {
    const NavBuildSettings& s = d.settings;
    if (d.grounds.empty()) return Fail(error, "navigation mesh '" + d.templateName + "' has no ground");
    for (const NavGround& g : d.grounds) {
        // Infinite or NaN centres and sizes end here too, under the same message.
        if (!(g.size.x > 0 && g.size.y > 0) || !Finite(g.size.x) || !Finite(g.size.y) || !Finite(g.center.x) ||
            !Finite(g.center.y) || !Finite(g.center.z)) {
            return Fail(error,
                        "navigation mesh '" + d.templateName + "' has a ground with a size that is not positive");
        }
    }
    for (const NavShape& solid : d.solids) {
        if (!ValidShape(solid)) return Fail(error, "navigation mesh '" + d.templateName + "' has a solid of zero size");
    }
    for (const NavArea& a : d.areas) {
        if (a.area < 0 || a.area >= navdetail::kMaxAreas) {
            return Fail(error, "navigation mesh '" + d.templateName + "' has area " + std::to_string(a.area) +
                                   " (areas are 0..15)");
        }
        if (!ValidShape(a.shape))
            return Fail(error, "navigation mesh '" + d.templateName + "' has an area of zero size");
    }
    // The ranges are written as negated tests because a NaN compares false and so is rejected as
    // well.
    if (!(s.cellSize >= 0.05f && s.cellSize <= 2.0f) || !(s.cellHeight >= 0.05f && s.cellHeight <= 2.0f) ||
        !(s.agentRadius >= 0.0f) || !(s.agentHeight > 0.0f) || !(s.agentMaxClimb >= 0.0f) || s.tileSize < 16 ||
        s.tileSize > 240 || s.maxObstacles < 1 || s.maxAgents < 1) {
        return Fail(error, "navigation mesh '" + d.templateName + "' has build settings out of range");
    }
    return true;
}

/// Stamps an upright shape into the compact heightfield over the whole height range [hmin, hmax].
void MarkShape(rcContext& ctx, const NavShape& shape, float hmin, float hmax, unsigned char area,
               rcCompactHeightfield& chf) {
    // The shape's own height and vertical position play no part here, so whatever must not mark
    // the ground has to be filtered out by the caller, as Build does for solids.
    if (shape.kind == NavShape::Kind::Cylinder) {
        const float base[3] = {shape.center.x, hmin, shape.center.z};
        rcMarkCylinderArea(&ctx, base, shape.radius, hmax - hmin, area, chf);
        return;
    }
    // Yaw the footprint the way the game rotates: +Z turns towards +X for positive angles.
    const float rad = glm::radians(shape.yRotation);
    const float c = std::cos(rad);
    const float s = std::sin(rad);
    const float hx = shape.size.x * 0.5f;
    const float hz = shape.size.z * 0.5f;
    // The corners go round the footprint in order, as a convex polygon needs. With half extents 1
    // and 2 and a yaw of 90 degrees, corner (-1, 2) lands at (+2, +1) from the centre.
    const float corners[4][2] = {{-hx, -hz}, {-hx, hz}, {hx, hz}, {hx, -hz}};
    float verts[12];
    for (int i = 0; i < 4; ++i) {
        verts[i * 3 + 0] = shape.center.x + corners[i][0] * c + corners[i][1] * s;
        verts[i * 3 + 1] = hmin;
        verts[i * 3 + 2] = shape.center.z - corners[i][0] * s + corners[i][1] * c;
    }
    rcMarkConvexPolyArea(&ctx, verts, 4, hmin, hmax, area, chf);
}

/// Runs the tile-cache build steps on one layer with no obstacles, giving Detour tile data (empty
/// when the layer has no walkable polygon).
bool BakeTileMesh(const dtTileCacheParams& p, std::vector<unsigned char>& layerBytes, std::vector<unsigned char>& out) {
    // Declared before the scratch object so that it is destroyed after it: the scratch destructor
    // still frees through this allocator.
    dtTileCacheAlloc alloc;
    TileMeshScratch bc(&alloc);
    // The climb limit in whole cells, rounded down: 0.5 m with cells 0.2 m high gives 2.
    const int climbVx = static_cast<int>(p.walkableClimb / p.ch);
    if (dtStatusFailed(dtDecompressTileCacheLayer(&alloc, &navdetail::Compressor(), layerBytes.data(),
                                                  static_cast<int>(layerBytes.size()), &bc.layer))) {
        return false;
    }
    if (dtStatusFailed(dtBuildTileCacheRegions(&alloc, *bc.layer, climbVx))) return false;
    bc.contours = dtAllocTileCacheContourSet(&alloc);
    if (bc.contours == nullptr) return false;
    if (dtStatusFailed(dtBuildTileCacheContours(&alloc, *bc.layer, climbVx, p.maxSimplificationError, *bc.contours))) {
        return false;
    }
    bc.mesh = dtAllocTileCachePolyMesh(&alloc);
    if (bc.mesh == nullptr) return false;
    if (dtStatusFailed(dtBuildTileCachePolyMesh(&alloc, *bc.contours, *bc.mesh))) return false;
    out.clear();
    // A layer without polygons is a success with empty output; false is kept for real failures.
    if (bc.mesh->npolys == 0) return true;

    // The layer bytes begin with their header, so the tile position and bounds can be read without
    // unpacking the grids.
    const auto* header = reinterpret_cast<const dtTileCacheLayerHeader*>(layerBytes.data());
    dtNavMeshCreateParams params;
    std::memset(&params, 0, sizeof(params));
    params.verts = bc.mesh->verts;
    params.vertCount = bc.mesh->nverts;
    params.polys = bc.mesh->polys;
    params.polyAreas = bc.mesh->areas;
    params.polyFlags = bc.mesh->flags;
    params.polyCount = bc.mesh->npolys;
    params.nvp = DT_VERTS_PER_POLYGON;
    // Detour takes these three in world units, unlike the cell counts Recast gets in Build.
    params.walkableHeight = p.walkableHeight;
    params.walkableRadius = p.walkableRadius;
    params.walkableClimb = p.walkableClimb;
    params.tileX = header->tx;
    params.tileY = header->ty;
    params.tileLayer = header->tlayer;
    params.cs = p.cs;
    params.ch = p.ch;
    params.buildBvTree = false;  // the same as the tile cache does when it rebuilds this tile
    dtVcopy(params.bmin, header->bmin);
    dtVcopy(params.bmax, header->bmax);
    // Must run exactly once, and before dtCreateNavMeshData copies the areas and flags into the
    // tile. A second run would lower every area above 0 by one again.
    navdetail::MeshProcess().process(&params, bc.mesh->areas, bc.mesh->flags);

    unsigned char* navData = nullptr;
    int navDataSize = 0;
    if (!dtCreateNavMeshData(&params, &navData, &navDataSize)) return false;
    // Detour allocated the data, so it is copied into the vector and then returned through dtFree.
    out.assign(navData, navData + navDataSize);
    dtFree(navData);
    return true;
}

// Smallest power of two not below v: 5 gives 8, 8 stays 8, and anything up to 1 gives 1.
int NextPow2(int v) {
    int p = 1;
    while (p < v) p <<= 1;
    return p;
}

// Rounds down, which is exact for the powers of two Build passes in: 64 gives 6.
int Log2(int v) {
    int r = 0;
    while ((1 << (r + 1)) <= v) ++r;
    return r;
}

// Hold CacheMutex for as long as the returned map, or an iterator into it, is in use.
std::unordered_map<std::string, std::shared_ptr<const NavMeshTemplate>>& Cache() {
    static std::unordered_map<std::string, std::shared_ptr<const NavMeshTemplate>> cache;
    return cache;
}
std::mutex& CacheMutex() {
    static std::mutex mutex;
    return mutex;
}

// Atomic because Prepare runs builds on several threads at once.
std::atomic<int> g_buildCount{0};

// The cores this process may run on, which is fewer than the machine's when it is pinned to some:
// more threads than that only take turns, and take them from the thread drawing the window.
std::size_t UsableCores() {
    cpu_set_t set;
    // If the affinity query fails, the fallback may report 0 cores; Prepare clamps that to one
    // worker.
    if (sched_getaffinity(0, sizeof set, &set) == 0) return static_cast<std::size_t>(CPU_COUNT(&set));
    return std::thread::hardware_concurrency();
}

}  // namespace

std::shared_ptr<const NavMeshTemplate> NavMeshTemplate::Build(const NavMeshDescription& d, std::string* error) {
    if (!Validate(d, error)) return nullptr;
    // Counted after validation, so a rejected description does not count, but a build that fails
    // further on does.
    ++g_buildCount;
    const NavBuildSettings& s = d.settings;

    auto result = std::make_shared<NavMeshTemplate>();
    result->name = d.templateName;
    result->settings = s;

    // Bounds of every ground rectangle; the tile grid starts at their minimum corner.
    Vector3 bmin{1e30f}, bmax{-1e30f};
    // Ground size is two-dimensional: size.y is the depth along world z. The inverted starting
    // bounds are replaced by the first rectangle.
    for (const NavGround& g : d.grounds) {
        bmin = glm::min(bmin, Vector3(g.center.x - g.size.x * 0.5f, g.center.y, g.center.z - g.size.y * 0.5f));
        bmax = glm::max(bmax, Vector3(g.center.x + g.size.x * 0.5f, g.center.y, g.center.z + g.size.y * 0.5f));
    }
    // Kept because bmin.y is about to move below the ground. With ground at 0 and cells 0.2 m high
    // the grid starts at -0.998, the ground cuts it at 4.99 cells, and the span top at cell 5 lies
    // at 0.002 m.
    const float groundLow = bmin.y;
    const float groundHigh = bmax.y;
    // Recast puts the top of a flat span one cell above where the triangle cuts the cell, so the
    // grid starts just short of a whole number of cells below the ground: the mesh then lies at the
    // ground height (within a hundredth of a cell) instead of a cell above it.
    bmin.y = groundLow - (5.0f - 0.01f) * s.cellHeight;
    bmax.y = groundHigh + s.agentHeight + 1.0f;
    // The published bounds use the real ground heights, not the padded range of the grid.
    result->boundsMin = Vector3(bmin.x, groundLow, bmin.z);
    result->boundsMax = Vector3(bmax.x, groundHigh, bmax.z);

    const float cs = s.cellSize;
    const float ch = s.cellHeight;
    // Height and radius round up and climb rounds down, so rounding never lets an agent through
    // where it would not fit. Height 1.8 over 0.25 cells gives 8, climb 0.4 gives 1, and radius
    // 0.5 over 0.3 cells gives 2.
    const int walkableHeight = static_cast<int>(std::ceil(s.agentHeight / ch));
    const int walkableClimb = static_cast<int>(std::floor(s.agentMaxClimb / ch));
    const int walkableRadius = static_cast<int>(std::ceil(s.agentRadius / cs));
    // Each tile is built with a margin of neighbouring ground, so that erosion at the edge of its
    // heightfield does not eat into the tile itself.
    const int borderSize = walkableRadius + 3;
    // At the largest tile size, 240, the border may be 7 cells at most (254 in all), which means
    // an agent radius of 4 cells.
    if (s.tileSize + 2 * borderSize > 255) {
        Fail(error, "navigation mesh '" + d.templateName + "': tile size plus agent border exceeds 255 cells");
        return nullptr;
    }
    // Both divisions round up, so a partly covered tile still counts: 25 m at 0.25 m cells is 100
    // cells, and tiles of 48 cells make that (100 + 47) / 48 = 3 tiles.
    const int gridW = static_cast<int>(std::ceil((bmax.x - bmin.x) / cs));
    const int gridH = static_cast<int>(std::ceil((bmax.z - bmin.z) / cs));
    const int tilesX = (gridW + s.tileSize - 1) / s.tileSize;
    const int tilesZ = (gridH + s.tileSize - 1) / s.tileSize;
    constexpr int kLayersPerTile = 4;  // flat ground has one; overlapping grounds may stack a few
    // Tile and polygon indices share 22 bits of a 32-bit polygon reference. A 3 by 3 grid needs 36
    // slots, rounded up to 64, so 6 bits go to tiles and 16 to polygons.
    const int tileBits = Log2(NextPow2(tilesX * tilesZ * kLayersPerTile));
    // At 14 tile bits, 8 are left, or 256 polygons per tile; more tiles would shrink that further.
    if (tileBits > 14) {
        Fail(error, "navigation mesh '" + d.templateName + "' is too large for its tile size");
        return nullptr;
    }

    rcConfig cfg;
    std::memset(&cfg, 0, sizeof(cfg));
    cfg.cs = cs;
    cfg.ch = ch;
    cfg.walkableSlopeAngle = 45.0f;
    cfg.walkableHeight = walkableHeight;
    cfg.walkableClimb = walkableClimb;
    cfg.walkableRadius = walkableRadius;
    cfg.tileSize = s.tileSize;
    cfg.borderSize = borderSize;
    cfg.width = s.tileSize + borderSize * 2;
    cfg.height = s.tileSize + borderSize * 2;

    // The ground as two triangles per rectangle; all of it starts as game area 0.
    std::vector<float> verts;
    std::vector<int> tris;
    for (const NavGround& g : d.grounds) {
        // Index of this rectangle's first vertex: the second rectangle starts at 4, and its
        // triangles are 4-5-6 and 4-6-7.
        const int base = static_cast<int>(verts.size() / 3);
        const float x0 = g.center.x - g.size.x * 0.5f, x1 = g.center.x + g.size.x * 0.5f;
        const float z0 = g.center.z - g.size.y * 0.5f, z1 = g.center.z + g.size.y * 0.5f;
        const float y = g.center.y;
        verts.insert(verts.end(), {x0, y, z0, x0, y, z1, x1, y, z1, x1, y, z0});
        tris.insert(tris.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    // The rectangles are level, so every triangle is walkable from the start and no slope test is
    // run.
    const std::vector<unsigned char> triAreas(tris.size() / 3, ToRecastArea(0));

    // Solids too high above or below the ground to stand in an agent's way are left out.
    std::vector<const NavShape*> blocking;
    for (const NavShape& solid : d.solids) {
        // With ground at 0, an agent 2 m tall and a climb of 0.4 m, a beam whose underside is at
        // 2.5 m is dropped, and so is a slab whose top is at -0.5 m.
        if (solid.Bottom() <= groundHigh + s.agentHeight && solid.Top() >= groundLow - s.agentMaxClimb) {
            // Points into the caller's description, which must stay unchanged until the build
            // returns.
            blocking.push_back(&solid);
        }
    }

    rcContext ctx(false);
    const float tileWorld = s.tileSize * cs;
    for (int tz = 0; tz < tilesZ; ++tz) {
        for (int tx = 0; tx < tilesX; ++tx) {
            // With 48 cells of 0.25 m and a border of 5, tile 1 spans 12 to 24 m from the grid
            // corner and its heightfield 10.75 to 25.25 m.
            float tbmin[3] = {bmin.x + tx * tileWorld - borderSize * cs, bmin.y,
                              bmin.z + tz * tileWorld - borderSize * cs};
            float tbmax[3] = {bmin.x + (tx + 1) * tileWorld + borderSize * cs, bmax.y,
                              bmin.z + (tz + 1) * tileWorld + borderSize * cs};

            std::unique_ptr<rcHeightfield, HeightfieldDeleter> hf(rcAllocHeightfield());
            if (!hf || !rcCreateHeightfield(&ctx, *hf, cfg.width, cfg.height, tbmin, tbmax, cs, ch)) {
                Fail(error, "navigation mesh '" + d.templateName + "': out of memory");
                return nullptr;
            }
            // Every tile gets all the triangles; Recast clips them to the tile's bounds.
            if (!rcRasterizeTriangles(&ctx, verts.data(), static_cast<int>(verts.size() / 3), tris.data(),
                                      triAreas.data(), static_cast<int>(triAreas.size()), *hf, walkableClimb)) {
                Fail(error, "navigation mesh '" + d.templateName + "': rasterising the ground failed");
                return nullptr;
            }
            std::unique_ptr<rcCompactHeightfield, CompactDeleter> chf(rcAllocCompactHeightfield());
            if (!chf || !rcBuildCompactHeightfield(&ctx, walkableHeight, walkableClimb, *hf, *chf)) {
                Fail(error, "navigation mesh '" + d.templateName + "': out of memory");
                return nullptr;
            }
            // The compact form holds all that the later steps need, so the larger grid can go now.
            hf.reset();
            // Solids cut the ground before erosion, so the mesh keeps the agent radius from them.
            for (const NavShape* solid : blocking) MarkShape(ctx, *solid, bmin.y, bmax.y, RC_NULL_AREA, *chf);
            if (!rcErodeWalkableArea(&ctx, walkableRadius, *chf)) {
                Fail(error, "navigation mesh '" + d.templateName + "': erosion failed");
                return nullptr;
            }
            // Marking skips cells that are already unwalkable, so an area cannot reopen ground
            // that a solid or erosion removed. Where areas overlap, the later one in the list
            // wins.
            for (const NavArea& area : d.areas) {
                MarkShape(ctx, area.shape, bmin.y, bmax.y, ToRecastArea(area.area), *chf);
            }
            std::unique_ptr<rcHeightfieldLayerSet, LayerSetDeleter> lset(rcAllocHeightfieldLayerSet());
            if (!lset || !rcBuildHeightfieldLayers(&ctx, *chf, borderSize, walkableHeight, *lset)) {
                Fail(error, "navigation mesh '" + d.templateName + "': building layers failed");
                return nullptr;
            }
            // The cap matches the slots budgeted per tile in tileBits. A tile with no walkable
            // ground yields no layers and adds nothing.
            for (int i = 0; i < std::min(lset->nlayers, kLayersPerTile); ++i) {
                const rcHeightfieldLayer& layer = lset->layers[i];
                dtTileCacheLayerHeader header;
                std::memset(&header, 0, sizeof(header));
                header.magic = DT_TILECACHE_MAGIC;
                header.version = DT_TILECACHE_VERSION;
                header.tx = tx;
                // Detour's tile y axis runs along world z.
                header.ty = tz;
                header.tlayer = i;
                dtVcopy(header.bmin, layer.bmin);
                dtVcopy(header.bmax, layer.bmax);
                header.width = static_cast<unsigned char>(layer.width);
                header.height = static_cast<unsigned char>(layer.height);
                header.minx = static_cast<unsigned char>(layer.minx);
                header.maxx = static_cast<unsigned char>(layer.maxx);
                header.miny = static_cast<unsigned char>(layer.miny);
                header.maxy = static_cast<unsigned char>(layer.maxy);
                header.hmin = static_cast<unsigned short>(layer.hmin);
                header.hmax = static_cast<unsigned short>(layer.hmax);
                unsigned char* data = nullptr;
                int dataSize = 0;
                if (dtStatusFailed(dtBuildTileCacheLayer(&navdetail::Compressor(), &header, layer.heights, layer.areas,
                                                         layer.cons, &data, &dataSize))) {
                    Fail(error, "navigation mesh '" + d.templateName + "': building a tile layer failed");
                    return nullptr;
                }
                Tile tile;
                tile.layer.assign(data, data + dataSize);
                dtFree(data);
                result->tiles.push_back(std::move(tile));
            }
        }
    }

    dtTileCacheParams& tcp = result->tileCacheParams;
    std::memset(&tcp, 0, sizeof(tcp));
    // The same origin goes into navMeshParams below. The two must agree, or a tile's coordinates
    // would mean different places to the tile cache and the navigation mesh.
    dtVcopy(tcp.orig, &bmin.x);
    tcp.cs = cs;
    tcp.ch = ch;
    tcp.width = s.tileSize;
    tcp.height = s.tileSize;
    tcp.walkableHeight = s.agentHeight;
    tcp.walkableRadius = s.agentRadius;
    tcp.walkableClimb = s.agentMaxClimb;
    tcp.maxSimplificationError = 1.3f;
    // At least 1, even when solids have removed all the ground and no tile was made.
    tcp.maxTiles = std::max(1, static_cast<int>(result->tiles.size()));
    tcp.maxObstacles = s.maxObstacles;

    dtNavMeshParams& nmp = result->navMeshParams;
    std::memset(&nmp, 0, sizeof(nmp));
    dtVcopy(nmp.orig, &bmin.x);
    nmp.tileWidth = tileWorld;
    nmp.tileHeight = tileWorld;
    nmp.maxTiles = 1 << tileBits;
    nmp.maxPolys = 1 << (22 - tileBits);

    // Runs after the grid loop because the bake reads the finished tile-cache parameters.
    for (Tile& tile : result->tiles) {
        if (!BakeTileMesh(tcp, tile.layer, tile.mesh)) {
            Fail(error, "navigation mesh '" + d.templateName + "': building a tile mesh failed");
            return nullptr;
        }
    }
    return result;
}

std::shared_ptr<const NavMeshTemplate> NavMeshTemplate::Get(const NavMeshDescription& d, std::string* error) {
    // Without a name there is no key, so each call builds a fresh template.
    if (d.templateName.empty()) return Build(d, error);
    {
        const std::lock_guard lock(CacheMutex());
        // A hit looks at the name alone: other differences in the description are ignored, and
        // error is left as it was.
        if (auto it = Cache().find(d.templateName); it != Cache().end()) return it->second;
    }
    // Built without holding the lock, so other threads can read the cache or build other names
    // meanwhile. The price is that two threads may build the same name at once.
    auto built = Build(d, error);
    // Failures are not cached, so the next call tries again and reports the error again.
    if (!built) return built;
    const std::lock_guard lock(CacheMutex());
    // Another thread may have built the same name meanwhile: the first one cached is the one kept.
    return Cache().emplace(d.templateName, built).first->second;
}

void NavMeshTemplate::Prepare(const std::vector<const NavMeshDescription*>& descriptions) {
    std::vector<const NavMeshDescription*> todo;
    {
        const std::lock_guard lock(CacheMutex());
        for (const NavMeshDescription* d : descriptions) {
            // Unnamed descriptions are skipped because their result could not be kept. Repeated
            // names are dropped so that two workers do not build the same one.
            const bool known = d->templateName.empty() || Cache().contains(d->templateName) ||
                               std::any_of(todo.begin(), todo.end(), [d](const NavMeshDescription* other) {
                                   return other->templateName == d->templateName;
                               });
            if (!known) todo.push_back(d);
        }
    }
    if (todo.size() <= 1) {
        for (const NavMeshDescription* d : todo) Get(*d);
        return;
    }
    std::atomic<std::size_t> next{0};
    auto work = [&todo, &next] {
        // The atomic increment hands each index to exactly one thread. The result of Get is
        // ignored because the cache holds it.
        for (std::size_t i = next++; i < todo.size(); i = next++) Get(*todo[i]);
    };
    // Never more workers than descriptions: 8 cores and 3 descriptions give 3 workers, two new
    // threads and the caller.
    const std::size_t workers = std::clamp<std::size_t>(UsableCores(), 1, todo.size());
    std::vector<std::thread> threads;
    for (std::size_t w = 1; w < workers; ++w) threads.emplace_back(work);
    work();  // this thread works too
    for (std::thread& t : threads) t.join();
}

// The build count is not reset, and a Get still building can add its template afterwards.
void NavMeshTemplate::ClearCache() {
    const std::lock_guard lock(CacheMutex());
    Cache().clear();
}

int NavMeshTemplate::BuildCount() { return g_buildCount; }

}  // namespace hunt
