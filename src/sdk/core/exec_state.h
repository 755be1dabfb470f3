/*
 * A start may follow no attempt or a failed one, never a running or successful one.
 */
#pragma once

namespace pinfall::sdk {

enum class ExecState { NotStarted, Processing, Succeed, Failed };

struct ExecStates {
  static constexpr bool CanStart(ExecState state) {
    return state == ExecState::NotStarted || state == ExecState::Failed;
  }
};

}  // namespace pinfall::sdk
