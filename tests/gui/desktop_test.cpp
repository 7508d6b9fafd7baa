// The window on today's desktops: layouts at other scales and font sizes, the places of the window
// and its dialogs kept in the settings file, the keyboard, the accessibility interface, Undo of
// replaced output, separators that are spaces, plain-text copies, the font colour and style, and
// the Spanish interface.

#include <QAccessible>
#include <QAccessibleInterface>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>

#include "app/about_dialog.h"
#include "app/check_words_dialog.h"
#include "app/generate_dialog.h"
#include "app/output_file.h"
#include "app/translations.h"
#include "engine/speller.h"
#include "gui_fixture.h"

namespace {

using gui::choose;
using gui::memoText;
using gui::typeAndTranslate;

const QChar kNoBreakSpace(0x00A0), kNarrowNoBreakSpace(0x202F);

QString fileText(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// Runs the command while answering the modal dialog it opens: `answer` gets the dialog of type
// Dialog and closes it; a question on the way ("so big!") is answered Yes.
template <typename Dialog>
void withDialog(const std::function<void()>& command, const std::function<void(Dialog&)>& answer) {
    gui::ExpectDialogs expected;
    QTimer timer;
    timer.setInterval(20);
    bool answered = false;
    QObject::connect(&timer, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* dialog = qobject_cast<Dialog*>(modal); dialog && !answered) {
            answered = true;
            answer(*dialog);
        } else if (auto* box = qobject_cast<QMessageBox*>(modal); box && box->button(QMessageBox::Yes))
            box->button(QMessageBox::Yes)->click();
    });
    timer.start();
    command();
}

class DesktopTest : public QObject, gui::FreshWindows {
    Q_OBJECT

    // A shown window with the keyboard focus, for keys that go where the focus is.
    std::unique_ptr<MainWindow> activeWindow() {
        auto w = window();
        w->activateWindow();
        [&] { QVERIFY(QTest::qWaitForWindowActive(w.get())); }();
        return w;
    }

    static void generateList(MainWindow& w, const QString& to) {
        withDialog<GenerateDialog>([&] { w.generateAction->trigger(); },
                                   [&](GenerateDialog& d) {
                                       d.toField->setText(to);
                                       // Queued: a question it asks is answered by the same timer.
                                       QMetaObject::invokeMethod(d.okButton, &QPushButton::click, Qt::QueuedConnection);
                                   });
    }

    static QString accessibleName(QWidget* w) {
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
        return iface ? iface->text(QAccessible::Name) : QString();
    }

  private slots:
    // At the desktop's own scale and font size, and at the start, minimum and a larger size,
    // every control of the window (both tabs) and of its dialogs is whole. Runs again at scale
    // factor 2 (layoutAtScaleFactorTwo) and with a larger desktop font (layoutWithALargerFont).
    void layoutIsWhole() {
        const QString expectedScale = qEnvironmentVariable("VELQUORANT_EXPECTED_UI_SCALE");
        auto w = window();
        if (!expectedScale.isEmpty()) QCOMPARE(w->uiScale(), expectedScale.toDouble());
        if (qEnvironmentVariable("QT_SCALE_FACTOR") == QStringLiteral("2")) QCOMPARE(w->devicePixelRatioF(), 2.0);
        const QSize start = w->size();
        QVERIFY2(start.width() >= qRound(621 * w->uiScale()), qPrintable(QString::number(start.width())));
        for (int tab : {0, 1}) {
            w->tabs->setCurrentIndex(tab);
            for (const QSize size : {start, QSize(1, 1), start + QSize(500, 300), start}) {
                w->resize(size);
                QApplication::processEvents();
                QVERIFY2(gui::cutOffControl(*w).isEmpty(),
                         qPrintable(QStringLiteral("tab %1, %2x%3: ").arg(tab).arg(w->width()).arg(w->height()) +
                                    gui::cutOffControl(*w)));
            }
        }
        GenerateDialog generate(w.get());
        AboutDialog about(w.get());
        CheckWordsDialog checkWords(w->state(), w.get());
        for (QDialog* d :
             {static_cast<QDialog*>(&generate), static_cast<QDialog*>(&about), static_cast<QDialog*>(&checkWords)}) {
            d->show();
            const QSize dialogStart = d->size();
            for (const QSize size : {dialogStart, QSize(1, 1), dialogStart + QSize(200, 100)}) {
                d->resize(size);
                QApplication::processEvents();
                QVERIFY2(gui::cutOffControl(*d).isEmpty(), qPrintable(d->objectName() + ": " + gui::cutOffControl(*d)));
            }
            d->hide();
        }
        generate.randomModeButton->click();  // the longer captions of the random mode fit as well
        generate.show();
        QApplication::processEvents();
        QCOMPARE(gui::cutOffControl(generate), QString());
    }

