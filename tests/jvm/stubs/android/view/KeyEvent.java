package android.view;

public class KeyEvent {
  public static final int ACTION_DOWN = 0;
  public static final int KEYCODE_BACK = 4;
  public static final int KEYCODE_MENU = 82;

  private final int repeat;

  public KeyEvent(long downTime, long eventTime, int action, int code, int repeat) {
    this.repeat = repeat;
  }

  public final int getRepeatCount() {
    return repeat;
  }
}
