/*
 * Runs scene objects, services, timers, tweens and tasks through a simulated run and checks which
 * effects happen, how often and in what order. Components and services write lines into a journal
 * kept per run, and a test takes it after each stage, which also empties it. Time moves in the
 * frames a test asks for through RunFrame or RunFor, so hooks, physics steps and waits can be
 * counted exactly. Work is tied to an owner throughout: when the owner goes, its waits, tasks,
 * subscriptions and tweens must go too.
 */
#include <cmath>

#include <gmock/gmock.h>

#include "engine/assets/AssetFiles.h"
#include "engine/injection/Installer.h"
#include "engine/log/Log.h"
#include "engine/scene/Find.h"
#include "engine/scene/Random.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/Template.h"
#include "engine/tween/Tween.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Journal = std::vector<std::string>;

constexpr double FRAME = 1.0 / 50;

/// Writes its hooks into the run's journal and does what a test asks of it in each.
class Probe final : public Component {
public:
    explicit Probe(int order = 0) : _order(order) {}
    [[nodiscard]] int ExecutionOrder() const override { return _order; }

    std::function<void(const std::string& hook)> action;

private:
    // The entry goes in before the action runs, so a hook that throws or destroys its own object
    // is still on record.
    void Note(const std::string& hook) {
        PerRun<Journal>().push_back(Name() + " " + hook);
        if (action) {
            action(hook);
        }
    }

    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnFirstFrame() override { Note("first"); }
    void OnPhysicsStep() override { Note("step"); }
    void OnFrame() override { Note("frame"); }
    void OnLateFrame() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }

    int _order;
};

class Scene : public testing::Test {
protected:
    // Leaves an empty journal behind, so each check sees just what happened since the last take.
    static Journal TakeJournal() { return std::exchange(PerRun<Journal>(), {}); }

    // Members are built in this order and destroyed in reverse, so the recorder is there before
    // the run begins and until after it ends.
    LogRecorder log;
    Runtime runtime;
};

TEST_F(Scene, RunsHooksInExecutionOrderOnceTheTemplateIsWhole) {
    SceneObject& root = Instantiate({"b", [](SceneObject& object) {
                                         object.Add<Probe>();
                                         // The order of -10 puts the child ahead of its parent,
                                         // whose probe has order 0.
                                         object.AddChild("a").Add<Probe>(-10);
                                         // No hook has run while the template is still being
                                         // built, so a create hook can count on finding the whole
                                         // tree.
                                         EXPECT_THAT(TakeJournal(), IsEmpty());
                                     }});
    EXPECT_THAT(TakeJournal(), ElementsAre("a create", "a enable", "b create", "b enable"));

    runtime.RunFrame(FRAME);
    EXPECT_THAT(TakeJournal(),
                ElementsAre("a first", "b first", "a frame", "b frame", "a late", "b late"));

    root.Child(0).SetActive(false);
    // Destroy waits for the end of the frame: b still gets its step, frame and late hooks before
    // it is disabled. Its child was disabled at once by SetActive, so it gets no second disable,
    // only its destroy after that of its parent.
    root.Destroy();
    runtime.RunFrame(FRAME);
    EXPECT_THAT(TakeJournal(), ElementsAre("a disable", "b step", "b frame", "b late", "b disable",
                                           "b destroy", "a destroy"));
}

TEST_F(Scene, AnInactiveObjectIsCreatedWhenFirstActivated) {
    SceneObject& object = SceneObject::Create("a");
    object.SetActive(false);
    object.Add<Probe>();
    runtime.RunFrame(FRAME);
    EXPECT_THAT(TakeJournal(), IsEmpty());

    // The delayed create and enable run inside this call, with no frame in between.
    object.SetActive(true);
    EXPECT_THAT(TakeJournal(), ElementsAre("a create", "a enable"));
}

