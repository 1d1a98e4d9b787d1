package org.morrow.test;

import java.nio.file.Files;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.List;
import java.util.concurrent.CountDownLatch;
import java.util.concurrent.atomic.AtomicBoolean;
import java.util.concurrent.atomic.AtomicInteger;
import java.util.function.BooleanSupplier;
import org.morrow.EngineNatives;
import org.morrow.Host;
import org.morrow.Lifecycle;
import org.morrow.OffersBridge;
import org.morrow.TouchBatch;

/**
 * The native library driven from a real JVM, as the host app's renderer drives
 * it: this thread stands in for the rendering thread, with an offscreen
 * drawing context made current by the probe library. Time advances one fixed
 * frame per render call. The steps run in order, as one player's session:
 * start, a lost context, the app to the background and back from a UI thread
 * (this thread then serving as the surface view's rendering thread, see
 * {@link RenderLoop}), again with the context lost while away, a round begun from the menu, touches, host calls,
 * the process killed in the background (a fresh process of this class resumes
 * the round), a held back key, coins from other threads, the round to its end and the
 * files it leaves, the store, the quit that ends it all, and a new activity
 * started in the process that the quit left behind.
 *
 * <p>Arguments: the resource folder, and "with-activity" or "without-activity"
 * (whether org.morrow.TarrowActivity is on the class path, so whether the
 * game's host calls reach Java or fall back to their defaults), or
 * "from-package": with the activity, the folder packed into an .apk-like zip
 * whose assets the library reads through the activity's asset source, given no
 * resource folder.
 */
public final class JvmHostTest {
  private static final int WIDTH = 800;
  private static final int HEIGHT = 480;
  private static final float FRAME = 1f / 60;
  // Small enough that nothing visible moves between two frames.
  private static final float FROZEN = 1e-6f;

  private final List<String> failures = new ArrayList<>();
  private final RecordingServices host = new RecordingServices();
  private final boolean withActivity;
  private final boolean fromPackage;
  private String resources;
  private Path data;

  // The mode of the fresh process started while this one is in the background.
  private static final String RESUMED = "resume-in-a-fresh-process";
  private static final String ROUND_LINE = "resumed round: ";

  private JvmHostTest(String mode) {
    this.withActivity = !mode.equals("without-activity");
    this.fromPackage = mode.equals("from-package");
  }

  public static void main(String[] args) throws Exception {
    if (args.length == 3 && args[1].equals(RESUMED)) {
      System.exit(resumeInAFreshProcess(args[0], args[2]) ? 0 : 1);
    }
    if (args.length != 2) {
      System.err.println("usage: JvmHostTest RESOURCES with-activity|without-activity|from-package");
      System.exit(2);
    }
    JvmHostTest test = new JvmHostTest(args[1]);
    test.run(args[0]);
    if (!test.failures.isEmpty()) {
      System.err.println(test.failures.size() + " check(s) failed:");
      test.failures.forEach(f -> System.err.println("  " + f));
      System.exit(1);
    }
    System.out.println("all checks passed (" + args[1] + ")");
  }

  private void run(String resources) throws Exception {
    check(activityPresent() == withActivity, "the host activity is on the class path: " + withActivity);
    Host.setServices(host);
    data = Files.createTempDirectory("perch-jvm-");
    this.resources =
        fromPackage ? ResourcePackage.buildForThisRun(Path.of(resources)).toString() : resources;
    EngineNatives.load();
    Probe.load();
    setPaths(this.resources, data.toString());
    check(!fromPackage || AssetProbe.resourceFolders().length == 0,
        "the library reads no resource folder: " + Arrays.toString(AssetProbe.resourceFolders()));
    check(Probe.makeContext(WIDTH, HEIGHT), "an offscreen drawing context");
    EngineNatives.nativeSetFixedFrameInterval(FRAME);
    Probe.setTutored(true);

    start();
    contextLoss();
    backgroundAndBackFromTheUiThread();
    contextLostInTheBackground();
    playFromMenu();
    slideLaysAString();
    if (withActivity) {
      pausedRoundShowsAnAdAndResumingHidesIt();
      aThrowingHostMethodLeavesNoPendingException();
      touchesAndKeysThroughTheActivity();
    } else {
      check(host.calls().isEmpty(), "without the activity no call reaches Java: " + host.calls());
    }
    killedInTheBackgroundResumesInAFreshProcess();
    heldBackKeyPausesOnce();
    coinsFromOtherThreads();
    roundToItsEnd();
    homeToTheMenu();
    if (withActivity) storeEarnButtonOpensTheOffersWall();
    quitEndsTheApp();
    aNewActivityInTheSameProcessStartsAgain();
  }

