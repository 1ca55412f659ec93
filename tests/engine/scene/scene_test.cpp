/*
 * Checks the order in which a scene calls its components and how long objects, handles, events and
 * resources live. Witness components write each callback into a string owned by the fixture, and a
 * test steps the engine and compares the text exactly, so a missing, extra or misplaced callback
 * fails. Read empties the string as it returns it, so each comparison covers only what has
 * happened since the last.
 */
#include "engine/base/event.h"
#include "engine/scene/resources.h"
#include "support/engine_test.h"

namespace dustup {
namespace {

/// Writes its callbacks into a diary, as "name.callback".
class Witness : public Component {
public:
    // Keeps a reference to the diary, which must therefore outlive the component.
    explicit Witness(std::string& diary) : diary(diary) {}

    void OnCreate() override { Note("create"); }
    void OnStart() override { Note("start"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }

protected:
    // Looks the name up at the time of the call, so an object renamed before it wakes writes under
    // its new name.
    void Note(std::string_view what) { diary += fmt::format("{}.{} ", Owner().name, what); }

private:
    std::string& diary;
};

class EarlyStarter : public Witness {
public:
    // A lower order comes first among all starts of the scene, whatever the order in which the
    // objects were made. Creation is not affected.
    static constexpr int kStartOrder = -1;
    using Witness::Witness;
};

class EarlyCreator : public Witness {
public:
    static constexpr int kCreateOrder = -1;
    using Witness::Witness;
};

class BusyWitness : public Witness {
public:
    using Witness::Witness;

    void OnStart() override {
        StartRoutine(Wake());
        // A tween over a changing value calls back once in each frame that it runs, which marks
        // the place of tweens in the frame.
        StartTween(1).Value(0, 1, [this](float) { Note("tween"); });
    }
    void FixedUpdate() override { Note("fixed"); }
    void Update() override { Note("update"); }

private:
    Routine Wake() {
        while (true) {
            // Waiting before the note puts the first "routine" in a frame after the one that
            // started it.
            co_await NextFrame();
            Note("routine");
        }
    }
};

class Scenes : public EngineTest {
protected:
    // The engine goes first, while `diary` still exists. Left to the base class, it would be torn
    // down after this class's members, and the witnesses would write their last callbacks into a
    // destroyed string.
    ~Scenes() override { engine.reset(); }

    std::string Read() { return std::exchange(diary, ""); }

