/*
 * Turns a C++ call into a JNI call of a static Java method and brings the answer back as a C++
 * value. A call takes the thread's environment, finds class and method, converts its arguments,
 * invokes, and then checks for an exception before the answer is used. StaticMethod and LocalRef
 * hold the references on the stack, so an early return releases them too. The process-wide state
 * is the virtual machine pointer, which must be set before a call can succeed, and the set of
 * names already reported missing.
 */
#include "JavaBridge.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <set>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/Utf8.h"

namespace roost::java {

namespace {

// Atomic because the thread that sets it need not be the one that reads it in currentEnv. While it
// is null, lookups end as a missing method without touching JNI.
std::atomic<JavaVM*> virtualMachine{nullptr};

// Local references of one call, released when it ends.
class LocalRef {
 public:
  // Takes over the reference: the caller must not delete it as well. A null object is allowed and
  // makes the destructor do nothing, which is also what makes a null env harmless when nothing was
  // found.
  LocalRef(JNIEnv* env, jobject object) : env_(env), object_(object) {}
  ~LocalRef() {
    if (object_) env_->DeleteLocalRef(object_);
  }
  // A copy would delete the same local reference a second time.
  LocalRef(const LocalRef&) = delete;
  LocalRef& operator=(const LocalRef&) = delete;
  jobject get() const { return object_; }

 private:
  JNIEnv* env_;
  jobject object_;
};

// A host without a class or method asks for it at every call; the log says so
// once per class and method.
bool firstTimeMissing(const std::string& what) {
  // The lock guards the set, since calls may come from several threads. insert answers true in
  // second just for a name not seen before, so lookup and recording are one step.
  static std::mutex mutex;
  static std::set<std::string> reported;
  std::lock_guard<std::mutex> lock(mutex);
  return reported.insert(what).second;
}

// A failed lookup leaves a Java exception pending, such as NoSuchMethodError, so both branches
// clear it; they differ in whether it is logged.
void clearMissing(JNIEnv* env, const std::string& what) {
  if (firstTimeMissing(what)) {
    clearPendingException(env, "finding " + what);
  } else {
    env->ExceptionClear();
  }
}

// One static method found by class path, name and signature; its class
// reference lives as long as this does.
struct StaticMethod {
  // After construction the object is either usable or converts to false. With no environment,
  // class or method, id keeps its null, and callers test that before they invoke.
  StaticMethod(const char* classPath, const char* name, const char* signature)
      : env(currentEnv()), owner(env, env ? env->FindClass(classPath) : nullptr) {
    if (!env) return;
    if (!owner.get()) {
      clearMissing(env, formatString("the class %s", classPath));
      return;
    }
    id = env->GetStaticMethodID(static_cast<jclass>(owner.get()), name, signature);
    if (!id) clearMissing(env, formatString("%s.%s%s", classPath, name, signature));
  }

  explicit operator bool() const { return id != nullptr; }
  jclass cls() const { return static_cast<jclass>(owner.get()); }

