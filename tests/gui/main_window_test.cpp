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

#include "app/about_dialog.h"
#include "app/application.h"
#include "app/generate_dialog.h"
#include "app/translations.h"
#include "gui_fixture.h"

namespace {

using gui::choose;
using gui::memoText;
using gui::typeAndTranslate;

// Drives a real MainWindow through its widgets and compares the text, the state and the saved
// settings file with what a user should get. Qt Test runs the private slots on one object, which
// kRegister hands to the registry. Windows come from window(), on a new settings path unless a
// slot passes a path itself, so what one window saves does not reach the next slot. The clipboard
// and the installed translations belong to the whole process and do carry over. A slot that opens
// a modal dialog must hold an ExpectDialogs or a ModalAnswerer first, or the watchdog fails it and
// closes the dialog.
class MainWindowTest : public QObject, gui::FreshWindows {
    Q_OBJECT

  private slots:
    // The list counts and entry names matter beyond this slot: the other slots, and the settings
    // file, address languages and countries by index, so a new entry in the middle shifts their
    // numbers.
    void firstStartDefaults() {
        auto w = window();
        QCOMPARE(w->windowTitle(), QStringLiteral("Velquorant"));
        QCOMPARE(w->languageList->currentText(), QStringLiteral("English (US)"));
        QCOMPARE(w->countryList->currentText(), QStringLiteral("United States"));
        QCOMPARE(w->genderList->currentText(), QStringLiteral("Neuter"));
        QCOMPARE(w->languageList->count(), 22);
        QCOMPARE(w->countryList->count(), 99);
        QCOMPARE(w->languageList->itemText(13), QStringLiteral("Japanese (romaji)"));
        QCOMPARE(w->tabs->currentIndex(), 0);
        QCOMPARE(w->tabs->tabText(0), QStringLiteral("#  Integers"));
        QCOMPARE(w->tabs->tabText(1), QStringLiteral("$  Currency"));
        // isVisible() is true only when the window itself is shown, which window() sees to. The
        // message names the control, since the line number alone would not tell which turn of the
        // loop failed.
        for (QWidget* hidden :
             {static_cast<QWidget*>(w->countryList), static_cast<QWidget*>(w->countryLabel),
              static_cast<QWidget*>(w->decimalSeparatorField), static_cast<QWidget*>(w->decimalSeparatorLabel),
              static_cast<QWidget*>(w->spaceHintLabel)})
            QVERIFY2(!hidden->isVisible(), qPrintable(hidden->objectName()));
        for (QWidget* shown :
             {static_cast<QWidget*>(w->languageList), static_cast<QWidget*>(w->genderList),
              static_cast<QWidget*>(w->thousandSeparatorField), static_cast<QWidget*>(w->inputFormatBox)})
            QVERIFY2(shown->isVisible(), qPrintable(shown->objectName()));
        QCOMPARE(w->outputArea->font().family(), QStringLiteral("Arial"));
        QCOMPARE(w->outputArea->font().pointSize(), 10);
        QCOMPARE(w->thousandSeparatorField->font().family(), QStringLiteral("Courier New"));
        QVERIFY(w->thousandSeparatorField->font().bold());
        QCOMPARE(w->numberInput->maxLength(), 19);
        QCOMPARE(w->thousandSeparatorField->text(), QStringLiteral(","));  // the C locale's separators
        QCOMPARE(w->decimalSeparatorField->text(), QStringLiteral("."));
        QCOMPARE(w->currencySymbolLabel->text(), QStringLiteral("US $"));
        QCOMPARE(w->loadClipboardButton->toolTip(), QStringLiteral("Load from Clipboard"));
        // These captions carry the key as text after the tabs, so the tabs are part of what is
        // compared. The clipboard action below is checked by its real QKeySequence instead.
        QCOMPARE(w->menuUndoAction->text(), QStringLiteral("&Undo\t\tCtrl+Z"));
        QCOMPARE(w->contextUndoAction->text(), QStringLiteral("&Undo\tCtrl+Z"));
        QCOMPARE(w->menuSelectAllAction->text(), QStringLiteral("Se&lect All\tCtrl+A"));
        QCOMPARE(w->menuDeleteAction->text(), QStringLiteral("&Delete\t\tDel"));
        QCOMPARE(w->fromClipboardAction->shortcut(), QKeySequence(QStringLiteral("Ctrl+Alt+V")));
        QVERIFY(memoText(*w).isEmpty());
        QVERIFY(w->numberInput->text().isEmpty());
    }

