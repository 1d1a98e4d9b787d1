package android.media;

import java.io.FileDescriptor;
import java.util.ArrayList;
import java.util.IdentityHashMap;
import java.util.List;
import java.util.Map;

/**
 * Not an Android class: what the stand-ins of SoundPool and MediaPlayer were
 * asked, in order, for the JVM tests to read, and the files that the stand-in
 * ParcelFileDescriptor holds open, by descriptor. Any thread.
 */
public final class StandIns {
  private static final List<String> calls = new ArrayList<>();
  private static final Map<FileDescriptor, String> openFiles = new IdentityHashMap<>();
  private static final List<MediaPlayer> players = new ArrayList<>();

  private StandIns() {}

  public static synchronized List<String> calls() {
    return new ArrayList<>(calls);
  }

  public static synchronized void clear() {
    calls.clear();
  }

  /** Files opened and not closed yet. */
  public static synchronized int openFileCount() {
    return openFiles.size();
  }

  /** Every track that plays comes to its end. */
  public static void endTracks() {
    List<MediaPlayer> playing;
    synchronized (StandIns.class) {
      playing = new ArrayList<>(players);
    }
    for (MediaPlayer player : playing) player.complete();
  }

  /** The players made and not released. */
  public static synchronized int livePlayerCount() {
    return players.size();
  }

  static synchronized void record(String call) {
    calls.add(call);
  }

  /** The file a descriptor was opened on, or "?". */
  static synchronized String nameOf(FileDescriptor fd) {
    return openFiles.getOrDefault(fd, "?");
  }

  public static synchronized void opened(FileDescriptor fd, String name) {
    openFiles.put(fd, name);
  }

  public static synchronized void closed(FileDescriptor fd) {
    openFiles.remove(fd);
  }

  static synchronized void made(MediaPlayer player) {
    players.add(player);
  }

  static synchronized void released(MediaPlayer player) {
    players.remove(player);
  }
}
