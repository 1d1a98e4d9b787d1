package org.morrow;

import android.opengl.GLSurfaceView;
import javax.microedition.khronos.egl.EGLConfig;
import javax.microedition.khronos.opengles.GL10;

/**
 * The GL surface's renderer: every call runs on the rendering thread. The
 * surface draws on demand: after each frame the next is asked for when the
 * library says it is due.
 */
final class TarrowRenderer implements GLSurfaceView.Renderer {
  private final String resourceDirectory;
  private final String dataDirectory;
  private final FrameRequests frames;
  private boolean pathsSet;
  private boolean surfaceIsNew;

  TarrowRenderer(String resourceDirectory, String dataDirectory, FrameRequests frames) {
    this.resourceDirectory = resourceDirectory;
    this.dataDirectory = dataDirectory;
    this.frames = frames;
  }

  @Override
  public void onSurfaceCreated(GL10 unused, EGLConfig config) {
    if (!pathsSet) {
      EngineNatives.nativeSetPaths(resourceDirectory, dataDirectory);
      pathsSet = true;
    }
    // A new surface (the first, or one after the context was lost) is
    // initialised once its size is known.
    surfaceIsNew = true;
  }

  @Override
  public void onSurfaceChanged(GL10 unused, int width, int height) {
    if (surfaceIsNew) {
      surfaceIsNew = false;
      EngineNatives.nativeInit(width, height);
    } else {
      EngineNatives.nativeResize(width, height);
    }
  }

  @Override
  public void onDrawFrame(GL10 unused) {
    EngineNatives.nativeRender();
    frames.afterFrame(EngineNatives.nativeSecondsUntilFrameDue());
  }
}
