#pragma once
// The Generate dialog: asks for an arithmetic list (from, to, increment) or a random series (two
// limits, how many), keeps the checked parameters, guards long series with two
// questions, and writes a series too long to translate into a number file instead (the second
// question says how many numbers and how many bytes that file would take). The window
// creates one per Generate command, runs it modally and, unless the result is Cancelled, asks
// vq::generateText for the output area's text.

#include <QDialog>
#include <QString>
#include <array>
#include <functional>

#include "generate/series.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressDialog;
class QPushButton;
class QRadioButton;

class GenerateDialog : public QDialog {
    Q_OBJECT

  public:
    enum class Result { Cancelled, List, Random };

    explicit GenerateDialog(QWidget* parent = nullptr);

    // How the dialog closed: Cancelled also after a number file was offered and accepted.
    Result generateResult() const { return result_; }
    // The parameters OK stored last.
    const vq::GenerateParams& params() const { return params_; }
    vq::GenerateMode mode() const;

    // Controls, named by their role.
    QGroupBox* modeBox;
    QRadioButton *listModeButton, *randomModeButton;
    QLabel *fromLabel, *toLabel, *stepLabel;
    QLineEdit *fromField, *toField, *stepField;
    QPushButton *okButton, *cancelButton;

    // Handlers.
    void chooseListMode();
    void chooseRandomMode();
    void acceptFields();
    void writeNumberFile();

    // The number file's name; the default asks with a save dialog. An empty name means the user
    // cancelled. Replaceable so that the file can be written without a user.
    std::function<QString()> askFileName;
    // Called each time the number file's progress is updated, with the lines written so far.
    // The progress dialog's Cancel is the only way out of a series of billions of lines; this
    // lets that path be driven without a user as well.
    std::function<void(QProgressDialog&, std::uint64_t)> progressUpdated;

    // The captions of the three fields in each mode.
    static std::array<QString, 3> listCaptions();
    static std::array<QString, 3> randomCaptions();

  private:
    QString askFileNameWithDialog();
    void writeNumbers(const QString& fileName);
    void showCaptions(const std::array<QString, 3>& captions);
    int px(int designPixels) const;

    double scale_ = 1.0;
    Result result_ = Result::Cancelled;
    Result okResult_ = Result::List;  // what OK closes with, set by the mode buttons
    vq::GenerateParams params_;
};
