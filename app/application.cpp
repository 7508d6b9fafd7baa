#include "app/application.h"

#include <sys/socket.h>
#include <unistd.h>

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPointer>
#include <QSocketNotifier>
#include <csignal>
#include <cstdio>
#include <exception>

#include "app/main_window.h"

namespace {

void reportFatal(const QString& message) {
    std::fprintf(stderr, "velquorant: %s\n", message.toLocal8Bit().constData());
    QMessageBox::critical(nullptr, QStringLiteral("Velquorant"), message);
}

// A logout, a closed terminal or a kill: the window closes as through File > Close, so the settings
// are written. The handler only writes a byte to a socket; the event loop does the rest. It is in
// place before the window is made, so that a signal while start-up waits (a message box about the
// stored separators) is not fatal: the box is dismissed and the window closes as soon as it exists.
int signalSocket[2] = {-1, -1};

extern "C" void onTerminationSignal(int) {
    const char byte = 1;
    [[maybe_unused]] const auto written = ::write(signalSocket[0], &byte, 1);
}

struct CloseRequest {
    QPointer<QWidget> window;
    bool requested = false;
};

void handleTerminationSignals(QApplication& app, CloseRequest& request) {
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, signalSocket) != 0) return;
    auto* notifier = new QSocketNotifier(signalSocket[1], QSocketNotifier::Read, &app);
    QObject::connect(notifier, &QSocketNotifier::activated, &app, [&request] {
        char byte;
        [[maybe_unused]] const auto read = ::read(signalSocket[1], &byte, 1);
        request.requested = true;
        // A modal dialog (start-up's message box, a file dialog) waits for the user: no longer.
        if (QWidget* modal = QApplication::activeModalWidget()) {
            if (auto* dialog = qobject_cast<QDialog*>(modal))
                dialog->reject();
            else
                modal->close();
        }
        if (request.window) request.window->close();
    });
    struct sigaction action = {};
    action.sa_handler = onTerminationSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int sig : {SIGTERM, SIGINT, SIGHUP}) sigaction(sig, &action, nullptr);
}

}  // namespace

std::unique_ptr<QWidget> createMainWindow() { return std::make_unique<MainWindow>(settingsFilePath()); }

int runApplication(QApplication& app, const WindowFactory& createWindow) {
    QApplication::setApplicationName(QStringLiteral("Velquorant"));
    QApplication::setApplicationDisplayName(QStringLiteral("Velquorant"));
    static CloseRequest request;
    handleTerminationSignals(app, request);
    std::unique_ptr<QWidget> window;
    try {
        window = createWindow();
        request.window = window.get();
        if (request.requested) {
            window->close();  // a signal came while the window was being made
            return 0;
        }
        window->show();
    } catch (const std::exception& e) {
        reportFatal(QString::fromLocal8Bit(e.what()));
        return 1;
    }
    try {
        return app.exec();
    } catch (const std::exception& e) {
        // Handlers report their own errors; one that still escapes ends the program, not silently.
        reportFatal(QString::fromLocal8Bit(e.what()));
        return 1;
    }
}
