#pragma once
// The application shell: version, system language, internet reachability,
// opening a web page, the data folder and the headless flag.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Languages the system can report (only the ones the game tells apart, plus
// a few neighbours so that "any other language" is visible in tests).
enum class SystemLanguage {
  Unknown,
  English,
  Japanese,
  German,
  Russian,
  Ukrainian,
  Spanish,
  French,
  Italian,
  Portuguese,
  Korean,
  Chinese,  // Chinese with no script or region given
  ChineseSimplified,
  ChineseTraditional,
  Dutch,
  Polish,
  Swedish,
  Turkish,
  Arabic,
};

// Display name of a language ("ChineseTraditional" and so on).
const char* ToString(SystemLanguage language);

class App {
 public:
  // The version text of the build ("0.1.0").
  static std::string Version();

  // The user's language: the test override if set, else the first preferred
  // system locale, else English is not assumed: Unknown.
  static SystemLanguage GetSystemLanguage();
  static void SetSystemLanguage(std::optional<SystemLanguage> language);
  // The language of a locale such as "pt_BR", "zh_TW", "zh-Hant", "de".
  static SystemLanguage LanguageOfLocale(std::string_view locale);

  // Whether the internet is reachable. There is no advertising or network
  // code on the desktop, so this is false unless set (by a test, or by
  // $TANKS_INTERNET_REACHABLE=1).
  static bool IsInternetReachable();
  static void SetInternetReachable(std::optional<bool> reachable);

  // Open a web page in the browser. Only http and https addresses are opened;
  // headless runs only record the address.
  static void OpenURL(const std::string& url);
  // Addresses passed to OpenURL, oldest first.
  static std::vector<std::string> OpenedURLs();

  // The folder of the profile and the log: the one set, else the user's data
  // folder ($XDG_DATA_HOME/Tanks/Tanks and alike).
  static std::string DataDir();
  static void SetDataDir(const std::string& folder);

  // No window, no audio device, no browser.
  static bool IsHeadless();
  static void SetHeadless(bool headless);

  // Back to the start state (no overrides, nothing recorded).
  static void Reset();
};

}  // namespace engine
