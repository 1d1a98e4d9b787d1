package org.morrow.test;

import java.nio.file.Files;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.List;
import java.util.Set;
import java.util.concurrent.atomic.AtomicInteger;
import java.util.function.BooleanSupplier;
import org.morrow.AudioPlayer;
import org.morrow.EngineNatives;
import org.morrow.Host;
import org.morrow.Lifecycle;
import org.morrow.TouchBatch;

/**
 * The game's sound as the Java host plays it: the library's sound engine calls
 * a player through the real JNI calls, recorded on the way, in one player's
 * session. The
 * launch (volumes of the settings store, every effect preloaded, a track),
 * tracks following each other, the track paused in the background and resumed
 * in the foreground, the stored volumes applied again on a later surface, the
 * volumes set with the settings dialog's sliders, the effects of a round in which a string is laid and a group vanishes, and the
 * quit, after which nothing sounds. One effect and one track are taken out of
 * the resources, as a package might lack them: each is logged and does not
 * play. Time advances one fixed frame per render call.
 *
 * <p>This class plays to a {@link FakeAudio}; a subclass plays to the phone's
 * player and adds its checks in the hooks. Argument: the resource folder.
 */
public class JvmAudioTest {
  private static final int WIDTH = 800;
  private static final int HEIGHT = 480;
  private static final float FRAME = 1f / 60;
  static final String EFFECTS = "Sounds/effects/";
  static final String ABSENT_EFFECT = EFFECTS + "tip.wav";
  static final String ABSENT_TRACK = "Sounds/music/evening-breeze.ogg";
  static final String PRESENT_TRACK = "Sounds/music/morning-perch.ogg";
  static final Set<String> ABSENT = Set.of(ABSENT_EFFECT, ABSENT_TRACK);
  private static final String ABSENT_EFFECT_LINE =
      "JavaAudioEngine: cannot load effect " + ABSENT_EFFECT + ": no such file";
  // Every effect of the sound catalogue, in the order of their names.
  private static final List<String> EFFECTS_BY_NAME =
      List.of("bonus", "button", "buy-coin", "buy-item", "item", "menu-button", "one-second",
          "page-flip", "path-vanish", "ready-go", "round-bad", "round-best", "round-good", "tip");

  private final List<String> failures = new ArrayList<>();
  private final RecordingAudio audio;
  private final Runnable endTrack;
  private final List<String> log = new ArrayList<>();

  /** Plays to `player`; `endTrack` brings the track that plays to its end. */
  protected JvmAudioTest(AudioPlayer player, Runnable endTrack) {
    audio = new RecordingAudio(player);
    this.endTrack = endTrack;
  }

  public static void main(String[] args) throws Exception {
    if (args.length != 1) {
      System.err.println("usage: JvmAudioTest RESOURCES");
      System.exit(2);
    }
    FakeAudio player = new FakeAudio(Path.of(args[0]), ABSENT);
    runAndExit(new JvmAudioTest(player, player::endTrack), args[0]);
  }

  protected static void runAndExit(JvmAudioTest test, String resources) throws Exception {
    test.run(resources);
    if (!test.failures.isEmpty()) {
      System.err.println(test.failures.size() + " check(s) failed:");
      test.failures.forEach(f -> System.err.println("  " + f));
      System.exit(1);
    }
    System.out.println("all checks passed");
  }

  // --- Hooks: what the player behind the recording did at each step.

  protected void afterLaunch() {}

  protected void afterBackground() {}

  protected void beforeRound() {}

  protected void afterRound() {}

  /** After a looped effect was played, paused, resumed and stopped: its id. */
  protected void afterEffectCalls(long effect) {}

  protected void afterQuit() {}

