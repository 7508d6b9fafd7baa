#include "app/generate_dialog.h"

#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QSaveFile>
#include <QVBoxLayout>
#include <algorithm>
#include <charconv>
#include <string>

#include "app/save_file.h"
#include "app/window_place.h"

namespace {

// The dialog as drawn for a desktop font of 12 pixels.
constexpr int kClientWidth = 320;
constexpr int kClientHeight = 189;
constexpr int kFieldLength = 14;  // fourteen digits, or a shorter number with a sign, fraction or exponent

// The number file is written in pieces of this size, and its progress shown every so many lines:
// often enough for Cancel to answer at once, rarely enough to cost nothing beside the writing.
constexpr std::size_t kWriteChunk = 64 * 1024;
constexpr std::uint64_t kLinesPerUpdate = 4096;
constexpr int kProgressSteps = 1000;
// Files of more numbers than this show their progress (and Cancel) from the first line on.
constexpr std::uint64_t kProgressAtOnceAbove = 100'000;

QString qs(std::u16string_view text) {
    return QString(reinterpret_cast<const QChar*>(text.data()), static_cast<qsizetype>(text.size()));
}
std::u16string u16(const QString& text) { return text.toStdU16String(); }

QFont dialogFont(int pixels) {
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(pixels);
    return f;
}

// The labels keep their right edges, so that the longer captions of the random mode grow leftward.
QLabel* rightAlignedLabel(const char* name, QWidget* parent) {
    auto* l = new QLabel(parent);
    l->setObjectName(QLatin1String(name));
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return l;
}

QLineEdit* field(const QString& text, const char* name, QWidget* parent) {
    auto* e = new QLineEdit(text, parent);
    e->setObjectName(QLatin1String(name));
    e->setMaxLength(kFieldLength);
    return e;
}

bool askYesNo(QWidget* parent, const QString& title, const QString& text, const QString& details = {}) {
    QMessageBox box(QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No, parent);
    box.setDefaultButton(QMessageBox::Yes);
    if (!details.isEmpty()) box.setInformativeText(details);
    return box.exec() == QMessageBox::Yes;
}

// A size in bytes as people read it: "728,890 bytes (712 KiB)", up to zebibytes.
QString sizeText(double bytes) {
    const QLocale locale;
    const QString exact = GenerateDialog::tr("%1 bytes").arg(locale.toString(bytes, 'f', 0));
    if (bytes < 1024) return exact;
    static const char* const units[] = {"KiB", "MiB", "GiB", "TiB", "PiB", "EiB", "ZiB", "YiB"};
    double value = bytes / 1024;
    std::size_t unit = 0;
    while (value >= 1024 && unit + 1 < std::size(units)) {
        value /= 1024;
        ++unit;
    }
    return QStringLiteral("%1 (%2 %3)")
        .arg(exact, locale.toString(value, 'f', value < 10 ? 1 : 0), QLatin1String(units[unit]));
}

}  // namespace

