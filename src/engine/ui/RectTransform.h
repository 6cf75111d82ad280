#pragma once

#include <string>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Rect2.h"

namespace engine {

/// Points of a rectangle, as anchors, pivots and alignments.
namespace anchor {

inline constexpr Vec2 TOP_LEFT{0.0F, 1.0F};
inline constexpr Vec2 TOP{0.5F, 1.0F};
inline constexpr Vec2 TOP_RIGHT{1.0F, 1.0F};
inline constexpr Vec2 LEFT{0.0F, 0.5F};
inline constexpr Vec2 CENTER{0.5F, 0.5F};
inline constexpr Vec2 RIGHT{1.0F, 0.5F};
inline constexpr Vec2 BOTTOM_LEFT{0.0F, 0.0F};
inline constexpr Vec2 BOTTOM{0.5F, 0.0F};
inline constexpr Vec2 BOTTOM_RIGHT{1.0F, 0.0F};

} // namespace anchor

enum class Side { Left, Top, Right, Bottom };

/// The rectangle of a UI object, in canvas units with y up. A new one fills its parent.
///
/// The object stands at the pivot, and is scaled and turned about it. Moving the object moves the
/// rectangle and the other way round. Layout is worked out when it is asked for, so the getters
/// are always up to date and UI that nobody looks at costs nothing.
///
///     AddRect(hud, "corner").Place(anchor::TOP_LEFT, {28, -28}, {120, 120});
class RectTransform final : public Component {
public:
    /// Puts the point `at` of this rectangle `offset` away from the same point of its parent.
    RectTransform& Place(Vec2 at, Vec2 offset, Vec2 size);

    /// Fills the parent but for a margin.
    RectTransform& Stretch(const Insets& margin = {});

    /// Runs along one side of the parent.
    RectTransform& Dock(Side side, float thickness, const Insets& margin = {});

    /// For backdrops: the anchors refer to the whole window, wherever the parent is.
    RectTransform& AnchorToWindow();
    RectTransform& CoverWindow() { return AnchorToWindow().Stretch(); }

    /// Keeps the rectangle out of the row, column or grid of its parent.
    RectTransform& IgnoreLayout();

    /// Shares of the parent's rectangle. Where they are apart, the rectangle stretches with them.
    RectTransform& SetAnchors(Vec2 min, Vec2 max);
    [[nodiscard]] Vec2 AnchorMin() const { return _anchorMin; }
    [[nodiscard]] Vec2 AnchorMax() const { return _anchorMax; }

    /// Leaves the rectangle where it is.
    RectTransform& SetPivot(Vec2 pivot);
    [[nodiscard]] Vec2 Pivot() const { return _pivot; }

    /// From the anchors to the pivot.
    RectTransform& SetAnchoredPosition(Vec2 position);
    [[nodiscard]] Vec2 AnchoredPosition();

    /// How much larger the rectangle is than the span of its anchors.
    RectTransform& SetSizeDelta(Vec2 sizeDelta);
    [[nodiscard]] Vec2 SizeDelta();

    /// Each ends the stretching along its axis.
    RectTransform& SetWidth(float width);
    RectTransform& SetHeight(float height);
    RectTransform& SetSize(Vec2 size) { return SetWidth(size.x).SetHeight(size.y); }
    [[nodiscard]] Vec2 Size() { return LocalRect().Size(); }

    /// About the pivot, before scale and rotation.
    [[nodiscard]] Rect2 LocalRect();

    /// The pivot, and the upright bounds, in canvas units from the centre of the canvas.
    [[nodiscard]] Vec2 WorldPosition();
    [[nodiscard]] Rect2 WorldRect();

    /// The upright bounds in the space of `other`, that of its `LocalRect`.
    [[nodiscard]] Rect2 RectIn(RectTransform& other);

    /// A point of the canvas in the space of `LocalRect`.
    [[nodiscard]] Vec2 ToLocal(Vec2 canvasPoint);

private:
    friend class UiComponent;
    friend class UiTree;

    void OnFirstFrame() override { Settle(); }

    /// Brings all from the canvas down to this rectangle up to date.
    void Settle();

    /// The same for this rectangle alone, when its parent is up to date.
    void Arrange();

    /// Takes over a move of the object, and then puts the object where the anchors say.
    void Follow();

    void SetExtent(int axis, float extent);
    [[nodiscard]] RectTransform* ParentRectTransform() const;
    [[nodiscard]] Rect2 ParentRect() const;
    [[nodiscard]] Rect2 CurrentRect() const { return {-_size * _pivot, _size * (1.0F - _pivot)}; }
    [[nodiscard]] Rect2 CurrentWorldRect() const;

    Vec2 _anchorMin{0.0F, 0.0F};
    Vec2 _anchorMax{1.0F, 1.0F};
    Vec2 _pivot = anchor::CENTER;
    Vec2 _anchoredPosition;
    Vec2 _sizeDelta;
    bool _isAnchoredToWindow = false;
    bool _ignoresLayout = false;

    /// As of the last `Follow`.
    const SceneObject* _lastParent = nullptr;
    Vec2 _lastAnchorPoint;
    Vec2 _lastPosition;
    Vec2 _size;
};

/// A new last child of `parent` that fills it.
RectTransform& AddRect(SceneObject& parent, std::string name);

/// The same with a component: `AddUi<Image>(panel, "icon").Rect().Place(...)`.
template <class T>
T& AddUi(SceneObject& parent, std::string name) {
    return AddRect(parent, std::move(name)).Object().Add<T>();
}

} // namespace engine
