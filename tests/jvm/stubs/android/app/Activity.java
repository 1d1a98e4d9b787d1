package android.app;

import android.content.Context;
import android.os.Bundle;
import android.view.KeyEvent;
import android.view.MotionEvent;
import android.view.View;
import java.io.File;

public class Activity extends Context {
  protected void onCreate(Bundle savedInstanceState) {}

  protected void onPause() {}

  protected void onResume() {}

  protected void onDestroy() {}

  public void finish() {}

  public final void runOnUiThread(Runnable action) {}

  public boolean onTouchEvent(MotionEvent event) {
    return false;
  }

  public boolean onKeyDown(int keyCode, KeyEvent event) {
    return false;
  }

  public void setContentView(View view) {}

  public File getFilesDir() {
    return new File(".");
  }
}
