#include "sdk/actions/requests.h"

#include "engine/net/http.h"
#include "engine/routines/thread_pool.h"
#include "platform/device.h"
#include "platform/platform.h"
#include "sdk/core/ov_sdk_exception.h"
#include "sdk/core/sdk_settings.h"

namespace pinfall::sdk {
namespace {

constexpr std::pair<int, const char*> kStatusNames[] = {
    {300, "MultipleChoices"},
    {301, "MovedPermanently"},
    {302, "Found"},
    {303, "SeeOther"},
    {304, "NotModified"},
    {307, "TemporaryRedirect"},
    {308, "PermanentRedirect"},
    {400, "BadRequest"},
    {401, "Unauthorized"},
    {402, "PaymentRequired"},
    {403, "Forbidden"},
    {404, "NotFound"},
    {405, "MethodNotAllowed"},
    {406, "NotAcceptable"},
    {408, "RequestTimeout"},
    {409, "Conflict"},
    {410, "Gone"},
    {413, "RequestEntityTooLarge"},
    {415, "UnsupportedMediaType"},
    {429, "TooManyRequests"},
    {500, "InternalServerError"},
    {501, "NotImplemented"},
    {502, "BadGateway"},
    {503, "ServiceUnavailable"},
    {504, "GatewayTimeout"},
};

std::string StatusName(int status) {
  for (const auto& [code, name] : kStatusNames) {
    if (code == status) return name;
  }
  return std::to_string(status);
}

std::string BodyOf(const WebRequest& request) {
  WebReply reply = Http::Send(request);
  if (reply.IsOk()) return std::move(reply.body);
  throw OvSdkException(reply.status == 0 ? reply.error : StatusName(reply.status) + reply.body);
}

const std::string& ProbeUrl() {
  const std::string& culture = Platform::Get<Device>().Facts().cultureName;
  if (culture.starts_with("fa")) return sdkSettings->persianProbeUrl;
  if (culture.starts_with("zh")) return sdkSettings->chineseProbeUrl;
  return sdkSettings->probeUrl;
}

}  // namespace

void HttpRequest::Invoke() {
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
    BodyOf({.url = ProbeUrl(), .headers = {{"Connection", "close"}}, .timeoutSeconds = TimeoutMs / 1000.0f});
  });
  result = !failure;
  SetOutcome(true, failure);
}

void FileGetRequest::Invoke() {
  SetOutcome(false, nullptr);
  const std::exception_ptr failure = Attempt([this] {
    ThreadPool::Run(
        [this, keepAlive = shared_from_this()] { SetOutcome(true, Attempt([this] { Download(); })); });
  });
  if (failure) SetOutcome(true, failure);
}

void FileGetRequest::Download() const {
  if (!Files::Write(destination, BodyOf({.url = url})))
    throw OvSdkException("Can't write " + destination.string());
}

}  // namespace pinfall::sdk
