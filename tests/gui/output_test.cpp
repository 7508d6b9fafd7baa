// The output area's commands: the editing items, saving as RTF or text, printing, the About box.

#include <QAbstractPrintDialog>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMimeData>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>

#include "app/about_dialog.h"
#include "app/output_file.h"
#include "app/output_print.h"
#include "gui_fixture.h"

namespace {

using gui::memoText;

// Mixed scripts, and the characters that mean something in RTF.
const QString kMixed = QStringLiteral(
    "1,234\none thousand {two} hundred \\ thirty-four\n\n"
    "1 001\nодна\u0301 ты\u0301сяча оди\u0301н\n\n"
    "123,456\nएक लाख तेईस हज़ार चार सौ छप्पन\n\n"
    "100,000,001\n壹億零壹\ttab \U0001F600");

// A file that cannot be opened gives an empty array, so a save that wrote nothing shows up as a
// failed check on the bytes.
QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Counts page objects in the raw PDF bytes. Latin-1 turns every byte into one character, so binary
// streams do no harm, and [^s] leaves out the /Type /Pages tree node, which would otherwise add to
// the count.
int pdfPages(const QString& path) {
    const QString pdf = QString::fromLatin1(readAll(path));
    return static_cast<int>(pdf.count(QRegularExpression(QStringLiteral("/Type\\s*/Page[^s]"))));
}

// The test methods share one temporary directory, and with it the settings file and the output
// names. A test that reads a file back therefore has to write it first.
class OutputTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;

    // Keeps the settings inside the temporary directory. Windows made by different tests use the
    // same settings path.
    std::unique_ptr<MainWindow> window() {
        auto w = std::make_unique<MainWindow>(dir_.filePath(QStringLiteral("settings.INI")));
        w->show();
        return w;
    }

    // File > Print: the last page that the print dialog offers (the dialog cancelled).
    int pagesOffered(MainWindow& w) {
        // Stays -1 if no print dialog ever comes up, which no expected page count can match.
        int offeredMax = -1;
        gui::ExpectDialogs expected;
        QTimer timer;
        timer.setInterval(20);
        // The modal dialog holds up trigger() until it is closed, so the timer must be running
        // beforehand; its ticks then arrive through the dialog's own event loop. Ticks that find
        // no print dialog do nothing.
        connect(&timer, &QTimer::timeout, this, [&] {
            if (auto* dialog = qobject_cast<QAbstractPrintDialog*>(QApplication::activeModalWidget())) {
                offeredMax = dialog->maxPage();
                dialog->reject();
            }
        });
        timer.start();
        w.printAction->trigger();
        return offeredMax;
    }

  private slots:
    void editingItemsFollowTheSelectionAndClipboard() {
        auto w = window();
        w->outputArea->setPlainText(QStringLiteral("some words"));
        // Mime data without any format leaves nothing to paste, whatever the clipboard held
        // before.
        QApplication::clipboard()->setMimeData(new QMimeData);
        w->updateEditMenu();
        for (QAction* a : {w->menuCutAction, w->menuCopyAction, w->menuDeleteAction, w->menuPasteAction})
            QVERIFY2(!a->isEnabled(), qPrintable(a->text()));
        for (QAction* a : {w->menuSelectAllAction, w->fontAction, w->backgroundAction}) QVERIFY(a->isEnabled());
        QVERIFY(!w->menuUndoAction->isEnabled());

        // The selection is what Cut, Copy and Delete need and the clipboard text is what Paste
        // needs; both are set before the context menu's state is refreshed.
        w->contextSelectAllAction->trigger();
        QApplication::clipboard()->setText(QStringLiteral("x"));
        w->updateContextMenu();
        for (QAction* a : {w->contextCutAction, w->contextCopyAction, w->contextDeleteAction, w->contextPasteAction})
            QVERIFY2(a->isEnabled(), qPrintable(a->text()));
        w->contextDeleteAction->trigger();
        QVERIFY(memoText(*w).isEmpty());
        // The deletion has to be undoable, so Undo is expected to become enabled only after this
        // refresh and then to bring the whole text back.
        w->updateContextMenu();
        QVERIFY(w->contextUndoAction->isEnabled());
        w->contextUndoAction->trigger();
        QCOMPARE(memoText(*w), QStringLiteral("some words"));
    }

