// The hunting progress of the player: tasks offered on the board (AvialableTasks), tasks taken
// (PlayerTasks; the first unfinished one is the current hunt), a level per monster species, the
// robbers level and three one-way flags of the first hunt's guided steps. Generates random tasks.
//
// Stored record inside PlayerData. Every PlayerWorld listens to AddedPlayerTaskAction from its
// construction to its destruction and then drops the finished tasks of its own list; a copy
// listens on its own. A new record (and a record about to be read) offers one tutorial task.
// Task generation draws from generators seeded from the run's random generator, so a seeded run
// offers the same tasks every time.
#pragma once

#include <memory>
#include <vector>

#include "engine/signal/Subscriptions.h"
#include "game/events/PlayerWorldEvents.h"
#include "game/player/CurrencyTaskData.h"
#include "game/player/PlayerMonsterLevel.h"
#include "game/player/TaskData.h"

namespace hunt {

class PlayerWorld : public PlayerWorldEvents {
public:
    // ---- stored, in stored order ----
    /// The player has used a teleport to a location at least once.
    bool IsUsedTeleportToWitches = false;
    /// The player has taken a task from the board at least once.
    bool IsCompletedSelectTask = false;
    /// The player has sold at a buyer at least once.
    bool IsCompletedSellResources = false;
    /// Taken tasks in the order taken. Never null entries.
    std::vector<std::shared_ptr<CurrencyTaskData>> PlayerTasks;
    /// Offered tasks. Never null entries.
    std::vector<std::shared_ptr<TaskData>> AvialableTasks;
    /// One step up per robber killed.
    int RobbersLevel = 0;
    /// One entry per species met, created on first use.
    std::vector<PlayerMonsterLevel> playerMonsterLevels;

    // ---- not stored: what task generation draws from ----
    /// Every world but Hub and Tutorial, in enumeration order.
    std::vector<hunt::WorldType> worldTypes;
    std::vector<hunt::InterestType> interestTypes;
    std::vector<hunt::MonsterType> monsterTypes;

    PlayerWorld();
    /// Copies hold their own tasks (deep copies) and their own subscription.
    PlayerWorld(const PlayerWorld& other);
    PlayerWorld& operator=(const PlayerWorld& other);

    /// A new offered task: world Tutorial for the tutorial, else one of worldTypes; point of
    /// interest and monster drawn uniformly.
    TaskData GenerateTask(bool _isTutorial);
    /// Appends generated tasks until AvialableTasks holds `_targetCount`; never removes.
    void CheckAvialableTasks(int _targetCount);
    /// Takes a task: a new CurrencyTaskData (whose constructor raises its two channels) appended to
    /// PlayerTasks, then AddedPlayerTaskAction. The board removes the offer itself.
    void AddPlayerTask(hunt::WorldType _worldType, hunt::InterestType _interestType, hunt::MonsterType _monster);
    /// The first unfinished taken task (the current hunt), or null.
    std::shared_ptr<CurrencyTaskData> GetCurrencyTaskData() const;
    int PlayerTasksCount() const { return static_cast<int>(PlayerTasks.size()); }
    /// Drops every finished task from PlayerTasks, keeping the order of the others.
    void CheckFinishedTasks();

    /// The level entry of that head type, or null. Valid until an entry is added.
    PlayerMonsterLevel* GetResourceSet(ResourceType _resourceType);
    /// One level up for the species, creating its entry at level 1 first when missing.
    PlayerMonsterLevel& AddMonsterLevel(ResourceType _resourceType);
    /// The species' level; asking about a species never met creates it at level 2 (via AddMonsterLevel).
    int GetResourceLevel(ResourceType _resourceType);
    /// RobbersLevel up by one, then AddedRobbersLevelAction.
    void AddRobbersLevel();

    void SetCompletedSelectTask() { IsCompletedSelectTask = true; }
    void SetCompletedSellResources() { IsCompletedSellResources = true; }
    void SetCompletedTeleportTask() { IsUsedTeleportToWitches = true; }

    /// Same stored contents (tasks compared by value).
    bool operator==(const PlayerWorld& other) const;

private:
    /// Uniform in 0.._size-1, from a fresh generator seeded from the run's generator.
    static int GetRandomEnumValue(int _size);
    void Subscribe();
    void CopyStoredFrom(const PlayerWorld& other);

    // Made fresh for every copy: a copy listens on its own and an assignment keeps its listener.
    Subscriptions subscriptions_{this};
};

}  // namespace hunt
