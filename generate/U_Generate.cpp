#include "generate/U_Generate.h"

#include <QFileDialog>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QSaveFile>
#include <charconv>
#include <string>

namespace {

constexpr int kClientWidth = 320;
constexpr int kClientHeight = 189;
constexpr int kFieldLength = 14;  // fourteen digits, or a shorter number with a sign, fraction or exponent
constexpr int kLabelsRight = 60;  // the labels end here, just left of the fields

// The number file is written in pieces of this size, and its progress shown every so many lines:
// often enough for Cancel to answer at once, rarely enough to cost nothing beside the writing.
constexpr std::size_t kWriteChunk = 64 * 1024;
constexpr std::uint64_t kLinesPerUpdate = 4096;
constexpr int kProgressSteps = 1000;

QString qs(std::u16string_view text) {
    return QString(reinterpret_cast<const QChar*>(text.data()), static_cast<qsizetype>(text.size()));
}
std::u16string u16(const QString& text) { return text.toStdU16String(); }

QFont dialogFont() {
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(11);
    return f;
}

// The labels keep their right edges, so that the longer captions of the random mode grow leftward.
QLabel* rightAlignedLabel(const QString& caption, const char* name, QWidget* parent, int y) {
    auto* l = new QLabel(caption, parent);
    l->setObjectName(QLatin1String(name));
    l->setAlignment(Qt::AlignRight | Qt::AlignTop);
    l->setGeometry(0, y, kLabelsRight, 14);
    return l;
}

QLineEdit* field(const QString& text, const char* name, QWidget* parent, int y) {
    auto* e = new QLineEdit(text, parent);
    e->setObjectName(QLatin1String(name));
    e->setMaxLength(kFieldLength);
    e->setGeometry(64, y, 121, 21);
    return e;
}

bool askYesNo(QWidget* parent, const QString& title, const QString& text) {
    return QMessageBox::question(parent, title, text, QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes) ==
           QMessageBox::Yes;
}

}  // namespace

TFGenerate::TFGenerate(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FGenerate"));
    setWindowTitle(QStringLiteral("Generate"));
    setFont(dialogFont());
    setFixedSize(kClientWidth, kClientHeight);

    GroupBox1 = new QGroupBox(this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    GroupBox1->setGeometry(0, 0, kClientWidth, 49);
    RadioButton1 = new QRadioButton(QStringLiteral("&List"), GroupBox1);
    RadioButton1->setObjectName(QStringLiteral("RadioButton1"));
    RadioButton1->setGeometry(64, 16, 57, 17);
    RadioButton1->setChecked(true);
    RadioButton2 = new QRadioButton(QStringLiteral("&Random"), GroupBox1);
    RadioButton2->setObjectName(QStringLiteral("RadioButton2"));
    RadioButton2->setGeometry(208, 16, 73, 17);

    Label1 = rightAlignedLabel(QStringLiteral("From:"), "Label1", this, 72);
    Edit1 = field(QStringLiteral("0"), "Edit1", this, 64);
    Label2 = rightAlignedLabel(QStringLiteral("To:"), "Label2", this, 112);
    Edit2 = field(QStringLiteral("10"), "Edit2", this, 104);
    Label4 = rightAlignedLabel(QStringLiteral("Increment:"), "Label4", this, 152);
    Edit3 = field(QStringLiteral("1"), "Edit3", this, 144);

    Button1 = new QPushButton(QStringLiteral("&OK"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(216, 104, 75, 25);
    Button1->setDefault(true);
    Button2 = new QPushButton(QStringLiteral("&Cancel"), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    Button2->setGeometry(216, 144, 75, 25);

    // Toggled rather than clicked: the arrow keys move the choice between the two as well.
    connect(RadioButton1, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked) RadioButton1Click();
    });
    connect(RadioButton2, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked) RadioButton2Click();
    });
    connect(Button1, &QPushButton::clicked, this, &TFGenerate::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);  // Esc and the title bar reject too

    askFileName = [this] { return askFileNameWithDialog(); };
}

vq::GenerateMode TFGenerate::mode() const {
    return RadioButton2->isChecked() ? vq::GenerateMode::Random : vq::GenerateMode::List;
}

void TFGenerate::RadioButton1Click() {
    Label1->setText(QStringLiteral("From:"));
    Label2->setText(QStringLiteral("To:"));
    Label4->setText(QStringLiteral("Increment:"));
    button1Result_ = Result::List;
}

