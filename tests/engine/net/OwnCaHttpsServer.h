/*
 * Builds a throwaway TLS server: a temporary folder receives a CA, a server certificate signed by
 * it and one text file, then a forked openssl process serves that folder on a loopback port. The
 * constructor gives up at the first step that fails and leaves listening() false, so a test must
 * check that before using url() or caFile(). The object owns both the process and the folder, and
 * the destructor ends the first before deleting the second.
 */
#pragma once
// An https server on the loopback address whose certificate is signed by a CA of its own, made
// for the test with the openssl command: `openssl s_server -WWW` serves the files of its folder.
// caFile() is the CA's certificate, which no system trusts.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

namespace rps::nettest {

class OwnCaHttpsServer {
 public:
  OwnCaHttpsServer() {
    char pattern[] = "/tmp/rps-own-ca-XXXXXX";
    // mkdtemp writes the chosen name over the X's, so the pattern has to be a writable array and
    // not a string literal.
    if (!::mkdtemp(pattern)) return;
    folder_ = pattern;
    if (!makeCertificates()) return;
    std::ofstream(folder_ + "/hello.txt") << "Merhaba";
    port_ = freePort();
    if (port_ != 0) start();
  }
  ~OwnCaHttpsServer() {
    // The guard matters: server_ is -1 when nothing was started or the fork failed, and kill with
    // -1 would signal every process the user may signal. Waiting for the child reaps it before its
    // folder goes.
    if (server_ > 0) {
      ::kill(server_, SIGTERM);
      ::waitpid(server_, nullptr, 0);
    }
    // The overload with an error code keeps remove_all from throwing filesystem errors out of a
    // destructor.
    std::error_code ignored;
    if (!folder_.empty()) std::filesystem::remove_all(folder_, ignored);
  }
  OwnCaHttpsServer(const OwnCaHttpsServer&) = delete;
  OwnCaHttpsServer& operator=(const OwnCaHttpsServer&) = delete;

  bool listening() const { return listening_; }
  std::string caFile() const { return folder_ + "/ca.pem"; }
  std::string url(const std::string& path) const { return "https://127.0.0.1:" + std::to_string(port_) + path; }

 private:
  bool run(const std::string& command) const {
    return std::system(("cd '" + folder_ + "' && " + command + " >/dev/null 2>&1").c_str()) == 0;
  }
  bool makeCertificates() const {
    const std::string key = "-newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes";
    // The client connects to an IP address, so the certificate must name that address as an
    // alternative name; the signing command below reads it from this file.
    std::ofstream(folder_ + "/server.ext") << "subjectAltName=IP:127.0.0.1\n";
    // The order counts: the CA's key and certificate must exist before the last command signs the
    // server's request with them. The first failure skips the rest.
    return run("openssl req -x509 " + key + " -keyout ca.key -out ca.pem -days 2 -subj '/CN=Own Test CA'") &&
           run("openssl req " + key + " -keyout server.key -out server.csr -subj '/CN=127.0.0.1'") &&
           run("openssl x509 -req -in server.csr -CA ca.pem -CAkey ca.key -CAcreateserial -days 2 "
               "-extfile server.ext -out server.pem");
  }
  static int freePort() {
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    // With sin_port left at 0, bind picks a free port. Closing the socket afterwards releases it
    // for openssl to bind; 0 is returned when no port was found.
    int port = 0;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) == 0)
      port = ntohs(address.sin_port);
    ::close(fd);
    return port;
  }
  bool accepts() const {
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<uint16_t>(port_));
    bool connected = ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    ::close(fd);
    return connected;
  }
  void start() {
    const std::string accept = "127.0.0.1:" + std::to_string(port_);
    server_ = ::fork();
    if (server_ == 0) {
      // The child serves files from its current directory, so it moves there first. execlp returns
      // only on failure, and _exit then leaves without running the test program's exit handlers in
      // the copy.
      if (::chdir(folder_.c_str()) == 0)
        ::execlp("openssl", "openssl", "s_server", "-quiet", "-WWW", "-accept", accept.c_str(), "-cert", "server.pem",
                 "-key", "server.key", static_cast<char*>(nullptr));
      ::_exit(127);
    }
    // Setting up, not timing: the server needs a moment before it takes connections.
    for (int i = 0; i < 500 && server_ > 0 && !listening_; ++i) {
      // Up to 500 tries with 10 ms between them, so about five seconds. If openssl could not be
      // run, the connections keep failing and listening_ stays false.
      listening_ = accepts();
      if (!listening_) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  }

  std::string folder_;
  int port_ = 0;
  pid_t server_ = -1;
  bool listening_ = false;
};

}  // namespace rps::nettest
