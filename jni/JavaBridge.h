#pragma once

#include <jni.h>

#include <cstddef>
#include <optional>
#include <string>
#include <variant>
#include <vector>

// The engine's side of the Java host: the virtual machine handed over when the
// library is loaded, and calls of static Java methods by class path, name and
// signature.
//
// Every call looks its method up afresh and releases the local references it
// made, so a thread that never returns to Java (the engine's own loop) does not
// fill its local reference table. A class or method that cannot be found makes
// the call answer "nothing" (false, or an empty optional); so does a Java
// exception thrown by the method, which is logged and cleared: a pending
// exception would make the next call into the virtual machine undefined.
namespace roost::java {

void setVirtualMachine(JavaVM* vm);
JavaVM* getVirtualMachine();

// The calling thread's environment, attaching the thread to the virtual
// machine the first time it asks. Null without a virtual machine.
JNIEnv* currentEnv();

// Logs and clears a pending exception, naming what was being done. Answers
// whether one was pending.
bool clearPendingException(JNIEnv* env, const std::string& during);

// The text of a Java string (modified UTF-8 as the virtual machine gives it);
// empty for null.
std::string toStdString(JNIEnv* env, jstring text);

// Static calls; false or empty when the method is missing or threw.
bool callStaticVoid(const char* classPath, const char* name);
std::optional<int> callStaticInt(const char* classPath, const char* name);
// (String)Z.
std::optional<bool> callStaticBooleanWithString(const char* classPath, const char* name,
                                                const std::string& argument);
// (String, int)[B: the bytes of the answered array, of which no more than
// `maxBytes` are taken; a null array is "nothing".
std::optional<std::vector<unsigned char>> callStaticBytesWithStringInt(const char* classPath,
                                                                       const char* name,
                                                                       const std::string& text,
                                                                       int number, size_t maxBytes);
// A null string answered by the method is "nothing" too.
std::optional<std::string> callStaticString(const char* classPath, const char* name);
std::optional<std::string> callStaticStringWithString(const char* classPath, const char* name,
                                                      const std::string& argument);

// Static calls with arguments; the method's signature follows from them (Z, I,
// F, java.lang.String) and the result. A string that cannot be made into a
// Java string makes the call answer "nothing" without calling. Strings go as
// std::string: a bare literal would be taken for a bool.
using Argument = std::variant<bool, int, float, std::string>;
using Arguments = std::vector<Argument>;
bool callStaticVoidWith(const char* classPath, const char* name, const Arguments& arguments);
std::optional<int> callStaticIntWith(const char* classPath, const char* name,
                                     const Arguments& arguments);
std::optional<bool> callStaticBooleanWith(const char* classPath, const char* name,
                                          const Arguments& arguments);

}  // namespace roost::java
