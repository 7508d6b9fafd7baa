#include "app/settings_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPalette>
#include <QSaveFile>
#include <QStandardPaths>

#include "app/save_file.h"

namespace {

// Settings files larger than this are not ours; they are ignored rather than read into memory.
constexpr qint64 kLargestSettingsFile = static_cast<qint64>(vq::IniFile::kLargestFile);

enum class PathKind { Missing, RegularFile, Other };

// What the path names, links followed: only a regular file is read or replaced. Replacing a link to
// a device would put a file in the device's place, and a FIFO would block the reader.
PathKind pathKind(const QString& path) {
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0) return PathKind::Missing;
    return S_ISREG(info.st_mode) ? PathKind::RegularFile : PathKind::Other;
}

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
    const PathKind kind = pathKind(path_);
    if (kind == PathKind::Missing) return;
    if (kind == PathKind::Other) {
        notKept_ = true;
        return;
    }
    // Non-blocking, and checked again once open: the path may have become a FIFO meanwhile.
    const int handle = ::open(QFile::encodeName(path_).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (handle < 0) return;
    struct stat info {};
    if (::fstat(handle, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(handle);
        notKept_ = true;
        return;
    }
    QFile file;
    if (!file.open(handle, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(handle);
        return;
    }
    exists_ = true;
    if (file.size() > kLargestSettingsFile) return;  // not a settings file: start from the defaults
    // One byte more than the limit: a file that grew since its size was taken is refused as well.
    const QByteArray bytes = file.read(kLargestSettingsFile + 1);
    if (auto parsed =
            vq::IniFile::parseFile(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size()))))
        ini_ = std::move(*parsed);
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

// The file holds only the settings the program writes: whatever else was in it (sections of
// other programs, empty sections, comments) is not carried over. Carried over, a file just under
// the read limit could come back over it (a "[name" line is written as "[name]" and a blank line)
// and the next start would lose every setting.
bool SettingsFile::writeString(std::string_view section, std::string_view key, const QString& value) {
    const std::string bytes = value.toStdString();
    ini_.writeString(section, key, bytes);
    written_.writeString(section, key, bytes);
    return flush();
}

bool SettingsFile::writeInteger(std::string_view section, std::string_view key, std::int64_t value) {
    ini_.writeInteger(section, key, static_cast<std::int32_t>(value));
    written_.writeInteger(section, key, static_cast<std::int32_t>(value));
    return flush();
}

bool SettingsFile::flush() {
    if (notKept_ || pathKind(path_) == PathKind::Other) {
        writeError_ = QCoreApplication::translate("SettingsFile", "Not a regular file");
        return false;
    }
    QSaveFile file(path_);
    if (!file.open(QIODevice::WriteOnly)) {
        writeError_ = file.errorString();
        return false;
    }
    const std::string bytes = written_.serialize();
    writeError_ = writeAll(file, bytes.data(), static_cast<qint64>(bytes.size()));
    if (!writeError_.isEmpty()) {
        file.cancelWriting();
        return false;
    }
    writeError_ = commitSaveFile(file);
    return writeError_.isEmpty();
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
