package org.morrow.test;

import java.nio.file.Files;
import java.nio.file.Path;
import org.morrow.EngineNatives;

/**
 * Figures of the library as the JVM drives it (a benchmark: it reports, it
 * checks nothing): the time from loading the library to the first frame
 * drawn, then the CPU time per frame of the menu at rest and of a round that
 * an automatic player scores in (at a finger's speed, as the desktop
 * program's --autoplay), each with frames drawn in part into a steady swap
 * chain ({@link SwapChainProbe}) of three buffers (age 3, a triple-buffered
 * window) and of one kept buffer (age 1, as the desktop's offscreen frames),
 * and whole (no ages reported), in alternating blocks after a warm-up that
 * leaves the JIT compiler's work out. CPU time is the process's
 * (clock_gettime's process clock): every thread of the JVM
 * (the JIT compiler and the collector too) and of the graphics driver (Mesa's
 * rasteriser threads), with the drawing finished before the clock is read.
 * The floors: a bare JVM loop calling one native that does nothing of note,
 * and a whole frame's least GPU work (the back buffer cleared and swapped).
 *
 * <p>Arguments: the resource folder, and optionally the frames to measure.
 * Lines with "=" give the figures in ms for bench/jvm-host to compare.
 */
public final class JvmHostBench {
  private static final int WIDTH = 800;
  private static final int HEIGHT = 480;
  private static final int WARM_UP = 600;
  private static final int BLOCK = 50;

  private static boolean playing;
  private static double redrawn;  // the parts of frames drawn again, summed

  private JvmHostBench() {}

  public static void main(String[] args) throws Exception {
    final int frames = args.length > 1 ? Integer.parseInt(args[1]) : 600;
    Path data = Files.createTempDirectory("perch-jvm-bench-");
    final long loading = System.nanoTime();
    EngineNatives.load();
    Probe.load();
    EngineNatives.nativeSetPaths(args[0], data.toString());
    Probe.makeContext(WIDTH, HEIGHT);
    SwapChainProbe.useSwapChain(WIDTH, HEIGHT, false);
    EngineNatives.nativeSetFixedFrameInterval(1f / 60);
    Probe.setTutored(true);
    EngineNatives.nativeInit(WIDTH, HEIGHT);
    frame();
    SwapChainProbe.finish();
    System.out.printf("load to first frame: %.1f ms%n", (System.nanoTime() - loading) / 1e6);

    final double loop = cpuPerCall(frames * 100, EngineNatives::nativeSecondsUntilFrameDue);
    final double clear = cpuPerCall(frames, SwapChainProbe::clearAndPresent);
    System.out.printf("floor.loop = %.6f (a bare JVM loop, one native call)%n", loop);
    System.out.printf("floor.clear = %.4f (a whole frame cleared and swapped)%n", clear);

    frames(WARM_UP);  // the menu's entrance, and the JIT
    measure("menu", frames, clear);
    playing = true;
    while (!"game".equals(Probe.sceneName()) || Probe.isInTransition()) frame();
    frames(WARM_UP);  // the round's banner
    measure("round", frames, clear);
    System.out.printf("(the round: %s, %d moves played)%n", Probe.sceneName(),
        SwapChainProbe.movesPlayed(true));
  }

  // Each way of drawing in turn, block by block, so that all see the same
  // stretch of the screen.
  private static void measure(String screen, int frames, double floor) {
    final String[] names = {"partial", "partial1", "whole"};
    final int[] ages = {3, 1, 0};
    final double[] cpu = new double[ages.length];
    final double[] drawnAgain = new double[ages.length];
    for (int done = 0; done < frames; done += BLOCK) {
      for (int way = 0; way < ages.length; ++way) {
        SwapChainProbe.setSteadyAge(ages[way]);
        frames(3);  // the chain's buffers hold frames drawn this way
        final double before = redrawn;
        cpu[way] += cpu(BLOCK);
        drawnAgain[way] += redrawn - before;
      }
    }
    SwapChainProbe.setSteadyAge(3);
    final int measured = (frames + BLOCK - 1) / BLOCK * BLOCK;
    for (int way = 0; way < ages.length; ++way) {
      System.out.printf("%s.%s = %.3f (%.1f x the clear floor; %.0f %% of each frame drawn)%n",
          screen, names[way], cpu[way] / measured, cpu[way] / measured / floor,
          100 * drawnAgain[way] / measured);
    }
  }

  private static void frame() {
    if (playing) SwapChainProbe.playStep(true);
    EngineNatives.nativeRender();
    redrawn += SwapChainProbe.redrawnLastFrame();
    SwapChainProbe.present();
  }

  private static void frames(int count) {
    for (int i = 0; i < count; ++i) frame();
  }

  // CPU ms over `count` frames.
  private static double cpu(int count) {
    SwapChainProbe.finish();
    final long before = processCpu();
    frames(count);
    SwapChainProbe.finish();
    return (processCpu() - before) / 1e6;
  }

  private static double cpuPerCall(int count, Runnable call) {
    for (int i = 0; i < count; ++i) call.run();  // warm-up
    SwapChainProbe.finish();
    final long before = processCpu();
    for (int i = 0; i < count; ++i) call.run();
    SwapChainProbe.finish();
    return (processCpu() - before) / 1e6 / count;
  }

  private static long processCpu() {
    return SwapChainProbe.processCpuNanos();
  }
}