    // Covers one input on each tab, then the two ways back to nothing: blanks in the field, and a
    // change of tab.
    void translateOnBothTabs() {
        auto w = window();
        typeAndTranslate(*w, QStringLiteral("1234567"));
        QCOMPARE(memoText(*w),
                 QStringLiteral("1,234,567\none million two hundred thirty-four thousand five hundred sixty-seven"));
        // Blanks and an empty field are different cases: blanks empty both the field and the
        // output, while translating an empty field leaves the output as it was ("kept").
        typeAndTranslate(*w, QStringLiteral("   "));
        QVERIFY(w->numberInput->text().isEmpty());
        QVERIFY(memoText(*w).isEmpty());
        w->outputArea->setPlainText(QStringLiteral("kept"));
        typeAndTranslate(*w, QString());
        QCOMPARE(memoText(*w), QStringLiteral("kept"));

        w->tabs->setCurrentIndex(1);
        QVERIFY(w->countryList->isVisible());
        QVERIFY(!w->languageList->isVisible());
        QVERIFY(memoText(*w).isEmpty());
        // The blanks around the number are trimmed in the field itself, not just for the
        // translation.
        typeAndTranslate(*w, QStringLiteral(" 1,234.5 "));
        QCOMPARE(w->numberInput->text(), QStringLiteral("1,234.5"));
        QCOMPARE(memoText(*w), QStringLiteral("1,234.5\none thousand two hundred thirty-four dollars and fifty cents"));
        // setCurrentIndex() alone does not emit activated(), the signal the window acts on, so
        // choose() emits it too. The input keeps the user's "," and "." while the output takes
        // Spain's format, 1,234.5 becoming 1.234,5, and that difference is what the status text
        // points out.
        choose(w->countryList, 83);  // Spain: the input is translated again
        QCOMPARE(w->currencySymbolLabel->text(), QStringLiteral("EUR"));
        QCOMPARE(memoText(*w),
                 QStringLiteral("1.234,5\nmil doscientos treinta y cuatro euros, con cincuenta céntimos"));
        QCOMPARE(w->statusText(),
                 QStringLiteral(" *** Note the differences between your input and the output format."));

        w->tabs->setCurrentIndex(0);
        QVERIFY(memoText(*w).isEmpty());
        QVERIFY(w->numberInput->text().isEmpty());
        // After amounts in Spanish, the Integers tab must be back on the language of its own list,
        // which was never changed here.
        QCOMPARE(w->state().currentLanguage.languageId, vq::LanguageId::EnglishUS);
    }

    // With an empty input field a new language works on the output area: the numbers are read from
    // it and written again in the new format. With a number in the field, that number wins.
    void languageChangeTranslatesTheOutputAgain() {
        auto w = window();
        typeAndTranslate(*w, QStringLiteral("1234"));
        const QString first = memoText(*w);
        typeAndTranslate(*w, QStringLiteral("2000000"));
        // Puts two results together as a list, separated by a blank line, because each typed
        // translation replaces the one before.
        w->outputArea->setPlainText(first + QStringLiteral("\n\n") + memoText(*w));
        w->numberInput->clear();
        choose(w->languageList, 9);  // German
        // A list ends each entry with a blank line, the last one too, whereas a number from the
        // input field gives no trailing line breaks. The blank after "Millionen" is part of the
        // expected text.
        QCOMPARE(memoText(*w), QStringLiteral("1.234\neintausendzweihundertvierunddreißig\n\n"
                                              "2.000.000\nzwei Millionen \n\n"));
        QCOMPARE(w->statusText(),
                 QStringLiteral(" *** Note the differences between your input format and the output numbers."));
        QCOMPARE(w->state().userThousandSeparator, u',');  // taken from the field again

        // With a number in the input field, that number is translated instead.
        w->numberInput->setText(QStringLiteral("21"));
        choose(w->languageList, 20);  // Spanish
        QCOMPARE(memoText(*w), QStringLiteral("21\nveintiuno"));
        // 21 is chosen because its Spanish words change with the gender: veintiuno becomes
        // veintiuna.
        choose(w->genderList, 0);  // Feminine
        QCOMPARE(memoText(*w), QStringLiteral("21\nveintiuna"));

        w->numberInput->clear();
        // Output without a number leaves nothing to translate, so it is cleared; the gender change
        // after it then meets an empty area and must leave it empty.
        w->outputArea->setPlainText(QStringLiteral("only words here"));
        choose(w->languageList, 5);
        QVERIFY(memoText(*w).isEmpty());
        choose(w->genderList, 1);
        QVERIFY(memoText(*w).isEmpty());
    }

