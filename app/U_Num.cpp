/*
 * Runs the main window around one session object that it shares with the vq functions. A typical
 * handler reads the widgets, passes their text and the session to a vq function, and gives the
 * result to showUpdate, which writes input, output and status back. The two separator fields work
 * differently: their change handlers store into the session at once and may change each other.
 * Settings are loaded at the end of construction and saved once, at close or destruction.
 */
#include "app/U_Num.h"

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
#include <exception>

#include "app/U_About.h"
#include "app/output_file.h"
#include "app/output_print.h"
#include "clipboard/numbers.h"
#include "currency/amount.h"
#include "currency/countries.h"
#include "data/language_source.h"
#include "engine/engine.h"
#include "engine/window_flow.h"
#include "generate/U_Generate.h"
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

// Written into the settings file by saveSettings.
const char* const kNoticeText = "Velquorant (c) The Velquorant developers. All rights reserved.";

const QColor kNavy(0, 0, 128);
const QColor kTooltipYellow(255, 255, 225);

QString qs(std::u16string_view text) {
    // A QChar and a char16_t are both one 16-bit unit, so the cast changes no data. The
    // constructor copies the given number of units, so the view needs no terminator and may end
    // right after the call.
    return QString(reinterpret_cast<const QChar*>(text.data()), static_cast<qsizetype>(text.size()));
}
std::u16string u16(const QString& text) { return text.toStdU16String(); }

QFont arial(int pixels) {
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(pixels);
    return f;
}

QLabel* label(const QString& caption, QWidget* parent, int x, int y) {
    auto* l = new QLabel(caption, parent);
    l->move(x, y);
    // Measures with the font the label has at this moment; a caller that changes the font later
    // has to call adjustSize again, as tabLabel does.
    l->adjustSize();
    return l;
}

// Sets both roles because it serves line edits and closed combo boxes, which may paint their
// background from different ones.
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
    // The two fallbacks are independent: a group separator that is empty or two units long becomes
    // "," while a one-unit decimal point is still kept.
    return {group.size() == 1 ? group[0] : QChar(u','), decimal.size() == 1 ? decimal[0] : QChar(u'.')};
}

}  // namespace

