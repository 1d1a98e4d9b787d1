package org.morrow;

/**
 * What plays the game's sound on the host: effects, and one background track.
 * Installed with {@link Host#setAudio}; the native library's sound engine calls
 * it through {@link HostAudio}, on the rendering thread only, so a player
 * keeps its state for that thread.
 *
 * <p>Paths are the game's, relative to its resources ("Sounds/effects/tip.wav").
 * Volumes run from 0 to 1 (the library clamps them). Effect ids are positive
 * and name one playing; calls with the id of an effect that has ended are
 * ignored.
 */
public interface AudioPlayer {
  /** Answers of a load. */
  int LOADED = 0;

  int NO_SUCH_FILE = 1;
  int CANNOT_PLAY = 2;

  /** Loads an effect ahead of its playing: LOADED, NO_SUCH_FILE or CANNOT_PLAY. */
  int preloadEffect(String path);

  /** Plays a loaded effect; its id, or 0 when it did not play. */
  int playEffect(String path, boolean looped);

  void stopEffect(int effect);

  void pauseEffect(int effect);

  void resumeEffect(int effect);

  void stopAllEffects();

  void pauseAllEffects();

  /** Resumes every paused effect, also those paused one by one. */
  void resumeAllEffects();

  /**
   * Replaces the track, paused or not, with this one, started at once: LOADED,
   * or NO_SUCH_FILE or CANNOT_PLAY, and then there is no track.
   */
  int playBackgroundMusic(String path, boolean looped);

  void stopBackgroundMusic();

  void pauseBackgroundMusic();

  /** Resumes the paused track; a track that is not paused goes on as it is. */
  void resumeBackgroundMusic();

  /** Whether the track sounds: false when there is none, it is paused, or it has ended. */
  boolean isBackgroundMusicPlaying();

  /** Applies to the track now and to later ones. */
  void setBackgroundMusicVolume(float volume);

  /** Applies to the effects that sound now and to later ones. */
  void setEffectsVolume(float volume);

  /** Stops everything and lets go of what was loaded; a later call loads afresh. */
  void release();
}
