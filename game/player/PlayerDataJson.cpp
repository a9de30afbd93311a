#include "game/player/PlayerDataJson.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "game/types/EnumTraits.h"

namespace hunt {

namespace K = PlayerDataKeys;

namespace {

// ---------------------------------------------------------------- what each record stores

// One stored member: its key and the member it holds. Each record lists its fields once, in stored
// order, and writing, reading and the save tools' names all walk that one list, so they cannot
// disagree about a key, its place or its type. How a member is stored follows from its type:
// bool and integers as themselves, a game enum as its number, a described record as an object,
// a vector (of records, or of shared records) as a list.
template <class Record, class Member>
struct Field {
    using Type = Member;
    const char* key;
    Member Record::*member;
};
// Spelt out for compilers that do not yet deduce an aggregate's arguments on their own.
template <class Record, class Member>
Field(const char*, Member Record::*) -> Field<Record, Member>;

template <class Record>
struct Of {};

constexpr auto Fields(Of<JsonDateTime>) { return std::tuple{Field{K::Value, &JsonDateTime::value}}; }

constexpr auto Fields(Of<InventoryItem>) {
    return std::tuple{Field{K::ResourceType, &InventoryItem::ResourceType}, Field{K::Count, &InventoryItem::Count},
                      Field{K::Total, &InventoryItem::Total}, Field{K::TotalPrice, &InventoryItem::TotalPrice}};
}

constexpr auto Fields(Of<PlayerInventory>) {
    return std::tuple{Field{K::InventoryItems, &PlayerInventory::inventoryItems}};
}

constexpr auto Fields(Of<PlayerPropertyValue>) {
    return std::tuple{Field{K::PlayerPropertyType, &PlayerPropertyValue::PlayerPropertyType},
                      Field{K::Level, &PlayerPropertyValue::Level}};
}

constexpr auto Fields(Of<PlayerPropertiesValues>) {
    return std::tuple{Field{K::PlayerPropertyValues, &PlayerPropertiesValues::playerPropertyValues}};
}

constexpr auto Fields(Of<TaskData>) {
    return std::tuple{Field{K::WorldType, &TaskData::WorldType}, Field{K::PointOfInterest, &TaskData::PointOfInterest},
                      Field{K::MonsterType, &TaskData::MonsterType}, Field{K::IsTutorial, &TaskData::IsTutorial}};
}

// The base record's members come first.
constexpr auto Fields(Of<CurrencyTaskData>) {
    return std::tuple_cat(Fields(Of<TaskData>{}), std::tuple{Field{K::IsCompleted, &CurrencyTaskData::IsCompleted}});
}

constexpr auto Fields(Of<PlayerMonsterLevel>) {
    return std::tuple{Field{K::ResourceType, &PlayerMonsterLevel::ResourceType},
                      Field{K::Level, &PlayerMonsterLevel::Level}};
}

constexpr auto Fields(Of<PlayerWorld>) {
    return std::tuple{Field{K::IsUsedTeleportToWitches, &PlayerWorld::IsUsedTeleportToWitches},
                      Field{K::IsCompletedSelectTask, &PlayerWorld::IsCompletedSelectTask},
                      Field{K::IsCompletedSellResources, &PlayerWorld::IsCompletedSellResources},
                      Field{K::PlayerTasks, &PlayerWorld::PlayerTasks},
                      Field{K::AvialableTasks, &PlayerWorld::AvialableTasks},
                      Field{K::RobbersLevel, &PlayerWorld::RobbersLevel},
                      Field{K::PlayerMonsterLevels, &PlayerWorld::playerMonsterLevels}};
}

constexpr auto Fields(Of<SmithyData>) {
    return std::tuple{Field{K::IsBuyed, &SmithyData::IsBuyed}, Field{K::CollectedCoins, &SmithyData::CollectedCoins}};
}

constexpr auto Fields(Of<PlayerBuildings>) { return std::tuple{Field{K::SmithyData, &PlayerBuildings::SmithyData}}; }

constexpr auto Fields(Of<PlayerData>) {
    return std::tuple{Field{K::PlayerInventory, &PlayerData::PlayerInventory},
                      Field{K::PlayerPropertiesValues, &PlayerData::PlayerPropertiesValues},
                      Field{K::PlayerWorld, &PlayerData::PlayerWorld},
                      Field{K::PlayerBuildings, &PlayerData::PlayerBuildings},
                      Field{K::IsMusicOn, &PlayerData::IsMusicOn},
                      Field{K::IsSoundOn, &PlayerData::IsSoundOn},
                      Field{K::IsVibrationOn, &PlayerData::IsVibrationOn},
                      Field{K::IsRateUs, &PlayerData::IsRateUs},
                      Field{K::DateLastRateTry, &PlayerData::DateLastRateTry},
                      Field{K::RateTries, &PlayerData::RateTries},
                      Field{K::CanTryRAteUs, &PlayerData::CanTryRAteUs},
                      Field{K::IsGDPRUsed, &PlayerData::IsGDPRUsed},
                      Field{K::TimeLastSession, &PlayerData::TimeLastSession}};
}

template <class T>
concept Described = requires {
    Fields(Of<T>{});
};

template <class Record, class Visit>
void ForEachField(Visit&& visit) {
    std::apply([&](const auto&... field) { (visit(field), ...); }, Fields(Of<Record>{}));
}

template <class T>
struct ListOf : std::false_type {};
template <class T>
struct ListOf<std::vector<T>> : std::true_type {
    using Element = T;
    static const T& Get(const T& stored) { return stored; }
    static T Keep(T&& element) { return std::move(element); }
};
// Tasks are held by shared pointer (a caller may keep the current one); each stores as its record.
template <class T>
struct ListOf<std::vector<std::shared_ptr<T>>> : std::true_type {
    using Element = T;
    static const T& Get(const std::shared_ptr<T>& stored) { return *stored; }
    static std::shared_ptr<T> Keep(T&& element) { return std::make_shared<T>(std::move(element)); }
};

template <class T>
concept RecordList = ListOf<T>::value && Described<typename ListOf<T>::Element>;

template <class T>
concept StoredKind = Described<T> || RecordList<T> || NamedEnum<T> || std::is_same_v<T, bool> ||
    std::is_same_v<T, int> || std::is_same_v<T, std::int64_t>;

// ---------------------------------------------------------------- writing

template <class T>
OrderedJson Written(const T& value);

template <Described Record>
OrderedJson WrittenRecord(const Record& record) {
    OrderedJson out = OrderedJson::object();
    ForEachField<Record>([&](const auto& field) { out[field.key] = Written(record.*field.member); });
    return out;
}

template <class T>
OrderedJson Written(const T& value) {
    static_assert(StoredKind<T>, "a field of a kind the stored form has no rule for");
    if constexpr (Described<T>) {
        return WrittenRecord(value);
    } else if constexpr (RecordList<T>) {
        OrderedJson list = OrderedJson::array();
        for (const auto& stored : value) {
            list.push_back(Written(ListOf<T>::Get(stored)));
        }
        return list;
    } else if constexpr (NamedEnum<T>) {
        return EnumTraits<T>::ToInt(value);
    } else {
        return value;
    }
}

// ---------------------------------------------------------------- fingerprint

// FNV-1a over every stored value in stored order, list lengths included: what the stored text
// would say, without building it (no allocation, so it may run in a steady frame).
struct Fingerprinter {
    std::uint64_t hash = 1469598103934665603ull;
    void Add(std::int64_t value) {
        for (int i = 0; i < 8; ++i) {
            hash ^= static_cast<std::uint64_t>(value >> (8 * i)) & 0xFFu;
            hash *= 1099511628211ull;
        }
    }
};

template <class T>
void Fingerprint(const T& value, Fingerprinter& out) {
    static_assert(StoredKind<T>, "a field of a kind the stored form has no rule for");
    if constexpr (Described<T>) {
        ForEachField<T>([&](const auto& field) { Fingerprint(value.*field.member, out); });
    } else if constexpr (RecordList<T>) {
        out.Add(static_cast<std::int64_t>(value.size()));
        for (const auto& stored : value) Fingerprint(ListOf<T>::Get(stored), out);
    } else if constexpr (NamedEnum<T>) {
        out.Add(EnumTraits<T>::ToInt(value));
    } else {
        out.Add(static_cast<std::int64_t>(value));
    }
}

// ---------------------------------------------------------------- reading

// Where in the record the reader is, so a warning names the member by its full path.
class Reader {
public:
    Reader(std::vector<std::string>& warnings, std::vector<std::string>* lost, std::string prefix)
        : warnings_(warnings), lost_(lost), prefix_(std::move(prefix)) {}

