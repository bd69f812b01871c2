/*
 * Builds the Google Drive and OneDrive addresses from a host and a fixed route, leaving the choice
 * of the real host to ProviderEndpoints.
 */
#include "CloudDrive.h"

#include "ProviderEndpoints.h"

#include <QNetworkAccessManager>

using ProviderEndpoints::Host;

CloudDrive::CloudDrive(QObject *parent)
    : QObject(parent)
    , m_network(new QNetworkAccessManager(this))
{
}

CloudDrive::~CloudDrive() = default;

QUrl CloudDrive::googleDriveFilesUrl()
{
    return ProviderEndpoints::url(Host::GoogleApis, QStringLiteral("/drive/v3/files"));
}

QUrl CloudDrive::googleDriveUploadUrl()
{
    return ProviderEndpoints::url(Host::GoogleApis, QStringLiteral("/upload/drive/v3/files"));
}

QUrl CloudDrive::oneDriveAppFolderUrl()
{
    // The closing ":/" switches to addressing by path inside the app folder, so a name can be
    // appended directly.
    return ProviderEndpoints::url(Host::MicrosoftGraph, QStringLiteral("/v1.0/me/drive/special/approot:/"));
}

QUrl CloudDrive::oneDriveItemsUrl()
{
    return ProviderEndpoints::url(Host::MicrosoftGraph, QStringLiteral("/v1.0/me/drive/items/"));
}
