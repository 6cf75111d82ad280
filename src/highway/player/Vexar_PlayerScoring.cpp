/*
 * Turns a run into points, money and damage. While the run lasts, OnFrame calls KeepScore, which
 * adds up distance, points and timed stretches; CheckNearMiss builds combos from cars passed
 * closely, and TakeHit adds damage from collisions. Too much damage or an expired clock leads to
 * GameOver, which pays out the totals gathered until then. KeepScore, TakeHit and GameOver use the
 * gameplay manager without testing it for null, so they rely on IsInRun having been asked first.
 */
#include "engine/audio/AudioSource.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Time.h"
#include "highway/player/Vexar_GamePlayManager.h"
#include "highway/player/Vexar_Player.h"
#include "highway/profile/Vexar_API.h"
#include "highway/profile/Vexar_Settings.h"
#include "highway/traffic/Vexar_TrafficCar.h"
#include "vehicle/Drovik_CarController.h"
#include "vehicle/customization/Accessories.h"
#include "vehicle/visuals/Drovik_Lights.h"

// The player's car in a scored run.
namespace highway {

using engine::Time;
using engine::Vec3;
using Mode = Vexar_GamePlayManager::Mode;

namespace {

// At a steady 100 km/h a second brings 100 * 1 * 0.05 = 5 points.
constexpr float SCORE_PER_KMH_SECOND = 0.05F;
constexpr float RESTING_COMBO_TIME = 2;

/// Impulses are counted in thousands.
constexpr float IMPULSE_UNIT = 1000;
// An impulse of 5000 counts as 5 units and does 15 damage.
constexpr float DAMAGE_PER_UNIT = 3;
constexpr float FULL_DAMAGE = 100;

// In metres.
constexpr float NEAR_MISS_REACH = 2;
constexpr float HIGH_BEAM_REACH = 50;

constexpr float NEAR_MISS_SCORE = 100;
constexpr float COMBO_PER_MULTIPLE = 1.5F;
constexpr float HIGHEST_MULTIPLE = 20;
constexpr float HORN_RESPONSE = 25;

engine::LayerMask TrafficLayer() {
    return engine::LayerMask::Of({Vexar_Settings::Instance().trafficCarsLayer});
}

int Reward(float amount, int rate) {
    // Rounds down to whole money: 1.234 km at a rate of 360 is 444.24 and pays 444.
    return static_cast<int>(std::floor(amount * static_cast<float>(rate)));
}

/// Counts the seconds for which something holds, in this stretch and in all.
void CountStretch(bool holds, float& current, float& total) {
    // The current stretch falls to 0 as soon as the condition fails, while the total keeps the
    // earlier stretches.
    current = holds ? current + Time::Delta() : 0;
    total += holds ? Time::Delta() : 0;
}

} // namespace

engine::Event<Vexar_Player&, int, Vexar_Player::Side>& Vexar_Player::OnNearMiss() {
    return engine::PerRun<engine::Event<Vexar_Player&, int, Side>>();
}

void Vexar_Player::GameOver() {
    engine::LogInfo("Game over");
    // Both the clock and a collision can get here; without this test a second call would pay the
    // rewards again.
    if (crashed) {
        return;
    }

    crashed = true;
    CarController().SetCanControl(false);
    CarController().KillEngine();
    Rigid().SetDrag(1);
    if (vehicle::Drovik_Lights* lights = CarController().Lights()) {
        lights->indicatorsAll = true;
    }

    const RunRewards rewards{Reward(distance, Settings().totalDistanceMoneyMP),
                             nearMisses * Settings().totalNearMissMoneyMP,
                             Reward(highSpeedTotal, Settings().totalOverspeedMoneyMP),
                             Reward(opposideDirectionTotal, Settings().totalOppositeDirectionMP)};
    for (const int reward : rewards) {
        Vexar_API::AddCurrency(reward);
    }
    GameplayManager()->CrashedPlayer(*this, rewards);
}

void Vexar_Player::CheckNearMiss() {
    // Each side remembers its own car, so two cars passed at once, one on each side, can both
    // score.
    WatchSide(-Object().Right(), _currentTrafficCarNameLeft);
    WatchSide(Object().Right(), _currentTrafficCarNameRight);

    if (CarController().Lights() != nullptr) {
        AskToMakeWay();
        SoundHorn();
    }
}

void Vexar_Player::OnFrame() {
    if (GameplayManager() == nullptr) {
        speed = 0;
    }

    if (IsInRun()) {
        KeepScore();
    } else {
        highSpeedCurrent = 0;
        opposideDirectionCurrent = 0;
        combo = 0;
        comboTime = RESTING_COMBO_TIME;
    }
    // Updated outside a run too, so that the first frame of a run adds one frame's movement and
    // not the way from an old position.
    _previousPosition = Object().Position();
}

void Vexar_Player::KeepScore() {
    const Mode mode = GameplayManager()->mode;
    distance += glm::distance(_previousPosition, Object().Position()) / 1000;
    if (speed >= static_cast<float>(Settings().minimumSpeedForGainScore)) {
        score += CarController().speed * Time::Delta() * SCORE_PER_KMH_SECOND;
    }

    const bool isFast = speed >= static_cast<float>(Settings().minimumSpeedForHighSpeed);
    CountStretch(isFast, highSpeedCurrent, highSpeedTotal);
    // Driving against the traffic counts only at high speed and in two-way mode, so each second
    // counted here is also a second at high speed.
    CountStretch(isFast && oppositeDirection && mode == Mode::TwoWay, opposideDirectionCurrent,
                 opposideDirectionTotal);
    comboTime += Time::Delta();

    bombTriggered = mode == Mode::Bomb;
    if (mode == Mode::TimeAttack) {
        timeLeft -= Time::Delta();
        if (timeLeft < 0) {
            timeLeft = 0;
            GameOver();
        }
    }
}

void Vexar_Player::TakeHit(const engine::Collision& collision) {
    const float force = glm::length(collision.impulse) / IMPULSE_UNIT;
    if (!IsInRun() || !canCrash ||
        !TrafficLayer().Contains(collision.collider.Object().GetLayer()) ||
        force < static_cast<float>(Settings().minimumCollisionForGameOver)) {
        return;
    }

    damage += DAMAGE_PER_UNIT * force;
    combo = 0;
    // In bomb mode a hit wears down bombHealth and does not end the run here. In the other modes
    // hits of 4 units add 12 each, so the ninth brings 108 and ends it; exactly 100 would not.
    if (GameplayManager()->mode == Mode::Bomb) {
        bombHealth -= DAMAGE_PER_UNIT * force;
    } else if (damage > FULL_DAMAGE) {
        damage = FULL_DAMAGE;
        GameOver();
    }
}

// A near miss is scored when the car leaves the ray, not while it is alongside. As long as the ray
// meets a body, its name is stored and nothing is counted; the first call without one finds the
// stored name and scores it. A second car that follows without a gap replaces the name, so the two
// count once.
void Vexar_Player::WatchSide(Vec3 direction, std::string& trafficCarName) {
    for (const auto& hit :
         engine::Physics::RaycastAll(CenterOfMass(), direction, NEAR_MISS_REACH, TrafficLayer())) {
        if (const engine::Rigidbody* body = hit.collider->AttachedRigidbody()) {
            trafficCarName = body->Name();
            return;
        }
    }

    if (!trafficCarName.empty() &&
        speed > static_cast<float>(Settings().minimumSpeedForGainScore)) {
        ++combo;
        ++nearMisses;
        comboTime = 0;
        maxCombo = std::max(maxCombo, combo);
        // The first near miss of a combo gives 1 / 1.5, raised to 1, so 100 points; the third
        // gives 3 / 1.5 = 2, so 200. From the thirtieth on the factor stays at 20.
        score +=
            engine::Clamp(static_cast<float>(combo) / COMBO_PER_MULTIPLE, 1, HIGHEST_MULTIPLE) *
            NEAR_MISS_SCORE;
    }
    // Cleared even when the speed was too low, so that speeding up later does not score a car
    // already passed.
    trafficCarName.clear();
}

void Vexar_Player::AskToMakeWay() const {
    const auto hit = engine::Physics::Raycast(CenterOfMass(), Object().Forward(), HIGH_BEAM_REACH,
                                              TrafficLayer());
    // Lights() is used without a null test here and in SoundHorn; CheckNearMiss makes it before
    // calling either.
    if (!hit || !CarController().Lights()->highBeamHeadlights) {
        return;
    }

    if (auto* car = hit->collider->Object().GetInParent<Vexar_TrafficCar>()) {
        car->ChangeLines();
    }
}

void Vexar_Player::SoundHorn() const {
    const bool isOn = CarController().Lights()->highBeamHeadlights;
    // With a frame of 0.02 s the factor is 25 * 0.02 = 0.5, so the volume covers half of the
    // remaining gap in each frame.
    hornSource->volume =
        engine::Lerp(hornSource->volume, isOn ? 1 : 0, HORN_RESPONSE * Time::Delta());

    if (!isOn) {
        hornSource->Stop();
        return;
    }

    const auto* siren = Object().GetInChildren<vehicle::Drovik_VehicleUpgrade_Siren>();
    if (siren != nullptr && siren->IsEnabled()) {
        hornSource->clip = Settings().sirenAudioClip;
    }
    // Starts the source only when it is silent, since this runs again and again while the high
    // beam is on.
    if (!hornSource->IsPlaying()) {
        hornSource->Play();
    }
}

Vec3 Vexar_Player::CenterOfMass() const {
    return Rigid().WorldCenterOfMass();
}

} // namespace highway
