/*
 * Parses the text under a key for the caller's reader, and sets it aside when that raises a
 * JsonError.
 */
#include "core/save/StoredText.h"

#include "engine/log/Log.h"
#include "engine/storage/Preferences.h"

namespace core {

bool ReadStoredText(const std::string& key,
                    const std::function<void(const engine::JsonReader&)>& read) {
    auto& store = engine::PerRun<engine::Preferences>();
    const std::string text = store.GetString(key);

    try {
        // Other exceptions from `read` pass through and leave the store as it was.
        const engine::Json document = engine::Json::Parse(text);
        read(engine::JsonReader(document, engine::JsonDialect::Save, "stored text"));
        return true;
    } catch (const engine::JsonError& error) {
        engine::LogError("Cannot read {0}; it is kept as {0}.damaged: {1}", key, error.what());
    }

    // The copy is written before the original is deleted, so the text is not lost between the two.
    store.SetString(key + ".damaged", text);
    store.DeleteKey(key);
    store.Flush();
    return false;
}

} // namespace core
