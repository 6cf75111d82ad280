#pragma once

#include "engine/async/Task.h"
#include "engine/ui/Text.h"

// Things that jump a little larger and settle back. Both run through a pause.

namespace showroom {

/// Pops its object and all below it, one after the other, whenever it is switched on.
class Vexar_UI_LayoutGroupElementPopper final : public engine::Component {
private:
    struct Element {
        engine::Handle<engine::SceneObject> object;
        engine::Vec3 defaultScale;
    };

    void OnEnable() override;
    void OnDisable() override;

    engine::Task<> Pop(Element element, float delay);

    std::vector<Element> _elements;
};

/// Pops the text on its object when it changes.
class Vexar_UI_TextPopperOnTextChange final : public engine::Component {
private:
    void OnFirstFrame() override;
    void OnLateFrame() override;

    engine::Handle<engine::Text> _text;
    std::string _oldText;
    float _timer = 0;
    engine::Vec3 _defaultScale;
    engine::Task<> _pop;
};

} // namespace showroom
