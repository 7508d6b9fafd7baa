#include "app/main_window.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QColorDialog>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDialog>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressDialog>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QUrl>
#include <QValidator>
#include <cstdio>
#include <exception>
#include <optional>

#include "app/about_dialog.h"
#include "app/check_words_dialog.h"
#include "app/generate_dialog.h"
#include "app/output_file.h"
#include "app/output_fill.h"
#include "app/output_print.h"
#include "clipboard/numbers.h"
#include "currency/amount.h"
#include "currency/countries.h"
#include "data/language_source.h"
#include "engine/engine.h"
#include "engine/window_flow.h"
#include "generate/series.h"
#include "velquorant/version.h"

// The window's pictures are compiled into the program.
static void initResources() { Q_INIT_RESOURCE(velquorant); }

namespace {

constexpr int kClientWidth = 621;
constexpr int kClientHeight = 352;  // above the 19-pixel status bar
constexpr int kStatusBarHeight = 19;

constexpr int kDefaultLanguage = 5;  // English (US)
constexpr int kDefaultGender = 2;    // Neuter

// Clipboard texts from this length on show a progress dialog with Cancel.
constexpr std::size_t kLongClipboardText = 1 << 20;

const char* const kNoticeText = "Velquorant (c) The Velquorant developers. All rights reserved.";

const QColor kNavy(0, 0, 128);
const QColor kTooltipYellow(255, 255, 225);

QString qs(std::u16string_view text) {
    return QString(reinterpret_cast<const QChar*>(text.data()), static_cast<qsizetype>(text.size()));
}
std::u16string u16(const QString& text) { return text.toStdU16String(); }

// Half of a surrogate pair is no character: the field's length limit can cut a pasted pair in
// two, and the half left over is dropped.
class WholeCharacters : public QValidator {
  public:
    using QValidator::QValidator;
    State validate(QString& text, int& position) const override {
        for (qsizetype i = 0; i < text.size();) {
            if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
                i += 2;
            } else if (text[i].isSurrogate()) {
                text.remove(i, 1);
                if (position > i) --position;
            } else {
                ++i;
            }
        }
        return Acceptable;
    }
};

QFont arial(int pixels) {
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(pixels);
    return f;
}

QLabel* label(const QString& caption, QWidget* parent, int x, int y) {
    auto* l = new QLabel(caption, parent);
    l->move(x, y);
    l->adjustSize();
    return l;
}

void setYellow(QWidget* w) {
    QPalette p = w->palette();
    p.setColor(QPalette::Base, kTooltipYellow);
    p.setColor(QPalette::Button, kTooltipYellow);
    w->setPalette(p);
}

// The regional separators, each one UTF-16 unit; anything else falls back to "," and ".".
std::pair<QChar, QChar> regionalSeparators() {
    const QLocale locale = QLocale::system();
    const QString group = locale.groupSeparator();
    const QString decimal = locale.decimalPoint();
    return {group.size() == 1 ? group[0] : QChar(u','), decimal.size() == 1 ? decimal[0] : QChar(u'.')};
}

}  // namespace