TFormNaL::TFormNaL(const QString& settingsPath, QWidget* parent)
    : QMainWindow(parent),
      settingsPath_(settingsPath),
      fontColor_(kWindowTextColor),
      backgroundColor_(kWindowBackgroundColor),
      lastChosenBackground_(Qt::black) {
    // Has to run before the icon files are added, since their ":/velquorant" paths are found only
    // in registered resources. Q_INIT_RESOURCE cannot be used inside a namespace, which is why
    // initResources stands outside the unnamed one.
    initResources();
    setObjectName(QStringLiteral("FormNaL"));
    setWindowTitle(QStringLiteral("Velquorant"));
    QIcon icon;
    for (int size : {16, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/velquorant/velquorant-%1.png").arg(size), QSize(size, size));
    setWindowIcon(icon);
    // Held in a function member, so the way a path is asked for can be replaced without touching
    // SaveAs1Click. An empty string means that the user cancelled.
    askSaveFileName = [this] {
        QFileDialog dialog(this, QStringLiteral("Save As"));
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setNameFilters({QStringLiteral("RTF Format (*.rtf)"), QStringLiteral("Text File (*.txt)"),
                               QStringLiteral("Any File (*)")});
        // Added to a name typed without an extension. The format written depends on the file name,
        // not on the filter picked: saveOutput looks only at the path.
        dialog.setDefaultSuffix(QStringLiteral("txt"));
        return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
    };
    setFont(arial(11));
    createControls();
    createMenus();

    // The regional separators go into the fields, whose handlers take them as a user's edit.
    const auto [thousand, decimal] = regionalSeparators();
    // This comes before loadSettings, which takes the separators then in the session as the
    // fallbacks for missing or empty stored ones.
    Edit2->setText(QString(thousand));
    Edit3->setText(QString(decimal));

    loadSettings();
    // The tab signal was connected after the tabs were added, so nothing has yet hidden the
    // controls that belong to the other tab.
    applyTabVisibility();
    // The menu bar's height depends on the style and font, so it is added to the fixed heights
    // instead of being counted in them.
    resize(kClientWidth, menuBar()->sizeHint().height() + kClientHeight + kStatusBarHeight);
    setMinimumSize(584, 381);
    Edit1->setFocus();  // ready for typing
}

// Covers a window that is destroyed without having been closed. The child widgets still exist
// while this body runs, so saveSettings can read them.
TFormNaL::~TFormNaL() { FormDestroy(); }

// Creates the widgets and gives fixed places to those that do not depend on the window's size;
// layoutControls places the others. Edit1, the two buttons and both panels serve both tabs, so
// they are children of the client widget and not of a tab sheet.
void TFormNaL::createControls() {
    auto* client = new QWidget(this);
    setCentralWidget(client);
    client->setMinimumSize(0, 0);

    Bevel1 = new QFrame(client);
    Bevel1->setObjectName(QStringLiteral("Bevel1"));
    Bevel1->setFrameShape(QFrame::HLine);
    Bevel1->setFrameShadow(QFrame::Sunken);

    PageControl1 = new QTabWidget(client);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    PageControl1->setFont(arial(12));
    PageControl1->setStyleSheet(QStringLiteral("QTabBar::tab { width: 90px; color: navy; }"));
    PageControl1->tabBar()->setExpanding(false);
    // Created without a parent: addTab below makes the tab widget the owner of the sheet.
    TabSheet1 = new QWidget;
    TabSheet1->setObjectName(QStringLiteral("TabSheet1"));
    TabSheet2 = new QWidget;
    TabSheet2->setObjectName(QStringLiteral("TabSheet2"));
    PageControl1->addTab(TabSheet1, QStringLiteral("#  Integers"));
    PageControl1->addTab(TabSheet2, QStringLiteral("$  Currency"));

    auto tabLabel = [](const QString& caption, QWidget* sheet, int x, int y, const char* name) {
        QLabel* l = label(caption, sheet, x, y);
        l->setObjectName(QString::fromLatin1(name));
        l->setFont(arial(11));
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, kNavy);
        l->setPalette(p);
        // The label was first measured in the inherited font, before arial(11) was set, so its
        // size is taken again.
        l->adjustSize();
        return l;
    };
    Label2 = tabLabel(QStringLiteral("Integer:"), TabSheet1, 220, 5, "Label2");
    Label10 = tabLabel(QStringLiteral("Integers from Clipboard:"), TabSheet1, 481, 4, "Label10");
    Label8 = tabLabel(QStringLiteral("Currency:"), TabSheet2, 219, 5, "Label8");
    Label3 = tabLabel(QStringLiteral("Curr. from Clipboard:"), TabSheet2, 481, 4, "Label3");
    Label11 = new QLabel(QStringLiteral("EUR"), TabSheet2);
    Label11->setObjectName(QStringLiteral("Label11"));
    Label11->setFont(arial(11));
    Label11->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The right edge stays at 154 + 60 = 214, the same as 194 + 20, so a longer symbol grows
    // leftwards and not towards the input field.
    Label11->setGeometry(194 - 40, 28, 20 + 40, 14);  // right-aligned: room to the left for long symbols

    Edit1 = new QLineEdit(client);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setFont(arial(13));
    // The limit holds for setText too, so text put in by showUpdate is also cut at 19 characters.
    Edit1->setMaxLength(19);
    Edit1->setGeometry(222, 56, 131, 24);
    // The window sees the field's events first: eventFilter gives Enter to the Translate button
    // and lets Edit1KeyPress decide on the other keys.
    Edit1->installEventFilter(this);

    BitBtn1 = new QPushButton(QStringLiteral("Translate"), client);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setIcon(style()->standardIcon(QStyle::SP_ArrowForward));
    BitBtn1->setLayoutDirection(Qt::RightToLeft);  // the picture right of the caption
    BitBtn1->setGeometry(374, 55, 91, 27);
    BitBtn1->setDefault(true);
    connect(BitBtn1, &QPushButton::clicked, this, [this] { guarded([this] { BitBtn1Click(); }); });

    BitBtn2 = new QPushButton(QStringLiteral("Load"), client);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    // The desktop theme's picture is used if it has one, otherwise the standard picture of the
    // style.
    BitBtn2->setIcon(
        QIcon::fromTheme(QStringLiteral("edit-paste"), style()->standardIcon(QStyle::SP_FileDialogContentsView)));
    BitBtn2->setFont(arial(11));
    BitBtn2->setGeometry(485, 55, 91, 27);
    BitBtn2->setToolTip(QStringLiteral("Load from Clipboard"));
    BitBtn2->setStatusTip(QStringLiteral(" Load and translate numbers from Clipboard (Ctrl+Alt+V)"));
    connect(BitBtn2, &QPushButton::clicked, this, [this] { guarded([this] { FromClipboard1Click(); }); });

    Panel2 = new QFrame(client);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Panel2->setFrameShape(QFrame::Panel);
    Panel2->setFrameShadow(QFrame::Sunken);
    Panel2->setLineWidth(1);
    Memo1 = new QPlainTextEdit(Panel2);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setFrameShape(QFrame::NoFrame);
    Memo1->setFont(arial(13));
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Replaces the built-in context menu with a signal, which createMenus connects to PopupMenu1.
    Memo1->setContextMenuPolicy(Qt::CustomContextMenu);

    Panel1 = new QFrame(client);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameShape(QFrame::Panel);
    Panel1->setFrameShadow(QFrame::Raised);
    Panel1->setLineWidth(1);
    Label1 = label(QStringLiteral("Language:"), Panel1, 16, 8);
    Label1->setObjectName(QStringLiteral("Label1"));
    ComboBox1 = new QComboBox(Panel1);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    // The items are added in the order of the LanguageId values, because listedLanguage casts the
    // box's index straight back to one. Sorting the box or adding an item in front would select
    // wrong languages.
    for (int i = 0; i < vq::kLanguageCount; ++i)
        ComboBox1->addItem(qs(vq::data::languageName(static_cast<vq::LanguageId>(i))));
    ComboBox1->setGeometry(16, 23, 147, 24);
    ComboBox1->setMaxVisibleItems(12);
    Label4 = label(QStringLiteral("Country:"), Panel1, 16, 52);
    Label4->setObjectName(QStringLiteral("Label4"));
    ComboBox3 = new QComboBox(Panel1);
    ComboBox3->setObjectName(QStringLiteral("ComboBox3"));
    // As with the languages, the position is the key: the box's index is passed to chooseCountry
    // and buildPais as the country number.
    for (int i = 0; i < vq::kCountryCount; ++i) ComboBox3->addItem(qs(vq::countryName(i)));
    ComboBox3->setGeometry(16, 68, 147, 24);
    ComboBox3->setMaxVisibleItems(12);
    Label7 = label(QStringLiteral("Gender:"), Panel1, 16, 94);
    Label7->setObjectName(QStringLiteral("Label7"));
    ComboBox4 = new QComboBox(Panel1);
    ComboBox4->setObjectName(QStringLiteral("ComboBox4"));
    // The order has to match vq::Gender, since listedGender casts the index to it. kDefaultGender
    // = 2 is the third item, Neuter.
    ComboBox4->addItems({QStringLiteral("Feminine"), QStringLiteral("Masculine"), QStringLiteral("Neuter")});
    ComboBox4->setGeometry(16, 110, 147, 24);
    ComboBox4->setMaxVisibleItems(10);
    for (QComboBox* box : {ComboBox1, ComboBox3, ComboBox4}) {
        box->setFont(arial(13));
        box->setEditable(false);
        setYellow(box);
        box->installEventFilter(this);
    }
    // The activated signal comes only from a choice by the user, so setCurrentIndex in
    // loadSettings starts no translation. With currentIndexChanged it would, before the session's
    // language and currency are built.
    connect(ComboBox1, &QComboBox::activated, this, [this] { guarded([this] { ComboBox1Change(); }); });
    connect(ComboBox3, &QComboBox::activated, this, [this] { guarded([this] { ComboBox3Change(); }); });
    connect(ComboBox4, &QComboBox::activated, this, [this] { guarded([this] { ComboBox4Change(); }); });

    GroupBox1 = new QGroupBox(QStringLiteral(" Your input: "), Panel1);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    GroupBox1->setGeometry(16, 161, 147, 113);
    Label5 = label(QStringLiteral("Thousand separator:"), GroupBox1, 5, 27);
    Label5->setObjectName(QStringLiteral("Label5"));
    Label6 = label(QStringLiteral("Decimal separator:"), GroupBox1, 5, 80);
    Label6->setObjectName(QStringLiteral("Label6"));
    Label9 = label(QStringLiteral("(Space)"), GroupBox1, 100, 47);
    Label9->setObjectName(QStringLiteral("Label9"));
    // Stays hidden until the text of Edit2 calls for it; a space in the field could not be seen
    // otherwise.
    Label9->hide();
    const QString thousandHint = QStringLiteral(" Thousand separator must match the numbers format");
    const QString decimalHint = QStringLiteral(" Decimal separator must match the numbers format");
    Label5->setStatusTip(thousandHint);
    Label6->setStatusTip(decimalHint);
    QFont courier(QStringLiteral("Courier New"));
    courier.setPixelSize(15);
    courier.setBold(true);
    Edit2 = new QLineEdit(GroupBox1);
    Edit2->setObjectName(QStringLiteral("Edit2"));
    Edit2->setGeometry(109, 19, 27, 25);
    Edit2->setStatusTip(thousandHint);
    Edit3 = new QLineEdit(GroupBox1);
    Edit3->setObjectName(QStringLiteral("Edit3"));
    Edit3->setGeometry(109, 72, 27, 25);
    Edit3->setStatusTip(decimalHint);
    for (QLineEdit* e : {Edit2, Edit3}) {
        e->setFont(courier);
        e->setMaxLength(1);
        e->setAlignment(Qt::AlignCenter);
        setYellow(e);
        e->installEventFilter(this);
    }
    // textChanged, unlike textEdited, also fires for setText. The constructor and loadSettings
    // rely on that to bring their separators into the session.
    connect(Edit2, &QLineEdit::textChanged, this, [this] { guarded([this] { Edit2Change(); }); });
    connect(Edit3, &QLineEdit::textChanged, this, [this] { guarded([this] { Edit3Change(); }); });

    // Connected only after both tabs are added, because adding the first one already changes the
    // current index and would run the handler on half-built controls.
    connect(PageControl1, &QTabWidget::currentChanged, this, [this] { guarded([this] { PageControl1Change(); }); });

    // The controls below the tabs lie over the tab control's page area.
    for (QWidget* w : std::initializer_list<QWidget*>{Edit1, BitBtn1, BitBtn2, Panel2, Panel1}) w->raise();

    statusBar()->setObjectName(QStringLiteral("StatusBar1"));
    statusBar()->setFixedHeight(kStatusBarHeight);
}

// Needs createControls to have run, since the editing commands and the context menu are connected
// to Memo1.
void TFormNaL::createMenus() {
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("MainMenu1"));
    auto action = [this](QMenu* menu, const QString& caption, const char* name) {
        QAction* a = menu->addAction(caption);
        a->setObjectName(QString::fromLatin1(name));
        return a;
    };

    File1 = bar->addMenu(QStringLiteral("File"));
    File1->setObjectName(QStringLiteral("File1"));
    SaveAs1 = action(File1, QStringLiteral("Save As..."), "SaveAs1");
    SaveAs1->setShortcut(QKeySequence(QStringLiteral("Ctrl+S")));
    SaveAs1->setIcon(
        QIcon::fromTheme(QStringLiteral("document-save-as"), style()->standardIcon(QStyle::SP_DialogSaveButton)));
    Print1 = action(File1, QStringLiteral("Print..."), "Print1");
    Print1->setShortcut(QKeySequence(QStringLiteral("Ctrl+P")));
    Print1->setIcon(QIcon::fromTheme(QStringLiteral("document-print"), style()->standardIcon(QStyle::SP_FileIcon)));
    File1->addSeparator();
    Open1 = action(File1, QStringLiteral("Close"), "Open1");
    connect(Open1, &QAction::triggered, this, [this] { guarded([this] { Open1Click(); }); });

    Edit4 = bar->addMenu(QStringLiteral("Edit"));
    Edit4->setObjectName(QStringLiteral("Edit4"));
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    // The six editing items stand in both menus with the same command. The shortcut texts are
    // shown only; the keys act through the output area's own editing.
    struct EditItem {
        const char* menuCaption;
        const char* popupCaption;
        // Pointers to members let one table row say which two QAction fields of the window it
        // fills.
        QAction* TFormNaL::*menuItem;
        QAction* TFormNaL::*popupItem;
        const char* menuName;
        const char* popupName;
        std::function<void()> command;
        bool separatorAfter;
    };
    // The first row, for example, fills Undo2 in the Edit menu and Undo1 in the context menu,
    // connects both to Memo1->undo() and puts a separator after each.
    const EditItem items[] = {
        {"&Undo\t\tCtrl+Z", "&Undo\tCtrl+Z", &TFormNaL::Undo2, &TFormNaL::Undo1, "Undo2", "Undo1",
         [this] { Memo1->undo(); }, true},
        {"Cu&t\t\tCtrl+X", "Cu&t\tCtrl+X", &TFormNaL::Cut2, &TFormNaL::Cut1, "Cut2", "Cut1", [this] { Memo1->cut(); },
         false},
        {"&Copy\t\tCtrl+C", "&Copy\tCtrl+C", &TFormNaL::Copy2, &TFormNaL::Copy1, "Copy2", "Copy1",
         [this] { Memo1->copy(); }, false},
        {"&Paste\t\tCtrl+V", "&Paste\tCtrl+V", &TFormNaL::Paste2, &TFormNaL::Paste1, "Paste2", "Paste1",
         [this] { Memo1->paste(); }, false},
        {"&Delete\t\tDel", "&Delete\tDel", &TFormNaL::Delete2, &TFormNaL::Delete1, "Delete2", "Delete1",
         [this] { Memo1->textCursor().removeSelectedText(); }, true},
        {"Se&lect All\tCtrl+A", "Se&lect All\tCtrl+A", &TFormNaL::SelectAll2, &TFormNaL::SelectAll1, "SelectAll2",
         "SelectAll1", [this] { Memo1->selectAll(); }, false},
    };
    // connect copies the command into the connection, so the items array may go out of scope at
    // the end of this function. Memo1 is the context object, so the connections end with it.
    for (const EditItem& item : items) {
        this->*item.menuItem = action(Edit4, QString::fromUtf8(item.menuCaption), item.menuName);
        this->*item.popupItem = action(PopupMenu1, QString::fromUtf8(item.popupCaption), item.popupName);
        for (QAction* a : {this->*item.menuItem, this->*item.popupItem})
            connect(a, &QAction::triggered, Memo1, item.command);
        if (item.separatorAfter) {
            Edit4->addSeparator();
            PopupMenu1->addSeparator();
        }
    }
    Edit4->addSeparator();
    Font1 = action(Edit4, QStringLiteral("&Font"), "Font1");
    Background1 = action(Edit4, QStringLiteral("&Background"), "Background1");
    connect(Font1, &QAction::triggered, this, [this] { guarded([this] { Font1Click(); }); });
    connect(Background1, &QAction::triggered, this, [this] { guarded([this] { Background1Click(); }); });
    // The items are enabled or disabled just before the menu opens, so selection, clipboard and
    // undo state need not be followed while it is closed.
    connect(Edit4, &QMenu::aboutToShow, this, [this] { Edit4Click(); });
    connect(Memo1, &QPlainTextEdit::customContextMenuRequested, this, [this](const QPoint& at) {
        // Has to come before exec, which returns only when the menu has closed again.
        PopupMenu1Popup();
        PopupMenu1->exec(Memo1->mapToGlobal(at));
    });

    ools1 = bar->addMenu(QStringLiteral("Tools"));
    ools1->setObjectName(QStringLiteral("ools1"));
    FromClipboard1 = action(ools1, QStringLiteral("Numbers from Clipboard"), "FromClipboard1");
    FromClipboard1->setShortcut(QKeySequence(QStringLiteral("Ctrl+Alt+V")));
    FromClipboard1->setIcon(
        QIcon::fromTheme(QStringLiteral("edit-paste"), style()->standardIcon(QStyle::SP_FileDialogContentsView)));
    connect(FromClipboard1, &QAction::triggered, this, [this] { guarded([this] { FromClipboard1Click(); }); });
    Generate1 = action(ools1, QStringLiteral("Generate"), "Generate1");
    Generate1->setIcon(
        QIcon::fromTheme(QStringLiteral("view-list-details"), style()->standardIcon(QStyle::SP_FileDialogListView)));

    Help1 = bar->addMenu(QStringLiteral("Help"));
    Help1->setObjectName(QStringLiteral("Help1"));
    Licenseagriment1 = action(Help1, QStringLiteral("License agreement"), "Licenseagriment1");
    Homepage1 = action(Help1, QStringLiteral("Home page"), "Homepage1");
    Help1->addSeparator();
    about1 = action(Help1, QStringLiteral("About..."), "about1");

    connect(SaveAs1, &QAction::triggered, this, [this] { guarded([this] { SaveAs1Click(); }); });
    connect(Print1, &QAction::triggered, this, [this] { guarded([this] { Print1Click(); }); });
    connect(Generate1, &QAction::triggered, this, [this] { guarded([this] { Generate1Click(); }); });
    connect(about1, &QAction::triggered, this, [this] { guarded([this] { about1Click(); }); });
    connect(Homepage1, &QAction::triggered, this, [this] { guarded([this] { Homepage1Click(); }); });
    connect(Licenseagriment1, &QAction::triggered, this, [this] { guarded([this] { Licenseagriment1Click(); }); });
}

