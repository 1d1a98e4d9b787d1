package org.morrow;

import android.content.res.AssetFileDescriptor;
import android.media.AudioAttributes;
import android.media.MediaPlayer;
import android.media.SoundPool;
import java.io.FileNotFoundException;
import java.io.IOException;
import java.util.ArrayDeque;
import java.util.HashMap;
import java.util.Map;

/**
 * The game's sound on Android: the effects through a SoundPool (decoded whole
 * when loaded, mixed on up to {@link #MAX_STREAMS} streams at once), the track
 * through a MediaPlayer reading it from the app's package. Both read the
 * assets by file descriptor, which the package must therefore hold
 * uncompressed (the build's default for .wav and .ogg).
 *
 * <p>The library calls it on the rendering thread; the activity lets go of it
 * from the UI thread when it is destroyed, so every method holds its lock.
 * The pool is made at the first effect and the track's player at each track;
 * {@link #release} lets go of both, and a later call makes them again.
 *
 * <p>A SoundPool decodes in the background: an effect played before its
 * decoding has ended does not play (id 0), which is why the game preloads its
 * effects at the launch.
 */
public final class AndroidAudio implements AudioPlayer {
  /** As many effects as the desktop mixes at once. */
  public static final int MAX_STREAMS = 32;

  private static final int PRIORITY = 1;

  /** Opens an asset of the package by its path ({@code AssetManager::openFd}). */
  public interface Assets {
    AssetFileDescriptor openFd(String path) throws IOException;
  }

  private final Assets assets;
  private SoundPool pool;
  private final Map<String, Integer> sounds = new HashMap<>();
  // The streams started last, oldest first: the pool plays at most
  // MAX_STREAMS, so any older one has ended.
  private final ArrayDeque<Integer> streams = new ArrayDeque<>();
  private MediaPlayer track;
  private boolean trackPaused;
  private float musicVolume = 1;
  private float effectsVolume = 1;

  public AndroidAudio(Assets assets) {
    this.assets = assets;
  }

  @Override
  public synchronized int preloadEffect(String path) {
    if (sounds.containsKey(path)) return LOADED;
    final AssetFileDescriptor file;
    try {
      file = assets.openFd(path);
    } catch (IOException e) {
      return failureOf(e);
    }
    try {
      final int sound = pool().load(file, PRIORITY);
      if (sound == 0) return CANNOT_PLAY;
      sounds.put(path, sound);
      return LOADED;
    } finally {
      // The pool keeps a descriptor of its own.
      close(file);
    }
  }

  @Override
  public synchronized int playEffect(String path, boolean looped) {
    if (preloadEffect(path) != LOADED) return 0;
    final int stream =
        pool().play(sounds.get(path), effectsVolume, effectsVolume, PRIORITY, looped ? -1 : 0, 1f);
    if (stream == 0) return 0;
    streams.addLast(stream);
    if (streams.size() > MAX_STREAMS) streams.removeFirst();
    return stream;
  }

  @Override
  public synchronized void stopEffect(int effect) {
    if (streams.remove(effect)) pool.stop(effect);
  }

  @Override
  public synchronized void pauseEffect(int effect) {
    if (streams.contains(effect)) pool.pause(effect);
  }

  @Override
  public synchronized void resumeEffect(int effect) {
    if (streams.contains(effect)) pool.resume(effect);
  }

  @Override
  public synchronized void stopAllEffects() {
    for (int stream : streams) pool.stop(stream);
    streams.clear();
  }

  @Override
  public synchronized void pauseAllEffects() {
    for (int stream : streams) pool.pause(stream);
  }

  @Override
  public synchronized void resumeAllEffects() {
    for (int stream : streams) pool.resume(stream);
  }

  @Override
  public synchronized int playBackgroundMusic(String path, boolean looped) {
    stopBackgroundMusic();
    final AssetFileDescriptor file;
    try {
      file = assets.openFd(path);
    } catch (IOException e) {
      return failureOf(e);
    }
    final MediaPlayer player = new MediaPlayer();
    try {
      player.setDataSource(file.getFileDescriptor(), file.getStartOffset(), file.getLength());
      player.setLooping(looped);
      player.setVolume(musicVolume, musicVolume);
      player.prepare();
      player.start();
    } catch (IOException | RuntimeException e) {
      player.release();
      return CANNOT_PLAY;
    } finally {
      // The player holds the file from setDataSource on.
      close(file);
    }
    track = player;
    return LOADED;
  }

  @Override
  public synchronized void stopBackgroundMusic() {
    if (track != null) track.release();
    track = null;
    trackPaused = false;
  }

  @Override
  public synchronized void pauseBackgroundMusic() {
    // A track that has ended stays ended: a pause would make the resume start it again.
    if (isBackgroundMusicPlaying()) {
      track.pause();
      trackPaused = true;
    }
  }

  @Override
  public synchronized void resumeBackgroundMusic() {
    if (track != null && trackPaused) track.start();
    trackPaused = false;
  }

  @Override
  public synchronized boolean isBackgroundMusicPlaying() {
    try {
      return track != null && track.isPlaying();
    } catch (IllegalStateException e) {
      return false;  // the player has failed: its track counts as ended
    }
  }

  @Override
  public synchronized void setBackgroundMusicVolume(float volume) {
    musicVolume = volume;
    if (track != null) track.setVolume(volume, volume);
  }

  @Override
  public synchronized void setEffectsVolume(float volume) {
    effectsVolume = volume;
    for (int stream : streams) pool.setVolume(stream, volume, volume);
  }

  @Override
  public synchronized void release() {
    stopBackgroundMusic();
    if (pool != null) pool.release();
    pool = null;
    sounds.clear();
    streams.clear();
  }

  private SoundPool pool() {
    if (pool == null) {
      AudioAttributes attributes =
          new AudioAttributes.Builder()
              .setUsage(AudioAttributes.USAGE_GAME)
              .setContentType(AudioAttributes.CONTENT_TYPE_SONIFICATION)
              .build();
      pool =
          new SoundPool.Builder()
              .setMaxStreams(MAX_STREAMS)
              .setAudioAttributes(attributes)
              .build();
    }
    return pool;
  }

  private static int failureOf(IOException e) {
    return e instanceof FileNotFoundException ? NO_SUCH_FILE : CANNOT_PLAY;
  }

  private static void close(AssetFileDescriptor file) {
    try {
      file.close();
    } catch (IOException e) {
      // Nothing was read through it that could be lost.
    }
  }
}
