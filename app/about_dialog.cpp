#include "app/about_dialog.h"

#include <QDesktopServices>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QUrl>

#include "velquorant/version.h"

namespace {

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
    setObjectName(QStringLiteral("AboutDialog"));
    setWindowTitle(QStringLiteral("About Velquorant"));
    setFixedSize(386, 228);
    setFont(arial(11));
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
    setAutoFillBackground(true);

    pictureFrame = new QFrame(this);
    pictureFrame->setObjectName(QStringLiteral("pictureFrame"));
    pictureFrame->setFrameShape(QFrame::Box);
    pictureFrame->setFrameShadow(QFrame::Sunken);
    pictureFrame->setGeometry(6, 6, 151, 177);
    picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("picture"));
    picture->setGeometry(8, 8, 146, 172);
    picture->setAlignment(Qt::AlignCenter);
    picture->setPixmap(QPixmap(QStringLiteral(":/velquorant/velquorant-128.png")));

    auto text = [this](const QString& caption, int x, int y, const char* name, const QFont& font) {
        auto* l = new QLabel(caption, this);
        l->setObjectName(QString::fromLatin1(name));
        l->setFont(font);
        l->move(x, y);
        l->adjustSize();
        return l;
    };
    versionLabel = text(versionLine(), 182, 14, "versionLabel", arial(16, true, true));
    purposeLabel = text(QStringLiteral("Universal numbers' translator"), 182, 35, "purposeLabel", arial(11));
    copyrightLabel =
        text(QStringLiteral("Copyright \u00A9 The Velquorant developers"), 182, 62, "copyrightLabel", arial(11));
    QFont link = arial(11);
    link.setUnderline(true);
    mailLabel = text(QStringLiteral(VELQUORANT_SUPPORT_MAIL), 231, 78, "mailLabel", link);
    QPalette blue = mailLabel->palette();
    blue.setColor(QPalette::WindowText, Qt::blue);
    mailLabel->setPalette(blue);
    mailLabel->setCursor(Qt::PointingHandCursor);
    // A long address moves left rather than run off the box.
    if (mailLabel->x() + mailLabel->width() > width() - 8)
        mailLabel->move(qMax(182, width() - 8 - mailLabel->width()), 78);
    mailLabel->installEventFilter(this);

    okButton = new QPushButton(QStringLiteral("Ok"), this);
    okButton->setObjectName(QStringLiteral("okButton"));
    okButton->setGeometry(291, 186, 77, 24);
    okButton->setDefault(true);
    connect(okButton, &QPushButton::clicked, this, &QDialog::accept);
}

void AboutDialog::writeMail() { QDesktopServices::openUrl(QUrl(mailLink())); }

bool AboutDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == mailLabel && event->type() == QEvent::MouseButtonRelease) {
        writeMail();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}