  // The order of these members matters: owner's initializer uses env, so env has to be declared
  // before it.
  JNIEnv* env;
  LocalRef owner;
  jmethodID id = nullptr;
};

std::string describeCall(const char* classPath, const char* name) {
  return formatString("calling %s.%s", classPath, name);
}

// Writes one code point as one to four bytes, the lead byte carrying the top bits and each further
// byte six more. U+20AC takes the three-byte branch and becomes E2 82 AC. Surrogates are not
// checked here; toStdString replaces lone ones before calling.
void appendUtf8(std::string& out, uint32_t codePoint) {
  if (codePoint < 0x80) {
    out += static_cast<char>(codePoint);
  } else if (codePoint < 0x800) {
    out += static_cast<char>(0xC0 | (codePoint >> 6));
    out += static_cast<char>(0x80 | (codePoint & 0x3F));
  } else if (codePoint < 0x10000) {
    out += static_cast<char>(0xE0 | (codePoint >> 12));
    out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (codePoint & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (codePoint >> 18));
    out += static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (codePoint & 0x3F));
  }
}

// Java strings are made from UTF-16 rather than from (modified) UTF-8, which
// the virtual machine would take on trust: a malformed byte there is undefined.
jstring newJavaString(JNIEnv* env, const std::string& text) {
  std::vector<jchar> units;
  for (const Utf8Char& c : decodeUtf8(text)) {
    if (c.codePoint >= 0x10000) {
      // Beyond 16 bits a code point is split into a surrogate pair, ten bits each. For U+1F600, v
      // is 0xF600, which gives 0xD83D and then 0xDE00.
      const uint32_t v = c.codePoint - 0x10000;
      units.push_back(static_cast<jchar>(0xD800 | (v >> 10)));
      units.push_back(static_cast<jchar>(0xDC00 | (v & 0x3FF)));
    } else {
      units.push_back(static_cast<jchar>(c.codePoint));
    }
  }
  // The length counts UTF-16 units, not code points, and the text needs no terminator. A null
  // result comes with a pending exception, which is cleared here so that the caller may simply
  // give up.
  jstring made = env->NewString(units.data(), static_cast<jsize>(units.size()));
  if (!made) clearPendingException(env, "making a Java string");
  return made;
}

// Takes ownership of `result`, the raw reference a call has just returned. The exception check
// comes first, as the reference means nothing after a throw; a null string without an exception
// ends as nothing too.
std::optional<std::string> stringResult(JNIEnv* env, jobject result, const std::string& during) {
  LocalRef answer(env, result);
  if (clearPendingException(env, during) || !answer.get()) return std::nullopt;
  return toStdString(env, static_cast<jstring>(answer.get()));
}

// The arguments of one call as JNI takes them, and the method signature they
// make with `result`; the Java strings made for them live as long as this does.
class CallArguments {
 public:
  CallArguments(JNIEnv* env, const Arguments& arguments, char result) : env_(env) {
    // Signature and values grow together, one entry per argument in order. A string and a bool
    // with result 'I' make "(Ljava/lang/String;Z)I".
    signature_ = "(";
    for (const Argument& argument : arguments) {
      jvalue value{};
      if (const bool* flag = std::get_if<bool>(&argument)) {
        value.z = *flag ? JNI_TRUE : JNI_FALSE;
        signature_ += 'Z';
      } else if (const int* number = std::get_if<int>(&argument)) {
        value.i = *number;
        signature_ += 'I';
      } else if (const float* real = std::get_if<float>(&argument)) {
        value.f = *real;
        signature_ += 'F';
      } else {
        // Without an environment no string can be made, so the arguments count as incomplete and
        // strings_ stays empty; the destructor then never uses the null env_.
        value.l = env ? newJavaString(env, std::get<std::string>(argument)) : nullptr;
        if (value.l) {
          strings_.push_back(value.l);
        } else {
          complete_ = false;
        }
        signature_ += "Ljava/lang/String;";
      }
      values_.push_back(value);
    }
    signature_ += ')';
    signature_ += result;
  }
  ~CallArguments() {
    for (jobject string : strings_) env_->DeleteLocalRef(string);
  }
  CallArguments(const CallArguments&) = delete;
  CallArguments& operator=(const CallArguments&) = delete;

  bool complete() const { return complete_; }
  const char* signature() const { return signature_.c_str(); }
  const jvalue* values() const { return values_.data(); }

 private:
  JNIEnv* env_;
  std::string signature_;
  std::vector<jvalue> values_;
  std::vector<jobject> strings_;
  bool complete_ = true;
};

// Finds the method for `arguments` and answers what `invoke` makes of the
// call, or nothing when the method is missing, an argument could not be made or
// the method threw.
template <typename Result, typename Invoke>
std::optional<Result> callStaticWith(const char* classPath, const char* name,
                                     const Arguments& arguments, char result, Invoke invoke) {
  // Made before the method lookup, which needs the finished signature, and alive until the return,
  // so the Java strings outlast the call that uses them.
  CallArguments made(currentEnv(), arguments, result);
  if (!made.complete()) return std::nullopt;
  StaticMethod method(classPath, name, made.signature());
  if (!method) return std::nullopt;
  // The answer is held back until the exception check, because the value JNI returns from a method
  // that threw is not to be used.
  const Result answer = invoke(method, made.values());
  if (clearPendingException(method.env, describeCall(classPath, name))) return std::nullopt;
  return answer;
}

}  // namespace