    // The output area holds numbers in the format of the country before, not in the user's, so
    // reading it back needs that country's separators for the moment.
    void countryChangeTranslatesTheOutputAgain() {
        auto w = window();
        w->tabs->setCurrentIndex(1);
        choose(w->countryList, 83);  // Spain, amounts typed "1,234.5" with the user's "," and "."
        typeAndTranslate(*w, QStringLiteral("2.5"));
        QCOMPARE(memoText(*w), QStringLiteral("2,5\ndos euros, con cincuenta céntimos"));
        w->numberInput->clear();
        // The "2,5" in the output has a decimal comma. Read with the user's separators, the comma
        // would be the thousand separator and the amount would no longer be two and a half.
        choose(w->countryList, 35);  // France reads the output in Spain's format
        QCOMPARE(memoText(*w), QStringLiteral("2,5\ndeux euros et cinquante centimes\n\n"));
        // The separators used for reading the output must not stay behind: the next typed amount
        // is again read with "," and ".".
        QCOMPARE(w->state().userThousandSeparator, u',');
        QCOMPARE(w->state().userDecimalSeparator, u'.');
    }

    // Sends single key events, because setText(), as the other slots use it, does not pass through
    // the handling of keys.
    void keyFilter() {
        auto w = window();
        w->numberInput->setFocus();
        // The letter and the second point are refused and the rest goes in, so 12a.3.4- leaves
        // 12.34- in the field.
        QTest::keyClicks(w->numberInput, QStringLiteral("12a.3.4-"));
        QCOMPARE(w->numberInput->text(), QStringLiteral("12.34-"));
        w->numberInput->clear();
        // The third comma comes after only two digits of a group and is dropped; the 7 then
        // completes 1,234,567.
        QTest::keyClicks(w->numberInput, QStringLiteral("1,234,56,7"));
        QCOMPARE(w->numberInput->text(), QStringLiteral("1,234,567"));
        // Return translates like the button. Only the first output line, the number, is compared
        // here.
        QTest::keyClick(w->numberInput, Qt::Key_Return);
        QCOMPARE(memoText(*w).section(QLatin1Char('\n'), 0, 0), QStringLiteral("1,234,567"));
        w->numberInput->clear();
        QTest::keyClicks(w->numberInput, QStringLiteral("9"));
        QTest::keyClick(w->numberInput, Qt::Key_A, Qt::ControlModifier);  // editing keys still work
        QTest::keyClick(w->numberInput, Qt::Key_Backspace);
        QVERIFY(w->numberInput->text().isEmpty());
    }