  private static boolean activityPresent() {
    try {
      Class.forName("org.morrow.TarrowActivity", false, JvmHostTest.class.getClassLoader());
      return true;
    } catch (ClassNotFoundException | LinkageError e) {
      return false;
    }
  }

  // --- Steps

  private void start() {
    check(Probe.application() == 0, "no application before the first surface");
    check(EngineNatives.nativeInit(WIDTH, HEIGHT), "the first surface starts the game");
    Probe.seedRandom(Probe.SEED);
    check(Probe.application() != 0, "an application runs");
    frames(90);
    check("menu".equals(Probe.sceneName()), "the game opens on the menu: " + Probe.sceneName());
    check(distinctColours(Probe.readPixels()) > 50, "frames are drawn with content");
  }

  private void contextLoss() {
    final long app = Probe.application();
    final int foreground = Probe.foregroundEvents();
    EngineNatives.nativeSetFixedFrameInterval(FROZEN);
    frames(2);
    final int[] before = Probe.readPixels();
    Probe.loseContext();
    check(Probe.makeContext(WIDTH, HEIGHT), "a new drawing context");
    check(EngineNatives.nativeInit(WIDTH, HEIGHT), "a later surface carries on drawing");
    check(Probe.application() == app, "a later surface starts no second application");
    check(
        Probe.foregroundEvents() == foreground + 1,
        "a later surface posts event_come_to_foreground once");
    frames(1);
    final int[] after = Probe.readPixels();
    // The menu's wind particles move a few pixels even in frozen time; a
    // picture not made again would blank thousands.
    final int changed = differing(before, after);
    check(changed >= 0 && changed <= WIDTH * HEIGHT / 1000,
        "the frame after the lost context matches the one before (" + changed + " pixels differ)");
    EngineNatives.nativeSetFixedFrameInterval(FRAME);
  }

  // The activity's pause and resume on a UI thread while this thread draws
  // continuously, as GLSurfaceView's does (the pause may come mid-frame). The
  // first frame after the resume is drawn before the UI thread goes on: the
  // foreground must be handled by then, or that frame steps nothing and a
  // swapped surface shows an undefined (black) buffer.
  private void backgroundAndBackFromTheUiThread() throws InterruptedException {
    EngineNatives.nativeSetFixedFrameInterval(FROZEN);
    frames(2);
    final int[] before = Probe.readPixels();
    final FirstFrameBack back = pauseAndResumeFromAUiThread(new RenderLoop());
    check(back.steps == 1 && back.drew,
        "the first frame after the foreground steps and draws (steps " + back.steps + ", drew "
            + back.drew + ")");
    final int changed = differing(before, back.pixels);
    check(changed >= 0 && changed <= WIDTH * HEIGHT / 1000,
        "the first frame after the foreground matches the last before (" + changed + " pixels differ)");
    frames(1);
    check(Probe.drewLastFrame(), "frames go on after the foreground");
    EngineNatives.nativeSetFixedFrameInterval(FRAME);
  }

