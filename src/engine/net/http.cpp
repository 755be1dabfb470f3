/*
 * Performs one blocking HTTP exchange per call through libcurl, which is opened at run time.
 * `Send` turns away bad addresses and an offline device before it touches the library, then sets
 * up an easy handle, drives it with `Perform` and turns the outcome into a reply. `Fetch` runs the
 * same `Send` on a background thread. The requests share the table of functions and the `aborted`
 * flag, which `Perform` checks between short waits.
 */
#include "engine/net/http.h"

#include <memory>

// The calls go through the table below, which the type-checking macros would hide.
#define CURL_DISABLE_TYPECHECK
#include <curl/curl.h>
#include <fmt/core.h>

#include "engine/core/application.h"
#include "engine/core/per_run.h"
#include "engine/core/shared_library.h"
#include "engine/core/strings.h"
#include "engine/routines/thread_pool.h"

namespace pinfall {
namespace {

constexpr long kMostRedirects = 5;
// How soon an exchange notices that it has been aborted.
constexpr int kPollMilliseconds = 20;

PerRun<std::atomic<bool>> aborted;

// libcurl, and the twenty libraries that it needs, are loaded with the first request rather than at start-up.
struct Curl {
  // Members are initialised in the order they are declared, so the library must come before the
  // pointers found in it, and `isReady` after them all.
  SharedLibrary library{"libcurl.so.4"};
  PINFALL_FROM_LIBRARY(library, curl_global_init);
  PINFALL_FROM_LIBRARY(library, curl_easy_init);
  PINFALL_FROM_LIBRARY(library, curl_easy_cleanup);
  PINFALL_FROM_LIBRARY(library, curl_easy_setopt);
  PINFALL_FROM_LIBRARY(library, curl_easy_getinfo);
  PINFALL_FROM_LIBRARY(library, curl_easy_strerror);
  PINFALL_FROM_LIBRARY(library, curl_slist_append);
  PINFALL_FROM_LIBRARY(library, curl_slist_free_all);
  PINFALL_FROM_LIBRARY(library, curl_multi_init);
  PINFALL_FROM_LIBRARY(library, curl_multi_cleanup);
  PINFALL_FROM_LIBRARY(library, curl_multi_add_handle);
  PINFALL_FROM_LIBRARY(library, curl_multi_remove_handle);
  PINFALL_FROM_LIBRARY(library, curl_multi_perform);
  PINFALL_FROM_LIBRARY(library, curl_multi_poll);
  PINFALL_FROM_LIBRARY(library, curl_multi_info_read);
  // If one symbol is missing, libcurl is not initialised at all, so no null pointer of the table
  // is ever called.
  bool isReady = library.IsComplete() && curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;

  // Null when it can't be used.
  static const Curl* Get() {
    // Initialised once, even when several threads send their first request together. A failure is
    // kept as well: later requests don't try to load it again.
    static const Curl curl;
    return curl.isReady ? &curl : nullptr;
  }
};

template <auto Free>
struct Deleter {
  // `unique_ptr` skips this for null, and a handle that isn't null came from a table that was
  // ready, so `Get` can't return null here.
  void operator()(auto* pointer) const { (Curl::Get()->*Free)(pointer); }
};
using Easy = std::unique_ptr<CURL, Deleter<&Curl::curl_easy_cleanup>>;
using Multi = std::unique_ptr<CURLM, Deleter<&Curl::curl_multi_cleanup>>;
using HeaderList = std::unique_ptr<curl_slist, Deleter<&Curl::curl_slist_free_all>>;

struct Download {
  std::string body;
  std::size_t limit;
};

// Returning less than `count` makes libcurl stop with `CURLE_WRITE_ERROR`, which `Send` reports as
// too large. With a limit of 10 and 8 bytes received, 2 more are taken but 3 end the exchange.
std::size_t Receive(char* data, std::size_t /*itemSize*/, std::size_t count, void* context) {
  auto& download = *static_cast<Download*>(context);
  if (download.body.size() + count > download.limit) return 0;
  download.body.append(data, count);
  return count;
}

// A zero byte is refused because libcurl gets the address as a C string and would see only the
// part before it.
bool IsWebAddress(std::string_view url) {
  const std::string lower = ToLower(url);
  return (lower.starts_with("http://") || lower.starts_with("https://")) &&
         url.find('\0') == std::string_view::npos;
}

HeaderList Headers(const Curl& curl, const WebRequest& request) {
  // A name without a value removes the header that libcurl may add by itself, with which it would
  // wait for the server's consent before sending a larger body.
  curl_slist* list = curl.curl_slist_append(nullptr, "Expect:");
  for (const auto& [name, value] : request.headers) {
    const std::string line = fmt::format("{}: {}", name, value);
    // A line break would let one header smuggle in others, so such a header is left out and the
    // request goes on without it. libcurl copies the line, so the local string may go.
    if (line.find_first_of("\r\n") == std::string::npos) list = curl.curl_slist_append(list, line.c_str());
  }
  return HeaderList(list);
}

void Configure(const Curl& curl, CURL* easy, const WebRequest& request) {
  curl.curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
  curl.curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  // `IsWebAddress` sees only the first address; this holds redirects to the same two schemes.
  curl.curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl.curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
  curl.curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMostRedirects);
  // Exchanges run on background threads, where libcurl must not use signals for its timeouts.
  curl.curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl.curl_easy_setopt(easy, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
  // Giving up must not wait for a name lookup that hangs.
  curl.curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
  // libcurl takes 0 as no limit, so anything shorter than a millisecond becomes 1: 0.0005 s would
  // otherwise be cut to 0.
  curl.curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS,
                        std::max(1L, static_cast<long>(request.timeoutSeconds * 1000)));
  if (request.method == "HEAD") {
    curl.curl_easy_setopt(easy, CURLOPT_NOBODY, 1L);
  } else if (request.method != "GET") {
    curl.curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
    // libcurl keeps this pointer and makes no copy, so `request` must outlive the exchange. The
    // size is set apart, so the body may contain zero bytes.
    curl.curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request.body.data());
    // Setting the fields has already made this a POST; for others, such as PUT, only the method's
    // name is replaced.
    if (request.method != "POST") curl.curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, request.method.c_str());
  }
}

