package android.view;

import android.content.Context;

public class View {
  public View(Context context) {}

  public boolean postDelayed(Runnable action, long delayMillis) {
    return false;
  }

  public boolean removeCallbacks(Runnable action) {
    return false;
  }
}
