package android.media;

import android.content.res.AssetFileDescriptor;
import java.util.HashSet;
import java.util.Set;

// Records what it is asked (StandIns). Every load succeeds at once, and a
// stream plays a loaded sound until it is stopped.
public class SoundPool {
  private final Set<Integer> sounds = new HashSet<>();
  private int lastSound;
  private int lastStream;

  /** Deprecated on Android since 21, where the Builder makes one. */
  public SoundPool(int maxStreams, int streamType, int srcQuality) {
    StandIns.record("SoundPool(" + maxStreams + ")");
  }

  public int load(AssetFileDescriptor afd, int priority) {
    StandIns.record("SoundPool.load " + StandIns.nameOf(afd.getFileDescriptor()) + " at "
        + afd.getStartOffset() + "+" + afd.getLength());
    sounds.add(++lastSound);
    return lastSound;
  }

  public final int play(
      int soundID, float leftVolume, float rightVolume, int priority, int loop, float rate) {
    StandIns.record("SoundPool.play " + soundID + " volume " + leftVolume + " " + rightVolume
        + " loop " + loop);
    return sounds.contains(soundID) ? ++lastStream : 0;
  }

  public final void pause(int streamID) {
    StandIns.record("SoundPool.pause " + streamID);
  }

  public final void resume(int streamID) {
    StandIns.record("SoundPool.resume " + streamID);
  }

  public final void stop(int streamID) {
    StandIns.record("SoundPool.stop " + streamID);
  }

  public final void setVolume(int streamID, float leftVolume, float rightVolume) {
    StandIns.record("SoundPool.setVolume " + streamID + " " + leftVolume + " " + rightVolume);
  }

  public final void release() {
    StandIns.record("SoundPool.release");
    sounds.clear();
  }

  public static class Builder {
    private int maxStreams = 1;

    public Builder setMaxStreams(int maxStreams) {
      this.maxStreams = maxStreams;
      return this;
    }

    public Builder setAudioAttributes(AudioAttributes attributes) {
      return this;
    }

    public SoundPool build() {
      return new SoundPool(maxStreams, 0, 0);
    }
  }
}
