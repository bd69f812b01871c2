#include "spaces/DocumentFormatter.h"

#include "foundation/LinkOpener.h"

#include <QTextCharFormat>
#include <QTextDocument>
#include <QTextList>
#include <QUrl>

DocumentFormatter::DocumentFormatter(QObject *parent)
    : QObject(parent)
{
}

void DocumentFormatter::setDocument(QQuickTextDocument *document)
{
    if (document == m_document.data())
        return;
    m_document = document;
    emit documentChanged();
    emit formatChanged();
}

// The three positions always notify, so that every cursor move of the editor refreshes the bar.
void DocumentFormatter::setCursorPosition(int position)
{
    m_cursorPosition = position;
    emit formatChanged();
}

void DocumentFormatter::setSelectionStart(int position)
{
    m_selectionStart = position;
    emit formatChanged();
}

void DocumentFormatter::setSelectionEnd(int position)
{
    m_selectionEnd = position;
    emit formatChanged();
}

QTextCursor DocumentFormatter::workingCursor() const
{
    QTextDocument *text = m_document ? m_document->textDocument() : nullptr;
    if (!text)
        return {};
    const int highest = qMax(0, text->characterCount() - 1);
    const auto clamp = [highest](int position) { return qBound(0, position, highest); };
    QTextCursor cursor(text);
    if (m_selectionStart < m_selectionEnd) {
        cursor.setPosition(clamp(m_selectionStart));
        cursor.setPosition(clamp(m_selectionEnd), QTextCursor::KeepAnchor);
    } else {
        cursor.setPosition(clamp(m_cursorPosition));
    }
    return cursor;
}

bool DocumentFormatter::bold() const
{
    const QTextCursor cursor = workingCursor();
    if (cursor.isNull())
        return false;
    const QTextCharFormat format = cursor.charFormat();
    return format.hasProperty(QTextFormat::FontWeight) && format.fontWeight() > 500;
}

bool DocumentFormatter::italic() const
{
    const QTextCursor cursor = workingCursor();
    return !cursor.isNull() && cursor.charFormat().fontItalic();
}

bool DocumentFormatter::underline() const
{
    const QTextCursor cursor = workingCursor();
    return !cursor.isNull() && cursor.charFormat().fontUnderline();
}

bool DocumentFormatter::list() const
{
    const QTextCursor cursor = workingCursor();
    return !cursor.isNull() && cursor.currentList() != nullptr;
}

void DocumentFormatter::toggleBold()
{
    QTextCharFormat format;
    format.setFontWeight(bold() ? QFont::Normal : QFont::Bold);
    mergeIntoWord(format);
}

void DocumentFormatter::toggleItalic()
{
    QTextCharFormat format;
    format.setFontItalic(!italic());
    mergeIntoWord(format);
}

void DocumentFormatter::toggleUnderline()
{
    QTextCharFormat format;
    format.setUnderlineStyle(underline() ? QTextCharFormat::NoUnderline : QTextCharFormat::SingleUnderline);
    mergeIntoWord(format);
}

// Without a selection the word under the cursor takes the format; every other property of the text stays.
void DocumentFormatter::mergeIntoWord(const QTextCharFormat &format)
{
    QTextCursor cursor = workingCursor();
    if (cursor.isNull())
        return;
    if (!cursor.hasSelection())
        cursor.select(QTextCursor::WordUnderCursor);
    cursor.mergeCharFormat(format);
    emit formatChanged();
}

void DocumentFormatter::toggleList()
{
    QTextCursor cursor = workingCursor();
    if (cursor.isNull())
        return;
    if (QTextList *current = cursor.currentList()) {
        current->remove(cursor.block());
        QTextBlockFormat format = cursor.blockFormat();
        format.setIndent(0);
        cursor.setBlockFormat(format);
    } else {
        cursor.createList(QTextListFormat::ListDisc);
    }
    emit formatChanged();
}

namespace {

// A document that never loads what its HTML refers to: no image, style sheet or file is read, nothing fetched.
class ClosedDocument final : public QTextDocument
{
public:
    ClosedDocument() { setResourceProvider([](const QUrl &) { return QVariant(); }); }

protected:
    QVariant loadResource(int, const QUrl &) override { return {}; }
};

// What the note format keeps of a piece of text.
struct Run
{
    bool bold = false;
    bool italic = false;
    bool underline = false;
    QString href;
    QString text;

