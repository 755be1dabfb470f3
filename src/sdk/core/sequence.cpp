#include "sdk/core/sequence.h"

#include "sdk/core/sequences.h"

namespace pinfall::sdk {

bool Sequence::MoveNext() {
  if (Done()) return false;
  if (!enumerators) enumerators = std::vector{Enumerator()};
  const Steps top = enumerators->back();
  const auto* nested = dynamic_cast<const ISequence*>(top.Get());
  try {
    const bool goesOn = top.Get() && top->MoveNext();
    // The routine may have reset this sequence.
    if (!enumerators) return true;
    if (!goesOn) {
      enumerators->pop_back();
      if (nested && nested->Failed()) OnException(nested->Exception());
      return true;
    }
    if (enumerators->size() == 1) current = top->Current();
    // A nested sequence follows what it yields by itself; following it here too would run it twice.
    if (!nested) Follow(top->Current());
  } catch (...) {
    OnException(std::current_exception());
  }
  return true;
}

void Sequence::Follow(const Yielded& value) {
  if (const auto* routine = std::get_if<Steps>(&value)) {
    enumerators->push_back(*routine);
  } else if (const auto* instruction = std::get_if<pinfall::Wait>(&value)) {
    enumerators->push_back(std::make_shared<YieldInstructionSequence>(*instruction));
  }
}

void Sequence::Cancel() {
  if (!Done()) OnException(std::make_exception_ptr(SequenceCancelException()));
}

bool Sequence::TryContinue() {
  try {
    if (exception) std::rethrow_exception(exception);
  } catch (const SequenceCancelException&) {
    exception = nullptr;
    return true;
  } catch (...) {
    // Any other failure is final.
  }
  return false;
}

Steps Sequence::Wait() {
  while (!Done()) co_yield {};
}

}  // namespace pinfall::sdk