GenerateDialog::GenerateDialog(QWidget* parent) : QDialog(parent), scale_(desktopFontScale()) {
    setObjectName(QStringLiteral("GenerateDialog"));
    setWindowTitle(tr("Generate"));
    setFont(dialogFont(px(11)));

    modeBox = new QGroupBox(this);
    modeBox->setObjectName(QStringLiteral("modeBox"));
    listModeButton = new QRadioButton(tr("&List"), modeBox);
    listModeButton->setObjectName(QStringLiteral("listModeButton"));
    listModeButton->setChecked(true);
    randomModeButton = new QRadioButton(tr("&Random"), modeBox);
    randomModeButton->setObjectName(QStringLiteral("randomModeButton"));

    fromLabel = rightAlignedLabel("fromLabel", this);
    fromField = field(QStringLiteral("0"), "fromField", this);
    toLabel = rightAlignedLabel("toLabel", this);
    toField = field(QStringLiteral("10"), "toField", this);
    stepLabel = rightAlignedLabel("stepLabel", this);
    stepField = field(QStringLiteral("1"), "stepField", this);

    okButton = new QPushButton(tr("&OK"), this);
    okButton->setObjectName(QStringLiteral("okButton"));
    okButton->setDefault(true);
    cancelButton = new QPushButton(tr("&Cancel"), this);
    cancelButton->setObjectName(QStringLiteral("cancelButton"));
    for (QPushButton* b : {okButton, cancelButton})
        b->setMinimumSize(QSize(px(75), px(25)).expandedTo(b->minimumSizeHint()));

    // The label column is as wide as the longest caption of either mode, so that switching modes
    // moves nothing; the mode buttons stand above the fields and the buttons.
    const QString captions[] = {listCaptions()[0],   listCaptions()[1],   listCaptions()[2],
                                randomCaptions()[0], randomCaptions()[1], randomCaptions()[2]};
    int labelWidth = px(56);
    for (const QString& c : captions) labelWidth = std::max(labelWidth, fromLabel->fontMetrics().horizontalAdvance(c));
    labelWidth += px(4);

    auto* modeLayout = new QHBoxLayout(modeBox);
    modeLayout->setContentsMargins(labelWidth + px(4), px(12), px(8), px(12));
    modeLayout->setSpacing(0);
    modeLayout->addWidget(listModeButton);
    modeLayout->addSpacing(px(40));
    modeLayout->addWidget(randomModeButton);
    modeLayout->addStretch(1);

    auto* fields = new QGridLayout;
    fields->setContentsMargins(0, px(15), px(24), px(12));
    fields->setHorizontalSpacing(px(4));
    fields->setVerticalSpacing(px(19));
    fields->setColumnMinimumWidth(0, labelWidth);
    fields->setColumnMinimumWidth(1, px(121));
    fields->setColumnStretch(1, 1);
    fields->setColumnMinimumWidth(2, px(27));
    fields->addWidget(fromLabel, 0, 0);
    fields->addWidget(fromField, 0, 1);
    fields->addWidget(toLabel, 1, 0);
    fields->addWidget(toField, 1, 1);
    fields->addWidget(okButton, 1, 3);
    fields->addWidget(stepLabel, 2, 0);
    fields->addWidget(stepField, 2, 1);
    fields->addWidget(cancelButton, 2, 3);
    fields->setRowStretch(3, 1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(modeBox);
    layout->addLayout(fields, 1);

    chooseListMode();
    resize(QSize(px(kClientWidth), px(kClientHeight)).expandedTo(minimumSizeHint()));
    setTabOrder(listModeButton, randomModeButton);
    setTabOrder(randomModeButton, fromField);
    setTabOrder(fromField, toField);
    setTabOrder(toField, stepField);
    setTabOrder(stepField, okButton);
    setTabOrder(okButton, cancelButton);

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

int GenerateDialog::px(int designPixels) const { return scaledPixels(designPixels, scale_); }

std::array<QString, 3> GenerateDialog::listCaptions() { return {tr("From:"), tr("To:"), tr("Increment:")}; }

std::array<QString, 3> GenerateDialog::randomCaptions() {
    return {tr("Lower limit:"), tr("Upper limit:"), tr("How many:")};
}

void GenerateDialog::showCaptions(const std::array<QString, 3>& captions) {
    QLabel* const labels[] = {fromLabel, toLabel, stepLabel};
    QLineEdit* const fields[] = {fromField, toField, stepField};
    for (int i = 0; i < 3; ++i) {
        labels[i]->setText(captions[i]);
        QString name = captions[i];
        if (name.endsWith(QLatin1Char(':'))) name.chop(1);
        fields[i]->setAccessibleName(name);
    }
}

vq::GenerateMode GenerateDialog::mode() const {
    return randomModeButton->isChecked() ? vq::GenerateMode::Random : vq::GenerateMode::List;
}

void GenerateDialog::chooseListMode() {
    showCaptions(listCaptions());
    okResult_ = Result::List;
}

void GenerateDialog::chooseRandomMode() {
    showCaptions(randomCaptions());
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
        !askYesNo(this, tr("so big!"), tr("%1 numbers.\nAre you sure?").arg(fields.n)))
        return;
    if (fields.n > vq::kGenerateFileAbove) {
        // What the file would be, before anything is written: how many numbers, how many bytes.
        const std::uint64_t count = vq::generatedCount(params_, mode);
        const double bytes = vq::numberFileSize(params_, mode);
        const QString details = (mode == vq::GenerateMode::List ? tr("The file would hold %1 numbers in %2.")
                                                                : tr("The file would hold %1 numbers in about %2."))
                                    .arg(QLocale().toString(static_cast<qulonglong>(count)), sizeText(bytes));
        if (!askYesNo(this, QStringLiteral("Velquorant"),
                      tr("Wait; consider I can generate a file with this huge list of numbers instead.\n"
                         "Later, you can translate it by chunks.\nWould I?"),
                      details))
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
    QFileDialog dialog(this, tr("Save As"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(tr("Text File (*.txt)"));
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
        QMessageBox::warning(this, fileName, tr("Cannot open output file.\n") + file.errorString());
        return;
    }

    const vq::GenerateMode mode = this->mode();
    const std::uint64_t total = vq::generatedCount(params_, mode);
    QProgressDialog progress(tr("Writing %1 numbers...").arg(QLocale().toString(static_cast<qulonglong>(total))),
                             tr("Cancel"), 0, kProgressSteps, this);
    progress.setWindowTitle(windowTitle());
    progress.setWindowModality(Qt::WindowModal);
    // A long file shows its progress and Cancel at once; a short one only if it takes a second.
    progress.setMinimumDuration(total > kProgressAtOnceAbove ? 0 : 1000);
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
        QMessageBox::warning(this, fileName, tr("Cannot write output file.\n") + writeFailure);
        return;
    }
    const QString failure = commitSaveFile(file);
    if (!failure.isEmpty()) QMessageBox::warning(this, fileName, tr("Cannot write output file.\n") + failure);
}
