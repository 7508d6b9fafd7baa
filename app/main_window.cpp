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
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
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
#include <QShortcut>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTextDocument>
#include <QUrl>
#include <QVBoxLayout>
#include <QValidator>
#include <algorithm>
#include <cstdio>
#include <exception>
#include <optional>

#include "app/about_dialog.h"
#include "app/check_words_dialog.h"
#include "app/generate_dialog.h"
#include "app/output_file.h"
#include "app/output_fill.h"
#include "app/output_print.h"
#include "app/translations.h"
#include "app/window_place.h"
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

// The window as drawn for a desktop font of 12 pixels, in device-independent pixels.
constexpr int kClientWidth = 621;
constexpr int kClientHeight = 352;  // between the menu bar and the status bar
constexpr int kMinimumWidth = 584, kMinimumHeight = 381;

constexpr int kDefaultLanguage = 5;  // English (US)
constexpr int kDefaultGender = 2;    // Neuter

// Clipboard texts from this length on show a progress dialog with Cancel.
constexpr std::size_t kLongClipboardText = 1 << 20;

// Undo keeps this many replaced texts, and never more than this many UTF-16 units of them in all
// (64 MB): a text larger than that alone cannot be brought back.
constexpr std::size_t kKeptOutputs = 20;
constexpr qsizetype kKeptOutputUnits = 32 << 20;

// The window's own section of the settings file: its place and its dialogs' places.
constexpr std::string_view kWindowSection = "window";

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

QLabel* label(const char* name, QWidget* parent = nullptr) {
    auto* l = new QLabel(parent);
    l->setObjectName(QString::fromLatin1(name));
    return l;
}

void setYellow(QWidget* w) {
    QPalette p = w->palette();
    p.setColor(QPalette::Base, kTooltipYellow);
    p.setColor(QPalette::Button, kTooltipYellow);
    w->setPalette(p);
}

