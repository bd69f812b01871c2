#pragma once

#include <QString>

// Secrets in the desktop's secret service, each under the target "<service>/<key>". The service is the
// application name unless another one is set (test runs keep their own).
namespace SecureStore {

void setServiceName(const QString &name);
[[nodiscard]] QString serviceName();
[[nodiscard]] QString targetName(const QString &key);

// Replaces any earlier value; false when the secret service did not store it.
[[nodiscard]] bool writeSecret(const QString &key, const QString &value);
// Empty when absent or unreadable.
[[nodiscard]] QString readSecret(const QString &key);
void removeSecret(const QString &key);

} // namespace SecureStore