  // A surface view that does not keep its context through a pause: the
  // rendering thread's context goes once it stops drawing and a new one is
  // made, with the renderer's new surface, before its first frame back, while
  // the UI thread pauses and resumes. Everything the old context held is made
  // again in the new one and the first frame back shows what the last showed.
  private void contextLostInTheBackground() throws InterruptedException {
    EngineNatives.nativeSetFixedFrameInterval(FROZEN);
    frames(2);
    final int[] before = Probe.readPixels();
    final long app = Probe.application();
    final int foreground = Probe.foregroundEvents();
    final boolean[] made = {false};
    final FirstFrameBack back = pauseAndResumeFromAUiThread(new RenderLoop(new RenderLoop.Surface() {
      @Override
      public void destroyed() {
        Probe.loseContext();
      }

      @Override
      public void created() {
        made[0] = Probe.makeContext(WIDTH, HEIGHT) && EngineNatives.nativeInit(WIDTH, HEIGHT);
      }
    }));
    check(made[0], "a new context and surface on the rendering thread carry on drawing");
    check(Probe.application() == app, "the new surface starts no second application");
    check(Probe.foregroundEvents() == foreground + 1,
        "the new surface posts event_come_to_foreground once: "
            + (Probe.foregroundEvents() - foreground));
    check(back.drew, "the first frame in the new context draws");
    final int changed = differing(before, back.pixels);
    check(changed >= 0 && changed <= WIDTH * HEIGHT / 1000,
        "the first frame in the new context matches the last in the old (" + changed
            + " pixels differ)");
    EngineNatives.nativeSetFixedFrameInterval(FRAME);
  }

  // What the first frame after a resume did.
  private static final class FirstFrameBack {
    long steps = -1;
    boolean drew;
    int[] pixels;
  }

  // A UI thread pauses and resumes the app while this thread serves `loop`;
  // the pause comes while a frame is drawn.
  private static FirstFrameBack pauseAndResumeFromAUiThread(RenderLoop loop)
      throws InterruptedException {
    final CountDownLatch drawing = new CountDownLatch(1);
    final FirstFrameBack back = new FirstFrameBack();
    fromAUiThread(loop, () -> {
      awaitUninterrupted(drawing);
      Lifecycle.pause(loop);
      Lifecycle.resume(loop);
    }, first -> {
      if (drawing.getCount() > 0) {
        drawing.countDown();
        loop.awaitQueuedEvent();
      }
      final long steps = Probe.directorSteps();
      EngineNatives.nativeRender();
      if (first) {
        back.steps = Probe.directorSteps() - steps;
        back.drew = Probe.drewLastFrame();
        back.pixels = Probe.readPixels();
      }
    });
    return back;
  }

  private void playFromMenu() {
    tap(Probe.buttonCentre("play"), "the menu's play button");
    check(waitFor(() -> "game".equals(Probe.sceneName()) && !Probe.isInTransition(), 180),
        "play starts a round: " + Probe.sceneName());
    frames(240);  // the ready-go banner
  }

  private void slideLaysAString() throws InterruptedException {
    int[] cells = fourEmptyCellsInARow();
    if (cells == null) {
      check(false, "four empty cells in a row on the new board");
      return;
    }
    final int width = Probe.boardWidth();
    float[][] points = new float[4][];
    for (int i = 0; i < 4; ++i) {
      points[i] = Probe.cellCentre(cells[i] % width, cells[i] / width);
    }
    // From a UI thread, as the activity hands touches over: copied into a
    // batch there, sent by an event queued to the rendering thread.
    EngineNatives.nativeSetFixedFrameInterval(FROZEN);
    final RenderLoop loop = new RenderLoop();
    fromAUiThread(loop, () -> {
      handOver(loop, Phase.BEGIN, points[0]);
      for (int i = 1; i < 4; ++i) handOver(loop, Phase.MOVE, points[i]);
      handOver(loop, Phase.END, points[3]);
    }, first -> EngineNatives.nativeRender());
    EngineNatives.nativeSetFixedFrameInterval(FRAME);
    frames(1);
    int[] board = Probe.boardColors();
    int filled = 0;
    for (int cell : cells) {
      if (board[cell] >= 0) ++filled;
    }
    check(filled == 4, "a slide over four empty cells lays the string there (" + filled + " of 4)");
  }