CURLcode Perform(const Curl& curl, CURL* easy) {
  const Multi multi(curl.curl_multi_init());
  curl.curl_multi_add_handle(multi.get(), easy);
  int running = 1;
  // Ends when the transfer is over, when libcurl fails or when the run is aborted. If the flag is
  // set beforehand, nothing is performed.
  while (!*aborted && curl.curl_multi_perform(multi.get(), &running) == CURLM_OK && running > 0) {
    curl.curl_multi_poll(multi.get(), nullptr, 0, kPollMilliseconds, nullptr);
  }
  int left = 0;
  const CURLMsg* outcome = curl.curl_multi_info_read(multi.get(), &left);
  // No message means that the transfer didn't finish, so an abort and a failure of the multi
  // handle both end up as this code.
  const CURLcode result = outcome ? outcome->data.result : CURLE_ABORTED_BY_CALLBACK;
  // The message doesn't survive this call, so its result was copied first.
  curl.curl_multi_remove_handle(multi.get(), easy);
  return result;
}

}  // namespace

WebReply Http::Send(const WebRequest& request) {
  if (!IsWebAddress(request.url)) return {.error = "not an http or https address"};
  if (!Application::IsOnline()) return {.error = "the device is offline"};
  const Curl* const loaded = Curl::Get();
  const Easy easy(loaded ? loaded->curl_easy_init() : nullptr);
  if (!easy) return {.error = "the network library did not start"};
  const Curl& curl = *loaded;

  Download download{.limit = request.largestReply};
  const HeaderList headers = Headers(curl, request);
  Configure(curl, easy.get(), request);
  curl.curl_easy_setopt(easy.get(), CURLOPT_HTTPHEADER, headers.get());
  curl.curl_easy_setopt(easy.get(), CURLOPT_WRITEFUNCTION, Receive);
  curl.curl_easy_setopt(easy.get(), CURLOPT_WRITEDATA, &download);

  const CURLcode result = Perform(curl, easy.get());
  if (result == CURLE_WRITE_ERROR) return {.error = "the reply is too large"};
  if (result != CURLE_OK) return {.error = curl.curl_easy_strerror(result)};
  long status = 0;
  curl.curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
  // An HTTP error keeps its status and body: a 404 comes back with the server's page and the error
  // "HTTP 404".
  return {static_cast<int>(status), std::move(download.body),
          status / 100 == 2 ? "" : fmt::format("HTTP {}", status)};
}

Task<WebReply> Http::Fetch(WebRequest request) {
  // The closure owns the request, so the caller's copy may go while the exchange runs.
  return InBackground([request = std::move(request)] { return Send(request); });
}

void Http::AbortAll() { *aborted = true; }

}  // namespace pinfall