// Hidden, the widget keeps its room in the layout: the controls of the other tab stay where they are.
void keepRoomWhenHidden(QWidget* w) {
    QSizePolicy policy = w->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    w->setSizePolicy(policy);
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
      lastChosenBackground_(Qt::black),
      uiScale_(desktopFontScale()) {
    initResources();
    setObjectName(QStringLiteral("MainWindow"));
    setWindowTitle(QStringLiteral("Velquorant"));
    QIcon icon;
    for (int size : {16, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/velquorant/velquorant-%1.png").arg(size), QSize(size, size));
    setWindowIcon(icon);
    askSaveFileName = [this] {
        QFileDialog dialog(this, tr("Save As"));
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setNameFilters({tr("RTF Format (*.rtf)"), tr("Text File (*.txt)"), tr("Any File (*)")});
        dialog.setDefaultSuffix(QStringLiteral("txt"));
        return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
    };
    askColor = [this](const QColor& initial, const QString& title) {
        return QColorDialog::getColor(initial, this, title);
    };
    setFont(arial(px(11)));
    createControls();
    createMenus();
    retranslateUi();

    // The regional separators go into the fields, whose handlers take them as a user's edit.
    const auto [thousand, decimal] = regionalSeparators();
    thousandSeparatorField->setText(QString(thousand));
    decimalSeparatorField->setText(QString(decimal));

    loadSettings();
    applyTabVisibility();

    // The designed size, or the size and place of the last run; never smaller than the controls
    // need at the desktop's font size.
    updateMinimumSize();
    resize(
        QSize(px(kClientWidth), menuBar()->sizeHint().height() + px(kClientHeight) + statusBar()->sizeHint().height())
            .expandedTo(minimumSize()));
    if (const std::optional<QRect> place = readWindowRect(settingsFile_, kWindowSection, ""))
        applyWindowRect(*this, *place);
    if (settingsFile_.readInteger(kWindowSection, "maximized", 0) != 0)
        setWindowState(windowState() | Qt::WindowMaximized);
    updateUndoItems();
    numberInput->setFocus();  // ready for typing
}

MainWindow::~MainWindow() { saveSettingsOnce(); }

int MainWindow::px(int designPixels) const { return scaledPixels(designPixels, uiScale_); }

void MainWindow::createControls() {
    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    setCentralWidget(client);
    auto* clientLayout = new QVBoxLayout(client);
    clientLayout->setContentsMargins(0, 0, 0, 0);
    clientLayout->setSpacing(0);

    topRule = new QFrame(client);
    topRule->setObjectName(QStringLiteral("topRule"));
    topRule->setFrameShape(QFrame::HLine);
    topRule->setFrameShadow(QFrame::Sunken);
    clientLayout->addWidget(topRule);
    clientLayout->addSpacing(px(7));

    tabs = new QTabWidget(client);
    tabs->setObjectName(QStringLiteral("tabs"));
    // The tabs' own look; the pages keep the window's font, as the controls on them do.
    tabs->tabBar()->setFont(arial(px(12)));
    tabs->tabBar()->setStyleSheet(QStringLiteral("QTabBar::tab { min-width: %1px; color: navy; }").arg(px(90) - 12));
    tabs->tabBar()->setExpanding(false);
    clientLayout->addWidget(tabs, 1);
    integersTab = new QWidget;
    integersTab->setObjectName(QStringLiteral("integersTab"));
    currencyTab = new QWidget;
    currencyTab->setObjectName(QStringLiteral("currencyTab"));
    tabs->addTab(integersTab, QString());
    tabs->addTab(currencyTab, QString());

    // Each page: its captions above the input row, the panel of lists at the left, the output area
    // taking the rest. Columns: panel | currency symbol | input | gap | Translate | gap | Load | rest.
    QPalette navyText = palette();
    navyText.setColor(QPalette::WindowText, kNavy);
    auto caption = [&](const char* name) {
        QLabel* l = label(name);
        l->setFont(arial(px(11)));
        l->setPalette(navyText);
        l->setContentsMargins(0, 0, 0, px(4));
        return l;
    };
    integerCaption = caption("integerCaption");
    integersClipboardCaption = caption("integersClipboardCaption");
    currencyCaption = caption("currencyCaption");
    currencyClipboardCaption = caption("currencyClipboardCaption");
    currencySymbolLabel = label("currencySymbolLabel");
    currencySymbolLabel->setFont(arial(px(11)));
    currencySymbolLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    currencySymbolLabel->setContentsMargins(0, 0, px(8), 0);
    // The symbol column is as wide on both pages, so the input row does not move with the tab.
    int symbolWidth = px(36);
    for (int i = 0; i < vq::kCountryCount; ++i)
        symbolWidth = std::max(
            symbolWidth,
            currencySymbolLabel->fontMetrics().horizontalAdvance(qs(vq::buildCountry(i).symbol.view())) + px(10));
    QWidget* pages[2] = {integersTab, currencyTab};
    for (int i = 0; i < 2; ++i) {
        auto* grid = new QGridLayout(pages[i]);
        grid->setContentsMargins(px(1), px(4), px(3), px(1));
        grid->setSpacing(0);
        grid->setColumnMinimumWidth(1, symbolWidth);
        grid->setColumnMinimumWidth(3, px(21));
        grid->setColumnMinimumWidth(5, px(20));
        grid->setColumnStretch(7, 1);
        grid->setRowMinimumHeight(2, px(14));
        grid->setRowStretch(3, 1);
        pageGrids_[i] = grid;
    }
    pageGrids_[0]->addWidget(integerCaption, 0, 2, 1, 2, Qt::AlignLeft | Qt::AlignBottom);
    pageGrids_[0]->addWidget(integersClipboardCaption, 0, 6, 1, 2, Qt::AlignLeft | Qt::AlignBottom);
    pageGrids_[1]->addWidget(currencyCaption, 0, 2, 1, 2, Qt::AlignLeft | Qt::AlignBottom);
    pageGrids_[1]->addWidget(currencyClipboardCaption, 0, 6, 1, 2, Qt::AlignLeft | Qt::AlignBottom);
    pageGrids_[1]->addWidget(currencySymbolLabel, 1, 1);

    // The controls that stay in place when the tab changes; placeSharedControls puts them on a page.
    numberInput = new QLineEdit;
    numberInput->setObjectName(QStringLiteral("numberInput"));
    numberInput->setFont(arial(px(13)));
    numberInput->setMaxLength(19);
    numberInput->setValidator(new WholeCharacters(numberInput));
    numberInput->setFixedWidth(px(131));
    numberInput->installEventFilter(this);

    translateButton = new QPushButton;
    translateButton->setObjectName(QStringLiteral("translateButton"));
    translateButton->setIcon(style()->standardIcon(QStyle::SP_ArrowForward));
    translateButton->setLayoutDirection(Qt::RightToLeft);  // the picture right of the caption
    translateButton->setDefault(true);
    connect(translateButton, &QPushButton::clicked, this, [this] { guarded([this] { translateInput(); }); });

    loadClipboardButton = new QPushButton;
    loadClipboardButton->setObjectName(QStringLiteral("loadClipboardButton"));
    loadClipboardButton->setIcon(
        QIcon::fromTheme(QStringLiteral("edit-paste"), style()->standardIcon(QStyle::SP_FileDialogContentsView)));
    loadClipboardButton->setFont(arial(px(11)));
    connect(loadClipboardButton, &QPushButton::clicked, this, [this] { guarded([this] { translateClipboard(); }); });

    outputFrame = new QFrame;
    outputFrame->setObjectName(QStringLiteral("outputFrame"));
    outputFrame->setFrameShape(QFrame::Panel);
    outputFrame->setFrameShadow(QFrame::Sunken);
    outputFrame->setLineWidth(1);
    auto* frameLayout = new QVBoxLayout(outputFrame);
    frameLayout->setContentsMargins(0, 0, 0, 0);  // inside the frame's line
    outputArea = new OutputArea(outputFrame);
    outputArea->setObjectName(QStringLiteral("outputArea"));
    outputArea->setFrameShape(QFrame::NoFrame);
    outputArea->setFont(arial(px(13)));
    outputArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    outputArea->setContextMenuPolicy(Qt::CustomContextMenu);
    outputArea->setTabChangesFocus(true);  // Tab leaves the output area like any other control
    outputArea->setMinimumSize(px(120), px(60));
    frameLayout->addWidget(outputArea);
    connect(outputArea, &OutputArea::undoBeyondEditing, this, [this] { guarded([this] { undoOutput(); }); });
    connect(outputArea->document(), &QTextDocument::contentsChanged, this, [this] { outputEdited_ = true; });
    connect(outputArea, &QPlainTextEdit::undoAvailable, this, [this] { updateUndoItems(); });

    choicesPanel = new QFrame;
    choicesPanel->setObjectName(QStringLiteral("choicesPanel"));
    choicesPanel->setFrameShape(QFrame::Panel);
    choicesPanel->setFrameShadow(QFrame::Raised);
    choicesPanel->setLineWidth(1);
    auto* panelLayout = new QVBoxLayout(choicesPanel);
    panelLayout->setContentsMargins(px(15), px(7), px(15), px(6));
    panelLayout->setSpacing(0);
    languageLabel = label("languageLabel");
    languageList = new QComboBox;
    languageList->setObjectName(QStringLiteral("languageList"));
    for (int i = 0; i < vq::kLanguageCount; ++i)
        languageList->addItem(qs(vq::data::languageName(static_cast<vq::LanguageId>(i))));
    languageList->setMaxVisibleItems(12);
    countryLabel = label("countryLabel");
    countryList = new QComboBox;
    countryList->setObjectName(QStringLiteral("countryList"));
    for (int i = 0; i < vq::kCountryCount; ++i) countryList->addItem(qs(vq::countryName(i)));
    countryList->setMaxVisibleItems(12);
    genderLabel = label("genderLabel");
    genderList = new QComboBox;
    genderList->setObjectName(QStringLiteral("genderList"));
    genderList->addItems({QString(), QString(), QString()});  // named in retranslateUi
    genderList->setMaxVisibleItems(10);
    for (QComboBox* box : {languageList, countryList, genderList}) {
        box->setFont(arial(px(13)));
        box->setEditable(false);
        box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        box->setMinimumContentsLength(1);
        box->setFixedWidth(px(147));
        setYellow(box);
        box->installEventFilter(this);
    }
    panelLayout->addWidget(languageLabel);
    panelLayout->addWidget(languageList);
    panelLayout->addSpacing(px(5));
    panelLayout->addWidget(countryLabel);
    panelLayout->addWidget(countryList);
    panelLayout->addSpacing(px(2));
    panelLayout->addWidget(genderLabel);
    panelLayout->addWidget(genderList);
    panelLayout->addSpacing(px(26));
    for (QWidget* w : std::initializer_list<QWidget*>{languageLabel, languageList, countryLabel, countryList,
                                                      genderLabel, genderList})
        keepRoomWhenHidden(w);
    connect(languageList, &QComboBox::activated, this, [this] { guarded([this] { onLanguageChosen(); }); });
    connect(countryList, &QComboBox::activated, this, [this] { guarded([this] { onCountryChosen(); }); });
    connect(genderList, &QComboBox::activated, this, [this] { guarded([this] { onGenderChosen(); }); });

    inputFormatBox = new QGroupBox;
    inputFormatBox->setObjectName(QStringLiteral("inputFormatBox"));
    panelLayout->addWidget(inputFormatBox);
    panelLayout->addStretch(1);
    auto* formatGrid = new QGridLayout(inputFormatBox);
    formatGrid->setContentsMargins(px(5), px(6), px(8), px(12));
    formatGrid->setHorizontalSpacing(px(4));
    formatGrid->setVerticalSpacing(px(2));
    thousandSeparatorLabel = label("thousandSeparatorLabel");
    decimalSeparatorLabel = label("decimalSeparatorLabel");
    spaceHintLabel = label("spaceHintLabel");
    spaceHintLabel->setAlignment(Qt::AlignRight | Qt::AlignTop);
    spaceHintLabel->hide();
    QFont courier(QStringLiteral("Courier New"));
    courier.setPixelSize(px(15));
    courier.setBold(true);
    thousandSeparatorField = new QLineEdit;
    thousandSeparatorField->setObjectName(QStringLiteral("thousandSeparatorField"));
    decimalSeparatorField = new QLineEdit;
    decimalSeparatorField->setObjectName(QStringLiteral("decimalSeparatorField"));
    for (QLineEdit* e : {thousandSeparatorField, decimalSeparatorField}) {
        e->setFont(courier);
        e->setMaxLength(1);
        e->setAlignment(Qt::AlignCenter);
        e->setFixedSize(px(27), px(25));
        setYellow(e);
        e->installEventFilter(this);
    }
    formatGrid->addWidget(thousandSeparatorLabel, 0, 0);
    formatGrid->addWidget(thousandSeparatorField, 0, 1);
    formatGrid->addWidget(spaceHintLabel, 1, 0, 1, 2);
    formatGrid->addWidget(decimalSeparatorLabel, 2, 0);
    formatGrid->addWidget(decimalSeparatorField, 2, 1);
    formatGrid->setRowMinimumHeight(1, spaceHintLabel->fontMetrics().height() + px(8));
    for (QWidget* w : std::initializer_list<QWidget*>{spaceHintLabel, decimalSeparatorLabel, decimalSeparatorField})
        keepRoomWhenHidden(w);
    connect(thousandSeparatorField, &QLineEdit::textChanged, this,
            [this] { guarded([this] { onThousandFieldChanged(); }); });
    connect(decimalSeparatorField, &QLineEdit::textChanged, this,
            [this] { guarded([this] { onDecimalFieldChanged(); }); });

    connect(tabs, &QTabWidget::currentChanged, this, [this] { guarded([this] { onTabChanged(); }); });

    statusBar()->setObjectName(QStringLiteral("statusBar"));
    placeSharedControls();
}

void MainWindow::createMenus() {
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("mainMenu"));
    auto action = [this](QMenu* menu, const char* name) {
        QAction* a = menu->addAction(QString());
        a->setObjectName(QString::fromLatin1(name));
        return a;
    };

    fileMenu = bar->addMenu(QString());
    fileMenu->setObjectName(QStringLiteral("fileMenu"));
    saveAsAction = action(fileMenu, "saveAsAction");
    saveAsAction->setShortcut(QKeySequence(QStringLiteral("Ctrl+S")));
    saveAsAction->setIcon(
        QIcon::fromTheme(QStringLiteral("document-save-as"), style()->standardIcon(QStyle::SP_DialogSaveButton)));
    printAction = action(fileMenu, "printAction");
    printAction->setShortcut(QKeySequence(QStringLiteral("Ctrl+P")));
    printAction->setIcon(
        QIcon::fromTheme(QStringLiteral("document-print"), style()->standardIcon(QStyle::SP_FileIcon)));
    fileMenu->addSeparator();
    closeAction = action(fileMenu, "closeAction");
    connect(closeAction, &QAction::triggered, this, [this] { guarded([this] { closeWindow(); }); });

    editMenu = bar->addMenu(QString());
    editMenu->setObjectName(QStringLiteral("editMenu"));
    outputContextMenu = new QMenu(this);
    outputContextMenu->setObjectName(QStringLiteral("outputContextMenu"));
    // The six editing items stand in both menus with the same command. The shortcut texts are
    // shown only; the keys act through the output area's own editing (Ctrl+Z also window-wide,
    // below, so that a command's replaced text comes back wherever the focus is).
    struct EditItem {
        QAction* MainWindow::*menuItem;
        QAction* MainWindow::*popupItem;
        const char* menuName;
        const char* popupName;
        std::function<void()> command;
        bool separatorAfter;
    };
    const EditItem items[] = {
        {&MainWindow::menuUndoAction, &MainWindow::contextUndoAction, "menuUndoAction", "contextUndoAction",
         [this] { guarded([this] { undoOutput(); }); }, true},
        {&MainWindow::menuCutAction, &MainWindow::contextCutAction, "menuCutAction", "contextCutAction",
         [this] { outputArea->cut(); }, false},
        {&MainWindow::menuCopyAction, &MainWindow::contextCopyAction, "menuCopyAction", "contextCopyAction",
         [this] { outputArea->copy(); }, false},
        {&MainWindow::menuPasteAction, &MainWindow::contextPasteAction, "menuPasteAction", "contextPasteAction",
         [this] { outputArea->paste(); }, false},
        {&MainWindow::menuDeleteAction, &MainWindow::contextDeleteAction, "menuDeleteAction", "contextDeleteAction",
         [this] { outputArea->textCursor().removeSelectedText(); }, true},
        {&MainWindow::menuSelectAllAction, &MainWindow::contextSelectAllAction, "menuSelectAllAction",
         "contextSelectAllAction", [this] { outputArea->selectAll(); }, false},
    };
    for (const EditItem& item : items) {
        this->*item.menuItem = action(editMenu, item.menuName);
        this->*item.popupItem = action(outputContextMenu, item.popupName);
        for (QAction* a : {this->*item.menuItem, this->*item.popupItem})
            connect(a, &QAction::triggered, outputArea, item.command);
        if (item.separatorAfter) {
            editMenu->addSeparator();
            outputContextMenu->addSeparator();
        }
    }
    // Ctrl+Z wherever the focus is; the fields and the output area take it first for their own
    // editing (the output area hands it back when it has nothing of its own to undo).
    auto* undoKey = new QShortcut(QKeySequence::Undo, this);
    undoKey->setObjectName(QStringLiteral("undoShortcut"));
    connect(undoKey, &QShortcut::activated, this, [this] { guarded([this] { undoOutput(); }); });

    editMenu->addSeparator();
    fontAction = action(editMenu, "fontAction");
    fontColorAction = action(editMenu, "fontColorAction");
    backgroundAction = action(editMenu, "backgroundAction");
    connect(fontAction, &QAction::triggered, this, [this] { guarded([this] { chooseOutputFont(); }); });
    connect(fontColorAction, &QAction::triggered, this, [this] { guarded([this] { chooseOutputFontColor(); }); });
    connect(backgroundAction, &QAction::triggered, this, [this] { guarded([this] { chooseOutputBackground(); }); });
    connect(editMenu, &QMenu::aboutToShow, this, [this] { updateEditMenu(); });
    connect(outputArea, &QPlainTextEdit::customContextMenuRequested, this, [this](const QPoint& at) {
        updateContextMenu();
        outputContextMenu->exec(outputArea->mapToGlobal(at));
    });

    toolsMenu = bar->addMenu(QString());
    toolsMenu->setObjectName(QStringLiteral("toolsMenu"));
    fromClipboardAction = action(toolsMenu, "fromClipboardAction");
    fromClipboardAction->setShortcut(QKeySequence(QStringLiteral("Ctrl+Alt+V")));
    fromClipboardAction->setIcon(
        QIcon::fromTheme(QStringLiteral("edit-paste"), style()->standardIcon(QStyle::SP_FileDialogContentsView)));
    connect(fromClipboardAction, &QAction::triggered, this, [this] { guarded([this] { translateClipboard(); }); });
    generateAction = action(toolsMenu, "generateAction");
    generateAction->setIcon(
        QIcon::fromTheme(QStringLiteral("view-list-details"), style()->standardIcon(QStyle::SP_FileDialogListView)));
    checkWordsAction = action(toolsMenu, "checkWordsAction");
    connect(checkWordsAction, &QAction::triggered, this, [this] { guarded([this] { checkWords(); }); });

    helpMenu = bar->addMenu(QString());
    helpMenu->setObjectName(QStringLiteral("helpMenu"));
    licenseAction = action(helpMenu, "licenseAction");
    homePageAction = action(helpMenu, "homePageAction");
    helpMenu->addSeparator();
    aboutAction = action(helpMenu, "aboutAction");

    connect(saveAsAction, &QAction::triggered, this, [this] { guarded([this] { saveOutputAs(); }); });
    connect(printAction, &QAction::triggered, this, [this] { guarded([this] { printOutputArea(); }); });
    connect(generateAction, &QAction::triggered, this, [this] { guarded([this] { generateSeries(); }); });
    connect(aboutAction, &QAction::triggered, this, [this] { guarded([this] { showAbout(); }); });
    connect(homePageAction, &QAction::triggered, this, [this] { guarded([this] { openHomePage(); }); });
    connect(licenseAction, &QAction::triggered, this, [this] { guarded([this] { openLicense(); }); });
}

// Every text the user reads. The English texts are the program's own; a translation replaces them
// where it has them. A mnemonic (&) stands where the caption has a free letter for one.
void MainWindow::retranslateUi() {
    tabs->setTabText(0, tr("#  Integers"));
    tabs->setTabText(1, tr("$  Currency"));
    integerCaption->setText(tr("Integer:"));
    integersClipboardCaption->setText(tr("Integers from Clipboard:"));
    currencyCaption->setText(tr("Currency:"));
    currencyClipboardCaption->setText(tr("Curr. from Clipboard:"));
    // Each caption as wide as its counterpart on the other page: the window needs as much room
    // whichever tab is in front.
    for (auto [a, b] :
         {std::pair{integerCaption, currencyCaption}, std::pair{integersClipboardCaption, currencyClipboardCaption}}) {
        const int width = std::max(a->sizeHint().width(), b->sizeHint().width());
        a->setMinimumWidth(width);
        b->setMinimumWidth(width);
    }
    translateButton->setText(tr("T&ranslate"));
    loadClipboardButton->setText(tr("&Load"));
    loadClipboardButton->setToolTip(tr("Load from Clipboard"));
    loadClipboardButton->setStatusTip(tr(" Load and translate numbers from Clipboard (Ctrl+Alt+V)"));
    // The buttons as drawn, or wider where a translated caption needs it.
    for (QPushButton* b : {translateButton, loadClipboardButton}) {
        b->setMinimumSize(0, 0);
        b->setMinimumSize(QSize(px(91), px(27)).expandedTo(b->minimumSizeHint()));
    }
    languageLabel->setText(tr("Language:"));
    countryLabel->setText(tr("Country:"));
    genderLabel->setText(tr("Gender:"));
    genderList->setItemText(0, tr("Feminine"));
    genderList->setItemText(1, tr("Masculine"));
    genderList->setItemText(2, tr("Neuter"));
    inputFormatBox->setTitle(tr(" Your input: "));
    thousandSeparatorLabel->setText(tr("Thousand separator:"));
    decimalSeparatorLabel->setText(tr("Decimal separator:"));
    const QString thousandHint = tr(" Thousand separator must match the numbers format");
    const QString decimalHint = tr(" Decimal separator must match the numbers format");
    thousandSeparatorLabel->setStatusTip(thousandHint);
    thousandSeparatorField->setStatusTip(thousandHint);
    decimalSeparatorLabel->setStatusTip(decimalHint);
    decimalSeparatorField->setStatusTip(decimalHint);
    spaceHintLabel->setText(shownCoreText(vq::spaceHint(u16(thousandSeparatorField->text()))));

    // What a screen reader says for each control.
    tabs->setAccessibleName(tr("Kind of number"));
    tabs->tabBar()->setAccessibleName(tr("Kind of number"));
    numberInput->setAccessibleName(currentTab() == vq::Tab::Currency ? tr("Amount") : tr("Number"));
    numberInput->setAccessibleDescription(tr("The number to translate; Enter translates it"));
    translateButton->setAccessibleName(tr("Translate"));
    loadClipboardButton->setAccessibleName(tr("Load from Clipboard"));
    loadClipboardButton->setAccessibleDescription(tr("Load and translate numbers from Clipboard (Ctrl+Alt+V)"));
    languageList->setAccessibleName(tr("Language"));
    countryList->setAccessibleName(tr("Country"));
    genderList->setAccessibleName(tr("Gender"));
    thousandSeparatorField->setAccessibleName(tr("Thousand separator"));
    thousandSeparatorField->setAccessibleDescription(thousandHint.trimmed());
    decimalSeparatorField->setAccessibleName(tr("Decimal separator"));
    decimalSeparatorField->setAccessibleDescription(decimalHint.trimmed());
    outputArea->setAccessibleName(tr("Translation"));
    outputArea->setAccessibleDescription(tr("The numbers and their words; it can be edited, saved and printed"));

    fileMenu->setTitle(tr("&File"));
    saveAsAction->setText(tr("&Save As..."));
    printAction->setText(tr("&Print..."));
    closeAction->setText(tr("&Close"));
    editMenu->setTitle(tr("&Edit"));
    // The text behind the tab is the shortcut shown at the right edge of the menu.
    menuUndoAction->setText(tr("&Undo\t\tCtrl+Z"));
    menuCutAction->setText(tr("Cu&t\t\tCtrl+X"));
    menuCopyAction->setText(tr("&Copy\t\tCtrl+C"));
    menuPasteAction->setText(tr("&Paste\t\tCtrl+V"));
    menuDeleteAction->setText(tr("&Delete\t\tDel"));
    menuSelectAllAction->setText(tr("Se&lect All\tCtrl+A"));
    contextUndoAction->setText(tr("&Undo\tCtrl+Z"));
    contextCutAction->setText(tr("Cu&t\tCtrl+X"));
    contextCopyAction->setText(tr("&Copy\tCtrl+C"));
    contextPasteAction->setText(tr("&Paste\tCtrl+V"));
    contextDeleteAction->setText(tr("&Delete\tDel"));
    contextSelectAllAction->setText(tr("Se&lect All\tCtrl+A"));
    fontAction->setText(tr("&Font"));
    fontColorAction->setText(tr("Font c&olour"));
    backgroundAction->setText(tr("&Background"));
    toolsMenu->setTitle(tr("&Tools"));
    fromClipboardAction->setText(tr("&Numbers from Clipboard"));
    generateAction->setText(tr("&Generate"));
    checkWordsAction->setText(tr("Check &Words..."));
    helpMenu->setTitle(tr("&Help"));
    licenseAction->setText(tr("&License agreement"));
    homePageAction->setText(tr("&Home page"));
    aboutAction->setText(tr("&About..."));
}

void MainWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        retranslateUi();
        updateMinimumSize();  // another language's captions may need more room
        if (width() < minimumWidth() || height() < minimumHeight()) resize(size().expandedTo(minimumSize()));
    }
    QMainWindow::changeEvent(event);
}

