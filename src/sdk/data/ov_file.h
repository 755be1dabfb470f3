#pragma once

#include "engine/core/files.h"
#include "sdk/data/json_util.h"

namespace pinfall::sdk {

// A text file in the "data" folder of the app's data folder.
class OvFile {
 public:
  // Before the splash screen.
  static void OnStart();
  static const Path& PersistentDataPath();

  explicit OvFile(std::string fileName) : fileName(std::move(fileName)) {}

  // Ends in ".txt". Makes the folder.
  Path GetFilePath() const;

  // These replace the file whole or not at all, and never throw for a failed write.
  void Save(std::string_view data) const;
  void Append(std::string_view data) const;
  void SaveJson(const auto& data) const { Save(JsonUtil::ToJson(data)); }
  void AppendJson(const auto& data) const { Append(JsonUtil::ToJson(data)); }

  std::optional<std::string> Load() const;
  // A file that does not hold a `T` is set aside, and the last good copy is used.
  template <class T>
  std::optional<T> Load() const {
    const auto text =
        LoadSound([](const std::string& held) { return JsonUtil::TryFromJson<T>(held).has_value(); });
    return text ? JsonUtil::TryFromJson<T>(*text) : std::nullopt;
  }
  // The same for a file that fails a test of the caller's.
  std::optional<std::string> LoadSound(const std::function<bool(const std::string&)>& isSound) const;

  // Throws when the file is there and stays.
  void Delete() const;

 private:
  std::string fileName;
};

}  // namespace pinfall::sdk
