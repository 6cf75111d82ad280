#pragma once

#include "content/theme/Palette.h"
#include "content/theme/Spot.h"
#include "engine/ui/Text.h"

namespace content {

/// A text style. Start from one of the constants below: `LABEL.Colored(palette::GOLD).Left()`.
struct TextLook {
    float size;
    engine::Color color = palette::WHITE;
    bool isOutlined = true;

    /// Upright and wrapped.
    bool isParagraph = false;
    engine::HorizontalAlign align = engine::HorizontalAlign::Center;

    [[nodiscard]] TextLook WithSize(float newSize) const;
    [[nodiscard]] TextLook Colored(engine::Color newColor) const;

    /// With no outline: for dark texts on cards, and quiet ones on panels.
    [[nodiscard]] TextLook Plain(engine::Color newColor) const;
    [[nodiscard]] TextLook Left() const;
    [[nodiscard]] TextLook Right() const;
};

inline constexpr TextLook HERO{120};
inline constexpr TextLook TITLE{72};
inline constexpr TextLook HEADING{54};
inline constexpr TextLook LABEL{40};
inline constexpr TextLook CAPTION{30};
inline constexpr TextLook PARAGRAPH{.size = 40, .isOutlined = false, .isParagraph = true};

/// A text that shrinks when its spot is too small for it.
engine::Text& AddLabel(SceneObject& parent, std::string name, std::string text,
                       const TextLook& look, const Spot& spot = Fill());

/// A text that is as large as its words, for a row or a column.
engine::Text& AddInlineLabel(SceneObject& parent, std::string name, std::string text,
                             const TextLook& look);

void ApplyLook(engine::Text& label, const TextLook& look);

} // namespace content
