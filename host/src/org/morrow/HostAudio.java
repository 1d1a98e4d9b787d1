package org.morrow;

import java.util.function.Consumer;
import java.util.function.Function;

/**
 * The static methods through which the native library's sound engine reaches
 * the player installed in {@link Host#audio()}; their names and signatures are
 * what the library looks up and must not change. Called on the rendering
 * thread. With no player installed every call does nothing and answers that
 * nothing played.
 */
public final class HostAudio {
  private HostAudio() {}

  /** Asked once, at the first surface: whether the library has sound at all. */
  public static boolean hasPlayer() {
    return Host.audio() != null;
  }

  public static int preloadEffect(String path) {
    return ask(player -> player.preloadEffect(path), AudioPlayer.CANNOT_PLAY);
  }

  public static int playEffect(String path, boolean looped) {
    return ask(player -> player.playEffect(path, looped), 0);
  }

  public static void stopEffect(int effect) {
    tell(player -> player.stopEffect(effect));
  }

  public static void pauseEffect(int effect) {
    tell(player -> player.pauseEffect(effect));
  }

  public static void resumeEffect(int effect) {
    tell(player -> player.resumeEffect(effect));
  }

  public static void stopAllEffects() {
    tell(AudioPlayer::stopAllEffects);
  }

  public static void pauseAllEffects() {
    tell(AudioPlayer::pauseAllEffects);
  }

  public static void resumeAllEffects() {
    tell(AudioPlayer::resumeAllEffects);
  }

  public static int playBackgroundMusic(String path, boolean looped) {
    return ask(player -> player.playBackgroundMusic(path, looped), AudioPlayer.CANNOT_PLAY);
  }

  public static void stopBackgroundMusic() {
    tell(AudioPlayer::stopBackgroundMusic);
  }

  public static void pauseBackgroundMusic() {
    tell(AudioPlayer::pauseBackgroundMusic);
  }

  public static void resumeBackgroundMusic() {
    tell(AudioPlayer::resumeBackgroundMusic);
  }

  public static boolean isBackgroundMusicPlaying() {
    return ask(AudioPlayer::isBackgroundMusicPlaying, false);
  }

  public static void setBackgroundMusicVolume(float volume) {
    tell(player -> player.setBackgroundMusicVolume(volume));
  }

  public static void setEffectsVolume(float volume) {
    tell(player -> player.setEffectsVolume(volume));
  }

  /** The library's sound engine closes (the player quit): nothing may sound after it. */
  public static void release() {
    tell(AudioPlayer::release);
  }

  private static void tell(Consumer<AudioPlayer> call) {
    AudioPlayer player = Host.audio();
    if (player != null) call.accept(player);
  }

  private static <T> T ask(Function<AudioPlayer, T> call, T otherwise) {
    AudioPlayer player = Host.audio();
    return player != null ? call.apply(player) : otherwise;
  }
}
