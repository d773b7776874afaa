/*
 * Keeps the player's settings in one shared record and moves it to and from a small binary file.
 * LoadConfig fills the record from the file, or from defaults that it then tries to save;
 * SaveConfig writes the record as it stands.
 */
#include "game/frontend/config.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "game/frontend/config_file.h"
#include "game/variant/build_variant.h"

ConfigRecord configRecord;

std::array<uint8_t, kConfigFileSize> EncodeConfig(const ConfigRecord& record) {
  std::array<uint8_t, kConfigFileSize> bytes{};
  const int32_t fields[3] = {record.volumeLevel, record.slowdown, record.joystickSwitch};
  for (size_t i = 0; i < 3; ++i) {
    const uint32_t value = static_cast<uint32_t>(fields[i]);
    // Lowest byte first whatever the machine's own order: 300 is stored as 44, 1, 0, 0.
    for (size_t b = 0; b < 4; ++b) bytes[i * 4 + b] = static_cast<uint8_t>(value >> (8 * b));
  }
  return bytes;
}

void DecodeConfig(const uint8_t* bytes, size_t count, ConfigRecord& record) {
  // Starting from the record's present values lets a short file change only what it holds: 4 bytes
  // replace volumeLevel and leave the other two fields alone.
  auto image = EncodeConfig(record);
  std::memcpy(image.data(), bytes, count < image.size() ? count : image.size());
  int32_t* fields[3] = {&record.volumeLevel, &record.slowdown, &record.joystickSwitch};
  for (size_t i = 0; i < 3; ++i) {
    uint32_t value = 0;
    for (size_t b = 0; b < 4; ++b) value |= static_cast<uint32_t>(image[i * 4 + b]) << (8 * b);
    *fields[i] = static_cast<int32_t>(value);
  }
}

void LoadConfig() {
  const std::string path = ConfigFilePath();
  std::array<uint8_t, kConfigFileSize> bytes{};
  size_t count = 0;
  if (ReadFileStart(path, bytes.data(), bytes.size(), count)) {
    DecodeConfig(bytes.data(), count, configRecord);
    return;
  }
  configRecord.volumeLevel = kDefaultVolumeLevel;
  configRecord.slowdown = buildVariant.defaultSlowdown;
  configRecord.joystickSwitch = 0;
  // The folder has to exist before the first save.
  if (!MakeFolders(ConfigFolder())) {
    std::fprintf(stderr, "%s: cannot make the settings folder %s; the settings will not be saved\n",
                 buildVariant.programName, ConfigFolder().c_str());
    return;
  }
  SaveConfig();
}

void SaveConfig() {
  const auto bytes = EncodeConfig(configRecord);
  if (ReplaceFile(ConfigFilePath(), bytes.data(), bytes.size())) return;
  // Without its folder (said once at the start) there is nothing to save into.
  std::error_code error;
  // With the error_code overload a failed check gives false instead of throwing, so it too ends
  // without a message.
  if (std::filesystem::is_directory(ConfigFolder(), error)) {
    std::fprintf(stderr, "%s: cannot save the settings in %s\n", buildVariant.programName,
                 ConfigFilePath().c_str());
  }
}
