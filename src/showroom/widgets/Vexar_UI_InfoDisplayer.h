#pragma once

#include "engine/ui/Text.h"

namespace showroom {

/// The toast: a line of news that goes away by itself.
class Vexar_UI_InfoDisplayer final : public engine::Component {
public:
    /// Null in a scene without one.
    [[nodiscard]] static Vexar_UI_InfoDisplayer* Instance();

    /// Shows the scene's toast, if it has one.
    static void Announce(std::string description);

    void ShowInfo(std::string description);
    void CloseInfo() const { content->SetActive(false); }

    engine::Handle<engine::SceneObject> content;
    engine::Handle<engine::Text> descText;
};

} // namespace showroom
