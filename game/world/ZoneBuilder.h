// Turns one of the hub's "Zone" objects (a flat cyan disc under a station) into a working
// interaction zone: a sphere trigger with its BarEventTrigger, a world-space canvas lying flat on
// the disc with a radial cyan bar, and the BarEventZoneCircle that fills it.
//
// Lifecycle: call once per zone object while building the scene. The zone comes back hidden
// (object inactive); its station shows it with SetActive(true) when the station's behaviour says
// so, and subscribes to BarEventZone::OnInteractedAction while the station is enabled.
#pragma once

namespace hunt {

class BarEventZone;
class DependencyContainer;
class GameStorage;
class Scene;
class Transform;

class ZoneBuilder {
public:
    /// Canvas units across the bar; the canvas is scaled so this spans the zone's diameter.
    static constexpr float kCanvasUnits = 200.0f;

    /// `radius`: metres, > 0; the trigger's radius and the bar's radius at scale 1.
    /// `gameStorage` may be null (zones take their timings from their own fields).
    static BarEventZone& Build(Scene& scene, Transform& zoneObject, DependencyContainer& container,
                               GameStorage* gameStorage, float radius);
};

}  // namespace hunt
