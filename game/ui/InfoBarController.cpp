/*
 * Runs two slides, the bar's drop and the drawer's sideways move, in answer to panel signals and
 * button presses. The player record holds the settings and three local flags mirror it: opening
 * the drawer loads them, a toggle flips one, and SetSettings writes all three back and redraws the
 * pictures. Awake has to capture the default sprites before the first GetSettings, because that
 * call may replace a button's picture with its off version. Hiding the bar also closes the drawer.
 */
#include "game/ui/InfoBarController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/WidgetTweens.h"
#include "game/frame/GameStorage.h"
#include "game/frame/PlayerSettings.h"
#include "game/frame/UIController.h"
#include "game/fx/SoundManager.h"
#include "game/player/PlayerStorage.h"

namespace hunt {

namespace {

Image* PictureOf(const Ref<Button>& button) { return button ? button->gameObject().GetComponent<Image>() : nullptr; }

Sprite SpriteOf(const Ref<Button>& button) {
    Image* image = PictureOf(button);
    return image != nullptr ? image->sprite : Sprite{};
}

// Clears earlier listeners so that one press runs one action. The click sound is raised before the
// action, so the press that switches sounds off raises it while the flag is still on.
void Bind(const Ref<Button>& button, std::function<void()> press) {
    if (!button) return;
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener([press = std::move(press)] {
        SoundManager::PlaySomeSoundOnce.Raise(SoundType::ButtonClick);
        press();
    });
}

// When off, the button borrows the off image's sprite; without an off image it keeps the default
// in both states.
void ShowSetting(bool on, const Ref<Image>& offImage, const Ref<Button>& button, const Sprite& defaultSprite) {
    if (offImage) offImage->gameObject().SetActive(!on);
    if (Image* picture = PictureOf(button)) picture->sprite = on || !offImage ? defaultSprite : offImage->sprite;
}

}  // namespace

void InfoBarController::Awake() {
    SettingsDisplayStatus(false);
    Bind(settingsButton, [this] { PressSettings(); });
    Bind(musicButton, [this] { Toggle(isMusicOn); });
    Bind(soundButton, [this] { Toggle(isSoundOn); });
    Bind(vibrationButton, [this] { Toggle(isVibrationOn); });
    musicSpriteDefault = SpriteOf(musicButton);
    soundSpriteDefault = SpriteOf(soundButton);
    vibrationSpriteDefault = SpriteOf(vibrationButton);
}

void InfoBarController::OnEnable() {
    // Starts hidden after every enable, until a panel signal shows the bar.
    Hide();
    subscriptions_.Add(UIController::ShowUIPanelAloneAction, [this](UIPanelType type) { ReactPanel(type); });
}

void InfoBarController::OnDisable() { subscriptions_.Clear(); }

float InfoBarController::InteractSeconds() const {
    return gameStorageSO != nullptr ? gameStorageSO->GameBaseParameters().TimeToInteractUI()
                                    : hunt::GameBaseParameters{}.timeToInteractUI;
}

void InfoBarController::ReactPanel(UIPanelType type) {
    switch (type) {
        case UIPanelType::None:
        case UIPanelType::LevelResult:
        case UIPanelType::Game:
            Show(true);
            break;
        default:
            Hide();
            break;
    }
}

void InfoBarController::Show(bool interactable) {
    // The drop plays only from the hidden state, so going from Game to LevelResult leaves a
    // visible bar where it is. This test must stay ahead of SetActive(true) below. The bar starts
    // at 200, falls to -50 in 0.4 s and moves on to -52 in 0.15 s.
    if (container && !container->activeSelf() && topBarContainer) {
        RectTransform& bar = *topBarContainer;
        TweenManager::KillTarget(scene(), &bar);
        bar.anchoredPosition = {0.0f, kBarStartY};
        Sequence slide = scene().GetSystem<TweenManager>().CreateSequence();
        slide.Append(DOAnchorPosY(bar, kBarOvershootY, 0.4f));
        slide.Append(DOAnchorPosY(bar, kBarRestY, 0.15f));
        // The target lets KillTarget above find this sequence on a later Show.
        slide.SetTarget(&bar).SetLink(bar);
    }
    if (container) container->SetActive(true);
    if (settingsButton) settingsButton->interactable = interactable;
}

void InfoBarController::Hide() {
    if (container) container->SetActive(false);
    SettingsDisplayStatus(false);
}

void InfoBarController::SettingsDisplayStatus(bool show) {
    RectTransform* drawer = settingsPanel.get();
    if (drawer == nullptr) return;
    if (show) {
        drawer->anchoredPosition.x = kDrawerClosedX;
        drawer->gameObject().SetActive(true);
        GetSettings();
        // Stops a closing slide still under way, whose completion would deactivate the drawer just
        // opened.
        TweenManager::KillTarget(scene(), drawer);
        DOAnchorPosX(*drawer, kDrawerOpenX, InteractSeconds());
    } else {
        // Deactivation waits for the end of the slide so the drawer stays visible while it leaves;
        // the Ref covers a drawer destroyed meanwhile.
        DOAnchorPosX(*drawer, kDrawerClosedX, InteractSeconds()).OnComplete([ref = Ref<RectTransform>(drawer)] {
            if (RectTransform* d = ref.get()) d->gameObject().SetActive(false);
        });
    }
}

void InfoBarController::PressSettings() {
    SettingsDisplayStatus(settingsPanel && !settingsPanel->gameObject().activeSelf());
}

void InfoBarController::Toggle(bool& setting) {
    setting = !setting;
    SetSettings();
}

void InfoBarController::SetSettings() {
    if (playerStorageSO != nullptr && playerStorageSO->ConcretePlayerData != nullptr) {
        PlayerData& record = *playerStorageSO->ConcretePlayerData;
        record.SetSoundStatus(isSoundOn);
        record.SetVibrationStatus(isVibrationOn);
        record.SetMusicStatus(isMusicOn);
        PlayerSettings::Apply(record);
    }
    // Raised on every store while music is on, so flipping sound or vibration raises it as well.
    if (isMusicOn) SoundManager::PlaySomeSoundContinuous.Raise(SoundType::MainMelody, [] { return true; });
    GetSettings();
}

// Without a record the local flags stand, and the pictures still follow them.
void InfoBarController::GetSettings() {
    if (playerStorageSO != nullptr && playerStorageSO->ConcretePlayerData != nullptr) {
        const PlayerData& record = *playerStorageSO->ConcretePlayerData;
        isMusicOn = record.IsMusicOn;
        isSoundOn = record.IsSoundOn;
        isVibrationOn = record.IsVibrationOn;
    }
    ShowSetting(isMusicOn, imageMusicOff, musicButton, musicSpriteDefault);
    ShowSetting(isSoundOn, imageSoundOff, soundButton, soundSpriteDefault);
    ShowSetting(isVibrationOn, imageVibrationOff, vibrationButton, vibrationSpriteDefault);
}

}  // namespace hunt
