#pragma once

#include <QByteArray>
#include <QtGlobal>

// Figures the system keeps about a running process.
namespace ProcessStatus {

// A figure in kB of /proc/<pid>/status ("VmHWM", "VmRSS"), or -1 where there is none; pid 0 means this process.
[[nodiscard]] long kilobytes(qint64 pid, const QByteArray &field);

} // namespace ProcessStatus
