#pragma once

#include "engine/scene/component.h"

namespace dustup {

class CanvasGroup;

/// A dialog that drops into view from where it was placed, in real time. While closed it cannot be seen or
/// touched, whatever the shape of the window.
class SlidingDialog : public Component {
public:
    static constexpr float kSlideSeconds = 0.5f;

    Ease type = Ease::OutBack;
    Ref<GameObject> darkBG;  ///< Optional; shown while the dialog is open.

    bool IsOpen() const { return open; }
    virtual void ShowMessage();
    virtual void HideMessage();

    void OnCreate() override;

protected:
    explicit SlidingDialog(float drop) : drop(drop) {}

private:
    void Slide(bool opening);

    float drop;
    float defaultY = 0;
    bool open = false;
    Ref<CanvasGroup> group;
};

}  // namespace dustup
