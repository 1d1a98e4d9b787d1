#include "engine/audio/SdlMixerAudioEngine.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/audio/SilentAudioEngine.h"
#include "engine/base/Log.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/SdlLog.h"

namespace roost {

namespace {

namespace fs = std::filesystem;

constexpr int kFrequency = 44100;
constexpr int kOutputChannels = 2;
constexpr int kChunkFrames = 1024;

bool deviceOpen = false;

// Brings up SDL's audio and the mixer with `driver`, or with SDL's own choice
// when it is null. On failure everything is taken down again and `failure` says
// why.
bool openDevice(const char* driver, std::string& failure) {
  // Set over any SDL_AUDIODRIVER of the environment; the hint is read only while
  // the audio subsystem starts, so it is put back at once.
  if (driver) SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver, SDL_HINT_OVERRIDE);
  bool opened = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  if (opened && Mix_OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, kOutputChannels, kChunkFrames) != 0) {
    opened = false;
    failure = SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  } else if (!opened) {
    failure = SDL_GetError();
  }
  if (driver) SDL_ResetHint(SDL_HINT_AUDIODRIVER);
  return opened;
}

bool pathExists(const fs::path& path) {
  std::error_code error;
  return fs::exists(path, error);
}

// Whether `folder` holds an ALSA playback device ("pcmC0D0p" and the like).
bool hasAlsaPlaybackDevice(const fs::path& folder) {
  std::error_code error;
  for (fs::directory_iterator entry(folder, error), end; !error && entry != end;
       entry.increment(error)) {
    const std::string name = entry->path().filename().string();
    if (name.rfind("pcmC", 0) == 0 && !name.empty() && name.back() == 'p') return true;
  }
  return false;
}

// The folder that the environment variable `name` names, within the file tree at
// `top`; empty when the variable is unset or empty.
fs::path folderFromEnvironment(const fs::path& top, const char* name) {
  const char* value = std::getenv(name);
  if (!value || !*value) return {};
  return top / fs::path(value).relative_path();
}

// Whether a PipeWire server's socket is there, or a client configuration that
// may name another way to one. Without either, the client library prints its
// failure to find a configuration before it gives up.
bool pipewireMayAnswer(const fs::path& top) {
  const fs::path runtime = folderFromEnvironment(top, "XDG_RUNTIME_DIR");
  if (!runtime.empty() && pathExists(runtime / "pipewire-0")) return true;
  fs::path userConfig = folderFromEnvironment(top, "XDG_CONFIG_HOME");
  if (userConfig.empty()) {
    const fs::path home = folderFromEnvironment(top, "HOME");
    if (!home.empty()) userConfig = home / ".config";
  }
  std::vector<fs::path> configFolders = {top / "etc/pipewire", top / "usr/share/pipewire",
                                         folderFromEnvironment(top, "PIPEWIRE_CONFIG_DIR")};
  if (!userConfig.empty()) configFolders.push_back(userConfig / "pipewire");
  for (const fs::path& folder : configFolders) {
    if (!folder.empty() && pathExists(folder / "client.conf")) return true;
  }
  return false;
}

// The drivers to try, in SDL's order: SDL's own choice when the environment
// names one; otherwise every driver SDL would try by itself ("disk" and "dummy"
// only on demand), less those that have no device here to open.
std::vector<std::string> driversToTry() {
  const char* named = std::getenv("SDL_AUDIODRIVER");
  if (named && *named) return {""};
  std::vector<std::string> drivers;
  for (int i = 0; i < SDL_GetNumAudioDrivers(); ++i) {
    const std::string driver = SDL_GetAudioDriver(i);
    if (driver == "disk" || driver == "dummy") continue;
    if (SdlMixerAudioEngine::driverMayHaveDevice(driver)) drivers.push_back(driver);
  }
  return drivers;
}

// SDL's message for a file that is not there says only that nothing was read.
std::string loadFailure(const std::string& resolvedPath) {
  return FileSystem::current()->isFileExist(resolvedPath) ? SDL_GetError() : "no such file";
}

int mixerVolume(float volume) {
  return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

}  // namespace

struct SdlMixerAudioEngine::Loaded {
  std::unordered_map<std::string, Mix_Chunk*> chunks;  // by resolved path
  std::vector<EffectId> channelEffects;                // the effect last started on each channel
  Mix_Music* music = nullptr;

