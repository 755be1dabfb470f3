/*
 * Renders each clip in the table, writes it to the output folder as a WAV file and prints a row
 * with its length and levels. The first failure ends the run with status 1, and files already
 * written stay.
 */
#include <exception>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include <fmt/format.h>

#include "sounds/clips.h"
#include "sounds/wav.h"

namespace pinfall::sounds {
namespace {

void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream file(path, std::ios::binary);
  file << bytes;
  // Closing flushes the buffered bytes, so a write that fails only then is still caught by the
  // check below. A file that couldn't be opened fails the same check.
  file.close();
  if (!file) throw std::runtime_error(fmt::format("cannot write {}", path.string()));
}

void WriteClips(const std::filesystem::path& folder) {
  std::filesystem::create_directories(folder);
  fmt::print("{:<18}{:>10}{:>11}{:>10}\n", "clip", "length s", "peak dBFS", "RMS dBFS");
  for (const Clip& clip : Clips()) {
    const Signal signal = clip.Render();
    WriteFile(folder / fmt::format("{}.wav", clip.name), EncodeWav(signal));
    fmt::print("{:<18}{:>10.2f}{:>11.1f}{:>10.1f}\n", clip.name, signal.Length(), ToDecibels(signal.Peak()),
               ToDecibels(signal.Rms()));
  }
}

}  // namespace
}  // namespace pinfall::sounds

int main(int argc, char** argv) {
  // A leading dash counts as a request for help, so `--help` doesn't become a folder.
  if (argc != 2 || argv[1][0] == '-') {
    fmt::print(stderr, "usage: pinfall-sounds OUTDIR\nWrites every sound of the game there as a WAV file.\n");
    return 2;
  }
  try {
    pinfall::sounds::WriteClips(argv[1]);
  } catch (const std::exception& error) {
    fmt::print(stderr, "pinfall-sounds: {}\n", error.what());
    return 1;
  }
}
