#pragma once
// The About box: name, version, purpose, copyright, and a link for writing to the maker.

#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;

class TFAbout : public QDialog {
    Q_OBJECT

  public:
    explicit TFAbout(QWidget* parent = nullptr);

    QFrame* Bevel1;
    QLabel* Image1;
    QLabel *Label1, *Label8, *Label2, *Label3;
    QPushButton* Button1;

    void Label3Click();

    // "Velquorant " and the first two numbers of the build's version.
    static QString versionLine();
    static QString mailLink();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
