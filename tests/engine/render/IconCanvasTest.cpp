#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "engine/render/IconCanvas.h"
#include "engine/render/SpriteLibrary.h"

namespace hunt {
namespace {

// The engine draws plain shapes only; a game's own pictures are there once the game registers them.
TEST(SpriteLibraryTest, KnowsItsShapesAndWhatAGameRegisters) {
    for (const char* name : {"", "white", "panel", "panel_rounded", "button", "coin", "circle", "cross"}) {
        EXPECT_TRUE(SpriteLibrary::Has(name)) << name;
    }
    for (const char* name : {"monster_wolf", "hand", "Panel", "icon_"}) EXPECT_FALSE(SpriteLibrary::Has(name)) << name;

    IconCanvas canvas(8);
    canvas.Disc(50, 50, 40, Color{1, 0, 0, 1});
    SpriteLibrary::Register("test_disc", SpriteArt{canvas.Finish("test_disc")});
    EXPECT_TRUE(SpriteLibrary::Has("test_disc"));
    ASSERT_NE(SpriteLibrary::Get("test_disc").texture, nullptr);
    EXPECT_EQ(SpriteLibrary::Get("test_disc").texture->width(), 8);
}

// A registered painter makes its picture at the first look-up and never again, also when several
// threads ask for it at once; the name is known before.
TEST(SpriteLibraryTest, APainterRunsOnceAtTheFirstLookUp) {
    std::atomic<int> painted{0};
    SpriteLibrary::RegisterPainter("test_painted", [&painted] {
        ++painted;
        IconCanvas canvas(4);
        return SpriteArt{canvas.Finish("test_painted")};
    });
    EXPECT_TRUE(SpriteLibrary::Has("test_painted"));
    EXPECT_EQ(painted.load(), 0) << "painted before anyone drew it";
    std::vector<std::thread> readers;
    std::vector<const Texture*> seen(4, nullptr);
    for (std::size_t i = 0; i < seen.size(); ++i)
        readers.emplace_back([&seen, i] { seen[i] = SpriteLibrary::Get("test_painted").texture.get(); });
    for (std::thread& t : readers) t.join();
    EXPECT_EQ(painted.load(), 1);
    for (const Texture* t : seen) {
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t, seen[0]) << "two readers got different pictures";
        EXPECT_EQ(t->width(), 4);
    }
}

TEST(IconCanvasTest, LaterShapesBlendOverEarlierOnes) {
    IconCanvas canvas(20);
    canvas.Disc(50, 50, 40, Color{1, 0, 0, 1});
    canvas.Disc(50, 50, 20, Color{0, 0, 1, 1});
    const auto texture = canvas.Finish("t");
    const Color middle = texture->GetPixel(10, 10), ring = texture->GetPixel(10, 3), corner = texture->GetPixel(0, 0);
    EXPECT_GT(middle.b, 0.9f);
    EXPECT_LT(middle.r, 0.1f);
    EXPECT_GT(ring.r, 0.9f);
    EXPECT_FLOAT_EQ(corner.a, 0.0f);
}

}  // namespace
}  // namespace hunt
