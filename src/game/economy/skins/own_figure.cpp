/*
 * Calls wear when the equipped skin differs from the last one shown, so wear must be set before
 * the first enable.
 */
#include "game/economy/skins/own_figure.h"

#include "game/core/save/save_data.h"

namespace dustup {

void OwnFigure::OnEnable() {
    const int equipped = SaveData::Instance().GetCurrentSkin();
    if (shown == equipped) return;
    shown = equipped;
    wear(equipped);
}

}  // namespace dustup
