package org.morrow;

/**
 * Frames on demand: the surface view draws only when asked
 * (RENDERMODE_WHEN_DIRTY), and it is asked when the library says a frame is
 * due, after input and lifecycle events, and when a timer of the game comes
 * due. A screen with nothing moving draws nothing.
 */
public final class FrameRequests {
  /** The surface view's members that ask for frames (GLSurfaceView's and View's). */
  public interface Surface {
    /** A frame soon, on the rendering thread; from any thread. */
    void requestRender();

    /** Runs the action on the UI thread after the delay; from any thread. */
    boolean postDelayed(Runnable action, long delayMillis);

    boolean removeCallbacks(Runnable action);
  }

  // A wait shorter than a frame is no wait: the next frame comes at once.
  private static final float FRAME_SECONDS = 1f / 60;

  private final Surface surface;
  private final Runnable timerDue = this::frameNow;
  private volatile boolean stopped;

  public FrameRequests(Surface surface) {
    this.surface = surface;
  }

  /** Input or a lifecycle event was handed over: a frame shows what it changed. */
  public void frameNow() {
    if (!stopped) surface.requestRender();
  }

  /**
   * On the rendering thread after each frame, with the library's answer
   * ({@link EngineNatives#nativeSecondsUntilFrameDue}): the next frame at once,
   * after a delay, or only when input or a lifecycle event asks for one.
   */
  public void afterFrame(float secondsUntilDue) {
    surface.removeCallbacks(timerDue);
    if (stopped || Float.isInfinite(secondsUntilDue)) return;
    if (!(secondsUntilDue >= FRAME_SECONDS)) {
      surface.requestRender();
      return;
    }
    surface.postDelayed(timerDue, (long) Math.ceil(secondsUntilDue * 1000.0));
  }

  /** The game ended: no frame is asked for any more (each would show an undefined buffer). */
  public void stop() {
    stopped = true;
    surface.removeCallbacks(timerDue);
  }
}