MainWindow::MainWindow(const QString& settingsPath, QWidget* parent)
    : QMainWindow(parent),
      settingsPath_(settingsPath),
      fontColor_(kWindowTextColor),
      backgroundColor_(kWindowBackgroundColor),
      lastChosenBackground_(Qt::black) {
    initResources();
    setObjectName(QStringLiteral("MainWindow"));
    setWindowTitle(QStringLiteral("Velquorant"));
    QIcon icon;
    for (int size : {16, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/velquorant/velquorant-%1.png").arg(size), QSize(size, size));
    setWindowIcon(icon);
    askSaveFileName = [this] {
        QFileDialog dialog(this, QStringLiteral("Save As"));
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setNameFilters({QStringLiteral("RTF Format (*.rtf)"), QStringLiteral("Text File (*.txt)"),
                               QStringLiteral("Any File (*)")});
        dialog.setDefaultSuffix(QStringLiteral("txt"));
        return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
    };
    setFont(arial(11));
    createControls();
    createMenus();

    // The regional separators go into the fields, whose handlers take them as a user's edit.
    const auto [thousand, decimal] = regionalSeparators();
    thousandSeparatorField->setText(QString(thousand));
    decimalSeparatorField->setText(QString(decimal));

    loadSettings();
    applyTabVisibility();
    resize(kClientWidth, menuBar()->sizeHint().height() + kClientHeight + kStatusBarHeight);
    setMinimumSize(584, 381);
    numberInput->setFocus();  // ready for typing
}

MainWindow::~MainWindow() { saveSettingsOnce(); }

void MainWindow::createControls() {
    auto* client = new QWidget(this);
    setCentralWidget(client);
    client->setMinimumSize(0, 0);

    topRule = new QFrame(client);
    topRule->setObjectName(QStringLiteral("topRule"));
    topRule->setFrameShape(QFrame::HLine);
    topRule->setFrameShadow(QFrame::Sunken);

    tabs = new QTabWidget(client);
    tabs->setObjectName(QStringLiteral("tabs"));
    tabs->setFont(arial(12));
    tabs->setStyleSheet(QStringLiteral("QTabBar::tab { width: 90px; color: navy; }"));
    tabs->tabBar()->setExpanding(false);
    integersTab = new QWidget;
    integersTab->setObjectName(QStringLiteral("integersTab"));
    currencyTab = new QWidget;
    currencyTab->setObjectName(QStringLiteral("currencyTab"));
    tabs->addTab(integersTab, QStringLiteral("#  Integers"));
    tabs->addTab(currencyTab, QStringLiteral("$  Currency"));

    auto tabLabel = [](const QString& caption, QWidget* sheet, int x, int y, const char* name) {
        QLabel* l = label(caption, sheet, x, y);
        l->setObjectName(QString::fromLatin1(name));
        l->setFont(arial(11));
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, kNavy);
        l->setPalette(p);
        l->adjustSize();
        return l;
    };
    integerCaption = tabLabel(QStringLiteral("Integer:"), integersTab, 220, 5, "integerCaption");
    integersClipboardCaption =
        tabLabel(QStringLiteral("Integers from Clipboard:"), integersTab, 481, 4, "integersClipboardCaption");
    currencyCaption = tabLabel(QStringLiteral("Currency:"), currencyTab, 219, 5, "currencyCaption");
    currencyClipboardCaption =
        tabLabel(QStringLiteral("Curr. from Clipboard:"), currencyTab, 481, 4, "currencyClipboardCaption");
    currencySymbolLabel = new QLabel(QStringLiteral("EUR"), currencyTab);
    currencySymbolLabel->setObjectName(QStringLiteral("currencySymbolLabel"));
    currencySymbolLabel->setFont(arial(11));
    currencySymbolLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    currencySymbolLabel->setGeometry(194 - 40, 28, 20 + 40, 14);  // right-aligned: room to the left for long symbols

    numberInput = new QLineEdit(client);
    numberInput->setObjectName(QStringLiteral("numberInput"));
    numberInput->setFont(arial(13));
    numberInput->setMaxLength(19);
    numberInput->setValidator(new WholeCharacters(numberInput));
    numberInput->setGeometry(222, 56, 131, 24);
    numberInput->installEventFilter(this);

    translateButton = new QPushButton(QStringLiteral("Translate"), client);
    translateButton->setObjectName(QStringLiteral("translateButton"));
    translateButton->setIcon(style()->standardIcon(QStyle::SP_ArrowForward));
    translateButton->setLayoutDirection(Qt::RightToLeft);  // the picture right of the caption
    translateButton->setGeometry(374, 55, 91, 27);
    translateButton->setDefault(true);
    connect(translateButton, &QPushButton::clicked, this, [this] { guarded([this] { translateInput(); }); });

    loadClipboardButton = new QPushButton(QStringLiteral("Load"), client);
    loadClipboardButton->setObjectName(QStringLiteral("loadClipboardButton"));
    loadClipboardButton->setIcon(
        QIcon::fromTheme(QStringLiteral("edit-paste"), style()->standardIcon(QStyle::SP_FileDialogContentsView)));
    loadClipboardButton->setFont(arial(11));
    loadClipboardButton->setGeometry(485, 55, 91, 27);
    loadClipboardButton->setToolTip(QStringLiteral("Load from Clipboard"));
    loadClipboardButton->setStatusTip(QStringLiteral(" Load and translate numbers from Clipboard (Ctrl+Alt+V)"));
    connect(loadClipboardButton, &QPushButton::clicked, this, [this] { guarded([this] { translateClipboard(); }); });

    outputFrame = new QFrame(client);
    outputFrame->setObjectName(QStringLiteral("outputFrame"));
    outputFrame->setFrameShape(QFrame::Panel);
    outputFrame->setFrameShadow(QFrame::Sunken);
    outputFrame->setLineWidth(1);
    outputArea = new QPlainTextEdit(outputFrame);
    outputArea->setObjectName(QStringLiteral("outputArea"));
    outputArea->setFrameShape(QFrame::NoFrame);
    outputArea->setFont(arial(13));
    outputArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    outputArea->setContextMenuPolicy(Qt::CustomContextMenu);

    choicesPanel = new QFrame(client);
    choicesPanel->setObjectName(QStringLiteral("choicesPanel"));
    choicesPanel->setFrameShape(QFrame::Panel);
    choicesPanel->setFrameShadow(QFrame::Raised);
    choicesPanel->setLineWidth(1);
    languageLabel = label(QStringLiteral("Language:"), choicesPanel, 16, 8);
    languageLabel->setObjectName(QStringLiteral("languageLabel"));
    languageList = new QComboBox(choicesPanel);
    languageList->setObjectName(QStringLiteral("languageList"));
    for (int i = 0; i < vq::kLanguageCount; ++i)
        languageList->addItem(qs(vq::data::languageName(static_cast<vq::LanguageId>(i))));
    languageList->setGeometry(16, 23, 147, 24);
    languageList->setMaxVisibleItems(12);
    countryLabel = label(QStringLiteral("Country:"), choicesPanel, 16, 52);
    countryLabel->setObjectName(QStringLiteral("countryLabel"));
    countryList = new QComboBox(choicesPanel);
    countryList->setObjectName(QStringLiteral("countryList"));
    for (int i = 0; i < vq::kCountryCount; ++i) countryList->addItem(qs(vq::countryName(i)));
    countryList->setGeometry(16, 68, 147, 24);
    countryList->setMaxVisibleItems(12);
    genderLabel = label(QStringLiteral("Gender:"), choicesPanel, 16, 94);
    genderLabel->setObjectName(QStringLiteral("genderLabel"));
    genderList = new QComboBox(choicesPanel);
    genderList->setObjectName(QStringLiteral("genderList"));
    genderList->addItems({QStringLiteral("Feminine"), QStringLiteral("Masculine"), QStringLiteral("Neuter")});
    genderList->setGeometry(16, 110, 147, 24);
    genderList->setMaxVisibleItems(10);
    for (QComboBox* box : {languageList, countryList, genderList}) {
        box->setFont(arial(13));
        box->setEditable(false);
        setYellow(box);
        box->installEventFilter(this);
    }
    connect(languageList, &QComboBox::activated, this, [this] { guarded([this] { onLanguageChosen(); }); });
    connect(countryList, &QComboBox::activated, this, [this] { guarded([this] { onCountryChosen(); }); });
    connect(genderList, &QComboBox::activated, this, [this] { guarded([this] { onGenderChosen(); }); });

    inputFormatBox = new QGroupBox(QStringLiteral(" Your input: "), choicesPanel);
    inputFormatBox->setObjectName(QStringLiteral("inputFormatBox"));
    inputFormatBox->setGeometry(16, 161, 147, 113);
    thousandSeparatorLabel = label(QStringLiteral("Thousand separator:"), inputFormatBox, 5, 27);
    thousandSeparatorLabel->setObjectName(QStringLiteral("thousandSeparatorLabel"));
    decimalSeparatorLabel = label(QStringLiteral("Decimal separator:"), inputFormatBox, 5, 80);
    decimalSeparatorLabel->setObjectName(QStringLiteral("decimalSeparatorLabel"));
    spaceHintLabel = label(QStringLiteral("(Space)"), inputFormatBox, 100, 47);
    spaceHintLabel->setObjectName(QStringLiteral("spaceHintLabel"));
    spaceHintLabel->hide();
    const QString thousandHint = QStringLiteral(" Thousand separator must match the numbers format");
    const QString decimalHint = QStringLiteral(" Decimal separator must match the numbers format");
    thousandSeparatorLabel->setStatusTip(thousandHint);
    decimalSeparatorLabel->setStatusTip(decimalHint);
    QFont courier(QStringLiteral("Courier New"));
    courier.setPixelSize(15);
    courier.setBold(true);
    thousandSeparatorField = new QLineEdit(inputFormatBox);
    thousandSeparatorField->setObjectName(QStringLiteral("thousandSeparatorField"));
    thousandSeparatorField->setGeometry(109, 19, 27, 25);
    thousandSeparatorField->setStatusTip(thousandHint);
    decimalSeparatorField = new QLineEdit(inputFormatBox);
    decimalSeparatorField->setObjectName(QStringLiteral("decimalSeparatorField"));
    decimalSeparatorField->setGeometry(109, 72, 27, 25);
    decimalSeparatorField->setStatusTip(decimalHint);
    for (QLineEdit* e : {thousandSeparatorField, decimalSeparatorField}) {
        e->setFont(courier);
        e->setMaxLength(1);
        e->setAlignment(Qt::AlignCenter);
        setYellow(e);
        e->installEventFilter(this);
    }
    connect(thousandSeparatorField, &QLineEdit::textChanged, this,
            [this] { guarded([this] { onThousandFieldChanged(); }); });
    connect(decimalSeparatorField, &QLineEdit::textChanged, this,
            [this] { guarded([this] { onDecimalFieldChanged(); }); });

    connect(tabs, &QTabWidget::currentChanged, this, [this] { guarded([this] { onTabChanged(); }); });

    // The controls below the tabs lie over the tab control's page area.
    for (QWidget* w :
         std::initializer_list<QWidget*>{numberInput, translateButton, loadClipboardButton, outputFrame, choicesPanel})
        w->raise();

    statusBar()->setObjectName(QStringLiteral("statusBar"));
    statusBar()->setFixedHeight(kStatusBarHeight);
}

void MainWindow::createMenus() {
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("mainMenu"));
    auto action = [this](QMenu* menu, const QString& caption, const char* name) {
        QAction* a = menu->addAction(caption);
        a->setObjectName(QString::fromLatin1(name));
        return a;
    };

    fileMenu = bar->addMenu(QStringLiteral("File"));
    fileMenu->setObjectName(QStringLiteral("fileMenu"));
    saveAsAction = action(fileMenu, QStringLiteral("Save As..."), "saveAsAction");
    saveAsAction->setShortcut(QKeySequence(QStringLiteral("Ctrl+S")));
    saveAsAction->setIcon(
        QIcon::fromTheme(QStringLiteral("document-save-as"), style()->standardIcon(QStyle::SP_DialogSaveButton)));
    printAction = action(fileMenu, QStringLiteral("Print..."), "printAction");
    printAction->setShortcut(QKeySequence(QStringLiteral("Ctrl+P")));
    printAction->setIcon(
        QIcon::fromTheme(QStringLiteral("document-print"), style()->standardIcon(QStyle::SP_FileIcon)));
    fileMenu->addSeparator();
    closeAction = action(fileMenu, QStringLiteral("Close"), "closeAction");
    connect(closeAction, &QAction::triggered, this, [this] { guarded([this] { closeWindow(); }); });

    editMenu = bar->addMenu(QStringLiteral("Edit"));
    editMenu->setObjectName(QStringLiteral("editMenu"));
    outputContextMenu = new QMenu(this);
    outputContextMenu->setObjectName(QStringLiteral("outputContextMenu"));
    // The six editing items stand in both menus with the same command. The shortcut texts are
    // shown only; the keys act through the output area's own editing.
    struct EditItem {
        const char* menuCaption;
        const char* popupCaption;
        QAction* MainWindow::*menuItem;
        QAction* MainWindow::*popupItem;
        const char* menuName;
        const char* popupName;
        std::function<void()> command;
        bool separatorAfter;
    };
    const EditItem items[] = {
        {"&Undo\t\tCtrl+Z", "&Undo\tCtrl+Z", &MainWindow::menuUndoAction, &MainWindow::contextUndoAction,
         "menuUndoAction", "contextUndoAction", [this] { outputArea->undo(); }, true},
        {"Cu&t\t\tCtrl+X", "Cu&t\tCtrl+X", &MainWindow::menuCutAction, &MainWindow::contextCutAction, "menuCutAction",
         "contextCutAction", [this] { outputArea->cut(); }, false},
        {"&Copy\t\tCtrl+C", "&Copy\tCtrl+C", &MainWindow::menuCopyAction, &MainWindow::contextCopyAction,
         "menuCopyAction", "contextCopyAction", [this] { outputArea->copy(); }, false},
        {"&Paste\t\tCtrl+V", "&Paste\tCtrl+V", &MainWindow::menuPasteAction, &MainWindow::contextPasteAction,
         "menuPasteAction", "contextPasteAction", [this] { outputArea->paste(); }, false},
        {"&Delete\t\tDel", "&Delete\tDel", &MainWindow::menuDeleteAction, &MainWindow::contextDeleteAction,
         "menuDeleteAction", "contextDeleteAction", [this] { outputArea->textCursor().removeSelectedText(); }, true},
        {"Se&lect All\tCtrl+A", "Se&lect All\tCtrl+A", &MainWindow::menuSelectAllAction,
         &MainWindow::contextSelectAllAction, "menuSelectAllAction", "contextSelectAllAction",
         [this] { outputArea->selectAll(); }, false},
    };
    for (const EditItem& item : items) {
        this->*item.menuItem = action(editMenu, QString::fromUtf8(item.menuCaption), item.menuName);
        this->*item.popupItem = action(outputContextMenu, QString::fromUtf8(item.popupCaption), item.popupName);
        for (QAction* a : {this->*item.menuItem, this->*item.popupItem})
            connect(a, &QAction::triggered, outputArea, item.command);
        if (item.separatorAfter) {
            editMenu->addSeparator();
            outputContextMenu->addSeparator();
        }
    }
    editMenu->addSeparator();
    fontAction = action(editMenu, QStringLiteral("&Font"), "fontAction");
    backgroundAction = action(editMenu, QStringLiteral("&Background"), "backgroundAction");
    connect(fontAction, &QAction::triggered, this, [this] { guarded([this] { chooseOutputFont(); }); });
    connect(backgroundAction, &QAction::triggered, this, [this] { guarded([this] { chooseOutputBackground(); }); });
    connect(editMenu, &QMenu::aboutToShow, this, [this] { updateEditMenu(); });
    connect(outputArea, &QPlainTextEdit::customContextMenuRequested, this, [this](const QPoint& at) {
        updateContextMenu();
        outputContextMenu->exec(outputArea->mapToGlobal(at));
    });

    toolsMenu = bar->addMenu(QStringLiteral("Tools"));
    toolsMenu->setObjectName(QStringLiteral("toolsMenu"));
    fromClipboardAction = action(toolsMenu, QStringLiteral("Numbers from Clipboard"), "fromClipboardAction");
    fromClipboardAction->setShortcut(QKeySequence(QStringLiteral("Ctrl+Alt+V")));
    fromClipboardAction->setIcon(
        QIcon::fromTheme(QStringLiteral("edit-paste"), style()->standardIcon(QStyle::SP_FileDialogContentsView)));
    connect(fromClipboardAction, &QAction::triggered, this, [this] { guarded([this] { translateClipboard(); }); });
    generateAction = action(toolsMenu, QStringLiteral("Generate"), "generateAction");
    generateAction->setIcon(
        QIcon::fromTheme(QStringLiteral("view-list-details"), style()->standardIcon(QStyle::SP_FileDialogListView)));
    checkWordsAction = action(toolsMenu, tr("Check &Words..."), "checkWordsAction");
    connect(checkWordsAction, &QAction::triggered, this, [this] { guarded([this] { checkWords(); }); });

    helpMenu = bar->addMenu(QStringLiteral("Help"));
    helpMenu->setObjectName(QStringLiteral("helpMenu"));
    licenseAction = action(helpMenu, QStringLiteral("License agreement"), "licenseAction");
    homePageAction = action(helpMenu, QStringLiteral("Home page"), "homePageAction");
    helpMenu->addSeparator();
    aboutAction = action(helpMenu, QStringLiteral("About..."), "aboutAction");

    connect(saveAsAction, &QAction::triggered, this, [this] { guarded([this] { saveOutputAs(); }); });
    connect(printAction, &QAction::triggered, this, [this] { guarded([this] { printOutputArea(); }); });
    connect(generateAction, &QAction::triggered, this, [this] { guarded([this] { generateSeries(); }); });
    connect(aboutAction, &QAction::triggered, this, [this] { guarded([this] { showAbout(); }); });
    connect(homePageAction, &QAction::triggered, this, [this] { guarded([this] { openHomePage(); }); });
    connect(licenseAction, &QAction::triggered, this, [this] { guarded([this] { openLicense(); }); });
}

