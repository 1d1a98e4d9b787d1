#pragma once

// SIGINT, SIGTERM, SIGHUP and SIGQUIT as a request to end the program, which the run loop
// answers the way closing the window is answered: the app first goes to the
// background (a running round is paused and saved), then the director ends.
namespace quit_signal {

// Installs the handlers (once; later calls change nothing).
void watch();
// A signal has come since the program started (or since the last reset).
bool requested();
// Forgets a signal that has come, for a test that raises one and may run again
// in the same process.
void resetForTests();

}  // namespace quit_signal
