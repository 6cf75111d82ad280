/*
 * Awaits one HTTP GET and hands the body or the error text to one of the two callbacks before the
 * task ends.
 */
#include "devtools/sheets/CsvDataDownloader.h"

#include "engine/net/Http.h"

namespace devtools {

engine::Task<> CsvDataDownloader::Download(std::string url, Callback onSuccess, Callback onError) {
    auto request = engine::HttpGet(this, url);
    const engine::HttpResponse response = co_await request;

    if (response.Succeeded()) {
        onSuccess(response.body);
    } else {
        onError(response.error);
    }
}

} // namespace devtools