void MainWindow::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    layoutControls();
}

// Fixed positions as designed; the output frame grows with the window, the left panel with its height.
void MainWindow::layoutControls() {
    QWidget* client = centralWidget();
    const int w = client->width(), h = client->height();
    topRule->setGeometry(0, 0, w, 9);
    tabs->setGeometry(0, 9, w, h - 9);
    outputFrame->setGeometry(186, 96, std::max(40, w - 186 - 4), std::max(40, h - 96));
    outputArea->setGeometry(1, 1, outputFrame->width() - 2, outputFrame->height() - 2);
    choicesPanel->setGeometry(2, 55, 183, std::max(280, h - 55));
}

void MainWindow::applyTabVisibility() {
    const bool currency = tabs->currentIndex() == 1;
    languageLabel->setVisible(!currency);
    languageList->setVisible(!currency);
    genderLabel->setVisible(!currency);
    genderList->setVisible(!currency);
    countryLabel->setVisible(currency);
    countryList->setVisible(currency);
    decimalSeparatorLabel->setVisible(currency);
    decimalSeparatorField->setVisible(currency);
}

template <typename Handler>
void MainWindow::guarded(Handler&& handler) {
    try {
        handler();
    } catch (const std::exception& e) {
        QApplication::restoreOverrideCursor();
        QMessageBox::critical(this, QStringLiteral("Velquorant"), QString::fromLocal8Bit(e.what()));
    }
}

