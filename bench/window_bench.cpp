// The window's long operations, timed on the offscreen platform (or under a real X server): each
// against the bare time the output area needs to show the same text, measured in the same run.
// Prints one line per figure.

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextDocumentLayout>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTextDocument>
#include <algorithm>
#include <cstdio>
#include <utility>

#include "app/main_window.h"
#include "app/output_print.h"
#include "clipboard/numbers.h"
#include "generate/series.h"

namespace {

double msSince(const QElapsedTimer& t) { return static_cast<double>(t.nsecsElapsed()) / 1e6; }

// The output area showing a text, then painted once.
double showTime(MainWindow& w, const QString& text) {
    w.outputArea->clear();
    QApplication::processEvents();
    QElapsedTimer t;
    t.start();
    w.outputArea->setPlainText(text);
    w.outputArea->repaint();
    QApplication::processEvents();
    return msSince(t);
}

// Best of three of a way to show a text and of the bare display of the text it shows, alternating
// so that neither gets the warm caches alone. Returns {bare, other}.
template <typename Show>
std::pair<double, double> againstDisplay(MainWindow& w, const QString& text, Show show) {
    double bare = 1e300, other = 1e300;
    for (int round = 0; round < 3; ++round) {
        bare = std::min(bare, showTime(w, text));
        w.outputArea->clear();
        QApplication::processEvents();
        QElapsedTimer t;
        t.start();
        show();
        w.outputArea->repaint();
        QApplication::processEvents();
        other = std::min(other, msSince(t));
    }
    return {bare, other};
}

void generateAgainstDisplay(MainWindow& w, const char* name, const vq::GenerateParams& params) {
    vq::Session s = w.state();
    const QString text = QString::fromStdU16String(vq::generateText(s, params, vq::GenerateMode::List, 1));
    const auto [bare, total] = againstDisplay(w, text, [&] {
        const std::u16string generated = vq::generateText(s, params, vq::GenerateMode::List, 1);
        w.outputArea->setPlainText(QString::fromRawData(reinterpret_cast<const QChar*>(generated.data()),
                                                        static_cast<qsizetype>(generated.size())));
    });
    std::printf("generate %-28s display alone %8.1f ms   generate+display %8.1f ms   ratio %.2f\n", name, bare, total,
                total / bare);
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;

    QElapsedTimer start;
    start.start();
    MainWindow w(dir.filePath(QStringLiteral("bench.INI")));
    w.show();
    QApplication::processEvents();
    std::printf("start-up until shown %8.1f ms\n", msSince(start));

    for (int count : {47'500, 95'000}) {
        char name[64];
        std::snprintf(name, sizeof name, "0..%d", count - 1);
        generateAgainstDisplay(w, name, {0, count - 1, 1});
        std::snprintf(name, sizeof name, "%d x 15 digits", count);
        constexpr std::int64_t kFrom = 100'000'000'000'000, kStep = 2'147'483'647;
        generateAgainstDisplay(w, name, {kFrom, kFrom + kStep * (count - 1), static_cast<std::int32_t>(kStep)});
    }

    // The display itself built another way: a document filled off-screen with undo off, then
    // handed to the output area, against setPlainText on the shown document.
    {
        vq::Session s = w.state();
        const QString text = QString::fromStdU16String(vq::generateText(s, {0, 94'999, 1}, vq::GenerateMode::List, 1));
        const auto [bare, offScreen] = againstDisplay(w, text, [&] {
            auto* document = new QTextDocument(w.outputArea);
            document->setDocumentLayout(new QPlainTextDocumentLayout(document));
            document->setDefaultFont(w.outputArea->font());
            document->setUndoRedoEnabled(false);
            document->setPlainText(text);
            document->setUndoRedoEnabled(true);
            w.outputArea->setDocument(document);  // the earlier document, a child of the area, goes
        });
        std::printf("display 95,000 entries: setPlainText %8.1f ms, off-screen document without undo %8.1f ms\n", bare,
                    offScreen);
    }

    // Re-translation of the output area after a change of language, against the bare display of
    // the text it ends with.
    for (int count : {47'500, 95'000}) {
        vq::Session english = w.state();
        const QString before =
            QString::fromStdU16String(vq::generateText(english, {0, count - 1, 1}, vq::GenerateMode::List, 1));
        w.languageList->setCurrentIndex(5);
        w.onLanguageChosen();
        w.numberInput->clear();
        w.outputArea->setPlainText(before);
        QApplication::processEvents();
        QElapsedTimer t;
        t.start();
        w.languageList->setCurrentIndex(9);  // German
        w.onLanguageChosen();
        w.outputArea->repaint();
        QApplication::processEvents();
        const double retranslate = msSince(t);
        const QString after = w.outputArea->toPlainText();
        const double bare = showTime(w, after);
        std::printf("re-translate %6d numbers to German: %8.1f ms, display alone %8.1f ms, ratio %.2f\n", count,
                    retranslate, bare, retranslate / bare);
    }

    // Re-translation of an output that a command put there (the window reads its text without
    // copying it out of the document), against the bare display of the text it ends with.
    {
        vq::Session english = w.state();
        QString numbers;
        for (int i = 0; i < 95'000; ++i) numbers += QString::number(i) + QLatin1Char('\n');
        double retranslate = 1e300, bare = 1e300;
        for (int round = 0; round < 3; ++round) {
            w.languageList->setCurrentIndex(5);
            w.onLanguageChosen();
            w.numberInput->clear();
            QApplication::clipboard()->setText(numbers);
            w.translateClipboard();  // 95,000 English entries, shown by the command
            QApplication::processEvents();
            QElapsedTimer t;
            t.start();
            w.languageList->setCurrentIndex(9);  // German
            w.onLanguageChosen();
            w.outputArea->repaint();
            QApplication::processEvents();
            retranslate = std::min(retranslate, msSince(t));
            bare = std::min(bare, showTime(w, w.outputArea->toPlainText()));
        }
        std::printf(
            "re-translate 95,000 entries a command showed, to German: %8.1f ms, display alone %8.1f ms, "
            "ratio %.2f\n",
            retranslate, bare, retranslate / bare);
    }

    // Select All and Copy of 95,000 entries, until a program pasting it has had every form the
    // clipboard offers (as a paste into a word processor asks for them): the output area's plain
    // text against a bare QPlainTextEdit, which also offers HTML and ODF renderings of the selection.
    {
        vq::Session s = w.state();
        const QString text = QString::fromStdU16String(vq::generateText(s, {0, 94'999, 1}, vq::GenerateMode::List, 1));
        QPlainTextEdit bareEdit;
        bareEdit.setFont(w.outputArea->font());
        bareEdit.setPlainText(text);
        w.outputArea->setPlainText(text);
        auto copyTime = [](QPlainTextEdit& edit, double& copyOnly) {
            edit.selectAll();
            QElapsedTimer t;
            t.start();
            edit.copy();
            copyOnly = msSince(t);
            const QMimeData* mime = QApplication::clipboard()->mimeData();
            qsizetype bytes = 0;
            for (const QString& format : mime->formats()) bytes += mime->data(format).size();
            QApplication::processEvents();
            const double all = msSince(t);
            return std::pair<double, qsizetype>(all, bytes);
        };
        double ours = 1e300, qts = 1e300, oursCopy = 1e300, qtsCopy = 1e300;
        qsizetype oursBytes = 0, qtsBytes = 0;
        for (int round = 0; round < 3; ++round) {
            double c = 0;
            const auto [a, ab] = copyTime(*w.outputArea, c);
            ours = std::min(ours, a);
            oursCopy = std::min(oursCopy, c);
            oursBytes = ab;
            const auto [b, bb] = copyTime(bareEdit, c);
            qts = std::min(qts, b);
            qtsCopy = std::min(qtsCopy, c);
            qtsBytes = bb;
        }
        std::printf(
            "copy 95,000 entries: output area %8.1f ms (copy %6.1f ms, %lld bytes offered), "
            "QPlainTextEdit %8.1f ms (copy %6.1f ms, %lld bytes offered)\n",
            ours, oursCopy, static_cast<long long>(oursBytes), qts, qtsCopy, static_cast<long long>(qtsBytes));
    }

    // The clipboard command on a text with many numbers.
    for (int count : {500'000, 1'000'000}) {
        QString text;
        text.reserve(count * 12);
        for (int i = 0; i < count; ++i) text += QStringLiteral("n=%1; ").arg(i * 7919 % 1000003);
        QApplication::clipboard()->setText(text);
        QElapsedTimer t;
        t.start();
        w.translateClipboard();
        w.outputArea->repaint();
        QApplication::processEvents();
        const double command = msSince(t);
        // Where the time goes: the translation alone, and the display of its text alone.
        vq::Session s = w.state();
        t.start();
        const vq::ListTranslation list = vq::translateIntegerList(s, text.toStdU16String());
        const double translation = msSince(t);
        const double display = showTime(w, QString::fromStdU16String(list.text));
        std::printf("clipboard command, %7d numbers: %8.1f ms (translation alone %7.1f ms, display alone %8.1f ms)\n",
                    count, command, translation, display);
    }

    // Printing 95,000 numbers: pagination of the whole text (what runs before the print dialog).
    vq::Session s = w.state();
    const QString text = QString::fromStdU16String(vq::generateText(s, {0, 94'999, 1}, vq::GenerateMode::List, 1));
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath(QStringLiteral("bench.pdf")));
    QElapsedTimer t;
    t.start();
    const int pages = outputPageCount(printer, text, w.outputArea->font());
    std::printf("paginate 95,000 numbers: %d pages in %.1f ms\n", pages, msSince(t));
    return 0;
}
