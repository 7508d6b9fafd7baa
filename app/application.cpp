#include "app/application.h"

#include <QApplication>
#include <QMessageBox>
#include <cstdio>
#include <exception>

#include "app/U_Num.h"

namespace {

void reportFatal(const QString& message) {
    std::fprintf(stderr, "velquorant: %s\n", message.toLocal8Bit().constData());
    QMessageBox::critical(nullptr, QStringLiteral("Velquorant"), message);
}

}  // namespace

std::unique_ptr<QWidget> createMainWindow() { return std::make_unique<TFormNaL>(settingsFilePath()); }

int runApplication(QApplication& app, const WindowFactory& createWindow) {
    QApplication::setApplicationName(QStringLiteral("Velquorant"));
    QApplication::setApplicationDisplayName(QStringLiteral("Velquorant"));
    std::unique_ptr<QWidget> window;
    try {
        window = createWindow();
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
