package org.morrow;

/**
 * The native library's engine, driven by the host's renderer. Every method
 * except {@link #load} and {@link #nativeOnResume} must be called on the
 * rendering thread, the one whose drawing context is current: the engine's
 * main thread.
 *
 * <p>Touches are in surface pixels, by pointer id, as parallel arrays of the
 * pointers that changed together.
 */
public final class EngineNatives {
  private EngineNatives() {}

  /** Loads the library ("libperch.so"); once per process. */
  public static void load() {
    System.loadLibrary("perch");
  }

  /**
   * Where the game reads its resources and writes its saves (before the first
   * surface). A null or empty resource folder means the app's package: the
   * resources come through {@link Assets}, and no folder is read.
   */
  public static native void nativeSetPaths(String resourceDirectory, String dataDirectory);

  /**
   * Each creation of the drawing surface: the first starts the game, later ones
   * make again what the lost context held. False when drawing cannot go on.
   */
  public static native boolean nativeInit(int width, int height);

  public static native void nativeResize(int width, int height);

  /** One frame: time advances, the scene is drawn into the current surface. */
  public static native void nativeRender();

  /**
   * After a frame: the seconds until the next one is due (0: at once; infinity:
   * only after input or a lifecycle event). A screen with nothing moving needs
   * no frames.
   */
  public static native float nativeSecondsUntilFrameDue();

  /** Tools and tests: each frame advances time by exactly this much; 0 for real time. */
  public static native void nativeSetFixedFrameInterval(float seconds);

  public static native void nativeTouchesBegin(int[] ids, float[] xs, float[] ys);

  public static native void nativeTouchesMove(int[] ids, float[] xs, float[] ys);

  public static native void nativeTouchesEnd(int[] ids, float[] xs, float[] ys);

  public static native void nativeTouchesCancel(int[] ids, float[] xs, float[] ys);

  /**
   * The back and menu keys, with the platform's repeat count of the event
   * (KeyEvent.getRepeatCount()): a held key repeats, and only its first press
   * (0) counts.
   */
  public static native void nativeBackKey(int repeatCount);

  public static native void nativeMenuKey(int repeatCount);

  /** The app went to the background: a running round pauses and is saved. */
  public static native void nativeOnPause();

  /**
   * The app comes back. Any thread: it only posts, and the rendering thread
   * handles it at the start of its next frame, before drawing.
   */
  public static native void nativeOnResume();
}
