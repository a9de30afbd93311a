/*
 * Turns the balance JSON into a filled GameStorage, or throws at the first problem so that no
 * half-built tables reach the caller. Load and Parse differ only in where the text comes from;
 * both end in FromJson, which walks the tree section by section and hands each part to its own
 * reader. The three table readers share one scheme: reject a repeated row while reading, then
 * reject a missing one at the end. Errors are raised on the node at fault, which lets the message
 * point at the entry.
 */
#include "game/frame/BalanceLoader.h"

#include <array>
#include <sstream>
#include <string>

namespace hunt {

namespace {

// Wide enough for any sensible balance, narrow enough that no lookup can overflow an int.
constexpr float kMaxCurveValue = 1000000.0f;
// Ten years of 365 days is 315,360,000 seconds, which fits a 32-bit int; the product is computed
// in int, so anything above 68 years would overflow.
constexpr int kMaxDelaySeconds = 10 * 365 * 24 * 3600;

// Stream formatting drops trailing zeros, so 1.0f reads "1" in a message where std::to_string
// would give "1.000000". It keeps six significant digits: 1000000 comes out as "1e+06".
std::string FormatNumber(float value) {
    std::ostringstream out;
    out << value;
    return out.str();
}

bool IsHead(ResourceType type) {
    for (ResourceType head : HeadResourceTypes) {
        if (head == type) {
            return true;
        }
    }
    return false;
}

// The separator is added only once names holds something, so the list neither starts nor ends with
// a comma.
std::string HeadNames() {
    std::string names;
    for (ResourceType head : HeadResourceTypes) {
        names += (names.empty() ? "" : ", ") + std::string(ToString(head));
    }
    return names;
}

// The enum read accepts every resource name, so this second test narrows it to heads. The failure
// is raised on the member itself rather than on the row, and lists the accepted names.
ResourceType HeadType(const ContentNode& node, const char* key) {
    const ResourceType type = node.Enum<ResourceType>(key);
    if (!IsHead(type)) {
        node.Member(key).Fail(std::string(ToString(type)) + " is not a monster head (one of: " + HeadNames() + ")");
    }
    return type;
}

// Every key value of the curve at least `min` (a price or health below it breaks the game).
void ExpectKeysAtLeast(const ContentNode& owner, const char* key, const AnimationCurve& curve, float min,
                       const char* why) {
    // The test is strict, so a value equal to min passes. The index is kept because it also
    // selects the JSON element to blame.
    for (std::size_t i = 0; i < curve.keys.size(); ++i) {
        if (curve.keys[i].value < min) {
            owner.Member(key).At(i).Fail("value " + FormatNumber(curve.keys[i].value) + " is below " +
                                         FormatNumber(min) + ": " + why);
        }
    }
}

// The caption is formatted with two arguments only: {0} the value, {1} the next level's gain.
void ExpectCaptionPlaceholders(const ContentNode& set, const std::string& caption) {
    // Only all-digit placeholders are judged: "+{0} ({1})" passes, "{2}" fails, and "{00}" fails
    // too because the text is compared, not the number. An empty "{}", an unclosed brace and a
    // name such as "{x}" are passed over. The search resumes one character after each opening
    // brace, so in "{{0}" the inner placeholder is still examined.
    for (std::size_t open = caption.find('{'); open != std::string::npos; open = caption.find('{', open + 1)) {
        const std::size_t close = caption.find('}', open);
        if (close == std::string::npos || close == open + 1) {
            continue;
        }
        const std::string inside = caption.substr(open + 1, close - open - 1);
        if (inside.find_first_not_of("0123456789") == std::string::npos && inside != "0" && inside != "1") {
            set.Member("CaptionFormatString")
                .Fail("uses {" + inside + "}, but only {0} (the value) and {1} (the next level's gain) are given");
        }
    }
}

GameBaseParameters ReadBaseParameters(const ContentNode& root) {
    GameBaseParameters base;
    // Without the section the defaults built into the struct stand. With it, each member passes
    // its current value as the fallback, so a partly filled section keeps those same defaults for
    // the rest.
    if (!root.Has("gameBaseParameters")) {
        return base;
    }
    const ContentNode node = root.Member("gameBaseParameters");
    node.ExpectObject({"timeToInteractUI", "reRateUsDelta", "secondReRateUsDelta"});
    base.timeToInteractUI = node.Float("timeToInteractUI", 0.0f, 10.0f, base.timeToInteractUI);
    base.reRateUsDelta = node.Int("reRateUsDelta", 0, kMaxDelaySeconds, base.reRateUsDelta);
    base.secondReRateUsDelta = node.Int("secondReRateUsDelta", 0, kMaxDelaySeconds, base.secondReRateUsDelta);
    return base;
}

PlayerPropertySet ReadPropertySet(const ContentNode& node) {
    node.ExpectObject({"PlayerPropertyType", "PropertyIcon", "Title", "CaptionFormatString", "BalanceCurve",
                       "NeedResourceType", "PriceCurve"});
    PlayerPropertySet set;
    set.PlayerPropertyType = node.Enum<PlayerPropertyType>("PlayerPropertyType");
    set.PropertyIcon = node.SpriteName("PropertyIcon");
    set.Title = node.String("Title");
    set.CaptionFormatString = node.String("CaptionFormatString");
    ExpectCaptionPlaceholders(node, set.CaptionFormatString);
    set.BalanceCurve = node.Curve("BalanceCurve", 10000.0f, kMaxCurveValue);
    set.NeedResourceType = node.Enum<ResourceType>("NeedResourceType");
    set.PriceCurve = node.Curve("PriceCurve", 10000.0f, kMaxCurveValue);

    ExpectKeysAtLeast(node, "BalanceCurve", set.BalanceCurve, 0.0f, "a property is never negative");
    ExpectKeysAtLeast(node, "PriceCurve", set.PriceCurve, 0.0f, "a price is never negative");
    // Reading back() relies on the curve having at least one key. A last key exactly at time 1 is
    // accepted; one at 0.5 is not.
    if (set.BalanceCurve.keys.back().time < 1.0f) {
        node.Member("BalanceCurve").Fail("the last key is before level 1, where every property starts");
    }
    // This asks the same lookup the game uses, not the raw key: values are truncated toward zero,
    // so a curve giving 0.9 at level 1 counts as 0 and is refused. The same holds for the attack
    // force below.
    if (set.PlayerPropertyType == PlayerPropertyType::BagSize && set.GetValueByLevel(1) < 1) {
        node.Member("BalanceCurve").Fail("the bag holds nothing at level 1, so the hero could never leave for a hunt");
    }
    if (set.PlayerPropertyType == PlayerPropertyType::AttackForce && set.GetValueByLevel(1) < 1) {
        node.Member("BalanceCurve").Fail("the attack force is 0 at level 1, so the hero could never hurt anyone");
    }
    return set;
}

std::vector<PlayerPropertySet> ReadPropertySets(const ContentNode& balance) {
    const ContentNode list = balance.ListMember("playerPropertySets");
    std::vector<PlayerPropertySet> sets;
    // Holds the row index where each property was first seen, or -1. The enum value is the index,
    // so the enumerators must run from 0 without gaps. The fill is needed because zero-initialised
    // slots would read as "seen in row 0".
    std::array<int, AllPlayerPropertyTypes.size()> seenAt{};
    seenAt.fill(-1);
    for (std::size_t i = 0; i < list.Size(); ++i) {
        const ContentNode node = list.At(i);
        PlayerPropertySet set = ReadPropertySet(node);
        // One reference serves both the test and the later store. If rows 0 and 2 name the same
        // property, row 2 finds 0 here and fails, citing [0] as the first.
        int& seen = seenAt[static_cast<std::size_t>(set.PlayerPropertyType)];
        if (seen >= 0) {
            node.Fail(std::string("a second set for ") + ToString(set.PlayerPropertyType) + " (the first is [" +
                      std::to_string(seen) + "])");
        }
        seen = static_cast<int>(i);
        sets.push_back(std::move(set));
    }
    // With repeats already refused, passing this loop means exactly one set per property, which is
    // what lets Balance look up a set without handling a missing one.
    for (PlayerPropertyType type : AllPlayerPropertyTypes) {
        if (seenAt[static_cast<std::size_t>(type)] < 0) {
            list.Fail(std::string("no set for ") + ToString(type) + " (every property needs one)");
        }
    }
    return sets;
}

// Health and damage curves of a monster species or of the robbers.
template <class Record>
void ReadFightCurves(const ContentNode& node, Record& record) {
    // Record can be any type with these two curves. Health must be at least 1 at each key because
    // lookups truncate, and 0.9 would become 0; damage may be 0.
    record.healthCurve = node.Curve("healthCurve", 10000.0f, kMaxCurveValue);
    record.damageCurve = node.Curve("damageCurve", 10000.0f, kMaxCurveValue);
    ExpectKeysAtLeast(node, "healthCurve", record.healthCurve, 1.0f, "an enemy needs some health");
    ExpectKeysAtLeast(node, "damageCurve", record.damageCurve, 0.0f, "damage is never negative");
}

EnemiesBalance ReadEnemiesBalance(const ContentNode& balance) {
    const ContentNode node = balance.Member("EnemiesBalance");
    node.ExpectObject({"NeedLevelForHelpers", "monsterBalances", "robbersBalance"});
    EnemiesBalance enemies;
    enemies.NeedLevelForHelpers = node.Int("NeedLevelForHelpers", 0, 100000, enemies.NeedLevelForHelpers);

    const ContentNode list = node.ListMember("monsterBalances");
    // Sized for all resources although only heads are stored, because the slot is the ResourceType
    // value itself and a head's value may exceed the number of heads.
    std::array<int, AllResourceTypes.size()> seenAt{};
    seenAt.fill(-1);
    for (std::size_t i = 0; i < list.Size(); ++i) {
        const ContentNode entry = list.At(i);
        entry.ExpectObject({"Type", "healthCurve", "damageCurve"});
        MonsterBalance monster;
        monster.Type = HeadType(entry, "Type");
        int& seen = seenAt[static_cast<std::size_t>(monster.Type)];
        if (seen >= 0) {
            entry.Fail(std::string("a second balance for ") + ToString(monster.Type) + " (the first is [" +
                       std::to_string(seen) + "])");
        }
        seen = static_cast<int>(i);
        ReadFightCurves(entry, monster);
        enemies.monsterBalances.push_back(std::move(monster));
    }
    // Walks the heads only; the slots of other resources stay at -1 and that is no error.
    for (ResourceType head : HeadResourceTypes) {
        if (seenAt[static_cast<std::size_t>(head)] < 0) {
            list.Fail(std::string("no balance for ") + ToString(head) + " (every monster species needs one)");
        }
    }

    // All robbers share this single record, so there is no list and no repeat check, and the
    // curves are read straight into the result.
    const ContentNode robbers = node.Member("robbersBalance");
    robbers.ExpectObject({"healthCurve", "damageCurve"});
    ReadFightCurves(robbers, enemies.robbersBalance);
    return enemies;
}

SellResourcesBalance ReadSellBalance(const ContentNode& balance) {
    const ContentNode node = balance.Member("ResourcesBalance");
    node.ExpectObject({"resourceSellSets"});
    const ContentNode list = node.ListMember("resourceSellSets");
    SellResourcesBalance sell;
    std::array<int, AllResourceTypes.size()> seenAt{};
    seenAt.fill(-1);
    for (std::size_t i = 0; i < list.Size(); ++i) {
        const ContentNode entry = list.At(i);
        entry.ExpectObject({"ResourceType", "basePrice", "priceMultiplier"});
        ResourceSellSet set;
        set.ResourceType = HeadType(entry, "ResourceType");
        int& seen = seenAt[static_cast<std::size_t>(set.ResourceType)];
        if (seen >= 0) {
            entry.Fail(std::string("a second sale set for ") + ToString(set.ResourceType) + " (the first is [" +
                       std::to_string(seen) + "])");
        }
        seen = static_cast<int>(i);
        // Neither number has a fallback, so both must be in the file. Zero is accepted for each.
        set.basePrice = entry.Int("basePrice", 0, 100000);
        set.priceMultiplier = entry.Float("priceMultiplier", 0.0f, 1000.0f);
        sell.resourceSellSets.push_back(set);
    }
    for (ResourceType head : HeadResourceTypes) {
        if (seenAt[static_cast<std::size_t>(head)] < 0) {
            list.Fail(std::string("no sale set for ") + ToString(head) + " (every head needs a price)");
        }
    }
    return sell;
}

}  // namespace

GameStorage BalanceLoader::Load(const std::filesystem::path& contentDirectory) {
    std::string label;
    // ReadFile also fills label, which then names the file in errors raised while the tree is
    // read.
    const OrderedJson root = ContentLoader::ReadFile(contentDirectory, kFileName, label);
    return FromJson(root, label);
}

GameStorage BalanceLoader::Parse(std::string_view text, const std::string& label) {
    return FromJson(ContentLoader::ParseText(text, label), label);
}

GameStorage BalanceLoader::FromJson(const OrderedJson& json, const std::string& label) {
    const ContentNode root(json, label, "");
    // The list names the keys the object may hold, not those it must: gameBaseParameters is in it
    // yet optional. A new member has to be added both here and where it is read.
    root.ExpectObject({"gameBaseParameters", "gameParameters"});

    GameStorage storage;
    storage.gameBaseParameters = ReadBaseParameters(root);

    const ContentNode parameters = root.Member("gameParameters");
    parameters.ExpectObject({"ColorWarrning", "Balance", "HubCameraZoom", "LocationCameraZoom"});
    // A reference into storage, so the assignments below fill the returned object directly. The
    // player storage pointer in Balance is left null; it has to be connected before current
    // property values are asked for.
    GameParameters& game = storage.gameParameters;
    game.ColorWarrning = parameters.Colour("ColorWarrning");
    game.HubCameraZoom = parameters.Float("HubCameraZoom", 0.1f, 1000.0f, game.HubCameraZoom);
    game.LocationCameraZoom = parameters.Float("LocationCameraZoom", 0.1f, 1000.0f, game.LocationCameraZoom);

    const ContentNode balance = parameters.Member("Balance");
    balance.ExpectObject({"MaxTasksCount", "playerPropertySets", "EnemiesBalance", "ResourcesBalance"});
    game.Balance.MaxTasksCount = balance.Int("MaxTasksCount", 1, 100, game.Balance.MaxTasksCount);
    game.Balance.playerPropertySets = ReadPropertySets(balance);
    game.Balance.EnemiesBalance = ReadEnemiesBalance(balance);
    game.Balance.ResourcesBalance = ReadSellBalance(balance);
    return storage;
}

}  // namespace hunt
