/*
 * Runs each image download on its own worker thread and hands the outcome to the main thread
 * through a shared transfer object. ImageDownload::start() checks the address, then gives the
 * transfer to a process-wide worker list. The worker fetches, checks the header, decodes and
 * publishes either a reason or a picture. The request polls `finished` and copies the outcome
 * once. Control flows back through `cancel`, set when the request is destroyed or the process
 * exits.
 */
#include "engine/net/ImageDownload.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "engine/net/impl/HttpFetch.h"

namespace engine {
namespace detail {

// Shared by the request (main thread) and its worker. The worker writes `error` and `texture`
// under the mutex, then sets `finished`; it never touches them afterwards.
struct ImageTransfer {
  ImageTransfer(std::string u, const ImageLimits& l) : url(std::move(u)), limits(l) {}
  const std::string url;
  const ImageLimits limits;
  std::atomic<bool> cancel{false};
  std::atomic<bool> finished{false};
  std::mutex mutex;
  std::string error;
  std::shared_ptr<Texture> texture;

  // The release store comes after both fields are written, so a reader that sees `finished` with
  // acquire also sees them. An empty `reason` means success.
  void finish(std::string reason, std::shared_ptr<Texture> picture) {
    {
      std::lock_guard lock(mutex);
      error = std::move(reason);
      texture = std::move(picture);
    }
    finished.store(true, std::memory_order_release);
  }
};

}  // namespace detail

namespace {

using detail::ImageTransfer;

// An exception leaving a thread function would terminate the process, so each std::exception
// becomes a reason. Each stage runs only while `reason` is still empty.
void work(ImageTransfer& t) {
  std::string reason;
  std::shared_ptr<Texture> picture;
  try {
    detail::FetchResult fetched = detail::httpFetch(t.url, t.limits, t.cancel);
    reason = std::move(fetched.error);
    if (reason.empty()) reason = detail::checkImageHeader(fetched.body);
    if (reason.empty()) {
      static const std::string name = "body";
      TextureLimits limits;
      limits.maxWidth = t.limits.maxWidth;
      limits.maxHeight = t.limits.maxHeight;
      try {
        picture = Texture::decode(fetched.body, name, limits);
      } catch (const std::exception& e) {
        std::string what = e.what();
        // Drops the label the decoder puts before its message: "body: bad data" loses 4 + 2
        // characters and becomes "bad data".
        if (what.rfind(name + ": ", 0) == 0) what.erase(0, name.size() + 2);
        reason = what;
      }
    }
  } catch (const std::exception& e) {
    reason = e.what();
  }
  // Without this, a null picture with no reason would pass for a success.
  if (reason.empty() && !picture) reason = "no picture";
  t.finish(std::move(reason), std::move(picture));
}

// Every worker thread of the process. Finished ones are joined when the next download starts; at
// exit the running ones are told to stop and joined before curl is cleaned up.
class Workers {
 public:
  static Workers& get() {
    static Workers workers;
    return workers;
  }

  void run(const std::shared_ptr<ImageTransfer>& transfer) {
    std::lock_guard lock(mutex_);
    reapFinished();
    // The thread holds its own reference to the transfer, which therefore outlives a request
    // dropped halfway.
    threads_.push_back({transfer, std::thread([transfer] { work(*transfer); })});
  }

  ~Workers() {
    // All are cancelled before the first join, so they wind down together instead of one after
    // another.
    for (auto& w : threads_) w.transfer->cancel.store(true);
    for (auto& w : threads_) w.thread.join();
    threads_.clear();
    detail::httpGlobalCleanup();
  }

 private:
  struct Worker {
    std::shared_ptr<ImageTransfer> transfer;
    std::thread thread;
  };

  // Runs on the first get(), so curl is set up before any worker exists.
  Workers() { detail::httpGlobalInit(); }

  void reapFinished() {
    // `finished` is the worker's last act, so these joins wait only for the thread to return.
    auto done = std::stable_partition(threads_.begin(), threads_.end(),
                                      [](const Worker& w) { return !w.transfer->finished.load(); });
    // Destroying a std::thread that is still joinable terminates the process, so the join must
    // precede the erase.
    for (auto it = done; it != threads_.end(); ++it) it->thread.join();
    threads_.erase(done, threads_.end());
  }

  std::mutex mutex_;
  std::vector<Worker> threads_;
};

bool fetchable(const std::string& url, bool httpsOnly) {
  auto hasScheme = [&](const std::string& scheme) {
    return url.size() > scheme.size() && std::equal(scheme.begin(), scheme.end(), url.begin(), [](char a, char b) {
             return std::tolower(static_cast<unsigned char>(b)) == a;
           });
  };
  return hasScheme("https://") || (!httpsOnly && hasScheme("http://"));
}

}  // namespace

ImageRequest::ImageRequest(std::string url, std::shared_ptr<detail::ImageTransfer> transfer)
    : url_(std::move(url)), transfer_(std::move(transfer)) {}

// Only raises the flag and does not wait; the worker is joined later by Workers.
ImageRequest::~ImageRequest() { transfer_->cancel.store(true); }

bool ImageRequest::done() const {
  if (!done_ && transfer_->finished.load(std::memory_order_acquire)) {
    {
      std::lock_guard lock(transfer_->mutex);
      if (!transfer_->error.empty()) error_ = "image download " + url_ + ": " + transfer_->error;
      texture_ = transfer_->texture;
    }
    done_ = true;
    if (!error_.empty()) log::warning(error_);
  }
  return done_;
}

// done() must come first, since it is what fills `error_`.
bool ImageRequest::ok() const { return done() && error_.empty(); }

const std::string& ImageRequest::error() const {
  done();
  return error_;
}

const std::shared_ptr<Texture>& ImageRequest::texture() const {
  done();
  return texture_;
}

std::shared_ptr<ImageRequest> ImageDownload::start(const std::string& url, const ImageLimits& limits) {
  auto transfer = std::make_shared<ImageTransfer>(url, limits);
  std::shared_ptr<ImageRequest> request(new ImageRequest(url, transfer));
  // A refused address never reaches Workers, so it starts no thread.
  if (!fetchable(url, limits.httpsOnly)) {
    transfer->finish(limits.httpsOnly ? "refused: only https:// addresses are fetched"
                                      : "refused: only http:// and https:// addresses are fetched",
                     nullptr);
    return request;
  }
  try {
    Workers::get().run(transfer);
  } catch (const std::exception& e) {
    transfer->finish(std::string("no worker thread (") + e.what() + ")", nullptr);
  }
  return request;
}

}  // namespace engine
