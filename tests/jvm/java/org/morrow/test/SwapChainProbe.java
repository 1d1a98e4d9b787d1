package org.morrow.test;

/**
 * A window surface's swap chain stood in by framebuffers of the probe's
 * context, as the library's frame surface: buffers handed out again with the
 * ages a real chain reports, each frame checked against the scene drawn whole.
 * Natives in the test's build of the library, beside {@link Probe}'s.
 */
final class SwapChainProbe {
  private SwapChainProbe() {}

  /** The chain in place of the EGL surface, in the current context. */
  static native void useSwapChain(int width, int height);

  /**
   * After a frame: {pixels differing from the scene drawn whole (-1: no frame
   * drawn), pixels changed outside the damage the frame gave (-1: none given),
   * the age of the buffer it was drawn in, the part of it redrawn}; then the
   * swap.
   */
  static native float[] checkAndSwap();

  /** One step of an automatic player (play, strings slid, rounds again). */
  static native void playStep();

  static native int movesPlayed();
}
