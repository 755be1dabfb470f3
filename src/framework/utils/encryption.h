#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/crypto.h"

namespace pinfall {

// Text to Base64 of AES and back, under a short text key. It keeps level files from casual eyes and no more:
// the key doubles as the initialisation vector, which stored files rely on. Any thread; needs no engine.
class Encryption {
 public:
  // Throws on failure, and never calls `result`.
  static std::string Encrypt(std::string_view plain, std::string_view key,
                             const std::function<void(bool)>& result = {});
  // A failure is a warning and an empty text. `result` hears which it was.
  static std::string Decrypt(std::string_view encryptedText, std::string_view key,
                             const std::function<void(bool)>& result = {});

  static std::string EncryptNetworkMessage(std::string_view plain, std::string_view key);
  // A failure is an error line and an empty text.
  static std::string DecryptNetworkMessage(std::string_view encryptedText, std::string_view key);

  // 32 upper-case hexadecimal digits.
  static std::string GetMD5Hash(std::string_view plain);
  static std::string EncryptWithChecksum(std::string_view plain, std::string_view key);
  // Nothing unless the text decrypts and matches its checksum.
  static std::optional<std::string> DecryptWithChecksum(std::string_view encryptedText, std::string_view key);

  // The key's bytes, cut or padded with zeros to 16, as both key and initialisation vector.
  static Aes128Cbc GetRijndaelManaged(std::string_view secretKey);
  // Bytes to bytes. `Decrypt` throws for a wrong key or damaged data.
  static std::string Encrypt(std::string_view bytes, const Aes128Cbc& cipher);
  static std::string Decrypt(std::string_view bytes, const Aes128Cbc& cipher);
};

}  // namespace pinfall
