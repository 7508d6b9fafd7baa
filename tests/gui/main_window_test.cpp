// The main window on the offscreen platform: start-up, the translation flow, the input filters,
// the separator fields, the clipboard command and the settings file.

#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QProcess>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <csignal>

#include "app/U_About.h"
#include "app/application.h"
#include "generate/U_Generate.h"
#include "gui_fixture.h"

namespace {

using gui::memoText;

class MainWindowTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    int counter_ = 0;

    QString freshSettingsPath() { return dir_.filePath(QStringLiteral("s%1/velquorant.INI").arg(++counter_)); }

    std::unique_ptr<TFormNaL> window(const QString& path) {
        QDir().mkpath(QFileInfo(path).absolutePath());
        auto w = std::make_unique<TFormNaL>(path);
        w->show();
        return w;
    }
    std::unique_ptr<TFormNaL> window() { return window(freshSettingsPath()); }

    static void choose(QComboBox* box, int index) {
        box->setCurrentIndex(index);
        emit box->activated(index);
    }
    static void typeAndTranslate(TFormNaL& w, const QString& text) {
        w.Edit1->setText(text);
        w.BitBtn1->click();
    }

  private slots:
    void firstStartDefaults() {
        auto w = window();
        QCOMPARE(w->windowTitle(), QStringLiteral("Velquorant"));
        QCOMPARE(w->ComboBox1->currentText(), QStringLiteral("English (US)"));
        QCOMPARE(w->ComboBox3->currentText(), QStringLiteral("United States"));
        QCOMPARE(w->ComboBox4->currentText(), QStringLiteral("Neuter"));
        QCOMPARE(w->ComboBox1->count(), 22);
        QCOMPARE(w->ComboBox3->count(), 99);
        QCOMPARE(w->ComboBox1->itemText(13), QStringLiteral("Japanese (romaji)"));
        QCOMPARE(w->PageControl1->currentIndex(), 0);
        QCOMPARE(w->PageControl1->tabText(0), QStringLiteral("#  Integers"));
        QCOMPARE(w->PageControl1->tabText(1), QStringLiteral("$  Currency"));
        for (QWidget* hidden :
             {static_cast<QWidget*>(w->ComboBox3), static_cast<QWidget*>(w->Label4), static_cast<QWidget*>(w->Edit3),
              static_cast<QWidget*>(w->Label6), static_cast<QWidget*>(w->Label9)})
            QVERIFY2(!hidden->isVisible(), qPrintable(hidden->objectName()));
        for (QWidget* shown : {static_cast<QWidget*>(w->ComboBox1), static_cast<QWidget*>(w->ComboBox4),
                               static_cast<QWidget*>(w->Edit2), static_cast<QWidget*>(w->GroupBox1)})
            QVERIFY2(shown->isVisible(), qPrintable(shown->objectName()));
        QCOMPARE(w->Memo1->font().family(), QStringLiteral("Arial"));
        QCOMPARE(w->Memo1->font().pointSize(), 10);
        QCOMPARE(w->Edit2->font().family(), QStringLiteral("Courier New"));
        QVERIFY(w->Edit2->font().bold());
        QCOMPARE(w->Edit1->maxLength(), 19);
        QCOMPARE(w->Edit2->text(), QStringLiteral(","));  // the C locale's separators
        QCOMPARE(w->Edit3->text(), QStringLiteral("."));
        QCOMPARE(w->Label11->text(), QStringLiteral("US $"));
        QCOMPARE(w->BitBtn2->toolTip(), QStringLiteral("Load from Clipboard"));
        QCOMPARE(w->Undo2->text(), QStringLiteral("&Undo\t\tCtrl+Z"));
        QCOMPARE(w->Undo1->text(), QStringLiteral("&Undo\tCtrl+Z"));
        QCOMPARE(w->SelectAll2->text(), QStringLiteral("Se&lect All\tCtrl+A"));
        QCOMPARE(w->Delete2->text(), QStringLiteral("&Delete\t\tDel"));
        QCOMPARE(w->FromClipboard1->shortcut(), QKeySequence(QStringLiteral("Ctrl+Alt+V")));
        QVERIFY(memoText(*w).isEmpty());
        QVERIFY(w->Edit1->text().isEmpty());
    }