void TFGenerate::RadioButton2Click() {
    Label1->setText(QStringLiteral("Lower limit:"));
    Label2->setText(QStringLiteral("Upper limit:"));
    Label4->setText(QStringLiteral("How many:"));
    button1Result_ = Result::Random;
}

void TFGenerate::Button1Click() {
    const vq::GenerateMode mode = this->mode();
    const vq::GenerateFields fields =
        vq::readGenerateFields(u16(Edit1->text()), u16(Edit2->text()), u16(Edit3->text()), mode);
    if (!fields.accepted()) {
        // The fields stay as typed, so that the user can mend the one the message names.
        QMessageBox::warning(this, windowTitle(), qs(fields.refusal));
        return;
    }
    params_ = fields.params;

    if (fields.n > vq::kGenerateConfirmAbove &&
        !askYesNo(this, QStringLiteral("so big!"),
                  QString::number(fields.n) + QStringLiteral(" numbers.\nAre you sure?")))
        return;
    if (fields.n > vq::kGenerateFileAbove) {
        if (!askYesNo(this, QStringLiteral("Velquorant"),
                      QStringLiteral("Wait; consider I can generate a file with this huge list of numbers instead.\n"
                                     "Later, you can translate it by chunks.\nWould I?")))
            return;
        writeNumberFile();
        result_ = Result::Cancelled;  // nothing is translated, whatever became of the file
        reject();
        return;
    }
    result_ = button1Result_;
    accept();
}

QString TFGenerate::askFileNameWithDialog() {
    QFileDialog dialog(this, QStringLiteral("Save As"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(QStringLiteral("Text File (*.txt)"));
    dialog.setDefaultSuffix(QStringLiteral("txt"));
    if (dialog.exec() != QDialog::Accepted) return {};
    return dialog.selectedFiles().value(0);
}

void TFGenerate::writeNumberFile() {
    const QString fileName = askFileName ? askFileName() : QString();
    if (fileName.isEmpty()) return;
    writeNumbers(fileName);
}

// The numbers go to a temporary file beside the target, which replaces the target only once
// every line is written: a cancelled or failed series never leaves a file that looks complete,
// and an earlier file of that name survives it untouched.
void TFGenerate::writeNumbers(const QString& fileName) {
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly)) {
        QMessageBox::warning(this, fileName, QStringLiteral("Cannot open output file.\n") + file.errorString());
        return;
    }

    const vq::GenerateMode mode = this->mode();
    const std::uint64_t total = vq::generatedCount(params_, mode);
    QProgressDialog progress(QStringLiteral("Writing %1 numbers...").arg(total), QStringLiteral("Cancel"), 0,
                             kProgressSteps, this);
    progress.setWindowTitle(windowTitle());
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(1000);
    progress.setValue(0);
    // The busy cursor rather than the plain wait cursor: Cancel stays clickable.
    QGuiApplication::setOverrideCursor(Qt::BusyCursor);

    std::string buffer;
    buffer.reserve(kWriteChunk + 32);
    std::uint64_t written = 0;
    bool failed = false;
    bool cancelled = false;
    auto flush = [&] {
        if (file.write(buffer.data(), static_cast<qint64>(buffer.size())) != static_cast<qint64>(buffer.size()))
            failed = true;
        buffer.clear();
        return !failed;
    };
    vq::forEachGeneratedNumber(params_, mode, vq::timeSeed(), [&](std::int64_t k) {
        char digits[24];
        const char* end = std::to_chars(digits, digits + sizeof digits, k).ptr;
        buffer.append(digits, static_cast<std::size_t>(end - digits));
        buffer += "\r\n";
        if (buffer.size() >= kWriteChunk && !flush()) return false;
        if (++written % kLinesPerUpdate != 0) return true;
        progress.setValue(static_cast<int>(static_cast<double>(written) / static_cast<double>(total) * kProgressSteps));
        if (progressUpdated) progressUpdated(progress, written);
        cancelled = progress.wasCanceled();
        return !cancelled;
    });
    if (!failed && !cancelled && !buffer.empty()) flush();
    QGuiApplication::restoreOverrideCursor();
    progress.reset();

    if (cancelled) {
        file.cancelWriting();
        return;
    }
    if (failed) {
        const QString reason = file.errorString();
        file.cancelWriting();
        QMessageBox::warning(this, fileName, QStringLiteral("Cannot write output file.\n") + reason);
        return;
    }
    if (!file.commit())
        QMessageBox::warning(this, fileName, QStringLiteral("Cannot write output file.\n") + file.errorString());
}
