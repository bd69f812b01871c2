#pragma once

#include <QAbstractListModel>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

// A list model laid out in rows of `columns` items, so a ListView can show a long list as a grid of cards whose
// rows are as tall as their tallest card and only the rows on screen exist. A row's "cells" role holds the
// source's roles of its items by role name; a change of the source's order changes the rows from its first
// moved item on, and the row count follows at the end, so the view keeps its place. `roles` names the source's
// roles a cell carries (all of them while it is empty): every cell is handed to QML whole when its row is made.
class GridRowsModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QAbstractItemModel *sourceModel READ sourceModel WRITE setSourceModel NOTIFY sourceModelChanged)
    Q_PROPERTY(int columns READ columns WRITE setColumns NOTIFY columnsChanged)
    Q_PROPERTY(QStringList roles READ roles WRITE setRoles NOTIFY rolesChanged)

public:
    enum Roles { CellsRole = Qt::UserRole + 1 };
    Q_ENUM(Roles)

    explicit GridRowsModel(QObject *parent = nullptr);

    [[nodiscard]] QAbstractItemModel *sourceModel() const { return m_source; }
    void setSourceModel(QAbstractItemModel *source);
    [[nodiscard]] int columns() const { return m_columns; }
    void setColumns(int columns);
    [[nodiscard]] QStringList roles() const { return m_roles; }
    void setRoles(const QStringList &roles);

    [[nodiscard]] int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

signals:
    void sourceModelChanged();
    void columnsChanged();
    void rolesChanged();

private:
    [[nodiscard]] int rowsFor(int items) const;
    [[nodiscard]] QVariantMap cellAt(int sourceRow) const;
    void rebuild();
    void sourceItemsChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight);
    void sourceOrderChangedFrom(int sourceRow);

    QPointer<QAbstractItemModel> m_source;
    QStringList m_roles;
    // The source's roles that go into a cell, by number.
    QHash<int, QByteArray> m_sourceRoles;
    int m_columns = 1;
    int m_rows = 0;
};
