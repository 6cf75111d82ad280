/*
 * Spins one of two reels by moving its cells down each frame and wrapping those that pass the end
 * point back to the top. A tween sequence sets the speed and the phase, while OnFrame does the
 * moving. Once the sequence has ended, the next cell to wrap takes the selected entry and becomes
 * the finish cell. The reel then crawls until that cell is on the centre line, and StopSlot raises
 * the completion event.
 */
#include "game/reveal/SlotMachine.h"

#include "core/audio/SoundKeys.h"

namespace game {
namespace {

using engine::Ease;
using engine::Vec2;

constexpr float MIN_SCALE = 1;
constexpr float HAPTIC_THRESHOLD = 0.9F;
// Lower than the threshold, so that a cell near the limit does not tick again and again: it ticks
// at 0.9 of the full scale and must drop below 0.85 before the next tick.
constexpr float HAPTIC_RELEASE = HAPTIC_THRESHOLD - 0.05F;

/// How near the centre line the finish cell must come, in canvas units.
constexpr float STOP_WINDOW = 0.1F;

} // namespace

void SlotMachine::Construct(core::IVibrationsService& vibrationService,
                            core::IAudioService& audioService) {
    _vibrationService = &vibrationService;
    _audioService = &audioService;
}

void SlotMachine::StartCarSlotMachine(int index) {
    carsSlotMachineVisualization.Show();
    locationSlotMachineVisualization.Hide();
    Start(SlotMachineVisualizationState::Car, index);
}

void SlotMachine::StartLocationSlotMachine(int index) {
    locationSlotMachineVisualization.Show();
    carsSlotMachineVisualization.Hide();
    Start(SlotMachineVisualizationState::Location, index);
}

void SlotMachine::StartSlotMachine() {
    _speedState = SlotMachineSpeedState::Accelerating;
    _finishSlot = nullptr;
    _isSlowDowning = false;

    // A sequence left running would go on writing _currentSpeed beside the new one.
    _speedSequence.Kill();
    // With a spinTime of 5, an accelerationTime of 1 and a slowDownTime of 2, full speed lasts 2
    // seconds. The crawl to the centre line comes on top of spinTime.
    _speedSequence =
        engine::Sequence(this)
            .Append(ChangeSpeed(0, speed, accelerationTime).SetEase(Ease::InCirc))
            .AppendCallback([this] {
                _speedState = SlotMachineSpeedState::Normal;
                // Blocked long before the finish, so that cells still showing the target have time
                // to leave the screen.
                ActiveReel().BlockUsage(_selectedSlot);
            })
            .AppendInterval(spinTime - accelerationTime - slowDownTime)
            .AppendCallback([this] { _speedState = SlotMachineSpeedState::SlowDowning; })
            .Append(ChangeSpeed(speed, minSpeed, slowDownTime).SetEase(Ease::OutCirc))
            .OnComplete([this] { _isSlowDowning = true; });
}

void SlotMachine::StopSlot() {
    _speedSequence.Kill();
    _currentSpeed = 0;
    _state = SlotMachineVisualizationState::None;
    _speedState = SlotMachineSpeedState::Stop;
    // Raised last, so that a listener which starts another spin does not have its state
    // overwritten here.
    OnSpinningCompleted.Invoke();
}

void SlotMachine::OnFirstFrame() {
    locationSlotMachineVisualization.Initialize();
    carsSlotMachineVisualization.Initialize();

    // The reel waits in the look that its first moving frame will have.
    for (Slot* slot : carsSlotMachineVisualization.Slots()) {
        Dress(*slot);
    }
}

void SlotMachine::OnFrame() {
    if (_state == SlotMachineVisualizationState::None) {
        return;
    }

    // All cells wrap before the remaining distance is measured, since a wrap in this very frame
    // may choose the finish cell.
    const std::vector<Slot*> slots = ActiveReel().Slots();
    for (Slot* slot : slots) {
        Wrap(*slot);
    }

    // However long the frame, the reel moves no further than the finish cell has left to go.
    const float remaining =
        _finishSlot ? _finishSlot->Rect().AnchoredPosition().y - midPoint->AnchoredPosition().y
                    : std::numeric_limits<float>::max();
    // With 40 units left, a crawl of 600 a second and a frame of 0.1 seconds, the step of 60 is
    // cut to 40, and the check below ends the spin in the same frame.
    const float travel = std::min(_currentSpeed * engine::Time::Delta(), remaining);

    for (Slot* slot : slots) {
        slot->Rect().SetAnchoredPosition(slot->Rect().AnchoredPosition() - Vec2{0, travel});
        Dress(*slot);
        TickIfCentred(*slot);
    }

    if (remaining - travel <= STOP_WINDOW) {
        StopSlot();
    }
}

void SlotMachine::Start(SlotMachineVisualizationState state, int index) {
    _lastHapticSlot = nullptr;
    _selectedSlot = index;
    _state = state;
    StartSlotMachine();
}

ISlotVisualization& SlotMachine::ActiveReel() {
    if (_state == SlotMachineVisualizationState::Location) {
        return locationSlotMachineVisualization;
    }
    return carsSlotMachineVisualization;
}

engine::Tween SlotMachine::ChangeSpeed(float from, float to, float seconds) {
    return {this, seconds,
            [this, from, to](float share) { _currentSpeed = engine::Lerp(from, to, share); }};
}

void SlotMachine::Wrap(Slot& slot) {
    const Vec2 end = endPoint->AnchoredPosition();
    Vec2 position = slot.Rect().AnchoredPosition();
    if (position.y > end.y) {
        return;
    }

    // Random entries fill the cells until the speed curve has ended, and again once the finish
    // cell is chosen. The one wrap in between takes the target.
    if (_finishSlot || !_isSlowDowning) {
        ActiveReel().UpdateRandomSlotVisual(slot);
    } else {
        _finishSlot = slot;
        ActiveReel().UpdateSlotVisual(slot, _selectedSlot);
    }

    // Adding the reel's length, instead of jumping to the start point, keeps the spacing of the
    // cells. With the start at 300 and the end at -300, a cell at -310 goes to 290, while one at
    // -950 after a long frame takes two rounds to reach 250. The start point must lie above the
    // end point, or the loop would not end.
    while (position.y <= end.y) {
        position += startPoint->AnchoredPosition() - end;
    }
    slot.Rect().SetAnchoredPosition(position);
}

float SlotMachine::DistanceToCentre(Slot& slot) const {
    return glm::distance(slot.Rect().WorldPosition(), midPoint->WorldPosition());
}

float SlotMachine::ScaleAt(float distance) const {
    // With a maxScale of 1.5 and a coefficient of 0.01, the scale is 1.5 at distance 0, 1.25 at
    // 100, and nears 1 further out.
    return (maxScale - MIN_SCALE) / (distance * scaleCoefficient + 1) + MIN_SCALE;
}

void SlotMachine::Dress(Slot& slot) {
    const bool isBlurred = _speedState == SlotMachineSpeedState::Normal;
    const float distance = DistanceToCentre(slot);
    // The lower bound of 1 gives full colour near the centre and avoids a division by zero. With a
    // colorCoefficient of 0.02, cells within 50 units have it, and one at 100 is halfway to
    // hiddenAlfa.
    const float nearness = isBlurred ? 0 : 1 / std::max(colorCoefficient * distance, 1.0F);

    slot.Object().SetLocalScale(engine::Vec3{isBlurred ? MIN_SCALE : ScaleAt(distance)});
    slot.UpdateColor(
        slot.InitColor.WithAlpha(engine::Lerp(hiddenAlfa, slot.InitColor.a, nearness)));
}

void SlotMachine::TickIfCentred(Slot& slot) {
    // Taken from the distance and not from the scale that the cell wears, so the ticks go on at
    // full speed, when Dress holds every cell at MIN_SCALE.
    const float shareOfMaxScale = ScaleAt(DistanceToCentre(slot)) / maxScale;

    if (!_lastHapticSlot && shareOfMaxScale >= HAPTIC_THRESHOLD) {
        _lastHapticSlot = slot;
        _vibrationService->PlayVibration(core::HapticTypes::LightImpact);
        _audioService->PlaySound(core::SoundKeys::SLOT_MACHINE_SINGLE);
    } else if (_lastHapticSlot == &slot && shareOfMaxScale < HAPTIC_RELEASE) {
        _lastHapticSlot = nullptr;
    }
}

} // namespace game
