#pragma once

#include <string>

namespace pinfall {

// A library opened when it is first needed rather than when the program starts, for libraries that bring
// many others with them and are not needed for the first frame. It stays open until the program ends.
class SharedLibrary {
 public:
  // The soname, such as "libcurl.so.4". A library that can't be opened finds nothing.
  explicit SharedLibrary(const char* soname);
  SharedLibrary(const SharedLibrary&) = delete;
  SharedLibrary& operator=(const SharedLibrary&) = delete;

  // Null when it is missing, and then the library is no longer complete.
  template <class Function>
  Function* Find(const char* symbol) {
    return reinterpret_cast<Function*>(FindAddress(symbol));
  }
  // Whether it opened and had every symbol asked for so far.
  bool IsComplete() const { return isComplete; }
  // Why it is not complete.
  const std::string& Fault() const { return fault; }

 private:
  void* FindAddress(const char* symbol);

  void* handle;
  bool isComplete;
  std::string fault;
};

// Declares the member `function`, the same function found in `library`. Its arguments are names, which
// parentheses would break.
// NOLINTBEGIN(bugprone-macro-parentheses)
#define PINFALL_FROM_LIBRARY(library, function) \
  decltype(&::function) function = library.Find<decltype(::function)>(#function)
// NOLINTEND(bugprone-macro-parentheses)

}  // namespace pinfall
