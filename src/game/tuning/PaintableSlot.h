#pragma once

#include <memory>

#include "engine/scene/Handle.h"
#include "game/tuning/VariantSlot.h"

namespace engine {
class Material;
class MeshRenderer;
} // namespace engine

namespace game {

/// What a paint slot colours.
enum class TuningAttachment { None, Car, Glass, Wheel };

struct PaintableSlotItem : SlotVariant {
    std::shared_ptr<engine::Material> material;
};

/// A place in a renderer's list of materials.
struct PaintableApplyItem {
    int materialIndex = 0;
    engine::Handle<engine::MeshRenderer> mesh;
};

/// A slot whose variants are materials. An id that matches none changes nothing.
class PaintableSlot : public VariantSlot<PaintableSlotItem> {
public:
    void Change(const std::string& id) override;

    std::vector<PaintableApplyItem> applyTo;
    TuningAttachment Attachment = TuningAttachment::None;
};

/// A paint that has materials of its own for the wheels.
class PaintableWheelSlot final : public PaintableSlot {
public:
    void Change(const std::string& id) override;

    std::vector<PaintableApplyItem> applyToWheel;
    std::vector<PaintableSlotItem> listWheel;
};

} // namespace game
