/*
 * Loads the solid, giant and people skins on creation; on start, giants and then people are joined
 * into allCharacters.
 */
#include "game/economy/gifts/gift_item_placer.h"

namespace dustup {

void GiftItemPlacer::OnCreate() {
    InitSolidSkins();
    InitGiantSkins();
    InitPeopleSkins();
}

void GiftItemPlacer::SaveAllCharactersInList() {
    allCharacters = giants;
    allCharacters.insert(allCharacters.end(), people.begin(), people.end());
}

}  // namespace dustup
