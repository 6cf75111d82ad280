#pragma once

#include <vector>

#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace ui {

/// A coin that flies through a list of points on the canvas and is then gone.
class UICoin final : public engine::Component {
public:
    /// The share of the remaining way that it covers in a second.
    float speed = 5.0F;
    bool ShouldAnimate = false;

    void AddDestination(engine::Vec2 point) { _destinations.push_back(point); }

private:
    void OnFrame() override;

    std::vector<engine::Vec2> _destinations;
    std::size_t _currentDestinationIndex = 0;
};

/// Shows a level's coins beside the stored total, and lets a handful fly to the total at the press
/// of a button. It leaves the total as it is.
class ClaimCoins final : public engine::Component {
public:
    engine::Handle<engine::Button> nextButton;
    engine::Handle<engine::RectTransform> coinsSpawnPosition;
    engine::Handle<engine::RectTransform> coinsDestination;
    engine::Handle<engine::Text> coinsForLevelText;
    engine::Handle<engine::Text> totalCoinsText;

    /// Its root carries a UICoin.
    engine::Template coinTemplate;
    int coinsSpawnAmount = 0;

    /// How far the coins scatter before they head for the total, in canvas units.
    float coinsCircleRadius = 0.0F;
    int CoinsForLevel = 0;

private:
    void OnFirstFrame() override;
    void AnimateCoins();
};

} // namespace ui
