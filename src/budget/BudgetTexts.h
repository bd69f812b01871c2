#pragma once

#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

// The budget texts that QML asks for by name (Style.everyText), worked out where the entry rows make them.
class BudgetTexts final : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit BudgetTexts(QObject *parent = nullptr);

    // "Every week", "Every 3 months"…; `count` taken as a number (1 when it is none) and at least 1; empty for a
    // word that is no rhythm.
    Q_INVOKABLE [[nodiscard]] static QString everyText(const QString &repeat, const QVariant &count);
};