void setVirtualMachine(JavaVM* vm) {
  virtualMachine = vm;
}

JavaVM* getVirtualMachine() {
  return virtualMachine;
}

JNIEnv* currentEnv() {
  JavaVM* vm = virtualMachine;
  if (!vm) return nullptr;
  void* env = nullptr;
  // GetEnv succeeds on a thread that is already attached, so attaching below happens just for a
  // detached one. Any other status, such as an unsupported version, is logged and gives null.
  const jint status = vm->GetEnv(&env, JNI_VERSION_1_4);
  if (status == JNI_OK) return static_cast<JNIEnv*>(env);
  if (status != JNI_EDETACHED) {
    logError("Java bridge: no environment for this thread (%d)", static_cast<int>(status));
    return nullptr;
  }
  JNIEnv* attached = nullptr;
  if (vm->AttachCurrentThread(reinterpret_cast<void**>(&attached), nullptr) != JNI_OK) {
    logError("Java bridge: this thread could not be attached");
    return nullptr;
  }
  return attached;
}

bool clearPendingException(JNIEnv* env, const std::string& during) {
  if (!env || !env->ExceptionCheck()) return false;
  // The throwable must be fetched before the clear, after which it could no longer be asked for.
  // The clear must then precede the lookups below, which JNI does not allow while an exception is
  // pending.
  LocalRef thrown(env, env->ExceptionOccurred());
  env->ExceptionClear();
  std::string text = "an exception";
  // Its own toString may throw in turn; that one is cleared and not described.
  LocalRef type(env, env->FindClass("java/lang/Object"));
  if (type.get()) {
    jmethodID toString =
        env->GetMethodID(static_cast<jclass>(type.get()), "toString", "()Ljava/lang/String;");
    if (toString && thrown.get()) {
      LocalRef described(env, env->CallObjectMethod(thrown.get(), toString));
      if (!env->ExceptionCheck() && described.get()) {
        text = toStdString(env, static_cast<jstring>(described.get()));
      }
    }
  }
  // Covers a failed class or method lookup as well as a throwing toString; the log line then keeps
  // the general wording.
  env->ExceptionClear();
  logWarning("Java bridge: %s while %s", text.c_str(), during.c_str());
  return true;
}

std::string toStdString(JNIEnv* env, jstring text) {
  if (!env || !text) return {};
  const jsize length = env->GetStringLength(text);
  const jchar* units = env->GetStringChars(text, nullptr);
  if (!units) {
    clearPendingException(env, "reading a Java string");
    return {};
  }
  std::string out;
  for (jsize i = 0; i < length; ++i) {
    uint32_t unit = units[i];
    // The test of i + 1 comes before units[i + 1] is read, so a high surrogate at the very end
    // counts as a lone one.
    const bool pairs = unit >= 0xD800 && unit < 0xDC00 && i + 1 < length &&
                       units[i + 1] >= 0xDC00 && units[i + 1] < 0xE000;
    if (pairs) {
      // Joins the pair and steps over its second unit: 0xD83D and 0xDE00 give 0x10000 + 0xF400 +
      // 0x200, which is U+1F600.
      unit = 0x10000 + ((unit - 0xD800) << 10) + (units[++i] - 0xDC00);
    } else if (unit >= 0xD800 && unit < 0xE000) {
      unit = 0xFFFD;  // a lone surrogate has no UTF-8 form
    }
    appendUtf8(out, unit);
  }
  env->ReleaseStringChars(text, units);
  return out;
}

bool callStaticVoid(const char* classPath, const char* name) {
  StaticMethod method(classPath, name, "()V");
  if (!method) return false;
  method.env->CallStaticVoidMethod(method.cls(), method.id);
  return !clearPendingException(method.env, describeCall(classPath, name));
}

std::optional<int> callStaticInt(const char* classPath, const char* name) {
  StaticMethod method(classPath, name, "()I");
  if (!method) return std::nullopt;
  const jint answer = method.env->CallStaticIntMethod(method.cls(), method.id);
  if (clearPendingException(method.env, describeCall(classPath, name))) return std::nullopt;
  return static_cast<int>(answer);
}

