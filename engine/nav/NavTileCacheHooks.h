// The two hooks a Detour tile cache needs from us, shared by the template build (which bakes the
// obstacle-free tiles once) and every surface instance (which rebuilds tiles when obstacles carve).
//
// Internal to engine/nav. Both hooks are stateless, so one instance of each serves every surface.
#pragma once

#include <DetourTileCache.h>
#include <DetourTileCacheBuilder.h>

namespace hunt::navdetail {

/// Recast area ids are offset by one from the game's areas: Recast reserves 0 for "not walkable",
/// which is also what tile-cache obstacles stamp.
constexpr unsigned char ToRecastArea(int gameArea) { return static_cast<unsigned char>(gameArea + 1); }
constexpr int kMaxAreas = 16;  // poly flags are 16 bits, one bit per area

/// Tile layers are small and built once; storing them raw keeps a tile rebuild to a memcpy.
struct RawTileCompressor final : dtTileCacheCompressor {
    int maxCompressedSize(const int bufferSize) override;
    dtStatus compress(const unsigned char* buffer, const int bufferSize, unsigned char* compressed,
                      const int maxCompressedSize, int* compressedSize) override;
    dtStatus decompress(const unsigned char* compressed, const int compressedSize, unsigned char* buffer,
                        const int maxBufferSize, int* bufferSize) override;
};

/// Turns Recast area ids back into game areas and sets poly flag bit (1 << area), which is what
/// query masks filter on.
struct AreaFlagsMeshProcess final : dtTileCacheMeshProcess {
    void process(struct dtNavMeshCreateParams* params, unsigned char* polyAreas, unsigned short* polyFlags) override;
};

RawTileCompressor& Compressor();
/// Plain heap allocation; a tile rebuild is rare enough that a pooled allocator buys nothing.
dtTileCacheAlloc& Allocator();
AreaFlagsMeshProcess& MeshProcess();

}  // namespace hunt::navdetail
