/*
 * Passes each request to the static Java method of the same name and keeps no state, so every
 * answer is asked afresh. A true from the bool methods means that the Java method was found and
 * returned without throwing, not that it achieved anything.
 */
#include "JavaHostApp.h"

#include "JavaBridge.h"

namespace {
constexpr const char* kHostClass = "org/morrow/TarrowActivity";
}

bool JavaHostApp::showAd() {
  return roost::java::callStaticVoid(kHostClass, "showAd");
}

bool JavaHostApp::hideAd() {
  return roost::java::callStaticVoid(kHostClass, "hideAd");
}

bool JavaHostApp::showOffers() {
  return roost::java::callStaticVoid(kHostClass, "showOffers");
}

bool JavaHostApp::updatePoints() {
  return roost::java::callStaticVoid(kHostClass, "updatePoints");
}

bool JavaHostApp::finishApp() {
  return roost::java::callStaticVoid(kHostClass, "finishApp");
}

std::optional<std::string> JavaHostApp::getChannelName() {
  return roost::java::callStaticString(kHostClass, "getChannelName");
}

std::optional<int> JavaHostApp::getVersionCode() {
  return roost::java::callStaticInt(kHostClass, "getVersionCode");
}

// Empty also when Java answers null, so a key without a value looks like a failed call.
std::optional<std::string> JavaHostApp::getOnlineValue(const std::string& key) {
  return roost::java::callStaticStringWithString(kHostClass, "getOnlineValue", key);
}
