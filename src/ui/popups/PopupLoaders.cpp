/*
 * Supplies popups to the popup service in two ways. One loader instantiates a template below
 * `content` and destroys the object on disposal; the other picks an object that already stands in
 * the scene and merely deactivates it, so the same popup can be handed out again. Both set the
 * requested id on what they found, yield an empty handle on failure, and await nothing while
 * loading.
 */
#include "ui/popups/PopupLoaders.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "engine/scene/Find.h"
#include "engine/scene/Template.h"

namespace ui {

using engine::Handle;
using engine::SceneObject;
using engine::Task;

Task<Handle<BasePopup>> AddressablePopupAssetsLoader::LoadPopupAsync(PopupRequest request) {
    BasePopup* popup = LoadPopupFromAddressable(request);
    if (popup != nullptr) {
        popup->Init(request.popupId);
    }

    co_return popup;
}

void AddressablePopupAssetsLoader::DisposePopup(BasePopup& basePopup) {
    basePopup.Object().Destroy();
}

BasePopup* AddressablePopupAssetsLoader::LoadPopupFromAddressable(const PopupRequest& request) {
    // The id "PausePopup" gives "Popups/PausePopup".
    const std::string address = PATH + request.popupId;
    const engine::Template* recipe = engine::FindTemplate(address);
    if (recipe == nullptr) {
        engine::LogError("PopupsService can't load {} from addressable", address);
        return nullptr;
    }

    SceneObject& instance = engine::Instantiate(*recipe, content.Get(), _diContainer.Get());

    BasePopup* popup = request.findComponent(instance);
    if (popup == nullptr) {
        engine::LogError("PopupsService can't find Popup component on {}", address);
        // The caller gets no handle to the new object, so it would otherwise stay below `content`.
        instance.Destroy();
    }
    return popup;
}

Task<Handle<BasePopup>> InScenePopupAssetsLoader::LoadPopupAsync(PopupRequest request) {
    BasePopup* popup = GetRequiredPopupFromScene(request);
    if (popup != nullptr) {
        popup->Init(request.popupId);
    }

    co_return popup;
}

void InScenePopupAssetsLoader::DisposePopup(BasePopup& basePopup) {
    basePopup.Object().SetActive(false);
}

void InScenePopupAssetsLoader::OnCreate() {
    if (isAutoFillPopups && popups.empty()) {
        // A popup waiting to be shown may be inactive, so the search has to include those. A list
        // filled beforehand is left alone.
        const auto found = engine::FindComponents<BasePopup>(engine::Search::IncludeInactive);
        popups.assign(found.begin(), found.end());
    }
}

BasePopup* InScenePopupAssetsLoader::GetRequiredPopupFromScene(const PopupRequest& request) const {
    // The first living entry whose object bears the id wins; if it lacks the wanted component, no
    // later match is tried.
    const auto entry = std::ranges::find_if(popups, [&request](const Handle<BasePopup>& popup) {
        return popup && popup->Name() == request.popupId;
    });
    if (entry == popups.end()) {
        engine::LogError("PopupsService can't load {} from scene", request.popupId);
        return nullptr;
    }

    BasePopup* popup = request.findComponent((*entry)->Object());
    if (popup == nullptr) {
        engine::LogError("PopupsService can't find {} on {}", request.typeName, request.popupId);
    } else if (request.option == PopupShow::ShowOver) {
        popup->Object().SetAsLastSibling();
    }
    return popup;
}

} // namespace ui