TEST_F(Scene, AnObjectMayDestroyItselfInAnyHook) {
    // Tries both the deferred and the immediate way in each hook. The action calls it again from
    // the destroy hook, so destroying an object that is already going must do nothing more.
    for (const auto destroy : {&SceneObject::Destroy, &SceneObject::DestroyNow}) {
        for (const std::string fatal : {"create", "enable", "first", "step", "frame", "late"}) {
            const Handle<SceneObject> object = SceneObject::Create("a");
            // Holds the hooks back until the lambda returns. Without it, Add would run create and
            // enable before the action is set.
            BuildWhole([&] {
                auto& probe = object->Add<Probe>();
                probe.action = [&](const std::string& hook) {
                    if (hook == fatal || hook == "destroy") {
                        (probe.Object().*destroy)();
                    }
                };
            });
            // Three frames at 50 a second. One would not do, because the first frame of an object
            // runs no physics step and the "step" case would never fire.
            runtime.RunFor(3 * FRAME, 1 / FRAME);

            EXPECT_FALSE(object) << fatal;
            EXPECT_EQ(std::ranges::count(TakeJournal(), "a destroy"), 1) << fatal;
        }
    }
    EXPECT_THAT(log.Errors(), IsEmpty());
}

TEST_F(Scene, AFailingHookIsLoggedButAMissingAssetEndsTheRun) {
    auto& probe = SceneObject::Create("Car").Add<Probe>();
    // An exception from a hook is caught and logged with the component and its object, and the run
    // goes on. Only the asset error below is let through to the caller of RunFrame.
    probe.action = [](const std::string& hook) {
        if (hook == "frame") {
            Handle<SceneObject>()->Destroy();
        }
    };
    runtime.RunFrame(FRAME);
    EXPECT_THAT(log.Errors(),
                ElementsAre("Probe on Car: Followed an empty handle to engine::SceneObject"));

    probe.action = [](const std::string&) { (void)ReadAsset("no such file"); };
    EXPECT_THROW(runtime.RunFrame(FRAME), AssetError);
}

TEST_F(Scene, ChildrenFollowTheirParentAndKeepTheirPlaceWhenMoved) {
    SceneObject& parent = SceneObject::Create("parent");
    SceneObject& child = parent.AddChild("child");
    child.SetLocalPosition({0, 0, 1});
    const auto version = child.PoseVersion();

    // The child's offset (0, 0, 1) is doubled by the scale and turned by 90 degrees to (2, 0, 0),
    // which added to the parent's x of 10 gives 12.
    parent.SetPose({10, 0, 0}, Euler(0, 90, 0));
    parent.SetLocalScale(Vec3{2});
    EXPECT_LT(glm::distance(child.Position(), {12, 0, 0}), 1e-5);
    EXPECT_NE(child.PoseVersion(), version);

    // Leaving the parent keeps the world pose, so what was inherited becomes the child's own local
    // position, angle and scale.
    child.SetParent(nullptr);
    EXPECT_LT(glm::distance(child.LocalPosition(), {12, 0, 0}), 1e-5);
    EXPECT_NEAR(child.LocalEulerAngles().y, 90, 1e-3);
    EXPECT_EQ(child.LocalScale(), Vec3{2});
}

TEST(Space, AnglesFollowTheConvention) {
    // Positive yaw turns forward to the right and positive pitch turns it down.
    EXPECT_GT((Euler(0, 30, 0) * FORWARD).x, 0);
    EXPECT_LT((Euler(30, 0, 0) * FORWARD).y, 0);
    EXPECT_NEAR(SignedAngle(FORWARD, RIGHT, UP), 90, 1e-4);
    // Angles come back within a full positive turn: -20 reads as 340 and -40 as 320.
    EXPECT_LT(glm::distance(EulerAngles(Euler(-20, -40, 15)), {340, 320, 15}), 1e-3);
    EXPECT_LT(Angle(LookRotation({1, -1, 0}), Euler(45, 90, 0)), 1e-3);
}

