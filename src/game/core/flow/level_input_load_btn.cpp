/*
 * Parses the field's text on a click and hands the number to the level loader; text that is no
 * number does nothing.
 */
#include "game/core/flow/level_input_load_btn.h"

#include "engine/base/parse.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/text_field.h"
#include "game/core/flow/level_loader.h"

namespace dustup {

void LevelInputLoadBtn::OnStart() {
    Require<Button>().onClick.Subscribe(this, &LevelInputLoadBtn::LoadTypedScene);
    // The loader must exist by now, as it is used without a check.
    field->Owner().SetActive(LevelLoader::instance->testButtons);
    Owner().SetActive(LevelLoader::instance->testButtons);
}

void LevelInputLoadBtn::LoadTypedScene() {
    if (const auto index = ParseInteger(field->String())) LevelLoader::instance->ManualLevelLoad(*index);
}

}  // namespace dustup
