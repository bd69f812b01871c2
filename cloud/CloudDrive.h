#pragma once

#include <QObject>
#include <QString>
#include <QUrl>

class QNetworkAccessManager;

// Client shell for the signed-in account's cloud drive (Google Drive or OneDrive).
class CloudDrive final : public QObject
{
    Q_OBJECT

public:
    explicit CloudDrive(QObject *parent = nullptr);
    ~CloudDrive() override;

    // The drive routes, on the public API hosts (or their stand-ins in test mode).
    [[nodiscard]] static QUrl googleDriveFilesUrl();
    [[nodiscard]] static QUrl googleDriveUploadUrl();
    // A file name follows.
    [[nodiscard]] static QUrl oneDriveAppFolderUrl();
    // An item id follows.
    [[nodiscard]] static QUrl oneDriveItemsUrl();

private:
    QNetworkAccessManager *m_network;
    QString m_text;
};
