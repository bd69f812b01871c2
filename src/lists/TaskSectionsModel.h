#pragma once

#include <QSortFilterProxyModel>
#include <QtQml/qqmlregistration.h>

// The tasks of a task model as a list detail shows them: the open ones, then the done ones, each in the source's
// order; the done ones drop out while `showDone` is false. A tick moves its row between the two at once. With
// `doneOnly` it holds the done ones alone, for a card that shows them apart from the open ones.
class TaskSectionsModel : public QSortFilterProxyModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool showDone READ showDone WRITE setShowDone NOTIFY showDoneChanged)
    Q_PROPERTY(bool doneOnly READ doneOnly WRITE setDoneOnly NOTIFY doneOnlyChanged)
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    explicit TaskSectionsModel(QObject *parent = nullptr);

    [[nodiscard]] bool showDone() const { return m_showDone; }
    void setShowDone(bool show);
    [[nodiscard]] bool doneOnly() const { return m_doneOnly; }
    void setDoneOnly(bool doneOnly);
    [[nodiscard]] int count() const { return rowCount(); }

    void setSourceModel(QAbstractItemModel *source) override;

signals:
    void showDoneChanged();
    void doneOnlyChanged();
    void countChanged();

protected:
    [[nodiscard]] bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;
    [[nodiscard]] bool lessThan(const QModelIndex &left, const QModelIndex &right) const override;

private:
    [[nodiscard]] bool isDone(const QModelIndex &sourceIndex) const;

    bool m_showDone = false;
    bool m_doneOnly = false;
    int m_doneRole = -1;
};
