/*
 * Draws random hunt offers from three pools, keeps the list of taken tasks and counts monster and
 * robber levels. Taking a task raises a channel that this object also listens to, and its listener
 * then prunes the finished tasks, so they stay listed until the next task is taken or
 * CheckFinishedTasks is called directly. Copies duplicate the task objects, because the lists hold
 * shared pointers.
 */
#include "game/player/PlayerWorld.h"

#include <algorithm>

#include "engine/math/Random.h"

namespace hunt {

PlayerWorld::PlayerWorld() {
    for (hunt::WorldType world : AllWorldTypes) {
        if (world != hunt::WorldType::Hub && world != hunt::WorldType::Tutorial) {
            worldTypes.push_back(world);
        }
    }
    interestTypes.assign(AllInterestTypes.begin(), AllInterestTypes.end());
    monsterTypes.assign(AllMonsterTypes.begin(), AllMonsterTypes.end());
    Subscribe();
    // The pools must be filled before this call, since GenerateTask draws an index from the size
    // of interestTypes and monsterTypes.
    AvialableTasks.push_back(std::make_shared<TaskData>(GenerateTask(true)));
}

PlayerWorld::PlayerWorld(const PlayerWorld& other)
    : worldTypes(other.worldTypes), interestTypes(other.interestTypes), monsterTypes(other.monsterTypes) {
    // The initialiser list leaves out subscriptions_, so it starts fresh, and without the
    // Subscribe below the copy would not prune its finished tasks.
    CopyStoredFrom(other);
    Subscribe();
}

PlayerWorld& PlayerWorld::operator=(const PlayerWorld& other) {
    if (this != &other) {
        CopyStoredFrom(other);
        worldTypes = other.worldTypes;
        interestTypes = other.interestTypes;
        monsterTypes = other.monsterTypes;
    }
    return *this;
}

void PlayerWorld::Subscribe() {
    subscriptions_.Add(AddedPlayerTaskAction, [this] { CheckFinishedTasks(); });
}

void PlayerWorld::CopyStoredFrom(const PlayerWorld& other) {
    IsUsedTeleportToWitches = other.IsUsedTeleportToWitches;
    IsCompletedSelectTask = other.IsCompletedSelectTask;
    IsCompletedSellResources = other.IsCompletedSellResources;
    // Copying the pointers alone would share the tasks, and finishing one in the copy would finish
    // it in the source too. Both new lists are complete before either member is replaced, so an
    // allocation failure midway leaves the old lists in place.
    std::vector<std::shared_ptr<CurrencyTaskData>> tasks;
    tasks.reserve(other.PlayerTasks.size());
    for (const auto& task : other.PlayerTasks) {
        tasks.push_back(std::make_shared<CurrencyTaskData>(*task));
    }
    std::vector<std::shared_ptr<TaskData>> offers;
    offers.reserve(other.AvialableTasks.size());
    for (const auto& offer : other.AvialableTasks) {
        offers.push_back(std::make_shared<TaskData>(*offer));
    }
    PlayerTasks = std::move(tasks);
    AvialableTasks = std::move(offers);
    RobbersLevel = other.RobbersLevel;
    playerMonsterLevels = other.playerMonsterLevels;
}

int PlayerWorld::GetRandomEnumValue(int _size) {
    // A generator of its own per draw, seeded from the run's one: the same uniform draw as ever,
    // without waiting for the clock to tick over to a new seed.
    RandomGenerator generator(Random::NextSeed());
    return generator.Range(0, _size);
}

TaskData PlayerWorld::GenerateTask(bool _isTutorial) {
    hunt::WorldType world = hunt::WorldType::Tutorial;
    if (!_isTutorial) {
        world = worldTypes[static_cast<std::size_t>(GetRandomEnumValue(static_cast<int>(worldTypes.size())))];
    }
    // The order and number of draws matter for a seeded run: a tutorial task takes two seeds, any
    // other takes three because of the world draw above. One more draw, or another order, changes
    // the offers that follow.
    const hunt::InterestType interest =
        interestTypes[static_cast<std::size_t>(GetRandomEnumValue(static_cast<int>(interestTypes.size())))];
    const hunt::MonsterType monster =
        monsterTypes[static_cast<std::size_t>(GetRandomEnumValue(static_cast<int>(monsterTypes.size())))];
    return TaskData(world, interest, monster, _isTutorial);
}

void PlayerWorld::CheckAvialableTasks(int _targetCount) {
    // With 2 offers and a target of 5 this appends 3; a target at or below the current size, zero
    // or negative included, adds nothing.
    while (static_cast<int>(AvialableTasks.size()) < _targetCount) {
        AvialableTasks.push_back(std::make_shared<TaskData>(GenerateTask(false)));
    }
}

void PlayerWorld::AddPlayerTask(hunt::WorldType _worldType, hunt::InterestType _interestType,
                                hunt::MonsterType _monster) {
    auto task = std::make_shared<CurrencyTaskData>(_worldType, _interestType, _monster, false);
    PlayerTasks.push_back(std::move(task));
    // Raised after the append, so listeners already find the new task in PlayerTasks.
    AddedPlayerTaskAction.Raise();
}

std::shared_ptr<CurrencyTaskData> PlayerWorld::GetCurrencyTaskData() const {
    for (const auto& task : PlayerTasks) {
        // Finished tasks can still sit in front of the current one until the next prune, so they
        // have to be skipped.
        if (!task->IsCompleted) {
            return task;
        }
    }
    return nullptr;
}

void PlayerWorld::CheckFinishedTasks() {
    // Erasing releases only this list's reference; a caller still holding the pointer from
    // GetCurrencyTaskData keeps its task alive.
    std::erase_if(PlayerTasks, [](const std::shared_ptr<CurrencyTaskData>& task) { return task->IsCompleted; });
}

PlayerMonsterLevel* PlayerWorld::GetResourceSet(ResourceType _resourceType) {
    for (PlayerMonsterLevel& level : playerMonsterLevels) {
        if (level.ResourceType == _resourceType) {
            return &level;
        }
    }
    return nullptr;
}

PlayerMonsterLevel& PlayerWorld::AddMonsterLevel(ResourceType _resourceType) {
    PlayerMonsterLevel* level = GetResourceSet(_resourceType);
    if (level == nullptr) {
        // Growing the vector may move its entries, so pointers and references obtained earlier
        // must not be used after this.
        level = &playerMonsterLevels.emplace_back(_resourceType);
    }
    level->AddLevel(1);
    return *level;
}

int PlayerWorld::GetResourceLevel(ResourceType _resourceType) {
    if (const PlayerMonsterLevel* level = GetResourceSet(_resourceType)) {
        return level->Level;
    }
    // Asking about an unknown species writes to the record: the entry is built at 1, AddLevel(1)
    // makes it 2, and later calls find it and return 2 without another step.
    return AddMonsterLevel(_resourceType).Level;
}

void PlayerWorld::AddRobbersLevel() {
    ++RobbersLevel;
    AddedRobbersLevelAction.Raise();
}

bool PlayerWorld::operator==(const PlayerWorld& other) const {
    const auto sameTasks = [](const auto& a, const auto& b) {
        // The four-iterator form returns false for lists of different length instead of running
        // past the shorter one. Dereferencing compares contents, which relies on the lists holding
        // no null entries.
        return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                          [](const auto& x, const auto& y) { return *x == *y; });
    };
    return IsUsedTeleportToWitches == other.IsUsedTeleportToWitches &&
           IsCompletedSelectTask == other.IsCompletedSelectTask &&
           IsCompletedSellResources == other.IsCompletedSellResources && sameTasks(PlayerTasks, other.PlayerTasks) &&
           sameTasks(AvialableTasks, other.AvialableTasks) && RobbersLevel == other.RobbersLevel &&
           playerMonsterLevels == other.playerMonsterLevels;
}

}  // namespace hunt