QString MainWindow::statusText() const { return statusBar()->currentMessage(); }

void MainWindow::setStatus(const QString& text) {
    if (text.isEmpty())
        statusBar()->clearMessage();
    else
        statusBar()->showMessage(text);
}

void MainWindow::showStatus() { setStatus(qs(session.statusText)); }

void MainWindow::setOutputText(const QString& text) { outputArea->setPlainText(text); }

void MainWindow::showOutput() { setOutputText(qs(session.outputText)); }

vq::Tab MainWindow::currentTab() const { return tabs->currentIndex() == 1 ? vq::Tab::Currency : vq::Tab::Integers; }

vq::LanguageId MainWindow::listedLanguage() const { return static_cast<vq::LanguageId>(languageList->currentIndex()); }

vq::Gender MainWindow::listedGender() const { return static_cast<vq::Gender>(genderList->currentIndex()); }

void MainWindow::showUpdate(const vq::WindowUpdate& update) {
    if (update.input) numberInput->setText(qs(*update.input));
    if (update.output) setOutputText(qs(*update.output));
    if (update.status) setStatus(qs(*update.status));
    currencySymbolLabel->setText(qs(session.currentCountry.symbol.view()));
}

void MainWindow::translateInput() { showUpdate(vq::translateTyped(session, currentTab(), u16(numberInput->text()))); }