  private void run(String resources) throws Exception {
    Host.setAudio(audio);
    EngineNatives.load();
    Probe.load();
    Probe.captureLog();
    final Path data = Files.createTempDirectory("perch-jvm-audio-");
    EngineNatives.nativeSetPaths(resources, data.toString());
    check(Probe.makeContext(WIDTH, HEIGHT), "an offscreen drawing context");
    EngineNatives.nativeSetFixedFrameInterval(FRAME);
    Probe.setTutored(true);
    Probe.setStoredVolumes(0.25f, 0.5f);

    launchPreloadsAndStartsATrack();
    afterLaunch();
    tracksFollowEachOther();
    backgroundPausesTheTrack();
    afterBackground();
    laterSurfaceAppliesTheStoredVolumes();
    settingsDialogSetsTheVolumes();
    beforeRound();
    roundPlaysItsEffects();
    afterRound();
    effectCallsReachThePlayer();
    quitSilencesEverything();
    afterQuit();
    check(audio.threads().equals(Set.of(Thread.currentThread())),
        "every sound call comes on the rendering thread: " + audio.threads());
  }

  // --- Steps

  private void launchPreloadsAndStartsATrack() {
    check(EngineNatives.nativeInit(WIDTH, HEIGHT), "the first surface starts the game");
    Probe.seedRandom(Probe.SEED);
    List<String> expected = new ArrayList<>(List.of(
        // The engine hands its own volumes over, then the game its stored ones.
        "setBackgroundMusicVolume 1.0", "setEffectsVolume 1.0",
        "setBackgroundMusicVolume 0.25", "setEffectsVolume 0.5"));
    for (String effect : EFFECTS_BY_NAME) {
      expected.add("preloadEffect " + EFFECTS + effect + ".wav");
    }
    List<String> calls = audio.calls();
    check(calls.size() > expected.size() && calls.subList(0, expected.size()).equals(expected),
        "the launch applies the volumes and preloads every effect in the order of its name: "
            + calls);
    String first = calls.size() > expected.size() ? calls.get(expected.size()) : "";
    check(first.startsWith("playBackgroundMusic Sounds/music/"),
        "then a track starts, once through: " + first);
    check(logged(ABSENT_EFFECT_LINE) == 1,
        "an effect not in the package is logged");
    // Whichever the first track was, after a second the present one sounds.
    frames(70);
    check(PRESENT_TRACK.equals(audio.sounding()), "a track sounds: " + audio.sounding());
    checkTracks();
  }

  private void tracksFollowEachOther() {
    final int polls = audio.polls();
    final int asked = tracksAsked().size();
    frames(120);
    check(audio.polls() > polls, "whether the track still sounds is asked while it plays");
    check(tracksAsked().size() == asked, "no other track starts while one plays");
    for (int track = 0; track < 2; ++track) {
      endTrack.run();
      frames(70);
      check(PRESENT_TRACK.equals(audio.sounding()), "the next track sounds: " + audio.sounding());
    }
    check(tracksAsked().size() == asked + 4,
        "each track that ends is followed by the other (the absent one, then the present one): "
            + tracksAsked());
    checkTracks();
  }

  // The activity's pause and resume come from a UI thread while this thread
  // serves as the surface view's rendering thread: the calls still come here.
  private void backgroundPausesTheTrack() throws InterruptedException {
    audio.clear();
    final RenderLoop loop = new RenderLoop();
    final String[] inTheBackground = {"not looked"};
    final Thread ui = new Thread(() -> {
      Lifecycle.pause(loop);
      inTheBackground[0] = audio.sounding();
      Lifecycle.resume(loop);
    }, "ui");
    final AtomicInteger frames = new AtomicInteger();
    ui.start();
    loop.serve(() -> !ui.isAlive(), first -> {
      EngineNatives.nativeRender();
      frames.incrementAndGet();
    });
    ui.join();
    check(inTheBackground[0] == null, "no track sounds in the background: " + inTheBackground[0]);
    check(audio.calls().equals(List.of("pauseBackgroundMusic", "resumeBackgroundMusic")),
        "the track is paused in the background and resumed in the foreground: " + audio.calls());
    frames(60);
    check(PRESENT_TRACK.equals(audio.sounding()) && tracksAsked().isEmpty(),
        "the same track plays on: " + audio.calls());
  }

