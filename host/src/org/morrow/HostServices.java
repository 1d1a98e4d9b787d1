package org.morrow;

/**
 * What the game asks of the host app: advertising, the offers wall and facts
 * about the installation. The static methods of {@link TarrowActivity} that the
 * native library calls delegate to the services installed in {@link Host}; an
 * app replaces them with its ad and offers-wall providers, tests with a
 * recorder. Every method has a harmless default, so a services object only
 * overrides what it provides. Called on the rendering thread.
 */
public interface HostServices {
  default void showAd() {}

  default void hideAd() {}

  default void showOffers() {}

  /** Asks the offers wall for new points; they come back through {@link OffersBridge}. */
  default void updatePoints() {}

  /** The distribution channel, or null when unknown. */
  default String getChannelName() {
    return null;
  }

  default int getVersionCode() {
    return 0;
  }

  /** The online configuration value for a key, or null when there is none. */
  default String getOnlineValue(String key) {
    return null;
  }
}
