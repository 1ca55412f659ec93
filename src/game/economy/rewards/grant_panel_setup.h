#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/graphics/sprite.h"
#include "engine/scene/component.h"

namespace dustup {

class Image;
class MisteryBox;
class ParticleEffect;
class Text;

/// A prize panel of the leaderboard scene: a new map, a mystery box, or the golden box that follows one.
/// A box panel's object carries a `CoinGoinCollectionVfx`.
class GrantPanelSetup : public Component {
public:
    enum class GrantType {
        NewStage,
        Coin,
        Goin,
        Weapon,
        SolidSkin,
        PeopleSkin,
        MonsterSkin,
        HeroSkin,
        Decoration,
        FreeLevel
    };

    struct PrizeLook {
        SpritePtr picture;
        std::string caption;
    };

    /// The map of `stageSprites[0]`. Those before it are open from the start.
    static constexpr int kFirstLockedMap = 4;

    GrantType grantType = GrantType::Coin;  ///< A box's roll sets it.

    // Each panel has only its own. The OK and no-thanks buttons are hidden at first.
    Ref<GameObject> regularOpenButton;
    Ref<GameObject> regularOkButton;
    Ref<GameObject> goldenOpenButton;
    Ref<GameObject> goldenOkButton;
    Ref<GameObject> noThanksButton;

    Ref<MisteryBox> misteryBox;
    Ref<Image> misteryBoxImage;
    SpritePtr gooSplashSprite;
    Ref<ParticleEffect> regularMisteryBoxConfettin;
    Ref<ParticleEffect> goldenMisteryBoxConfettin;

    Ref<Image> itemImage;  ///< In the middle of its parent, shrunk to nothing until there is a prize.
    Ref<Text> detailText;  ///< The map, or the amount.
    Ref<Text> captionText;
    std::vector<SpritePtr> stageSprites;
    std::map<GrantType, PrizeLook> prizeLooks;

    void OnCreate() override;

    /// Shows the prize of `grantType`, and a moment later calls `PlayVFX`.
    void SetupPanel();
    /// Flies coins or goin to their counter. For any other prize it shows the OK button at once.
    void PlayVFX();

    void MisteryBoxOpenClicked();
    void RegularMisteryBoxOkCkicked();
    void ActiveGoldenMisteryBoxPanel();

    /// Asks for the video that opens the golden box.
    void GoldenMisteryBoxOpenClicked();
    void GoldenMisteryBoxHasOpened();
    /// There is no video: back to the board, without the box.
    void ManageNoAd();
    void DisactiveButtonContent();
    void GoldenOkButtonClicked();
    void NoThanksButtonClicked();

    void NewStagePanelGreatButtonClicked();
    void SecondNewStagePanelGreatButtonClicked() { NewStagePanelGreatButtonClicked(); }

    /// Clears the board of its buttons, for a free level to play out on it.
    void UpdateBarSession();

private:
    void OfferGoldenBox();
    Routine ShowNoThanksLater();
    void OpenBox(ParticleEffect& confetti);
    void PlayFreeLevel();
    void EndGoldenOffer();
    Routine RevealPrize();

    Ref<RunningRoutine> noThanksWait;
    bool isCoinGranted = false;  ///< The prize still waits for its flight.
    bool isGoinGranted = false;
};

}  // namespace dustup
