// Runs the window test suites on the offscreen platform (unless a display is asked for), each with
// settings files in its own temporary folder. With a suite's name as the first argument only that
// suite runs, so that each one is its own test entry; further arguments go to Qt Test.

#include <QApplication>
#include <QtTest>
#include <cstring>
#include <vector>

#include "gui_fixture.h"

namespace gui {
std::vector<std::function<QObject*()>>& registry() {
    static std::vector<std::function<QObject*()>> r;
    return r;
}
}  // namespace gui

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const char* only = argc > 1 && argv[1][0] != '-' ? argv[1] : nullptr;
    std::vector<char*> args(argv, argv + argc);
    if (only) args.erase(args.begin() + 1);

    gui::UnexpectedDialogWatchdog watchdog;
    int failures = 0, ran = 0;
    for (const auto& make : gui::registry()) {
        std::unique_ptr<QObject> suite(make());
        if (only && std::strcmp(suite->metaObject()->className(), only) != 0) continue;
        ++ran;
        failures += QTest::qExec(suite.get(), static_cast<int>(args.size()), args.data());
    }
    if (ran == 0) {
        std::fprintf(stderr, "gui_tests: no suite named \"%s\"\n", only ? only : "");
        return 2;
    }
    return failures == 0 ? 0 : 1;
}
