package org.morrow.test;

import android.content.res.AssetFileDescriptor;
import android.media.StandIns;
import android.os.ParcelFileDescriptor;
import java.io.File;
import java.io.FileNotFoundException;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.HashSet;
import java.util.List;
import java.util.Set;
import java.util.stream.Collectors;
import org.morrow.AndroidAudio;

/**
 * The session of {@link JvmAudioTest} played to the phone's player,
 * AndroidAudio, over the recording stand-ins of SoundPool and MediaPlayer and
 * assets opened by descriptor from the resource folder: what each step asks
 * of Android's classes, every descriptor closed, one track's player at a time,
 * and everything released at the quit.
 *
 * <p>Argument: the resource folder.
 */
public final class JvmAndroidAudioTest extends JvmAudioTest {
  private final String root;
  private int roundStart;

  private JvmAndroidAudioTest(Path resources) {
    super(new AndroidAudio(folder(resources)), StandIns::endTracks);
    root = resources.toString() + File.separator;
  }

  public static void main(String[] args) throws Exception {
    if (args.length != 1) {
      System.err.println("usage: JvmAndroidAudioTest RESOURCES");
      System.exit(2);
    }
    runAndExit(new JvmAndroidAudioTest(Path.of(args[0])), args[0]);
  }

  // The package's assets as the activity opens them, from the folder; those
  // taken out are not there.
  private static AndroidAudio.Assets folder(Path resources) {
    return path -> {
      File file = resources.resolve(path).toFile();
      if (ABSENT.contains(path) || !file.isFile()) throw new FileNotFoundException(path);
      return new AssetFileDescriptor(
          ParcelFileDescriptor.open(file, ParcelFileDescriptor.MODE_READ_ONLY), 0, file.length());
    };
  }

  @Override
  protected void afterLaunch() {
    final List<String> calls = calls();
    List<String> loads = new ArrayList<>();
    for (String call : calls) {
      if (call.startsWith("SoundPool.load ")) loads.add(call);
    }
    check(calls.indexOf("SoundPool(32)") == 0, "one pool of 32 streams, made first: " + calls);
    List<String> expected = new ArrayList<>();
    for (String effect : List.of("bonus", "button", "buy-coin", "buy-item", "item", "menu-button",
             "one-second", "page-flip", "path-vanish", "ready-go", "round-bad", "round-best",
             "round-good")) {
      final String path = EFFECTS + effect + ".wav";
      expected.add("SoundPool.load " + path + " at 0+" + new File(root + path).length());
    }
    check(loads.equals(expected), "every effect there is loaded from its asset, once: " + loads);
    final String player = playerOf(PRESENT_TRACK, calls);
    final String track = PRESENT_TRACK;
    check(player != null
            && calls.containsAll(List.of(player + ".setLooping false",
                player + ".setVolume 0.25 0.25", player + ".prepare", player + ".start"))
            && calls.indexOf(player + ".prepare") < calls.indexOf(player + ".start"),
        "the track's player reads its asset, once through, at the stored volume, and starts: "
            + track + " " + calls);
    checkNothingHeld(1);
  }

  @Override
  protected void afterBackground() {
    final List<String> calls = calls();
    final String player = playerOf(PRESENT_TRACK, calls);
    final List<String> last = calls.subList(Math.max(0, calls.size() - 2), calls.size());
    check(player != null && last.equals(List.of(player + ".pause", player + ".start")),
        "the track's player pauses in the background and starts again in the foreground: " + last);
    checkNothingHeld(1);
  }

  // After the settings dialog: the track's player has the music volume set there.
  @Override
  protected void beforeRound() {
    final List<String> calls = calls();
    roundStart = calls.size();
    final String player = playerOf(PRESENT_TRACK, calls);
    String volume = null;
    for (String call : calls) {
      if (call.startsWith(player + ".setVolume ")) volume = call;
    }
    check((player + ".setVolume 0.0 0.0").equals(volume),
        "the track's player has the music volume of the settings: " + volume);
  }

  @Override
  protected void afterRound() {
    final List<String> round = calls().subList(roundStart, calls().size());
    System.out.println("what Android's classes are asked over the round:");
    summarise(round).forEach(line -> System.out.println("  " + line));
    final List<String> plays =
        round.stream().filter(c -> c.startsWith("SoundPool.play ")).collect(Collectors.toList());
    check(!plays.isEmpty() && plays.stream().allMatch(c -> c.endsWith(" volume 1.0 1.0 loop 0")),
        "each effect plays once through at the effects volume set: " + plays);
    check(round.stream().noneMatch(c -> c.startsWith("SoundPool.load")),
        "the round loads no effect again: " + round);
    checkNothingHeld(1);
  }

  @Override
  protected void afterEffectCalls(long effect) {
    final List<String> calls = calls();
    // The button's sound is the pool's second, loaded in the order of the names.
    final int played = Math.max(0, calls.lastIndexOf("SoundPool.play 2 volume 1.0 1.0 loop -1"));
    final List<String> looped = calls.subList(played, Math.min(calls.size(), played + 4));
    check(looped.equals(List.of("SoundPool.play 2 volume 1.0 1.0 loop -1",
              "SoundPool.pause " + effect, "SoundPool.resume " + effect,
              "SoundPool.stop " + effect)),
        "the looped effect's stream is the effect's id, paused, resumed and stopped: " + looped);
    final List<String> later = calls.subList(played + looped.size(), calls.size());
    check(!later.contains("SoundPool.pause " + effect),
        "a stopped effect is not among all the effects paused");
  }

  @Override
  protected void afterQuit() {
    final List<String> calls = calls();
    final List<String> last = calls.subList(Math.max(0, calls.size() - 2), calls.size());
    check(last.size() == 2 && last.get(0).matches("MediaPlayer#\\d+\\.release")
            && last.get(1).equals("SoundPool.release"),
        "the quit releases the track's player and the pool, last: " + last);
    // One track's player at a time: each is released before the next is made.
    Set<String> live = new HashSet<>();
    int most = 0;
    for (String call : calls) {
      if (call.matches("MediaPlayer#\\d+")) live.add(call);
      if (call.matches("MediaPlayer#\\d+\\.release")) live.remove(call.replace(".release", ""));
      most = Math.max(most, live.size());
    }
    check(most == 1, "never more than one track's player at a time: " + most);
    checkNothingHeld(0);
  }

  // The stand-ins' calls with the resource folder taken out of the file names.
  private List<String> calls() {
    return StandIns.calls().stream().map(c -> c.replace(root, "")).collect(Collectors.toList());
  }

  // The last player that was given this track, or null.
  private static String playerOf(String track, List<String> calls) {
    String player = null;
    for (String call : calls) {
      if (call.contains(".setDataSource " + track + " ")) {
        player = call.substring(0, call.indexOf(".setDataSource"));
      }
    }
    return player;
  }

  private void checkNothingHeld(int players) {
    check(StandIns.openFileCount() == 0, "no asset is left open: " + StandIns.openFileCount());
    check(StandIns.livePlayerCount() == players,
        players + " track player(s) alive: " + StandIns.livePlayerCount());
  }
}
