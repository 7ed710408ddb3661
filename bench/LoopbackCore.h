#pragma once

// A core of ours for one end of a benchmark's call: SIP on 127.0.0.1 at `port`, its data in
// `folder`, no sound devices, PCMU for sound; `more` adds sections of its own. Null when it did
// not start.

#include <QFile>
#include <QString>
#include <memory>

#include "vantrope/Core.h"
#include "vantrope/Factory.h"

namespace bench {

inline std::shared_ptr<vantrope::Core> loopbackCore(const QString &folder, int port, const QString &more) {
	QFile rc(folder + "/vantroperc");
	if (!rc.open(QIODevice::WriteOnly)) return nullptr;
	rc.write(QString("[sip]\nbind_address=127.0.0.1\nsip_udp_port=%1\nsip_tcp_port=0\nsip_tls_port=0\n"
	                 "contact=sip:end@127.0.0.1:%1\n[storage]\nuri=%2/data.db\n"
	                 "[sound]\ncapture_dev_id=Null: null\nplayback_dev_id=Null: null\n"
	                 "[audio_codecs]\nopus_48000=0\n")
	             .arg(port)
	             .arg(folder)
	             .toUtf8() +
	         more.toUtf8());
	rc.close();
	return vantrope::Factory::get()->createCore((folder + "/vantroperc").toStdString(), "");
}

} // namespace bench
