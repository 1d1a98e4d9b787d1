package android.view;

public class KeyEvent {
  public static final int KEYCODE_BACK = 4;
  public static final int KEYCODE_MENU = 82;

  public final int getRepeatCount() {
    return 0;
  }
}
