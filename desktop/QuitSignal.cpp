#include "QuitSignal.h"

#include <csignal>
#include <initializer_list>

namespace {

volatile std::sig_atomic_t quitSignal = 0;

extern "C" void noteQuitSignal(int /*signal*/) {
  quitSignal = 1;
}

}  // namespace

namespace quit_signal {

void watch() {
  // A closed terminal (SIGHUP) and Ctrl-Backslash (SIGQUIT) would otherwise end the
  // program on the spot, without the save that the others get.
  for (int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) std::signal(signal, noteQuitSignal);
}

bool requested() {
  return quitSignal != 0;
}

void resetForTests() {
  quitSignal = 0;
}

}  // namespace quit_signal