// The client widget has no layout manager, so its children are placed again from its size on each
// resize of the window.
void TFormNaL::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    layoutControls();
}

// Fixed positions as designed; the output frame grows with the window, the left panel with its height.
void TFormNaL::layoutControls() {
    QWidget* client = centralWidget();
    const int w = client->width(), h = client->height();
    Bevel1->setGeometry(0, 0, w, 9);
    PageControl1->setGeometry(0, 9, w, h - 9);
    // A client area of 621 by 352 gives a frame of 431 by 256. The floor of 40 keeps the size
    // positive when the window is very small.
    Panel2->setGeometry(186, 96, std::max(40, w - 186 - 4), std::max(40, h - 96));
    // One pixel is left free on each side so that the frame's sunken line stays visible: 429 by
    // 254 for a frame of 431 by 256.
    Memo1->setGeometry(1, 1, Panel2->width() - 2, Panel2->height() - 2);
    // The lowest control in the panel, GroupBox1, ends at 161 + 113 = 274, so a height of at least
    // 280 keeps it whole. A client height of 352 gives 297.
    Panel1->setGeometry(2, 55, 183, std::max(280, h - 55));
}

// The left panel is shared by both tabs, so the controls are swapped by hand: language and gender
// for Integers, country and decimal separator for Currency. The thousand separator is used by both
// and is not touched.
void TFormNaL::applyTabVisibility() {
    const bool currency = PageControl1->currentIndex() == 1;
    Label1->setVisible(!currency);
    ComboBox1->setVisible(!currency);
    Label7->setVisible(!currency);
    ComboBox4->setVisible(!currency);
    Label4->setVisible(currency);
    ComboBox3->setVisible(currency);
    Label6->setVisible(currency);
    Edit3->setVisible(currency);
}

