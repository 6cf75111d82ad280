/*
 * Holds the state of the popup stack and binds the service for injection. The signal bus and the
 * loader are set up first, by `Construct` and `OnCreate`; after that `_current` and `_popups`
 * change as popups are presented, closed or discarded.
 */
#pragma once

#include "engine/injection/Installer.h"
#include "engine/injection/SignalBus.h"
#include "ui/popups/IPopupService.h"
#include "ui/popups/PopupLoaders.h"

namespace ui {

class PopupService final : public engine::Component, public IPopupService {
public:
    /// Carries an IPopupAssetsLoader.
    engine::Handle<engine::SceneObject> popupAssetsLoaderObject;

    void Construct(engine::SignalBus& signalBus) { _signalBus = signalBus; }

    void CloseAllPopups() override;
    void CloseCurrentPopup() override;
    void ClosePopup(const std::string& type) override;
    [[nodiscard]] int GetOpenPopupsCount() const override;
    [[nodiscard]] BasePopup* GetCurrentPopup() const override { return _current.Get(); }
    [[nodiscard]] std::vector<std::string> OpenPopupIds() const override;

private:
    void OnCreate() override;
    engine::Task<engine::Handle<BasePopup>> ShowAsync(PopupRequest request,
                                                      PopupData data) override;

    // Leaves `_popupAssetsLoader` unset, with an error, if the object or its loader is missing.
    void FindLoader();

    /// Applies the stacking rule; false when it refuses the popup.
    bool Present(BasePopup* popup, PopupShow option, const PopupData& data);
    // Handles `OnPopupClosed` of presented popups, whether or not the closed one is on top.
    void Unstack(BasePopup& closed);

    engine::Handle<engine::SignalBus> _signalBus;
    engine::Handle<IPopupAssetsLoader> _popupAssetsLoader;
    // The popup presented last; unset after the stack was discarded or its last popup closed.
    engine::Handle<BasePopup> _current;

    /// The last is the top.
    std::vector<engine::Handle<BasePopup>> _popups;
};

class PopupServiceInstaller final : public engine::Installer {
public:
    engine::Handle<PopupService> popupService;

    void InstallBindings(engine::Container& container) override {
        container.BindInstance<IPopupService>(*popupService);
    }
};

} // namespace ui
