package org.morrow;

import android.app.Activity;
import android.content.res.AssetManager;
import android.opengl.GLSurfaceView;
import android.os.Bundle;
import android.view.KeyEvent;
import android.view.MotionEvent;

/**
 * The host app's one activity: a GL surface whose renderer drives the native
 * engine on its own thread, touches and keys handed over to that thread, and
 * the static methods through which the native library asks for the host's
 * services (ads, offers wall, channel, version code, online values) and asks
 * it to finish. The static methods delegate to {@link Host#services()} and
 * {@link Host#finisher()}; their names and signatures are what the library
 * looks up and must not change. Its sound player ({@link AndroidAudio}) is
 * installed with {@link Host#setAudio} while it lives.
 */
public class TarrowActivity extends Activity {
  private final Runnable finisher = this::finishAtGamesRequest;
  private GLSurfaceView surface;
  private AndroidAudio audio;
  private final FrameRequests frames =
      new FrameRequests(
          new FrameRequests.Surface() {
            @Override
            public void requestRender() {
              surface.requestRender();
            }

            @Override
            public boolean postDelayed(Runnable action, long delayMillis) {
              return surface.postDelayed(action, delayMillis);
            }

            @Override
            public boolean removeCallbacks(Runnable action) {
              return surface.removeCallbacks(action);
            }
          });
  private final Lifecycle.RenderThread renderThread =
      new Lifecycle.RenderThread() {
        @Override
        public void queueEvent(Runnable event) {
          surface.queueEvent(event);
        }

        @Override
        public void onPause() {
          surface.onPause();
        }

        @Override
        public void onResume() {
          surface.onResume();
        }
      };

  @Override
  protected void onCreate(Bundle savedInstanceState) {
    super.onCreate(savedInstanceState);
    EngineNatives.load();
    // The resources are the package's assets: no folder is given.
    Assets.setSource(packageAssets(getAssets()));
    surface = new GLSurfaceView(this);
    surface.setEGLContextClientVersion(2);
    surface.setRenderer(new TarrowRenderer(null, getFilesDir().getAbsolutePath(), frames));
    // Frames only when one is due (see FrameRequests): a still screen draws nothing.
    surface.setRenderMode(GLSurfaceView.RENDERMODE_WHEN_DIRTY);
    setContentView(surface);
    Host.setFinisher(finisher);
    // The surface comes once the window shows, after this method: the library
    // finds the player at its first surface.
    audio = new AndroidAudio(getAssets()::openFd);
    Host.setAudio(audio);
  }

  /** The package's assets as the source of {@link Assets}. */
  public static Assets.Source packageAssets(AssetManager assets) {
    return assets::open;
  }

  @Override
  protected void onDestroy() {
    // A newer activity may have installed its own already.
    if (Host.finisher() == finisher) Host.setFinisher(null);
    // The library outlives the activity: a newer one's player takes over the
    // sound, and this one's may not go on playing.
    if (Host.audio() == audio) Host.setAudio(null);
    audio.release();
    super.onDestroy();
  }

  // On the rendering thread: the library draws nothing more, so no frame is
  // asked for (each would swap an undefined buffer), and the activity ends.
  private void finishAtGamesRequest() {
    frames.stop();
    runOnUiThread(this::finish);
  }

  @Override
  protected void onPause() {
    Lifecycle.pause(renderThread);
    super.onPause();
  }

  @Override
  protected void onResume() {
    super.onResume();
    Lifecycle.resume(renderThread);
    frames.frameNow();
  }

  @Override
  public boolean onTouchEvent(MotionEvent event) {
    final int action = event.getActionMasked();
    final int changed = event.getActionIndex();
    switch (action) {
      case MotionEvent.ACTION_DOWN:
      case MotionEvent.ACTION_POINTER_DOWN:
        send(pointer(event, changed), EngineNatives::nativeTouchesBegin);
        return true;
      case MotionEvent.ACTION_UP:
      case MotionEvent.ACTION_POINTER_UP:
        send(pointer(event, changed), EngineNatives::nativeTouchesEnd);
        return true;
      case MotionEvent.ACTION_MOVE:
        send(pointers(event), EngineNatives::nativeTouchesMove);
        return true;
      case MotionEvent.ACTION_CANCEL:
        send(pointers(event), EngineNatives::nativeTouchesCancel);
        return true;
      default:
        return super.onTouchEvent(event);
    }
  }

  @Override
  public boolean onKeyDown(int keyCode, KeyEvent event) {
    // The repeats of a held key go over too; the library ignores them.
    final int repeatCount = event.getRepeatCount();
    if (keyCode == KeyEvent.KEYCODE_BACK) {
      surface.queueEvent(() -> EngineNatives.nativeBackKey(repeatCount));
      frames.frameNow();
      return true;
    }
    if (keyCode == KeyEvent.KEYCODE_MENU) {
      surface.queueEvent(() -> EngineNatives.nativeMenuKey(repeatCount));
      frames.frameNow();
      return true;
    }
    return super.onKeyDown(keyCode, event);
  }

  private void send(TouchBatch batch, TouchBatch.Sink sink) {
    surface.queueEvent(() -> batch.sendTo(sink));
    frames.frameNow();
  }

  private static TouchBatch pointer(MotionEvent event, int index) {
    TouchBatch batch = new TouchBatch(1);
    batch.add(event.getPointerId(index), event.getX(index), event.getY(index));
    return batch;
  }

  private static TouchBatch pointers(MotionEvent event) {
    final int count = event.getPointerCount();
    TouchBatch batch = new TouchBatch(count);
    for (int i = 0; i < count; ++i) {
      batch.add(event.getPointerId(i), event.getX(i), event.getY(i));
    }
    return batch;
  }

  // --- Called by the native library on the rendering thread.

  public static void showAd() {
    Host.services().showAd();
  }

  public static void hideAd() {
    Host.services().hideAd();
  }

  public static String getChannelName() {
    return Host.services().getChannelName();
  }

  public static int getVersionCode() {
    return Host.services().getVersionCode();
  }

  public static String getOnlineValue(String key) {
    return Host.services().getOnlineValue(key);
  }

  public static void showOffers() {
    Host.services().showOffers();
  }

  public static void updatePoints() {
    Host.services().updatePoints();
  }

  /** The player quit: the activity finishes (see {@link Host#setFinisher}). */
  public static void finishApp() {
    Host.finisher().run();
  }
}