// Never smaller than the controls need (their fonts and styles applied first), nor than the
// window as drawn allows.
void MainWindow::updateMinimumSize() {
    ensurePolished();
    setMinimumSize(0, 0);
    if (QLayout* l = layout()) l->invalidate();
    setMinimumSize(minimumSizeHint().expandedTo(QSize(px(kMinimumWidth), px(kMinimumHeight))));
}

// The input row, the output area and the panel go onto the page in front. Moving them hides them
// for a moment, which would take the focus away: the focus comes back to where it was.
void MainWindow::placeSharedControls() {
    QGridLayout* grid = pageGrids_[tabs->currentIndex() == 1 ? 1 : 0];
    if (numberInput->parentWidget() == grid->parentWidget()) return;
    const std::initializer_list<QWidget*> shared{choicesPanel, numberInput, translateButton, loadClipboardButton,
                                                 outputFrame};
    QWidget* focused = focusWidget();
    const bool focusInShared = focused && std::any_of(shared.begin(), shared.end(), [focused](QWidget* w) {
                                   return w == focused || w->isAncestorOf(focused);
                               });
    for (QWidget* w : shared)
        for (QGridLayout* g : pageGrids_) g->removeWidget(w);
    grid->addWidget(choicesPanel, 1, 0, 3, 1);
    grid->addWidget(numberInput, 1, 2);
    grid->addWidget(translateButton, 1, 4);
    grid->addWidget(loadClipboardButton, 1, 6, Qt::AlignLeft);
    grid->addWidget(outputFrame, 3, 1, 1, 7);
    for (QWidget* w : shared) w->show();
    applyTabOrder();
    if (focusInShared && focused->isVisible()) focused->setFocus();
}

