package org.morrow;

/**
 * The services the host app provides, its sound player, and what ends the app
 * when the game asks (the quit dialog's yes), each replaceable at any time from
 * any thread.
 */
public final class Host {
  private static final Runnable NO_FINISHER = () -> {};
  private static volatile HostServices services = new HostServices() {};
  private static volatile Runnable finisher = NO_FINISHER;
  private static volatile AudioPlayer audio;

  private Host() {}

  public static HostServices services() {
    return services;
  }

  /** Null puts the defaults back. */
  public static void setServices(HostServices replacement) {
    services = replacement != null ? replacement : new HostServices() {};
  }

  /** Called on the rendering thread; the library draws no frame after it. */
  public static Runnable finisher() {
    return finisher;
  }

  /** The player of the game's sound, or null for none (the library then stays silent). */
  public static AudioPlayer audio() {
    return audio;
  }

  /**
   * The activity installs its own before the first surface: the library looks
   * at its first surface whether there is one, and sends every sound call to
   * whichever is installed at the time of the call.
   */
  public static void setAudio(AudioPlayer replacement) {
    audio = replacement;
  }

  /** The activity installs its own; null leaves nothing to finish. */
  public static void setFinisher(Runnable replacement) {
    finisher = replacement != null ? replacement : NO_FINISHER;
  }
}
