/*
 * Compares a typed number with pasted words and shows the outcome while the user edits. The
 * constructor copies the session, builds the widgets and starts a thread that prepares the word
 * data. From then on each edit of either field runs check, which stores the core's answer in
 * result_ and passes it on to three displays: the verdict line, the needed words and the mark in
 * the words field. Positions in the result count UTF-16 units, the unit of QString too, so they
 * can be used in the widgets without conversion. The destructor waits for the thread.
 */
#include "app/check_words_dialog.h"

#include <QColor>
#include <QDialogButtonBox>
#include <QFont>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextEdit>
#include <QVBoxLayout>
#include <system_error>

#include "app/translations.h"
#include "currency/countries.h"
#include "data/language_source.h"

namespace {

// QChar and char16_t are both 16 bits wide, so the cast only renames the type. The length is
// passed because a view need not end in a zero, and QString copies the units, so the view may go
// away afterwards.
QString qs(std::u16string_view t) {
    return QString(reinterpret_cast<const QChar*>(t.data()), static_cast<qsizetype>(t.size()));
}

std::u16string u16(const QString& t) { return std::u16string(reinterpret_cast<const char16_t*>(t.utf16()), t.size()); }

// A word for the verdict line, a very long one cut as the notes cut it.
// A word as the notes quote it: cut when very long, control and invisible characters spelt out.
QString quoted(std::u16string_view word) { return qs(vq::shownText(vq::quotedWord(word))); }

// The mark of the first difference: bold, underlined and in a colour, so that it shows without
// colour too.
QTextCharFormat markFormat() {
    // showNeededWords and markWords both take their format from here, so the two marks look alike
    // and can be matched by eye.
    QTextCharFormat f;
    f.setFontWeight(QFont::Bold);
    f.setFontUnderline(true);
    f.setForeground(QColor(0xB0, 0x00, 0x20));
    f.setBackground(QColor(0xFF, 0xE0, 0xE3));
    return f;
}

}  // namespace

