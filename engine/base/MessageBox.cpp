/*
 * Passes a message and its title to one replaceable process-wide handler, which starts out as a
 * warning in the log with the title in brackets.
 */
#include "engine/base/MessageBox.h"

#include <utility>

#include "engine/base/Log.h"

namespace roost {

namespace {
MessageBoxHandler& currentHandler() {
  static MessageBoxHandler handler = [](const std::string& message, const std::string& title) {
    logWarning("[%s] %s", title.c_str(), message.c_str());
  };
  return handler;
}
}  // namespace

void messageBox(const std::string& message, const std::string& title) {
  // With an empty handler installed the message is dropped.
  if (currentHandler()) currentHandler()(message, title);
}

MessageBoxHandler setMessageBoxHandler(MessageBoxHandler handler) {
  return std::exchange(currentHandler(), std::move(handler));
}

}  // namespace roost
