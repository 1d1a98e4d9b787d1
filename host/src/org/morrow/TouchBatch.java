package org.morrow;

import java.util.Arrays;

/**
 * Pointers that changed together, copied out of the platform's event on the
 * thread that received it, so the rendering thread can hand them to the
 * engine later.
 */
public final class TouchBatch {
  /** One of the engine's touch natives. */
  public interface Sink {
    void send(int[] ids, float[] xs, float[] ys);
  }

  private int[] ids;
  private float[] xs;
  private float[] ys;
  private int count;

  public TouchBatch(int capacity) {
    final int size = Math.max(1, capacity);
    ids = new int[size];
    xs = new float[size];
    ys = new float[size];
  }

  public TouchBatch add(int id, float x, float y) {
    if (count == ids.length) {
      ids = Arrays.copyOf(ids, count * 2);
      xs = Arrays.copyOf(xs, count * 2);
      ys = Arrays.copyOf(ys, count * 2);
    }
    ids[count] = id;
    xs[count] = x;
    ys[count] = y;
    ++count;
    return this;
  }

  public int size() {
    return count;
  }

  public void sendTo(Sink sink) {
    sink.send(
        Arrays.copyOf(ids, count), Arrays.copyOf(xs, count), Arrays.copyOf(ys, count));
  }
}
