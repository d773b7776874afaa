#include "game/shell/run_program.h"

#include "engine/input/waits.h"
#include "engine/platform/content_path.h"
#include "engine/platform/input_recorder.h"
#include "engine/platform/platform.h"
#include "engine/platform/trace.h"
#include "engine/platform/window_identity.h"
#include "game/frontend/config.h"
#include "game/frontend/key_settings.h"
#include "game/frontend/language_setting.h"
#include "game/frontend/mod_setting.h"
#include "game/frontend/play_settings.h"
#include "game/shell/content_check.h"
#include "game/shell/desktop_identity.h"
#include "game/shell/game_keys.h"
#include "game/shell/run_game.h"
#include "game/stage/assist.h"
#include "game/stage/pause.h"
#include "game/variant/build_variant.h"

int RunProgram(int argc, char** argv) {
  platform::RunOptions options;
  int exitCode = 0;
  const platform::ProgramArguments program{.name = buildVariant.programName,
                                           .description = buildVariant.programSummary,
                                           .keys = gameKeyLines,
                                           .languages = kStoryLanguageNames,
                                           .takesAssist = true,
                                           .takesMods = true};
  if (!platform::ParseCommandLine(argc, argv, program, options, exitCode)) {
    return exitCode;
  }
  const std::string dataDir = platform::ResolveDataDir(options, argv[0]);
  if (!CheckContentFolder(dataDir, buildVariant.programName)) return 1;
  platform::SetContentDir(dataDir);
  SetConfigFolder(options.configDir);
  // Read once: a bad line is named once, for the keys and the language alike.
  const TextSettings settings = ReadTextSettings(TextSettingsPath());
  ApplyKeySettings(settings);
  SelectStoryLanguage(ChooseStoryLanguage(options.language, settings));
  const PlaySettings play = ReadPlaySettings(settings);
  pauseSettings.onFocusLoss = play.pauseOnFocusLoss;
  waitConfig.clock = buildVariant.waitClock;
  // Both builds are the one game of the desktop entry: a dock groups their
  // windows under its launcher and icon.
  platform::SetWindowIdentity({.appId = kDesktopEntryId, .iconName = kIconName});
  if (!platform::Start(options, buildVariant.programName)) return 1;
  // A recording of an assisted run replays assisted.
  assist.on = options.assist || play.assist || platform::ScriptAsksAssist();
  if (assist.on) platform::RecordAssist();
  // After Start, which names the program in every line the mods may say.
  UseMods(ChooseMods(options.mods, settings));
  LoadModStoryText();
  platform::TraceEvent(
      "story", {{"language", kStoryLanguageNames[static_cast<size_t>(CurrentStoryLanguage())]},
                {"assist", assist.on ? "on" : "off"}});
  exitCode = RunGame(nullptr);
  return platform::Finish(exitCode);
}