  // A later surface is what the phone's return from the background brings:
  // the volumes of the settings store apply again, whatever the player holds.
  private void laterSurfaceAppliesTheStoredVolumes() {
    Probe.setStoredVolumes(0.4f, 0.9f);
    audio.clear();
    Probe.loseContext();
    check(Probe.makeContext(WIDTH, HEIGHT), "a new drawing context");
    check(EngineNatives.nativeInit(WIDTH, HEIGHT), "a later surface carries on drawing");
    frames(1);
    check(audio.calls().equals(List.of("setBackgroundMusicVolume 0.4", "setEffectsVolume 0.9")),
        "a later surface applies the stored volumes: " + audio.calls());
  }

  // The menu's settings dialog: each slider dragged past an end sets its
  // volume as it moves, to the end's value at last.
  private void settingsDialogSetsTheVolumes() {
    tap(Probe.buttonCentre("menu.settings"), "the menu's settings button");
    check(waitFor(() -> Probe.sliderPoint("music", 0) != null, 60), "the settings dialog opens");
    frames(60);
    audio.clear();
    drag(Probe.sliderPoint("music", 0.5f), Probe.sliderPoint("music", -0.5f));
    drag(Probe.sliderPoint("effect", 0.5f), Probe.sliderPoint("effect", 1.5f));
    final List<String> calls = audio.calls();
    check(!calls.isEmpty() && calls.stream().allMatch(c -> c.startsWith("set")),
        "the sliders change the volumes only: " + calls);
    check(calls.lastIndexOf("setBackgroundMusicVolume 0.0") >= 0
            && calls.lastIndexOf("setEffectsVolume 1.0") == calls.size() - 1
            && calls.lastIndexOf("setBackgroundMusicVolume 0.0")
                   == calls.stream().filter(c -> c.startsWith("setBackground")).count() - 1,
        "music to 0 and effects to 1, each value as its slider moves: " + calls);
    tap(Probe.buttonCentre("settings.ok"), "the settings dialog's OK");
    check(waitFor(() -> Probe.sliderPoint("music", 0) == null, 120), "OK closes the dialog");
    frames(30);
  }

  // From the menu's play button to the round-over panel: one string laid
  // where it completes a group of six, then the clock runs out.
  private void roundPlaysItsEffects() {
    audio.clear();
    tap(Probe.buttonCentre("play"), "the menu's play button");
    check(waitFor(() -> "game".equals(Probe.sceneName()) && !Probe.isInTransition(), 180),
        "play starts a round: " + Probe.sceneName());
    frames(240);  // the ready-go banner
    final int beforeSlide = audio.calls().size();
    check(layAStringThatCompletesAGroup(), "a string laid where it completes a group of six");
    frames(120);
    final List<String> slide = audio.calls().subList(beforeSlide, audio.calls().size());
    check(slide.contains("playEffect " + EFFECTS + "path-vanish.wav"),
        "the group that vanishes sounds: " + slide);
    check(waitFor(Probe::roundOverShown, 60 * 60),
        "the clock runs out and the round-over panel shows");
    frames(240);
    final List<String> round = audio.calls();
    System.out.println("sound calls of a round:");
    summarise(round).forEach(line -> System.out.println("  " + line));
    for (String effect : List.of("menu-button", "ready-go", "path-vanish", "one-second")) {
      check(round.contains("playEffect " + EFFECTS + effect + ".wav"), "the round plays " + effect);
    }
    final String verdict = "playEffect " + EFFECTS + "round-(best|good|bad)\\.wav";
    check(round.stream().filter(c -> c.matches(verdict)).count() == 1,
        "the round's end plays one of its three verdicts: " + round);
    check(round.stream().noneMatch(c -> c.startsWith("preloadEffect")
                                        && !c.equals("preloadEffect " + ABSENT_EFFECT)),
        "effects loaded at the launch are not loaded again: " + round);
  }

