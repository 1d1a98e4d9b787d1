package org.morrow.test;

import java.nio.file.Files;
import java.util.ArrayList;
import java.util.List;
import java.util.concurrent.Semaphore;
import java.util.concurrent.atomic.AtomicBoolean;
import org.morrow.EngineNatives;
import org.morrow.FrameRequests;
import org.morrow.OffersBridge;

/**
 * Frames on demand, as the activity draws them: the rendering thread
 * ({@link RenderLoop#whenDirty}) draws only when asked, and after each frame
 * {@link FrameRequests} asks again at once, after the delay the library gives,
 * or not at all. Time is the test's own: the library's clock is set by it, a
 * frame comes no sooner than a display's refresh after the one before, and the
 * UI thread's delayed actions run when the test's time reaches them.
 *
 * <p>Argument: the resource folder.
 */
public final class FramesOnDemandTest {
  private static final int WIDTH = 800;
  private static final int HEIGHT = 480;
  private static final double REFRESH = 1.0 / 60;
  // What the engine's timers and a delay in whole milliseconds round by.
  private static final double TOLERANCE = 1e-3;
  // The longest step while frames come on (roost::StepClock::kLongestStep).
  private static final float LONGEST_STEP = 0.1f;

  private final Checks checks = new Checks();
  private final RenderLoop loop = RenderLoop.whenDirty();
  private final Ui ui = new Ui();
  private final FrameRequests frames = new FrameRequests(ui);
  private double now = 1000;
  private double lastFrameAt = -1;
  private int drawn;
  private double timerFrameAt = -1;
  private Runnable onFrame = () -> {};
  private final List<Float> steps = new ArrayList<>();  // each frame's step, in seconds  // when the frame that ran the test's timer was drawn

  private FramesOnDemandTest() {}

  public static void main(String[] args) throws Exception {
    FramesOnDemandTest test = new FramesOnDemandTest();
    test.run(args[0]);
    test.checks.finish();
  }


  /** The UI thread's side of the surface view, in the test's time. */
  private final class Ui implements FrameRequests.Surface {
    private final List<double[]> dueTimes = new ArrayList<>();
    private final List<Runnable> actions = new ArrayList<>();
    volatile boolean requested;

    @Override
    public void requestRender() {
      requested = true;
      loop.requestRender();
    }

    @Override
    public boolean postDelayed(Runnable action, long delayMillis) {
      dueTimes.add(new double[] {now + delayMillis / 1000.0});
      actions.add(action);
      return true;
    }

    @Override
    public boolean removeCallbacks(Runnable action) {
      for (int i = actions.size() - 1; i >= 0; --i) {
        if (actions.get(i) == action) {
          actions.remove(i);
          dueTimes.remove(i);
        }
      }
      return true;
    }

    /** The earliest delayed action's time, or infinity. */
    double nextDue() {
      double next = Double.POSITIVE_INFINITY;
      for (double[] due : dueTimes) next = Math.min(next, due[0]);
      return next;
    }

    void runDue() {
      for (int i = 0; i < actions.size(); ++i) {
        if (dueTimes.get(i)[0] <= now) {
          Runnable action = actions.remove(i);
          dueTimes.remove(i);
          action.run();
          return;
        }
      }
    }
  }

  private void run(String resources) throws Exception {
    EngineNatives.load();
    Probe.load();
    EngineNatives.nativeSetPaths(resources, Files.createTempDirectory("perch-demand-").toString());
    check(Probe.makeContext(WIDTH, HEIGHT), "an offscreen drawing context");
    ClockProbe.useManualClock();
    ClockProbe.setSeconds(now);
    Probe.setTutored(true);
    check(EngineNatives.nativeInit(WIDTH, HEIGHT), "the first surface starts the game");
    Probe.seedRandom(Probe.SEED);
    frames.frameNow();

    movingScreenDrawsEveryRefresh();
    stillScreenDrawsNothing();
    requestsFromAUiThread();
    touchBringsAFrame();
    postedWorkCutsTheWaitShort();
    timerBringsItsFrameOnTime();
    backgroundDrawsNothing();
  }

  // The menu's wheel turns for ever: a frame is due at every refresh.
  private void movingScreenDrawsEveryRefresh() {
    final int count = runFor(3);
    check("menu".equals(Probe.sceneName()), "the game opens on the menu: " + Probe.sceneName());
    check(count >= 3 * 60 - 3 && count <= 3 * 60 + 3,
        "the menu, moving, draws at every refresh: " + count + " frames in 3 s");
    check(ClockProbe.lastStep() == (float) REFRESH,
        "each step advances by the refresh: " + ClockProbe.lastStep());
  }

  private void stillScreenDrawsNothing() {
    loop.queueEvent(() -> ClockProbe.pauseDirector(true));
    frames.frameNow();
    final int count = runFor(10);
    check(count == 1, "a still screen draws the frame asked for and then none in 10 s: " + count);
    check(EngineNatives.nativeSecondsUntilFrameDue() == Float.POSITIVE_INFINITY,
        "on a still screen no frame is due: " + EngineNatives.nativeSecondsUntilFrameDue());
  }

