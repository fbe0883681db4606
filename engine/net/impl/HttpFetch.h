#pragma once
// The network and image-header half of a download, behind plain types so that ImageDownload.cpp
// does not see curl.
#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/net/ImageDownload.h"

namespace engine::detail {

struct FetchResult {
  std::vector<std::uint8_t> body;
  std::string error;  // the reason, without the address; empty on success
};

// Once per process, before the first transfer and on the main thread; the cleanup after the last.
void httpGlobalInit();
void httpGlobalCleanup();

// A blocking GET of an http:// or https:// address under `limits` (time, bytes). A true `cancel`
// ends the transfer within a moment.
FetchResult httpFetch(const std::string& url, const ImageLimits& limits, const std::atomic<bool>& cancel);

// Checks that `bytes` start like a PNG or JPEG, the only formats a download may hold (their decoders
// then check the declared size against the limits). Returns the reason of a refusal, or an empty string.
std::string checkImageHeader(const std::vector<std::uint8_t>& bytes);

}  // namespace engine::detail