  // What the game does not ask yet, the engine hands on all the same: effect
  // ids both ways, a looped effect, the calls on one effect and on all. An
  // effect that could not be loaded is tried (and logged) again, and does not
  // play; the id of no effect reaches nothing.
  private void effectCallsReachThePlayer() {
    final long absentLogged = logged(ABSENT_EFFECT_LINE);
    audio.clear();
    final String button = EFFECTS + "button.wav";
    final long effect = Probe.sound("playLooped", button, 0);
    check(effect > 0, "a looped effect plays: " + effect);
    for (String call : List.of("pause", "resume", "stop")) Probe.sound(call, null, effect);
    for (String call : List.of("pause", "resume", "stop")) Probe.sound(call, null, 0);
    for (String call : List.of("pauseAll", "resumeAll", "stopAll")) Probe.sound(call, null, 0);
    check(Probe.sound("play", ABSENT_EFFECT, 0) == 0, "an effect that is not there does not play");
    check(audio.calls().equals(List.of("playEffect " + button + " looped", "pauseEffect " + effect,
              "resumeEffect " + effect, "stopEffect " + effect, "pauseAllEffects",
              "resumeAllEffects", "stopAllEffects", "preloadEffect " + ABSENT_EFFECT)),
        "the effect calls reach the player with the id it gave: " + audio.calls());
    check(logged(ABSENT_EFFECT_LINE) == absentLogged + 1,
        "the effect that is not there is logged again at the next attempt");
    afterEffectCalls(effect);
    audio.throwFrom("playEffect");
    check(Probe.sound("play", button, 0) == 0, "a player that throws plays nothing");
    audio.throwFrom("");
    check(logged("Java bridge: java.lang.IllegalStateException: the sound player is broken while "
              + "calling org/morrow/HostAudio.playEffect") == 1,
        "and what it threw is logged");
    frames(30);
  }

  // Yes in the quit dialog ends the game and its sound: the player lets go of
  // everything at once, and nothing reaches it after, not even the background
  // that the activity's finish brings.
  private void quitSilencesEverything() {
    tap(Probe.buttonCentre("roundover.home"), "the round-over panel's home button");
    check(waitFor(() -> "menu".equals(Probe.sceneName()) && !Probe.isInTransition(), 240),
        "home leads to the menu");
    frames(60);
    EngineNatives.nativeBackKey(0);
    check(waitFor(() -> Probe.buttonCentre("quit.yes") != null, 60),
        "back on the menu asks to quit");
    frames(30);
    audio.clear();
    tap(Probe.buttonCentre("quit.yes"), "the quit dialog's yes");
    check(waitFor(Probe::directorEnded, 60), "yes ends the game");
    final List<String> atTheQuit = audio.calls();
    check(!atTheQuit.isEmpty() && atTheQuit.get(atTheQuit.size() - 1).equals("release")
              && atTheQuit.indexOf("release") == atTheQuit.size() - 1,
        "the quit releases the player once, last: " + atTheQuit);
    check(audio.sounding() == null, "no track sounds after the quit");
    final int polls = audio.polls();
    frames(60);
    EngineNatives.nativeOnPause();
    frames(30);
    EngineNatives.nativeOnResume();
    frames(60);
    check(audio.calls().equals(atTheQuit) && audio.polls() == polls,
        "nothing reaches the player after the quit: " + audio.calls());
  }

  // --- Driving

