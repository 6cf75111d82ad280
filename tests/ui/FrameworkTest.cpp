/*
 * Runs popups, their animations and loaders, the object pool and the coin-claim effect on an
 * engine runtime. The fixture registers popup templates A, B and C, builds a project that holds
 * the popup service and the pool, and loads a scene with bindings of its own. Show opens a popup
 * through the service, whose announcements are gathered in one string so that their order can be
 * compared. Closing and releasing may take time, so the cases advance the clock before they look
 * at what is left.
 */
#include <gmock/gmock.h>

#include "engine/log/Log.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneLoader.h"
#include "engine/ui/Canvas.h"
#include "ui/pool/ObjectPool.h"
#include "ui/pool/PoolableParticle.h"
#include "ui/popups/PopupService.h"
#include "ui/popups/UIAnimation.h"
#include "ui/popups/UiFade.h"
#include "ui/signals/SignalsInstallers.h"
#include "ui/widgets/ClaimCoins.h"

namespace ui {
namespace {

using engine::Handle;
using engine::SceneObject;
using testing::ElementsAre;
using testing::IsEmpty;

/// Something that each scene binds anew.
struct SceneService : engine::Owner {};

class SceneInstaller final : public engine::Installer {
    void InstallBindings(engine::Container& container) override { container.Bind<SceneService>(); }
};

struct TestPopup final : BasePopup {
    void Construct(SceneService& bound) { service = bound; }

    // A handle, so that it reads as empty once the scene that owned the service has gone.
    Handle<SceneService> service;
};

class Framework : public testing::Test {
protected:
    Framework() {
        engine::SetLogThreshold(engine::LogLevel::Error);
        for (const std::string id : {"A", "B", "C"}) {
            engine::RegisterTemplate("Popups/" + id,
                                     [](SceneObject& root) { root.Add<TestPopup>(); });
        }

        // The project builder fills popups and pool, so it has to be registered and the scene
        // loaded before the subscriptions below can use them.
        engine::Scenes().BuildProject([this] { BuildProject(); });
        engine::Scenes().Add("Scene", [] {
            SceneObject& context = SceneObject::Create("Context");
            context.Add<SceneContextSignalsInstaller>();
            context.Add<SceneInstaller>();
        });
        engine::Scenes().LoadNow("Scene");

        popups->OnPopupOpened.Subscribe(&runtime,
                                        [this](BasePopup& popup) { heard += popup.GetID(); });
        popups->OnAllPopupsClosed.Subscribe(&runtime, [this] { heard += "."; });
    }

    // Takes the result without suspending, so the load has to be finished by the time
    // ShowPopupAsync returns.
    Handle<TestPopup> Show(const std::string& id, PopupShow option = PopupShow::ShowOver) {
        return popups->ShowPopupAsync<TestPopup>(id, option).await_resume();
    }

    /// The announcements in order: an id for each opening, "." when all have closed.
    std::string heard;

