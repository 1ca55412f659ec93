#pragma once

#include "engine/scene/component.h"

namespace dustup {

/// While a video is awaited its button shows only its last child, the waiting mark; otherwise all but that.
inline void ShowWaitingMark(GameObject& button, bool waiting) {
    for (int i = 0; i < button.ChildCount(); ++i) button.Child(i).SetActive(!waiting);
    button.LastChild().SetActive(waiting);
}

}  // namespace dustup
