/*
 * Finds one figure in the Linux status text of a process by scanning its lines.
 */
#include "diagnostics/ProcessStatus.h"

#include <QFile>
#include <QList>

namespace ProcessStatus {

long kilobytes(qint64 pid, const QByteArray &field)
{
    QFile status(pid == 0 ? QStringLiteral("/proc/self/status") : QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        // The colon rules out longer names with the same start; "VmRSS:   5120 kB" gives 5120.
        if (line.startsWith(field + ':'))
            return line.mid(field.size() + 1).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

} // namespace ProcessStatus