    void translateOnBothTabs() {
        auto w = window();
        typeAndTranslate(*w, QStringLiteral("1234567"));
        QCOMPARE(memoText(*w),
                 QStringLiteral("1,234,567\none million two hundred thirty-four thousand five hundred sixty-seven"));
        typeAndTranslate(*w, QStringLiteral("   "));
        QVERIFY(w->Edit1->text().isEmpty());
        QVERIFY(memoText(*w).isEmpty());
        w->Memo1->setPlainText(QStringLiteral("kept"));
        typeAndTranslate(*w, QString());
        QCOMPARE(memoText(*w), QStringLiteral("kept"));

        w->PageControl1->setCurrentIndex(1);
        QVERIFY(w->ComboBox3->isVisible());
        QVERIFY(!w->ComboBox1->isVisible());
        QVERIFY(memoText(*w).isEmpty());
        typeAndTranslate(*w, QStringLiteral(" 1,234.5 "));
        QCOMPARE(w->Edit1->text(), QStringLiteral("1,234.5"));
        QCOMPARE(memoText(*w), QStringLiteral("1,234.5\none thousand two hundred thirty-four dollars and fifty cents"));
        choose(w->ComboBox3, 83);  // Spain: the input is translated again
        QCOMPARE(w->Label11->text(), QStringLiteral("EUR"));
        QCOMPARE(memoText(*w),
                 QStringLiteral("1.234,5\nmil doscientos treinta y cuatro euros, con cincuenta céntimos"));
        QCOMPARE(w->statusText(),
                 QStringLiteral(" *** Note the differences between your input and the output format."));

        w->PageControl1->setCurrentIndex(0);
        QVERIFY(memoText(*w).isEmpty());
        QVERIFY(w->Edit1->text().isEmpty());
        QCOMPARE(w->state().currentLanguage.languageId, vq::LanguageId::EnglishUS);
    }

    void languageChangeTranslatesTheOutputAgain() {
        auto w = window();
        typeAndTranslate(*w, QStringLiteral("1234"));
        const QString first = memoText(*w);
        typeAndTranslate(*w, QStringLiteral("2000000"));
        w->Memo1->setPlainText(first + QStringLiteral("\n\n") + memoText(*w));
        w->Edit1->clear();
        choose(w->ComboBox1, 9);  // German
        QCOMPARE(memoText(*w), QStringLiteral("1.234\neintausendzweihundertvierunddreißig\n\n"
                                              "2.000.000\nzwei millionen \n\n"));
        QCOMPARE(w->statusText(),
                 QStringLiteral(" *** Note the differences between your input format and the output numbers."));
        QCOMPARE(w->state().userThousandSeparator, u',');  // taken from the field again

        // With a number in the input field, that number is translated instead.
        w->Edit1->setText(QStringLiteral("21"));
        choose(w->ComboBox1, 20);  // Spanish
        QCOMPARE(memoText(*w), QStringLiteral("21\nveintiuno"));
        choose(w->ComboBox4, 0);  // Feminine
        QCOMPARE(memoText(*w), QStringLiteral("21\nveintiuna"));

        w->Edit1->clear();
        w->Memo1->setPlainText(QStringLiteral("only words here"));
        choose(w->ComboBox1, 5);
        QVERIFY(memoText(*w).isEmpty());
        choose(w->ComboBox4, 1);
        QVERIFY(memoText(*w).isEmpty());
    }

    void countryChangeTranslatesTheOutputAgain() {
        auto w = window();
        w->PageControl1->setCurrentIndex(1);
        choose(w->ComboBox3, 83);  // Spain, amounts typed "1,234.5" with the user's "," and "."
        typeAndTranslate(*w, QStringLiteral("2.5"));
        QCOMPARE(memoText(*w), QStringLiteral("2,5\ndos euros, con cincuenta céntimos"));
        w->Edit1->clear();
        choose(w->ComboBox3, 35);  // France reads the output in Spain's format (50 is stored "cinquente")
        QCOMPARE(memoText(*w), QStringLiteral("2,5\ndeux euros et cinquente centimes\n\n"));
        QCOMPARE(w->state().userThousandSeparator, u',');
        QCOMPARE(w->state().userDecimalSeparator, u'.');
    }

