package android.view;

public final class MotionEvent {
  public static final int ACTION_DOWN = 0;
  public static final int ACTION_UP = 1;
  public static final int ACTION_MOVE = 2;
  public static final int ACTION_CANCEL = 3;
  public static final int ACTION_POINTER_DOWN = 5;
  public static final int ACTION_POINTER_UP = 6;
  public static final int ACTION_MASK = 0xff;
  public static final int ACTION_POINTER_INDEX_MASK = 0xff00;
  public static final int ACTION_POINTER_INDEX_SHIFT = 8;

  private final int action;
  private final float x;
  private final float y;

  private MotionEvent(int action, float x, float y) {
    this.action = action;
    this.x = x;
    this.y = y;
  }

  /** One finger (pointer id 0) at a point, as the platform's factory makes it. */
  public static MotionEvent obtain(
      long downTime, long eventTime, int action, float x, float y, int metaState) {
    return new MotionEvent(action, x, y);
  }

  public int getActionMasked() {
    return action & ACTION_MASK;
  }

  public int getActionIndex() {
    return (action & ACTION_POINTER_INDEX_MASK) >> ACTION_POINTER_INDEX_SHIFT;
  }

  public int getPointerCount() {
    return 1;
  }

  public int getPointerId(int pointerIndex) {
    return 0;
  }

  public float getX(int pointerIndex) {
    return x;
  }

  public float getY(int pointerIndex) {
    return y;
  }
}