bool MainWindow::filterInputKey(QKeyEvent* event) {
    const QString text = event->text();
    // Keys that type nothing (arrows, Delete, Home) and editing shortcuts are not characters.
    if (text.isEmpty() || (event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier))) return false;
    if (text.size() != 1) return true;
    const std::u16string current = u16(numberInput->text());
    return !vq::acceptInputKey(session, current, static_cast<std::size_t>(numberInput->cursorPosition()),
                               text[0].unicode());
}

void MainWindow::onThousandFieldChanged() { separatorFieldChanged(vq::SeparatorField::Thousand); }

void MainWindow::onDecimalFieldChanged() { separatorFieldChanged(vq::SeparatorField::Decimal); }

// A separator field's text changed, by the user or by the program: its first character becomes
// the separator, and a clash with the other separator moves that one or asks the user to act.
// The guard keeps the other field's handler out while this one sets its text.
void MainWindow::separatorFieldChanged(vq::SeparatorField field) {
    const bool thousand = field == vq::SeparatorField::Thousand;
    QLineEdit* mine = thousand ? thousandSeparatorField : decimalSeparatorField;
    QLineEdit* other = thousand ? decimalSeparatorField : thousandSeparatorField;
    const Guard myGuard = thousand ? Guard::ThousandField : Guard::DecimalField;
    if (guard_ == myGuard) return;
    guard_ = myGuard;
    // A line break cannot be stored in the settings file, and half a surrogate pair is no character:
    // such a separator is refused, the field goes back to the one in force, and the status line says why.
    if (const QString typed = mine->text();
        !typed.isEmpty() && (typed[0] == u'\n' || typed[0] == u'\r' || typed[0].isSurrogate())) {
        const char16_t current = thousand ? session.userThousandSeparator : session.userDecimalSeparator;
        mine->setText(QString(QChar(current)));
        setStatus(QStringLiteral("Not kept: a separator cannot be a line break or half a character pair"));
        guard_ = Guard::None;
        return;
    }
    const vq::SeparatorChange change = vq::applySeparatorField(session, field, u16(mine->text()));
    spaceHintLabel->setVisible(vq::showsSpaceHint(u16(thousandSeparatorField->text())));
    if (change.clash) {
        if (change.showMessage) {
            QMessageBox::information(this, qs(vq::kSeparatorClashTitle), qs(change.message));
            other->setFocus();
        }
        guard_ = thousand ? Guard::DecimalField : Guard::ThousandField;
        other->setText(QString(QChar(change.otherField)));
    }
    spaceHintLabel->setVisible(vq::showsSpaceHint(u16(thousandSeparatorField->text())));
    guard_ = Guard::None;
}

