#pragma once

#include <stdexcept>

namespace pinfall::sdk {

// The base of every exception that the SDK makes.
class OvSdkException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Runs work whose failure must reach neither the game nor its log.
void Swallowed(auto&& work) {
  try {
    work();
  } catch (...) {
  }
}

}  // namespace pinfall::sdk
