/*
 * Checks the encryption helpers against fixed results, then the file helpers built on them.
 * Encrypted texts are Base64, and a failed decryption yields an empty text plus one negative
 * answer to the callback. The checksum variant puts a digest in front of the text so that changes
 * are noticed.
 */
#include "framework/utils/encryption.h"

#include "framework/utils/file_utilities.h"
#include "support/engine_test.h"

namespace pinfall {
namespace {

// Made with `openssl enc -aes-128-cbc -K KEY -iv KEY -base64`. These run without an engine, as the tools do.
TEST(Encryption, AgreesBothWaysWithOpenssl) {
  // Keys may be shorter or longer than the cipher's 16 bytes. The second text fills a block
  // exactly, so padding adds another: 32 bytes, which is 44 characters of Base64.
  const struct {
    const char* key;
    const char* plain;
    const char* encrypted;
  } vectors[] = {
      {"wq8ct#m", R"(<?xml version="1.0"?><mxfile/>)", "WWm0Z8Q7Ewit9YzoHDn5w3sRV5sfWdLcUrjcm9itwrQ="},
      {"73LPtu", "sixteen bytes ok", "QZZY6RWA2DRkE9sApQ1Uj0VOdnc1YorxTxyIY55LPX8="},
      {"a key of more than sixteen bytes", "Schraube lösen", "T4C1K/yMfjf6UVVrvmATjA=="},
      {"abcde", "", "NvMrUs0Hv3VNofwWeZw/dQ=="},
  };
  for (const auto& [key, plain, encrypted] : vectors) {
    bool isDecrypted = false;
    EXPECT_EQ(Encryption::Encrypt(plain, key), encrypted);
    EXPECT_EQ(Encryption::Decrypt(encrypted, key, [&](bool ok) { isDecrypted = ok; }), plain);
    EXPECT_TRUE(isDecrypted);
  }
  EXPECT_EQ(Encryption::Decrypt("QZZY6RWA2DRkE9sApQ1Uj0VO\r\ndnc1YorxTxyIY55LPX8=\n", "73LPtu"),
            "sixteen bytes ok");
}

TEST(Encryption, DigestsMatchThePublishedOnes) {
  // GetMD5Hash gives capital letters and ToHex small ones, so their results cannot be compared as
  // text.
  EXPECT_EQ(Encryption::GetMD5Hash("abc"), "900150983CD24FB0D6963F7D28E17F72");
  EXPECT_EQ(ToHex(Sha1("abc")), "a9993e364706816aba3e25717850c26c9cd0d89d");
}

using EncryptionTest = EngineTest;

TEST_F(EncryptionTest, AFailureIsAnEmptyTextAndOneAnswer) {
  const char* underAnotherKey = "QZZY6RWA2DRkE9sApQ1Uj0VOdnc1YorxTxyIY55LPX8=";
  // The second entry is valid Base64 but decodes to three bytes, not a whole block; the fifth
  // lacks its closing padding.
  for (const char* text :
       {"not Base64!", "QUJD", "QQ=A", "====", "NvMrUs0Hv3VNofwWeZw/dQ", underAnotherKey}) {
    std::vector<bool> answers;
    EXPECT_EQ(Encryption::Decrypt(text, "abcde", [&](bool ok) { answers.push_back(ok); }), "") << text;
    EXPECT_EQ(answers, std::vector{false}) << text;
  }
  EXPECT_TRUE(WasLogged("Decode Exception: "));
}

TEST_F(EncryptionTest, AChecksumCatchesAnAlteredText) {
  const std::string sealed = Encryption::EncryptWithChecksum("a,b", "abcde");
  EXPECT_EQ(sealed, "ZRGrwsGt5kKbCI5qYJxxHijrdyQe8/7NDUGES4dqCYE7705fH2ZlE08jNm4zoRM4");
  EXPECT_EQ(Encryption::DecryptWithChecksum(sealed, "abcde"), "a,b");

  // A digest that belongs to another text, an empty digest, and no comma at all. The digest ends
  // at the first comma, since the text may hold commas too.
  for (const std::string& plain :
       {Encryption::GetMD5Hash("a,b") + ",a,c", std::string(",a"), std::string("a")})
    EXPECT_FALSE(Encryption::DecryptWithChecksum(Encryption::Encrypt(plain, "abcde"), "abcde")) << plain;
}

TEST_F(EncryptionTest, FilesAreEncodedUnderTheFileKeyAndPlainOnesStillRead) {
  FileUtilities::encoding->ENCYPT_GAME_KEY = "73LPtu";
  EXPECT_EQ(
      FileUtilities::SaveTextFile(FileUtilities::EncodeData("sixteen bytes ok") + "\r\nplain\n", "a/b.txt"),
      folder.path / "a/b.txt");

  const auto lines = FileUtilities::LoadTextFile("a/b.txt").value();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], "QZZY6RWA2DRkE9sApQ1Uj0VOdnc1YorxTxyIY55LPX8=");
  EXPECT_EQ(FileUtilities::DecodeData(lines[0]), "sixteen bytes ok");
  EXPECT_EQ(FileUtilities::DecodeData(lines[1]), "plain");

  // An empty name with the clearing flag must not wipe the whole data folder; without the flag an
  // existing folder keeps its files.
  FileUtilities::CreateDirectory("", true);
  FileUtilities::CreateDirectory("a");
  EXPECT_TRUE(FileUtilities::IsFileExist("a/b.txt"));
  FileUtilities::CreateDirectory("a", true);
  EXPECT_EQ(FileUtilities::GetFiles("a"), std::vector<Path>());
  EXPECT_FALSE(FileUtilities::SaveFile("bytes", ""));

  const TempFolder application;
  *FileUtilities::applicationFolder = application.path;
  // With the last flag set the text is found under Resources in the application folder, while the
  // returned path still points into the data folder.
  EXPECT_EQ(FileUtilities::SaveTextFile("level", "c/d.txt", false, true), folder.path / "c/d.txt");
  EXPECT_EQ(Files::Read(application.path / "Resources/c/d.txt"), "level") << "for the application's assets";
  EXPECT_FALSE(exists(folder.path / "Resources"));
}

}  // namespace
}  // namespace pinfall
