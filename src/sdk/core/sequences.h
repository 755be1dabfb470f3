#pragma once

#include <map>

#include "sdk/core/sequence.h"

namespace pinfall::sdk {

using Sequences = std::vector<std::shared_ptr<ISequence>>;

// Ends when one of the engine's waits has.
class YieldInstructionSequence : public Sequence {
 public:
  explicit YieldInstructionSequence(pinfall::Wait instruction) : YieldInstruction(std::move(instruction)) {}

  const pinfall::Wait YieldInstruction;

 private:
  Steps Enumerator() override;
};

class WaitForFrame : public Sequence {
 public:
  explicit WaitForFrame(int frames) : frames(frames) {}

 private:
  Steps Enumerator() override;

  int frames;
};

// Runs its children one after another. One that fails or is cancelled ends the chain without failing it.
class ChainSequence : public Sequence {
 public:
  explicit ChainSequence(Sequences sequences) : sequences(std::move(sequences)) {}

 private:
  Steps Enumerator() override;
  void OnException(const std::exception_ptr& failure) override;

  Sequences sequences;
  std::shared_ptr<ISequence> runningSequence;
};

// Runs its children side by side. One that fails cancels the others without failing the group.
class MultiSequence : public Sequence {
 public:
  explicit MultiSequence(Sequences sequences) : sequences(std::move(sequences)) {}

  // Advances the group until one child is done, and cancels the others. It must not outlive the group.
  Steps WaitOne();

 private:
  Steps Enumerator() override;
  void OnException(const std::exception_ptr& failure) override;
  void CancelChildren();

  Sequences sequences;
};

// One request that does not block the main thread. It yields the reply's text, or fails with the error.
class HttpSequence : public SequenceOf<std::string> {
 public:
  HttpSequence(std::string method, std::string url, std::string jsonBody = {},
               std::map<std::string, std::string> headers = {})
      : RequestType(std::move(method)),
        URL(std::move(url)),
        JsonBody(std::move(jsonBody)),
        Headers(std::move(headers)) {}

  std::string RequestType;
  std::string URL;
  std::string JsonBody;
  // Must not name the content type when there is a body.
  std::map<std::string, std::string> Headers;

 private:
  Steps EnumeratorT() override;
};

}  // namespace pinfall::sdk
