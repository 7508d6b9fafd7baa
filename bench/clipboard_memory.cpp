// The clipboard command on a long text, on the offscreen platform: its time and what it adds to the
// process's memory at its peak, beside what the output area holds once it is done. Linux only
// (the figures come from /proc/self/status; the peak is reset through /proc/self/clear_refs).
//
//   velquorant_clipboard_memory [MEGABYTES]     a text of numbers, "n=123; " repeated (default 30)
//   velquorant_clipboard_memory --file IN OUT    IN's text (UTF-8) as the clipboard, the output area
//                                                saved to OUT as UTF-8 (to compare two builds)

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QFile>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTextDocument>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

#include "app/main_window.h"
#include "app/output_file.h"

namespace {

// A field of /proc/self/status in MB ("VmRSS", "VmHWM").
double statusMegabytes(const char* field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    const std::size_t length = std::strlen(field);
    while (std::getline(status, line))
        if (line.compare(0, length, field) == 0 && line.size() > length && line[length] == ':')
            return std::stod(line.substr(length + 1)) / 1024.0;
    return -1;
}

// The peak (VmHWM) starts again from the present size.
void resetPeak() {
    std::ofstream clear("/proc/self/clear_refs");
    clear << "5";
}

QString numbersText(qsizetype units) {
    QString text;
    text.reserve(units + 32);
    for (qint64 i = 0; text.size() < units; ++i) text += QStringLiteral("n=%1; ").arg(i * 7919 % 1000003);
    text.truncate(units);
    return text;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    MainWindow w(dir.filePath(QStringLiteral("bench.INI")));
    w.show();
    QApplication::processEvents();

    const bool fromFile = argc == 4 && std::strcmp(argv[1], "--file") == 0;
    {
        QString text;
        if (fromFile) {
            QFile in(QString::fromLocal8Bit(argv[2]));
            if (!in.open(QIODevice::ReadOnly)) return 2;
            text = QString::fromUtf8(in.readAll());
        } else {
            text = numbersText(static_cast<qsizetype>((argc > 1 ? std::atof(argv[1]) : 30.0) * 1e6));
        }
        QApplication::clipboard()->setText(text);  // the clipboard keeps its own copy
    }
    QApplication::processEvents();

    const double before = statusMegabytes("VmRSS");
    resetPeak();
    QElapsedTimer t;
    t.start();
    w.translateClipboard();
    w.outputArea->repaint();
    QApplication::processEvents();
    const double seconds = static_cast<double>(t.nsecsElapsed()) / 1e9;
    const double peak = statusMegabytes("VmHWM");
    const double after = statusMegabytes("VmRSS");

    if (fromFile) {
        QFile out(QString::fromLocal8Bit(argv[3]));
        if (!out.open(QIODevice::WriteOnly)) return 2;
        out.write(documentText(*w.outputArea->document()).toUtf8());
        return 0;
    }
    std::printf(
        "clipboard %lld units, output %d lines: %.1f s; memory before %.0f MB, peak %.0f MB (+%.0f), "
        "after %.0f MB (+%.0f)\n",
        static_cast<long long>(QApplication::clipboard()->text().size()), w.outputArea->blockCount(), seconds, before,
        peak, peak - before, after, after - before);
    return 0;
}
