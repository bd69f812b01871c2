#pragma once

#include <QString>
#include <QUrl>

// The public origins of the sign-in and API hosts the library talks to directly. In test mode
// (QStandardPaths::isTestModeEnabled) each can be pointed at a local stand-in; elsewhere the override is ignored,
// so a build can never be steered to another host.
namespace ProviderEndpoints {

enum class Host {
    GoogleAccounts,    // authorization page
    GoogleTokens,      // token endpoint
    GoogleApis,        // calendar and drive
    MicrosoftAccounts, // authorization page and token endpoint
    MicrosoftGraph,    // calendar and drive
};

[[nodiscard]] QUrl origin(Host host);
// Ignored outside test mode; an empty URL brings the public origin back.
void setTestOrigin(Host host, const QUrl &origin);

// The origin followed by the path, parsed tolerantly.
[[nodiscard]] QUrl url(Host host, const QString &path);

} // namespace ProviderEndpoints
