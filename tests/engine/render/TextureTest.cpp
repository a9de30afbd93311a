/*
 * Covers how a Texture stores, reads and drops its pixels, that texture and mesh ids stay unique
 * across threads, and how a renderer name is judged to be software or hardware. None of the cases
 * opens a window; they work on the objects and the name check directly.
 */
#include <gtest/gtest.h>

#include <set>
#include <thread>
#include <vector>

#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"
#include "engine/render/Window.h"

namespace hunt {
namespace {

TEST(TextureTest, AlphaTexturesHoldOneBytePerPixelAndReadAsWhite) {
    Texture alpha("coverage", 4, 2, TextureFormat::Alpha8);
    EXPECT_EQ(alpha.pixels().size(), 8u);
    alpha.SetPixel(3, 1, Color(0.2f, 0.4f, 0.6f, 0.5f));
    // Pixels are stored row by row, so (3, 1) in a texture 4 wide is index 7. An alpha of 0.5 is
    // 127.5 out of 255 and rounds to 128.
    EXPECT_EQ(alpha.pixels()[1 * 4 + 3], 128) << "only the alpha is kept";
    const Color read = alpha.GetPixel(3, 1);
    EXPECT_EQ(read.r, 1.0f);
    EXPECT_NEAR(read.a, 0.5f, 1.0f / 255.0f);

    Texture rgba("picture", 4, 2);
    EXPECT_EQ(rgba.pixels().size(), 32u);
    rgba.SetPixel(0, 0, Color(0.2f, 0.4f, 0.6f, 0.5f));
    EXPECT_NEAR(rgba.GetPixel(0, 0).g, 0.4f, 1.0f / 255.0f);
}

// Content may load on a thread of its own while the window draws: the renderer keeps its uploads by
// these ids, so two pictures (or meshes) made at once must never share one.
TEST(TextureTest, TexturesAndMeshesMadeOnSeveralThreadsAtOnceGetIdsOfTheirOwn) {
    constexpr int kThreads = 4, kEach = 5000;
    std::vector<std::vector<std::uint64_t>> ids(kThreads);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        // Each thread appends to its own vector, so the id counters are the only state the threads
        // contend for.
        threads.emplace_back([&made = ids[static_cast<std::size_t>(t)]] {
            for (int i = 0; i < kEach; ++i) {
                // The objects die at once, so the test also requires that an id is not handed out
                // again after its owner is gone.
                made.push_back(Texture("dot", 1, 1).id());
                made.push_back(Mesh().id() | (1ull << 63));  // the two kinds count apart
            }
        });
    }
    for (std::thread& thread : threads) thread.join();
    std::set<std::uint64_t> distinct;
    for (const auto& made : ids) distinct.insert(made.begin(), made.end());
    // 4 threads * 5000 rounds * 2 kinds gives 40000 ids; any duplicate would shrink the set.
    EXPECT_EQ(distinct.size(), static_cast<std::size_t>(kThreads) * kEach * 2);
}

TEST(TextureTest, DroppedPixelsAreGoneAndReadAsClear) {
    Texture atlas("atlas", 8, 8, TextureFormat::Alpha8);
    ASSERT_TRUE(atlas.hasPixels());
    atlas.DropPixels();
    EXPECT_FALSE(atlas.hasPixels());
    // Capacity is checked because clearing a vector empties it but keeps its allocation.
    EXPECT_EQ(atlas.pixels().capacity(), 0u) << "the memory itself is given back";
    EXPECT_EQ(atlas.GetPixel(1, 1).a, 0.0f);
    atlas.SetPixel(1, 1, Color::white());  // ignored, not a crash
    EXPECT_FALSE(atlas.hasPixels());
}

TEST(WindowTest, SoftwareRenderersAreKnownByName) {
    // The radeonsi row mentions LLVM yet is hardware, so that word alone must not decide the
    // answer.
    const struct {
        const char* renderer;
        bool software;
    } cases[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
        {"softpipe", true},
        {"Software Rasterizer", true},
        {"Google SwiftShader", true},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
        {"NVIDIA GeForce RTX 3060/PCIe/SSE2", false},
        {"AMD Radeon RX 6600 (radeonsi, navi23, LLVM 15.0.6, DRM 3.49)", false},
    };
    for (const auto& c : cases) EXPECT_EQ(Window::IsSoftwareRenderer(c.renderer), c.software) << c.renderer;
}

}  // namespace
}  // namespace hunt
