#pragma once

#include <QAbstractListModel>
#include <QColor>
#include <QList>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include "foundation/ListStore.h"

class DatabaseManager;

// One person the user shares things with; records refer to people by id only.
struct Member
{
    int id = 0;
    QString name;
    QString initials;
    QColor tint;
    bool hidden = false; // removed by the user, kept so old records still resolve the name
};

// The people list, kept in table "members" and saved at once on every edit; a save writes only the rows that
// changed. Member 0 is the user.
class MemberModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    Q_PROPERTY(int currentUserId READ currentUserId CONSTANT)
    Q_PROPERTY(int idLimit READ idLimit NOTIFY countChanged)
    Q_PROPERTY(int revision READ revision NOTIFY revisionChanged)

public:
    enum Role { MemberIdRole = Qt::UserRole + 1, NameRole, InitialsRole, TintRole };
    Q_ENUM(Role)

    explicit MemberModel(QObject *parent = nullptr);

    [[nodiscard]] int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

    [[nodiscard]] int count() const;
    [[nodiscard]] int currentUserId() const { return 0; }
    [[nodiscard]] int idLimit() const;
    // Every member id, hidden members included, ascending.
    [[nodiscard]] QList<int> ids() const;
    [[nodiscard]] int revision() const { return m_revision; }

    Q_INVOKABLE [[nodiscard]] QString nameOf(int id) const;
    Q_INVOKABLE [[nodiscard]] QString initialsOf(int id) const;
    Q_INVOKABLE [[nodiscard]] QColor colorOf(int id) const;
    Q_INVOKABLE [[nodiscard]] int idAt(int row) const;
    Q_INVOKABLE int addMember(const QString &name, const QString &tint);
    Q_INVOKABLE bool updateMember(int id, const QString &name, const QString &tint);
    Q_INVOKABLE bool removeMember(int id);
    Q_INVOKABLE [[nodiscard]] QStringList palette() const;

    void setDatabase(DatabaseManager *database) { m_store.setDatabase(database); }
    void load();
    void save();

    // The first characters (whole graphemes) of the first two words, upper-cased; "?" for a name without words.
    Q_INVOKABLE [[nodiscard]] static QString initialsFromName(const QString &name);

signals:
    void countChanged();
    void revisionChanged();

private:
    [[nodiscard]] const Member *find(int id) const;
    [[nodiscard]] int indexOf(int id) const;
    [[nodiscard]] int visibleRowOf(int index) const;
    [[nodiscard]] int indexOfRow(int row) const;
    void announceChange(bool countChanged);
    [[nodiscard]] static bool hasDefaultOwnName(const Member &member);
    [[nodiscard]] static QString shownName(const Member &member);
    [[nodiscard]] static QString shownInitials(const Member &member);

    QList<Member> m_members;
    int m_revision = 0;
    ListStore m_store;
    bool m_loaded = false;
};
