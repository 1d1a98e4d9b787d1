package org.morrow.test;

import java.util.ArrayList;
import java.util.List;
import org.morrow.HostServices;

/**
 * A host app that answers like a reviewed channel with ads switched on, and
 * records every call the game makes, in order. One method can be made to
 * throw, as a broken ad provider might.
 */
final class RecordingServices implements HostServices {
  static final int VERSION_CODE = 7;

  private final List<String> calls = new ArrayList<>();
  private volatile String throwing = "";

  synchronized List<String> calls() {
    return new ArrayList<>(calls);
  }

  synchronized void clear() {
    calls.clear();
  }

  void throwFrom(String method) {
    throwing = method;
  }

  private synchronized void record(String call) {
    calls.add(call);
    if (throwing.equals(call)) {
      throw new IllegalStateException("the ad provider is broken");
    }
  }

  @Override
  public void showAd() {
    record("showAd");
  }

  @Override
  public void hideAd() {
    record("hideAd");
  }

  @Override
  public void showOffers() {
    record("showOffers");
  }

  @Override
  public void updatePoints() {
    record("updatePoints");
  }

  @Override
  public String getChannelName() {
    record("getChannelName");
    return "google";
  }

  @Override
  public int getVersionCode() {
    record("getVersionCode");
    return VERSION_CODE;
  }

  @Override
  public String getOnlineValue(String key) {
    record("getOnlineValue " + key);
    return "csa".equals(key) ? Integer.toString(VERSION_CODE) : null;
  }
}
