#include "tests/engine/net/LoopbackServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>

namespace {

using Clock = std::chrono::steady_clock;

// Waits up to `ms` for `fd` to be readable, in short slices so that `stop` is seen quickly.
bool readable(int fd, int ms, const std::atomic<bool>& stop) {
  const auto end = Clock::now() + std::chrono::milliseconds(ms);
  while (!stop.load() && Clock::now() < end) {
    pollfd p{fd, POLLIN, 0};
    if (poll(&p, 1, 20) > 0) return true;
  }
  return false;
}

}  // namespace

std::string httpReply(const std::string& status, const std::string& body, bool length,
                      const std::string& extraHeaders) {
  std::string reply = "HTTP/1.1 " + status + "\r\nConnection: close\r\n" + extraHeaders;
  if (length) reply += "Content-Length: " + std::to_string(body.size()) + "\r\n";
  return reply + "\r\n" + body;
}

LoopbackServer::LoopbackServer(std::vector<std::string> replies) {
  listener_ = socket(AF_INET, SOCK_STREAM, 0);
  if (listener_ < 0) throw std::runtime_error("socket");
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  address.sin_port = 0;  // any free port
  socklen_t size = sizeof address;
  if (bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || listen(listener_, 8) != 0 ||
      getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
    close(listener_);
    throw std::runtime_error("cannot listen on loopback");
  }
  port_ = ntohs(address.sin_port);
  thread_ = std::thread([this, r = std::move(replies)]() mutable { serve(std::move(r)); });
}

LoopbackServer::~LoopbackServer() {
  stop_.store(true);
  thread_.join();
  close(listener_);
}

void LoopbackServer::serve(std::vector<std::string> replies) {
  for (const std::string& reply : replies) {
    if (!readable(listener_, 3000, stop_)) return;
    const int client = accept(listener_, nullptr, nullptr);
    if (client < 0) return;
    ++connections_;
    // Read the request head; the client sends no body.
    std::string request;
    char buffer[4096];
    while (request.find("\r\n\r\n") == std::string::npos && readable(client, 1000, stop_)) {
      const ssize_t n = recv(client, buffer, sizeof buffer, 0);
      if (n <= 0) break;
      request.append(buffer, static_cast<std::size_t>(n));
    }
    if (!reply.empty()) {
      for (std::size_t sent = 0; sent < reply.size();) {
        const ssize_t n = send(client, reply.data() + sent, reply.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) break;  // the client hung up (a refused body)
        sent += static_cast<std::size_t>(n);
      }
      shutdown(client, SHUT_WR);
    }
    // Keep the connection until the client closes it (a silent reply waits here for the time limit).
    while (readable(client, reply.empty() ? 3000 : 1000, stop_)) {
      if (recv(client, buffer, sizeof buffer, 0) <= 0) {
        ++hangUps_;
        break;
      }
    }
    close(client);
  }
}
