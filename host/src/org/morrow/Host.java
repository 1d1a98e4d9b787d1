package org.morrow;

/** The services the host app provides, replaceable at any time from any thread. */
public final class Host {
  private static volatile HostServices services = new HostServices() {};

  private Host() {}

  public static HostServices services() {
    return services;
  }

  /** Null puts the defaults back. */
  public static void setServices(HostServices replacement) {
    services = replacement != null ? replacement : new HostServices() {};
  }
}
