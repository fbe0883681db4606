#pragma once
// A tiny HTTP server on 127.0.0.1 for download tests. It serves one canned reply per connection, in
// order, then stops by itself; an empty reply keeps its connection silent until the client gives up.
// Every wait is bounded, so a test that goes wrong cannot hang on it.
#include <atomic>
#include <string>
#include <thread>
#include <vector>

class LoopbackServer {
 public:
  explicit LoopbackServer(std::vector<std::string> replies);
  ~LoopbackServer();
  LoopbackServer(const LoopbackServer&) = delete;
  LoopbackServer& operator=(const LoopbackServer&) = delete;

  int port() const { return port_; }
  std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
  // Connections accepted so far.
  int connections() const { return connections_.load(); }
  // Connections that the client closed before the server gave up on them.
  int hangUps() const { return hangUps_.load(); }

 private:
  void serve(std::vector<std::string> replies);

  int listener_ = -1;
  int port_ = 0;
  std::atomic<bool> stop_{false};
  std::atomic<int> connections_{0};
  std::atomic<int> hangUps_{0};
  std::thread thread_;
};

// "HTTP/1.1 <status>" with the body, Content-Length unless `length` is false (the body then ends
// when the connection closes).
std::string httpReply(const std::string& status, const std::string& body, bool length = true,
                      const std::string& extraHeaders = "");
