package android.opengl;

import android.content.Context;
import android.view.View;
import java.util.ArrayList;
import java.util.List;
import javax.microedition.khronos.egl.EGLConfig;
import javax.microedition.khronos.opengles.GL10;

public class GLSurfaceView extends View {
  public static final int RENDERMODE_WHEN_DIRTY = 0;
  public static final int RENDERMODE_CONTINUOUSLY = 1;

  public interface Renderer {
    void onSurfaceCreated(GL10 gl, EGLConfig config);

    void onSurfaceChanged(GL10 gl, int width, int height);

    void onDrawFrame(GL10 gl);
  }

  // Stand-in only: the last view made, its renderer and the events queued to
  // its rendering thread, which a test runs on the thread it draws on.
  private static volatile GLSurfaceView last;
  private final List<Runnable> events = new ArrayList<>();
  private Renderer renderer;

  public GLSurfaceView(Context context) {
    super(context);
    last = this;
  }

  public static GLSurfaceView lastMade() {
    return last;
  }

  public Renderer renderer() {
    return renderer;
  }

  /** Runs the events queued so far, in order; answers how many ran. */
  public int runQueuedEvents() {
    List<Runnable> queued;
    synchronized (events) {
      queued = new ArrayList<>(events);
      events.clear();
    }
    queued.forEach(Runnable::run);
    return queued.size();
  }

  public void setEGLContextClientVersion(int version) {}

  public void setRenderer(Renderer renderer) {
    this.renderer = renderer;
  }

  public void queueEvent(Runnable r) {
    synchronized (events) {
      events.add(r);
    }
  }

  public void setRenderMode(int renderMode) {}

  public void requestRender() {}

  public void onPause() {}

  public void onResume() {}
}