TEST_F(Scene, PhysicsStepsFollowScaledTimeAtAnyFrameRate) {
    auto& probe = SceneObject::Create("a").Add<Probe>();
    float stepSeconds = 0;
    probe.action = [&](const std::string& hook) {
        if (hook == "step") {
            stepSeconds = Time::Delta();
        }
    };
    // Spends the first frame, which runs no step, on no time at all, so that it cannot lower the
    // count of the first case.
    runtime.RunFrame(0);

    const struct {
        double rate;
        float scale, step;
        int steps;
    } cases[] = {{20, 1, 0.02F, 50},   {144, 1, 0.02F, 50}, {60, 0.5F, 0.02F, 25},
                 {60, 0, 0.02F, 0},    {60, 1, 0.01F, 100}, {144, 1, 0.005F, 200},
                 {30, 0.5F, 0.05F, 10}};
    // Over one second the count is scale / step whatever the frame rate: 0.5 / 0.02 is 25, and 1 /
    // 0.005 is 200, more than the 144 frames, so some frames must run several steps.
    for (const auto& [rate, scale, step, steps] : cases) {
        Time::SetScale(scale);
        Time::SetPhysicsStep(step);
        // Cleared so that the case with scale 0 cannot pass on a value left by the case before.
        stepSeconds = 0;
        runtime.RunFor(1, rate);
        EXPECT_EQ(std::ranges::count(TakeJournal(), "a step"), steps) << rate << " " << step;
        EXPECT_EQ(stepSeconds, steps > 0 ? step : 0) << rate << " " << step;
    }

    // Such a step would never run, or would run without end.
    for (const float step : {0.0F, -0.02F, 0.2F, std::nanf("")}) {
        EXPECT_THROW(Time::SetPhysicsStep(step), std::invalid_argument) << step;
    }
    // A rejected value changes nothing: this is still the step of the last case.
    EXPECT_EQ(Time::PhysicsStep(), 0.05F);
}

TEST(Chance, CoversItsRangeAndRepeatsWithItsSeed) {
    Chance first(7);
    Chance second(7);
    std::array<int, 4> counts{};
    for (int i = 0; i < 4000; ++i) {
        // The upper bound is excluded, so draws are 2 to 5 and fill four counters. 4000 draws give
        // about 1000 each, and 900 leaves room for chance. A draw out of range would make at()
        // throw.
        const int draw = first.Range(2, 6);
        ASSERT_EQ(draw, second.Range(2, 6));
        ++counts.at(draw - 2);
    }
    EXPECT_THAT(counts, testing::Each(testing::Gt(900)));
}

TEST_F(Scene, AnEventSurvivesListenersThatChangeIt) {
    auto event = std::make_unique<Event<int>>();
    auto doomed = std::make_unique<Owner>();
    const Owner leaver;
    std::vector<int> heard;

    // The first listener pulls everything from under the call in progress: it destroys the next
    // owner, unsubscribes the one after, adds a listener and deletes the event itself. None of the
    // others may run in this Invoke, not even the new one. The reset comes last because the lines
    // before it still use the event.
    event->Subscribe(&runtime, [&](int value) {
        heard.push_back(value);
        doomed.reset();
        event->Unsubscribe(&leaver);
        event->Subscribe(&runtime, [&] { heard.push_back(-1); });
        event.reset();
    });
    event->Subscribe(doomed.get(), [&] { heard.push_back(-2); });
    event->Subscribe(&leaver, [&] { heard.push_back(-3); });
    event->Invoke(5);

    EXPECT_THAT(heard, ElementsAre(5));
}

// Owner is a virtual base, so a class that also inherits it virtually by another path still holds
// a single Owner.
struct IWallet : virtual Owner {
    virtual int Coins() const = 0;
};

struct Prices {
    int coins = 0;
};

struct Unbound {};

struct Wallet final : IWallet, IInitializable, ITickable, IDisposable {
    // The pointer parameter is optional and arrives null when nothing is bound as Unbound; -1
    // would show up in the coins if it did not.
    Wallet(const Prices& prices, Unbound* optional) : coins(optional ? -1 : prices.coins) {}

    int Coins() const override { return coins; }
    void Initialize() override { PerRun<Journal>().emplace_back("wallet initialize"); }
    void Tick() override { ++coins; }
    void Dispose() override { PerRun<Journal>().emplace_back("wallet dispose"); }

    int coins;
};

struct WalletInstaller final : Installer {
    void InstallBindings(Container& container) override { container.Bind<Wallet, IWallet>(); }
};

struct WalletView final : Component {
    // The reference must be bound or adding the component throws, while the pointer may be null.
    // The wallet is kept as a handle because the view can outlive it.
    void Construct(IWallet& boundWallet, const Unbound*) { wallet = boundWallet; }
    Handle<IWallet> wallet;
};

