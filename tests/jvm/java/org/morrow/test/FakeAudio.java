package org.morrow.test;

import java.nio.file.Files;
import java.nio.file.Path;
import java.util.Set;
import org.morrow.AudioPlayer;

/**
 * A sound player that plays nothing. Files load when they are in the resource
 * folder and not among those taken out (as if the package lacked them). The
 * track sounds from its start until it is stopped, paused or ended with
 * {@link #endTrack}. Effect ids count up from 1.
 */
final class FakeAudio implements AudioPlayer {
  private final Path resources;
  private final Set<String> absent;
  private int lastEffect;
  private String track;
  private boolean trackPaused;

  FakeAudio(Path resources, Set<String> absent) {
    this.resources = resources;
    this.absent = absent;
  }

  /** The track comes to its end. */
  synchronized void endTrack() {
    track = null;
  }

  private int load(String path) {
    return absent.contains(path) || !Files.isRegularFile(resources.resolve(path)) ? NO_SUCH_FILE
                                                                                   : LOADED;
  }

  @Override
  public synchronized int preloadEffect(String path) {
    return load(path);
  }

  @Override
  public synchronized int playEffect(String path, boolean looped) {
    return ++lastEffect;
  }

  @Override
  public void stopEffect(int effect) {}

  @Override
  public void pauseEffect(int effect) {}

  @Override
  public void resumeEffect(int effect) {}

  @Override
  public void stopAllEffects() {}

  @Override
  public void pauseAllEffects() {}

  @Override
  public void resumeAllEffects() {}

  @Override
  public synchronized int playBackgroundMusic(String path, boolean looped) {
    final int status = load(path);
    track = status == LOADED ? path : null;
    trackPaused = false;
    return status;
  }

  @Override
  public synchronized void stopBackgroundMusic() {
    track = null;
  }

  @Override
  public synchronized void pauseBackgroundMusic() {
    if (track != null) trackPaused = true;
  }

  @Override
  public synchronized void resumeBackgroundMusic() {
    trackPaused = false;
  }

  @Override
  public synchronized boolean isBackgroundMusicPlaying() {
    return track != null && !trackPaused;
  }

  @Override
  public void setBackgroundMusicVolume(float volume) {}

  @Override
  public void setEffectsVolume(float volume) {}

  @Override
  public synchronized void release() {
    track = null;
  }
}
