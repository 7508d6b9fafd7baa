#pragma once
// Start and run of the program: the window on its settings file, an error that escapes start-up
// reported in a message box and on standard error with a non-zero exit code.

class QApplication;

int runApplication(QApplication& app);
