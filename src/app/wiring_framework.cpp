/*
 * Passes the file key and the documents host to the framework's file and download utilities.
 */
#include "app/wiring.h"
#include "framework/utils/file_utilities.h"
#include "framework/utils/tiny_downloader.h"

namespace pinfall {

void WireFramework(const AppSettings& settings) {
  FileUtilities::encoding->ENCYPT_GAME_KEY = settings.fileKey;
  TinyDownloader::settings->documentsHost = settings.documentsHost;
}

}  // namespace pinfall