// Reading order: the tabs, then the panel at the left from top to bottom, then the input row from
// left to right and the output area below it.
void MainWindow::applyTabOrder() {
    QWidget* const order[] = {
        tabs->tabBar(),        languageList, countryList,     genderList,          thousandSeparatorField,
        decimalSeparatorField, numberInput,  translateButton, loadClipboardButton, outputArea};
    for (std::size_t i = 0; i + 1 < std::size(order); ++i) setTabOrder(order[i], order[i + 1]);
}

void MainWindow::applyTabVisibility() {
    placeSharedControls();
    const bool currency = tabs->currentIndex() == 1;
    languageLabel->setVisible(!currency);
    languageList->setVisible(!currency);
    genderLabel->setVisible(!currency);
    genderList->setVisible(!currency);
    countryLabel->setVisible(currency);
    countryList->setVisible(currency);
    decimalSeparatorLabel->setVisible(currency);
    decimalSeparatorField->setVisible(currency);
    numberInput->setAccessibleName(currency ? tr("Amount") : tr("Number"));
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

void MainWindow::showStatus() { setStatus(shownCoreText(session.statusText)); }

// Every command's text comes this way, so that the text it replaces can come back with Undo.
void MainWindow::setOutputText(const QString& text) {
    if (outputEdited_ && outputArea->document()->characterCount() > kKeptOutputUnits) {
        // Too large to keep for Undo: not even read out of the document.
        replacedOutputs_.clear();
        replacedUnits_ = 0;
    } else if (QString replaced = currentOutputText(); replaced != text) {
        rememberOutput(std::move(replaced));
    }
    outputArea->setPlainText(text);
    // A text too large for Undo is not kept beside the document either; it is read back from the
    // document when a command needs it.
    const bool keep = text.size() <= kKeptOutputUnits;
    shownText_ = keep ? text : QString();
    outputEdited_ = !keep;
    updateUndoItems();
}

// The output area's text: the last command's as it was given while the user has not edited it
// (no copy out of the document), the document's exact text once the user has.
QString MainWindow::currentOutputText() const {
    if (!outputEdited_) return shownText_;
    return documentText(*outputArea->document());
}

void MainWindow::rememberOutput(QString text) {
    if (text.size() > kKeptOutputUnits) {
        // Too large to keep: what Undo would bring back instead is older than what it replaced.
        replacedOutputs_.clear();
        replacedUnits_ = 0;
        return;
    }
    replacedUnits_ += text.size();
    replacedOutputs_.push_back(std::move(text));
    while (replacedOutputs_.size() > kKeptOutputs || replacedUnits_ > kKeptOutputUnits) {
        replacedUnits_ -= replacedOutputs_.front().size();
        replacedOutputs_.pop_front();
    }
}

bool MainWindow::canUndoOutput() const {
    return outputArea->document()->isUndoAvailable() || !replacedOutputs_.empty();
}

void MainWindow::undoOutput() {
    if (outputArea->document()->isUndoAvailable()) {
        outputArea->undo();
        return;
    }
    if (replacedOutputs_.empty()) return;
    QString previous = std::move(replacedOutputs_.back());
    replacedOutputs_.pop_back();
    replacedUnits_ -= previous.size();
    outputArea->setPlainText(previous);
    shownText_ = std::move(previous);
    outputEdited_ = false;
    updateUndoItems();
}

void MainWindow::updateUndoItems() {
    const bool undo = canUndoOutput();
    menuUndoAction->setEnabled(undo);
    contextUndoAction->setEnabled(undo);
}

void MainWindow::showOutput() { setOutputText(qs(session.outputText)); }

vq::Tab MainWindow::currentTab() const { return tabs->currentIndex() == 1 ? vq::Tab::Currency : vq::Tab::Integers; }

vq::LanguageId MainWindow::listedLanguage() const { return static_cast<vq::LanguageId>(languageList->currentIndex()); }

vq::Gender MainWindow::listedGender() const { return static_cast<vq::Gender>(genderList->currentIndex()); }

void MainWindow::showUpdate(const vq::WindowUpdate& update) {
    if (update.input) numberInput->setText(qs(*update.input));
    if (update.output) setOutputText(shownCoreText(*update.output));  // the clipboard's notes are translated
    if (update.status) setStatus(shownCoreText(*update.status));
    currencySymbolLabel->setText(qs(session.currentCountry.symbol.view()));
}

void MainWindow::translateInput() { showUpdate(vq::translateTyped(session, currentTab(), u16(numberInput->text()))); }

bool MainWindow::filterInputKey(QKeyEvent* event) {
    // Tab and Shift+Tab move the focus on; they type nothing into the field.
    if (event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab) return false;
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
        setStatus(tr("Not kept: a separator cannot be a line break or half a character pair"));
        guard_ = Guard::None;
        return;
    }
    const vq::SeparatorChange change = vq::applySeparatorField(session, field, u16(mine->text()));
    updateSpaceHint();
    if (change.clash) {
        if (change.showMessage) {
            QMessageBox::information(this, shownCoreText(vq::kSeparatorClashTitle), shownCoreText(change.message));
            other->setFocus();
        }
        guard_ = thousand ? Guard::DecimalField : Guard::ThousandField;
        other->setText(QString(QChar(change.otherField)));
    }
    updateSpaceHint();
    guard_ = Guard::None;
}

