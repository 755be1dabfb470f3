/*
 * Sequences that wait, run children in turn or side by side, and fetch over HTTP. Engine waits and
 * requests run as routines on the host and fill a shared result, which the sequence polls at each
 * step.
 */
#include "sdk/core/sequences.h"

#include <algorithm>

#include "engine/net/http.h"
#include "sdk/core/ov_game_obj.h"

namespace pinfall::sdk {
namespace {

// These share their result with a sequence, which may be dropped before they end.
Routine SetAfter(Wait instruction, std::shared_ptr<bool> flag) {
  co_await instruction;
  *flag = true;
}

Routine FetchInto(WebRequest request, std::shared_ptr<std::optional<WebReply>> reply) {
  *reply = co_await Http::Fetch(std::move(request));
}

}  // namespace

Steps YieldInstructionSequence::Enumerator() {
  const auto flag = std::make_shared<bool>(false);
  OvGameObj::Instance().StartRoutine(SetAfter(YieldInstruction, flag));
  while (!*flag) co_yield {};
}

Steps WaitForFrame::Enumerator() {
  // With 2 frames, two steps yield and the third ends the sequence.
  for (int frame = 0; frame < frames; ++frame) co_yield {};
}

Steps ChainSequence::Enumerator() {
  for (const auto& child : sequences) {
    runningSequence = child;
    co_yield Steps(child);
    // `OnException` has heard of this failure already but records nothing, so this throw is what
    // ends the chain. Without it the next child would run.
    if (child->Failed()) std::rethrow_exception(child->Exception());
  }
}

void ChainSequence::OnException(const std::exception_ptr& /*failure*/) {
  if (runningSequence) runningSequence->Cancel();
}

Steps MultiSequence::Enumerator() {
  while (!std::ranges::all_of(sequences, &ISequence::Done)) {
    for (const auto& child : sequences) {
      if (child->Done()) continue;
      child->MoveNext();
      if (child->Failed()) std::rethrow_exception(child->Exception());
    }
    co_yield {};
  }
}

void MultiSequence::OnException(const std::exception_ptr& /*failure*/) { CancelChildren(); }

void MultiSequence::CancelChildren() {
  for (const auto& child : sequences) child->Cancel();
}

Steps MultiSequence::WaitOne() {
  while (std::ranges::none_of(sequences, &ISequence::Done) && MoveNext()) co_yield {};
  // `Cancel` leaves a `Sequence` that is done as it is, so the child that ended first keeps its
  // outcome.
  CancelChildren();
}

Steps HttpSequence::EnumeratorT() {
  // A body of only white space counts as none: it is sent empty and adds no content type.
  const bool hasBody = !Trim(JsonBody).empty();
  if (hasBody && !Headers.emplace("Content-Type", "application/json").second) {
    throw SequenceException("The headers already name a content type");
  }
  const auto reply = std::make_shared<std::optional<WebReply>>();
  OvGameObj::Instance().StartRoutine(FetchInto(
      {.url = URL, .method = RequestType, .headers = Headers, .body = hasBody ? JsonBody : ""}, reply));
  while (!*reply) co_yield {};
  if (!(*reply)->IsOk()) throw SequenceException((*reply)->error);
  // Stays in `Current` after the routine ends, so the text can be read once the sequence is done.
  co_yield Json((*reply)->body);
}

}  // namespace pinfall::sdk
