#include "app/generate_dialog.h"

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

#include "app/save_file.h"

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

GenerateDialog::GenerateDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("GenerateDialog"));
    setWindowTitle(QStringLiteral("Generate"));
    setFont(dialogFont());
    setFixedSize(kClientWidth, kClientHeight);

    modeBox = new QGroupBox(this);
    modeBox->setObjectName(QStringLiteral("modeBox"));
    modeBox->setGeometry(0, 0, kClientWidth, 49);
    listModeButton = new QRadioButton(QStringLiteral("&List"), modeBox);
    listModeButton->setObjectName(QStringLiteral("listModeButton"));
    listModeButton->setGeometry(64, 16, 57, 17);
    listModeButton->setChecked(true);
    randomModeButton = new QRadioButton(QStringLiteral("&Random"), modeBox);
    randomModeButton->setObjectName(QStringLiteral("randomModeButton"));
    randomModeButton->setGeometry(208, 16, 73, 17);

    fromLabel = rightAlignedLabel(QStringLiteral("From:"), "fromLabel", this, 72);
    fromField = field(QStringLiteral("0"), "fromField", this, 64);
    toLabel = rightAlignedLabel(QStringLiteral("To:"), "toLabel", this, 112);
    toField = field(QStringLiteral("10"), "toField", this, 104);
    stepLabel = rightAlignedLabel(QStringLiteral("Increment:"), "stepLabel", this, 152);
    stepField = field(QStringLiteral("1"), "stepField", this, 144);

    okButton = new QPushButton(QStringLiteral("&OK"), this);
    okButton->setObjectName(QStringLiteral("okButton"));
    okButton->setGeometry(216, 104, 75, 25);
    okButton->setDefault(true);
    cancelButton = new QPushButton(QStringLiteral("&Cancel"), this);
    cancelButton->setObjectName(QStringLiteral("cancelButton"));
    cancelButton->setGeometry(216, 144, 75, 25);

    // Toggled rather than clicked: the arrow keys move the choice between the two as well.
    connect(listModeButton, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked) chooseListMode();
    });
    connect(randomModeButton, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked) chooseRandomMode();
    });
    connect(okButton, &QPushButton::clicked, this, &GenerateDialog::acceptFields);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);  // Esc and the title bar reject too

    askFileName = [this] { return askFileNameWithDialog(); };
}

vq::GenerateMode GenerateDialog::mode() const {
    return randomModeButton->isChecked() ? vq::GenerateMode::Random : vq::GenerateMode::List;
}

void GenerateDialog::chooseListMode() {
    fromLabel->setText(QStringLiteral("From:"));
    toLabel->setText(QStringLiteral("To:"));
    stepLabel->setText(QStringLiteral("Increment:"));
    okResult_ = Result::List;
}

void GenerateDialog::chooseRandomMode() {
    fromLabel->setText(QStringLiteral("Lower limit:"));
    toLabel->setText(QStringLiteral("Upper limit:"));
    stepLabel->setText(QStringLiteral("How many:"));
    okResult_ = Result::Random;
}

void GenerateDialog::acceptFields() {
    const vq::GenerateMode mode = this->mode();
    const vq::GenerateFields fields =
        vq::readGenerateFields(u16(fromField->text()), u16(toField->text()), u16(stepField->text()), mode);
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
    result_ = okResult_;
    accept();
}

QString GenerateDialog::askFileNameWithDialog() {
    QFileDialog dialog(this, QStringLiteral("Save As"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(QStringLiteral("Text File (*.txt)"));
    dialog.setDefaultSuffix(QStringLiteral("txt"));
    if (dialog.exec() != QDialog::Accepted) return {};
    return dialog.selectedFiles().value(0);
}

void GenerateDialog::writeNumberFile() {
    const QString fileName = askFileName ? askFileName() : QString();
    if (fileName.isEmpty()) return;
    writeNumbers(fileName);
}

// The numbers go to a temporary file beside the target, which replaces the target only once
// every line is written: a cancelled or failed series never leaves a file that looks complete,
// and an earlier file of that name survives it untouched.
void GenerateDialog::writeNumbers(const QString& fileName) {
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
    QString writeFailure;
    bool cancelled = false;
    auto flush = [&] {
        writeFailure = writeAll(file, buffer.data(), static_cast<qint64>(buffer.size()));
        failed = !writeFailure.isEmpty();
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
        file.cancelWriting();
        QMessageBox::warning(this, fileName, QStringLiteral("Cannot write output file.\n") + writeFailure);
        return;
    }
    const QString failure = commitSaveFile(file);
    if (!failure.isEmpty())
        QMessageBox::warning(this, fileName, QStringLiteral("Cannot write output file.\n") + failure);
}