  private void touchesAndKeysThroughTheActivity() throws Exception {
    final ActivitySteps steps = (ActivitySteps) Class.forName("org.morrow.test.ActivityDriver")
        .getDeclaredConstructor().newInstance();
    steps.touchesAndKeysThroughTheActivity(this::check);
  }

  // The app goes to the background from the UI thread, and a fresh process
  // (what the next start is after a kill) starts on the same data folder: its
  // menu offers to resume, and the round comes back as it was.
  private void killedInTheBackgroundResumesInAFreshProcess() throws Exception {
    EngineNatives.nativeSetFixedFrameInterval(FROZEN);
    final RenderLoop loop = new RenderLoop();
    final String[] resumed = {null};
    fromAUiThread(loop, () -> {
      Lifecycle.pause(loop);
      resumed[0] = roundOfAFreshProcess();
      Lifecycle.resume(loop);
    }, first -> EngineNatives.nativeRender());
    // Paused in the background: nothing has moved since the save.
    final String here = roundLine();
    check(here.equals(resumed[0]),
        "a fresh process resumes the round as it was at the background:\n    here  " + here
            + "\n    fresh " + resumed[0]);
    EngineNatives.nativeSetFixedFrameInterval(FRAME);
    tap(Probe.buttonCentre("pause.resume"), "the pause layer's resume button");
    frames(60);
  }

  // The words that start a program of the library's architecture: in a cross
  // build the emulator's (the property perch.emulator), else none.
  private static List<String> emulatorWords() {
    String words = System.getProperty("perch.emulator", "").trim();
    return words.isEmpty() ? List.of() : Arrays.asList(words.split("\\s+"));
  }

  private String roundOfAFreshProcess() {
    try {
      Path out = Files.createTempFile("perch-jvm-resumed-", ".txt");
      List<String> command = new ArrayList<>(emulatorWords());
      command.addAll(List.of(
          Path.of(System.getProperty("java.home"), "bin", "java").toString(), "-Xcheck:jni",
          "-Djava.library.path=" + System.getProperty("java.library.path"),
          "-cp", System.getProperty("java.class.path"), JvmHostTest.class.getName(),
          resources, RESUMED, data.toString()));
      ProcessBuilder builder = new ProcessBuilder(command);
      builder.redirectErrorStream(true).redirectOutput(out.toFile());
      final int status = builder.start().waitFor();
      List<String> lines = Files.readAllLines(out);
      Files.delete(out);
      // Its output joins this one's, where the test's JNI checks read it.
      lines.forEach(line -> System.out.println("  fresh process: " + line));
      check(status == 0, "the fresh process ran its checks: status " + status);
      return lines.stream().filter(l -> l.startsWith(ROUND_LINE)).findFirst().orElse(null);
    } catch (Exception e) {
      check(false, "the fresh process ran: " + e);
      return null;
    }
  }

  // The fresh process: a first start on the given data folder, the menu's
  // resume, and the round it brings back printed as one line.
  private static boolean resumeInAFreshProcess(String resources, String data) {
    JvmHostTest test = new JvmHostTest("without-activity");
    EngineNatives.load();
    Probe.load();
    setPaths(resources, data);
    test.check(Probe.makeContext(WIDTH, HEIGHT), "an offscreen drawing context");
    EngineNatives.nativeSetFixedFrameInterval(FRAME);
    Probe.setTutored(true);
    test.check(EngineNatives.nativeInit(WIDTH, HEIGHT), "the first surface starts the game");
    Probe.seedRandom(Probe.SEED);
    test.check(waitFor(() -> "menu".equals(Probe.sceneName()) && !Probe.isInTransition(), 120),
        "the game opens on the menu");
    frames(30);
    test.check(Probe.buttonCentre("menu.resume") != null, "the menu offers to resume");
    test.tap(Probe.buttonCentre("menu.resume"), "the menu's resume button");
    test.check(waitFor(() -> "game".equals(Probe.sceneName()), 60), "resume opens the round");
    System.out.println(roundLine());
    test.failures.forEach(f -> System.err.println("fresh process: " + f));
    return test.failures.isEmpty();
  }