// The hint under the thousand field names the space it holds, which the field cannot show.
void MainWindow::updateSpaceHint() {
    const std::u16string_view hint = vq::spaceHint(u16(thousandSeparatorField->text()));
    spaceHintLabel->setText(shownCoreText(hint));
    spaceHintLabel->setVisible(!hint.empty());
}

void MainWindow::onSeparatorFieldLeft() { guard_ = Guard::None; }

void MainWindow::onLanguageChosen() {
    const std::u16string input = u16(numberInput->text()), output = u16(currentOutputText());
    const std::u16string thousand = u16(thousandSeparatorField->text()), decimal = u16(decimalSeparatorField->text());
    QApplication::setOverrideCursor(Qt::WaitCursor);  // reading a long output again takes a while
    const vq::WindowUpdate update = vq::chooseLanguage(session, listedLanguage(), {input, output, thousand, decimal});
    QApplication::restoreOverrideCursor();
    showUpdate(update);
}

void MainWindow::onCountryChosen() {
    const std::u16string input = u16(numberInput->text()), output = u16(currentOutputText());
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
    setStatus(shownCoreText(vq::kTranslatingClipboardStatus));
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
        progress.emplace(tr("Translating the clipboard..."), tr("Cancel"), 0, 1000, this);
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
    if (stopped) {
        list.cancel();
    } else if (std::optional<QString> earlier = list.finish()) {
        // The area holds the list now: the text it replaced can come back with Undo, and the
        // area's text is read from its document from here on.
        earlier->replace(QChar(QChar::ParagraphSeparator), QLatin1Char('\n'));
        rememberOutput(std::move(*earlier));
        shownText_ = QString();
        outputEdited_ = true;
        updateUndoItems();
    }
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
    undo->setEnabled(canUndoOutput());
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

void MainWindow::chooseOutputFontColor() {
    const QColor chosen =
        askColor ? askColor(outputArea->palette().color(QPalette::Text), tr("Font colour")) : QColor();
    if (chosen.isValid()) setOutputFont(outputArea->font(), valueFromColor(chosen));
}

void MainWindow::chooseOutputBackground() {
    const QColor chosen = askColor ? askColor(lastChosenBackground_, tr("Background")) : QColor();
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
        setStatus(tr("%1 character(s) that cannot be saved were written as U+FFFD").arg(replaced));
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
                              tr("Cannot save %1:\n%2").arg(QDir::toNativeSeparators(path), failure));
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
    printer.setDocName(tr("Printing Velquorant"));
    int from = 1, to = pages;
    if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
        from = printer.fromPage();
        to = printer.toPage() > 0 ? printer.toPage() : pages;
    }

    // A long job shows its progress and can be cancelled; the window stays responsive meanwhile.
    QProgressDialog progress(tr("Printing..."), tr("Cancel"), from - 1, to, this);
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
    if (aboutPlace_) applyWindowRect(about, *aboutPlace_);
    about.exec();
    aboutPlace_ = about.geometry();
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
    if (generatePlace_) applyWindowRect(dialog, *generatePlace_);
    dialog.exec();
    generatePlace_ = dialog.geometry();
    if (dialog.generateResult() == GenerateDialog::Result::Cancelled) return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    setStatus(shownCoreText(vq::kGeneratingStatus));
    setOutputText(QString::fromStdU16String(vq::generateText(session, dialog.params(), dialog.mode(), vq::timeSeed())));
    QApplication::restoreOverrideCursor();
    setStatus(QString());
}

