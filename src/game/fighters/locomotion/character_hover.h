#pragma once

#include "engine/scene/component.h"

namespace dustup {

/// Has its fighter float for as long as the first thing under it on the `Hover` layer is hover ground.
/// Over a gap nothing changes.
class CharacterHover : public CopyableComponent<CharacterHover> {
public:
    static constexpr std::string_view HOVER = "Hover";  ///< The tag of hover ground.

    bool Hovering() const { return _hovering; }
    void SetHovering(bool hovering);

    /// A new body starts on its feet, whatever the last one was doing.
    void OnCreate() override { _hovering = false; }
    void Update() override;

private:
    bool _hovering = false;
};

}  // namespace dustup
