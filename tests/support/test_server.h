#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace pinfall {

// A real HTTP server on loopback. Its methods may be called while it serves.
class TestServer {
 public:
  struct Request {
    std::string method;
    std::string path;
    std::map<std::string, std::string> headers;
    std::string body;
  };
  enum class Fault {
    None,
    // Accepts the request and says nothing until the server is destroyed.
    Silent,
    // Announces a longer body than it sends.
    CutShort,
    // Repeats the body for ever.
    Endless,
  };
  struct Reply {
    std::string body;
    int status = 200;
    Fault fault = Fault::None;
  };

  TestServer();
  ~TestServer();

  std::string Url(const std::string& path = "") const;
  // Answers every GET and POST of that path from now on. Other paths get 404.
  void Serve(const std::string& path, Reply reply);
  // The handler runs on a server thread.
  void Handle(const std::string& path, std::function<Reply(const Request&)> handler);
  // What has arrived so far, for one path or for all.
  std::vector<Request> Requests(const std::string& path = "") const;

 private:
  struct State;
  std::unique_ptr<State> state;
};

}  // namespace pinfall