    Reader Child(std::string_view segment) const {
        return Reader(warnings_, lost_, prefix_ + std::string(segment) + ".");
    }

    template <class T>
    void Scalar(const OrderedJson& obj, const char* key, T& out) const {
        std::vector<std::string> local;
        ReadField(obj, key, out, &local);
        Keep(local);
    }

    template <NamedEnum E>
    void Enum(const OrderedJson& obj, const char* key, E& out) const {
        using Traits = EnumTraits<E>;
        // The warning states the numbers the game has as first..last, true only without gaps.
        static_assert(Traits::kContiguous, "a stored enum has a value for every number from first to last");
        std::vector<std::string> local;
        ReadEnumField(obj, key, out, Traits::kFirst, Traits::kLast, &local);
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

    /// A stored member the game cannot take: it reads as missing and the next save drops it.
    void Warn(const std::string& message) const {
        warnings_.push_back(prefix_ + message);
        if (lost_ != nullptr) lost_->push_back(prefix_ + message);
    }
    /// A gap the game fills with its own default: worth saying, nothing is lost.
    void Note(const std::string& message) const { warnings_.push_back(prefix_ + message); }

private:
    void Keep(const std::vector<std::string>& local) const {
        for (const std::string& warning : local) Warn(warning);
    }

    std::vector<std::string>& warnings_;
    std::vector<std::string>* lost_;
    std::string prefix_;
};

// What a record read whole can still lack: nothing, for most.
template <class Record>
void CheckRead(const Record&, const Reader&) {}

// The lookups answer the start level for a missing property; say so, since the stored list should
// always name all three.
void CheckRead(const PlayerPropertiesValues& values, const Reader& reader) {
    for (PlayerPropertyType type : AllPlayerPropertyTypes) {
        bool found = false;
        for (const PlayerPropertyValue& value : values.playerPropertyValues) {
            found = found || value.PlayerPropertyType == type;
        }
        if (!found) {
            reader.Note(std::string(K::PlayerPropertyValues) + ": no entry for " + ToString(type) +
                        ", which reads as level " + std::to_string(PlayerPropertiesValues::kStartLevel));
        }
    }
}

template <class T>
void ReadMember(const OrderedJson& obj, const char* key, T& out, const Reader& reader);

template <Described Record>
void ReadRecord(const OrderedJson& obj, Record& record, const Reader& reader) {
    ForEachField<Record>([&](const auto& field) { ReadMember(obj, field.key, record.*field.member, reader); });
    CheckRead(record, reader);
}

// Each element is read over a default element. The list replaces `out` only when every element
// is an object, as lists of plain values do.
template <RecordList T>
void ReadList(const OrderedJson& obj, const char* key, T& out, const Reader& reader) {
    using List = ListOf<T>;
    const OrderedJson* list = reader.Array(obj, key);
    if (list == nullptr) {
        return;
    }
    T items;
    items.reserve(list->size());
    for (std::size_t i = 0; i < list->size(); ++i) {
        const OrderedJson& element = (*list)[i];
        if (!element.is_object()) {
            reader.Warn(std::string(key) + ": expected list of objects, got " + element.type_name() + " at [" +
                        std::to_string(i) + "]");
            return;
        }
        typename List::Element item{};
        ReadRecord(element, item, reader.Child(std::string(key) + "[" + std::to_string(i) + "]"));
        items.push_back(List::Keep(std::move(item)));
    }
    out = std::move(items);
}

template <class T>
void ReadMember(const OrderedJson& obj, const char* key, T& out, const Reader& reader) {
    static_assert(StoredKind<T>, "a field of a kind the stored form has no rule for");
    if constexpr (Described<T>) {
        if (const OrderedJson* nested = reader.Object(obj, key)) {
            ReadRecord(*nested, out, reader.Child(key));
        }
    } else if constexpr (RecordList<T>) {
        ReadList(obj, key, out, reader);
    } else if constexpr (NamedEnum<T>) {
        reader.Enum(obj, key, out);
    } else {
        reader.Scalar(obj, key, out);
    }
}

// ---------------------------------------------------------------- names of stored numbers

// Looks for an enum member stored under `key` in Record and the records inside it.
template <Described Record>
std::optional<std::string> EnumValueNameIn(std::string_view key, std::int64_t number) {
    std::optional<std::string> name;
    ForEachField<Record>([&](const auto& field) {
        using T = typename std::remove_cvref_t<decltype(field)>::Type;
        if (name) {
            return;
        }
        if constexpr (NamedEnum<T>) {
            if (key == field.key) {
                const std::optional<T> value = EnumTraits<T>::FromInt(number);
                name = value ? EnumTraits<T>::Name(*value) : "?";
            }
        } else if constexpr (Described<T>) {
            name = EnumValueNameIn<T>(key, number);
        } else if constexpr (RecordList<T>) {
            name = EnumValueNameIn<typename ListOf<T>::Element>(key, number);
        }
    });
    return name;
}

}  // namespace

OrderedJson PlayerDataJson::ToJson(const PlayerData& record) { return WrittenRecord(record); }

std::string PlayerDataJson::ToText(const PlayerData& record) { return ToCompactJson(ToJson(record)); }

std::uint64_t PlayerDataJson::Fingerprint(const PlayerData& record) {
    Fingerprinter out;
    hunt::Fingerprint(record, out);
    return out.hash;
}

void PlayerDataJson::ReadInto(const OrderedJson& root, PlayerData& record, std::vector<std::string>& warnings,
                              std::vector<std::string>* lost) {
    ReadRecord(root, record, Reader(warnings, lost, ""));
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
        result.error = std::string("not a player record: the text is a JSON ") + root->type_name() + ", not an object";
        return result;
    }
    result.record = std::make_unique<PlayerData>();
    ReadInto(*root, *result.record, result.warnings, &result.lost);
    return result;
}

std::string PlayerDataJson::EnumValueName(std::string_view key, std::int64_t number) {
    return EnumValueNameIn<PlayerData>(key, number).value_or("");
}

}  // namespace hunt
