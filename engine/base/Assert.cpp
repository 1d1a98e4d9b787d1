/*
 * Formats a failed check into one line of text and shows it in a message box.
 */
#include "engine/base/Assert.h"

#include "engine/base/Log.h"
#include "engine/base/MessageBox.h"

namespace roost {

void reportAssertion(const char* source, const char* function, int line) {
  messageBox(formatString("%s function:%s line:%d", source, function, line), "Assert error");
}

}  // namespace roost
