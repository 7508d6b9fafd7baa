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
class QProgressDialog;
class QPushButton;
class QTabWidget;
class QKeyEvent;

class MainWindow : public QMainWindow {
    Q_OBJECT

  public:
    // settingsPath: the settings file to read now and write when the window closes.
    explicit MainWindow(const QString& settingsPath, QWidget* parent = nullptr);
    ~MainWindow() override;

    const vq::Session& state() const { return session; }
    const QString& settingsPath() const { return settingsPath_; }

    // The output area's font colour and background as the settings file stores them: an explicit
    // colour 0x00BBGGRR, or 0xFF0000nn for colour nn of the system's scheme.
    std::int32_t fontColorValue() const { return fontColor_; }
    std::int32_t backgroundColorValue() const { return backgroundColor_; }
    void setOutputFont(const QFont& font, std::int32_t colorValue);
    void setBackgroundColorValue(std::int32_t colorValue);

    // Controls, named by their role.
    QFrame* topRule;
    QTabWidget* tabs;
    QWidget* integersTab;
    QWidget* currencyTab;
    QLabel *languageLabel, *integerCaption, *currencyClipboardCaption, *countryLabel, *thousandSeparatorLabel,
        *decimalSeparatorLabel, *genderLabel, *currencyCaption, *spaceHintLabel, *integersClipboardCaption,
        *currencySymbolLabel;
    QLineEdit *numberInput, *thousandSeparatorField, *decimalSeparatorField;
    QPushButton *translateButton, *loadClipboardButton;
    QFrame *choicesPanel, *outputFrame;
    QPlainTextEdit* outputArea;
    QComboBox *languageList, *countryList, *genderList;
    QGroupBox* inputFormatBox;

    QMenu *fileMenu, *editMenu, *toolsMenu, *helpMenu, *outputContextMenu;
    QAction *saveAsAction, *printAction, *closeAction;
    QAction *menuUndoAction, *menuCutAction, *menuCopyAction, *menuPasteAction, *menuDeleteAction, *menuSelectAllAction,
        *fontAction, *backgroundAction;
    QAction *contextUndoAction, *contextCutAction, *contextCopyAction, *contextPasteAction, *contextDeleteAction,
        *contextSelectAllAction;
    QAction *fromClipboardAction, *generateAction, *checkWordsAction;
    QAction *licenseAction, *homePageAction, *aboutAction;

    // Handlers.
    void translateInput();
    bool filterInputKey(QKeyEvent* event);  // true: the key is swallowed
    void onThousandFieldChanged();
    void onDecimalFieldChanged();
    void onSeparatorFieldLeft();
    void onLanguageChosen();
    void onCountryChosen();
    void onGenderChosen();
    void onTabChanged();
    void translateClipboard();
    void updateEditMenu();
    void updateContextMenu();
    void chooseOutputFont();
    void chooseOutputBackground();
    void closeWindow();
    void saveOutputAs();
    void printOutputArea();
    void generateSeries();
    void checkWords();  // Tools > Check words, in the language (the country) in force
    void showAbout();
    void openHomePage();
    void openLicense();

    // The licence text that Help > License agreement opens: in share/doc/velquorant beside bin/.
    static QString licensePath();

    // Called at each progress update of a long clipboard load; lets tests cancel or close meanwhile.
    std::function<void(QProgressDialog&)> clipboardProgressUpdated;

    // Where the commands ask for a file name; tests put their own answer here.
    std::function<QString()> askSaveFileName;

    // Saves the output area as the file name's extension says; empty on success, else the reason.
    QString saveOutput(const QString& path);
    void saveSettingsOnce();

    QString statusText() const;

  protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    enum class Guard { None, ThousandField, DecimalField };

    void separatorFieldChanged(vq::SeparatorField field);
    void createControls();
    void createMenus();
    void layoutControls();
    void applyTabVisibility();
    void enableEditItems(QAction* undo, QAction* cut, QAction* copy, QAction* paste, QAction* del);
    void loadSettings();
    void saveSettings();
    void showOutput();
    void setOutputText(const QString& text);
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
    bool closePending_ = false;
    bool settingsSaved_ = false;
    std::int32_t fontColor_;
    std::int32_t backgroundColor_;
    QColor lastChosenBackground_;
};