  private static String roundLine() {
    return ROUND_LINE + "board " + Arrays.toString(Probe.boardColors()) + " clock, score, string "
        + Arrays.toString(Probe.roundFacts());
  }

  private void pausedRoundShowsAnAdAndResumingHidesIt() {
    host.clear();
    EngineNatives.nativeOnPause();
    EngineNatives.nativeOnResume();
    frames(30);
    List<String> calls = host.calls();
    check(calls.contains("showAd"), "a round paused in the background shows an ad: " + calls);
    int channel = calls.indexOf("getChannelName");
    check(channel >= 0 && channel < calls.indexOf("showAd"),
        "the channel is asked before the first ad: " + calls);
    check(calls.contains("getOnlineValue csa"), "the ads switch reads \"csa\": " + calls);
    tap(Probe.buttonCentre("pause.resume"), "the pause layer's resume button");
    frames(60);
    calls = host.calls();
    check(calls.lastIndexOf("hideAd") > calls.indexOf("showAd"),
        "the pause layer's removal hides the ad: " + calls);
  }

  private void aThrowingHostMethodLeavesNoPendingException() {
    host.throwFrom("showAd");
    try {
      EngineNatives.nativeOnPause();
      EngineNatives.nativeOnResume();
      frames(30);
    } catch (Throwable thrown) {
      check(false, "an exception thrown by a host method reached Java: " + thrown);
    }
    host.throwFrom("");
    check(host.calls().contains("showAd"), "the throwing method was called");
    tap(Probe.buttonCentre("pause.resume"), "the pause layer's resume button");
    frames(60);
    check(Probe.buttonCentre("pause.resume") == null, "the round plays on after the throw");
  }

  private void coinsFromOtherThreads() throws InterruptedException {
    float base = Probe.coins();
    Thread early = new Thread(() -> {
      for (int i = 0; i < 5; ++i) OffersBridge.nativeEarnMoney(1f);
    });
    early.start();
    early.join();
    check(Probe.coins() == base, "coins from another thread wait for the rendering thread");
    frames(1);
    check(Probe.coins() == base + 5, "and are credited at the next frame: " + (Probe.coins() - base));

    base = Probe.coins();
    List<Thread> threads = new ArrayList<>();
    for (int t = 0; t < 4; ++t) {
      Thread thread = new Thread(() -> {
        for (int i = 0; i < 1000; ++i) OffersBridge.nativeEarnMoney(1f);
      });
      threads.add(thread);
      thread.start();
    }
    while (threads.stream().anyMatch(Thread::isAlive)) frames(1);
    for (Thread thread : threads) thread.join();
    frames(1);
    check(Probe.coins() == base + 4000,
        "4 threads x 1000 coins while frames run credit exactly 4000: " + (Probe.coins() - base));

    base = Probe.coins();
    for (float refused : new float[] {Float.NaN, Float.POSITIVE_INFINITY, -3f, 2e6f}) {
      OffersBridge.nativeEarnMoney(refused);
    }
    frames(1);
    check(Probe.coins() == base, "amounts not finite, negative or too large are refused");
  }

  private void roundToItsEnd() {
    check(waitFor(Probe::roundOverShown, 60 * 60), "the clock runs out and the round-over panel shows");
    frames(120);
    check(!Probe.savedRoundLoadable(), "the round over leaves no round to resume");
    // A round that scored nothing adds nothing to the history, so only its
    // readability is certain here; the coins of the offers wall are.
    check(Probe.scoresRecorded() >= 0, "the score history file reads back");
    check(Probe.coinsOnDisk() == Probe.coins(),
        "the inventory file holds the coins: " + Probe.coinsOnDisk() + " of " + Probe.coins());
  }

