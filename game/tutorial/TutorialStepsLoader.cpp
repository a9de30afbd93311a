/*
 * Turns the tutorial JSON into TutorialSteps. Load and Parse differ only in where the text comes
 * from; both end in FromJson, which reads the arrow and path settings first and then the steps in
 * file order. Small helpers check one value each and report a bad one through the node it came
 * from. Optional values left out keep the defaults of the structs. Code after a Fail call counts
 * on that call not returning.
 */
#include "game/tutorial/TutorialStepsLoader.h"

#include <algorithm>
#include <cmath>

#include "game/frame/ContentLoader.h"

namespace hunt {

namespace {

constexpr float kMaxOffset = 50.0f;  // metres; a pointer farther from its station is a typo

Vector3 Offset(const ContentNode& parent, const char* key, Vector3 fallback) {
    if (!parent.Has(key)) return fallback;
    const ContentNode node = parent.Member(key);
    // Type and size are settled before the loop, so the indexing below stays within the list.
    if (!node.json().is_array() || node.json().size() != 3) node.Fail("expected a list of 3 numbers");
    Vector3 out{0.0f};
    for (std::size_t i = 0; i < 3; ++i) {
        const auto& v = node.json()[i];
        if (!v.is_number()) node.Fail("expected a list of 3 numbers");
        const float f = v.template get<float>();
        // NaN compares false with everything and would slip past the limit test alone, so
        // finiteness is tested first. The limit itself is allowed: 50 passes and 50.5 fails.
        if (!std::isfinite(f) || std::fabs(f) > kMaxOffset) {
            node.Fail("value " + std::to_string(f) + " is out of range -50..50");
        }
        out[static_cast<int>(i)] = f;
    }
    return out;
}

bool Flag(const ContentNode& parent, const char* key, bool fallback) {
    if (!parent.Has(key)) return fallback;
    const ContentNode node = parent.Member(key);
    // Only a real JSON boolean is accepted; 1 or "true" in quotes fails.
    if (!node.json().is_boolean()) node.Fail("expected true or false");
    return node.json().template get<bool>();
}

std::string Station(const ContentNode& node, const std::vector<std::string>& stations) {
    if (!node.json().is_string()) node.Fail("expected a station name");
    std::string name = node.json().template get<std::string>();
    // The match is exact, including upper and lower case. The message lists the known names so
    // that a misspelling can be corrected from the error alone.
    if (std::find(stations.begin(), stations.end(), name) == stations.end()) {
        std::string known;
        for (const auto& s : stations) known += (known.empty() ? "" : ", ") + s;
        node.Fail("unknown station \"" + name + "\" (the hub has: " + known + ")");
    }
    return name;
}

}  // namespace

TutorialSteps TutorialStepsLoader::Load(const std::filesystem::path& contentDirectory,
                                        const std::vector<std::string>& stations) {
    std::string label;
    // The read has to come before FromJson, because label starts empty and is what FromJson puts
    // into its nodes for error messages.
    const OrderedJson root = ContentLoader::ReadFile(contentDirectory, kFileName, label);
    return FromJson(root, label, stations);
}

TutorialSteps TutorialStepsLoader::Parse(std::string_view text, const std::string& label,
                                         const std::vector<std::string>& stations) {
    return FromJson(ContentLoader::ParseText(text, label), label, stations);
}

TutorialSteps TutorialStepsLoader::FromJson(const OrderedJson& json, const std::string& label,
                                            const std::vector<std::string>& stations) {
    const ContentNode root(json, label, "");
    root.ExpectObject({"arrow", "path", "steps"});
    TutorialSteps out;
    if (root.Has("arrow")) {
        const ContentNode arrow = root.Member("arrow");
        arrow.ExpectObject({"offset", "distanceForShow"});
        // The current value of the field serves as the fallback, so the defaults are written in
        // TutorialSteps only. Without "distanceForShow", for instance, the 2.0 set there stays.
        out.arrowOffset = Offset(arrow, "offset", out.arrowOffset);
        out.distanceForShow = arrow.Float("distanceForShow", 0.0f, kMaxOffset, out.distanceForShow);
    }
    if (root.Has("path")) {
        const ContentNode path = root.Member("path");
        path.ExpectObject({"draw", "height"});
        out.drawPath = Flag(path, "draw", out.drawPath);
        out.pathHeight = path.Float("height", 0.0f, 10.0f, out.pathHeight);
    }
    const ContentNode steps = root.ListMember("steps");
    // Names claimed so far, kept across all steps and covering both "station" and "alsoFor".
    std::vector<std::string> taken;
    for (std::size_t i = 0; i < steps.Size(); ++i) {
        const ContentNode node = steps.At(i);
        node.ExpectObject({"station", "alsoFor", "priority", "necessary", "useAdditionalArrow", "arrowOffset",
                           "needResource", "needCount", "monsterHeads", "upgrade"});
        TutorialStep step;
        const ContentNode stationNode = node.Member("station");
        step.station = Station(stationNode, stations);
        // The node passed in is the one the error points at. If the first step stands on "A" with
        // alsoFor "B", a second step on "B" fails at its own station entry. A step that lists its
        // own station in alsoFor fails too, since that name is claimed first.
        auto claim = [&taken](const ContentNode& at, const std::string& name) {
            if (std::find(taken.begin(), taken.end(), name) != taken.end()) {
                at.Fail("station \"" + name + "\" already holds a tutorial step");
            }
            taken.push_back(name);
        };
        claim(stationNode, step.station);
        if (node.Has("alsoFor")) {
            const ContentNode also = node.ListMember("alsoFor");
            for (std::size_t j = 0; j < also.Size(); ++j) {
                step.alsoFor.push_back(Station(also.At(j), stations));
                claim(also.At(j), step.alsoFor.back());
            }
        }
        step.priority = node.Int("priority", -1000, 1000);
        step.necessary = Flag(node, "necessary", step.necessary);
        step.useAdditionalArrow = Flag(node, "useAdditionalArrow", step.useAdditionalArrow);
        step.arrowOffset = Offset(node, "arrowOffset", step.arrowOffset);
        if (node.Has("needResource")) step.needResources.ResourceType = node.Enum<ResourceType>("needResource");
        // A count of 0 means no requirement: TutorialTarget::HeldCount gives 0 before the player
        // record is loaded, and 0 >= 0 already passes.
        step.needResources.NeedCount = node.Int("needCount", 0, 100000, 0);
        if (node.Has("monsterHeads")) {
            const ContentNode heads = node.ListMember("monsterHeads");
            // TutorialBuilder recognises a buyer's step by a non-empty list, so an empty one would
            // quietly turn into a plain step.
            if (heads.Size() == 0) heads.Fail("a buyer's step needs at least one kind of head");
            for (std::size_t j = 0; j < heads.Size(); ++j) {
                const ContentNode head = heads.At(j);
                if (!head.json().is_string()) head.Fail("expected the name of a resource");
                const auto type = EnumTraits<ResourceType>::FromName(head.json().template get<std::string>());
                // The empty result of an unknown name is tested first, so the dereference is
                // reached only with a value. Coin is a valid resource but not a head, hence its
                // separate refusal.
                if (!type || *type == ResourceType::Coin) head.Fail("expected the name of a head");
                step.monsterHeads.push_back(*type);
            }
        }
        if (node.Has("upgrade")) {
            // This test reads what the block above stored, so the upgrade must be parsed after the
            // heads.
            if (!step.monsterHeads.empty())
                node.Fail("a step is either a buyer's (monsterHeads) or an upgrade, not both");
            const ContentNode upgrade = node.Member("upgrade");
            upgrade.ExpectObject({"property", "level"});
            step.upgradeProperty = upgrade.Enum<PlayerPropertyType>("property");
            step.upgradeLevel = upgrade.Int("level", 2, 100, step.upgradeLevel);
        }
        // The step is moved out and not used again in this pass; taken holds its own copies of the
        // names.
        out.steps.push_back(std::move(step));
    }
    return out;
}

}  // namespace hunt
