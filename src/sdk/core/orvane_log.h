#pragma once

#include <exception>

#include "engine/core/log.h"
#include "sdk/core/ov_singleton.h"

// `ORVANE_LOG(CoreLogger, Info("started"))`. Without `ORVANE_LOG_DEBUG` not even the message is worked out.
#ifdef ORVANE_LOG_DEBUG
#define ORVANE_LOG(Logger, call) Logger::Instance().call
#else
#define ORVANE_LOG(Logger, call)                  \
  do {                                            \
    if constexpr (false) Logger::Instance().call; \
  } while (false)
#endif

namespace pinfall::sdk {

// The logger of one module of the SDK, called through `ORVANE_LOG`.
template <class T>
class OrvaneLog : public OvSingleton<T> {
 public:
  virtual ~OrvaneLog() = default;

  // Empty for none.
  virtual std::string GetColor() const { return {}; }

  void Info(std::string_view message) const { Log::Write(LogLevel::Info, Tinted(message)); }
  void Warning(std::string_view message) const { Log::Write(LogLevel::Warning, Tinted(message)); }
  void Error(std::string_view message) const { Log::Write(LogLevel::Error, Framed(message)); }
  // An exception that only carries another is logged as that one.
  void Warning(const std::exception& failure) const { Warning(Cause(failure)); }
  void Error(const std::exception& failure) const { Error(Cause(failure)); }

 private:
  std::string Framed(std::string_view message) const {
    return fmt::format("<color={0}> {1} </color>", GetColor(), message);
  }
  std::string Tinted(std::string_view message) const {
    return GetColor().empty() ? std::string(message) : Framed(message);
  }
  static std::string Cause(const std::exception& failure) {
    try {
      std::rethrow_if_nested(failure);
    } catch (const std::exception& inner) {
      return Cause(inner);
    }
    return failure.what();
  }
};

class CoreLogger : public OrvaneLog<CoreLogger> {
 public:
  std::string GetColor() const override { return "#ecbd77"; }
};

}  // namespace pinfall::sdk
