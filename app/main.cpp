/*
 * Starts the application with the system locale's translations installed.
 */
#include <QApplication>
#include <QLocale>

#include "app/application.h"
#include "app/translations.h"

// Qt translators need the QApplication first.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    installTranslations(QLocale::system());
    return runApplication(app);
}
