#include "support/test_server.h"

#include <condition_variable>
#include <mutex>
#include <thread>

#include <httplib.h>

namespace pinfall {

struct TestServer::State {
  httplib::Server server;
  std::thread thread;
  int port = 0;

  std::mutex mutex;
  std::condition_variable closed;
  bool closing = false;
  std::map<std::string, std::function<Reply(const Request&)>> handlers;
  std::vector<Request> requests;

  Reply Decide(const Request& request) {
    std::unique_lock lock(mutex);
    requests.push_back(request);
    // A path without a handler gains an empty one here, which becomes the 404 below.
    const auto handler = handlers[request.path];
    // The copied handler runs unlocked, so it may itself call Handle or Requests, which take the
    // same mutex.
    lock.unlock();
    const Reply reply = handler ? handler(request) : Reply{.status = 404};
    lock.lock();
    if (reply.fault == Fault::Silent) closed.wait(lock, [this] { return closing; });
    return reply;
  }

  void Answer(const httplib::Request& in, httplib::Response& out) {
    const Reply reply = Decide({in.method, in.path, {in.headers.begin(), in.headers.end()}, in.body});
    const auto send = [reply](httplib::DataSink& sink) {
      // False ends the sending. A body cut short stops after one write with 100 bytes still owed,
      // while an endless one goes on until a write fails.
      return sink.write(reply.body.data(), reply.body.size()) && reply.fault == Fault::Endless;
    };
    out.status = reply.status;
    if (reply.fault == Fault::CutShort) {
      out.set_content_provider(reply.body.size() + 100, "text/plain",
                               [send](size_t, size_t, httplib::DataSink& sink) { return send(sink); });
    } else if (reply.fault == Fault::Endless) {
      out.set_chunked_content_provider("text/plain",
                                       [send](size_t, httplib::DataSink& sink) { return send(sink); });
    } else {
      out.set_content(reply.body, "text/plain");
    }
  }
};

TestServer::TestServer() : state(std::make_unique<State>()) {
  const auto answer = [this](const httplib::Request& in, httplib::Response& out) { state->Answer(in, out); };
  state->server.Get(".*", answer).Post(".*", answer);
  state->port = state->server.bind_to_any_port("127.0.0.1");
  // The port is bound before the thread starts, so Url has it as soon as the constructor returns.
  state->thread = std::thread([this] { state->server.listen_after_bind(); });
  while (!state->server.is_running()) std::this_thread::yield();
}

TestServer::~TestServer() {
  {
    const std::scoped_lock lock(state->mutex);
    state->closing = true;
  }
  // Silent replies have to be woken first: one left waiting would keep the server's thread from
  // ending, and join would hang.
  state->closed.notify_all();
  state->server.stop();
  state->thread.join();
}

std::string TestServer::Url(const std::string& path) const {
  return "http://127.0.0.1:" + std::to_string(state->port) + path;
}

void TestServer::Serve(const std::string& path, Reply reply) {
  Handle(path, [reply = std::move(reply)](const Request&) { return reply; });
}

void TestServer::Handle(const std::string& path, std::function<Reply(const Request&)> handler) {
  const std::scoped_lock lock(state->mutex);
  state->handlers[path] = std::move(handler);
}

std::vector<TestServer::Request> TestServer::Requests(const std::string& path) const {
  const std::scoped_lock lock(state->mutex);
  std::vector<Request> requests = state->requests;
  std::erase_if(requests, [&](const Request& request) { return !path.empty() && request.path != path; });
  return requests;
}

}  // namespace pinfall
