/*
 * Checks the render components through the state they expose, with no window attached: material
 * ownership on mesh renderers, the lists kept by the scene's renderer, world bounds, line ribbons
 * and the height falloff of shadow blobs. Except for the blob test, each case builds objects
 * through the scene fixture and reads results back from the component or from SceneRenderer. The
 * ribbon cases pass in a camera position and direction by hand, so vertex positions, colours and
 * texture coordinates can be checked as plain numbers.
 */
#include <gtest/gtest.h>

#include "engine/math/Rotation.h"
#include "engine/math/Vector.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/ShadowBlob.h"
#include "support/SceneFixture.h"

namespace hunt {
namespace {

class RenderComponentsTest : public test::SceneFixture {};

TEST_F(RenderComponentsTest, MaterialIsAPrivateCopyAndSharedMaterialIsShared) {
    auto wood = Material::Create("Wood", Color::FromHex(0x8B5A2B));
    auto& a = Make("a").AddComponent<MeshRenderer>(Mesh::Box());
    auto& b = Make("b").AddComponent<MeshRenderer>(Mesh::Box());
    a.SetSharedMaterial(wood);
    b.SetSharedMaterial(wood);

    // The first material() call swaps the shared material in this renderer for a copy it owns. The
    // later checks on sharedMaterial() and instanceOwner() depend on that swap having happened.
    a.material().SetColor("_Color", Color::red());
    EXPECT_EQ(a.material().color, Color::red());
    EXPECT_EQ(&a.material(), &a.material()) << "the copy is made once";
    EXPECT_EQ(b.sharedMaterial()->color, Color::FromHex(0x8B5A2B)) << "tinting one leaves the others";
    EXPECT_EQ(wood->color, Color::FromHex(0x8B5A2B));
    EXPECT_NE(a.sharedMaterial(), wood);
    EXPECT_EQ(a.sharedMaterial()->instanceOwner(), &a);

    b.sharedMaterial()->color = Color::green();  // editing the shared one reaches every user
    EXPECT_EQ(wood->color, Color::green());

    // The reference points at the copy made above. Setting "_EmissionColor" by name must reach the
    // emission field, while the other two values are read back by name; an unknown colour name
    // reads as black.
    Material& m = a.material();
    m.SetColor("_EmissionColor", Color::white());
    m.SetColor("_OutlineColor", Color::blue());
    m.SetFloat("_Glossiness", 0.25f);
    EXPECT_EQ(m.emission, Color::white());
    EXPECT_EQ(m.GetColor("_OutlineColor"), Color::blue());
    EXPECT_FLOAT_EQ(m.GetFloat("_Glossiness"), 0.25f);
    EXPECT_TRUE(m.HasProperty("_Color"));
    EXPECT_FALSE(m.HasProperty("_Missing"));
    EXPECT_EQ(m.GetColor("_Missing"), Color::black());

    auto& bare = Make("bare").AddComponent<MeshRenderer>();
    EXPECT_EQ(bare.material().color, Color::white()) << "a renderer without materials gets a default copy";
    auto& multi = Make("multi").AddComponent<MeshRenderer>(Mesh::Box());
    // The same material fills both slots, so two different results show that copies are made per
    // slot and not per distinct material.
    multi.sharedMaterials = {wood, wood};
    auto copies = multi.materials();
    ASSERT_EQ(copies.size(), 2u);
    EXPECT_NE(copies[0], copies[1]) << "each slot gets its own copy";
}

TEST_F(RenderComponentsTest, RenderersListThemselvesWhileEnabled) {
    GameObject& go = Make("thing");
    auto& r = go.AddComponent<MeshRenderer>(Mesh::Box());
    go.AddComponent<ShadowBlob>();
    SceneRenderer& sr = scene->GetSystem<SceneRenderer>();
    EXPECT_EQ(sr.renderers().size(), 1u);
    EXPECT_EQ(sr.shadowBlobs().size(), 1u);
    EXPECT_FALSE(sr.attached());
    // Disabling the component takes only the renderer off its list; deactivating the object below
    // takes off the blob, whose own flag was never touched.
    r.SetEnabled(false);
    EXPECT_TRUE(sr.renderers().empty());
    go.SetActive(false);
    EXPECT_TRUE(sr.shadowBlobs().empty());
    go.SetActive(true);
    // The renderer was switched off by its own flag as well as through its object, so both are
    // restored before the count is checked again.
    r.SetEnabled(true);
    Frames(2);  // headless: the render step draws nothing and must not fail
    EXPECT_EQ(sr.renderers().size(), 1u);
    std::string error;
    // With no window attached, a screenshot must report failure through its return value and fill
    // in the reason.
    EXPECT_FALSE(sr.Screenshot("/tmp/never.png", &error));
    EXPECT_FALSE(error.empty());
}

TEST_F(RenderComponentsTest, MeshBoundsFollowTheTransform) {
    // Half sizes are 1, 0.5 and 0.5. A quarter turn about Y swaps the X and Z extents, giving 0.5
    // along X and 1 along Z around the moved centre.
    auto& r = Make("box").AddComponent<MeshRenderer>(Mesh::Box({2, 1, 1}));
    r.transform().SetPosition({5, 0, 0});
    r.transform().SetRotation(AngleAxis(90.0f, kVector3Up));
    const Bounds b = r.bounds();
    EXPECT_NEAR(b.center().x, 5.0f, 1e-5f);
    EXPECT_NEAR(b.max.x - b.center().x, 0.5f, 1e-5f) << "turned a quarter, the long side lies along Z";
    EXPECT_NEAR(b.max.z - b.center().z, 1.0f, 1e-5f);
}

TEST_F(RenderComponentsTest, LineRibbonWidthColourAndTextureCoordinates) {
    auto& line = Make("line").AddComponent<LineRenderer>();
    line.SetPositions({{0, 0, 0}, {2, 0, 0}, {4, 0, 0}});
    line.SetWidths(1.0f, 0.5f);
    line.SetColors(Color::red(), Color(0, 0, 1, 0));
    line.textureMode = LineTextureMode::Tile;
    line.textureScale = {0.5f, 1.0f};
    line.textureOffset = {0.25f, 0.0f};

    std::vector<RibbonVertex> v;
    // Seen from straight above: the ribbon spreads across Z.
    line.BuildRibbon({2, 10, 0}, kVector3Down, true, v);
    // Each point gives two vertices, one per edge: 0 and 1 belong to the first point, 4 and 5 to
    // the last.
    ASSERT_EQ(v.size(), 6u);
    EXPECT_NEAR(Distance(v[0].position, v[1].position), 1.0f, 1e-4f);
    EXPECT_NEAR(Distance(v[4].position, v[5].position), 0.5f, 1e-4f);
    EXPECT_NEAR(v[0].position.y, 0.0f, 1e-5f);
    EXPECT_NEAR(std::abs(v[0].position.z - v[1].position.z), 1.0f, 1e-4f);
    EXPECT_EQ(v[0].color, Color::red());
    EXPECT_NEAR(v[5].color.a, 0.0f, 1e-5f);
    EXPECT_NEAR(v[2].color.r, 0.5f, 1e-4f) << "halfway along, halfway through the gradient";
    // Tile: u counts metres, then scale and offset apply.
    EXPECT_NEAR(v[0].uv.x, 0.25f, 1e-5f);
    // The last point lies 4 metres along, so u is 4 * 0.5 + 0.25 = 2.25.
    EXPECT_NEAR(v[4].uv.x, 4.0f * 0.5f + 0.25f, 1e-5f);
    EXPECT_FLOAT_EQ(v[1].uv.y - v[0].uv.y, 1.0f);

    line.textureMode = LineTextureMode::Stretch;
    // The vector still holds the previous ribbon, so BuildRibbon must replace its contents;
    // appended vertices would leave the old 2.25 at index 4. Stretch runs u from 0 to 1 over the
    // whole line, which makes the end 0.75.
    line.BuildRibbon({2, 10, 0}, kVector3Down, true, v);
    EXPECT_NEAR(v[4].uv.x, 1.0f * 0.5f + 0.25f, 1e-5f);

    // Lying on the ground (TransformZ with the object facing up) ignores the camera.
    line.alignment = LineAlignment::TransformZ;
    line.transform().SetRotation(LookRotation(kVector3Up, kVector3Forward));
    // Seen from the side, a ribbon turned towards the camera would spread along Y and put this
    // vertex half a metre off the ground.
    line.BuildRibbon({0, 0, -10}, kVector3Forward, true, v);
    EXPECT_NEAR(v[0].position.y, 0.0f, 1e-5f);

    line.SetPositionCount(1);
    line.BuildRibbon({0, 10, 0}, kVector3Down, true, v);
    EXPECT_TRUE(v.empty()) << "one point is no line";
}

TEST_F(RenderComponentsTest, LocalSpaceLineMovesWithItsObject) {
    auto& line = Make("line").AddComponent<LineRenderer>();
    line.useWorldSpace = false;
    line.SetPositions({{0, 0, 0}, {1, 0, 0}});
    line.transform().SetPosition({0, 0, 7});
    std::vector<RibbonVertex> v;
    line.BuildRibbon({0, 10, 7}, kVector3Down, true, v);
    ASSERT_EQ(v.size(), 4u);
    // Averaging the two edge vertices cancels the width and leaves the centre line, at local z 0
    // plus the object's 7.
    EXPECT_NEAR((v[0].position.z + v[1].position.z) * 0.5f, 7.0f, 1e-4f);
}

TEST(ShadowBlobTest, ShrinksAndFadesWithHeight) {
    ShadowBlob blob;
    EXPECT_FLOAT_EQ(blob.RadiusAt(0.0f), blob.radius);
    EXPECT_FLOAT_EQ(blob.OpacityAt(-1.0f), blob.opacity) << "below ground counts as on it";
    EXPECT_LT(blob.RadiusAt(2.0f), blob.radius);
    // fadeHeight is the height at which half the opacity is left, not where the blob disappears.
    EXPECT_NEAR(blob.OpacityAt(blob.fadeHeight), blob.opacity * 0.5f, 1e-6f);
    EXPECT_GT(blob.RadiusAt(100.0f), 0.0f);
}

}  // namespace
}  // namespace hunt
