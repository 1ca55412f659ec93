/*
 * Keeps a decoration posed on its store card, following the target every frame; without a target
 * both methods do nothing.
 */
#include "game/economy/decorations/magazine_item.h"

namespace dustup {

void MagazineItem::OnStart() {
    if (!targetButtonTransform) return;

    Owner().SetLocalScale(onUIScale);
    Owner().SetLocalRotation(Euler(onUIEuler));
}

void MagazineItem::Update() {
    if (targetButtonTransform)
        Owner().SetPosition(targetButtonTransform->WorldTransform().ToWorld(onUIOffset));
}

}  // namespace dustup