void MainWindow::onSeparatorFieldLeft() { guard_ = Guard::None; }

void MainWindow::onLanguageChosen() {
    const std::u16string input = u16(numberInput->text()), output = u16(outputArea->toPlainText());
    const std::u16string thousand = u16(thousandSeparatorField->text()), decimal = u16(decimalSeparatorField->text());
    QApplication::setOverrideCursor(Qt::WaitCursor);  // reading a long output again takes a while
    const vq::WindowUpdate update = vq::chooseLanguage(session, listedLanguage(), {input, output, thousand, decimal});
    QApplication::restoreOverrideCursor();
    showUpdate(update);
}

void MainWindow::onCountryChosen() {
    const std::u16string input = u16(numberInput->text()), output = u16(outputArea->toPlainText());
    const std::u16string thousand = u16(thousandSeparatorField->text()), decimal = u16(decimalSeparatorField->text());
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const vq::WindowUpdate update =
        vq::chooseCountry(session, countryList->currentIndex(), {input, output, thousand, decimal});
    QApplication::restoreOverrideCursor();
    showUpdate(update);
}

void MainWindow::onGenderChosen() { showUpdate(vq::chooseGender(session, listedGender(), u16(numberInput->text()))); }

void MainWindow::onTabChanged() {
    applyTabVisibility();
    showUpdate(vq::switchTab(session, currentTab(), listedLanguage(), listedGender()));
}

void MainWindow::translateClipboard() {
    if (clipboardBusy_) return;
    clipboardBusy_ = true;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    setStatus(qs(vq::kTranslatingClipboardStatus));
    // The clipboard's text is read where it lies, and the list goes straight into the output area:
    // besides the clipboard's text and the area's document, no copy of either is held.
    const QMimeData* mime = QApplication::clipboard()->mimeData();
    std::optional<QString> text;
    if (mime && mime->hasText()) text = mime->text();
    const std::u16string thousand = u16(thousandSeparatorField->text()), decimal = u16(decimalSeparatorField->text());

    // A long text shows its progress and can be cancelled; a close asked for meanwhile (File > Close,
    // a termination signal) stops it between two pieces and closes the window afterwards.
    std::optional<QProgressDialog> progress;
    if (text && static_cast<std::size_t>(text->size()) >= kLongClipboardText) {
        progress.emplace(QStringLiteral("Translating the clipboard..."), QStringLiteral("Cancel"), 0, 1000, this);
        progress->setWindowTitle(QStringLiteral("Velquorant"));
        progress->setWindowModality(Qt::WindowModal);
        progress->setMinimumDuration(500);
        progress->setValue(0);
        QApplication::setOverrideCursor(Qt::BusyCursor);  // Cancel stays clickable
    }
    bool stopped = false;
    const vq::ListProgress keepGoing = [&](std::size_t done, std::size_t total) {
        if (progress) {
            progress->setValue(static_cast<int>(static_cast<double>(done) / static_cast<double>(total) * 1000));
            if (clipboardProgressUpdated) clipboardProgressUpdated(*progress);
        }
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);  // a signal's close request
        stopped = closePending_ || (progress && progress->wasCanceled());
        return !stopped;
    };
    // The list goes into the output area as it is made; a stopped load brings the earlier text back.
    OutputFill list(*outputArea);
    const vq::ListPieces pieces = [&list](std::u16string_view piece) { list.append(piece); };
    const vq::WindowUpdate update = vq::translateClipboardText(
        session, currentTab(), countryList->currentIndex(),
        text ? std::optional<std::u16string_view>(std::u16string_view(
                   reinterpret_cast<const char16_t*>(text->constData()), static_cast<std::size_t>(text->size())))
             : std::nullopt,
        {u"", u"", thousand, decimal}, keepGoing, pieces);
    text.reset();
    if (progress) {
        progress.reset();
        QApplication::restoreOverrideCursor();
    }
    if (stopped)
        list.cancel();
    else
        list.finish();
    showUpdate(update);
    QApplication::restoreOverrideCursor();
    clipboardBusy_ = false;
    if (closePending_) close();
}

void MainWindow::enableEditItems(QAction* undo, QAction* cut, QAction* copy, QAction* paste, QAction* del) {
    const bool selection = outputArea->textCursor().hasSelection();
    cut->setEnabled(selection);
    copy->setEnabled(selection);
    del->setEnabled(selection);
    const QMimeData* mime = QApplication::clipboard()->mimeData();
    paste->setEnabled(mime && mime->hasText());
    undo->setEnabled(outputArea->document()->isUndoAvailable());
}

void MainWindow::updateEditMenu() {
    enableEditItems(menuUndoAction, menuCutAction, menuCopyAction, menuPasteAction, menuDeleteAction);
}

