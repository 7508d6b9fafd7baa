#include "app/application.h"

#include <QApplication>
#include <QMessageBox>
#include <cstdio>
#include <exception>
#include <memory>

#include "app/U_Num.h"

int runApplication(QApplication& app) {
    QApplication::setApplicationName(QStringLiteral("Velquorant"));
    QApplication::setApplicationDisplayName(QStringLiteral("Velquorant"));
    std::unique_ptr<TFormNaL> window;
    try {
        window = std::make_unique<TFormNaL>(settingsFilePath());
        window->show();
    } catch (const std::exception& e) {
        const QString message = QString::fromLocal8Bit(e.what());
        std::fprintf(stderr, "velquorant: %s\n", message.toLocal8Bit().constData());
        QMessageBox::critical(nullptr, QStringLiteral("Velquorant"), message);
        return 1;
    }
    try {
        return app.exec();
    } catch (const std::exception& e) {
        // Handlers report their own errors; one that still escapes ends the program cleanly.
        std::fprintf(stderr, "velquorant: %s\n", e.what());
        QMessageBox::critical(nullptr, QStringLiteral("Velquorant"), QString::fromLocal8Bit(e.what()));
        return 1;
    }
}
