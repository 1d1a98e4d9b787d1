package org.morrow.test;

import java.nio.file.Files;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.HashSet;
import java.util.List;
import java.util.Set;
import org.morrow.AudioPlayer;

/**
 * A sound player that plays nothing and records every call the library makes,
 * in order, with the thread that made it. Files load when they are in the
 * resource folder and not among those taken out (as if the package lacked
 * them). The track sounds from its start until it is stopped, paused or ended
 * with {@link #endTrack}; the library's polls of it are counted, not recorded.
 */
final class RecordingAudio implements AudioPlayer {
  private final Path resources;
  private final Set<String> absent;
  private final List<String> calls = new ArrayList<>();
  private final Set<Thread> threads = new HashSet<>();
  private int lastEffect;
  private String track;
  private boolean trackPaused;
  private int polls;

  RecordingAudio(Path resources, Set<String> absent) {
    this.resources = resources;
    this.absent = absent;
  }

  synchronized List<String> calls() {
    return new ArrayList<>(calls);
  }

  synchronized void clear() {
    calls.clear();
  }

  /** The threads that made calls. */
  synchronized Set<Thread> threads() {
    return new HashSet<>(threads);
  }

  synchronized int polls() {
    return polls;
  }

  /** The track that sounds now, or null. */
  synchronized String sounding() {
    return track != null && !trackPaused ? track : null;
  }

  /** The track comes to its end (no call). */
  synchronized void endTrack() {
    track = null;
  }

  private synchronized void record(String call) {
    calls.add(call);
    threads.add(Thread.currentThread());
  }

  private int load(String path) {
    return absent.contains(path) || !Files.isRegularFile(resources.resolve(path)) ? NO_SUCH_FILE
                                                                                   : LOADED;
  }

  @Override
  public synchronized int preloadEffect(String path) {
    record("preloadEffect " + path);
    return load(path);
  }

  @Override
  public synchronized int playEffect(String path, boolean looped) {
    record("playEffect " + path + (looped ? " looped" : ""));
    return ++lastEffect;
  }

  @Override
  public void stopEffect(int effect) {
    record("stopEffect " + effect);
  }

  @Override
  public void pauseEffect(int effect) {
    record("pauseEffect " + effect);
  }

  @Override
  public void resumeEffect(int effect) {
    record("resumeEffect " + effect);
  }

  @Override
  public void stopAllEffects() {
    record("stopAllEffects");
  }

  @Override
  public void pauseAllEffects() {
    record("pauseAllEffects");
  }

  @Override
  public void resumeAllEffects() {
    record("resumeAllEffects");
  }

  @Override
  public synchronized int playBackgroundMusic(String path, boolean looped) {
    record("playBackgroundMusic " + path + (looped ? " looped" : ""));
    final int status = load(path);
    track = status == LOADED ? path : null;
    trackPaused = false;
    return status;
  }

  @Override
  public synchronized void stopBackgroundMusic() {
    record("stopBackgroundMusic");
    track = null;
  }

  @Override
  public synchronized void pauseBackgroundMusic() {
    record("pauseBackgroundMusic");
    if (track != null) trackPaused = true;
  }

  @Override
  public synchronized void resumeBackgroundMusic() {
    record("resumeBackgroundMusic");
    trackPaused = false;
  }

  @Override
  public synchronized boolean isBackgroundMusicPlaying() {
    ++polls;
    threads.add(Thread.currentThread());
    return sounding() != null;
  }

  @Override
  public void setBackgroundMusicVolume(float volume) {
    record("setBackgroundMusicVolume " + volume);
  }

  @Override
  public void setEffectsVolume(float volume) {
    record("setEffectsVolume " + volume);
  }

  @Override
  public synchronized void release() {
    record("release");
    track = null;
  }
}