  // Decodes the effect on first use; null (with a log line) when it cannot.
  Mix_Chunk* chunkFor(const std::string& path) {
    const std::string resolved = FileSystem::current()->fullPathForFilename(path);
    auto found = chunks.find(resolved);
    if (found != chunks.end()) return found->second;
    Mix_Chunk* chunk = Mix_LoadWAV(resolved.c_str());
    if (!chunk) {
      logWarning("SdlMixerAudioEngine: cannot load effect %s: %s", path.c_str(),
                 loadFailure(resolved).c_str());
      return nullptr;
    }
    chunks.emplace(resolved, chunk);
    return chunk;
  }
};

bool SdlMixerAudioEngine::driverMayHaveDevice(const std::string& driver, const std::string& root) {
  const fs::path top(root);
  const bool alsaDevice = hasAlsaPlaybackDevice(top / "dev/snd");
  if (driver == "alsa") {
    // A configuration may route the default device to a sound server.
    const fs::path home = folderFromEnvironment(top, "HOME");
    return alsaDevice || pathExists(top / "etc/asound.conf") ||
           (!home.empty() && pathExists(home / ".asoundrc"));
  }
  if (driver == "sndio") {
    // The sound server's sockets, a device named for it, or else its own way
    // to the ALSA devices.
    const char* device = std::getenv("AUDIODEVICE");
    return alsaDevice || pathExists(top / "tmp/sndio") || (device && *device && root == "/");
  }
  if (driver == "dsp") return pathExists(top / "dev/dsp");
  if (driver == "pipewire") return pipewireMayAnswer(top);
  // Other sound servers answer for themselves, and quietly.
  return true;
}

std::unique_ptr<AudioEngine> SdlMixerAudioEngine::open(const std::string& fallbackDriver) {
  if (deviceOpen) {
    logWarning("SdlMixerAudioEngine: a sound device is open already; this engine stays silent");
    return std::make_unique<SilentAudioEngine>();
  }
  routeSdlLogToEngineLog();
  Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3);
  std::string failure;
  for (const std::string& driver : driversToTry()) {
    std::string reason;
    if (openDevice(driver.empty() ? nullptr : driver.c_str(), reason)) {
      return std::unique_ptr<AudioEngine>(new SdlMixerAudioEngine(SDL_GetCurrentAudioDriver()));
    }
    if (!failure.empty()) failure += "; ";
    failure += driver.empty() ? reason : driver + ": " + reason;
  }
  if (failure.empty()) failure = "no driver has a device here";
  std::string fallbackFailure;
  if (!fallbackDriver.empty() && openDevice(fallbackDriver.c_str(), fallbackFailure)) {
    log("SdlMixerAudioEngine: no sound device (%s); playing to the %s driver", failure.c_str(),
        fallbackDriver.c_str());
    return std::unique_ptr<AudioEngine>(new SdlMixerAudioEngine(SDL_GetCurrentAudioDriver()));
  }
  Mix_Quit();
  if (fallbackDriver.empty()) {
    log("SdlMixerAudioEngine: no sound device (%s); staying silent", failure.c_str());
  } else {
    log("SdlMixerAudioEngine: no sound device (%s), nor the %s driver (%s); staying silent",
        failure.c_str(), fallbackDriver.c_str(), fallbackFailure.c_str());
  }
  return std::make_unique<SilentAudioEngine>();
}

SdlMixerAudioEngine::SdlMixerAudioEngine(std::string driverName)
    : driverName_(std::move(driverName)), loaded_(std::make_unique<Loaded>()) {
  deviceOpen = true;
  // The mixer marks a paused channel with the time of the pause, and SDL's clock
  // starts at 0 when audio starts: a pause in that first millisecond would be lost.
  if (SDL_GetTicks() == 0) SDL_Delay(1);
  Mix_AllocateChannels(kChannels);
  loaded_->channelEffects.assign(kChannels, kNoEffect);
  // Every channel exists from here on, so one call sets the volume of all.
  applyEffectsVolume(getEffectsVolume());
  applyBackgroundMusicVolume(getBackgroundMusicVolume());
}

