#pragma once

#include <mutex>

#include "engine/scene/Component.h"
#include "engine/scene/Find.h"

namespace highway {

/// The base of a manager `T` that every scene has: one is made when it is asked for and missing.
template <class T>
class Vexar_Singleton : public engine::Component {
public:
    [[nodiscard]] static T& Instance() {
        const std::scoped_lock lock(engine::PerRun<Lock>().mutex);
        return engine::FindOrCreateInstance<T>();
    }

private:
    struct Lock {
        /// A manager that is being made may ask for itself.
        std::recursive_mutex mutex;
    };
};

} // namespace highway
