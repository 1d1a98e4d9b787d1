package android.media;

import java.io.FileDescriptor;
import java.io.IOException;

// Records what it is asked (StandIns), each player with its number. It plays
// from start until paused, stopped or released, or until StandIns.endTracks
// brings it to its end.
public class MediaPlayer {
  private static int made;

  private final String name;
  private volatile boolean playing;

  public MediaPlayer() {
    synchronized (MediaPlayer.class) {
      name = "MediaPlayer#" + ++made;
    }
    StandIns.made(this);
    StandIns.record(name);
  }

  public void setDataSource(FileDescriptor fd, long offset, long length)
      throws IOException, IllegalArgumentException, IllegalStateException {
    StandIns.record(
        name + ".setDataSource " + StandIns.nameOf(fd) + " at " + offset + "+" + length);
  }

  public void prepare() throws IOException, IllegalStateException {
    StandIns.record(name + ".prepare");
  }

  public void start() throws IllegalStateException {
    StandIns.record(name + ".start");
    playing = true;
  }

  public void pause() throws IllegalStateException {
    StandIns.record(name + ".pause");
    playing = false;
  }

  public void stop() throws IllegalStateException {
    StandIns.record(name + ".stop");
    playing = false;
  }

  public void release() {
    StandIns.record(name + ".release");
    StandIns.released(this);
    playing = false;
  }

  public void setLooping(boolean looping) {
    StandIns.record(name + ".setLooping " + looping);
  }

  public void setVolume(float leftVolume, float rightVolume) {
    StandIns.record(name + ".setVolume " + leftVolume + " " + rightVolume);
  }

  public boolean isPlaying() {
    return playing;
  }

  void complete() {
    playing = false;
  }
}
