#pragma once

#include "engine/ui/Image.h"

// Buttons that set one option without an options screen. Each tints the first image on or below
// its object while its choice is the current one.

namespace showroom {

inline constexpr engine::Color CHOSEN_OPTION_COLOR{0.667F, 1, 0, 1};

/// Sets the quality level behind the options' back: nobody is told of the change.
class Vexar_UI_QualityButton final : public engine::Component {
public:
    enum class GraphicsLevel { Low, Medium, High };

    explicit Vexar_UI_QualityButton(GraphicsLevel graphicsLevel) : _graphicsLevel(graphicsLevel) {}

    void OnClick() const;

private:
    void OnCreate() override;
    void OnFrame() override;

    GraphicsLevel _graphicsLevel;
    engine::Handle<engine::Image> _image;
    engine::Color _defButtonColor;
};

/// Chooses between steering by buttons and by tilting the device.
class Vexar_UI_Controller_Type final : public engine::Component {
public:
    enum class ControllerType { keypad, accelerometer };

    explicit Vexar_UI_Controller_Type(ControllerType controllerType)
        : _controllerType(controllerType) {}

    void OnClick() const;

private:
    void OnFirstFrame() override;
    void Check() const;

    ControllerType _controllerType;
    engine::Handle<engine::Image> _sprite;
    engine::Color _defCol;
};

} // namespace showroom
