/*
 * Turns the roster's JSON into a checked EnemiesStorage and answers lookups on it. Load and Parse
 * differ only in where the JSON comes from; both end in FromJson, which fills a local storage and
 * returns it only after duplicates and gaps have been ruled out. The lookups by species go through
 * GetMonsterSet, a linear scan, and fall back to null or an empty value when nothing matches.
 */
#include "game/enemies/EnemiesStorage.h"

#include <limits>
#include <utility>

namespace hunt {

EnemiesStorage EnemiesStorage::Load(const std::filesystem::path& contentDirectory) {
    std::string label;
    const OrderedJson root = ContentLoader::ReadFile(contentDirectory, kFileName, label);
    return FromJson(root, label);
}

EnemiesStorage EnemiesStorage::Parse(std::string_view text, const std::string& label) {
    const OrderedJson root = ContentLoader::ParseText(text, label);
    return FromJson(root, label);
}

EnemiesStorage EnemiesStorage::FromJson(const OrderedJson& root, const std::string& label) {
    const ContentNode rootNode(root, label, "");
    rootNode.ExpectObject({"enemyMonsters", "difficultyColorGradations"});
    EnemiesStorage storage;

    const ContentNode sets = rootNode.ListMember("enemyMonsters");
    for (std::size_t i = 0; i < sets.Size(); ++i) {
        const ContentNode entry = sets.At(i);
        entry.ExpectObject({"type", "monsterName", "monsterDifficultyLevel", "price", "icon"});
        MonsterSet set;
        // The species is read first because the duplicate check needs it. The set is not in the
        // storage yet, so a hit is an earlier entry: with Wolf at entries 0 and 3, the load fails
        // at i = 3.
        set.typeMonster = entry.Enum<MonsterType>("type");
        // Lookups take the first set of a species, so a second one would silently never show.
        if (storage.GetMonsterSet(set.typeMonster) != nullptr) {
            entry.Member("type").Fail(std::string("a second set for ") + ToString(set.typeMonster) +
                                      "; only the first would be used");
        }
        set.MonsterName = entry.String("monsterName");
        set.MonsterDifficultyLevel = entry.Enum<MonsterSet::DifficultyLevel>("monsterDifficultyLevel");
        // Zero is an accepted price; a negative one is not.
        set.Price = entry.Int("price", 0, std::numeric_limits<int>::max());
        set.Icon = Sprite{entry.SpriteName("icon")};
        storage.enemyMonsters.push_back(std::move(set));
    }
    // Task generation draws from every species, and a task without a set has no card to show.
    for (MonsterType type : AllMonsterTypes) {
        // Checked after the loop because entries may come in any order. Together with the
        // duplicate check it leaves exactly one set per species.
        if (storage.GetMonsterSet(type) == nullptr) {
            sets.Fail(std::string("no set for ") + ToString(type) + "; every species needs one");
        }
    }

    const ContentNode gradations = rootNode.ListMember("difficultyColorGradations");
    for (std::size_t i = 0; i < gradations.Size(); ++i) {
        const ContentNode entry = gradations.At(i);
        entry.ExpectObject({"difficultyLevel", "difficultyColor"});
        DifficultyColorGradation gradation;
        gradation.DifficultyLevel = entry.Enum<MonsterSet::DifficultyLevel>("difficultyLevel");
        // Compares with earlier entries only, since this gradation is appended after the loop.
        for (const DifficultyColorGradation& earlier : storage.difficultyColorGradations) {
            if (earlier.DifficultyLevel == gradation.DifficultyLevel) {
                entry.Member("difficultyLevel")
                    .Fail(std::string("a second colour for ") + ToString(gradation.DifficultyLevel) +
                          "; only the first would be used");
            }
        }
        gradation.DifficultyColor = entry.Colour("difficultyColor");
        storage.difficultyColorGradations.push_back(gradation);
    }
    // With only Easy and Normal in the file, Dangerous ends its scan with `found` still false and
    // fails the load.
    for (MonsterSet::DifficultyLevel level : AllDifficultyLevels) {
        bool found = false;
        for (const DifficultyColorGradation& gradation : storage.difficultyColorGradations) {
            found = found || gradation.DifficultyLevel == level;
        }
        if (!found) gradations.Fail(std::string("no colour for ") + ToString(level));
    }
    return storage;
}

// Matches on Type(), which SetMonsterTemplates can change, so a set is found under its new species
// afterwards. The pointer leads into `enemyMonsters` and dangles once that vector reallocates.
const MonsterSet* EnemiesStorage::GetMonsterSet(MonsterType _type) const {
    for (const MonsterSet& set : enemyMonsters) {
        if (set.Type() == _type) return &set;
    }
    return nullptr;
}

MonsterSet* EnemiesStorage::GetMonsterSet(MonsterType _type) {
    // as_const picks the const overload; without it this would call itself forever. Casting const
    // away is sound because this object is not const here.
    return const_cast<MonsterSet*>(std::as_const(*this).GetMonsterSet(_type));
}

const Template* EnemiesStorage::GetEnemyMonsterByType(MonsterType _type) const {
    const MonsterSet* set = GetMonsterSet(_type);
    // Non-null only says that the set exists; the template it points to may still be empty.
    return set != nullptr ? &set->EnemyMonster : nullptr;
}

const Template* EnemiesStorage::GetMonsterHelperByType(MonsterType _type) const {
    const MonsterSet* set = GetMonsterSet(_type);
    return set != nullptr ? &set->Helper : nullptr;
}

Sprite EnemiesStorage::GetMonsterIcon(MonsterType _type) const {
    const MonsterSet* set = GetMonsterSet(_type);
    return set != nullptr ? set->Icon : Sprite{};
}

std::string EnemiesStorage::GetMonsterName(MonsterType _type) const {
    const MonsterSet* set = GetMonsterSet(_type);
    return set != nullptr ? set->MonsterName : std::string();
}

Color EnemiesStorage::GetDifficultyColor(MonsterSet::DifficultyLevel difficultyLevel) const {
    for (const DifficultyColorGradation& gradation : difficultyColorGradations) {
        if (gradation.DifficultyLevel == difficultyLevel) return gradation.DifficultyColor;
    }
    // Not reached for the three levels after FromJson, which demands a colour for each; it serves
    // a storage filled in another way.
    return Color::white();
}

}  // namespace hunt
