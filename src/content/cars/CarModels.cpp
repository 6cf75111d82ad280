/*
 * Builds a car from its model in two forms. AddStockModel takes just the factory parts, while
 * AddTunableModel brings in every variant and adds a slot for each choice. Names tie the data
 * together: a slot's name matches a row of the car's shop table, and its wheel or paint ids in the
 * loot table begin with it. Slots are made in a fixed order, body parts, wheels, then paints, and
 * each passes through FinishSlot before CarAttachments collects them.
 */
#include "content/cars/CarModels.h"

#include <algorithm>

#include "engine/assets/AssetFiles.h"
#include "engine/assets/Config.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Model.h"
#include "game/chests/TuningLootGroup.h"
#include "game/tuning/CarAttachments.h"
#include "game/tuning/PaintableSlot.h"
#include "game/tuning/SwitchableSlot.h"
#include "game/tuning/TuningConfig.h"

namespace content {

using engine::Model;
using engine::SceneObject;
using game::TuningAttachment;
using game::TuningLootGroup;
using View = game::GarageCameraTargetPositions;

namespace {

// Marks the factory variant both in model node names and in loot ids.
constexpr std::string_view STOCK = "_stock";
constexpr std::string_view WHEELS_MODEL = "cars/wheels";
constexpr std::string_view WHEELS_SLOT = "wheels";

/// A slot that colours one of the models' materials.
struct Paint {
    // Serves as the new child's name, the prefix of the paint ids and the shop row's id, so all
    // three must agree.
    std::string_view slotId;
    std::string_view material;
    TuningAttachment attachment;
    View view;
};

constexpr Paint PAINTS[] = {
    {"body_paint", "paint", TuningAttachment::Car, View::BodyPaint},
    {"rim_color", "rim", TuningAttachment::Wheel, View::Wheels},
    {"window_color", "glass", TuningAttachment::Glass, View::BodyPaint},
};

/// A slot whose variants are the children of the model's node of the same name.
struct BodyPart {
    std::string_view slotId;
    View view;
};

// These eight, the wheels and the three paints make up the twelve slots.
constexpr BodyPart BODY_PARTS[] = {
    {"spoiler", View::Spoiler},        {"hood", View::Hood},
    {"roof_scoop", View::RoofScoop},   {"front_bumper", View::FrontBumper},
    {"rear_bumper", View::RearBumper}, {"exhaust", View::Exhaust},
    {"decals", View::Decals},          {"neon", View::Neon},
};

const Model& ModelOf(const std::string& carId) {
    return Model::Load("cars/" + carId);
}

const TuningLootGroup& Loot() {
    return engine::LoadConfig<TuningLootGroup>(TuningLootGroup::FILE);
}

const std::vector<game::TuningItemConfig>& ShopRows(const std::string& carId) {
    return engine::LoadConfig<game::TuningConfig>("projects/" + carId + "/tuning").List();
}

/// `design` is a right-hand wheel, so the left ones are turned round.
void AddWheel(SceneObject& parent, const std::string& design, std::string_view hub) {
    const float yaw = hub.ends_with('L') ? 180 : 0;
    Model::Load(WHEELS_MODEL)
        .Node(design)
        .Instantiate(parent)
        .SetLocalRotation(engine::Euler(0, yaw, 0));
}

// Pivots and the wheels of each variant are added in the order of WHEEL_HUBS, so the second wheel
// of a variant belongs to the second pivot.
game::SwitchableSlot& AddWheelsSlot(SceneObject& body, const std::string& carId) {
    SceneObject& holder = body.AddChild(std::string(WHEELS_SLOT));
    auto& slot = holder.Add<game::SwitchableWheelsSlot>();
    for (const std::string_view hub : WHEEL_HUBS) {
        slot.wheelPivots.emplace_back(body.Descendant(hub));
    }

    for (const game::TuningLootConfig& loot : Loot().Data) {
        if (!loot.id.starts_with(WHEELS_SLOT)) {
            continue;
        }

        SceneObject& variant = holder.AddChild(loot.id);
        for (const std::string_view hub : WHEEL_HUBS) {
            // Stock wheels differ from car to car: "wheels_stock" on "dart" becomes the node
            // "wheels_stock_dart", the same one AddStockModel uses. Other designs are shared by
            // all cars.
            AddWheel(variant, loot.id.ends_with(STOCK) ? loot.id + "_" + carId : loot.id, hub);
        }
        variant.Add<game::WheelsGroup>().FillContent();
    }

    slot.FillContent();
    return slot;
}

game::PaintableSlot& AddPaintSlot(SceneObject& body, const Paint& paint) {
    auto& slot = body.AddChild(std::string(paint.slotId)).Add<game::PaintableSlot>();
    slot.Attachment = paint.attachment;

    // Hidden variants are searched too, or a part fitted later would keep its old colour.
    for (auto* mesh :
         body.GetAllInChildren<engine::MeshRenderer>(engine::Search::IncludeInactive)) {
        if (const int index = mesh->FindMaterial(paint.material); index >= 0) {
            slot.applyTo.push_back({index, mesh});
        }
    }

    // Throws if no mesh uses the material, so a model without it fails here while being built. The
    // first match supplies the material that the variants are cloned from.
    const game::PaintableApplyItem& sample = slot.applyTo.at(0);
    for (const auto& [id, color] : Loot().PaintsColor) {
        if (!id.starts_with(paint.slotId)) {
            continue;
        }

        // Each paint gets its own copy, so tinting one leaves the model's material and the other
        // paints alone. The stock paint keeps the model's colour and ignores the one in the table.
        auto material = sample.mesh->materials[sample.materialIndex]->Clone();
        if (!id.ends_with(STOCK)) {
            material->baseColor = color;
        }
        slot.list.push_back({{id}, std::move(material)});
    }
    return slot;
}

/// The shop sells a slot's one rare variant. Nobody owns the stock one, so the garage hides it.
void FlagVariant(game::SlotVariant& variant) {
    // Parts are searched before paints. An id found in neither leaves loot null, and the variant
    // is then simply not marked for buying.
    const game::TuningLootConfig* part = Loot().GetItemById(variant.attachmentId);
    const auto* loot = part != nullptr ? part : Loot().GetPaintById(variant.attachmentId);

    variant.isDefaultBuy = loot != nullptr && loot->rarity == game::LootRarity::Rare;
    variant.isDefaultEnable = variant.attachmentId.ends_with(STOCK);
    variant.isDefaultException = variant.isDefaultEnable;
}

// The closing step for every kind of slot. The slot's list must be filled beforehand, because the
// flags are set on the variants found in it.
template <class Slot>
void FinishSlot(Slot& slot, View view, const std::string& carId) {
    const auto& rows = ShopRows(carId);
    const auto row = std::ranges::find(rows, slot.Name(), &game::TuningItemConfig::Id);
    if (row == rows.end()) {
        throw engine::AssetError(
            fmt::format("projects/{}/tuning.json has no row \"{}\"", carId, slot.Name()));
    }

    // Points into the loaded shop table, so that table must stay in memory, unmoved, as long as
    // the slot does.
    slot.config = &*row;
    slot.observeCameraTargetPosition = view;
    std::ranges::for_each(slot.list, FlagVariant);
    slot.Change("");
}

} // namespace

std::string CarOfTemplate(std::string_view key) {
    // Without a slash rfind gives npos, and adding one wraps to 0, so a bare "dart" comes back
    // whole.
    return std::string(key.substr(key.rfind('/') + 1));
}

void AddStockModel(SceneObject& body, const std::string& carId) {
    for (const engine::ModelNode& node : ModelOf(carId).Root().children) {
        // A node "spoiler" that holds "spoiler_stock" contributes that variant alone; a node
        // without a stock variant, such as a wheel hub, is copied whole. The hubs must be in place
        // before the loop below looks them up.
        const engine::ModelNode* stock = node.Find(node.name + std::string(STOCK));
        (stock != nullptr ? *stock : node).Instantiate(body);
    }

    for (const std::string_view hub : WHEEL_HUBS) {
        AddWheel(body.Descendant(hub), "wheels_stock_" + carId, hub);
    }
}

game::CarAttachments& AddTunableModel(SceneObject& body, const std::string& carId) {
    for (const engine::ModelNode& node : ModelOf(carId).Root().children) {
        node.Instantiate(body);
    }

    for (const auto& [slotId, view] : BODY_PARTS) {
        auto& slot = body.Descendant(slotId).Add<game::SwitchableSlot>();
        slot.FillContent();
        FinishSlot(slot, view, carId);
    }
    FinishSlot(AddWheelsSlot(body, carId), View::Wheels, carId);

    // Last, so that the paints reach every variant.
    for (const Paint& paint : PAINTS) {
        FinishSlot(AddPaintSlot(body, paint), paint.view, carId);
    }

    // Listed in the shop's order, which the garage's tabs then follow.
    auto& attachments = body.Root().Add<game::CarAttachments>();
    // Has to follow the creation of all the slots, which it gathers into the list sorted next.
    attachments.FillContent();
    // The key is the address of each slot's shop row. The rows lie in one vector, so ascending
    // addresses mean table order; this holds because every slot was finished with the same carId.
    std::ranges::sort(attachments.list, {}, [](const auto& item) { return item.slot->config; });
    return attachments;
}

SceneObject& AddBlobShadow(SceneObject& car, const std::string& carId) {
    // Measures the "Body" mesh alone, so that node must exist and have a mesh. If it is 2 wide and
    // spans -1.8 to 2.2 in z, the shadow is 2 by 4 and centred at z 0.2.
    const engine::Bounds& bounds = ModelOf(carId).Node("Body").mesh->LocalBounds();

    auto& shadow = car.AddChild("BlobShadow").Add<engine::BlobShadow>();
    shadow.size = {bounds.Size().x, bounds.Size().z};
    shadow.center = {0, 0, bounds.Center().z};
    return shadow.Object();
}

} // namespace content
