/*
 * Swaps two car bodies with a small dip in scale: the visible one shrinks, the bodies change
 * places, and the new one grows back. The booster's change event drives it.
 */
#include "game/idle/PlayerCarSkinChanger.h"

#include "engine/render/ParticleSystem.h"

namespace game {
namespace {

constexpr engine::Vec3 FULL_SCALE{1, 1, 1};
constexpr engine::Vec3 SWAP_SCALE{0.9F, 0.9F, 0.9F};
constexpr float SCALE_SECONDS = 0.15F;

} // namespace

// Without boosters nothing is subscribed, and the regular body stays.
void PlayerCarSkinChanger::Construct(BoostersService* boosters) {
    if (boosters != nullptr) {
        boosters->GetProcessor(BoosterType::SuperCar)
            .OnActiveChanged.Subscribe(this, &PlayerCarSkinChanger::ShowSuperCar);
    }
}

void PlayerCarSkinChanger::ShowSuperCar(bool isShown) {
    if (changeGfx) {
        changeGfx->Play();
    }

    // Shrinks the incoming body before it is switched on, so that it takes over at the size the
    // outgoing one has reached.
    const auto swap = [this, isShown] {
        Body(isShown).SetLocalScale(SWAP_SCALE);
        SwitchBodies(isShown);
    };

    // Otherwise the callback of an unfinished swap could still switch the bodies back.
    _swap.Kill();
    // The body to shrink is the one showing now, not the opposite of isShown, so a repeated call
    // just dips the same body.
    _swap = engine::Sequence(this)
                .Append(engine::TweenScale(Body(superCarBody->IsActiveSelf()), SWAP_SCALE,
                                           SCALE_SECONDS))
                .AppendCallback(swap)
                .Append(engine::TweenScale(Body(isShown), FULL_SCALE, SCALE_SECONDS));
    _swap.Unscaled();
}

void PlayerCarSkinChanger::SwitchBodies(bool isSuperCar) const {
    regularBody->SetActive(!isSuperCar);
    superCarBody->SetActive(isSuperCar);
}

engine::SceneObject& PlayerCarSkinChanger::Body(bool isSuperCar) const {
    return isSuperCar ? *superCarBody : *regularBody;
}

} // namespace game
