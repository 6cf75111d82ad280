/*
 * Fills in two coin texts and, at each click of the button, spawns coins that fly off by
 * themselves. AnimateCoins gives a coin two points, a random one near the spawn position and then
 * the destination, before it sets ShouldAnimate. From then on UICoin::OnFrame moves it along an
 * arc, steps to the next point on arrival and destroys the object after the last.
 */
#include "ui/widgets/ClaimCoins.h"

#include "core/save/SavableValue.h"
#include "engine/scene/Random.h"
#include "engine/scene/Time.h"

namespace ui {

using engine::Vec2;
using engine::Vec3;

namespace {

constexpr float ARRIVAL_DISTANCE = 0.1F;

Vec2 RandomPointInUnitCircle() {
    const float angle = engine::Random().Range(0.0F, 2 * engine::PI);
    // The square root spreads the points evenly over the disc; a plain random radius would crowd
    // them round the centre.
    return Vec2(std::cos(angle), std::sin(angle)) * std::sqrt(engine::Random().Value());
}

/// Swings the direction round while it blends the length, so that the way is an arc.
Vec3 SphericalLerp(Vec3 from, Vec3 to, float fraction) {
    const Vec3 start = engine::Normalized(from);
    const Vec3 end = engine::Normalized(to);
    // A zero vector has no direction to turn, so the way is a straight line then.
    if (start == Vec3(0) || end == Vec3(0)) {
        return engine::Lerp(from, to, fraction);
    }

    // Halfway from (2, 0) to (0, 4), the direction has turned by 45 degrees and the length is 3.
    const float angle =
        engine::SignedAngle(start, end, engine::FORWARD) * engine::Clamp01(fraction);
    const float length = engine::Lerp(glm::length(from), glm::length(to), fraction);
    return engine::AngleAxis(angle, engine::FORWARD) * start * length;
}

} // namespace

void UICoin::OnFrame() {
    // A coin without destinations gets past this check and is destroyed just below.
    if (!_destinations.empty() && !ShouldAnimate) {
        return;
    }
    if (_currentDestinationIndex >= _destinations.size()) {
        Object().Destroy();
        return;
    }

    const Vec3 target(_destinations[_currentDestinationIndex], 0);
    // At speed 5 and a frame of 0.02 s the coin covers a tenth of what is left. It slows down as
    // it nears the target, so arrival is tested by distance and not by equality.
    Object().SetPosition(SphericalLerp(Object().Position(), target, speed * engine::Time::Delta()));

    if (glm::distance(Object().Position(), target) <= ARRIVAL_DISTANCE) {
        ++_currentDestinationIndex;
    }
}

void ClaimCoins::OnFirstFrame() {
    const core::SavableValue<int> totalCoins("Total Coins", 0);
    totalCoinsText->text = std::to_string(totalCoins.Value());
    coinsForLevelText->text = std::to_string(CoinsForLevel);

    nextButton->onClick.Subscribe(this, &ClaimCoins::AnimateCoins);
}

void ClaimCoins::AnimateCoins() {
    const Vec2 start = coinsSpawnPosition->WorldPosition();

    for (int made = 0; made < coinsSpawnAmount; ++made) {
        auto& coin = engine::Instantiate(coinTemplate, &Object()).Require<UICoin>();
        coin.Object().SetPosition(Vec3(start, 0));
        coin.AddDestination(start + RandomPointInUnitCircle() * coinsCircleRadius);
        coin.AddDestination(coinsDestination->WorldPosition());
        coin.ShouldAnimate = true;
    }
}

} // namespace ui
