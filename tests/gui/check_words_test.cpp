// Tools > Check words on the offscreen platform: the verdict line, the needed words with the first
// difference marked, the mark in the pasted words, and the language or country the window has in
// force when the dialog opens.

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextEdit>

#include "app/check_words_dialog.h"
#include "gui_fixture.h"

namespace {

// The text of the needed words drawn bold: the marked difference.
QString boldText(const QTextEdit& view) {
    // Characters that share one format form a fragment, so each bold run is taken whole. Several
    // runs are joined with nothing between them, and text without a difference gives an empty
    // string.
    QString bold;
    for (QTextBlock b = view.document()->begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().fontWeight() == QFont::Bold) bold += it.fragment().text();
    return bold;
}

// The text marked in the words field.
QString markedWords(const QPlainTextEdit& field) {
    // Extra selections are laid over the view and are not part of the document's character
    // formats, so the walk in boldText would not find them here.
    QString marked;
    for (const QTextEdit::ExtraSelection& s : field.extraSelections()) marked += s.cursor.selectedText();
    return marked;
}

// Each private slot is a test run by Qt Test. Most build the dialog straight from a window's
// state(). The two about what the window passes on when the command runs go through the menu
// action instead.
class CheckWordsTest : public QObject, gui::FreshWindows {
    Q_OBJECT

    static void choose(QComboBox* box, const QString& text) {
        // Entries are chosen by their text, so a test does not depend on the order of the list.
        // findText gives -1 when there is no such entry.
        const int index = box->findText(text);
        QVERIFY2(index >= 0, qPrintable(text));
        gui::choose(box, index);
    }

    // Setting the fields is all it takes: the tests read the verdict straight afterwards, with no
    // button pressed. Between the two calls the new number stands beside the old words, so look at
    // the result only after both.
    static void fill(CheckWordsDialog& d, const QString& number, const QString& words) {
        d.numberField->setText(number);
        d.wordsField->setPlainText(words);
    }

    // Opens the dialog through the Tools menu and hands it to `use` while it is open.
    static void throughMenu(MainWindow& w, const std::function<void(CheckWordsDialog&)>& use) {
        gui::ExpectDialogs expected;
        bool opened = false;
        // The action does not return while the modal dialog is open, so the timer has to run
        // before it is triggered. Its timeouts are then delivered by the dialog's own event loop.
        QTimer poll;
        poll.setInterval(10);
        connect(&poll, &QTimer::timeout, [&] {
            auto* d = qobject_cast<CheckWordsDialog*>(QApplication::activeModalWidget());
            // No dialog of this type is up yet; the timer keeps running and looks again 10 ms
            // later.
            if (!d) return;
            // Stopped before `use` runs, or a `use` that processes events could be entered a
            // second time.
            poll.stop();
            opened = true;
            use(*d);
            // A failed check inside `use` returns only from `use`, so this click is still reached
            // and the test cannot hang in the open dialog.
            d->buttons->button(QDialogButtonBox::Close)->click();
        });
        poll.start();
        w.checkWordsAction->trigger();
        // Catches an action that returns without having opened the dialog, in which case none of
        // the checks in `use` would have run.
        QVERIFY(opened);
    }

  private slots:
    void theMenuItemAndTheControls() {
        auto w = window();
        QVERIFY(w->toolsMenu->actions().contains(w->checkWordsAction));
        QCOMPARE(w->checkWordsAction->text(), QStringLiteral("Check &Words..."));
        CheckWordsDialog d(w->state());
        QVERIFY(d.layout() != nullptr);
        QCOMPARE(d.numberLabel->buddy(), d.numberField);
        QCOMPARE(d.wordsLabel->buddy(), d.wordsField);
        QCOMPARE(d.neededLabel->buddy(), d.neededView);
        for (QWidget* named : {static_cast<QWidget*>(d.numberField), static_cast<QWidget*>(d.wordsField),
                               static_cast<QWidget*>(d.neededView), static_cast<QWidget*>(d.verdictLabel)})
            QVERIFY2(!named->accessibleName().isEmpty(), qPrintable(named->objectName()));
        QVERIFY(d.neededView->isReadOnly());
        QCOMPARE(d.contextLabel->text(), QStringLiteral("Numbers in English (US), neuter."));
        QCOMPARE(d.verdictLabel->text(), QStringLiteral("Type a number and paste its words."));
    }

