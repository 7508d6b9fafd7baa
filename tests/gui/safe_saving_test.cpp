// Saving under hostile conditions: a full disk, a settings path that is not a regular file. Every
// save either completes or says it failed and leaves the previous file exactly as it was.

#include <QComboBox>
#include <QDir>
#include <QFile>

#include "gui_fixture.h"

namespace {

QByteArray fileBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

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
};

const gui::Register kRegister([] { return new SafeSavingTest; });

}  // namespace

#include "safe_saving_test.moc"