    // Comma and point give way to each other: typing one into a field that clashes moves the other
    // field to its counterpart. Any change to a field takes effect at once, without a button.
    void separatorClash() {
        auto w = window();
        w->tabs->setCurrentIndex(1);
        w->decimalSeparatorField->setText(QStringLiteral(","));  // "," moves the thousand separator to "."
        QCOMPARE(w->thousandSeparatorField->text(), QStringLiteral("."));
        QCOMPARE(w->state().userThousandSeparator, u'.');
        w->thousandSeparatorField->setText(QStringLiteral(","));
        QCOMPARE(w->decimalSeparatorField->text(), QStringLiteral("."));

        // The apostrophe has no such counterpart, so the same clash brings up a message instead of
        // moving the other field.
        w->decimalSeparatorField->setText(QStringLiteral("'"));
        // Must exist before the next line: the message box opens inside setText() and blocks there
        // until the timer of the answerer closes it.
        gui::ModalAnswerer answer;
        w->thousandSeparatorField->setText(QStringLiteral("'"));
        QCOMPARE(answer.texts, QStringList{QStringLiteral("Decimal and thousand separators cannot be the same ")});
        QCOMPARE(answer.titles, QStringList{QStringLiteral("Please change.")});
        QCOMPARE(w->decimalSeparatorField->text(), QStringLiteral("'"));
        // The message does not undo the edit. Both separators stay equal in the state until the
        // user changes one.
        QCOMPARE(w->state().userThousandSeparator, w->state().userDecimalSeparator);

        // A blank cannot be seen in the field, and the hint shows only as long as the separator is
        // one.
        w->thousandSeparatorField->setText(QStringLiteral(" "));
        QVERIFY(w->spaceHintLabel->isVisible());
        w->thousandSeparatorField->setText(QStringLiteral("."));
        QVERIFY(!w->spaceHintLabel->isVisible());
    }

    void clipboardCommand() {
        auto w = window();
        // Two numbers among words: the comma inside 1,234 belongs to the number, the full stop
        // after 56 does not. Each becomes an entry of its own, and the 99 in the input field is
        // dropped.
        QApplication::clipboard()->setText(QStringLiteral("Total: 1,234 and 56."));
        w->numberInput->setText(QStringLiteral("99"));
        w->loadClipboardButton->click();
        QCOMPARE(memoText(*w), QStringLiteral("1,234\none thousand two hundred thirty-four\n\n56\nfifty-six\n\n"));
        QVERIFY(w->numberInput->text().isEmpty());
        QVERIFY(w->statusText().isEmpty());

        QApplication::clipboard()->setText(QStringLiteral("no digits here"));
        w->fromClipboardAction->trigger();
        QCOMPARE(memoText(*w), QStringLiteral("The clipboard does not contain numbers."));

        // An empty QMimeData has no text at all, which gets another message than text without
        // digits. The clipboard takes ownership of the object.
        QApplication::clipboard()->setMimeData(new QMimeData);
        w->fromClipboardAction->trigger();
        QCOMPARE(memoText(*w), QStringLiteral("The clipboard does not contain text."));

        w->tabs->setCurrentIndex(1);
        choose(w->countryList, 83);
        // Clipboard amounts are read with the user's separators, not Spain's: 1,234.56 goes in and
        // 1.234,56 comes out.
        QApplication::clipboard()->setText(QStringLiteral("Pay 1,234.56 now"));
        w->fromClipboardAction->trigger();
        QCOMPARE(memoText(*w), QStringLiteral("1.234,56\nmil doscientos treinta y cuatro euros, con cincuenta y "
                                              "seis céntimos\n\n"));
    }

