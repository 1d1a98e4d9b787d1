#pragma once

#include <string>

namespace util {

// Whether the engine's file utilities can read `path` (resolved against the
// resource roots, so assets inside the app package count). An empty file
// counts as existing. The engine's missing-file message is switched off for the
// test and its previous setting put back, so probing never shows a message box.
bool doesFileExist(const std::string& path);

}  // namespace util
