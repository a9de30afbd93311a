/*
 * Places a prebuilt mesh at a world origin and answers path, nearest-point and crowd requests on
 * it through Detour. Positions are shifted into the template's local frame on the way in and back
 * out on return, so moving the origin touches no mesh data. Obstacle changes are queued in the
 * tile cache and marked pending; point and path queries, agent placement, target requests and the
 * crowd step drain that queue before they read the mesh. Agents live in crowd slots, and a
 * separate list of occupied slots has to change together with them. Construction raises the valid
 * flag as its last act, so a half-built instance answers nothing.
 */
#include "engine/nav/NavMeshInstance.h"

#include <DetourAlloc.h>
#include <DetourCommon.h>
#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>
#include <DetourTileCache.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/Assert.h"
#include "engine/nav/NavMeshTemplate.h"
#include "engine/nav/NavTileCacheHooks.h"

namespace hunt {

namespace {

// A corridor longer than this is cut off before its end polygon, which CalculatePath then reports
// as no path.
constexpr int kMaxPathPolys = 1024;
constexpr int kMaxCorners = 256;
constexpr int kQueryNodes = 4096;
// Serves both as the clamp on each agent's radius and as the radius the crowd is initialised with,
// so no agent can outgrow what the crowd was sized for.
constexpr float kMaxAgentRadius = 2.0f;
constexpr int kAvoidanceQuality = 1;  // of the four configured below; enough for the game's crowds

// Detour polygon flags are 16 bits wide, one per area 0..15. NavMesh::AllAreas (-1) becomes
// 0xffff, which matches any area.
unsigned short ToFlags(int areaMask) { return static_cast<unsigned short>(areaMask & 0xffff); }

// Detour accepts a polygon when its flags share a bit with the include mask and none with the
// exclude mask. Area costs keep their default of 1, so paths are chosen by length alone.
dtQueryFilter MakeFilter(int areaMask) {
    dtQueryFilter filter;
    filter.setIncludeFlags(ToFlags(areaMask));
    filter.setExcludeFlags(0);
    return filter;
}

float SeparationFor(int priority) {
    // Detour has no priorities; an agent that matters less keeps more distance, so it gives way.
    const float p = static_cast<float>(std::clamp(priority, 0, 99));
    // Priority 0 gives 0.5, 50 gives about 2.0 and 99 gives 3.5.
    return 0.5f + 3.0f * p / 99.0f;
}

// Builds a complete parameter block, zeroed first so that fields not set here don't hold garbage.
// The filter slot must come from FilterFor on the same crowd.
dtCrowdAgentParams ToCrowdParams(const NavAgentParams& p, int filterSlot) {
    dtCrowdAgentParams ap;
    std::memset(&ap, 0, sizeof(ap));
    ap.radius = std::clamp(p.radius, 0.01f, kMaxAgentRadius);
    ap.height = std::max(p.height, 0.01f);
    ap.maxAcceleration = std::max(p.acceleration, 0.0f);
    ap.maxSpeed = std::max(p.speed, 0.0f);
    // Both ranges scale with the clamped radius: at 0.5 m an agent looks 6 m around for neighbours
    // and walls, and shortcuts its path over up to 15 m.
    ap.collisionQueryRange = ap.radius * 12.0f;
    ap.pathOptimizationRange = ap.radius * 30.0f;
    ap.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO |
                     DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION;
    ap.obstacleAvoidanceType = kAvoidanceQuality;
    ap.separationWeight = SeparationFor(p.avoidancePriority);
    ap.queryFilterType = static_cast<unsigned char>(filterSlot);
    return ap;
}

Vector3 FromFloats(const float* v) { return {v[0], v[1], v[2]}; }

}  // namespace

// Each failed step returns early and leaves valid_ false. The mask list starts with one entry,
// 0xffff, because crowd filter slot 0 already lets every flag through by default; FilterFor relies
// on that match.
NavMeshInstance::NavMeshInstance(std::shared_ptr<const NavMeshTemplate> source, Vector3 origin)
    : source_(std::move(source)), origin_(origin), filterMasks_{0xffff} {
    HUNT_ASSERT(source_ != nullptr, "NavMeshInstance needs a built template: check NavMeshTemplate::Build's error");
    const NavMeshTemplate& t = *source_;

    navMesh_ = dtAllocNavMesh();
    tileCache_ = dtAllocTileCache();
    query_ = dtAllocNavMeshQuery();
    crowd_ = dtAllocCrowd();
    // The destructor still runs for an instance that stops here, and Detour's free functions
    // accept null, so whatever was allocated is released.
    if (!navMesh_ || !tileCache_ || !query_ || !crowd_) return;
    if (dtStatusFailed(navMesh_->init(&t.navMeshParams))) return;
    // The tile cache keeps these three pointers, so the hook objects must outlive it.
    if (dtStatusFailed(tileCache_->init(&t.tileCacheParams, &navdetail::Allocator(), &navdetail::Compressor(),
                                        &navdetail::MeshProcess()))) {
        return;
    }
    for (const NavMeshTemplate::Tile& tile : t.tiles) {
        // The tile cache only reads a layer (and never frees it without DT_COMPRESSEDTILE_FREE_DATA),
        // so every instance can point at the template's copy.
        auto* layer = const_cast<unsigned char*>(tile.layer.data());
        if (dtStatusFailed(tileCache_->addTile(layer, static_cast<int>(tile.layer.size()), 0, nullptr))) return;
        // A tile without polygons still had its layer registered above, so the tile cache can
        // rebuild it when obstacles change.
        if (tile.mesh.empty()) continue;
        // Detour writes links into tile data, so each instance needs its own copy.
        auto* data = static_cast<unsigned char*>(dtAlloc(tile.mesh.size(), DT_ALLOC_PERM));
        if (data == nullptr) return;
        std::memcpy(data, tile.mesh.data(), tile.mesh.size());
        // With DT_TILE_FREE_DATA the mesh owns the copy once addTile succeeds and frees it with
        // dtFree, hence dtAlloc above. On failure ownership stays here and the copy must be freed
        // by hand.
        if (dtStatusFailed(
                navMesh_->addTile(data, static_cast<int>(tile.mesh.size()), DT_TILE_FREE_DATA, 0, nullptr))) {
            dtFree(data);
            return;
        }
    }
    if (dtStatusFailed(query_->init(navMesh_, kQueryNodes))) return;
    if (!crowd_->init(t.settings.maxAgents, kMaxAgentRadius, navMesh_)) return;
    // Agents join in play (a monster switched on, a robber woken): the list never grows then.
    activeIndices_.reserve(static_cast<std::size_t>(std::max(t.settings.maxAgents, 0)));

    // Four avoidance qualities, low to high; agents use kAvoidanceQuality.
    const int divs[4] = {5, 5, 7, 7};
    const int rings[4] = {2, 2, 2, 3};
    const int depth[4] = {1, 2, 3, 3};
    dtObstacleAvoidanceParams ap;
    // Starting from the crowd's own settings keeps Detour's defaults for the weights the loop
    // doesn't set.
    std::memcpy(&ap, crowd_->getObstacleAvoidanceParams(0), sizeof(ap));
    // Index i reads one column of the three tables. Quality 1, the one agents use, gets 5
    // divisions, 2 rings and depth 2.
    for (int i = 0; i < 4; ++i) {
        ap.velBias = 0.5f;
        ap.adaptiveDivs = static_cast<unsigned char>(divs[i]);
        ap.adaptiveRings = static_cast<unsigned char>(rings[i]);
        ap.adaptiveDepth = static_cast<unsigned char>(depth[i]);
        crowd_->setObstacleAvoidanceParams(i, &ap);
    }
    valid_ = true;
}

// The crowd and the query point at the mesh, so they go first. The layers the tile cache points at
// belong to source_, a member that is released only after this body has run.
NavMeshInstance::~NavMeshInstance() {
    dtFreeCrowd(crowd_);
    dtFreeNavMeshQuery(query_);
    dtFreeTileCache(tileCache_);
    dtFreeNavMesh(navMesh_);
}

// This is a rectangle test that ignores height, so true doesn't promise mesh under the point: it
// may lie in a hole.
bool NavMeshInstance::Covers(Vector3 p, float margin) const {
    const Vector3 l = ToLocal(p);
    return l.x >= source_->boundsMin.x - margin && l.x <= source_->boundsMax.x + margin &&
           l.z >= source_->boundsMin.z - margin && l.z <= source_->boundsMax.z + margin;
}

// The mesh stays an agent radius away from walls, so a point touching a wall is already that far
// off it. The extra metre is tolerance: 1.5 m with the default radius.
float NavMeshInstance::EndpointSnapDistance() const { return source_->settings.agentRadius + 1.0f; }

std::optional<NavMeshHit> NavMeshInstance::SamplePosition(Vector3 point, float maxDistance, int areaMask) {
    // Written as a negated comparison so that NaN is rejected along with negative distances.
    if (!valid_ || !(maxDistance >= 0.0f)) return std::nullopt;
    ApplyObstacles();
    const dtQueryFilter filter = MakeFilter(areaMask);
    const Vector3 local = ToLocal(point);
    // The mesh lies within a centimetre of the true ground, so that much slack is not distance.
    constexpr float kSlack = 0.01f;
    const float reach = maxDistance + kSlack;
    const float ext[3] = {reach, reach, reach};
    dtPolyRef ref = 0;
    float nearest[3];
    // Finding nothing is a success with a zero reference in Detour, so both have to be tested.
    // Passing &local.x relies on Vector3 storing x, y and z as consecutive floats.
    if (dtStatusFailed(query_->findNearestPoly(&local.x, ext, &filter, &ref, nearest)) || ref == 0) {
        return std::nullopt;
    }
    float distance = glm::length(FromFloats(nearest) - local);
    // The search volume is a box, so its corners lie beyond the allowed distance. With a limit of
    // 2 m, a mesh point 1.9 m away along both x and z is found but is 2.69 m off and gets dropped.
    if (distance > reach) return std::nullopt;
    // A hit inside the slack is reported at the limit, so callers never see a distance above what
    // they asked for.
    distance = std::min(distance, maxDistance);
    unsigned short flags = 0;
    navMesh_->getPolyFlags(ref, &flags);
    return NavMeshHit{ToWorld(FromFloats(nearest)), distance, flags};
}

// Works in two stages: findPath yields a corridor of polygons, then findStraightPath pulls it
// tight into corner points. Ends are first snapped to polygons the mask allows, so a forbidden
// area near an end is passed over for an allowed one within reach.
bool NavMeshInstance::CalculatePath(Vector3 from, Vector3 to, int areaMask, std::vector<Vector3>& corners) {
    corners.clear();
    if (!valid_) return false;
    ApplyObstacles();
    const dtQueryFilter filter = MakeFilter(areaMask);
    const float snap = EndpointSnapDistance();
    const float ext[3] = {snap, source_->settings.agentHeight, snap};
    const Vector3 a = ToLocal(from);
    const Vector3 b = ToLocal(to);
    dtPolyRef startRef = 0, endRef = 0;
    float startPt[3], endPt[3];
    // The statuses can be ignored because a failed search leaves the reference at the 0 it was set
    // to.
    query_->findNearestPoly(&a.x, ext, &filter, &startRef, startPt);
    query_->findNearestPoly(&b.x, ext, &filter, &endRef, endPt);
    if (startRef == 0 || endRef == 0) return false;

    dtPolyRef polys[kMaxPathPolys];
    int polyCount = 0;
    if (dtStatusFailed(query_->findPath(startRef, endRef, startPt, endPt, &filter, polys, &polyCount, kMaxPathPolys))) {
        return false;
    }
    // When the end is cut off, findPath still succeeds with a corridor to the closest polygon it
    // reached, so success alone proves nothing. The last polygon has to be the end polygon.
    if (polyCount == 0 || polys[polyCount - 1] != endRef) return false;  // stops short: no path

    float points[kMaxCorners * 3];
    int pointCount = 0;
    if (dtStatusFailed(query_->findStraightPath(startPt, endPt, polys, polyCount, points, nullptr, nullptr, &pointCount,
                                                kMaxCorners))) {
        return false;
    }
    corners.reserve(static_cast<size_t>(pointCount));
    for (int i = 0; i < pointCount; ++i) corners.push_back(ToWorld(FromFloats(&points[i * 3])));
    return !corners.empty();
}

// Queues the carve without touching the mesh yet. The handle is the tile cache's own reference,
// where 0 is never a valid obstacle.
unsigned int NavMeshInstance::AddObstacle(const NavShape& worldShape) {
    if (!valid_) return 0;
    const NavBuildSettings& s = source_->settings;
    const Vector3 c = ToLocal(worldShape.center);
    // The shape must reach through the ground layer to carve it, whatever height it stands at.
    const float bottom = std::min(worldShape.Bottom() - origin_.y, source_->boundsMin.y - 0.5f);
    // A box 2 m tall centred at y = 10 over flat bounds at 0 gets the span -0.5 to 11, so it
    // carves the ground even though it floats above it.
    const float top = std::max(worldShape.Top() - origin_.y, source_->boundsMax.y + 0.5f);
    dtObstacleRef ref = 0;
    auto add = [&]() -> dtStatus {
        if (worldShape.kind == NavShape::Kind::Cylinder) {
            // Detour places a cylinder by the centre of its base, while the box calls below take
            // corners or the middle.
            const float pos[3] = {c.x, bottom, c.z};
            return tileCache_->addObstacle(pos, worldShape.radius + s.agentRadius, top - bottom, &ref);
        }
        // Grown by the agent radius on each side: a box 2 m wide with radius 0.5 has a half extent
        // of 1.5 and carves 3 m.
        const float half[3] = {worldShape.size.x * 0.5f + s.agentRadius, (top - bottom) * 0.5f,
                               worldShape.size.z * 0.5f + s.agentRadius};
        const float mid[3] = {c.x, (top + bottom) * 0.5f, c.z};
        // Without rotation the corner form describes the same box exactly. Any other angle needs
        // the oriented call.
        if (worldShape.yRotation == 0.0f) {
            const float bmin[3] = {mid[0] - half[0], bottom, mid[2] - half[2]};
            const float bmax[3] = {mid[0] + half[0], top, mid[2] + half[2]};
            return tileCache_->addBoxObstacle(bmin, bmax, &ref);
        }
        // Detour's yaw turns the same way as the game's (+Z towards +X).
        return tileCache_->addBoxObstacle(mid, half, glm::radians(worldShape.yRotation), &ref);
    };
    // Only a full request queue is worth a second attempt. Running out of obstacle slots fails
    // with another detail code and ends in the 0 returned below.
    dtStatus status = add();
    if (dtStatusFailed(status) && dtStatusDetail(status, DT_BUFFER_TOO_SMALL)) {
        ApplyObstacles();  // the request queue is full: drain it and try again
        status = add();
    }
    if (dtStatusFailed(status)) return 0;
    obstaclesPending_ = true;
    ++obstacleCount_;
    return ref;
}

// Handle 0 is ignored, so the result of a failed AddObstacle may be passed in. As with adding, a
// full queue is drained once and the request repeated.
void NavMeshInstance::RemoveObstacle(unsigned int handle) {
    if (!valid_ || handle == 0) return;
    dtStatus status = tileCache_->removeObstacle(handle);
    if (dtStatusFailed(status) && dtStatusDetail(status, DT_BUFFER_TOO_SMALL)) {
        ApplyObstacles();
        status = tileCache_->removeObstacle(handle);
    }
    if (dtStatusFailed(status)) return;
    obstaclesPending_ = true;
    --obstacleCount_;
}

// Runs the whole rebuild at once, so the first query after a change pays for it. Several changes
// made before that query share one pass, and calls with nothing pending cost a single test.
void NavMeshInstance::ApplyObstacles() {
    if (!obstaclesPending_) return;
    bool upToDate = false;
    // Each update rebuilds one touched tile; the cap only guards against a tile cache that never settles.
    for (int i = 0; i < 4096 && !upToDate; ++i) {
        // The first call also turns the queued requests into a list of touched tiles, so an
        // obstacle overlapping four tiles takes four calls.
        if (dtStatusFailed(tileCache_->update(0.0f, navMesh_, &upToDate))) break;
    }
    obstaclesPending_ = false;
}

// Agents with the same mask share a slot. Slots are never freed or rewritten, because agents refer
// to them by index. The comparison is on the 16-bit mask, so -1 and 0xffff both find slot 0.
int NavMeshInstance::FilterFor(int areaMask) {
    const int mask = ToFlags(areaMask);
    for (size_t i = 0; i < filterMasks_.size(); ++i) {
        if (filterMasks_[i] == mask) return static_cast<int>(i);
    }
    if (filterMasks_.size() >= DT_CROWD_MAX_QUERY_FILTER_TYPE) return 0;  // out of slots: walk anywhere
    const int slot = static_cast<int>(filterMasks_.size());
    dtQueryFilter* filter = crowd_->getEditableFilter(slot);
    filter->setIncludeFlags(static_cast<unsigned short>(mask));
    filter->setExcludeFlags(0);
    filterMasks_.push_back(mask);
    return slot;
}

// The shared index check for agent calls. getAgentCount is the crowd's capacity, not its
// population, so a slot nobody occupies passes too.
const dtCrowdAgent* NavMeshInstance::Agent(int index) const {
    HUNT_ASSERT(valid_ && index >= 0 && index < crowd_->getAgentCount(),
                "agent index out of range: use AddAgent's result");
    return crowd_->getAgent(index);
}

int NavMeshInstance::AddAgent(Vector3 worldPosition, const NavAgentParams& params) {
    if (!valid_) return -1;
    ApplyObstacles();
    const int slot = FilterFor(params.areaMask);
    const Vector3 local = ToLocal(worldPosition);
    const float ext[3] = {EndpointSnapDistance(), params.height, EndpointSnapDistance()};
    dtPolyRef ref = 0;
    float nearest[3];
    // Searching with the agent's own filter keeps it from being placed on an area it may not walk.
    query_->findNearestPoly(&local.x, ext, crowd_->getFilter(slot), &ref, nearest);
    if (ref == 0) return -1;
    const dtCrowdAgentParams ap = ToCrowdParams(params, slot);
    const int index = crowd_->addAgent(nearest, &ap);
    // A full crowd returns -1, which must not enter the list that Step iterates.
    if (index >= 0) activeIndices_.push_back(index);
    return index;
}

// Unlike the accessors, this tolerates a bad or already vacated index. The crowd reuses slots, so
// a caller must forget the index afterwards or it may end up naming another agent.
void NavMeshInstance::RemoveAgent(int index) {
    if (!valid_ || index < 0 || index >= crowd_->getAgentCount() || !crowd_->getAgent(index)->active) return;
    crowd_->removeAgent(index);
    std::erase(activeIndices_, index);
}

void NavMeshInstance::RemoveAllAgents() {
    if (!valid_) return;
    for (int i = 0; i < crowd_->getAgentCount(); ++i) {
        if (crowd_->getAgent(i)->active) crowd_->removeAgent(i);
    }
    activeIndices_.clear();
}

// The Agent call is there for its index check. The new block replaces the old one whole, including
// the update flags, which the next Step adjusts again for idle agents.
void NavMeshInstance::SetAgentParams(int index, const NavAgentParams& params) {
    Agent(index);
    const dtCrowdAgentParams ap = ToCrowdParams(params, FilterFor(params.areaMask));
    crowd_->updateAgentParameters(index, &ap);
}

// True means the request was accepted; the path itself is planned during later steps, which
// AgentPathPending reports. When no mesh is near, the agent's current target is left alone.
bool NavMeshInstance::SetAgentTarget(int index, Vector3 worldTarget) {
    const dtCrowdAgent* ag = Agent(index);
    // Has to precede the search: rebuilding a tile invalidates the polygon references into it.
    ApplyObstacles();
    const Vector3 local = ToLocal(worldTarget);
    const float ext[3] = {EndpointSnapDistance(), ag->params.height, EndpointSnapDistance()};
    dtPolyRef ref = 0;
    float nearest[3];
    query_->findNearestPoly(&local.x, ext, crowd_->getFilter(ag->params.queryFilterType), &ref, nearest);
    if (ref == 0) return false;
    return crowd_->requestMoveTarget(index, ref, nearest);
}

void NavMeshInstance::ClearAgentTarget(int index) {
    Agent(index);
    // Leaves the agent with no target and zero desired velocity, the very state SkipIdleAvoidance
    // looks for.
    crowd_->resetMoveTarget(index);
}

void NavMeshInstance::HoldAgent(int index) {
    Agent(index);
    const float zero[3] = {0.0f, 0.0f, 0.0f};
    // This puts the agent in the velocity state, so AgentPathStatus reports PathInvalid and,
    // unlike a cleared agent, it keeps sampling for avoidance.
    crowd_->requestMoveVelocity(index, zero);
}

Vector3 NavMeshInstance::AgentPosition(int index) const { return ToWorld(FromFloats(Agent(index)->npos)); }

// A velocity is a direction, so the origin is not added.
Vector3 NavMeshInstance::AgentVelocity(int index) const { return FromFloats(Agent(index)->vel); }

Vector3 NavMeshInstance::AgentTarget(int index) const { return ToWorld(FromFloats(Agent(index)->targetPos)); }

bool NavMeshInstance::AgentPathPending(int index) const {
    const unsigned char state = Agent(index)->targetState;
    return state == DT_CROWDAGENT_TARGET_REQUESTING || state == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE ||
           state == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH;
}

// A path still being planned also counts as complete, so check AgentPathPending before trusting
// that answer.
NavMeshPathStatus NavMeshInstance::AgentPathStatus(int index) const {
    const dtCrowdAgent* ag = Agent(index);
    switch (ag->targetState) {
        case DT_CROWDAGENT_TARGET_NONE:
        case DT_CROWDAGENT_TARGET_FAILED:
        case DT_CROWDAGENT_TARGET_VELOCITY:
            return NavMeshPathStatus::PathInvalid;
        case DT_CROWDAGENT_TARGET_VALID:
            return ag->partial ? NavMeshPathStatus::PathPartial : NavMeshPathStatus::PathComplete;
        default:
            return NavMeshPathStatus::PathComplete;  // still being planned
    }
}

// Sums the legs through the known corners. Everything stays in local space, since lengths don't
// depend on the origin.
float NavMeshInstance::AgentRemainingDistance(int index) const {
    const dtCrowdAgent* ag = Agent(index);
    const Vector3 pos = FromFloats(ag->npos);
    const Vector3 target = FromFloats(ag->targetPos);
    if (ag->targetState != DT_CROWDAGENT_TARGET_VALID || ag->ncorners == 0) return glm::length(target - pos);
    float total = 0.0f;
    Vector3 prev = pos;
    for (int i = 0; i < ag->ncorners; ++i) {
        const Vector3 corner = FromFloats(&ag->cornerVerts[i * 3]);
        total += glm::length(corner - prev);
        prev = corner;
    }
    // The crowd knows only the next few corners. From (0, 0) with corners (3, 0) and (3, 4) and a
    // target at (3, 10), the legs give 3 + 4 and the straight rest adds 6, so 13 m. A last corner
    // flagged as the end needs no such addition.
    if ((ag->cornerFlags[ag->ncorners - 1] & DT_STRAIGHTPATH_END) == 0) total += glm::length(target - prev);
    return total;
}

bool NavMeshInstance::AgentOnMesh(int index) const {
    const dtCrowdAgent* ag = Agent(index);
    return ag->active && ag->state != DT_CROWDAGENT_STATE_INVALID;
}

int NavMeshInstance::AgentCorners(int index, Vector3* out, int max) const {
    const dtCrowdAgent* ag = Agent(index);
    const int n = std::min(ag->ncorners, max);
    for (int i = 0; i < n; ++i) out[i] = ToWorld(FromFloats(&ag->cornerVerts[i * 3]));
    return n;
}

int NavMeshInstance::AgentCount() const { return valid_ ? static_cast<int>(activeIndices_.size()) : 0; }

void NavMeshInstance::Step(float dt) {
    if (!valid_) return;
    // Comes before the early return, so queued carving is done even on a paused step or with no
    // agents.
    ApplyObstacles();
    // Detour walks every slot of the crowd (sized for the busiest location) several times per
    // update; with nobody on the surface the update would change nothing, so it is not run.
    if (dt <= 0.0f || activeIndices_.empty()) return;
    // Decided right before the update, since targets and desired velocities change between steps.
    for (const int index : activeIndices_) SkipIdleAvoidance(*crowd_->getEditableAgent(index));
    crowd_->update(dt, nullptr);
}

void NavMeshInstance::SkipIdleAvoidance(dtCrowdAgent& ag) {
    // An agent without a target keeps the desired velocity it had; the crowd neither steers it nor
    // plans a path for it during the update. When that desired velocity is zero, every velocity
    // the avoidance samples is zero as well, so sampling picks zero and the agent brakes exactly
    // as it would on its desired velocity alone (the sign of a zero never reaches its velocity).
    // Robbers waiting at their fire are such agents, and sampling against everything near them
    // would otherwise cost them nearly half the crowd's samples.
    const bool idle =
        ag.targetState == DT_CROWDAGENT_TARGET_NONE && ag.dvel[0] == 0.0f && ag.dvel[1] == 0.0f && ag.dvel[2] == 0.0f;
    if (idle) {
        ag.params.updateFlags &= static_cast<unsigned char>(~DT_CROWD_OBSTACLE_AVOIDANCE);
    } else {
        // Restoring the flag here lets an agent that was given a target since the last step avoid
        // others again at once.
        ag.params.updateFlags |= DT_CROWD_OBSTACLE_AVOIDANCE;
    }
}

// Shows the mesh as last rebuilt, because a const method can't apply pending obstacles. The point
// buffer is reused for the next polygon, so a visitor must copy what it wants to keep.
void NavMeshInstance::ForEachPolygon(const std::function<void(const Vector3*, int, int)>& visit) const {
    if (!valid_) return;
    // The const pointer selects Detour's public getTile; the non-const overload is private.
    const dtNavMesh* mesh = navMesh_;
    Vector3 points[DT_VERTS_PER_POLYGON];
    for (int t = 0; t < mesh->getMaxTiles(); ++t) {
        const dtMeshTile* tile = mesh->getTile(t);
        // Tile slots are a fixed pool, and one without a header is empty.
        if (tile == nullptr || tile->header == nullptr) continue;
        for (int p = 0; p < tile->header->polyCount; ++p) {
            const dtPoly& poly = tile->polys[p];
            // Off-mesh connections are two-point links with no surface to show.
            if (poly.getType() == DT_POLYTYPE_OFFMESH_CONNECTION) continue;
            // Polygon vertices are indices into a flat x, y, z array, so vertex 7 starts at float
            // 21.
            for (int v = 0; v < poly.vertCount; ++v) points[v] = ToWorld(FromFloats(&tile->verts[poly.verts[v] * 3]));
            visit(points, poly.vertCount, poly.getArea());
        }
    }
}

}  // namespace hunt