    void largeClipboardStaysUsable() {
        // Only keeps the watchdog away and lets the dialog run to its end. A ModalAnswerer would
        // close it in the middle of the work.
        gui::ExpectDialogs progressShows;  // while the list goes into the output area
        auto w = window();
        QString text;
        // Room for the whole text of about 4.9 million characters, so that the string does not
        // grow again and again in the loop.
        text.reserve(6'000'000);
        for (int i = 0; i < 500'000; ++i) text += QStringLiteral("n %1;\n").arg(i);
        QApplication::clipboard()->setText(text);
        w->fromClipboardAction->trigger();
        QVERIFY(memoText(*w).startsWith(QStringLiteral("0\nzero\n\n1\none\n\n")));
        // Each number takes three blocks, for the number, its words and the blank line. The final
        // line break opens one more empty block, so 500,000 numbers give 1,500,001.
        QCOMPARE(w->outputArea->document()->blockCount(), 500'000 * 3 + 1);
        typeAndTranslate(*w, QStringLiteral("7"));
        QCOMPARE(memoText(*w), QStringLiteral("7\nseven"));
    }

    // Long: run with VELQUORANT_SLOW_TESTS=1.
    void fiftyMegabyteClipboard() {
        // Any value that is not empty switches the test on, even 0.
        if (qEnvironmentVariableIsEmpty("VELQUORANT_SLOW_TESTS")) QSKIP("VELQUORANT_SLOW_TESTS is not set");
        gui::ExpectDialogs progressShows;
        auto w = window();
        QString text;
        // Each line has six numbers. The hyphen in 2024-117 separates two of them and is not a
        // minus sign, so 117 follows 2,024 in the output. The loop counts characters of two bytes
        // each, hence 25 million for 50 MB.
        const QString line = QStringLiteral("Invoice 2024-117: 1,250 units at 37 each, total 46,250 (see page 12)\n");
        while (text.size() < 50'000'000 / 2) text += line;
        QApplication::clipboard()->setText(text);
        QElapsedTimer timer;
        timer.start();
        w->fromClipboardAction->trigger();
        // The time is only reported; no limit is set on it, since it depends on the machine.
        qInfo("50 MB clipboard translated in %lld ms, %d lines shown", static_cast<long long>(timer.elapsed()),
              w->outputArea->document()->blockCount());
        QVERIFY(memoText(*w).startsWith(QStringLiteral("2,024\ntwo thousand twenty-four\n\n117\n")));
        typeAndTranslate(*w, QStringLiteral("7"));
        QCOMPARE(memoText(*w), QStringLiteral("7\nseven"));
    }

    // Changes each kind of setting in one window, looks at the file it leaves, then opens a second
    // window on the same path.
    void settingsRoundTrip() {
        const QString path = freshSettingsPath();
        {
            auto w = window(path);
            choose(w->languageList, 18);
            choose(w->genderList, 0);
            w->tabs->setCurrentIndex(1);
            choose(w->countryList, 74);
            // This comma clashes with the thousand separator and moves it to "."; the next line
            // then replaces that with a blank.
            w->decimalSeparatorField->setText(QStringLiteral(","));
            w->thousandSeparatorField->setText(QStringLiteral(" "));
            QFont font(QStringLiteral("Courier New"));
            font.setPointSize(14);
            // Colour values have red in the lowest byte and blue in the highest, so 0x0000FF is
            // red and 0x00FFFF below is red plus green, yellow. QColor's own order is the reverse,
            // hence the check against QColor(255, 0, 0) later.
            w->setOutputFont(font, 0x0000FF);  // red
            w->setBackgroundColorValue(0x00FFFF);
            // Closing writes the file. The end of the block then destroys the window, so the file
            // is read with no window left on it.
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
        // The key has to match with exactly this spelling.
        QVERIFY(saved.contains(QStringLiteral("Copyryght=")));

        auto w = window(path);
        QCOMPARE(w->languageList->currentIndex(), 18);
        QCOMPARE(w->countryList->currentIndex(), 74);
        QCOMPARE(w->genderList->currentIndex(), 0);
        // A bare blank after the equals sign counts as no value in settingsInOddShapes, so a saved
        // blank separator needs this check that it comes back as one.
        QCOMPARE(w->thousandSeparatorField->text(), QStringLiteral(" "));
        QVERIFY(w->spaceHintLabel->isVisible());
        QCOMPARE(w->decimalSeparatorField->text(), QStringLiteral(","));
        QCOMPARE(w->state().userThousandSeparator, u' ');
        QCOMPARE(w->outputArea->font().family(), QStringLiteral("Courier New"));
        QCOMPARE(w->outputArea->font().pointSize(), 14);
        QCOMPARE(w->fontColorValue(), 0x0000FF);
        QCOMPARE(w->backgroundColorValue(), 0x00FFFF);
        QCOMPARE(w->outputArea->palette().color(QPalette::Text), QColor(255, 0, 0));
        QCOMPARE(w->state().currentLanguage.languageId, vq::LanguageId::Russian);
        QCOMPARE(w->currencySymbolLabel->text(), QStringLiteral("RUB"));
    }

    // Values are judged one at a time: a bad one falls back to its default (5, 95, 2, "," and ".")
    // while the good ones beside it still count. Whatever the file held, closing must leave a
    // proper one.
    void settingsInOddShapes() {
        struct Case {
            QByteArray bytes;
            int language, country, gender;
            QString thousand, decimal;
        };
        // Section and key names match in any case, and $10 and 0x1 are hexadecimal for 16 and 1.
        // The length given with the garbage bytes is needed because the first byte is zero, where
        // a plain literal would end. 99 and -3 are outside the lists, and of "abc" the first
        // character counts. Of repeated sections and keys the first wins. With two points, the
        // thousand field moves the decimal one to ","; the decimal "." then moves the thousand one
        // to ",".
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
            // Closed before the window opens the path, so that the bytes are in the file and not
            // still in the buffer.
            f.close();
            auto w = window(path);
            QCOMPARE(w->languageList->currentIndex(), c.language);
            QCOMPARE(w->countryList->currentIndex(), c.country);
            QCOMPARE(w->genderList->currentIndex(), c.gender);
            QCOMPARE(w->thousandSeparatorField->text(), c.thousand);
            QCOMPARE(w->decimalSeparatorField->text(), c.decimal);
            w->close();
            QFile back(path);
            QVERIFY(back.open(QIODevice::ReadOnly));
            QVERIFY(back.readAll().contains("[bkgrnd]"));
        }
    }

    // The file starts with a valid lang=9 and grows to about 100 MB. Index 5, the default, shows
    // that none of it was used, and the size afterwards shows that closing replaced the file
    // instead of adding to it.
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
        QCOMPARE(w->languageList->currentIndex(), 5);
        w->close();
        QVERIFY(QFileInfo(path).size() < 4096);
    }

    // An exception from the function that makes the window has to end as a message with its text
    // and exit status 1, not leave runApplication(). The answerer comes first because the message
    // blocks inside that call.
    void failedStartEndsWithAnError() {
        gui::ModalAnswerer answer;
        const int status = runApplication(
            *qApp, []() -> std::unique_ptr<QWidget> { throw std::runtime_error("no display for the window"); });
        QCOMPARE(status, 1);
        QCOMPARE(answer.texts, QStringList{QStringLiteral("no display for the window")});
    }

    // The window never gets smaller than its controls need; the output area takes whatever room
    // the window is given, and the other controls stay as drawn.
    void minimumSize() {
        auto w = window();
        // Lets the layout settle, so that the sizes taken next are the final ones and not those
        // from before the first layout.
        QApplication::processEvents();
        // The local named window hides the fixture's window() for the rest of this slot.
        const QSize input = w->numberInput->size(), frame = w->outputFrame->size(), window = w->size();
        const int panel = w->choicesPanel->width();
        w->resize(100, 100);
        QApplication::processEvents();
        QVERIFY(w->width() >= 584 && w->height() >= 381);
        QCOMPARE(gui::cutOffControl(*w), QString());
        // Measured from the first size, not from the minimum just reached, so the output frame
        // must have grown by exactly the same 400 by 300.
        w->resize(window + QSize(400, 300));
        QApplication::processEvents();
        QCOMPARE(w->outputFrame->size(), frame + QSize(400, 300));
        QCOMPARE(w->numberInput->size(), input);
        QCOMPARE(w->choicesPanel->width(), panel);
        const QWidget* page = w->outputFrame->parentWidget();
        // QRect::right() is the last pixel inside, one less than left plus width, so the
        // difference is the gap plus one: at most 4 pixels are free at the right, and at most 2 at
        // the bottom.
        QVERIFY(page->width() - w->outputFrame->geometry().right() <= 5);
        QVERIFY(page->height() - w->outputFrame->geometry().bottom() <= 3);
        QCOMPARE(w->outputArea->width(), w->outputFrame->width() - 2);
        QCOMPARE(gui::cutOffControl(*w), QString());
    }

    void generateFillsTheOutputArea() {
        auto w = window();
        choose(w->languageList, 9);
        w->tabs->setCurrentIndex(1);
        w->outputArea->setPlainText(QStringLiteral("earlier"));
        gui::ExpectDialogs expected;
        QTimer timer;
        timer.setInterval(20);
        bool cancel = true;
        // trigger() does not return until the dialog closes, so the buttons are pressed from a
        // timer that runs in the dialog's own event loop. The flag is captured by reference, so
        // the same timer cancels the first dialog and accepts the second.
        connect(&timer, &QTimer::timeout, this, [&] {
            if (auto* dialog = qobject_cast<GenerateDialog*>(QApplication::activeModalWidget()))
                (cancel ? dialog->cancelButton : dialog->okButton)->click();
        });
        timer.start();
        w->generateAction->trigger();  // cancelled: the output stays, but the Integers tab is in front
        QCOMPARE(w->tabs->currentIndex(), 0);
        QVERIFY(w->languageList->isVisible());
        QCOMPARE(memoText(*w), QStringLiteral("earlier"));
        cancel = false;
        w->generateAction->trigger();
        const QString text = memoText(*w);
        // The fields are left as the dialog presets them, 0 to 10 in steps of 1, in the German
        // chosen at the start. That makes eleven entries, each ending in one blank line.
        QVERIFY2(text.startsWith(QStringLiteral("0\nnull\n\n1\neins\n\n2\nzwei\n\n")), qPrintable(text));
        QVERIFY(text.endsWith(QStringLiteral("10\nzehn\n\n")));
        QCOMPARE(text.count(QStringLiteral("\n\n")), 11);
        QVERIFY(w->statusText().isEmpty());
    }

    // A logout or a closed terminal ends the program as File > Close does: settings written.
    void terminationSignalsCloseTheWindow() {
        // A separate process for each signal, because the signal has to end a whole program and
        // not the test run.
        for (int sig : {SIGTERM, SIGINT, SIGHUP}) {
            QTemporaryDir home;
            QProcess program;
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
            // Sends the program's settings to the temporary folder: the user's own file stays
            // untouched, and the test knows where to look.
            env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path());
            program.setProcessEnvironment(env);
            program.start(QStringLiteral(VELQUORANT_APP_PATH), {});
            QVERIFY(program.waitForStarted());
            // waitForStarted() only says that the process runs. A signal that came before the
            // program handles it would simply kill it.
            QTest::qWait(1500);  // until the window is up
            ::kill(static_cast<pid_t>(program.processId()), sig);
            QVERIFY(program.waitForFinished(10000));
            // A process killed by the signal would report CrashExit, so this shows that the signal
            // was handled and the program left in the normal way.
            QCOMPARE(program.exitStatus(), QProcess::NormalExit);
            QCOMPARE(program.exitCode(), 0);
            QFile settings(home.filePath(QStringLiteral("velquorant/velquorant.INI")));
            QVERIFY2(settings.open(QIODevice::ReadOnly), qPrintable(QString::number(sig)));
            QVERIFY(settings.readAll().contains("[bkgrnd]"));
        }
    }

