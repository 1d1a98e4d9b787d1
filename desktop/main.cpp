// The desktop program: the game's stand-in for the phone host. It opens a
// window (or draws offscreen with --frames) and starts the application object
// the way the phone's first surface creation does.
#include <chrono>
#include <csignal>
#include <cstdio>
#include <ctime>
#include <string>

#include "DataFolderLock.h"
#include "DesktopHostApp.h"
#include "GameSetting.h"
#include "Globals.h"
#include "HeadlessRun.h"
#include "HostBridge.h"
#include "Options.h"
#include "PuzzleDemo.h"
#include "QuitSignal.h"
#include "WindowHost.h"
#include "engine/base/Log.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/Language.h"

int main(int argc, char** argv) {
  const auto started = std::chrono::steady_clock::now();
  // First of all, so that a quit signal at any later instant, preparing the
  // data folder among them, is answered like a closed window instead of ending
  // the process on the spot.
  quit_signal::watch();
  // A write beyond the file size limit would kill the program in the middle of
  // a save; ignored, it fails like one to a full disk, which every writer handles.
  std::signal(SIGXFSZ, SIG_IGN);
  DesktopOptions options;
  std::string error;
  if (!parseOptions(argc, argv, &options, &error)) {
    std::fprintf(stderr, "perch: %s\n%s", error.c_str(), usageText());
    return 2;
  }
  if (options.help) {
    std::printf("%s", usageText());
    return 0;
  }
  if (options.version) {
    std::printf("%s", versionText());
    return 0;
  }
  roost::setVerboseLog(options.verbose);
  // Lives to the end of main: every host call is made from within it.
  DesktopHostApp host(options);
  setHostApp(&host);
  if (options.puzzleDemo) {
    return runPuzzleDemo(options.seed.value_or(static_cast<long>(std::time(nullptr))),
                         options.moves);
  }
  if (options.language) roost::setLanguageOverride(options.language);
  if (!options.dataDirectory.empty()) {
    roost::FileSystem::current()->setWritablePath(options.dataDirectory);
  }
  // An unusable folder is reported once here; the game plays without saving.
  roost::FileSystem* files = roost::FileSystem::current();
  const bool usable = files->prepareWritablePath();
  const std::string dataFolder = files->getWritablePath();
  const DataFolderLock lock(dataFolder);
  if (lock.getOutcome() == DataFolderLock::Outcome::InUse) {
    std::fprintf(stderr,
                 "perch: another Perch is already playing with the data folder %s; close it "
                 "first, or give this one another folder with --data\n",
                 dataFolder.c_str());
    return 1;
  }
  // Without the lock another copy may be playing on the folder, and each save
  // of this one would undo one of the other's: this one saves nothing. (An
  // unusable folder has said so already.)
  if (lock.getOutcome() == DataFolderLock::Outcome::NotLockable && usable) {
    files->refuseSaving(lock.getReason());
  }
  // Stored as the menu's mode switch would; the menu shows it.
  if (options.mode) globals::gameSetting()->setGameMode(*options.mode);
  if (options.frames > 0) return runHeadless(options, started);
  if (!hasDisplay()) {
    printNoDisplayHint();
    return 2;
  }
  return runWindow(options, started);
}
