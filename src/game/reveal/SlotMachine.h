#pragma once

#include "core/audio/IAudioService.h"
#include "core/haptics/IVibrationsService.h"
#include "engine/tween/Tween.h"
#include "game/reveal/SlotMachineVisualization.h"

namespace game {

enum class SlotMachineSpeedState { Stop, Accelerating, Normal, SlowDowning };
enum class SlotMachineVisualizationState { Car = 0, Location = 1, None = -1 };

/// The reel of the reveal scene, of car pictures or of location names. A spin speeds up, slows down
/// and stops with the asked entry on the centre line; chance only fills the other cells.
class SlotMachine final : public engine::Component {
public:
    void Construct(core::IVibrationsService& vibrationService, core::IAudioService& audioService);

    /// `index` is the project to stop on.
    void StartCarSlotMachine(int index);
    void StartLocationSlotMachine(int index);

    /// Starts the running spin over, with the same target.
    void StartSlotMachine();
    void StopSlot();

    engine::Event<> OnSpinningCompleted;

    CarsSlotMachineVisualization carsSlotMachineVisualization;
    LocationSlotMachineVisualization locationSlotMachineVisualization;

    /// A cell that sinks to the end point jumps back to the start point. All three are anchored as
    /// the cells are.
    engine::Handle<engine::RectTransform> startPoint;
    engine::Handle<engine::RectTransform> midPoint;
    engine::Handle<engine::RectTransform> endPoint;

    /// At its fastest and in the final crawl, in canvas units a second.
    float speed = 0;
    float minSpeed = 0;

    /// In seconds; `spinTime` holds the other two.
    float accelerationTime = 0;
    float slowDownTime = 0;
    float spinTime = 0;

    /// A cell's scale on the centre line, and how fast that falls off with distance.
    float maxScale = 1;
    float scaleCoefficient = 0;

    /// A cell's opacity far from the centre line, and how fast it falls to that.
    float hiddenAlfa = 1;
    float colorCoefficient = 0;

private:
    void OnFirstFrame() override;
    void OnFrame() override;

    void Start(SlotMachineVisualizationState state, int index);
    [[nodiscard]] ISlotVisualization& ActiveReel();
    [[nodiscard]] engine::Tween ChangeSpeed(float from, float to, float seconds);

    void Wrap(Slot& slot);
    [[nodiscard]] float DistanceToCentre(Slot& slot) const;
    [[nodiscard]] float ScaleAt(float distance) const;
    void Dress(Slot& slot);
    void TickIfCentred(Slot& slot);

    core::IVibrationsService* _vibrationService = nullptr;
    core::IAudioService* _audioService = nullptr;

    SlotMachineVisualizationState _state = SlotMachineVisualizationState::None;
    SlotMachineSpeedState _speedState = SlotMachineSpeedState::Stop;
    engine::Tween _speedSequence;
    float _currentSpeed = 0;
    int _selectedSlot = 0;

    /// The speed curve has ended, so the next cell to wrap carries the target.
    bool _isSlowDowning = false;
    engine::Handle<Slot> _finishSlot;

    /// The cell that has ticked and not yet left the centre.
    engine::Handle<Slot> _lastHapticSlot;
};

} // namespace game
