/*
 * Checks that fetching a component by interface gives the same pointer as dynamic_cast, both on
 * repeated lookups and with many component types in play. The expected pointers come from the
 * language's own cast, so the tests don't depend on how the types are laid out.
 */
#include <gtest/gtest.h>

#include <utility>

#include "support/SceneFixture.h"

namespace hunt {
namespace {

struct IFirst {
    virtual ~IFirst() = default;
    int first = 1;
};
struct ISecond {
    virtual ~ISecond() = default;
    int second = 2;
};
// Interfaces after the Component base sit at different offsets in each type, so a reused cast that
// kept the wrong offset would hand out a pointer into the middle of another field.
struct Both : Component, IFirst, ISecond {
    double padding = 0.0;
};
struct SecondOnly : Component, ISecond {
    char pad[24] = {};
};

template <int N>
struct Numbered : Component, IFirst {
    // Stores the type's own number, so a result can be traced to the type it came from and a wrong
    // pointer shows as a wrong value.
    Numbered() { first = N; }
};

class ComponentCastTest : public test::SceneFixture {};

TEST_F(ComponentCastTest, CastsToInterfacesMatchDynamicCastAcrossTypesAndRepeats) {
    GameObject& a = Make("a");
    auto& both = a.AddComponent<Both>();
    GameObject& b = Make("b");
    auto& only = b.AddComponent<SecondOnly>();
    // Later rounds repeat lookups already answered, alternating between two types that reach
    // ISecond differently. Failed lookups are repeated too and must stay null.
    for (int round = 0; round < 3; ++round) {
        EXPECT_EQ(a.GetComponent<ISecond>(), dynamic_cast<ISecond*>(&both));
        EXPECT_EQ(b.GetComponent<ISecond>(), dynamic_cast<ISecond*>(&only));
        EXPECT_EQ(a.GetComponent<ISecond>()->second, 2);
        EXPECT_EQ(a.GetComponent<IFirst>(), dynamic_cast<IFirst*>(&both));
        EXPECT_EQ(b.GetComponent<IFirst>(), nullptr);
        EXPECT_EQ(b.GetComponent<Both>(), nullptr);
    }
    const Component* none = nullptr;
    EXPECT_EQ(ComponentCast<const ISecond>(none), nullptr);
    EXPECT_EQ(ComponentCast<const ISecond>(static_cast<const Component*>(&both)), dynamic_cast<const ISecond*>(&both));
}

template <int... N>
void AddNumbered(GameObject& object, std::integer_sequence<int, N...>) {
    (object.AddComponent<Numbered<N>>(), ...);
}

TEST_F(ComponentCastTest, MoreTypesThanTheCacheHoldsStillCastRight) {
    GameObject& object = Make();
    // Creates 48 distinct component types, numbered 0 to 47, on one object.
    AddNumbered(object, std::make_integer_sequence<int, 48>{});
    // The second round asks again after all 48 types have gone through; the results must still
    // come in the order of adding.
    for (int round = 0; round < 2; ++round) {
        const auto found = object.GetComponents<IFirst>();
        ASSERT_EQ(found.size(), 48u);
        for (int i = 0; i < 48; ++i) EXPECT_EQ(found[static_cast<std::size_t>(i)]->first, i);
    }
}

}  // namespace
}  // namespace hunt
