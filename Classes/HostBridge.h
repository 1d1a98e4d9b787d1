#pragma once

#include <string>

class HostApp;

// The game's side of the host app: the calls every screen makes, with the
// defaults for a host that lacks a method, and the two switches derived from
// the host's answers. The host in use is set once at start (none: every call
// gives its default).

// Not owned; the host outlives every call. Setting a host forgets the switches
// computed so far (for tests and for the program's start).
void setHostApp(HostApp* host);
HostApp* hostApp();

// The channel name, or "" when the host has none.
std::string getChannelName();
// The version code, or 0.
int getVersionCode();
// The online configuration value for `key`, or "".
std::string getOnlineValue(const std::string& key);

// Only when ads are enabled (computed on the first of these calls).
void showAd();
void hideAd();
void showOffers();
void updatePoints();

// The player chose to leave: the host is asked to finish the app (the phone's
// activity), and the director ends at its next step either way, tearing the
// game down; a host that draws into a surface of its own draws nothing after.
void quitApp();

// The store screen sets this while it is on the stage.
void setInStore(bool inStore);
bool isInStore();
// updatePoints() only on a reviewed channel while the store is open.
void updatePointsWhenInStore();

// The most coins one report of the host may bring; more is taken for a fault.
constexpr float kMaxCoinsFromHost = 1000000;

// The offers wall's callback: the host reports coins it has handed out. Safe
// from any thread; the credit is posted to the main thread and made at the
// start of the next frame, to the real inventory even while the tutorial's
// stands in (the coins are the player's either way), so the store, when open,
// hears of it as the inventory's delegate. An amount that is not a number,
// negative or above kMaxCoinsFromHost is refused there with a log line and
// changes nothing. The phone host's native method only forwards its amount here.
void earnMoneyFromHost(float amount);

namespace util {
// Whether the channel counts as reviewed: computed on the first call, logged on
// every call.
bool currentChannelHasReviewed();
}  // namespace util
