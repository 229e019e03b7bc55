#pragma once

#include <functional>
#include <mutex>
#include <stop_token>
#include <string>
#include <thread>
#include <vector>

// A real HTTP server on a free port of 127.0.0.1. It serves one request at a time, on a thread of its own.
class LoopbackServer {
 public:
  struct Request {
    std::string method;
    // The path with its query.
    std::string target;
    std::string contentType;
    std::string body;
  };

  struct Reply {
    std::string body;
    int status = 200;
    // Says nothing until the client gives up.
    bool hangs = false;
  };

  explicit LoopbackServer(std::function<Reply(const Request&)> handler);
  // Gives every request the same reply.
  explicit LoopbackServer(Reply reply);
  ~LoopbackServer();

  std::string Url(const std::string& path = "/") const;
  std::vector<Request> Requests() const;

 private:
  void Serve(const std::stop_token& stop);
  void Answer(int client, const std::stop_token& stop);

  std::function<Reply(const Request&)> _handler;
  int _socket = -1;
  int _port = 0;
  mutable std::mutex _mutex;
  std::vector<Request> _requests;
  std::jthread _thread;
};
