#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Digests, a cipher and text forms of bytes. Bytes travel in strings. Any thread; needs no engine.

namespace pinfall {

// AES with a 128-bit key in CBC mode, with PKCS#7 padding.
struct Aes128Cbc {
  using Block = std::array<std::uint8_t, 16>;

  Block key{};
  Block iv{};

  std::string Encrypt(std::string_view plain) const;
  // Nothing when the length or the padding is wrong.
  std::optional<std::string> Decrypt(std::string_view encrypted) const;
};

// The raw digests: 16 and 20 bytes.
std::string Md5(std::string_view bytes);
std::string Sha1(std::string_view bytes);

// Two lower-case digits a byte.
std::string ToHex(std::string_view bytes);
// The standard alphabet, padded, on one line.
std::string ToBase64(std::string_view bytes);
// White space is skipped. Nothing for any other stray character, or for wrong padding.
std::optional<std::string> FromBase64(std::string_view text);

}  // namespace pinfall
