#pragma once

#include <string>
#include <vector>

#include "engine/injection/Container.h"
#include "engine/scene/Template.h"
#include "game/tuning/CarAttachments.h"

namespace core {
class ISaveService;
} // namespace core

namespace engine {
class CanvasGroup;
class GridLayout;
class Text;
} // namespace engine

namespace game {

class TuningElement;

/// The garage's page for one slot: a tile for each variant.
class TuningFolder final : public engine::Component {
public:
    void Construct(engine::Container& container) { _container = &container; }

    /// Fills the folder, and leaves it closed.
    void Init(const CarAttachmentItem& item, core::ISaveService& saveService);

    void OpenCloseFolder(float alpha, bool enable) const;
    void OpenFolder() const { OpenCloseFolder(1, true); }
    void CloseFolder() const { OpenCloseFolder(0, false); }

    /// For a slot that has not been bought: says so. The parts that the car owns from chests can
    /// still be worn, and wearing one gives the slot a selection, which counts as bought.
    void LockFolder() const;

    [[nodiscard]] bool FolderHasNotifiers() const;

    engine::Template tuningElementTemplate;

    /// The plain grid, and the scrolling one that takes its place when there are too many tiles.
    engine::Handle<engine::SceneObject> content;
    engine::Handle<engine::GridLayout> contentGridLayoutGroup;
    engine::Handle<engine::SceneObject> scrollView;
    engine::Handle<engine::SceneObject> scrollViewContent;
    int maxItemsPerSimpleContent = 8;

    engine::Handle<engine::CanvasGroup> canvasGroup;

    /// The lock's text is the slot's description between `prefix` and `suffix`.
    engine::Handle<engine::SceneObject> lockObject;
    engine::Handle<engine::Text> lockTextMesh;
    std::string prefix;
    std::string suffix;

private:
    [[nodiscard]] std::vector<std::string> ListedIds() const;

    /// Returns the parent for that many tiles.
    engine::SceneObject& PrepareGrid(int tileCount) const;
    void OnTuningEquipped(TuningElement& equipped) const;

    CarAttachmentItem _item;
    std::vector<engine::Handle<TuningElement>> _tuningElements;
    engine::Container* _container = nullptr;
};

} // namespace game
