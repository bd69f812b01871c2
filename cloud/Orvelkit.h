#pragma once

#include <QString>

// Process-wide settings of the cloud library, set once by the application at start.
namespace Orvelkit {

void setAppId(const QString &id);
[[nodiscard]] QString appId();

void setAppDisplayName(const QString &name);
// The name the library shows in its own texts: the one set here, else the application's display name, else
// the application name.
[[nodiscard]] QString appDisplayName();

} // namespace Orvelkit
