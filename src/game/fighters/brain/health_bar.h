#pragma once

#include "engine/scene/component.h"

namespace dustup {

class Image;
class SkinnedMeshRenderer;

/// Shows a fighter's health as a bar, which turns red when little is left.
class HealthBar : public Component {
public:
    Ref<Image> healthBar;

    void UpdateHealthBar(float health);
};

/// Shows a fighter's lost health as a red flush on the skin that it sits on.
class CharactersColorDamage : public Component {
public:
    static constexpr std::string_view DAMAGE_OVERLAY = "_ShnIntense";

    void LerpColor(float health);

    void OnStart() override;

private:
    Ref<SkinnedMeshRenderer> mySkin;
};

}  // namespace dustup