// Runs a handler and shows a std::exception as a message, since exceptions must not pass through
// Qt's event loop. Handlers that can throw are connected through it.
template <typename Handler>
void TFormNaL::guarded(Handler&& handler) {
    try {
        handler();
    } catch (const std::exception& e) {
        // A handler that threw may have left its wait cursor set. Override cursors form a stack,
        // so one is taken off here; with none set the call does nothing.
        QApplication::restoreOverrideCursor();
        QMessageBox::critical(this, QStringLiteral("Velquorant"), QString::fromLocal8Bit(e.what()));
    }
}

QString TFormNaL::statusText() const { return statusBar()->currentMessage(); }

void TFormNaL::setStatus(const QString& text) {
    if (text.isEmpty())
        statusBar()->clearMessage();
    else
        statusBar()->showMessage(text);
}

void TFormNaL::showStatus() { setStatus(qs(session.statusText)); }

// setPlainText also clears the undo history, so Undo cannot bring back the output that was
// replaced.
void TFormNaL::setMemoText(const QString& text) { Memo1->setPlainText(text); }

void TFormNaL::showOutput() { setMemoText(qs(session.outputText)); }

// Tab index 1 is Currency, by the order of the addTab calls in createControls; applyTabVisibility
// tests the same number.
vq::Tab TFormNaL::currentTab() const { return PageControl1->currentIndex() == 1 ? vq::Tab::Currency : vq::Tab::Integers; }

