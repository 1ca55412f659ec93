#include "game/presentation/fly_ins/goin_collection_vfx.h"

#include "game/core/save/game_data.h"

namespace dustup {

void GoinCollectionVfx::PlayGoinCollectVfx(int goin) {
    PayDebts();
    Restart(flight, ThenShow(Fly(goins), goinText, goin, [] { return GameData::instance->GetGoin(); }));
}

}  // namespace dustup
