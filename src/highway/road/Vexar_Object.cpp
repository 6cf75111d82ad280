/*
 * Hangs an object on the nearest road bone, at once after a search and again whenever the object
 * is enabled.
 */
#include "highway/road/Vexar_Object.h"

#include "engine/scene/Find.h"
#include "highway/road/Vexar_CurvedRoad.h"

namespace highway {

void Vexar_Object::FindClosest() {
    Polyline bones;
    for (const Vexar_CurvedRoad* road : engine::FindComponents<Vexar_CurvedRoad>()) {
        bones.insert(bones.end(), road->bones.begin(), road->bones.end());
    }

    // Sorting joins the bones of all pieces into one line; unsorted, a segment could link two
    // distant pieces.
    targetBone =
        ClosestPointOn(SortByZPosition(std::move(bones)), Object().Position()).segmentStart;
    OnEnable();
}

void Vexar_Object::OnEnable() {
    if (targetBone) {
        Object().SetParent(targetBone.Get());
    }
}

} // namespace highway
