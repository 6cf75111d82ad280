/*
 * Mirrors the followed player's figures on the HUD, frame by frame. The spawn and death events set
 * or clear the player through Follow, and both frame methods do nothing without one. OnFrame moves
 * the drawers and switches the parts that belong to one mode, while OnLateFrame writes the texts
 * and the bomb's bar. The drawers take their positions from the scene once, in OnCreate.
 */
#include "showroom/run/Vexar_UI_GameplayPanel.h"

#include "engine/scene/Time.h"
#include "engine/text/NumberFormat.h"
#include "highway/player/Vexar_Events.h"
#include "highway/player/Vexar_GamePlayManager.h"
#include "highway/player/Vexar_Player.h"

namespace showroom {

using engine::Handle;
using engine::Text;
using highway::Vexar_Events;
using Mode = highway::Vexar_GamePlayManager::Mode;

namespace {

constexpr float DRAWER_TRAVEL = 500;
constexpr float DRAWER_RESPONSE = 5;
constexpr int SMALLEST_SHOWN_COMBO = 2;
constexpr float SHORTEST_SHOWN_STRETCH = 0.1F;
constexpr float FULL_BOMB_HEALTH = 100;

// Null when the label is left out or has no image above it; the drawer built from it then stays
// empty and Slide does nothing.
engine::Image* ImageBehind(const Handle<Text>& label) {
    return label ? label->Object().GetInParent<engine::Image>() : nullptr;
}

void Write(const Handle<Text>& label, const engine::DisplayNumber& value, int decimals = 0) {
    if (label) {
        label->text = engine::FormatFixed(value, decimals);
    }
}

// Needs a gameplay manager in the scene. It is asked only while a player is followed.
bool IsMode(Mode mode) {
    return highway::Vexar_GamePlayManager::Instance()->mode == mode;
}

} // namespace

// The position found in the scene counts as the shown one, and the part is moved away at once.
// With x at 40 and a shift of -500 it waits at -460. Building a second drawer for the same part
// would take that hidden place for the shown one.
Vexar_UI_GameplayPanel::Drawer::Drawer(const engine::UiComponent* part, float hiddenShift) {
    if (part != nullptr) {
        rect = part->Rect();
        shownPosition = rect->AnchoredPosition();
        hiddenPosition = shownPosition + engine::Vec2{hiddenShift, 0};
        rect->SetAnchoredPosition(hiddenPosition);
    }
}

void Vexar_UI_GameplayPanel::Drawer::Slide(bool isShown) const {
    if (rect) {
        // Covers a share of the remaining way each frame, so it starts fast and slows down: at
        // 0.02 s a tenth, which leaves 450 and then 405 of 500.
        rect->SetAnchoredPosition(engine::Lerp(rect->AnchoredPosition(),
                                               isShown ? shownPosition : hiddenPosition,
                                               engine::Time::Delta() * DRAWER_RESPONSE));
    }
}

void Vexar_UI_GameplayPanel::OnCreate() {
    _comboDrawer = {ImageBehind(combo), -DRAWER_TRAVEL};
    _highSpeedDrawer = {ImageBehind(highSpeed), DRAWER_TRAVEL};
    _oppositeDirectionDrawer = {ImageBehind(oppositeDirection), -DRAWER_TRAVEL};
    // The bomb's drawer moves the slider itself, as there is no label whose image could be moved.
    _bombDrawer = {bombSlider.Get(), -DRAWER_TRAVEL};
    _timeAttackImage = ImageBehind(timeLeft);
}

void Vexar_UI_GameplayPanel::OnEnable() {
    Vexar_Events::Instance().OnPlayerSpawned.Subscribe(
        this, [this](highway::Vexar_Player& spawned) { Follow(&spawned); });
    Vexar_Events::Instance().OnPlayerDied.Subscribe(this, [this] { Follow(nullptr); });
}

void Vexar_UI_GameplayPanel::OnFrame() {
    if (!player) {
        return;
    }

    _comboDrawer.Slide(player->combo >= SMALLEST_SHOWN_COMBO);
    _highSpeedDrawer.Slide(player->highSpeedCurrent > SHORTEST_SHOWN_STRETCH);
    _oppositeDirectionDrawer.Slide(player->opposideDirectionCurrent > SHORTEST_SHOWN_STRETCH);
    _bombDrawer.Slide(player->bombTriggered);

    if (_timeAttackImage) {
        _timeAttackImage->Object().SetActive(IsMode(Mode::TimeAttack));
    }
    if (bombSlider) {
        // The mode decides whether the slider is active at all; within the bomb mode, the drawer
        // keeps it aside until the bomb is triggered.
        bombSlider->Object().SetActive(IsMode(Mode::Bomb));
    }
    if (damageSlider) {
        damageSlider->SetValue(player->damage);
    }
}

void Vexar_UI_GameplayPanel::OnLateFrame() {
    if (!player) {
        return;
    }

    Write(score, player->score);
    Write(speed, player->speed);
    Write(distance, player->distance, 2);
    Write(highSpeed, player->highSpeedCurrent, 1);
    Write(oppositeDirection, player->opposideDirectionCurrent, 1);
    Write(timeLeft, player->timeLeft, 1);
    Write(combo, player->combo);

    if (bombSlider && IsMode(Mode::Bomb)) {
        // This slider runs from 0 to 1, so a health of 40 becomes 0.4. The damage slider runs to
        // 100 and takes its value unscaled.
        bombSlider->SetValue(player->bombHealth / FULL_BOMB_HEALTH);
    }
}

void Vexar_UI_GameplayPanel::OnDisable() {
    Vexar_Events::Instance().OnPlayerSpawned.Unsubscribe(this);
    Vexar_Events::Instance().OnPlayerDied.Unsubscribe(this);
}

// Null stops the updates and hides the content together, so the last figures of a run don't stay
// on screen.
void Vexar_UI_GameplayPanel::Follow(highway::Vexar_Player* car) {
    player = car;
    content->SetActive(car != nullptr);
}

} // namespace showroom