  // The platform repeats a held key; only its first press counts.
  private void heldBackKeyPausesOnce() {
    check(Probe.pauseLayers() == 0, "no pause layer before the back key");
    for (int repeat = 0; repeat < 4; ++repeat) {
      EngineNatives.nativeBackKey(repeat);
      frames(5);
      check(Probe.pauseLayers() == 1,
          "a held back key (repeat " + repeat + ") leaves one pause layer: " + Probe.pauseLayers());
    }
    EngineNatives.nativeMenuKey(1);
    frames(5);
    check(Probe.pauseLayers() == 1, "a repeat of the menu key changes nothing");
    EngineNatives.nativeBackKey(0);
    check(waitFor(() -> Probe.pauseLayers() == 0, 120), "a new press of the back key resumes");
    frames(30);
  }

  private void homeToTheMenu() {
    tap(Probe.buttonCentre("roundover.home"), "the round-over panel's home button");
    check(waitFor(() -> "menu".equals(Probe.sceneName()) && !Probe.isInTransition(), 240),
        "home leads to the menu");
    frames(60);
  }

  // Yes in the quit dialog: the host is asked to finish once (a host without
  // the method is not reached), and the frames called meanwhile by the host's
  // renderer step and draw nothing.
  private void quitEndsTheApp() {
    final AtomicInteger finishes = new AtomicInteger();
    Host.setFinisher(finishes::incrementAndGet);
    EngineNatives.nativeBackKey(0);
    check(waitFor(() -> Probe.buttonCentre("quit.yes") != null, 60), "back on the menu asks to quit");
    frames(30);
    tap(Probe.buttonCentre("quit.yes"), "the quit dialog's yes");
    check(waitFor(Probe::directorEnded, 60), "yes ends the game");
    final long steps = Probe.directorSteps();
    final int[] last = Probe.readPixels();
    frames(30);
    check(finishes.get() == (withActivity ? 1 : 0),
        "yes asks the host to finish " + (withActivity ? "once" : "never") + ": " + finishes.get());
    check(Probe.directorSteps() == steps, "no frame is stepped after the quit");
    check(differing(last, Probe.readPixels()) == 0, "no frame is drawn after the quit");
    Host.setFinisher(null);
  }

  // Android may keep the process once the activity has finished; the next
  // launch makes a new activity there, with a new surface view and context,
  // and finds the library already loaded with its game ended.
  private void aNewActivityInTheSameProcessStartsAgain() {
    Probe.loseContext();
    check(Probe.makeContext(WIDTH, HEIGHT), "a drawing context for the new activity");
    setPaths(resources, data.toString());
    check(EngineNatives.nativeInit(WIDTH, HEIGHT), "the new activity's first surface draws");
    Probe.seedRandom(Probe.SEED);
    frames(90);
    check("menu".equals(Probe.sceneName()) && !Probe.directorEnded(),
        "the new activity opens on the menu: " + Probe.sceneName());
    check(distinctColours(Probe.readPixels()) > 50, "the new activity's frames have content");
    tap(Probe.buttonCentre("play"), "the new activity's play button");
    check(waitFor(() -> "game".equals(Probe.sceneName()) && !Probe.isInTransition(), 180),
        "and a round can be played in it: " + Probe.sceneName());
  }

  private void storeEarnButtonOpensTheOffersWall() {
    tap(Probe.buttonCentre("menu.store"), "the menu's store button");
    check(waitFor(() -> Probe.buttonCentre("store.earn") != null, 240), "the store opens");
    frames(60);
    host.clear();
    tap(Probe.buttonCentre("store.earn"), "the store's earn button");
    frames(60);
    check(host.calls().contains("showOffers"), "the earn button opens the offers wall: " + host.calls());
    tap(Probe.buttonCentre("store.back"), "the store's back button");
    check(waitFor(() -> "menu".equals(Probe.sceneName()) && !Probe.isInTransition()
                      && Probe.buttonCentre("store.earn") == null, 240),
        "back leads from the store to the menu");
    frames(60);
  }

