/*
 * Checks three small layout components, each in a scene built for it: a footer that lifts itself,
 * a button that takes its picture's size, and a model posed beside a target.
 */
#include "game/menus/home/layout_helpers.h"

#include "content/screens/kit/kit.h"
#include "engine/platform/screen.h"
#include "support/game_test.h"

namespace dustup {
namespace {

using LayoutHelpers = GameTest;

TEST_F(LayoutHelpers, TheFooterIsLiftedOnlyOnAScreenWiderThanAPhones) {
    // At 1080 by 1920 the width is 0.5625 of the height and nothing moves; at 1800 it is 0.6, and
    // the footer rises by 200.
    for (const auto& [height, lift] : {std::pair{1920, 0.f}, {1800, 200.f}}) {
        Screen::Get().Resize(1080, height);
        Load([](Scene& scene) {
            kit::AddWidget<FooterFixer>(kit::AddCanvas(scene, "Canvas"), "Footer",
                                        Place::Bottom({0, 0}, {900, 200}));
        });
        Step();
        EXPECT_EQ(FindInScene<FooterFixer>()->Require<RectTransform>().AnchoredPosition(), Vec2(0, lift));
    }
}

TEST_F(LayoutHelpers, AButtonTakesItsPicturesSizeWhenItIsPressed) {
    Ref<Image> image;
    Load([&](Scene& scene) {
        image = kit::AddWidget<Image>(kit::AddCanvas(scene, "Canvas"), "Go", Place::Sized(300, 300));
        image->sprite = Sprite::FromSvg("Picture", R"(<svg width="200" height="100"/>)");
        image->Owner().Add<Button>();
        image->Owner().Add<FixUiButtonSize>();
    });
    ASSERT_TRUE(Tap("Go"));
    EXPECT_EQ(image->Frame().Size(), Vec2(200, 100));
}

TEST_F(LayoutHelpers, AModelIsPosedBesideItsTarget) {
    Ref<UIObjectPlacement> model;
    Load([&](Scene& scene) {
        model = scene.Add<UIObjectPlacement>();
        model->TargetTransform = scene.Create("Target", {1, 2, 3});
        model->uiOffset = {0, 1, 0};
        model->uiEulers = {0, 90, 0};
        model->uiScale = Vec3(2);
    });
    Step();
    // One point tests offset, turn and scale together: (1, 2, 3) plus (0, 1, 0) is (1, 3, 3), and
    // a yaw of 90 points forward along x, where a scale of 2 adds (2, 0, 0).
    EXPECT_TRUE(
        Near(model->Position() + model->Owner().Forward() * model->Owner().LocalScale().z, {3, 3, 3}));
}

}  // namespace
}  // namespace dustup