void MainWindow::updateContextMenu() {
    enableEditItems(contextUndoAction, contextCutAction, contextCopyAction, contextPasteAction, contextDeleteAction);
}

void MainWindow::setOutputFont(const QFont& font, std::int32_t colorValue) {
    outputArea->setFont(font);
    fontColor_ = colorValue;
    QPalette p = outputArea->palette();
    p.setColor(QPalette::Text, colorFromValue(colorValue));
    outputArea->setPalette(p);
}

void MainWindow::setBackgroundColorValue(std::int32_t colorValue) {
    backgroundColor_ = colorValue;
    QPalette p = outputArea->palette();
    p.setColor(QPalette::Base, colorFromValue(colorValue));
    outputArea->setPalette(p);
}

void MainWindow::chooseOutputFont() {
    bool ok = false;
    const QFont chosen = QFontDialog::getFont(&ok, outputArea->font(), this);
    if (ok) setOutputFont(chosen, fontColor_);
}

void MainWindow::chooseOutputBackground() {
    const QColor chosen = QColorDialog::getColor(lastChosenBackground_, this);
    if (!chosen.isValid()) return;
    lastChosenBackground_ = chosen;
    setBackgroundColorValue(valueFromColor(chosen));
}

void MainWindow::closeWindow() { close(); }

QString MainWindow::saveOutput(const QString& path) {
    QString text = documentText(*outputArea->document());
    // A surrogate without its other half (which no encoding carries) becomes U+FFFD, and the status
    // line says how many characters were written so.
    qsizetype replaced = replaceLoneSurrogates(text);
    // RTF readers drop C0 control characters: the writer puts U+FFFD in their place and counts them.
    qsizetype controls = 0;
    const QByteArray bytes = isRtfFileName(path) ? rtfDocument(text, outputArea->font(),
                                                               outputArea->palette().color(QPalette::Text), &controls)
                                                 : plainTextDocument(text);
    replaced += controls;
    const QString failure = writeWholeFile(path, bytes);
    if (failure.isEmpty() && replaced > 0)
        setStatus(QStringLiteral("%1 character(s) that cannot be saved were written as U+FFFD").arg(replaced));
    return failure;
}

void MainWindow::saveOutputAs() {
    const QString path = askSaveFileName ? askSaveFileName() : QString();
    if (path.isEmpty()) return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const QString failure = saveOutput(path);
    QApplication::restoreOverrideCursor();
    if (!failure.isEmpty())
        QMessageBox::critical(this, QStringLiteral("Velquorant"),
                              QStringLiteral("Cannot save %1:\n%2").arg(QDir::toNativeSeparators(path), failure));
}

void MainWindow::printOutputArea() {
    // The characters as they stand: toPlainText would make U+00A0 a space (a line could then break
    // inside a number grouped with no-break spaces) and U+2028 a paragraph end.
    const QString text = documentText(*outputArea->document());
    const QFont font = outputArea->font();
    QPrinter printer;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const int pages = outputPageCount(printer, text, font);
    QApplication::restoreOverrideCursor();

    QPrintDialog dialog(&printer, this);
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintPageRange);
    dialog.setMinMax(1, pages);
    printer.setFromTo(1, pages);
    if (dialog.exec() != QDialog::Accepted) return;
    printer.setDocName(QStringLiteral("Printing Velquorant"));
    int from = 1, to = pages;
    if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
        from = printer.fromPage();
        to = printer.toPage() > 0 ? printer.toPage() : pages;
    }

    // A long job shows its progress and can be cancelled; the window stays responsive meanwhile.
    QProgressDialog progress(QStringLiteral("Printing..."), QStringLiteral("Cancel"), from - 1, to, this);
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(500);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    printOutput(printer, text, font, outputArea->palette().color(QPalette::Text), from, to, [&](int page, int) {
        progress.setValue(page);
        return !progress.wasCanceled();
    });
    QApplication::restoreOverrideCursor();
}

void MainWindow::showAbout() {
    AboutDialog about(this);
    about.exec();
}

void MainWindow::openHomePage() { QDesktopServices::openUrl(QUrl(QStringLiteral(VELQUORANT_HOME_PAGE))); }

