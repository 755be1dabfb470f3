/*
 * Turns text into Base64 of AES ciphertext and back, building the cipher anew from the text key at
 * each call. The text overloads wrap the byte overloads, and both ways to decrypt a text share one
 * throwing helper and turn its exception into a log line and an empty text. The checksum pair puts
 * an MD5 of the text in front of it before encryption and compares the two after decryption.
 */
#include "framework/utils/encryption.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/core/strings.h"

namespace pinfall {
namespace {

std::string DecryptOrThrow(std::string_view encryptedText, std::string_view key) {
  const auto bytes = FromBase64(encryptedText);
  if (!bytes) throw std::runtime_error("the text is not Base64");
  return Encryption::Decrypt(*bytes, Encryption::GetRijndaelManaged(key));
}

}  // namespace

Aes128Cbc Encryption::GetRijndaelManaged(std::string_view secretKey) {
  Aes128Cbc::Block key{};
  // `substr` stops a long key from overrunning the block, so two keys with the same first 16 bytes
  // are the same key.
  std::ranges::copy(secretKey.substr(0, key.size()), key.begin());
  return {.key = key, .iv = key};
}

std::string Encryption::Encrypt(std::string_view bytes, const Aes128Cbc& cipher) {
  return cipher.Encrypt(bytes);
}

std::string Encryption::Decrypt(std::string_view bytes, const Aes128Cbc& cipher) {
  auto plain = cipher.Decrypt(bytes);
  if (!plain) throw std::runtime_error("the key is wrong or the data is damaged");
  return std::move(*plain);
}

std::string Encryption::Encrypt(std::string_view plain, std::string_view key,
                                const std::function<void(bool)>& /*result*/) {
  return ToBase64(Encrypt(plain, GetRijndaelManaged(key)));
}

std::string Encryption::Decrypt(std::string_view encryptedText, std::string_view key,
                                const std::function<void(bool)>& result) {
  std::optional<std::string> plain;
  try {
    plain = DecryptOrThrow(encryptedText, key);
  } catch (const std::runtime_error& error) {
    Log::Warning("Decode Exception: {}", error.what());
  }
  // An empty return value can be a failure or an empty plaintext; this call tells them apart.
  if (result) result(plain.has_value());
  return std::move(plain).value_or("");
}

std::string Encryption::EncryptNetworkMessage(std::string_view plain, std::string_view key) {
  return Encrypt(plain, key);
}

std::string Encryption::DecryptNetworkMessage(std::string_view encryptedText, std::string_view key) {
  try {
    return DecryptOrThrow(encryptedText, key);
  } catch (const std::runtime_error& error) {
    Log::Error("Decode Exception:{}", error.what());
    return {};
  }
}

std::string Encryption::GetMD5Hash(std::string_view plain) { return ToUpper(ToHex(Md5(plain))); }

std::string Encryption::EncryptWithChecksum(std::string_view plain, std::string_view key) {
  return Encrypt(fmt::format("{},{}", GetMD5Hash(plain), plain), key);
}

std::optional<std::string> Encryption::DecryptWithChecksum(std::string_view encryptedText,
                                                           std::string_view key) {
  const std::string checked = Decrypt(encryptedText, key);
  // The hash has no comma of its own, so the first one ends it: "a,b" is stored as hash,a,b and
  // comes back whole.
  const std::size_t comma = checked.find(',');
  // A failed decryption ends here too, since its empty text has no comma.
  if (comma == std::string::npos) return std::nullopt;
  std::string plain = checked.substr(comma + 1);
  if (checked.substr(0, comma) != GetMD5Hash(plain)) return std::nullopt;
  return plain;
}

}  // namespace pinfall
