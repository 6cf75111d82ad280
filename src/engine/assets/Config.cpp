/*
 * Reads a config file as JSON and passes it to a callback, turning a JsonError from either step
 * into an AssetError.
 */
#include "engine/assets/Config.h"

#include <fmt/format.h>

#include "engine/assets/AssetFiles.h"

namespace engine {
namespace {

Json ParseAsset(const std::string& file) {
    try {
        return Json::Parse(ReadAsset(file));
    } catch (const JsonError& error) {
        // The parser sees only the text, so the file's name is added here.
        throw AssetError(fmt::format("{}: {}", file, error.what()));
    }
}

} // namespace

void ReadConfigFile(std::string_view name, const std::function<void(const JsonReader&)>& read) {
    const std::string file = fmt::format("config/{}.json", name);
    const Json document = ParseAsset(file);

    try {
        read(JsonReader(document, JsonDialect::Config, file));
    } catch (const JsonError& error) {
        // The reader was given `file`, so no name is added. An AssetError from a config that this
        // one refers to passes through unchanged and keeps its own message.
        throw AssetError(error.what());
    }
}

} // namespace engine
