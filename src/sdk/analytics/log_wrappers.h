#pragma once

#include <memory>
#include <string>
#include <vector>

#include "sdk/analytics/basic_log.h"

namespace pinfall::sdk {

// One post to the event-log service.
class LogWrapper {
 public:
  virtual ~LogWrapper() = default;

  virtual std::string URL() const = 0;
  // Blocks. Throws when no reply arrives; errors that a reply reports are only logged.
  virtual void Send() const = 0;
  virtual void ValidateResponse(const std::string& response) const = 0;

  std::string data;

  bool operator==(const LogWrapper&) const = default;

 protected:
  // Answers with the reply, without its control characters.
  std::string Post(std::string body) const;
};

// The envelope of one record, whose JSON is its `data`.
class DataWrapper : public LogWrapper {
 public:
  // For reading a saved one.
  DataWrapper() = default;
  explicit DataWrapper(const IFlexLog& record);
  // The package and the platform are this device's; `messageType` is not used.
  DataWrapper(std::string_view messageType, std::string data, std::int64_t clientSendTime, std::string event);

  std::string URL() const override;
  // Does nothing while the remote configuration forbids single posts.
  void Send() const override;
  void ValidateResponse(const std::string& response) const override;

  std::int64_t clientSendTime = 0;
  std::string event;
  std::string packageName;
  std::string platform;

  void Fields(auto&& visit) {
    const std::string url = URL();
    VisitNamedFields(visit, "clientSendTime, event, packageName, platform, data, URL", clientSendTime, event,
                     packageName, platform, data, url);
  }
  bool operator==(const DataWrapper&) const = default;
};

// Its `data` is an array of texts, each the JSON of one envelope.
class BatchWrapper : public LogWrapper {
 public:
  explicit BatchWrapper(const std::vector<DataWrapper>& envelopes);

  std::string URL() const override;
  void Send() const override;
  // Throws for a reply that is no receipt, such as a hotspot's login page: the batch has not arrived then.
  void ValidateResponse(const std::string& response) const override;
};

struct MessageProcessErrorInfo {
  std::string exception;
  std::string data;
  PINFALL_FIELDS(exception, data)
};

// The reply to a batch.
struct BatchProcessResponse {
  int successCount = 0;
  int failCount = 0;
  std::vector<MessageProcessErrorInfo> errors;
  PINFALL_FIELDS(successCount, failCount, errors)
};

struct MessageBatch {
  std::vector<std::unique_ptr<IFlexLog>> records;

  BatchWrapper Wrap() const;
  void Send() const { Wrap().Send(); }
};

// Base of free-form records, which have no header. The event is the class's name.
class PlainFlexLog : public IFlexLog {
 public:
  PlainFlexLog();

  std::int64_t CreatedTime() const override { return clientCreateDate; }
  std::string Event() const override;
  DataWrapper Wrap() const { return DataWrapper(*this); }
  void Send() const;

  std::int64_t clientCreateDate;
  PINFALL_FIELDS(clientCreateDate)
};

}  // namespace pinfall::sdk
