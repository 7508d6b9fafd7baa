#pragma once
// What every window test needs: a settings file of its own in a temporary folder, a way to answer
// the modal message box that a command opens, and the output area's text.

#include <QApplication>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QString>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <memory>

#include "app/main_window.h"

namespace gui {

// Registers test objects so that one main() runs them all.
std::vector<std::function<QObject*()>>& registry();
struct Register {
    explicit Register(std::function<QObject*()> make) { registry().push_back(std::move(make)); }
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
    QTimer timer_;
    int button_;
};

inline QString memoText(const MainWindow& w) { return w.outputArea->toPlainText(); }

}  // namespace gui
