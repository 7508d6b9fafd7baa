#pragma once
// The About box: name, version, purpose, copyright, and a link for writing to the maker.

#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;

class AboutDialog : public QDialog {
    Q_OBJECT

  public:
    explicit AboutDialog(QWidget* parent = nullptr);

    QFrame* pictureFrame;
    QLabel* picture;
    QLabel *versionLabel, *purposeLabel, *copyrightLabel, *mailLabel;
    QPushButton* okButton;

    void writeMail();

    // "Velquorant " and the first two numbers of the build's version.
    static QString versionLine();
    static QString mailLink();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
