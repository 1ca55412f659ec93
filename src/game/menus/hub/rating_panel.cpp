/*
 * Lights the tapped stars and closes by one of two routes. With a store, the tap opens its page
 * and the return from the pause closes the panel; without one, a short routine does. Both end in
 * ClosePanel, which stores the answer and hands control back to the hub's chain.
 */
#include "game/menus/hub/rating_panel.h"

#include "engine/platform/application.h"
#include "engine/ui/image.h"
#include "engine/ui/widget.h"
#include "game/core/save/save_data.h"
#include "game/menus/hub/panel_manager.h"
#include "game/presentation/effects/outline_remover.h"

namespace dustup {
namespace {

constexpr float kOutlineDelay = 0.005f;
constexpr float kThanksSeconds = 0.8f;

}  // namespace

void RatingPanel::OnCreate() {
    taps = Owner().GetOrAdd<CanvasGroup>();
    CallAfter(kOutlineDelay, &RatingPanel::ThinOutlines);
    if (!Application::Get().HasStore()) return;
    Application::Get().PauseChanged.Subscribe(this, [this](bool paused) {
        // The subscription outlasts the panel's time on show, so IsLive keeps later resumes from
        // moving the chain on.
        if (!paused && IsLive()) ClosePanel(true);
    });
}

void RatingPanel::ThinOutlines() { OutlineRemover::ReduceOutLineWidth(*character); }

void RatingPanel::StarButtonClicked(int siblingIndex) {
    for (int i = 0; i < starsPanel->ChildCount(); ++i) {
        // Children count from 0 and stars from 1: tapping star 3 lights children 0, 1 and 2.
        starsPanel->Child(i).Require<Image>().sprite = i < siblingIndex ? goldenStar : defaultSprite;
    }
    if (Application::Get().HasStore()) {
        RateButtonClicked();
    } else if (!closing) {
        taps->interactable = false;
        closing = StartRoutine(CloseAfterThanks());
    }
}

Routine RatingPanel::CloseAfterThanks() {
    co_await RealSeconds(kThanksSeconds);
    ClosePanel(true);
}

void RatingPanel::RateButtonClicked() {
    Application::Get().OpenUrl(fmt::format("market://details?id={}", Application::kIdentifier));
}

void RatingPanel::ClosePanel(bool isRated) {
    SaveData::Instance().SaveRateState(isRated);
    taps->interactable = true;
    Owner().SetActive(false);
    PanelManager::instance->ContinueChain();
}

}  // namespace dustup
