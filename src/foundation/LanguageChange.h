#pragma once

#include <QAbstractItemModel>
#include <QList>
#include <QObject>

// The interface language changed. QQmlEngine::retranslate() reaches only the texts that QML files word; the texts
// that C++ words (model roles, properties, cached rows) follow this announcement instead: the hub makes it once
// the new catalogue is installed, and each object that shows such texts follows it once, for as long as it lives.
class LanguageChange final : public QObject
{
    Q_OBJECT

public:
    // Tells every follower, in the order they began to follow.
    static void announce();

    // Runs `refresh` in `context` after every change: for cached texts to be worded again or a text property's
    // change signal.
    template <typename Refresh>
    static void follow(const QObject *context, Refresh refresh)
    {
        connect(&instance(), &LanguageChange::announced, context, std::move(refresh));
    }

    // For texts that `model`'s data() words on each call: after every change, one dataChanged over all of its
    // rows for `roles`. No reset, so views keep their place.
    static void followRoles(QAbstractItemModel *model, const QList<int> &roles);

    // The same for texts the model keeps worded: `reword` words them again before the rows are announced.
    template <typename Reword>
    static void followRoles(QAbstractItemModel *model, const QList<int> &roles, Reword reword)
    {
        follow(model, [model, roles, reword = std::move(reword)] {
            reword();
            announceRows(model, roles);
        });
    }

signals:
    void announced();

private:
    LanguageChange() = default;
    [[nodiscard]] static LanguageChange &instance();
    static void announceRows(QAbstractItemModel *model, const QList<int> &roles);
};