vq::LanguageId TFormNaL::listedLanguage() const { return static_cast<vq::LanguageId>(ComboBox1->currentIndex()); }

vq::Gender TFormNaL::listedGender() const { return static_cast<vq::Gender>(ComboBox4->currentIndex()); }

// A part that is not set leaves its widget as it is, while a part set to an empty string clears
// it. The currency symbol is not part of the update and is taken from the session each time, so it
// follows a change of country.
void TFormNaL::showUpdate(const vq::WindowUpdate& update) {
    if (update.input) Edit1->setText(qs(*update.input));
    if (update.output) setMemoText(qs(*update.output));
    if (update.status) setStatus(qs(*update.status));
    Label11->setText(qs(session.currentCurrency.symbol.view()));
}

void TFormNaL::BitBtn1Click() { showUpdate(vq::translateTyped(session, currentTab(), u16(Edit1->text()))); }

// Returns true if the key must not reach Edit1; eventFilter hands the result straight to Qt. The
// decision is made by vq::acceptInputKey from the character, the present text and the cursor
// position.
bool TFormNaL::Edit1KeyPress(QKeyEvent* event) {
    const QString text = event->text();
    // Keys that type nothing (arrows, Delete, Home) and editing shortcuts are not characters.
    if (text.isEmpty() || (event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier))) return false;
    // One key event can carry several UTF-16 units, for instance a character outside the basic
    // plane. Only single units can be judged below, so longer texts are dropped.
    if (text.size() != 1) return true;
    const std::u16string current = u16(Edit1->text());
    return !vq::acceptInputKey(session, current, static_cast<std::size_t>(Edit1->cursorPosition()), text[0].unicode());
}

void TFormNaL::Edit2Change() { separatorFieldChanged(vq::SeparatorField::Thousand); }

void TFormNaL::Edit3Change() { separatorFieldChanged(vq::SeparatorField::Decimal); }

// A separator field's text changed, by the user or by the program: its first character becomes
// the separator, and a clash with the other separator moves that one or asks the user to act.
// The guard keeps the other field's handler out while this one sets its text.
void TFormNaL::separatorFieldChanged(vq::SeparatorField field) {
    const bool thousand = field == vq::SeparatorField::Thousand;
    QLineEdit* mine = thousand ? Edit2 : Edit3;
    QLineEdit* other = thousand ? Edit3 : Edit2;
    const Guard myGuard = thousand ? Guard::Edit2 : Guard::Edit3;
    // Reached when the other field's handler is setting this field's text: that handler has
    // already settled the clash, and going on would start a second round.
    if (guard_ == myGuard) return;
    guard_ = myGuard;
    const vq::SeparatorChange change = vq::applySeparatorField(session, field, u16(mine->text()));
    // Set before the message box, so that the hint is already right while the box is open.
    Label9->setVisible(vq::showsSpaceHint(u16(Edit2->text())));
    if (change.clash) {
        if (change.showMessage) {
            QMessageBox::information(this, qs(vq::kSeparatorClashTitle), qs(change.message));
            other->setFocus();
        }
        // Has to come after the message box and setFocus. Both can take the focus from a separator
        // field, and Edit2Exit then resets the guard to None; set any earlier, it could be lost
        // before setText needs it. Example: if a change in Edit2 clashes, the guard becomes Edit3,
        // setText fires Edit3Change, and that returns at once.
        guard_ = thousand ? Guard::Edit3 : Guard::Edit2;
        other->setText(QString(QChar(change.otherField)));
    }
    // If Edit2 was the other field, its text has just changed while its own handler was kept out,
    // so the hint is worked out again here.
    Label9->setVisible(vq::showsSpaceHint(u16(Edit2->text())));
    guard_ = Guard::None;
}

