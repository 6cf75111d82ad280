/*
 * Builds the page of one slot and keeps a single tile marked as worn. Init lists the slot's ids,
 * picks a grid by their number and creates a tile for each, listening to its equip event. Opening
 * and closing only change the canvas group, so the tiles stay in place and can be asked for
 * notifiers while the folder is closed.
 */
#include "game/garage/TuningFolder.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/Text.h"
#include "game/garage/TuningElement.h"
#include "game/tuning/PaintableSlot.h"
#include "game/tuning/TuningConfig.h"

namespace game {

namespace {

constexpr int MOST_TILES_IN_ONE_ROW = 3;

// None for a slot that is not paintable, which TuningElement::Init reads as "not a paint".
TuningAttachment AttachmentOf(const ATuningSlot& slot) {
    const auto* paintable = dynamic_cast<const PaintableSlot*>(&slot);
    return paintable != nullptr ? paintable->Attachment : TuningAttachment::None;
}

} // namespace

void TuningFolder::Init(const CarAttachmentItem& item, core::ISaveService& saveService) {
    _item = item;
    CloseFolder();

    const std::vector<std::string> ids = ListedIds();
    engine::SceneObject& grid = PrepareGrid(static_cast<int>(ids.size()));

    for (const std::string& id : ids) {
        auto& tile =
            engine::Instantiate(tuningElementTemplate, &grid, _container).Require<TuningElement>();
        tile.Init(item, id, saveService, AttachmentOf(*item.slot));

        _tuningElements.emplace_back(tile);
        tile.OnTuningEquipped.Subscribe(this, &TuningFolder::OnTuningEquipped);
    }
}

void TuningFolder::OpenCloseFolder(float alpha, bool enable) const {
    canvasGroup->alpha = alpha;
    canvasGroup->blocksTouches = enable;
    canvasGroup->interactable = enable;
}

void TuningFolder::LockFolder() const {
    lockObject->SetActive(true);
    lockTextMesh->text = prefix + _item.slot->config->description + suffix;
}

bool TuningFolder::FolderHasNotifiers() const {
    return std::ranges::any_of(_tuningElements,
                               [](const auto& tile) { return tile->IsNotifierActive(); });
}

std::vector<std::string> TuningFolder::ListedIds() const {
    std::vector<std::string> ids = _item.slot->GetIds(true);

    // The slot's default exception gets no tile; the check against end() is needed because erasing
    // end() is undefined.
    const auto exception = std::ranges::find(ids, _item.slot->GetDefaultExceptionId());
    if (exception != ids.end()) {
        ids.erase(exception);
    }
    return ids;
}

// With the default limit of 8, 9 tiles go to the scrolling grid, 4 to 8 keep the plain grid's own
// columns, and 2 tiles get 2 columns.
engine::SceneObject& TuningFolder::PrepareGrid(int tileCount) const {
    if (tileCount > maxItemsPerSimpleContent) {
        scrollView->SetActive(true);
        return *scrollViewContent;
    }

    if (tileCount <= MOST_TILES_IN_ONE_ROW) {
        contentGridLayoutGroup->columns = tileCount;
    }
    return *content;
}

void TuningFolder::OnTuningEquipped(TuningElement& equipped) const {
    for (const auto& tile : _tuningElements) {
        tile->SetUnselected();
    }
    equipped.SetSelected();
}

} // namespace game
