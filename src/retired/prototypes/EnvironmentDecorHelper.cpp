/*
 * Keeps a copy of the road bones' local poses, so that random bends can be tried and undone.
 */
#include "retired/prototypes/EnvironmentDecorHelper.h"

namespace retired {

void EnvironmentDecorHelper::InitLists() {
    _initialPositions.clear();
    _initialRotations.clear();
    for (const auto& bone : Road().bones) {
        _initialPositions.push_back(bone->LocalPosition());
        _initialRotations.push_back(bone->LocalRotation());
    }
}

void EnvironmentDecorHelper::RandomizeRoad() {
    // Taken only when there is no copy yet, so that repeated bends start from the remembered poses
    // and not from the last bend.
    if (_initialPositions.empty()) {
        InitLists();
    }

    Road().InitLists(_initialPositions, _initialRotations);
    Road().RandomizeCurve();
}

void EnvironmentDecorHelper::ResetRoad() {
    // Without a copy this moves nothing, and only the colliders are refreshed.
    for (std::size_t i = 0; i < _initialPositions.size(); ++i) {
        Road().bones.at(i)->SetLocalPosition(_initialPositions[i]);
        Road().bones.at(i)->SetLocalRotation(_initialRotations[i]);
    }

    Road().UpdateColliders();
}

highway::Vexar_CurvedRoad& EnvironmentDecorHelper::Road() const {
    return Object().Require<highway::Vexar_CurvedRoad>();
}

} // namespace retired