    void enterAfterTheNumberGoesOnToTheWords() {
        auto w = window();
        CheckWordsDialog d(w->state());
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        d.activateWindow();
        d.numberField->setFocus();
        QTest::keyClicks(d.numberField, QStringLiteral("21"));
        // In a QDialog, Enter normally presses the default button, which could close the dialog;
        // here it has to stay open and pass the focus on.
        QTest::keyClick(d.numberField, Qt::Key_Return);
        QVERIFY(d.isVisible());
        QTRY_VERIFY(d.wordsField->hasFocus());
        QCOMPARE(d.verdictLabel->text(), QStringLiteral("Paste the words to check against 21."));
        // The needed words depend on the number alone, so they are shown before any words are
        // pasted.
        QCOMPARE(d.neededView->toPlainText(), QStringLiteral("twenty-one"));
    }

    void wordsThatAgree() {
        auto w = window();
        CheckWordsDialog d(w->state());
        // The capital, the missing hyphen and the line end at the close all differ from the
        // spelled form, yet none of them counts as a difference.
        fill(d, QStringLiteral("1,234"), QStringLiteral("One thousand two hundred thirty four\n"));
        QCOMPARE(d.result().verdict, vq::WordCheckVerdict::Agree);
        QCOMPARE(d.verdictLabel->text(), QStringLiteral("The words agree with 1,234."));
        QCOMPARE(d.neededView->toPlainText(), QStringLiteral("one thousand two hundred thirty-four"));
        QCOMPARE(boldText(*d.neededView), QString());
        QVERIFY(d.wordsField->extraSelections().isEmpty());
    }

    void wordsThatDifferAreMarked() {
        auto w = window();
        CheckWordsDialog d(w->state());
        fill(d, QStringLiteral("1234"), QStringLiteral("one thousand two hundred thirty-five"));
        QCOMPARE(d.result().verdict, vq::WordCheckVerdict::Differ);
        // The position counts from 1 and names the first differing character, not the start of its
        // word: 32 characters come before "five", its "f" is the 33rd and matches "four", and "i"
        // against "o" is the 34th. The marks below still cover the whole words.
        QCOMPARE(d.verdictLabel->text(),
                 QStringLiteral("The words do not agree with 1,234: they say 1,235. They part at character 34."));
        QCOMPARE(d.neededView->toPlainText(), QStringLiteral("one thousand two hundred thirty-four"));
        QCOMPARE(boldText(*d.neededView), QStringLiteral("four"));
        QCOMPARE(markedWords(*d.wordsField), QStringLiteral("five"));

        // Mending the words clears the marks at once.
        fill(d, QStringLiteral("1234"), QStringLiteral("one thousand two hundred thirty-four"));
        QCOMPARE(d.result().verdict, vq::WordCheckVerdict::Agree);
        QCOMPARE(boldText(*d.neededView), QString());
        QVERIFY(d.wordsField->extraSelections().isEmpty());
    }

    void wordsThatNameNoNumber() {
        auto w = window();
        CheckWordsDialog d(w->state());
        fill(d, QStringLiteral("1234"), QStringLiteral("one thousand zwei hundred thirty-four"));
        QCOMPARE(d.result().verdict, vq::WordCheckVerdict::WordsUnreadable);
        // Here the position is the start of the refused word: "one thousand " takes 13 characters,
        // so "zwei" begins at 14.
        QCOMPARE(d.verdictLabel->text(),
                 QStringLiteral("The words name no number: they stop making sense at character 14, \"zwei\"."));
        // Even with unreadable words the needed text is marked, at the word that belongs where
        // "zwei" stands.
        QCOMPARE(boldText(*d.neededView), QStringLiteral("two"));
        QCOMPARE(markedWords(*d.wordsField), QStringLiteral("zwei"));

        // Pasted markup is shown as text.
        fill(d, QStringLiteral("1"), QStringLiteral("<b>one</b>"));
        // The format is checked apart from the text, since text() returns the tags even when a
        // label renders them as markup.
        QCOMPARE(d.verdictLabel->textFormat(), Qt::PlainText);
        QVERIFY2(d.verdictLabel->text().contains(QStringLiteral("\"<b>one</b>\"")), qPrintable(d.verdictLabel->text()));
        // Control characters in the word are spelt out, as the companion's notes spell them.
        fill(d, QStringLiteral("1"), QStringLiteral("one\x1B[2J"));
        QVERIFY2(d.verdictLabel->text().endsWith(QStringLiteral("\"one\\x1B[2J\".")),
                 qPrintable(d.verdictLabel->text()));

        // A number that cannot be spelled decides the verdict whatever the words are, and the
        // needed words of the number before it are cleared.
        fill(d, QStringLiteral("12a4"), QStringLiteral("one"));
        QCOMPARE(d.verdictLabel->text(), QStringLiteral("The number cannot be spelled: (is not a valid integer)"));
        QCOMPARE(d.neededView->toPlainText(), QString());
    }

