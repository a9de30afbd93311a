// The top bar and its settings drawer (music, sounds, vibration).
//
// The bar follows the panel switcher: it slides in from above for the None, LevelResult and Game
// panels and is hidden for every other. The settings button opens and closes the drawer; each
// toggle flips its setting, stores it in the player record and applies it at once (sound manager
// and vibration switches). An "off" picture marks a switched-off setting.
//
// Lifecycle: a scene component on an object that stays active (the bar itself is `container`).
// When created it closes the drawer, binds the buttons and keeps their pictures as defaults; while
// enabled it listens to UIController.ShowUIPanelAloneAction.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/signal/Subscriptions.h"
#include "engine/ui/Image.h"
#include "game/types/UIPanelType.h"

namespace hunt {

class Button;
class GameObject;
class GameStorage;
class PlayerStorage;
class RectTransform;

class InfoBarController : public Component {
public:
    /// Anchored Y of the bar before it slides in, where it overshoots to, and where it rests.
    static constexpr float kBarStartY = 200.0f;
    static constexpr float kBarOvershootY = -50.0f;
    static constexpr float kBarRestY = -52.0f;
    /// Width of the drawer and its anchored X closed (wholly off the left edge) and open. Open,
    /// it reaches past the tasks badge and the home button on both sides (they are 200 wide at
    /// 45 from the screen's edge, the bar starts at 20), so nothing under it peeks out.
    static constexpr float kDrawerWidth = 240.0f;
    static constexpr float kDrawerClosedX = -kDrawerWidth - 40.0f;
    static constexpr float kDrawerOpenX = 5.0f;

    PlayerStorage* playerStorageSO = nullptr;
    GameStorage* gameStorageSO = nullptr;
    Ref<GameObject> container;
    Ref<Button> settingsButton;
    Ref<RectTransform> topBarContainer;
    Ref<Button> musicButton;
    Ref<Button> soundButton;
    Ref<Button> vibrationButton;
    Ref<Image> imageMusicOff;
    Ref<Image> imageSoundOff;
    Ref<Image> imageVibrationOff;
    /// The drawer (slides along X).
    Ref<RectTransform> settingsPanel;
    Ref<GameObject> settingsContainer;
    bool isSoundOn = true;
    bool isMusicOn = true;
    bool isVibrationOn = true;
    Sprite musicSpriteDefault;
    Sprite soundSpriteDefault;
    Sprite vibrationSpriteDefault;

    void ReactPanel(UIPanelType type);
    /// Slides the bar in when it is hidden; the settings button takes presses when `interactable`.
    void Show(bool interactable);
    void Hide();
    void SettingsDisplayStatus(bool show);
    /// Stores the three local flags in the record, applies them and refreshes the pictures.
    void SetSettings();
    /// Reads the record's flags into the pictures and the local flags.
    void GetSettings();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    const char* TypeName() const override { return "InfoBarController"; }

private:
    float InteractSeconds() const;
    void PressSettings();
    void Toggle(bool& setting);

    Subscriptions subscriptions_{this};
};

}  // namespace hunt
