#pragma once
// Saving the output area: an RTF document or UTF-8 text, chosen by the file name's extension, and
// always written through a temporary file that replaces the target only when it is complete.

#include <QByteArray>
#include <QColor>
#include <QFont>
#include <QString>

// Exactly ".rtf" or ".RTF" after the last dot of the file name (not of a folder) means RTF.
bool isRtfFileName(const QString& path);

// A whole RTF document with the text in the given font (name, size, colour, bold, italic), as
// vq::rtfDocument writes it; replaced, when given, is told how many characters RTF readers would
// not keep and were written as U+FFFD (C0 control characters, halves of surrogate pairs).
QByteArray rtfDocument(const QString& text, const QFont& font, const QColor& color, qsizetype* replaced = nullptr);

// The output area's text exactly as it stands: its document's raw text with the paragraph
// separators (U+2029) turned into line ends, and nothing else changed (QPlainTextEdit::toPlainText
// would turn U+00A0 into a space and U+2028 into a line end).
QString documentText(const class QTextDocument& document);

// Replaces every surrogate that is not part of a pair with U+FFFD, which neither UTF-8 nor RTF can
// carry; returns how many were replaced.
qsizetype replaceLoneSurrogates(QString& text);

// UTF-8 with a byte order mark, lines ending in CR LF.
QByteArray plainTextDocument(const QString& text);

// Writes the bytes to the path; on failure returns the reason (the old file, if any, is kept).
QString writeWholeFile(const QString& path, const QByteArray& bytes);
