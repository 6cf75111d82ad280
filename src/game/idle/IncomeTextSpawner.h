#pragma once

#include <string>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "ui/pool/IObjectPool.h"

namespace game {

/// Shows each payment as a floating text on either side of the car.
class IncomeTextSpawner final : public engine::Component {
public:
    void Construct(ui::IObjectPool& pool) { _pool = &pool; }

    void Spawn(const std::string& value);

    /// Carries an IncomeText.
    engine::Template text;

    engine::Handle<engine::SceneObject> leftSpawnPoint;
    engine::Handle<engine::SceneObject> rightSpawnPoint;
    int warmUpCount = 12;

private:
    void OnFirstFrame() override;

    ui::IObjectPool* _pool = nullptr;
};

} // namespace game
