package org.morrow.test;

import java.util.ArrayList;
import java.util.HashSet;
import java.util.List;
import java.util.Set;
import org.morrow.AudioPlayer;

/**
 * Records every call the library makes of a player, in order, with the thread
 * that made it, and hands it on to that player. The library's polls of the
 * track are counted, not recorded. One call can be made to throw, as a broken
 * player might.
 */
final class RecordingAudio implements AudioPlayer {
  private final AudioPlayer player;
  private final List<String> calls = new ArrayList<>();
  private final Set<Thread> threads = new HashSet<>();
  private String track;
  private int polls;
  private String throwing = "";

  RecordingAudio(AudioPlayer player) {
    this.player = player;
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

  /** Calls that begin with this throw once recorded; "" for none. */
  synchronized void throwFrom(String call) {
    throwing = call;
  }

  /** The track that sounds now, as the player answers it, or null (no call recorded). */
  synchronized String sounding() {
    return track != null && player.isBackgroundMusicPlaying() ? track : null;
  }

  private synchronized void record(String call) {
    calls.add(call);
    threads.add(Thread.currentThread());
    if (!throwing.isEmpty() && call.startsWith(throwing)) {
      throw new IllegalStateException("the sound player is broken");
    }
  }

  @Override
  public synchronized int preloadEffect(String path) {
    record("preloadEffect " + path);
    return player.preloadEffect(path);
  }

  @Override
  public synchronized int playEffect(String path, boolean looped) {
    record("playEffect " + path + (looped ? " looped" : ""));
    return player.playEffect(path, looped);
  }

  @Override
  public synchronized void stopEffect(int effect) {
    record("stopEffect " + effect);
    player.stopEffect(effect);
  }

  @Override
  public synchronized void pauseEffect(int effect) {
    record("pauseEffect " + effect);
    player.pauseEffect(effect);
  }

  @Override
  public synchronized void resumeEffect(int effect) {
    record("resumeEffect " + effect);
    player.resumeEffect(effect);
  }

  @Override
  public synchronized void stopAllEffects() {
    record("stopAllEffects");
    player.stopAllEffects();
  }

  @Override
  public synchronized void pauseAllEffects() {
    record("pauseAllEffects");
    player.pauseAllEffects();
  }

  @Override
  public synchronized void resumeAllEffects() {
    record("resumeAllEffects");
    player.resumeAllEffects();
  }

  @Override
  public synchronized int playBackgroundMusic(String path, boolean looped) {
    record("playBackgroundMusic " + path + (looped ? " looped" : ""));
    final int status = player.playBackgroundMusic(path, looped);
    track = status == LOADED ? path : null;
    return status;
  }

  @Override
  public synchronized void stopBackgroundMusic() {
    record("stopBackgroundMusic");
    player.stopBackgroundMusic();
  }

  @Override
  public synchronized void pauseBackgroundMusic() {
    record("pauseBackgroundMusic");
    player.pauseBackgroundMusic();
  }

  @Override
  public synchronized void resumeBackgroundMusic() {
    record("resumeBackgroundMusic");
    player.resumeBackgroundMusic();
  }

  @Override
  public synchronized boolean isBackgroundMusicPlaying() {
    ++polls;
    threads.add(Thread.currentThread());
    return player.isBackgroundMusicPlaying();
  }

  @Override
  public synchronized void setBackgroundMusicVolume(float volume) {
    record("setBackgroundMusicVolume " + volume);
    player.setBackgroundMusicVolume(volume);
  }

  @Override
  public synchronized void setEffectsVolume(float volume) {
    record("setEffectsVolume " + volume);
    player.setEffectsVolume(volume);
  }

  @Override
  public synchronized void release() {
    record("release");
    player.release();
  }
}
