/*
 * Reads the level key from the settings file and packs the levels folder with it, returning 2 for
 * wrong usage and 1, with the reason on stderr, for an exception.
 */
#include <iostream>

#include "engine/core/json.h"
#include "pack/pack.h"

int main(int argc, char** argv) {
  using namespace pinfall;
  if (argc != 4) {
    std::cerr << "usage: pinfall-pack SETTINGS_FILE LEVELS_FOLDER OUTPUT_FOLDER\n";
    return 2;
  }
  try {
    const auto settings = Files::Read(argv[1]);
    if (!settings) throw std::runtime_error(std::string("can't read ") + argv[1]);
    PackLevels(argv[2], argv[3], Json::Parse(*settings)["levelKey"].AsString());
  } catch (const std::exception& error) {
    std::cerr << "pinfall-pack: " << error.what() << '\n';
    return 1;
  }
}