  // --- Driving

  // A resource folder, or a package (".apk"): its assets are installed as the
  // activity does, and the library is given no folder.
  private static void setPaths(String resources, String data) {
    if (resources.endsWith(".apk")) {
      try {
        Class.forName("org.morrow.test.PackageAssetsTest")
            .getMethod("install", String.class)
            .invoke(null, resources);
      } catch (ReflectiveOperationException e) {
        throw new IllegalStateException("the package's assets cannot be installed", e);
      }
      EngineNatives.nativeSetPaths(null, data);
    } else {
      EngineNatives.nativeSetPaths(resources, data);
    }
  }

  private enum Phase { BEGIN, MOVE, END }

  private static TouchBatch.Sink sink(Phase phase) {
    switch (phase) {
      case BEGIN:
        return EngineNatives::nativeTouchesBegin;
      case MOVE:
        return EngineNatives::nativeTouchesMove;
      default:
        return EngineNatives::nativeTouchesEnd;
    }
  }

  private static void touch(Phase phase, int id, float[] point) {
    sink(phase).send(new int[] {id}, new float[] {point[0]}, new float[] {point[1]});
  }

  // On the UI thread: finger 0 at the point, for the rendering thread.
  private static void handOver(RenderLoop loop, Phase phase, float[] point) {
    final TouchBatch batch = new TouchBatch(1).add(0, point[0], point[1]);
    final TouchBatch.Sink sink = sink(phase);
    loop.queueEvent(() -> batch.sendTo(sink));
  }

  // Runs `ui` on a thread of its own, the activity's UI thread, while this
  // thread serves the loop as the surface view's rendering thread, until the
  // UI thread is done.
  private static void fromAUiThread(RenderLoop loop, Runnable ui, RenderLoop.Frame frame)
      throws InterruptedException {
    final AtomicBoolean done = new AtomicBoolean();
    Thread thread = new Thread(() -> {
      ui.run();
      done.set(true);
    }, "ui");
    thread.start();
    loop.serve(done::get, frame);
    thread.join();
  }

  private void tap(float[] point, String what) {
    if (point == null) {
      check(false, what + " is on the screen");
      return;
    }
    touch(Phase.BEGIN, 1, point);
    frames(1);
    touch(Phase.END, 1, point);
    frames(1);
  }

  private static void frames(int count) {
    for (int i = 0; i < count; ++i) EngineNatives.nativeRender();
  }

  private static boolean waitFor(BooleanSupplier condition, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
      if (condition.getAsBoolean()) return true;
      frames(1);
    }
    return condition.getAsBoolean();
  }

  private static void awaitUninterrupted(CountDownLatch latch) {
    try {
      latch.await();
    } catch (InterruptedException e) {
      Thread.currentThread().interrupt();
      throw new IllegalStateException("interrupted", e);
    }
  }

  private static int[] fourEmptyCellsInARow() {
    int[] board = Probe.boardColors();
    final int width = Probe.boardWidth();
    if (board == null || width < 4) return null;
    for (int y = 0; y < board.length / width; ++y) {
      for (int x = 0; x + 3 < width; ++x) {
        int first = y * width + x;
        if (board[first] < 0 && board[first + 1] < 0 && board[first + 2] < 0 && board[first + 3] < 0) {
          return new int[] {first, first + 1, first + 2, first + 3};
        }
      }
    }
    return null;
  }

  private static int distinctColours(int[] pixels) {
    return pixels == null ? 0 : (int) Arrays.stream(pixels).distinct().limit(1000).count();
  }

  private static int differing(int[] a, int[] b) {
    if (a == null || b == null || a.length != b.length) return -1;
    int count = 0;
    for (int i = 0; i < a.length; ++i) {
      if (a[i] != b[i]) ++count;
    }
    return count;
  }

  private void check(boolean ok, String what) {
    if (!ok) failures.add(what);
  }
}