SdlMixerAudioEngine::~SdlMixerAudioEngine() {
  // Nothing may still be mixing from a chunk or track when it is freed.
  Mix_HaltChannel(-1);
  unloadMusic();
  for (auto& [path, chunk] : loaded_->chunks) Mix_FreeChunk(chunk);
  loaded_->chunks.clear();
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  Mix_Quit();
  deviceOpen = false;
}

size_t SdlMixerAudioEngine::cachedEffectCount() const {
  return loaded_->chunks.size();
}

void SdlMixerAudioEngine::preloadEffect(const std::string& path) {
  loaded_->chunkFor(path);
}

AudioEngine::EffectId SdlMixerAudioEngine::playEffect(const std::string& path, bool looped) {
  Mix_Chunk* chunk = loaded_->chunkFor(path);
  if (!chunk) return kNoEffect;
  const int channel = Mix_PlayChannel(-1, chunk, looped ? -1 : 0);
  if (channel < 0 || channel >= kChannels) {
    logWarning("SdlMixerAudioEngine: cannot play effect %s: %s", path.c_str(), SDL_GetError());
    if (channel >= 0) Mix_HaltChannel(channel);
    return kNoEffect;
  }
  if (++lastEffect_ == kNoEffect) ++lastEffect_;
  loaded_->channelEffects[static_cast<size_t>(channel)] = lastEffect_;
  return lastEffect_;
}

int SdlMixerAudioEngine::channelOf(EffectId effect) const {
  if (effect == kNoEffect) return -1;
  const auto& effects = loaded_->channelEffects;
  for (size_t channel = 0; channel < effects.size(); ++channel) {
    const int index = static_cast<int>(channel);
    if (effects[channel] == effect) return Mix_Playing(index) ? index : -1;
  }
  return -1;
}

void SdlMixerAudioEngine::stopEffect(EffectId effect) {
  const int channel = channelOf(effect);
  if (channel >= 0) Mix_HaltChannel(channel);
}

void SdlMixerAudioEngine::pauseEffect(EffectId effect) {
  const int channel = channelOf(effect);
  if (channel >= 0) Mix_Pause(channel);
}

void SdlMixerAudioEngine::resumeEffect(EffectId effect) {
  const int channel = channelOf(effect);
  if (channel >= 0) Mix_Resume(channel);
}

void SdlMixerAudioEngine::stopAllEffects() {
  Mix_HaltChannel(-1);
}
void SdlMixerAudioEngine::pauseAllEffects() {
  Mix_Pause(-1);
}
void SdlMixerAudioEngine::resumeAllEffects() {
  Mix_Resume(-1);
}

void SdlMixerAudioEngine::playBackgroundMusic(const std::string& path, bool looped) {
  unloadMusic();
  const std::string resolved = FileSystem::current()->fullPathForFilename(path);
  Mix_Music* music = Mix_LoadMUS(resolved.c_str());
  if (!music) {
    logWarning("SdlMixerAudioEngine: cannot load music %s: %s", path.c_str(),
               loadFailure(resolved).c_str());
    return;
  }
  if (Mix_PlayMusic(music, looped ? -1 : 0) != 0) {
    logWarning("SdlMixerAudioEngine: cannot play music %s: %s", path.c_str(), SDL_GetError());
    Mix_FreeMusic(music);
    return;
  }
  loaded_->music = music;
}

void SdlMixerAudioEngine::unloadMusic() {
  if (!loaded_->music) return;
  Mix_HaltMusic();
  Mix_FreeMusic(loaded_->music);
  loaded_->music = nullptr;
}

void SdlMixerAudioEngine::stopBackgroundMusic() {
  unloadMusic();
}
void SdlMixerAudioEngine::pauseBackgroundMusic() {
  Mix_PauseMusic();
}
void SdlMixerAudioEngine::resumeBackgroundMusic() {
  Mix_ResumeMusic();
}

bool SdlMixerAudioEngine::isBackgroundMusicPlaying() const {
  // The mixer still counts a paused track as playing.
  return Mix_PlayingMusic() && !Mix_PausedMusic();
}

void SdlMixerAudioEngine::applyBackgroundMusicVolume(float volume) {
  Mix_VolumeMusic(mixerVolume(volume));
}

void SdlMixerAudioEngine::applyEffectsVolume(float volume) {
  Mix_Volume(-1, mixerVolume(volume));
}

}  // namespace roost