    void keyFilter() {
        auto w = window();
        w->Edit1->setFocus();
        QTest::keyClicks(w->Edit1, QStringLiteral("12a.3.4-"));
        QCOMPARE(w->Edit1->text(), QStringLiteral("12.34-"));
        w->Edit1->clear();
        QTest::keyClicks(w->Edit1, QStringLiteral("1,234,56,7"));
        QCOMPARE(w->Edit1->text(), QStringLiteral("1,234,567"));
        QTest::keyClick(w->Edit1, Qt::Key_Return);
        QCOMPARE(memoText(*w).section(QLatin1Char('\n'), 0, 0), QStringLiteral("1,234,567"));
        w->Edit1->clear();
        QTest::keyClicks(w->Edit1, QStringLiteral("9"));
        QTest::keyClick(w->Edit1, Qt::Key_A, Qt::ControlModifier);  // editing keys still work
        QTest::keyClick(w->Edit1, Qt::Key_Backspace);
        QVERIFY(w->Edit1->text().isEmpty());
    }

    void separatorClash() {
        auto w = window();
        w->PageControl1->setCurrentIndex(1);
        w->Edit3->setText(QStringLiteral(","));  // "," moves the thousand separator to "."
        QCOMPARE(w->Edit2->text(), QStringLiteral("."));
        QCOMPARE(w->state().userThousandSeparator, u'.');
        w->Edit2->setText(QStringLiteral(","));
        QCOMPARE(w->Edit3->text(), QStringLiteral("."));

        w->Edit3->setText(QStringLiteral("'"));
        gui::ModalAnswerer answer;
        w->Edit2->setText(QStringLiteral("'"));
        QCOMPARE(answer.texts, QStringList{QStringLiteral("Decimal and thousand separators cannot be the same ")});
        QCOMPARE(answer.titles, QStringList{QStringLiteral("Please change.")});
        QCOMPARE(w->Edit3->text(), QStringLiteral("'"));
        QCOMPARE(w->state().userThousandSeparator, w->state().userDecimalSeparator);

        w->Edit2->setText(QStringLiteral(" "));
        QVERIFY(w->Label9->isVisible());
        w->Edit2->setText(QStringLiteral("."));
        QVERIFY(!w->Label9->isVisible());
    }

    void clipboardCommand() {
        auto w = window();
        QApplication::clipboard()->setText(QStringLiteral("Total: 1,234 and 56."));
        w->Edit1->setText(QStringLiteral("99"));
        w->BitBtn2->click();
        QCOMPARE(memoText(*w), QStringLiteral("1,234\none thousand two hundred thirty-four\n\n56\nfifty-six\n\n"));
        QVERIFY(w->Edit1->text().isEmpty());
        QVERIFY(w->statusText().isEmpty());

        QApplication::clipboard()->setText(QStringLiteral("no digits here"));
        w->FromClipboard1->trigger();
        QCOMPARE(memoText(*w), QStringLiteral("The clipboard does not contain numbers."));

        QApplication::clipboard()->setMimeData(new QMimeData);
        w->FromClipboard1->trigger();
        QCOMPARE(memoText(*w), QStringLiteral("The clipboard does not contain text."));

        w->PageControl1->setCurrentIndex(1);
        choose(w->ComboBox3, 83);
        QApplication::clipboard()->setText(QStringLiteral("Pay 1,234.56 now"));
        w->FromClipboard1->trigger();
        QCOMPARE(memoText(*w), QStringLiteral("1.234,56\nmil doscientos treinta y cuatro euros, con cincuenta y "
                                              "seis céntimos\n\n"));
    }