CheckWordsDialog::CheckWordsDialog(const vq::Session& session, QWidget* parent) : QDialog(parent), session_(session) {
    setObjectName(QStringLiteral("CheckWordsDialog"));
    setWindowTitle(tr("Check Words"));

    contextLabel = new QLabel(this);
    contextLabel->setObjectName(QStringLiteral("contextLabel"));
    contextLabel->setWordWrap(true);
    // The example in the number field uses the user's own separators: with a comma and a point it
    // reads 1,234 for plain numbers and 1,234.56 for amounts.
    const QString thousand(QChar(session_.userThousandSeparator)), decimal(QChar(session_.userDecimalSeparator));
    QString example = QStringLiteral("1") + thousand + QStringLiteral("234");
    // This flag picks the context: when set, the country supplies the language and decimals are
    // shown; otherwise the chosen language and gender apply.
    if (session_.decimalSeparatorInNumber) {
        const int country = session_.currentCountry.countryIndex;
        contextLabel->setText(
            tr("Amounts of %1, in %2.")
                .arg(qs(vq::countryName(country)), qs(vq::data::languageName(session_.currentCountry.languageId))));
        example += decimal + QStringLiteral("56");
    } else {
        contextLabel->setText(tr("Numbers in %1, %2.")
                                  .arg(qs(vq::data::languageName(session_.currentLanguage.languageId)),
                                       genderName(session_.currentGender)));
    }

    numberField = new QLineEdit(this);
    numberField->setObjectName(QStringLiteral("numberField"));
    numberField->setAccessibleName(tr("Number"));
    numberField->setPlaceholderText(tr("e.g. %1").arg(example));
    numberLabel = new QLabel(tr("&Number:"), this);
    numberLabel->setObjectName(QStringLiteral("numberLabel"));
    numberLabel->setBuddy(numberField);

    wordsField = new QPlainTextEdit(this);
    wordsField->setObjectName(QStringLiteral("wordsField"));
    wordsField->setAccessibleName(tr("Words"));
    wordsField->setAccessibleDescription(tr("The words to check against the number"));
    wordsField->setPlaceholderText(tr("Paste the words here"));
    // Tab moves on to the next control instead of putting a tab character among the words.
    wordsField->setTabChangesFocus(true);
    wordsLabel = new QLabel(tr("&Words:"), this);
    wordsLabel->setObjectName(QStringLiteral("wordsLabel"));
    wordsLabel->setBuddy(wordsField);

    verdictLabel = new QLabel(this);
    verdictLabel->setObjectName(QStringLiteral("verdictLabel"));
    verdictLabel->setAccessibleName(tr("Result"));
    verdictLabel->setWordWrap(true);
    // Pasted words are shown as they are, never read as markup.
    verdictLabel->setTextFormat(Qt::PlainText);
    verdictLabel->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    QFont bold = verdictLabel->font();
    bold.setBold(true);
    verdictLabel->setFont(bold);

    neededView = new QTextEdit(this);
    neededView->setObjectName(QStringLiteral("neededView"));
    neededView->setReadOnly(true);
    neededView->setAcceptRichText(false);
    neededView->setTabChangesFocus(true);
    neededView->setAccessibleName(tr("Words the number needs"));
    // The mnemonic is E because N and W already belong to the two labels above.
    neededLabel = new QLabel(tr("Words the number n&eeds:"), this);
    neededLabel->setObjectName(QStringLiteral("neededLabel"));
    neededLabel->setBuddy(neededView);

    buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->setObjectName(QStringLiteral("buttons"));
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Enter after the number goes on to the words; it never closes the dialog under the user's hands.
    for (QPushButton* b : {buttons->button(QDialogButtonBox::Close)}) {
        // Both flags are cleared because QDialog can give Enter to an auto-default button even
        // when none is set as the default.
        b->setAutoDefault(false);
        b->setDefault(false);
    }
    connect(numberField, &QLineEdit::returnPressed, wordsField, [this] { wordsField->setFocus(); });

    auto* fields = new QFormLayout;
    fields->addRow(numberLabel, numberField);
    fields->addRow(wordsLabel, wordsField);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(contextLabel);
    layout->addLayout(fields);
    layout->addWidget(verdictLabel);
    layout->addWidget(neededLabel);
    layout->addWidget(neededView);
    layout->addWidget(buttons);
    resize(560, 420);

    try {
        // The thread works on its own copy of the session and touches no member of the dialog, so
        // the two share no dialog data. If the thread cannot start, learner_ stays empty and the
        // destructor has nothing to join.
        learner_ = std::thread([s = session_] { vq::prepareWordCheck(s); });
    } catch (const std::system_error&) {
        // No thread to spare: the first check learns instead.
    }
    connect(numberField, &QLineEdit::textChanged, this, [this] { check(); });
    connect(wordsField, &QPlainTextEdit::textChanged, this, [this] { check(); });
    // No edit has happened yet, so this call fills the verdict line for the empty fields.
    check();
}

CheckWordsDialog::~CheckWordsDialog() {
    // Destroying a std::thread that is still joinable ends the program, so closing the dialog
    // waits here until the preparation has finished.
    if (learner_.joinable()) learner_.join();
}

QString CheckWordsDialog::genderName(vq::Gender gender) {
    switch (gender) {
        case vq::Gender::Feminine: return tr("feminine");
        case vq::Gender::Masculine: return tr("masculine");
        default: return tr("neuter");
    }
}

