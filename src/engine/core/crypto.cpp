/*
 * Wraps OpenSSL to turn byte strings into digests, AES ciphertext, hex and base64, and to undo the
 * last two where asked. Encryption and decryption share one routine and differ in a direction
 * flag; the two digests share another. No state is kept between calls. Malformed input to
 * decryption or base64 decoding gives an empty optional, while a library failure in a digest or an
 * encryption throws.
 */
#include "engine/core/crypto.h"

#include <memory>
#include <stdexcept>

#include <fmt/core.h>
#include <openssl/evp.h>

namespace pinfall {
namespace {

// The values are the ones OpenSSL expects for its direction argument, so they can be cast straight
// to int.
enum class Direction { Decrypt = 0, Encrypt = 1 };

const unsigned char* Bytes(std::string_view text) {
  return reinterpret_cast<const unsigned char*>(text.data());
}
unsigned char* Room(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }

std::optional<std::string> Transform(const Aes128Cbc& cipher, Direction direction, std::string_view input) {
  const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                EVP_CIPHER_CTX_free);
  // Padding can add up to one block, and the key is as long as a block. Encrypting 20 bytes gets
  // 36 bytes of room: 16 come from the update, 16 from the final step, and the result is cut to
  // 32.
  std::string output(input.size() + cipher.key.size(), '\0');
  int body = 0;
  int tail = 0;
  const bool isDone =
      context &&
      EVP_CipherInit_ex(context.get(), EVP_aes_128_cbc(), nullptr, cipher.key.data(), cipher.iv.data(),
                        static_cast<int>(direction)) &&
      EVP_CipherUpdate(context.get(), Room(output), &body, Bytes(input), static_cast<int>(input.size())) &&
      EVP_CipherFinal_ex(context.get(), Room(output) + body, &tail);
  // When decrypting, the final step checks the padding, so a wrong length or bad padding ends
  // here.
  if (!isDone) return std::nullopt;
  output.resize(body + tail);
  return output;
}

std::string Digest(const EVP_MD* kind, std::string_view bytes) {
  std::string digest(EVP_MD_get_size(kind), '\0');
  if (!EVP_Digest(bytes.data(), bytes.size(), Room(digest), nullptr, kind, nullptr))
    throw std::runtime_error("the digest is not available");
  return digest;
}

}  // namespace

std::string Aes128Cbc::Encrypt(std::string_view plain) const {
  auto encrypted = Transform(*this, Direction::Encrypt, plain);
  if (!encrypted) throw std::runtime_error("the cipher is not available");
  return std::move(*encrypted);
}

std::optional<std::string> Aes128Cbc::Decrypt(std::string_view encrypted) const {
  return Transform(*this, Direction::Decrypt, encrypted);
}

std::string Md5(std::string_view bytes) { return Digest(EVP_md5(), bytes); }
std::string Sha1(std::string_view bytes) { return Digest(EVP_sha1(), bytes); }

std::string ToHex(std::string_view bytes) {
  std::string text;
  // The byte must be unsigned: a negative char would be written with a minus sign.
  for (const unsigned char byte : bytes) text += fmt::format("{:02x}", byte);
  return text;
}

std::string ToBase64(std::string_view bytes) {
  // Four characters for each started group of three bytes, plus one for the terminating zero that
  // OpenSSL writes. Four bytes need 9 characters of room, and the resize then keeps 8.
  std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
  text.resize(EVP_EncodeBlock(Room(text), Bytes(bytes), static_cast<int>(bytes.size())));
  return text;
}

std::optional<std::string> FromBase64(std::string_view text) {
  constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string digits(text);
  std::erase_if(digits, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
  // The library takes padding anywhere for zeros, and leaves it in its output.
  const std::size_t end = std::min(digits.find_first_not_of(kAlphabet), digits.size());
  // Everything from the first character outside the alphabet counts as padding, and the next check
  // demands that it is all "=". "TQ==" has 2, so of the 3 decoded bytes 1 is kept.
  const std::size_t padding = digits.size() - end;
  if (digits.size() % 4 != 0 || padding > 2 || digits.find_first_not_of('=', end) != std::string::npos)
    return std::nullopt;
  std::string bytes(digits.size() / 4 * 3, '\0');
  EVP_DecodeBlock(Room(bytes), Bytes(digits), static_cast<int>(digits.size()));
  bytes.resize(bytes.size() - padding);
  return bytes;
}

}  // namespace pinfall