void MainWindow::openLicense() {
    // A missing file is not an error worth a message: the command then does nothing.
    const QString path = licensePath();
    if (QFileInfo::exists(path)) QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

QString MainWindow::licensePath() {
    return QDir::cleanPath(QCoreApplication::applicationDirPath() +
                           QStringLiteral("/../share/doc/velquorant/License.txt"));
}

void MainWindow::generateSeries() {
    // The Integers tab comes to the front without the tab handler: the output area stays as it is.
    {
        const QSignalBlocker block(tabs);
        tabs->setCurrentIndex(0);
    }
    applyTabVisibility();
    showUpdate(vq::prepareGenerate(session, listedLanguage(), listedGender()));

    GenerateDialog dialog(this);
    dialog.exec();
    if (dialog.generateResult() == GenerateDialog::Result::Cancelled) return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    setStatus(qs(vq::kGeneratingStatus));
    const std::u16string text = vq::generateText(session, dialog.params(), dialog.mode(), vq::timeSeed());
    // The output area copies the text into its document; a view of it saves one more copy.
    setOutputText(
        QString::fromRawData(reinterpret_cast<const QChar*>(text.data()), static_cast<qsizetype>(text.size())));
    QApplication::restoreOverrideCursor();
    setStatus(QString());
}

void MainWindow::checkWords() {
    CheckWordsDialog dialog(session, this);
    dialog.numberField->setText(numberInput->text());
    dialog.exec();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    if (clipboardBusy_) {
        // The clipboard command stops at its next piece and closes the window then.
        closePending_ = true;
        event->ignore();
        return;
    }
    saveSettingsOnce();
    event->accept();
}

void MainWindow::saveSettingsOnce() {
    if (settingsSaved_) return;
    settingsSaved_ = true;
    saveSettings();
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        if (enter && (watched == numberInput || watched == thousandSeparatorField || watched == decimalSeparatorField ||
                      watched == languageList || watched == countryList || watched == genderList)) {
            translateButton->click();
            return true;
        }
        if (watched == numberInput) return filterInputKey(key);
    } else if (event->type() == QEvent::FocusOut &&
               (watched == thousandSeparatorField || watched == decimalSeparatorField)) {
        onSeparatorFieldLeft();
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::loadSettings() {
    settingsFile_ = SettingsFile(settingsPath_);
    const QString thousand = QString(QChar(session.userThousandSeparator));
    const QString decimal = QString(QChar(session.userDecimalSeparator));
    auto index = [this](std::string_view key, std::int64_t fallback, int count) {
        const std::int64_t v = settingsFile_.readInteger("Combos", key, fallback);
        return static_cast<int>(v >= 0 && v < count ? v : fallback);
    };
    languageList->setCurrentIndex(index("lang", kDefaultLanguage, vq::kLanguageCount));
    countryList->setCurrentIndex(index("country", vq::kDefaultCountry, vq::kCountryCount));
    genderList->setCurrentIndex(index("gender", kDefaultGender, vq::kGenderCount));

    QFont font(settingsFile_.readString("font", "name", QStringLiteral("Arial")));
    const std::int64_t size = settingsFile_.readInteger("font", "size", 10);
    font.setPointSize(size >= 1 && size <= 400 ? static_cast<int>(size) : 10);
    const std::int64_t color = settingsFile_.readInteger("font", "color", kWindowTextColor);
    setOutputFont(font, static_cast<std::int32_t>(color));

    // The stored separators go through the fields' handlers, which settle a clash as for a user.
    // A stored separator is one UTF-16 unit; the first half of a pair is not one.
    auto firstUnit = [](const QString& stored) {
        return stored.isEmpty() || stored[0].isSurrogate() ? QString() : stored.left(1);
    };
    thousandSeparatorField->setText(firstUnit(settingsFile_.readString("separators", "thousand", thousand)));
    if (thousandSeparatorField->text().isEmpty()) thousandSeparatorField->setText(thousand);
    decimalSeparatorField->setText(firstUnit(settingsFile_.readString("separators", "decimal", decimal)));
    if (decimalSeparatorField->text().isEmpty()) decimalSeparatorField->setText(decimal);
    spaceHintLabel->setVisible(vq::showsSpaceHint(u16(thousandSeparatorField->text())));

    setBackgroundColorValue(
        static_cast<std::int32_t>(settingsFile_.readInteger("bkgrnd", "color", kWindowBackgroundColor)));

    session.currentLanguage = vq::buildLanguage(static_cast<vq::LanguageId>(languageList->currentIndex()));
    session.currentCountry = vq::buildCountry(countryList->currentIndex());
    session.currentGender = static_cast<vq::Gender>(genderList->currentIndex());
    currencySymbolLabel->setText(qs(session.currentCountry.symbol.view()));

    if (settingsFile_.notKept()) {
        const QString note = QStringLiteral("The settings are not kept: %1 is not a regular file")
                                 .arg(QDir::toNativeSeparators(settingsPath_));
        std::fprintf(stderr, "velquorant: %s\n", note.toLocal8Bit().constData());
        setStatus(note);
    }
}

void MainWindow::saveSettings() {
    SettingsFile& f = settingsFile_;
    if (f.notKept()) return;  // said at start
    const QFont font = outputArea->font();
    const bool written = f.writeString("Velquorant", "Copyryght", QString::fromLatin1(kNoticeText)) &&
                         f.writeInteger("Combos", "Lang", languageList->currentIndex()) &&
                         f.writeInteger("Combos", "country", countryList->currentIndex()) &&
                         f.writeInteger("Combos", "gender", genderList->currentIndex()) &&
                         f.writeString("separators", "thousand", QString(QChar(session.userThousandSeparator))) &&
                         f.writeString("separators", "decimal", QString(QChar(session.userDecimalSeparator))) &&
                         f.writeString("font", "name", font.family()) &&
                         f.writeInteger("font", "size", font.pointSize() > 0 ? font.pointSize() : 10) &&
                         f.writeInteger("font", "color", fontColor_) && f.writeInteger("font", "charset", 0) &&
                         f.writeInteger("bkgrnd", "color", backgroundColor_);
    if (!written)
        QMessageBox::warning(
            this, QStringLiteral("Velquorant"),
            QStringLiteral("Unable to write to %1:\n%2").arg(QDir::toNativeSeparators(settingsPath_), f.writeError()));
}
