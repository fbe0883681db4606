// HTTP(S) GET through libcurl, one easy handle per transfer on the calling worker thread.
#include "engine/net/impl/HttpFetch.h"

#include <curl/curl.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string_view>

namespace engine::detail {
namespace {

// State shared by the two curl callbacks during one transfer. `body` never grows past `maxBytes`,
// so the subtraction in onBody cannot wrap: with a limit of 100 and 90 bytes held, a block of 10
// fits and one of 11 aborts.
struct Sink {
  std::vector<std::uint8_t> body;
  std::size_t maxBytes = 0;
  bool tooLarge = false;
  const std::atomic<bool>* cancel = nullptr;
};

std::size_t onBody(char* data, std::size_t size, std::size_t count, void* user) {
  auto& sink = *static_cast<Sink*>(user);
  const std::size_t length = size * count;
  // A body without Content-Length (or with a false one) is cut off here, as soon as it overflows.
  if (length > sink.maxBytes - sink.body.size()) {
    // Curl reports a short count as a plain write error; this flag lets httpFetch name the size
    // limit as the cause.
    sink.tooLarge = true;
    return 0;  // anything short of `length` aborts the transfer
  }
  sink.body.insert(sink.body.end(), data, data + length);
  return length;
}

// A non-zero return makes curl abort with CURLE_ABORTED_BY_CALLBACK. Relaxed order is enough
// because the flag guards no other data.
int onProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  return static_cast<Sink*>(user)->cancel->load(std::memory_order_relaxed) ? 1 : 0;
}

// %g leaves out trailing zeros, so 15.0 reads "15" and 2.5 stays "2.5".
std::string seconds(double s) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", s);
  return text;
}

}  // namespace

void httpGlobalInit() { curl_global_init(CURL_GLOBAL_DEFAULT); }
void httpGlobalCleanup() { curl_global_cleanup(); }

FetchResult httpFetch(const std::string& url, const ImageLimits& limits, const std::atomic<bool>& cancel) {
  FetchResult result;
  std::unique_ptr<CURL, void (*)(CURL*)> curl(curl_easy_init(), curl_easy_cleanup);
  if (!curl) {
    result.error = "the transfer cannot be set up";
    return result;
  }
  Sink sink;
  // The image decoder takes an int length.
  sink.maxBytes = std::min<std::size_t>(limits.maxBytes, INT_MAX);
  sink.cancel = &cancel;
  // Curl takes 0 as no time limit, so zero and negative values become 1 ms. Rounding up keeps
  // short limits alive: 0.0004 s is 0.4 ms and becomes 1. The upper bound, one day, also fits a
  // 32-bit long.
  const long timeoutMs = static_cast<long>(std::clamp(std::ceil(limits.timeoutSeconds * 1000.0), 1.0, 86400000.0));
  char errorText[CURL_ERROR_SIZE] = {};

  CURL* c = curl.get();
  curl_easy_setopt(c, CURLOPT_URL, url.c_str());
  // The same list governs the first address and the redirects, so with `httpsOnly` a redirect
  // cannot drop to http.
  const char* protocols = limits.httpsOnly ? "https" : "http,https";
  curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, protocols);
  curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, protocols);
  curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(c, CURLOPT_MAXREDIRS, 3L);
  curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
  // Loopback never goes through a proxy, whatever the environment says.
  curl_easy_setopt(c, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
  curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);  // worker threads must not get SIGALRM from name lookups
  curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, timeoutMs);
  // Stops early when the server declares too large a length; onBody covers bodies whose length is
  // unknown or wrong.
  curl_easy_setopt(c, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(sink.maxBytes));
  // Makes a status of 400 or above end as CURLE_HTTP_RETURNED_ERROR instead of delivering the
  // error page as a body.
  curl_easy_setopt(c, CURLOPT_FAILONERROR, 1L);
  curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, onBody);
  curl_easy_setopt(c, CURLOPT_WRITEDATA, &sink);
  // Curl calls the progress function only when this is 0; without it `cancel` would go unnoticed.
  curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, onProgress);
  curl_easy_setopt(c, CURLOPT_XFERINFODATA, &sink);
  curl_easy_setopt(c, CURLOPT_ERRORBUFFER, errorText);

  const CURLcode code = curl_easy_perform(c);
  long status = 0;
  curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &status);
  const std::string limitText = "larger than the limit of " + std::to_string(sink.maxBytes) + " bytes";

  if (code == CURLE_OK) {
    // Still needed beside CURLOPT_FAILONERROR, which lets statuses below 400 through: a 304, for
    // example, arrives here with CURLE_OK.
    if (status < 200 || status > 299) result.error = "HTTP status " + std::to_string(status);
  } else if (code == CURLE_HTTP_RETURNED_ERROR) {
    result.error = "HTTP status " + std::to_string(status);
  } else if (code == CURLE_FILESIZE_EXCEEDED || (code == CURLE_WRITE_ERROR && sink.tooLarge)) {
    result.error = limitText;
  } else if (code == CURLE_OPERATION_TIMEDOUT) {
    result.error = "no complete answer within " + seconds(limits.timeoutSeconds) + " s";
  } else if (code == CURLE_ABORTED_BY_CALLBACK) {
    result.error = "cancelled";
  } else if (code == CURLE_WEIRD_SERVER_REPLY ||
             (code == CURLE_UNSUPPORTED_PROTOCOL &&
              std::string_view(errorText).find("HTTP/0.9") != std::string_view::npos)) {
    // An answer without an HTTP status line: libcurl files it under an unsupported protocol (0.9).
    result.error = "the server's answer is not HTTP";
  } else if (code == CURLE_UNSUPPORTED_PROTOCOL) {
    // Reached by a redirect to another scheme, as start() has already refused such a first
    // address. The HTTP/0.9 case shares this curl code and so has to be tested before it.
    result.error = limits.httpsOnly ? "refused: only https:// addresses are fetched"
                                    : "refused: only http:// and https:// addresses are fetched";
  } else if (code == CURLE_TOO_MANY_REDIRECTS) {
    result.error = "more than 3 redirects";
  } else {
    // Curl does not fill the buffer for every failure; it was zeroed at the start, so an empty one
    // falls back to the generic text for the code.
    result.error = errorText[0] ? errorText : curl_easy_strerror(code);
  }
  // A partly received body is never handed out together with an error.
  if (result.error.empty()) result.body = std::move(sink.body);
  return result;
}

}  // namespace engine::detail
