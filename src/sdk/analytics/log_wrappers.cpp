/*
 * Wraps event-log records in envelopes and posts them over HTTP, one by one or as a batch. A
 * free-form record goes through the queue of LogSendService, while DataWrapper::Send and
 * BatchWrapper::Send block the calling thread. These two hand their JSON to Post and its reply to
 * ValidateResponse, which takes one exact text as success and logs refusals.
 */
#include "sdk/analytics/log_wrappers.h"

#include "engine/core/log.h"
#include "sdk/actions/requests.h"
#include "sdk/analytics/analytic_config.h"
#include "sdk/analytics/log_send_service.h"
#include "sdk/core/ov_sdk_exception.h"
#include "sdk/core/sdk_settings.h"
#include "sdk/data/ov_device_info_repo.h"
#include "sdk/data/ov_time.h"

namespace pinfall::sdk {
namespace {

constexpr std::chrono::seconds kPostTimeout{60};
constexpr std::string_view kSuccess = "Request processed successfully.";

void LogRefusal(std::string_view what, std::string_view response) {
  Log::Error("{} has been sent failed with the response of: {}", what, response);
}

}  // namespace

std::string LogWrapper::Post(std::string body) const {
  HttpRequest request;
  request.URL = URL();
  request.RequestType = "POST";
  request.JsonBody = std::move(body);
  request.Timeout = kPostTimeout;
  std::string reply = request.InvokeAndGet();
  // Comes before the check for an empty reply, so that a failed request surfaces with its own
  // cause.
  if (request.Exception()) std::rethrow_exception(request.Exception());
  if (reply.empty()) throw OvSdkException("The reply is empty");
  // ValidateResponse compares the whole text, so a trailing line feed would turn a success into a
  // refusal. As unsigned char, the bytes of UTF-8 letters stay; a signed char would put them below
  // the space.
  std::erase_if(reply, [](unsigned char letter) { return letter < ' ' || letter == '\x7f'; });
  return reply;
}

DataWrapper::DataWrapper(const IFlexLog& record)
    : clientSendTime(record.CreatedTime()),
      event(record.Event()),
      packageName(OvDeviceInfoRepo::PackageName()),
      platform(OvDeviceInfoRepo::Platform()) {
  data = record.ToJson();
}

DataWrapper::DataWrapper(std::string_view /*messageType*/, std::string data, std::int64_t clientSendTime,
                         std::string event)
    : clientSendTime(clientSendTime),
      event(std::move(event)),
      packageName(OvDeviceInfoRepo::PackageName()),
      platform(OvDeviceInfoRepo::Platform()) {
  this->data = std::move(data);
}

std::string DataWrapper::URL() const { return sdkSettings->eventLogUrl + "/event-log-v2"; }

void DataWrapper::Send() const {
  if (AnalyticConfigs::Instance()->ovCoreAnalyticShouldNotSendLogToServer) return;
  ValidateResponse(Post(JsonUtil::ToJson(*this)));
}

void DataWrapper::ValidateResponse(const std::string& response) const {
  if (response != kSuccess) LogRefusal(event, response);
}

BatchWrapper::BatchWrapper(const std::vector<DataWrapper>& envelopes) {
  std::vector<std::string> texts;
  for (const DataWrapper& envelope : envelopes) texts.push_back(JsonUtil::ToJson(envelope));
  data = JsonUtil::ToJson(texts);
}

std::string BatchWrapper::URL() const { return sdkSettings->eventLogUrl + "/batch/event-log-v2"; }

void BatchWrapper::Send() const { ValidateResponse(Post(data)); }

void BatchWrapper::ValidateResponse(const std::string& response) const {
  // Has to come first, since the success text is not JSON and could not be parsed as a receipt.
  if (response == kSuccess) return;
  for (const auto& error : JsonUtil::FromJson<BatchProcessResponse>(response).errors) {
    LogRefusal(error.data, error.exception);
  }
}

BatchWrapper MessageBatch::Wrap() const {
  std::vector<DataWrapper> envelopes;
  for (const auto& record : records) envelopes.emplace_back(*record);
  return BatchWrapper(envelopes);
}

PlainFlexLog::PlainFlexLog() : clientCreateDate(OvTime::CurrentTimeMillis()) {}
// typeid looks at the object's dynamic type, so a derived record reports its own class without
// overriding this. Inside a constructor it would still name the base.
std::string PlainFlexLog::Event() const { return ShortTypeName(typeid(*this)); }
void PlainFlexLog::Send() const { LogSendService::Instance().Enqueue(Wrap()); }

}  // namespace pinfall::sdk
