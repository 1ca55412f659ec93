/*
 * Settles the last flight's goin before a new one takes off, since `Restart` only stops the
 * routine.
 */
#include "game/presentation/fly_ins/goin_collection_vfx.h"

#include "game/presentation/fly_ins/balance_counter.h"

namespace dustup {

void GoinCollectionVfx::PlayGoinCollectVfx(int goin) {
    PayDebts();
    Restart(flight, ThenShow(Fly(goins), goinText, goin));
}

}  // namespace dustup
