#pragma once

// A started core of the library alone for a benchmark: loopback only, no SIP
// port open, its store in `folder`.

#include "vantrope/Core.h"
#include "vantrope/Factory.h"

#include <QFile>
#include <QTemporaryDir>
#include <memory>

namespace bench {

inline std::shared_ptr<vantrope::Core> startOfflineCore(const QTemporaryDir &folder) {
	QFile rc(folder.filePath("bench.rc"));
	rc.open(QIODevice::WriteOnly);
	rc.write(QString("[sip]\nbind_address=127.0.0.1\nsip_udp_port=-1\nsip_tcp_port=0\nsip_tls_port=0\n"
	                 "[storage]\nuri=%1/data.db\n")
	             .arg(folder.path())
	             .toUtf8());
	rc.close();
	auto core = vantrope::Factory::get()->createCore(folder.filePath("bench.rc").toStdString(), "");
	core->start();
	return core;
}

} // namespace bench
