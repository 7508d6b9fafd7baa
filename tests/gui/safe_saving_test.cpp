// Saving under hostile conditions: a full disk, a settings path that is not a regular file. Every
// save either completes or says it failed and leaves the previous file exactly as it was.

#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QProcess>
#include <QProgressDialog>
#include <QPushButton>
#include <QStandardPaths>
#include <QStatusBar>
#include <cstring>

#include "app/output_file.h"
#include "gui_fixture.h"

namespace {

QByteArray fileBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

mode_t fileType(const QString& path, bool followLinks) {
    struct stat info {};
    const QByteArray name = QFile::encodeName(path);
    const int result = followLinks ? ::stat(name.constData(), &info) : ::lstat(name.constData(), &info);
    return result == 0 ? (info.st_mode & S_IFMT) : 0;
}

// The program itself, on a settings folder of its own, run offscreen.
struct Program {
    QTemporaryDir home;
    QProcess process;

    QString settingsPath() const { return home.filePath(QStringLiteral("velquorant/velquorant.INI")); }
    void start() {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path());
        process.setProcessEnvironment(env);
        process.start(QStringLiteral(VELQUORANT_APP_PATH), {});
    }
};

const QByteArray kEarlier = "earlier content, kept byte for byte\r\n";

class SafeSavingTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;

  private slots:
    // Save As over an existing file on a full disk: the text fits QSaveFile's buffer, so only the
    // flush before the rename can notice that it was never written.
    void saveAsOnAFullDiskKeepsTheOldFile_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("text") << QStringLiteral("out.txt");
        QTest::newRow("rtf") << QStringLiteral("out.rtf");
    }
    void saveAsOnAFullDiskKeepsTheOldFile() {
        QFETCH(QString, name);
        gui::SmallDisk disk(64 * 1024);
        if (!disk.mounted()) QSKIP(qPrintable(disk.failure()));
        QVERIFY(disk.put(name, kEarlier));
        disk.fill();
        MainWindow w(dir_.filePath(QStringLiteral("settings.INI")));
        w.outputArea->setPlainText(QStringLiteral("one thousand two hundred thirty-four"));
        const QString path = disk.filePath(name);
        w.askSaveFileName = [path] { return path; };
        {
            gui::ModalAnswerer answer;
            w.saveAsAction->trigger();
            QCOMPARE(answer.texts.size(), 1);
            QVERIFY2(answer.texts[0].startsWith(QStringLiteral("Cannot save %1:\n").arg(path)),
                     qPrintable(answer.texts[0]));
            QVERIFY2(answer.texts[0].contains(QStringLiteral("No space left on device")), qPrintable(answer.texts[0]));
        }
        QCOMPARE(fileBytes(path), kEarlier);
        QCOMPARE(QDir(disk.filePath(QString())).entryList(QDir::Files), (QStringList{QStringLiteral("filler"), name}));
        // With room again, the same save goes through.
        QVERIFY(QFile::remove(disk.filePath(QStringLiteral("filler"))));
        QVERIFY(w.saveOutput(path).isEmpty());
        QVERIFY(fileBytes(path) != kEarlier);
    }

    void settingsOnAFullDiskKeepTheOldFile() {
        gui::SmallDisk disk(64 * 1024);
        if (!disk.mounted()) QSKIP(qPrintable(disk.failure()));
        const QByteArray earlier = "[Combos]\nLang=3\n";
        QVERIFY(disk.put(QStringLiteral("velquorant.INI"), earlier));
        disk.fill();
        const QString path = disk.filePath(QStringLiteral("velquorant.INI"));
        auto w = std::make_unique<MainWindow>(path);
        QCOMPARE(w->languageList->currentIndex(), 3);
        gui::ModalAnswerer answer;
        w->close();
        QCOMPARE(answer.texts.size(), 1);
        QVERIFY2(answer.texts[0].startsWith(QStringLiteral("Unable to write to %1:\n").arg(path)),
                 qPrintable(answer.texts[0]));
        QVERIFY2(answer.texts[0].contains(QStringLiteral("No space left on device")), qPrintable(answer.texts[0]));
        w.reset();
        QCOMPARE(fileBytes(path), earlier);
    }

    // A settings file just under the read limit, full of what is not the program's (sections without
    // "]", empty sections, other programs' keys): what the program writes reads back at the next start.
    void settingsFileThatGrewStaysReadable() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("velquorant.INI"));
        QByteArray bytes = "[Combos]\nLang=3\n";
        for (int i = 0; bytes.size() < 1000000 - 40; ++i)
            bytes += "[s" + QByteArray::number(i) + "\n" + (i % 2 ? "k=v\n" : "");
        QVERIFY(bytes.size() <= 1 << 20);
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size());
        f.close();
        for (int start = 0; start < 3; ++start) {
            auto w = std::make_unique<MainWindow>(path);
            QCOMPARE(w->languageList->currentIndex(), 3 + start);
            w->languageList->setCurrentIndex(4 + start);
            gui::ModalAnswerer answer;
            w->close();
            w.reset();
            QCOMPARE(answer.texts, QStringList());
            QVERIFY2(QFileInfo(path).size() < 4096, qPrintable(QString::number(QFileInfo(path).size())));
        }
    }

    // A long clipboard load shows its progress: Cancel keeps the output area as it was, and a close
    // asked for meanwhile stops the load and then closes the window, settings written.
    void longClipboardLoadStops() {
        QString text;
        for (int i = 0; i < 200000; ++i) text += QStringLiteral("12345\n");
        QApplication::clipboard()->setText(text);
        QTemporaryDir dir;
        const QString settings = dir.filePath(QStringLiteral("velquorant.INI"));
        gui::ExpectDialogs progressShows;
        auto w = std::make_unique<MainWindow>(settings);
        w->show();
        // The list goes into the output area as it is made: a cancelled load puts back the earlier
        // text character for character.
        const QString earlier = QStringLiteral("earlier\u00A0text\u2028line\nnext \U0001F600");
        w->outputArea->setPlainText(earlier);
        w->numberInput->setText(QStringLiteral("7"));
        int updates = 0;
        w->clipboardProgressUpdated = [&](QProgressDialog& progress) {
            if (++updates == 3) progress.cancel();
            if (updates == 2) QVERIFY(gui::memoText(*w).startsWith(QStringLiteral("12,345\n")));
        };
        w->loadClipboardButton->click();
        QCOMPARE(updates, 3);
        QCOMPARE(documentText(*w->outputArea->document()), earlier);
        w->outputArea->setPlainText(QStringLiteral("earlier"));
        QCOMPARE(w->numberInput->text(), QStringLiteral("7"));
        QVERIFY(w->statusText().isEmpty());

        updates = 0;
        w->clipboardProgressUpdated = [&](QProgressDialog&) {
            if (++updates == 1) w->close();
            QVERIFY(w->isVisible());  // not while the load runs
        };
        w->loadClipboardButton->click();
        QCOMPARE(updates, 1);
        QVERIFY(!w->isVisible());
        QCOMPARE(gui::memoText(*w), QStringLiteral("earlier"));
        QVERIFY(fileBytes(settings).contains("[bkgrnd]"));

        // Left alone, the load completes.
        auto again = std::make_unique<MainWindow>(dir.filePath(QStringLiteral("other.INI")));
        updates = 0;
        again->clipboardProgressUpdated = [&](QProgressDialog&) { ++updates; };
        again->loadClipboardButton->click();
        QVERIFY(updates >= 4);
        const QString output = gui::memoText(*again);
        QVERIFY(output.startsWith(QStringLiteral("12,345\ntwelve thousand three hundred forty-five\n\n")));
        QCOMPARE(output.count(QStringLiteral("\n\n")), 200000);
        // As after any new output: nothing to undo, and an edit of it can be undone.
        QVERIFY(!again->outputArea->document()->isUndoAvailable());
        again->outputArea->moveCursor(QTextCursor::End);
        again->outputArea->insertPlainText(QStringLiteral("typed"));
        QVERIFY(again->outputArea->document()->isUndoAvailable());
        again->outputArea->undo();
        QCOMPARE(gui::memoText(*again), output);
    }

    // Saved text holds the output area's characters: U+00A0 and U+2028 as themselves; a lone
    // surrogate (which no encoding carries) as U+FFFD, counted on the status line.
    void savingKeepsCharacters() {
        QTemporaryDir dir;
        MainWindow w(dir.filePath(QStringLiteral("settings.INI")));
        const QString text = QStringLiteral("a\u00A0b\u2028c\nd \U0001F600 ") + QChar(0xD83D) + QStringLiteral("e");
        w.outputArea->setPlainText(text);
        const QString txt = dir.filePath(QStringLiteral("out.txt"));
        QCOMPARE(w.saveOutput(txt), QString());
        QCOMPARE(fileBytes(txt),
                 QByteArray("\xEF\xBB\xBF") + QStringLiteral("a\u00A0b\u2028c\r\nd \U0001F600 \uFFFDe").toUtf8());
        QCOMPARE(w.statusText(), QStringLiteral("1 character(s) that cannot be saved were written as U+FFFD"));
        const QString rtf = dir.filePath(QStringLiteral("out.rtf"));
        QCOMPARE(w.saveOutput(rtf), QString());
        const QByteArray bytes = fileBytes(rtf);
        QVERIFY2(bytes.contains("a\\u160?b\\u8232?c\\par\nd \\u-10179?\\u-8704? \\u-3?e}"), bytes.constData());
    }

    // A separator stored as a character outside the BMP is not cut in half: the field keeps its own.
    // C0 control characters, which RTF readers drop, are written as U+FFFD and counted; everything
    // else reads back as it was, checked with LibreOffice where it is installed.
    void rtfControlCharactersAreReplacedAndCounted() {
        QTemporaryDir dir;
        MainWindow w(dir.filePath(QStringLiteral("settings.INI")));
        const QString text = QStringLiteral("tab\there") + QChar(0x01) + QStringLiteral("x") + QChar(0x1F) +
                             QStringLiteral("y {b} \\ \u00A0\u2028 \U0001F600 \u0301\nline") + QChar(0x0B) +
                             QStringLiteral("z") + QChar(0x7F);
        w.outputArea->setPlainText(text);
        const QString rtf = dir.filePath(QStringLiteral("out.rtf"));
        QCOMPARE(w.saveOutput(rtf), QString());
        QCOMPARE(w.statusText(), QStringLiteral("3 character(s) that cannot be saved were written as U+FFFD"));
        const QByteArray bytes = fileBytes(rtf);
        QCOMPARE(bytes.count("\\u-3?"), 3);
        QVERIFY2(bytes.contains("tab\\tab here\\u-3?x\\u-3?y \\{b\\} \\\\ \\u160?\\u8232? \\u-10179?\\u-8704? "
                                "\\u769?\\par\nline\\u-3?z\\u127?}"),
                 bytes.constData());
        // Plain text carries them all.
        const QString txt = dir.filePath(QStringLiteral("out.txt"));
        QCOMPARE(w.saveOutput(txt), QString());
        QCOMPARE(QString::fromUtf8(fileBytes(txt).mid(3)), QString(text).replace(u'\n', QStringLiteral("\r\n")));

        const QString office = QStandardPaths::findExecutable(QStringLiteral("libreoffice"));
        if (office.isEmpty()) QSKIP("libreoffice is not installed: the RTF was not read back");
        QProcess convert;
        convert.setWorkingDirectory(dir.path());
        convert.start(office,
                      {QStringLiteral("-env:UserInstallation=file://") + dir.filePath(QStringLiteral("profile")),
                       QStringLiteral("--headless"), QStringLiteral("--convert-to"),
                       QStringLiteral("txt:Text (encoded):UTF8"), QStringLiteral("--outdir"), dir.path(), rtf});
        QVERIFY(convert.waitForFinished(180000));
        QString back = QString::fromUtf8(fileBytes(dir.filePath(QStringLiteral("out.txt"))));
        if (back.startsWith(QChar(0xFEFF))) back.remove(0, 1);
        back.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        if (back.endsWith(u'\n')) back.chop(1);
        QString expected = text;
        for (const char16_t control : {u'\x01', u'\x1F', u'\x0B'}) expected.replace(QChar(control), QChar(0xFFFD));
        QCOMPARE(back, expected);
    }

    // The input field's length limit never leaves half a pair behind, and an amount's decimals
    // take a character outside the BMP whole: nothing the window shows or saves holds a lone half.
    void inputIsNeverCutInsideAPair() {
        QTemporaryDir dir;
        MainWindow w(dir.filePath(QStringLiteral("settings.INI")));
        const QString smile = QStringLiteral("\U0001F600");
        struct Case {
            QString typed, kept;
        };
        const QList<Case> cases = {
            {QString(18, u'1') + smile, QString(18, u'1')},
            {QString(17, u'1') + smile + smile, QString(17, u'1') + smile},
            {QStringLiteral("5,1") + smile, QStringLiteral("5,1") + smile},
        };
        for (const Case& c : cases) {
            w.numberInput->setText(c.typed);
            QCOMPARE(w.numberInput->text(), c.kept);
            w.numberInput->clear();
            w.numberInput->insert(c.typed);  // as a paste
            QCOMPARE(w.numberInput->text(), c.kept);
        }
        w.tabs->setCurrentIndex(1);
        w.countryList->setCurrentIndex(83);
        emit w.countryList->activated(83);
        w.thousandSeparatorField->setText(QStringLiteral("."));
        w.decimalSeparatorField->setText(QStringLiteral(","));
        w.numberInput->setText(QStringLiteral("5,1") + smile);
        w.translateButton->click();
        const QString output = documentText(*w.outputArea->document());
        QVERIFY2(output.startsWith(QStringLiteral("5,1") + smile + QStringLiteral("\n")), qPrintable(output));
        QString copy = output;
        QCOMPARE(replaceLoneSurrogates(copy), 0);
    }

    void storedSeparatorIsNeverHalfAPair() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("velquorant.INI"));
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly) && f.write("[separators]\nthousand=\xF0\x9F\x98\x80\n") > 0);
        f.close();
        MainWindow w(path);
        QVERIFY(!w.thousandSeparatorField->text().isEmpty());
        QVERIFY(!w.thousandSeparatorField->text()[0].isSurrogate());
        QVERIFY(!QChar(w.state().userThousandSeparator).isSurrogate());
    }

    // A separator that the settings file cannot store is refused in the field, with a note.
    void unstorableSeparatorIsRefused() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("velquorant.INI"));
        auto w = std::make_unique<MainWindow>(path);
        w->thousandSeparatorField->setText(QStringLiteral("'"));
        for (const QString& typed : {QStringLiteral("\n"), QStringLiteral("\r\n"), QString(QChar(0xD83D))}) {
            w->thousandSeparatorField->setText(typed);
            QCOMPARE(w->thousandSeparatorField->text(), QStringLiteral("'"));
            QCOMPARE(w->state().userThousandSeparator, u'\'');
            QVERIFY(w->statusText().startsWith(QStringLiteral("Not kept: ")));
        }
        w->close();
        w.reset();
        QVERIFY2(fileBytes(path).contains("thousand='\n"), fileBytes(path).constData());
    }

    // Not a regular file: not read (a FIFO would block start-up), not replaced (a link to a device
    // would have the device replaced by a file), and the window says so once.
    void settingsPathThatIsNotAFile_data() {
        QTest::addColumn<QString>("kind");
        for (const char* kind : {"fifo", "link to fifo", "socket", "link to device"}) QTest::newRow(kind) << kind;
    }
    void settingsPathThatIsNotAFile() {
        QFETCH(QString, kind);
        QTemporaryDir dir;
        const QString target = dir.filePath(QStringLiteral("target"));
        const QByteArray targetName = QFile::encodeName(target);
        mode_t type = 0;
        if (kind.endsWith(QStringLiteral("fifo"))) {
            QCOMPARE(::mkfifo(targetName.constData(), 0600), 0);
            type = S_IFIFO;
        } else if (kind == QStringLiteral("socket")) {
            const int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
            sockaddr_un address{};
            address.sun_family = AF_UNIX;
            QVERIFY(size_t(targetName.size()) < sizeof address.sun_path);
            std::strcpy(address.sun_path, targetName.constData());
            QCOMPARE(::bind(s, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
            ::close(s);
            type = S_IFSOCK;
        } else {
            // A device of our own (the numbers of /dev/null), so that a fault cannot hit a real one.
            if (::mknod(targetName.constData(), S_IFCHR | 0600, makedev(1, 3)) != 0)
                QSKIP("cannot make a device node here (needs root)");
            type = S_IFCHR;
        }
        QString path = target;
        if (kind.startsWith(QStringLiteral("link"))) {
            path = dir.filePath(QStringLiteral("velquorant.INI"));
            QVERIFY(QFile::link(target, path));
        }
        // Should the FIFO be opened for reading, this writer lets the open return after a while,
        // and what it writes would show in the window.
        QProcess writer;
        if (type == S_IFIFO)
            writer.start(
                QStringLiteral("sh"),
                {QStringLiteral("-c"), QStringLiteral("sleep 2; printf '[Combos]\\nLang=3\\n' > '%1'").arg(target)});

        auto w = std::make_unique<MainWindow>(path);
        QCOMPARE(w->languageList->currentIndex(), 5);  // the default
        QCOMPARE(w->statusText(), QStringLiteral("The settings are not kept: %1 is not a regular file").arg(path));
        {
            gui::ModalAnswerer answer;
            w->close();
            w.reset();
            QCOMPARE(answer.texts, QStringList());
        }
        QCOMPARE(fileType(target, false), type);
        if (path != target) QCOMPARE(QFileInfo(path).symLinkTarget(), target);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::System).size(), path != target ? 2 : 1);
        writer.kill();
        writer.waitForFinished();
    }

    // A link to a regular file: the file behind it is read and replaced, the link stays.
    void settingsThroughALink() {
        QTemporaryDir dir;
        const QString target = dir.filePath(QStringLiteral("real.INI"));
        QFile f(target);
        QVERIFY(f.open(QIODevice::WriteOnly) && f.write("[Combos]\nLang=3\n") > 0);
        f.close();
        const QString link = dir.filePath(QStringLiteral("velquorant.INI"));
        QVERIFY(QFile::link(target, link));
        auto w = std::make_unique<MainWindow>(link);
        QCOMPARE(w->languageList->currentIndex(), 3);
        QVERIFY(w->statusText().isEmpty());
        w->languageList->setCurrentIndex(4);
        w->close();
        w.reset();
        QCOMPARE(fileType(link, false), mode_t(S_IFLNK));
        QCOMPARE(QFileInfo(link).symLinkTarget(), target);
        QVERIFY2(fileBytes(target).contains("Lang=4\n"), fileBytes(target).constData());
    }

    // A FIFO as the settings file does not hold start-up, and a signal closes the window cleanly.
    void fifoSettingsDoNotHoldStartUp() {
        Program program;
        QVERIFY(QDir().mkpath(program.home.filePath(QStringLiteral("velquorant"))));
        QCOMPARE(::mkfifo(QFile::encodeName(program.settingsPath()).constData(), 0600), 0);
        program.start();
        QVERIFY(program.process.waitForStarted());
        QTest::qWait(1500);
        ::kill(static_cast<pid_t>(program.process.processId()), SIGTERM);
        QVERIFY(program.process.waitForFinished(10000));
        QCOMPARE(program.process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.process.exitCode(), 0);
        QVERIFY(program.process.readAllStandardError().contains("The settings are not kept: "));
        QCOMPARE(fileType(program.settingsPath(), false), mode_t(S_IFIFO));
    }

    // A signal while start-up waits for the user (the stored separators clash: a message box) closes
    // the box and the window, and the settings are written.
    void signalDuringStartUpMessageBox() {
        Program program;
        QVERIFY(QDir().mkpath(program.home.filePath(QStringLiteral("velquorant"))));
        QFile f(program.settingsPath());
        QVERIFY(f.open(QIODevice::WriteOnly) && f.write("[separators]\nthousand='\ndecimal='\n") > 0);
        f.close();
        program.start();
        QVERIFY(program.process.waitForStarted());
        QTest::qWait(1500);  // the box is up
        ::kill(static_cast<pid_t>(program.process.processId()), SIGTERM);
        QVERIFY(program.process.waitForFinished(10000));
        QCOMPARE(program.process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.process.exitCode(), 0);
        QVERIFY(fileBytes(program.settingsPath()).contains("[bkgrnd]"));
    }
};

const gui::Register kRegister([] { return new SafeSavingTest; });

}  // namespace

#include "safe_saving_test.moc"