    // Declared after the string above and so destroyed before it: whatever is announced while the
    // runtime shuts down still has somewhere to be written.
    engine::Runtime runtime;
    engine::LogRecorder log;
    Handle<PopupService> popups;
    Handle<ObjectPool> pool;

private:
    void BuildProject() {
        SceneObject& project = SceneObject::Create("Project");
        project.Add<ProjectContextSignalsInstaller>();
        project.Add<AddressablePopupAssetsLoader>().content = project;

        popups = project.Add<PopupService>();
        popups->popupAssetsLoaderObject = project;
        pool = project.AddChild("Pool").Add<ObjectPool>();
    }
};

TEST_F(Framework, EachOptionTreatsThePopupBeneathInItsOwnWay) {
    // A newly opened popup is announced twice, and once more when the one above it closes.
    // "AABBA." is therefore A opening, B opening, A being uncovered and the last one closing. With
    // ReplaceCurrent there is no A left to uncover, and with DontShowIfOthersShowing B never
    // opens.
    const struct {
        PopupShow option;
        bool isFirstVisible;
        std::vector<std::string> stack;
        const char* heard;
    } cases[] = {
        {PopupShow::ShowOver, true, {"A", "B"}, "AABBA."},
        {PopupShow::Stack, false, {"A", "B"}, "AABBA."},
        {PopupShow::ReplaceCurrent, false, {"B"}, "AABB."},
        {PopupShow::DontShowIfOthersShowing, true, {"A"}, "AA."},
    };

    for (const auto& expected : cases) {
        heard.clear();
        const auto first = Show("A");
        Show("B", expected.option);
        // Even a replaced popup exists until frames have run, so its handle can still be followed
        // here.
        EXPECT_EQ(first->Object().IsActive(), expected.isFirstVisible);
        EXPECT_EQ(popups->OpenPopupIds(), expected.stack);

        while (BasePopup* current = popups->GetCurrentPopup()) {
            // Under Stack, A was hidden while B was up, so closing B has to bring it back before
            // it becomes the current one.
            EXPECT_TRUE(current->Object().IsActive());
            popups->CloseCurrentPopup();
        }

        // Closed popups are destroyed during these frames, which is why the handle is checked only
        // after them.
        runtime.RunFor(0.1);
        EXPECT_EQ(heard, expected.heard);
        EXPECT_FALSE(first);
    }
}

TEST_F(Framework, PopupThatFailsToLoadIsNotAnnounced) {
    // Fails in another way than Unknown: the template exists, but its object has no popup
    // component.
    engine::RegisterTemplate("Popups/Bare", [](SceneObject&) {});

    EXPECT_FALSE(Show("Unknown"));
    EXPECT_FALSE(Show("Bare"));

    runtime.RunFor(0.1);
    EXPECT_THAT(heard, IsEmpty());
    // The object made from the template must not be left behind when the load is given up.
    EXPECT_EQ(SceneObject::FindInScene("Bare"), nullptr);
    EXPECT_EQ(log.Count("PopupsService can't load Popups/Unknown from addressable"), 1);
}

TEST_F(Framework, BackdropLiftsOnceOnlyIgnoredPopupsAreLeft) {
    // A child of the scene's container, which adds the popup service under the interface type
    // without touching the scene's own bindings.
    engine::Container container(&engine::Scenes().ActiveContainer());
    container.BindInstance<IPopupService>(*popups);
    UiFade* fade = nullptr;
    engine::BuildWhole(
        [&] {
            SceneObject& backdrop = SceneObject::Create("Backdrop");
            fade = &backdrop.Add<UiFade>();
            fade->canvasGroup = backdrop.Add<engine::CanvasGroup>();
            fade->IgnoredForKeys = {"C"};
        },
        &container);
    const auto isUp = [&] { return fade->canvasGroup->blocksTouches; };

    // C is on the fade's ignored list, so it opens without raising the backdrop.
    const auto bubble = Show("C");
    EXPECT_FALSE(isUp());
    const auto popup = Show("A");
    EXPECT_TRUE(isUp());

    popup->Close();
    runtime.RunFor(0.5);
    // C is still open, so the backdrop came down because no popup that counts was left, not
    // because the stack was empty.
    EXPECT_TRUE(bubble);
    EXPECT_FALSE(isUp());
}

TEST_F(Framework, StackCopesWithPopupsThatLeaveOutOfTurn) {
    const auto bottom = Show("A");
    const auto middle = Show("B");
    const auto top = Show("C");

    // A leaves from the bottom of the stack at once, whereas closing B by its id does nothing
    // while C is on top.
    bottom->Close();
    popups->ClosePopup("B");
    EXPECT_THAT(popups->OpenPopupIds(), ElementsAre("B", "C"));

    // B goes without being closed through the service. Closing C must still announce that all have
    // closed, so the destroyed popup may not count as open.
    middle->Object().DestroyNow();
    top->Close();
    EXPECT_EQ(heard, "AABBCC.");

    Show("A");
    Show("B");
    popups->CloseAllPopups();
    // With nothing open, a second call must not announce another closing: the string gains one
    // full stop, not two.
    popups->CloseAllPopups();
    EXPECT_EQ(heard, "AABBCC.AABB.");
    EXPECT_EQ(popups->GetOpenPopupsCount(), 0);
}

TEST_F(Framework, PopupsAreInjectedFromTheLatestScene) {
    const auto early = Show("A");
    // Loading the scene again replaces its services, while the popup, which belongs to the
    // project, lives on with an empty handle.
    engine::Scenes().LoadNow("Scene");

    EXPECT_FALSE(early->service);
    EXPECT_EQ(Show("B")->service, &engine::Scenes().ActiveContainer().Resolve<SceneService>());
}

TEST_F(Framework, OnlyTheFadeClosesAPopupDuringAPause) {
    const std::pair<std::shared_ptr<UIAnimation>, bool> cases[] = {
        {std::make_shared<UIAnimationFade>(), true},
        {std::make_shared<UIAnimationZoom>(), false},
        {std::make_shared<UIAnimationLeftToCenterMovement>(), false},
    };

    for (const auto& [animation, closesInPause] : cases) {
        const auto popup = Show("A");
        popup->outAnimation = animation;
        // Stops scaled time. The fade has to finish regardless, while the zoom and the movement
        // wait until the scale is back at 1.
        engine::Time::SetScale(0);

        popup->Close();
        // A second Close during the closing animation is refused with a log line, one for each of
        // the three animations, hence the count of 3 at the end.
        popup->Close();
        runtime.RunFor(1.2);
        EXPECT_EQ(!popup, closesInPause);

        engine::Time::SetScale(1);
        runtime.RunFor(1.2);
        EXPECT_FALSE(popup);
    }

    EXPECT_EQ(log.Count("Haven't finished previous animation yet!"), 3);
}

TEST_F(Framework, ZoomOvershootsAndSettles) {
    SceneObject& target = SceneObject::Create("Target");
    UIAnimationZoom zoom;
    bool isDone = false;
    zoom.ActivateAsync(&target, true, [&] { isDone = true; });

    runtime.RunFor(0.8);
    // At 0.8 s the scale is past its goal, at about 1.2; by 1.05 s it has to be exactly 1, and
    // only then is the callback due.
    EXPECT_NEAR(target.LocalScale().x, 1.2F, 0.04F);
    EXPECT_FALSE(isDone);

    runtime.RunFor(0.25);
    EXPECT_FLOAT_EQ(target.LocalScale().x, 1);
    EXPECT_TRUE(isDone);
}

TEST_F(Framework, InSceneLoaderReusesItsPopups) {
    SceneObject& shelf = SceneObject::Create("Shelf");
    auto& popup = shelf.AddChild("A").Add<TestPopup>();
    shelf.AddChild("B").Add<TestPopup>();
    auto& loader = shelf.Add<InScenePopupAssetsLoader>();

    const auto load = [&](PopupShow option) {
        return loader.LoadPopupAsync(PopupRequest::For<TestPopup>("A", option)).await_resume();
    };

    // Stack leaves A at its place among the siblings, index 0, while ShowOver further down moves
    // it behind B, to index 1, so that it is drawn on top.
    EXPECT_EQ(load(PopupShow::Stack), &popup);
    EXPECT_EQ(popup.Object().SiblingIndex(), 0);

    // Disposing only hides the popup, so the next load can hand out the very same object.
    loader.DisposePopup(popup);
    runtime.RunFor(0.1);
    EXPECT_FALSE(popup.Object().IsActive());
    EXPECT_EQ(load(PopupShow::ShowOver), &popup);
    EXPECT_EQ(popup.Object().SiblingIndex(), 1);
}

TEST_F(Framework, PoolGrowsOnlyWhenNothingIsFree) {
    const engine::Template coin{"Coin", [](SceneObject& root) { root.Add<PoolableBehaviour>(); }};
    pool->WarmupPoolAsync(coin, 1);
    const SceneObject& holder = pool->Object().Descendant("Coin_pool");
    // The instance made ahead waits inactive under a holder named after the template.
    EXPECT_FALSE(holder.Child(0).IsActive());

    auto* first = pool->GetObject<PoolableBehaviour>(coin);
    first->Release();
    // Releasing twice must not list the instance as free twice; otherwise the two requests that
    // follow would both receive it.
    first->Release();
    EXPECT_EQ(pool->GetObject<PoolableBehaviour>(coin), first);
    EXPECT_TRUE(first->Object().IsActive());
    EXPECT_NE(pool->GetObject<PoolableBehaviour>(coin), first);
    // One instance from the warm-up and one made because the first was in use.
    EXPECT_EQ(holder.ChildCount(), 2);

    // Switching the pool off destroys its instances, including those that are still handed out.
    pool->SetEnabled(false);
    runtime.RunFor(0.1);
    EXPECT_EQ(holder.ChildCount(), 0);
}

TEST_F(Framework, EffectReturnsWhenItsLongestSystemHasPlayed) {
    const engine::Template burst{"Burst", [](SceneObject& root) {
                                     root.Add<PoolableParticle>();
                                     root.Add<engine::ParticleSystem>();

                                     auto& smoke =
                                         root.AddChild("Smoke").Add<engine::ParticleSystem>();
                                     smoke.duration = 2;
                                     // The smoke ends 0.5 + 2 = 2.5 s after the effect is taken,
                                     // so the checks fall just before and just after that, at 2.4
                                     // s and 2.6 s.
                                     smoke.startDelay = 0.5F;
                                 }};
    pool->WarmupPoolAsync(burst, 1);
    // This idle second must not count towards the playing time: counted from here, the effect
    // would be back 1.5 s after it was taken.
    runtime.RunFor(1);

    const SceneObject& effect = pool->GetObject<PoolableParticle>(burst)->Object();
    runtime.RunFor(2.4);
    EXPECT_TRUE(effect.IsActive());

    runtime.RunFor(0.2);
    EXPECT_FALSE(effect.IsActive());
}

TEST_F(Framework, ClaimedCoinsFlyToTheTotalAndVanish) {
    SceneObject& canvas = engine::CreateCanvas("Canvas").Object();
    auto& claim = engine::AddUi<ClaimCoins>(canvas, "Claim");
    claim.nextButton = engine::AddUi<engine::Button>(canvas, "next");
    claim.totalCoinsText = engine::AddUi<engine::Text>(canvas, "total");
    claim.coinsForLevelText = engine::AddUi<engine::Text>(canvas, "level");
    claim.coinsSpawnPosition = claim.nextButton->Rect();
    claim.coinsDestination = claim.totalCoinsText->Rect().Place(engine::anchor::TOP, {}, {});
    claim.coinTemplate = {"Coin", [](SceneObject& root) { root.Add<UICoin>(); }};
    claim.coinsSpawnAmount = 3;
    claim.coinsCircleRadius = 200;
    runtime.RunFor(0.1);

    claim.nextButton->onClick.Invoke();
    runtime.RunFor(2.5);
    // An assertion that ends the case, because the next line needs a first child.
    ASSERT_EQ(claim.Object().ChildCount(), 3);
    // The coins have left the button and are near the total at the top, but have not vanished yet.
    EXPECT_GT(claim.Object().Child(0).Position().y, 800);

    runtime.RunFor(2);
    EXPECT_EQ(claim.Object().ChildCount(), 0);
    EXPECT_EQ(claim.totalCoinsText->text, "0");
}

} // namespace
} // namespace ui
