#pragma once

#include <functional>
#include <string>

namespace roost {

// A message shown to the person at the device. On desktop the default handler
// writes it to the debug log; tests install a handler that records every report.
using MessageBoxHandler = std::function<void(const std::string& message, const std::string& title)>;

void messageBox(const std::string& message, const std::string& title);
// Answers the handler that was installed before, so it can be put back.
MessageBoxHandler setMessageBoxHandler(MessageBoxHandler handler);

}  // namespace roost
