#pragma once

#include "engine/scene/component.h"

namespace dustup {

class TextField;

/// A developer's button that loads the build index typed into `field`. Both hide without `testButtons`.
class LevelInputLoadBtn : public Component {
public:
    Ref<TextField> field;

    void OnStart() override;

private:
    void LoadTypedScene();
};

}  // namespace dustup
