/*
 * Builds a small dialog with fixed contents: a framed picture at the left, lines of text beside it
 * and one button that accepts. The constructor gives each widget a parent inside the dialog, so Qt
 * deletes them together, and passes its design lengths through one scale factor taken from the
 * desktop font. The address is a plain label made to act as a link: the dialog installs itself as
 * the label's event filter, and a mouse release there leads through writeMail to the desktop's
 * mail handler.
 */
#include "app/about_dialog.h"

#include <QDesktopServices>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

#include "app/window_place.h"
#include "velquorant/version.h"

namespace {

// Sizes are in pixels, not points, so that text grows by the same factor as the lengths around it;
// callers pass a value that is already scaled.
QFont arial(int pixels, bool bold = false, bool italic = false) {
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(pixels);
    f.setBold(bold);
    f.setItalic(italic);
    return f;
}

}  // namespace

QString AboutDialog::versionLine() {
    return QStringLiteral("Velquorant %1.%2").arg(VELQUORANT_VERSION_MAJOR).arg(VELQUORANT_VERSION_MINOR);
}

QString AboutDialog::mailLink() {
    return QStringLiteral("mailto:") + QStringLiteral(VELQUORANT_SUPPORT_MAIL) + QStringLiteral("?subject=Velquorant");
}

AboutDialog::AboutDialog(QWidget* parent) : QDialog(parent) {
    const double scale = desktopFontScale();
    auto px = [scale](int designPixels) { return scaledPixels(designPixels, scale); };
    setObjectName(QStringLiteral("AboutDialog"));
    setWindowTitle(tr("About Velquorant"));
    setFont(arial(px(11)));
    // The palette is a copy, so the new colour takes effect only once it is set back on the
    // dialog.
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
    setAutoFillBackground(true);

    pictureFrame = new QFrame(this);
    pictureFrame->setObjectName(QStringLiteral("pictureFrame"));
    pictureFrame->setFrameShape(QFrame::Box);
    pictureFrame->setFrameShadow(QFrame::Sunken);
    pictureFrame->setFixedSize(px(151), px(177));
    picture = new QLabel(pictureFrame);
    picture->setObjectName(QStringLiteral("picture"));
    picture->setAlignment(Qt::AlignCenter);
    // The icon drawn from the largest picture the screen's pixel density asks for.
    QIcon icon;
    for (int size : {128, 256}) icon.addFile(QStringLiteral(":/velquorant/velquorant-%1.png").arg(size));
    // The size is in logical pixels: 128 of them at a pixel ratio of 2 are 256 real ones, which
    // the larger file supplies without blurring.
    picture->setPixmap(icon.pixmap(QSize(px(128), px(128)), devicePixelRatioF()));
    auto* frameLayout = new QVBoxLayout(pictureFrame);
    frameLayout->setContentsMargins(2, 2, 2, 2);
    frameLayout->addWidget(picture);

    auto text = [this](const QString& caption, const char* name, const QFont& font) {
        auto* l = new QLabel(caption, this);
        l->setObjectName(QString::fromLatin1(name));
        l->setFont(font);
        return l;
    };
    versionLabel = text(versionLine(), "versionLabel", arial(px(16), true, true));
    purposeLabel = text(tr("Universal numbers' translator"), "purposeLabel", arial(px(11)));
    copyrightLabel = text(tr("Copyright \u00A9 The Velquorant developers"), "copyrightLabel", arial(px(11)));
    QFont link = arial(px(11));
    link.setUnderline(true);
    mailLabel = text(QStringLiteral(VELQUORANT_SUPPORT_MAIL), "mailLabel", link);
    QPalette blue = mailLabel->palette();
    blue.setColor(QPalette::WindowText, Qt::blue);
    mailLabel->setPalette(blue);
    mailLabel->setCursor(Qt::PointingHandCursor);
    mailLabel->setAccessibleName(tr("Write to %1").arg(QStringLiteral(VELQUORANT_SUPPORT_MAIL)));
    // QLabel has no clicked signal, so the release is caught in eventFilter instead.
    mailLabel->installEventFilter(this);

    okButton = new QPushButton(tr("&Ok"), this);
    okButton->setObjectName(QStringLiteral("okButton"));
    // The hint keeps a longer translated caption from being cut when it needs more than the design
    // size.
    okButton->setMinimumSize(QSize(px(77), px(24)).expandedTo(okButton->minimumSizeHint()));
    okButton->setDefault(true);
    connect(okButton, &QPushButton::clicked, this, &QDialog::accept);

    // The picture at the left; beside it the name and version, the purpose, the copyright and the
    // address indented under it; the button at the bottom right.
    auto* texts = new QVBoxLayout;
    texts->setSpacing(0);
    texts->setContentsMargins(px(19), px(8), 0, 0);
    texts->addWidget(versionLabel);
    texts->addSpacing(px(2));
    texts->addWidget(purposeLabel);
    texts->addSpacing(px(12));
    texts->addWidget(copyrightLabel);
    auto* mailRow = new QHBoxLayout;
    mailRow->addSpacing(px(49));
    mailRow->addWidget(mailLabel);
    // The stretch takes the spare width, so the label, and with it the hand cursor and the
    // clickable area, stays about as wide as its text.
    mailRow->addStretch(1);
    texts->addLayout(mailRow);
    texts->addStretch(1);
    auto* top = new QHBoxLayout;
    top->setSpacing(0);
    top->addWidget(pictureFrame, 0, Qt::AlignTop);
    top->addLayout(texts, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch(1);
    bottom->addWidget(okButton);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(px(6), px(6), px(18), px(14));
    layout->setSpacing(px(3));
    layout->addLayout(top, 1);
    layout->addLayout(bottom);
    resize(QSize(px(386), px(228)).expandedTo(minimumSizeHint()));
}

void AboutDialog::writeMail() { QDesktopServices::openUrl(QUrl(mailLink())); }

bool AboutDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == mailLabel && event->type() == QEvent::MouseButtonRelease) {
        writeMail();
        // Returning true ends the event here; everything else goes on to QDialog.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}
