/*
 * Checks the enum traits, which turn an enum's values into numbers and names and back, both at run
 * time and in constant expressions. A table written by hand pins the spelling and order of the
 * game enums, and a typed suite takes the same enums through round trips and inputs that must be
 * refused. Sparse, made for these tests, covers what the contiguous game enums cannot show. The
 * traits take an enum's members from its EnumMembers specialisation; a new game enum also needs a
 * row in the table and a place in the typed list to be tested.
 */
#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <cstdint>
#include <optional>
#include <string>

#include "game/types/CameraType.h"
#include "game/types/EnumTraits.h"
#include "game/types/HeroToolType.h"
#include "game/types/InterestType.h"
#include "game/types/LevelResult.h"
#include "game/types/MonsterType.h"
#include "game/types/ParticleType.h"
#include "game/types/PlayerPropertyType.h"
#include "game/types/ResourceType.h"
#include "game/types/SoundType.h"
#include "game/types/UIPanelType.h"
#include "game/types/UpgradeType.h"
#include "game/types/WorldType.h"

namespace hunt {

namespace test {
// Negative and with gaps: a shape none of the game's enums has, which the traits still handle.
enum class Sparse { Low = -3, Zero = 0, High = 7 };
}  // namespace test
using test::Sparse;

// Has to stand before the first use of EnumTraits<Sparse>, because a template cannot be
// specialised after it has been instantiated for that type.
template <>
struct EnumMembers<Sparse> {
    // Listed in rising order, -3, 0, 7. Positions count from 0 and are not the numbers: High has
    // the number 7 but the position 2.
    static constexpr std::array<EnumMember<Sparse>, 3> kMembers{{
        {Sparse::Low, "Low"},
        {Sparse::Zero, "Zero"},
        {Sparse::High, "High"},
    }};
};

namespace {

// Joins the names in the order of kValues, so one string comparison catches a misspelt, missing,
// added or moved value. Win and Lose swapped would give "Lose Win" and fail.
template <class E>
std::string Names() {
    std::string names;
    for (E value : EnumTraits<E>::kValues) {
        names += (names.empty() ? "" : " ") + std::string(EnumTraits<E>::Name(value));
    }
    return names;
}

// Content files and the save tools spell the values this way, and the record stores their
// positions: a name misspelt or a value moved breaks files already written.
TEST(EnumTraits, EveryGameEnumNamesItsValuesInOrder) {
    // The expected strings are written out, not derived from the enums, so a change to an enum
    // fails here until someone also changes its row.
    const struct {
        const char* enumName;
        std::string names;
        const char* expected;
    } cases[] = {
        {"ResourceType", Names<ResourceType>(), "Coin Cyclop_Head Deer_Head Demon_Head Wolf_Head"},
        {"WorldType", Names<WorldType>(), "Hub Level_01 Level_02 Level_03 Level_04 Tutorial"},
        {"MonsterType", Names<MonsterType>(), "Wolf Demon Deer Cyclop"},
        {"InterestType", Names<InterestType>(), "Cart Chest Animals Bodies"},
        {"PlayerPropertyType", Names<PlayerPropertyType>(), "AttackForce FindRange BagSize"},
        {"UIPanelType", Names<UIPanelType>(),
         "None LevelResult Promo Game UpgradeBuild ChangeLocation MiniGame SelectTasks Death"},
        {"LevelResult", Names<LevelResult>(), "Win Lose"},
        {"UpgradeType", Names<UpgradeType>(), "Upgrade Personal"},
        {"HeroToolType", Names<HeroToolType>(), "None Sword Dandruff"},
        {"SoundType", Names<SoundType>(),
         "None ButtonClick MainMelody PickOre PickTrash PickRock PickCrystal PickCocoon AxeWood AxeMushrooms "
         "StartSpidersBattle HitToSpider BuildUpgrade"},
        {"ParticleType", Names<ParticleType>(), "WitchHit WitchDestruct FireExplosition PlayerUpgrade"},
        {"CameraType", Names<CameraType>(), "GameCamera MiniGame Store Board"},
        {"FollowType", Names<FollowType>(), "All Follow LookAt"},
        {"ShakeType", Names<ShakeType>(), "InAim Damaged TurrelShoot"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.names, c.expected) << c.enumName;
    }
}

// Empty on purpose: the typed suite needs a fixture template, and each type in the list below gets
// its own run of the test.
template <class E>
class GameEnum : public ::testing::Test {};

using GameEnums =
    ::testing::Types<ResourceType, WorldType, MonsterType, InterestType, PlayerPropertyType, UIPanelType, LevelResult,
                     UpgradeType, HeroToolType, SoundType, ParticleType, CameraType, FollowType, ShakeType>;
TYPED_TEST_SUITE(GameEnum, GameEnums);

TYPED_TEST(GameEnum, NumbersAndNamesLeadBackToTheSameValueAndNothingElseIsAccepted) {
    using E = TypeParam;
    using Traits = EnumTraits<E>;
    // The record's reader states the range as first..last, so a gap would let it accept a
    // number the game does not have.
    EXPECT_TRUE(Traits::kContiguous);
    EXPECT_EQ(Traits::ToInt(Traits::kFirst), 0) << "the game counts every enum from 0";
    for (E value : Traits::kValues) {
        SCOPED_TRACE(Traits::Name(value));
        EXPECT_EQ(Traits::FromInt(Traits::ToInt(value)), value);
        EXPECT_EQ(Traits::FromName(Traits::Name(value)), value);
        // Some enums may have no ToString. The requires expression drops the check for those at
        // compile time; where the function exists, it must agree with the traits.
        if constexpr (requires { ToString(value); }) {
            EXPECT_STREQ(ToString(value), Traits::Name(value));
        }
    }

    // The nearest numbers outside the range. WorldType runs from 0 to 5, so these are -1 and 6.
    const std::int64_t below = Traits::ToInt(Traits::kFirst) - 1;
    const std::int64_t above = Traits::ToInt(Traits::kLast) + 1;
    EXPECT_EQ(Traits::FromInt(below), std::nullopt);
    EXPECT_EQ(Traits::FromInt(above), std::nullopt);
    // Cut down to 32 bits, 2^32 becomes 0, which is the first value of each of these enums. The
    // range must therefore be checked before the number is narrowed.
    EXPECT_EQ(Traits::FromInt(std::int64_t{1} << 32), std::nullopt) << "no wrap-around into int";
    // A value of the enum's type that no member has, as a damaged number would give. Asking for
    // its name must yield "?" and not read past the end of the table.
    const E outside = static_cast<E>(above);
    EXPECT_FALSE(Traits::Has(outside));
    EXPECT_STREQ(Traits::Name(outside), "?");
    if constexpr (requires { ToString(outside); }) {
        EXPECT_STREQ(ToString(outside), "?");
    }

    const std::string first = Traits::Name(Traits::kFirst);
    std::string lower = first;
    // The cast to unsigned char is needed because tolower is undefined for negative values other
    // than EOF, and plain char may be signed. The check below relies on the first name having a
    // capital letter, or the lowered name would be the same, valid one.
    for (char& ch : lower) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    EXPECT_EQ(Traits::FromName(lower), std::nullopt) << "case matters";
    EXPECT_EQ(Traits::FromName(first + " "), std::nullopt);
    EXPECT_EQ(Traits::FromName(""), std::nullopt);
    EXPECT_EQ(Traits::FromName("?"), std::nullopt) << "the name of an unknown value is no value";
}

TEST(EnumTraits, AnEnumWithGapsRefusesTheNumbersBetweenItsValues) {
    using Traits = EnumTraits<Sparse>;
    EXPECT_FALSE(Traits::kContiguous);
    EXPECT_EQ(Traits::kFirst, Sparse::Low);
    EXPECT_EQ(Traits::kLast, Sparse::High);
    EXPECT_EQ(Traits::FromInt(-3), Sparse::Low);
    EXPECT_EQ(Traits::FromInt(7), Sparse::High);
    // Takes both ends of the gap from -3 to 0, both ends of the gap from 0 to 7, and the number
    // just past the last value.
    for (std::int64_t gap : {-2, -1, 1, 6, 8}) {
        EXPECT_EQ(Traits::FromInt(gap), std::nullopt) << gap;
    }
    EXPECT_STREQ(Traits::Name(Sparse::Zero), "Zero");
    EXPECT_STREQ(Traits::Name(static_cast<Sparse>(1)), "?");
    EXPECT_EQ(Traits::IndexOf(Sparse::High), 2u);
}

// Usable where the game needs constants (array sizes, static checks), not only at run time.
static_assert(EnumTraits<WorldType>::kCount == 6);
static_assert(EnumTraits<WorldType>::FromName("Level_03") == WorldType::Level_03);
// Four monsters are numbered 0 to 3, so 4 is the first number refused.
static_assert(!EnumTraits<MonsterType>::FromInt(4).has_value());
static_assert(AllResourceTypes.size() == 5 && AllResourceTypes[4] == ResourceType::Wolf_Head);

}  // namespace
}  // namespace hunt
