/*
 * Keeps a pointer, without owning it, to the application object constructed last.
 */
#include "engine/app/Application.h"

#include "engine/base/Log.h"

namespace roost {

namespace {
Application* gInstance = nullptr;
}

Application::Application() {
  if (gInstance) logWarning("a second application object replaces the first");
  gInstance = this;
}

Application::~Application() {
  // A replaced object must not clear the pointer to its successor.
  if (gInstance == this) gInstance = nullptr;
}

Application* Application::current() {
  return gInstance;
}

}  // namespace roost
