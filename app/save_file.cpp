#include "app/save_file.h"

#include <unistd.h>

#include <QCoreApplication>
#include <cerrno>
#include <cstring>

QString writeAll(QFileDevice& file, const char* data, qint64 size) {
    int reason = 0;  // the system's reason for the last short write
    while (size > 0) {
        errno = 0;
        const qint64 written = file.write(data, size);
        if (errno != 0) reason = errno;
        if (written <= 0) {
            if (reason != 0) return QString::fromLocal8Bit(std::strerror(reason));
            return file.error() != QFileDevice::NoError ? file.errorString()
                                                        : QCoreApplication::translate("SaveFile", "Unknown error");
        }
        data += written;
        size -= written;
    }
    return {};
}

QString commitSaveFile(QSaveFile& file) {
    auto fail = [&file](const QString& reason) {
        file.cancelWriting();
        return reason.isEmpty() ? QCoreApplication::translate("SaveFile", "Unknown error") : reason;
    };
    errno = 0;
    if (!file.flush() || file.error() != QFileDevice::NoError) {
        // QSaveFile reports a failed flush as "Unknown error"; the system knows better.
        const int reason = errno;
        return fail(reason != 0 ? QString::fromLocal8Bit(std::strerror(reason)) : file.errorString());
    }
    // A file system that reserves space late (delayed allocation, network file systems) may only
    // report a full disk when the data reaches it. Folders and special files that cannot be synced
    // say EINVAL; that is no failure of the write.
    const int handle = file.handle();
    if (handle >= 0 && ::fsync(handle) != 0 && errno != EINVAL && errno != EROFS)
        return fail(QString::fromLocal8Bit(std::strerror(errno)));
    if (!file.commit()) {
        const QString reason = file.errorString();
        return reason.isEmpty() ? QCoreApplication::translate("SaveFile", "Unknown error") : reason;
    }
    return {};
}
