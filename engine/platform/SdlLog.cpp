/*
 * Installs a stateless callback in SDL that sorts its log messages by priority into the engine's
 * three log functions.
 */
#include "engine/platform/SdlLog.h"

#include <SDL.h>

#include "engine/base/Log.h"

namespace roost {

namespace {

void toEngineLog(void* /*userdata*/, int /*category*/, SDL_LogPriority priority,
                 const char* message) {
  switch (priority) {
    case SDL_LOG_PRIORITY_CRITICAL:
      logError("SDL: %s", message);
      break;
    case SDL_LOG_PRIORITY_WARN:
    case SDL_LOG_PRIORITY_ERROR:
      logWarning("SDL: %s", message);
      break;
    // Informative, debug and verbose messages all end up here.
    default:
      log("SDL: %s", message);
      break;
  }
}

}  // namespace

void routeSdlLogToEngineLog() {
  SDL_LogSetOutputFunction(toEngineLog, nullptr);
}

}  // namespace roost