TEST_F(Scene, ASceneOwnsItsServicesAndFallsBackOnTheProject) {
    const Prices prices{40};
    // The scene binds the wallet but no prices, so the wallet's constructor has to get them from
    // the project's container.
    Scenes().ProjectContainer().BindInstance(prices);
    Scenes().Add("Shop", [] {
        SceneObject& object = SceneObject::Create("a");
        object.Add<Probe>();
        object.Add<WalletInstaller>();
    });
    Scenes().Add("Empty", [] {});
    Scenes().LoadNow("Shop");
    EXPECT_THAT(TakeJournal(), ElementsAre("a create", "a enable", "wallet initialize"));

    auto& view = SceneObject::Create("view").Add<WalletView>();
    view.Object().KeepAcrossScenes();
    runtime.RunFrame(FRAME);
    // The 40 coins from the project plus one tick for the single frame.
    EXPECT_EQ(view.wallet->Coins(), 41);

    TakeJournal();
    Scenes().LoadNow("Empty");
    // Services are disposed before the scene's objects are disabled and destroyed. The view was
    // kept across scenes, but its handle now reads as empty.
    EXPECT_THAT(TakeJournal(), ElementsAre("wallet dispose", "a disable", "a destroy"));
    EXPECT_FALSE(view.wallet);
    EXPECT_THAT([] { SceneObject::Create("view").Add<WalletView>(); },
                testing::ThrowsMessage<std::logic_error>(
                    "Nothing is bound as IWallet, which WalletView needs"));
}

TEST_F(Scene, ALoadWaitsForItsActivation) {
    Scenes().Add("Next", [] { SceneObject::Create("a").Add<Probe>(); });
    EXPECT_THROW(Scenes().Load("Nowhere"), std::out_of_range);

    const auto load = Scenes().Load(0);
    // Holds the load at READY, with the scene's builder not yet run, however many frames pass.
    load->allowSceneActivation = false;
    runtime.RunFor(1);
    EXPECT_EQ(load->progress, SceneLoad::READY);
    EXPECT_EQ(FindInstance<Probe>(), nullptr);

    load->allowSceneActivation = true;
    runtime.RunFrame(FRAME);
    EXPECT_TRUE(load->isDone);
    EXPECT_EQ(Scenes().ActiveName(), "Next");
    EXPECT_NE(FindInstance<Probe>(), nullptr);
}

// The owner is not used in the body, but it decides how long the task lives: once it is destroyed,
// the task ends without an answer.
Task<int> Answer(const Owner* /*owner*/, float seconds, int answer) {
    co_await Seconds(seconds);
    if (answer < 0) {
        throw std::runtime_error("no answer");
    }
    co_return answer;
}

Task<> Ask(const Owner* /*owner*/, Task<int> question) {
    const int answer = co_await question;
    PerRun<Journal>().push_back(std::to_string(answer));
}

TEST_F(Scene, WaitsFollowTheirOwnClock) {
    Time::SetScale(0.5F);
    for (const Clock clock : {Clock::Scaled, Clock::Unscaled, Clock::Wall}) {
        const auto note = [] { PerRun<Journal>().push_back(std::to_string(Time::FrameCount())); };
        CallAfter(&runtime, 1, note, clock);
    }

    Time::SetFrozen(true);
    runtime.RunFor(0.5);
    Time::SetFrozen(false);
    runtime.RunFor(3);
    // At 60 frames a second the frozen half second takes 30 frames. The wall clock counts them and
    // is done at frame 60, the unscaled one starts after them and ends at 30 + 60, and the scaled
    // one at half speed ends at 30 + 120.
    EXPECT_THAT(TakeJournal(), ElementsAre("60", "90", "150"));
}

