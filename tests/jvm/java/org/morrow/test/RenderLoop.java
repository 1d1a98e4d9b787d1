package org.morrow.test;

import java.util.ArrayDeque;
import java.util.function.BooleanSupplier;
import org.morrow.Lifecycle;

/**
 * The rendering thread as GLSurfaceView runs it, for a UI thread to drive: the
 * events queued to it run one by one before the next frame, frames are drawn
 * continuously while resumed, a pause returns once the thread has stopped
 * drawing. On resume the thread draws its first frame before the UI thread
 * goes on, the least favourable order the framework allows (the real thread
 * wakes at once and races the UI thread).
 *
 * <p>{@link #serve} runs on the thread that owns the drawing context; the
 * {@link Lifecycle.RenderThread} methods are called from another thread.
 *
 * <p>A loop made by {@link #whenDirty} draws as RENDERMODE_WHEN_DIRTY does:
 * a frame only when one was asked for ({@link #requestRender}, any number of
 * requests before it starts giving one frame) and the first after a resume.
 */
final class RenderLoop implements Lifecycle.RenderThread {
  /** One frame, with whether it came first after a resume. */
  interface Frame {
    void draw(boolean firstAfterResume);
  }

  /**
   * The drawing surface and context as a surface view that does not keep its
   * context while paused handles them, on the rendering thread: gone once the
   * thread stops drawing, made again (the renderer's surface created and
   * changed) before the first frame after the resume.
   */
  interface Surface {
    void destroyed();

    void created();
  }

  private final Object lock = new Object();
  private final Surface surface;
  private boolean surfaceGone;
  private final ArrayDeque<Runnable> events = new ArrayDeque<>();
  private boolean pauseRequested;
  private boolean paused;
  private final boolean onRequest;
  private boolean renderRequested;

  /** A continuous loop whose surface lives through pauses (its context is kept). */
  RenderLoop() {
    this(null, false);
  }

  /** A continuous loop whose surface goes with each pause. */
  RenderLoop(Surface surface) {
    this(surface, false);
  }

  private RenderLoop(Surface surface, boolean onRequest) {
    this.surface = surface;
    this.onRequest = onRequest;
  }

  static RenderLoop whenDirty() {
    return new RenderLoop(null, true);
  }

  /** A frame soon (GLSurfaceView.requestRender); from any thread. */
  void requestRender() {
    synchronized (lock) {
      renderRequested = true;
      lock.notifyAll();
    }
  }

  @Override
  public void queueEvent(Runnable event) {
    synchronized (lock) {
      events.add(event);
      lock.notifyAll();
    }
  }

  @Override
  public void onPause() {
    synchronized (lock) {
      pauseRequested = true;
      lock.notifyAll();
      while (!paused) waitOn();
    }
  }

  @Override
  public void onResume() {
    synchronized (lock) {
      pauseRequested = false;
      lock.notifyAll();
      while (paused) waitOn();
    }
  }

  /** On the rendering thread, inside a frame: waits until an event is queued. */
  void awaitQueuedEvent() {
    synchronized (lock) {
      while (events.isEmpty()) waitOn();
    }
  }

  /**
   * Runs events and frames until `done` holds while the loop is resumed and no
   * event is queued (when dirty, it waits for a request while `done` does not
   * hold).
   */
  void serve(BooleanSupplier done, Frame frame) {
    while (true) {
      Runnable event = null;
      boolean resuming = false;
      synchronized (lock) {
        if (!events.isEmpty()) {
          event = events.poll();
        } else if (pauseRequested) {
          if (!paused) {
            if (surface != null && !surfaceGone) {
              surface.destroyed();
              surfaceGone = true;
            }
            paused = true;
            lock.notifyAll();
          }
          waitOn();
          continue;
        } else if (paused) {
          resuming = true;
        } else if (done.getAsBoolean()) {
          return;
        } else if (onRequest && !renderRequested) {
          waitOn();
          continue;
        }
        // A frame follows: the requests so far are answered by it.
        if (event == null) renderRequested = false;
      }
      if (event != null) {
        event.run();
        continue;
      }
      if (surfaceGone) {
        surface.created();
        surfaceGone = false;
      }
      frame.draw(resuming);
      if (resuming) {
        synchronized (lock) {
          paused = false;
          lock.notifyAll();
        }
      }
    }
  }

  private void waitOn() {
    try {
      lock.wait();
    } catch (InterruptedException e) {
      Thread.currentThread().interrupt();
      throw new IllegalStateException("interrupted while waiting for the rendering thread", e);
    }
  }
}