std::optional<bool> callStaticBooleanWithString(const char* classPath, const char* name,
                                                const std::string& argument) {
  StaticMethod method(classPath, name, "(Ljava/lang/String;)Z");
  if (!method) return std::nullopt;
  LocalRef javaArgument(method.env, newJavaString(method.env, argument));
  // The string could not be made and its exception is already cleared, so the method is not called
  // at all.
  if (!javaArgument.get()) return std::nullopt;
  const jboolean answer =
      method.env->CallStaticBooleanMethod(method.cls(), method.id, javaArgument.get());
  if (clearPendingException(method.env, describeCall(classPath, name))) return std::nullopt;
  return answer == JNI_TRUE;
}

std::optional<std::vector<unsigned char>> callStaticBytesWithStringInt(
    const char* classPath, const char* name, const std::string& text, int number, size_t maxBytes) {
  StaticMethod method(classPath, name, "(Ljava/lang/String;I)[B");
  if (!method) return std::nullopt;
  JNIEnv* env = method.env;
  LocalRef javaText(env, newJavaString(env, text));
  if (!javaText.get()) return std::nullopt;
  LocalRef answer(env, env->CallStaticObjectMethod(method.cls(), method.id, javaText.get(),
                                                   static_cast<jint>(number)));
  if (clearPendingException(env, describeCall(classPath, name)) || !answer.get()) {
    return std::nullopt;
  }
  auto* array = static_cast<jbyteArray>(answer.get());
  // An array longer than maxBytes is cut without notice: of 10 bytes with a bound of 4, the first
  // 4 are taken. A caller that must detect excess has to allow at least one byte more than it
  // accepts.
  const size_t length = std::min(static_cast<size_t>(env->GetArrayLength(array)), maxBytes);
  std::vector<unsigned char> bytes(length);
  // An empty array is an answer of its own, an empty vector, unlike the empty optional of a failed
  // call.
  if (length == 0) return bytes;
  env->GetByteArrayRegion(array, 0, static_cast<jsize>(length),
                          reinterpret_cast<jbyte*>(bytes.data()));
  if (clearPendingException(env, formatString("reading the bytes of %s.%s", classPath, name))) {
    return std::nullopt;
  }
  return bytes;
}

std::optional<std::string> callStaticString(const char* classPath, const char* name) {
  StaticMethod method(classPath, name, "()Ljava/lang/String;");
  if (!method) return std::nullopt;
  return stringResult(method.env, method.env->CallStaticObjectMethod(method.cls(), method.id),
                      describeCall(classPath, name));
}

std::optional<std::string> callStaticStringWithString(const char* classPath, const char* name,
                                                      const std::string& argument) {
  StaticMethod method(classPath, name, "(Ljava/lang/String;)Ljava/lang/String;");
  if (!method) return std::nullopt;
  LocalRef javaArgument(method.env, newJavaString(method.env, argument));
  if (!javaArgument.get()) return std::nullopt;
  return stringResult(
      method.env, method.env->CallStaticObjectMethod(method.cls(), method.id, javaArgument.get()),
      describeCall(classPath, name));
}

bool callStaticVoidWith(const char* classPath, const char* name, const Arguments& arguments) {
  // A void method has no answer, so the lambda returns true merely to fill the optional; has_value
  // then tells whether the call went through.
  return callStaticWith<bool>(classPath, name, arguments, 'V',
                              [](const StaticMethod& method, const jvalue* values) {
                                method.env->CallStaticVoidMethodA(method.cls(), method.id, values);
                                return true;
                              })
      .has_value();
}

std::optional<int> callStaticIntWith(const char* classPath, const char* name,
                                     const Arguments& arguments) {
  return callStaticWith<int>(
      classPath, name, arguments, 'I', [](const StaticMethod& method, const jvalue* values) {
        return static_cast<int>(method.env->CallStaticIntMethodA(method.cls(), method.id, values));
      });
}

std::optional<bool> callStaticBooleanWith(const char* classPath, const char* name,
                                          const Arguments& arguments) {
  return callStaticWith<bool>(
      classPath, name, arguments, 'Z', [](const StaticMethod& method, const jvalue* values) {
        return method.env->CallStaticBooleanMethodA(method.cls(), method.id, values) == JNI_TRUE;
      });
}

}  // namespace roost::java
