/*
 * Sends HTTP requests and turns the replies into outcomes of actions. All three requests go
 * through `BodyOf`, which returns the body of a good reply and throws for any other; `Attempt`
 * catches the throw and `SetOutcome` stores it. Two of them hold the calling thread for the
 * exchange, while the file download hands it to the pool.
 */
#include "sdk/actions/requests.h"

#include "engine/net/http.h"
#include "engine/routines/thread_pool.h"
#include "platform/device.h"
#include "platform/platform.h"
#include "sdk/core/ov_sdk_exception.h"
#include "sdk/core/sdk_settings.h"

namespace pinfall::sdk {
namespace {

// Every code that has a name; a failure names its status by it.
constexpr std::pair<int, const char*> kStatusNames[] = {
    {100, "Continue"},
    {101, "SwitchingProtocols"},
    {102, "Processing"},
    {103, "EarlyHints"},
    {200, "OK"},
    {201, "Created"},
    {202, "Accepted"},
    {203, "NonAuthoritativeInformation"},
    {204, "NoContent"},
    {205, "ResetContent"},
    {206, "PartialContent"},
    {207, "MultiStatus"},
    {208, "AlreadyReported"},
    {226, "IMUsed"},
    {300, "MultipleChoices"},
    {301, "MovedPermanently"},
    {302, "Found"},
    {303, "SeeOther"},
    {304, "NotModified"},
    {305, "UseProxy"},
    {306, "Unused"},
    {307, "TemporaryRedirect"},
    {308, "PermanentRedirect"},
    {400, "BadRequest"},
    {401, "Unauthorized"},
    {402, "PaymentRequired"},
    {403, "Forbidden"},
    {404, "NotFound"},
    {405, "MethodNotAllowed"},
    {406, "NotAcceptable"},
    {407, "ProxyAuthenticationRequired"},
    {408, "RequestTimeout"},
    {409, "Conflict"},
    {410, "Gone"},
    {411, "LengthRequired"},
    {412, "PreconditionFailed"},
    {413, "RequestEntityTooLarge"},
    {414, "RequestUriTooLong"},
    {415, "UnsupportedMediaType"},
    {416, "RequestedRangeNotSatisfiable"},
    {417, "ExpectationFailed"},
    {421, "MisdirectedRequest"},
    {422, "UnprocessableEntity"},
    {423, "Locked"},
    {424, "FailedDependency"},
    {426, "UpgradeRequired"},
    {428, "PreconditionRequired"},
    {429, "TooManyRequests"},
    {431, "RequestHeaderFieldsTooLarge"},
    {451, "UnavailableForLegalReasons"},
    {500, "InternalServerError"},
    {501, "NotImplemented"},
    {502, "BadGateway"},
    {503, "ServiceUnavailable"},
    {504, "GatewayTimeout"},
    {505, "HttpVersionNotSupported"},
    {506, "VariantAlsoNegotiates"},
    {507, "InsufficientStorage"},
    {508, "LoopDetected"},
    {510, "NotExtended"},
    {511, "NetworkAuthenticationRequired"},
};

// A code that isn't in the table gives its digits, so 418 gives "418".
std::string StatusName(int status) {
  for (const auto& [code, name] : kStatusNames) {
    if (code == status) return name;
  }
  return std::to_string(status);
}

std::string BodyOf(const WebRequest& request) {
  WebReply reply = Http::Send(request);
  if (reply.IsOk()) return std::move(reply.body);
  // Name and body are joined without a separator: a 404 with the body "gone" gives "NotFoundgone".
  // For status 0 the message is `reply.error` alone.
  throw OvSdkException(reply.status == 0 ? reply.error : StatusName(reply.status) + reply.body);
}

// The start of the culture's name picks the address: "fa-IR" gets the Persian one, "zh-CN" the
// Chinese one and "en-US" the default.
const std::string& ProbeUrl() {
  const std::string& culture = Platform::Get<Device>().Facts().cultureName;
  if (culture.starts_with("fa")) return sdkSettings->persianProbeUrl;
  if (culture.starts_with("zh")) return sdkSettings->chineseProbeUrl;
  return sdkSettings->probeUrl;
}

}  // namespace

void HttpRequest::Invoke() {
  // Otherwise a rerun that fails would leave the last run's body for `Result`.
  result.clear();
  const std::exception_ptr failure = Attempt([this] { result = Exchange(); });
  SetOutcome(!failure, failure);
}

std::string HttpRequest::Exchange() const {
  WebRequest request{
      .url = URL, .method = RequestType, .headers = Headers, .timeoutSeconds = Timeout.count()};
  if (!Trim(JsonBody).empty()) {
    request.body = JsonBody;
    request.headers["Content-Type"] = "application/json";
  }
  return BodyOf(request);
}

void NetCheckRequest::Invoke() {
  const std::exception_ptr failure = Attempt([this] {
    // The body is dropped, as only a good reply counts. 1500 ms becomes 1.5 s; an integer divisor
    // would cut it to 1.
    BodyOf({.url = ProbeUrl(), .headers = {{"Connection", "close"}}, .timeoutSeconds = TimeoutMs / 1000.0f});
  });
  result = !failure;
  // Set after `result`, so that whoever sees the request done reads the new answer.
  SetOutcome(true, failure);
}

void FileGetRequest::Invoke() {
  // Clears an earlier run's outcome before the pool thread can store the new one.
  SetOutcome(false, nullptr);
  const std::exception_ptr failure = Attempt([this] {
    // The captured owner keeps the request alive until the download ends, even if the caller lets
    // go of it.
    ThreadPool::Run(
        [this, keepAlive = shared_from_this()] { SetOutcome(true, Attempt([this] { Download(); })); });
  });
  // Reached when the work couldn't be handed over, for example because no `std::shared_ptr` owns
  // the request. The download's own failure is recorded on the pool thread.
  if (failure) SetOutcome(true, failure);
}

void FileGetRequest::Download() const {
  // The whole body is fetched before the write starts, so a failed exchange throws before the
  // destination is touched.
  if (!Files::Write(destination, BodyOf({.url = url})))
    throw OvSdkException("Can't write " + destination.string());
}

}  // namespace pinfall::sdk
