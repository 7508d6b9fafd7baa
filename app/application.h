#pragma once
// Start and run of the program: the window on its settings file; an error that escapes start-up is
// reported in a message box and on standard error, and the program ends with exit code 1.

#include <QWidget>
#include <functional>
#include <memory>

class QApplication;

using WindowFactory = std::function<std::unique_ptr<QWidget>()>;

// The main window on the user's settings file.
std::unique_ptr<QWidget> createMainWindow();

int runApplication(QApplication& app, const WindowFactory& createWindow = createMainWindow);