void MainWindow::checkWords() {
    CheckWordsDialog dialog(session, this);
    // The window's faces, which a dialog does not inherit: the words in the output area's, so that
    // they look as they do there (and the stress marks of Russian and Serbian show, which some
    // default faces drop over Cyrillic letters).
    dialog.setFont(font());
    dialog.wordsField->setFont(outputArea->font());
    dialog.neededView->setFont(outputArea->font());
    dialog.numberField->setText(numberInput->text());
    if (checkWordsPlace_) applyWindowRect(dialog, *checkWordsPlace_);
    dialog.exec();
    checkWordsPlace_ = dialog.geometry();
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
    font.setBold(settingsFile_.readInteger("font", "bold", 0) != 0);
    font.setItalic(settingsFile_.readInteger("font", "italic", 0) != 0);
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
    updateSpaceHint();

    setBackgroundColorValue(
        static_cast<std::int32_t>(settingsFile_.readInteger("bkgrnd", "color", kWindowBackgroundColor)));

    session.currentLanguage = vq::buildLanguage(static_cast<vq::LanguageId>(languageList->currentIndex()));
    session.currentCountry = vq::buildCountry(countryList->currentIndex());
    session.currentGender = static_cast<vq::Gender>(genderList->currentIndex());
    currencySymbolLabel->setText(qs(session.currentCountry.symbol.view()));

    generatePlace_ = readWindowRect(settingsFile_, kWindowSection, "generate");
    aboutPlace_ = readWindowRect(settingsFile_, kWindowSection, "about");
    checkWordsPlace_ = readWindowRect(settingsFile_, kWindowSection, "checkwords");

    if (settingsFile_.notKept()) {
        const QString note =
            tr("The settings are not kept: %1 is not a regular file").arg(QDir::toNativeSeparators(settingsPath_));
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
                         f.writeInteger("font", "bold", font.bold() ? 1 : 0) &&
                         f.writeInteger("font", "italic", font.italic() ? 1 : 0) &&
                         f.writeInteger("bkgrnd", "color", backgroundColor_) && saveWindowPlaces();
    if (!written)
        QMessageBox::warning(
            this, QStringLiteral("Velquorant"),
            tr("Unable to write to %1:\n%2").arg(QDir::toNativeSeparators(settingsPath_), f.writeError()));
}

// The window's own section: where the window and its dialogs were, for the next start.
bool MainWindow::saveWindowPlaces() {
    SettingsFile& f = settingsFile_;
    const bool maximized = isMaximized();
    const QRect normal = maximized || isFullScreen() ? normalGeometry() : geometry();
    if (!writeWindowRect(f, kWindowSection, "", normal) || !f.writeInteger(kWindowSection, "maximized", maximized))
        return false;
    if (generatePlace_ && !writeWindowRect(f, kWindowSection, "generate", *generatePlace_)) return false;
    if (aboutPlace_ && !writeWindowRect(f, kWindowSection, "about", *aboutPlace_)) return false;
    if (checkWordsPlace_ && !writeWindowRect(f, kWindowSection, "checkwords", *checkWordsPlace_)) return false;
    return true;
}
