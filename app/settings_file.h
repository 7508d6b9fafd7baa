#pragma once
// The settings file: read once at start, and every write replaces the file on disk at once and
// atomically (a temporary file renamed into place), so a crash or a full disk never leaves a
// truncated file behind.

#include <QColor>
#include <QString>
#include <cstdint>
#include <string_view>

#include "settings/ini_file.h"

// <config folder>/velquorant/velquorant.INI, the folder created if missing (a failure to create it
// only means that no settings are found or kept).
QString settingsFilePath();

class SettingsFile {
  public:
    SettingsFile() = default;
    explicit SettingsFile(QString path);

    bool exists() const { return exists_; }
    // The path names something other than a regular file (a device, a FIFO, a socket, or a link
    // to one): it is neither read nor replaced, and the settings are not kept.
    bool notKept() const { return notKept_; }
    const QString& path() const { return path_; }

    QString readString(std::string_view section, std::string_view key, const QString& defaultValue) const;
    std::int64_t readInteger(std::string_view section, std::string_view key, std::int64_t defaultValue) const;

    // Each write goes to the file at once; false when the file could not be written.
    bool writeString(std::string_view section, std::string_view key, const QString& value);
    bool writeInteger(std::string_view section, std::string_view key, std::int64_t value);
    // Why the last write failed.
    const QString& writeError() const { return writeError_; }

  private:
    bool flush();

    QString path_;
    vq::IniFile ini_;      // what was read, with the writes since
    vq::IniFile written_;  // only what the program wrote: what the file on disk holds after a write
    bool exists_ = false;
    bool notKept_ = false;
    QString writeError_;
};

// Colours as the settings file stores them.
inline constexpr std::int32_t kWindowTextColor = -16777208;        // 0xFF000008
inline constexpr std::int32_t kWindowBackgroundColor = -16777211;  // 0xFF000005

QColor colorFromValue(std::int32_t value);
std::int32_t valueFromColor(const QColor& color);