  // The UI thread asks for frames one at a time while this thread serves: it
  // draws one frame a request and waits in between, drawing nothing.
  private void requestsFromAUiThread() throws InterruptedException {
    final Semaphore drawnOne = new Semaphore(0);
    final AtomicBoolean uiDone = new AtomicBoolean();
    final int before = drawn;
    onFrame = drawnOne::release;
    Thread uiThread = new Thread(() -> {
      for (int i = 0; i < 3; ++i) {
        frames.frameNow();
        drawnOne.acquireUninterruptibly();
      }
      uiDone.set(true);
      loop.queueEvent(() -> {});  // wakes the waiting thread to see it
    });
    uiThread.start();
    loop.serve(() -> uiDone.get() && !ui.requested, first -> drawFrame());
    uiThread.join();
    onFrame = () -> {};
    check(drawn - before == 3, "three requests from the UI thread, three frames: " + (drawn - before));
  }

  private void touchBringsAFrame() {
    // Down and up on the menu's empty corner: input, nothing set moving.
    final float[] corner = {4, HEIGHT - 4};
    loop.queueEvent(() -> EngineNatives.nativeTouchesBegin(
        new int[] {1}, new float[] {corner[0]}, new float[] {corner[1]}));
    check(runFor(1) == 0, "a touch handed over is no frame before one is asked for");
    frames.frameNow();
    loop.queueEvent(() -> EngineNatives.nativeTouchesEnd(
        new int[] {1}, new float[] {corner[0]}, new float[] {corner[1]}));
    frames.frameNow();
    final int first = steps.size();
    final int count = runFor(5);
    check(count >= 1 && count <= 3, "a touch brings its frame, then none: " + count + " in 5 s");
    // What the touch starts does not leap by the 11 s of the still screen.
    check(count >= 1 && steps.get(first) <= LONGEST_STEP,
        "the touch's frame steps a frame's time: " + (count >= 1 ? steps.get(first) : -1) + " s");
  }

  // Work posted from another thread during the wait (coins from the offers
  // wall) starts in the next step what it shows: that step is short too.
  private void postedWorkCutsTheWaitShort() throws InterruptedException {
    runFor(5);
    Thread other = new Thread(() -> OffersBridge.nativeEarnMoney(1f));
    other.start();
    other.join();
    frames.frameNow();
    final int first = steps.size();
    final int count = runFor(1);
    check(count >= 1 && steps.get(first) <= LONGEST_STEP,
        "the frame after posted work steps a frame's time: "
            + (count >= 1 ? steps.get(first) : -1) + " s");
  }

  // A timer 2.5 s away on a screen where only timers run (the music's
  // completion check among them): frames come only when one is due, and the
  // frame that ends a wait steps the whole of it, so the timer runs on time.
  private void timerBringsItsFrameOnTime() {
    loop.queueEvent(() -> {
      ClockProbe.holdSceneStill();
      ClockProbe.pauseDirector(false);
    });
    frames.frameNow();
    runFor(1);
    // Set between frames, the timer counts from the last frame: the step
    // after it advances by the time since then.
    final double setAt = lastFrameAt;
    loop.queueEvent(() -> ClockProbe.setTimer(2.5f));
    frames.frameNow();
    final int count = runFor(5);
    final float[] call = ClockProbe.timerCall();
    check(count >= 2 && count <= 5 * 2 + 4,
        "frames only when a timer is due: " + count + " frames in 5 s");
    check(call[0] >= 2.5f - TOLERANCE && call[0] < 2.5f + REFRESH,
        "the timer runs 2.5 s after it was set: after " + call[0] + " s");
    // At most a refresh late, or two where the music's check came just before.
    check(timerFrameAt - setAt >= 2.5 - TOLERANCE && timerFrameAt - setAt < 2.5 + 2 * REFRESH,
        "in a frame drawn when it was due: " + (timerFrameAt - setAt) + " s after");
  }

  // The pause event runs on the rendering thread; afterwards nothing is due.
  private void backgroundDrawsNothing() {
    loop.queueEvent(EngineNatives::nativeOnPause);
    frames.frameNow();
    final int count = runFor(10);
    check(count <= 1, "in the background no frames are due: " + count + " in 10 s");
    EngineNatives.nativeOnResume();
    frames.frameNow();
    check(runFor(1) >= 1, "the foreground brings a frame");
  }

  /** Serves requests, frames and delayed actions for that long; answers the frames drawn. */
  private int runFor(double seconds) {
    final double end = now + seconds;
    final int before = drawn;
    while (true) {
      loop.serve(() -> now >= end || !ui.requested, first -> drawFrame());
      final double next = ui.nextDue();
      if (next > end) break;
      now = Math.max(now, next);
      ui.runDue();
    }
    now = end;
    return drawn - before;
  }

  private void drawFrame() {
    ui.requested = false;
    if (lastFrameAt >= 0) now = Math.max(now, lastFrameAt + REFRESH);
    lastFrameAt = now;
    ClockProbe.setSeconds(now);
    EngineNatives.nativeRender();
    steps.add(ClockProbe.lastStep());
    ++drawn;
    onFrame.run();
    if (timerFrameAt < 0 && ClockProbe.timerCall()[0] >= 0) timerFrameAt = now;
    frames.afterFrame(EngineNatives.nativeSecondsUntilFrameDue());
  }

  private void check(boolean ok, String what) {
    checks.check(ok, what);
  }

}
