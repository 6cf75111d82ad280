#pragma once

#include <vector>

#include "engine/async/Task.h"
#include "engine/injection/Container.h"
#include "ui/popups/PopupRequest.h"

namespace ui {

/// Where the popup service gets its popups from.
class IPopupAssetsLoader : public virtual engine::Owner {
public:
    /// Yields a popup that is ready to be shown, or logs why there is none.
    virtual engine::Task<engine::Handle<BasePopup>> LoadPopupAsync(PopupRequest request) = 0;

    /// Takes back a popup that was closed or refused.
    virtual void DisposePopup(BasePopup& basePopup) = 0;

    /// Later popups are injected from this container.
    virtual void UpdateDiContainer(engine::Container& container) = 0;
};

/// Builds a fresh popup for every request, from the template registered as PATH and the id.
class AddressablePopupAssetsLoader final : public engine::Component, public IPopupAssetsLoader {
public:
    static constexpr const char* PATH = "Popups/";

    /// The parent of the popups.
    engine::Handle<engine::SceneObject> content;

    void Construct(engine::Container& container) { _diContainer = container; }

    engine::Task<engine::Handle<BasePopup>> LoadPopupAsync(PopupRequest request) override;
    void DisposePopup(BasePopup& basePopup) override;
    void UpdateDiContainer(engine::Container& container) override { _diContainer = container; }

private:
    [[nodiscard]] BasePopup* LoadPopupFromAddressable(const PopupRequest& request);

    engine::Handle<engine::Container> _diContainer;
};

/// Hands out popups that stand in the scene, again and again.
class InScenePopupAssetsLoader final : public engine::Component, public IPopupAssetsLoader {
public:
    /// Each one's object is named after its id.
    std::vector<engine::Handle<BasePopup>> popups;

    /// Whether an empty `popups` is filled with every popup of the scene.
    bool isAutoFillPopups = true;

    engine::Task<engine::Handle<BasePopup>> LoadPopupAsync(PopupRequest request) override;
    void DisposePopup(BasePopup& basePopup) override;

    /// Its popups were injected along with their scene.
    void UpdateDiContainer(engine::Container& /*container*/) override {}

private:
    void OnCreate() override;
    [[nodiscard]] BasePopup* GetRequiredPopupFromScene(const PopupRequest& request) const;
};

} // namespace ui
