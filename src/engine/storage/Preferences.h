#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <variant>

#include "engine/scene/Runtime.h"

namespace engine {

class PreferencesFile;

/// The key-value store that holds all progress: `PerRun<Preferences>()`. It lives in memory until a
/// file is opened. Writes reach the file on Flush, on Runtime::OnSuspend and when the run ends.
/// Trouble with the disk is logged and never stops the game.
class Preferences final : public Owner {
public:
    using Value = std::variant<std::int64_t, double, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;

    ~Preferences() override;

    /// Replaces what is in memory with the file's contents. A file that is not a database is set
    /// aside as "<path>.damaged", and a new one is started.
    void Open(const std::string& path);

    // A key that is absent, or holds another type, reads as `fallback`.
    [[nodiscard]] int GetInt(std::string_view key, int fallback = 0) const;
    [[nodiscard]] float GetFloat(std::string_view key, float fallback = 0) const;
    [[nodiscard]] std::string GetString(std::string_view key, std::string_view fallback = {}) const;

    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string value);

    [[nodiscard]] bool HasKey(std::string_view key) const { return _values.contains(key); }
    void DeleteKey(std::string_view key);
    void DeleteAll();

    /// Writes every pending change or none; those that failed are tried again with the next.
    void Flush();

private:
    template <class T>
    friend T& PerRun();

    Preferences();

    template <class T>
    [[nodiscard]] const T* Find(std::string_view key) const;
    void Set(std::string_view key, Value value);

    Values _values;
    std::set<std::string> _changedKeys;
    std::unique_ptr<PreferencesFile> _file;
    bool _isFailing = false;
};

} // namespace engine
