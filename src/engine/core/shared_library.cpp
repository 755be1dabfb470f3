/*
 * Opens a library by its soname and looks up symbols in it; only the first failure is recorded, so
 * later misses return null but leave the message alone.
 */
#include "engine/core/shared_library.h"

#include <dlfcn.h>

namespace pinfall {

SharedLibrary::SharedLibrary(const char* soname) : handle(dlopen(soname, RTLD_NOW | RTLD_LOCAL)) {
  isComplete = handle != nullptr;
  if (!isComplete) fault = dlerror();
}

void* SharedLibrary::FindAddress(const char* symbol) {
  void* address = handle ? dlsym(handle, symbol) : nullptr;
  if (!address && isComplete) {
    isComplete = false;
    fault = std::string("it has no ") + symbol;
  }
  return address;
}

}  // namespace pinfall