    void extensionDecidesTheFormat() {
        // The extension counts in all lower or all upper case, but not mixed. Only the end of the
        // name matters: a folder called a.rtf or an inner .rtf does not make the file RTF, while a
        // bare ".rtf" does.
        const QList<QPair<QString, bool>> names = {
            {QStringLiteral("result.rtf"), true},       {QStringLiteral("RESULT.RTF"), true},
            {QStringLiteral("result.Rtf"), false},      {QStringLiteral("result.txt"), false},
            {QStringLiteral("result"), false},          {QStringLiteral("a.rtf/result"), false},
            {QStringLiteral("archive.rtf.txt"), false}, {QStringLiteral(".rtf"), true},
        };
        for (const auto& [name, rtf] : names) QCOMPARE(isRtfFileName(name), rtf);
    }

    void savesTextWithByteOrderMarkAndCrLf() {
        auto w = window();
        w->outputArea->setPlainText(kMixed);
        for (const QString& name : {QStringLiteral("out.txt"), QStringLiteral("out.Rtf"), QStringLiteral("out")}) {
            const QString path = dir_.filePath(name);
            // Stands in for the file dialog. The path is captured by value because the window
            // keeps the function after this pass of the loop has ended.
            w->askSaveFileName = [path] { return path; };
            w->saveAsAction->trigger();
            const QByteArray bytes = readAll(path);
            QVERIFY(bytes.startsWith("\xEF\xBB\xBF"));
            // Every line feed of the text must come out as one CR LF pair: kMixed has 10, so 10
            // pairs are expected.
            QCOMPARE(bytes.count("\r\n"), kMixed.count(QLatin1Char('\n')));
            // Skips the three bytes of the byte order mark and removes the pairs; a line feed
            // still left would be one written without its carriage return.
            QVERIFY(!bytes.mid(3).replace("\r\n", "").contains('\n'));
            QCOMPARE(QString::fromUtf8(bytes.mid(3)).replace(QStringLiteral("\r\n"), QStringLiteral("\n")), kMixed);
        }
    }

