package org.morrow.test;

import android.opengl.GLSurfaceView;
import android.os.Bundle;
import android.view.KeyEvent;
import android.view.MotionEvent;
import java.lang.reflect.Method;
import java.util.function.BiConsumer;
import java.util.function.BooleanSupplier;
import org.morrow.TarrowActivity;

/**
 * The activity's own touch and key handlers, called on a UI thread with
 * events as the framework makes them; the events they queue run on this
 * thread, which draws through the activity's renderer, as the surface view's
 * rendering thread would.
 */
final class ActivityDriver implements ActivitySteps {
  private TarrowActivity activity;
  private GLSurfaceView view;

  @Override
  public void touchesAndKeysThroughTheActivity(BiConsumer<Boolean, String> check)
      throws Exception {
    activity = new TarrowActivity();
    lifecycleCall("onCreate", Bundle.class, null);
    view = GLSurfaceView.lastMade();
    check.accept(view != null && view.renderer() != null, "the activity makes its surface view");
    try {
      slide(check);
      heldBackKey(check);
    } finally {
      lifecycleCall("onDestroy", null, null);
    }
  }

  // Four empty cells in a row with nothing around them, so that the string
  // laid there cannot complete a group and vanish; one finger over them:
  // down, moves, up.
  private void slide(BiConsumer<Boolean, String> check) throws InterruptedException {
    final int width = Probe.boardWidth();
    final int[] cells = fourCellsInARowWithNothingAround(Probe.boardColors(), width);
    if (cells == null) {
      check.accept(false, "four free cells in a row for the activity's slide");
      return;
    }
    for (int i = 0; i < cells.length; ++i) {
      final float[] point = Probe.cellCentre(cells[i] % width, cells[i] / width);
      final int action = i == 0 ? MotionEvent.ACTION_DOWN : MotionEvent.ACTION_MOVE;
      touch(check, action, point);
      if (i == cells.length - 1) touch(check, MotionEvent.ACTION_UP, point);
    }
    frames(1);
    final int[] board = Probe.boardColors();
    int filled = 0;
    for (int cell : cells) {
      if (board[cell] >= 0) ++filled;
    }
    check.accept(filled == 4,
        "a slide through the activity's touch handler lays the string (" + filled + " of 4)");
  }

  private static int[] fourCellsInARowWithNothingAround(int[] board, int width) {
    if (board == null || width < 4) return null;
    final int height = board.length / width;
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x + 3 < width; ++x) {
        if (isFree(board, width, height, x - 1, y - 1, x + 4, y + 1)) {
          final int first = y * width + x;
          return new int[] {first, first + 1, first + 2, first + 3};
        }
      }
    }
    return null;
  }

  // Whether every cell of the box (ends included, clipped to the board) is empty.
  private static boolean isFree(int[] board, int width, int height, int x0, int y0, int x1, int y1) {
    for (int y = Math.max(0, y0); y <= Math.min(height - 1, y1); ++y) {
      for (int x = Math.max(0, x0); x <= Math.min(width - 1, x1); ++x) {
        if (board[y * width + x] >= 0) return false;
      }
    }
    return true;
  }

  private void heldBackKey(BiConsumer<Boolean, String> check) throws InterruptedException {
    for (int repeat = 0; repeat < 4; ++repeat) {
      key(check, KeyEvent.KEYCODE_BACK, repeat);
      frames(5);
      check.accept(Probe.pauseLayers() == 1,
          "the activity's back key held (repeat " + repeat + ") leaves one pause layer: "
              + Probe.pauseLayers());
    }
    key(check, KeyEvent.KEYCODE_MENU, 1);
    frames(5);
    check.accept(Probe.pauseLayers() == 1, "the activity's repeated menu key changes nothing");
    key(check, KeyEvent.KEYCODE_BACK, 0);
    check.accept(waitFor(() -> Probe.pauseLayers() == 0, 120),
        "a new press of the activity's back key resumes");
    frames(30);
  }

  private void touch(BiConsumer<Boolean, String> check, int action, float[] point)
      throws InterruptedException {
    final MotionEvent event = MotionEvent.obtain(0, 0, action, point[0], point[1], 0);
    final boolean[] handled = {false};
    onUiThread(() -> handled[0] = activity.onTouchEvent(event));
    check.accept(handled[0], "the activity takes the touch (action " + action + ")");
    check.accept(view.runQueuedEvents() == 1, "the touch is queued to the rendering thread");
    frames(1);
  }

  private void key(BiConsumer<Boolean, String> check, int code, int repeat)
      throws InterruptedException {
    final KeyEvent event = new KeyEvent(0, 0, KeyEvent.ACTION_DOWN, code, repeat);
    final boolean[] handled = {false};
    onUiThread(() -> handled[0] = activity.onKeyDown(code, event));
    check.accept(handled[0], "the activity takes the key " + code);
    check.accept(view.runQueuedEvents() == 1, "the key is queued to the rendering thread");
  }

  private static void onUiThread(Runnable action) throws InterruptedException {
    final Thread ui = new Thread(action, "ui");
    ui.start();
    ui.join();
  }

  private void frames(int count) {
    for (int i = 0; i < count; ++i) view.renderer().onDrawFrame(null);
  }

  private boolean waitFor(BooleanSupplier condition, int maxFrames) {
    for (int i = 0; i < maxFrames && !condition.getAsBoolean(); ++i) frames(1);
    return condition.getAsBoolean();
  }

  // The framework calls these; they are protected in the activity.
  private void lifecycleCall(String name, Class<?> parameter, Object argument) throws Exception {
    final Method method = parameter == null
        ? TarrowActivity.class.getDeclaredMethod(name)
        : TarrowActivity.class.getDeclaredMethod(name, parameter);
    method.setAccessible(true);
    if (parameter == null) {
      method.invoke(activity);
    } else {
      method.invoke(activity, argument);
    }
  }
}
