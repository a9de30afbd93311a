// The game's icons: each a picture of its own, and served by the sprite library to whatever
// reads content, without anyone registering them first.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/render/SpriteLibrary.h"
#include "game/frame/ContentLoader.h"
#include "game/frame/GameIcons.h"

namespace hunt {
namespace {

struct Look {
    float opaqueShare = 0.0f;  // of the pixels
    int colours = 0;           // distinct coarse colours among opaque pixels
};

Look LookAt(const Texture& t) {
    int opaque = 0;
    std::set<int> colours;
    for (int y = 0; y < t.height(); ++y) {
        for (int x = 0; x < t.width(); ++x) {
            const Color c = t.GetPixel(x, y);
            if (c.a < 0.9f) continue;
            ++opaque;
            colours.insert(static_cast<int>(c.r * 7) * 64 + static_cast<int>(c.g * 7) * 8 + static_cast<int>(c.b * 7));
        }
    }
    return {static_cast<float>(opaque) / static_cast<float>(t.width() * t.height()), static_cast<int>(colours.size())};
}

// A blank square, an empty canvas or a one-colour blob would all read as "no icon" on screen.
TEST(GameIconsTest, EveryIconIsAPictureWithRoomAroundIt) {
    std::set<std::vector<std::uint8_t>> seen;
    for (const NamedIcon& icon : GameIcons::PaintAll(64)) {
        ASSERT_NE(icon.texture, nullptr) << icon.name;
        const Look look = LookAt(*icon.texture);
        EXPECT_GT(look.opaqueShare, 0.15f) << icon.name;
        EXPECT_LT(look.opaqueShare, 0.9f) << icon.name << " fills its square";
        EXPECT_GE(look.colours, 3) << icon.name;
        EXPECT_TRUE(seen.insert(icon.texture->pixels()).second) << icon.name << " looks like another icon";
    }
}

// Content that names an icon reads; a name that is neither an icon of the game nor a shape of
// the engine stops it. The loader registers the icons itself: nothing here calls Register.
TEST(GameIconsTest, ContentMayNameEveryIconAndNothingElse) {
    std::vector<std::string> names;
    for (const NamedIcon& icon : GameIcons::PaintAll(8)) names.push_back(icon.name);
    names.insert(names.end(), {"coin", "panel_rounded"});
    for (const std::string& name : names) {
        const OrderedJson json = {{"icon", name}};
        EXPECT_EQ(ContentNode(json, "enemies.json", "enemyMonsters[0]").SpriteName("icon"), name);
        EXPECT_NE(SpriteLibrary::Get(name).texture, nullptr) << name << " draws as a plain rectangle";
    }
    for (const char* name : {"monster_dragon", "Hand", "icon_bag"}) {
        const OrderedJson json = {{"icon", name}};
        try {
            ContentNode(json, "enemies.json", "enemyMonsters[0]").SpriteName("icon");
            ADD_FAILURE() << name << " was taken";
        } catch (const ContentError& error) {
            EXPECT_EQ(error.entry(), "enemyMonsters[0].icon");
            EXPECT_EQ(error.problem(), std::string("no sprite named '") + name + "' in the sprite library");
        }
    }
}

}  // namespace
}  // namespace hunt
