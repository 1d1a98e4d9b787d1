package org.morrow.test;

import java.lang.management.ManagementFactory;
import java.nio.file.Files;
import java.nio.file.Path;
import org.morrow.EngineNatives;

/**
 * Figures of the library as the JVM drives it (a benchmark: it reports, it
 * checks nothing): the time from loading the library to the first frame drawn,
 * and the CPU time per frame of the menu at rest and of a round, over all
 * threads of the process, with frames in fixed steps.
 *
 * <p>Arguments: the resource folder, and optionally the frames to measure.
 */
public final class JvmHostBench {
  private JvmHostBench() {}

  public static void main(String[] args) throws Exception {
    final int frames = args.length > 1 ? Integer.parseInt(args[1]) : 600;
    Path data = Files.createTempDirectory("perch-jvm-bench-");
    final long loading = System.nanoTime();
    EngineNatives.load();
    Probe.load();
    EngineNatives.nativeSetPaths(args[0], data.toString());
    Probe.makeContext(800, 480);
    EngineNatives.nativeSetFixedFrameInterval(1f / 60);
    Probe.setTutored(true);
    EngineNatives.nativeInit(800, 480);
    EngineNatives.nativeRender();
    Probe.readPixels();  // waits until the frame is drawn
    System.out.printf("load to first frame: %.1f ms%n", (System.nanoTime() - loading) / 1e6);

    render(120);
    System.out.printf("menu: %.2f ms CPU per frame%n", cpuPerFrame(frames));
    float[] play = Probe.buttonCentre("play");
    EngineNatives.nativeTouchesBegin(new int[] {1}, new float[] {play[0]}, new float[] {play[1]});
    render(1);
    EngineNatives.nativeTouchesEnd(new int[] {1}, new float[] {play[0]}, new float[] {play[1]});
    render(300);
    System.out.printf("round (%s): %.2f ms CPU per frame%n", Probe.sceneName(), cpuPerFrame(frames));
  }

  private static void render(int count) {
    for (int i = 0; i < count; ++i) EngineNatives.nativeRender();
  }

  private static double cpuPerFrame(int frames) {
    com.sun.management.OperatingSystemMXBean os =
        (com.sun.management.OperatingSystemMXBean) ManagementFactory.getOperatingSystemMXBean();
    final long before = os.getProcessCpuTime();
    render(frames);
    Probe.readPixels();
    return (os.getProcessCpuTime() - before) / 1e6 / frames;
  }
}
