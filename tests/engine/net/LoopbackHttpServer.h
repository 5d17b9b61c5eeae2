/*
 * Turns a function from path to answer into a real server that a client can be pointed at. The
 * constructor binds, listens and starts the acceptor thread, which hands each connection to a
 * thread that reads the request head, calls the handler, writes the answer and closes the socket.
 * The handler can therefore run on several threads at once and must guard what it shares. Check
 * listening() before using url(). The destructor stops accepting first, then waits for the answers
 * still under way.
 */
#pragma once
// A small HTTP/1.1 server on a free port of the loopback address, for the web client's tests:
// each connection is answered on its own thread by the test's handler, then closed.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace rps::nettest {

struct HttpAnswer {
  HttpAnswer(int status, std::string body, std::string contentType = "text/plain; charset=utf-8", bool chunked = false)
      : status(status), body(std::move(body)), contentType(std::move(contentType)), chunked(chunked) {}

  int status;
  std::string body;
  std::string contentType;
  bool chunked;  // sent in 64 KB chunks without a length
  // Extra header lines, written after Content-Type and Connection and before the length or chunk
  // header.
  std::vector<std::pair<std::string, std::string>> headers;
};

class LoopbackHttpServer {
 public:
  using Handler = std::function<HttpAnswer(const std::string& path)>;

  explicit LoopbackHttpServer(Handler handler) : handler_(std::move(handler)) {
    listener_ = socket(AF_INET, SOCK_STREAM, 0);
    int yes = 1;
    setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    // The port in the address is still 0 here, so the kernel picks a free one and getsockname
    // writes it back. If a step fails, no thread is started and port_ stays 0, which listening()
    // reports.
    if (bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || listen(listener_, 16) != 0 ||
        getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0)
      return;
    port_ = ntohs(address.sin_port);
    acceptor_ = std::thread([this] { acceptAll(); });
  }

  ~LoopbackHttpServer() {
    stopping_ = true;
    // Wakes the acceptor out of its blocking accept, which then returns an error and ends the
    // loop; setting stopping_ alone would leave it waiting. The descriptor is closed after the
    // join, so its number cannot be reused under a running accept.
    shutdown(listener_, SHUT_RDWR);
    if (acceptor_.joinable()) acceptor_.join();
    close(listener_);
    std::lock_guard<std::mutex> lock(mutex_);
    // The acceptor has ended, so the list no longer grows. Each join lasts until that connection's
    // client has been answered or has gone away.
    for (std::thread& t : connections_) t.join();
  }
  LoopbackHttpServer(const LoopbackHttpServer&) = delete;
  LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

  bool listening() const { return port_ > 0; }
  int port() const { return port_; }
  std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

 private:
  void acceptAll() {
    while (!stopping_) {
      int client = accept(listener_, nullptr, nullptr);
      if (client < 0) return;
      std::lock_guard<std::mutex> lock(mutex_);
      connections_.emplace_back([this, client] { answer(client); });
    }
  }

  // The path of the request line, once the whole head has arrived; empty when it never does.
  static std::string readPath(int client) {
    std::string head;
    char buffer[4096];
    // The head may arrive in several pieces, so reading goes on until the blank line that ends it,
    // or until 64 KB have come without one.
    while (head.find("\r\n\r\n") == std::string::npos && head.size() < 65536) {
      ssize_t got = recv(client, buffer, sizeof buffer, 0);
      if (got <= 0) return {};
      head.append(buffer, static_cast<std::size_t>(got));
    }
    // "GET /hello.txt HTTP/1.1" has its spaces at 3 and 14, which gives the 10 characters of
    // "/hello.txt". Without a first space, start + 1 wraps to 0, and the check below still returns
    // empty.
    std::size_t start = head.find(' '), end = head.find(' ', start + 1);
    if (start == std::string::npos || end == std::string::npos) return {};
    return head.substr(start + 1, end - start - 1);
  }

  static bool sendAll(int client, const std::string& data) {
    std::size_t sent = 0;
    while (sent < data.size()) {
      // send may take just part of the data, hence the loop. MSG_NOSIGNAL turns a client that hung
      // up into an error return instead of a SIGPIPE that would end the test program.
      ssize_t n = send(client, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
      if (n <= 0) return false;
      sent += static_cast<std::size_t>(n);
    }
    return true;
  }

  void answer(int client) {
    std::string path = readPath(client);
    if (!path.empty()) {
      HttpAnswer a = handler_(path);
      std::string head = "HTTP/1.1 " + std::to_string(a.status) + " Answer\r\nContent-Type: " + a.contentType +
                         "\r\nConnection: close\r\n";
      for (const auto& [name, value] : a.headers) head += name + ": " + value + "\r\n";
      head += a.chunked ? "Transfer-Encoding: chunked\r\n\r\n"
                        : "Content-Length: " + std::to_string(a.body.size()) + "\r\n\r\n";
      if (sendAll(client, head)) a.chunked ? sendChunked(client, a.body) : (void)sendAll(client, a.body);
    }
    close(client);
  }

  static void sendChunked(int client, const std::string& body) {
    constexpr std::size_t kChunk = 64 * 1024;
    // A body of 100000 bytes goes out as chunks of 65536 ("10000" in hex) and 34464 ("86a0"). An
    // empty body skips the loop, since a chunk of size zero is what ends the body.
    for (std::size_t at = 0; at < body.size(); at += kChunk) {
      std::string part = body.substr(at, kChunk);
      char size[32];
      std::snprintf(size, sizeof size, "%zx\r\n", part.size());
      if (!sendAll(client, size + part + "\r\n")) return;
    }
    sendAll(client, "0\r\n\r\n");
  }

  Handler handler_;
  int listener_ = -1;
  int port_ = 0;
  std::atomic<bool> stopping_{false};
  std::thread acceptor_;
  std::mutex mutex_;
  std::vector<std::thread> connections_;
};

}  // namespace rps::nettest
