#include "app/application.h"

#include <sys/socket.h>
#include <unistd.h>

#include <QApplication>
#include <QMessageBox>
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
// are written. The handler only writes a byte to a socket; the event loop does the rest.
int signalSocket[2] = {-1, -1};

extern "C" void onTerminationSignal(int) {
    const char byte = 1;
    [[maybe_unused]] const auto written = ::write(signalSocket[0], &byte, 1);
}

void closeOnTerminationSignals(QWidget* window) {
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, signalSocket) != 0) return;
    auto* notifier = new QSocketNotifier(signalSocket[1], QSocketNotifier::Read, window);
    QObject::connect(notifier, &QSocketNotifier::activated, window, [window, notifier] {
        char byte;
        [[maybe_unused]] const auto read = ::read(signalSocket[1], &byte, 1);
        notifier->setEnabled(false);
        window->close();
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
    std::unique_ptr<QWidget> window;
    try {
        window = createWindow();
        window->show();
        closeOnTerminationSignals(window.get());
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
