package org.morrow.test;

/**
 * A window surface's swap chain stood in by framebuffers of the probe's
 * context, as the library's frame surface: buffers handed out again with the
 * ages a real chain reports, each frame checked against the scene drawn whole.
 * Natives in the test's build of the library, beside {@link Probe}'s.
 */
final class SwapChainProbe {
  private SwapChainProbe() {}

  /**
   * The chain in place of the EGL surface, in the current context. Checked: its
   * buffers come back after one, two, three or more swaps or new, and {@link
   * #checkAndSwap} checks each frame; else it is a steady chain for figures
   * ({@link #setSteadyAge}), swapped by {@link #present}.
   */
  static native void useSwapChain(int width, int height, boolean checked);

  /**
   * After a frame: {pixels differing from the scene drawn whole (-1: no frame
   * drawn), pixels changed outside the damage the frame gave (-1: none given),
   * the age of the buffer it was drawn in, the part of it redrawn}; then the
   * swap.
   */
  static native float[] checkAndSwap();

  /** The swap alone, after an unchecked frame. */
  static native void present();

  /** A whole frame's least work: the back buffer cleared, then the swap. */
  static native void clearAndPresent();

  /**
   * An unchecked chain's buffers: 3, the least recent of three (a
   * triple-buffered window); 1, the one just shown (swaps that keep the back
   * buffer); 0, no ages reported (every frame drawn whole).
   */
  static native void setSteadyAge(int age);

  /** The process's CPU time so far, every thread, in nanoseconds. */
  static native long processCpuNanos();

  /** The part of the last frame drawn again (1: whole). */
  static native double redrawnLastFrame();

  /** Waits until the drawing so far is done. */
  static native void finish();

  /**
   * One step of an automatic player (play, strings slid, rounds again): quick,
   * or at a finger's speed as the desktop program's --autoplay plays.
   */
  static native void playStep(boolean atFingerSpeed);

  static native int movesPlayed(boolean atFingerSpeed);
}