TEST_F(Scene, ATaskEndsWithItsOwnerOrWithWhatItAwaits) {
    auto doomed = std::make_unique<Owner>();
    // Dropping the returned task does not stop it. The five pairs end in turn by an answer, by the
    // asker's owner dying, by the answerer's owner dying, by Stop and by an exception, and only
    // the last is logged.
    Ask(&runtime, Answer(&runtime, 1, 1));
    Ask(doomed.get(), Answer(&runtime, 1, 2));
    const Task<> orphan = Ask(&runtime, Answer(doomed.get(), 1, 3));
    Ask(&runtime, Answer(&runtime, 1, 4)).Stop();
    Ask(&runtime, Answer(&runtime, 1, -1));

    doomed.reset();
    runtime.RunFor(2);

    EXPECT_THAT(TakeJournal(), ElementsAre("1"));
    EXPECT_FALSE(orphan.IsRunning());
    EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr("no answer")));
}

TEST_F(Scene, UnloadingEndsPendingWaitsTweensAndSubscriptions) {
    Event<> event;
    Scenes().Add("Busy", [&] {
        SceneObject& object = SceneObject::Create("a");
        const auto touch = [&object] { PerRun<Journal>().push_back(object.Name()); };
        CallAfter(&object, 1, touch);
        event.Subscribe(&object, touch);
        // The runtime owns this sequence and outlives the scene, so the tween has to end because
        // its target is gone. A late call of touch would use a destroyed object.
        Sequence(&runtime).Append(TweenScale(object, Vec3{2}, 1).OnComplete(touch));
    });
    Scenes().Add("Empty", [] {});
    Scenes().LoadNow("Busy");
    runtime.RunFor(0.5);

    Scenes().Load("Empty");
    runtime.RunFor(2);
    event.Invoke();
    EXPECT_THAT(TakeJournal(), IsEmpty());
}

TEST_F(Scene, ASequencePlaysItsTweensInTurn) {
    SceneObject& object = SceneObject::Create("a");
    int calls = 0;
    // The move fills the first second with the scale beside it for half of that, the callback
    // comes at 1, the pause lasts until 2 and the second move until 3.
    Tween sequence = Sequence(&object)
                         .Append(TweenLocalMoveBy(object, RIGHT, 1).SetEase(Ease::Linear))
                         .Join(TweenScale(object, Vec3{3}, 0.5F))
                         .AppendCallback([&] { ++calls; })
                         .AppendInterval(1)
                         .Append(TweenLocalMoveBy(object, UP, 1))
                         .OnComplete([&] { calls += 10; });

    runtime.RunFor(0.5);
    EXPECT_NEAR(object.LocalPosition().x, 0.5, 1e-5);
    EXPECT_EQ(object.LocalScale(), Vec3{3});

    runtime.RunFor(1);
    EXPECT_EQ(calls, 1);

    // Jumps to the end from 1.5 seconds: the remaining move is applied and OnComplete adds 10, but
    // the callback that already ran is not repeated.
    sequence.Complete();
    EXPECT_EQ(object.LocalPosition(), RIGHT + UP);
    EXPECT_EQ(calls, 11);
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(Scene, AnUnscaledYoyoSwingsThroughAPause) {
    float value = 0;
    Time::SetScale(0);
    Tween(&runtime, 1, [&](float share) { value = share; })
        .SetEase(Ease::Linear)
        .SetLoops(Tween::FOREVER, Loop::Yoyo)
        .Unscaled();

    runtime.RunFor(3.25);
    // Three whole swings leave the fourth, which runs backwards, a quarter done: 1 - 0.25.
    EXPECT_NEAR(value, 0.75, 1e-4);

    KillTweens(&runtime);
    runtime.RunFor(0.5);
    EXPECT_NEAR(value, 0.75, 1e-4);
}

TEST(Ease, EveryEaseRunsFromZeroToOneWithoutAJump) {
    // Relies on the eases being numbered without gaps from 0 to InOutBounce; one added after that
    // would go untested.
    for (int ease = 0; ease <= static_cast<int>(Ease::InOutBounce); ++ease) {
        float last = 0;
        for (int step = 0; step <= 2000; ++step) {
            const float value = Evaluate(static_cast<Ease>(ease), static_cast<float>(step) / 2000);
            // Starting from 0, no step of 1/2000 may change the value by 0.04 or more than that,
            // which still allows a slope of 80.
            ASSERT_NEAR(value, last, 0.04) << ease << " at " << step;
            last = value;
        }
        EXPECT_EQ(last, 1);
    }
}

} // namespace
} // namespace engine