// Serves both separator fields: eventFilter calls it when either one loses the focus.
void TFormNaL::Edit2Exit() { guard_ = Guard::None; }

void TFormNaL::ComboBox1Change() {
    // The texts are kept in named locals so that they live through the call below, even if the
    // braced argument only refers to them.
    const std::u16string input = u16(Edit1->text()), output = u16(Memo1->toPlainText());
    const std::u16string thousand = u16(Edit2->text()), decimal = u16(Edit3->text());
    QApplication::setOverrideCursor(Qt::WaitCursor);  // reading a long output again takes a while
    const vq::WindowUpdate update = vq::chooseLanguage(session, listedLanguage(), {input, output, thousand, decimal});
    // Matches the setOverrideCursor above on the normal path; if chooseLanguage throws, guarded
    // takes the cursor off instead.
    QApplication::restoreOverrideCursor();
    showUpdate(update);
}

// Works like ComboBox1Change, but passes the list position as the country number. The new currency
// symbol appears through showUpdate, which reads it from the session.
void TFormNaL::ComboBox3Change() {
    const std::u16string input = u16(Edit1->text()), output = u16(Memo1->toPlainText());
    const std::u16string thousand = u16(Edit2->text()), decimal = u16(Edit3->text());
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const vq::WindowUpdate update =
        vq::chooseCountry(session, ComboBox3->currentIndex(), {input, output, thousand, decimal});
    QApplication::restoreOverrideCursor();
    showUpdate(update);
}

// Only the typed number is passed on here, not the output text or the separators.
void TFormNaL::ComboBox4Change() { showUpdate(vq::chooseGender(session, listedGender(), u16(Edit1->text()))); }

void TFormNaL::PageControl1Change() {
    // Done before switchTab, so the panel already matches the tab in front even if the call
    // throws.
    applyTabVisibility();
    showUpdate(vq::switchTab(session, currentTab(), listedLanguage(), listedGender()));
}

void TFormNaL::FromClipboard1Click() {
    // A second command that arrives while one is still running is ignored.
    if (clipboardBusy_) return;
    clipboardBusy_ = true;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    setStatus(qs(vq::kTranslatingClipboardStatus));
    const QMimeData* mime = QApplication::clipboard()->mimeData();
    std::optional<std::u16string> text;
    // The clipboard may have no data object or hold something other than text. The optional then
    // stays unset, which translateClipboardText can tell apart from a text that is empty.
    if (mime && mime->hasText()) text = u16(mime->text());
    const std::u16string thousand = u16(Edit2->text()), decimal = u16(Edit3->text());
    // The view passed here points into the local text, which lives until the end of the function.
    // The two empty strings stand where the combo box handlers pass input and output, as the
    // numbers come from the clipboard.
    const vq::WindowUpdate update =
        vq::translateClipboardText(session, currentTab(), ComboBox3->currentIndex(),
                                   text ? std::optional<std::u16string_view>(*text) : std::nullopt,
                                   {u"", u"", thousand, decimal});
    // Done while the wait cursor is still on, since putting a long text into the output area takes
    // time as well.
    showUpdate(update);
    QApplication::restoreOverrideCursor();
    clipboardBusy_ = false;
}

// Used for both menus, each with its own set of actions. Cut, Copy and Delete need a selection,
// Paste needs text on the clipboard, and Undo needs a recorded step. Select All does not depend on
// any of this and is left out.
void TFormNaL::enableEditItems(QAction* undo, QAction* cut, QAction* copy, QAction* paste, QAction* del) {
    const bool selection = Memo1->textCursor().hasSelection();
    cut->setEnabled(selection);
    copy->setEnabled(selection);
    del->setEnabled(selection);
    const QMimeData* mime = QApplication::clipboard()->mimeData();
    paste->setEnabled(mime && mime->hasText());
    undo->setEnabled(Memo1->document()->isUndoAvailable());
}

void TFormNaL::Edit4Click() { enableEditItems(Undo2, Cut2, Copy2, Paste2, Delete2); }

void TFormNaL::PopupMenu1Popup() { enableEditItems(Undo1, Cut1, Copy1, Paste1, Delete1); }

// Keeps the colour also as a number, because that is what saveSettings writes. The palette is
// changed from Memo1's present one, so the background set by setBackgroundColorValue survives, and
// the two may be called in either order.
void TFormNaL::setOutputFont(const QFont& font, std::int32_t colorValue) {
    Memo1->setFont(font);
    fontColor_ = colorValue;
    QPalette p = Memo1->palette();
    p.setColor(QPalette::Text, colorFromValue(colorValue));
    Memo1->setPalette(p);
}

void TFormNaL::setBackgroundColorValue(std::int32_t colorValue) {
    backgroundColor_ = colorValue;
    QPalette p = Memo1->palette();
    p.setColor(QPalette::Base, colorFromValue(colorValue));
    Memo1->setPalette(p);
}

void TFormNaL::Font1Click() {
    bool ok = false;
    const QFont chosen = QFontDialog::getFont(&ok, Memo1->font(), this);
    // The font dialog offers no colour, so the present one is passed along unchanged.
    if (ok) setOutputFont(chosen, fontColor_);
}