    void theWindowsLanguageAndGender() {
        auto w = window();
        choose(w->languageList, QStringLiteral("Spanish"));
        choose(w->genderList, QStringLiteral("Feminine"));
        w->numberInput->setText(QStringLiteral("21"));
        throughMenu(*w, [&w](CheckWordsDialog& d) {
            // The words in the face of the output area, the rest in the window's.
            QCOMPARE(d.wordsField->font(), w->outputArea->font());
            QCOMPARE(d.neededView->font(), w->outputArea->font());
            QCOMPARE(d.verdictLabel->font().family(), w->font().family());
            QCOMPARE(d.contextLabel->text(), QStringLiteral("Numbers in Spanish, feminine."));
            QCOMPARE(d.numberField->text(), QStringLiteral("21"));  // the window's number
            // Only the words change from here on; the number stays the 21 taken over from the
            // window.
            d.wordsField->setPlainText(QStringLiteral("veintiuna"));
            QCOMPARE(d.result().verdict, vq::WordCheckVerdict::Agree);
            // The masculine's words are no feminine's, and the line says whose they are.
            d.wordsField->setPlainText(QStringLiteral("veintiún mil"));
            // The feminine of 21,000 is "veintiuna mil". The hint comes from reading the words in
            // another gender and gives the value they have there, 21.000 with Spain's point, not
            // the 21 in the number field.
            QCOMPARE(d.result().verdict, vq::WordCheckVerdict::WordsUnreadable);
            QVERIFY2(d.verdictLabel->text().endsWith(QStringLiteral(" In the masculine they are the words of 21.000.")),
                     qPrintable(d.verdictLabel->text()));
        });
    }

    void amountsOfTheWindowsCountry() {
        auto w = window();
        // The tab in front decides what the dialog checks: with the currency tab chosen it takes
        // amounts of the country instead of integers.
        w->tabs->setCurrentIndex(1);
        choose(w->countryList, QStringLiteral("Spain"));
        throughMenu(*w, [](CheckWordsDialog& d) {
            QVERIFY2(d.contextLabel->text().startsWith(QStringLiteral("Amounts of Spain")),
                     qPrintable(d.contextLabel->text()));
            // Typed with the window's separators (the system's here), written as Spain writes it.
            QCOMPARE(d.numberField->placeholderText(), QStringLiteral("e.g. 1,234.56"));
            // The same amount appears in two formats: typed as 1,234.56, it is reported with
            // Spain's separators, so words ending in 57 cents are said to be 1.234,57.
            fill(d, QStringLiteral("1,234.56"),
                 QStringLiteral("mil doscientos treinta y cuatro euros, con cincuenta y siete céntimos"));
            QCOMPARE(d.result().verdict, vq::WordCheckVerdict::Differ);
            QVERIFY2(d.verdictLabel->text().contains(QStringLiteral("they say 1.234,57")),
                     qPrintable(d.verdictLabel->text()));
            QCOMPARE(boldText(*d.neededView), QStringLiteral("seis"));
            QCOMPARE(markedWords(*d.wordsField), QStringLiteral("siete"));
            d.wordsField->setPlainText(
                QStringLiteral("Mil doscientos treinta y cuatro euros, con cincuenta y seis céntimos"));
            QCOMPARE(d.verdictLabel->text(), QStringLiteral("The words agree with 1.234,56."));
        });
    }
};

// The constructor runs during static initialisation, before main, so it is handed a function that
// creates the test object later and not the object itself.
const gui::Register kRegister([] { return new CheckWordsTest; });

}  // namespace

#include "check_words_test.moc"
