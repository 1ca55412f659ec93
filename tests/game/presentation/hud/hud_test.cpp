/*
 * Drives a booted quiet round and reads its HUD back: the portraits that mark who is out, and the
 * arrow that leads to a target out of view. Both tests change something on the fighters' side, let
 * time or an update pass, and then look at the UI objects.
 */
#include "engine/graphics/cameras/camera.h"
#include "engine/ui/image.h"
#include "game/presentation/hud/ui_icon_manager.h"
#include "game/presentation/hud/window_quest_pointer.h"
#include "support/home_test.h"

namespace dustup {
namespace {

using Hud = HomeTest;

TEST_F(Hud, ADeadBotsPortraitIsCrossedOutAndGoesBackToItsPlace) {
    Boot();
    StartQuietRound();
    const std::vector<UICharactersMap>& icons = UIIconManager::Instance().charactersMaps;
    ASSERT_EQ(icons.size(), 2u);
    EXPECT_TRUE(icons[0].CharAliveIcon && icons[0].CharAliveIcon != icons[1].CharAliveIcon);
    // Taken before the fall, so the comparison at the end shows that any motion of the portrait
    // has ended where it began.
    const Vec3 place = icons[0].icon->Position();

    icons[0].CharBrain->FallOff();
    Advance(6s);
    EXPECT_TRUE(icons[0].icon->Child(0).IsActive());
    EXPECT_FALSE(icons[1].icon->Child(0).IsActive());
    EXPECT_TRUE(Near(icons[0].icon->Position(), place));
}

TEST_F(Hud, ThePointerShowsTheWayToABotOffEachSideAndBehindTheCamera) {
    Boot();
    StartQuietRound();
    Advance(2s);
    Window_QuestPointer& pointer = *FindInScene<Window_QuestPointer>();
    const GameObject& camera = Camera::Main()->Owner();
    const auto pointAt = [&](Vec3 seenFromCamera) {
        pointer.target->SetPosition(camera.WorldTransform().ToWorld(seenFromCamera));
        // Called by hand, so the arrow answers to the new target position without a frame passing
        // in which the fighters could move.
        pointer.Update();
        return pointer.Owner().Child(0).IsActive();
    };
    EXPECT_FALSE(pointAt({0, 0, 20}));

    struct Case {
        Vec3 bot, arrow, heading;
    };
    // Bots are given as the camera sees them: x to the right, y up, z ahead. Arrows stop at a
    // margin, 27 from the left and 540 - 27 = 513 on the right, 48 from the bottom and 960 - 48 =
    // 912 at the top. Behind the camera a small offset decides the side: x = 1 at z = -20 still
    // gives the right edge.
    const Case cases[] = {{{50, 0, 20}, {513, 480, 0}, kRight}, {{-50, 0, 20}, {27, 480, 0}, kLeft},
                          {{0, 50, 20}, {270, 912, 0}, kUp},    {{0, -50, 20}, {270, 48, 0}, kDown},
                          {{1, 0, -20}, {513, 480, 0}, kRight}, {{0, -1, -20}, {270, 48, 0}, kDown}};
    for (const Case& each : cases) {
        EXPECT_TRUE(pointAt(each.bot));
        EXPECT_TRUE(Near(pointer.Position(), each.arrow, 0.5f));
        EXPECT_TRUE(Near(pointer.Owner().Right(), each.heading, 0.01f));
    }

    pointer.target->Require<Brain>().FallOff();
    EXPECT_TRUE(AdvanceUntil([&] { return !pointer.Owner().IsActive(); }));
}

}  // namespace
}  // namespace dustup
