// The finishing panel: the player swipes down to finish a defeated monster. A press that ends
// more than kSwipeDistance screen pixels below where it began raises SwipedSucceffulyAction; a
// shorter, sideways or upward swipe does nothing and the panel stays for another try. On the
// desktop a key stands in for the swipe: Down arrow, S, Space or Return, or the gamepad's A or
// D-pad down, pressed while the panel shows.
//
// Lifecycle: a scene component on the panel's canvas; registers as the MiniGame panel when it
// wakes (and rewires its pointer source then) and leaves the panel list when destroyed. The
// pointer source must cover the panel and carry a clear raycast-target image.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Types.h"
#include "engine/signal/Channel.h"
#include "game/events/UIMiniGameEvents.h"
#include "game/frame/IInterfacePanel.h"

namespace hunt {

class EventTrigger;
class GameObject;

class UIMiniGame : public Component, public IInterfacePanel, public UIMiniGameEvents {
public:
    /// Screen pixels the pointer must travel down, strictly more than this, to count.
    static constexpr float kSwipeDistance = 200.0f;

    UIPanelType uiPanelType = UIPanelType::MiniGame;
    Ref<GameObject> panelContainer;
    Ref<hunt::EventTrigger> eventTrigger;
    /// Screen pixels (Y up) where the last press began.
    Vector2 startMousePosition{0.0f};

    ~UIMiniGame() override;

    UIPanelType PanelType() const override { return uiPanelType; }
    void Show() override;
    void Hide() override;

    /// Whether a key or button that stands in for the swipe went down this frame.
    static bool SwipeKeyPressed();

    void Awake() override;
    void Update() override;
    const char* TypeName() const override { return "UIMiniGame"; }
};

}  // namespace hunt
