package org.morrow.test;

/**
 * Readings of the running game and a drawing context. The natives are in the
 * test's build of the library ("libperch.so" with them added), as the product
 * exports only its own entry points.
 */
final class Probe {
  private Probe() {}

  static void load() {
    System.loadLibrary("perch");
  }

  /** A drawing context of this size, current on the calling thread. */
  static native boolean makeContext(int width, int height);

  /** The context goes, with everything made in it. */
  static native void loseContext();

  /** The frame drawn so far, one int per pixel. */
  static native int[] readPixels();

  static native float coins();

  static native void setTutored(boolean tutored);

  /** Every run deals the same: the seed replaces the time the game seeded with. */
  static native void seedRandom(long seed);

  /** The seed the JVM tests give the game once it has launched. */
  static final long SEED = 9;

  /** "menu", "tutorial", "game" or "other". */
  static native String sceneName();

  static native boolean isInTransition();

  /**
   * A button's centre in surface pixels, or null when its screen is not up
   * ("menu.resume": or while it is disabled, with no round to resume).
   */
  static native float[] buttonCentre(String which);

  /** Pause layers over the running scene. */
  static native int pauseLayers();

  /** The director's frame steps since it last tore down, and whether it has ended. */
  static native long directorSteps();

  static native boolean directorEnded();

  /** Whether the last frame step drew the scene. */
  static native boolean drewLastFrame();

  static native int foregroundEvents();

  static native long application();

  /** The board's colours row by row, -1 for empty; null outside a round. */
  static native int[] boardColors();

  static native int boardWidth();

  /** Clock elapsed and duration, score with its pending points, the string's colours; null outside a round. */
  static native float[] roundFacts();

  static native float[] cellCentre(int x, int y);

  static native boolean roundOverShown();

  static native boolean savedRoundLoadable();

  /** The scores in the current mode's history file; -1 when it cannot be read. */
  static native int scoresRecorded();

  /** The coins in the inventory file, read afresh. */
  static native float coinsOnDisk();

  /** From now on the library's log lines are kept (and still written). */
  static native void captureLog();

  /** The log lines kept since the last call. */
  static native String[] takeLog();

  /** The music and effect volumes of the settings store. */
  static native void setStoredVolumes(float music, float effect);

  /** A cell of the round's board, -1 for empty. */
  static native void setBoardColor(int x, int y, int color);

  /** Every bird of the round's string. */
  static native void setStringColors(int color);

  /**
   * One call of the library's sound engine: "play" or "playLooped" (a path;
   * answers the effect id), "stop", "pause", "resume" (an id), "stopAll",
   * "pauseAll", "resumeAll". -1 for a call there is not.
   */
  static native long sound(String call, String path, long effect);

  /**
   * The point of the settings dialog's "music" or "effect" slider that stands
   * for this share of its range (outside 0 to 1: past its ends), in surface
   * pixels; null while the dialog is not up.
   */
  static native float[] sliderPoint(String which, float share);
}
