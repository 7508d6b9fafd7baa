// The Generate dialog on the offscreen platform: its controls, the modes, the reading of the
// fields, the questions before long series, and the number file.

#include <sys/resource.h>

#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <csignal>

#include "app/generate_dialog.h"
#include "gui_fixture.h"

namespace {

using Button = QMessageBox::StandardButton;

// Answers the message boxes a command opens, one answer each in order, and records what they
// showed. The dialog under test and its progress dialog are left alone; any other dialog is
// recorded and rejected, so that a test fails instead of hanging.
class BoxAnswerer : public QObject {
  public:
    // What one message box showed, copied out at the moment it was answered, so a test can check
    // it after the box itself has closed.
    struct Box {
        QString title, text;
        QMessageBox::Icon icon;
        QMessageBox::StandardButtons buttons;
        QString details;  // the informative text below the question
    };

    // Must be constructed before the click that opens a box. That click does not return until the
    // box is closed, so the answer has to come from a timer that fires inside the event loop the
    // box runs. With no answers given, the fallback in answer() applies to each box.
    explicit BoxAnswerer(QList<Button> answers = {}) : answers_(std::move(answers)) {
        timer_.setInterval(10);
        connect(&timer_, &QTimer::timeout, this, [this] { answer(); });
        timer_.start();
    }
    QList<Box> boxes;
    QStringList titles() const {
        QStringList t;
        for (const Box& b : boxes) t << b.title;
        return t;
    }

  private:
    // Runs every 10 ms and handles at most the one active modal widget. Boxes that follow one
    // another are picked up on later ticks, which is what keeps the recorded order equal to the
    // order of opening.
    void answer() {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || qobject_cast<GenerateDialog*>(modal) || qobject_cast<QProgressDialog*>(modal)) return;
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            // The record is taken before the click or reject below, because either of them ends
            // the box.
            boxes.push_back(
                {box->windowTitle(), box->text(), box->icon(), box->standardButtons(), box->informativeText()});
            // Once the given answers are used up, a box with an OK button gets OK and any other
            // box gets No. Tests therefore list answers for the questions only, and the warning
            // that may follow them closes by itself.
            Button answer = box->standardButtons().testFlag(Button::Ok) ? Button::Ok : Button::No;
            if (!answers_.isEmpty()) answer = answers_.takeFirst();
            // A box without the wanted button is rejected, so a wrong expectation ends in a failed
            // comparison and does not leave the box open.
            if (QAbstractButton* b = box->button(answer))
                b->click();
            else
                box->reject();
        } else if (auto* dialog = qobject_cast<QDialog*>(modal)) {
            // The prefix makes the title differ from each title a test expects, so the comparison
            // of titles fails and names the dialog that appeared.
            boxes.push_back({QStringLiteral("unexpected: ") + dialog->windowTitle(), {}, QMessageBox::NoIcon, {}, {}});
            dialog->reject();
        }
    }
    QList<Button> answers_;
    gui::ExpectDialogs expected_;
    QTimer timer_;
};

// The title of the first question. Besides being compared, it selects which wording
// longSeriesAreConfirmed expects of a box.
const QString kSoBig = QStringLiteral("so big!");
const QString kOffer = QStringLiteral("Velquorant");
const QString kOfferText = QStringLiteral(
    "Wait; consider I can generate a file with this huge list of numbers instead.\n"
    "Later, you can translate it by chunks.\nWould I?");

// A snapshot of the three fields as text. Taken before and after OK, it shows whether the dialog
// rewrote what the user typed.
QStringList fields(const GenerateDialog& d) { return {d.fromField->text(), d.toField->text(), d.stepField->text()}; }

// A file that cannot be opened gives the same empty result as an empty file, so the callers
// compare with content that is not empty.
QByteArray fileBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Builds the expected number file independently of the code under test: one number per line, each
// ended by CR LF, including the last. Both ends are included when the step reaches them: 0, 10, 3
// gives 0, 3, 6 and 9. The step must be positive, or the loop would not move towards its end.
QByteArray listFile(std::int64_t from, std::int64_t to, std::int64_t step) {
    QByteArray out;
    for (std::int64_t k = from; k <= to; k += step) out += QByteArray::number(static_cast<qlonglong>(k)) + "\r\n";
    return out;
}

