#include "game/player/PlayerDataJson.h"

#include <utility>

namespace hunt {

namespace K = PlayerDataKeys;

namespace {

// ---------------------------------------------------------------- writing

OrderedJson Write(const JsonDateTime& instant) {
    OrderedJson out = OrderedJson::object();
    out[K::Value] = instant.value;
    return out;
}

OrderedJson Write(const InventoryItem& item) {
    OrderedJson out = OrderedJson::object();
    out[K::ResourceType] = static_cast<int>(item.ResourceType);
    out[K::Count] = item.Count;
    out[K::Total] = item.Total;
    out[K::TotalPrice] = item.TotalPrice;
    return out;
}

OrderedJson Write(const PlayerInventory& inventory) {
    OrderedJson items = OrderedJson::array();
    for (const InventoryItem& item : inventory.inventoryItems) {
        items.push_back(Write(item));
    }
    OrderedJson out = OrderedJson::object();
    out[K::InventoryItems] = std::move(items);
    return out;
}

OrderedJson Write(const PlayerPropertyValue& value) {
    OrderedJson out = OrderedJson::object();
    out[K::PlayerPropertyType] = static_cast<int>(value.PlayerPropertyType);
    out[K::Level] = value.Level;
    return out;
}

OrderedJson Write(const PlayerPropertiesValues& values) {
    OrderedJson list = OrderedJson::array();
    for (const PlayerPropertyValue& value : values.playerPropertyValues) {
        list.push_back(Write(value));
    }
    OrderedJson out = OrderedJson::object();
    out[K::PlayerPropertyValues] = std::move(list);
    return out;
}

void WriteTaskMembers(const TaskData& task, OrderedJson& out) {
    out[K::WorldType] = static_cast<int>(task.WorldType);
    out[K::PointOfInterest] = static_cast<int>(task.PointOfInterest);
    out[K::MonsterType] = static_cast<int>(task.MonsterType);
    out[K::IsTutorial] = task.IsTutorial;
}

OrderedJson Write(const TaskData& task) {
    OrderedJson out = OrderedJson::object();
    WriteTaskMembers(task, out);
    return out;
}

OrderedJson Write(const CurrencyTaskData& task) {
    OrderedJson out = OrderedJson::object();
    WriteTaskMembers(task, out);  // the base record's members come first
    out[K::IsCompleted] = task.IsCompleted;
    return out;
}

OrderedJson Write(const PlayerMonsterLevel& level) {
    OrderedJson out = OrderedJson::object();
    out[K::ResourceType] = static_cast<int>(level.ResourceType);
    out[K::Level] = level.Level;
    return out;
}

OrderedJson Write(const PlayerWorld& world) {
    OrderedJson tasks = OrderedJson::array();
    for (const auto& task : world.PlayerTasks) {
        tasks.push_back(Write(*task));
    }
    OrderedJson offers = OrderedJson::array();
    for (const auto& offer : world.AvialableTasks) {
        offers.push_back(Write(*offer));
    }
    OrderedJson levels = OrderedJson::array();
    for (const PlayerMonsterLevel& level : world.playerMonsterLevels) {
        levels.push_back(Write(level));
    }
    OrderedJson out = OrderedJson::object();
    out[K::IsUsedTeleportToWitches] = world.IsUsedTeleportToWitches;
    out[K::IsCompletedSelectTask] = world.IsCompletedSelectTask;
    out[K::IsCompletedSellResources] = world.IsCompletedSellResources;
    out[K::PlayerTasks] = std::move(tasks);
    out[K::AvialableTasks] = std::move(offers);
    out[K::RobbersLevel] = world.RobbersLevel;
    out[K::PlayerMonsterLevels] = std::move(levels);
    return out;
}

OrderedJson Write(const PlayerBuildings& buildings) {
    OrderedJson smithy = OrderedJson::object();
    smithy[K::IsBuyed] = buildings.SmithyData.IsBuyed;
    smithy[K::CollectedCoins] = buildings.SmithyData.CollectedCoins;
    OrderedJson out = OrderedJson::object();
    out[K::SmithyData] = std::move(smithy);
    return out;
}

// ---------------------------------------------------------------- reading

// Where in the record the reader is, so a warning names the member by its full path.
class Reader {
public:
    Reader(std::vector<std::string>& warnings, std::string prefix)
        : warnings_(warnings), prefix_(std::move(prefix)) {}

    Reader Child(std::string_view segment) const { return Reader(warnings_, prefix_ + std::string(segment) + "."); }

    template <class T>
    void Field(const OrderedJson& obj, const char* key, T& out) const {
        std::vector<std::string> local;
        ReadField(obj, key, out, &local);
        Keep(local);
    }

    template <class E>
    void Enum(const OrderedJson& obj, const char* key, E& out, E first, E last) const {
        std::vector<std::string> local;
        ReadEnumField(obj, key, out, first, last, &local);
        Keep(local);
    }

    const OrderedJson* Object(const OrderedJson& obj, const char* key) const {
        std::vector<std::string> local;
        const OrderedJson* found = FindObjectField(obj, key, &local);
        Keep(local);
        return found;
    }