    // Not a check: with VELQUORANT_SCREENSHOTS set to a folder, saves a picture of each tab there,
    // of the dialogs and of the window maximised; at a scale factor above 1 (QT_SCALE_FACTOR=2) only
    // the window, as integers-scale2.png; with VELQUORANT_SCREENSHOTS_LANGUAGE set (es), the two
    // tabs in that language, as integers-es.png and currency-es.png. script/screenshots makes the
    // README's pictures so.
    void screenshots() {
        const QString folder = qEnvironmentVariable("VELQUORANT_SCREENSHOTS");
        if (folder.isEmpty()) QSKIP("VELQUORANT_SCREENSHOTS is not set");
        const QString language = qEnvironmentVariable("VELQUORANT_SCREENSHOTS_LANGUAGE");
        if (!language.isEmpty()) {
            // Installed before window() is called, so that the window is built with the translated
            // captions, whose lengths cutOffControl() then checks.
            QVERIFY(installTranslations(QLocale(language)));
            auto w = window();
            typeAndTranslate(*w, QStringLiteral("1234567"));
            QApplication::processEvents();
            QCOMPARE(gui::cutOffControl(*w), QString());
            QVERIFY(w->grab().save(folder + QStringLiteral("/integers-%1.png").arg(language)));
            w->tabs->setCurrentIndex(1);
            choose(w->countryList, 83);                               // Spain
            w->thousandSeparatorField->setText(QStringLiteral("."));  // the decimal separator becomes ","
            typeAndTranslate(*w, QStringLiteral("1.234,56"));
            QApplication::processEvents();
            QCOMPARE(gui::cutOffControl(*w), QString());
            QVERIFY(w->grab().save(folder + QStringLiteral("/currency-%1.png").arg(language)));
            // Translations hold for the whole application, and later slots compare English
            // messages.
            installTranslations(QLocale(QLocale::English));
            return;
        }
        auto w = window();
        w->numberInput->setText(QStringLiteral("1234567"));
        w->translateButton->click();
        QApplication::processEvents();
        QCOMPARE(gui::cutOffControl(*w), QString());
        if (w->devicePixelRatioF() > 1) {
            const QString name = QStringLiteral("/integers-scale%1.png").arg(w->devicePixelRatioF());
            QVERIFY(w->grab().save(folder + name));
            return;
        }
        QVERIFY(w->grab().save(folder + QStringLiteral("/integers.png")));
        // The 1234567 is still in the input field, so the choice alone translates it again.
        choose(w->languageList, 10);
        QApplication::processEvents();
        QVERIFY(w->grab().save(folder + QStringLiteral("/hindi.png")));
        w->tabs->setCurrentIndex(1);
        choose(w->countryList, 20);
        w->numberInput->setText(QStringLiteral("1,234.56"));
        w->translateButton->click();
        QApplication::processEvents();
        QVERIFY(w->grab().save(folder + QStringLiteral("/currency.png")));

        AboutDialog about(w.get());
        // show() returns at once, where exec() would block before the picture could be taken.
        about.show();
        QApplication::processEvents();
        QVERIFY(about.grab().save(folder + QStringLiteral("/about.png")));
        GenerateDialog generate(w.get());
        generate.show();
        QApplication::processEvents();
        QVERIFY(generate.grab().save(folder + QStringLiteral("/generate.png")));
        generate.hide();

        // Maximised: the output area takes the screen, with a generated list in it.
        w->tabs->setCurrentIndex(0);
        choose(w->languageList, 5);
        {
            gui::ExpectDialogs expected;
            QTimer timer;
            timer.setInterval(20);
            connect(&timer, &QTimer::timeout, this, [] {
                if (auto* dialog = qobject_cast<GenerateDialog*>(QApplication::activeModalWidget())) {
                    // From 1998 in steps of 17 the last number is exactly 2100, which gives seven
                    // entries.
                    dialog->fromField->setText(QStringLiteral("1998"));
                    dialog->toField->setText(QStringLiteral("2100"));
                    dialog->stepField->setText(QStringLiteral("17"));
                    dialog->okButton->click();
                }
            });
            timer.start();
            w->generateAction->trigger();
        }
        w->showMaximized();
        QApplication::processEvents();
        QVERIFY(w->isMaximized());
        QCOMPARE(gui::cutOffControl(*w), QString());
        QVERIFY(w->grab().save(folder + QStringLiteral("/maximised.png")));
        w->showNormal();

        // Text that is hard to write as RTF: braces and backslash are part of its syntax, and the
        // combining accents, Devanagari and Chinese lie outside ASCII.
        w->outputArea->setPlainText(
            QStringLiteral("1,234\none thousand {two} hundred \\ thirty-four\n\n"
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
        // Built directly, because window() would create the folder and the write would then
        // succeed.
        auto w = std::make_unique<MainWindow>(path);
        gui::ModalAnswerer answer;
        w->close();
        QCOMPARE(answer.texts.size(), 1);
        QVERIFY(answer.texts.front().startsWith(QStringLiteral("Unable to write to %1:\n").arg(path)));
        // "Unable to write to " has 19 characters and the colon with the line break 2, so anything
        // beyond the path plus 21 is text that follows them.
        QVERIFY(answer.texts.front().size() > path.size() + 21);  // the reason
        w.reset();                                                // no second attempt, no second message
        QCOMPARE(answer.texts.size(), 1);
    }
};

// Runs before main(). That works in any order of initialisation because registry() creates its
// list on first use. Only the function is stored; main() makes the suite when its turn comes and
// deletes it.
const gui::Register kRegister([] { return new MainWindowTest; });

}  // namespace

#include "main_window_test.moc"
