#pragma once

#include "engine/scene/component.h"
#include "game/economy/catalogue/item_template.h"

namespace dustup {

/// Lists what a gift box may hold. Only the skin that is won is ever built.
class GiftItemPlacer : public Component {
public:
    static constexpr std::string_view EXOTIC_SOLIDS_DIR = SKINS_EXOTICS_DIR;

    std::vector<ItemTemplatePtr> giants;
    std::vector<ItemTemplatePtr> people;
    std::vector<ItemTemplatePtr> solids;
    std::vector<ItemTemplatePtr> exotics;
    std::vector<ItemTemplatePtr> weapons;
    std::vector<ItemTemplatePtr> allCharacters;  ///< The skins that can be won.

    void InitSolidSkins() { solids = LoadItemTemplates(SKINS_SOLIDS_DIR); }
    void InitGiantSkins() { giants = LoadItemTemplates(SKINS_GIANTS_DIR); }
    void InitPeopleSkins() { people = LoadItemTemplates(SKINS_PEOPLE_DIR); }
    void InitExoticSkins() { exotics = LoadItemTemplates(EXOTIC_SOLIDS_DIR); }
    void InitWeapons() { weapons = LoadItemTemplates(WEAPONS_DIR); }
    void SaveAllCharactersInList();

    void OnCreate() override;
    void OnStart() override { SaveAllCharactersInList(); }
};

}  // namespace dustup