    [[nodiscard]] bool sameLook(const Run &other) const
    {
        return bold == other.bold && italic == other.italic && underline == other.underline && href == other.href;
    }
};

QString allowedHref(const QTextCharFormat &format)
{
    if (!format.isAnchor())
        return {};
    const QUrl url(format.anchorHref().trimmed(), QUrl::StrictMode);
    return LinkOpener::allows(url) ? url.toString(QUrl::FullyEncoded) : QString();
}

QList<Run> runsOf(const QTextBlock &block)
{
    QList<Run> runs;
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        const QTextCharFormat format = fragment.charFormat();
        Run run;
        run.href = allowedHref(format);
        run.bold = format.hasProperty(QTextFormat::FontWeight) && format.fontWeight() > 500;
        run.italic = format.fontItalic();
        // The parser underlines every anchor, also one whose link is dropped; links are drawn underlined anyway.
        run.underline = !format.isAnchor() && format.fontUnderline();
        // Images and other embedded objects stand in the text as one replacement character each.
        run.text = fragment.text().remove(QChar::ObjectReplacementCharacter);
        if (run.text.isEmpty())
            continue;
        if (!runs.isEmpty() && runs.last().sameLook(run))
            runs.last().text += run.text;
        else
            runs.append(run);
    }
    return runs;
}

// Spaces that HTML would fold away (a second one in a row, one at either end of a line) are written as no-break
// spaces, so that the text reads back as it was.
QString escapedText(const QString &text, QChar &previous, bool lineEndsAfter)
{
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        QChar c = text.at(i);
        if (c == QLatin1Char('\t'))
            c = QLatin1Char(' ');
        if (c == QChar::LineSeparator || c == QChar::ParagraphSeparator || c == QLatin1Char('\n')) {
            out += QStringLiteral("<br>");
            previous = QChar::LineSeparator;
            continue;
        }
        const bool lastOfLine = i + 1 == text.size() ? lineEndsAfter
                                                     : text.at(i + 1) == QChar::LineSeparator
                                                           || text.at(i + 1) == QLatin1Char('\n');
        if (c == QChar::Nbsp
            || (c == QLatin1Char(' ')
                && (previous.isNull() || previous == QLatin1Char(' ') || previous == QChar::Nbsp
                    || previous == QChar::LineSeparator || lastOfLine))) {
            out += QStringLiteral("&nbsp;");
            previous = QChar::Nbsp;
            continue;
        }
        out += QString(c).toHtmlEscaped();
        previous = c;
    }
    return out;
}

QString blockHtml(const QTextBlock &block)
{
    const QList<Run> runs = runsOf(block);
    QString out;
    QChar previous;
    for (qsizetype i = 0; i < runs.size(); ++i) {
        const Run &run = runs.at(i);
        QString text = escapedText(run.text, previous, i + 1 == runs.size());
        if (run.underline)
            text = QStringLiteral("<u>%1</u>").arg(text);
        if (run.italic)
            text = QStringLiteral("<i>%1</i>").arg(text);
        if (run.bold)
            text = QStringLiteral("<b>%1</b>").arg(text);
        if (!run.href.isEmpty())
            text = QStringLiteral("<a href=\"%1\">%2</a>").arg(run.href.toHtmlEscaped(), text);
        out += text;
    }
    return out;
}

} // namespace

QString DocumentFormatter::sanitize(const QString &html)
{
    ClosedDocument document;
    document.setHtml(html);
    if (document.toPlainText().remove(QChar::ObjectReplacementCharacter).trimmed().isEmpty())
        return {};
    QString out;
    // Empty paragraphs are written only between text, so that leading and trailing ones are dropped. An empty
    // paragraph needs its marker: the parser drops a bare <p></p>, and <p><br></p> would be two lines high.
    QString pendingEmpty;
    int depth = 0;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QString inner = blockHtml(block);
        const QTextList *list = block.textList();
        const int level = list ? qMax(1, list->format().indent()) : 0;
        if (!list && inner.isEmpty()) {
            if (!out.isEmpty())
                pendingEmpty += QStringLiteral("<p style=\"-qt-paragraph-type:empty\"><br></p>");
            continue;
        }
        // Close the list levels deeper than this block's; a paragraph, empty or not, closes them all.
        for (const int keep = pendingEmpty.isEmpty() ? level : 0; depth > keep; --depth)
            out += QStringLiteral("</li></ul>");
        out += pendingEmpty;
        pendingEmpty.clear();
        if (level == 0) {
            out += QStringLiteral("<p>%1</p>").arg(inner);
            continue;
        }
        if (depth == level)
            out += QStringLiteral("</li>");
        for (; depth < level; ++depth)
            out += QStringLiteral("<ul>");
        out += QStringLiteral("<li>") + inner;
    }
    for (; depth > 0; --depth)
        out += QStringLiteral("</li></ul>");
    return out;
}