    std::string diary;
};

TEST_F(Scenes, EveryCreationComesBeforeAnyStartAndTypesTakeTheirPlace) {
    Load([&](Scene& scene) {
        GameObject& a = scene.Create("a");
        scene.Create("c").Add<EarlyStarter>(diary);
        scene.Create("d").Add<EarlyCreator>(diary);
        a.CreateChild("b").Add<Witness>(diary);
        a.Add<Witness>(diary);
        // Nothing is called while the loader is still building.
        EXPECT_EQ(diary, "");
    });

    // Among equals the hierarchy decides and not the order of Add: b got its witness before a did,
    // yet a comes first as its parent. The early types jump the queue only in their own phase, so
    // d is created first but starts last.
    EXPECT_EQ(Read(), "d.create a.create b.create c.create c.start a.start b.start d.start ");
}

TEST_F(Scenes, AFrameStepsThenUpdatesThenResumesThenTweens) {
    Load([&](Scene& scene) { scene.Create("x").Add<BusyWitness>(diary); });
    Read();

    Step();
    // At full speed two fixed steps fit in a frame. At a quarter of it a frame brings half a step,
    // so below only the second of two frames has one.
    EXPECT_EQ(Read(), "x.fixed x.fixed x.update x.routine x.tween ");

    Time::SetScale(0.25f);
    Step(2);
    EXPECT_EQ(Read(), "x.update x.routine x.tween x.fixed x.update x.routine x.tween ");
}

TEST_F(Scenes, AnInactiveCopyRunsItsPrefabAgainAndWakesOnlyWhenActivated) {
    const Prefab prefab{"p", [&](GameObject& object) { object.Add<Witness>(diary); }};
    GameObject& original = ActiveScene().Spawn(prefab, {.position = {1, 2, 3}});
    GameObject& copy = original.Copy(false);
    // Renamed while it is still asleep, because the diary takes the name at the moment of each
    // callback.
    copy.name = "copy";
    Step();
    EXPECT_EQ(Read(), "p.create p.start ");
    EXPECT_EQ(FindAllInScene<Witness>().size(), 1u);

    copy.SetActive(true);
    Step();
    EXPECT_EQ(Read(), "copy.create copy.start ");
    EXPECT_TRUE(Near(copy.Position(), {1, 2, 3}));
}

TEST_F(Scenes, HandlesGoStaleAtTheFramesEndAndStayStale) {
    GameObject& parent = ActiveScene().Create("parent");
    const Ref<Witness> child = parent.CreateChild("child").Add<Witness>(diary);
    Step();
    Read();

    parent.Destroy();
    // Destroy only marks the object, and handles stay good until the frame is over.
    EXPECT_TRUE(child);
    Step();
    EXPECT_EQ(Read(), "child.disable child.destroy ");

    // Ten new witnesses could take over the freed storage. The old handle must not come to life by
    // pointing at one of them.
    for (int i = 0; i < 10; ++i) ActiveScene().Create("newcomer").Add<Witness>(diary);
    EXPECT_FALSE(child);
    EXPECT_THROW(child->Owner(), std::logic_error);
}

TEST_F(Scenes, AHeldLoadWarmsASliceAFrameAndSparesWhatPersists) {
    const Ref<GameObject> kept = ActiveScene().Create("kept");
    kept->KeepAcrossScenes();
    const Ref<GameObject> old = ActiveScene().Create("old");

    int slices = 0;
    SceneLoad& load = World::Get().BeginLoad({"Next", [&](Scene& scene) {
                                                  for (int i = 0; i < 3; ++i) scene.WarmUp([&] { ++slices; });
                                                  scene.Create("new").Add<Witness>(diary);
                                              }});
    // Set before the first step, so that the load can get ready but not take over.
    load.allowActivation = false;
    Step(2);
    // Two frames have brought one slice of the three, so they are spread out and not run together.
    EXPECT_EQ(slices, 1);
    EXPECT_LT(load.Progress(), SceneLoad::kReady);

    Step(10);
    EXPECT_EQ(load.Progress(), SceneLoad::kReady);
    // Ready but held, the old scene lives on and nothing in the new one has been created. Once
    // allowed, a single step does the whole change.
    EXPECT_TRUE(old);
    EXPECT_EQ(Read(), "");

    load.allowActivation = true;
    Step();
    EXPECT_EQ(Read(), "new.create new.start ");
    EXPECT_FALSE(old);
    EXPECT_TRUE(kept && kept->IsActive());
}

TEST_F(Scenes, AChildKeepsItsPlaceWhenAdoptedAndThenFollowsItsParent) {
    GameObject& wagon = ActiveScene().Create("wagon", {10, 0, 0}, Euler(0, 90, 0));
    wagon.SetLocalScale(Vec3{2});
    GameObject& rider = ActiveScene().Create("rider", {12, 1, 0});
    rider.SetParent(&wagon);
    // Under a parent turned by 90 degrees and scaled by 2, the offset (2, 1, 0) becomes (0, 0.5,
    // 1) in local terms, while place and facing in the world stay as they were.
    EXPECT_TRUE(Near(rider.Position(), {12, 1, 0}));
    EXPECT_TRUE(Near(rider.Forward(), kForward));

    const uint32_t stamp = rider.PoseStamp();
    wagon.Translate({0, 0, 5});
    // The rider itself was not touched, but whoever compares stamps must still learn that its pose
    // has changed.
    EXPECT_NE(rider.PoseStamp(), stamp);
    EXPECT_TRUE(Near(rider.DrawMatrix()[3], {12, 1, 5}));
    // The rider is already the wagon's child, so this would close a loop.
    EXPECT_THROW(wagon.SetParent(&rider), std::logic_error);
}

TEST_F(Scenes, AnEventSkipsTheGoneAndOutlivesAHandlerThatThrows) {
    Event<int> event;
    GameObject& gone = ActiveScene().Create("gone");
    GameObject& stays = ActiveScene().Create("stays");
    event.Subscribe(&gone, [&](int) { diary += "gone "; });
    event.Subscribe(&stays, [&](int) { throw std::runtime_error("oops"); });
    event.Subscribe(&stays, [&](int) {
        diary += "stays ";
        // Adds a handler to the list that is being walked. It must neither upset the walk nor be
        // called in this round, which is why "late" is absent below.
        event.Subscribe(&stays, [&](int) { diary += "late "; });
    });
    gone.Destroy();
    Step();

    event.Raise(1);
    EXPECT_EQ(Read(), "stays ");
    // The handler that threw is reported once, and the one subscribed after it still ran.
    EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST_F(Scenes, AResourceFolderHoldsOnlyItsOwnAndInOrder) {
    Resources& resources = Resources::Get();
    resources.Add("Skins/b", std::make_shared<int>(1));
    resources.AddLazy<int>("Skins/Giants/a", [] { return std::make_shared<int>(2); });
    // Shares its first letters with the folder but is not in it, so matching must respect the
    // slash.
    resources.Add("SkinsToo/c", std::make_shared<int>(3));
    resources.Add("Skins/d", std::make_shared<float>(4));

    const auto skins = resources.LoadAll<int>("Skins");
    ASSERT_EQ(skins.size(), 2u);
    // Puts value and order into one number: 1 and then 2 gives 12, the reverse 21. So b precedes
    // Giants/a, although a capital G sorts before b byte by byte.
    EXPECT_EQ(*skins[0] * 10 + *skins[1], 12);
    // The path exists but holds a float, and asking for another type gives null.
    EXPECT_EQ(resources.Load<int>("Skins/d"), nullptr);
}

}  // namespace

}  // namespace dustup
