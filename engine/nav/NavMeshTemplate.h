// The built, immutable form of a NavMeshDescription: tile-cache layers plus the obstacle-free
// navigation tiles baked from them. Surfaces are instantiated from it (NavMeshInstance) without
// running Recast again.
//
// Lifecycle: built by Build() or fetched by Get(), which caches by the description's template name
// for the whole run (a location visited twice, or two surfaces of one template, build once), or
// by Prepare() for several at once. Build, Get and Prepare may be called from any thread. The
// template is shared: each instance keeps it alive through a shared_ptr, because the tile cache of
// every instance reads the layers in place.
#pragma once

#include <DetourNavMesh.h>
#include <DetourTileCache.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/math/Types.h"
#include "engine/nav/NavMeshDescription.h"

namespace hunt {

class NavMeshTemplate {
public:
    struct Tile {
        std::vector<unsigned char> layer;  ///< tile-cache layer (header + raw grids), read in place
        std::vector<unsigned char> mesh;   ///< Detour tile built from `layer` with no obstacles
    };

    std::string name;
    NavBuildSettings settings;
    dtTileCacheParams tileCacheParams{};
    dtNavMeshParams navMeshParams{};
    std::vector<Tile> tiles;
    Vector3 boundsMin{0.0f};  ///< local bounds of the ground, metres
    Vector3 boundsMax{0.0f};

    /// Runs Recast on the description. Returns null and sets `error` (when given) if the
    /// description cannot be built (no ground, sizes out of range); content checks catch these
    /// before a player ever sees them.
    static std::shared_ptr<const NavMeshTemplate> Build(const NavMeshDescription& description,
                                                        std::string* error = nullptr);

    /// Build() through the run-long cache keyed by `description.templateName` (an empty name is
    /// never cached). The first description seen for a name is the one built.
    static std::shared_ptr<const NavMeshTemplate> Get(const NavMeshDescription& description,
                                                      std::string* error = nullptr);

    /// Builds, side by side on worker threads, every description not yet in the cache, and caches
    /// those that build (a failing one is left for Get() to build again and report). Recast's build
    /// of a large location takes tens of milliseconds, and start-up needs several before the first
    /// frame. Returns once all are done; the cache is the same as after a Get() of each in turn.
    static void Prepare(const std::vector<const NavMeshDescription*>& descriptions);
    /// Drops every cached template (instances keep theirs alive).
    static void ClearCache();
    /// How many times Recast actually ran since start; lets tests see a cache hit.
    static int BuildCount();
};

}  // namespace hunt
