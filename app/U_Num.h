#pragma once
// The main window: the controls, the menus, and the handlers that route each user event to the
// core. The window owns the core's state (vq::Session) by value, copies widget texts into it,
// calls the translation operations, and shows outputText and statusText afterwards.

#include <QMainWindow>
#include <QString>
#include <functional>

#include "app/settings_file.h"
#include "engine/integer_request.h"
#include "engine/session.h"
#include "engine/window_flow.h"

class QAction;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QKeyEvent;

class TFormNaL : public QMainWindow {
    Q_OBJECT

  public:
    // settingsPath: the settings file to read now and write when the window closes.
    explicit TFormNaL(const QString& settingsPath, QWidget* parent = nullptr);
    ~TFormNaL() override;

    const vq::Session& state() const { return session; }
    const QString& settingsPath() const { return settingsPath_; }

    // The output area's font colour and background as the settings file stores them: an explicit
    // colour 0x00BBGGRR, or 0xFF0000nn for colour nn of the system's scheme.
    std::int32_t fontColorValue() const { return fontColor_; }
    std::int32_t backgroundColorValue() const { return backgroundColor_; }
    void setOutputFont(const QFont& font, std::int32_t colorValue);
    void setBackgroundColorValue(std::int32_t colorValue);

    // Controls, by their form names.
    QFrame* Bevel1;
    QTabWidget* PageControl1;
    QWidget* TabSheet1;
    QWidget* TabSheet2;
    QLabel *Label1, *Label2, *Label3, *Label4, *Label5, *Label6, *Label7, *Label8, *Label9, *Label10, *Label11;
    QLineEdit *Edit1, *Edit2, *Edit3;
    QPushButton *BitBtn1, *BitBtn2;
    QFrame *Panel1, *Panel2;
    QPlainTextEdit* Memo1;
    QComboBox *ComboBox1, *ComboBox3, *ComboBox4;
    QGroupBox* GroupBox1;

    QMenu *File1, *Edit4, *ools1, *Help1, *PopupMenu1;
    QAction *SaveAs1, *Print1, *Open1;
    QAction *Undo2, *Cut2, *Copy2, *Paste2, *Delete2, *SelectAll2, *Font1, *Background1;
    QAction *Undo1, *Cut1, *Copy1, *Paste1, *Delete1, *SelectAll1;
    QAction *FromClipboard1, *Generate1;
    QAction *Licenseagriment1, *Homepage1, *about1;

    // Handlers.
    void BitBtn1Click();
    bool Edit1KeyPress(QKeyEvent* event);  // true: the key is swallowed
    void Edit2Change();
    void Edit3Change();
    void Edit2Exit();
    void ComboBox1Change();
    void ComboBox3Change();
    void ComboBox4Change();
    void PageControl1Change();
    void FromClipboard1Click();
    void Edit4Click();
    void PopupMenu1Popup();
    void Font1Click();
    void Background1Click();
    void Open1Click();
    void SaveAs1Click();
    void Print1Click();
    void Generate1Click();
    void about1Click();
    void Homepage1Click();
    void Licenseagriment1Click();

    // The licence text that Help > License agreement opens: in share/doc/velquorant beside bin/.
    static QString licensePath();

    // Where the commands ask for a file name; tests put their own answer here.
    std::function<QString()> askSaveFileName;

    // Saves the output area as the file name's extension says; empty on success, else the reason.
    QString saveOutput(const QString& path);
    void FormDestroy();

    QString statusText() const;

  protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    enum class Guard { None, Edit2, Edit3 };

    void separatorFieldChanged(vq::SeparatorField field);
    void createControls();
    void createMenus();
    void layoutControls();
    void applyTabVisibility();
    void enableEditItems(QAction* undo, QAction* cut, QAction* copy, QAction* paste, QAction* del);
    void loadSettings();
    void saveSettings();
    void showOutput();
    void setMemoText(const QString& text);
    void showStatus();
    void setStatus(const QString& text);
    vq::Tab currentTab() const;
    vq::LanguageId listedLanguage() const;
    vq::Gender listedGender() const;
    void showUpdate(const vq::WindowUpdate& update);
    template <typename Handler>
    void guarded(Handler&& handler);

    vq::Session session;
    QString settingsPath_;
    SettingsFile settingsFile_;
    Guard guard_ = Guard::None;
    bool clipboardBusy_ = false;
    bool settingsSaved_ = false;
    std::int32_t fontColor_;
    std::int32_t backgroundColor_;
    QColor lastChosenBackground_;
};
