/*
 * Covers how a singleton comes into being: on demand through Instance(), or placed in a scene,
 * where the first copy wins. Existing() only looks and creates nothing.
 */
#include "game/core/singleton.h"

#include "support/engine_test.h"

namespace dustup {
namespace {

using SingletonTest = EngineTest;

struct Referee : QuarnUtility::Singleton<Referee> {
    // Stays null when Instance() makes the object, hence the check in OnCreate.
    int* creations = nullptr;

    void OnCreate() override {
        Singleton::OnCreate();
        if (creations) ++*creations;
    }
};

struct Coach : QuarnUtility::Singleton<Coach> {
    Ref<Referee> referee;

    // Coach is placed first, so this asks for the Referee before the Referee's own OnCreate has
    // run.
    void OnCreate() override { referee = Referee::Instance(); }
};

TEST_F(SingletonTest, IsMadeOnDemandAndAnewInEachScene) {
    EXPECT_EQ(Referee::Existing(), nullptr);
    const Ref<Referee> first = Referee::Instance();
    EXPECT_EQ(first->Owner().name, "Referee");
    EXPECT_EQ(&Referee::Instance(), first);

    Load([](Scene&) {});
    // A Ref turns false once its object is gone with the old scene.
    EXPECT_FALSE(first);
    EXPECT_EQ(Referee::Existing(), nullptr);
}

TEST_F(SingletonTest, TheFirstPlacedCopyStaysEvenIfAskedForBeforeItsTurn) {
    int creations = 0;
    Ref<Coach> coach;
    Ref<Referee> first;
    Ref<Referee> second;
    Load([&](Scene& scene) {
        coach = scene.Add<Coach>();
        first = scene.Add<Referee>();
        second = scene.Add<Referee>();
        first->creations = second->creations = &creations;
    });

    EXPECT_EQ(Referee::Existing(), first);
    EXPECT_EQ(coach->referee, first);
    EXPECT_FALSE(second);
    // One call for each placed copy: the surplus one still runs OnCreate, and the early request
    // does not make the first run it twice.
    EXPECT_EQ(creations, 2);
}

}  // namespace
}  // namespace dustup
