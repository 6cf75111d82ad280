/*
 * Makes objects jump to a larger scale and ease back, on unscaled time. Both components run the
 * same task, PopOnce, with a shape of their own: one staggers it over a whole subtree on enabling,
 * the other starts it when a text differs from the last one seen. Each records the resting scales
 * beforehand, so that repeated pops do not add up.
 */
#include "showroom/widgets/Poppers.h"

#include "engine/async/Wait.h"

namespace showroom {

using engine::SceneObject;
using engine::Time;
using engine::Vec3;

namespace {

struct PopShape {
    float growth;
    float seconds;
};

constexpr PopShape ELEMENT_POP{.growth = 1.1F, .seconds = 1.5F};
constexpr PopShape TEXT_POP{.growth = 1.2F, .seconds = 1};
constexpr float SETTLE_RESPONSE = 5;
constexpr float ELEMENTS_PER_SECOND = 25;
/// A change keeps the text popping for the inverse of this.
constexpr float CHANGE_DECAY = 3;

// Closes a share of the remaining gap each frame: at 0.02 s a frame that is 0.02 * 5, a tenth. It
// therefore only comes near `scale`, and PopOnce has to set the exact value at the end.
void Settle(SceneObject& object, Vec3 scale) {
    object.SetLocalScale(
        engine::Lerp(object.LocalScale(), scale, Time::UnscaledDelta() * SETTLE_RESPONSE));
}

engine::Task<> PopOnce(const engine::Owner* /*owner*/, engine::Handle<SceneObject> object,
                       Vec3 scale, PopShape shape) {
    object->SetLocalScale(scale * shape.growth);

    for (float elapsed = 0; elapsed < shape.seconds; elapsed += Time::UnscaledDelta()) {
        Settle(*object, scale);
        co_await engine::NextFrame();
    }
    object->SetLocalScale(scale);
}

} // namespace

void Vexar_UI_LayoutGroupElementPopper::OnEnable() {
    // Recorded on the first enabling only, so objects added below later are not popped.
    if (_elements.empty()) {
        for (SceneObject* object : Object().Subtree(engine::Search::ActiveOnly)) {
            _elements.push_back({object, object->LocalScale()});
        }
    }

    for (std::size_t index = 0; index < _elements.size(); ++index) {
        // Element 10 starts after 10 / 25 = 0.4 s.
        Pop(_elements[index], static_cast<float>(index) / ELEMENTS_PER_SECOND);
    }
}

void Vexar_UI_LayoutGroupElementPopper::OnDisable() {
    // The tasks go first, or a pop in progress would overwrite the scales restored below.
    engine::StopTasks(this);

    for (const Element& element : _elements) {
        if (element.object) {
            element.object->SetLocalScale(element.defaultScale);
        }
    }
}

engine::Task<> Vexar_UI_LayoutGroupElementPopper::Pop(Element element, float delay) {
    co_await engine::RealSeconds(delay);

    if (element.object) {
        PopOnce(this, element.object, element.defaultScale, ELEMENT_POP);
    }
}

void Vexar_UI_TextPopperOnTextChange::OnFirstFrame() {
    _text = Object().Require<engine::Text>();
    _defaultScale = Object().LocalScale();
}

void Vexar_UI_TextPopperOnTextChange::OnLateFrame() {
    if (_text->text != _oldText) {
        _oldText = _text->text;
        _timer = 1;
    }
    if (_timer <= 0) {
        Settle(Object(), _defaultScale);
        return;
    }

    // From 1, the timer runs out after a third of a second. A single change thus gives one pop, as
    // that lasts a full second, while a text that keeps changing starts a new pop whenever the
    // last has ended.
    _timer -= Time::UnscaledDelta() * CHANGE_DECAY;
    if (!_pop.IsRunning()) {
        _pop = PopOnce(this, Object(), _defaultScale, TEXT_POP);
    }
}

} // namespace showroom
