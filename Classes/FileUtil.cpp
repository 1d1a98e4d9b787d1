#include "FileUtil.h"

#include "engine/platform/FileUtils.h"

namespace util {

bool doesFileExist(const std::string& path) {
  roost::FileUtils* files = roost::FileUtils::getInstance();
  bool notify = files->isPopupNotify();
  files->setPopupNotify(false);
  bool readable = files->getFileData(path, "rb").has_value();
  files->setPopupNotify(notify);
  return readable;
}

}  // namespace util