    void savesRtfThatAReaderReadsBack() {
        if (QStandardPaths::findExecutable(QStringLiteral("unrtf")).isEmpty()) QSKIP("unrtf is not installed");
        auto w = window();
        w->outputArea->setPlainText(kMixed);
        QFont font(QStringLiteral("Liberation Serif"));
        font.setPointSize(14);
        font.setBold(true);
        // The colour has red in its lowest byte, so 0x0000FF must appear in the RTF colour table
        // as red 255, green 0, blue 0.
        w->setOutputFont(font, 0x0000FF);
        for (const QString& name : {QStringLiteral("out.rtf"), QStringLiteral("OUT.RTF")}) {
            const QString path = dir_.filePath(name);
            w->askSaveFileName = [path] { return path; };
            w->saveAsAction->trigger();
            const QByteArray rtf = readAll(path);
            QVERIFY(rtf.startsWith("{\\rtf1"));
            QVERIFY(rtf.contains("Liberation Serif;"));
            // RTF gives font sizes in half-points, so 14 points become \fs28.
            QVERIFY(rtf.contains("\\fs28\\b"));
            QVERIFY(rtf.contains("\\red255\\green0\\blue0"));
            // Characters outside ASCII have to be written as escapes, so no byte may have its top
            // bit set.
            for (char c : rtf) QVERIFY(static_cast<unsigned char>(c) < 0x80);

            QProcess unrtf;
            // The HTML output keeps every character (as a numeric entity); the text output would not.
            unrtf.start(QStringLiteral("unrtf"), {QStringLiteral("--html"), path});
            QVERIFY(unrtf.waitForFinished(10000));
            const QString html = QString::fromUtf8(unrtf.readAllStandardOutput());
            QString text;
            // Group 1 is a numeric entity and group 2 any other single character, line breaks
            // included; with both empty, the match is one of the three named entities. The single
            // character comes last, or it would take the & of an entity first.
            static const QRegularExpression entity(QStringLiteral("&#(\\d+);|&amp;|&lt;|&gt;|(.)"),
                                                   QRegularExpression::DotMatchesEverythingOption);
            for (auto it = entity.globalMatch(html); it.hasNext();) {
                const auto m = it.next();
                if (!m.captured(1).isEmpty())
                    text += QChar(static_cast<char16_t>(m.captured(1).toUInt()));
                else if (!m.captured(2).isEmpty())
                    text += m.captured(2);
                else
                    text += m.captured(0) == QStringLiteral("&amp;")  ? u'&'
                            : m.captured(0) == QStringLiteral("&lt;") ? u'<'
                                                                      : u'>';
            }
            // Braces and the backslash test the escaping, the rest the scripts. Each of these
            // characters fits in one UTF-16 unit, as the decoding above needs.
            for (const QString& part : {QStringLiteral("{two} hundred \\ thirty-four"), QStringLiteral("ты\u0301сяча"),
                                        QStringLiteral("एक लाख तेईस हज़ार"), QStringLiteral("壹億零壹")})
                QVERIFY2(text.contains(part), qPrintable(text));
        }
    }

    void failedSaveKeepsTheOldFile() {
        auto w = window();
        w->outputArea->setPlainText(QStringLiteral("new"));
        // The folder does not exist, so the file cannot be created and one message is expected.
        const QString path = dir_.filePath(QStringLiteral("no/such/folder/out.txt"));
        w->askSaveFileName = [path] { return path; };
        gui::ModalAnswerer answer;
        w->saveAsAction->trigger();
        QCOMPARE(answer.texts.size(), 1);
        QVERIFY(answer.texts.front().startsWith(QStringLiteral("Cannot save ")));
        QVERIFY(!QFile::exists(path));
        w->askSaveFileName = [] { return QString(); };  // a cancelled dialog changes nothing
        w->saveAsAction->trigger();
        // Still one message: an empty file name must not be reported as a failure.
        QCOMPARE(answer.texts.size(), 1);
    }

    void printsPagesToPdf() {
        QFont font(QStringLiteral("Arial"));
        font.setPointSize(10);
        const QString pdf = dir_.filePath(QStringLiteral("out.pdf"));
        // Makes a new printer for each call, all writing to the same PDF. The temporary is
        // destroyed at the end of its statement, before pdfPages reads the file.
        auto printer = [&] {
            auto p = std::make_unique<QPrinter>();
            p->setOutputFormat(QPrinter::PdfFormat);
            p->setOutputFileName(pdf);
            return p;
        };
        // Empty text still counts as one page and prints as one.
        QCOMPARE(outputPageCount(*printer(), QString(), font), 1);
        QCOMPARE(printOutput(*printer(), QString(), font, Qt::black, 1, 1), 1);
        QCOMPARE(pdfPages(pdf), 1);

        // Grows line by line until a third page is needed, so the test does not depend on how many
        // lines fit a page.
        QString text;
        int lines = 0;
        while (outputPageCount(*printer(), text, font) < 3) text += QStringLiteral("line %1\n").arg(++lines);
        QCOMPARE(outputPageCount(*printer(), text, font), 3);
        // The page range includes both ends: 2 to 3 prints two pages.
        QCOMPARE(printOutput(*printer(), text, font, Qt::black, 2, 3), 2);
        QCOMPARE(pdfPages(pdf), 2);
        QCOMPARE(printOutput(*printer(), text, font, Qt::black, 1, 3), 3);
        QCOMPARE(pdfPages(pdf), 3);
        // A cancelled job stops after the page it was on.
        QCOMPARE(printOutput(*printer(), text, font, Qt::black, 1, 3, [](int, int) { return false; }), 1);
    }

