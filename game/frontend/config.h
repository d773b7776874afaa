// The three settings kept in Tarvola.cfg: 12 bytes, three little-endian
// signed 32-bit values in this order, no header.
#pragma once

#include <array>
#include <cstdint>
#include <string>

struct ConfigRecord {
  int32_t volumeLevel = 0;     // 0..400, the effects' volume (400 = full)
  int32_t slowdown = 0;        // 0..200, the game's slowness (0 = fastest)
  int32_t joystickSwitch = 0;  // 1 = the joystick is read
};
extern ConfigRecord configRecord;

inline constexpr size_t kConfigFileSize = 12;
inline constexpr int32_t kDefaultVolumeLevel = 300;
inline constexpr const char* kConfigFileName = "Tarvola.cfg";

// The record as the file holds it, and back. A shorter byte run changes only
// the bytes it reaches; the rest of the record stays as it was.
std::array<uint8_t, kConfigFileSize> EncodeConfig(const ConfigRecord& record);
void DecodeConfig(const uint8_t* bytes, size_t count, ConfigRecord& record);

// The folder of Tarvola.cfg: the one given (--config-dir), else
// $XDG_CONFIG_HOME/QUORATH/Tarvola, else ~/.config/QUORATH/Tarvola.
void SetConfigFolder(const std::string& folder);
std::string ConfigFolder();
std::string ConfigFilePath();

// Reads the file into configRecord; a file that cannot be read gives this
// program's defaults, its folder (every missing level) and a first save.
// Values are not checked: what the file holds is used as it is.
void LoadConfig();
// Writes configRecord. The bytes go to a new file beside Tarvola.cfg that
// replaces it only once it is complete; when anything fails the old file
// stays as it was and nothing is reported.
void SaveConfig();
