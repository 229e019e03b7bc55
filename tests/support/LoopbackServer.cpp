/*
 * Serves HTTP on a loopback socket from one background thread, which accepts a client, reads its
 * request, records it, asks the handler for a reply and closes the connection. Each wait for input
 * also watches the stop token, so the destructor can end the thread even in the middle of a
 * request. The list of requests is shared with the test's thread and guarded by a mutex.
 */
#include "support/LoopbackServer.h"

#include <arpa/inet.h>
#include <fmt/core.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <sstream>
#include <system_error>

namespace {

// False when the server is stopped first.
bool WaitForInput(int socket, const std::stop_token& stop) {
  constexpr int STOP_CHECK_MS = 5;
  pollfd watched{.fd = socket, .events = POLLIN};
  while (!stop.stop_requested()) {
    // The short timeout bounds how long a stop request goes unnoticed. A closed connection counts
    // as input too, and the read that follows then returns 0.
    if (poll(&watched, 1, STOP_CHECK_MS) > 0) return true;
  }
  return false;
}

bool ReadMore(int client, const std::stop_token& stop, std::string& text) {
  std::array<char, 4096> buffer;
  const ssize_t count = WaitForInput(client, stop) ? read(client, buffer.data(), buffer.size()) : 0;
  if (count > 0) text.append(buffer.data(), count);
  return count > 0;
}

std::string HeaderOf(const std::string& head, const std::string& name) {
  const std::size_t line = head.find("\r\n" + name + ": ");
  if (line == std::string::npos) return "";
  // The 4 covers the line break before the name and the colon and space after it. For
  // Content-Type, 12 letters long, the value starts 16 characters on.
  const std::size_t start = line + name.size() + 4;
  return head.substr(start, head.find("\r\n", start) - start);
}

LoopbackServer::Request ReadRequest(int client, const std::stop_token& stop) {
  std::string text;
  while (text.find("\r\n\r\n") == std::string::npos) {
    if (!ReadMore(client, stop, text)) return {};
  }
  // Keeping the blank line leaves a line break after the last header, which HeaderOf needs to find
  // the end of its value. Whatever was read beyond it is the start of the body.
  const std::string head = text.substr(0, text.find("\r\n\r\n") + 4);
  LoopbackServer::Request request{.contentType = HeaderOf(head, "Content-Type"),
                                  .body = text.substr(head.size())};
  std::istringstream(head) >> request.method >> request.target;
  // The leading zero makes a missing header read as 0, while a length of 12 becomes 012 and still
  // reads as 12.
  const std::size_t length = std::stoul("0" + HeaderOf(head, "Content-Length"));
  while (request.body.size() < length) {
    if (!ReadMore(client, stop, request.body)) return {};
  }
  return request;
}

}  // namespace

LoopbackServer::LoopbackServer(std::function<Reply(const Request&)> handler)
    : _handler(std::move(handler)), _socket(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
  sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  socklen_t size = sizeof address;
  auto* generic = reinterpret_cast<sockaddr*>(&address);
  // The port in the address is 0, so the system picks a free one, and getsockname writes it back.
  if (bind(_socket, generic, size) != 0 || listen(_socket, SOMAXCONN) != 0 ||
      getsockname(_socket, generic, &size) != 0) {
    throw std::system_error(errno, std::generic_category(), "Cannot listen on the loopback address");
  }
  _port = ntohs(address.sin_port);
  // Started last, when the socket is listening and the port is known.
  _thread = std::jthread([this](const std::stop_token& stop) { Serve(stop); });
}

LoopbackServer::LoopbackServer(Reply reply) : LoopbackServer([reply](const Request&) { return reply; }) {}

LoopbackServer::~LoopbackServer() {
  _thread.request_stop();
  // The thread must be done with the socket before it is closed.
  _thread.join();
  close(_socket);
}

std::string LoopbackServer::Url(const std::string& path) const {
  return fmt::format("http://127.0.0.1:{}{}", _port, path);
}

std::vector<LoopbackServer::Request> LoopbackServer::Requests() const {
  const std::lock_guard lock(_mutex);
  return _requests;
}

void LoopbackServer::Serve(const std::stop_token& stop) {
  while (WaitForInput(_socket, stop)) {
    const int client = accept(_socket, nullptr, nullptr);
    if (client < 0) continue;
    Answer(client, stop);
    close(client);
  }
}

void LoopbackServer::Answer(int client, const std::stop_token& stop) {
  const Request request = ReadRequest(client, stop);
  if (request.method.empty()) return;
  {
    const std::lock_guard lock(_mutex);
    // Recorded before the reply goes out, so a client that has its answer will find its request in
    // the list. The lock is released before the handler runs, so the handler may call Requests
    // itself.
    _requests.push_back(request);
  }
  const Reply reply = _handler(request);
  if (reply.hangs) return static_cast<void>(WaitForInput(client, stop));
  const std::string text =
      fmt::format("HTTP/1.1 {} Reply\r\nContent-Length: {}\r\nConnection: close\r\n\r\n{}", reply.status,
                  reply.body.size(), reply.body);
  // Without this flag, a client that has already gone could end the whole process with SIGPIPE.
  send(client, text.data(), text.size(), MSG_NOSIGNAL);
}