void TFormNaL::Background1Click() {
    // Opens at the colour last picked in this dialog during the run, black at first. A background
    // loaded from the settings does not change that starting colour.
    const QColor chosen = QColorDialog::getColor(lastChosenBackground_, this);
    // An invalid colour means that the dialog was cancelled.
    if (!chosen.isValid()) return;
    lastChosenBackground_ = chosen;
    setBackgroundColorValue(valueFromColor(chosen));
}

// Goes through closeEvent, so the settings are saved as when the window is closed by its frame.
void TFormNaL::Open1Click() { close(); }

// Returns an empty string on success and otherwise the reason, which SaveAs1Click shows. The file
// name alone selects RTF, which receives the font and text colour of the output area, or plain
// text.
QString TFormNaL::saveOutput(const QString& path) {
    const QString text = Memo1->toPlainText();
    const QByteArray bytes = isRtfFileName(path)
                                 ? rtfDocument(text, Memo1->font(), Memo1->palette().color(QPalette::Text))
                                 : plainTextDocument(text);
    return writeWholeFile(path, bytes);
}

void TFormNaL::SaveAs1Click() {
    // Calling an empty std::function would throw, so a missing one is treated like a cancelled
    // dialog.
    const QString path = askSaveFileName ? askSaveFileName() : QString();
    if (path.isEmpty()) return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const QString failure = saveOutput(path);
    // Taken off before a possible message box, which would otherwise appear under the wait cursor.
    QApplication::restoreOverrideCursor();
    if (!failure.isEmpty())
        QMessageBox::critical(this, QStringLiteral("Velquorant"),
                              QStringLiteral("Cannot save %1:\n%2").arg(QDir::toNativeSeparators(path), failure));
}

void TFormNaL::Print1Click() {
    const QString text = Memo1->toPlainText();
    const QFont font = Memo1->font();
    QPrinter printer;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The pages are counted before the dialog opens, because the dialog needs the number as the
    // upper limit of its page range.
    const int pages = outputPageCount(printer, text, font);
    QApplication::restoreOverrideCursor();

    QPrintDialog dialog(&printer, this);
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintPageRange);
    dialog.setMinMax(1, pages);
    printer.setFromTo(1, pages);
    if (dialog.exec() != QDialog::Accepted) return;
    printer.setDocName(QStringLiteral("Printing Velquorant"));
    // Everything is printed unless a range was chosen. With 12 pages and a range of 3 to 5, from
    // becomes 3 and to becomes 5; without a range they stay 1 and 12. A page number of 0 means
    // that it is not set.
    int from = 1, to = pages;
    if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
        from = printer.fromPage();
        to = printer.toPage() > 0 ? printer.toPage() : pages;
    }

    // A long job shows its progress and can be cancelled; the window stays responsive meanwhile.
    QProgressDialog progress(QStringLiteral("Printing..."), QStringLiteral("Cancel"), from - 1, to, this);
    progress.setWindowModality(Qt::WindowModal);
    // Short jobs end without the progress window ever appearing.
    progress.setMinimumDuration(500);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    printOutput(printer, text, font, Memo1->palette().color(QPalette::Text), from, to, [&](int page, int) {
        // For a window-modal progress dialog setValue also processes events, which is how a click
        // on Cancel gets noticed between pages. Printing pages 3 to 5 gives the bar a range of 2
        // to 5, so the value 3 fills one third and 5 fills it.
        progress.setValue(page);
        return !progress.wasCanceled();
    });
    QApplication::restoreOverrideCursor();
}

void TFormNaL::about1Click() {
    TFAbout about(this);
    about.exec();
}

void TFormNaL::Homepage1Click() { QDesktopServices::openUrl(QUrl(QStringLiteral(VELQUORANT_HOME_PAGE))); }

void TFormNaL::Licenseagriment1Click() {
    // A missing file is not an error worth a message: the command then does nothing.
    const QString path = licensePath();
    if (QFileInfo::exists(path)) QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

QString TFormNaL::licensePath() {
    // The path is relative to the program, so it holds for any install prefix: a program in
    // /usr/bin gives /usr/share/doc/velquorant/License.txt. cleanPath removes the "bin/.." step.
    return QDir::cleanPath(QCoreApplication::applicationDirPath() +
                           QStringLiteral("/../share/doc/velquorant/License.txt"));
}

void TFormNaL::Generate1Click() {
    // The Integers tab comes to the front without the tab handler: the output area stays as it is.
    {
        // Blocks only the tab control's own signals, and only to the end of this scope. The page
        // still changes, but PageControl1Change does not run, so the visibility is updated by hand
        // below.
        const QSignalBlocker block(PageControl1);
        PageControl1->setCurrentIndex(0);
    }
    applyTabVisibility();
    showUpdate(vq::prepareGenerate(session, listedLanguage(), listedGender()));

    TFGenerate dialog(this);
    dialog.exec();
    // After a cancel the Integers tab stays in front; switching back is not attempted.
    if (dialog.generateResult() == TFGenerate::Result::Cancelled) return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    setStatus(qs(vq::kGeneratingStatus));
    // Has to stay alive and unchanged until setMemoText returns, since fromRawData neither copies
    // nor owns the characters.
    const std::u16string text = vq::generateText(session, dialog.params(), dialog.mode(), vq::timeSeed());
    // The output area copies the text into its document; a view of it saves one more copy.
    setMemoText(QString::fromRawData(reinterpret_cast<const QChar*>(text.data()), static_cast<qsizetype>(text.size())));
    QApplication::restoreOverrideCursor();
    // Removes the message set before the generation began.
    setStatus(QString());
}

// Closing is accepted even if the settings could not be written; saveSettings only warns about
// that.
void TFormNaL::closeEvent(QCloseEvent* event) {
    FormDestroy();
    event->accept();
}

void TFormNaL::FormDestroy() {
    if (settingsSaved_) return;
    // Set before saving, because the warning in saveSettings runs its own event loop. A second
    // close during that time, and later the destructor, then return at once.
    settingsSaved_ = true;
    saveSettings();
}

bool TFormNaL::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Checked before Edit1KeyPress, as Enter also carries a character and would otherwise be
        // judged as typed input.
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        if (enter && (watched == Edit1 || watched == Edit2 || watched == Edit3 || watched == ComboBox1 ||
                      watched == ComboBox3 || watched == ComboBox4)) {
            // A default button answers Enter only inside a QDialog, so in this main window the
            // click is made here. Using click() keeps the call inside the guarded connection.
            BitBtn1->click();
            return true;
        }
        if (watched == Edit1) return Edit1KeyPress(key);
    } else if (event->type() == QEvent::FocusOut && (watched == Edit2 || watched == Edit3)) {
        // Does not return true, because the field needs the event too, for instance to stop its
        // cursor blinking.
        Edit2Exit();
    }
    return QMainWindow::eventFilter(watched, event);
}

