#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/core/culture.h"
#include "sdk/core/ov_sdk_exception.h"
#include "sdk/core/steps.h"
#include "sdk/data/json_util.h"

namespace pinfall::sdk {

class SequenceException : public OvSdkException {
 public:
  using OvSdkException::OvSdkException;
};

class SequenceCancelException : public SequenceException {
 public:
  explicit SequenceCancelException(const std::string& message = "Sequence stopped on request")
      : SequenceException(message) {}
};

// A routine that records its failure instead of throwing it. Main thread only.
class ISequence : public IEnumerator {
 public:
  virtual std::exception_ptr Exception() const = 0;
  virtual bool Failed() const = 0;
  // Ended, failed or cancelled.
  virtual bool Done() const = 0;
  // Fails it with a `SequenceCancelException`.
  virtual void Cancel() = 0;
  // Lets a cancelled sequence go on from where it stopped. False for any other.
  virtual bool TryContinue() = 0;
  // Ends once the sequence is done, without advancing it. It must not outlive the sequence.
  virtual Steps Wait() = 0;
};

// Runs its own routine, and each routine or wait that is yielded to its end before the one that yielded it
// goes on. Removing a routine that has ended takes a step of its own.
class Sequence : public ISequence {
 public:
  Sequence() = default;
  Sequence(const Sequence&) = delete;

  bool MoveNext() override;
  // What its own routine yielded last.
  const Yielded& Current() const override { return current; }
  std::exception_ptr Exception() const override { return exception; }
  bool Failed() const override { return exception != nullptr; }
  bool Done() const override { return Failed() || (enumerators && enumerators->empty()); }
  void Cancel() override;
  bool TryContinue() override;
  Steps Wait() override;
  // The next step asks `Enumerator` for the routine anew.
  void Reset() { enumerators.reset(); }

  // A sequence equals only itself.
  bool operator==(const Sequence& other) const { return this == &other; }

 protected:
  virtual Steps Enumerator() = 0;
  // Records the failure, which ends the sequence.
  virtual void OnException(const std::exception_ptr& failure) { exception = failure; }

 private:
  void Follow(const Yielded& value);

  // Built by the first step.
  std::optional<std::vector<Steps>> enumerators;
  Yielded current;
  std::exception_ptr exception;
};

// A sequence whose routine yields values of one type.
template <class T>
class SequenceOf : public Sequence {
 public:
  // `Current` as a `T`, converted by the current culture. Throws the failure of a sequence that has one.
  T CurrentT() const {
    if (Failed()) std::rethrow_exception(Exception());
    const Json* value = std::get_if<Json>(&Current());
    if (!value || value->IsNull()) return T{};
    if constexpr (std::is_floating_point_v<T>) {
      if (value->IsString()) return static_cast<T>(Culture::Current().ParseDouble(value->AsString()).value());
    } else if constexpr (std::is_same_v<T, std::string>) {
      if (value->IsNumber() && !value->IsInt()) return Culture::Current().Format(value->AsDouble());
    }
    return JsonUtil::FromValue<T>(*value);
  }
  void Dispose() { Reset(); }

 protected:
  virtual Steps EnumeratorT() = 0;

 private:
  Steps Enumerator() final { return EnumeratorT(); }
};

// Makes a sequence of any routine. With `ifDropOut` it never fails: the handler is told, the routine that
// threw is dropped, and the one that yielded it goes on.
template <class T>
class SeqWrap : public SequenceOf<T> {
 public:
  explicit SeqWrap(Steps enumerator, std::function<void(const std::exception_ptr&)> ifDropOut = {})
      : enumerator(std::move(enumerator)), ifDropOut(std::move(ifDropOut)) {}

 private:
  Steps EnumeratorT() override { return enumerator; }
  void OnException(const std::exception_ptr& failure) override {
    ifDropOut ? ifDropOut(failure) : Sequence::OnException(failure);
  }

  Steps enumerator;
  std::function<void(const std::exception_ptr&)> ifDropOut;
};

using SequenceWrap = SeqWrap<Json>;

}  // namespace pinfall::sdk
