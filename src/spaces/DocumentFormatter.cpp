#include "spaces/DocumentFormatter.h"

#include <QTextCharFormat>
#include <QTextDocument>
#include <QTextList>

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