    void printDialogOffersEveryPage() {
        auto w = window();
        w->outputArea->setPlainText(QStringLiteral("a\nb"));
        QCOMPARE(pagesOffered(*w), 1);
    }

    // Printing lays out the output area's own characters: words joined by no-break spaces stay
    // one run that wraps anywhere, as on screen, never at the places where spaces would be.
    void printingKeepsNoBreakSpaces() {
        auto w = window();
        QPrinter printer;
        printer.setResolution(300);
        printer.setFullPage(true);
        // Takes one inch off each side, since the resolution is the number of pixels per inch: at
        // 300, paper 2480 pixels wide leaves 1880.
        const double lineWidth = printer.paperRect(QPrinter::DevicePixel).width() - 2 * printer.resolution();
        QFont printed = w->outputArea->font();
        // A font set in pixels reports no positive point size, so it is converted at 96 pixels per
        // inch: 16 pixels become 12 points.
        if (printed.pointSizeF() <= 0) printed.setPointSizeF(printed.pixelSize() * 72.0 / 96.0);
        // Three words of 60% of a line each: three lines at spaces, two when they cannot break there.
        const int letters =
            static_cast<int>(0.6 * lineWidth / QFontMetricsF(printed, &printer).horizontalAdvance(u'x'));
        const QString word(letters, u'x');
        QString joined, spaced;
        // Each paragraph is about 1.8 lines of letters. Over 300 paragraphs that makes some 600
        // lines joined against 900 spaced, enough to change the number of pages.
        for (int i = 0; i < 300; ++i) {
            joined += word + QChar(0x00A0) + word + QChar(0x00A0) + word + u'\n';
            spaced += word + u' ' + word + u' ' + word + u'\n';
        }
        const int joinedPages = outputPageCount(printer, joined, w->outputArea->font());
        QVERIFY(joinedPages < outputPageCount(printer, spaced, w->outputArea->font()));

        w->outputArea->setPlainText(joined);
        // Had the no-break spaces been turned into plain ones on the way to the printer, the
        // dialog would offer the larger count of the spaced text.
        QCOMPARE(pagesOffered(*w), joinedPages);
    }

    void aboutBox() {
        QCOMPARE(AboutDialog::versionLine(), QStringLiteral("Velquorant 2.5"));
        auto w = window();
        QStringList titles;
        gui::ExpectDialogs expected;
        QTimer timer;
        timer.setInterval(20);
        connect(&timer, &QTimer::timeout, this, [&] {
            if (auto* about = qobject_cast<AboutDialog*>(QApplication::activeModalWidget())) {
                titles << about->windowTitle() + QLatin1Char('|') + about->versionLabel->text();
                about->okButton->click();
            }
        });
        timer.start();
        w->aboutAction->trigger();
        // Opened a second time to show that the box works again after being closed; each opening
        // adds one entry to titles.
        w->aboutAction->trigger();
        QCOMPARE(titles, QStringList(2, QStringLiteral("About Velquorant|Velquorant 2.5")));
        QVERIFY(AboutDialog::mailLink().startsWith(QStringLiteral("mailto:")));
        QVERIFY(AboutDialog::mailLink().endsWith(QStringLiteral("?subject=Velquorant")));
        QVERIFY(!w->windowIcon().isNull());
        QVERIFY2(QFileInfo::exists(MainWindow::licensePath()), qPrintable(MainWindow::licensePath()));
    }
};

// Constructed during static initialisation, so the test class is registered before main runs; the
// object itself is created only when the function is called.
const gui::Register kRegister([] { return new OutputTest; });

}  // namespace

#include "output_test.moc"
