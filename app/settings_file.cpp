#include "app/settings_file.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPalette>
#include <QSaveFile>
#include <QStandardPaths>

namespace {

// Settings files larger than this are not ours; they are ignored rather than read into memory.
constexpr qint64 kLargestSettingsFile = 1 << 20;

}  // namespace

QString settingsFilePath() {
    QString base = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
    if (base.isEmpty()) base = QStringLiteral("velquorant");
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    if (config.isEmpty()) return QCoreApplication::applicationFilePath() + QStringLiteral(".INI");
    const QString folder = config + QLatin1Char('/') + base;
    QDir().mkpath(folder);
    return folder + QLatin1Char('/') + base + QStringLiteral(".INI");
}

SettingsFile::SettingsFile(QString path) : path_(std::move(path)) {
    QFile file(path_);
    if (!file.open(QIODevice::ReadOnly)) return;
    exists_ = true;
    if (file.size() > kLargestSettingsFile) return;  // not a settings file: start from the defaults
    const QByteArray bytes = file.read(kLargestSettingsFile);
    ini_ = vq::IniFile::parse(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

QString SettingsFile::readString(std::string_view section, std::string_view key, const QString& defaultValue) const {
    const auto value = ini_.readString(section, key);
    return value ? QString::fromStdString(*value) : defaultValue;
}

std::int64_t SettingsFile::readInteger(std::string_view section, std::string_view key,
                                       std::int64_t defaultValue) const {
    // Settings are 32-bit values; a default outside that range cannot be stored anyway.
    return ini_.readInteger(section, key, static_cast<std::int32_t>(defaultValue));
}

bool SettingsFile::writeString(std::string_view section, std::string_view key, const QString& value) {
    ini_.writeString(section, key, value.toStdString());
    return flush();
}

bool SettingsFile::writeInteger(std::string_view section, std::string_view key, std::int64_t value) {
    ini_.writeInteger(section, key, static_cast<std::int32_t>(value));
    return flush();
}

bool SettingsFile::flush() {
    QSaveFile file(path_);
    if (!file.open(QIODevice::WriteOnly)) return false;
    const std::string bytes = ini_.serialize();
    if (file.write(bytes.data(), static_cast<qint64>(bytes.size())) != static_cast<qint64>(bytes.size())) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

QColor colorFromValue(std::int32_t value) {
    const auto v = static_cast<std::uint32_t>(value);
    if ((v >> 24) == 0xFF) {
        const QPalette palette = QApplication::palette();
        switch (v & 0xFF) {
            case 5: return palette.color(QPalette::Base);
            case 8: return palette.color(QPalette::Text);
            case 15: return palette.color(QPalette::Button);
            case 18: return palette.color(QPalette::ButtonText);
            default: return palette.color(QPalette::Text);
        }
    }
    return QColor(static_cast<int>(v & 0xFF), static_cast<int>((v >> 8) & 0xFF), static_cast<int>((v >> 16) & 0xFF));
}

std::int32_t valueFromColor(const QColor& color) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(color.red()) |
                                     (static_cast<std::uint32_t>(color.green()) << 8) |
                                     (static_cast<std::uint32_t>(color.blue()) << 16));
}
