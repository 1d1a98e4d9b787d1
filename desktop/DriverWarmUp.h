#pragma once

#include <thread>

// Loads the graphics driver on a thread of its own while the main thread
// connects to the window system. The window's own context would otherwise load
// it inside the window's creation: tens of milliseconds with a software
// rasteriser, most of them the dynamic linker's. Loaded once, the driver stays
// in the process for that context to find. Nothing is drawn with it, and where
// the driver offers no display without a window, nothing happens.
class DriverWarmUp {
 public:
  DriverWarmUp();
  // Waits for the thread, then lets go of what it opened (the window's context
  // keeps the driver loaded).
  ~DriverWarmUp();
  void finish();

  DriverWarmUp(const DriverWarmUp&) = delete;
  DriverWarmUp& operator=(const DriverWarmUp&) = delete;

 private:
  std::thread thread_;
  void* display_ = nullptr;  // the display the thread initialised, if any
};
