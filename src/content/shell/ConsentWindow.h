/*
 * Gives the consent window its template name and declares the function that fills its root.
 */
#pragma once

#include "engine/scene/SceneObject.h"

namespace content {

inline constexpr const char* CONSENT_WINDOW_TEMPLATE = "Consent/GDPRWindow";

void BuildConsentWindow(engine::SceneObject& root);

} // namespace content
