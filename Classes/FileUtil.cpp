/*
 * Tests a file by trying to read it, with the engine's missing-file popup switched off around the
 * read.
 */
#include "FileUtil.h"

#include "engine/platform/FileSystem.h"

namespace util {

bool doesFileExist(const std::string& path) {
  roost::FileSystem* files = roost::FileSystem::current();
  bool notify = files->isPopupNotify();
  files->setPopupNotify(false);
  bool readable = files->getFileData(path, "rb").has_value();
  files->setPopupNotify(notify);
  return readable;
}

}  // namespace util
