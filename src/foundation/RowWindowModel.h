#pragma once

#include <QAbstractListModel>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

// The first `limit` rows of a list model, as a list model of their own with the same roles: a card that shows
// the newest few rows of a long list makes delegates for those few only, and lifting the limit shows the rest.
// A change of the source within the window reaches the view as that change, not as a new list.
class RowWindowModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QAbstractItemModel *source READ source WRITE setSource NOTIFY sourceChanged)
    // Below 0: every row of the source.
    Q_PROPERTY(int limit READ limit WRITE setLimit NOTIFY limitChanged)
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    explicit RowWindowModel(QObject *parent = nullptr);

    [[nodiscard]] QAbstractItemModel *source() const { return m_source; }
    void setSource(QAbstractItemModel *source);
    [[nodiscard]] int limit() const { return m_limit; }
    void setLimit(int limit);
    [[nodiscard]] int count() const { return m_count; }

    [[nodiscard]] int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

signals:
    void sourceChanged();
    void limitChanged();
    void countChanged();

private:
    // How many rows of the source the window holds now.
    [[nodiscard]] int windowSize() const;
    void sourceAboutToInsert(const QModelIndex &parent, int first, int last);
    void sourceInserted(const QModelIndex &parent, int first, int last);
    void sourceAboutToRemove(const QModelIndex &parent, int first, int last);
    void sourceRemoved(const QModelIndex &parent, int first, int last);
    void sourceDataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight, const QList<int> &roles);
    // Grows or shrinks the window at its end to what the source and the limit give.
    void fitEnd();
    void beginReset();
    void endReset();

    QPointer<QAbstractItemModel> m_source;
    int m_limit = -1;
    int m_count = 0;
    // The rows of a source change that fall in the window, between its "about to" signal and its end; -1 when
    // the change lies past the window, -2 while a reset stands in for it.
    int m_pendingFirst = -1;
    int m_pendingLast = -1;
};