void TFormNaL::loadSettings() {
    settingsFile_ = SettingsFile(settingsPath_);
    // Both fallbacks are copied before any field is set: setting Edit2 changes the session and, on
    // a clash, can move the decimal separator as well.
    const QString thousand = QString(QChar(session.userThousandSeparator));
    const QString decimal = QString(QChar(session.userDecimalSeparator));
    auto index = [this](std::string_view key, std::int64_t fallback, int count) {
        // A stored number outside 0 to count - 1 is replaced by the default, so a gender of -1
        // becomes 2. Otherwise the box could end up with no selection, and its index would later
        // be cast to an enum value that does not exist.
        const std::int64_t v = settingsFile_.readInteger("Combos", key, fallback);
        return static_cast<int>(v >= 0 && v < count ? v : fallback);
    };
    ComboBox1->setCurrentIndex(index("lang", kDefaultLanguage, vq::kLanguageCount));
    ComboBox3->setCurrentIndex(index("country", vq::kDefaultCountry, vq::kCountryCount));
    ComboBox4->setCurrentIndex(index("gender", kDefaultGender, vq::kGenderCount));

    QFont font(settingsFile_.readString("font", "name", QStringLiteral("Arial")));
    const std::int64_t size = settingsFile_.readInteger("font", "size", 10);
    // A size of 0 or 500 falls outside the accepted 1 to 400 and becomes 10 points.
    font.setPointSize(size >= 1 && size <= 400 ? static_cast<int>(size) : 10);
    const std::int64_t color = settingsFile_.readInteger("font", "color", kWindowTextColor);
    setOutputFont(font, static_cast<std::int32_t>(color));

    // The stored separators go through the fields' handlers, which settle a clash as for a user.
    Edit2->setText(settingsFile_.readString("separators", "thousand", thousand).left(1));
    // An empty stored value would leave the field without a separator, so the one in force before
    // the settings were read is put back.
    if (Edit2->text().isEmpty()) Edit2->setText(thousand);
    Edit3->setText(settingsFile_.readString("separators", "decimal", decimal).left(1));
    if (Edit3->text().isEmpty()) Edit3->setText(decimal);
    // setText with the text already in the field emits no textChanged, so the hint is set here
    // without relying on the handler.
    Label9->setVisible(vq::showsSpaceHint(u16(Edit2->text())));

    setBackgroundColorValue(
        static_cast<std::int32_t>(settingsFile_.readInteger("bkgrnd", "color", kWindowBackgroundColor)));

    // Setting the boxes from code did not run their handlers, so the session is built here from
    // the same indexes. Until then it does not match what the window shows.
    session.currentLanguage = vq::buildIdioma(static_cast<vq::LanguageId>(ComboBox1->currentIndex()));
    session.currentCurrency = vq::buildPais(ComboBox3->currentIndex());
    session.currentGender = static_cast<vq::Gender>(ComboBox4->currentIndex());
    Label11->setText(qs(session.currentCurrency.symbol.view()));
}

void TFormNaL::saveSettings() {
    SettingsFile& f = settingsFile_;
    // pointSize() is -1 for a font sized in pixels; 10 is then written, the same size loadSettings
    // falls back to.
    const QFont font = Memo1->font();
    // The && chain stops at the first write that fails, so the keys after it are not written and a
    // single warning covers them. The separators come from the session and not from the fields,
    // which may be empty at this moment.
    const bool written = f.writeString("Velquorant", "Copyryght", QString::fromLatin1(kNoticeText)) &&
                         f.writeInteger("Combos", "Lang", ComboBox1->currentIndex()) &&
                         f.writeInteger("Combos", "country", ComboBox3->currentIndex()) &&
                         f.writeInteger("Combos", "gender", ComboBox4->currentIndex()) &&
                         f.writeString("separators", "thousand", QString(QChar(session.userThousandSeparator))) &&
                         f.writeString("separators", "decimal", QString(QChar(session.userDecimalSeparator))) &&
                         f.writeString("font", "name", font.family()) &&
                         f.writeInteger("font", "size", font.pointSize() > 0 ? font.pointSize() : 10) &&
                         f.writeInteger("font", "color", fontColor_) && f.writeInteger("font", "charset", 0) &&
                         f.writeInteger("bkgrnd", "color", backgroundColor_);
    if (!written)
        QMessageBox::warning(this, QStringLiteral("Velquorant"),
                             QStringLiteral("Unable to write to %1").arg(QDir::toNativeSeparators(settingsPath_)));
}
