#include "QuitSignal.h"

#include <csignal>

namespace {

volatile std::sig_atomic_t quitSignal = 0;

extern "C" void noteQuitSignal(int /*signal*/) {
  quitSignal = 1;
}

}  // namespace

namespace quit_signal {

void watch() {
  std::signal(SIGINT, noteQuitSignal);
  std::signal(SIGTERM, noteQuitSignal);
}

bool requested() {
  return quitSignal != 0;
}

void resetForTests() {
  quitSignal = 0;
}

}  // namespace quit_signal