// Uses no widget, only its arguments. The words must be the same text that was checked, since the
// offsets in the result point into it.
QString CheckWordsDialog::verdictText(const vq::WordCheck& r, const QString& words) {
    const std::u16string text = u16(words);
    using V = vq::WordCheckVerdict;
    QString line;
    switch (r.verdict) {
        case V::Incomplete:
            // Empty needed words mean there is no number to compare with yet; otherwise the number
            // has been read and only its words are awaited.
            line = r.neededWords.empty() ? tr("Type a number and paste its words.")
                                         : tr("Paste the words to check against %1.").arg(qs(r.number));
            break;
        case V::NumberRefused: line = tr("The number cannot be spelled: %1").arg(shownCoreText(r.numberNote)); break;
        case V::Agree: line = tr("The words agree with %1.").arg(qs(r.number)); break;
        case V::Differ:
            line = tr("The words do not agree with %1: they say %2. They part at character %3.")
                       .arg(qs(r.number), qs(r.said))
                       .arg(vq::characterNumberAt(text, r.differenceAt));
            break;
        case V::WordsUnreadable:
            // The pasted word goes in last. Chained arg calls each scan the text as it then
            // stands, so a marker such as %3 inside the word would be filled by any call that came
            // after it.
            line = r.stopWord.empty() ? tr("The words name no number: they end too soon, at character %1.")
                                            .arg(vq::characterNumberAt(text, r.stopOffset))
                                      : tr("The words name no number: they stop making sense at character %1, \"%2\".")
                                            .arg(vq::characterNumberAt(text, r.stopOffset))
                                            .arg(quoted(r.stopWord));
            break;
    }
    // The words may fail in the chosen gender and still name a number in another; the line then
    // says which, so that the user can see the gender is what differs.
    if (r.verdict == V::WordsUnreadable && !r.otherGenderSaid.empty())
        line += QLatin1Char(' ') +
                tr("In the %1 they are the words of %2.").arg(genderName(r.otherGender), qs(r.otherGenderSaid));
    // A warning beside the words: the number was read as a fraction or an exponent.
    if (r.verdict != V::NumberRefused && r.spelledDecimals > 0)
        line += QLatin1Char(' ') +
                tr("(only %1 decimal digits are spelled: the rest, and decimals that are not digits, are left out)")
                    .arg(r.spelledDecimals);
    else if (r.verdict != V::NumberRefused && !r.numberNote.empty())
        line += QLatin1Char(' ') + shownCoreText(r.numberNote);
    return line;
}

void CheckWordsDialog::check() {
    // The text is read once and used for both the check and the verdict, so the offsets fit it.
    // result_ must be set before the two display steps, which read it from there. Neither step
    // changes the text of an input field, so check does not set itself off again.
    const QString words = wordsField->toPlainText();
    result_ = vq::checkWords(session_, u16(numberField->text()), u16(words));
    verdictLabel->setText(verdictText(result_, words));
    showNeededWords();
    markWords();
}

void CheckWordsDialog::showNeededWords() {
    neededView->clear();
    if (result_.neededWords.empty()) return;
    // A view into result_, valid only until the next check replaces it.
    const std::u16string_view needed = result_.neededWords;
    const bool marked =
        (result_.verdict == vq::WordCheckVerdict::Differ || result_.verdict == vq::WordCheckVerdict::WordsUnreadable);
    QTextCursor cursor(neededView->document());
    // Given explicitly with each unmarked piece: text inserted without a format takes on that of
    // the text before it, and the mark would run on to the end.
    const QTextCharFormat plain;
    if (!marked) {
        cursor.insertText(qs(needed), plain);
        return;
    }
    // Where the words given go on past the end of these, the mark is empty: the words field
    // marks what is too much.
    const vq::TextSpan m = result_.neededMark;
    // Three pieces make up the whole text again. For "twenty-one" with a mark from 7 to 10 they
    // are "twenty-", "one" and an empty rest. Neither end of the mark may lie beyond the text, or
    // substr throws.
    cursor.insertText(qs(needed.substr(0, m.begin)), plain);
    if (!m.empty()) cursor.insertText(qs(needed.substr(m.begin, m.size())), markFormat());
    cursor.insertText(qs(needed.substr(m.end)), plain);
}

// The same piece marked in the words field, where the user can mend it.
void CheckWordsDialog::markWords() {
    // The list starts empty and is set in every case, so a mark from an earlier check disappears
    // once the words agree. Extra selections are only painted over the text: they enter neither
    // the document nor its undo history.
    QList<QTextEdit::ExtraSelection> selections;
    const vq::TextSpan m = result_.wordsMark;
    if ((result_.verdict == vq::WordCheckVerdict::Differ || result_.verdict == vq::WordCheckVerdict::WordsUnreadable) &&
        !m.empty()) {
        QTextEdit::ExtraSelection s;
        s.cursor = QTextCursor(wordsField->document());
        // Offsets are into toPlainText(), whose paragraph breaks are one unit each, as in the document.
        s.cursor.setPosition(static_cast<int>(m.begin));
        // The anchor stays at begin while the position moves to end, which is itself left out: 4
        // and 7 select the units 4, 5 and 6.
        s.cursor.setPosition(static_cast<int>(m.end), QTextCursor::KeepAnchor);
        s.format = markFormat();
        selections.push_back(s);
    }
    wordsField->setExtraSelections(selections);
}
