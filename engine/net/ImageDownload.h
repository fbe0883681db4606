#pragma once
// Pictures fetched over HTTP(S) for the screen. The transfer and the decoding run on a worker thread;
// a routine waits for the result on the main thread:
//
//   auto request = ImageDownload::start(url);
//   co_await Until([r = request.get()] { return r->done(); });  // g++ 12: capture no shared_ptr here
//   if (request->ok()) material.mainTexture = request->texture();
//
// Only http:// and https:// addresses are fetched (redirects too, at most 3), or https:// alone with
// ImageLimits::httpsOnly (the first address and every redirect); TLS certificates are always verified. Every failure
// (refused address, network error, time limit, non-2xx status, too many bytes, too many pixels, not a PNG or JPEG,
// broken image) ends the request with ok() false, an error() naming the address and the reason, and one logged warning.
#include <cstddef>
#include <memory>
#include <string>

#include "engine/ui/Texture.h"

namespace engine {

struct ImageLimits {
  double timeoutSeconds = 15;              // whole transfer, connecting included (real seconds)
  std::size_t maxBytes = 8 * 1024 * 1024;  // encoded body; checked against Content-Length and while receiving
  int maxWidth = 4096;                     // pixels, read from the image header before any pixel is decoded
  int maxHeight = 4096;
  bool httpsOnly = false;  // refuse http://, before any network use and on every redirect
};

namespace detail {
struct ImageTransfer;
}

// One download. Read it on the main thread only: the first call that sees the worker's result
// takes it over (and logs the warning of a failure), so done() turns true inside the frame loop.
// Dropping the last reference to a running request stops its transfer.
class ImageRequest {
 public:
  ~ImageRequest();
  ImageRequest(const ImageRequest&) = delete;
  ImageRequest& operator=(const ImageRequest&) = delete;

  const std::string& url() const { return url_; }
  bool done() const;
  // Done with a decoded picture.
  bool ok() const;
  // Empty until done, and on success.
  const std::string& error() const;
  // The picture (RGBA, bottom row first) once ok(); null before and on failure.
  const std::shared_ptr<Texture>& texture() const;

 private:
  friend struct ImageDownload;
  ImageRequest(std::string url, std::shared_ptr<detail::ImageTransfer> transfer);

  std::string url_;
  std::shared_ptr<detail::ImageTransfer> transfer_;
  mutable bool done_ = false;
  mutable std::string error_;
  mutable std::shared_ptr<Texture> texture_;
};

struct ImageDownload {
  // Starts fetching `url` on a worker thread. An address that is not http:// or https:// (https://
  // alone with `limits.httpsOnly`) is refused at once, before any network use: the request comes back
  // already done and failed.
  static std::shared_ptr<ImageRequest> start(const std::string& url, const ImageLimits& limits = {});
};

}  // namespace engine
