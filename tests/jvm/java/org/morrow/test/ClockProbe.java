package org.morrow.test;

/**
 * The library's real-time clock set by the test, a still screen and a timer
 * on it (natives beside {@link Probe}'s).
 */
final class ClockProbe {
  private ClockProbe() {}

  /** From now on the library reads real time from {@link #setSeconds}. */
  static native void useManualClock();

  static native void setSeconds(double seconds);

  /** The time the director's last frame step advanced by. */
  static native float lastStep();

  /** The director paused (nothing moves, drawing goes on), or going on again. */
  static native void pauseDirector(boolean paused);

  /** Every node of the running scene stops its actions and timers; others go on. */
  static native void holdSceneStill();

  /** A timer of that many seconds on a node of its own in the running scene. */
  static native void setTimer(float delay);

  /** {seconds from the timer's setting to its call (-1: not called), frame steps between}. */
  static native float[] timerCall();
}
