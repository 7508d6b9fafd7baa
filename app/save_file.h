#pragma once
// Finishing a QSaveFile so that a failed write is never renamed over the old file. QSaveFile keeps
// small writes in a buffer, and commit() renames the temporary file into place even when writing
// that buffer out failed (a full disk): the buffer has to be flushed, and its error checked, first.

#include <QSaveFile>
#include <QString>

// Writes all the bytes; empty on success, else the reason. A write that runs into a full disk first
// returns a short count without an error; the next attempt fails, and the reason then comes from
// the system (Qt leaves errorString() at "Unknown error" there).
QString writeAll(QFileDevice& file, const char* data, qint64 size);

// Flushes the file's buffer and the file's data to disk, then commits. On any failure the write is
// cancelled (the old file stays as it was) and the reason is returned; empty on success.
QString commitSaveFile(QSaveFile& file);