  // Four empty cells in a row beside two cells of another row: the string and
  // those two cells are made orange, and the string is slid over the four.
  private boolean layAStringThatCompletesAGroup() {
    final int[] board = Probe.boardColors();
    final int width = Probe.boardWidth();
    if (board == null || width < 4) return false;
    final int height = board.length / width;
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x + 3 < width; ++x) {
        final int first = y * width + x;
        boolean empty = true;
        for (int i = 0; i < 4; ++i) empty &= board[first + i] < 0;
        if (!empty) continue;
        final int beside = y + 1 < height ? y + 1 : y - 1;
        Probe.setBoardColor(x, beside, 0);
        Probe.setBoardColor(x + 1, beside, 0);
        Probe.setStringColors(0);
        frames(1);
        slide(x, y);
        return true;
      }
    }
    return false;
  }

  private static void slide(int x, int y) {
    float[] start = Probe.cellCentre(x, y);
    touch(EngineNatives::nativeTouchesBegin, start);
    frames(1);
    for (int i = 1; i < 4; ++i) {
      touch(EngineNatives::nativeTouchesMove, Probe.cellCentre(x + i, y));
      frames(1);
    }
    touch(EngineNatives::nativeTouchesEnd, Probe.cellCentre(x + 3, y));
    frames(1);
  }

  private static void touch(TouchBatch.Sink phase, float[] point) {
    phase.send(new int[] {1}, new float[] {point[0]}, new float[] {point[1]});
  }

  // A finger down at `from`, moved in four steps to `to`, and up there.
  private void drag(float[] from, float[] to) {
    if (from == null || to == null) {
      check(false, "the slider is on the screen");
      return;
    }
    touch(EngineNatives::nativeTouchesBegin, from);
    frames(1);
    for (int step = 1; step <= 4; ++step) {
      final float part = step / 4f;
      touch(EngineNatives::nativeTouchesMove, new float[] {
          from[0] + (to[0] - from[0]) * part, from[1] + (to[1] - from[1]) * part});
      frames(1);
    }
    touch(EngineNatives::nativeTouchesEnd, to);
    frames(1);
  }

  private void tap(float[] point, String what) {
    if (point == null) {
      check(false, what + " is on the screen");
      return;
    }
    touch(EngineNatives::nativeTouchesBegin, point);
    frames(1);
    touch(EngineNatives::nativeTouchesEnd, point);
    frames(1);
  }

  private static void frames(int count) {
    for (int i = 0; i < count; ++i) EngineNatives.nativeRender();
  }

  private static boolean waitFor(BooleanSupplier condition, int maxFrames) {
    for (int i = 0; i < maxFrames && !condition.getAsBoolean(); ++i) frames(1);
    return condition.getAsBoolean();
  }

  // --- Readings

  private List<String> tracksAsked() {
    List<String> tracks = new ArrayList<>();
    for (String call : audio.calls()) {
      if (call.startsWith("playBackgroundMusic ")) tracks.add(call.substring(20));
    }
    return tracks;
  }

  // Tracks never repeat, each is asked once through, and each request of the
  // absent one was logged.
  private void checkTracks() {
    final List<String> tracks = tracksAsked();
    for (int i = 1; i < tracks.size(); ++i) {
      check(!tracks.get(i).equals(tracks.get(i - 1)), "no track twice in a row: " + tracks);
    }
    check(tracks.stream().allMatch(t -> t.equals(PRESENT_TRACK) || t.equals(ABSENT_TRACK)),
        "tracks of the catalogue, once through each: " + tracks);
    final long absent = tracks.stream().filter(ABSENT_TRACK::equals).count();
    check(logged("JavaAudioEngine: cannot load music " + ABSENT_TRACK + ": no such file") == absent,
        "each request of the absent track is logged (" + absent + ")");
  }

  // How often this line was logged so far.
  private long logged(String line) {
    log.addAll(Arrays.asList(Probe.takeLog()));
    return log.stream().filter(line::equals).count();
  }

  // The calls with repeats of one call in a row folded into one line.
  protected static List<String> summarise(List<String> calls) {
    List<String> lines = new ArrayList<>();
    for (int i = 0; i < calls.size();) {
      int j = i;
      while (j < calls.size() && calls.get(j).equals(calls.get(i))) ++j;
      lines.add(calls.get(i) + (j - i > 1 ? " (x" + (j - i) + ")" : ""));
      i = j;
    }
    return lines;
  }

  protected void check(boolean ok, String what) {
    if (!ok) failures.add(what);
  }
}
