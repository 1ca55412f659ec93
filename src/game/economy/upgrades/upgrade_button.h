#pragma once

#include <span>
#include <string_view>

#include "engine/ui/panel_style.h"
#include "game/menus/videos/ads_controller.h"

namespace dustup {

class GameData;
class ParticleEffect;
class Text;

/// One of the home screen's two upgrades. Between two rounds it sells two stages in a row for coins; after
/// that, or when the player cannot pay, the pair offers one stage for a video. Its object has the `Button`
/// and `Panel`.
class UpgradeButton : public Component {
public:
    enum class State { Normal, AD };

    static constexpr std::string_view RV_WATCHED = "RV_WATCHED";

    Ref<UpgradeButton> twin;
    Ref<GameObject> adIcon;
    Ref<GameObject> coinImage;
    Ref<GameObject> arrowIcon;
    Ref<Text> currentCoinText;  ///< The balance.
    Ref<Text> expextedCoinsText;
    Ref<Text> levelText;
    Ref<ParticleEffect> upgradeVfx;
    Hue coinHue;
    Hue videoHue;

    State state = State::Normal;

    /// A new round allows two purchases each and one video again.
    static void ResetRoundLimits();

    void OnStart() override;

    /// Works out what the button offers now, and shows it.
    void Upgrade();
    void Pressed();

    static bool HasEverUpgraded();
    static bool HasRVEverWatched();
    bool IsUpgradeAtMax() const;
    bool CanPlayerAffordIt() const;
    /// Whether it has sold all that it sells in a row.
    bool TimesInARow() const;
    int GetExpectedCost() const;

    void SetToNormalUpgradable();
    void ChangeToRVState();
    void TurnIntoGrey();
    void SetMaxState();
    void BackToNormal() { ShowOffer(State::Normal); }

    void DisactiveButtonContent();
    void ActiveButtonContent();
    static void SetRVHasWatched();
    void ResetTimesInARow() const;
    void PlayVfx();

protected:
    /// All that tells one upgrade from the other.
    struct Terms {
        int (GameData::*getStage)();
        void (GameData::*raiseStage)();
        std::span<const int> prices;  ///< By the stage held; its length is the last stage.
        std::string_view timesInARowKey;
        RewardedType video;
    };

    explicit UpgradeButton(const Terms& terms) : terms(terms) {}

private:
    int Stage() const;
    bool DeservesVideo() const;
    void ShowOffer(State offer);
    void BuyWithCoins();
    void OnVideoPaid();

    Terms terms;
};

class HitPowerUpgradeButtonV2 : public UpgradeButton {
public:
    static constexpr std::string_view TIMES_IN_A_ROW_POWER = "TIMES_IN_A_ROW_POWER";

    HitPowerUpgradeButtonV2();

    void UpgradePower() { Pressed(); }
    int GetPowerExpectedCost() const { return GetExpectedCost(); }
    bool TimesInARowPower() const { return TimesInARow(); }
    void ResetTimesInARowPower() const { ResetTimesInARow(); }
};

class IncomeUpgradeButtonV2 : public UpgradeButton {
public:
    static constexpr std::string_view TIMES_IN_A_ROW_INCOME = "TIMES_IN_A_ROW_INCOME";

    IncomeUpgradeButtonV2();

    void UpgradeIncome() { Pressed(); }
    int GetIncomeExpectedCost() const { return GetExpectedCost(); }
    bool TimesInARowIncome() const { return TimesInARow(); }
    void ResetTimesInARowIncome() const { ResetTimesInARow(); }
};

}  // namespace dustup
