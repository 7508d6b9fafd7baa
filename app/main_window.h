#pragma once
// The main window: the controls, the menus, and the handlers that route each user event to the
// core. The window owns the core's state (vq::Session) by value, copies widget texts into it,
// calls the translation operations, and shows outputText and statusText afterwards.
//
// The controls stand in Qt layouts, so the window follows the desktop's font size and scale and
// the output area takes the space the window is given. The input row, the output area and the
// panel of lists belong to whichever tab is in front: a tab change moves them onto its page, beside
// that page's own captions. Every text the user reads is set in retranslateUi(), again at each
// change of the interface language.

#include <QColor>
#include <QMainWindow>
#include <QRect>
#include <QString>
#include <deque>
#include <functional>
#include <optional>

#include "app/output_area.h"
#include "app/settings_file.h"
#include "engine/integer_request.h"
#include "engine/session.h"
#include "engine/window_flow.h"

class QAction;
class QComboBox;
class QFrame;
class QGridLayout;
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
    OutputArea* outputArea;
    QComboBox *languageList, *countryList, *genderList;
    QGroupBox* inputFormatBox;

    QMenu *fileMenu, *editMenu, *toolsMenu, *helpMenu, *outputContextMenu;
    QAction *saveAsAction, *printAction, *closeAction;
    QAction *menuUndoAction, *menuCutAction, *menuCopyAction, *menuPasteAction, *menuDeleteAction, *menuSelectAllAction,
        *fontAction, *fontColorAction, *backgroundAction;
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
    void chooseOutputFontColor();
    void chooseOutputBackground();
    // Edit > Undo: the user's last edit of the output area, or else the text that the last command
    // replaced (a translation, Load, Generate, a change of tab, language, gender or country).
    void undoOutput();
    bool canUndoOutput() const;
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
    // Where Edit > Font colour and Edit > Background ask for a colour (invalid: cancelled).
    std::function<QColor(const QColor& initial, const QString& title)> askColor;

    // Saves the output area as the file name's extension says; empty on success, else the reason.
    QString saveOutput(const QString& path);
    void saveSettingsOnce();

    QString statusText() const;

    // The desktop's font size against the one the window was drawn for (desktopFontScale()).
    double uiScale() const { return uiScale_; }

  protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    enum class Guard { None, ThousandField, DecimalField };

    void separatorFieldChanged(vq::SeparatorField field);
    void createControls();
    void createMenus();
    void retranslateUi();
    void placeSharedControls();
    void updateMinimumSize();
    void applyTabOrder();
    void applyTabVisibility();
    int px(int designPixels) const;
    void enableEditItems(QAction* undo, QAction* cut, QAction* copy, QAction* paste, QAction* del);
    void loadSettings();
    void saveSettings();
    bool saveWindowPlaces();
    void updateSpaceHint();
    void showOutput();
    void setOutputText(const QString& text);
    QString currentOutputText() const;
    void rememberOutput(QString text);
    void updateUndoItems();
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
    double uiScale_ = 1.0;
    QGridLayout* pageGrids_[2] = {};

    // The texts that commands replaced, the latest last, for Undo; bounded in count and in size.
    std::deque<QString> replacedOutputs_;
    qsizetype replacedUnits_ = 0;
    // The text the last command showed: the output area's text without reading it back from the
    // document, unless outputEdited_ (the user edited it since, or it was too large to keep).
    QString shownText_;
    bool outputEdited_ = false;

    // Where the window and its dialogs were, as read at start and kept for the next.
    std::optional<QRect> generatePlace_, aboutPlace_;
};
