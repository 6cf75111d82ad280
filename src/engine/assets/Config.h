#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/assets/Serialization.h"
#include "engine/scene/Runtime.h"

namespace engine {

/// Parses assets/config/`name`.json for `read`. Any mistake in it becomes an AssetError.
void ReadConfigFile(std::string_view name, const std::function<void(const JsonReader&)>& read);

/// A config's text as it is kept in its file.
template <class T>
[[nodiscard]] std::string ConfigText(const T& config) {
    return Serialize(config, JsonDialect::Config).Pretty() + "\n";
}

/// A fresh copy of assets/config/`name`.json; needs no Runtime. Members left out keep their
/// defaults. Throws an AssetError that names the file, the field and what was expected.
template <class T>
[[nodiscard]] T ReadConfig(std::string_view name) {
    T config{};
    ReadConfigFile(name, [&](const JsonReader& reader) { Deserialize(reader, config); });
    return config;
}

/// The instance that LoadConfig returns, for tools and tests that change it in memory.
template <class T>
[[nodiscard]] T& EditConfig(std::string_view name) {
    auto& configs = PerRun<std::map<std::string, T, std::less<>>>();
    auto config = configs.find(name);
    if (config == configs.end()) {
        config = configs.emplace(name, ReadConfig<T>(name)).first;
    }
    return config->second;
}

/// As ReadConfig, but read once and kept for the run.
template <class T>
[[nodiscard]] const T& LoadConfig(std::string_view name) {
    return EditConfig<T>(name);
}

/// A field that names another config file, such as "races/dart". That file is loaded along with the
/// one that names it, so a mistake in either shows at once.
template <class T>
class ConfigRef {
public:
    ConfigRef() = default;
    explicit ConfigRef(std::string name) : _name(std::move(name)), _config(&LoadConfig<T>(_name)) {}

    [[nodiscard]] const std::string& Name() const { return _name; }
    explicit operator bool() const { return _config != nullptr; }

    const T& operator*() const {
        if (_config == nullptr) {
            throw std::logic_error("A config reference names no file");
        }
        return *_config;
    }

    const T* operator->() const { return &**this; }

    friend void ReadJson(const JsonReader& reader, ConfigRef& reference) {
        reference = reader.Text().empty() ? ConfigRef() : ConfigRef(reader.Text());
    }

    friend Json WriteJson(const ConfigRef& reference, JsonDialect) { return reference._name; }

private:
    std::string _name;
    const T* _config = nullptr;
};

} // namespace engine