    void layoutWithALargerFont() {
        const QFont desktop = QApplication::font();
        QFont larger = desktop;
        larger.setPixelSize(18);  // a desktop font of 13.5 points
        QApplication::setFont(larger);
        qputenv("VELQUORANT_EXPECTED_UI_SCALE", "1.5");
        layoutIsWhole();
        qunsetenv("VELQUORANT_EXPECTED_UI_SCALE");
        QApplication::setFont(desktop);
    }

    // The scale factor is the platform's, fixed at start: the same checks in a second process.
    void layoutAtScaleFactorTwo() {
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("QT_SCALE_FACTOR"), QStringLiteral("2"));
        env.insert(QStringLiteral("VELQUORANT_EXPECTED_UI_SCALE"), QStringLiteral("1"));
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("DesktopTest"), QStringLiteral("layoutIsWhole")});
        QVERIFY(child.waitForFinished(120000));
        const QString output = QString::fromLocal8Bit(child.readAll());
        QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0, qPrintable(output));
        QVERIFY2(output.contains(QStringLiteral("PASS   : DesktopTest::layoutIsWhole()")), qPrintable(output));
    }

    // Size, position and the maximised state, in the window's own section; a file without them
    // (every earlier one) gives the drawn size.
    void windowPlaceIsRemembered() {
        const QString path = freshSettingsPath();
        {
            auto w = window(path);
            QCOMPARE(w->size().width(), 621);
            w->setGeometry(40, 50, 700, 450);
            QApplication::processEvents();
            w->close();
        }
        const QString saved = fileText(path);
        for (const char* line : {"[window]", "left=40", "top=50", "width=700", "height=450", "maximized=0"})
            QVERIFY2(saved.contains(QLatin1String(line)), qPrintable(saved));
        QVERIFY(saved.indexOf(QStringLiteral("[bkgrnd]")) < saved.indexOf(QStringLiteral("[window]")));
        {
            auto w = window(path);
            QCOMPARE(w->geometry(), QRect(40, 50, 700, 450));
            w->showMaximized();
            QApplication::processEvents();
            w->close();
        }
        QVERIFY(fileText(path).contains(QStringLiteral("maximized=1")));
        QVERIFY(fileText(path).contains(QStringLiteral("width=700")));  // the size to come back to
        {
            auto w = window(path);
            QVERIFY(w->isMaximized());
            w->showNormal();
            QApplication::processEvents();
            QCOMPARE(w->size(), QSize(700, 450));
        }
        // A place on a screen that is gone: the size is kept within the screen, the place is the desktop's.
        const QString gone = freshSettingsPath();
        QDir().mkpath(QFileInfo(gone).absolutePath());
        QFile f(gone);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("[window]\nleft=5000\ntop=4000\nwidth=90000\nheight=500\n");
        f.close();
        auto w = window(gone);
        QVERIFY(w->x() < 5000 && w->y() < 4000);
        QVERIFY(w->width() <= w->screen()->availableGeometry().width());
        QCOMPARE(w->height(), 500);
    }

    void dialogPlacesAreRemembered() {
        const QString path = freshSettingsPath();
        {
            auto w = window(path);
            withDialog<GenerateDialog>([&] { w->generateAction->trigger(); },
                                       [](GenerateDialog& d) {
                                           d.setGeometry(20, 30, 420, 260);
                                           d.cancelButton->click();
                                       });
            withDialog<AboutDialog>([&] { w->aboutAction->trigger(); },
                                    [](AboutDialog& d) {
                                        d.setGeometry(60, 70, 500, 300);
                                        d.okButton->click();
                                    });
            withDialog<CheckWordsDialog>([&] { w->checkWordsAction->trigger(); },
                                         [](CheckWordsDialog& d) {
                                             d.setGeometry(80, 90, 600, 450);
                                             d.reject();
                                         });
            w->close();
        }
        const QString saved = fileText(path);
        for (const char* line : {"generateleft=20", "generatetop=30", "generatewidth=420", "generateheight=260",
                                 "aboutleft=60", "aboutwidth=500", "checkwordsleft=80", "checkwordsheight=450"})
            QVERIFY2(saved.contains(QLatin1String(line), Qt::CaseInsensitive), qPrintable(saved));
        auto w = window(path);
        QRect generate, about;
        withDialog<GenerateDialog>([&] { w->generateAction->trigger(); },
                                   [&](GenerateDialog& d) {
                                       generate = d.geometry();
                                       d.cancelButton->click();
                                   });
        withDialog<AboutDialog>([&] { w->aboutAction->trigger(); },
                                [&](AboutDialog& d) {
                                    about = d.geometry();
                                    d.okButton->click();
                                });
        QRect checkWords;
        withDialog<CheckWordsDialog>([&] { w->checkWordsAction->trigger(); },
                                     [&](CheckWordsDialog& d) {
                                         checkWords = d.geometry();
                                         d.reject();
                                     });
        QCOMPARE(checkWords, QRect(80, 90, 600, 450));
        QCOMPARE(generate, QRect(20, 30, 420, 260));
        QCOMPARE(about, QRect(60, 70, 500, 300));
    }

    // Tab and Shift+Tab: the tabs, the panel at the left from top to bottom, the input row, the
    // output area; hidden controls are left out. Tab types nothing into the input field.
    void tabGoesThroughTheControlsInReadingOrder() {
        auto w = activeWindow();
        const QList<QWidget*> integers = {w->tabs->tabBar(),         w->languageList, w->genderList,
                                          w->thousandSeparatorField, w->numberInput,  w->translateButton,
                                          w->loadClipboardButton,    w->outputArea};
        const QList<QWidget*> currency = {w->tabs->tabBar(),        w->countryList, w->thousandSeparatorField,
                                          w->decimalSeparatorField, w->numberInput, w->translateButton,
                                          w->loadClipboardButton,   w->outputArea};
        for (const QList<QWidget*>* order : {&integers, &currency}) {
            w->tabs->setCurrentIndex(order == &integers ? 0 : 1);
            w->numberInput->setText(QStringLiteral("12"));
            QVERIFY(QApplication::focusWidget() != nullptr);
            w->tabs->tabBar()->setFocus();
            QStringList went;
            for (int i = 1; i <= order->size(); ++i) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                went << QApplication::focusWidget()->objectName();
                QVERIFY2(QApplication::focusWidget() == order->at(i % order->size()), qPrintable(went.join(' ')));
            }
            went.clear();
            for (int i = order->size() - 1; i >= 0; --i) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
                went << QApplication::focusWidget()->objectName();
                QVERIFY2(QApplication::focusWidget() == order->at(i), qPrintable(went.join(' ')));
            }
            QCOMPARE(w->numberInput->text(), QStringLiteral("12"));
        }
    }

    void everyControlHasAnAccessibleName() {
        auto w = window();
        for (int tab : {0, 1}) {
            w->tabs->setCurrentIndex(tab);
            int named = 0;
            for (QWidget* c : w->findChildren<QWidget*>()) {
                if (!c->isVisible() || !(c->focusPolicy() & Qt::TabFocus) || c->focusProxy()) continue;
                QVERIFY2(!accessibleName(c).isEmpty(), qPrintable(c->objectName()));
                ++named;
            }
            QCOMPARE(named, 8);
        }
        QCOMPARE(accessibleName(w->numberInput), QStringLiteral("Amount"));
        w->tabs->setCurrentIndex(0);
        QCOMPARE(accessibleName(w->numberInput), QStringLiteral("Number"));
        QCOMPARE(accessibleName(w->outputArea), QStringLiteral("Translation"));
        QCOMPARE(accessibleName(w->thousandSeparatorField), QStringLiteral("Thousand separator"));

        GenerateDialog generate(w.get());
        generate.show();
        for (QWidget* c : generate.findChildren<QWidget*>())
            if (c->isVisible() && (c->focusPolicy() & Qt::TabFocus))
                QVERIFY2(!accessibleName(c).isEmpty(), qPrintable(c->objectName()));
        QCOMPARE(accessibleName(generate.toField), QStringLiteral("To"));
        generate.randomModeButton->click();
        QCOMPARE(accessibleName(generate.toField), QStringLiteral("Upper limit"));
    }

    // What a screen reader reads of the output area: its whole text, through Qt's accessibility
    // interface, and the text of the input field.
    void screenReaderReadsTheOutput() {
        auto w = window();
        typeAndTranslate(*w, QStringLiteral("1234567"));
        QAccessibleInterface* output = QAccessible::queryAccessibleInterface(w->outputArea);
        QVERIFY(output);
        QCOMPARE(output->role(), QAccessible::EditableText);
        QAccessibleTextInterface* text = output->textInterface();
        QVERIFY(text);
        QCOMPARE(text->text(0, text->characterCount()),
                 QStringLiteral("1,234,567\none million two hundred thirty-four thousand five hundred sixty-seven"));
        QAccessibleInterface* input = QAccessible::queryAccessibleInterface(w->numberInput);
        QCOMPARE(input->text(QAccessible::Value), QStringLiteral("1234567"));

        w->outputArea->setPlainText(QStringLiteral("1\u00A0001\nодна\u0301 ты\u0301сяча оди\u0301н"));
        QCOMPARE(text->text(0, text->characterCount()).replace(kNoBreakSpace, QLatin1Char(' ')),
                 QStringLiteral("1 001\nодна\u0301 ты\u0301сяча оди\u0301н"));
    }

    // Generate, a gender change that empties the output area, Undo: the list is back; and again
    // with Ctrl+Z where the focus is (the gender list).
    void undoBringsBackTheGeneratedList() {
        auto w = activeWindow();
        generateList(*w, QStringLiteral("10"));
        const QString list = memoText(*w);
        QVERIFY(list.startsWith(QStringLiteral("0\nzero\n\n1\none\n\n")));
        choose(w->genderList, 0);
        QVERIFY(memoText(*w).isEmpty());
        w->updateEditMenu();
        QVERIFY(w->menuUndoAction->isEnabled());
        w->menuUndoAction->trigger();
        QCOMPARE(memoText(*w), list);

        choose(w->genderList, 1);
        QVERIFY(memoText(*w).isEmpty());
        w->activateWindow();  // back from the Generate dialog
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        w->genderList->setFocus();
        QTest::keyClick(w->genderList, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(memoText(*w), list);
        // Nothing older to bring back than the empty area before Generate.
        w->menuUndoAction->trigger();
        QVERIFY(memoText(*w).isEmpty());
        w->updateEditMenu();
        QVERIFY(!w->menuUndoAction->isEnabled());
    }

    // Every command that replaces the output area's text can be undone, one step at a time; the
    // user's own edits are undone first, and Ctrl+Z in the input field undoes only its typing.
    void undoAfterEveryReplacingCommand() {
        auto w = activeWindow();
        typeAndTranslate(*w, QStringLiteral("1234"));
        const QString typed = memoText(*w);
        w->numberInput->clear();
        choose(w->languageList, 9);  // German: the output read again
        const QString german = memoText(*w);
        QVERIFY(german.startsWith(QStringLiteral("1.234\neintausend")));
        QApplication::clipboard()->setText(QStringLiteral("7 and 8"));
        w->loadClipboardButton->click();
        const QString loaded = memoText(*w);
        QCOMPARE(loaded, QStringLiteral("7\nsieben\n\n8\nacht\n\n"));
        w->tabs->setCurrentIndex(1);  // the tab change empties it
        QVERIFY(memoText(*w).isEmpty());

        w->outputArea->setFocus();
        QTest::keyClick(w->outputArea, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(memoText(*w), loaded);
        QTest::keyClicks(w->outputArea, QStringLiteral("typed"));
        QTest::keyClick(w->outputArea, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(memoText(*w), loaded);  // the typing first
        w->contextUndoAction->trigger();
        QCOMPARE(memoText(*w), german);
        w->menuUndoAction->trigger();
        QCOMPARE(memoText(*w), typed);

        w->numberInput->setFocus();
        QTest::keyClicks(w->numberInput, QStringLiteral("55"));
        QTest::keyClick(w->numberInput, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(memoText(*w), typed);
        QVERIFY(w->numberInput->text() != QStringLiteral("55"));
    }

    // A Load fills the output area in place: a language chosen afterwards reads the loaded list,
    // not the text that stood there before, and Undo still brings that text back.
    void languageAfterALoadReadsTheLoadedList() {
        auto w = activeWindow();
        typeAndTranslate(*w, QStringLiteral("3"));
        const QString typed = memoText(*w);
        w->numberInput->clear();
        QApplication::clipboard()->setText(QStringLiteral("7 and 8"));
        w->loadClipboardButton->click();
        QCOMPARE(memoText(*w), QStringLiteral("7\nseven\n\n8\neight\n\n"));
        choose(w->languageList, 20);  // Spanish
        QCOMPARE(memoText(*w), QStringLiteral("7\nsiete\n\n8\nocho\n\n"));
        w->menuUndoAction->trigger();
        QCOMPARE(memoText(*w), QStringLiteral("7\nseven\n\n8\neight\n\n"));
        w->menuUndoAction->trigger();
        QCOMPARE(memoText(*w), typed);
    }

    // Undo goes back twenty commands, no further.
    void undoKeepsTheLastTwentyTexts() {
        auto w = window();
        for (int i = 1; i <= 25; ++i) typeAndTranslate(*w, QString::number(i));
        auto shownNumber = [&] { return memoText(*w).section(QLatin1Char('\n'), 0, 0); };
        QCOMPARE(shownNumber(), QStringLiteral("25"));
        for (int i = 24; i >= 5; --i) {
            QVERIFY(w->canUndoOutput());
            w->menuUndoAction->trigger();
            QCOMPARE(shownNumber(), QString::number(i));
        }
        QVERIFY(!w->canUndoOutput());
        w->menuUndoAction->trigger();
        QCOMPARE(shownNumber(), QStringLiteral("5"));
    }

    // A thousand separator that is a space: the hint says which space, and any of the three groups
    // digits in typed numbers and in the clipboard's.
    void spaceSeparators() {
        auto w = window();
        const struct {
            QString field, hint;
        } hints[] = {
            {QStringLiteral(" "), QStringLiteral("(Space)")},
            {QString(kNoBreakSpace), QStringLiteral("(No-break space)")},
            {QString(kNarrowNoBreakSpace), QStringLiteral("(Narrow no-break space)")},
        };
        for (const auto& h : hints) {
            w->thousandSeparatorField->setText(h.field);
            QApplication::processEvents();
            QVERIFY(w->spaceHintLabel->isVisible());
            QCOMPARE(w->spaceHintLabel->text(), h.hint);
            QCOMPARE(gui::cutOffControl(*w), QString());
        }
        w->thousandSeparatorField->setText(QString(kNoBreakSpace));
        w->numberInput->clear();
        QTest::keyClicks(w->numberInput, QStringLiteral("1 234"));  // an ordinary space typed
        QCOMPARE(w->numberInput->text(), QStringLiteral("1 234"));
        w->translateButton->click();
        QCOMPARE(memoText(*w), QStringLiteral("1,234\none thousand two hundred thirty-four"));

        QApplication::clipboard()->setText(QStringLiteral("pay 1 234 and 5") + kNarrowNoBreakSpace +
                                           QStringLiteral("678 now"));
        w->fromClipboardAction->trigger();
        QCOMPARE(memoText(*w), QStringLiteral("1,234\none thousand two hundred thirty-four\n\n"
                                              "5,678\nfive thousand six hundred seventy-eight\n\n"));

        w->thousandSeparatorField->setText(QStringLiteral("."));
        QVERIFY(!w->spaceHintLabel->isVisible());
    }

    // Copies hold plain text only, character for character (a no-break space stays one).
    void copyPutsOnlyPlainText() {
        auto w = window();
        const QString text = QStringLiteral("1") + kNoBreakSpace + QStringLiteral("234\none\tword\n\nlast");
        w->outputArea->setPlainText(text);
        w->outputArea->selectAll();
        w->menuCopyAction->trigger();
        const QMimeData* copied = QApplication::clipboard()->mimeData();
        QVERIFY(copied);
        QCOMPARE(copied->formats(), QStringList{QStringLiteral("text/plain")});
        QCOMPARE(copied->text(), text);

        generateList(*w, QStringLiteral("94999"));
        w->outputArea->selectAll();
        w->outputArea->copy();
        QCOMPARE(QApplication::clipboard()->mimeData()->formats(), QStringList{QStringLiteral("text/plain")});
        QCOMPARE(QApplication::clipboard()->text(), documentText(*w->outputArea->document()));
    }

    // Edit > Font colour; bold and italic kept in the settings file beside the font's other keys,
    // and a file without them read as before.
    void fontColourAndStyleAreKept() {
        const QString path = freshSettingsPath();
        {
            auto w = window(path);
            QStringList asked;
            w->askColor = [&](const QColor& initial, const QString& title) {
                asked << title;
                return title == QStringLiteral("Font colour") ? QColor(0, 128, 0) : initial;
            };
            w->fontColorAction->trigger();
            QCOMPARE(asked, QStringList{QStringLiteral("Font colour")});
            QCOMPARE(w->fontColorValue(), 0x008000);
            QCOMPARE(w->outputArea->palette().color(QPalette::Text), QColor(0, 128, 0));
            w->askColor = [](const QColor&, const QString&) { return QColor(); };  // cancelled
            w->fontColorAction->trigger();
            QCOMPARE(w->fontColorValue(), 0x008000);
            QFont font(QStringLiteral("Liberation Serif"));
            font.setPointSize(12);
            font.setBold(true);
            font.setItalic(true);
            w->setOutputFont(font, w->fontColorValue());
            w->close();
        }
        const QString saved = fileText(path);
        QVERIFY2(saved.contains(QStringLiteral("bold=1")) && saved.contains(QStringLiteral("italic=1")),
                 qPrintable(saved));
        QVERIFY(saved.indexOf(QStringLiteral("italic=1")) < saved.indexOf(QStringLiteral("[bkgrnd]")));
        {
            auto w = window(path);
            QVERIFY(w->outputArea->font().bold());
            QVERIFY(w->outputArea->font().italic());
            QCOMPARE(w->outputArea->font().pointSize(), 12);
            QCOMPARE(w->fontColorValue(), 0x008000);
        }
        const QString old = freshSettingsPath();
        QDir().mkpath(QFileInfo(old).absolutePath());
        QFile f(old);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("[font]\nname=Liberation Serif\nsize=12\ncolor=255\ncharset=0\n");
        f.close();
        auto w = window(old);
        QVERIFY(!w->outputArea->font().bold());
        QVERIFY(!w->outputArea->font().italic());
        QCOMPARE(w->fontColorValue(), 255);
    }

    // The Spanish translation: the window shows it for a Spanish locale, an open window changes
    // with the language, and English comes back exactly as written.
    void spanishInterface() {
        auto w = window();
        const QString englishFile = w->fileMenu->title();
        QVERIFY(installTranslations(QLocale(QLocale::Spanish, QLocale::Spain)));
        QApplication::processEvents();  // the windows hear of it through a posted event
        QCOMPARE(w->fileMenu->title(), QStringLiteral("&Archivo"));
        QCOMPARE(w->tabs->tabText(0), QStringLiteral("#  Enteros"));
        QCOMPARE(w->languageLabel->text(), QStringLiteral("Idioma:"));
        QCOMPARE(w->genderList->itemText(0), QStringLiteral("Femenino"));
        QCOMPARE(w->genderList->currentIndex(), 2);
        QApplication::processEvents();
        QCOMPARE(gui::cutOffControl(*w), QString());
        {
            auto opened = window();
            QCOMPARE(opened->menuUndoAction->text(), QStringLiteral("&Deshacer\t\tCtrl+Z"));
            QApplication::clipboard()->setText(QStringLiteral("no digits"));
            opened->fromClipboardAction->trigger();
            QCOMPARE(memoText(*opened), QStringLiteral("El portapapeles no contiene números."));
            GenerateDialog generate(opened.get());
            QCOMPARE(generate.windowTitle(), QStringLiteral("Generar"));
            generate.show();
            QApplication::processEvents();
            QCOMPARE(gui::cutOffControl(generate), QString());
            // The core's warning beside checked words is shown in the window's language too.
            vq::WordCheck warned;
            warned.verdict = vq::WordCheckVerdict::Agree;
            warned.number = u"1,000";
            warned.numberNote = vq::kCheckThousandSeparatorNote;
            QCOMPARE(CheckWordsDialog::verdictText(warned, QStringLiteral("one thousand")),
                     QStringLiteral("Las palabras concuerdan con 1,000. *** Revise su \"Separador de miles\""));
            warned.number = u"1,00";
            warned.numberNote = u"(only 2 decimal digits are spelled: …)";
            warned.spelledDecimals = 2;
            QCOMPARE(CheckWordsDialog::verdictText(warned, QStringLiteral("un euro")),
                     QStringLiteral("Las palabras concuerdan con 1,00. (solo se escriben 2 decimales: el resto, y los "
                                    "decimales que no son dígitos, se omiten)"));
        }
        QVERIFY(!installTranslations(QLocale(QLocale::English, QLocale::UnitedStates)));
        QApplication::processEvents();
        QCOMPARE(w->fileMenu->title(), englishFile);
        QCOMPARE(w->fileMenu->title(), QStringLiteral("&File"));
        QCOMPARE(w->tabs->tabText(0), QStringLiteral("#  Integers"));
        QCOMPARE(w->genderList->itemText(0), QStringLiteral("Feminine"));
    }

    // The program takes the language of the system's locale: a process started under es_ES.
    void spanishFromTheSystemLocale() {
        if (qEnvironmentVariableIsSet("VELQUORANT_SYSTEM_LOCALE_CHILD")) {
            QVERIFY(installTranslations(QLocale::system()));
            auto w = window();
            QCOMPARE(w->editMenu->title(), QStringLiteral("&Edición"));
            return;
        }
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.remove(QStringLiteral("LANGUAGE"));
        env.insert(QStringLiteral("LC_ALL"), QStringLiteral("es_ES.UTF-8"));
        env.insert(QStringLiteral("VELQUORANT_SYSTEM_LOCALE_CHILD"), QStringLiteral("1"));
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("DesktopTest"), QStringLiteral("spanishFromTheSystemLocale")});
        QVERIFY(child.waitForFinished(60000));
        const QString output = QString::fromLocal8Bit(child.readAll());
        QVERIFY2(child.exitCode() == 0 &&
                     output.contains(QStringLiteral("PASS   : DesktopTest::spanishFromTheSystemLocale()")),
                 qPrintable(output));
    }
};

const gui::Register kRegister([] { return new DesktopTest; });

}  // namespace

#include "desktop_test.moc"