    const OrderedJson* Array(const OrderedJson& obj, const char* key) const {
        std::vector<std::string> local;
        const OrderedJson* found = FindArrayField(obj, key, &local);
        Keep(local);
        return found;
    }

    void Warn(const std::string& message) const { warnings_.push_back(prefix_ + message); }

private:
    void Keep(const std::vector<std::string>& local) const {
        for (const std::string& warning : local) {
            warnings_.push_back(prefix_ + warning);
        }
    }

    std::vector<std::string>& warnings_;
    std::string prefix_;
};

// A list of records: each element is read over a default element. The list replaces `out` only
// when every element is an object, as lists of plain values do.
template <class Element, class Stored, class ReadElement, class Wrap>
void ReadList(const OrderedJson& obj, const char* key, std::vector<Stored>& out, const Reader& reader,
              ReadElement readElement, Wrap wrap) {
    const OrderedJson* list = reader.Array(obj, key);
    if (list == nullptr) {
        return;
    }
    std::vector<Stored> items;
    items.reserve(list->size());
    for (std::size_t i = 0; i < list->size(); ++i) {
        const OrderedJson& element = (*list)[i];
        const std::string where = std::string(key) + "[" + std::to_string(i) + "]";
        if (!element.is_object()) {
            reader.Warn(std::string(key) + ": expected list of objects, got " + element.type_name() + " at [" +
                        std::to_string(i) + "]");
            return;
        }
        Element item{};
        readElement(element, item, reader.Child(where));
        items.push_back(wrap(std::move(item)));
    }
    out = std::move(items);
}

void Read(const OrderedJson& obj, JsonDateTime& out, const Reader& reader) {
    reader.Field(obj, K::Value, out.value);
}

void ReadInstant(const OrderedJson& obj, const char* key, JsonDateTime& out, const Reader& reader) {
    if (const OrderedJson* instant = reader.Object(obj, key)) {
        Read(*instant, out, reader.Child(key));
    }
}

void Read(const OrderedJson& obj, InventoryItem& out, const Reader& reader) {
    reader.Enum(obj, K::ResourceType, out.ResourceType, ResourceType::Coin, ResourceType::Wolf_Head);
    reader.Field(obj, K::Count, out.Count);
    reader.Field(obj, K::Total, out.Total);
    reader.Field(obj, K::TotalPrice, out.TotalPrice);
}

void Read(const OrderedJson& obj, PlayerInventory& out, const Reader& reader) {
    ReadList<InventoryItem>(obj, K::InventoryItems, out.inventoryItems, reader,
                            [](const OrderedJson& o, InventoryItem& item, const Reader& r) { Read(o, item, r); },
                            [](InventoryItem&& item) { return std::move(item); });
}

void Read(const OrderedJson& obj, PlayerPropertyValue& out, const Reader& reader) {
    reader.Enum(obj, K::PlayerPropertyType, out.PlayerPropertyType, PlayerPropertyType::AttackForce,
                PlayerPropertyType::BagSize);
    reader.Field(obj, K::Level, out.Level);
}

void Read(const OrderedJson& obj, PlayerPropertiesValues& out, const Reader& reader) {
    ReadList<PlayerPropertyValue>(
        obj, K::PlayerPropertyValues, out.playerPropertyValues, reader,
        [](const OrderedJson& o, PlayerPropertyValue& value, const Reader& r) { Read(o, value, r); },
        [](PlayerPropertyValue&& value) { return std::move(value); });
    // The lookups answer the start level for a missing property; say so, since the stored list
    // should always name all three.
    for (PlayerPropertyType type : AllPlayerPropertyTypes) {
        bool found = false;
        for (const PlayerPropertyValue& value : out.playerPropertyValues) {
            found = found || value.PlayerPropertyType == type;
        }
        if (!found) {
            reader.Warn(std::string(K::PlayerPropertyValues) + ": no entry for " + ToString(type) +
                        ", which reads as level " + std::to_string(PlayerPropertiesValues::kStartLevel));
        }
    }
}

void ReadTaskMembers(const OrderedJson& obj, TaskData& out, const Reader& reader) {
    reader.Enum(obj, K::WorldType, out.WorldType, WorldType::Hub, WorldType::Tutorial);
    reader.Enum(obj, K::PointOfInterest, out.PointOfInterest, InterestType::Cart, InterestType::Bodies);
    reader.Enum(obj, K::MonsterType, out.MonsterType, MonsterType::Wolf, MonsterType::Cyclop);
    reader.Field(obj, K::IsTutorial, out.IsTutorial);
}

void Read(const OrderedJson& obj, PlayerMonsterLevel& out, const Reader& reader) {
    reader.Enum(obj, K::ResourceType, out.ResourceType, ResourceType::Coin, ResourceType::Wolf_Head);
    reader.Field(obj, K::Level, out.Level);
}

void Read(const OrderedJson& obj, PlayerWorld& out, const Reader& reader) {
    reader.Field(obj, K::IsUsedTeleportToWitches, out.IsUsedTeleportToWitches);
    reader.Field(obj, K::IsCompletedSelectTask, out.IsCompletedSelectTask);
    reader.Field(obj, K::IsCompletedSellResources, out.IsCompletedSellResources);
    ReadList<CurrencyTaskData>(
        obj, K::PlayerTasks, out.PlayerTasks, reader,
        [](const OrderedJson& o, CurrencyTaskData& task, const Reader& r) {
            ReadTaskMembers(o, task, r);
            r.Field(o, K::IsCompleted, task.IsCompleted);  // stays true (finished) when missing
        },
        [](CurrencyTaskData&& task) { return std::make_shared<CurrencyTaskData>(std::move(task)); });
    ReadList<TaskData>(
        obj, K::AvialableTasks, out.AvialableTasks, reader,
        [](const OrderedJson& o, TaskData& task, const Reader& r) { ReadTaskMembers(o, task, r); },
        [](TaskData&& task) { return std::make_shared<TaskData>(std::move(task)); });
    reader.Field(obj, K::RobbersLevel, out.RobbersLevel);
    ReadList<PlayerMonsterLevel>(
        obj, K::PlayerMonsterLevels, out.playerMonsterLevels, reader,
        [](const OrderedJson& o, PlayerMonsterLevel& level, const Reader& r) { Read(o, level, r); },
        [](PlayerMonsterLevel&& level) { return std::move(level); });
}

void Read(const OrderedJson& obj, PlayerBuildings& out, const Reader& reader) {
    if (const OrderedJson* smithy = reader.Object(obj, K::SmithyData)) {
        const Reader inner = reader.Child(K::SmithyData);
        inner.Field(*smithy, K::IsBuyed, out.SmithyData.IsBuyed);
        inner.Field(*smithy, K::CollectedCoins, out.SmithyData.CollectedCoins);
    }
}

template <class Record>
void ReadNested(const OrderedJson& obj, const char* key, Record& out, const Reader& reader) {
    if (const OrderedJson* nested = reader.Object(obj, key)) {
        Read(*nested, out, reader.Child(key));
    }
}

}  // namespace

OrderedJson PlayerDataJson::ToJson(const PlayerData& record) {
    OrderedJson out = OrderedJson::object();
    out[K::PlayerInventory] = Write(record.PlayerInventory);
    out[K::PlayerPropertiesValues] = Write(record.PlayerPropertiesValues);
    out[K::PlayerWorld] = Write(record.PlayerWorld);
    out[K::PlayerBuildings] = Write(record.PlayerBuildings);
    out[K::IsMusicOn] = record.IsMusicOn;
    out[K::IsSoundOn] = record.IsSoundOn;
    out[K::IsVibrationOn] = record.IsVibrationOn;
    out[K::IsRateUs] = record.IsRateUs;
    out[K::DateLastRateTry] = Write(record.DateLastRateTry);
    out[K::RateTries] = record.RateTries;
    out[K::CanTryRAteUs] = record.CanTryRAteUs;
    out[K::IsGDPRUsed] = record.IsGDPRUsed;
    out[K::TimeLastSession] = Write(record.TimeLastSession);
    return out;
}

std::string PlayerDataJson::ToText(const PlayerData& record) { return ToCompactJson(ToJson(record)); }

void PlayerDataJson::ReadInto(const OrderedJson& root, PlayerData& record, std::vector<std::string>& warnings) {
    const Reader reader(warnings, "");
    ReadNested(root, K::PlayerInventory, record.PlayerInventory, reader);
    ReadNested(root, K::PlayerPropertiesValues, record.PlayerPropertiesValues, reader);
    ReadNested(root, K::PlayerWorld, record.PlayerWorld, reader);
    ReadNested(root, K::PlayerBuildings, record.PlayerBuildings, reader);
    reader.Field(root, K::IsMusicOn, record.IsMusicOn);
    reader.Field(root, K::IsSoundOn, record.IsSoundOn);
    reader.Field(root, K::IsVibrationOn, record.IsVibrationOn);
    reader.Field(root, K::IsRateUs, record.IsRateUs);
    ReadInstant(root, K::DateLastRateTry, record.DateLastRateTry, reader);
    reader.Field(root, K::RateTries, record.RateTries);
    reader.Field(root, K::CanTryRAteUs, record.CanTryRAteUs);
    reader.Field(root, K::IsGDPRUsed, record.IsGDPRUsed);
    ReadInstant(root, K::TimeLastSession, record.TimeLastSession, reader);
}

PlayerDataReadResult PlayerDataJson::Read(std::string_view text) {
    PlayerDataReadResult result;
    std::string parseError;
    std::optional<OrderedJson> root = ParseJson(text, &parseError);
    if (!root) {
        result.error = "not JSON: " + parseError;
        return result;
    }
    if (!root->is_object()) {
        result.error = std::string("not a player record: the text is a JSON ") + root->type_name() +
                       ", not an object";
        return result;
    }
    result.record = std::make_unique<PlayerData>();
    ReadInto(*root, *result.record, result.warnings);
    return result;
}

}  // namespace hunt
