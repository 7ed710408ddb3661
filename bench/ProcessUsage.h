#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <unistd.h>

namespace bench {

// Processor time (user and system, every thread), minor page faults and resident size of a process,
// from /proc.
struct ProcessUsage {
	double cpuSeconds = 0;
	double residentMiB = 0;
	long long minorFaults = 0;
	static ProcessUsage of(qint64 pid) {
		ProcessUsage usage;
		QFile stat(QString("/proc/%1/stat").arg(pid));
		if (stat.open(QIODevice::ReadOnly)) {
			// The fields after the command's name, which may hold spaces: minflt is 10, utime and stime 14 and 15.
			const QByteArray text = stat.readAll();
			const auto fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
			if (fields.size() > 12) {
				usage.minorFaults = fields[7].toLongLong();
				usage.cpuSeconds = double(fields[11].toLongLong() + fields[12].toLongLong()) / sysconf(_SC_CLK_TCK);
			}
		}
		QFile status(QString("/proc/%1/status").arg(pid));
		if (status.open(QIODevice::ReadOnly))
			for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine())
				if (line.startsWith("VmRSS:"))
					usage.residentMiB = line.mid(6).trimmed().split(' ')[0].toDouble() / 1024;
		return usage;
	}
};

} // namespace bench
