#include "app/output_file.h"

#include <QFileInfo>
#include <QSaveFile>
#include <QTextDocument>

#include "app/save_file.h"

bool isRtfFileName(const QString& path) {
    const QString name = QFileInfo(path).fileName();
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot < 0) return false;
    const QString extension = name.mid(dot);
    return extension == QStringLiteral(".rtf") || extension == QStringLiteral(".RTF");
}

namespace {

void appendEscaped(QByteArray& out, QStringView text) {
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u == u'\\' || u == u'{' || u == u'}') {
            out += '\\';
            out += static_cast<char>(u);
        } else if (u == u'\t') {
            out += "\\tab ";
        } else if (u >= 0x20 && u < 0x7F) {
            out += static_cast<char>(u);
        } else {
            // RTF takes a signed 16-bit number; "?" is what a reader without Unicode shows.
            out += "\\u";
            out += QByteArray::number(static_cast<int>(static_cast<std::int16_t>(u)));
            out += '?';
        }
    }
}

}  // namespace

QByteArray rtfDocument(const QString& text, const QFont& font, const QColor& color) {
    QByteArray out;
    out.reserve(text.size() * 2 + 256);
    out += "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1{\\fonttbl{\\f0\\fnil\\fcharset0 ";
    QString family = font.family();
    family.remove(QLatin1Char(';'));
    appendEscaped(out, family);
    out += ";}}\n{\\colortbl ;\\red" + QByteArray::number(color.red()) + "\\green" + QByteArray::number(color.green()) +
           "\\blue" + QByteArray::number(color.blue()) + ";}\n";
    const double points = font.pointSizeF() > 0 ? font.pointSizeF() : font.pixelSize() * 72.0 / 96.0;
    out += "\\pard\\plain\\f0\\cf1\\fs" + QByteArray::number(qMax(2, qRound(points * 2)));
    if (font.bold()) out += "\\b";
    if (font.italic()) out += "\\i";
    out += ' ';
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QStringView line(lines[i]);
        if (line.endsWith(QLatin1Char('\r'))) line.chop(1);
        appendEscaped(out, line);
        if (i + 1 < lines.size()) out += "\\par\n";
    }
    out += "}\n";
    return out;
}

QString documentText(const QTextDocument& document) {
    QString text = document.toRawText();
    text.replace(QChar(QChar::ParagraphSeparator), QLatin1Char('\n'));
    return text;
}

qsizetype replaceLoneSurrogates(QString& text) {
    qsizetype replaced = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            ++i;
        } else if (c.isSurrogate()) {
            text[i] = QChar(QChar::ReplacementCharacter);
            ++replaced;
        }
    }
    return replaced;
}

QByteArray plainTextDocument(const QString& text) {
    QString crlf = text;
    crlf.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    crlf.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return QByteArray("\xEF\xBB\xBF") + crlf.toUtf8();
}

QString writeWholeFile(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return file.errorString();
    const QString reason = writeAll(file, bytes.constData(), bytes.size());
    if (!reason.isEmpty()) {
        file.cancelWriting();
        return reason;
    }
    return commitSaveFile(file);
}
