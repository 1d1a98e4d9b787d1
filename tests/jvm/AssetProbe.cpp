// Natives of org.morrow.test.AssetProbe: the library's resource roots switched
// between a folder and the app's package, and what the engine's readers log
// when they load one file, so that the JVM test can compare the package with
// the folder the desktop reads.
#include <jni.h>

#include <string>
#include <vector>

#include "JavaBridge.h"
#include "PackageAssets.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/base/MessageBox.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/PropertyList.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "engine/widgets/Label.h"

namespace {

// Loads `name` as a reader of the engine does for `kind`; false for a kind
// this does not know.
bool load(const std::string& kind, const std::string& name) {
  roost::AutoreleasePool pool;
  if (kind == "plist") {
    roost::PropertyList::dictionaryFromFile(name);
  } else if (kind == "texture") {
    // The picture is decoded on a thread of its own; its failure is logged
    // when the texture is first used.
    if (roost::Texture2D* texture = roost::TextureCache::current().addImage(name)) {
      texture->isOpaque();
      roost::TextureCache::current().removeTextureForKey(name);
    }
  } else if (kind == "sheet") {
    roost::SpriteFrameCache::current().addSpriteFramesWithFile(name);
    roost::SpriteFrameCache::current().removeSpriteFramesFromFile(name);
  } else if (kind == "label") {
    roost::Label::create("Perch", name, 24);
  } else if (kind == "emitter") {
    roost::ParticleSystem::create(name);
  } else {
    return false;
  }
  return true;
}

jobjectArray stringArray(JNIEnv* env, const std::vector<std::string>& lines) {
  jclass type = env->FindClass("java/lang/String");
  if (!type) return nullptr;
  jobjectArray array = env->NewObjectArray(static_cast<jsize>(lines.size()), type, nullptr);
  env->DeleteLocalRef(type);
  for (size_t i = 0; array && i < lines.size(); ++i) {
    jstring line = env->NewStringUTF(lines[i].c_str());
    env->SetObjectArrayElement(array, static_cast<jsize>(i), line);
    env->DeleteLocalRef(line);
  }
  return array;
}

}  // namespace

extern "C" {

JNIEXPORT void JNICALL Java_org_morrow_test_AssetProbe_useFolder(JNIEnv* env, jclass,
                                                                 jstring folder) {
  useResources(roost::java::toStdString(env, folder));
}

JNIEXPORT void JNICALL Java_org_morrow_test_AssetProbe_usePackage(JNIEnv*, jclass) {
  useResources("");
}

JNIEXPORT jobjectArray JNICALL Java_org_morrow_test_AssetProbe_resourceFolders(JNIEnv* env,
                                                                               jclass) {
  return stringArray(env, roost::FileSystem::current()->getSearchPaths());
}

// The warnings, errors and message boxes (as "box: <text>") of one load.
JNIEXPORT jobjectArray JNICALL Java_org_morrow_test_AssetProbe_warningsOfLoading(JNIEnv* env,
                                                                                 jclass,
                                                                                 jstring kind,
                                                                                 jstring name) {
  std::vector<std::string> lines;
  roost::LogSink previousSink =
      roost::setLogSink([&lines](roost::LogLevel level, const std::string& line) {
        if (level != roost::LogLevel::Diagnostic) lines.push_back(line);
      });
  roost::MessageBoxHandler previousHandler =
      roost::setMessageBoxHandler([&lines](const std::string& message, const std::string&) {
        lines.push_back("box: " + message);
      });
  const bool known = load(roost::java::toStdString(env, kind), roost::java::toStdString(env, name));
  roost::setLogSink(previousSink);
  roost::setMessageBoxHandler(previousHandler);
  if (!known) lines.push_back("unknown kind of load");
  return stringArray(env, lines);
}

}  // extern "C"