QString text(std::u16string_view t) { return QString::fromStdU16String(std::u16string(t)); }

class GenerateTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    int counter_ = 0;
    vq::Session session_;

    // A fresh folder for one number file, so that leftovers of a failed write would show.
    QString freshFolder() {
        const QString folder = dir_.filePath(QStringLiteral("f%1").arg(++counter_));
        QDir().mkpath(folder);
        return folder;
    }

    // Opens a dialog that is already visible, since the tests read isVisible() to tell whether OK
    // closed it. The third field holds the increment in list mode and the count in random mode,
    // hence the name of the parameter.
    std::unique_ptr<GenerateDialog> dialog(const QString& from, const QString& to, const QString& stepOrCount,
                                           bool random = false) {
        auto d = std::make_unique<GenerateDialog>();
        d->show();
        if (random) d->randomModeButton->click();
        d->fromField->setText(from);
        d->toField->setText(to);
        d->stepField->setText(stepOrCount);
        // By default a request for a file name is a failure. qFail only records it and returns, so
        // the empty name is then handed back, which the dialog takes as the user cancelling. Tests
        // that do expect a file replace this function before they click OK.
        d->askFileName = [] {
            QTest::qFail("the number file was not expected", __FILE__, __LINE__);
            return QString();
        };
        return d;
    }

  private slots:
    // QtTest calls this before each test function, so nothing that generateText leaves in the
    // session can reach the next test.
    void init() { session_ = vq::Session(); }

    void controlsAsOpened() {
        GenerateDialog d;
        d.show();
        QCOMPARE(d.windowTitle(), QStringLiteral("Generate"));
        QCOMPARE(d.size(), QSize(320, 189));  // as drawn, at the default desktop font
        QVERIFY(d.modeBox->title().isEmpty());
        QVERIFY(d.listModeButton->isChecked());
        QVERIFY(!d.randomModeButton->isChecked());
        const struct {
            QWidget* widget;
            QString text;
        } controls[] = {
            {d.listModeButton, QStringLiteral("&List")}, {d.randomModeButton, QStringLiteral("&Random")},
            {d.fromField, QStringLiteral("0")},          {d.toField, QStringLiteral("10")},
            {d.stepField, QStringLiteral("1")},          {d.okButton, QStringLiteral("&OK")},
            {d.cancelButton, QStringLiteral("&Cancel")},
        };
        for (const auto& c : controls) {
            if (auto* e = qobject_cast<QLineEdit*>(c.widget)) {
                QCOMPARE(e->text(), c.text);
                // The limit of 14 characters means plain digits reach 99,999,999,999,999 at most,
                // far inside 64 bits. Only an exponent such as 1e30 can take a field beyond that
                // range, which is why the tests of refused fields use one.
                QCOMPARE(e->maxLength(), 14);
            } else {
                QCOMPARE(static_cast<QAbstractButton*>(c.widget)->text(), c.text);
            }
        }
        QCOMPARE(d.fromLabel->text(), QStringLiteral("From:"));
        QCOMPARE(d.toLabel->text(), QStringLiteral("To:"));
        QCOMPARE(d.stepLabel->text(), QStringLiteral("Increment:"));
        QVERIFY(d.okButton->isDefault());
        // Cancelled is the result from the start, before any button is used. The other tests rely
        // on this when they expect Cancelled from a dialog that is still open.
        QCOMPARE(d.generateResult(), GenerateDialog::Result::Cancelled);
        checkArrangement(d);

        // The dialog can be made larger, the fields growing with it, and not smaller than its
        // controls need.
        QVERIFY(d.minimumSize().width() < d.maximumSize().width());
        const int fieldWidth = d.fromField->width();
        d.resize(520, 260);
        // The layout moves the controls while events are processed, so the geometry is read only
        // after this call.
        QApplication::processEvents();
        // The width goes from 320 to 520, and the fields must take up all 200 of the added pixels.
        QCOMPARE(d.fromField->width(), fieldWidth + 200);
        checkArrangement(d);
        // A size far below what the controls need: the dialog has to stop at its minimum, with the
        // arrangement still intact.
        d.resize(10, 10);
        QApplication::processEvents();
        QVERIFY(d.width() >= d.minimumSizeHint().width() && d.height() >= d.minimumSizeHint().height());
        checkArrangement(d);
    }

    // The arrangement as drawn: the mode buttons in the box at the top, each caption right-aligned
    // just left of its field, the three fields one below the other at one left edge, OK beside the
    // second field and Cancel beside the third; every control whole and inside the dialog.
    static void checkArrangement(const GenerateDialog& d) {
        QVERIFY(d.modeBox->geometry().bottom() < d.fromField->y());
        QCOMPARE(d.modeBox->x(), 0);
        QCOMPARE(d.modeBox->width(), d.width());
        QLabel* const labels[] = {d.fromLabel, d.toLabel, d.stepLabel};
        QLineEdit* const fields[] = {d.fromField, d.toField, d.stepField};
        for (int i = 0; i < 3; ++i) {
            QVERIFY(labels[i]->alignment() & Qt::AlignRight);
            QVERIFY(labels[i]->geometry().right() < fields[i]->x());
            // QRect::right() is the last pixel inside the label, so a field that touches its label
            // gives a difference of 1 here, not 0. The same holds for bottom() in the vertical
            // checks.
            QVERIFY(fields[i]->x() - labels[i]->geometry().right() <= 8);
            QVERIFY(qAbs(labels[i]->geometry().center().y() - fields[i]->geometry().center().y()) <= 2);
            QCOMPARE(fields[i]->x(), d.fromField->x());
            if (i > 0) QVERIFY(fields[i]->y() > fields[i - 1]->geometry().bottom());
        }
        // geometry() is relative to the parent widget. Mapping to the dialog gives a position that
        // can be compared with the fields even when the button lies inside another widget.
        QVERIFY(d.listModeButton->mapTo(&d, QPoint()).x() >= d.fromField->x() - 8);
        QVERIFY(qAbs(d.okButton->geometry().center().y() - d.toField->geometry().center().y()) <= 2);
        QVERIFY(qAbs(d.cancelButton->geometry().center().y() - d.stepField->geometry().center().y()) <= 2);
        QVERIFY(d.okButton->x() > d.toField->geometry().right());
        QCOMPARE(d.okButton->x(), d.cancelButton->x());
        // Covers nested children too, so each position is mapped to the dialog first. Hidden
        // widgets are skipped, as their geometry need not be laid out.
        for (QWidget* w : d.findChildren<QWidget*>()) {
            if (!w->isVisible()) continue;
            const QRect inDialog(w->mapTo(&d, QPoint()), w->size());
            QVERIFY2(d.rect().contains(inDialog), qPrintable(w->objectName()));
            QVERIFY2(w->width() >= w->minimumSizeHint().width(), qPrintable(w->objectName()));
        }
    }

    // Enter is OK, Esc and the title bar cancel; the default dialog lists 0 to 10.
    void defaultDialogListsElevenNumbers() {
        const auto d = dialog(QStringLiteral("0"), QStringLiteral("10"), QStringLiteral("1"));
        // The key goes to a field and not to the OK button, so this checks that Return reaches the
        // default button from where the user types.
        QTest::keyClick(d->toField, Qt::Key_Return);
        QVERIFY(!d->isVisible());
        QCOMPARE(d->generateResult(), GenerateDialog::Result::List);
        // Each number takes three lines: digits, words and an empty line. The seed changes from
        // run to run, so an exact comparison also shows that a list does not depend on it.
        QCOMPARE(text(vq::generateText(session_, d->params(), d->mode(), vq::timeSeed())),
                 QStringLiteral("0\r\nzero\r\n\r\n1\r\none\r\n\r\n2\r\ntwo\r\n\r\n3\r\nthree\r\n\r\n4\r\nfour\r\n\r\n"
                                "5\r\nfive\r\n\r\n6\r\nsix\r\n\r\n7\r\nseven\r\n\r\n8\r\neight\r\n\r\n"
                                "9\r\nnine\r\n\r\n10\r\nten\r\n\r\n"));

        const auto esc = dialog(QStringLiteral("0"), QStringLiteral("10"), QStringLiteral("1"));
        QTest::keyClick(esc.get(), Qt::Key_Escape);
        QVERIFY(!esc->isVisible());
        QCOMPARE(esc->generateResult(), GenerateDialog::Result::Cancelled);

        const auto closed = dialog(QStringLiteral("0"), QStringLiteral("10"), QStringLiteral("1"));
        closed->close();
        QCOMPARE(closed->generateResult(), GenerateDialog::Result::Cancelled);

        const auto cancelled = dialog(QStringLiteral("0"), QStringLiteral("10"), QStringLiteral("1"));
        cancelled->cancelButton->click();
        QVERIFY(!cancelled->isVisible());
        QCOMPARE(cancelled->generateResult(), GenerateDialog::Result::Cancelled);
    }

    // The parameters the dialog keeps after OK, and the series they give.
    void fieldsAreNormalised() {
        const struct {
            const char *from, *to, *step;
            bool random;
            std::int64_t sessionFrom, sessionTo;
            std::int32_t sessionStep;
            QString text;
        } cases[] = {
            {"10", "0", "3", false, 0, 10, 3,
             QStringLiteral("0\r\nzero\r\n\r\n3\r\nthree\r\n\r\n6\r\nsix\r\n\r\n9\r\nnine\r\n\r\n")},
            {"-5", "5", "-2", false, 5, 5, 2, QStringLiteral("5\r\nfive\r\n\r\n")},
            {"2.9", "3", "1", false, 2, 3, 1, QStringLiteral("2\r\ntwo\r\n\r\n3\r\nthree\r\n\r\n")},
            {"7", "7", "3", true, 7, 7, 3, QStringLiteral("7\r\nseven\r\n\r\n").repeated(3)},
            {"1", "9", "0", true, 1, 9, 0, QString()},
            {"3000000000", "3e9", "2", false, 3'000'000'000, 3'000'000'000, 2,
             QStringLiteral("3000000000\r\nthree billion\r\n\r\n")},
        };
        for (const auto& c : cases) {
            const auto d = dialog(QLatin1String(c.from), QLatin1String(c.to), QLatin1String(c.step), c.random);
            // No answers are needed: any box that opens is recorded and closed, and the check
            // after the click then fails with the first field as its message.
            BoxAnswerer answerer;
            d->okButton->click();
            QVERIFY2(answerer.boxes.isEmpty(), c.from);
            QCOMPARE(d->generateResult(), c.random ? GenerateDialog::Result::Random : GenerateDialog::Result::List);
            QCOMPARE(d->params().from, c.sessionFrom);
            QCOMPARE(d->params().to, c.sessionTo);
            QCOMPARE(d->params().stepOrCount, c.sessionStep);
            QCOMPARE(text(vq::generateText(session_, d->params(), d->mode(), vq::timeSeed())), c.text);
        }
    }

    void switchingModesChangesCaptionsAndResult() {
        const auto d = dialog(QStringLiteral("0"), QStringLiteral("10"), QStringLiteral("2"));
        d->randomModeButton->click();
        // The extra parentheses are required. The preprocessor does not treat braces as grouping,
        // so the commas in the lists would otherwise split the macro's arguments.
        QCOMPARE((QStringList{d->fromLabel->text(), d->toLabel->text(), d->stepLabel->text()}),
                 (QStringList{"Lower limit:", "Upper limit:", "How many:"}));
        for (QLabel* l : {d->fromLabel, d->toLabel, d->stepLabel}) {
            QVERIFY(l->geometry().right() < d->fromField->x());
            // The captions for random mode are longer, and the label must have room for the whole
            // text at its current font.
            QVERIFY2(l->fontMetrics().horizontalAdvance(l->text()) <= l->contentsRect().width(), qPrintable(l->text()));
        }
        d->listModeButton->click();
        QCOMPARE((QStringList{d->fromLabel->text(), d->toLabel->text(), d->stepLabel->text()}),
                 (QStringList{"From:", "To:", "Increment:"}));
        d->randomModeButton->click();
        d->okButton->click();
        QCOMPARE(d->generateResult(), GenerateDialog::Result::Random);
        QCOMPARE(d->mode(), vq::GenerateMode::Random);
        const QStringList lines =
            text(vq::generateText(session_, d->params(), d->mode(), vq::timeSeed())).split(QStringLiteral("\r\n"));
        // Here the third field, 2, is a count and no longer an increment. Splitting at each CR LF
        // leaves one empty piece after the last one, hence the 1 in 2 * 3 + 1 = 7.
        QCOMPARE(lines.size(), 2 * 3 + 1);  // two numbers, each in three lines, then the end
    }

    // Above 10000 numbers the user confirms; above 95000 the series is only offered as a file.
    void longSeriesAreConfirmed() {
        const struct {
            const char *to, *step;
            bool random;
            QList<Button> answers;
            QStringList titles;
            bool staysOpen;
            GenerateDialog::Result result;
        } cases[] = {
            {"10000", "1", false, {}, {}, false, GenerateDialog::Result::List},
            {"10001", "1", false, {Button::No}, {kSoBig}, true, GenerateDialog::Result::Cancelled},
            {"10001", "1", false, {Button::Yes}, {kSoBig}, false, GenerateDialog::Result::List},
            {"10", "95000", true, {Button::Yes}, {kSoBig}, false, GenerateDialog::Result::Random},
            {"10", "95001", true, {Button::No}, {kSoBig}, true, GenerateDialog::Result::Cancelled},
            {"10", "95001", true, {Button::Yes, Button::No}, {kSoBig, kOffer}, true, GenerateDialog::Result::Cancelled},
        };
        for (const auto& c : cases) {
            const QString trace = QStringLiteral("%1/%2").arg(c.to, c.step);
            const auto d = dialog(QStringLiteral("0"), QLatin1String(c.to), QLatin1String(c.step), c.random);
            const QStringList typed = fields(*d);
            // Constructed inside the loop, so each case starts with its own answers and an empty
            // record.
            BoxAnswerer answerer(c.answers);
            d->okButton->click();
            QVERIFY2(answerer.titles() == c.titles, qPrintable(trace + ": " + answerer.titles().join(',')));
            QVERIFY2(d->isVisible() == c.staysOpen, qPrintable(trace));
            QCOMPARE(d->generateResult(), c.result);
            QCOMPARE(fields(*d), typed);
            for (const BoxAnswerer::Box& box : answerer.boxes) {
                QCOMPARE(box.icon, QMessageBox::Question);
                QCOMPARE(box.buttons, QMessageBox::Yes | QMessageBox::No);
                // The number in a list question is the span divided by the step, one less than the
                // count of numbers: 0 to 10001 by 1 asks about 10001. In random mode it is the
                // count typed in the third field.
                QCOMPARE(box.text, box.title == kSoBig
                                       ? QStringLiteral("%1 numbers.\nAre you sure?").arg(c.random ? c.step : c.to)
                                       : kOfferText);
            }
        }
        // n = 10000 lists 10001 numbers.
        const auto d = dialog(QStringLiteral("0"), QStringLiteral("10000"), QStringLiteral("1"));
        d->okButton->click();
        // The empty line after the words gives exactly one double CR LF per number, so counting
        // them counts the numbers.
        QCOMPARE(text(vq::generateText(session_, d->params(), d->mode(), 0)).count(QStringLiteral("\r\n\r\n")), 10001);
    }

    // Each refusal shows one warning that starts with the caption the field has in the current
    // mode: the second field is called Upper limit in random mode. The range depends on the field
    // too. The limits are read as 64-bit values, the third field as a 32-bit one, so 99999999999
    // is refused there although it would pass as a limit.
    void refusedFieldsKeepTheDialogOpen() {
        const struct {
            const char *from, *to, *step;
            bool random;
            const char* start;
        } cases[] = {
            {"0", "10", "0", false, "Increment: 0 would never reach the last number."},
            {"0", "10", "-0", false, "Increment: 0 would never reach the last number."},
            {"1e30", "10", "1", false, "From: \"1e30\" lies beyond the 64-bit range."},
            {"0", "-1e19", "1", true, "Upper limit: \"-1e19\" lies beyond the 64-bit range."},
            {"0", "10", "99999999999", true, "How many: \"99999999999\" lies beyond the 32-bit range."},
        };
        for (const auto& c : cases) {
            const auto d = dialog(QLatin1String(c.from), QLatin1String(c.to), QLatin1String(c.step), c.random);
            const QStringList typed = fields(*d);
            BoxAnswerer answerer;
            d->okButton->click();
            QVERIFY2(d->isVisible(), c.start);
            QCOMPARE(d->generateResult(), GenerateDialog::Result::Cancelled);
            QCOMPARE(fields(*d), typed);
            QCOMPARE(answerer.boxes.size(), 1);
            QVERIFY2(answerer.boxes[0].text.startsWith(QLatin1String(c.start)), qPrintable(answerer.boxes[0].text));
            QCOMPARE(answerer.boxes[0].icon, QMessageBox::Warning);
            // The dialog keeps the parameters it had.
            QVERIFY(d->params() == vq::GenerateParams());
        }
    }

    // Takes the whole path from the two questions to the finished file. Writing the file closes
    // the dialog, but the result stays Cancelled, so a caller that looks at the result is not told
    // to generate the text as well.
    void listFileHoldsTheBareNumbers() {
        const QString path = freshFolder() + QStringLiteral("/numbers.txt");
        const auto d = dialog(QStringLiteral("0"), QStringLiteral("1e6"), QStringLiteral("10"));
        d->askFileName = [&] { return path; };
        BoxAnswerer answerer({Button::Yes, Button::Yes});
        bool progressShownAtOnce = false;
        // The dialog calls this hook while it writes, with the count of numbers written so far.
        // 4096 is the first count it is checked at. By default a QProgressDialog waits some
        // seconds before it appears, so visibility at that point has to be arranged by the dialog.
        d->progressUpdated = [&](QProgressDialog& progress, std::uint64_t written) {
            if (written == 4096) progressShownAtOnce = progress.isVisible();
        };
        d->okButton->click();
        QCOMPARE(answerer.titles(), (QStringList{kSoBig, kOffer}));
        // 1,000,000 / 10 = 100,000 in the question, while the offer and the file count both ends
        // and arrive at 100,001.
        QCOMPARE(answerer.boxes[0].text, QStringLiteral("100000 numbers.\nAre you sure?"));
        // Before anything is written, the offer says how many numbers and how many bytes.
        const qsizetype size = listFile(0, 1'000'000, 10).size();
        // The expected size comes from building the content: 788,898 bytes, which is 770.4 KiB and
        // rounds to 770. The numbers are formatted with the default locale, so the test does not
        // depend on its digit grouping.
        QCOMPARE(answerer.boxes[1].details, QStringLiteral("The file would hold %1 numbers in %2 bytes (%3 KiB).")
                                                .arg(QLocale().toString(100001), QLocale().toString(size),
                                                     QLocale().toString(qRound(size / 1024.0))));
        QVERIFY2(progressShownAtOnce, "over 100,000 numbers, the progress and its Cancel show from the start");
        QVERIFY(!d->isVisible());
        QCOMPARE(d->generateResult(), GenerateDialog::Result::Cancelled);
        const QByteArray bytes = fileBytes(path);
        QCOMPARE(bytes.count("\r\n"), 100001);
        QVERIFY(bytes == listFile(0, 1'000'000, 10));
        // The file must be alone in its fresh folder, so a temporary file left behind by the
        // writing would show here.
        QCOMPARE(QDir(QFileInfo(path).path()).entryList(QDir::Files), QStringList{"numbers.txt"});
    }

    // The random file draws over the whole range, far past 2^31 above the lower limit.
    void randomFileCoversTheRange() {
        const QString path = freshFolder() + QStringLiteral("/random.txt");
        // The limits are given in reverse and must be swapped. The larger one uses all 14
        // characters a field accepts.
        const auto d = dialog(QStringLiteral("99999999999999"), QStringLiteral("1000"), QStringLiteral("95001"), true);
        d->askFileName = [&] { return path; };
        {
            // This answerer lives in its own block so that it is gone before the next one is made.
            // Two at once would both poll for the same box, and each would record only some of
            // them.
            BoxAnswerer answerer({Button::Yes, Button::No});
            d->okButton->click();
            QCOMPARE(answerer.titles(), (QStringList{kSoBig, kOffer}));
            QVERIFY(d->isVisible());  // No to the offer
            QVERIFY(!QFile::exists(path));
        }
        BoxAnswerer again({Button::Yes, Button::Yes});
        d->okButton->click();
        QCOMPARE(again.titles(), (QStringList{kSoBig, kOffer}));
        QCOMPARE(d->generateResult(), GenerateDialog::Result::Cancelled);

        const QByteArray bytes = fileBytes(path);
        QVERIFY(bytes.endsWith("\r\n"));
        QCOMPARE(bytes.count("\r\n"), 95001);
        QCOMPARE(bytes.count('\r') + bytes.count('\n'), 2 * 95001);  // no bare CR or LF
        // The last LF is cut off before splitting, or the list would end in an empty piece that
        // fails the conversion below. The replacement works on a copy because bytes is const.
        const QList<QByteArray> lines = QByteArray(bytes).replace("\r\n", "\n").chopped(1).split('\n');
        qlonglong largest = 0;
        for (const QByteArray& line : lines) {
            bool ok = false;
            const qlonglong k = line.toLongLong(&ok);
            QVERIFY(ok);
            QVERIFY(k >= 1000 && k <= 99'999'999'999'999);
            largest = std::max(largest, k);
        }
        // An offset limited to 31 bits could not get past 1000 + 2147483647. That stretch is only
        // about 2 in 100,000 of the whole range, so for even draws the chance that all 95001 fall
        // inside it is practically nil.
        QVERIFY(largest > 1000 + 2147483647LL);
    }

    // A series that is cancelled, or cannot be written, leaves no file; an earlier file of that
    // name keeps its content.
    void unfinishedFilesAreNeverLeft() {
        const QByteArray earlier = "earlier\r\n";
        // Runs one series of 1,000,001 numbers with both questions answered Yes and returns the
        // boxes that came after them. An empty list means that no error was reported. The prepare
        // step runs before OK is clicked, which is the time to set hooks on the dialog.
        auto run = [&](const QString& path, const std::function<void(GenerateDialog&)>& prepare) {
            const auto d = dialog(QStringLiteral("0"), QStringLiteral("1000000"), QStringLiteral("1"));
            d->askFileName = [&] { return path; };
            prepare(*d);
            BoxAnswerer answerer({Button::Yes, Button::Yes});
            d->okButton->click();
            // QVERIFY and QCOMPARE contain a bare return on failure, which does not compile in a
            // lambda that returns a value. The inner void lambdas allow them; a failure is
            // recorded there and run goes on.
            [&] { QVERIFY(!d->isVisible()); }();
            [&] { QCOMPARE(d->generateResult(), GenerateDialog::Result::Cancelled); }();
            return answerer.boxes.mid(2);
        };
        auto folderWith = [&](const QString& name) {
            const QString folder = freshFolder();
            QFile f(folder + '/' + name);
            [&] { QVERIFY(f.open(QIODevice::WriteOnly) && f.write(earlier) == earlier.size()); }();
            return folder;
        };

        // Cancel in the progress dialog.
        {
            const QString folder = folderWith(QStringLiteral("n.txt"));
            std::uint64_t shown = 0;
            const auto boxes = run(folder + "/n.txt", [&](GenerateDialog& d) {
                d.progressUpdated = [&](QProgressDialog& progress, std::uint64_t written) {
                    // The count must rise with each call. Since shown is still 3 * 4096 = 12288 at
                    // the end, no further piece was reported after the cancel.
                    QVERIFY(written > shown);
                    shown = written;
                    if (written >= 3 * 4096) progress.cancel();
                };
            });
            QVERIFY(boxes.isEmpty());
            QCOMPARE(shown, std::uint64_t{3 * 4096});
            QCOMPARE(fileBytes(folder + "/n.txt"), earlier);
            QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList{"n.txt"});
        }
        // A file that cannot be opened: its folder is a plain file.
        {
            const QString folder = folderWith(QStringLiteral("plain"));
            // A path that leads through a plain file cannot be opened by any user, so unlike a
            // check based on permissions this also holds when the tests run as root.
            const QString path = folder + "/plain/n.txt";
            const auto boxes = run(path, [](GenerateDialog&) {});
            QCOMPARE(boxes.size(), 1);
            QCOMPARE(boxes[0].title, path);
            QVERIFY(boxes[0].text.startsWith(QStringLiteral("Cannot open output file.\n")));
            QVERIFY(boxes[0].text.size() > QStringLiteral("Cannot open output file.\n").size());  // the reason
            QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList{"plain"});
        }
        // A write that fails halfway: the process may not write files beyond 64 KiB.
        {
            const QString folder = folderWith(QStringLiteral("n.txt"));
            rlimit saved{};
            getrlimit(RLIMIT_FSIZE, &saved);
            rlimit small = saved;
            // Only the soft limit is lowered, since a process may raise it again up to the hard
            // limit without privileges. The full series would take 7,888,899 bytes, so writing is
            // certain to run into it.
            small.rlim_cur = 64 * 1024;
            // By default SIGXFSZ ends the process. It has to be ignored before the limit is in
            // force, so that the write returns an error the dialog can report.
            const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
            QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
            const auto boxes = run(folder + "/n.txt", [](GenerateDialog&) {});
            // The limit holds for the whole process, so it is lifted before the checks: a failed
            // check returns at once and would leave it in place for later tests.
            setrlimit(RLIMIT_FSIZE, &saved);
            std::signal(SIGXFSZ, oldHandler);
            QCOMPARE(boxes.size(), 1);
            QCOMPARE(boxes[0].title, folder + "/n.txt");
            QVERIFY(boxes[0].text.startsWith(QStringLiteral("Cannot write output file.\n")));
            QVERIFY(boxes[0].text.size() > QStringLiteral("Cannot write output file.\n").size());
            QCOMPARE(fileBytes(folder + "/n.txt"), earlier);
            QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList{"n.txt"});
        }
        // A full disk that takes all but part of the last piece: the numbers 0 to 104999 are 728,890
        // bytes, written in pieces of 64 KiB but for the last 7,944 bytes; the disk has room for
        // 724,992 bytes besides the one page of the earlier file. The last write comes up short, and
        // the message says why.
        {
            gui::SmallDisk disk(4096 + 724992);
            if (!disk.mounted()) {
                // Where the small disk cannot be set up, this part is reported as not checked and
                // the test goes on without failing.
                qWarning("full disk not checked: %s", qPrintable(disk.failure()));
            } else {
                QVERIFY(disk.put(QStringLiteral("n.txt"), earlier));
                const QString path = disk.filePath(QStringLiteral("n.txt"));
                // run always uses the upper limit 1000000, so this block opens its own dialog for
                // a different series.
                const auto d = dialog(QStringLiteral("0"), QStringLiteral("105000"), QStringLiteral("1"));
                d->askFileName = [&] { return path; };
                BoxAnswerer answerer({Button::Yes, Button::Yes});
                d->okButton->click();
                // The two questions are followed by one error box, which is answered through the
                // fallback for boxes with no answer given.
                QCOMPARE(answerer.boxes.size(), 3);
                QVERIFY2(answerer.boxes[2].text.startsWith(QStringLiteral("Cannot write output file.\n")),
                         qPrintable(answerer.boxes[2].text));
                QVERIFY2(answerer.boxes[2].text.contains(QStringLiteral("No space left on device")),
                         qPrintable(answerer.boxes[2].text));
                // The earlier content must survive even though its replacement was already partly
                // written when the disk filled up.
                QCOMPARE(fileBytes(path), earlier);
                QCOMPARE(QDir(disk.filePath(QString())).entryList(QDir::Files), QStringList{"n.txt"});
            }
        }
        // The user cancels the file dialog: no file, no message.
        {
            const QString folder = freshFolder();
            // An empty name stands for a cancelled file dialog. The Generate dialog still closes
            // with the result Cancelled, which run checks, and no third box opens.
            const auto boxes = run(QString(), [](GenerateDialog&) {});
            QVERIFY(boxes.isEmpty());
            QVERIFY(QDir(folder).entryList(QDir::Files).isEmpty());
        }
    }
};

// The lambda puts off creating the test object, with its temporary folder and session, until the
// factory is called.
const gui::Register kRegister([] { return new GenerateTest; });

}  // namespace

#include "generate_test.moc"
