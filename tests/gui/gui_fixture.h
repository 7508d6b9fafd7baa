#pragma once
// What every window test needs: a settings file of its own in a temporary folder, a way to answer
// the modal message box that a command opens, a watchdog that fails a test at once when a dialog
// nobody expects opens (instead of hanging until the time-out), and the output area's text.

#include <sys/mount.h>

#include <QAbstractScrollArea>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QString>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <cerrno>
#include <cstring>
#include <functional>
#include <memory>

#include "app/main_window.h"

namespace gui {

// Registers test objects so that one main() runs them all.
std::vector<std::function<QObject*()>>& registry();
struct Register {
    explicit Register(std::function<QObject*()> make) { registry().push_back(std::move(make)); }
};

// While one of these lives, the test answers modal dialogs itself and the watchdog leaves them be.
class ExpectDialogs {
  public:
    ExpectDialogs() { ++depth(); }
    ~ExpectDialogs() { --depth(); }
    ExpectDialogs(const ExpectDialogs&) = delete;
    ExpectDialogs& operator=(const ExpectDialogs&) = delete;
    static bool active() { return depth() > 0; }

  private:
    static int& depth() {
        static int d = 0;
        return d;
    }
};

// Fails the running test with the dialog's title when a modal dialog opens that no ExpectDialogs
// announced, and closes it so that the command returns and the remaining tests run.
class UnexpectedDialogWatchdog : public QObject {
  public:
    UnexpectedDialogWatchdog() {
        timer_.setInterval(50);
        connect(&timer_, &QTimer::timeout, this, [] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal || ExpectDialogs::active()) return;
            QString what = modal->windowTitle();
            if (auto* box = qobject_cast<QMessageBox*>(modal)) what += QStringLiteral(": ") + box->text();
            QTest::qFail(qPrintable(QStringLiteral("unexpected modal dialog \"%1\"").arg(what)), __FILE__, __LINE__);
            if (auto* dialog = qobject_cast<QDialog*>(modal))
                dialog->reject();
            else
                modal->close();
        });
        timer_.start();
    }

  private:
    QTimer timer_;
};

// Answers the next modal dialog: records its text and closes it. Polls, because the dialog opens
// inside the command that the test is running.
class ModalAnswerer : public QObject {
  public:
    explicit ModalAnswerer(int button = QMessageBox::Ok) : button_(button) {
        timer_.setInterval(20);
        connect(&timer_, &QTimer::timeout, this, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal) return;
            if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                texts.push_back(box->text());
                titles.push_back(box->windowTitle());
                box->done(button_);
            } else if (auto* dialog = qobject_cast<QDialog*>(modal)) {
                texts.push_back(dialog->windowTitle());
                dialog->reject();
            }
        });
        timer_.start();
    }
    QStringList texts, titles;

  private:
    ExpectDialogs expected_;
    QTimer timer_;
    int button_;
};

// A file system of a given size of its own (tmpfs) in a temporary folder, to run the real saving
// code into a full disk. Mounting needs root (CI runs as root); otherwise mounted() is false and
// failure() says why, for the test to skip.
class SmallDisk {
  public:
    explicit SmallDisk(qint64 bytes) {
        const QByteArray options = "size=" + QByteArray::number(bytes);
        if (::mount("tmpfs", QFile::encodeName(dir_.path()).constData(), "tmpfs", 0, options.constData()) == 0)
            mounted_ = true;
        else
            failure_ = QStringLiteral("cannot mount a tmpfs: %1").arg(QString::fromLocal8Bit(std::strerror(errno)));
    }
    ~SmallDisk() {
        if (mounted_) ::umount2(QFile::encodeName(dir_.path()).constData(), MNT_DETACH);
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool mounted() const { return mounted_; }
    const QString& failure() const { return failure_; }
    QString filePath(const QString& name) const { return dir_.filePath(name); }

    // Writes a file of the given bytes (no buffering, so that the content is really on the disk).
    bool put(const QString& name, const QByteArray& bytes) const {
        QFile f(filePath(name));
        return f.open(QIODevice::WriteOnly | QIODevice::Unbuffered) && f.write(bytes) == bytes.size();
    }
    // Fills what is left of the disk with a file named "filler".
    void fill() const {
        QFile f(filePath(QStringLiteral("filler")));
        if (!f.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return;
        const QByteArray block(512, 'x');
        while (f.write(block) == block.size()) {
        }
        const QByteArray byte(1, 'x');
        while (f.write(byte) == 1) {
        }
    }

  private:
    QTemporaryDir dir_;
    bool mounted_ = false;
    QString failure_;
};

inline QString memoText(const MainWindow& w) { return w.outputArea->toPlainText(); }

// Shown windows for a test, each with a settings file of its own in a temporary folder: a first
// start every time, or a later one on a path opened before.
class FreshWindows {
  public:
    QString freshSettingsPath() { return dir_.filePath(QStringLiteral("s%1/velquorant.INI").arg(++counter_)); }
    std::unique_ptr<MainWindow> window(const QString& path) {
        QDir().mkpath(QFileInfo(path).absolutePath());
        auto w = std::make_unique<MainWindow>(path);
        w->show();
        return w;
    }
    std::unique_ptr<MainWindow> window() { return window(freshSettingsPath()); }

  protected:
    QTemporaryDir dir_;

  private:
    int counter_ = 0;
};

// A choice in a list as the user makes it: the entry, and the signal the window acts on.
inline void choose(QComboBox* box, int index) {
    box->setCurrentIndex(index);
    emit box->activated(index);
}

inline void typeAndTranslate(MainWindow& w, const QString& text) {
    w.numberInput->setText(text);
    w.translateButton->click();
}

// The first shown control of the window that is cut off: not wholly inside the window, or smaller
// than it needs to show itself (a caption cut short); empty when every one is whole.
inline QString cutOffControl(const QWidget& window) {
    for (const QWidget* w : window.findChildren<QWidget*>()) {
        if (!w->isVisible() || w->isWindow()) continue;
        const QRect inWindow(w->mapTo(&window, QPoint()), w->size());
        const QString name =
            w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
        if (!window.rect().contains(inWindow))
            return QStringLiteral("%1 at %2,%3 %4x%5 outside the window")
                .arg(name)
                .arg(inWindow.x())
                .arg(inWindow.y())
                .arg(inWindow.width())
                .arg(inWindow.height());
        // What it needs to show itself, as far as it may grow at all. A scroll area shows any part
        // of its contents, so only its place is checked.
        bool scrolled = false;
        for (const QWidget* a = w; a && a != &window; a = a->parentWidget())
            scrolled = scrolled || qobject_cast<const QAbstractScrollArea*>(a) != nullptr;
        if (scrolled) continue;
        const QSize needed = w->minimumSizeHint().boundedTo(w->maximumSize());
        if (needed.isValid() && (w->width() < needed.width() || w->height() < needed.height()))
            return QStringLiteral("%1 %2x%3, needs %4x%5")
                .arg(name)
                .arg(w->width())
                .arg(w->height())
                .arg(needed.width())
                .arg(needed.height());
    }
    return {};
}

}  // namespace gui
