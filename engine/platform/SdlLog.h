#pragma once

namespace roost {

// Sends SDL's own log messages to the engine's log instead of standard error:
// SDL's informative ones as diagnostics, its warnings and errors as warnings,
// its critical ones as errors. Idempotent.
void routeSdlLogToEngineLog();

}  // namespace roost
