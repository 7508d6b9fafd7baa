/*
 * Builds a fixed-size dialog from absolutely placed widgets and opens the user's mail program when
 * the address label is clicked. A QLabel has no clicked signal, so the dialog installs itself as
 * that label's event filter and turns a mouse release into a call of Label3Click. The URL that is
 * opened comes from mailLink.
 */
#include "app/U_About.h"

#include <QDesktopServices>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QUrl>

#include "velquorant/version.h"

namespace {

// Sizes are in pixels, not points, so the text keeps its proportion to the pixel coordinates used
// for the widgets.
QFont arial(int pixels, bool bold = false, bool italic = false) {
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(pixels);
    f.setBold(bold);
    f.setItalic(italic);
    return f;
}

}  // namespace

QString TFAbout::versionLine() {
    return QStringLiteral("Velquorant %1.%2").arg(VELQUORANT_VERSION_MAJOR).arg(VELQUORANT_VERSION_MINOR);
}

QString TFAbout::mailLink() {
    // QStringLiteral takes only a string literal, so VELQUORANT_SUPPORT_MAIL has to be a macro
    // that expands to one.
    return QStringLiteral("mailto:") + QStringLiteral(VELQUORANT_SUPPORT_MAIL) + QStringLiteral("?subject=Velquorant");
}

TFAbout::TFAbout(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FAbout"));
    setWindowTitle(QStringLiteral("About Velquorant"));
    setFixedSize(386, 228);
    setFont(arial(11));
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
    setAutoFillBackground(true);

    Bevel1 = new QFrame(this);
    Bevel1->setObjectName(QStringLiteral("Bevel1"));
    Bevel1->setFrameShape(QFrame::Box);
    Bevel1->setFrameShadow(QFrame::Sunken);
    Bevel1->setGeometry(6, 6, 151, 177);
    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(8, 8, 146, 172);
    Image1->setAlignment(Qt::AlignCenter);
    Image1->setPixmap(QPixmap(QStringLiteral(":/velquorant/velquorant-128.png")));

    auto text = [this](const QString& caption, int x, int y, const char* name, const QFont& font) {
        auto* l = new QLabel(caption, this);
        l->setObjectName(QString::fromLatin1(name));
        l->setFont(font);
        l->move(x, y);
        // No layout manages the labels, so each is sized here, after its font is set, because the
        // font decides the width.
        l->adjustSize();
        return l;
    };
    Label1 = text(versionLine(), 182, 14, "Label1", arial(16, true, true));
    Label8 = text(QStringLiteral("Universal numbers' translator"), 182, 35, "Label8", arial(11));
    Label2 = text(QStringLiteral("Copyright \u00A9 The Velquorant developers"), 182, 62, "Label2", arial(11));
    QFont link = arial(11);
    link.setUnderline(true);
    // From x = 231 there are 386 - 8 - 231 = 147 pixels for the address. One 160 pixels wide is
    // moved to 218 below, and it is never put left of 182, where the other labels start.
    Label3 = text(QStringLiteral(VELQUORANT_SUPPORT_MAIL), 231, 78, "Label3", link);
    QPalette blue = Label3->palette();
    blue.setColor(QPalette::WindowText, Qt::blue);
    Label3->setPalette(blue);
    Label3->setCursor(Qt::PointingHandCursor);
    // A long address moves left rather than run off the box.
    if (Label3->x() + Label3->width() > width() - 8) Label3->move(qMax(182, width() - 8 - Label3->width()), 78);
    Label3->installEventFilter(this);

    Button1 = new QPushButton(QStringLiteral("Ok"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(291, 186, 77, 24);
    Button1->setDefault(true);
    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
}

void TFAbout::Label3Click() { QDesktopServices::openUrl(QUrl(mailLink())); }

bool TFAbout::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Label3 && event->type() == QEvent::MouseButtonRelease) {
        Label3Click();
        // The release is used up here; the label's other events go on to the base class.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}
