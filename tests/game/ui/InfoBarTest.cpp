/*
 * Exercises the info bar: when it is visible, how it and its settings drawer slide, and how the
 * music, sound and vibration toggles reach the player record, the live switches and the pictures.
 * ShowUIPanelAloneAction drives visibility by panel type, and the settings button then opens or
 * closes the drawer. The fixture listens to both sound channels, so a test can tell a click sound
 * from a request for the continuous melody.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/frame/UIController.h"
#include "game/ui/InfoBarController.h"

#include "tests/game/ui/HudFixture.h"

namespace hunt {
namespace {

class InfoBarTest : public test::HudFixture {
protected:
    void SetUp() override {
        HudFixture::SetUp();
        // Subscribed after the base set-up, so sounds raised while the HUD is being built are not
        // recorded.
        SoundManager::PlaySomeSoundOnce.Subscribe(this, [this](SoundType type) { once.push_back(type); });
        SoundManager::PlaySomeSoundContinuous.Subscribe(this, [this](SoundType type, std::function<bool()> keep) {
            // The condition is evaluated once, on the spot, and only its result is kept; the
            // callback itself is not stored.
            continuous.push_back({type, keep()});
        });
    }
    void TearDown() override {
        // The channels are static and the listeners capture this fixture, so they are removed
        // before the scene is torn down and the vectors go away.
        SoundManager::PlaySomeSoundOnce.UnsubscribeAll(this);
        SoundManager::PlaySomeSoundContinuous.UnsubscribeAll(this);
        HudFixture::TearDown();
    }
    InfoBarController& bar() { return *hud.infoBar; }
    RectTransform& drawer() { return *bar().settingsPanel; }

    std::vector<SoundType> once;
    std::vector<std::pair<SoundType, bool>> continuous;
};

// Pointers to members let one loop run the same checks on every toggle: the first two select
// widgets of the bar, stored selects a flag of the player record, and applied points at the static
// switch that the game reads. HudFixture::TearDown puts those switches back to true.
struct SettingCase {
    const char* name;
    Ref<Button> InfoBarController::*button;
    Ref<Image> InfoBarController::*offImage;
    bool PlayerData::*stored;
    bool* applied;
};

TEST_F(InfoBarTest, EachToggleIsStoredInTheRecordAppliedAndShown) {
    const std::vector<SettingCase> cases = {
        {"music", &InfoBarController::musicButton, &InfoBarController::imageMusicOff, &PlayerData::IsMusicOn,
         &SoundManager::CanPlayMusic},
        {"sound", &InfoBarController::soundButton, &InfoBarController::imageSoundOff, &PlayerData::IsSoundOn,
         &SoundManager::CanPlaySounds},
        {"vibration", &InfoBarController::vibrationButton, &InfoBarController::imageVibrationOff,
         &PlayerData::IsVibrationOn, &VibrationController::CanVibration},
    };
    UIController::ShowUIPanelAloneAction.Raise(UIPanelType::Game);
    bar().settingsButton->Click();
    Seconds(0.4f);
    for (const SettingCase& c : cases) {
        Button& button = *(bar().*c.button);
        Image& offImage = *(bar().*c.offImage);
        Image& picture = *button.gameObject().GetComponent<Image>();
        // A toggle swaps the sprite on the button's own image, so the original is remembered here
        // to prove that the second click restores it.
        const Sprite defaultSprite = picture.sprite;
        // Click sounds from the previous case are still recorded; without this the exact
        // comparison with a single ButtonClick would fail.
        once.clear();

        ASSERT_TRUE(button.Click()) << c.name;
        EXPECT_EQ(once, std::vector<SoundType>{SoundType::ButtonClick}) << c.name;
        EXPECT_FALSE(Record().*c.stored) << c.name;
        EXPECT_FALSE(*c.applied) << c.name << " applied at once";
        EXPECT_TRUE(offImage.gameObject().activeSelf()) << c.name;
        EXPECT_EQ(picture.sprite, offImage.sprite) << c.name << " button shows the off picture";

        // The second click undoes the first, so the next case again starts with its setting on and
        // the others unchanged.
        ASSERT_TRUE(button.Click()) << c.name;
        EXPECT_TRUE(Record().*c.stored) << c.name;
        EXPECT_TRUE(*c.applied) << c.name;
        EXPECT_FALSE(offImage.gameObject().activeSelf()) << c.name;
        EXPECT_EQ(picture.sprite, defaultSprite) << c.name;
    }
}

TEST_F(InfoBarTest, OnlyTurningMusicOnAsksForTheMelody) {
    UIController::ShowUIPanelAloneAction.Raise(UIPanelType::Game);
    bar().settingsButton->Click();
    Button& music = *bar().musicButton;
    music.Click();
    EXPECT_TRUE(continuous.empty()) << "music off only changes the flags";
    // Clicking a different toggle while music is off catches an apply step that would request the
    // melody whichever setting changed.
    bar().soundButton->Click();
    EXPECT_TRUE(continuous.empty()) << "other toggles leave the melody alone while music is off";
    music.Click();
    ASSERT_EQ(continuous.size(), 1u);
    EXPECT_EQ(continuous[0].first, SoundType::MainMelody);
    EXPECT_TRUE(continuous[0].second) << "the melody's condition always holds";
}

TEST_F(InfoBarTest, RecordLoadedWithSettingsOffIsShownWhenTheDrawerOpens) {
    // The record changes after the HUD was built, so values read at build time would be stale.
    // Only sound is switched off; music stays on to show that the flags are read separately.
    Record().IsSoundOn = false;
    UIController::ShowUIPanelAloneAction.Raise(UIPanelType::Game);
    bar().settingsButton->Click();
    EXPECT_FALSE(bar().isSoundOn);
    EXPECT_TRUE(bar().imageSoundOff->gameObject().activeSelf());
    EXPECT_FALSE(bar().imageMusicOff->gameObject().activeSelf());
}

TEST_F(InfoBarTest, BarFollowsThePanelSwitcherAndSlidesIn) {
    const std::vector<std::pair<UIPanelType, bool>> cases = {
        {UIPanelType::None, true},      {UIPanelType::LevelResult, true},   {UIPanelType::Game, true},
        {UIPanelType::Promo, false},    {UIPanelType::UpgradeBuild, false}, {UIPanelType::ChangeLocation, false},
        {UIPanelType::MiniGame, false}, {UIPanelType::SelectTasks, false},  {UIPanelType::Death, false},
    };
    for (const auto& [type, shown] : cases) {
        UIController::ShowUIPanelAloneAction.Raise(type);
        EXPECT_EQ(bar().container->activeSelf(), shown) << ToString(type);
    }

    RectTransform& strip = *bar().topBarContainer;
    // The loop above ended on Death, which hides the bar, so this raise is a real change from
    // hidden to shown and starts the slide.
    UIController::ShowUIPanelAloneAction.Raise(UIPanelType::Game);
    EXPECT_FLOAT_EQ(strip.anchoredPosition.y, InfoBarController::kBarStartY) << "starts above the screen";
    Seconds(0.3f);
    // Part way through only the direction is checked: y falls as the strip comes down, whatever
    // the easing. The next wait brings the total to 0.65 s, when the strip must be at rest.
    EXPECT_LT(strip.anchoredPosition.y, InfoBarController::kBarStartY);
    Seconds(0.35f);
    EXPECT_FLOAT_EQ(strip.anchoredPosition.y, InfoBarController::kBarRestY);
    UIController::ShowUIPanelAloneAction.Raise(UIPanelType::LevelResult);
    // One frame is enough, because a restarted slide would have put the strip back near its start
    // height.
    Frames(1);
    EXPECT_FLOAT_EQ(strip.anchoredPosition.y, InfoBarController::kBarRestY) << "already shown: no second slide";
}

TEST_F(InfoBarTest, SettingsButtonOpensAndClosesTheDrawer) {
    // The duration is read from the game's parameters, so the waits follow it if it is tuned. The
    // extra 0.05 s is three frames at 60 per second.
    const float slide = gameStorage.GameBaseParameters().TimeToInteractUI();
    UIController::ShowUIPanelAloneAction.Raise(UIPanelType::Game);
    Seconds(slide + 0.05f);
    EXPECT_FALSE(drawer().gameObject().activeSelf()) << "closed when created";

    bar().settingsButton->Click();
    EXPECT_TRUE(drawer().gameObject().activeSelf());
    // The drawer is switched on and placed at its closed position within the click itself, before
    // any frame, so it never appears already open.
    EXPECT_FLOAT_EQ(drawer().anchoredPosition.x, InfoBarController::kDrawerClosedX);
    Seconds(slide + 0.05f);
    EXPECT_FLOAT_EQ(drawer().anchoredPosition.x, InfoBarController::kDrawerOpenX);

    bar().settingsButton->Click();
    Seconds(slide * 0.5f);
    EXPECT_TRUE(drawer().gameObject().activeSelf()) << "stays until it has slid away";
    Seconds(slide * 0.5f + 0.05f);
    EXPECT_FALSE(drawer().gameObject().activeSelf());
    EXPECT_FLOAT_EQ(drawer().anchoredPosition.x, InfoBarController::kDrawerClosedX);

    bar().settingsButton->Click();
    // The bar is hidden right after the click, before the opening slide has run a frame, so
    // closing has to win over an opening in progress.
    UIController::ShowUIPanelAloneAction.Raise(UIPanelType::UpgradeBuild);
    Seconds(slide + 0.05f);
    // activeSelf looks at the drawer's own flag; being hidden under an inactive bar would not
    // satisfy this check.
    EXPECT_FALSE(drawer().gameObject().activeSelf()) << "hiding the bar closes the drawer";
}

}  // namespace
}  // namespace hunt