    void largeClipboardStaysUsable() {
        auto w = window();
        QString text;
        text.reserve(6'000'000);
        for (int i = 0; i < 500'000; ++i) text += QStringLiteral("n %1;\n").arg(i);
        QApplication::clipboard()->setText(text);
        w->FromClipboard1->trigger();
        QVERIFY(memoText(*w).startsWith(QStringLiteral("0\nzero\n\n1\none\n\n")));
        QCOMPARE(w->Memo1->document()->blockCount(), 500'000 * 3 + 1);
        typeAndTranslate(*w, QStringLiteral("7"));
        QCOMPARE(memoText(*w), QStringLiteral("7\nseven"));
    }

    // Long: run with VELQUORANT_SLOW_TESTS=1.
    void fiftyMegabyteClipboard() {
        if (qEnvironmentVariableIsEmpty("VELQUORANT_SLOW_TESTS")) QSKIP("VELQUORANT_SLOW_TESTS is not set");
        auto w = window();
        QString text;
        const QString line = QStringLiteral("Invoice 2024-117: 1,250 units at 37 each, total 46,250 (see page 12)\n");
        while (text.size() < 50'000'000 / 2) text += line;
        QApplication::clipboard()->setText(text);
        QElapsedTimer timer;
        timer.start();
        w->FromClipboard1->trigger();
        qInfo("50 MB clipboard translated in %lld ms, %d lines shown", static_cast<long long>(timer.elapsed()),
              w->Memo1->document()->blockCount());
        QVERIFY(memoText(*w).startsWith(QStringLiteral("2,024\ntwo thousand twenty-four\n\n117\n")));
        typeAndTranslate(*w, QStringLiteral("7"));
        QCOMPARE(memoText(*w), QStringLiteral("7\nseven"));
    }

    void settingsRoundTrip() {
        const QString path = freshSettingsPath();
        {
            auto w = window(path);
            choose(w->ComboBox1, 18);
            choose(w->ComboBox4, 0);
            w->PageControl1->setCurrentIndex(1);
            choose(w->ComboBox3, 74);
            w->Edit3->setText(QStringLiteral(","));
            w->Edit2->setText(QStringLiteral(" "));
            QFont font(QStringLiteral("Courier New"));
            font.setPointSize(14);
            w->setOutputFont(font, 0x0000FF);  // red
            w->setBackgroundColorValue(0x00FFFF);
            w->close();
        }
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString saved = QString::fromUtf8(file.readAll());
        QVERIFY2(saved.contains(QStringLiteral("Lang=18")), qPrintable(saved));
        QVERIFY(saved.indexOf(QStringLiteral("[Velquorant]")) < saved.indexOf(QStringLiteral("[Combos]")));
        QVERIFY(saved.indexOf(QStringLiteral("[Combos]")) < saved.indexOf(QStringLiteral("[separators]")));
        QVERIFY(saved.indexOf(QStringLiteral("[separators]")) < saved.indexOf(QStringLiteral("[font]")));
        QVERIFY(saved.indexOf(QStringLiteral("[font]")) < saved.indexOf(QStringLiteral("[bkgrnd]")));
        QVERIFY(saved.contains(QStringLiteral("Copyryght=")));

        auto w = window(path);
        QCOMPARE(w->ComboBox1->currentIndex(), 18);
        QCOMPARE(w->ComboBox3->currentIndex(), 74);
        QCOMPARE(w->ComboBox4->currentIndex(), 0);
        QCOMPARE(w->Edit2->text(), QStringLiteral(" "));
        QVERIFY(w->Label9->isVisible());
        QCOMPARE(w->Edit3->text(), QStringLiteral(","));
        QCOMPARE(w->state().userThousandSeparator, u' ');
        QCOMPARE(w->Memo1->font().family(), QStringLiteral("Courier New"));
        QCOMPARE(w->Memo1->font().pointSize(), 14);
        QCOMPARE(w->fontColorValue(), 0x0000FF);
        QCOMPARE(w->backgroundColorValue(), 0x00FFFF);
        QCOMPARE(w->Memo1->palette().color(QPalette::Text), QColor(255, 0, 0));
        QCOMPARE(w->state().currentLanguage.languageId, vq::LanguageId::Russian);
        QCOMPARE(w->Label11->text(), QStringLiteral("RUB"));
    }

    void settingsInOddShapes() {
        struct Case {
            QByteArray bytes;
            int language, country, gender;
            QString thousand, decimal;
        };
        const QList<Case> cases = {
            {"[COMBOS]\r\nLANG=9\r\nCountry=$10\r\ngender=0x1\r\n", 9, 16, 1, ",", "."},
            {"", 5, 95, 2, ",", "."},
            {QByteArray("\x00\xff\xfe garbage \x01\x02", 14), 5, 95, 2, ",", "."},
            {"[Combos]\nlang=99\ncountry=-3\ngender=seven\n[separators]\nthousand=abc\ndecimal=\n", 5, 95, 2, "a", "."},
            // Equal separators settle as a user's edits would: each field in turn moves the other.
            {"[Combos]\nlang=3\n[Combos]\nlang=4\nlang=6\n[separators]\nthousand=.\ndecimal=.\n", 3, 95, 2, ",", "."},
            {"[separators]\nthousand= \n", 5, 95, 2, ",", "."},
        };
        for (const Case& c : cases) {
            const QString path = freshSettingsPath();
            QDir().mkpath(QFileInfo(path).absolutePath());
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(c.bytes);
            f.close();
            auto w = window(path);
            QCOMPARE(w->ComboBox1->currentIndex(), c.language);
            QCOMPARE(w->ComboBox3->currentIndex(), c.country);
            QCOMPARE(w->ComboBox4->currentIndex(), c.gender);
            QCOMPARE(w->Edit2->text(), c.thousand);
            QCOMPARE(w->Edit3->text(), c.decimal);
            w->close();
            QFile back(path);
            QVERIFY(back.open(QIODevice::ReadOnly));
            QVERIFY(back.readAll().contains("[bkgrnd]"));
        }
    }

    void hugeSettingsFileIsIgnored() {
        const QString path = freshSettingsPath();
        QDir().mkpath(QFileInfo(path).absolutePath());
        {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            const QByteArray line = QByteArray("[Combos]\nlang=9\n") + QByteArray(1 << 20, 'x') + "\n";
            for (int i = 0; i < 100; ++i) f.write(line);
        }
        auto w = window(path);
        QCOMPARE(w->ComboBox1->currentIndex(), 5);
        w->close();
        QVERIFY(QFileInfo(path).size() < 4096);
    }

    void failedStartEndsWithAnError() {
        gui::ModalAnswerer answer;
        const int status = runApplication(
            *qApp, []() -> std::unique_ptr<QWidget> { throw std::runtime_error("no display for the window"); });
        QCOMPARE(status, 1);
        QCOMPARE(answer.texts, QStringList{QStringLiteral("no display for the window")});
    }

    void minimumSize() {
        auto w = window();
        w->resize(100, 100);
        QVERIFY(w->width() >= 584 && w->height() >= 381);
        w->resize(1000, 700);
        QApplication::processEvents();
        QCOMPARE(w->Panel2->geometry().right(), w->centralWidget()->width() - 5);
        QCOMPARE(w->Panel2->geometry().bottom(), w->centralWidget()->height() - 1);
        QCOMPARE(w->Memo1->width(), w->Panel2->width() - 2);
    }

    void generateFillsTheOutputArea() {
        auto w = window();
        choose(w->ComboBox1, 9);
        w->PageControl1->setCurrentIndex(1);
        w->Memo1->setPlainText(QStringLiteral("earlier"));
        QTimer timer;
        timer.setInterval(20);
        bool cancel = true;
        connect(&timer, &QTimer::timeout, this, [&] {
            if (auto* dialog = qobject_cast<TFGenerate*>(QApplication::activeModalWidget()))
                (cancel ? dialog->Button2 : dialog->Button1)->click();
        });
        timer.start();
        w->Generate1->trigger();  // cancelled: the output stays, but the Integers tab is in front
        QCOMPARE(w->PageControl1->currentIndex(), 0);
        QVERIFY(w->ComboBox1->isVisible());
        QCOMPARE(memoText(*w), QStringLiteral("earlier"));
        cancel = false;
        w->Generate1->trigger();
        const QString text = memoText(*w);
        QVERIFY2(text.startsWith(QStringLiteral("0\nnull\n\n1\neins\n\n2\nzwei\n\n")), qPrintable(text));
        QVERIFY(text.endsWith(QStringLiteral("10\nzehn\n\n")));
        QCOMPARE(text.count(QStringLiteral("\n\n")), 11);
        QVERIFY(w->statusText().isEmpty());
    }

    // A logout or a closed terminal ends the program as File > Close does: settings written.
    void terminationSignalsCloseTheWindow() {
        for (int sig : {SIGTERM, SIGINT, SIGHUP}) {
            QTemporaryDir home;
            QProcess program;
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
            env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path());
            program.setProcessEnvironment(env);
            program.start(QStringLiteral(VELQUORANT_APP_PATH), {});
            QVERIFY(program.waitForStarted());
            QTest::qWait(1500);  // until the window is up
            ::kill(static_cast<pid_t>(program.processId()), sig);
            QVERIFY(program.waitForFinished(10000));
            QCOMPARE(program.exitStatus(), QProcess::NormalExit);
            QCOMPARE(program.exitCode(), 0);
            QFile settings(home.filePath(QStringLiteral("velquorant/velquorant.INI")));
            QVERIFY2(settings.open(QIODevice::ReadOnly), qPrintable(QString::number(sig)));
            QVERIFY(settings.readAll().contains("[bkgrnd]"));
        }
    }

    // Not a check: with VELQUORANT_SCREENSHOTS set to a folder, saves a picture of each tab there.
    void screenshots() {
        const QString folder = qEnvironmentVariable("VELQUORANT_SCREENSHOTS");
        if (folder.isEmpty()) QSKIP("VELQUORANT_SCREENSHOTS is not set");
        auto w = window();
        w->Edit1->setText(QStringLiteral("1234567"));
        w->BitBtn1->click();
        QApplication::processEvents();
        QVERIFY(w->grab().save(folder + QStringLiteral("/integers.png")));
        choose(w->ComboBox1, 10);
        QApplication::processEvents();
        QVERIFY(w->grab().save(folder + QStringLiteral("/hindi.png")));
        w->PageControl1->setCurrentIndex(1);
        choose(w->ComboBox3, 20);
        w->Edit1->setText(QStringLiteral("1,234.56"));
        w->BitBtn1->click();
        QApplication::processEvents();
        QVERIFY(w->grab().save(folder + QStringLiteral("/currency.png")));

        TFAbout about(w.get());
        about.show();
        QApplication::processEvents();
        QVERIFY(about.grab().save(folder + QStringLiteral("/about.png")));
        TFGenerate generate(w.get());
        generate.show();
        QApplication::processEvents();
        QVERIFY(generate.grab().save(folder + QStringLiteral("/generate.png")));

        w->Memo1->setPlainText(QStringLiteral("1,234\none thousand {two} hundred \\ thirty-four\n\n"
                                              "1 001\nодна\u0301 ты\u0301сяча оди\u0301н\n\n"
                                              "123,456\nएक लाख तेईस हज़ार चार सौ छप्पन\n\n100,000,001\n壹億零壹"));
        QFont font(QStringLiteral("Liberation Serif"));
        font.setPointSize(14);
        font.setItalic(true);
        w->setOutputFont(font, 0x800000);
        QVERIFY(w->saveOutput(folder + QStringLiteral("/mixed.rtf")).isEmpty());
    }

    void unwritableSettingsFolder() {
        const QString path = dir_.filePath(QStringLiteral("missing/folder/velquorant.INI"));
        auto w = std::make_unique<TFormNaL>(path);
        gui::ModalAnswerer answer;
        w->close();
        QCOMPARE(answer.texts.size(), 1);
        QVERIFY(answer.texts.front().startsWith(QStringLiteral("Unable to write to ")));
        QVERIFY(answer.texts.front().endsWith(QStringLiteral("velquorant.INI")));
        w.reset();  // no second attempt, no second message
        QCOMPARE(answer.texts.size(), 1);
    }
};

const gui::Register kRegister([] { return new MainWindowTest; });

}  // namespace

#include "main_window_test.moc"
