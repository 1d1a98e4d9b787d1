#pragma once

#include <optional>
#include <string>

// What the game asks of the app that hosts it: advertising, the offers wall and
// the facts about the installation. On the phone the Java host answers through
// static methods of "org/morrow/TarrowActivity"; on the desktop and in tests
// other implementations stand in.
//
// Every call answers "nothing" (false, or an empty optional) when the host does
// not have the method, and also when a method that exists answers nothing (a
// null string): callers treat both alike and fall back to their defaults.
// All calls are made on the engine's main thread.
class HostApp {
 public:
  virtual ~HostApp() = default;

  // The void host methods; true when the host had the method.
  virtual bool showAd() = 0;
  virtual bool hideAd() = 0;
  virtual bool showOffers() = 0;
  // The host reports the coins earned on the offers wall afterwards, on any
  // thread, through earnMoneyFromHost (HostBridge.h).
  virtual bool updatePoints() = 0;
  // Ends the app as its platform does (the phone's activity finishes); true
  // when the host had the method. A host without it ends with the director.
  virtual bool finishApp() = 0;

  virtual std::optional<std::string> getChannelName() = 0;
  virtual std::optional<int> getVersionCode() = 0;
  virtual std::optional<std::string> getOnlineValue(const std::string& key) = 0;
};
