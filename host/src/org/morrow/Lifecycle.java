package org.morrow;

/**
 * The activity's pause and resume handed to the engine, in the order that keeps
 * the rendering thread's frames right. Called on the UI thread.
 */
public final class Lifecycle {
  /** The rendering thread as the surface view offers it (GLSurfaceView's methods). */
  public interface RenderThread {
    /** Runs the event on the rendering thread before its next frame. */
    void queueEvent(Runnable event);

    /** Returns once the rendering thread has stopped drawing. */
    void onPause();

    /** The rendering thread may draw at once, before this returns. */
    void onResume();
  }

  private Lifecycle() {}

  public static void pause(RenderThread thread) {
    // Queued before the thread stops, so it runs while the game is still
    // drawn: the round pauses and is saved before the process may be killed.
    thread.queueEvent(EngineNatives::nativeOnPause);
    thread.onPause();
  }

  public static void resume(RenderThread thread) {
    // Posted before the thread wakes: a queued event could come after the
    // thread's first frame, which would then draw a game still in the
    // background (nothing) and swap an undefined buffer onto the screen.
    EngineNatives.nativeOnResume();
    thread.onResume();
  }
}
