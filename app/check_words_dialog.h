#pragma once
// Tools > Check words: a number and pasted words, checked against each other in the window's
// language and gender (or its country, on the Currency tab) as the user types. The dialog shows
// what vq::checkWords decides: whether they agree, and if not the words the number needs with the
// first difference marked, and the number the words say or where they stop making sense.

#include <QDialog>
#include <QString>
#include <thread>

#include "engine/session.h"
#include "reader/word_check.h"

class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QTextEdit;

class CheckWordsDialog : public QDialog {
    Q_OBJECT

  public:
    // session: the window's state as the dialog opens; the dialog keeps a copy and changes nothing.
    explicit CheckWordsDialog(const vq::Session& session, QWidget* parent = nullptr);
    ~CheckWordsDialog() override;

    QLabel *contextLabel, *numberLabel, *wordsLabel, *verdictLabel, *neededLabel;
    QLineEdit* numberField;
    QPlainTextEdit* wordsField;
    QTextEdit* neededView;  // read-only: the words the number needs, the first difference marked
    QDialogButtonBox* buttons;

    // Checks the two fields again and shows the result; called on every edit.
    void check();
    const vq::WordCheck& result() const { return result_; }

    // What the verdict line says for a result (the number's and the words' texts as shown).
    static QString verdictText(const vq::WordCheck& result, const QString& words);
    // "feminine", "masculine" or "neuter", as the dialog names the gender.
    static QString genderName(vq::Gender gender);

  private:
    void showNeededWords();
    void markWords();

    vq::Session session_;
    vq::WordCheck result_;
    // Learns the words of the language (the country) while the user types or pastes: the first
    // check in a language would otherwise hold the window for a moment.
    std::thread learner_;
};
