#pragma once

#include <functional>
#include <string>

#include "engine/async/Task.h"

namespace devtools {

class IDataDownloader : public virtual engine::Owner {
public:
    using Callback = std::function<void(const std::string&)>;

    /// Calls `onSuccess` with the text at the address, or `onError` with what went wrong.
    virtual engine::Task<> Download(std::string url, Callback onSuccess, Callback onError) = 0;
};

/// Downloads with an HTTP GET.
class CsvDataDownloader final : public IDataDownloader {
public:
    engine::Task<> Download(std::string url, Callback onSuccess, Callback onError) override;
};

} // namespace devtools
