#pragma once
// Application-wide state: target frame rate, quit, pause, and the device's system language.

#include <atomic>
#include <string>
#include <string_view>

namespace engine {

/// The device languages the engine can name. Unknown is the one value of every other language
/// (Korean, Hindi, Malay, Chinese, ...), and of a device that reports none.
enum class SystemLanguage {
  Unknown,
  Afrikaans,
  Arabic,
  English,
  French,
  German,
  Indonesian,
  Italian,
  Japanese,
  Polish,
  Portuguese,
  Romanian,
  Russian,
  Spanish,
  Thai,
  Turkish,
  Ukrainian,
};

/// "Spanish" -> Spanish; any other name ("Korean", "Hindi", a misspelling) -> Unknown.
SystemLanguage SystemLanguageFromName(std::string_view name);
const char* SystemLanguageName(SystemLanguage language);
/// From a POSIX locale value ("es_ES.UTF-8" -> Spanish; "C", "", "hi_IN", "ko_KR" -> Unknown).
SystemLanguage SystemLanguageFromLocale(std::string_view locale);
/// From the environment: LC_ALL, then LC_MESSAGES, then LANG.
SystemLanguage SystemLanguageFromEnvironment();

class Application {
 public:
  int targetFrameRate() const { return targetFrameRate_; }
  /// Frames per second the loop aims at in real-time play; -1 means as fast as possible.
  void SetTargetFrameRate(int fps) { targetFrameRate_ = fps; }

  void Quit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }

  /// While paused (a full-screen ad covers the screen) no frame advances. Any thread.
  void SetPaused(bool paused) { paused_.store(paused); }
  bool paused() const { return paused_.load(); }

  SystemLanguage systemLanguage() const { return language_; }
  void SetSystemLanguage(SystemLanguage language) { language_ = language; }

 private:
  int targetFrameRate_ = -1;
  bool quitRequested_ = false;
  std::atomic<bool> paused_{false};
  SystemLanguage language_ = SystemLanguage::Unknown;
};

}  // namespace engine
