package org.morrow.test;

import java.nio.file.Files;
import java.util.TreeMap;
import org.morrow.EngineNatives;

/**
 * Frames drawn only where the back buffer differs from them, as on a window
 * surface that reports its buffer age: a played stretch (the menu, play, the
 * fade into the round, its banner, strings slid and scored, the background and
 * back) through a stand-in swap chain ({@link SwapChainProbe}) whose buffers
 * come back after one to five swaps or new. Every frame must equal the same scene drawn whole, pixel
 * for pixel, and change nothing outside the damage it gave before drawing.
 *
 * <p>Argument: the resource folder.
 */
public final class EglFramesTest {
  private static final int WIDTH = 800;
  private static final int HEIGHT = 480;
  private static final int FRAMES = 1200;
  // The first frame back comes when the chain hands back the buffer just
  // shown (kHandOuts in SwapChain.cpp, every 16 swaps from the 6th): one of the
  // undrawn ones, whose content is older than its age says. (The pause layer
  // that comes back with the round is drawn whole, so that frame would be
  // right even with the undrawn frames taken for drawn; the renderer's test
  // of forgetDrawnFrames covers the rule.)
  private static final int BACKGROUND_AT = 802;
  private static final int UNDRAWN = 4;

  private final Checks checks = new Checks();

  private EglFramesTest() {}

  public static void main(String[] args) throws Exception {
    EglFramesTest test = new EglFramesTest();
    test.run(args[0]);
    test.checks.finish();
  }


  private void run(String resources) throws Exception {
    EngineNatives.load();
    Probe.load();
    EngineNatives.nativeSetPaths(resources, Files.createTempDirectory("perch-egl-").toString());
    check(Probe.makeContext(WIDTH, HEIGHT), "an offscreen drawing context");
    SwapChainProbe.useSwapChain(WIDTH, HEIGHT, true);
    EngineNatives.nativeSetFixedFrameInterval(1f / 60);
    Probe.setTutored(true);
    check(EngineNatives.nativeInit(WIDTH, HEIGHT), "the first surface starts the game");
    Probe.seedRandom(Probe.SEED);

    final TreeMap<Integer, Integer> partialByAge = new TreeMap<>();
    final TreeMap<Integer, Integer> framesByAge = new TreeMap<>();
    int wrongFrames = 0;
    int outsideDamage = 0;
    int drawn = 0;
    float bestScore = 0;
    boolean sawTransition = false;
    boolean sawRound = false;
    for (int frame = 0; frame < FRAMES; ++frame) {
      // Mid-round the app goes to the background for a few frames, which the
      // host swaps undrawn (the buffers then hold nothing the renderer drew
      // last), and comes back.
      if (frame == BACKGROUND_AT) EngineNatives.nativeOnPause();
      if (frame == BACKGROUND_AT + UNDRAWN) EngineNatives.nativeOnResume();
      SwapChainProbe.playStep(false);
      EngineNatives.nativeRender();
      final float[] facts = SwapChainProbe.checkAndSwap();
      if (facts[0] < 0) continue;
      ++drawn;
      final int age = (int) facts[2];
      framesByAge.merge(age, 1, Integer::sum);
      if (facts[3] < 1) partialByAge.merge(age, 1, Integer::sum);
      if (facts[0] != 0 && wrongFrames++ < 5) {
        check(false, "frame " + frame + " (age " + age + ", " + Probe.sceneName() + ") differs from"
            + " the whole frame in " + (int) facts[0] + " pixels");
      }
      if (facts[1] != 0 && outsideDamage++ < 5) {
        check(false, "frame " + frame + " changed " + (int) facts[1] + " pixels outside its damage");
      }
      sawTransition |= Probe.isInTransition();
      final float[] round = Probe.roundFacts();
      if (round != null) {
        sawRound = true;
        bestScore = Math.max(bestScore, round[2]);
      }
    }
    System.out.println("frames drawn " + drawn + " by age " + framesByAge + ", drawn in part "
        + partialByAge + "; moves " + SwapChainProbe.movesPlayed(false) + ", best score " + bestScore);
    check(drawn == FRAMES - UNDRAWN,
        "every call but the background's drew a frame (" + drawn + " of " + FRAMES + ")");
    check(wrongFrames == 0, "no frame differs from the whole frame (" + wrongFrames + " did)");
    check(outsideDamage == 0, "no frame drew outside its damage (" + outsideDamage + " did)");
    for (int age = 0; age <= 3; ++age) {
      check(framesByAge.getOrDefault(age, 0) > 0, "frames drawn into buffers of age " + age);
    }
    // Buffers two and three swaps old are drawn in part, not whole.
    for (int age = 2; age <= 3; ++age) {
      check(partialByAge.getOrDefault(age, 0) > FRAMES / 20,
          "frames drawn in part into buffers of age " + age + ": " + partialByAge);
    }
    check(sawTransition && sawRound, "the run went through a transition into a round");
    check(SwapChainProbe.movesPlayed(false) > 3 && bestScore > 0,
        "strings were slid and scored (moves " + SwapChainProbe.movesPlayed(false) + ", score "
            + bestScore + ")");
  }

  private void check(boolean ok, String what) {
    checks.check(ok, what);
  }

}
